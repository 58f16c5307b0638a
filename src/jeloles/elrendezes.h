#ifndef FUGGORZO_ELRENDEZES_H
#define FUGGORZO_ELRENDEZES_H

#include "feladvany.h"
#include "jeloles.h"

// What the statements of an exercise mean: which relation is the schema
// and which are the components, how each run is read, and the problem in
// the input format with what reading it took. False (with `hiba`) for a
// relation that is neither the schema nor in a labelled decomposition.
bool Elrendez(Feladvany& f, JelolesOlvasat& o, JelolesHiba& hiba);

#endif  // FUGGORZO_ELRENDEZES_H
