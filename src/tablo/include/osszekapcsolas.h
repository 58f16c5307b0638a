#ifndef FUGGORZO_OSSZEKAPCSOLAS_H
#define FUGGORZO_OSSZEKAPCSOLAS_H

#include <array>
#include <vector>

// A problem for the lossless-join test, on dense name ids 0..nevDb-1 (the
// columns of the tableau, in the problem's id order). Dependency d's
// left side is bal[balKezdet[d] .. balKezdet[d+1]), its right side the same
// in `jobb`; a side holds each id at most once.
struct TabloFeladat {
  int nevDb = 0;
  std::vector<std::vector<int>> komponensek;  // the rows, in list order
  std::vector<int> bal, balKezdet{0}, jobb, jobbKezdet{0};

  // Appends dependency `x` -> `y`.
  void FuggosegHozzaad(std::vector<int> const& x, std::vector<int> const& y);
  int FuggosegDb() const;
};

// What the chase found. Rows are components by their position from 0.
struct Osszekapcsolas {
  bool vesztesegmentes = false;
  // The first row that ends all `a`, or -1: lossy, or lossless with no rows
  // at all (no names and no components: nothing to join).
  int sor = -1;
  std::vector<int> fedetlen;  // names in no component, in id order
  // The final tableau when it has at most kTabloHatar rows and columns
  // (else empty): cell [i][c] is 0 for `a`, else k for the symbol `b` that
  // row k (from 1) started with in column c.
  std::vector<std::vector<int>> tablo;
  // When lossy, the number of `a` cells in each row (else empty).
  std::vector<int> aDb;

  // With exactly two components: R1 ∩ R2 (in R1's order), its closure (in
  // the order it grew), R1 \ R2 and R2 \ R1 (each in its component's
  // order) and which difference that closure holds: 1 for R1 \ R2, 2 for
  // R2 \ R1 (the first when both), 0 for neither.
  bool ketKomponens = false;
  std::vector<int> metszet, lezaras;
  std::array<std::vector<int>, 2> kulonbseg;
  int meghatarozza = 0;
};

constexpr int kTabloHatar = 30;

// The chase on `f`'s tableau: the row of component i holds `a` in the
// columns of its names and a `b` of its own elsewhere; while two rows agree
// on a left side they are made to agree on its right side (`a` wins, else
// the smaller `b`). Lossless exactly when some row ends all `a`, or when
// there are no names and no components.
Osszekapcsolas OsszekapcsolasVizsgal(TabloFeladat const& f);

// The closure of `kezdet` under `f`'s dependencies: `kezdet`'s ids first,
// then each new id in the order found.
std::vector<int> TabloLezaras(TabloFeladat const& f,
                              std::vector<int> const& kezdet);

#endif  // FUGGORZO_OSSZEKAPCSOLAS_H
