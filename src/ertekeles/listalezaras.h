#ifndef FUGGORZO_ERTEKELES_LISTALEZARAS_H
#define FUGGORZO_ERTEKELES_LISTALEZARAS_H

#include <vector>

#include "ertekeles.h"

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

#endif  // FUGGORZO_ERTEKELES_LISTALEZARAS_H
