#ifndef FUGGORZO_KOMPONENSEK_H
#define FUGGORZO_KOMPONENSEK_H

#include <algorithm>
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
  std::size_t Darab() const { return nevek_.Darab(); }
  Futam operator[](std::size_t r) const { return nevek_[r]; }

  // Appends a component of existing names; its position.
  int Hozzaad(std::vector<int> const& nevek);

  // Only the first `n` components are seen (all of them again with a
  // negative `n`).
  void HatartSzab(int n) {
    hatar_ = n < 0 ? INT_MAX : n;
    Egyszeru();
  }
  int Hatar() const { return hatar_; }
  bool Latszik(int r) const { return r < hatar_; }

  // Calls f(r, place) for each component r seen that holds name a, in list
  // order, with a's place in r.
  // Inlined into the tests' inner loops, where it is most of the work.
  template <typename F>
  [[gnu::always_inline]] inline void Tartalmazok(int a, F&& f) const;

  // True if no component seen holds name a.
  bool Sehol(int a) const;

  // The first component seen that holds every name of `x` and `y`, or -1.
  int Elso(Oldal x, Oldal y) const;

 private:
  void Egyszeru() {
    egyszeru_ = tobblet_.empty() && hatar_ >= static_cast<int>(alapDb_);
  }
  // Where name a occurs among the problem's components: which component,
  // and its place there. One record per occurrence, so that the inner
  // loops reach both with one lookup of where a's run begins.
  struct Elofordulas {
    int komponens, hely;
  };
  Elofordulas const* Eleje(std::size_t a) const {
    return elofordulas_.data() + elofordulasKezdet_[a];
  }
  Elofordulas const* Vege(std::size_t a) const {
    return elofordulas_.data() + elofordulasKezdet_[a + 1];
  }
  std::size_t TartalmazoDb(int a) const;
  bool Tartalmazza(int r, int a) const;

  std::size_t nevDb_, alapDb_;
  // Every component's names: the problem's, copied so that a visit reads
  // them in one step, then the added ones.
  Listak nevek_;
  // Per name, the problem's components that hold it, in list order, with
  // its place in each; and the added ones (empty until one is added).
  std::vector<std::size_t> elofordulasKezdet_;
  std::vector<Elofordulas> elofordulas_;
  std::vector<std::vector<std::pair<int, int>>> tobblet_;
  int hatar_ = INT_MAX;
  // Nothing added and every component seen: the one case the inner loops
  // meet on most inputs, taken with a single test.
  bool egyszeru_ = true;
};

template <typename F>
void Komponensek::Tartalmazok(int a, F&& f) const {
  auto const ai = static_cast<std::size_t>(a);
  Elofordulas const* p = Eleje(ai);
  Elofordulas const* vege = Vege(ai);
  if (egyszeru_) {
    for (; p != vege; ++p) f(p->komponens, p->hely);
    return;
  }
  // The problem's own components are all seen but while a prefix is asked.
  if (hatar_ < static_cast<int>(alapDb_))
    vege = std::lower_bound(
        p, vege, hatar_,
        [](Elofordulas const& e, int hatar) { return e.komponens < hatar; });
  for (; p != vege; ++p) f(p->komponens, p->hely);
  if (!tobblet_.empty())
    for (auto const& [r, hely] : tobblet_[ai])
      if (r < hatar_) f(r, hely);
}

#endif  // FUGGORZO_KOMPONENSEK_H
