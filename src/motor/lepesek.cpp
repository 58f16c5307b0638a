#include "lepesek.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

Lepesek::Lepesek(TesztReszek const& r)
    : r_(r), z_(Ix(r.feladat.NevDb()), r.graf, r.komponensek) {
  sor_.Meretez(r.komponensek.Darab());
}

void Lepesek::KomponensHozzaad(Futam nevek) {
  z_.KomponensFelvesz(nevek);
  sor_.Meretez(r_.komponensek.Darab());
}

void Lepesek::Sorba(int r) {
  if (r_.komponensek.Latszik(r)) sor_.Betesz(Ix(r));
}

bool Lepesek::Levezet(int d, Levezetes* ki) {
  ZAllapot& z = z_;
  z.Uj();
  zSorban_.clear();
  Oldal const bal = r_.feladat.Bal(d);
  for (int a : bal) {
    z.Betesz(a);
    zSorban_.push_back(a);
  }
  z.YNullaz();
  for (int y : r_.feladat.Jobb(d))
    if (!z.Bent(y)) z.YJelol(y);
  if (ki != nullptr) ki->lepesek.clear();
  lepesek_ = ki != nullptr ? &ki->lepesek : nullptr;
  sor_.Urit();
  hol_ = -1;
  if (z.YHianyDb() > 0) {
    for (int a : bal)
      r_.komponensek.Tartalmazok(a, [&](int r, int hely) {
        z.Reszbe(r, hely);
        Sorba(r);
      });
    for (int r : z.UresKomponensek()) Sorba(r);
  }
  while (z.YHianyDb() > 0) {
    // The first waiting component after the current one, or the first of
    // the next sweep; none when no visit can add anything.
    int const r = static_cast<int>(sor_.Kivesz(hol_));
    if (r < 0) break;
    hol_ = r;
    Latogat(r);
  }
  if (ki != nullptr) Ki(d, *ki);
  return z.YHianyDb() == 0;
}

// One visit of component r: its contribution, in r's order, becomes a step.
void Lepesek::Latogat(int r) {
  hozzaadott_.clear();
  Hozzajarulas(r);
  if (hozzaadott_.empty()) return;
  if (lepesek_ != nullptr) lepesek_->push_back({r, hozzaadott_});
  for (int t : hozzaadott_) ZbeTesz(t, r);
}

// What component r adds to Z, in r's order, into `hozzaadott_`: what the
// closure of Z ∩ r holds and Z does not, the closure of nothing included.
void Lepesek::Hozzajarulas(int r) {
  Futam const nevek = r_.komponensek[Ix(r)];
  ZAllapot const& z = z_;
  if (r_.hozzajarulasok.Gyorsitott(r)) {
    std::uint64_t const zben = z.Beletett(r);
    for (std::uint64_t uj = r_.hozzajarulasok.Hozzajarulas(
                                r, zben | z.UresHelyek(r), nullptr) &
                            ~zben;
         uj != 0; uj &= uj - 1)
      hozzaadott_.push_back(nevek[Ix(__builtin_ctzll(uj))]);
    return;
  }
  std::vector<int>& kezdo = r_.zaras.Kezdok();
  kezdo.clear();
  celok_.clear();
  zarasCelok_.clear();
  for (int a : nevek) {
    bool const ures = r_.graf.UresZarasban(a);
    if (z.Bent(a)) {
      if (!ures) kezdo.push_back(r_.graf.Csoport(a));
      continue;
    }
    celok_.push_back(a);
    if (!ures) zarasCelok_.push_back(a);
  }
  bool const zart = !zarasCelok_.empty() && !kezdo.empty();
  if (zart) r_.zaras.Zar(zarasCelok_, nullptr);
  for (int t : celok_)
    if (r_.graf.UresZarasban(t) || (zart && r_.zaras.Elerte(t)))
      hozzaadott_.push_back(t);
}

void Lepesek::ZbeTesz(int a, int aktualis) {
  ZAllapot& z = z_;
  z.Betesz(a);
  zSorban_.push_back(a);
  if (z.YHianyzik(a)) z.YMegvan();
  r_.komponensek.Tartalmazok(a, [&](int r, int hely) {
    z.Reszbe(r, hely);
    if (r != aktualis) Sorba(r);
  });
}

void Lepesek::Ki(int d, Levezetes& ki) const {
  ki.z.clear();
  ki.hianyzo.clear();
  if (z_.YHianyDb() == 0) return;  // kept: the steps tell it all
  ki.z = zSorban_;
  for (int y : r_.feladat.Jobb(d))
    if (!z_.Bent(y)) ki.hianyzo.push_back(y);
}
