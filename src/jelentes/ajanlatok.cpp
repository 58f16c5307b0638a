/*
 * Decides whether a decomposition needs repair, and builds the repairs. JavitasokKeszit passes one
 * KomponensElemzo through the additions to the input, then the synthesis, then the BCNF
 * decomposition, and all three record what they left out in the same list. The two proposals are
 * then checked afresh for losslessness and lost dependencies, while an added key is checked
 * together with the suggestions.
 */
#include "ajanlatok.h"

#include <algorithm>
#include <utility>

#include "bcnfbontas.h"
#include "jelentes.h"
#include "komponenselemzo.h"
#include "orzes.h"
#include "osszekapcsolas.h"
#include "szintezis.h"

namespace {

std::vector<int> Rendezett(std::vector<int> r) {
  std::sort(r.begin(), r.end());
  // unique drops only neighbours, so the sort comes first: {3, 1, 3} becomes {1, 3}.
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

// The suggested components' analyses, and the key that makes the input
// with them lossless when they are not.
void Kiegeszit(Feladat const& feladat, Vizsga const& v,
               std::vector<std::vector<int>> const& javaslatok,
               bool vesztesegmentes, KomponensElemzo& e, Javitasok& ki) {
  for (std::size_t i = 0; i < javaslatok.size(); ++i) {
    std::vector<Kihagyas> sajat;
    ki.javaslatVizsgak.push_back(
        e.Komponens(static_cast<int>(i), Rendezett(javaslatok[i]), sajat));
    // Relies on the analyzer having put an entry in sajat whenever it gives no normal form; the
    // last entry's budget is the one reported.
    if (!ki.javaslatVizsgak.back().normalForma)
      ki.kihagyasok.push_back(
          {Darab::kJavaslatForma, static_cast<int>(i), sajat.back().keret});
  }
  ki.javaslattalVesztesegmentes = vesztesegmentes;
  if (vesztesegmentes) return;
  // The chase again only when the suggestions may have changed its answer:
  // on a big input it costs more than the rest of the repairs.
  std::vector<std::vector<int>> t = javaslatok;
  if (!javaslatok.empty())
    ki.javaslattalVesztesegmentes =
        OsszekapcsolasVizsgal(feladat, t).vesztesegmentes;
  std::vector<int> const* kulcs = LegkisebbKulcs(v);
  // On this return the key's fields keep their defaults: the suggestions suffice, or there is no
  // key to add.
  if (ki.javaslattalVesztesegmentes || kulcs == nullptr) return;
  ki.kulcs = *kulcs;
  std::vector<Kihagyas> sajat;
  ki.kulcsVizsga = e.Komponens(-1, *kulcs, sajat);
  if (!ki.kulcsVizsga.normalForma)
    ki.kihagyasok.push_back({Darab::kKulcsForma, -1, sajat.back().keret});
  // The second chase covers the suggestions and the key together.
  t.push_back(*kulcs);
  ki.kulcsszalVesztesegmentes =
      OsszekapcsolasVizsgal(feladat, t).vesztesegmentes;
}

}  // namespace

bool JavitasKell(int nevDb, bool vesztesegmentes, int elveszett,
                 Vizsga const& v) {
  if (nevDb == 0) return false;  // nothing to hold, nothing to repair
  return !vesztesegmentes || elveszett > 0 ||
         std::any_of(v.komponensek.begin(), v.komponensek.end(),
                     [](KomponensVizsga const& k) {
                       // A form that was not computed does not call for repair by itself; a
                       // computed one does when below 3NF.
                       return k.normalForma &&
                              *k.normalForma < NormalForma::k3NF;
                     });
}

Ellenorzott Ellenoriz(Feladat const& feladat, Ajanlat a,
                      OrzesHangolas const& h) {
  Feladat const uj(feladat, a.komponensek);
  Ellenorzott e;
  e.vesztesegmentes = OsszekapcsolasVizsgal(uj).vesztesegmentes;
  OrzesMotor motor(uj, h);
  Levezetes lev;
  for (int d = 0; d < uj.FuggosegDb(); ++d) {
    // Levezet runs for the lost dependencies alone, to get the final set and the missing names
    // that go into the result.
    if (uj.Trivialis(d) || motor.Megorzi(d)) continue;
    motor.Levezet(d, &lev);
    e.elveszett.push_back({d, uj.BalMasolat(d), uj.JobbMasolat(d),
                           std::move(lev.z), std::move(lev.hianyzo)});
  }
  e.ajanlat = std::move(a);
  return e;
}

Javitasok JavitasokKeszit(Feladat const& feladat, Vizsga const& v,
                          std::vector<std::vector<int>> const& javaslatok,
                          bool vesztesegmentes, VizsgaKeret const& keret,
                          OrzesHangolas const& h) {
  KomponensElemzo e(feladat, keret, 100);
  // Hands the results in v to the analyzer before its first use below.
  e.UAtvesz(v);
  Javitasok ki;
  Kiegeszit(feladat, v, javaslatok, vesztesegmentes, e, ki);
  // A proposal that comes back empty leaves its field unset.
  if (std::optional<Ajanlat> a = Szintezis(v, e, ki.kihagyasok))
    ki.szintezis = Ellenoriz(feladat, std::move(*a), h);
  if (std::optional<Ajanlat> a = BcnfBontas(e, ki.kihagyasok))
    ki.bcnf = Ellenoriz(feladat, std::move(*a), h);
  return ki;
}
