#ifndef FUGGORZO_OLVASATLEIRAS_H
#define FUGGORZO_OLVASATLEIRAS_H

#include <string>

#include "jeloles.h"

// The section that opens a report on a textbook exercise: the exercise in
// the input format, line by line with the numbers the report cites, the
// schema's uncovered names, and how AB was read (with a warning when that
// was ambiguous); then an empty line. In Hungarian, or in English.
std::string OlvasatLeiras(JelolesOlvasat const& o, bool angolul);

#endif  // FUGGORZO_OLVASATLEIRAS_H
