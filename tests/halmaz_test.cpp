/*
 * Checks that a Halmaz behaves as a set of exact byte strings that also remembers the order in
 * which names were first added. Tables of cases drive the small sets: one for adding names, one
 * for pairs of sets whose union, intersection, equality and subset results are stated together in
 * a row. Separate tests build sets of thousands of names, or names of nearly equal bytes, where
 * lookup by index has to agree with plain comparison. Results are compared as ordered lists
 * wherever order is part of the promise.
 */
#include "halmaz.h"

#include <string>

#include <gtest/gtest.h>

#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

TEST(HalmazTest, EmptySetHasNoElements) {
  Halmaz const h;
  EXPECT_EQ(h.Elemszam(), 0);
  // The empty string is a legal name, so an empty set must not report it as present.
  EXPECT_FALSE(h.Eleme(""));
}

// Adding keeps the first-added order and never stores a name twice.
struct HozzaadEset {
  char const* nev;
  Nevsor hozzaadott;
  Nevsor vart;
};

class HozzaadTest : public TestWithParam<HozzaadEset> {};

TEST_P(HozzaadTest, KeepsFirstAdditionOrder) {
  EXPECT_EQ(Sorban(H(GetParam().hozzaadott)), GetParam().vart);
}

// The names with a NUL inside are built with an explicit length; from a bare literal the string
// would end at the NUL, and "A\0B" would become a second "A".
HozzaadEset const kHozzaadEsetek[] = {
    {"RepeatLeavesOrder", {"B", "A", "A"}, {"B", "A"}},
    {"CaseMatters", {"A", "a"}, {"A", "a"}},
    {"SpacesMatter", {"A", "A ", " A"}, {"A", "A ", " A"}},
    {"EmptyNameIsAName", {"", "A", ""}, {"", "A"}},
    {"HighBytesAreBytes", {"\xFC", "\xC3\xBC", "\xFC"}, {"\xFC", "\xC3\xBC"}},
    {"EmbeddedNul",
     {std::string("A\0B", 3), "A"},
     {std::string("A\0B", 3), "A"}},
};

INSTANTIATE_TEST_SUITE_P(Names, HozzaadTest, ValuesIn(kHozzaadEsetek),
                         [](auto const& i) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // each name must be unique within the suite.
                           return std::string(i.param.nev);
                         });

// Large sets switch to a hash index; membership and order must not change.
TEST(HalmazTest, LargeSetKeepsOrderAndMembership) {
  Halmaz h;
  // The last 2000 rounds repeat names: i = 3000 adds "n0" again. So 3000 names remain, with "n" +
  // i at position i.
  for (int i = 0; i < 5000; ++i) h.Hozzaad("n" + std::to_string(i % 3000));
  ASSERT_EQ(h.Elemszam(), 3000);
  for (int i = 0; i < 3000; i += 7) {
    EXPECT_EQ(h.Elemek(i), "n" + std::to_string(i));
    EXPECT_TRUE(h.Eleme("n" + std::to_string(i)));
  }
  EXPECT_FALSE(h.Eleme("n3000"));
  // A copy of a large set must answer lookups itself, not just carry the list of names.
  Halmaz const masolat = h;
  EXPECT_TRUE(masolat.Eleme("n2999"));
  EXPECT_EQ(Sorban(masolat), Sorban(h));
}

// The expected union and intersection are order-sensitive, while the two flags are not.
struct KetHalmazEset {
  char const* nev;
  Nevsor a;
  Nevsor b;
  Nevsor unio;
  Nevsor metszet;
  bool egyenlo;
  bool bReszeA;  // a.Reszhalmaza(b)
};

class KetHalmazTest : public TestWithParam<KetHalmazEset> {};

TEST_P(KetHalmazTest, UnioKeepsAThenNewOfB) {
  EXPECT_EQ(Sorban(Unio(H(GetParam().a), H(GetParam().b))), GetParam().unio);
}

TEST_P(KetHalmazTest, MetszetKeepsAOrder) {
  EXPECT_EQ(Sorban(Metszet(H(GetParam().a), H(GetParam().b))),
            GetParam().metszet);
}

TEST_P(KetHalmazTest, EqualityIgnoresOrderAndIsSymmetric) {
  EXPECT_EQ(H(GetParam().a) == H(GetParam().b), GetParam().egyenlo);
  // Both directions are needed: for {A} and {A, B}, a check that only looks for the left names in
  // the right set would pass one way.
  EXPECT_EQ(H(GetParam().b) == H(GetParam().a), GetParam().egyenlo);
}

TEST_P(KetHalmazTest, Reszhalmaza) {
  EXPECT_EQ(H(GetParam().a).Reszhalmaza(H(GetParam().b)), GetParam().bReszeA);
  // ReszeVanBenne takes the candidate subset first, the reverse of the member call above.
  EXPECT_EQ(ReszeVanBenne(H(GetParam().b), H(GetParam().a)),
            GetParam().bReszeA);
}

KetHalmazEset const kKetHalmazEsetek[] = {
    {"Overlap", {"B", "A"}, {"A", "C"}, {"B", "A", "C"}, {"A"}, false, false},
    {"SubsetInOtherOrder",
     {"B", "A", "C"},
     {"C", "B"},
     {"B", "A", "C"},
     {"B", "C"},
     false,
     true},
    {"SameElementsOtherOrder",
     {"A", "B"},
     {"B", "A"},
     {"A", "B"},
     {"A", "B"},
     true,
     true},
    {"ProperSubsetIsNotEqual",
     {"A"},
     {"A", "B"},
     {"A", "B"},
     {"A"},
     false,
     false},
    {"BothEmpty", {}, {}, {}, {}, true, true},
    {"EmptyArgument", {"A", "B"}, {}, {"A", "B"}, {}, false, true},
    {"EmptySetHasNoNonEmptySubset", {}, {"A"}, {"A"}, {}, false, false},
    {"SameSizeDifferentNames",
     {"A", "B"},
     {"A", "C"},
     {"A", "B", "C"},
     {"A"},
     false,
     false},
    {"EmptyNameOnlyEqualsItself",
     {"", "A"},
     {"A", " "},
     {"", "A", " "},
     {"A"},
     false,
     false},
};

INSTANTIATE_TEST_SUITE_P(Pairs, KetHalmazTest, ValuesIn(kKetHalmazEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// Indexed sets compare short names as packed integers and long ones as
// strings; names around the 7-byte boundary, prefixes and NUL bytes must
// still be told apart exactly.
TEST(HalmazTest, IndexedLookupIsExactAroundTheShortNameLimit) {
  // "a" and "a\0" differ only in length, as do "abcdefg" and "abcdefg\0", so zero padding alone
  // would merge them.
  Nevsor const jelen = {"",         "a",        std::string("a\0", 2),
                        "abcdefg",  "abcdefgh", std::string("abcdefg\0", 8),
                        "abcdefgi", "x",        "y",
                        "z"};
  Nevsor const hianyzo = {"abcdef",    std::string("abcdefgh\0", 9),
                          "b",         std::string("\0", 1),
                          "abcdefghi", "A"};
  Halmaz const h = H(jelen);
  ASSERT_EQ(Sorban(h), jelen);
  for (std::size_t i = 0; i < jelen.size(); ++i) {
    EXPECT_TRUE(h.Eleme(jelen[i])) << i;
    EXPECT_EQ(h.Pozicio(jelen[i]), static_cast<int>(i));
  }
  for (std::string const& nev : hianyzo) EXPECT_FALSE(h.Eleme(nev)) << nev;
}

// Equality and subset between large (indexed) and small (scanned) sets.
TEST(HalmazTest, LargeSetsCompareAsSets) {
  Halmaz elore, hatra;
  for (int i = 0; i < 1000; ++i) elore.Hozzaad(std::to_string(i));
  for (int i = 999; i >= 0; --i) hatra.Hozzaad(std::to_string(i));
  EXPECT_TRUE(elore == hatra);
  EXPECT_TRUE(elore.Reszhalmaza(H({"5", "999", "0"})));
  EXPECT_FALSE(elore.Reszhalmaza(H({"5", "1000"})));
  // Now elore is a proper subset of hatra, 1000 names against 1001.
  hatra.Hozzaad("x");
  EXPECT_FALSE(elore == hatra);
  // The order comes from the small left operand, 7 before 3, though elore holds 3 first.
  EXPECT_EQ(Sorban(Metszet(H({"x", "7", "y", "3"}), elore)),
            Nevsor({"7", "3"}));
}

}  // namespace
