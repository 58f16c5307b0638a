#include "felbontasellenorzo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "komponenselemzo.h"
#include "referencia.h"
#include "segito.h"
#include "vizsgareferencia.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;
using Orzes = FelbontasKeres::Orzes;

// The ids of the components, each written as "A,B" and separated by
// spaces ("" for none).
std::vector<std::vector<int>> Komponensek(SzovegesFeladat const& p,
                                          std::string const& leiras) {
  std::vector<std::vector<int>> v;
  std::size_t i = 0;
  while (i < leiras.size()) {
    std::size_t const vege = std::min(leiras.find(' ', i), leiras.size());
    v.push_back(p.Ids(leiras.substr(i, vege - i)));
    i = vege + 1;
  }
  return v;
}

// Each lost dependency as "position:Z/missing" (from 1, names by commas),
// separated by spaces.
std::string Elveszettek(SzovegesFeladat const& p,
                        FelbontasEllenorzes const& e) {
  std::string s;
  for (Veszteseg const& l : e.elveszett)
    s += (s.empty() ? "" : " ") + std::to_string(l.index + 1) + ":" +
         p.Nevek(l.z) + "/" + p.Nevek(l.hianyzo);
  return s;
}

struct EllenorzesEset {
  char const* nev;
  char const* bemenet;
  bool sajatok;
  char const* tovabbiak;  // components, see Komponensek
  char const* fedetlen;
  bool vesztesegmentes;
  char const* elveszett;  // see Elveszettek
};

// Worked out by hand from the definitions: the chase on the rows of the
// components, the sweeps for each dependency not held by one component.
EllenorzesEset const kEsetek[] = {
    // The textbook's street, city, zip: the split on zip -> city is lossless
    // and loses city, street -> zip, which no sweep can reach.
    {"OwnComponentsLoseOne",
     "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n", true, "", "",
     true, "1:City,Street/Zip"},
    // The same with the lost dependency's component added.
    {"OwnWithAComponentAdded",
     "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n", true,
     "City,Street,Zip", "", true, ""},
    // In place of the input's: a chain split at its links keeps both and
    // joins back.
    {"NewDecomposition", "A,B,C\n\nA->B\nB->C\n", false, "A,B B,C", "", true,
     ""},
    // A name left out of every component: the join cannot give it back.
    {"NameInNoComponent", "A,B,C\n\nA->B\n", false, "A,B", "C", false, ""},
    // Two components sharing nothing that determines either: lossy, and
    // the dependency across them lost with Z its left side.
    {"LossyAndLosing", "A,B,C\n\nA->C\n", false, "A,B B,C", "", false, "1:A/C"},
    // No component at all: every name is left out, a trivial dependency is
    // never lost.
    {"NoComponents", "A,B\n\nA->A\nA->B\n", false, "", "A,B", false, "2:A/B"},
};

class EllenorzesTest : public TestWithParam<EllenorzesEset> {};

TEST_P(EllenorzesTest, FindsWhatTheDefinitionsSay) {
  EllenorzesEset const& e = GetParam();
  SzovegesFeladat const p(e.bemenet);
  FelbontasEllenorzes const ki = FelbontasEllenoriz(
      p.F(), {e.sajatok, Komponensek(p, e.tovabbiak)}, FelbontasKeres{});
  EXPECT_EQ(p.Nevek(ki.fedetlen), e.fedetlen);
  EXPECT_EQ(ki.osszekapcsolas.vesztesegmentes, e.vesztesegmentes);
  EXPECT_EQ(Elveszettek(p, ki), e.elveszett);
  EXPECT_EQ(ki.megorzi, std::string(e.elveszett).empty());
  EXPECT_FALSE(ki.vizsga);
}

INSTANTIATE_TEST_SUITE_P(Esetek, EllenorzesTest, ValuesIn(kEsetek));

// A lost dependency's counterexample agrees on Z and differs elsewhere,
// each in id order; only when asked for.
TEST(EllenpeldaTest, AgreesOnZDiffersElsewhere) {
  SzovegesFeladat const p("A,B\nB,C\nD\n\nA->C\n");
  FelbontasKeres keres;
  keres.ellenpeldak = true;
  FelbontasEllenorzes const e = FelbontasEllenoriz(p.F(), {}, keres);
  ASSERT_EQ(e.elveszett.size(), 1u);
  EXPECT_EQ(p.Nevek(e.elveszett[0].ellenpelda.egyenlo), "A");
  EXPECT_EQ(p.Nevek(e.elveszett[0].ellenpelda.kulonbozo), "B,C,D");
  EXPECT_TRUE(FelbontasEllenoriz(p.F(), {}, FelbontasKeres{})
                  .elveszett[0]
                  .ellenpelda.egyenlo.empty());
  KetSor const k = Ellenpelda(5, {3, 1});
  EXPECT_EQ(k.egyenlo, (std::vector<int>{1, 3}));
  EXPECT_EQ(k.kulonbozo, (std::vector<int>{0, 2, 4}));
}

// Only what is asked for is worked out: without the chase its answer
// stays as made, while the names left out are still listed; the verdict
// alone lists no dependency.
TEST(KeresTest, DoesOnlyWhatIsAskedFor) {
  SzovegesFeladat const p("A,B\nC\n\nA->C\n");
  FelbontasKeres keres;
  keres.osszekapcsolas = false;
  keres.orzes = Orzes::kItelet;
  FelbontasEllenorzes const e =
      FelbontasEllenoriz(p.F(), {false, {{0}}}, keres);
  EXPECT_EQ(p.Nevek(e.fedetlen), "B,C");
  EXPECT_FALSE(e.osszekapcsolas.vesztesegmentes);
  EXPECT_TRUE(e.osszekapcsolas.fedetlen.empty());
  EXPECT_FALSE(e.megorzi);
  EXPECT_TRUE(e.elveszett.empty());
  keres.orzes = Orzes::kNem;
  EXPECT_FALSE(FelbontasEllenoriz(p.F(), {true, {{0, 2}}}, keres).megorzi);
  keres.orzes = Orzes::kItelet;
  EXPECT_TRUE(FelbontasEllenoriz(p.F(), {true, {{0, 2}}}, keres).megorzi);
}

// A random decomposition of p's names: the input's own (mag % 3 == 0),
// the input's with one or two more, or one to four in place of them; each
// component a nonempty run of distinct names in random order.
FelbontasKomponensei VeletlenFelbontas(SzovegesFeladat const& p,
                                       std::uint32_t mag) {
  std::mt19937 g(mag * 7919u);
  int const n = p.F().NevDb();
  FelbontasKomponensei k;
  k.sajatok = mag % 3 != 2;
  int const db =
      mag % 3 == 0 ? 0 : 1 + static_cast<int>(g() % (k.sajatok ? 2 : 4));
  for (int r = 0; r < db; ++r) {
    std::vector<int> nevek(static_cast<std::size_t>(n));
    for (int a = 0; a < n; ++a) nevek[static_cast<std::size_t>(a)] = a;
    std::shuffle(nevek.begin(), nevek.end(), g);
    nevek.resize(1 + g() % static_cast<std::uint32_t>(n));
    k.tovabbiak.push_back(nevek);
  }
  return k;
}

// The components checked, as the reference takes them: sets of names.
std::vector<Halmaz> Halmazok(SzovegesFeladat const& p,
                             FelbontasKomponensei const& k) {
  std::vector<Halmaz> v;
  if (k.sajatok) v = p.E().Felbontas();
  for (std::vector<int> const& r : k.tovabbiak) {
    Nevsor nevek;
    for (int a : r) nevek.emplace_back(p.F().Nev(a));
    v.push_back(H(nevek));
  }
  return v;
}

Nevsor Rendezve(Nevsor v) {
  std::sort(v.begin(), v.end());
  return v;
}

Nevsor Nevei(SzovegesFeladat const& p, std::vector<int> const& ids) {
  Nevsor v;
  for (int a : ids) v.emplace_back(p.F().Nev(a));
  return v;
}

// Every way the check of `k` disagrees with the literal chase and sweeps
// and with the brute-force exam, one per line.
std::string Elteres(SzovegesFeladat const& p, FelbontasKomponensei const& k,
                    FelbontasEllenorzes const& e) {
  std::string hiba;
  std::vector<Halmaz> const r = Halmazok(p, k);
  FuggosegiHalmaz const& F = p.E().Fuggosegek();
  Halmaz mind;
  for (Halmaz const& komponens : r) mind = Unio(mind, komponens);
  Nevsor fedetlen;
  for (int a = 0; a < p.F().NevDb(); ++a)
    if (!mind.Eleme(std::string(p.F().Nev(a))))
      fedetlen.emplace_back(p.F().Nev(a));
  if (Nevei(p, e.fedetlen) != fedetlen) hiba += "names in no component\n";
  // The reference's tableau has a column only for the names it is shown;
  // a name of the schema in no component has no `a` to reach.
  if (e.osszekapcsolas.vesztesegmentes !=
      (fedetlen.empty() && ReferenciaKerges(r, F).sor >= 0))
    hiba += "lossless\n";
  std::size_t i = 0;
  for (int d = 0; d < F.Elemszam(); ++d) {
    ReferenciaFuggoseg const rf = ReferenciaLevezetes(r, F, F.Elemek(d));
    if (rf.megorzott) continue;
    if (i == e.elveszett.size() || e.elveszett[i].index != d) {
      hiba += "lost " + std::to_string(d) + " not listed\n";
      continue;
    }
    Veszteseg const& l = e.elveszett[i++];
    if (Rendezve(Nevei(p, l.z)) != Rendezve(rf.z)) hiba += "final Z\n";
    if (Nevei(p, l.hianyzo) != rf.hianyzo) hiba += "missing\n";
    if (l.bal != p.F().BalMasolat(d) || l.jobb != p.F().JobbMasolat(d))
      hiba += "sides\n";
    std::vector<int> z = l.z;
    std::sort(z.begin(), z.end());
    if (l.ellenpelda.egyenlo != z ||
        l.ellenpelda.egyenlo.size() + l.ellenpelda.kulonbozo.size() !=
            static_cast<std::size_t>(p.F().NevDb()))
      hiba += "counterexample\n";
  }
  if (i != e.elveszett.size()) hiba += "kept ones listed as lost\n";
  if (e.megorzi != e.elveszett.empty()) hiba += "verdict\n";
  KisFeladat kp = KisFeladatbol(p.F());
  kp.komponensek.clear();
  for (Halmaz const& komponens : r) {
    std::uint32_t bitek = 0;
    for (int a = 0; a < p.F().NevDb(); ++a)
      if (komponens.Eleme(std::string(p.F().Nev(a)))) bitek |= 1u << a;
    kp.komponensek.push_back(bitek);
  }
  if (!e.vizsga) return hiba + "no exam\n";
  return hiba + VizsgaElteres(kp, *e.vizsga, 100, true);
}

// On random small problems and random decompositions (the input's own,
// extended, or new), the check agrees with the literal reference and the
// brute force on everything it reports.
TEST(FelbontasKulonbsegTest, AgreesWithTheReferenceAndTheBruteForce) {
  int vesztesegmentes = 0;
  int veszito = 0;
  for (std::uint32_t mag = 1; mag <= 900; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 2 + mag % 6);
    SCOPED_TRACE(bemenet);
    SzovegesFeladat const p(bemenet);
    FelbontasKomponensei const k = VeletlenFelbontas(p, mag);
    FelbontasKeres keres;
    keres.ellenpeldak = true;
    keres.vizsga = VizsgaKeret{};
    FelbontasEllenorzes const e = FelbontasEllenoriz(p.F(), k, keres);
    EXPECT_EQ(Elteres(p, k, e), "")
        << "components " << k.sajatok << "+" << k.tovabbiak.size();
    vesztesegmentes += e.osszekapcsolas.vesztesegmentes ? 1 : 0;
    veszito += e.elveszett.empty() ? 0 : 1;
  }
  // Both answers of each question are reached.
  EXPECT_GT(vesztesegmentes, 100);
  EXPECT_LT(vesztesegmentes, 800);
  EXPECT_GT(veszito, 100);
  EXPECT_LT(veszito, 800);
}

// On an analyser whose budget other pieces share, only the components
// from the first asked for are analysed, each as the brute force finds
// it, and what they leave out is named by position in the whole list.
TEST(FelbontasKulonbsegTest, SharedAnalyserAnalysesOnlyTheRest) {
  for (std::uint32_t mag = 1; mag <= 300; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 2 + mag % 6);
    SCOPED_TRACE(bemenet);
    SzovegesFeladat const p(bemenet);
    FelbontasKomponensei k = VeletlenFelbontas(p, mag * 3 + 1);
    KomponensElemzo elemzo(p.F(), VizsgaKeret{}, 100);
    Vizsga u;
    elemzo.UVizsgal(u);
    FelbontasKeres keres;
    keres.orzes = Orzes::kNem;
    keres.vizsga = VizsgaKeret{};
    keres.elemzo = &elemzo;
    keres.vizsgaltTol = p.F().KomponensDb();
    FelbontasEllenorzes const e = FelbontasEllenoriz(p.F(), k, keres);
    ASSERT_TRUE(e.vizsga);
    ASSERT_EQ(e.vizsga->komponensek.size(), k.tovabbiak.size());
    EXPECT_TRUE(e.vizsga->kihagyasok.empty());
    EXPECT_FALSE(e.vizsga->kulcsok);
    for (std::size_t s = 0; s < k.tovabbiak.size(); ++s) {
      Vizsga egy = u;
      egy.komponensek = {e.vizsga->komponensek[s]};
      KisFeladat kp = KisFeladatbol(p.F());
      std::uint32_t bitek = 0;
      for (int a : k.tovabbiak[s]) bitek |= 1u << a;
      kp.komponensek = {bitek};
      EXPECT_EQ(VizsgaElteres(kp, egy, 100, true), "") << "component " << s;
    }
  }
  SzovegesFeladat const p("A,B,C,D,E,F\n\nA->B\nB->C\nC->D\nD->E\nE->F\n");
  VizsgaKeret keret;
  keret.munka = 3;
  KomponensElemzo elemzo(p.F(), keret, 100);
  Vizsga u;
  elemzo.UVizsgal(u);
  FelbontasKeres keres;
  keres.osszekapcsolas = false;
  keres.orzes = Orzes::kNem;
  keres.vizsga = keret;
  keres.elemzo = &elemzo;
  keres.vizsgaltTol = 1;
  FelbontasEllenorzes const e =
      FelbontasEllenoriz(p.F(), {true, {{0, 1, 2}, {3, 4, 5}}}, keres);
  ASSERT_FALSE(e.vizsga->kihagyasok.empty());
  for (Kihagyas const& h : e.vizsga->kihagyasok) {
    EXPECT_GE(h.komponens, 1);
    EXPECT_LE(h.komponens, 2);
  }
}

}  // namespace
