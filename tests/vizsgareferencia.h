#ifndef FUGGORZO_TESTS_VIZSGAREFERENCIA_H
#define FUGGORZO_TESTS_VIZSGAREFERENCIA_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "feladat.h"
#include "vizsga.h"

// The exam analyses by brute force over every subset of the names, for
// problems of a few names: name id i is bit i.
struct KisFeladat {
  int n = 0;
  std::vector<std::uint32_t> komponensek;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> fuggosegek;
};

// The problem's names, components and dependencies as bit sets (at most
// 16 names).
KisFeladat KisFeladatbol(Feladat const& f);

// Names as a bit set, and whether the set `a` lies within `b`.
std::uint32_t Bitek(std::vector<int> const& nevek);
bool Resze(std::uint32_t a, std::uint32_t b);

// The closure of x, by applying every dependency until nothing changes.
std::uint32_t KisLezaras(
    std::vector<std::pair<std::uint32_t, std::uint32_t>> const& F,
    std::uint32_t x);

// Every way `v` disagrees with the brute force on `p`, one per line (empty
// if none): a piece given must be right, one not given must be listed in
// kihagyasok (and nothing else may be listed), listed keys must be keys.
// With `mindKell`, nothing may be left out.
std::string VizsgaElteres(KisFeladat const& p, Vizsga const& v, int kulcsHatar,
                          bool mindKell);

#endif  // FUGGORZO_TESTS_VIZSGAREFERENCIA_H
