#ifndef FUGGORZO_VIZSGA_MASODIKNF_H
#define FUGGORZO_VIZSGA_MASODIKNF_H

#include <optional>
#include <vector>

#include "ajanlat.h"
#include "komponenselemzo.h"
#include "vizsga.h"

// The 2NF decomposition of the schema, as Elmasri and Navathe teach it:
// each partial dependency on a key is split off. A name A in no key of R
// that follows from K \ {k} for some key K and name k of it (in the keys'
// order, then K's) depends on part of a key; its left side X is K \ {k}
// with names dropped in order while A still follows, a least one. The
// names with the same X make one part, X and them, in the order their
// first name has; the rest of R (every key in it) comes first. That split
// is lossless: each part meets the rest in its X, which determines it.
// The rest is in 2NF (its keys are R's, and nothing that follows from
// part of one is left in it); a split-off part need not be (a name of it
// may form another key with part of X), and is split again, until every
// part is in 2NF. A part that another holds is dropped (of equal ones the
// first is kept).
//
// Each part's cover, keys and form come from `e`, on its budget. nullopt,
// listed in `ki` as Darab::kKetNf, when some part's form, its keys or a
// closure that splits it ran out of budget.
std::optional<Ajanlat> KetNfBontas(KomponensElemzo& e,
                                   std::vector<Kihagyas>& ki);

#endif  // FUGGORZO_VIZSGA_MASODIKNF_H
