#include "felbontasellenorzo.h"

#include <algorithm>
#include <utility>

#include "levezetes.h"
#include "orzes.h"

namespace {

using Orzes = FelbontasKeres::Orzes;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

int SajatDb(Feladat const& feladat, FelbontasKomponensei const& k) {
  return k.sajatok ? feladat.KomponensDb() : 0;
}

int KomponensDb(Feladat const& feladat, FelbontasKomponensei const& k) {
  return SajatDb(feladat, k) + static_cast<int>(k.tovabbiak.size());
}

// Component r of the list checked, sorted, without repeats.
std::vector<int> Rendezett(Feladat const& feladat,
                           FelbontasKomponensei const& k, int r) {
  int const sajatDb = SajatDb(feladat, k);
  std::vector<int> v =
      r < sajatDb ? feladat.KomponensMasolat(r) : k.tovabbiak[Ix(r - sajatDb)];
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// Every component of the list, as the problem with those components holds
// them.
std::vector<std::vector<int>> Mind(Feladat const& feladat,
                                   FelbontasKomponensei const& k) {
  std::vector<std::vector<int>> v;
  v.reserve(static_cast<std::size_t>(KomponensDb(feladat, k)));
  for (int r = 0; r < SajatDb(feladat, k); ++r)
    v.push_back(feladat.KomponensMasolat(r));
  v.insert(v.end(), k.tovabbiak.begin(), k.tovabbiak.end());
  return v;
}

std::vector<int> Fedetlen(Feladat const& feladat,
                          FelbontasKomponensei const& k) {
  std::vector<char> fedett(Ix(feladat.NevDb()), 0);
  for (int r = 0; r < SajatDb(feladat, k); ++r)
    for (int a : feladat.Komponens(r)) fedett[Ix(a)] = 1;
  for (std::vector<int> const& r : k.tovabbiak)
    for (int a : r) fedett[Ix(a)] = 1;
  std::vector<int> v;
  for (int a = 0; a < feladat.NevDb(); ++a)
    if (fedett[Ix(a)] == 0) v.push_back(a);
  return v;
}

// The chase on the problem's own rows and the others after them; on the
// others alone through a problem that has only those.
Osszekapcsolas Kerges(Feladat const& feladat, FelbontasKomponensei const& k) {
  if (k.sajatok) return OsszekapcsolasVizsgal(feladat, k.tovabbiak);
  return OsszekapcsolasVizsgal(Feladat(feladat, k.tovabbiak));
}

// The lost dependencies on the engine `motor` of problem `f` (whose
// dependencies are the problem's).
void Elveszettek(Feladat const& f, OrzesMotor& motor, bool ellenpeldak,
                 FelbontasEllenorzes& e) {
  Levezetes lev;
  for (int d = 0; d < f.FuggosegDb(); ++d) {
    if (f.Trivialis(d) || motor.Megorzi(d)) continue;
    motor.Levezet(d, &lev);
    KetSor ketSor;
    if (ellenpeldak) ketSor = Ellenpelda(Ix(f.NevDb()), lev.z);
    e.elveszett.push_back({d, f.BalMasolat(d), f.JobbMasolat(d),
                           std::move(lev.z), std::move(lev.hianyzo),
                           std::move(ketSor)});
  }
  e.megorzi = e.elveszett.empty();
}

// Preservation on an engine of `f`'s components with `hozzaadott` added.
void Orzest(Feladat const& f, std::vector<std::vector<int>> const& hozzaadott,
            FelbontasKeres const& keres, FelbontasEllenorzes& e) {
  OrzesMotor motor(f, keres.hangolas);
  for (std::vector<int> const& r : hozzaadott) motor.KomponensHozzaad(r);
  if (keres.orzes == Orzes::kItelet)
    e.megorzi = motor.MindMegorzi();
  else
    Elveszettek(f, motor, keres.ellenpeldak, e);
}

// The analyses from `keres.vizsgaltTol` on, on the shared analyser.
Vizsga KozosVizsga(Feladat const& feladat, FelbontasKomponensei const& k,
                   FelbontasKeres const& keres) {
  Vizsga v;
  for (int r = keres.vizsgaltTol; r < KomponensDb(feladat, k); ++r)
    v.komponensek.push_back(
        keres.elemzo->Komponens(r, Rendezett(feladat, k, r), v.kihagyasok));
  return v;
}

}  // namespace

KetSor Ellenpelda(std::size_t nevDb, std::vector<int> const& z) {
  std::vector<char> zben(nevDb, 0);
  for (int a : z) zben[Ix(a)] = 1;
  KetSor k;
  for (std::size_t a = 0; a < nevDb; ++a)
    (zben[a] != 0 ? k.egyenlo : k.kulonbozo).push_back(static_cast<int>(a));
  return k;
}

FelbontasEllenorzes FelbontasEllenoriz(Feladat const& feladat,
                                       FelbontasKomponensei const& komponensek,
                                       FelbontasKeres const& keres) {
  FelbontasEllenorzes e;
  if (keres.osszekapcsolas) {
    e.osszekapcsolas = Kerges(feladat, komponensek);
    e.fedetlen = e.osszekapcsolas.fedetlen;
  } else {
    e.fedetlen = Fedetlen(feladat, komponensek);
  }
  // The problem's own components, whether or not more are added, are the
  // problem itself to the engine and the exam; a new decomposition is the
  // problem with those in place of its own.
  bool const sajat = komponensek.sajatok;
  bool const uj =
      !sajat && (keres.orzes != Orzes::kNem || (keres.vizsga && !keres.elemzo));
  std::optional<Feladat> csere;
  if (uj) csere.emplace(feladat, komponensek.tovabbiak);
  Feladat const& f = uj ? *csere : feladat;
  if (keres.orzes != Orzes::kNem) {
    std::vector<std::vector<int>> const nincs;
    Orzest(f, sajat ? komponensek.tovabbiak : nincs, keres, e);
  }
  if (keres.vizsga && keres.elemzo) {
    e.vizsga = KozosVizsga(feladat, komponensek, keres);
  } else if (keres.vizsga && (!sajat || komponensek.tovabbiak.empty())) {
    e.vizsga = Vizsgal(f, *keres.vizsga);
  } else if (keres.vizsga) {
    Feladat const kiegeszitett(feladat, Mind(feladat, komponensek));
    e.vizsga = Vizsgal(kiegeszitett, *keres.vizsga);
  }
  return e;
}
