#ifndef FUGGORZO_OSSZEKAPCSOLAS_H
#define FUGGORZO_OSSZEKAPCSOLAS_H

#include <array>
#include <vector>

class Feladat;

// One step of the chase as the report shows it: dependency `fuggoseg`
// (its position, its sides `bal` -> `jobb`) found the rows `sorok` agreeing on
// its left side, and made them agree in column `oszlop` (a name's id): the
// symbols `regi` there (0 for `a`, k for `b` k, as in the tableau) all became
// `uj`, throughout the column.
struct KergesLepes {
  int fuggoseg;
  std::vector<int> bal, jobb;
  std::vector<int> sorok;  // rows from 0, ascending
  int oszlop;
  std::vector<int> regi;  // ascending; `uj` is not among them
  int uj;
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
  // With the final tableau, every step of the chase that led to it from
  // the starting tableau (row i `a` on its component's names, `b` i+1
  // elsewhere), in the order taken (see KergesNaplo).
  std::vector<KergesLepes> lepesek;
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

// The chase on the tableau of `f`'s names (the columns, in id order) and
// dependencies, with one row per component: `f`'s own, then those of
// `tobbi` (runs of f's ids, such as components a repair proposes). The row
// of component i holds `a` in the columns of its names and a `b` of its
// own elsewhere; while two rows agree on a left side they are made to
// agree on its right side (`a` wins, else the smaller `b`). Lossless
// exactly when some row ends all `a`, or when there are no names and no
// components.
Osszekapcsolas OsszekapcsolasVizsgal(
    Feladat const& f, std::vector<std::vector<int>> const& tobbi = {});

// The closure of `kezdet` under `f`'s dependencies, as the chase finds it:
// `kezdet`'s ids first, then each new id in the order found.
std::vector<int> TabloLezaras(Feladat const& f, std::vector<int> const& kezdet);

#endif  // FUGGORZO_OSSZEKAPCSOLAS_H
