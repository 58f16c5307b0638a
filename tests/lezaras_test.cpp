/*
 * Checks attribute closure on small dependency sets written as letter strings. Lista turns such a
 * string into dependencies, a Lezaro runs the closure from a start set under a Keret budget, and
 * Elert reads the names reached back as a string. The result lives in the Lezaro, so each run
 * replaces what the checks see.
 */
#include "lezaras.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// Names are letters: "AB>C" is A,B -> C; a case's dependencies are
// separated by spaces.
FdLista Lista(std::string const& leiras) {
  FdLista g(26);
  std::vector<int> bal;
  for (std::size_t i = 0; i < leiras.size(); ++i) {
    char const c = leiras[i];
    if (c == ' ') continue;
    if (c == '>') {
      // Stepping past '>' takes exactly one letter as the right side and keeps it out of the next
      // left side. With nothing before '>' the left side is empty.
      g.Hozzaad(bal, leiras[++i] - 'A');
      bal.clear();
    } else {
      bal.push_back(c - 'A');
    }
  }
  return g;
}

std::vector<int> Nevek(std::string const& s) {
  std::vector<int> v;
  for (char c : s) v.push_back(c - 'A');
  return v;
}

std::string Elert(Lezaro const& z) {
  std::string s;
  // Goes in letter order, not the order reached, so expected strings must be sorted.
  for (int a = 0; a < 26; ++a)
    if (z.Benne(a)) s += static_cast<char>('A' + a);
  return s;
}

struct LezarasEset {
  char const* nev;
  char const* fuggosegek;
  char const* kezdet;
  char const* lezaras;
};

LezarasEset const kEsetek[] = {
    {"Nothing", "", "AB", "AB"},
    {"Chain", "A>B B>C C>D", "A", "ABCD"},
    {"NeedsTheWholeLeftSide", "AB>C C>D", "A", "A"},
    {"WholeLeftSideReached", "A>B AB>C", "A", "ABC"},
    {"EmptyLeftFiresAtOnce", ">A A>B", "", "AB"},
    {"RepeatedLeftNameCountsOnce", "AAB>C", "AB", "ABC"},
};

class LezarasTest : public TestWithParam<LezarasEset> {};

TEST_P(LezarasTest, ReachesTheClosure) {
  FdLista const g = Lista(GetParam().fuggosegek);
  Lezaro z(g);
  Keret k(1000, 1000);
  ASSERT_TRUE(z.Zar(Nevek(GetParam().kezdet), k));
  EXPECT_EQ(Elert(z), GetParam().lezaras);
  ASSERT_TRUE(z.Zar(Nevek(GetParam().kezdet), k));  // again, with new stamps
  EXPECT_EQ(Elert(z), GetParam().lezaras);
}

INSTANTIATE_TEST_SUITE_P(Esetek, LezarasTest, ValuesIn(kEsetek));

TEST(LezaroTest, StopsAtItsTargets) {
  FdLista const g = Lista("A>B B>C C>D");
  Lezaro z(g);
  Keret k(1000, 1000);
  // With B as target the run ends before C>D can fire, so D stays out.
  ASSERT_TRUE(z.Zar(Nevek("A"), k, 'B' - 'A'));
  EXPECT_FALSE(z.Benne('D' - 'A'));
  ASSERT_TRUE(z.ZarCelokig(Nevek("A"), Nevek("BC"), k));
  EXPECT_TRUE(z.CelokMegvannak());
  EXPECT_FALSE(z.Benne('D' - 'A'));
}

TEST(LezaroTest, ASwitchedOffDependencyDoesNotFire) {
  FdLista const g = Lista("A>B B>C");
  Lezaro z(g);
  Keret k(1000, 1000);
  // With A>B off, B is never reached, so B>C cannot fire either.
  z.Tilt(0);
  ASSERT_TRUE(z.Zar(Nevek("A"), k));
  EXPECT_EQ(Elert(z), "A");
  z.Enged(0);
  ASSERT_TRUE(z.Zar(Nevek("A"), k));
  EXPECT_EQ(Elert(z), "ABC");
}

TEST(LezaroTest, NotesWhatFired) {
  FdLista const g = Lista("A>B C>D B>E");
  Lezaro z(g);
  Keret k(1000, 1000);
  ASSERT_TRUE(z.ZarJegyezve(Nevek("A"), k));
  // Numbers follow the order in the string: C>D is 1 and is missing because C is never reached.
  EXPECT_EQ(z.Tuzeltek(), (std::vector<int>{0, 2}));
}

TEST(LezaroTest, GivesUpWhenTheBudgetRunsOut) {
  FdLista const g = Lista("A>B B>C C>D D>E E>F");
  Lezaro z(g);
  // Too small for a chain of five dependencies, so Zar must return false.
  Keret k(4, 4);
  EXPECT_FALSE(z.Zar(Nevek("A"), k));
  EXPECT_TRUE(k.Elfogyott());
}

}  // namespace
