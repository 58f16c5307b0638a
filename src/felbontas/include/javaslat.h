#ifndef FUGGORZO_FELBONTAS_JAVASLAT_H
#define FUGGORZO_FELBONTAS_JAVASLAT_H

#include <vector>

#include "feladat.h"
#include "hangolas.h"
#include "orzes.h"

// The suggestion: components to add to a decomposition so that it keeps
// every dependency it loses, and its check.

// A component to add, and the dependencies it repairs.
struct JavitoKomponens {
  std::vector<int> nevek;
  std::vector<int> javitja;  // dependency positions, in order
};

struct Javaslat {
  std::vector<JavitoKomponens> komponensek;
  // The decomposition with the components appended preserves every
  // dependency, as an engine of its own found; true when nothing is lost.
  bool ellenorizve = true;
};

// The components to add to `feladat`'s for its lost dependencies
// `elveszett` (positions, in order): one that the decomposition with the
// components so far still loses gets X ∪ (what it still misses), X's names
// first, which preserves it; each of the others is credited to the first
// component with which it is kept. `motor` is the engine that found them
// lost, on `feladat`'s components; its Z's are reused, and it is left with
// the components added. The check runs on an engine tuned by `h`.
Javaslat JavaslatKeszit(Feladat const& feladat, OrzesMotor& motor,
                        std::vector<int> const& elveszett,
                        OrzesHangolas const& h);

#endif  // FUGGORZO_FELBONTAS_JAVASLAT_H
