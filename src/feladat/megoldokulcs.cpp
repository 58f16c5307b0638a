/*
 * Builds the answer key in one pass: the question flags start false, Vizsgal runs once, and its
 * result feeds both the keys and cover step and the proposed repairs. Each step sets its part of
 * `kulcs` together with the matching flag in `kerdesek`, so a question is asked only when its
 * answer is there. Normal form, losslessness and preservation are copied from the measured
 * profile. Ids become names on the way in, so the key can be read without `f`.
 */
#include "megoldokulcs.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ajanlat.h"
#include "bcnfbontas.h"
#include "bcnfpoli.h"
#include "felbontasellenorzo.h"
#include "komponenselemzo.h"
#include "szintezis.h"
#include "vizsga.h"

namespace {

std::vector<std::string> Nevei(Feladat const& f, std::vector<int> const& ids) {
  std::vector<std::string> ki;
  ki.reserve(ids.size());
  for (int a : ids) ki.emplace_back(f.Nev(a));
  return ki;
}

ValaszFuggoseg Fuggese(Feladat const& f, std::vector<int> const& bal,
                       std::vector<int> const& jobb) {
  ValaszFuggoseg d;
  d.bal = Nevei(f, bal);
  d.jobb = Nevei(f, jobb);
  return d;
}

ValaszFelbontas Felbontasa(Feladat const& f, Ajanlat const& a) {
  ValaszFelbontas ki;
  for (std::vector<int> const& r : a.komponensek) {
    ValaszRelacio rel;
    rel.nevek.nevek = Nevei(f, r);
    ki.relaciok.push_back(std::move(rel));
  }
  return ki;
}

// kBCNF leaves the switch for the final return, so every path ends in a value.
ValaszForma Formaja(NormalForma n) {
  switch (n) {
    case NormalForma::k1NF:
      return ValaszForma::k1NF;
    case NormalForma::k2NF:
      return ValaszForma::k2NF;
    case NormalForma::k3NF:
      return ValaszForma::k3NF;
    case NormalForma::kBCNF:
      break;
  }
  return ValaszForma::kBCNF;
}

// The keys and the minimal cover, when they are known whole.
void Sema(Feladat const& f, Vizsga const& v, KulcsEredmeny& e) {
  // `teljes` is read only when `kulcsok` holds a value. A key list cut short counts as none, since
  // a partial list would pass for the full answer.
  e.kerdesek.kulcsok = v.kulcsok && v.kulcsok->teljes;
  if (e.kerdesek.kulcsok) {
    e.kulcs.kulcsok.emplace();
    for (std::vector<int> const& k : v.kulcsok->kulcsok)
      e.kulcs.kulcsok->push_back(ValaszHalmaz{Nevei(f, k), {}});
  }
  e.kerdesek.fedes = v.minimalisFedes.has_value();
  if (e.kerdesek.fedes) {
    // Set before the loop, so that an empty cover is still an answer, distinct from an unknown
    // one.
    e.kulcs.fedes.emplace();
    // Each Fd1 has one name on the right, so A -> B and A -> C stay two dependencies.
    for (Fd1 const& d : *v.minimalisFedes)
      e.kulcs.fedes->push_back(Fuggese(f, d.bal, {d.jobb}));
  }
}

// Lossless, preserving and what is lost, for a decomposition.
void Felbontas(Feladat const& f, MertFelbontas const& m, KulcsEredmeny& e) {
  e.kulcs.vesztesegmentes = ValaszIgenNem{m.vesztesegmentes, {}};
  e.kulcs.orzo = ValaszIgenNem{m.fuggosegorzo, {}};
  FelbontasKeres keres;
  // The lossless verdict already comes from `m`; only the lost dependencies are read from this
  // check.
  keres.osszekapcsolas = false;
  FelbontasEllenorzes const ell = FelbontasEllenoriz(f, {true, {}}, keres);
  // An empty list here says that nothing is lost.
  e.kulcs.elveszett.emplace();
  for (Veszteseg const& d : ell.elveszett)
    e.kulcs.elveszett->push_back(Fuggese(f, d.bal, d.jobb));
  e.kerdesek.vesztesegmentes = e.kerdesek.orzo = e.kerdesek.elveszett = true;
}

// The 3NF synthesis and the BCNF decomposition the report proposes.
void Javitasok(Feladat const& f, Vizsga const& v, VizsgaKeret const& keret,
               KulcsEredmeny& e) {
  KomponensElemzo elemzo(f, keret, 100);
  elemzo.UAtvesz(v);
  std::vector<Kihagyas> ki;
  // The two proposals are independent: one that comes back empty leaves its own answer unset and
  // its flag false, and the other is still tried.
  if (std::optional<Ajanlat> a = Szintezis(v, elemzo, ki)) {
    e.kulcs.harmadik = Felbontasa(f, *a);
    e.kerdesek.szintezis = true;
  }
  PoliBcnf poli(f, PoliKeret(keret.munka));
  if (std::optional<Ajanlat> a = BcnfBontas(elemzo, ki, &poli)) {
    e.kulcs.bcnf = Felbontasa(f, *a);
    e.kerdesek.bcnf = true;
  }
}

}  // namespace

KulcsEredmeny MegoldokulcsKeszit(Feladat const& f, MertProfil const& m,
                                 bool felbontasVan) {
  KulcsEredmeny e;
  e.kerdesek =
      LapKerdesek{false, false, false, false, false, false, false, false};
  VizsgaKeret const keret;
  Vizsga const v = Vizsgal(f, keret);
  Sema(f, v, e);
  e.kerdesek.normalForma = m.normalForma.has_value();
  if (m.normalForma)
    e.kulcs.normalForma = ValaszFormaAllitas{Formaja(*m.normalForma), {}};
  if (felbontasVan && m.felbontas) Felbontas(f, *m.felbontas, e);
  // Repairs need a known form: a measured k3NF without a decomposition tries both proposals, while
  // kBCNF or an unmeasured form tries neither.
  if (!felbontasVan && m.normalForma && *m.normalForma != NormalForma::kBCNF)
    Javitasok(f, v, keret, e);
  return e;
}
