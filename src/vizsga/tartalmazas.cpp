/*
 * Finds sets held by other sets through an index from each name to the sets that contain it; the
 * sets for which no holder turns up are the ones kept.
 */
#include "tartalmazas.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

std::vector<int> Tartalmazok(std::vector<std::vector<int>> const& r,
                             int nevDb) {
  std::vector<std::vector<int>> holvan(Ix(nevDb));
  for (std::size_t j = 0; j < r.size(); ++j)
    for (int a : r[j]) holvan[Ix(a)].push_back(static_cast<int>(j));
  std::vector<int> minden(r.size());
  std::iota(minden.begin(), minden.end(), 0);
  std::vector<int> t(r.size(), -1);
  for (std::size_t i = 0; i < r.size(); ++i) {
    // An empty set has no name to narrow the search, so it is tried against all sets.
    std::vector<int> const* jeloltek = &minden;
    for (int a : r[i])
      if (holvan[Ix(a)].size() < jeloltek->size()) jeloltek = &holvan[Ix(a)];
    // Both kinds of candidate list ascend, so the first hit is the lowest index.
    for (int j : *jeloltek) {
      std::vector<int> const& rj = r[Ix(j)];
      if (Ix(j) == i || rj.size() < r[i].size()) continue;
      // For {1}, {1} the first skips the second, and only the second gets an index.
      if (rj.size() == r[i].size() && Ix(j) > i) continue;
      if (!std::includes(rj.begin(), rj.end(), r[i].begin(), r[i].end()))
        continue;
      t[i] = j;
      break;
    }
  }
  return t;
}

std::vector<std::size_t> Megmaradok(std::vector<std::vector<int>> const& r,
                                    int nevDb) {
  std::vector<int> const t = Tartalmazok(r, nevDb);
  std::vector<std::size_t> marad;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] < 0) marad.push_back(i);
  return marad;
}
