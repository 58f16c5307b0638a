#include "ismertsorok.h"

#include <cstddef>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

// Every line of up to the longest remembered length, and every variant of it
// with one byte changed (to a NUL, a high byte, or cut off), is a line of
// its own: packing the bytes must lose nothing, at any length and position.
TEST(IsmertSorokTest, TellsApartLinesDifferingInAnyByte) {
  std::set<std::string> sorok;  // each line once
  for (std::size_t n = 0; n <= IsmertSorok::kLeghosszabb; ++n) {
    std::string const alap = std::string("a,b->cdefghijklmnop").substr(0, n);
    sorok.insert(alap);
    for (std::size_t i = 0; i < n; ++i)
      for (char c : {'\0', '\xFF'}) {
        std::string masik = alap;
        masik[i] = c;
        sorok.insert(masik);
      }
    sorok.insert(alap + '\0');
  }
  IsmertSorok ismert;
  for (std::string const& sor : sorok) {
    if (sor.size() > IsmertSorok::kLeghosszabb) continue;
    EXPECT_FALSE(ismert.Volt(sor)) << testing::PrintToString(sor);
  }
  for (std::string const& sor : sorok) {
    if (sor.size() > IsmertSorok::kLeghosszabb) continue;
    EXPECT_TRUE(ismert.Volt(sor)) << testing::PrintToString(sor);
  }
}

// Random lines over a few bytes whose bits overlap, against a plain set:
// any packing that mixes bytes up makes two of them collide.
TEST(IsmertSorokTest, AgreesWithAPlainSet) {
  std::mt19937 g(42);
  char const kBajtok[] = {'\0', '\x01', '\x02', '\x80', '\xFF'};
  IsmertSorok ismert;
  std::set<std::string> latott;
  for (int i = 0; i < 100000; ++i) {
    std::string sor(g() % (IsmertSorok::kLeghosszabb + 3), '\0');
    for (char& c : sor) c = kBajtok[g() % sizeof kBajtok];
    bool const rovid = sor.size() <= IsmertSorok::kLeghosszabb;
    bool const volt = !latott.insert(sor).second;
    ASSERT_EQ(ismert.Volt(sor), rovid && volt) << testing::PrintToString(sor);
  }
}

TEST(IsmertSorokTest, NeverRemembersLongerLines) {
  IsmertSorok ismert;
  std::string const hosszu(IsmertSorok::kLeghosszabb + 1, 'x');
  EXPECT_FALSE(ismert.Volt(hosszu));
  EXPECT_FALSE(ismert.Volt(hosszu));
}

// The table grows many times over; no line may be lost or invented on the
// way. Every new line is followed by one met before, so that the table
// stays on.
TEST(IsmertSorokTest, KeepsEveryLineWhileGrowing) {
  IsmertSorok ismert;
  auto sor = [](int i) { return "a" + std::to_string(i) + "->b"; };
  for (int i = 0; i < 200000; ++i) {
    ASSERT_FALSE(ismert.Volt(sor(i))) << i;
    ASSERT_TRUE(ismert.Volt(sor(i / 2))) << i;
  }
}

// Lines that never repeat turn the table off: from then on nothing is
// remembered, and the answer is the safe "not met".
TEST(IsmertSorokTest, GivesUpWhenLinesRarelyRepeat) {
  IsmertSorok ismert;
  auto sor = [](std::size_t i) { return "a" + std::to_string(i) + "->b"; };
  for (std::size_t i = 0; i < IsmertSorok::kProba; ++i)
    ASSERT_FALSE(ismert.Volt(sor(i))) << i;
  EXPECT_FALSE(ismert.Volt(sor(0)));
  EXPECT_FALSE(ismert.Volt(sor(0)));
}

}  // namespace
