/*
 * Groups dependencies by left side, in order of first appearance, and sorts each group's right
 * names.
 */
#include "kanonikus.h"

#include <algorithm>
#include <cstddef>
#include <map>

std::vector<FdTobb> KanonikusFedes(std::vector<Fd1> const& minimalis) {
  std::vector<FdTobb> v;
  std::map<std::vector<int>, std::size_t> hol;  // a left side's entry in v
  for (Fd1 const& fd : minimalis) {
    // A repeated left side keeps its first index.
    auto const [it, uj] = hol.emplace(fd.bal, v.size());
    if (uj) v.push_back({fd.bal, {}});
    v[it->second].jobb.push_back(fd.jobb);
  }
  for (FdTobb& fd : v) std::sort(fd.jobb.begin(), fd.jobb.end());
  return v;
}
