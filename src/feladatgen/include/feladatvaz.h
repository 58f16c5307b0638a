#ifndef FUGGORZO_FELADATGEN_FELADATVAZ_H
#define FUGGORZO_FELADATGEN_FELADATVAZ_H

#include <memory>
#include <string>
#include <vector>

#include "feladat.h"

// A problem as the exercise generator makes it: its names, its
// dependencies and, when the exercise has one, a decomposition, all on ids
// 0..nevek.size()-1 (the names' order is the schema's).
struct VazFuggoseg {
  std::vector<int> bal;   // sorted ascending
  std::vector<int> jobb;  // sorted ascending, none in bal
};
struct FeladatVaz {
  std::vector<std::string> nevek;
  std::vector<VazFuggoseg> fuggosegek;
  // Each component sorted ascending; empty when the exercise asks about
  // the schema alone.
  std::vector<std::vector<int>> felbontas;
};

// The problem in the input format: the components (the schema as one
// component when there is no decomposition), a blank line, the
// dependencies, each side in id order.
std::string BemenetSzoveg(FeladatVaz const& v);

// The names A, B, C, ... Z for the first 26 ids.
std::vector<std::string> BetuNevek(int db);

// The analyses' view of a FeladatVaz, with the sets it views kept beside
// it: the names on the same ids (the schema's order given as the preferred
// one), the components (the schema as one when there is no decomposition),
// the dependencies in order.
class VazNezet {
 public:
  explicit VazNezet(FeladatVaz const& v);
  ~VazNezet();
  VazNezet(VazNezet const&) = delete;
  VazNezet& operator=(VazNezet const&) = delete;

  Feladat const& F() const { return *f_; }

 private:
  struct Tarolo;
  std::unique_ptr<Tarolo> t_;
  std::unique_ptr<Feladat> f_;
};

#endif  // FUGGORZO_FELADATGEN_FELADATVAZ_H
