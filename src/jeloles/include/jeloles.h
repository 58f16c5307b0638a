#ifndef FUGGORZO_JELOLES_H
#define FUGGORZO_JELOLES_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a run of letters such as AB was read.
enum class AbOlvasat {
  kNincs,      // no run of two or more letters was written: nothing to decide
  kBetunkent,  // AB is the two names A, B (every name a single letter)
  kEgyben,     // AB is one name
  kVegyes,     // some runs were split and some not, as the exercise declares
};

// A textbook exercise in the input format of fuggorzo, and what reading it
// took.
struct JelolesOlvasat {
  // Component lines, an empty line, dependency lines; each line ends in
  // "\n".
  std::string fajl;
  // The same problem by name, line for line as `fajl` writes it: each
  // component's names, each dependency's sides (both directions of A ↔ B,
  // and the N -> ∅ that keeps an uncovered name in the schema).
  struct Fuggoseg {
    std::vector<std::string> bal, jobb;
  };
  std::vector<std::vector<std::string>> komponensek;
  std::vector<Fuggoseg> fuggosegek;
  AbOlvasat ab = AbOlvasat::kNincs;
  // The other reading of AB would fit the input as well; `ketesFutam` is
  // the first run, as written, that the choice decided.
  bool ketes = false;
  std::string ketesFutam;
  // How `ketesFutam` was read (letter by letter, or as one name), and the
  // lines (from 1) whose runs leave both readings of AB open.
  bool ketesBontva = false;
  std::vector<int> ketesSorok;
  // The names of the schema when the exercise states one (empty
  // otherwise), in the order it declares them, and those of them that no
  // component holds. `semaNev` is the schema's name as written (R), empty
  // when it has none; `semaEgesz` says that the schema was the only
  // relation stated, and so is also the decomposition's one component.
  std::vector<std::string> sema;
  std::string semaNev;
  bool semaEgesz = false;
  std::vector<std::string> fedetlen;
  // Each component line's relation name as the exercise wrote it (R1,
  // Főnökök), empty where it gave none; one per component line of `fajl`.
  std::vector<std::string> komponensNevek;
  // Names that only dependencies mention while the exercise states its
  // relations: a typo, or a name missing from the schema. Each with the
  // line (from 1, of the exercise) where it first appears.
  struct Nevhely {
    std::string nev;
    int sor = 0;
  };
  std::vector<Nevhely> csakFuggosegben;
};

// Where and why the notation could not be read.
struct JelolesHiba {
  int sor = 0;     // from 1
  int oszlop = 0;  // from 1, counted in characters
  std::string uzenet;
};

struct JelolesEredmeny {
  std::optional<JelolesOlvasat> olvasat;  // none when reading failed
  JelolesHiba hiba;                       // when reading failed
};

// Reads an exercise as textbooks print it (UTF-8): relations such as
// R(A, B) or {A, B}, a schema before a labelled decomposition such as
// ρ = {...}, and dependencies such as A → B or {A, B} -> C; see
// docs/notation.md.
JelolesEredmeny JelolestOlvas(std::string_view bemenet);

// True when `bemenet` holds a mark that the input format never needs: one
// of → ⟶ ↔ ⟷ ∅ { } ( ) =, an arrow --> or <->, or whitespace right before or
// after ->.
bool TankonyviJelolesnek(std::string_view bemenet);

#endif  // FUGGORZO_JELOLES_H
