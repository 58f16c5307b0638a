#include "nevlista.h"

#include <cstddef>

void Nevsor(IroPuffer& ki, std::vector<int> const& ids,
            std::vector<std::string> const& nevek) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    ki << (i > 0 ? ", " : "") << nevek[static_cast<std::size_t>(ids[i])];
}

void NevHalmaz(IroPuffer& ki, std::vector<int> const& ids,
               std::vector<std::string> const& nevek) {
  ki << '{';
  Nevsor(ki, ids, nevek);
  ki << '}';
}

void NevOldal(IroPuffer& ki, std::vector<int> const& ids,
              std::vector<std::string> const& nevek) {
  if (ids.empty())
    ki << "∅";
  else
    Nevsor(ki, ids, nevek);
}
