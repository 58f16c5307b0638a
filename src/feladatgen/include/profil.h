#ifndef FUGGORZO_FELADATGEN_PROFIL_H
#define FUGGORZO_FELADATGEN_PROFIL_H

#include <optional>
#include <string>

#include "vizsga.h"

// What a teacher asks of an exercise (`Profil`, every property optional),
// and what a problem has (`MertProfil`, every property measured).
//
// The measures, on a schema U of n names with dependencies F as written:
// - fuggosegDb: F's lines (a dependency with several right names is one);
// - kulcsDb: U's candidate keys;
// - normalForma: the highest of 1NF, 2NF, 3NF, BCNF that U is in;
// - felbontas: for a decomposition into N components, whether the chase
//   ends with a row all `a`, whether every dependency of F is kept, and how
//   many of F's dependencies are lost;
// - egyertelmuFedes: whether F has exactly one minimal cover (each right
//   side one name, left sides reduced, none redundant), as sets of such
//   dependencies (see FedesEgyertelmu);
// - folosBalNev: some X -> Y of F has a name a of X with (X - a) -> Y
//   following from F;
// - redundansFugges: some dependency of F follows from the others (a
//   trivial one always does);
// - lepes, the difficulty: the least number of steps of X⁺'s derivation
//   (LezarasLevezet: each a dependency that adds a name) over the keys X
//   of U. It counts every dependency the closure fires, not a shortest
//   derivation, so it is what a student writes who closes a key the way
//   a textbook does.
//
// The generator's decompositions cover U and no component lies within
// another; its dependencies are never trivial (no right name on the left)
// and each has a left side (none follows from nothing, so every key has
// a name). ProfilLehetetlen's reasons assume these: with ->A allowed, a
// schema of two names could be in 1NF ({} -> A on part of the key B), and
// B -> A beside it would have an extraneous name.

struct FelbontasProfil {
  int komponensDb = 2;
  std::optional<bool> vesztesegmentes;
  std::optional<bool> fuggosegorzo;
  std::optional<int> elveszettDb;  // F's dependencies lost, exactly
};

struct Profil {
  std::optional<int> nevDb;
  std::optional<int> fuggosegDb;
  std::optional<int> kulcsDb;
  std::optional<NormalForma> normalForma;  // exactly this form
  std::optional<FelbontasProfil> felbontas;
  std::optional<bool> egyertelmuFedes;
  std::optional<bool> folosBalNev;
  std::optional<bool> redundansFugges;
  std::optional<int> lepesLegalabb, lepesLegfeljebb;
};

struct MertFelbontas {
  int komponensDb = 0;
  bool vesztesegmentes = false;
  bool fuggosegorzo = false;
  int elveszettDb = 0;
};

struct MertProfil {
  int nevDb = 0;
  int fuggosegDb = 0;
  // nullopt: not known exactly (a budget ran out); the exercises of a
  // course are never cut, the minimal cover's uniqueness past its number
  // of names excepted.
  std::optional<int> kulcsDb;
  std::optional<NormalForma> normalForma;
  std::optional<MertFelbontas> felbontas;  // when the problem has one
  std::optional<bool> egyertelmuFedes;
  bool folosBalNev = false;
  bool redundansFugges = false;
  std::optional<int> lepes;
};

// The most names the generator names (single letters).
constexpr int kProfilNevHatar = 26;

// Why no problem can have the profile, in a sentence of English, or
// nullopt when it may have one. Only a contradiction is a reason: a
// profile that is merely rare passes (the generator may still give up on
// it within its budget).
std::optional<std::string> ProfilLehetetlen(Profil const& p);

// Whether the measured problem has every property the profile asks for; a
// property asked for but not known exactly does not match.
bool ProfilEgyezik(Profil const& p, MertProfil const& m);

// "1NF", "2NF", "3NF", "BCNF".
char const* FormaNev(NormalForma f);

#endif  // FUGGORZO_FELADATGEN_PROFIL_H
