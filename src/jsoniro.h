#ifndef FUGGORZO_JSONIRO_H
#define FUGGORZO_JSONIRO_H

#include <iosfwd>
#include <string>
#include <vector>

#include "jelentes.h"
#include "kodolas.h"

// Writes the report as one JSON document (format 1, docs/report.md).
// `nevek` are the names to show, as UTF-8, by id; `kodolas` is how their
// bytes were read.
void JsontIr(std::ostream& ki, Jelentes const& j, Kodolas kodolas,
             std::vector<std::string> const& nevek);

// `s` as a JSON string, quotes included: quotes, backslashes and every
// byte below 20 hex (NUL too) escaped; other bytes as they are.
std::string JsonSzoveg(std::string const& s);

#endif  // FUGGORZO_JSONIRO_H
