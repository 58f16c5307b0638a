#include "kergesnaplo.h"

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "akerges.h"
#include "osszekapcsolas.h"

namespace {

using Tablo = std::vector<std::vector<int>>;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

std::vector<int> Oldal(std::vector<int> const& v, int d,
                       std::vector<int> const& kezdet) {
  return {v.begin() + kezdet[Ix(d)], v.begin() + kezdet[Ix(d) + 1]};
}

Tablo Kezdo(KergesAlak const& f) {
  Tablo t;
  for (std::size_t r = 0; r < f.komponensek.size(); ++r) {
    t.emplace_back(Ix(f.nevDb), static_cast<int>(r) + 1);
    for (int c : f.komponensek[r]) t.back()[Ix(c)] = 0;
  }
  return t;
}

// The chase done literally, pair by pair, the larger symbol replaced by
// the smaller in its whole column, until nothing changes.
Tablo BetuSzerint(KergesAlak const& f) {
  Tablo t = Kezdo(f);
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (int d = 0; d < f.FuggosegDb(); ++d)
      for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j) {
          std::vector<int> const x = Oldal(f.bal, d, f.balKezdet);
          if (!std::all_of(x.begin(), x.end(),
                           [&](int c) { return t[i][Ix(c)] == t[j][Ix(c)]; }))
            continue;
          for (int y : Oldal(f.jobb, d, f.jobbKezdet)) {
            int const kicsi = std::min(t[i][Ix(y)], t[j][Ix(y)]);
            int const nagy = std::max(t[i][Ix(y)], t[j][Ix(y)]);
            if (kicsi == nagy) continue;
            for (auto& sor : t)
              if (sor[Ix(y)] == nagy) sor[Ix(y)] = kicsi;
            valtozott = true;
          }
        }
  }
  return t;
}

// Replays the steps from the starting tableau, checking each against the
// tableau as it stands before it: its rows agree on its dependency's left
// side, the column is on the right side, the symbols the rows hold there
// are exactly the old ones and the new one (the smallest, `a` first), and
// the step changes something. Returns the tableau at the end.
Tablo Visszajatszik(KergesAlak const& f,
                    std::vector<KergesLepes> const& lepesek) {
  Tablo t = Kezdo(f);
  for (KergesLepes const& l : lepesek) {
    std::vector<int> const x = Oldal(f.bal, l.fuggoseg, f.balKezdet);
    std::vector<int> const y = Oldal(f.jobb, l.fuggoseg, f.jobbKezdet);
    EXPECT_GE(l.sorok.size(), 2U);
    EXPECT_TRUE(std::is_sorted(l.sorok.begin(), l.sorok.end()));
    for (int r : l.sorok)
      for (int c : x) EXPECT_EQ(t[Ix(r)][Ix(c)], t[Ix(l.sorok[0])][Ix(c)]);
    EXPECT_NE(std::find(y.begin(), y.end(), l.oszlop), y.end());
    std::vector<int> jelek;
    for (int r : l.sorok) jelek.push_back(t[Ix(r)][Ix(l.oszlop)]);
    std::sort(jelek.begin(), jelek.end());
    jelek.erase(std::unique(jelek.begin(), jelek.end()), jelek.end());
    std::vector<int> vart = l.regi;
    vart.insert(vart.begin(), l.uj);
    EXPECT_EQ(jelek, vart);
    for (auto& sor : t)
      if (std::find(l.regi.begin(), l.regi.end(), sor[Ix(l.oszlop)]) !=
          l.regi.end())
        sor[Ix(l.oszlop)] = l.uj;
  }
  return t;
}

KergesAlak Veletlen(std::mt19937_64& g) {
  auto const egy = [&](int n) {
    return static_cast<int>(g() % static_cast<unsigned>(n));
  };
  KergesAlak f;
  f.nevDb = 1 + egy(7);
  auto const nevek = [&](int db) {
    std::vector<int> v;
    for (int k = 0; k < db; ++k) {
      int const c = egy(f.nevDb);
      if (std::find(v.begin(), v.end(), c) == v.end()) v.push_back(c);
    }
    return v;
  };
  for (int r = egy(7); r > 0; --r) f.komponensek.push_back(nevek(1 + egy(3)));
  for (int d = egy(7); d > 0; --d)
    f.FuggosegHozzaad(nevek(egy(6) == 0 ? 0 : 1 + egy(2)), nevek(1 + egy(2)));
  return f;
}

TEST(KergesNaploTest, StepsReplayToTheLiteralChase) {
  std::mt19937_64 g(20261218);
  int lepesesDb = 0;
  for (int i = 0; i < 3000 && !HasFailure(); ++i) {
    SCOPED_TRACE(i);
    KergesAlak const f = Veletlen(g);
    KergesNaplo const n = NaplozottKerges(f);
    Tablo const vart = BetuSzerint(f);
    EXPECT_EQ(n.tablo, vart);
    EXPECT_EQ(Visszajatszik(f, n.lepesek), vart);
    lepesesDb += n.lepesek.size() > 1 ? 1 : 0;
  }
  // Chases of several steps must be common, or the replay proves little.
  EXPECT_GT(lepesesDb, 500);
}

// A -> C on rows R1(A, B), R2(A, C), R3(B, C): R1 and R2 agree on A, so
// R1's b1 in C becomes a; then B -> A: R1 and R3 agree on B (both a).
TEST(KergesNaploTest, EachStepAsItHappened) {
  KergesAlak f;
  f.nevDb = 3;
  f.komponensek = {{0, 1}, {0, 2}, {1, 2}};
  f.FuggosegHozzaad(std::vector<int>{0}, std::vector<int>{2});
  f.FuggosegHozzaad(std::vector<int>{1}, std::vector<int>{0});
  KergesNaplo const n = NaplozottKerges(f);
  ASSERT_EQ(n.lepesek.size(), 2U);
  EXPECT_EQ(n.lepesek[0].fuggoseg, 0);
  EXPECT_EQ(n.lepesek[0].sorok, (std::vector<int>{0, 1}));
  EXPECT_EQ(n.lepesek[0].oszlop, 2);
  EXPECT_EQ(n.lepesek[0].regi, (std::vector<int>{1}));
  EXPECT_EQ(n.lepesek[0].uj, 0);
  EXPECT_EQ(n.lepesek[1].fuggoseg, 1);
  EXPECT_EQ(n.lepesek[1].sorok, (std::vector<int>{0, 2}));
  EXPECT_EQ(n.lepesek[1].oszlop, 0);
  EXPECT_EQ(n.lepesek[1].regi, (std::vector<int>{3}));
  EXPECT_EQ(n.tablo, (Tablo{{0, 0, 0}, {0, 2, 0}, {0, 0, 0}}));
}

// No rows, or rules that never fire: no steps, the starting tableau.
TEST(KergesNaploTest, NothingToDo) {
  KergesAlak f;
  f.nevDb = 2;
  EXPECT_TRUE(NaplozottKerges(f).lepesek.empty());
  f.komponensek = {{0}, {1}};
  f.FuggosegHozzaad(std::vector<int>{0}, std::vector<int>{1});
  KergesNaplo const n = NaplozottKerges(f);
  EXPECT_TRUE(n.lepesek.empty());
  EXPECT_EQ(n.tablo, (Tablo{{0, 1}, {2, 0}}));
}

}  // namespace
