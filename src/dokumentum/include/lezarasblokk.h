#ifndef FUGGORZO_LEZARASBLOKK_H
#define FUGGORZO_LEZARASBLOKK_H

#include <vector>

#include "lezarasut.h"
#include "szerkeszto.h"

// The closures the reader asked for, each as an exercise works it out:
// X⁺ = {...}, then one numbered step per dependency that added to Z, with
// its input line and the names it added; or that no dependency applies.
void LezarasBlokkok(Szerkeszto& sz, std::vector<LezarasUt> const& lezarasok);

// The numbered steps of one closure (or that no dependency applies), as
// items at depth `szint`, `behuzas` spaces in: for a derivation written
// under something else, such as a grading's fault.
void LezarasLepesek(Szerkeszto& sz, LezarasUt const& l, int szint, int behuzas);

#endif  // FUGGORZO_LEZARASBLOKK_H
