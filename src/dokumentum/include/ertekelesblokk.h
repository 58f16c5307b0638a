#ifndef FUGGORZO_ERTEKELESBLOKK_H
#define FUGGORZO_ERTEKELESBLOKK_H

#include <string>
#include <vector>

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

// The names of the relations criterion `k` of `e` refers to by position
// (its faults' `komponens`, its tableau's rows), as written: its own
// (Kriterium::relaciok), else for the parts on the decomposition the
// claims speak of Ertekeles::relacioNevek; R1, R2, ... by position where
// a name is not known, as many as any of its faults refers to.
std::vector<std::string> KriteriumRelacioi(Ertekeles const& e,
                                           Kriterium const& k);

#endif  // FUGGORZO_ERTEKELESBLOKK_H
