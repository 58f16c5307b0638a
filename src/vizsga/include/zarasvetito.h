#ifndef FUGGORZO_VIZSGA_ZARASVETITO_H
#define FUGGORZO_VIZSGA_ZARASVETITO_H

#include <optional>
#include <vector>

#include "keret.h"
#include "lezaras.h"

// The projection of a dependency set onto a small component R by closures
// of R's subsets, where the reduction by resolution (Vetito) would have to
// eliminate every name a closure of R passes through, often thousands on a
// ring, for a component of a dozen names. The subsets S of R are taken by
// size, and within a size in increasing order of their bit masks (name i
// of R is bit i); one that holds a superkey of R already found is passed
// over, since its dependencies follow from that key's. For the others X =
// cl(S) within R is found, and if the dependencies G collected so far do
// not give all of X from S, S -> (what they miss) joins G. Every such
// dependency holds, and at the end every S has cl_G(S) ⊇ cl(S) ∩ R: G is a
// cover of the projection (not minimal). The number of subsets is 2^|R|,
// so this is for components of at most a few tens of names (VizsgaKeret).
//
// A closure reaching a name reaches its whole strongly connected group in
// the graph a -> b of the dependencies a -> b with a single left name: the
// names of R in the groups of S's names are put into the start, so that on
// a ring the closure is done before it begins; and each closure stops as
// soon as it holds R.
class ZarasVetito {
 public:
  // `g` the dependencies and `z` a closure over them, both kept by
  // reference.
  ZarasVetito(FdLista const& g, Lezaro& z);

  // As Vetito::Vetulet: a cover of the projection onto `r` (sorted ids, at
  // most 31 of them), on local ids 0..r.size()-1; nullopt if the budget ran
  // out.
  std::optional<FdLista> Vetulet(std::vector<int> const& r, Keret& k);

 private:
  void ErosCsoportok();

  FdLista const& g_;
  Lezaro& z_;
  std::vector<int> csoport_;  // per name, its group; empty until needed
};

#endif  // FUGGORZO_VIZSGA_ZARASVETITO_H
