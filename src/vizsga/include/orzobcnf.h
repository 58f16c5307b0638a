#ifndef FUGGORZO_VIZSGA_ORZOBCNF_H
#define FUGGORZO_VIZSGA_ORZOBCNF_H

#include <cstdint>
#include <optional>
#include <vector>

#include "keret.h"
#include "lezaras.h"

// Whether a set R of names has a decomposition that is lossless,
// dependency-preserving (for the projection of F onto R) and in BCNF in
// every part, and one when it has; exact, by the subsets of R (deciding it
// is NP-hard in general).
//
// Two facts make the subsets enough. A subset of a BCNF set is in BCNF
// (a violation X -> A in the smaller set, X not determining some B of it,
// is one in the larger). And enlarging a part or adding one keeps a
// decomposition lossless (the chase only gains) and preserving (the
// projections only gain). So some decomposition is all three exactly when
// the family of the maximal BCNF subsets of R is; from that family, parts
// are dropped in turn (the fewest names first, then in id order) where
// the rest stays lossless and preserving, and what is left is the answer.
//
// The work: the closure of every subset of R (2^|R| of them), the non-BCNF
// sets as the supersets of each X with one name of its closure and one
// outside it, and the checks on those as bit sets: the chase on the
// parts' rows with each pair of rows made equal on the closure of the
// names they share, and preservation as every subset's closure reached
// through the parts' projections. On the budget `k` (one piece); R of
// more than `kKisHalmaz` names is not tried.
struct OrzoBcnf {
  // true: `komponensek` is such a decomposition (ids, each sorted, the
  // parts in id order as lists); false: none exists; nullopt: not decided
  // within the budget.
  std::optional<bool> van;
  std::vector<std::vector<int>> komponensek;
};

constexpr int kKisHalmaz = 20;

OrzoBcnf OrzoBcnfKeres(Lezaro& z, std::vector<int> const& r, Keret& k);

#endif  // FUGGORZO_VIZSGA_ORZOBCNF_H
