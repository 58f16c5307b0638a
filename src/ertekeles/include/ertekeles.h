#ifndef FUGGORZO_ERTEKELES_H
#define FUGGORZO_ERTEKELES_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "feladat.h"
#include "felbontasellenorzo.h"
#include "kriteriumok.h"
#include "lezarasut.h"
#include "osszekapcsolas.h"
#include "pontozas.h"
#include "valasz.h"
#include "vizsga.h"

// A student's answer judged on its meaning: each part of the answer with
// its criteria (docs/grading.md), each criterion passed or failed, and
// each failure with a witness that proves it (a derivation, a two-row
// counterexample, a tableau, a violation). Plain data on the exercise's
// ids; the grading's document writes it out.

// Which dependencies a derivation applies: the exercise's (F, positions
// and input lines of the problem), or the answer's own list that the
// criterion judges (its cover, its lost list; positions in that list, the
// answer's lines).
enum class LevezetesForrasa { kFeladat, kValasz };

// X⁺ step by step (see LezarasUt), under the dependencies `forras` names.
// Not `Levezetes`: that is the engine's sweeps (levezetes.h), and two
// types of one name in one program break the one-definition rule.
struct ErtekelesLevezetes {
  LevezetesForrasa forras = LevezetesForrasa::kFeladat;
  LezarasUt ut;
};

// One fault the grader found, with its witness. Which fields are set
// depends on the kind; every list of names holds ids of the exercise,
// sorted ascending unless said otherwise.
struct Hiba {
  using Fajta = HibaFajta;
  Fajta fajta;
  int fuggoseg = -1;
  int komponens = -1;
  int nev = -1;
  std::vector<int> halmaz, kulcs, bal, jobb, nevek, z;
  std::optional<ErtekelesLevezetes> levezetes;
  std::optional<KetSor> ellenpelda;
  std::optional<Osszekapcsolas> osszekapcsolas;
  std::optional<Sertes> sertes;
  std::optional<NormalForma> forma;
  int allitott = -1, valodi = -1;
  std::string szoveg;
  std::optional<Kihagyas> kihagyas;
  // The answer's place this fault is about (0: the part as a whole).
  ValaszHely hely;
};

// The faults of a criterion listed with their witnesses.
constexpr std::size_t kTanuHatar = 20;

// One criterion of the rubric as the answer met it.
struct Kriterium {
  std::string id;  // "keys.found", "cover.minimal", "3nf.preserving", ...
  ValaszResz resz;
  // Which closure (from 0, in the answer's order) or which relation of
  // the decomposition (from 0) it is about; -1 for a part as a whole.
  int index = -1;
  // nullopt: not decided (a budget ran out; see the kNemSzamolt fault).
  std::optional<bool> teljesult;
  double pont = 0, maxPont = 0;
  // The faults found, the first kTanuHatar of them with their witnesses;
  // empty when passed. Those past the limit are counted by kind in
  // `tovabbiHibak` (in the order first met), and deducted as the listed
  // ones are: a large exercise's thousands of faults, each with a
  // derivation over its whole schema, would not fit in memory.
  std::vector<Hiba> hibak;
  struct TovabbiHiba {
    HibaFajta fajta;
    int db = 0;
  };
  std::vector<TovabbiHiba> tovabbiHibak;
  // The names of the relations its faults' `komponens` and its tableau's
  // rows refer to, where those are the part's own (3nf, bcnf: the
  // answer's names, R1, R2, ... for bare sets). Empty: those of
  // Ertekeles::relacioNevek, or R1, R2, ... by position where the part
  // has relations of its own.
  std::vector<std::string> relaciok;
};

struct Ertekeles {
  std::vector<Kriterium> kriteriumok;  // in the order of the parts above
  double pont = 0, maxPont = 0;
  // The decomposition the claims speak of: the answer's `decomposition:`
  // when it gives one, else the exercise's components (ids, sorted), and
  // each one's name as the answer or the exercise writes it.
  std::vector<std::vector<int>> felbontas;
  std::vector<std::string> relacioNevek;
  bool felbontasValaszbol = false;
  // The answer's own dependencies on ids (its cover, its lost list), in
  // its order, that kValasz derivations and positions refer to: each side
  // sorted, each name once; `sor` the answer's line.
  struct Fd {
    std::vector<int> bal, jobb;
    int sor = 0;
  };
  std::vector<Fd> fedesIdk, elveszettIdk;
  // Each closure's X (ids, sorted), in the answer's order: what the
  // `closure` criteria's index refers to.
  std::vector<std::vector<int>> lezarasok;
};

// What the exercise is besides its problem: its relations' names as it
// writes them (R1, Főnökök; empty for R1, R2, ... by position).
struct ErtekelesFeladat {
  Feladat const& feladat;
  std::vector<std::string> komponensNevek;
};

// Judges `valasz` (names of the exercise) on the exercise by `pontozas`;
// the exponential questions (keys, normal forms) run on `keret`.
Ertekeles Ertekel(ErtekelesFeladat const& feladat, Valasz const& valasz,
                  Pontozas const& pontozas, VizsgaKeret const& keret = {});

#endif  // FUGGORZO_ERTEKELES_H
