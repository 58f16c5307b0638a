#ifndef FUGGORZO_FUTAM_H
#define FUGGORZO_FUTAM_H

#include <cstddef>

// A read-only run of ints in someone else's memory: a component's names,
// a side of a dependency, one list of many stored one after the other.
struct Futam {
  int const* eleje;
  int const* vege;
  int const* begin() const { return eleje; }
  int const* end() const { return vege; }
  std::size_t size() const { return static_cast<std::size_t>(vege - eleje); }
  bool empty() const { return eleje == vege; }
  int operator[](std::size_t i) const { return eleje[i]; }
};

#endif  // FUGGORZO_FUTAM_H
