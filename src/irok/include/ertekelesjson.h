#ifndef FUGGORZO_ERTEKELESJSON_H
#define FUGGORZO_ERTEKELESJSON_H

#include <iosfwd>
#include <string>
#include <vector>

#include "ertekeles.h"

// A grading as one JSON document (docs/grading.md): the score, the
// maximum, and each criterion with its id, part, points and the faults
// that witness its failure, each fault by kind with its own fields. Names
// are written as strings: `nevek` holds the exercise's names by id. One
// criterion a line.
void ErtekelesJsontIr(std::ostream& ki, Ertekeles const& e,
                      std::vector<std::string> const& nevek);

#endif  // FUGGORZO_ERTEKELESJSON_H
