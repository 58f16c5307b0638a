#include "lezarasut.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"
#include "vizsgareferencia.h"

namespace {

// Every set of names of the small random problems: X⁺ is the brute
// force's, and the steps are a derivation of it: each dependency's left
// side lay in Z when it fired, each adds what its right side had new, and
// together they reach X⁺.
TEST(LezarasUtKulonbsegTest, TheClosureAndADerivationOfIt) {
  for (std::uint32_t mag = 1; mag <= 300; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 2 + mag % 7);
    SzovegesFeladat const p(bemenet);
    KisFeladat const kis = KisFeladatbol(p.F());
    for (std::uint32_t x = 0; x < (std::uint32_t{1} << kis.n); ++x) {
      std::vector<int> kezdet;
      for (int a = kis.n - 1; a >= 0; --a)
        if (x & (std::uint32_t{1} << a)) kezdet.push_back(a);
      LezarasUt const l = LezarasLevezet(p.F(), kezdet);
      ASSERT_EQ(Bitek(l.lezaras), KisLezaras(kis.fuggosegek, x)) << bemenet;
      EXPECT_EQ(Bitek(l.kezdet), x);
      std::uint32_t z = x;
      for (LezarasLepes const& s : l.lepesek) {
        EXPECT_EQ(s.bal, p.F().BalMasolat(s.fuggoseg));
        EXPECT_EQ(s.jobb, p.F().JobbMasolat(s.fuggoseg));
        EXPECT_EQ(s.sor, p.F().FuggosegSor(s.fuggoseg));
        std::uint32_t const bal = Bitek(s.bal);
        EXPECT_EQ(bal & ~z, 0U) << bemenet;
        EXPECT_EQ(Bitek(s.uj), Bitek(s.jobb) & ~z) << bemenet;
        EXPECT_NE(Bitek(s.uj), 0U);
        z |= Bitek(s.uj);
      }
      EXPECT_EQ(z, Bitek(l.lezaras)) << bemenet;
    }
  }
}

// The order a student follows: a dependency with an empty left side
// first, then by the names in the order Z gained them.
TEST(LezarasUtTest, StepsInTheOrderZGrows) {
  SzovegesFeladat const p("A,B,C,D,E\n\nC->D\nA->C\n->E\nE,D->B\n");
  LezarasUt const l = LezarasLevezet(p.F(), p.Ids("A,A"));
  EXPECT_EQ(p.Nevek(l.kezdet), "A");
  EXPECT_EQ(p.Nevek(l.lezaras), "A,B,C,D,E");
  std::vector<std::string> lepesek;
  for (LezarasLepes const& s : l.lepesek)
    lepesek.push_back(std::to_string(s.sor) + ":" + p.Nevek(s.uj));
  EXPECT_EQ(lepesek, (std::vector<std::string>{"5:E", "4:C", "3:D", "6:B"}));
}

// A chain of 20,000 names closes at once: linear, never on a budget.
TEST(LezarasUtTest, ALongChainIsLinear) {
  std::string be = "\n";
  for (int i = 0; i < 20000; ++i)
    be += "a" + std::to_string(i) + "->a" + std::to_string(i + 1) + "\n";
  SzovegesFeladat const p(be);
  LezarasUt const l = LezarasLevezet(p.F(), p.Ids("a0"));
  EXPECT_EQ(l.lezaras.size(), 20001U);
  EXPECT_EQ(l.lepesek.size(), 20000U);
}

}  // namespace
