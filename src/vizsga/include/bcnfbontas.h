#ifndef FUGGORZO_VIZSGA_BCNFBONTAS_H
#define FUGGORZO_VIZSGA_BCNFBONTAS_H

#include <optional>
#include <vector>

#include "ajanlat.h"
#include "bcnfpoli.h"
#include "komponenselemzo.h"
#include "vizsga.h"

// The BCNF decomposition of the schema: a set R not in BCNF is split on a
// dependency S -> A that holds in it with S not a superkey of R, into
// R1 = closure(S) ∩ R and R2 = S ∪ (R \ closure(S)) — a lossless split,
// as R1 ∩ R2 = S determines R1 — and each part the same way, first R1,
// then R2, until every part is in BCNF; the parts, in that order, without
// those that another part holds (of equal ones the first is kept).
//
// The dependency: among the first kJeloltDb dependencies of R's cover
// (its order: by right name, then left side) whose left side is not a
// superkey of R, the first whose split leaves every dependency of that
// cover inside R1 or R2, so that the split loses none of what holds in R;
// if none does, the first of them. Without R's cover, its witness for the
// form it misses (which breaks BCNF as well).
//
// Each part's cover, keys and form come from `e`, on its budget. When some
// part's form or a closure that splits it runs out of budget (a part of
// unknown form cannot be called BCNF, and stopping there would leave a
// decomposition that is not one): with `poli`, the decomposition is
// Tsou and Fischer's instead (Ajanlat::polinomialis names the budget the
// textbook's split lacked), each part analysed on `e` as well, a form it
// cannot compute there being BCNF by the pair test that made the part
// (see PoliBcnf); without
// `poli`, nullopt, listed in `ki` as Darab::kBcnf.
std::optional<Ajanlat> BcnfBontas(KomponensElemzo& e, std::vector<Kihagyas>& ki,
                                  PoliBcnf* poli = nullptr);

constexpr int kJeloltDb = 32;

#endif  // FUGGORZO_VIZSGA_BCNFBONTAS_H
