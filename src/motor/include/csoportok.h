#ifndef FUGGORZO_CSOPORTOK_H
#define FUGGORZO_CSOPORTOK_H

#include <vector>

// The strongly connected groups of a graph on the nodes 0..n-1, whose edges
// from node v lead to cel[kezdet[v]] .. cel[kezdet[v+1] - 1]: each node's
// group, numbered in the order Tarjan's algorithm completes them, so that
// a group's successors have smaller numbers (sinks first). `db` receives
// the number of groups. Iterative, so that long chains cannot overflow the
// stack.
std::vector<int> ErosCsoportok(int n, std::vector<int> const& kezdet,
                               std::vector<int> const& cel, int& db);

#endif  // FUGGORZO_CSOPORTOK_H
