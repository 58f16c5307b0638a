#ifndef FUGGORZO_VIZSGA_LENYEGESRESZ_H
#define FUGGORZO_VIZSGA_LENYEGESRESZ_H

#include <cstddef>
#include <optional>
#include <vector>

#include "lezaras.h"

// The part of the dependencies a component's closures need. A closure of
// a subset of R, asked only about R's names, uses just the dependencies
// S -> b with every name of S reached from R and b reaching R again (in
// the graph a -> b of a name on a left side to the right name): a name
// that cannot reach R only ever helps derive names that cannot either, and
// a left side with a name R cannot reach never fires. So the relevant
// names are those on a path from R to R, and the relevant dependencies
// those with their left side among them and their right name among them.
// The dependencies with their left side within R are kept too, whatever
// their right name, so that the closure of R fires R's own dependencies
// in the same order as over all of F (a component without its cover reads
// its left sides in that order).
//
// On a path a0 -> a1 -> ... of thousands of names cut into small windows,
// a window's part is its own few dependencies, where every closure over
// all of F would run to the path's end. The relevant names all lie in the
// strongly connected groups between the lowest and the highest of R's
// (groups numbered sinks first): counted once for all groups, that bounds
// the part before it is looked for, so that a component inside one large
// group (a ring) is given all of F at once.
class LenyegesResz {
 public:
  // `g` is kept by reference.
  explicit LenyegesResz(FdLista const& g);

  struct Resz {
    FdLista f;               // the part, on local ids
    std::vector<int> nevek;  // local id -> the name's id in g, ascending
    std::vector<int> r;      // R on local ids, ascending
    // Whether every name on a path from R to R is R's own: the part's
    // dependencies within R are then a cover of F's projection onto R.
    bool sajat = false;
  };

  // The part for R (ids of g, sorted, without repeats), its dependencies
  // in g's order, its names numbered in g's order; nullopt when it could
  // be half of g or more (or some dependency has an empty left side, which
  // reaches everything): g itself is then as good.
  std::optional<Resz> Keres(std::vector<int> const& r);

 private:
  bool Elore(std::vector<int> const& r, int also);
  void Hatra(std::vector<int> const& r);
  std::vector<int> Fuggosegek(std::vector<int> const& r,
                              std::vector<int>& nevek);
  void Torol();

  FdLista const& g_;
  // Per name, the dependencies with it on the left, and with it on the
  // right (flat lists, `kezdet` giving where each name's begins).
  std::vector<std::size_t> balKezdet_, jobbKezdet_;
  std::vector<int> balon_, jobbon_;
  std::vector<int> csoport_;            // per name, its group
  std::vector<std::size_t> csoportFd_;  // dependencies into groups < i
  bool uresBal_ = false;
  // Marks while one part is looked for, cleared after it.
  std::vector<char> elore_, hatra_, rben_;
  std::vector<int> eloreLista_, hatraLista_;
  std::vector<int> helyi_;  // g's id -> local id, -1 outside the part
};

#endif  // FUGGORZO_VIZSGA_LENYEGESRESZ_H
