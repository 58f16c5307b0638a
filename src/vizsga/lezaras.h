#ifndef FUGGORZO_VIZSGA_LEZARAS_H
#define FUGGORZO_VIZSGA_LEZARAS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "futam.h"
#include "keret.h"
#include "zaras.h"
#include "zarasgraf.h"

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
  // The right name as a list of one.
  Futam JobbFutam(int d) const {
    int const* p = jobb_.data() + d;
    return {p, p + 1};
  }
  // The ints of all left sides.
  std::size_t Meret() const { return adat_.size(); }

 private:
  void Lezar(int jobb);

  int nevDb_;
  std::vector<int> adat_;
  std::vector<std::size_t> kezdet_{0};
  std::vector<int> jobb_;
};

// The attribute closure under an FdLista, with the work counted on a
// budget: the engine's closure (Zaras) on the list's names, one step per
// name taken and per dependency it looks at, and one per closure and per
// name of its start (and of its targets). A closure gives up when the
// budget runs out. Dependencies can be switched off (to ask whether one
// follows from the others). Nothing is cleared between closures (stamps).
class Lezaro {
 public:
  explicit Lezaro(FdLista const& f);
  Lezaro(Lezaro const&) = delete;  // the closure keeps the graph's place
  Lezaro& operator=(Lezaro const&) = delete;

  // Closes `kezdet`; with `cel` >= 0 it stops as soon as `cel` is reached.
  // False if the budget ran out first (the closure is then partial).
  template <typename Lista>
  bool Zar(Lista const& kezdet, Keret& k, int cel = -1) {
    celok_.clear();
    if (cel >= 0) celok_.push_back(cel);
    return Fut(kezdet, k, kezdet.size(), false);
  }

  // Closes `kezdet`, stopping as soon as every name of `celok` is reached.
  template <typename Lista, typename Celok>
  bool ZarCelokig(Lista const& kezdet, Celok const& celok, Keret& k) {
    celok_.assign(celok.begin(), celok.end());
    return Fut(kezdet, k, kezdet.size() + celok.size(), false);
  }

  // As Zar with no target, noting every dependency that fired.
  template <typename Lista>
  bool ZarJegyezve(Lista const& kezdet, Keret& k) {
    celok_.clear();
    return Fut(kezdet, k, kezdet.size(), true);
  }

  // After a closure: whether name a was reached (always, for the targets
  // of one that reached them); whether the targets all were; every name
  // reached (the start's first); the dependencies fired (by ZarJegyezve),
  // in the order fired.
  bool Benne(int a) const { return zaras_.Elerte(a); }
  bool CelokMegvannak() const { return zaras_.CelokMegvannak(); }
  std::vector<int> const& Elert() const { return zaras_.Elertek(); }
  std::vector<int> const& Tuzeltek() const { return zaras_.Tuzeltek(); }

  int NevDb() const { return f_.NevDb(); }

  void Tilt(int d) { zaras_.Tilt(d, true); }
  void Enged(int d) { zaras_.Tilt(d, false); }

 private:
  template <typename Lista>
  bool Fut(Lista const& kezdet, Keret& k, std::size_t kezdoMunka, bool jegyez) {
    zaras_.Kezdok().assign(kezdet.begin(), kezdet.end());
    std::uint64_t lepes = kezdoMunka;
    bool const kesz = zaras_.ZarLepesekkel(
        celok_, k.Elfogyott() ? 0 : k.Maradek(), lepes, jegyez);
    // Within the budget exactly when the closure was: counted at once.
    return k.Lep(lepes) && kesz;
  }

  FdLista const& f_;
  ZarasGraf graf_;
  Zaras zaras_;
  std::vector<int> celok_;
};

#endif  // FUGGORZO_VIZSGA_LEZARAS_H
