#ifndef FUGGORZO_VIZSGA_KULCSOK_H
#define FUGGORZO_VIZSGA_KULCSOK_H

#include <optional>
#include <vector>

#include "keret.h"
#include "lezaras.h"
#include "vizsga.h"

// Why a key search ended before it knew every key.
enum class KulcsVeg { kTeljes, kKeret, kHatar };

struct KulcsKereses {
  std::optional<KulcsLista> lista;  // nullopt: not even one key in budget
  KulcsVeg veg = KulcsVeg::kTeljes;
};

// The candidate keys of the names 0..g.NevDb()-1 under g, by Lucchesi and
// Osborn's algorithm: one key by reducing the whole set, then for each key
// K found and each dependency S -> A of g with A in K, the superkey
// S + (K - A) is reduced to a key unless it holds one found already. That
// finds every key, in time polynomial in the number of keys. It stops at
// `hatar` keys (the next one found makes the list incomplete). The keys
// are sorted (see KulcsLista).
KulcsKereses Kulcsok(FdLista const& g, int hatar, Keret& k);

// A key within the superkey `s` (sorted): its names dropped in order
// while the rest still determines every name; `levezetheto[a]` says
// whether any dependency of z's list has a on the right, as no other name
// can be dropped. nullopt if the budget ran out.
std::optional<std::vector<int>> KulcsraSzukit(
    Lezaro& z, std::vector<int> s, std::vector<char> const& levezetheto,
    Keret& k);

#endif  // FUGGORZO_VIZSGA_KULCSOK_H
