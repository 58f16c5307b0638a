#ifndef FUGGORZO_ROVIDLEVEZETES_H
#define FUGGORZO_ROVIDLEVEZETES_H

#include <vector>

#include "feladat.h"
#include "levezetes.h"
#include "zaras.h"
#include "zarasgraf.h"

// One step of a short derivation: component R adds names to Z, each in
// the closure of Z ∩ R under all the dependencies; `forras` is the part of
// Z ∩ R they follow from, and `fuggosegek` the dependencies that derive
// them from it (the closure of `forras` under these alone holds them).
struct RovidLepes {
  int komponens;                // position in the component list, from 0
  std::vector<int> hozzaadott;  // in the component's order
  std::vector<int> forras;      // in the component's order
  std::vector<int> fuggosegek;  // dependency positions, in the order used
};

// Short derivations of kept dependencies: from the steps of the sweeps,
// the steps that matter, each with only the names that later steps or the
// right side use, and irredundant: dropping any one step (with its names)
// leaves a list that no longer derives the right side. Replaying it from
// Z = X, each step adding its names, ends with Y ⊆ Z.
//
// The sweeps may walk far for a dependency that two components explain
// (round a ring, say); the steps kept are those its right side needs,
// read backwards from it, then thinned while one can go.
class RovidLevezeto {
 public:
  // Over the problem's own components; `f` must outlive it unchanged.
  explicit RovidLevezeto(Feladat const& f);

  // The short derivation of dependency d, kept through `lepesek`: the
  // sweeps' steps, in order, which must end with d's right side in Z.
  std::vector<RovidLepes> Rovidit(int d,
                                  std::vector<Levezetes::Lepes> const& lepesek);

  // True if `lepesek` derives dependency d: each step's names lie in the
  // closure of Z ∩ R (Z = X and the names of the steps before it), and at
  // the end Y ⊆ Z.
  bool Levezeti(int d, std::vector<RovidLepes> const& lepesek);

 private:
  struct Jeloles {
    std::vector<Jel> jel;
    Jel kor = 0;
    void Uj() { ++kor; }
    bool Van(int a) const { return jel[static_cast<std::size_t>(a)] == kor; }
    void Tesz(int a) { jel[static_cast<std::size_t>(a)] = kor; }
  };

  void KezdZ(int d);
  bool Lezar(int r, std::vector<int> const& celok);
  void Indokol(RovidLepes& lepes);
  bool Ritkit(int d, std::vector<RovidLepes>& lepesek);
  bool Elhagyhato(int d, std::vector<RovidLepes> const& lepesek, std::size_t j);
  bool Megszerkeszt(int d, std::vector<RovidLepes>& lepesek);

  Feladat const& f_;
  ZarasGraf graf_;
  Zaras zaras_;
  // Z while a derivation is read or replayed; the names still needed;
  // the start of a closure; and the names a backtrack has seen.
  Jeloles z_, kell_, kezdo_, latott_;
  std::vector<int> celok_, verem_, hely_;
};

#endif  // FUGGORZO_ROVIDLEVEZETES_H
