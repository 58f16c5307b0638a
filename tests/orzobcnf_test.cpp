#include "orzobcnf.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bcnfpoli.h"
#include "normalreferencia.h"
#include "segito.h"
#include "vizsgareferencia.h"

namespace {

std::vector<int> Sorban(std::uint32_t m) {
  std::vector<int> v;
  for (int a = 0; a < 32; ++a)
    if (m >> a & 1U) v.push_back(a);
  return v;
}

OrzoBcnf Keres(Feladat const& f, std::uint32_t r, std::uint64_t munka) {
  FdLista const g = EgyesevelFd(f);
  Lezaro z(g);
  Keret k(munka, munka);
  return OrzoBcnfKeres(z, Sorban(r), k);
}

// Against the search over every family of BCNF subsets (up to 5 names);
// the decomposition given is lossless, preserving and in BCNF.
TEST(OrzoBcnfTest, ExistsExactlyWhenTheBruteForceFindsOne) {
  int van = 0, nincs = 0;
  for (std::uint32_t mag = 1; mag <= 400; ++mag) {
    SzovegesFeladat const q(KisVeletlenBemenet(mag, 2 + mag % 4));
    KisFeladat const p = KisFeladatbol(q.F());
    std::vector<std::uint32_t> relaciok = p.komponensek;
    relaciok.push_back((std::uint32_t{1} << p.n) - 1);
    for (std::uint32_t r : relaciok) {
      OrzoBcnf const o = Keres(q.F(), r, UINT64_MAX / 8);
      ASSERT_TRUE(o.van) << "seed " << mag;
      ASSERT_EQ(*o.van, KisOrzoBcnfVan(p, r)) << "seed " << mag << " R " << r;
      if (!*o.van) {
        ++nincs;
        continue;
      }
      ++van;
      std::vector<std::uint32_t> m;
      for (std::vector<int> const& c : o.komponensek) {
        m.push_back(Maszk(c));
        EXPECT_TRUE(KisBcnf(p, m.back())) << "seed " << mag;
      }
      EXPECT_TRUE(KisVesztesegmentes(p, r, m)) << "seed " << mag;
      EXPECT_TRUE(KisMegorzo(p, r, m)) << "seed " << mag;
    }
  }
  EXPECT_GT(nincs, 5);
  EXPECT_GT(van, 20);
}

// Up to 8 names the answer given is always one (the brute force over
// families is too slow there).
TEST(OrzoBcnfTest, TheDecompositionGivenHoldsUpToEightNames) {
  for (std::uint32_t mag = 1; mag <= 200; ++mag) {
    SzovegesFeladat const q(KisVeletlenBemenet(mag, 6 + mag % 3));
    KisFeladat const p = KisFeladatbol(q.F());
    std::uint32_t const u = (std::uint32_t{1} << p.n) - 1;
    OrzoBcnf const o = Keres(q.F(), u, UINT64_MAX / 8);
    ASSERT_TRUE(o.van);
    if (!*o.van) continue;
    std::vector<std::uint32_t> m;
    for (std::vector<int> const& c : o.komponensek) m.push_back(Maszk(c));
    for (std::uint32_t c : m) EXPECT_TRUE(KisBcnf(p, c)) << "seed " << mag;
    EXPECT_TRUE(KisVesztesegmentes(p, u, m)) << "seed " << mag;
    EXPECT_TRUE(KisMegorzo(p, u, m)) << "seed " << mag;
  }
}

struct Eset {
  char const* nev;
  char const* bemenet;
  bool van;
  std::vector<std::string> komponensek;  // when there is one
};

using tablazat::operator<<;
class OrzoBcnfEsetTest : public ::testing::TestWithParam<Eset> {};

// Exercises whose answers are known: city, street and zip (the street
// and city give the zip, the zip gives the city) have none; a chain has
// its links; a key with two dependents is in BCNF already.
TEST_P(OrzoBcnfEsetTest, KnownAnswers) {
  Eset const& e = GetParam();
  SzovegesFeladat const q(e.bemenet);
  std::uint32_t const u = (std::uint32_t{1} << q.F().NevDb()) - 1;
  OrzoBcnf const o = Keres(q.F(), u, 3'000'000);
  ASSERT_TRUE(o.van);
  EXPECT_EQ(*o.van, e.van);
  std::vector<std::string> k;
  for (std::vector<int> const& c : o.komponensek) k.push_back(q.Nevek(c));
  EXPECT_EQ(k, e.komponensek);
}

INSTANTIATE_TEST_SUITE_P(
    Exercises, OrzoBcnfEsetTest,
    ::testing::Values(
        Eset{"CityStreetZip", "S,Z,C\n\nC,S->Z\nZ->C\n", false, {}},
        Eset{"Chain",
             "A,B,C,D\n\nA->B\nB->C\nC->D\n",
             true,
             {"A,B", "B,C", "C,D"}},
        Eset{"AlreadyBcnf", "A,B,C\n\nA->B\nA->C\n", true, {"A,B,C"}},
        Eset{"TwoWaysToTheSameName",
             "A,B,C\n\nA->B\nB->C\nA->C\n",
             true,
             {"A,B", "B,C"}}),
    [](auto const& i) { return std::string(i.param.nev); });

// Past the budget, or past the names it tries, it is not decided.
TEST(OrzoBcnfTest, NotDecidedPastTheBudget) {
  SzovegesFeladat const q("A,B,C,D,E,F\n\nA,B->C\nC->D\nD->E\nE->F\n");
  std::uint32_t const u = (std::uint32_t{1} << 6) - 1;
  OrzoBcnf const o = Keres(q.F(), u, 50);
  EXPECT_FALSE(o.van);
  EXPECT_TRUE(o.komponensek.empty());
  std::string s = "a0";
  for (int i = 1; i <= kKisHalmaz; ++i) s += ",a" + std::to_string(i);
  SzovegesFeladat const nagy(s + "\n\na0->a1\n");
  std::vector<int> mind;
  for (int a = 0; a <= kKisHalmaz; ++a) mind.push_back(a);
  FdLista const g = EgyesevelFd(nagy.F());
  Lezaro z(g);
  Keret k(UINT64_MAX / 8, UINT64_MAX / 8);
  EXPECT_FALSE(OrzoBcnfKeres(z, mind, k).van);
}

}  // namespace
