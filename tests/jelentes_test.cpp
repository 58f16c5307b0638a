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

TEST(JelentesTest, ComponentsWithTheirLinesAndNamesInOrderOfFirstAppearance) {
  Jelentes const j = Keszit("B,A\nC\n\nD->A\n");
  EXPECT_EQ(j.nevek, (std::vector<std::string>{"B", "A", "C", "D"}));
  ASSERT_EQ(j.komponensek.size(), 2u);
  EXPECT_EQ(j.komponensek[1].sor, 2);
  EXPECT_EQ(Nevek(j, j.komponensek[0].nevek), "B,A");
}

}  // namespace
