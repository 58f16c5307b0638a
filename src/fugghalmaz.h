#ifndef FUGGORZO_FUGGHALMAZ_H
#define FUGGORZO_FUGGHALMAZ_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "futam.h"
#include "halmaz.h"

// A set of functional dependencies, in the order of first addition; two
// dependencies are the same when their sides are equal as sets. The names
// are kept once; an element is the ids of its names in flat arrays, with a
// hash index over its sides as sets, so adding and looking up stay O(1) at
// any size and an element costs a few ints. Elements are handed out as
// value copies built on demand.
class FuggosegiHalmaz {
 public:
  // A run of name ids (positions in Nevek()).
  using Azonositok = Futam;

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

  // For reading many dependencies in a row: like FuggosegVege, but the
  // dependency is only looked up in the index, and added, by the next
  // call or by Rendez, so that fetching its slot overlaps with reading the
  // next one. True if the dependency left pending by the previous call
  // has now been added. While one is pending, only UjFuggoseg, BalNev,
  // JobbNev and these two may be called.
  bool FuggosegVegeKesobb();
  // Settles the pending dependency, if any; true if it was added.
  bool Befejez();

  // Frees the index of a set that is done growing: it is a third of the
  // set's memory. Adding a dependency builds it again; a lookup without it
  // looks at every element. Nothing may be pending (see Befejez).
  void IndexetElenged();

  // True if a dependency equal to `f` is present.
  bool Eleme(Fuggoseg f) const;

  // A copy of the dependency at position `pos` (0 <= pos < Elemszam()).
  Fuggoseg Elemek(int pos) const;

  // The number of dependencies.
  int Elemszam() const;

  // Every name the dependencies were given with (a superset of those the
  // elements hold), in the order first met; ids index it.
  Halmaz const& Nevek() const { return nevek; }

  // The ids of the names of element `pos`'s left and right side, in each
  // side's order: the element without copies.
  Azonositok Bal(int pos) const;
  Azonositok Jobb(int pos) const;

 private:
  friend FuggosegiHalmaz Kivon(FuggosegiHalmaz const& f, Fuggoseg g);

  int Pozicio(Fuggoseg const& f) const;
  // Element `pos`'s key (see Kulcs in the source) into `kulcs`.
  void TaroltKulcs(std::size_t pos, std::vector<int>& kulcs) const;
  // True if element `pos` has the key `kulcs`.
  bool KulcsaE(std::size_t pos, std::vector<int> const& kulcs) const;
  // The index slot holding `kulcs`, or size_t(-1) if no element has it.
  std::size_t Keres(std::vector<int> const& kulcs) const;
  // Keres with the key's mark worked out already; then `szabad`, if given,
  // receives the free slot the search ended at.
  std::size_t KeresJellel(std::vector<int> const& kulcs, std::uint32_t jel,
                          std::size_t* szabad) const;
  // The current dependency's key into `munka`, sides sorted.
  void EpitettKulcs();
  bool FuggoFelvesz();
  // Appends the element whose sides are these ids, known to be absent, and
  // indexes it (at slot `szabad` if that is not size_t(-1)).
  void Hozzafuz(Azonositok bal, Azonositok jobb, std::vector<int> const& kulcs,
                std::size_t szabad);
  struct Rekesz;
  // True once IndexetElenged freed the index of a set with elements.
  bool IndexElengedve() const;
  void IndexetEpit();
  void IndexetNovel();
  void UresIndex(std::size_t db);
  void Elhelyez(Rekesz const* rekeszek, std::size_t n);
  void IndexbeTesz(std::vector<int> const& kulcs, int pos);

  Halmaz nevek;  // every name met; a name's id is its position here
  // Per element: its left side's size, then its left ids, then its right
  // ids, each side in the order given; the elements one after the other.
  std::vector<int> oldalak;
  std::vector<std::size_t> kezdet{0};  // where each element starts
  // Open addressing over the keys' marks (0 is a free slot), with the
  // element's position beside each. Small keys are encoded in their mark
  // exactly, so looking one up reads a single slot.
  struct Rekesz {
    std::uint32_t jel;
    int pos;
  };
  std::vector<Rekesz> index;
  std::vector<int> munka;  // scratch key for adding
  // The dependency being given name by name: its distinct ids per side in
  // the order first given, and per id the round and side it was last seen.
  std::vector<int> epitBal, epitJobb;
  std::vector<std::uint64_t> lattam;
  std::uint64_t epitKor = 0;
  // The dependency left pending by FuggosegVegeKesobb: its sides, key,
  // and the key's mark.
  std::vector<int> fuggoBal, fuggoJobb, fuggoKulcs;
  std::uint32_t fuggoJel = 0;
  bool fuggoVan = false;
};

// Equal when both sides are equal as sets.
bool operator==(FuggosegiHalmaz::Fuggoseg const& x,
                FuggosegiHalmaz::Fuggoseg const& y);

// f without the dependency equal to g, in f's order.
FuggosegiHalmaz Kivon(FuggosegiHalmaz const& f, FuggosegiHalmaz::Fuggoseg g);

#endif  // FUGGORZO_FUGGHALMAZ_H
