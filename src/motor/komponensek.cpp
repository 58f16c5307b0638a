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
  tartalmazo_ = nevek_.Megfordit(nevDb_, &hely_);
}

int Komponensek::Hozzaad(std::vector<int> const& nevek) {
  int const r = static_cast<int>(Darab());
  nevek_.Felvesz(nevek);
  if (tobblet_.empty()) tobblet_.resize(nevDb_);
  for (std::size_t i = 0; i < nevek.size(); ++i)
    tobblet_[Ix(nevek[i])].emplace_back(r, static_cast<int>(i));
  Egyszeru();
  return r;
}

bool Komponensek::Sehol(int a) const {
  bool van = false;
  Tartalmazok(a, [&](int, int) { van = true; });
  return !van;
}

std::size_t Komponensek::TartalmazoDb(int a) const {
  std::size_t db = tartalmazo_[Ix(a)].size();
  if (!tobblet_.empty()) db += tobblet_[Ix(a)].size();
  return db;
}

bool Komponensek::Tartalmazza(int r, int a) const {
  if (Ix(r) < alapDb_) {
    Futam const k = tartalmazo_[Ix(a)];
    return std::binary_search(k.begin(), k.end(), r);
  }
  auto const& t = tobblet_[Ix(a)];
  return std::any_of(t.begin(), t.end(), [r](std::pair<int, int> const& p) {
    return p.first == r;
  });
}

// The components of the name that lies in fewest, tried in list order.
int Komponensek::Elso(Oldal x, Oldal y) const {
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
  for (int r : tartalmazo_[Ix(legszukebb)]) {
    if (!Latszik(r)) return -1;
    if (mind(r)) return r;
  }
  if (!tobblet_.empty())
    for (auto const& [r, hely] : tobblet_[Ix(legszukebb)])
      if (Latszik(r) && mind(r)) return r;
  return -1;
}
