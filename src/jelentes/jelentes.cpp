#include "jelentes.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "elemzo.h"
#include "orzes.h"

namespace {

using Fuggoseg = Jelentes::Fuggoseg;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// How dependency d holds, or is lost; the steps of a kept one are worked
// out only when they are shown.
Fuggoseg Vizsgal(Feladat const& feladat, OrzesMotor& motor, int d,
                 bool lepesekkel) {
  Fuggoseg f;
  f.index = d;
  f.sor = feladat.FuggosegSor(d);
  f.bal = feladat.BalMasolat(d);
  f.jobb = feladat.JobbMasolat(d);
  if (feladat.Trivialis(d)) return f;
  f.komponens = motor.ElsoKomponens(d);
  if (f.komponens >= 0) {
    f.mod = Jelentes::Mod::kKomponens;
    return f;
  }
  f.mod = Jelentes::Mod::kLepesek;
  f.megorzott = lepesekkel ? motor.Levezet(d, &f.levezetes) : motor.Megorzi(d);
  if (!f.megorzott && !lepesekkel) motor.Levezet(d, &f.levezetes);
  return f;
}

// The sides of every dependency that f's short derivation names.
void Hivatkozottak(Feladat const& feladat, Fuggoseg& f) {
  std::vector<int> d;
  for (RovidLepes const& l : f.rovid)
    d.insert(d.end(), l.fuggosegek.begin(), l.fuggosegek.end());
  std::sort(d.begin(), d.end());
  d.erase(std::unique(d.begin(), d.end()), d.end());
  for (int i : d)
    f.hivatkozott.push_back({i, feladat.BalMasolat(i), feladat.JobbMasolat(i)});
}

// `elotag`, primed (R, R', R'', ...) until none of the names it makes with
// `szamok` is one in `foglalt`: the names an exercise gave its components.
std::string Vesszozve(std::string elotag, std::vector<int> const& szamok,
                      std::unordered_set<std::string> const& foglalt) {
  if (foglalt.empty()) return elotag;
  auto const utkozik = [&] {
    return std::any_of(szamok.begin(), szamok.end(), [&](int n) {
      return foglalt.count(elotag + std::to_string(n)) > 0;
    });
  };
  while (utkozik()) elotag += '\'';
  return elotag;
}

// The numbers from `elso` to `utolso`.
std::vector<int> Szamok(int elso, int utolso) {
  std::vector<int> v;
  for (int n = elso; n <= utolso; ++n) v.push_back(n);
  return v;
}

// The components as the report calls them: by the exercise's names, and
// the others by their place after a letter that no such name takes (R
// unless the exercise calls another component R2, say). Fills `foglalt`
// with the exercise's names.
void KomponensNevek(Feladat const& feladat, Megnevezes const& m, Jelentes& j,
                    std::unordered_set<std::string>& foglalt) {
  std::vector<std::string const*> sajat(Ix(feladat.KomponensDb()), nullptr);
  std::vector<int> nevtelen;
  for (int r = 0; r < feladat.KomponensDb(); ++r) {
    if (Ix(r) < m.komponensek.size() && !m.komponensek[Ix(r)].empty()) {
      sajat[Ix(r)] = &m.komponensek[Ix(r)];
      foglalt.insert(*sajat[Ix(r)]);
    } else {
      nevtelen.push_back(r + 1);
    }
  }
  std::string const elotag = Vesszozve("R", nevtelen, foglalt);
  for (int r = 0; r < feladat.KomponensDb(); ++r) {
    std::string const* s = sajat[Ix(r)];
    j.komponensek.push_back(
        {feladat.KomponensSor(r), feladat.KomponensMasolat(r),
         s ? *s : elotag + std::to_string(r + 1), s != nullptr});
  }
}

// The proposals' letters, each primed until none of its names is one the
// exercise gave a component: the suggestions and the key to add go on from
// the input's components, the 3NF synthesis and the BCNF decomposition
// count from 1. A default name (R1, ...) never meets them: the
// suggestions' numbers are past the input's, and S and B are other
// letters.
Jelentes::Elotagok Elotagok(Jelentes const& j,
                            std::unordered_set<std::string> const& foglalt) {
  int const n = static_cast<int>(j.komponensek.size());
  int javaslatDb = static_cast<int>(j.javaslatok.size());
  std::size_t szintezisDb = 0;
  std::size_t bcnfDb = 0;
  if (j.javitasok) {
    javaslatDb += j.javitasok->kulcs ? 1 : 0;
    if (j.javitasok->szintezis)
      szintezisDb = j.javitasok->szintezis->ajanlat.komponensek.size();
    if (j.javitasok->bcnf)
      bcnfDb = j.javitasok->bcnf->ajanlat.komponensek.size();
  }
  Jelentes::Elotagok e;
  e.javaslat = Vesszozve(e.javaslat, Szamok(n + 1, n + javaslatDb), foglalt);
  e.szintezis =
      Vesszozve(e.szintezis, Szamok(1, static_cast<int>(szintezisDb)), foglalt);
  e.bcnf = Vesszozve(e.bcnf, Szamok(1, static_cast<int>(bcnfDb)), foglalt);
  return e;
}

// Keeps what it is handed, for the whole report at once.
class Gyujto : public JelentesFogado {
 public:
  void Eleje(Jelentes const& j) override { j_ = j; }
  void Fuggoseg(Jelentes const& /*j*/, Jelentes::Fuggoseg const& f) override {
    j_.fuggosegek.push_back(f);
  }
  void Vege(Jelentes const& j) override {
    j_.elveszett = j.elveszett;
    j_.javaslatok = j.javaslatok;
    j_.javitasEllenorizve = j.javitasEllenorizve;
    j_.osszekapcsolas = j.osszekapcsolas;
    j_.javitasok = j.javitasok;
    j_.normalizalasok = j.normalizalasok;
    j_.elotagok = j.elotagok;
  }
  Jelentes Eredmeny() && { return std::move(j_); }

 private:
  Jelentes j_;
};

// The closures asked for by name, on `feladat`'s ids.
std::vector<LezarasUt> Lezarasok(Feladat const& feladat,
                                 LezarasKeres const& kert) {
  std::vector<LezarasUt> v;
  if (kert.empty()) return v;
  std::unordered_map<std::string_view, int> id;
  for (int a = 0; a < feladat.NevDb(); ++a) id.emplace(feladat.Nev(a), a);
  for (std::vector<std::string> const& nevek : kert) {
    std::vector<int> x;
    for (std::string const& nev : nevek) {
      auto const it = id.find(nev);
      if (it != id.end()) x.push_back(it->second);
    }
    v.push_back(LezarasLevezet(feladat, std::move(x)));
  }
  return v;
}

}  // namespace

JelentesFogado::~JelentesFogado() = default;

Jelentes::Fuggoseg::Hivatkozott const& Jelentes::Fuggoseg::Hivatkozas(
    int d) const {
  return *std::lower_bound(
      hivatkozott.begin(), hivatkozott.end(), d,
      [](Hivatkozott const& h, int i) { return h.index < i; });
}

Jelentes JelentesKeszit(Feladat const& feladat, bool csakElveszett,
                        JelentesFogado& fogado, OrzesHangolas const& h,
                        JelentesKeres k, LezarasKeres const& lezarasok) {
  OrzesMotor motor(feladat, h);
  std::optional<RovidLevezeto> rovidito;  // built for the first that needs it
  Jelentes j;
  j.csakElveszett = csakElveszett;
  j.nevek.reserve(Ix(feladat.NevDb()));
  for (int id = 0; id < feladat.NevDb(); ++id)
    j.nevek.emplace_back(feladat.Nev(id));
  std::unordered_set<std::string> foglalt;
  KomponensNevek(feladat, k.megnevezes, j, foglalt);
  j.megorzott = motor.MindMegorzi();
  j.fuggosegDb = feladat.FuggosegDb();
  // The input's decomposition as a whole: the chase, and its exam when
  // asked for; each dependency is then looked at on the way, by the
  // engine that gave the verdict.
  FelbontasKeres egesz;
  egesz.orzes = FelbontasKeres::Orzes::kNem;
  if (!csakElveszett) egesz.vizsga = k.vizsga;
  FelbontasEllenorzes ellenorzes = FelbontasEllenoriz(feladat, {}, egesz);
  j.vizsga = std::move(ellenorzes.vizsga);
  fogado.Eleje(j);
  std::vector<int> elveszett;
  // Nothing is lost when the verdict says so: a list of the lost ones is
  // then empty without asking each dependency again.
  int const vizsgalando = csakElveszett && j.megorzott ? 0 : j.fuggosegDb;
  for (int d = 0; d < vizsgalando; ++d) {
    Fuggoseg f = Vizsgal(feladat, motor, d, !csakElveszett && k.nyom);
    if (k.rovid && f.megorzott && f.mod == Jelentes::Mod::kLepesek) {
      if (!rovidito) rovidito.emplace(feladat);
      f.rovid = rovidito->Rovidit(d);
      Hivatkozottak(feladat, f);
    }
    if (!f.megorzott) elveszett.push_back(d);
    if (!csakElveszett || !f.megorzott) fogado.Fuggoseg(j, f);
  }
  j.elveszett = static_cast<int>(elveszett.size());
  if (!elveszett.empty()) {
    Javaslat javaslat = JavaslatKeszit(feladat, motor, elveszett, h);
    j.javaslatok = std::move(javaslat.komponensek);
    j.javitasEllenorizve = javaslat.ellenorizve;
  }
  j.osszekapcsolas = std::move(ellenorzes.osszekapcsolas);
  if (j.vizsga && JavitasKell(feladat.NevDb(), j.osszekapcsolas.vesztesegmentes,
                              j.elveszett, *j.vizsga)) {
    std::vector<std::vector<int>> javaslatok;
    for (Jelentes::Javaslat const& javaslat : j.javaslatok)
      javaslatok.push_back(javaslat.nevek);
    j.javitasok =
        JavitasokKeszit(feladat, *j.vizsga, javaslatok,
                        j.osszekapcsolas.vesztesegmentes, *k.vizsga, h);
  }
  if (j.vizsga)
    j.normalizalasok = NormalizalasokKeszit(
        feladat, *j.vizsga, j.javitasok ? &*j.javitasok : nullptr, *k.vizsga,
        h);
  j.elotagok = Elotagok(j, foglalt);
  j.lezarasok = Lezarasok(feladat, lezarasok);
  fogado.Vege(j);
  return j;
}

Jelentes JelentesKeszit(Elemzo const& elemzo, bool csakElveszett,
                        JelentesFogado& fogado, OrzesHangolas const& h,
                        JelentesKeres k, LezarasKeres const& lezarasok) {
  std::vector<std::string> const& sorrend = k.megnevezes.sorrend;
  Feladat const feladat(elemzo.Felbontas(), elemzo.Fuggosegek(),
                        &elemzo.KomponensSorok(), &elemzo.FuggosegSorok(),
                        sorrend.empty() ? nullptr : &sorrend);
  return JelentesKeszit(feladat, csakElveszett, fogado, h, k, lezarasok);
}

Jelentes JelentesKeszit(Elemzo const& elemzo, bool csakElveszett,
                        OrzesHangolas const& h, JelentesKeres k) {
  Gyujto gyujto;
  JelentesKeszit(elemzo, csakElveszett, gyujto, h, k);
  return std::move(gyujto).Eredmeny();
}
std::string HozzaadottNev(Jelentes::Elotagok const& e, std::size_t komponensDb,
                          std::size_t s) {
  return e.javaslat + std::to_string(komponensDb + s + 1);
}

std::optional<std::string> IsmeretlenNev(Elemzo const& elemzo,
                                         LezarasKeres const& lezarasok) {
  std::unordered_set<std::string_view> ismert;
  for (Halmaz const& r : elemzo.Felbontas())
    for (std::string const& nev : r.Nevek()) ismert.insert(nev);
  FuggosegiHalmaz const& fh = elemzo.Fuggosegek();
  std::vector<std::string> const& nevek = fh.Nevek().Nevek();
  for (int d = 0; d < fh.Elemszam(); ++d) {
    for (int a : fh.Bal(d)) ismert.insert(nevek[Ix(a)]);
    for (int a : fh.Jobb(d)) ismert.insert(nevek[Ix(a)]);
  }
  for (std::vector<std::string> const& nevek : lezarasok)
    for (std::string const& nev : nevek)
      if (ismert.count(nev) == 0) return nev;
  return std::nullopt;
}

void JelentesAtad(Jelentes const& j, JelentesFogado& fogado) {
  fogado.Eleje(j);
  for (Jelentes::Fuggoseg const& f : j.fuggosegek) fogado.Fuggoseg(j, f);
  fogado.Vege(j);
}
