#ifndef FUGGORZO_VIZSGA_LEZARASUT_H
#define FUGGORZO_VIZSGA_LEZARASUT_H

#include <vector>

#include "feladat.h"

// The closure of a set X under the problem's dependencies, as an exercise
// asks for it: X⁺ with its derivation, each step a dependency whose left
// side lay in Z and the names of its right side it added to Z.
struct LezarasLepes {
  int fuggoseg;                // its position among the problem's dependencies
  int sor;                     // its input line (0: not known)
  std::vector<int> bal, jobb;  // its sides, in the input's order
  std::vector<int> uj;         // the names it added, in its right side's order
};
struct LezarasUt {
  std::vector<int> kezdet;   // X, sorted, each once
  std::vector<int> lezaras;  // X⁺, sorted
  std::vector<LezarasLepes> lepesek;
};

// X⁺ under every dependency of `f`, by the counting closure: linear in the
// size of the dependencies, so never cut by a budget. The steps come in
// the order the dependencies fire: those with an empty left side first, in
// order, then each name in the order Z gained it, with the dependencies
// on whose left side it stands in order. A dependency that adds nothing
// (all its right side is in Z already) is no step. `x` holds ids.
LezarasUt LezarasLevezet(Feladat const& f, std::vector<int> x);

#endif  // FUGGORZO_VIZSGA_LEZARASUT_H
