#ifndef FUGGORZO_LEVEZETES_H
#define FUGGORZO_LEVEZETES_H

#include <vector>

// How Z grew for one dependency X -> Y: sweeps over the components in list
// order, again and again; a component R whose contribution (the closure of
// Z ∩ R under all the dependencies, intersected with R, minus Z) is not
// empty is a step, and Z grows at once. The steps end as soon as Y ⊆ Z, or
// when a whole sweep adds nothing.
struct Levezetes {
  struct Lepes {
    int komponens;                // position in the component list, from 0
    std::vector<int> hozzaadott;  // the names it adds, in the component's order
  };
  std::vector<Lepes> lepesek;
  // For a lost dependency, the final Z (X's names, then each step's) and
  // Y \ Z in Y's order; both empty for a kept one.
  std::vector<int> z;
  std::vector<int> hianyzo;
};

#endif  // FUGGORZO_LEVEZETES_H
