#include "javitas.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ajanlatok.h"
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

// Names by id in order of first appearance in `komponensek`, and each
// component as ids of them.
struct Idk {
  std::vector<std::string> nevek;
  std::vector<std::vector<int>> komponensek;
};

Idk IdkKeszit(std::vector<Nevsor> const& komponensek) {
  Jelentes const j = Javaslatokkal(komponensek);
  Idk idk{j.nevek, {}};
  for (Jelentes::Javaslat const& javaslat : j.javaslatok)
    idk.komponensek.push_back(javaslat.nevek);
  return idk;
}

std::string Kicserelve(std::string const& bemenet,
                       std::vector<Nevsor> const& komponensek) {
  std::istringstream be(bemenet);
  Elemzo const elotte(be);
  Idk const idk = IdkKeszit(komponensek);
  return KicsereltBemenet(bemenet, elotte.KomponensVege(), idk.nevek,
                          idk.komponensek);
}

struct CsereEset {
  char const* nev;
  std::string bemenet;
  std::vector<Nevsor> komponensek;
  std::string kicserelt;
};

class CsereTest : public TestWithParam<CsereEset> {};

TEST_P(CsereTest, ReplacesTheComponentSection) {
  CsereEset const& e = GetParam();
  EXPECT_EQ(Kicserelve(e.bemenet, e.komponensek), e.kicserelt);
}

// Read back, the input has exactly the new components, and the same
// dependencies as before.
TEST_P(CsereTest, ReadBackItHoldsTheNewComponentsAndTheSameDependencies) {
  CsereEset const& e = GetParam();
  std::istringstream be(e.bemenet);
  Elemzo const elotte(be);
  std::istringstream kicserelt(Kicserelve(e.bemenet, e.komponensek));
  Elemzo const utana(kicserelt);
  EXPECT_EQ(Komponensek(utana), e.komponensek);
  EXPECT_EQ(Leiras(utana.Fuggosegek()), Leiras(elotte.Fuggosegek()));
}

CsereEset const kCsereEsetek[] = {
    {"Lf",
     "A,B\nB,C\n\nA->C\nC->A\n",
     {{"A", "C"}, {"B", "C"}},
     "A,C\nB,C\n\nA->C\nC->A\n"},
    {"FewerLines", "A\nB\nC\n\nA->B\n", {{"A", "B", "C"}}, "A,B,C\n\nA->B\n"},
    {"MoreLines",
     "A,B,C\n\nA->B\n",
     {{"A"}, {"B"}, {"C"}},
     "A\nB\nC\n\nA->B\n"},
    {"NoComponents", "\nA->B\n", {{"A", "B"}}, "A,B\n\nA->B\n"},
    {"NoEmptyLine", "A,B\n", {{"B", "C"}}, "B,C\n\n"},
    {"EmptyInput", "", {{"A"}}, "A\n\n"},
    {"NoLineEndAtTheEnd",
     "A,B\nB,C\n\nA->C",
     {{"A", "B", "C"}},
     "A,B,C\n\nA->C"},
    // The last line, read as a dependency, stays one.
    {"NoEmptyLineLastLineWithoutLineEnd",
     "A,B\nB,C\nA->C",
     {{"A", "B", "C"}},
     "A,B,C\n\nA->C"},
    {"LinesAfterTheDependenciesKept",
     "A\n\nA->B\n\nX->Y\n",
     {{"A", "B"}},
     "A,B\n\nA->B\n\nX->Y\n"},
    {"SingleEmptyName", "A\n\n->A\n", {{""}, {"A"}}, ",\nA\n\n->A\n"},
    {"Windows1250BytesKept",
     "v\xE1ros,x\nx,ir\xE1ny\xEDt\xF3sz\xE1m\n\nx->ir\xE1ny\xEDt\xF3sz\xE1m\n",
     {{"v\xE1ros", "x", "ir\xE1ny\xEDt\xF3sz\xE1m"}},
     "v\xE1ros,x,ir\xE1ny\xEDt\xF3sz\xE1m\n\nx->ir\xE1ny\xEDt\xF3sz\xE1m\n"},
#ifndef _WIN32
    // CR LF line ends as the page's module reads them (see BeszurasTest).
    {"CrLf",
     "A,B\r\nB,C\r\n\r\nA->C\r\n",
     {{"A", "C"}, {"B", "C"}},
     "A,C\r\nB,C\r\n\r\nA->C\r\n"},
    {"CrLfNoLineEndAtTheEnd",
     "A,B\r\nB,C\r\n\r\nA->C",
     {{"A", "B", "C"}},
     "A,B,C\r\n\r\nA->C"},
    {"CrLfNoComponents", "\r\nA->B\r\n", {{"A", "B"}}, "A,B\r\n\r\nA->B\r\n"},
    {"CrLfNoEmptyLine", "A,B\r\n", {{"B", "C"}}, "B,C\r\n\r\n"},
    {"NameEndingInCr",
     "A\n\nA->B\r\r\n",
     {{"A", "B\r"}},
     "A,B\r\r\n\nA->B\r\r\n"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Inputs, CsereTest, ValuesIn(kCsereEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// The report's own repairs, written in place of the components, give the
// verdict each claims, and read back as the repair's components.
struct AjanlatEset {
  char const* nev;
  std::string bemenet;
};

class AjanlatCsereTest : public TestWithParam<AjanlatEset> {};

TEST_P(AjanlatCsereTest, TheProposalsVerdictOnTheRewrittenInput) {
  std::string const& bemenet = GetParam().bemenet;
  std::istringstream be(bemenet);
  Elemzo const elotte(be);
  JelentesKeres keres;
  keres.vizsga = VizsgaKeret{};
  Jelentes const j = JelentesKeszit(elotte, false, {}, keres);
  ASSERT_TRUE(j.javitasok);
  for (std::optional<Ellenorzott> const* e :
       {&j.javitasok->szintezis, &j.javitasok->bcnf}) {
    ASSERT_TRUE(*e);
    std::vector<std::vector<int>> const& komponensek =
        (*e)->ajanlat.komponensek;
    std::istringstream ujra(KicsereltBemenet(bemenet, elotte.KomponensVege(),
                                             j.nevek, komponensek));
    Elemzo const utana(ujra);
    EXPECT_EQ(utana.FuggOrzo(), (*e)->elveszett.empty());
    std::vector<Nevsor> vart;
    for (std::vector<int> const& k : komponensek) {
      vart.emplace_back();
      for (int a : k)
        vart.back().push_back(j.nevek[static_cast<std::size_t>(a)]);
    }
    EXPECT_EQ(Komponensek(utana), vart);
    EXPECT_EQ(Leiras(utana.Fuggosegek()), Leiras(elotte.Fuggosegek()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, AjanlatCsereTest,
    ValuesIn(std::vector<AjanlatEset>{
        // BCNF loses Street, City -> Zip; the synthesis keeps it.
        {"StreetCityZip",
         "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n"},
        {"RingWithSideNames",
         "A,B\nB,C\nC,D\nE,F\n\nA->B\nB->C\nC->D\nD->A\nD->F\nA->F\nC->E\n"},
        {"LossyCrLfNoFinalLineEnd", "A,B\r\nC,D\r\n\r\nA->B\r\nB->C"},
    }),
    [](auto const& i) { return std::string(i.param.nev); });

}  // namespace
