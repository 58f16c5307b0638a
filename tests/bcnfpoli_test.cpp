#include "bcnfpoli.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "normalreferencia.h"
#include "segito.h"
#include "vizsgareferencia.h"

namespace {

std::vector<int> Mind(int n) {
  std::vector<int> u;
  for (int a = 0; a < n; ++a) u.push_back(a);
  return u;
}

std::vector<int> Sorban(std::uint32_t m) {
  std::vector<int> v;
  for (int a = 0; a < 32; ++a)
    if (m >> a & 1U) v.push_back(a);
  return v;
}

// What must hold of Tsou and Fischer's decomposition of r: it covers r, is
// lossless, and each part is in BCNF, by the brute force.
std::string Elteres(KisFeladat const& p, std::uint32_t r,
                    std::vector<std::vector<int>> const& reszek) {
  std::vector<std::uint32_t> m;
  std::uint32_t unio = 0;
  for (std::vector<int> const& c : reszek) {
    m.push_back(Maszk(c));
    unio |= m.back();
    if (!KisBcnf(p, m.back())) return "a part not in BCNF";
    if ((m.back() & ~r) != 0) return "a part outside R";
  }
  if (unio != r) return "a name of R in no part";
  if (!KisVesztesegmentes(p, r, m)) return "lossy";
  return "";
}

TEST(PoliBcnfTest, EveryDecompositionLosslessAndInBcnf) {
  int bontott = 0;
  for (std::uint32_t mag = 1; mag <= 400; ++mag) {
    SzovegesFeladat const q(KisVeletlenBemenet(mag, 2 + mag % 7));
    KisFeladat const p = KisFeladatbol(q.F());
    PoliBcnf poli(q.F(), UINT64_MAX);
    std::uint32_t const u = (std::uint32_t{1} << p.n) - 1;
    auto const reszek = poli.Bont(Mind(p.n));
    ASSERT_TRUE(reszek);
    EXPECT_EQ(Elteres(p, u, *reszek), "") << "seed " << mag;
    if (reszek->size() > 1) ++bontott;
    // Each component of the input as R too.
    for (std::uint32_t r : p.komponensek) {
      auto const k = poli.Bont(Sorban(r));
      ASSERT_TRUE(k);
      EXPECT_EQ(Elteres(p, r, *k), "") << "seed " << mag;
    }
  }
  EXPECT_GT(bontott, 100);  // the draws do split
}

// The pair test is sound: a set without a pair is in BCNF.
TEST(PoliBcnfTest, NoPairMeansBcnf) {
  int parMentes = 0;
  for (std::uint32_t mag = 1; mag <= 200; ++mag) {
    SzovegesFeladat const q(KisVeletlenBemenet(mag, 2 + mag % 7));
    KisFeladat const p = KisFeladatbol(q.F());
    PoliBcnf poli(q.F(), UINT64_MAX);
    for (std::uint32_t r = 1; r < (std::uint32_t{1} << p.n); ++r) {
      std::optional<bool> const m = poli.ParMentes(Sorban(r));
      ASSERT_TRUE(m);
      if (!*m) continue;
      ++parMentes;
      EXPECT_TRUE(KisBcnf(p, r)) << "seed " << mag << " set " << r;
    }
  }
  EXPECT_GT(parMentes, 1000);
}

// A chain a0 -> a1 -> ... -> a63: the textbook split is not needed to get
// a decomposition, and the budget only bounds the work.
TEST(PoliBcnfTest, ALongChainSplitsIntoItsLinksAndTheBudgetEndsIt) {
  std::string s = "a0";
  for (int i = 1; i < 64; ++i) s += ",a" + std::to_string(i);
  s += "\n\n";
  for (int i = 0; i + 1 < 64; ++i)
    s += "a" + std::to_string(i) + "->a" + std::to_string(i + 1) + "\n";
  SzovegesFeladat const q(s);
  PoliBcnf poli(q.F(), UINT64_MAX);
  auto const reszek = poli.Bont(Mind(64));
  ASSERT_TRUE(reszek);
  EXPECT_EQ(reszek->size(), 63u);
  for (std::vector<int> const& c : *reszek) EXPECT_EQ(c.size(), 2u);
  PoliBcnf kicsi(q.F(), 1000);
  EXPECT_FALSE(kicsi.Bont(Mind(64)));
}

}  // namespace
