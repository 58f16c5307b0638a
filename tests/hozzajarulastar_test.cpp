#include "hozzajarulastar.h"

#include <cstdint>
#include <map>
#include <random>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Starts of many components, dense small patterns and sparse high bits,
// against a plain map, through several growths of the table: every kept
// answer is found again under its own component only.
TEST(HozzajarulasTarTest, FindsEveryAnswerUnderItsOwnComponent) {
  std::mt19937_64 rng(7);
  std::map<std::pair<int, std::uint64_t>, std::uint64_t> vart;
  HozzajarulasTar tar;
  for (int i = 0; i < 20000; ++i) {
    int const r = static_cast<int>(rng() % 300);
    std::uint64_t const bent =
        i % 2 == 0 ? rng() % 64 : std::uint64_t{1} << (rng() % 64);
    if (vart.count({r, bent}) != 0) continue;
    std::uint64_t const ki = rng();
    vart[{r, bent}] = ki;
    tar.Betesz(r, bent, ki);
  }
  EXPECT_EQ(tar.Meret(), vart.size());
  for (auto const& [kulcs, ki] : vart) {
    std::uint64_t const* talalat = tar.Keres(kulcs.first, kulcs.second);
    ASSERT_NE(talalat, nullptr) << kulcs.first << " " << kulcs.second;
    EXPECT_EQ(*talalat, ki);
  }
  for (int r = 300; r < 310; ++r)
    for (std::uint64_t bent = 0; bent < 64; ++bent)
      EXPECT_EQ(tar.Keres(r, bent), nullptr);
}

// The same start in two components is two answers; a freed table finds
// nothing and takes answers again.
TEST(HozzajarulasTarTest, KeepsComponentsApartAndStartsOverWhenFreed) {
  HozzajarulasTar tar;
  EXPECT_EQ(tar.Keres(0, 0), nullptr);
  tar.Betesz(0, 5, 1);
  tar.Betesz(1, 5, 2);
  ASSERT_NE(tar.Keres(0, 5), nullptr);
  ASSERT_NE(tar.Keres(1, 5), nullptr);
  EXPECT_EQ(*tar.Keres(0, 5), 1U);
  EXPECT_EQ(*tar.Keres(1, 5), 2U);
  EXPECT_EQ(tar.Keres(2, 5), nullptr);
  tar.Elenged();
  EXPECT_EQ(tar.Meret(), 0U);
  EXPECT_EQ(tar.Keres(0, 5), nullptr);
  tar.Betesz(0, 5, 3);
  EXPECT_EQ(*tar.Keres(0, 5), 3U);
}

}  // namespace
