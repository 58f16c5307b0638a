#ifndef FUGGORZO_NORMALIZALASBLOKK_H
#define FUGGORZO_NORMALIZALASBLOKK_H

#include <vector>

#include "normalizalas.h"
#include "szerkeszto.h"
#include "vizsga.h"

// The normalization section: for each relation normalized (the schema as
// one relation, then each component not in BCNF), the 2NF decomposition,
// the 3NF synthesis and the BCNF decomposition (saying whether the
// textbook's split or the polynomial method made it), each with its parts
// and their forms, what the chase and the engine found, and what it
// loses; then whether a dependency-preserving BCNF decomposition exists,
// and one when it does. A check that failed is said as a warning, never
// as the property. The components not in BCNF past those normalized are
// counted in a line. Nothing when `n` is empty.
void NormalizalasBlokkok(Szerkeszto& sz, std::vector<Normalizalas> const& n,
                         Vizsga const& v);

#endif  // FUGGORZO_NORMALIZALASBLOKK_H
