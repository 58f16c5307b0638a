#ifndef FUGGORZO_KOMPONENSEK_H
#define FUGGORZO_KOMPONENSEK_H

#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

#include "feladat.h"
#include "futam.h"
#include "listak.h"

// The components the tests sweep: the problem's, then those added for a
// repair, of which only the first `Hatar()` are seen. Every question the
// engine asks about components (which hold a name, the first that holds a
// dependency) goes through here, so that every path sees the same list.
class Komponensek {
 public:
  explicit Komponensek(Feladat const& f);

  // Every component, added ones included, seen or not.
  std::size_t Darab() const { return alapDb_ + tobbi_.Darab(); }
  Futam operator[](std::size_t r) const {
    return r < alapDb_ ? f_.Komponens(static_cast<int>(r))
                       : tobbi_[r - alapDb_];
  }

  // Appends a component of existing names; its position.
  int Hozzaad(std::vector<int> const& nevek);

  // Only the first `n` components are seen (all of them again with a
  // negative `n`).
  void HatartSzab(int n) { hatar_ = n < 0 ? INT_MAX : n; }
  int Hatar() const { return hatar_; }
  bool Latszik(int r) const { return r < hatar_; }

  // Calls f(r, place) for each component r seen that holds name a, in list
  // order, with a's place in r.
  template <typename F>
  void Tartalmazok(int a, F&& f) const;

  // True if no component seen holds name a.
  bool Sehol(int a) const;

  // The first component seen that holds every name of `x` and `y`, or -1.
  int Elso(Oldal x, Oldal y) const;

 private:
  std::size_t TartalmazoDb(int a) const;
  bool Tartalmazza(int r, int a) const;

  Feladat const& f_;
  std::size_t alapDb_;
  Listak tobbi_;  // the added components
  // Per name, the problem's components that hold it, in list order, and
  // its place in each; and the added ones (empty until one is added).
  Listak tartalmazo_, hely_;
  std::vector<std::vector<std::pair<int, int>>> tobblet_;
  int hatar_ = INT_MAX;
};

template <typename F>
void Komponensek::Tartalmazok(int a, F&& f) const {
  auto const ai = static_cast<std::size_t>(a);
  Futam const k = tartalmazo_[ai];
  Futam const h = hely_[ai];
  for (std::size_t i = 0; i < k.size() && k[i] < hatar_; ++i) f(k[i], h[i]);
  if (!tobblet_.empty())
    for (auto const& [r, hely] : tobblet_[ai])
      if (r < hatar_) f(r, hely);
}

#endif  // FUGGORZO_KOMPONENSEK_H
