#ifndef FUGGORZO_FELADVANY_H
#define FUGGORZO_FELADVANY_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "jelek.h"
#include "jeloles.h"

// An exercise as written, before its runs are read as names.

// A run of name characters as written: AB, Name, A1; `lista` when it is an
// item of a bracketed list of two or more, R(A, B) or {Ssn, Pnumber}.
// `olvasat` is the names it was read as, once the runs are read.
struct BetuFutam {
  std::string szoveg;
  Hely hely;
  bool lista = false;
  std::vector<std::string> olvasat;
};
using BetuFutamok = std::vector<BetuFutam>;

struct Relacio {
  std::string nev;  // R1; empty for {A, B} or AB
  BetuFutamok futamok;
  Hely hely;
};

struct Fuggoseg {
  BetuFutamok bal, jobb;
  bool ketiranyu = false;
  Hely hely;
};

// What the statements said, in their order.
struct Feladvany {
  // Relations standing on their own, with their place among the
  // statements.
  struct Kulon {
    std::size_t hely;
    Relacio relacio;
  };
  std::vector<Kulon> kulon;
  std::optional<std::size_t> felbontasHelye;
  Hely felbontasHely;
  // The decomposition's items: a relation, or the name of one standing on
  // its own (ρ = {R1, R2}), which `hivatkozas` marks.
  std::vector<Relacio> felbontas;
  std::vector<bool> hivatkozas;
  std::vector<Fuggoseg> fuggosegek;
};

// The statements of `tokenek` (Szetbont's, ending in kVege): relations,
// decompositions and dependencies, with their labels and the prose between
// them read as docs/notation.md says, each run as written. False (with
// `hiba`) where the tokens make no statement. The exercise reader and the
// answer reader (each part's value) both read with it.
bool FeladvanytOlvas(std::vector<Token> const& tokenek, Feladvany& f,
                     JelolesHiba& hiba);

#endif  // FUGGORZO_FELADVANY_H
