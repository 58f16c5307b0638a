#ifndef FUGGORZO_ERTEKELESBLOKK_H
#define FUGGORZO_ERTEKELESBLOKK_H

#include "ertekeles.h"
#include "szerkeszto.h"

// A grading as a document: the score, then an item per criterion (passed,
// failed or not decided, with its points of its maximum), and under each
// failed one each fault as a sentence with the witness that proves it: a
// closure's numbered steps, a counterexample's two rows, the chase's final
// tableau, the dependency that breaks a form. The Szerkeszto's names are
// the exercise's as shown (by id); the relations' names are set here, per
// criterion, from `e` (see Kriterium::relaciok).
void ErtekelesBlokkok(Szerkeszto& sz, Ertekeles const& e);

#endif  // FUGGORZO_ERTEKELESBLOKK_H
