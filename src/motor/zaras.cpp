#include "zaras.h"

#include <climits>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

Zaras::Zaras(ZarasGraf const& g, OrzesHangolas const& h, std::size_t hely)
    : g_(g),
      hangolas_(h),
      elertJel_(g.Darab(), 0),
      celJel_(g.Darab(), 0),
      fJel_(g.FuggosegDb(), 0),
      celDb_(g.Darab(), 0),
      yDb_(g.Darab(), 0),
      fHiany_(g.FuggosegDb(), 0),
      tar_(g.Darab(), hely) {}

bool Zaras::Zar(std::vector<int> const& celok, YHiany const* y) {
  return Zarja<false>(celok, y);
}

bool Zaras::ZarOkokkal(std::vector<int> const& celok, std::size_t munkaHatar) {
  if (ok_.size() != g_.Darab()) ok_.assign(g_.Darab(), -1);
  okMunkaHatar_ = munkaHatar;
  return Zarja<true>(celok, nullptr);
}

template <bool kOkok>
bool Zaras::Zarja(std::vector<int> const& celok, YHiany const* y) {
  ++kor_;
  celMaradek_ = celok.empty() ? INT_MAX : static_cast<int>(celok.size());
  // Never reaches 0 when the closure must find every target.
  yMaradek_ = y != nullptr ? y->db : INT_MAX;
  for (int t : celok) {
    std::size_t const s = Ix(g_.Csoport(t));
    if (celJel_[s] != kor_) {
      celJel_[s] = kor_;
      celDb_[s] = yDb_[s] = 0;
    }
    ++celDb_[s];
    if (y != nullptr && y->Eleme(t)) ++yDb_[s];
  }
  elertLista_.clear();
  kovetkezo_ = 0;
  munka_ = 0;
  ugras_ = -1;
  teljesit_ = emlekKeres_ = false;
  tar_.UjZaras();
  for (int s : kezdo_)
    if (Eler<kOkok>(s, -1)) return Vege(celok);
  kezdoDb_ = elertLista_.size();
  for (int d : g_.Azonnal())
    for (int t : g_.JobbCsoportok(d))
      if (Eler<kOkok>(t, d)) return Vege(celok);
  if (!tar_.Ures()) {
    emlekKeres_ = true;
    for (std::size_t i = 0; i < kezdoDb_; ++i)
      if (Emlek(elertLista_[i])) return Vege(celok);
  }
  while (kovetkezo_ < elertLista_.size()) {
    int const s = elertLista_[kovetkezo_++];
    Futam const fuggosegek = g_.Elofordul(s);
    munka_ += fuggosegek.size();
    if constexpr (kOkok)
      if (munka_ > okMunkaHatar_) return true;
    for (int d : fuggosegek) {
      std::size_t const di = Ix(d);
      if (fJel_[di] != kor_) {
        fJel_[di] = kor_;
        fHiany_[di] = g_.Szukseges(d);
      }
      if (--fHiany_[di] != 0) continue;
      for (int t : g_.JobbCsoportok(d))
        if (Eler<kOkok>(t, d)) return Vege(celok);
    }
  }
  Emlekezik(-1);
  return false;
}

// Marks group s reached, by dependency d; true when the closure can stop.
template <bool kOkok>
bool Zaras::Eler(int s, int d) {
  std::size_t const si = Ix(s);
  if (elertJel_[si] == kor_ || g_.UresZarasbanCsoport(s)) return false;
  elertJel_[si] = kor_;
  if constexpr (kOkok) ok_[si] = d;
  elertLista_.push_back(s);
  if (celJel_[si] == kor_) {
    celMaradek_ -= celDb_[si];
    yMaradek_ -= yDb_[si];
  }
  if ((celMaradek_ <= 0 || yMaradek_ <= 0) && !teljesit_ && !Teljesitse())
    return true;
  return emlekKeres_ && Emlek(s);
}

// Whether a closure that has found its targets goes on to the end instead,
// to be kept: only one that has done much work already, and only while
// the closures so kept are being met again.
bool Zaras::Teljesitse() {
  teljesit_ = tar_.Folytassa(munka_, hangolas_.teljesitMunka,
                             elertLista_.size(), hangolas_.kenyszerProba);
  return teljesit_;
}

// Group s was reached: true if the closure is now a known closed set.
bool Zaras::Emlek(int s) {
  return tar_.Elert(s, [this](int k) {
    if (!tar_.Tartalmazza(k, elertLista_.data(),
                          elertLista_.data() + elertLista_.size()))
      return false;
    ugras_ = k;
    return true;
  });
}

// The result of a closure that ended early: stopped at its targets, or
// found to be closed set `ugras_`, whose targets are then marked reached.
bool Zaras::Vege(std::vector<int> const& celok) {
  if (ugras_ < 0) return true;
  tar_.Talalt();
  for (int t : celok) {
    std::size_t const s = Ix(g_.Csoport(t));
    if (elertJel_[s] != kor_ && tar_.Eleme(ugras_, static_cast<int>(s)))
      elertJel_[s] = kor_;
  }
  Emlekezik(ugras_);
  return false;
}

// Keeps the start of a complete closure that did much work, with its
// closed set: `k`, or the groups reached when k is negative.
void Zaras::Emlekezik(int k) {
  if (munka_ >= hangolas_.emlekMunka) tar_.Megjegyez(elertLista_, kezdoDb_, k);
}
