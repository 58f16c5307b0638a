#include "lenyegesresz.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "keret.h"
#include "lezaras.h"

namespace {

// The path 0 -> 1 -> ... -> n-1.
FdLista Ut(int n) {
  FdLista g(n);
  for (int i = 0; i + 1 < n; ++i) g.Hozzaad(std::vector<int>{i}, i + 1);
  return g;
}

// The names of `r` in the closure of `s` under `g`, as a bit per place.
std::uint32_t ZarasR(FdLista const& g, std::vector<int> const& s,
                     std::vector<int> const& r) {
  Lezaro z(g);
  Keret k(UINT64_MAX, UINT64_MAX);
  z.Zar(s, k);
  std::uint32_t m = 0;
  for (std::size_t i = 0; i < r.size(); ++i)
    if (z.Benne(r[i])) m |= 1U << i;
  return m;
}

TEST(LenyegesReszTest, APathWindowNeedsOnlyItsOwnDependencies) {
  FdLista const g = Ut(20000);
  LenyegesResz l(g);
  std::optional<LenyegesResz::Resz> const resz =
      l.Keres({100, 101, 102, 103, 104});
  ASSERT_TRUE(resz);
  // 105 stays as the right side of R's own 104 -> 105.
  EXPECT_EQ(resz->nevek, (std::vector<int>{100, 101, 102, 103, 104, 105}));
  EXPECT_EQ(resz->r, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(resz->f.Db(), 5);
  EXPECT_TRUE(resz->sajat);
}

TEST(LenyegesReszTest, AWayBackThroughOtherNamesKeepsThem) {
  // 0 -> 1 -> ... -> 9 and 9 -> 0: from {2, 3} the way back is all of it;
  // the names 10.. past a dead end are not needed.
  FdLista g(30);
  for (int i = 0; i < 9; ++i) g.Hozzaad(std::vector<int>{i}, i + 1);
  g.Hozzaad(std::vector<int>{9}, 0);
  for (int i = 10; i + 1 < 30; ++i) g.Hozzaad(std::vector<int>{i}, i + 1);
  for (int i = 0; i < 25; ++i) g.Hozzaad(std::vector<int>{3}, 10);
  LenyegesResz l(g);
  std::optional<LenyegesResz::Resz> const resz = l.Keres({2, 3});
  ASSERT_TRUE(resz);
  // 10 stays as a right side of R's own dependency 3 -> 10.
  EXPECT_EQ(resz->nevek, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_FALSE(resz->sajat);
  EXPECT_EQ(resz->f.Db(), 10 + 25);
}

TEST(LenyegesReszTest, AComponentOfABigRingTakesAllOfF) {
  FdLista g(1000);
  for (int i = 0; i < 1000; ++i) g.Hozzaad(std::vector<int>{i}, (i + 1) % 1000);
  LenyegesResz l(g);
  EXPECT_FALSE(l.Keres({5, 6, 7}));
}

TEST(LenyegesReszTest, AnEmptyLeftSideReachesEverything) {
  FdLista g = Ut(100);
  g.Hozzaad(std::vector<int>{}, 50);
  LenyegesResz l(g);
  EXPECT_FALSE(l.Keres({10, 11}));
}

// On random dependency sets, every closure of a subset of R, asked about
// R, is the same over the part as over all of F; and where the part holds
// only R's names on its ways back, over its dependencies within R.
TEST(LenyegesReszTest, ClosuresOverThePartAgreeWithAllOfF) {
  int reszek = 0, sajatok = 0;
  for (std::uint32_t mag = 1; mag <= 400; ++mag) {
    std::mt19937 rnd(mag);
    int const n = 6 + static_cast<int>(rnd() % 30);
    FdLista g(n);
    int const db = static_cast<int>(rnd() % (2 * static_cast<unsigned>(n)));
    for (int d = 0; d < db; ++d) {
      std::vector<int> bal;
      for (int t = 1 + static_cast<int>(rnd() % 2); t > 0; --t)
        bal.push_back(static_cast<int>(rnd() % static_cast<unsigned>(n)));
      int const jobb = static_cast<int>(rnd() % static_cast<unsigned>(n));
      if (std::find(bal.begin(), bal.end(), jobb) == bal.end())
        g.Hozzaad(bal, jobb);
    }
    LenyegesResz l(g);
    for (int proba = 0; proba < 5; ++proba) {
      std::vector<int> r;
      int const eleje = static_cast<int>(rnd() % static_cast<unsigned>(n));
      for (int a = eleje; a < n && a < eleje + 1 + static_cast<int>(rnd() % 6);
           ++a)
        r.push_back(a);
      std::optional<LenyegesResz::Resz> const resz = l.Keres(r);
      if (!resz) continue;
      ++reszek;
      FdLista sajat(n);
      std::vector<char> rben(static_cast<std::size_t>(n), 0);
      for (int a : r) rben[static_cast<std::size_t>(a)] = 1;
      for (int d = 0; d < resz->f.Db(); ++d) {
        std::vector<int> bal;
        for (int a : resz->f.Bal(d))
          bal.push_back(resz->nevek[static_cast<std::size_t>(a)]);
        int const jobb = resz->nevek[static_cast<std::size_t>(resz->f.Jobb(d))];
        bool bent = rben[static_cast<std::size_t>(jobb)] != 0;
        for (int a : bal) bent = bent && rben[static_cast<std::size_t>(a)];
        if (bent) sajat.Hozzaad(bal, jobb);
      }
      sajatok += resz->sajat;
      for (std::uint32_t s = 0; s < (1U << r.size()); ++s) {
        std::vector<int> start, helyi;
        for (std::size_t i = 0; i < r.size(); ++i) {
          if (!(s & (1U << i))) continue;
          start.push_back(r[i]);
          helyi.push_back(resz->r[i]);
        }
        std::uint32_t const teljes = ZarasR(g, start, r);
        ASSERT_EQ(ZarasR(resz->f, helyi, resz->r), teljes)
            << "seed " << mag << " subset " << s;
        if (resz->sajat) {
          ASSERT_EQ(ZarasR(sajat, start, r), teljes)
              << "seed " << mag << " subset " << s;
        }
      }
    }
  }
  // The cases above are not all given all of F, nor all their own.
  EXPECT_GT(reszek, 200);
  EXPECT_GT(sajatok, 50);
  EXPECT_LT(sajatok, reszek);
}

}  // namespace
