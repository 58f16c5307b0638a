#ifndef FUGGORZO_TANKONYVIIRO_H
#define FUGGORZO_TANKONYVIIRO_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jeloles.h"

// A problem by name, to be written as a textbook prints it.
struct TankonyviFeladat {
  // Each component's names in order; a repeated component is kept, a name
  // given twice in one component counts once. The notation has no empty
  // component.
  std::vector<std::vector<std::string>> komponensek;
  // Each dependency's sides, either of them may be empty. A dependency
  // equal to an earlier one as sets is written once, as the input format
  // reads it once.
  std::vector<JelolesOlvasat::Fuggoseg> fuggosegek;
  // The components' names as an exercise gives them (R1, Főnökök): none
  // when empty, else one per component, and an empty one is given a name.
  std::vector<std::string> komponensNevek;
  // The order of the schema's names; the names it leaves out follow in
  // the order they first appear (components first, then dependencies).
  // Every name in it must be in the problem, since a schema name that
  // nothing holds would be read as one more dependency.
  std::vector<std::string> sema;
  // A problem of one component that holds every name (an exercise on the
  // schema alone) is written as the schema and F, without a ρ line: the
  // reader takes the schema, the only relation stated, for that component.
  bool csakSema = false;
};

struct TankonyviIras {
  // The exercise, each line ending in "\n"; none when it was declined.
  std::optional<std::string> szoveg;
  // Why it was declined, in a short English phrase.
  std::string elutasitas;
};

// Writes the problem in textbook notation (UTF-8, docs/notation.md): the
// schema with every name of the problem, the named decomposition, and the
// dependencies, e.g.
//   R(A, B, C, D)
//   ρ = {R1(A, B), R2(B, C, D)}
//   F = {A, B → C, C → {B, D}}
// Every name is written between commas or brackets, and the schema
// declares them all. What it writes is read by JelolestOlvas as the same
// problem: the same components in order (as sets), the same dependencies
// (as sets, each once); it reads its text back to make sure, and declines
// rather than write something that would be read otherwise: a name the
// notation cannot hold (empty, or with a space, a comma, an arrow, a
// bracket or another mark), an empty component, component names that do
// not match the components, a schema order with a name the problem lacks,
// or a name the reading of runs would split (a lone SSN, read S, N).
TankonyviIras TankonyviJelolestIr(TankonyviFeladat const& feladat);

// True when `nev` is a name of the notation, one the writer can write: a
// run of letters, digits, '_' and '\'' (a hyphen only between two letters),
// holding none of the spaces the reader skips and none of its marks.
bool TankonyviNev(std::string_view nev);

#endif  // FUGGORZO_TANKONYVIIRO_H
