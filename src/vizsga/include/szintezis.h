#ifndef FUGGORZO_VIZSGA_SZINTEZIS_H
#define FUGGORZO_VIZSGA_SZINTEZIS_H

#include <optional>
#include <vector>

#include "ajanlat.h"
#include "komponenselemzo.h"
#include "vizsga.h"

// The 3NF synthesis from the schema's minimal cover `v.minimalisFedes`:
// one component per left side, in the order the left sides first appear
// in the cover, holding that left side and every right name it has there;
// a component whose names another one holds is dropped (of equal ones the
// first is kept); and when no component is a superkey of the schema, the
// smallest listed key of `v` (fewest names, the first listed of those) is
// appended as the last component. Each component's cover, keys and normal
// form come from `e`, on its budget; a form not computed is listed in `ki`
// as Darab::kSzintezisForma. nullopt, listed in `ki` as Darab::kSzintezis,
// when the cover or the keys it needs are not known, or the closures that
// look for a superkey ran out of budget.
std::optional<Ajanlat> Szintezis(Vizsga const& v, KomponensElemzo& e,
                                 std::vector<Kihagyas>& ki);

// The smallest listed key of the schema (fewest names, the first listed of
// those), or nullptr when none is known.
std::vector<int> const* LegkisebbKulcs(Vizsga const& v);

#endif  // FUGGORZO_VIZSGA_SZINTEZIS_H
