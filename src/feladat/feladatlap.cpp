#include "feladatlap.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

#include "elemzo.h"
#include "epito.h"
#include "feladat.h"
#include "jelentes.h"
#include "masolatrajzolo.h"
#include "megoldokulcs.h"
#include "szerkeszto.h"
#include "szovegrajzolo.h"
#include "tankonyviiro.h"
#include "valasziro.h"

namespace {

// The generated problem by name, for the notation's writer: the schema's
// names in order, the decomposition's components (the schema as the one
// relation when there is none), the dependencies.
TankonyviFeladat Tankonyvi(FeladatVaz const& v) {
  auto const nevei = [&v](std::vector<int> const& ids) {
    std::vector<std::string> ki;
    ki.reserve(ids.size());
    for (int a : ids) ki.push_back(v.nevek[static_cast<std::size_t>(a)]);
    return ki;
  };
  TankonyviFeladat t;
  t.sema = v.nevek;
  if (v.felbontas.empty()) {
    t.komponensek.push_back(v.nevek);
    t.csakSema = true;
  }
  for (std::vector<int> const& r : v.felbontas)
    t.komponensek.push_back(nevei(r));
  for (VazFuggoseg const& d : v.fuggosegek)
    t.fuggosegek.push_back({nevei(d.bal), nevei(d.jobb)});
  return t;
}

std::unique_ptr<Rajzolo> Rajzolot(LapForma forma, std::ostream& ki) {
  if (forma == LapForma::kSzoveg) return std::make_unique<SzovegRajzolo>(ki);
  return MasolatRajzolo(forma == LapForma::kMarkdown ? MasolatForma::kMarkdown
                                                     : MasolatForma::kLatex,
                        ki);
}

LapTartalom Tartalma(Feladatlap const& l, int sorszam) {
  return LapTartalom{sorszam, l.jeloles, !l.generalt.vaz.felbontas.empty(),
                     l.kerdesek};
}

// The report on the sheet's problem, as fuggorzo-magyaraz makes it on a
// textbook exercise with its default options.
void JelentesAd(Feladatlap const& l, JelentesFogado& iro) {
  std::istringstream be(l.olvasat.fajl);
  Elemzo const elemzo(be);
  JelentesKeres keres{true, false, VizsgaKeret{}, {}};
  keres.megnevezes = {l.olvasat.sema, l.olvasat.komponensNevek};
  JelentesKeszit(elemzo, false, iro, {}, keres, {});
}

}  // namespace

namespace {

// Words for the names of a course's exercises, as many as the generator
// names (26); each a name of the notation, none a run of another's
// letters, so that the sheet reads back as written.
constexpr char const* kAngolSzavak[] = {
    "Name",    "City",    "Street", "Zip",    "Phone", "Email", "Course",
    "Grade",   "Teacher", "Room",   "Day",    "Hour",  "Dept",  "Salary",
    "Project", "Budget",  "Title",  "Author", "Year",  "Price", "Store",
    "Item",    "Qty",     "Order",  "Date",   "Client"};
constexpr char const* kMagyarSzavak[] = {
    "Név",     "Város", "Utca",     "Irsz",   "Telefon", "Email",   "Tárgy",
    "Jegy",    "Tanár", "Terem",    "Nap",    "Óra",     "Részleg", "Fizetés",
    "Projekt", "Keret", "Cím",      "Szerző", "Év",      "Ár",      "Bolt",
    "Termék",  "Darab", "Rendelés", "Dátum",  "Ügyfél"};

void Elnevez(FeladatVaz& v, LapNevek n) {
  if (n.nevezes == Nevezes::kBetuk) return;
  char const* const* szavak =
      n.nyelv == Nyelv::kMagyar ? kMagyarSzavak : kAngolSzavak;
  for (std::size_t i = 0; i < v.nevek.size() && i < 26; ++i)
    v.nevek[i] = szavak[i];
}

}  // namespace

Feladatlap FeladatlapKeszit(GeneraltFeladat g, LapNevek nevek) {
  Elnevez(g.vaz, nevek);
  Feladatlap l;
  TankonyviIras iras = TankonyviJelolestIr(Tankonyvi(g.vaz));
  // The generator's letters and the words both are names of the notation.
  l.jeloles = iras.szoveg.value_or(std::string());
  JelolesEredmeny olvasott = JelolestOlvas(l.jeloles);
  if (olvasott.olvasat) l.olvasat = std::move(*olvasott.olvasat);
  // The analyses on the problem as the grader reads the sheet.
  std::istringstream be(l.olvasat.fajl);
  Elemzo const elemzo(be);
  Feladat const f(elemzo.Felbontas(), elemzo.Fuggosegek(), nullptr, nullptr,
                  &l.olvasat.sema);
  KulcsEredmeny k = MegoldokulcsKeszit(f, g.mert, !g.vaz.felbontas.empty());
  l.kulcs = std::move(k.kulcs);
  l.kerdesek = k.kerdesek;
  l.generalt = std::move(g);
  return l;
}

Feladatlapok FeladatlapokatKeszit(Profil const& p, std::uint64_t mag, int db,
                                  GeneralasKeret const& keret, LapNevek nevek) {
  Valtozatok v = ValtozatokatGeneral(p, mag, db, keret);
  Feladatlapok ki;
  ki.ok = std::move(v.ok);
  ki.lehetetlen = v.lehetetlen;
  for (GeneraltFeladat& g : v.feladatok)
    ki.lapok.push_back(FeladatlapKeszit(std::move(g), nevek));
  return ki;
}

void LapotRajzol(Rajzolo& r, Feladatlap const& l, int sorszam, Nyelv nyelv) {
  Szerkeszto sz(r, nyelv);
  FeladatlapBlokkok(sz, Tartalma(l, sorszam));
  sz.Vege();
}

std::string LapSzovege(Feladatlap const& l, int sorszam, Nyelv nyelv,
                       LapForma forma) {
  std::ostringstream ki;
  std::unique_ptr<Rajzolo> r = Rajzolot(forma, ki);
  LapotRajzol(*r, l, sorszam, nyelv);
  return ki.str();
}

std::string KulcsSzovege(Feladatlap const& l, Nyelv nyelv) {
  return ValasztIr(l.kulcs, nyelv == Nyelv::kMagyar);
}

void MegoldastRajzol(Rajzolo& r, Feladatlap const& l, Nyelv nyelv) {
  DokumentumEpito iro(r, nyelv, std::nullopt, false, &l.olvasat);
  JelentesAd(l, iro);
}

std::string MegoldasSzovege(Feladatlap const& l, Nyelv nyelv, LapForma forma) {
  std::ostringstream ki;
  std::unique_ptr<Rajzolo> r = Rajzolot(forma, ki);
  MegoldastRajzol(*r, l, nyelv);
  return ki.str();
}

void FeladatlapokatIr(std::ostream& ki, std::vector<Feladatlap> const& lapok,
                      Nyelv nyelv, LapForma forma) {
  // One writer for the whole: a format's state (LaTeX's opening comment,
  // Markdown's empty lines) runs across the sheets and the reports.
  std::unique_ptr<Rajzolo> r = Rajzolot(forma, ki);
  Szerkeszto sz(*r, nyelv);
  for (std::size_t i = 0; i < lapok.size(); ++i) {
    Feladatlap const& l = lapok[i];
    if (i > 0) sz.Ures();
    FeladatlapBlokkok(sz, Tartalma(l, static_cast<int>(i) + 1));
    sz.Ures();
    MegoldokulcsBlokkok(sz, KulcsSzovege(l, nyelv));
    sz.Ures();
    MegoldasCim(sz);
    DokumentumEpito iro(*r, nyelv, std::nullopt, false, &l.olvasat);
    JelentesAd(l, iro);
  }
  sz.Vege();
}
