#include "orzes.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "elemzo.h"
#include "feladat.h"
#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

using Problema = SzovegesFeladat;

// What every path of the engine says of each dependency, in one line:
// "quick/sweeps/first component" per dependency, e.g. "+/+/1 -/-/-".
std::string Valaszok(OrzesMotor& m, Feladat const& f) {
  std::string s;
  for (int d = 0; d < f.FuggosegDb(); ++d) {
    int const elso = m.ElsoKomponens(d);
    s += std::string(d > 0 ? " " : "") + (m.Megorzi(d) ? "+" : "-") + "/" +
         (m.Levezet(d, nullptr) ? "+" : "-") + "/" +
         (elso >= 0 ? std::to_string(elso + 1) : "-");
  }
  return s + (m.MindMegorzi() ? " all" : " not all");
}

struct HozzaadasEset {
  char const* nev;
  char const* bemenet;
  std::vector<char const*> hozzaadott;  // components to add, in order
  int hatar;                            // the prefix seen, -1 for all
  bool gepezetElobb;  // the sweeps run once before the components are added
  char const* valaszok;
};

class HozzaadasTest : public TestWithParam<HozzaadasEset> {};

// Every path sees the same components: the quick test, the sweeps, the
// first component holding a dependency and the verdict agree once
// components are added or a prefix is chosen.
TEST_P(HozzaadasTest, EveryPathSeesTheSameComponents) {
  Problema const p(GetParam().bemenet);
  OrzesMotor m(p.F());
  if (GetParam().gepezetElobb)
    for (int d = 0; d < p.F().FuggosegDb(); ++d) m.Levezet(d, nullptr);
  for (char const* r : GetParam().hozzaadott) m.KomponensHozzaad(p.Ids(r));
  m.KomponensHatar(GetParam().hatar);
  EXPECT_EQ(Valaszok(m, p.F()), GetParam().valaszok);
}

char const kElveszett[] = "A,B\nA,C\n\nA->B\nB->C\n";
char const kLanc[] = "A,B\nC,D\n\nA->B\nB->C\nC->D\nA->D\n";

HozzaadasEset const kHozzaadasEsetek[] = {
    {"AsRead", kElveszett, {}, -1, false, "+/+/1 -/-/- not all"},
    {"AddedHoldsTheLostOne", kElveszett, {"B,C"}, -1, false, "+/+/1 +/+/3 all"},
    {"AddedAfterTheMachineryWasBuilt",
     kElveszett,
     {"B,C"},
     -1,
     true,
     "+/+/1 +/+/3 all"},
    {"AddedButNotSeen", kElveszett, {"B,C"}, 2, true, "+/+/1 -/-/- not all"},
    {"PrefixOfTheProblemItself",
     kElveszett,
     {},
     1,
     false,
     "+/+/1 -/-/- not all"},
    {"AddedLinksTwoComponents",
     kLanc,
     {"B,C"},
     -1,
     true,
     "+/+/1 +/+/3 +/+/2 +/+/- all"},
    {"AddedLinkNotSeen",
     kLanc,
     {"B,C"},
     2,
     true,
     "+/+/1 -/-/- +/+/2 -/-/- not all"},
    {"TwoAddedTheSecondSeen",
     kLanc,
     {"A,B", "B,C"},
     4,
     false,
     "+/+/1 +/+/4 +/+/2 +/+/- all"},
    {"TwoAddedOnlyTheFirstSeen",
     kLanc,
     {"A,B", "B,C"},
     3,
     false,
     "+/+/1 -/-/- +/+/2 -/-/- not all"},
};

INSTANTIATE_TEST_SUITE_P(Repairs, HozzaadasTest, ValuesIn(kHozzaadasEsetek),
                         [](auto const& i) { return i.param.nev; });

// The kept Z's of the quick test hold for the components they were found
// with: after a component is added, a Z kept before must not answer.
TEST(HozzaadasTest, KeptZsAreForgottenWhenComponentsChange) {
  OrzesHangolas mindent;
  mindent.zEmlekLatogatas = 0;
  mindent.zTeljesitLatogatas = 0;
  mindent.emlekMunka = 0;
  Problema const p("A,B\nC,D\n\nA->B\nB->C\nA->C\nA->D\n");
  OrzesMotor m(p.F(), mindent);
  EXPECT_FALSE(m.Megorzi(2));  // keeps Z = {A, B}
  m.KomponensHozzaad(p.Ids("B,C"));
  EXPECT_TRUE(m.Megorzi(2));   // keeps Z = {A, B, C}
  EXPECT_FALSE(m.Megorzi(3));  // no component holds D with C
}

struct LevezetesEset {
  char const* nev;
  char const* bemenet;
  int fuggoseg;
  char const* lepesek;  // "R3+C R2+B", then " Z=... missing=..." if lost
};

class LevezetesTest : public TestWithParam<LevezetesEset> {};

TEST_P(LevezetesTest, StepsAsTheFullSweepsFindThem) {
  Problema const p(GetParam().bemenet);
  OrzesMotor m(p.F());
  Levezetes l;
  bool const megorzott = m.Levezet(GetParam().fuggoseg, &l);
  std::string s;
  for (Levezetes::Lepes const& lepes : l.lepesek)
    s += (s.empty() ? "" : " ") + std::string("R") +
         std::to_string(lepes.komponens + 1) + "+" + p.Nevek(lepes.hozzaadott);
  if (!megorzott) s += " Z=" + p.Nevek(l.z) + " missing=" + p.Nevek(l.hianyzo);
  EXPECT_EQ(s, GetParam().lepesek);
}

LevezetesEset const kLevezetesEsetek[] = {
    {"AroundTheRing", "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n", 3,
     "R3+C R2+B R1+A"},
    {"LaterComponentOfTheSameSweep",
     "C,D\nB,C\nA,B\n\nD->C\nC->B\nB->A\nD->A\n", 3, "R1+C R2+B R3+A"},
    {"ThroughANameNoComponentHolds", "A,C\n\nA->B\nB->C\nA->C\n", 2, "R1+C"},
    {"LostWithItsFinalZ", "A,B\nA,C\n\nA->B\nB->C\n", 1, " Z=B missing=C"},
    {"LostAfterSteps", "A,B\nB,C\nD,E\n\nA->B\nB->C\nA->E\n", 2,
     "R1+B R2+C Z=A,B,C missing=E"},
    {"ClosureOfNothingEntersByAStep", "A,B\nB,C\n\n->C\nA->C\n", 1, "R2+C"},
};

INSTANTIATE_TEST_SUITE_P(Sweeps, LevezetesTest, ValuesIn(kLevezetesEsetek),
                         [](auto const& i) { return i.param.nev; });

}  // namespace
