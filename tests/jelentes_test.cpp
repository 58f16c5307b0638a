#include "jelentes.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "elemzo.h"
#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

std::string Nevek(Jelentes const& j, std::vector<int> const& ids) {
  std::string s;
  for (std::size_t i = 0; i < ids.size(); ++i)
    s += (i > 0 ? "," : "") + j.nevek[static_cast<std::size_t>(ids[i])];
  return s;
}

// One dependency in a line: "LINE: trivial", "LINE: component Rk",
// "LINE: steps Rk+NAMES ..." or "LINE: lost Rk+NAMES ... Z=NAMES
// missing=NAMES".
std::string Tomoren(Jelentes const& j, Jelentes::Fuggoseg const& f) {
  std::string s = std::to_string(f.sor) + ": ";
  if (f.mod == Jelentes::Mod::kTrivialis) return s + "trivial";
  if (f.mod == Jelentes::Mod::kKomponens)
    return s + "component R" + std::to_string(f.komponens + 1);
  s += f.megorzott ? "steps" : "lost";
  for (Levezetes::Lepes const& l : f.levezetes.lepesek)
    s += " R" + std::to_string(l.komponens + 1) + "+" + Nevek(j, l.hozzaadott);
  if (!f.megorzott)
    s += " Z=" + Nevek(j, f.levezetes.z) +
         " missing=" + Nevek(j, f.levezetes.hianyzo);
  return s;
}

// A suggestion as "NAMES for 1,3" (dependency numbers from 1).
std::string Tomoren(Jelentes const& j, Jelentes::Javaslat const& javaslat) {
  std::string s = Nevek(j, javaslat.nevek) + " for ";
  for (std::size_t i = 0; i < javaslat.javitja.size(); ++i)
    s += (i > 0 ? "," : "") + std::to_string(javaslat.javitja[i] + 1);
  return s;
}

Jelentes Keszit(std::string const& bemenet, bool csakElveszett = false) {
  std::istringstream be(bemenet);
  return JelentesKeszit(Elemzo(be), csakElveszett, {}, {true, true, {}, {}});
}

struct TankonyviEset {
  char const* nev;
  std::string bemenet;
  std::vector<std::string> fuggosegek;
  std::vector<std::string> javaslatok;
};

class TankonyviTest : public TestWithParam<TankonyviEset> {};

TEST_P(TankonyviTest, EveryDependencyAndTheRepair) {
  TankonyviEset const& e = GetParam();
  Jelentes const j = Keszit(e.bemenet);
  std::vector<std::string> fuggosegek, javaslatok;
  for (Jelentes::Fuggoseg const& f : j.fuggosegek)
    fuggosegek.push_back(Tomoren(j, f));
  for (Jelentes::Javaslat const& javaslat : j.javaslatok)
    javaslatok.push_back(Tomoren(j, javaslat));
  EXPECT_EQ(fuggosegek, e.fuggosegek);
  EXPECT_EQ(javaslatok, e.javaslatok);
  EXPECT_EQ(j.megorzott, e.javaslatok.empty());
  EXPECT_TRUE(j.javitasEllenorizve);
}

TankonyviEset const kTankonyviEsetek[] = {
    {"RingNeedsThreeSteps",
     "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n",
     {"5: component R1", "6: component R2", "7: component R3",
      "8: steps R3+C R2+B R1+A"},
     {}},
    // Listed against the derivation, each sweep gets one step further.
    {"StepsTakeASweepEach",
     "C,D\nB,C\nA,B\n\nA->B\nB->C\nC->D\nA->D\n",
     {"5: component R3", "6: component R2", "7: component R1",
      "8: steps R3+B R2+C R1+D"},
     {}},
    {"LostWithNoStep",
     "A,B\nA,C\n\nA->B\nB->C\n",
     {"4: component R1", "5: lost Z=B missing=C"},
     {"B,C for 2"}},
    {"TrivialIncludingEmptyRightSide",
     "A,B\n\nA,B->A\nA->\n",
     {"3: trivial", "4: trivial"},
     {}},
    {"FirstComponentHoldingBothSides",
     "A\nA,B,C\nA,B\n\nA->B\n",
     {"5: component R2"},
     {}},
    {"CityStreetZip",
     "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n",
     {"4: lost Z=City,Street missing=Zip", "5: component R2"},
     {"City,Street,Zip for 1"}},
    {"OneComponentRepairsTwo",
     "A,B\nC,D\n\nB->C\nC->D\nB->D\n",
     {"4: lost Z=B missing=C", "5: component R2", "6: lost Z=B missing=D"},
     {"B,C for 1,3"}},
    // The closure of the empty set enters Z through a component that does
    // not meet X at all.
    {"EmptyLeftSideFeedsAnotherComponent",
     "A,B\nC,D\n\n->D\nA->C\n",
     {"4: component R2", "5: lost R2+D Z=A,D missing=C"},
     {"A,C for 2"}},
    {"NoComponents", "\nA->B\n", {"2: lost Z=A missing=B"}, {"A,B for 1"}},
    {"MissingNamesInYsOrder",
     "A,B\nB,C\n\nA->B\nB->C\nA->D,C,E\n",
     {"4: component R1", "5: component R2",
      "6: lost R1+B R2+C Z=A,B,C missing=D,E"},
     {"A,D,E for 3"}},
    // A repeated line keeps the line where the dependency first appears.
    {"FirstLineOfARepeatedDependency",
     "A,B\n\nB->A\nA->B\nB->A\nB,A->A\n",
     {"3: component R1", "4: component R1", "6: trivial"},
     {}},
    {"SecondSuggestionForALaterLoss",
     "A,B\nC,D\n\nA->C\nB->D\n",
     {"4: lost Z=A missing=C", "5: lost Z=B missing=D"},
     {"A,C for 1", "B,D for 2"}},
};

INSTANTIATE_TEST_SUITE_P(Textbook, TankonyviTest, ValuesIn(kTankonyviEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

TEST(JelentesTest, LostOnlyKeepsTheCountsAndTheLostOnes) {
  Jelentes const j = Keszit("A,B\nC,D\n\nB->C\nC->D\nB->D\n", true);
  ASSERT_EQ(j.fuggosegek.size(), 2u);
  EXPECT_EQ(j.fuggosegek[0].index, 0);
  EXPECT_EQ(j.fuggosegek[1].index, 2);
  EXPECT_EQ(Tomoren(j, j.fuggosegek[1]), "6: lost Z=B missing=D");
  EXPECT_EQ(j.fuggosegDb, 3);
  EXPECT_EQ(j.elveszett, 2);
  ASSERT_EQ(j.javaslatok.size(), 1u);
  EXPECT_EQ(Tomoren(j, j.javaslatok[0]), "B,C for 1,3");
}

// What the report calls the components and the letters of its proposals,
// given the exercise's names. The street example loses one dependency: the
// suggestion R3, the synthesis S1, the BCNF decomposition B1 and B2.
struct NevezesEset {
  char const* nev;
  std::vector<std::string> sajat;  // the exercise's names
  char const* komponensek;         // "NAME own|default ..."
  Jelentes::Elotagok elotagok;
};

class NevezesTest : public TestWithParam<NevezesEset> {};

TEST_P(NevezesTest, NamesComponentsAndProposalsWithoutClashes) {
  NevezesEset const& e = GetParam();
  std::istringstream be(
      "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n");
  JelentesKeres k;
  k.vizsga = VizsgaKeret{};
  k.megnevezes.komponensek = e.sajat;
  Jelentes const j = JelentesKeszit(Elemzo(be), false, {}, k);
  ASSERT_TRUE(j.javitasok);
  ASSERT_EQ(j.javaslatok.size(), 1u);
  ASSERT_EQ(j.javitasok->szintezis->ajanlat.komponensek.size(), 1u);
  ASSERT_EQ(j.javitasok->bcnf->ajanlat.komponensek.size(), 2u);
  std::string s;
  for (Jelentes::Komponens const& r : j.komponensek)
    s += (s.empty() ? "" : " ") + r.nev + (r.sajatNev ? " own" : " default");
  EXPECT_EQ(s, e.komponensek);
  EXPECT_EQ(j.elotagok.javaslat, e.elotagok.javaslat);
  EXPECT_EQ(j.elotagok.szintezis, e.elotagok.szintezis);
  EXPECT_EQ(j.elotagok.bcnf, e.elotagok.bcnf);
}

NevezesEset const kNevezesEsetek[] = {
    {"WithoutNamesByPlace", {}, "R1 default R2 default", {"R", "S", "B"}},
    {"OwnNames", {"Lakcim", "Varos"}, "Lakcim own Varos own", {"R", "S", "B"}},
    // An exercise that names its components S1, S2 gets S'1.
    {"SynthesisClashIsPrimed", {"S1", "S2"}, "S1 own S2 own", {"R", "S'", "B"}},
    {"SuggestionClashIsPrimed", {"R3", "X"}, "R3 own X own", {"R'", "S", "B"}},
    {"PrimedUntilNoneClashes",
     {"B2", "B'1"},
     "B2 own B'1 own",
     {"R", "S", "B''"}},
    // Only the numbers a group uses count: S1 alone, B1 and B2.
    {"NumbersOutsideTheGroupsDoNotClash",
     {"S2", "B3"},
     "S2 own B3 own",
     {"R", "S", "B"}},
    {"ShortListLeavesTheRestByPlace",
     {"Lakcim"},
     "Lakcim own R2 default",
     {"R", "S", "B"}},
    {"EmptyNameIsByPlace",
     {"", "Varos"},
     "R1 default Varos own",
     {"R", "S", "B"}},
    // A component by place never takes another's own name.
    {"ByPlaceAvoidsAnOwnName",
     {"R2", ""},
     "R2 own R'2 default",
     {"R", "S", "B"}},
};

INSTANTIATE_TEST_SUITE_P(Names, NevezesTest, ValuesIn(kNevezesEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// The exercise's declared order gives the names their ids (the order of
// every list and table); components and sides keep their written order.
TEST(JelentesTest, DeclaredOrderGivesTheIds) {
  std::istringstream be("B,A\nD,C\n\nD->B\nC,D->A\n");
  JelentesKeres k;
  k.megnevezes.sorrend = {"A", "B", "C", "D"};
  Jelentes const j = JelentesKeszit(Elemzo(be), false, {}, k);
  EXPECT_EQ(j.nevek, (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(Nevek(j, j.komponensek[0].nevek), "B,A");
  EXPECT_EQ(Nevek(j, j.fuggosegek[1].bal), "C,D");
}

TEST(JelentesTest, ComponentsWithTheirLinesAndNamesInOrderOfFirstAppearance) {
  Jelentes const j = Keszit("B,A\nC\n\nD->A\n");
  EXPECT_EQ(j.nevek, (std::vector<std::string>{"B", "A", "C", "D"}));
  ASSERT_EQ(j.komponensek.size(), 2u);
  EXPECT_EQ(j.komponensek[1].sor, 2);
  EXPECT_EQ(Nevek(j, j.komponensek[0].nevek), "B,A");
}

}  // namespace
