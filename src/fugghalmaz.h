#ifndef FUGGORZO_FUGGHALMAZ_H
#define FUGGORZO_FUGGHALMAZ_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "halmaz.h"

// A set of functional dependencies, in the order of first addition; two
// dependencies are the same when their sides are equal as sets. Each element
// also carries a compact key (the sorted ids of its names on either side)
// with a hash index, so adding and looking up stay O(1) at any size.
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

  // Adds a dependency given name by name: UjFuggoseg, then every left name
  // with BalNev, every right name with JobbNev, then FuggosegVege. The same
  // as Hozzaad of the dependency whose sides are built by Halmaz::Hozzaad of
  // those names in that order, but it keeps only the distinct names on the
  // way and copies nothing when an equal dependency is already present.
  void UjFuggoseg();
  void BalNev(std::string_view nev);
  void JobbNev(std::string_view nev);
  void FuggosegVege();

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

  int Pozicio(Fuggoseg const& f) const;
  // A copy of the key of element `pos`, for rebuilding an index.
  std::vector<int> TaroltKulcs(std::size_t pos) const;
  // The index slot holding `kulcs`, or size_t(-1) if no element has it.
  std::size_t Keres(std::vector<int> const& kulcs) const;
  void Hozzafuz(Fuggoseg f, std::vector<int> const& kulcs);
  void IndexetEpit();
  void IndexbeTesz(std::vector<int> const& kulcs, int pos);

  std::vector<Fuggoseg> elemek;
  Halmaz nevek;              // every name met; a name's id is its position here
  std::vector<int> kulcsok;  // the elements' keys, one after the other
  std::vector<std::size_t> kulcsKezdet{0};  // where each key starts
  // Open addressing over the keys' marks (0 is a free slot), with the
  // element's position beside each. Small keys are encoded in their mark
  // exactly, so looking one up reads a single compact array.
  std::vector<std::uint32_t> index;
  std::vector<int> indexPos;
  std::vector<int> munka;  // scratch key for adding
  // The dependency being given name by name: its distinct ids per side in
  // the order first given, and per id the round and side it was last seen.
  std::vector<int> epitBal, epitJobb;
  std::vector<std::uint64_t> lattam;
  std::uint64_t epitKor = 0;
};

// Equal when both sides are equal as sets.
bool operator==(FuggosegiHalmaz::Fuggoseg const& x,
                FuggosegiHalmaz::Fuggoseg const& y);

// f without the dependency equal to g, in f's order.
FuggosegiHalmaz Kivon(FuggosegiHalmaz const& f, FuggosegiHalmaz::Fuggoseg g);

#endif  // FUGGORZO_FUGGHALMAZ_H
