#ifndef FUGGORZO_FELADAT_H
#define FUGGORZO_FELADAT_H

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fugghalmaz.h"
#include "futam.h"
#include "halmaz.h"
#include "listak.h"

// One side of a dependency in the problem's ids: the dependency set's own
// run of ids, each translated as it is read. A big input's dependencies
// are most of its memory, and a copy would be as big again.
class Oldal {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = int const*;
    using reference = int;
    Iterator(int const* p, int const* sajat) : p_(p), sajat_(sajat) {}
    int operator*() const { return sajat_[*p_]; }
    Iterator& operator++() {
      ++p_;
      return *this;
    }
    bool operator==(Iterator const& o) const { return p_ == o.p_; }
    bool operator!=(Iterator const& o) const { return p_ != o.p_; }

   private:
    int const* p_;
    int const* sajat_;
  };

  Oldal(Futam idk, int const* sajat) : idk_(idk), sajat_(sajat) {}
  Iterator begin() const { return {idk_.begin(), sajat_}; }
  Iterator end() const { return {idk_.end(), sajat_}; }
  std::size_t size() const { return idk_.size(); }
  bool empty() const { return idk_.empty(); }
  int operator[](std::size_t i) const { return sajat_[idk_[i]]; }

 private:
  Futam idk_;
  int const* sajat_;
};

// The problem as every analysis reads it: each name interned once, on dense
// ids in the order of first appearance (the components' names first, then
// the dependencies' left and right sides), the components and the
// dependencies' sides as runs of those ids, and the input lines they were
// read from. It keeps views into the names, the dependencies and the lines
// it was built from, which must outlive it unchanged.
class Feladat {
 public:
  // The lines, when given, are per component and per dependency (from 1).
  // A preferred order, when given, puts its names that the problem holds
  // first, in its order (an exercise's declared schema, so that every list
  // and table follows it); the other names follow in order of first
  // appearance, and the order's names the problem lacks are left out.
  Feladat(std::vector<Halmaz> const& felbontas,
          FuggosegiHalmaz const& fuggosegek,
          std::vector<int> const* komponensSorok = nullptr,
          std::vector<int> const* fuggosegSorok = nullptr,
          std::vector<std::string> const* sorrend = nullptr);
  // The problem `alap` with other components (ids of alap's names): the
  // same names on the same ids and the same dependencies, for asking what
  // a proposed decomposition keeps. It views what `alap` views, which must
  // outlive it as well; the components' lines are not known.
  Feladat(Feladat const& alap,
          std::vector<std::vector<int>> const& komponensek);
  ~Feladat();
  Feladat(Feladat const&) = delete;
  Feladat& operator=(Feladat const&) = delete;

  int NevDb() const { return nevDb_; }
  std::string_view Nev(int id) const;

  int KomponensDb() const { return static_cast<int>(komponensek_.Darab()); }
  Futam Komponens(int r) const {
    return komponensek_[static_cast<std::size_t>(r)];
  }
  std::vector<int> KomponensMasolat(int r) const;
  // The input line of component r, or 0 when not known.
  int KomponensSor(int r) const;

  int FuggosegDb() const { return fuggosegek_.Elemszam(); }
  Oldal Bal(int d) const { return {fuggosegek_.Bal(d), sajat_.data()}; }
  Oldal Jobb(int d) const { return {fuggosegek_.Jobb(d), sajat_.data()}; }
  std::vector<int> BalMasolat(int d) const;
  std::vector<int> JobbMasolat(int d) const;
  // The input line where dependency d first appears, or 0 when not known.
  int FuggosegSor(int d) const;
  // The number of ids on all the dependencies' sides.
  std::size_t OldalakMerete() const;

  // True if dependency d's right side lies in its left side.
  bool Trivialis(int d) const;

 private:
  class NevSzotar;
  // Interns first the names of `sorrend` that the problem holds.
  void Elore(std::vector<Halmaz> const& felbontas,
             FuggosegiHalmaz const& fuggosegek,
             std::vector<std::string> const& sorrend);
  std::unique_ptr<NevSzotar> nevek_;
  int nevDb_ = 0;
  Listak komponensek_;
  FuggosegiHalmaz const& fuggosegek_;
  std::vector<int> sajat_;  // the dependency set's name id -> this one's
  std::vector<int> const* komponensSorok_;
  std::vector<int> const* fuggosegSorok_;
};

#endif  // FUGGORZO_FELADAT_H
