#include "szovegrajzolo.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {

std::size_t Ix(long long i) { return static_cast<std::size_t>(i); }

// Names by id, ", " between them, into either kind of output.
template <typename Ki>
void Nevsor(Ki& ki, Futam ids, Nevtar const& n) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) ki << ", ";
    ki << std::string_view(n.nevek[Ix(ids[i])]);
  }
}

template <typename Ki>
void Oldal(Ki& ki, Futam ids, Nevtar const& n) {
  if (ids.empty())
    ki << std::string_view("∅");
  else
    Nevsor(ki, ids, n);
}

template <typename Ki>
void Irj(Ki& ki, Elem const& e, Nevtar const& n) {
  switch (e.fajta) {
    case Elem::Fajta::kSzo:
    case Elem::Fajta::kItelet:
      ki << e.szo;
      return;
    case Elem::Fajta::kSzoveg:
      ki << std::string_view(e.szoveg);
      return;
    case Elem::Fajta::kSzam:
      ki << e.szam;
      return;
    case Elem::Fajta::kNev:
      ki << std::string_view(n.nevek[Ix(e.szam)]);
      return;
    case Elem::Fajta::kNevek:
      Nevsor(ki, e.ids, n);
      return;
    case Elem::Fajta::kHalmaz:
      ki << std::string_view("{");
      Nevsor(ki, e.ids, n);
      ki << std::string_view("}");
      return;
    case Elem::Fajta::kOldal:
      Oldal(ki, e.ids, n);
      return;
    case Elem::Fajta::kFuggoseg:
      Oldal(ki, e.ids, n);
      ki << std::string_view(" -> ");
      Oldal(ki, e.jobb, n);
      return;
    case Elem::Fajta::kNyil:
      ki << std::string_view(" -> ");
      return;
    case Elem::Fajta::kKomponens:
      ki << std::string_view(n.komponensek[Ix(e.szam)]);
      return;
  }
}

// A std::string that takes what IroPuffer takes.
struct Fuzo {
  std::string& s;
  Fuzo& operator<<(std::string_view v) {
    s += v;
    return *this;
  }
  Fuzo& operator<<(long long v) {
    s += std::to_string(v);
    return *this;
  }
};

// How many characters a UTF-8 text shows: its bytes that start one.
std::size_t Szelesseg(std::string const& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

constexpr std::string_view kSzokozok =
    "                                                                ";

}  // namespace

SzovegHatarok::~SzovegHatarok() = default;

void ElemSzovege(std::string& ki, Elem const& e, Nevtar const& n) {
  Fuzo f{ki};
  Irj(f, e, n);
}

SzovegRajzolo::SzovegRajzolo(std::ostream& ki, SzovegHatarok* hatarok)
    : ki_(ki), hatarok_(hatarok) {}

void SzovegRajzolo::Blokkot(Blokk const& b, Nevtar const& n) {
  if (b.fajta == Blokk::Fajta::kUres) {
    ki_ << '\n';
    return;
  }
  if (b.fajta == Blokk::Fajta::kTabla) {
    Tabla(b, n);
    return;
  }
  ki_ << kSzokozok.substr(0, Ix(b.behuzas));
  if (b.sorszam > 0) {
    ki_ << b.sorszam << ". ";
    ReszVege(SzovegResz::kSorszam);
  }
  Elemek(b.elemek, n);
  ki_ << '\n';
}

void SzovegRajzolo::Elemek(std::vector<Elem> const& elemek, Nevtar const& n) {
  for (Elem const& e : elemek) Irj(ki_, e, n);
}

// Rows of cells in columns as wide as their widest cell, each row after
// the block's indentation and each cell after a space.
void SzovegRajzolo::Tabla(Blokk const& b, Nevtar const& n) {
  std::vector<std::vector<std::string>> sorok;
  std::vector<std::size_t> szelesseg;
  for (std::vector<Elem> const& sor : b.sorok) {
    std::vector<std::string>& cellak = sorok.emplace_back();
    szelesseg.resize(std::max(szelesseg.size(), sor.size()));
    for (std::size_t c = 0; c < sor.size(); ++c) {
      ElemSzovege(cellak.emplace_back(), sor[c], n);
      szelesseg[c] = std::max(szelesseg[c], Szelesseg(cellak.back()));
    }
  }
  for (std::vector<std::string> const& sor : sorok) {
    ki_ << kSzokozok.substr(0, Ix(b.behuzas));
    for (std::size_t c = 0; c < sor.size(); ++c) {
      ki_ << ' ' << sor[c];
      if (c + 1 < sor.size())
        ki_ << std::string(szelesseg[c] - Szelesseg(sor[c]) + 1, ' ');
    }
    ki_ << '\n';
  }
}

// Pieces are cut only for a reader that asks: handing over each one costs
// a stream call.
void SzovegRajzolo::ReszVege(SzovegResz resz) {
  if (hatarok_ == nullptr) return;
  ki_.Atad();
  hatarok_->ReszVege(resz);
}

void SzovegRajzolo::Vege() { ki_.Atad(); }
