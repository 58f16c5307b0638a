#ifndef FUGGORZO_VIZSGA_AJANLAT_H
#define FUGGORZO_VIZSGA_AJANLAT_H

#include <cstdint>
#include <optional>
#include <vector>

#include "vizsga.h"

// A decomposition proposed in place of the problem's own: its components
// (ids, each sorted ascending) in the order made, and each one's cover,
// keys and normal form (`tartalmazo` is -1: no component of a proposal
// holds another).
struct Ajanlat {
  std::vector<std::vector<int>> komponensek;
  std::vector<KomponensVizsga> vizsgak;
  // The 3NF synthesis: the index of the component added because no other
  // holds a key of the schema, or -1.
  int kulcsKomponens = -1;
  // The BCNF decomposition: when made by the polynomial method (see
  // PoliBcnf) because the textbook's split ran out of this budget (its
  // steps), that budget; else nullopt.
  std::optional<std::uint64_t> polinomialis;
  // The BCNF decomposition: when it is the 3NF synthesis, every component
  // of which is in BCNF, because both splits ran out of this budget (a
  // large schema whose split cannot finish); else nullopt.
  std::optional<std::uint64_t> szintezisbol;
};

#endif  // FUGGORZO_VIZSGA_AJANLAT_H
