#include "fuggosegblokk.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "megjelenites.h"
#include "osszekapcsolas.h"

namespace {

// The item's own line and the lines under it.
constexpr int kSor = 2;
constexpr int kAlatta = 7;
constexpr int kTablaAlatta = 8;

constexpr Szo kSorElott{" (", " (line "};
constexpr Szo kSorUtan{". sor)", ")"};
constexpr Szo kMegmarad{"megmarad", "kept"};
constexpr Szo kTrivialis{"triviális (a jobb oldal része a bal oldalnak)",
                         "trivial (the right side lies in the left side)"};
// Before and after the component's name (an article of its own between,
// in Hungarian).
constexpr Szo kKomponensben{"", "inside "};
constexpr Szo kKomponensbenVege{" komponensben", ""};
constexpr Szo kLepesben{"", "in "};
constexpr Szo kLepesbenVege1{" lépésben", " step"};
constexpr Szo kLepesbenVegeN{" lépésben", " steps"};
constexpr Szo kElveszett{"ELVESZETT", "LOST"};
constexpr Szo kHozzaad{" hozzáadja: ", " adds "};
constexpr Szo kSemmiSem{"egyik komponens sem bővíti Z-t",
                        "no component adds to Z"};
constexpr Szo kVegsoZ{"végső Z = ", "final Z = "};
constexpr Szo kHianyzik{"hiányzik: ", "missing: "};
// Why a step may add its names: "R3 adds C: A -> C holds in R3 (...)".
constexpr Szo kIndok{", mert a komponensben teljesül ", ": "};
constexpr Szo kIndokBenne{"", " holds in "};  // before the component again
constexpr Szo kHosszuLanc{"a megadott függőségek hosszú láncán át",
                          "through a long chain of the given dependencies"};
constexpr Szo kEllenpelda{
    "ellenpélda: két sor, amely Z-n egyezik, máshol különbözik:",
    "counterexample: two rows that agree on Z and differ elsewhere:"};
constexpr Szo kEllenpeldaEgyezik{
    "ellenpélda: két sor, amely pontosan ezeken egyezik: ",
    "counterexample: two rows that agree exactly on "};
constexpr Szo kEllenpeldaKulonbozik{", ezeken különbözik: ", " and differ on "};
constexpr Szo kEllenpeldaMert{
    "A komponensekben tárolva ez a két sor semmit sem sért, amit a "
    "komponensek ellenőrizni tudnak, összekapcsolásuk mégis sérti ezt: ",
    "Stored in the components, these two rows violate nothing that the "
    "components can check, yet their join violates "};

// The projections: "R2 = {B, C}: t1 = (1, 1), t2 = (1, 2)", or
// "t1 = t2 = (1, 1)" where they agree; the first kVetuletHatar
// components, the rest counted.
constexpr Szo kVetuletek{"vetületeik a komponensekre:",
                         "projected onto the components:"};
constexpr Szo kTovabbiKomponens{"… és még ", "… and "};
constexpr Szo kTovabbiKomponens1{" komponens", " more component"};
constexpr Szo kTovabbiKomponensN{" komponens", " more components"};
constexpr std::size_t kVetuletHatar = 30;

Szerkeszto& Alatta(Szerkeszto& sz) {
  return sz.Uj(Blokk::Fajta::kPont, 2, kAlatta);
}

void Lepesek(Szerkeszto& sz, Jelentes::Fuggoseg const& f) {
  Alatta(sz) << "Z = ";
  sz.Halmaz(f.bal).Kesz();
  if (f.levezetes.lepesek.empty()) (Alatta(sz) << kSemmiSem).Kesz();
  for (Levezetes::Lepes const& l : f.levezetes.lepesek) {
    Alatta(sz).Komponens(l.komponens) << kHozzaad;
    sz.Nevek(l.hozzaadott).Kesz();
  }
}

// The short derivation, each step with why the component may add its
// names: the dependency that holds in it (English names the component
// again), and the given ones behind it; on a schema small enough for a
// table, Z after it (on a large one Z is too long to repeat at every
// step).
void Rovid(Szerkeszto& sz, Jelentes::Fuggoseg const& f) {
  Alatta(sz) << "Z = ";
  sz.Halmaz(f.bal).Kesz();
  bool const ujra = !kIndokBenne(sz.nyelv()).empty();
  bool const zKell =
      sz.nevtar().nevek.size() <= static_cast<std::size_t>(kTabloHatar);
  std::vector<int> z = f.bal;
  for (RovidLepes const& l : f.rovid) {
    z.insert(z.end(), l.hozzaadott.begin(), l.hozzaadott.end());
    Alatta(sz).Komponens(l.komponens) << kHozzaad;
    sz.Nevek(l.hozzaadott) << kIndok;
    sz.Oldal(l.forras).Nyil().Nevek(l.hozzaadott);
    if (ujra) (sz << kIndokBenne).Komponens(l.komponens);
    sz << " (";
    if (!l.indokolt) sz << kHosszuLanc;
    for (std::size_t i = 0; i < l.fuggosegek.size(); ++i) {
      if (i > 0) sz << "; ";
      Jelentes::Fuggoseg::Hivatkozott const& h = f.Hivatkozas(l.fuggosegek[i]);
      sz.Fd(h.bal, h.jobb);
    }
    sz << ")";
    if (zKell) sz << "; Z = ";
    if (zKell) sz.Halmaz(z);
    sz.Kesz();
  }
}

// t1 (1 everywhere) and t2 (1 on `egyenlo`, 2 elsewhere) on one
// component's names.
void Vetulet(Szerkeszto& sz, Jelentes::Komponens const& r, int sorszam,
             std::vector<char> const& egyenlo) {
  sz.Uj(Blokk::Fajta::kPont, 3, kTablaAlatta + 1).Komponens(sorszam) << " = ";
  sz.Halmaz(r.nevek) << ": ";
  auto const sor = [&](bool t2) {
    sz << "(";
    for (std::size_t i = 0; i < r.nevek.size(); ++i) {
      if (i > 0) sz << ", ";
      sz << (!t2 || egyenlo[static_cast<std::size_t>(r.nevek[i])] ? "1" : "2");
    }
    sz << ")";
  };
  bool const mind = std::all_of(r.nevek.begin(), r.nevek.end(), [&](int c) {
    return egyenlo[static_cast<std::size_t>(c)] != 0;
  });
  sz << (mind ? "t1 = t2 = " : "t1 = ");
  sor(false);
  if (mind) {
    sz.Kesz();
    return;
  }
  sz << ", t2 = ";
  sor(true);
  sz.Kesz();
}

void Vetuletek(Szerkeszto& sz,
               std::vector<Jelentes::Komponens> const& komponensek,
               std::vector<int> const& egyenloNevek) {
  if (komponensek.empty()) return;
  std::vector<char> egyenlo(sz.nevtar().nevek.size(), 0);
  for (int c : egyenloNevek) egyenlo[static_cast<std::size_t>(c)] = 1;
  (Alatta(sz) << kVetuletek).Kesz();
  std::size_t const db = std::min(komponensek.size(), kVetuletHatar);
  for (std::size_t r = 0; r < db; ++r)
    Vetulet(sz, komponensek[r], static_cast<int>(r), egyenlo);
  if (db < komponensek.size()) {
    sz.Uj(Blokk::Fajta::kPont, 3, kTablaAlatta + 1) << kTovabbiKomponens;
    sz.Darab(static_cast<long long>(komponensek.size() - db),
             kTovabbiKomponens1, kTovabbiKomponensN)
        .Kesz();
  }
}

// Two rows over every name, equal on the final Z and different elsewhere:
// a table while it is small (and its projections onto the components),
// else the two groups of names.
void Ellenpelda(Szerkeszto& sz, Jelentes::Fuggoseg const& f,
                std::vector<Jelentes::Komponens> const& komponensek) {
  std::size_t const nevDb = sz.nevtar().nevek.size();
  KetSor const k = ::Ellenpelda(nevDb, f.levezetes.z);
  if (nevDb <= static_cast<std::size_t>(kTabloHatar)) {
    (Alatta(sz) << kEllenpelda).Kesz();
    KetSorTabla(sz, k.egyenlo, 3, kTablaAlatta);
    Vetuletek(sz, komponensek, k.egyenlo);
  } else {
    Alatta(sz) << kEllenpeldaEgyezik;
    sz.Halmaz(k.egyenlo) << kEllenpeldaKulonbozik;
    sz.Halmaz(k.kulonbozo).Kesz();
  }
  Alatta(sz) << kEllenpeldaMert;
  (sz.Fd(f.bal, f.jobb) << ".").Kesz();
}

void Elveszett(Szerkeszto& sz, Jelentes::Fuggoseg const& f,
               std::vector<Jelentes::Komponens> const& komponensek, bool nyom) {
  (sz << kElveszett).Kesz();
  if (nyom) Lepesek(sz, f);
  Alatta(sz) << kVegsoZ;
  sz.Halmaz(f.levezetes.z).Kesz();
  Alatta(sz) << kHianyzik;
  sz.Nevek(f.levezetes.hianyzo).Kesz();
  Ellenpelda(sz, f, komponensek);
}

void Megmaradt(Szerkeszto& sz, Jelentes::Fuggoseg const& f, bool nyom) {
  sz << kMegmarad << ", ";
  switch (f.mod) {
    case Jelentes::Mod::kTrivialis:
      (sz << kTrivialis).Kesz();
      return;
    case Jelentes::Mod::kKomponens:
      sz << kKomponensben;
      NevelovelKomponens(sz, f.komponens);
      (sz << kKomponensbenVege).Kesz();
      return;
    case Jelentes::Mod::kLepesek:
      sz << kLepesben;
      sz.Darab(static_cast<long long>(nyom ? f.levezetes.lepesek.size()
                                           : f.rovid.size()),
               kLepesbenVege1, kLepesbenVegeN)
          .Kesz();
      if (nyom)
        Lepesek(sz, f);
      else
        Rovid(sz, f);
      return;
  }
}

}  // namespace

void NevelovelKomponens(Szerkeszto& sz, int r) {
  if (sz.nyelv() == Nyelv::kMagyar)
    sz << Nevelo(sz.nevtar().komponensek[static_cast<std::size_t>(r)]) << " ";
  sz.Komponens(r);
}

void KetSorTabla(Szerkeszto& sz, std::vector<int> const& egyenloNevek,
                 int szint, int behuzas) {
  std::size_t const nevDb = sz.nevtar().nevek.size();
  sz.Tabla(szint, behuzas).Sor() << "";
  for (std::size_t a = 0; a < nevDb; ++a) sz.Nev(static_cast<int>(a));
  sz.Sor() << "t1";
  for (std::size_t a = 0; a < nevDb; ++a) sz << "1";
  sz.Sor() << "t2";
  std::size_t e = 0;  // the next of the equal names
  for (std::size_t a = 0; a < nevDb; ++a) {
    bool const egyenlo = e < egyenloNevek.size() &&
                         static_cast<std::size_t>(egyenloNevek[e]) == a;
    e += egyenlo ? 1 : 0;
    sz << (egyenlo ? "1" : "2");
  }
  sz.Kesz();
}

void SorHivatkozas(Szerkeszto& sz, int sor) {
  sz << kSorElott;
  sz.Szam(sor) << kSorUtan;
}

void FuggosegBlokk(Szerkeszto& sz, Jelentes::Fuggoseg const& f,
                   std::vector<Jelentes::Komponens> const& komponensek,
                   bool nyom) {
  sz.Uj(Blokk::Fajta::kPont, 1, kSor, f.index + 1).Fd(f.bal, f.jobb);
  SorHivatkozas(sz, f.sor);
  sz << ": ";
  if (f.megorzott)
    Megmaradt(sz, f, nyom);
  else
    Elveszett(sz, f, komponensek, nyom);
}
