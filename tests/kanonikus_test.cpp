#include "kanonikus.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"
#include "vizsgareferencia.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;
using Fuggosegek = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Whether the canonical cover `g` is one of F by brute force: the same
// closure of every set of names, each left side once, and neither a left
// nor a right name extraneous.
std::string Elteres(Fuggosegek const& F, int n, std::vector<FdTobb> const& g) {
  Fuggosegek G;
  for (FdTobb const& fd : g) G.push_back({Bitek(fd.bal), Bitek(fd.jobb)});
  for (std::uint32_t s = 0; s < (std::uint32_t{1} << n); ++s)
    if (KisLezaras(F, s) != KisLezaras(G, s)) return "not equivalent";
  std::set<std::uint32_t> balok;
  for (std::size_t i = 0; i < G.size(); ++i) {
    auto const [bal, jobb] = G[i];
    if (!balok.insert(bal).second) return "a left side twice";
    if (jobb == 0 || (bal & jobb) != 0) return "a right side empty or in S";
    for (int a = 0; a < n; ++a) {
      std::uint32_t const b = std::uint32_t{1} << a;
      if ((bal & b) && Resze(jobb, KisLezaras(F, bal & ~b)))
        return "an extraneous left name";
      if (!(jobb & b)) continue;
      Fuggosegek kisebb = G;
      kisebb[i].second &= ~b;
      if (Resze(b, KisLezaras(kisebb, bal))) return "an extraneous right name";
    }
  }
  return "";
}

TEST(KanonikusKulonbsegTest, EquivalentAndCanonicalOnSmallProblems) {
  int osszevont = 0;
  for (std::uint32_t mag = 1; mag <= 800; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 2 + mag % 7);
    SzovegesFeladat const p(bemenet);
    KisFeladat const kis = KisFeladatbol(p.F());
    Vizsga const v = Vizsgal(p.F(), VizsgaKeret{});
    ASSERT_TRUE(v.minimalisFedes && v.kanonikusFedes) << bemenet;
    EXPECT_EQ(Elteres(kis.fuggosegek, kis.n, *v.kanonikusFedes), "") << bemenet;
    if (v.kanonikusFedes->size() < v.minimalisFedes->size()) ++osszevont;
  }
  EXPECT_GT(osszevont, 100);  // the problems merge right sides often
}

// Left sides in the order they first appear, right sides by id; the
// same minimal cover gives the same canonical one.
TEST(KanonikusTest, MergesInOrderOfFirstLeftSide) {
  std::vector<Fd1> const minimalis = {
      {{2}, 4}, {{0, 1}, 3}, {{2}, 1}, {{}, 5}, {{0, 1}, 2}};
  std::vector<FdTobb> const g = KanonikusFedes(minimalis);
  ASSERT_EQ(g.size(), 3U);
  EXPECT_EQ(g[0].bal, (std::vector<int>{2}));
  EXPECT_EQ(g[0].jobb, (std::vector<int>{1, 4}));
  EXPECT_EQ(g[1].bal, (std::vector<int>{0, 1}));
  EXPECT_EQ(g[1].jobb, (std::vector<int>{2, 3}));
  EXPECT_TRUE(g[2].bal.empty());
  EXPECT_EQ(g[2].jobb, (std::vector<int>{5}));
  EXPECT_TRUE(KanonikusFedes({}).empty());
}

// Exercises whose canonical cover the books print, each with its answer
// ("S->B1,B2" per dependency, in our order); these covers are unique.
struct TankonyvEset {
  char const* nev;
  char const* bemenet;
  std::vector<std::string> kanonikus;
};

class KanonikusTankonyvTest : public TestWithParam<TankonyvEset> {};

TEST_P(KanonikusTankonyvTest, ThePublishedAnswer) {
  SzovegesFeladat const p(GetParam().bemenet);
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{});
  ASSERT_TRUE(v.kanonikusFedes);
  std::vector<std::string> kapott;
  for (FdTobb const& fd : *v.kanonikusFedes)
    kapott.push_back(p.Nevek(fd.bal) + "->" + p.Nevek(fd.jobb));
  EXPECT_EQ(kapott, GetParam().kanonikus);
}

TankonyvEset const kTankonyv[] = {
    // Silberschatz: A -> BC, B -> C, A -> B, AB -> C; A -> C follows
    // through B, and B is extraneous in AB -> C.
    {"SilberschatzMergedAndReduced",
     "A,B,C\n\nA->B,C\nB->C\nA->B\nA,B->C\n",
     {"A->B", "B->C"}},
    // Silberschatz's R(A, B, C, D, E): already canonical once A -> B and
    // A -> C are one dependency again.
    {"SilberschatzAlreadyCanonical",
     "A,B,C,D,E\n\nA->B,C\nC,D->E\nB->D\nE->A\n",
     {"A->B,C", "C,D->E", "B->D", "E->A"}},
    // An extraneous left name: A -> B makes B superfluous in AB -> C.
    {"ExtraneousLeftName", "A,B,C\n\nA->B\nA,B->C\n", {"A->B,C"}},
};

INSTANTIATE_TEST_SUITE_P(Tankonyv, KanonikusTankonyvTest, ValuesIn(kTankonyv));

}  // namespace
