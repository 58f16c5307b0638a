#include "ajanlatok.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "csaladok.h"
#include "jelentes.h"
#include "referencia.h"
#include "segito.h"
#include "vizsgareferencia.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

Jelentes Jelentese(SzovegesFeladat const& p, VizsgaKeret keret = {}) {
  JelentesKeres k;
  k.vizsga = keret;
  return JelentesKeszit(p.E(), false, {}, k);
}

// The input with `komponensek` (ids of p's names) in place of its own.
std::string Csere(SzovegesFeladat const& p, std::string const& bemenet,
                  std::vector<std::vector<int>> const& komponensek) {
  std::string s;
  for (std::vector<int> const& r : komponensek) s += p.Nevek(r) + "\n";
  return s + bemenet.substr(bemenet.find("\n\n") + 1);
}

// What the literal chase and sweeps say of a decomposition, read afresh
// from its own input: lossless, and the positions of the lost ones.
struct Igazsag {
  bool vesztesegmentes;
  std::vector<int> elveszett;
};
Igazsag Igazi(std::string const& bemenet) {
  SzovegesFeladat const q(bemenet);
  Elemzo const& e = q.E();
  Igazsag i{ReferenciaKerges(e.Felbontas(), e.Fuggosegek()).sor >= 0, {}};
  for (int d = 0; d < e.Fuggosegek().Elemszam(); ++d)
    if (!ReferenciaLevezetes(e.Felbontas(), e.Fuggosegek(),
                             e.Fuggosegek().Elemek(d))
             .megorzott)
      i.elveszett.push_back(d);
  return i;
}

// The exam of `v`'s schema with `komponensek` for its components, the
// pieces they lack listed as left out: the brute force then checks every
// piece they have.
Vizsga AjanlatVizsgaja(Vizsga const& v,
                       std::vector<KomponensVizsga> const& komponensek) {
  Vizsga va = v;
  va.komponensek = komponensek;
  va.kihagyasok.clear();
  for (Kihagyas const& k : v.kihagyasok)
    if (k.komponens < 0) va.kihagyasok.push_back(k);
  for (std::size_t i = 0; i < komponensek.size(); ++i) {
    int const r = static_cast<int>(i);
    KomponensVizsga const& kv = komponensek[i];
    if (!kv.fedes) va.kihagyasok.push_back({Darab::kKomponensFedes, r, 0});
    if (!kv.kulcsok || !kv.kulcsok->teljes)
      va.kihagyasok.push_back({Darab::kKomponensKulcsok, r, 0});
    if (!kv.normalForma) va.kihagyasok.push_back({Darab::kNormalForma, r, 0});
  }
  return va;
}

// Every way a proposal disagrees with the brute force: its claims of
// losslessness and of what it loses, each component's cover, keys and
// form (none holds another), and the form it promises (`cel`) or better
// everywhere.
std::string Elteres(SzovegesFeladat const& p, std::string const& bemenet,
                    Vizsga const& v, Ellenorzott const& e, NormalForma cel) {
  std::string hiba;
  std::string const q = Csere(p, bemenet, e.ajanlat.komponensek);
  Igazsag const igazi = Igazi(q);
  if (!e.vesztesegmentes || !igazi.vesztesegmentes) hiba += "lossy\n";
  std::vector<int> elveszett;
  for (Veszteseg const& l : e.elveszett) elveszett.push_back(l.index);
  if (elveszett != igazi.elveszett) hiba += "lost differ\n";
  KisFeladat kp = KisFeladatbol(p.F());
  kp.komponensek.clear();
  for (std::vector<int> const& r : e.ajanlat.komponensek) {
    std::uint32_t bitek = 0;
    for (int a : r) bitek |= std::uint32_t{1} << a;
    kp.komponensek.push_back(bitek);
  }
  hiba += VizsgaElteres(kp, AjanlatVizsgaja(v, e.ajanlat.vizsgak), 100, false);
  for (KomponensVizsga const& kv : e.ajanlat.vizsgak)
    if (!kv.normalForma || *kv.normalForma < cel) hiba += "below the form\n";
  return hiba;
}

// On random small problems that need repair, every proposal holds up
// against the brute force: the synthesis is lossless, keeps everything and
// is in 3NF, the BCNF decomposition lossless and in BCNF, each loses what
// it says; the suggestions' forms are right, and the key, when suggested,
// makes the suggestion lossless.
TEST(AjanlatokKulonbsegTest, EveryProposalHoldsUpAgainstTheBruteForce) {
  int javitott = 0;
  int veszito = 0;
  for (std::uint32_t mag = 1; mag <= 800; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 2 + mag % 7);
    SCOPED_TRACE(bemenet);
    SzovegesFeladat const p(bemenet);
    Jelentes const j = Jelentese(p);
    ASSERT_TRUE(j.vizsga);
    EXPECT_EQ(j.javitasok.has_value(),
              JavitasKell(p.F().NevDb(), j.osszekapcsolas.vesztesegmentes,
                          j.elveszett, *j.vizsga));
    if (!j.javitasok) continue;
    ++javitott;
    Javitasok const& jv = *j.javitasok;
    EXPECT_TRUE(jv.kihagyasok.empty());
    ASSERT_TRUE(jv.szintezis);
    ASSERT_TRUE(jv.bcnf);
    EXPECT_EQ(Elteres(p, bemenet, *j.vizsga, *jv.szintezis, NormalForma::k3NF),
              "");
    EXPECT_TRUE(jv.szintezis->elveszett.empty());
    EXPECT_EQ(Elteres(p, bemenet, *j.vizsga, *jv.bcnf, NormalForma::kBCNF), "");
    if (!jv.bcnf->elveszett.empty()) ++veszito;

    Ellenorzott javaslat;
    std::vector<std::vector<int>> kiegeszitett;
    for (int r = 0; r < p.F().KomponensDb(); ++r)
      kiegeszitett.push_back(p.F().KomponensMasolat(r));
    for (Jelentes::Javaslat const& s : j.javaslatok) {
      javaslat.ajanlat.komponensek.push_back(s.nevek);
      kiegeszitett.push_back(s.nevek);
    }
    javaslat.ajanlat.vizsgak = jv.javaslatVizsgak;
    // Only the forms are compared: suggestions may overlap.
    for (std::vector<int>& r : javaslat.ajanlat.komponensek)
      std::sort(r.begin(), r.end());
    KisFeladat kp = KisFeladatbol(p.F());
    for (std::size_t s = 0; s < jv.javaslatVizsgak.size(); ++s) {
      std::uint32_t bitek = 0;
      for (int a : javaslat.ajanlat.komponensek[s]) bitek |= 1u << a;
      kp.komponensek = {bitek};
      EXPECT_EQ(
          VizsgaElteres(kp, AjanlatVizsgaja(*j.vizsga, {jv.javaslatVizsgak[s]}),
                        100, true),
          "")
          << "suggestion " << s;
    }
    bool const kiegeszitveVm =
        Igazi(Csere(p, bemenet, kiegeszitett)).vesztesegmentes;
    EXPECT_EQ(jv.kulcs.has_value(), !kiegeszitveVm);
    if (jv.kulcs) {
      kiegeszitett.push_back(*jv.kulcs);
      EXPECT_TRUE(Igazi(Csere(p, bemenet, kiegeszitett)).vesztesegmentes);
      EXPECT_TRUE(jv.kulcsszalVesztesegmentes);
    }
  }
  // The random problems reach both kinds of BCNF decomposition.
  EXPECT_GT(javitott, 300);
  EXPECT_GT(veszito, 20);
}

// With a budget too small for anything, the repairs say so and never
// show a proposal they could not finish.
TEST(AjanlatokKulonbsegTest, ATinyBudgetLeavesOutNeverMisleads) {
  for (std::uint32_t mag = 1; mag <= 300; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 8);
    SCOPED_TRACE(bemenet);
    SzovegesFeladat const p(bemenet);
    VizsgaKeret keret;
    keret.munka = 5 + mag % 60;
    Jelentes const j = Jelentese(p, keret);
    if (!j.javitasok) continue;
    Javitasok const& jv = *j.javitasok;
    auto const listazott = [&](Darab mi) {
      for (Kihagyas const& k : jv.kihagyasok)
        if (k.mi == mi) return true;
      return false;
    };
    EXPECT_EQ(!jv.szintezis, listazott(Darab::kSzintezis));
    EXPECT_EQ(!jv.bcnf, listazott(Darab::kBcnf));
    if (jv.bcnf) {
      EXPECT_EQ(Elteres(p, bemenet, *j.vizsga, *jv.bcnf, NormalForma::kBCNF),
                "");
    }
    if (jv.szintezis) {
      // Its components stand whatever the budget; a form not computed is
      // listed, one computed is right.
      Ellenorzott e = *jv.szintezis;
      for (std::size_t i = 0; i < e.ajanlat.vizsgak.size(); ++i)
        EXPECT_EQ(!e.ajanlat.vizsgak[i].normalForma,
                  std::any_of(jv.kihagyasok.begin(), jv.kihagyasok.end(),
                              [i](Kihagyas const& k) {
                                return k.mi == Darab::kSzintezisForma &&
                                       k.komponens == static_cast<int>(i);
                              }));
      EXPECT_TRUE(e.vesztesegmentes);
      EXPECT_TRUE(e.elveszett.empty());
    }
  }
}

std::string Komponensek(SzovegesFeladat const& p, Ellenorzott const& e) {
  std::string s;
  for (std::vector<int> const& r : e.ajanlat.komponensek)
    s += (s.empty() ? "" : " ") + p.Nevek(r);
  return s;
}

std::string Elveszettek(Ellenorzott const& e) {
  std::string s;
  for (Veszteseg const& l : e.elveszett)
    s += (s.empty() ? "" : ",") + std::to_string(l.index + 1);
  return s;
}

struct TankonyviEset {
  char const* nev;
  char const* bemenet;
  char const* szintezis;  // components, names in the schema's order
  char const* bcnf;
  char const* bcnfVeszit;  // dependencies it loses, from 1
};

// Published exercises: the synthesis as the books give it (the same
// components, in the order of the cover); the BCNF decomposition as the
// splitting rule makes it, checked by hand against the books' answers.
TankonyviEset const kTankonyv[] = {
    // Ullman-Widom: street, city -> zip; zip -> city. BCNF must lose the
    // first; the synthesis keeps the whole schema, in 3NF.
    {"StreetCityZip", "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n",
     "Street,Zip,City", "Zip,City Street,Zip", "1"},
    // Silberschatz: the cover A -> BC, B -> C, A -> B, AB -> C reduces to
    // A -> B, B -> C.
    {"SilberschatzCanonicalCover", "A,B\nB\n\nA->B,C\nB->C\nA->B\nA,B->C\n",
     "A,B B,C", "B,C A,B", ""},
    // Silberschatz's R(A..E) with A -> BC, CD -> E, B -> D, E -> A: the
    // synthesis is (A,B,C), (C,D,E), (B,D), (E,A), the first holding the
    // key A; BCNF splits on B -> D, the one violation, into (B,D) and
    // (A,B,C,E), and loses CD -> E.
    {"SilberschatzFiveNames", "A,B,C\nC,D,E\n\nA->B,C\nC,D->E\nB->D\nE->A\n",
     "A,B,C C,D,E B,D A,E", "B,D A,B,C,E", "2"},
    // No group of the cover holds a key of the schema: A, C is added.
    {"KeyAddedWhenNoComponentHoldsOne", "A,B\nC\n\nA->B\n", "A,B A,C",
     "A,B A,C", ""},
    // A chain whose middle link goes: 3NF keeps it.
    {"ChainSplitOnTheFirstLink", "A,B,C,D\nD\n\nA->B\nB->C\n", "A,B B,C A,D",
     "B,C A,B A,D", ""},
};

class TankonyvTest : public TestWithParam<TankonyviEset> {};

TEST_P(TankonyvTest, GivesThePublishedProposals) {
  TankonyviEset const& e = GetParam();
  SzovegesFeladat const p(e.bemenet);
  Jelentes const j = Jelentese(p);
  ASSERT_TRUE(j.javitasok);
  ASSERT_TRUE(j.javitasok->szintezis);
  ASSERT_TRUE(j.javitasok->bcnf);
  EXPECT_EQ(Komponensek(p, *j.javitasok->szintezis), e.szintezis);
  EXPECT_EQ(Komponensek(p, *j.javitasok->bcnf), e.bcnf);
  EXPECT_EQ(Elveszettek(*j.javitasok->bcnf), e.bcnfVeszit);
  EXPECT_EQ(Elveszettek(*j.javitasok->szintezis), "");
}

INSTANTIATE_TEST_SUITE_P(Tankonyv, TankonyvTest, ValuesIn(kTankonyv));

// A decomposition that is lossless, keeps everything and is in 3NF needs
// no repair; one component below 3NF is enough to need it.
// A schema of 20,000 names in windows: both BCNF splits run out of their
// budget, and the 3NF synthesis, lossless and all of it in BCNF, is the
// BCNF decomposition, saying why.
TEST(AjanlatokTest, TheSynthesisIsTheBcnfDecompositionWhenTheSplitsRunOut) {
  SzovegesFeladat const p(Ut(20000, 2000));
  Jelentes const j = Jelentese(p);
  ASSERT_TRUE(j.javitasok);
  Javitasok const& jv = *j.javitasok;
  ASSERT_TRUE(jv.szintezis);
  ASSERT_TRUE(jv.bcnf);
  EXPECT_TRUE(jv.bcnf->ajanlat.szintezisbol);
  EXPECT_EQ(jv.bcnf->ajanlat.komponensek, jv.szintezis->ajanlat.komponensek);
  EXPECT_TRUE(jv.bcnf->vesztesegmentes);
  EXPECT_TRUE(jv.bcnf->elveszett.empty());
  for (KomponensVizsga const& k : jv.bcnf->ajanlat.vizsgak)
    EXPECT_EQ(k.normalForma, NormalForma::kBCNF);
  for (Kihagyas const& k : jv.kihagyasok) EXPECT_NE(k.mi, Darab::kBcnf);
}

TEST(JavitasKellTest, OnlyWhenLossyLosingOrBelow3NF) {
  SzovegesFeladat const jo("A,B\nB,C\n\nA->B\nB->C\n");
  EXPECT_FALSE(Jelentese(jo).javitasok);
  SzovegesFeladat const masodik("A,B,C\n\nA->B\nB->C\n");
  EXPECT_TRUE(Jelentese(masodik).javitasok);
  SzovegesFeladat const ures("\n");
  EXPECT_FALSE(Jelentese(ures).javitasok);
}

}  // namespace
