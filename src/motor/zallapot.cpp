/*
 * Sets up the per-component tables of Z, with one routine serving both the initial components and
 * later ones.
 */
#include "zallapot.h"

#include <algorithm>

ZAllapot::ZAllapot(std::size_t nevDb, ZarasGraf const& g, Komponensek const& k)
    : g_(g), zJel_(nevDb, 0), yJel_(nevDb, 0) {
  for (std::size_t r = 0; r < k.Darab(); ++r) KomponensFelvesz(k[r]);
}

void ZAllapot::KomponensFelvesz(Futam nevek) {
  std::uint64_t helyek = 0;
  for (std::size_t i = 0; i < nevek.size() && i < 64; ++i)
    if (g_.UresZarasban(nevek[i])) helyek |= std::uint64_t{1} << i;
  // Asked separately because names past the 64th have no bit in `helyek`.
  bool const ures = std::any_of(nevek.begin(), nevek.end(),
                                [this](int a) { return g_.UresZarasban(a); });
  // Read before `reszek_` grows below, its size is this component's index.
  if (ures) uresKomponensek_.push_back(static_cast<int>(reszek_.size()));
  uresHelyek_.push_back(helyek);
  reszek_.emplace_back();
}
