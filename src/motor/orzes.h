#ifndef FUGGORZO_ORZES_H
#define FUGGORZO_ORZES_H

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "fugghalmaz.h"
#include "halmaz.h"

// How Z grew for one dependency X -> Y: sweeps over the components in list
// order, again and again; a component R whose contribution (the closure of
// Z ∩ R under all the dependencies, intersected with R, minus Z) is not
// empty is a step, and Z grows at once. The steps end as soon as Y ⊆ Z, or
// when a whole sweep adds nothing.
struct Levezetes {
  struct Lepes {
    int komponens;                // position in the component list, from 0
    std::vector<int> hozzaadott;  // the names it adds, in the component's order
  };
  std::vector<Lepes> lepesek;
  // For a lost dependency, the final Z (X's names, then each step's) and
  // Y \ Z in Y's order; both empty for a kept one.
  std::vector<int> z;
  std::vector<int> hianyzo;
};

// How eagerly an engine keeps its closures for later ones. The defaults
// suit every input; a test sets the limits to zero so that every closure
// goes through the kept ones.
struct OrzesHangolas {
  // A complete closure that looked at this many dependencies is kept.
  std::size_t emlekMunka = 64;
  // One that found what it looked for after this many goes on to the end,
  // to be kept: for the first `kenyszerProba` such closures, and after that
  // while as many closures end at a kept one.
  std::size_t teljesitMunka = 4096;
  std::size_t kenyszerProba = 8;
  // The same for a test's Z, counted in visits of components.
  std::size_t zEmlekLatogatas = 64;
  std::size_t zTeljesitLatogatas = 256;
};

// The settings engines take when they are built.
OrzesHangolas& Hangolas();

// The dependency-preservation engine, on dense name ids: a name's id is its
// place in the order of first appearance, components first, then the
// dependencies' left and right sides. It keeps views into the names and
// the dependencies of the problem it was built on, which must outlive it
// unchanged.
class OrzesMotor {
 public:
  OrzesMotor(std::vector<Halmaz> const& felbontas,
             FuggosegiHalmaz const& fuggosegek);
  ~OrzesMotor();
  OrzesMotor(OrzesMotor const&) = delete;
  OrzesMotor& operator=(OrzesMotor const&) = delete;

  // True if every dependency is preserved; stops at the first lost one.
  bool MindMegorzi();

  // The number of distinct names, and the name with id `id`.
  int NevDb() const;
  std::string_view Nev(int id) const;

  // The number of components (added ones included), and the ids of one.
  int KomponensDb() const;
  std::vector<int> Komponens(int r) const;

  // The number of dependencies, and the ids of dependency d's sides.
  int FuggosegDb() const;
  std::vector<int> Bal(int d) const;
  std::vector<int> Jobb(int d) const;

  // True if dependency d's right side lies in its left side.
  bool Trivialis(int d) const;

  // The first component that holds both sides of dependency d, or -1.
  int ElsoKomponens(int d) const;

  // True if dependency d is preserved, by the quickest way there is: the
  // same answer as Levezet, with no steps (and no added components).
  bool Megorzi(int d);

  // The sweeps for dependency d, step by step; true if it is preserved.
  // `ki`, when given, receives the steps, the final Z and what is missing.
  bool Levezet(int d, Levezetes* ki);

  // Appends a component (ids of existing names) to the list that Levezet
  // sweeps over; MindMegorzi keeps to the components built with.
  void KomponensHozzaad(std::vector<int> const& nevek);

  // Makes Levezet see only the first `n` components (all of them again
  // with a negative `n`), for asking what a prefix of the list preserves.
  void KomponensHatar(int n);

 private:
  class Belso;
  std::unique_ptr<Belso> belso_;
};

#endif  // FUGGORZO_ORZES_H
