#ifndef FUGGORZO_CSOPORTGRAF_H
#define FUGGORZO_CSOPORTGRAF_H

#include <cstddef>
#include <vector>

#include "feladat.h"
#include "futam.h"
#include "listak.h"

// The dependencies on groups of names instead of names: the strongly
// connected groups of the graph a -> b for every dependency with the single
// left name a and b on its right. Such a group enters every closure as a
// whole. Also the closure of the empty set, which lies in every closure:
// its groups are marked once, and a dependency counts only the left groups
// outside it.
class CsoportGraf {
 public:
  explicit CsoportGraf(Feladat const& f);

  std::size_t Darab() const { return db_; }
  int Csoport(int a) const { return csoport_[static_cast<std::size_t>(a)]; }

  // True if group s, or name a's group, lies in the closure of nothing.
  bool UresZarasbanCsoport(int s) const {
    return uresZarasban_[static_cast<std::size_t>(s)] != 0;
  }
  bool UresZarasban(int a) const { return UresZarasbanCsoport(Csoport(a)); }

  // The dependencies with group s on the left; dependency d's distinct
  // right groups; and how many of its distinct left groups lie outside the
  // closure of nothing.
  Futam Elofordul(int s) const {
    return elofordul_[static_cast<std::size_t>(s)];
  }
  Futam JobbCsoportok(int d) const {
    return jobbCsop_[static_cast<std::size_t>(d)];
  }
  int Szukseges(int d) const { return szukseges_[static_cast<std::size_t>(d)]; }
  std::size_t FuggosegDb() const { return szukseges_.size(); }

 private:
  void ErosCsoportok(Feladat const& f);
  void CsoportFuggosegek(Feladat const& f);
  void UresBalZarasa();

  std::vector<int> csoport_;  // per name
  std::size_t db_ = 0;
  Listak balCsop_, jobbCsop_;       // per dependency, distinct groups
  Listak elofordul_;                // per group
  std::vector<int> szukseges_;      // per dependency
  std::vector<char> uresZarasban_;  // per group
};

#endif  // FUGGORZO_CSOPORTGRAF_H
