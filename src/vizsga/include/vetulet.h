#ifndef FUGGORZO_VIZSGA_VETULET_H
#define FUGGORZO_VIZSGA_VETULET_H

#include <optional>
#include <vector>

#include "keret.h"
#include "lezaras.h"

// The projection of a dependency set onto a component R: a cover of every
// S -> A with S a subset of R, A in R and A in the closure of S, found
// without listing those, by Gottlob's reduction by resolution. Only the
// dependencies that fire in the closure of R can take part in a closure of
// a part of R; on them each name outside R is eliminated in turn: every
// X -> b is combined with every W -> c that has b on the left into
// X + (W - b) -> c, and the dependencies with b go. What is left holds
// only names of R and has the same closures on subsets of R. That can
// grow exponentially, so the eliminations take the name with the fewest
// combinations first and count each dependency made on the budget.
class Vetito {
 public:
  // `g` the dependencies and `z` a closure over them, both kept by
  // reference.
  Vetito(FdLista const& g, Lezaro& z);

  // A cover (not minimal) of the projection onto `r` (sorted ids), on the
  // local ids 0..r.size()-1 that stand for r's names in order; nullopt if
  // the budget ran out.
  std::optional<FdLista> Vetulet(std::vector<int> const& r, Keret& k);

 private:
  FdLista const& g_;
  Lezaro& z_;
  std::vector<int> helyi_;  // global id -> local id while projecting, else -1
};

#endif  // FUGGORZO_VIZSGA_VETULET_H
