#ifndef FUGGORZO_FELADATJSON_H
#define FUGGORZO_FELADATJSON_H

#include <cstdint>
#include <iosfwd>
#include <vector>

#include "feladatlap.h"
#include "nyelv.h"

// The exercises as one JSON document (docs/generator.md), UTF-8:
//   {"exercises": [{"seed", "variant", "text", "notation", "problem",
//                   "answer", "profile"}, ...]}
// one exercise a line: the seed they were drawn from, the variant's
// number from 1, the sheet's text in `nyelv`, the problem in textbook
// notation and in the input format, the answer key, and every property of
// the profile as measured (null where it is not known).
void FeladatJsontIr(std::ostream& ki, std::vector<Feladatlap> const& lapok,
                    std::uint64_t mag, Nyelv nyelv);

#endif  // FUGGORZO_FELADATJSON_H
