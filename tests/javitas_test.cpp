#include "javitas.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "elemzo.h"
#include "jelentes.h"
#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// A report that suggests `komponensek`, its names by id in order of first
// appearance.
Jelentes Javaslatokkal(std::vector<Nevsor> const& komponensek) {
  Jelentes j;
  for (Nevsor const& k : komponensek) {
    Jelentes::Javaslat javaslat;
    for (std::string const& nev : k) {
      auto const hol = std::find(j.nevek.begin(), j.nevek.end(), nev);
      javaslat.nevek.push_back(static_cast<int>(hol - j.nevek.begin()));
      if (hol == j.nevek.end()) j.nevek.push_back(nev);
    }
    j.javaslatok.push_back(javaslat);
  }
  return j;
}

std::vector<Nevsor> Komponensek(Elemzo const& e) {
  std::vector<Nevsor> k;
  for (Halmaz const& r : e.Felbontas()) k.push_back(Sorban(r));
  return k;
}

struct BeszurasEset {
  char const* nev;
  std::string bemenet;
  std::vector<Nevsor> hozzaadott;
  std::string javitott;
};

class BeszurasTest : public TestWithParam<BeszurasEset> {};

TEST_P(BeszurasTest, AddsTheLinesWhereTheComponentsEnd) {
  BeszurasEset const& e = GetParam();
  std::istringstream be(e.bemenet);
  Elemzo const elotte(be);
  std::string const javitott = JavitottBemenet(
      e.bemenet, elotte.KomponensVege(), Javaslatokkal(e.hozzaadott));
  EXPECT_EQ(javitott, e.javitott);
}

// Read back, the input has its own components and then the added ones,
// and the same dependencies as before.
TEST_P(BeszurasTest, ReadBackItHoldsTheAddedComponentsAndTheSameDependencies) {
  BeszurasEset const& e = GetParam();
  std::istringstream be(e.bemenet);
  Elemzo const elotte(be);
  std::istringstream javitott(JavitottBemenet(e.bemenet, elotte.KomponensVege(),
                                              Javaslatokkal(e.hozzaadott)));
  Elemzo const utana(javitott);
  std::vector<Nevsor> vart = Komponensek(elotte);
  vart.insert(vart.end(), e.hozzaadott.begin(), e.hozzaadott.end());
  EXPECT_EQ(Komponensek(utana), vart);
  EXPECT_EQ(Leiras(utana.Fuggosegek()), Leiras(elotte.Fuggosegek()));
}

BeszurasEset const kBeszurasEsetek[] = {
    {"ComponentsThenDependencies",
     "A,B\nB,C\n\nA->C\nC->A\n",
     {{"A", "C"}, {"C", "B"}},
     "A,B\nB,C\nA,C\nC,B\n\nA->C\nC->A\n"},
    {"NoComponents", "\nA->B\n", {{"A", "B"}}, "A,B\n\nA->B\n"},
    {"NoEmptyLine", "A,B\n", {{"B", "C"}}, "A,B\nB,C\n\n"},
    {"EmptyInput", "", {{"A"}}, "A\n\n"},
    // The last line, read as a dependency, stays one.
    {"NoEmptyLineLastLineWithoutLineEnd",
     "A,B\nB,C\nA->C",
     {{"A", "C"}},
     "A,B\nB,C\nA,C\n\nA->C"},
    {"NoLineEndAtTheEnd",
     "A,B\nB,C\n\nA->C",
     {{"A", "C"}},
     "A,B\nB,C\nA,C\n\nA->C"},
    {"LinesAfterTheDependenciesKept",
     "A\n\nA->B\n\nX->Y\n",
     {{"A", "B"}},
     "A\nA,B\n\nA->B\n\nX->Y\n"},
    {"SingleEmptyName", "A\n\n->A\n", {{""}}, "A\n,\n\n->A\n"},
    {"EmptyNameAmongOthers",
     "A\n\nA->,B\n",
     {{"A", "", "B"}},
     "A\nA,,B\n\nA->,B\n"},
    {"Windows1250BytesKept",
     "v\xE1ros,x\n\nx->ir\xE1ny\xEDt\xF3sz\xE1m\n",
     {{"x", "ir\xE1ny\xEDt\xF3sz\xE1m"}},
     "v\xE1ros,x\nx,ir\xE1ny\xEDt\xF3sz\xE1m\n\nx->ir\xE1ny\xEDt\xF3sz\xE1m\n"},
#ifndef _WIN32
    // CR LF line ends as they reach the reader where the runtime leaves
    // them in the lines (the page's module, every system but Windows).
    // Windows' text mode turns them into LF before the reader sees them,
    // so there an input given as these bytes is another input.
    {"CrLf",
     "A,B\r\nB,C\r\n\r\nA->C\r\n",
     {{"A", "C"}},
     "A,B\r\nB,C\r\nA,C\r\n\r\nA->C\r\n"},
    {"CrLfNoComponents", "\r\nA->B\r\n", {{"A", "B"}}, "A,B\r\n\r\nA->B\r\n"},
    {"CrLfNoEmptyLine", "A,B\r\n", {{"B", "C"}}, "A,B\r\nB,C\r\n\r\n"},
    // The last component line says how the lines end.
    {"LastComponentLineSetsTheStyle",
     "A,B\nB,C\r\n\nA->C\n",
     {{"A", "C"}},
     "A,B\nB,C\r\nA,C\r\n\nA->C\n"},
    {"SingleEmptyNameCrLf",
     "A\r\n\r\n->A\r\n",
     {{""}},
     "A\r\n,\r\n\r\n->A\r\n"},
    // A name's own CR at the end of the line gets a CR LF after it.
    {"NameEndingInCr",
     "A\n\nA->B\r\r\n",
     {{"A", "B\r"}},
     "A\nA,B\r\r\n\nA->B\r\r\n"},
#endif
    {"LongLinesAcrossTheReadersChunks",
     std::string(70000, 'x') + "\n" + std::string(70000, 'y') + "\n\nx->y\n",
     {{"x", "y"}},
     std::string(70000, 'x') + "\n" + std::string(70000, 'y') +
         "\nx,y\n\nx->y\n"},
    {"NothingToAdd", "A,B\n\nA->B", {}, "A,B\n\nA->B"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, BeszurasTest, ValuesIn(kBeszurasEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// With the report's own suggestions the decomposition is
// dependency-preserving.
struct JavitasEset {
  char const* nev;
  std::string bemenet;
  std::string javitott;
};

class JavitasTest : public TestWithParam<JavitasEset> {};

TEST_P(JavitasTest, TheSuggestionsMakeItPreserving) {
  JavitasEset const& e = GetParam();
  std::istringstream be(e.bemenet);
  Elemzo const elotte(be);
  std::string const javitott = JavitottBemenet(
      e.bemenet, elotte.KomponensVege(), JelentesKeszit(elotte, true));
  EXPECT_EQ(javitott, e.javitott);
  std::istringstream ujra(javitott);
  EXPECT_TRUE(Elemzo(ujra).FuggOrzo());
}

JavitasEset const kJavitasEsetek[] = {
    {"NoComponents", "\nA->B\n", "A,B\n\nA->B\n"},
    {"OneLost", "A,B\nA,C\n\nA->B\nB->C\n", "A,B\nA,C\nB,C\n\nA->B\nB->C\n"},
    {"LostDependencyWithoutLineEnd", "A,B\nB,C\nC->A", "A,B\nB,C\nC,A\n\nC->A"},
    {"AlreadyPreserving", "A,B\nB,C\n\nA->B\nC->B\n",
     "A,B\nB,C\n\nA->B\nC->B\n"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, JavitasTest, ValuesIn(kJavitasEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

}  // namespace
