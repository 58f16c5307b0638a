#include "egyertelmufedes.h"

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "lezaras.h"
#include "profilreferencia.h"
#include "segito.h"
#include "vizsgareferencia.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// F with one right name per dependency, the names on their left left out.
FdLista Lista(Feladat const& f) {
  FdLista l(f.NevDb());
  for (int d = 0; d < f.FuggosegDb(); ++d)
    for (int a : f.Jobb(d)) {
      bool balon = false;
      for (int b : f.Bal(d)) balon = balon || a == b;
      if (!balon) l.Hozzaad(f.Bal(d), a);
    }
  return l;
}

struct Eset {
  char const* nev;
  char const* bemenet;
  bool egyertelmu;
};

// Each written from the definition: the minimal covers listed by hand.
Eset const kEsetek[] = {
    {"NoDependencies", "A,B\n\n", true},
    {"Chain", "A,B,C\n\nA->B\nB->C\n", true},
    // A -> C follows from the chain: every cover is the chain.
    {"ChainWithItsShortcut", "A,B,C\n\nA->B\nB->C\nA->C\n", true},
    // A and B are equivalent: C from either.
    {"EquivalentNamesDetermineC", "A,B,C\n\nA->B\nB->A\nA->C\n", false},
    {"TwoRightNamesAndABackEdge", "A,B,C\n\nA->B,C\nB->A\n", false},
    // B is extraneous in AB -> C: the one cover is A -> B, A -> C.
    {"ExtraneousNameReducedAway", "A,B,C\n\nA,B->C\nA->B\n", true},
    {"CycleOfThree", "A,B,C\n\nA->B\nB->C\nC->A\n", false},
    {"TwoKeysOfThreeNf", "A,B,C\n\nA,B->C\nC->B\n", true},
    {"EmptyLeftSide", "A,B\n\n->A\nB->A\n", true},
    {"TrivialOnly", "A,B\n\nA,B->A\n", true},
};

class EgyertelmuFedesTest : public TestWithParam<Eset> {};

TEST_P(EgyertelmuFedesTest, AsTheCoversListedByHand) {
  SzovegesFeladat const p(GetParam().bemenet);
  FdLista const l = Lista(p.F());
  EXPECT_EQ(FedesEgyertelmu(l), std::optional<bool>(GetParam().egyertelmu));
  EXPECT_EQ(KisFedesEgyertelmu(KisFeladatbol(p.F())),
            std::optional<bool>(GetParam().egyertelmu));
}

INSTANTIATE_TEST_SUITE_P(Kezzel, EgyertelmuFedesTest, ValuesIn(kEsetek));

TEST(EgyertelmuFedesKulonbsegTest, AgreesWithEveryCoverListed) {
  int osszevetve = 0, tobb = 0;
  for (std::uint32_t mag = 1; mag <= 1500; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 2 + mag % 5);
    SzovegesFeladat const p(bemenet);
    std::optional<bool> const kis = KisFedesEgyertelmu(KisFeladatbol(p.F()));
    if (!kis) continue;
    ++osszevetve;
    tobb += !*kis;
    EXPECT_EQ(FedesEgyertelmu(Lista(p.F())), kis) << bemenet;
  }
  // Both answers come up often enough to mean something.
  EXPECT_GT(osszevetve, 500);
  EXPECT_GT(tobb, 50);
  EXPECT_LT(tobb, osszevetve - 50);
}

TEST(EgyertelmuFedesKeretTest, NotDecidedPastItsNamesOrItsSteps) {
  SzovegesFeladat const p("A,B,C\n\nA->B\nB->A\nA->C\n");
  FdLista const l = Lista(p.F());
  FedesKeret keret;
  keret.nevHatar = 2;
  EXPECT_EQ(FedesEgyertelmu(l, keret), std::nullopt);
  keret.nevHatar = 3;
  keret.munka = 10;
  EXPECT_EQ(FedesEgyertelmu(l, keret), std::nullopt);
  keret.munka = 1000;
  EXPECT_EQ(FedesEgyertelmu(l, keret), std::optional<bool>(false));
}

// A ring of 13 names: past the default bound.
TEST(EgyertelmuFedesKeretTest, ThirteenNamesAreNotDecided) {
  std::string s = "A,B,C,D,E,F,G,H,I,J,K,L,M\n\n";
  for (char c = 'A'; c < 'M'; ++c)
    s += std::string(1, c) + "->" + std::string(1, static_cast<char>(c + 1)) +
         "\n";
  SzovegesFeladat const p(s);
  EXPECT_EQ(FedesEgyertelmu(Lista(p.F())), std::nullopt);
}

}  // namespace
