#ifndef FUGGORZO_ZARASGRAF_H
#define FUGGORZO_ZARASGRAF_H

#include <cstddef>
#include <vector>

#include "feladat.h"
#include "futam.h"
#include "listak.h"

// The dependencies as a closure reads them: on nodes, each name in one
// node, each dependency with the nodes of its left side it needs and the
// nodes of its right side it reaches. Two ways to lay them out:
//
// - On groups (Csoportokkal), for the preservation engine: the strongly
//   connected groups of the graph a -> b for every dependency with the
//   single left name a and b on its right, since such a group enters every
//   closure as a whole. The closure of the empty set lies in every closure:
//   its groups are marked once, and a dependency needs only the left
//   groups outside it.
// - On names (Nevekkel), one node each, the right sides in their own
//   order: a closure then lists its names in the order it finds them, and
//   the dependencies with an empty left side fire at its start.
class ZarasGraf {
 public:
  static ZarasGraf Csoportokkal(Feladat const& f);
  // Dependency d is bal[d] -> jobb[d], on names 0..nevDb-1.
  static ZarasGraf Nevekkel(int nevDb, std::vector<Futam> const& bal,
                            std::vector<Futam> const& jobb);
  static ZarasGraf Nevekkel(Feladat const& f);

  std::size_t Darab() const { return db_; }
  int Csoport(int a) const { return csoport_[static_cast<std::size_t>(a)]; }

  // True if node s, or name a's node, lies in the closure of nothing as
  // marked once (never, on names).
  bool UresZarasbanCsoport(int s) const {
    return uresZarasban_[static_cast<std::size_t>(s)] != 0;
  }
  bool UresZarasban(int a) const { return UresZarasbanCsoport(Csoport(a)); }

  // The dependencies with node s on the left; dependency d's right nodes;
  // and how many of its left nodes a closure must reach for it to fire.
  Futam Elofordul(int s) const {
    return elofordul_[static_cast<std::size_t>(s)];
  }
  Futam JobbCsoportok(int d) const {
    return jobbCsop_[static_cast<std::size_t>(d)];
  }
  int Szukseges(int d) const { return szukseges_[static_cast<std::size_t>(d)]; }
  std::size_t FuggosegDb() const { return szukseges_.size(); }
  // The dependencies that fire at every closure's start.
  std::vector<int> const& Azonnal() const { return azonnal_; }

 private:
  template <typename Bal, typename Jobb>
  static ZarasGraf NevenkentiGraf(int nevDb, int fDb, Bal bal, Jobb jobb);
  void ErosCsoportok(Feladat const& f);
  void CsoportFuggosegek(Feladat const& f);
  void UresBalZarasa();

  std::vector<int> csoport_;  // per name
  std::size_t db_ = 0;
  Listak balCsop_, jobbCsop_;       // per dependency
  Listak elofordul_;                // per node
  std::vector<int> szukseges_;      // per dependency
  std::vector<char> uresZarasban_;  // per node
  std::vector<int> azonnal_;
};

#endif  // FUGGORZO_ZARASGRAF_H
