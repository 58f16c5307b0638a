#ifndef FUGGORZO_VIZSGA_RESZEKRE_H
#define FUGGORZO_VIZSGA_RESZEKRE_H

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "ajanlat.h"
#include "komponenselemzo.h"
#include "vizsga.h"

// Splits the whole schema until every part is in `cel`: a set is analysed
// on `e`; one in `cel` or above is kept with its analyses, one below is
// cut by `vag` into parts, each taken (and split further) before the next.
// The parts kept, in that order, without those another part holds (of
// equal ones the first). nullopt when a set's form or a cut ran out of
// budget; `kifogyott` is then the budget that did.
using Vago = std::function<std::optional<std::vector<std::vector<int>>>(
    std::vector<int> const& r, KomponensVizsga const& kv)>;
std::optional<Ajanlat> Reszekre(KomponensElemzo& e, NormalForma cel,
                                Vago const& vag, std::uint64_t& kifogyott);

#endif  // FUGGORZO_VIZSGA_RESZEKRE_H
