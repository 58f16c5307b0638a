#ifndef FUGGORZO_VIZSGA_FEDES_H
#define FUGGORZO_VIZSGA_FEDES_H

#include <optional>
#include <vector>

#include "keret.h"
#include "lezaras.h"
#include "vizsga.h"

// A minimal cover of `g` (its dependencies nontrivial, one right name
// each): first every left side reduced in order, dropping its names in id
// order while the right name still follows from the rest of it under g;
// then every dependency in order dropped if it follows from those kept and
// those not yet looked at. What is left is in g's order. `z` is a closure
// over g. nullopt if the budget ran out; every dependency and left name is
// counted as the work starts, so a list too big for the budget ends at
// once.
std::optional<FdLista> MinimalisFedes(FdLista const& g, Lezaro& z, Keret& k);

// The dependencies of `g` as Fd1 values, in order.
std::vector<Fd1> Fd1Lista(FdLista const& g);

#endif  // FUGGORZO_VIZSGA_FEDES_H
