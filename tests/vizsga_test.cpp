#include "vizsga.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "csaladok.h"
#include "segito.h"
#include "vizsgareferencia.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

TEST(VizsgaKulonbsegTest, AgreesWithTheBruteForceOnSmallProblems) {
  for (std::uint32_t mag = 1; mag <= 600; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 2 + mag % 7);
    SzovegesFeladat const p(bemenet);
    Vizsga const v = Vizsgal(p.F(), VizsgaKeret{});
    EXPECT_EQ(VizsgaElteres(KisFeladatbol(p.F()), v, 100, true), "") << bemenet;
  }
}

// The small problems' components are all within the bound of the
// projection by closures of subsets; with the bound lowered, the bigger
// ones go to resolution, and with it at 0 every one does.
TEST(VizsgaKulonbsegTest, ResolutionAgreesOnComponentsOverTheBound) {
  for (std::uint32_t mag = 1; mag <= 300; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 2 + mag % 7);
    SzovegesFeladat const p(bemenet);
    for (int kis : {0, 3}) {
      VizsgaKeret keret;
      keret.kisKomponens = kis;
      Vizsga const v = Vizsgal(p.F(), keret);
      EXPECT_EQ(VizsgaElteres(KisFeladatbol(p.F()), v, 100, true), "")
          << bemenet << "bound " << kis;
    }
  }
}

// Every piece of an analysis as text: U's keys, prime names and cover,
// each component's cover, keys, form and witness, and what was left out.
std::string Minden(SzovegesFeladat const& p, Vizsga const& v);

// A small random problem with a path of eight more names hanging off A
// (and, for a third of them, leading back to B), and windows of that path
// as components (for a fifth of them, A with the whole path): the parts
// of F the components need are small against F.
std::string UttalBemenet(std::uint32_t mag) {
  std::string const alap = KisVeletlenBemenet(mag, 2 + mag % 7);
  std::size_t const hatar = alap.find("\n\n");
  std::string s = alap.substr(0, hatar + 1) + "p2,p3,p4\np4,p5,p6,p7\n";
  if (mag % 2 == 0) s += "A,p0,p1\n";
  // Nine names: above the bound up to which the subsets are enumerated.
  if (mag % 5 == 0) s += "A,p0,p1,p2,p3,p4,p5,p6,p7\n";
  s += alap.substr(hatar + 1) + "A->p0\n";
  for (int i = 0; i < 7; ++i)
    s += "p" + std::to_string(i) + "->p" + std::to_string(i + 1) + "\n";
  if (mag % 3 == 0) s += "p7->B\n";
  return s;
}

// The closures over the part of F a component needs give what those over
// all of F give, piece by piece, and what the brute force gives.
TEST(VizsgaKulonbsegTest, ThePartOfFAComponentNeedsAgreesWithAllOfF) {
  for (std::uint32_t mag = 1; mag <= 400; ++mag) {
    std::string const bemenet = UttalBemenet(mag);
    SzovegesFeladat const p(bemenet);
    for (std::uint64_t munka : {std::uint64_t{3'000'000}, std::uint64_t{60}}) {
      VizsgaKeret teljes{munka};
      teljes.lenyegesResz = false;
      Vizsga const v = Vizsgal(p.F(), VizsgaKeret{munka});
      Vizsga const w = Vizsgal(p.F(), teljes);
      EXPECT_EQ(VizsgaElteres(KisFeladatbol(p.F()), v, 100, munka > 60), "")
          << bemenet;
      // On a tight budget the part may answer more, never otherwise.
      if (munka > 60) {
        EXPECT_EQ(Minden(p, v), Minden(p, w)) << bemenet;
      }
    }
  }
}

TEST(VizsgaKulonbsegTest, ATinyBudgetLeavesOutNeverMisleads) {
  for (std::uint32_t mag = 1; mag <= 300; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 8);
    SzovegesFeladat const p(bemenet);
    for (std::uint64_t munka : {1, 5, 30, 200, 2000}) {
      Vizsga const v = Vizsgal(p.F(), VizsgaKeret{munka});
      EXPECT_EQ(VizsgaElteres(KisFeladatbol(p.F()), v, 100, false), "")
          << bemenet << "budget " << munka;
      for (Kihagyas const& k : v.kihagyasok) {
        EXPECT_TRUE(k.keret == munka || k.keret == 8 * munka ||
                    (k.mi == Darab::kFedes && k.keret == 64 * munka))
            << bemenet;
      }
    }
  }
}

TEST(VizsgaKulonbsegTest, AKeyLimitListsRealKeysAndSaysSo) {
  for (std::uint32_t mag = 1; mag <= 300; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 8);
    SzovegesFeladat const p(bemenet);
    for (int hatar : {1, 2}) {
      Vizsga const v = Vizsgal(p.F(), VizsgaKeret{}, hatar);
      EXPECT_EQ(VizsgaElteres(KisFeladatbol(p.F()), v, hatar, false), "")
          << bemenet;
      ASSERT_TRUE(v.kulcsok);
      EXPECT_LE(v.kulcsok->kulcsok.size(), static_cast<std::size_t>(hatar));
    }
  }
}

// The pieces of an analysis as text, names for ids: keys "A,B;A,D",
// normal forms with the witness "3NF C->D".
std::string Kulcsok(SzovegesFeladat const& p,
                    std::optional<KulcsLista> const& k) {
  if (!k) return "-";
  std::string s;
  for (std::size_t i = 0; i < k->kulcsok.size(); ++i)
    s += (i ? ";" : "") + p.Nevek(k->kulcsok[i]);
  return k->teljes ? s : s + "...";
}

std::string Forma(NormalForma f) {
  switch (f) {
    case NormalForma::k1NF:
      return "1NF";
    case NormalForma::k2NF:
      return "2NF";
    case NormalForma::k3NF:
      return "3NF";
    case NormalForma::kBCNF:
      return "BCNF";
  }
  return "?";
}

std::string Fedes(SzovegesFeladat const& p,
                  std::optional<std::vector<Fd1>> const& g) {
  if (!g) return "-";
  std::string s;
  for (std::size_t i = 0; i < g->size(); ++i)
    s += (i ? " " : "") + p.Nevek((*g)[i].bal) + "->" + p.Nevek({(*g)[i].jobb});
  return s;
}

std::string Komponensek(SzovegesFeladat const& p, Vizsga const& v) {
  std::string s;
  for (KomponensVizsga const& kv : v.komponensek) {
    if (!s.empty()) s += " | ";
    s += Kulcsok(p, kv.kulcsok) + " " +
         (kv.normalForma ? Forma(*kv.normalForma) : "-");
    if (kv.sertes)
      s += " " + p.Nevek(kv.sertes->bal) + "->" + p.Nevek({kv.sertes->jobb}) +
           "!" + Forma(kv.sertes->serti);
    if (kv.tartalmazo >= 0) s += " in" + std::to_string(kv.tartalmazo);
  }
  return s;
}

std::string Minden(SzovegesFeladat const& p, Vizsga const& v) {
  std::string s = Kulcsok(p, v.kulcsok) + " / " +
                  (v.elsodlegesek ? p.Nevek(*v.elsodlegesek) : "-") + " / " +
                  Fedes(p, v.minimalisFedes) + " / " + Komponensek(p, v);
  for (KomponensVizsga const& kv : v.komponensek)
    s += " / " + Fedes(p, kv.fedes);
  for (Kihagyas const& k : v.kihagyasok)
    s += " /" + std::to_string(static_cast<int>(k.mi)) + ":" +
         std::to_string(k.komponens) + ":" + std::to_string(k.keret);
  return s;
}

struct TankonyviEset {
  char const* nev;
  char const* bemenet;
  char const* kulcsok;       // of U
  char const* elsodlegesek;  // of U
  char const* fedes;         // of U
  char const* komponensek;   // per component: keys, form, witness, holder
};

// Published exercises, with the answers worked out by hand.
TankonyviEset const kTankonyv[] = {
    {"UllmanWidomThirdNotBoyceCodd", "A,B,C,D\n\nA,B->C\nC->D\nD->A\n",
     "A,B;B,C;B,D", "A,B,C,D", "A,B->C C->D D->A", "A,B;B,C;B,D 3NF D->A!BCNF"},
    {"SilberschatzPartialDependency",
     "A,B,C,G,H,I\n\nA->B\nA->C\nC,G->H\nC,G->I\nB->H\n", "A,G", "A,G",
     "A->B A->C C,G->H C,G->I B->H", "A,G 1NF A->B!2NF"},
    {"TransitiveChainSecondNormalForm", "A,B,C,D,E\n\nA,B->C\nC->D\nD->E\n",
     "A,B", "A,B", "A,B->C C->D D->E", "A,B 2NF C->D!3NF"},
    {"DecompositionOfFourComponents",
     "A,B,G\nA,B,E\nA,B,C\nB,D\n\nA,B->C,D\nB->D\nD,E->B\nD,E,G->A,B\n"
     "A,C->D,E\n",
     "A,B,G;A,G,C;B,G,E;G,E,D", "A,B,G,E,C,D",
     "A,B->C B->D G,E,D->A E,D->B A,C->D A,C->E",
     "A,B,G BCNF | A,B BCNF | A,B;A,C BCNF | B BCNF"},
    {"TransitiveThroughAnotherName", "A,C\nA,B\n\nA->B\nB->C\n", "A", "A",
     "A->B B->C", "A BCNF | A BCNF"},
    {"EqualComponentsPointOneWay", "A,B\nA\nA,B\nB\n\nA->B\n", "A", "A", "A->B",
     "A BCNF | A BCNF in0 | A BCNF in0 | B BCNF in0"},
    {"LeftSideReducedRedundantDropped", "A,B,C\n\nA,B->C\nA->B\nA->C\n", "A",
     "A", "A->B A->C", "A BCNF"},
    {"NothingToDetermine", "A,B\n\n", "A,B", "A,B", "", "A,B BCNF"},
    {"EmptyLeftSide", "A,B\n\n->A\nA->B\n", "", "", "->A ->B", " BCNF"},
};

class TankonyvTest : public TestWithParam<TankonyviEset> {};

TEST_P(TankonyvTest, GivesThePublishedAnswer) {
  TankonyviEset const& e = GetParam();
  SzovegesFeladat const p(e.bemenet);
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{});
  EXPECT_EQ(Kulcsok(p, v.kulcsok), e.kulcsok);
  ASSERT_TRUE(v.elsodlegesek);
  EXPECT_EQ(p.Nevek(*v.elsodlegesek), e.elsodlegesek);
  EXPECT_EQ(Fedes(p, v.minimalisFedes), e.fedes);
  EXPECT_EQ(Komponensek(p, v), e.komponensek);
  EXPECT_TRUE(v.kihagyasok.empty());
  EXPECT_EQ(VizsgaElteres(KisFeladatbol(p.F()), v, 100, true), "");
}

INSTANTIATE_TEST_SUITE_P(Tankonyv, TankonyvTest, ValuesIn(kTankonyv));

// A ring of 3000 names, a -> next: resolution onto a window of three
// must eliminate every other name, more than a budget of 100000 steps;
// the closures of its subsets enter the ring as one group at once.
TEST(VizsgaTest, ASmallComponentOnABigRingGetsItsCover) {
  std::string s = "a0,a1,a2\na5,a6\n\n";
  for (int i = 0; i < 3000; ++i)
    s +=
        "a" + std::to_string(i) + "->a" + std::to_string((i + 1) % 3000) + "\n";
  SzovegesFeladat const p(s);
  VizsgaKeret keret{100'000};
  Vizsga const v = Vizsgal(p.F(), keret);
  ASSERT_EQ(v.komponensek.size(), 2U);
  EXPECT_EQ(Fedes(p, v.komponensek[0].fedes), "a2->a0 a2->a1 a0->a2 a1->a2");
  EXPECT_EQ(Fedes(p, v.komponensek[1].fedes), "a6->a5 a5->a6");
  keret.kisKomponens = 0;
  Vizsga const w = Vizsgal(p.F(), keret);
  EXPECT_FALSE(w.komponensek[0].fedes);
}

// Instances at the sizes users have, from the benchmark's generator: what
// each gets within the default budget. The exponential ones end in it,
// saying what they left out.
struct MeretEset {
  char const* nev;
  std::string bemenet;
  int formak;      // components with a normal form
  int kihagyasok;  // pieces left out
  bool uKulcsok;   // the schema's keys complete
};

std::vector<MeretEset> MeretEsetek() {
  return {
      // 2,000 windows of 11 names on a path of 20,000: each window's part
      // of F is its own ten dependencies; U's one key is {a0}.
      {"PathOfTwoThousandWindows", Ut(20000, 2000), 2000, 0, true},
      {"RandomThirtyNames", VeletlenSema(30, 60, 6, 1), 6, 0, true},
      {"RandomSixtyFourNames", VeletlenSema(64, 100, 8, 1), 8, 0, true},
      {"EightBlocksOfSixteen", Blokkok(8, 8), 8, 0, true},
      // 2^20 keys: the list stops at 100 and says so (keys of U and of R).
      {"TwoToTheTwentyKeys", Parok(20), 1, 2, false},
      // A cover of 2^20 dependencies: not computed, its budget said.
      {"ExponentialProjection", ExpVetulet(20), 1, 1, true},
  };
}

class MeretTest : public TestWithParam<MeretEset> {};

TEST_P(MeretTest, GetsWhatTheBudgetAllows) {
  MeretEset const& e = GetParam();
  SzovegesFeladat const p(e.bemenet);
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{});
  int formak = 0;
  for (KomponensVizsga const& kv : v.komponensek)
    formak += kv.normalForma.has_value();
  EXPECT_EQ(formak, e.formak);
  EXPECT_EQ(v.kihagyasok.size(), static_cast<std::size_t>(e.kihagyasok));
  ASSERT_TRUE(v.kulcsok);
  EXPECT_EQ(v.kulcsok->teljes, e.uKulcsok);
  EXPECT_TRUE(v.minimalisFedes);
}

INSTANTIATE_TEST_SUITE_P(Meretek, MeretTest, ValuesIn(MeretEsetek()));

TEST(VizsgaTest, APathsWindowsGetTheirChainAndTheSchemaItsOneKey) {
  SzovegesFeladat const p(Ut(20000, 2000));
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{});
  EXPECT_EQ(Kulcsok(p, v.kulcsok), "a0");
  ASSERT_EQ(v.komponensek.size(), 2000U);
  EXPECT_EQ(Fedes(p, v.komponensek[1234].fedes),
            "a12340->a12341 a12341->a12342 a12342->a12343 a12343->a12344 "
            "a12344->a12345 a12345->a12346 a12346->a12347 a12347->a12348 "
            "a12348->a12349 a12349->a12350");
  EXPECT_EQ(Komponensek(p, v).substr(0, 22), "a0 2NF a1->a2!3NF | a1");
}

TEST(VizsgaTest, AComponentCoverIsSortedByRightNameThenLeftSide) {
  SzovegesFeladat const p("A,B,C,D\n\nC->A\nB->A\nA,D->B\nB->C\n");
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{});
  ASSERT_EQ(v.komponensek.size(), 1U);
  EXPECT_EQ(Fedes(p, v.komponensek[0].fedes), "C->A A,D->B B->C");
}

TEST(VizsgaTest, AProjectionThroughNamesOutsideTheComponent) {
  // A -> X -> B and X, C -> D: on A,B,C,D that is A -> B and A,C -> D.
  SzovegesFeladat const p("A,B,C,D\n\nA->X\nX->B\nX,C->D\n");
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{});
  EXPECT_EQ(Fedes(p, v.komponensek[0].fedes), "A->B A,C->D");
  EXPECT_EQ(Komponensek(p, v), "A,C 1NF A->B!2NF");
}

TEST(VizsgaTest, ARunOutPieceNamesItsBudgetOrTheTotal) {
  SzovegesFeladat const p(
      "A,B,C,D\nA,B\nA,B\nA,B\nA,B\n\nA,B->C\nC->D\nD->A\n");
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{3});
  ASSERT_FALSE(v.kihagyasok.empty());
  EXPECT_EQ(v.kihagyasok.front().mi, Darab::kKulcsok);
  EXPECT_EQ(v.kihagyasok.front().komponens, -1);
  EXPECT_EQ(v.kihagyasok.front().keret, 3U);
  // Up to 3 steps a piece, 24 in all: the last pieces find none left.
  EXPECT_EQ(v.kihagyasok.back().komponens, 4);
  EXPECT_EQ(v.kihagyasok.back().keret, 24U);
  EXPECT_EQ(v.komponensek[4].tartalmazo, 0);  // never budgeted
}

TEST(VizsgaTest, AKeyLimitIsNamedInPlaceOfABudget) {
  SzovegesFeladat const p("A,B,C,D\n\nA->B\nB->A\nC->D\nD->C\n");
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{}, 3);
  ASSERT_TRUE(v.kulcsok);
  EXPECT_EQ(v.kulcsok->kulcsok.size(), 3U);  // of A,C A,D B,C B,D
  EXPECT_FALSE(v.kulcsok->teljes);
  ASSERT_FALSE(v.kihagyasok.empty());
  EXPECT_EQ(v.kihagyasok.front().mi, Darab::kKulcsok);
  EXPECT_EQ(v.kihagyasok.front().keret, 3U);
}

TEST(VizsgaTest, PrimeNamesWithoutAllKeysWhereListedKeysAndShortcutsSettle) {
  // Keys A,B B,C A,C; two listed hold A, B, C; Y is on no left side.
  SzovegesFeladat const p("A,B,C,Y\n\nA,B->C\nB,C->A\nA,C->B\nA->Y\n");
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{}, 2);
  EXPECT_FALSE(v.kulcsok->teljes);
  ASSERT_TRUE(v.elsodlegesek);
  EXPECT_EQ(p.Nevek(*v.elsodlegesek), "A,B,C");
}

TEST(VizsgaTest, PrimeNamesUnsettledAreLeftOutNamingTheKeyLimit) {
  // Keys A,X and B,X: with one listed, the other of A, B is not settled.
  SzovegesFeladat const p("A,B,X,Y\n\nA->B\nB->A\nA,X->Y\n");
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{}, 1);
  EXPECT_FALSE(v.elsodlegesek);
  ASSERT_GE(v.kihagyasok.size(), 2U);
  EXPECT_EQ(v.kihagyasok[1].mi, Darab::kElsodlegesek);
  EXPECT_EQ(v.kihagyasok[1].keret, 1U);
}

}  // namespace
