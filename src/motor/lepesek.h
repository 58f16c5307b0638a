#ifndef FUGGORZO_LEPESEK_H
#define FUGGORZO_LEPESEK_H

#include <vector>

#include "korsor.h"
#include "levezetes.h"
#include "tesztreszek.h"
#include "zallapot.h"

// The sweeps step by step.
//
// A visit of component R adds nothing unless Z ∩ R grew since R's last
// visit: the closure is then the same, and what it held in R is in Z
// already. So only components that gained a name of Z (or, on their first
// visit, hold part of the closure of nothing) are visited, in cyclic list
// order: those after the current position in this sweep, the others in
// the next. The steps are then exactly those of the full sweeps. Z is kept
// explicitly here, the closure of nothing included, since each of its
// names enters Z through the step that adds it.
class Lepesek {
 public:
  explicit Lepesek(TesztReszek const& r);

  // The sweeps for dependency d; true if it is preserved. `ki`, when
  // given, receives the steps, the final Z and what is missing.
  bool Levezet(int d, Levezetes* ki);

  // Component `nevek` was added.
  void KomponensHozzaad(Futam nevek);

 private:
  void Sorba(int r);
  void Latogat(int r);
  void Hozzajarulas(int r);
  void ZbeTesz(int a, int aktualis);
  void Ki(int d, Levezetes& ki) const;

  TesztReszek r_;
  ZAllapot z_;  // its own, so that the inner loops reach it directly
  // Z in the order it grew, the components still to visit, where the
  // sweep is, and the names the current visit adds.
  std::vector<int> zSorban_;
  KorSor sor_;
  int hol_ = -1;
  std::vector<int> hozzaadott_, celok_, zarasCelok_;
  std::vector<Levezetes::Lepes>* lepesek_ = nullptr;
};

#endif  // FUGGORZO_LEPESEK_H
