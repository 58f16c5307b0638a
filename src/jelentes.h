#ifndef FUGGORZO_JELENTES_H
#define FUGGORZO_JELENTES_H

#include <string>
#include <vector>

#include "orzes.h"

class Elemzo;

// What the report says about a problem, as plain data for the writers:
// names by id (an index into `nevek`), components and dependencies by their
// position in the input's lists, counting from 0.
struct Jelentes {
  enum class Mod {
    kTrivialis,  // the right side lies in the left side
    kKomponens,  // one component holds both sides
    kLepesek,    // neither: the sweeps decide, step by step
  };

  struct Komponens {
    int sor;  // the input line, from 1
    std::vector<int> nevek;
  };

  struct Fuggoseg {
    int index;  // position among the distinct dependencies
    int sor;    // the input line where it first appears, from 1
    std::vector<int> bal, jobb;
    bool megorzott = true;
    Mod mod = Mod::kTrivialis;
    int komponens = -1;  // kKomponens: the first component holding both sides
    // kLepesek: the steps; for a lost dependency also the final Z and the
    // missing names (both left empty for a kept one).
    Levezetes levezetes;
  };

  // A component to add, and the dependencies it repairs.
  struct Javaslat {
    std::vector<int> nevek;
    std::vector<int> javitja;  // dependency positions, in order
  };

  std::vector<std::string> nevek;  // the names' bytes as read
  std::vector<Komponens> komponensek;
  std::vector<Fuggoseg> fuggosegek;  // every one, or only the lost ones
  int fuggosegDb = 0;                // every distinct dependency
  int elveszett = 0;
  bool csakElveszett = false;
  std::vector<Javaslat> javaslatok;
  // The decomposition with the suggestions appended preserves every
  // dependency, as the verdict engine found; true when nothing is lost.
  bool javitasEllenorizve = true;

  bool Megorzott() const { return elveszett == 0; }
};

// The report on the problem `elemzo` read; with `csakElveszett`, only the
// lost dependencies are listed (the counts still cover every one).
Jelentes JelentesKeszit(Elemzo const& elemzo, bool csakElveszett);

#endif  // FUGGORZO_JELENTES_H
