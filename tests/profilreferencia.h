#ifndef FUGGORZO_TESTS_PROFILREFERENCIA_H
#define FUGGORZO_TESTS_PROFILREFERENCIA_H

#include <optional>

#include "vizsga.h"
#include "vizsgareferencia.h"

// An exercise's profile by brute force over the subsets of its names (up
// to 10 or so), straight from the definitions: the keys, U's normal form,
// the join and the lost dependencies of its components taken as a
// decomposition, F's extraneous left names and redundant dependencies,
// and the minimal cover's uniqueness by listing every minimal cover.
struct KisProfil {
  int kulcsDb = 0;
  NormalForma forma = NormalForma::k1NF;
  bool vesztesegmentes = false;
  int elveszettDb = 0;
  bool folosBalNev = false;
  bool redundansFugges = false;
  // nullopt: more candidate dependencies (L) than the listing takes.
  std::optional<bool> egyertelmuFedes;
};

KisProfil KisProfilMer(KisFeladat const& p);

// Whether F has exactly one minimal cover, by trying every subset of L
// (each non-trivial X -> A of F⁺ with no name of X to spare) as a cover:
// it must imply F and none of it may follow from the rest. nullopt when
// L has more than 12 dependencies.
std::optional<bool> KisFedesEgyertelmu(KisFeladat const& p);

#endif  // FUGGORZO_TESTS_PROFILREFERENCIA_H
