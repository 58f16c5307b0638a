#include "osszekapcsolas.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "elemzo.h"
#include "feladat.h"
#include "fugghalmaz.h"
#include "halmaz.h"
#include "jelentes.h"
#include "segito.h"

namespace {

using tablazat::operator<<;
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
    {"NoComponentsOnlyATrivialDependency", "\nA->\n", true, false, 0},
    // No names, no components: nothing to join, nothing lost, no row.
    {"EmptyInput", "", true, true, 0},
    {"LoneLineEnd", "\n", true, true, 0},
    {"UncoveredName", "A,B\nB,C\n\nB->C\nC->D\n", false, false, 0},
};

INSTANTIATE_TEST_SUITE_P(Textbook, TankonyviTest, ValuesIn(kTankonyviEsetek),
                         [](auto const& i) { return i.param.nev; });

struct TabloEset {
  char const* nev;
  std::string bemenet;
  Tablo tablo;
  int sor;  // the all-`a` row, from 1; 0 for none
  Nevsor fedetlen;
};

class TabloTest : public TestWithParam<TabloEset> {};

// The final tableau's symbols: `a` wins a merge, else the smaller `b`,
// which names the row (from 1) it came from and replaces the other in its
// whole column; an untouched cell keeps its own. When lossy, each row's
// count of `a` is given too.
TEST_P(TabloTest, FinalSymbols) {
  TabloEset const& e = GetParam();
  Jelentes const j = Jelent(e.bemenet);
  Osszekapcsolas const& o = j.osszekapcsolas;
  EXPECT_EQ(o.tablo, e.tablo);
  EXPECT_EQ(o.sor + 1, e.sor);
  EXPECT_EQ(o.vesztesegmentes, e.sor != 0);
  EXPECT_EQ(Nevei(j, o.fedetlen), e.fedetlen);
  std::vector<int> aDb;
  if (e.sor == 0)
    for (auto const& sor : e.tablo)
      aDb.push_back(static_cast<int>(std::count(sor.begin(), sor.end(), 0)));
  EXPECT_EQ(o.aDb, aDb);
}

TabloEset const kTabloEsetek[] = {
    {"ThreeRowsShareTheFirstB",
     "A,B\nA,C\nA,D\n\nA->E\nB->C\n",
     {{0, 0, 1, 1, 1}, {0, 2, 0, 2, 1}, {0, 3, 3, 0, 1}},
     0,
     {"E"}},
    // The first two rows agree on A: the second row's D shows the first's
    // `b`, the first row's its own.
    {"TwoRowsShareOneB",
     "A,B\nA,C\n\nA->D\n",
     {{0, 0, 1, 1}, {0, 2, 0, 1}},
     0,
     {"D"}},
    // Row 3 agrees with row 2 on C only after row 2 took row 1's `b` in E.
    {"SharedThroughAChain",
     "A,B\nA,C\nC,D\n\nA->E\nC->E\n",
     {{0, 0, 1, 1, 1}, {0, 2, 0, 2, 1}, {3, 3, 0, 0, 1}},
     0,
     {"E"}},
    // Rows 1-2 share b1 in E and rows 3-5 share b3; B joins rows 2 and 3,
    // and the larger class takes the smaller symbol b1.
    {"TwoClassesTakeTheSmallerB",
     "A\nA,B\nB,C\nC\nC\n\nA->E\nC->E\nB->E\n",
     {{0, 1, 1, 1}, {0, 0, 2, 1}, {3, 0, 0, 1}, {4, 4, 0, 1}, {5, 5, 0, 1}},
     0,
     {"E"}},
    // Rows 1-2 share b1 in D; row 3's `a` there reaches row 1 through the
    // class, though rows 1 and 3 agree nowhere.
    {"ClassTakesA",
     "A,B\nA,C\nC,D\n\nA->D\nC->D\n",
     {{0, 0, 1, 0}, {0, 2, 0, 0}, {3, 3, 0, 0}},
     0,
     {}},
    // Rows 2 and 3 agree on B and D only on shared `b`s (b2, b1).
    {"CompositeLeftSideOnSharedB",
     "A,B\nA,C\nC\n\nA->D\nC->B,D\nB,D->E\n",
     {{0, 0, 1, 1, 1}, {0, 2, 0, 1, 2}, {3, 2, 0, 1, 2}},
     0,
     {"D", "E"}},
    {"EmptyLeftSideJoinsEveryRow",
     "A\nB\nC\n\n->D\n",
     {{0, 1, 1, 1}, {2, 0, 2, 1}, {3, 3, 0, 1}},
     0,
     {"D"}},
    {"LosslessKeepsTheOtherRows",
     "A,B\nB,C\n\nB->C\n",
     {{0, 0, 0}, {2, 0, 0}},
     1,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Symbols, TabloTest, ValuesIn(kTabloEsetek),
                         [](auto const& i) { return i.param.nev; });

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

struct SokSorEset {
  char const* nev;
  std::string elsoSorok;  // the first components, each line ending "\n"
  std::string tobbi;      // the component repeated after them
  int sorDb;
  std::string fuggosegek;
  int sor;  // the all-`a` row, from 1; 0 for none
};

class SokSorTest : public TestWithParam<SokSorEset> {};

// Past 63 rows a column's rows take a second word, and at 64 exactly they
// fill one: the first row must still be found when it alone ends all `a`.
TEST_P(SokSorTest, FirstRowBeyondOneWord) {
  SokSorEset const& e = GetParam();
  std::string s = e.elsoSorok;
  for (int r = static_cast<int>(std::count(s.begin(), s.end(), '\n'));
       r < e.sorDb; ++r)
    s += e.tobbi + "\n";
  Osszekapcsolas const o = Jelent(s + "\n" + e.fuggosegek).osszekapcsolas;
  EXPECT_EQ(o.sor + 1, e.sor);
  EXPECT_EQ(o.vesztesegmentes, e.sor != 0);
  EXPECT_TRUE(o.tablo.empty());
}

SokSorEset const kSokSorEsetek[] = {
    // Only rows 1 and 2 agree on A,B; row 1 takes C from row 2.
    {"CompositeLeftSide64", "A,B,D\nA,B,C\n", "D", 64, "A,B->C\n", 1},
    {"CompositeLeftSide65", "A,B,D\nA,B,C\n", "D", 65, "A,B->C\n", 1},
    {"CompositeLeftSide128", "A,B,D\nA,B,C\n", "D", 128, "A,B->C\n", 1},
    // Every row agrees on the empty side: row 1 takes C from the others.
    {"EmptyLeftSide64", "A,B\n", "C", 64, "->C\n", 1},
    {"EmptyLeftSide65", "A,B\n", "C", 65, "->C\n", 1},
    // Row 1 alone holds A,B: agreeing with itself gives it nothing.
    {"NoPartnerOnTheLeftSide", "A,B,D\nA,C\n", "D", 65, "A,B->C\n", 0},
};

INSTANTIATE_TEST_SUITE_P(ManyRows, SokSorTest, ValuesIn(kSokSorEsetek),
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

struct Szabaly {
  std::vector<int> bal, jobb;
};

// A problem on the columns 0..nevDb-1, named by their numbers and on ids
// in that order, with `szabalyok` and no components of its own (the rows
// are handed to the chase); a column no rule holds gets the trivial c -> c,
// which never changes a tableau, so that it is a column all the same.
class OszlopFeladat {
 public:
  OszlopFeladat(int nevDb, std::vector<Szabaly> const& szabalyok) {
    std::vector<char> van(static_cast<std::size_t>(nevDb), 0);
    auto const nev = [](int c) { return std::to_string(c); };
    for (Szabaly const& sz : szabalyok) {
      fh_.UjFuggoseg();
      for (int c : sz.bal) fh_.BalNev(nev(c));
      for (int c : sz.jobb) fh_.JobbNev(nev(c));
      fh_.FuggosegVege();
      for (int c : sz.bal) van[static_cast<std::size_t>(c)] = 1;
      for (int c : sz.jobb) van[static_cast<std::size_t>(c)] = 1;
    }
    for (int c = 0; c < nevDb; ++c) {
      sorrend_.push_back(nev(c));
      if (van[static_cast<std::size_t>(c)]) continue;
      fh_.UjFuggoseg();
      fh_.BalNev(nev(c));
      fh_.JobbNev(nev(c));
      fh_.FuggosegVege();
    }
    f_ =
        std::make_unique<Feladat>(felbontas_, fh_, nullptr, nullptr, &sorrend_);
  }
  Feladat const& F() const { return *f_; }

 private:
  std::vector<Halmaz> felbontas_;
  FuggosegiHalmaz fh_;
  std::vector<std::string> sorrend_;
  std::unique_ptr<Feladat> f_;
};

bool Egyeznek(Tablo const& t, std::size_t i, std::size_t j,
              std::vector<int> const& x) {
  return std::all_of(x.begin(), x.end(), [&](int c) {
    return t[i][static_cast<std::size_t>(c)] ==
           t[j][static_cast<std::size_t>(c)];
  });
}

// Rows i and j made equal on y, the larger symbol replaced by the smaller
// in its whole column; true if anything changed.
bool Egyeztet(Tablo& t, std::size_t i, std::size_t j,
              std::vector<int> const& y) {
  bool valtozott = false;
  for (int oszlop : y) {
    auto const c = static_cast<std::size_t>(oszlop);
    int const kisebb = std::min(t[i][c], t[j][c]);
    int const nagyobb = std::max(t[i][c], t[j][c]);
    if (kisebb == nagyobb) continue;
    for (auto& sor : t)
      if (sor[c] == nagyobb) sor[c] = kisebb;
    valtozott = true;
  }
  return valtozott;
}

// A problem of the columns 0..nevDb-1: the rows and the rules.
struct SorosFeladat {
  int nevDb = 0;
  Tablo sorok;
  std::vector<Szabaly> szabalyok;
};

// The chase done literally: row r holds 0 (`a`) in its component's columns
// and r + 1 (its own `b`) elsewhere; until nothing changes, every two rows
// equal on a dependency's left side are made equal on its right side.
Tablo BetuSzerintiKerges(SorosFeladat const& f) {
  Tablo t;
  for (std::size_t r = 0; r < f.sorok.size(); ++r) {
    t.emplace_back(static_cast<std::size_t>(f.nevDb), static_cast<int>(r) + 1);
    for (int c : f.sorok[r]) t.back()[static_cast<std::size_t>(c)] = 0;
  }
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (Szabaly const& sz : f.szabalyok) {
      for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j)
          if (Egyeznek(t, i, j, sz.bal))
            valtozott = Egyeztet(t, i, j, sz.jobb) || valtozott;
    }
  }
  return t;
}

// Random problems of `nevDb` names (at least one) and `sorDb` rows: each
// row a few distinct names, each dependency a left side of up to two names
// (sometimes none) and a right side of one or two.
SorosFeladat VeletlenFeladat(std::mt19937_64& g, int nevDb, int sorDb) {
  auto const egy = [&](int n) {
    return static_cast<int>(g() % static_cast<unsigned>(n));
  };
  auto const nevek = [&](int db) {
    std::vector<int> v;
    for (int k = 0; k < db; ++k) {
      int const c = egy(nevDb);
      if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
    }
    return v;
  };
  SorosFeladat f;
  f.nevDb = nevDb;
  for (int r = 0; r < sorDb; ++r) f.sorok.push_back(nevek(1 + egy(3)));
  for (int d = 1 + egy(6); d > 0; --d) {
    std::vector<int> bal = nevek(egy(5) == 0 ? 0 : 1 + egy(2));
    f.szabalyok.push_back({std::move(bal), nevek(1 + egy(2))});
  }
  return f;
}

// Everything the chase reports about `f`'s tableau, handed over as a
// problem of no components and the rows besides, against the literal
// chase: the whole final tableau when shown, the first all-`a` row, the
// counts of `a` and the uncovered names. True when lossless.
bool BetuSzerintOsszevet(SorosFeladat const& f) {
  Tablo const t = BetuSzerintiKerges(f);
  OszlopFeladat const feladat(f.nevDb, f.szabalyok);
  Osszekapcsolas const o = OsszekapcsolasVizsgal(feladat.F(), f.sorok);
  auto const teljes = std::find_if(t.begin(), t.end(), [](auto const& s) {
    return std::all_of(s.begin(), s.end(), [](int c) { return c == 0; });
  });
  int const sor = teljes == t.end() ? -1 : static_cast<int>(teljes - t.begin());
  EXPECT_EQ(o.sor, sor);
  EXPECT_EQ(o.vesztesegmentes, sor >= 0);
  bool const kicsi = t.size() <= static_cast<std::size_t>(kTabloHatar) &&
                     f.nevDb <= kTabloHatar;
  EXPECT_EQ(o.tablo, kicsi ? t : Tablo());
  // The steps come with the tableau shown, never beyond it.
  EXPECT_TRUE(kicsi || o.lepesek.empty());
  std::vector<int> aDb;
  if (sor < 0)
    for (auto const& s : t)
      aDb.push_back(static_cast<int>(std::count(s.begin(), s.end(), 0)));
  EXPECT_EQ(o.aDb, aDb);
  std::vector<int> fedetlen;
  for (int c = 0; c < f.nevDb; ++c)
    if (std::none_of(t.begin(), t.end(), [&](auto const& s) {
          return s[static_cast<std::size_t>(c)] == 0;
        }))
      fedetlen.push_back(c);
  EXPECT_EQ(o.fedetlen, fedetlen);
  return sor >= 0;
}

// Small tableaux, and ones of 63 to 129 rows, whose rows' bit sets fill one
// word exactly or spill into more.
TEST(OsszekapcsolasTest, AgreesWithTheLiteralChase) {
  std::mt19937_64 g(20260611);
  int vesztesegmentes = 0, vesztesegesDb = 0;
  for (int i = 0; i < 3000 && !HasFailure(); ++i) {
    SCOPED_TRACE(i);
    int const sorDb =
        i % 5 == 0 ? 63 + static_cast<int>(g() % 3) + (i % 10 == 0 ? 64 : 0)
                   : static_cast<int>(g() % 7);
    int const nevDb = 1 + static_cast<int>(g() % 6);
    if (BetuSzerintOsszevet(VeletlenFeladat(g, nevDb, sorDb)))
      ++vesztesegmentes;
    else
      ++vesztesegesDb;
  }
  // Both verdicts must be common, or the comparison proves little.
  EXPECT_GT(vesztesegmentes, 500);
  EXPECT_GT(vesztesegesDb, 500);
}

TEST(TabloLezarasTest, StartFirstThenInTheOrderFound) {
  OszlopFeladat const f(5, {{{0, 1}, {2}}, {{2}, {3}}, {{}, {4}}});
  EXPECT_EQ(TabloLezaras(f.F(), {1, 0}), (std::vector<int>{1, 0, 4, 2, 3}));
  EXPECT_EQ(TabloLezaras(f.F(), {0}), (std::vector<int>{0, 4}));
}

// The rows besides a problem's own components come after them.
TEST(OsszekapcsolasTest, RowsBesidesTheComponentsFollowThem) {
  SzovegesFeladat const f("A,B\nC,D\n\nB->C\nC->D\n");
  EXPECT_FALSE(OsszekapcsolasVizsgal(f.F()).vesztesegmentes);
  Osszekapcsolas const o = OsszekapcsolasVizsgal(f.F(), {f.Ids("B,C,D")});
  EXPECT_TRUE(o.vesztesegmentes);
  EXPECT_EQ(o.tablo.size(), 3U);
  EXPECT_EQ(o.sor, 0);
}

}  // namespace
