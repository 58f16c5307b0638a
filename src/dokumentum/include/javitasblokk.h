#ifndef FUGGORZO_JAVITASBLOKK_H
#define FUGGORZO_JAVITASBLOKK_H

#include "ajanlatok.h"
#include "jelentes.h"
#include "szerkeszto.h"

// The repairs section: each suggested component's normal form (the
// suggested components are numbered on from the `komponensDb` of the
// input, as the repair lists them, after the letter `elotagok` gives the
// suggestion; the synthesis's and the BCNF decomposition's after theirs,
// from 1), the key that makes it lossless as well; the 3NF synthesis and
// the BCNF decomposition, each with its components and their forms, what
// the chase and the engine found, and the dependencies it loses with
// their final Z; and, when BCNF loses some, the trade-off against the
// synthesis in a sentence. A check that failed is said as a warning,
// never as the property.
void JavitasBlokkok(Szerkeszto& sz, Javitasok const& jv, int komponensDb,
                    Jelentes::Elotagok const& elotagok);

#endif  // FUGGORZO_JAVITASBLOKK_H
