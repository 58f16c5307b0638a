/*
 * Checks dependencies and the ordered, duplicate-free set that holds them. Two tables drive the
 * tests of equality and of removal with Kivon; single tests cover order of addition, copies handed
 * out, thousands of elements, and use after the index is freed. Sets are built with FH from
 * dependencies made by F, and mostly compared through Leiras, whose list of texts shows both
 * content and order.
 */
#include "fugghalmaz.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// The two dependencies are bal1->jobb1 and bal2->jobb2; egyenlo tells whether they must count as
// equal.
struct EgyenlosegEset {
  char const* nev;
  Nevsor bal1, jobb1, bal2, jobb2;
  bool egyenlo;
};

class FuggosegEgyenlosegTest : public TestWithParam<EgyenlosegEset> {};

TEST_P(FuggosegEgyenlosegTest, SidesCompareAsSets) {
  auto const& e = GetParam();
  // Compared both ways round, so that equality is shown to be symmetric.
  EXPECT_EQ(F(e.bal1, e.jobb1) == F(e.bal2, e.jobb2), e.egyenlo);
  EXPECT_EQ(F(e.bal2, e.jobb2) == F(e.bal1, e.jobb1), e.egyenlo);
}

// Adding the second to a set holding the first adds nothing exactly when
// they are equal.
TEST_P(FuggosegEgyenlosegTest, HozzaadAddsOnlyUnequal) {
  auto const& e = GetParam();
  FuggosegiHalmaz fh = FH({F(e.bal1, e.jobb1)});
  EXPECT_EQ(fh.Eleme(F(e.bal2, e.jobb2)), e.egyenlo);
  fh.Hozzaad(F(e.bal2, e.jobb2));
  EXPECT_EQ(fh.Elemszam(), e.egyenlo ? 1 : 2);
}

// NamesMovedAcrossArrow sets A,B->C against A->B,C: the same three names overall, so a comparison
// that pooled the sides would wrongly match them.
EgyenlosegEset const kEgyenlosegEsetek[] = {
    {"LeftOrderIgnored", {"B", "A"}, {"C"}, {"A", "B"}, {"C"}, true},
    {"RightOrderIgnored", {"A"}, {"C", "B"}, {"A"}, {"B", "C"}, true},
    {"LargerRight", {"A"}, {"B"}, {"A"}, {"B", "C"}, false},
    {"SidesSwapped", {"A"}, {"B"}, {"B"}, {"A"}, false},
    {"NamesMovedAcrossArrow", {"A", "B"}, {"C"}, {"A"}, {"B", "C"}, false},
    {"BothEmpty", {}, {}, {}, {}, true},
    {"EmptyLeftVersusEmptyName", {}, {"B"}, {""}, {"B"}, false},
};

// The lambda makes nev the test's name, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Pairs, FuggosegEgyenlosegTest,
                         ValuesIn(kEgyenlosegEsetek), [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// The second A->B is dropped and the first keeps its place, while C->D and D->C are different
// dependencies and both stay.
TEST(FuggosegiHalmazTest, KeepsFirstAdditionOrder) {
  FuggosegiHalmaz const fh =
      FH({F({"C"}, {"D"}), F({"A"}, {"B"}), F({"D"}, {"C"}), F({"A"}, {"B"})});
  EXPECT_EQ(Leiras(fh), std::vector<std::string>({"C->D", "A->B", "D->C"}));
}

TEST(FuggosegiHalmazTest, ElemekIsACopyWithSidesInOrder) {
  FuggosegiHalmaz const fh = FH({F({"B", "A"}, {"D", "C"})});
  auto f = fh.Elemek(0);
  EXPECT_EQ(Sorban(f.bal), Nevsor({"B", "A"}));
  EXPECT_EQ(Sorban(f.jobb), Nevsor({"D", "C"}));
  // Adding to the copy must leave the stored left side at its two names.
  f.bal.Hozzaad("X");
  EXPECT_EQ(fh.Elemek(0).bal.Elemszam(), 2);
}

// kivont_bal->kivont_jobb is taken out of A->B, B->C, C->D, and vart lists what must remain, in
// order.
struct KivonEset {
  char const* nev;
  Nevsor kivont_bal, kivont_jobb;
  std::vector<std::string> vart;
};

class KivonTest : public TestWithParam<KivonEset> {};

TEST_P(KivonTest, RemovesTheEqualOneKeepingOrder) {
  FuggosegiHalmaz const f =
      FH({F({"A"}, {"B"}), F({"B"}, {"C"}), F({"C"}, {"D"})});
  FuggosegiHalmaz const eredmeny =
      Kivon(f, F(GetParam().kivont_bal, GetParam().kivont_jobb));
  EXPECT_EQ(Leiras(eredmeny), GetParam().vart);
  // Kivon returns a new set; the one it was given keeps all three.
  EXPECT_EQ(f.Elemszam(), 3);
}

// In Absent, A->C shares its left side with one element and its right side with another but equals
// neither, so nothing is removed.
KivonEset const kKivonEsetek[] = {
    {"Middle", {"B"}, {"C"}, {"A->B", "C->D"}},
    {"First", {"A"}, {"B"}, {"B->C", "C->D"}},
    {"Last", {"C"}, {"D"}, {"A->B", "B->C"}},
    {"Absent", {"A"}, {"C"}, {"A->B", "B->C", "C->D"}},
};

INSTANTIATE_TEST_SUITE_P(Removals, KivonTest, ValuesIn(kKivonEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// Thousands of dependencies go through the hash index; removing and looking
// up must still find exactly the equal ones.
TEST(FuggosegiHalmazTest, ManyDependenciesStayDistinct) {
  FuggosegiHalmaz fh;
  // The second round offers the same 2000 again and must add none. As 1234 % 7 is 2, x,1234->2 is
  // found in either name order and x,1234->3 is not.
  for (int ismetles = 0; ismetles < 2; ++ismetles)
    for (int i = 0; i < 2000; ++i)
      fh.Hozzaad(F({std::to_string(i), "x"}, {std::to_string(i % 7)}));
  ASSERT_EQ(fh.Elemszam(), 2000);
  EXPECT_TRUE(fh.Eleme(F({"x", "1234"}, {"2"})));
  EXPECT_FALSE(fh.Eleme(F({"x", "1234"}, {"3"})));
  FuggosegiHalmaz const kisebb = Kivon(fh, F({"x", "10"}, {"3"}));
  EXPECT_EQ(kisebb.Elemszam(), 1999);
  EXPECT_FALSE(kisebb.Eleme(F({"10", "x"}, {"3"})));
  EXPECT_TRUE(kisebb.Eleme(F({"11", "x"}, {"4"})));
  // Element 10 was the one removed (10 % 7 is 3), so the next, with 11 % 7 = 4, has moved up into
  // its place.
  EXPECT_EQ(Leiras(kisebb)[10], "11,x->4");
}

// A set whose index was freed still answers lookups, and adding to it keeps
// the elements distinct and in order.
TEST(FuggosegiHalmazTest, IndexFreedStillFindsAndDeduplicates) {
  FuggosegiHalmaz fh = FH({F({"A", "B"}, {"C"}), F({"C"}, {"D"})});
  fh.IndexetElenged();
  EXPECT_TRUE(fh.Eleme(F({"B", "A"}, {"C"})));
  EXPECT_FALSE(fh.Eleme(F({"A"}, {"C"})));
  // Of these three only D->A is new: C->D is there already, and B,A->C equals the first element,
  // which keeps its own order of names.
  fh.Hozzaad(F({"C"}, {"D"}));
  fh.Hozzaad(F({"D"}, {"A"}));
  fh.Hozzaad(F({"B", "A"}, {"C"}));
  EXPECT_EQ(Leiras(fh), std::vector<std::string>({"A,B->C", "C->D", "D->A"}));
  EXPECT_EQ(Leiras(Kivon(fh, F({"C"}, {"D"}))),
            std::vector<std::string>({"A,B->C", "D->A"}));
}

}  // namespace
