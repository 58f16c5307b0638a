#ifndef FUGGORZO_OLVASATBLOKK_H
#define FUGGORZO_OLVASATBLOKK_H

#include "jeloles.h"
#include "szerkeszto.h"

// The section that opens a report on a textbook exercise: its warnings
// (names only dependencies mention, with their lines; a run that could be
// read either way), the exercise in the input format line by line with
// the numbers the report cites, what was taken for the schema and for the
// components, the schema's uncovered names, and how AB was read; then the
// break before the report. The exercise's names are its own, as written.
void OlvasatBlokkok(Szerkeszto& sz, JelolesOlvasat const& o);

#endif  // FUGGORZO_OLVASATBLOKK_H
