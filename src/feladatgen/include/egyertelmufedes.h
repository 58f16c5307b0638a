#ifndef FUGGORZO_FELADATGEN_EGYERTELMUFEDES_H
#define FUGGORZO_FELADATGEN_EGYERTELMUFEDES_H

#include <cstdint>
#include <optional>

#include "lezaras.h"

// Whether a set of dependencies F has exactly one minimal cover (each
// right side one name, no left name extraneous, no dependency redundant),
// covers compared as sets of dependencies.
//
// Let L be every non-trivial X -> A of F⁺ with X left-reduced (no proper
// subset of X has A in its closure). Every minimal cover lies within L
// (its left sides are reduced under its closure, which is F's). Let E be
// those d of L that L \ {d} does not imply: a minimal cover M without d
// would lie within L \ {d} and imply d, so E lies in every minimal cover.
// If E implies F it is a cover, none of its dependencies follows from the
// others (not even from all of L), so it is a minimal cover, and every
// other one holds it and so is it. If not, a minimal cover M holds some d
// outside E; L \ {d} still implies F, and minimizing it gives a minimal
// cover without d: two of them.
//
// L needs every subset of the names and its closure: 2^n closures.

// The most names for which it is decided by default: 4096 closures.
constexpr int kEgyertelmuNevHatar = 12;

struct FedesKeret {
  int nevHatar = kEgyertelmuNevHatar;
  // The steps of the closures (Lezaro's count) over all of it.
  std::uint64_t munka = 100'000'000;
};

// nullopt: not decided (more names than the bound, or the steps ran out).
std::optional<bool> FedesEgyertelmu(FdLista const& f,
                                    FedesKeret const& keret = {});

#endif  // FUGGORZO_FELADATGEN_EGYERTELMUFEDES_H
