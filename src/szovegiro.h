#ifndef FUGGORZO_SZOVEGIRO_H
#define FUGGORZO_SZOVEGIRO_H

#include <iosfwd>
#include <string>
#include <vector>

#include "jelentes.h"

// The language of the text report.
enum class Nyelv { kMagyar, kAngol };

// Writes the report as text for a reader: the components, every dependency
// (how it is kept, or the steps that show it lost), the summary, the
// verdict and the repair. `nevek` are the names to show, as UTF-8, by id.
void SzovegetIr(std::ostream& ki, Jelentes const& j, Nyelv nyelv,
                std::vector<std::string> const& nevek);

#endif  // FUGGORZO_SZOVEGIRO_H
