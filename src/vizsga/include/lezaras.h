#ifndef FUGGORZO_VIZSGA_LEZARAS_H
#define FUGGORZO_VIZSGA_LEZARAS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "futam.h"
#include "keret.h"

// Dependencies with one right name each, S -> A on names 0..NevDb()-1, in
// the order added; each left side kept sorted and without repeats. The
// exam analyses all work on this form: a dependency with several right
// names is the same as one per name.
class FdLista {
 public:
  explicit FdLista(int nevDb = 0) : nevDb_(nevDb) {}

  // Appends bal -> jobb; the left side may come in any order, with repeats.
  template <typename Lista>
  void Hozzaad(Lista const& bal, int jobb) {
    for (int a : bal) adat_.push_back(a);
    Lezar(jobb);
  }

  int NevDb() const { return nevDb_; }
  int Db() const { return static_cast<int>(jobb_.size()); }
  Futam Bal(int d) const {
    auto const i = static_cast<std::size_t>(d);
    return {adat_.data() + kezdet_[i], adat_.data() + kezdet_[i + 1]};
  }
  int Jobb(int d) const { return jobb_[static_cast<std::size_t>(d)]; }
  // The ints of all left sides.
  std::size_t Meret() const { return adat_.size(); }

 private:
  void Lezar(int jobb);

  int nevDb_;
  std::vector<int> adat_;
  std::vector<std::size_t> kezdet_{0};
  std::vector<int> jobb_;
};

// The attribute closure under an FdLista, in time linear in the list's
// size: each dependency counts the left names it still needs and fires
// when none is left. It is the engine's counting closure (Zaras) laid out
// for the analyses: one right name per dependency, and all a dependency's
// state in one record. Run as a mode of Zaras on a ZarasGraf of the
// names instead, the reports that include the analyses took 23% to 36%
// more instructions (callgrind: cycle 100, 13.1M to 16.1M; cycle 10000,
// 916M to 1250M; chain 2000 10000 200, 664M to 846M), the graph's lists
// and the separate stamps costing more per dependency than this record.
// Dependencies can be switched off (to ask whether one follows from the
// others). Every closure counts its work on a budget, one step per name taken
// and per dependency it looks at, and gives up when the budget runs out.
// Nothing is cleared between closures (stamps).
class Lezaro {
 public:
  explicit Lezaro(FdLista const& f);

  // Closes `kezdet`; with `cel` >= 0 it stops as soon as `cel` is reached.
  // False if the budget ran out first (the closure is then partial).
  template <typename Lista>
  bool Zar(Lista const& kezdet, Keret& k, int cel = -1) {
    Kezd(false);
    if (cel >= 0) CeltTesz(cel);
    for (int a : kezdet) Tesz(a);
    return Fut(k, kezdet.size());
  }

  // Closes `kezdet`, stopping as soon as every name of `celok` is reached.
  template <typename Lista, typename Celok>
  bool ZarCelokig(Lista const& kezdet, Celok const& celok, Keret& k) {
    Kezd(false);
    for (int c : celok) CeltTesz(c);
    for (int a : kezdet) Tesz(a);
    return Fut(k, kezdet.size() + celok.size());
  }

  // As Zar with no target, noting every dependency that fired.
  template <typename Lista>
  bool ZarJegyezve(Lista const& kezdet, Keret& k) {
    Kezd(true);
    for (int a : kezdet) Tesz(a);
    return Fut(k, kezdet.size());
  }

  // After a closure: whether name a was reached; whether the targets all
  // were; every name reached (the start's first); the dependencies fired
  // (by ZarJegyezve), in the order fired.
  bool Benne(int a) const { return jel_[static_cast<std::size_t>(a)] == kor_; }
  bool CelokMegvannak() const { return celVan_ && celMaradek_ == 0; }
  std::vector<int> const& Elert() const { return elert_; }
  std::vector<int> const& Tuzeltek() const { return tuzelt_; }

  int NevDb() const { return f_.NevDb(); }

  void Tilt(int d) { fd_[static_cast<std::size_t>(d)].tiltott = 1; }
  void Enged(int d) { fd_[static_cast<std::size_t>(d)].tiltott = 0; }

 private:
  void Kezd(bool jegyez);
  void CeltTesz(int c);
  void Tesz(int a);
  bool Fut(Keret& k, std::size_t kezdoMunka);

  FdLista const& f_;
  std::vector<std::size_t> elofordulKezdet_;
  std::vector<int>
      elofordul_;             // per name, the dependencies with it on the left
  std::vector<int> uresBal_;  // the dependencies with an empty left side
  // What a closure reads of a dependency, in one place: on a big list each
  // dependency looked at is a cache miss, and one is enough.
  struct FdAllapot {
    std::uint32_t jel;  // the closure that last counted it
    int hiany;          // its left names that closure has not reached
    int balDb;
    int jobb;
    char tiltott;
  };
  std::vector<std::uint32_t> jel_, celJel_;
  std::vector<FdAllapot> fd_;
  std::vector<int> elert_, tuzelt_;
  std::uint32_t kor_ = 0;
  int celMaradek_ = 0;
  bool celVan_ = false, jegyez_ = false;
};

#endif  // FUGGORZO_VIZSGA_LEZARAS_H
