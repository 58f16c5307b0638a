#ifndef FUGGORZO_VIZSGA_BCNFPOLI_H
#define FUGGORZO_VIZSGA_BCNFPOLI_H

#include <cstdint>
#include <optional>
#include <vector>

#include "feladat.h"
#include "keret.h"
#include "lezaras.h"

// F with one right name per dependency (the right names in the left side
// left out), every dependency in order, each right side in its order: the
// form the closures of the exam analyses run on.
FdLista EgyesevelFd(Feladat const& f);

// Tsou and Fischer's BCNF decomposition, in time polynomial in the names
// and the dependencies: it never lists a projection, only closures under F
// of subsets of R, so that it gives a decomposition at any size.
//
// It rests on the pair test: if no two names A, B of Y have A in the
// closure of Y \ {A, B}, then Y is in BCNF (a violation X -> A with B
// outside X's closure would be such a pair). From Z = R it shrinks Y = Z:
// for each name A in order, each B in order is dropped while A still
// follows from Y \ {A, B}; once no A has a B, Y is in BCNF, and with the
// last A that dropped one, X = Y \ {A} determines A. Y is a part, and Z
// goes on as Z \ {A}: the split of Z into Y and Z \ {A} meets in X, which
// determines Y, so every split is lossless. Z ends when no pair is left in
// it, and is the last part. (Two names are not always in BCNF: a name
// that follows from nothing breaks it beside any other.)
//
// The parts may be more than the textbook's (a BCNF set with a pair is
// split as well), and one part may hold another; the parts are listed in
// the order made, without those another part holds (of equal ones the
// first is kept). Its closures are counted on a budget of their own,
// `keret` steps in all: they are polynomial (O(|R|^3) closures at worst),
// and the budget only keeps a schema of many thousand names from taking
// minutes (one where |R|^3 / 64 exceeds it is not tried).
class PoliBcnf {
 public:
  PoliBcnf(PoliBcnf const&) = delete;
  PoliBcnf& operator=(PoliBcnf const&) = delete;

  PoliBcnf(Feladat const& f, std::uint64_t keret);

  // The decomposition of r (ids, sorted); each part sorted. nullopt when
  // the budget ran out.
  std::optional<std::vector<std::vector<int>>> Bont(std::vector<int> const& r);

  // Whether y (ids, sorted) has no pair (A, B) as above: then it is in
  // BCNF. nullopt when the budget ran out.
  std::optional<bool> ParMentes(std::vector<int> const& y);

  std::uint64_t Keret() const { return keret_; }

 private:
  // Whether a follows from the names of y other than a and b (b < 0: none).
  bool Kovet(std::vector<int> const& y, int a, int b);
  // Whether a follows from the start kept in s_.
  bool Kovet(int a);
  // Shrinks y as above; the last A that dropped a name, or -1 if none did.
  int Szukit(std::vector<int>& y);

  Lezaro& Z();

  Feladat const& f_;
  // Made at the first closure: most reports never need them.
  std::optional<FdLista> g_;
  std::optional<Lezaro> z_;
  std::uint64_t keret_;
  ::Keret k_;
  std::vector<int> s_;  // the start of the last closure
};

// The budget of the polynomial method beside the exam's `munka`: the
// exam's total (8 times it, saturating), but at least kPoliAlsoKeret, so
// that a small --limit, meant for the exponential pieces, does not cut it
// (a tenth of a second or so of closures).
constexpr std::uint64_t kPoliAlsoKeret = 50'000'000;
std::uint64_t PoliKeret(std::uint64_t munka);

#endif  // FUGGORZO_VIZSGA_BCNFPOLI_H
