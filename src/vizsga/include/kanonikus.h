#ifndef FUGGORZO_VIZSGA_KANONIKUS_H
#define FUGGORZO_VIZSGA_KANONIKUS_H

#include <vector>

#include "vizsga.h"

// The canonical cover made from a minimal cover: the dependencies with the
// same left side merged into one, in the order their left sides first
// appear, each right side sorted by id. Merging keeps it canonical: no
// left name is extraneous (the minimal cover's left sides are reduced),
// no right name is (it would be a redundant dependency of the minimal
// cover), and every left side is met once.
std::vector<FdTobb> KanonikusFedes(std::vector<Fd1> const& minimalis);

#endif  // FUGGORZO_VIZSGA_KANONIKUS_H
