#ifndef FUGGORZO_ABOLVASO_H
#define FUGGORZO_ABOLVASO_H

#include <string>
#include <vector>

#include "jeloles.h"

// The reading of runs of letters such as AB: two names A, B, or one name.

// Where a run was written.
enum class FutamSzerep {
  kRelacioLista,   // an item of a relation's list of two or more: R(A, SSN)
  kFuggosegLista,  // an item of a side's list of two or more: {Ssn, Pnumber}
  kRelacio,        // a relation's only run: R = ABCD, ρ = (AB, BC), R(ABC)
  kFuggoseg,       // a dependency side's run: AB → C
};

struct FutamIras {
  std::string szoveg;
  int sor = 0;  // from 1
  FutamSzerep szerep = FutamSzerep::kFuggoseg;
};

struct AbDontes {
  std::vector<std::vector<std::string>> nevek;  // per run, in order
  AbOlvasat ab = AbOlvasat::kNincs;
  bool ketes = false;
  std::string ketesFutam;       // the first run read either way
  bool ketesBontva = false;     // and whether it was split
  std::vector<int> ketesSorok;  // the lines of every such run, ascending
};

// Reads every run. An item of a list of two or more is a name as written.
// Any other run is a name that a list declares, or the names a list
// declares (AB with A and B declared); a dependency's run is also read by
// the relations' names (AB with R = ABCD). A run that this does not settle
// is read by the textbook convention, over the whole exercise: letter by
// letter when every run splits into single letters, none mixes capitals
// and small letters or joins letters with '_' or '-', and some run is a
// single letter or every letter is a capital; one name each otherwise.
// Among the relations' names, a dependency's run none of whose letters is
// known is one name (SSN beside R(A, B)). A run is ambiguous when both
// readings are declared (R(A, B, AB)), when the relations' names and the
// convention disagree, or, with no relation stated, when the convention's
// reading is weak: a letter never written on its own, or small letters in
// short runs only (ab → cd).
AbDontes AbOlvas(std::vector<FutamIras> const& futamok);

// The single-letter names a run is made of (AB: A, B; A1B': A1, B'), or
// none when it does not start with a letter.
std::vector<std::string> Egysegek(std::string const& futam);

#endif  // FUGGORZO_ABOLVASO_H
