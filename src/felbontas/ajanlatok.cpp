#include "ajanlatok.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "bcnfbontas.h"
#include "bcnfpoli.h"
#include "komponenselemzo.h"
#include "szintezis.h"

namespace {

// The check of `feladat`'s own components with `tovabbiak` added: the
// chase when asked for, and the analyses of those from position `tol` on
// on `e`'s budget.
FelbontasEllenorzes Kiegeszitve(Feladat const& feladat,
                                std::vector<std::vector<int>> tovabbiak,
                                bool kerges, KomponensElemzo& e, int tol) {
  FelbontasKeres keres;
  keres.osszekapcsolas = kerges;
  keres.orzes = FelbontasKeres::Orzes::kNem;
  keres.vizsga = VizsgaKeret{};
  keres.elemzo = &e;
  keres.vizsgaltTol = tol;
  return FelbontasEllenoriz(feladat, {true, std::move(tovabbiak)}, keres);
}

// The forms the analyses of `v` left out, as the repair's piece `mi`: under
// `index`, or the component's position less `elso` when `index` is nullopt.
void FormakKimaradtak(Vizsga const& v, Darab mi, int elso,
                      std::optional<int> index, Javitasok& ki) {
  for (Kihagyas const& k : v.kihagyasok)
    if (k.mi == Darab::kNormalForma)
      ki.kihagyasok.push_back(
          {mi, index ? *index : k.komponens - elso, k.keret});
}

// The suggested components' analyses, and the key that makes the input
// with them lossless when they are not.
void Kiegeszit(Feladat const& feladat, Vizsga const& v,
               std::vector<std::vector<int>> const& javaslatok,
               bool vesztesegmentes, KomponensElemzo& e, Javitasok& ki) {
  int const n = feladat.KomponensDb();
  // The chase again only when the suggestions may have changed its answer:
  // on a big input it costs more than the rest of the repairs.
  bool const kerges = !vesztesegmentes && !javaslatok.empty();
  FelbontasEllenorzes const javaslattal =
      Kiegeszitve(feladat, javaslatok, kerges, e, n);
  ki.javaslatVizsgak = javaslattal.vizsga->komponensek;
  FormakKimaradtak(*javaslattal.vizsga, Darab::kJavaslatForma, n, std::nullopt,
                   ki);
  ki.javaslattalVesztesegmentes =
      kerges ? javaslattal.osszekapcsolas.vesztesegmentes : vesztesegmentes;
  std::vector<int> const* kulcs = LegkisebbKulcs(v);
  if (ki.javaslattalVesztesegmentes || kulcs == nullptr) return;
  ki.kulcs = *kulcs;
  std::vector<std::vector<int>> kulccsal = javaslatok;
  kulccsal.push_back(*kulcs);
  FelbontasEllenorzes const k =
      Kiegeszitve(feladat, std::move(kulccsal), true, e,
                  n + static_cast<int>(javaslatok.size()));
  ki.kulcsVizsga = k.vizsga->komponensek.front();
  FormakKimaradtak(*k.vizsga, Darab::kKulcsForma, 0, -1, ki);
  ki.kulcsszalVesztesegmentes = k.osszekapcsolas.vesztesegmentes;
}

// When the BCNF splits ran out of budget: the 3NF synthesis, if it is
// lossless and every component of it is in BCNF, is a BCNF decomposition
// too (and keeps every dependency). On a large schema of small windows the
// synthesis is polynomial where the splits are not.
void SzintezisBcnf(Javitasok& ki) {
  if (ki.bcnf || !ki.szintezis || !ki.szintezis->vesztesegmentes) return;
  std::vector<KomponensVizsga> const& v = ki.szintezis->ajanlat.vizsgak;
  bool const mindBcnf =
      !v.empty() &&
      std::all_of(v.begin(), v.end(), [](KomponensVizsga const& k) {
        return k.normalForma == NormalForma::kBCNF;
      });
  auto const kimaradt =
      std::find_if(ki.kihagyasok.begin(), ki.kihagyasok.end(),
                   [](Kihagyas const& k) { return k.mi == Darab::kBcnf; });
  if (!mindBcnf || kimaradt == ki.kihagyasok.end()) return;
  ki.bcnf = *ki.szintezis;
  ki.bcnf->ajanlat.kulcsKomponens = -1;
  ki.bcnf->ajanlat.szintezisbol = kimaradt->keret;
  ki.kihagyasok.erase(kimaradt);
}

}  // namespace

bool JavitasKell(int nevDb, bool vesztesegmentes, int elveszett,
                 Vizsga const& v) {
  if (nevDb == 0) return false;  // nothing to hold, nothing to repair
  return !vesztesegmentes || elveszett > 0 ||
         std::any_of(v.komponensek.begin(), v.komponensek.end(),
                     [](KomponensVizsga const& k) {
                       return k.normalForma &&
                              *k.normalForma < NormalForma::k3NF;
                     });
}

Ellenorzott Ellenoriz(Feladat const& feladat, Ajanlat a,
                      OrzesHangolas const& h) {
  FelbontasKeres keres;
  keres.hangolas = h;
  FelbontasEllenorzes e =
      FelbontasEllenoriz(feladat, {false, a.komponensek}, keres);
  return {std::move(a), e.osszekapcsolas.vesztesegmentes,
          std::move(e.elveszett)};
}

Javitasok JavitasokKeszit(Feladat const& feladat, Vizsga const& v,
                          std::vector<std::vector<int>> const& javaslatok,
                          bool vesztesegmentes, VizsgaKeret const& keret,
                          OrzesHangolas const& h) {
  KomponensElemzo e(feladat, keret, 100);
  e.UAtvesz(v);
  Javitasok ki;
  Kiegeszit(feladat, v, javaslatok, vesztesegmentes, e, ki);
  if (std::optional<Ajanlat> a = Szintezis(v, e, ki.kihagyasok))
    ki.szintezis = Ellenoriz(feladat, std::move(*a), h);
  PoliBcnf poli(feladat, PoliKeret(keret.munka));
  if (std::optional<Ajanlat> a = BcnfBontas(e, ki.kihagyasok, &poli))
    ki.bcnf = Ellenoriz(feladat, std::move(*a), h);
  SzintezisBcnf(ki);
  return ki;
}
