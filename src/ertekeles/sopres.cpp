/*
 * Grows a set of names through the components of a decomposition, using closures under the
 * problem's dependencies split into single ones. The closure engine is built once and serves each
 * call of Z.
 */
#include "sopres.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "bcnfpoli.h"
#include "keret.h"

Sopro::Sopro(Feladat const& f) : g_(EgyesevelFd(f)), z_(g_) {}

std::vector<int> Sopro::Z(std::vector<int> const& x,
                          std::vector<std::vector<int>> const& komponensek) {
  std::vector<char> zben(static_cast<std::size_t>(g_.NevDb()), 0);
  for (int a : x) zben[static_cast<std::size_t>(a)] = 1;
  // Closures here are linear and few: no budget cuts them.
  Keret korlatlan(UINT64_MAX, UINT64_MAX);
  std::vector<int> metszet;
  // A name gained in a later component may let an earlier one grow, so rounds repeat until one
  // adds nothing. Names are never removed, so this ends.
  for (bool nott = true; nott;) {
    nott = false;
    for (std::vector<int> const& r : komponensek) {
      metszet.clear();
      for (int a : r)
        if (zben[static_cast<std::size_t>(a)]) metszet.push_back(a);
      z_.Zar(metszet, korlatlan);
      for (int a : r)
        if (z_.Benne(a) && !zben[static_cast<std::size_t>(a)]) {
          zben[static_cast<std::size_t>(a)] = 1;
          nott = true;
        }
    }
  }
  std::vector<int> z;
  for (int a = 0; a < g_.NevDb(); ++a)
    if (zben[static_cast<std::size_t>(a)]) z.push_back(a);
  return z;
}
