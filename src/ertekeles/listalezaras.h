#ifndef FUGGORZO_ERTEKELES_LISTALEZARAS_H
#define FUGGORZO_ERTEKELES_LISTALEZARAS_H

#include <vector>

#include "ertekeles.h"
#include "lezaras.h"

// X⁺ under a list of dependencies other than the problem's (an answer's
// cover, what a decomposition keeps with an answer's lost list), with its
// derivation in the order LezarasLevezet writes one: the dependencies with
// an empty left side first, in order, then each name in the order Z gained
// it, with the dependencies on whose left side it stands in order; a
// dependency that adds nothing is no step. Positions are the list's, lines
// the `sor` of each entry. The dependency at `kihagyott` (when >= 0) is
// left out, to ask whether it follows from the rest. Names are ids below
// `nevDb`; linear in the list's size.
LezarasUt ListaLevezet(int nevDb, std::vector<Ertekeles::Fd> const& lista,
                       std::vector<int> x, int kihagyott = -1);

// Whether a list of dependencies implies X -> Y, asked many times of one
// list (each dependency of a cover checked against the rest, each left
// name tried): the counting closure on one index built once, stopping as
// soon as Y is reached, with no derivation written. On a chain of 20,000
// dependencies, a derivation written in full for each check took three
// minutes; a check that stops at its target takes a few steps. The
// derivation is worked out (ListaLevezet, LezarasLevezet) only for a check
// that fails, as its witness.
class ListaKovetkezes {
 public:
  ListaKovetkezes(int nevDb, std::vector<Ertekeles::Fd> const& lista);

  // Whether the list, without its dependency `kihagyott` when >= 0,
  // implies bal -> jobb.
  bool Kovetkezik(std::vector<int> const& bal, std::vector<int> const& jobb,
                  int kihagyott = -1);

 private:
  // Each entry's dependencies in f_: one per name of its right side
  // outside its left side. Before f_, which is made with it.
  std::vector<std::vector<int>> reszek_;
  FdLista f_;
  Lezaro z_;
};

#endif  // FUGGORZO_ERTEKELES_LISTALEZARAS_H
