#ifndef FUGGORZO_ROVIDLEVEZETES_H
#define FUGGORZO_ROVIDLEVEZETES_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "feladat.h"
#include "hozzajarulasok.h"
#include "komponensek.h"
#include "levezetes.h"
#include "listak.h"
#include "zaras.h"
#include "zarasgraf.h"

// One step of a short derivation: component R adds names to Z, each in
// the closure of Z ∩ R under all the dependencies; `forras` is the part of
// Z ∩ R they follow from, and `fuggosegek` the dependencies that derive
// them from it (the closure of `forras` under these alone holds them) —
// unless finding those took more work than the budget allows, when
// `indokolt` is false and `fuggosegek` empty.
struct RovidLepes {
  int komponens;                // position in the component list, from 0
  std::vector<int> hozzaadott;  // in the component's order
  std::vector<int> forras;      // in the component's order
  std::vector<int> fuggosegek;  // dependency positions, in the order used
  bool indokolt = true;
};

// Short derivations of kept dependencies: the steps that matter, each with
// only the names that later steps or the right side use, and irredundant:
// dropping any one step (with its names) leaves a list that no longer
// derives the right side. Replaying it from Z = X, each step adding its
// names, ends with Y ⊆ Z.
//
// The steps come from a search of its own, breadth first: first every
// component that meets X, then every component whose share of Z grew in
// the round before, until Y ⊆ Z; so a name enters Z through as few steps
// as the search finds, where the sweeps may carry Z round a ring. The
// steps kept are those the right side needs, read backwards from it, then
// thinned while one can go. Whether a step holds is asked of the closure
// on strongly connected groups, which a ring of dependencies enters whole;
// only the given dependencies behind a step are traced name by name,
// within a budget of work (kIndokMunka), since a chain round a ring of n
// names is n dependencies long for every step.
class RovidLevezeto {
 public:
  // The dependencies looked at while tracing one step's reasons.
  static constexpr std::size_t kIndokMunka = 256;

  // Over the problem's own components; `f` must outlive it unchanged.
  explicit RovidLevezeto(Feladat const& f,
                         std::size_t indokMunka = kIndokMunka);
  ~RovidLevezeto();
  RovidLevezeto(RovidLevezeto const&) = delete;
  RovidLevezeto& operator=(RovidLevezeto const&) = delete;

  // The short derivation of dependency d, which the decomposition must
  // keep, through steps of its own (see Elore).
  std::vector<RovidLepes> Rovidit(int d);

  // The same from `lepesek`: steps that, taken in order, each add names in
  // the closure of Z ∩ R and end with d's right side in Z (the sweeps',
  // say).
  std::vector<RovidLepes> Rovidit(int d,
                                  std::vector<Levezetes::Lepes> const& lepesek);

  // True if `lepesek` derives dependency d: each step's names lie in its
  // component and in the closure of Z ∩ R (Z = X and the names of the
  // steps before it), and at the end Y ⊆ Z.
  bool Levezeti(int d, std::vector<RovidLepes> const& lepesek);

 private:
  struct Jeloles {
    std::vector<Jel> jel;
    Jel kor = 0;
    void Uj() { ++kor; }
    bool Van(int a) const { return jel[static_cast<std::size_t>(a)] == kor; }
    void Tesz(int a) { jel[static_cast<std::size_t>(a)] = kor; }
    void Vesz(int a) { jel[static_cast<std::size_t>(a)] = 0; }
  };
  struct NevZaras;
  // Steps one after the other in one list: a search takes many, and most
  // of them play no part.
  struct Lepessor {
    std::vector<int> komponens;
    std::vector<int> nevek;
    std::vector<std::size_t> kezdet{0};
    void Urit() {
      komponens.clear();
      nevek.clear();
      kezdet.assign(1, 0);
    }
    void Hozzaad(int r, std::vector<int> const& hozzaadott) {
      komponens.push_back(r);
      nevek.insert(nevek.end(), hozzaadott.begin(), hozzaadott.end());
      kezdet.push_back(nevek.size());
    }
    Futam Nevei(std::size_t i) const {
      return {nevek.data() + kezdet[i], nevek.data() + kezdet[i + 1]};
    }
  };

  void KezdZ(int d);
  void Elore(int d);
  std::vector<RovidLepes> Szelet(int d, Lepessor const& lepesek);
  void Hozzajarulas(int r, std::vector<int>& hozzaadott);
  void ZbeTesz(int a, std::vector<int>& kovetkezo);
  // Z ∩ R for the search, a bit per place of component r.
  std::uint64_t ZMaszk(int r) const {
    auto const rr = static_cast<std::size_t>(r);
    return zMaszkJel_[rr] == zMaszkKor_ ? zMaszk_[rr] : 0;
  }
  bool Zarja(std::vector<int> const& kezdok, std::vector<int> const& celok,
             YHiany const* y);
  bool Eleri(std::vector<int> const& kezdok, std::vector<int> const& celok);
  bool Lezar(int r, std::vector<int> const& celok);
  void Forras(RovidLepes& lepes);
  void Okok(RovidLepes& lepes);
  bool Ritkit(int d, std::vector<RovidLepes>& lepesek);
  bool Elhagyhato(int d, std::vector<RovidLepes> const& lepesek, std::size_t j);
  bool Megszerkeszt(int d, std::vector<RovidLepes>& lepesek);

  Feladat const& f_;
  std::size_t const indokMunka_;
  ZarasGraf csoportok_;
  Zaras zaras_;
  Komponensek komponensek_;
  Hozzajarulasok hozzajarulasok_;    // small components' contributions
  std::unique_ptr<NevZaras> nevek_;  // built for the first reasons traced
  // Z while a derivation is read or replayed; the names still needed;
  // the start of a closure; and the names a backtrack has seen.
  Jeloles z_, kell_, kezdo_, latott_;
  std::vector<int> kezdok_, kivul_, celok_, verem_, hely_;
  // The components holding part of the closure of nothing, and per
  // component those names (a bit per place); which components wait for the
  // next round; and, while the search runs, Z ∩ R per component, kept up as
  // Z grows (valid where its stamp is the search's).
  std::vector<int> uresKomponensek_;
  std::vector<std::uint64_t> uresMaszk_;
  std::vector<Jel> sorban_;
  Jel kor_ = 0;
  std::vector<std::uint64_t> zMaszk_;
  std::vector<Jel> zMaszkJel_;
  Jel zMaszkKor_ = 0;
  int hianyzik_ = 0;
  Lepessor elore_;  // the search's steps
};

#endif  // FUGGORZO_ROVIDLEVEZETES_H
