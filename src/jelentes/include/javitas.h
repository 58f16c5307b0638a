#ifndef FUGGORZO_JAVITAS_H
#define FUGGORZO_JAVITAS_H

#include <string>
#include <string_view>
#include <vector>

#include "jelentes.h"

// The analyzer's (elemzo.h): the report links it privately, so that its
// header is not one its users must see.
struct KomponensSzakaszVege;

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

// `bemenet` with its component section replaced by `komponensek` (each a
// list of ids of `nevek`, the names' bytes as read), a line each, written
// and ended as JavitottBemenet writes its lines; then the rest of the
// input from where the section ended (`vege`), behind the empty line that
// separates the sections, so that the dependencies read as before. For a
// repair that stands in for the input's decomposition.
std::string KicsereltBemenet(std::string_view bemenet,
                             KomponensSzakaszVege const& vege,
                             std::vector<std::string> const& nevek,
                             std::vector<std::vector<int>> const& komponensek);

#endif  // FUGGORZO_JAVITAS_H
