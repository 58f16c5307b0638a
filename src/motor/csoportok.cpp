/*
 * Finds the groups in one depth-first walk whose call stack is the vector hivasok, in time linear
 * in nodes and edges. Nodes wait in verem until the first-visited node of their group is finished,
 * which then pops them all under one number.
 */
#include "csoportok.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

std::vector<int> ErosCsoportok(int n, std::vector<int> const& kezdet,
                               std::vector<int> const& cel, int& db) {
  std::vector<int> csoport(Ix(n), -1);
  std::vector<int> sorszam(Ix(n), -1);
  std::vector<int> legkisebb(Ix(n), 0);
  std::vector<char> veremben(Ix(n), 0);
  std::vector<int> verem;
  std::vector<std::pair<int, int>> hivasok;  // node, its next edge
  int szamlalo = 0;
  db = 0;
  auto const belep = [&](int v) {
    sorszam[Ix(v)] = legkisebb[Ix(v)] = szamlalo++;
    verem.push_back(v);
    veremben[Ix(v)] = 1;
    hivasok.emplace_back(v, kezdet[Ix(v)]);
  };
  for (int gyoker = 0; gyoker < n; ++gyoker) {
    if (sorszam[Ix(gyoker)] >= 0) continue;
    belep(gyoker);
    while (!hivasok.empty()) {
      int const v = hivasok.back().first;
      int& k = hivasok.back().second;
      if (k < kezdet[Ix(v) + 1]) {
        // The edge index advances before belep, whose emplace_back may move hivasok and leave k
        // dangling.
        int const w = cel[Ix(k++)];
        if (sorszam[Ix(w)] < 0)
          belep(w);  // `k` is not used again before this node is resumed
        else if (veremben[Ix(w)])
          legkisebb[Ix(v)] = std::min(legkisebb[Ix(v)], sorszam[Ix(w)]);
        continue;
      }
      // With edges 0->1, 1->0 and 1->2, node 2 closes group 0; node 1, with legkisebb 0 against
      // sorszam 1, stays in verem; node 0 then closes group 1 with both.
      if (legkisebb[Ix(v)] == sorszam[Ix(v)]) {
        int w;
        do {
          w = verem.back();
          verem.pop_back();
          veremben[Ix(w)] = 0;
          csoport[Ix(w)] = db;
        } while (w != v);
        ++db;
      }
      hivasok.pop_back();
      if (!hivasok.empty()) {
        int const szulo = hivasok.back().first;
        legkisebb[Ix(szulo)] = std::min(legkisebb[Ix(szulo)], legkisebb[Ix(v)]);
      }
    }
  }
  return csoport;
}
