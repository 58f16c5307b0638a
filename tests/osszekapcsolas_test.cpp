#include "osszekapcsolas.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "elemzo.h"
#include "jelentes.h"
#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using Tablo = std::vector<std::vector<int>>;

Jelentes Jelent(std::string const& bemenet) {
  std::istringstream be(bemenet);
  return JelentesKeszit(Elemzo(be), false);
}

Nevsor Nevei(Jelentes const& j, std::vector<int> const& ids) {
  Nevsor v;
  for (int id : ids) v.push_back(j.nevek[static_cast<std::size_t>(id)]);
  return v;
}

struct TankonyviEset {
  char const* nev;
  std::string bemenet;
  bool megorzott;
  bool vesztesegmentes;
  int sor;  // the all-`a` row, from 1; 0 for none
};

class TankonyviTest : public TestWithParam<TankonyviEset> {};

TEST_P(TankonyviTest, BothProperties) {
  TankonyviEset const& e = GetParam();
  Jelentes const j = Jelent(e.bemenet);
  EXPECT_EQ(j.megorzott, e.megorzott);
  EXPECT_EQ(j.osszekapcsolas.vesztesegmentes, e.vesztesegmentes);
  EXPECT_EQ(j.osszekapcsolas.sor + 1, e.sor);
}

TankonyviEset const kTankonyviEsetek[] = {
    {"LosslessAndPreserving", "A,B\nB,C\n\nA->B\nB->C\n", true, true, 1},
    {"LosslessButNotPreserving", "A,B\nA,C\n\nA->B\nB->C\n", false, true, 1},
    {"PreservingButLossy", "A,B\nC,D\n\nA->B\nC->D\n", true, false, 0},
    {"Neither", "A,B\nB,C\n\nA->C\n", false, false, 0},
    // No pair of components is lossless on its own (each pair covers every
    // name), yet the third row takes B from the second and then C from the
    // first.
    {"OnlyAllThreeTogether", "A,B,C\nB,C,D\nA,D\n\nA,B->C\nD->B\n", true, true,
     3},
    {"LaterRowBecomesAllA", "A,B\nB,C\nC,D\n\nC->D\nB->C\n", true, true, 1},
    {"OnlyTheLastRow", "A,B\nC,D\nB,C\n\nC->D\nB->A\n", true, true, 3},
    {"ComponentHoldingEveryName", "A\nA,B,C\n\nA->B\n", true, true, 2},
    // Lossless only through rows that share a `b`: C->B gives the first and
    // third rows one `b` on B, so B->D gives the first row D.
    {"AgreementOnBNeeded", "A,C,E\nB,D,E\nC,A,D\n\nC->B\nB->D\nE,D->C\n", false,
     true, 1},
    {"EmptyLeftSide", "A\nB\n\n->B\n", true, true, 1},
    {"NoComponents", "\nA->B\n", false, false, 0},
    {"UncoveredName", "A,B\nB,C\n\nB->C\nC->D\n", false, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Textbook, TankonyviTest, ValuesIn(kTankonyviEsetek),
                         [](auto const& i) { return i.param.nev; });

// The tableau's symbols: `a` wins a merge, else the smaller `b`, which
// names the row (from 1) it came from; an untouched cell keeps its own.
TEST(OsszekapcsolasTest, FinalTableauSymbols) {
  Jelentes const j = Jelent("A,B\nA,C\nA,D\n\nA->E\nB->C\n");
  Osszekapcsolas const& o = j.osszekapcsolas;
  EXPECT_EQ(o.tablo,
            (Tablo{{0, 0, 1, 1, 1}, {0, 2, 0, 2, 1}, {0, 3, 3, 0, 1}}));
  EXPECT_EQ(Nevei(j, o.fedetlen), (Nevsor{"E"}));
  EXPECT_EQ(o.aDb, (std::vector<int>{2, 2, 2}));
  EXPECT_FALSE(o.vesztesegmentes);
}

struct KetEset {
  char const* nev;
  std::string bemenet;
  Nevsor metszet, lezaras;
  int meghatarozza;
};

class KetKomponensTest : public TestWithParam<KetEset> {};

TEST_P(KetKomponensTest, WhatTheIntersectionDetermines) {
  KetEset const& e = GetParam();
  Jelentes const j = Jelent(e.bemenet);
  ASSERT_TRUE(j.osszekapcsolas.ketKomponens);
  EXPECT_EQ(Nevei(j, j.osszekapcsolas.metszet), e.metszet);
  EXPECT_EQ(Nevei(j, j.osszekapcsolas.lezaras), e.lezaras);
  EXPECT_EQ(j.osszekapcsolas.meghatarozza, e.meghatarozza);
  // With every name covered, that is the whole answer.
  if (j.osszekapcsolas.fedetlen.empty()) {
    EXPECT_EQ(j.osszekapcsolas.vesztesegmentes, e.meghatarozza != 0);
  }
}

KetEset const kKetEsetek[] = {
    {"FirstDifference", "A,B\nA,C\n\nA->B\n", {"A"}, {"A", "B"}, 1},
    {"SecondDifference", "A,B\nB,C\n\nB->C\n", {"B"}, {"B", "C"}, 2},
    {"BothTheFirstIsNamed", "A,B\nB,C\n\nB->A,C\n", {"B"}, {"B", "A", "C"}, 1},
    {"Neither", "A,B\nB,C\n\nA->C\n", {"B"}, {"B"}, 0},
    {"EmptyIntersection", "A,B\nC,D\n\nA->B\n", {}, {}, 0},
    // F lies in no component: the reason is still given.
    {"ThroughAChain",
     "A,B,C\nC,D,E\n\nC->F\nF->D\nD->E\n",
     {"C"},
     {"C", "F", "D", "E"},
     2},
};

INSTANTIATE_TEST_SUITE_P(Reasons, KetKomponensTest, ValuesIn(kKetEsetek),
                         [](auto const& i) { return i.param.nev; });

// A ring of `nevek` names in `nevek - 1` windows plus `tobb` more
// components {a0}: lossless, since the windows are joined along the ring.
std::string Gyuru(int nevek, int tobb) {
  std::string s;
  for (int i = 0; i + 1 < nevek; ++i)
    s += "a" + std::to_string(i) + ",a" + std::to_string(i + 1) + "\n";
  for (int i = 0; i < tobb; ++i) s += "a0\n";
  s += "\n";
  for (int i = 0; i + 1 < nevek; ++i)
    s += "a" + std::to_string(i) + "->a" + std::to_string(i + 1) + "\n";
  return s;
}

struct HatarEset {
  char const* nev;
  int nevek, tobb;
  bool tablo;
};

class TabloHatarTest : public TestWithParam<HatarEset> {};

// The tableau is given up to 30 rows and 30 columns; beyond, the verdict
// and the row are the same.
TEST_P(TabloHatarTest, ShownUpToThirtyByThirty) {
  HatarEset const& e = GetParam();
  Osszekapcsolas const o = Jelent(Gyuru(e.nevek, e.tobb)).osszekapcsolas;
  EXPECT_TRUE(o.vesztesegmentes);
  EXPECT_EQ(o.sor, 0);
  EXPECT_EQ(o.tablo.empty(), !e.tablo);
  if (e.tablo) {
    EXPECT_EQ(o.tablo.size(), static_cast<std::size_t>(e.nevek - 1 + e.tobb));
    EXPECT_EQ(o.tablo[0], std::vector<int>(static_cast<std::size_t>(e.nevek)));
  }
}

HatarEset const kHatarEsetek[] = {
    {"ThirtyByThirty", 30, 1, true},
    {"ThirtyOneRows", 30, 2, false},
    {"ThirtyOneColumns", 31, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Limit, TabloHatarTest, ValuesIn(kHatarEsetek),
                         [](auto const& i) { return i.param.nev; });

// Lossy beyond the limit: the number of `a` cells in each row instead.
TEST(OsszekapcsolasTest, CountsOfABeyondTheLimit) {
  std::string s;
  for (int i = 0; i < 31; ++i) s += "a" + std::to_string(i) + ",z\n";
  Osszekapcsolas const o = Jelent(s + "\na0->a1\n").osszekapcsolas;
  EXPECT_FALSE(o.vesztesegmentes);
  EXPECT_TRUE(o.tablo.empty());
  std::vector<int> vart(31, 2);
  EXPECT_EQ(o.aDb, vart);
}

TEST(TabloLezarasTest, StartFirstThenInTheOrderFound) {
  TabloFeladat f;
  f.nevDb = 5;
  f.FuggosegHozzaad({0, 1}, {2});
  f.FuggosegHozzaad({2}, {3});
  f.FuggosegHozzaad({}, {4});
  EXPECT_EQ(TabloLezaras(f, {1, 0}), (std::vector<int>{1, 0, 4, 2, 3}));
  EXPECT_EQ(TabloLezaras(f, {0}), (std::vector<int>{0, 4}));
}

}  // namespace
