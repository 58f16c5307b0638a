#ifndef FUGGORZO_NEVLISTA_H
#define FUGGORZO_NEVLISTA_H

#include <string>
#include <vector>

#include "iropuffer.h"

// How the text report's sections write a set of names: `ids` index
// `nevek`, the names as the report shows them, in the order given.

// "A, B" (nothing for none).
void Nevsor(IroPuffer& ki, std::vector<int> const& ids,
            std::vector<std::string> const& nevek);
// "{A, B}", "{}" for none.
void NevHalmaz(IroPuffer& ki, std::vector<int> const& ids,
               std::vector<std::string> const& nevek);
// A dependency's side: "A, B", or "∅" for an empty one.
void NevOldal(IroPuffer& ki, std::vector<int> const& ids,
              std::vector<std::string> const& nevek);

#endif  // FUGGORZO_NEVLISTA_H
