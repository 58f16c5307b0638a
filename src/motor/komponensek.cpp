/*
 * Indexes where each name occurs in the problem's components, as one run of records per name, and
 * answers from it which components hold a name or a whole dependency. Added components go into
 * separate per-name lists, read after the run, which keeps list order. The limit on seen
 * components filters answers and leaves the index whole.
 */
#include "komponensek.h"

#include <algorithm>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// The problem's components as lists.
Listak FeladatKomponensei(Feladat const& f) {
  std::size_t meret = 0;
  for (int r = 0; r < f.KomponensDb(); ++r) meret += f.Komponens(r).size();
  Listak l;
  l.Foglal(Ix(f.KomponensDb()), meret);
  for (int r = 0; r < f.KomponensDb(); ++r) l.Felvesz(f.Komponens(r));
  return l;
}

}  // namespace

Komponensek::Komponensek(Feladat const& f)
    : nevDb_(Ix(f.NevDb())),
      alapDb_(Ix(f.KomponensDb())),
      nevek_(FeladatKomponensei(f)) {
  // Counted, then placed: each name's run in list order.
  elofordulasKezdet_.assign(nevDb_ + 1, 0);
  // Counting one slot ahead lets the running sum below turn slot a into the start of a's run:
  // counts 2, 0, 1 give starts 0, 2, 2, 3.
  for (std::size_t r = 0; r < alapDb_; ++r)
    for (int a : nevek_[r]) ++elofordulasKezdet_[Ix(a) + 1];
  for (std::size_t a = 0; a < nevDb_; ++a)
    elofordulasKezdet_[a + 1] += elofordulasKezdet_[a];
  elofordulas_.resize(elofordulasKezdet_.back());
  std::vector<std::size_t> kov(elofordulasKezdet_.begin(),
                               elofordulasKezdet_.end() - 1);
  for (std::size_t r = 0; r < alapDb_; ++r) {
    Futam const nevek = nevek_[r];
    for (std::size_t i = 0; i < nevek.size(); ++i)
      elofordulas_[kov[Ix(nevek[i])]++] = {static_cast<int>(r),
                                           static_cast<int>(i)};
  }
}

int Komponensek::Hozzaad(std::vector<int> const& nevek) {
  int const r = static_cast<int>(Darab());
  nevek_.Felvesz(nevek);
  if (tobblet_.empty()) tobblet_.resize(nevDb_);
  for (std::size_t i = 0; i < nevek.size(); ++i)
    tobblet_[Ix(nevek[i])].emplace_back(r, static_cast<int>(i));
  // Ends the fast path of Tartalmazok, which reads only the problem's runs.
  Egyszeru();
  return r;
}

bool Komponensek::Sehol(int a) const {
  bool van = false;
  Tartalmazok(a, [&](int, int) { van = true; });
  return !van;
}

// Ignores the limit: the count only helps Elso choose the name with the fewest candidates.
std::size_t Komponensek::TartalmazoDb(int a) const {
  auto db = static_cast<std::size_t>(Vege(Ix(a)) - Eleje(Ix(a)));
  if (!tobblet_.empty()) db += tobblet_[Ix(a)].size();
  return db;
}

bool Komponensek::Tartalmazza(int r, int a) const {
  // A run ascends by component, so halving finds r; added components are scanned in the name's own
  // list.
  if (Ix(r) < alapDb_) {
    Elofordulas const* vege = Vege(Ix(a));
    Elofordulas const* p = std::lower_bound(
        Eleje(Ix(a)), vege, r,
        [](Elofordulas const& e, int k) { return e.komponens < k; });
    return p != vege && p->komponens == r;
  }
  auto const& t = tobblet_[Ix(a)];
  return std::any_of(t.begin(), t.end(), [r](std::pair<int, int> const& p) {
    return p.first == r;
  });
}

// The components of the name that lies in fewest, tried in list order.
int Komponensek::Elso(Oldal x, Oldal y) const {
  // With no names to hold, the first component qualifies, if there is one and it is seen.
  if (x.empty() && y.empty()) return Darab() > 0 && Latszik(0) ? 0 : -1;
  Oldal const oldalak[] = {x, y};
  int legszukebb = x.empty() ? y[0] : x[0];
  for (Oldal const& t : oldalak)
    for (int a : t)
      if (TartalmazoDb(a) < TartalmazoDb(legszukebb)) legszukebb = a;
  auto const mind = [&](int r) {
    for (Oldal const& t : oldalak)
      for (int a : t)
        if (!Tartalmazza(r, a)) return false;
    return true;
  };
  for (auto const* p = Eleje(Ix(legszukebb)); p != Vege(Ix(legszukebb)); ++p) {
    // Later candidates, the added ones included, have higher positions, so none of them is seen
    // either.
    if (!Latszik(p->komponens)) return -1;
    if (mind(p->komponens)) return p->komponens;
  }
  if (!tobblet_.empty())
    for (auto const& [r, hely] : tobblet_[Ix(legszukebb)])
      if (Latszik(r) && mind(r)) return r;
  return -1;
}
