#include "korsor.h"

#include <cstddef>
#include <random>
#include <set>

#include <gtest/gtest.h>

namespace {

// The first of `varo` after `hol`, wrapping around: what a visit in cyclic
// list order takes next.
long Kovetkezo(std::set<long> const& varo, long hol) {
  if (varo.empty()) return -1;
  auto const it = varo.upper_bound(hol);
  return it != varo.end() ? *it : *varo.begin();
}

// Random puts and takes over sizes around the word and summary edges,
// against a plain ordered set.
TEST(KorSorTest, TakesTheNextPositionInCyclicOrder) {
  for (std::size_t n : {1U, 63U, 64U, 65U, 4095U, 4096U, 4097U, 20000U}) {
    std::mt19937 rng(static_cast<unsigned>(n));
    KorSor sor;
    sor.Meretez(n);
    std::set<long> varo;
    long hol = -1;
    for (int i = 0; i < 5000; ++i) {
      if (rng() % 3 != 0) {
        long const r = static_cast<long>(rng() % n);
        sor.Betesz(static_cast<std::size_t>(r));
        varo.insert(r);
        continue;
      }
      long const vart = Kovetkezo(varo, hol);
      ASSERT_EQ(sor.Kivesz(hol), vart) << "n=" << n << " hol=" << hol;
      if (vart < 0) continue;
      varo.erase(vart);
      hol = vart;
    }
  }
}

// Emptied, it has nothing to give; grown, the waiting ones stay and the
// new positions take part.
TEST(KorSorTest, EmptiesAndGrowsKeepingWhatWaits) {
  KorSor sor;
  sor.Meretez(100);
  for (std::size_t r : {3U, 70U, 99U}) sor.Betesz(r);
  sor.Urit();
  EXPECT_EQ(sor.Kivesz(-1), -1);
  sor.Betesz(99);
  sor.Meretez(10000);
  sor.Betesz(9999);
  sor.Betesz(5);
  EXPECT_EQ(sor.Kivesz(5), 99);
  EXPECT_EQ(sor.Kivesz(99), 9999);
  EXPECT_EQ(sor.Kivesz(9999), 5);
  EXPECT_EQ(sor.Kivesz(5), -1);
}

}  // namespace
