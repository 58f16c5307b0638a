#ifndef FUGGORZO_VIZSGA_KOMPONENSELEMZO_H
#define FUGGORZO_VIZSGA_KOMPONENSELEMZO_H

#include <cstdint>
#include <optional>
#include <vector>

#include "feladat.h"
#include "keret.h"
#include "lenyegesresz.h"
#include "lezaras.h"
#include "normalforma.h"
#include "vetulet.h"
#include "vizsga.h"
#include "zarasvetito.h"

// The exam analyses of one set of names of a problem at a time: the
// schema's keys and cover, and any component's cover, keys and form,
// whether the problem's own or a repair's. Every piece runs on the budget
// it was given (see VizsgaKeret), in the order asked.
class KomponensElemzo {
 public:
  KomponensElemzo(Feladat const& f, VizsgaKeret const& keret, int kulcsHatar);

  // The schema's keys, prime names and minimal cover, into `v` (each piece
  // not computed listed in v.kihagyasok).
  void UVizsgal(Vizsga& v);
  // The same taken from an exam already made, without new work.
  void UAtvesz(Vizsga const& v);

  // The cover, keys and normal form of R (ids, sorted, without repeats),
  // each piece counted on its own budget; what was not computed is added to
  // `ki` under component `index`. `tartalmazo` is left -1.
  KomponensVizsga Komponens(int index, std::vector<int> const& r,
                            std::vector<Kihagyas>& ki);

  // The names of `r` (sorted) in the closure of `s`, in r's order, counted
  // on the piece started here; nullopt if its budget ran out.
  std::optional<std::vector<int>> ZarasBenne(std::vector<int> const& s,
                                             std::vector<int> const& r);

  // Counts `n` more steps on the piece ZarasBenne last started; false once
  // its budget has run out.
  bool Lep(std::uint64_t n) { return k_.Lep(n); }

  int NevDb() const { return g_.NevDb(); }
  // The budget the last piece ran out of (see Keret::Hatar).
  std::uint64_t Hatar() const { return k_.Hatar(); }

 private:
  std::optional<KulcsLista> Forraskulcs();
  void UFedes(Vizsga& v);
  std::uint64_t Oka(std::uint64_t mire) const;
  std::optional<FdLista> Vetulet(std::vector<int> const& r,
                                 LenyegesResz::Resz const* resz, Lezaro& z);
  std::optional<KulcsLista> EgyetlenKulcs(KomponensZaras& z);
  bool BelsoBalok(FdLista const& g, Lezaro& z, std::vector<int> const& r,
                  std::vector<std::vector<int>>& balok);

  int kulcsHatar_;
  int kisKomponens_;
  Keret k_;
  FdLista g_;
  Lezaro z_;
  Vetito vetito_;
  ZarasVetito zarasVetito_;
  std::uint64_t polinomialis_;  // the schema's cover's budget
  bool reszekkel_;
  std::optional<LenyegesResz> lenyeges_;  // built when first needed
  std::optional<KulcsLista> uKulcsok_;
  std::optional<FdLista> uFedes_;  // U's cover, sorted as a component's
  std::uint64_t uKulcsKeret_ = 0, uFedesKeret_ = 0;
  Kihagyas::Ok uKulcsOka_ = Kihagyas::Ok::kKeret;
};

#endif  // FUGGORZO_VIZSGA_KOMPONENSELEMZO_H
