#ifndef FUGGORZO_ELLENORZESBLOKK_H
#define FUGGORZO_ELLENORZESBLOKK_H

#include "ajanlatok.h"
#include "szerkeszto.h"
#include "vizsga.h"

// The line under a proposed decomposition (a repair or a relation's
// normalization) saying what its check found, written the same wherever a
// proposal is shown.

// Appends to the block begun: "lossless (by the chase); every component
// in <cel> (checked); " (with `mind`: every component is in `cel`), or the
// warnings when the check failed. Without `mind` the warning ends with
// `utana` (": " when the caller names the components below the form).
void VesztesegEsForma(Szerkeszto& sz, bool vesztesegmentes, NormalForma cel,
                      bool mind, char const* utana = "");

// Ends the block begun with whether `e` keeps every dependency; else how
// many it loses, and each on a line of its own at (`szint`, `behuzas`)
// with its final Z and missing names, numbered by the problem's dependency
// when `szammal`.
void OrzesSora(Szerkeszto& sz, Ellenorzott const& e, int szint, int behuzas,
               bool szammal);

#endif  // FUGGORZO_ELLENORZESBLOKK_H
