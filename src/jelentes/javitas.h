#ifndef FUGGORZO_JAVITAS_H
#define FUGGORZO_JAVITAS_H

#include <string>
#include <string_view>

#include "elemzo.h"
#include "jelentes.h"

// `bemenet` with a component line for each of `j`'s suggestions, added
// where the reader saw its component section end (`vege`): before the
// empty line that ends it; or, when the input ended first, there, followed
// by an empty line, so that what comes after (a last line without a line
// end) is still read as a dependency. The names are written as their bytes
// were read; the lines end as the section's lines do (CR LF or LF). The
// input as it is when nothing is to be added.
std::string JavitottBemenet(std::string_view bemenet,
                            KomponensSzakaszVege const& vege,
                            Jelentes const& j);

#endif  // FUGGORZO_JAVITAS_H
