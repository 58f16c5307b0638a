#ifndef FUGGORZO_FELADATGEN_FELADATGEN_H
#define FUGGORZO_FELADATGEN_FELADATGEN_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "feladatvaz.h"
#include "meres.h"
#include "profil.h"

// Exercises made to a teacher's profile: from a seed, a problem on the
// names A, B, C, ... (and a decomposition when the profile asks about
// one) is drawn, measured exactly (ProfiltMer) and drawn again, from the
// same stream of random numbers, until it has the profile, or until the
// budget runs out. The same seed and profile give the same problem on
// every platform: mt19937_64 with plain modulo, never a library
// distribution or shuffle.
//
// A try is a random problem with, for most tries, a construction planted
// for each property asked that random problems rarely have: a cycle of
// the keys asked for, a partial dependency on part of a two-name key
// (1NF), a transitive one (2NF), AB -> C with C -> B (3NF), left sides
// made superkeys (BCNF), X -> B beside XB -> A (an extraneous name),
// A -> B -> C beside A -> C (a redundant one), A -> B, B -> A, A -> C (two
// minimal covers), a chain of the steps asked for; a component holding a
// key for a lossless join, components made of dependencies for a
// preserving one, and of dependencies missing a name for lost ones. A
// quarter of the tries plant nothing, so that any problem can come.

struct GeneralasKeret {
  int probak = 4000;
  // The work of all tries together, an estimate of the closures' steps:
  // a try counts its size (names, sides' and components' names) times its
  // names, and 2^n times its dependencies when the cover's uniqueness is
  // measured.
  std::uint64_t munka = 400'000'000;
  MeresKeret meres;
};

struct GeneraltFeladat {
  FeladatVaz vaz;
  MertProfil mert;  // every property, asked or not
  int proba = 0;    // the try that hit, from 1
};

struct Generalas {
  std::optional<GeneraltFeladat> feladat;
  // Why there is none: the profile's impossibility (`lehetetlen`), or
  // that the budget ran out; empty when there is one.
  std::string ok;
  bool lehetetlen = false;
  int probak = 0;
  std::uint64_t munka = 0;
};

Generalas FeladatotGeneral(Profil const& p, std::uint64_t mag,
                           GeneralasKeret const& keret = {});

// `db` exercises of the profile, pairwise different as problems: no two
// the same up to renaming their names (Alakja). The budget is `keret`
// for each one asked, shared. Fewer than `db` when it runs out (`ok`
// says so).
struct Valtozatok {
  std::vector<GeneraltFeladat> feladatok;
  std::string ok;
  bool lehetetlen = false;
  int probak = 0;
};
Valtozatok ValtozatokatGeneral(Profil const& p, std::uint64_t mag, int db,
                               GeneralasKeret const& keret = {});

// The problem's shape: its dependencies and components as sets, under the
// renaming of its names that gives the least text (every renaming up to 8
// names; past that, the names as they are). Equal for two problems that
// are the same up to their names' order and spelling.
std::string Alakja(FeladatVaz const& v);

#endif  // FUGGORZO_FELADATGEN_FELADATGEN_H
