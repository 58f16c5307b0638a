#ifndef FUGGORZO_FUGGHALMAZ_H
#define FUGGORZO_FUGGHALMAZ_H

#include <cstddef>
#include <vector>

#include "halmaz.h"

// A set of functional dependencies, in the order of first addition; two
// dependencies are the same when their sides are equal as sets. A hash index
// keeps adding and looking up O(1) however many dependencies it holds.
class FuggosegiHalmaz {
 public:
  // A functional dependency bal -> jobb; either side may be empty.
  struct Fuggoseg {
    // Takes the left side, then the right side.
    Fuggoseg(Halmaz bal, Halmaz jobb);

    Halmaz bal;
    Halmaz jobb;
  };

  // The empty set.
  FuggosegiHalmaz();

  // Appends `f` at the end unless an equal dependency is already present.
  void Hozzaad(Fuggoseg f);

  // True if a dependency equal to `f` is present.
  bool Eleme(Fuggoseg f) const;

  // A copy of the dependency at position `pos` (0 <= pos < Elemszam()).
  Fuggoseg Elemek(int pos) const;

  // The number of dependencies.
  int Elemszam() const;

  // All dependencies in order, for reading them without copies.
  std::vector<Fuggoseg> const& Lista() const;

 private:
  friend FuggosegiHalmaz Kivon(FuggosegiHalmaz const& f, Fuggoseg g);

  int Keres(Fuggoseg const& f, std::size_t lenyomat) const;
  void Hozzafuz(Fuggoseg f, std::size_t lenyomat);
  void IndexetEpit();
  void IndexbeTesz(int pos);

  std::vector<Fuggoseg> elemek;
  std::vector<std::size_t> lenyomatok;  // the hash of each element
  std::vector<int> index;  // open addressing positions, -1 is a free slot
};

// Equal when both sides are equal as sets.
bool operator==(FuggosegiHalmaz::Fuggoseg const& x,
                FuggosegiHalmaz::Fuggoseg const& y);

// f without the dependency equal to g, in f's order.
FuggosegiHalmaz Kivon(FuggosegiHalmaz const& f, FuggosegiHalmaz::Fuggoseg g);

#endif  // FUGGORZO_FUGGHALMAZ_H
