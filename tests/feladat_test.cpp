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

TEST(FeladatTest, WithoutLinesTheyAreZero) {
  std::istringstream be("A,B\n\nA->B\n");
  Elemzo const e(be);
  Feladat const f(e.Felbontas(), e.Fuggosegek());
  EXPECT_EQ(f.KomponensSor(0), 0);
  EXPECT_EQ(f.FuggosegSor(0), 0);
  EXPECT_EQ(f.OldalakMerete(), 2U);
}

}  // namespace
