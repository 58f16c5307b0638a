#ifndef FUGGORZO_TESTS_NORMALREFERENCIA_H
#define FUGGORZO_TESTS_NORMALREFERENCIA_H

#include <cstdint>
#include <vector>

#include "vizsga.h"
#include "vizsgareferencia.h"

// Normal forms and decompositions of a set R by brute force over its
// subsets, for a few names (bit i is name id i), under the dependencies of
// a KisFeladat: what a decomposition of R must be, checked literally from
// the definitions.

// R is in BCNF: every X within R whose closure holds a name of R outside
// X holds all of R.
bool KisBcnf(KisFeladat const& p, std::uint32_t r);

// R is in 2NF: no name of R in no key of R follows from a proper subset of
// a key of R (the keys: the least subsets whose closure holds R).
bool Kis2nf(KisFeladat const& p, std::uint32_t r);

// The parts are a lossless decomposition of R under the projection of F:
// the chase on one row per part (`a` on its names), two rows that agree on
// X made to agree on every name of R in X's closure, ends with a row all
// `a` on R.
bool KisVesztesegmentes(KisFeladat const& p, std::uint32_t r,
                        std::vector<std::uint32_t> const& reszek);

// The parts keep every dependency of R: each X within R has the same
// closure in R under the union of the parts' projections (each listed as
// every Y -> closure(Y) within a part) as under F.
bool KisMegorzo(KisFeladat const& p, std::uint32_t r,
                std::vector<std::uint32_t> const& reszek);

// Whether R has a lossless, dependency-preserving decomposition into BCNF
// parts, by trying every family of BCNF subsets of R none of which holds
// another (for at most 5 or so names).
bool KisOrzoBcnfVan(KisFeladat const& p, std::uint32_t r);

// R is in 3NF: every X within R whose closure holds a name A of R outside
// X either holds all of R, or A is in some key of R.
bool Kis3nf(KisFeladat const& p, std::uint32_t r);

// The highest of BCNF, 3NF, 2NF, 1NF that R is in.
NormalForma KisForma(KisFeladat const& p, std::uint32_t r);

// The closure of x under the union of the parts' projections of F (each
// listed as every Y -> closure(Y) ∩ part for Y within a part): what a
// decomposition keeps of x's closure.
std::uint32_t KisVetuletLezaras(KisFeladat const& p,
                                std::vector<std::uint32_t> const& reszek,
                                std::uint32_t x);

// The bits of ids.
std::uint32_t Maszk(std::vector<int> const& ids);

#endif  // FUGGORZO_TESTS_NORMALREFERENCIA_H
