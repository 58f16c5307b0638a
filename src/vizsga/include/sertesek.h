#ifndef FUGGORZO_VIZSGA_SERTESEK_H
#define FUGGORZO_VIZSGA_SERTESEK_H

#include <optional>
#include <vector>

#include "vizsga.h"

// How many violations a component lists; the rest are only counted. A
// component of a course's exercise has a handful, and a cover of thousands
// would bury the report.
constexpr int kSertesHatar = 20;

// Every dependency of component R's cover that breaks one of BCNF, 3NF and
// 2NF (see SertesLista), with the closure of its left side within R, in
// the cover's order, at most `hatar` of them; the rest are counted.
// `r` is R's names (ids, sorted). An empty list when R is in BCNF;
// nullopt when the cover, the keys (all of them) or the form are not
// known, since then what a dependency breaks is not known either.
std::optional<SertesLista> Sertesek(KomponensVizsga const& k,
                                    std::vector<int> const& r,
                                    int hatar = kSertesHatar);

#endif  // FUGGORZO_VIZSGA_SERTESEK_H
