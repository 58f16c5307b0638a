#include "feladat.h"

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

// The names of `ids` in the problem, joined by commas.
template <typename Lista>
std::string Nevek(Feladat const& f, Lista const& ids) {
  std::string s;
  bool elso = true;
  for (int id : ids) {
    s += (elso ? "" : ",") + std::string(f.Nev(id));
    elso = false;
  }
  return s;
}

std::vector<int> Ids(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

// The problem in one line: names by id, then each component and each
// dependency with its input line.
std::string Leiras(Feladat const& f) {
  std::string s = "names " + Nevek(f, Ids(f.NevDb()));
  for (int r = 0; r < f.KomponensDb(); ++r)
    s += " | " + std::to_string(f.KomponensSor(r)) + ":" +
         Nevek(f, f.Komponens(r));
  for (int d = 0; d < f.FuggosegDb(); ++d)
    s += " | " + std::to_string(f.FuggosegSor(d)) + ":" + Nevek(f, f.Bal(d)) +
         "->" + Nevek(f, f.Jobb(d)) + (f.Trivialis(d) ? " trivial" : "");
  return s;
}

struct FeladatEset {
  char const* nev;
  char const* bemenet;
  char const* leiras;
};

class FeladatTest : public TestWithParam<FeladatEset> {};

TEST_P(FeladatTest, InternsOnceInOrderOfFirstAppearance) {
  std::istringstream be(GetParam().bemenet);
  Elemzo const e(be);
  Feladat const f(e.Felbontas(), e.Fuggosegek(), &e.KomponensSorok(),
                  &e.FuggosegSorok());
  EXPECT_EQ(Leiras(f), GetParam().leiras);
  // Every name once: no two ids share a name.
  for (int a = 0; a < f.NevDb(); ++a)
    for (int b = a + 1; b < f.NevDb(); ++b) EXPECT_NE(f.Nev(a), f.Nev(b));
}

FeladatEset const kFeladatEsetek[] = {
    {"ComponentsFirstThenSides", "C,A\nB,C\n\nD->A\nA,E->B\n",
     "names C,A,B,D,E | 1:C,A | 2:B,C | 4:D->A | 5:A,E->B"},
    {"RightSideNamesAfterLeft", "A\n\nB->C\nC->D\n",
     "names A,B,C,D | 1:A | 3:B->C | 4:C->D"},
    {"RepeatedDependencyKeepsFirstLine", "A,B\n\nA->B\nB->A\nA->B\n",
     "names A,B | 1:A,B | 3:A->B | 4:B->A"},
    {"TrivialAndEmptySides", "A\n\nA,B->B\n->A\nA\n",
     "names A,B | 1:A | 3:A,B->B trivial | 4:->A | 5:A-> trivial"},
    {"NoComponents", "\nX->Y\n", "names X,Y | 2:X->Y"},
    {"EmptyName", ",A\n\nA->\n", "names ,A | 1:,A | 3:A-> trivial"},
};

INSTANTIATE_TEST_SUITE_P(Problems, FeladatTest, ValuesIn(kFeladatEsetek),
                         [](auto const& i) { return i.param.nev; });

// A preferred order (an exercise's declared schema) takes the first ids
// for its names that the problem holds; the rest keep their order of first
// appearance, and names the problem lacks get no id.
struct SorrendEset {
  char const* nev;
  char const* bemenet;
  std::vector<std::string> sorrend;
  char const* leiras;
};

class SorrendTest : public TestWithParam<SorrendEset> {};

TEST_P(SorrendTest, PreferredNamesComeFirst) {
  SorrendEset const& e = GetParam();
  std::istringstream be(e.bemenet);
  Elemzo const elemzo(be);
  Feladat const f(elemzo.Felbontas(), elemzo.Fuggosegek(),
                  &elemzo.KomponensSorok(), &elemzo.FuggosegSorok(),
                  &e.sorrend);
  EXPECT_EQ(Leiras(f), e.leiras);
  // The problem built again with other components, as a proposal's check
  // builds it, keeps the ids.
  Feladat const masik(f, {{0}});
  EXPECT_EQ(Nevek(masik, Ids(masik.NevDb())), Nevek(f, Ids(f.NevDb())));
}

SorrendEset const kSorrendEsetek[] = {
    // The sides keep their written order: only the ids move.
    {"DeclaredOrderOverFirstAppearance",
     "B,A\nD,C\n\nD->B\nC,D->A\n",
     {"A", "B", "C", "D"},
     "names A,B,C,D | 1:B,A | 2:D,C | 4:D->B | 5:C,D->A"},
    {"NamesOutsideTheOrderFollowInFirstAppearance",
     "E,B\nA,F\n\nG->B\n",
     {"A", "B"},
     "names A,B,E,F,G | 1:E,B | 2:A,F | 4:G->B"},
    {"NamesTheProblemLacksAreIgnored",
     "B\n\nB->C\n",
     {"X", "C", "Y", "B"},
     "names C,B | 1:B | 3:B->C"},
    {"RepeatedNameInTheOrderCountsOnce",
     "A,B\n\nB->A\n",
     {"B", "B", "A"},
     "names B,A | 1:A,B | 3:B->A"},
    {"DependencyOnlyNames",
     "\nX->Y\nY->Z\n",
     {"Z", "Y"},
     "names Z,Y,X | 2:X->Y | 3:Y->Z"},
    {"EmptyOrderChangesNothing",
     "C,A\nB,C\n\nD->A\nA,E->B\n",
     {},
     "names C,A,B,D,E | 1:C,A | 2:B,C | 4:D->A | 5:A,E->B"},
};

INSTANTIATE_TEST_SUITE_P(Orders, SorrendTest, ValuesIn(kSorrendEsetek),
                         [](auto const& i) { return i.param.nev; });

TEST(FeladatTest, WithoutLinesTheyAreZero) {
  std::istringstream be("A,B\n\nA->B\n");
  Elemzo const e(be);
  Feladat const f(e.Felbontas(), e.Fuggosegek());
  EXPECT_EQ(f.KomponensSor(0), 0);
  EXPECT_EQ(f.FuggosegSor(0), 0);
  EXPECT_EQ(f.OldalakMerete(), 2U);
}

}  // namespace
