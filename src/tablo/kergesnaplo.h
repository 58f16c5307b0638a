#ifndef FUGGORZO_KERGESNAPLO_H
#define FUGGORZO_KERGESNAPLO_H

#include <vector>

#include "akerges.h"
#include "osszekapcsolas.h"

// The chase as a textbook takes it, each step written down, for a tableau
// small enough to show (the report's; its cost grows with the cells, so
// the fast stages decide the rest). Sweeps over the dependencies in list
// order until one whole sweep changes nothing; a dependency is looked at
// again only when a column of its left side changed since. For each, the
// rows are grouped by their symbols on the left side (groups in order of
// their first row), and in each group of two or more rows, for each name
// of the right side in order where the group's symbols differ, they all
// become the group's `a` if it has one, else its smallest `b`, everywhere
// in the column. The final tableau is the chase's, whatever the order:
// cell [i][c] as in Osszekapcsolas::tablo.
struct KergesNaplo {
  std::vector<std::vector<int>> tablo;
  std::vector<KergesLepes> lepesek;
};

KergesNaplo NaplozottKerges(KergesAlak const& f);

#endif  // FUGGORZO_KERGESNAPLO_H
