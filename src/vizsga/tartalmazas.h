#ifndef FUGGORZO_VIZSGA_TARTALMAZAS_H
#define FUGGORZO_VIZSGA_TARTALMAZAS_H

#include <cstddef>
#include <vector>

// For each of the sets `r` (ids below `nevDb`, each sorted), the lowest
// index of another set that holds all of its names, or -1. Of two equal
// sets only the later points to the earlier (the earlier points to some
// third set holding it, if any), so that dropping every set with an index
// keeps exactly one of each group of equals and loses no name. Each set is
// compared only with the sets that hold its rarest name.
std::vector<int> Tartalmazok(std::vector<std::vector<int>> const& r, int nevDb);

// The indexes of the sets that no other set holds (see Tartalmazok), in
// order: what is left of a decomposition after its redundant components
// are dropped.
std::vector<std::size_t> Megmaradok(std::vector<std::vector<int>> const& r,
                                    int nevDb);

#endif  // FUGGORZO_VIZSGA_TARTALMAZAS_H
