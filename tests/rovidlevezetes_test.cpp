// Short derivations: textbook cases with the derivation a teacher writes,
// and on random small problems every derivation checked against a literal
// closure on bit sets: it derives the right side, no step can go, each
// name it lists is used, and each step's reason holds.

#include "rovidlevezetes.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levezetes.h"
#include "orzes.h"
#include "segito.h"

namespace {

using tablazat::operator<<;

// The steps of the sweeps for dependency d, which must keep it through
// steps.
std::vector<Levezetes::Lepes> Nyom(Feladat const& f, int d) {
  OrzesMotor motor(f);
  Levezetes lev;
  EXPECT_TRUE(motor.Levezet(d, &lev));
  return lev.lepesek;
}

// A derivation as "component+names<-from" items joined by "; ", with
// components from 1 as a student numbers them.
std::string Leir(SzovegesFeladat const& p, std::vector<RovidLepes> const& l) {
  std::string s;
  for (RovidLepes const& r : l) {
    if (!s.empty()) s += "; ";
    s += "R" + std::to_string(r.komponens + 1) + "+" + p.Nevek(r.hozzaadott) +
         "<-" + p.Nevek(r.forras);
  }
  return s;
}

struct Tankonyvi {
  char const* nev;
  char const* bemenet;
  int fuggoseg;      // from 0
  int nyomLepesek;   // the sweeps' steps
  char const* vart;  // the short derivation
};

class TankonyviTest : public testing::TestWithParam<Tankonyvi> {};

TEST_P(TankonyviTest, GivesTheShortDerivation) {
  Tankonyvi const& e = GetParam();
  SzovegesFeladat p(e.bemenet);
  std::vector<Levezetes::Lepes> const nyom = Nyom(p.F(), e.fuggoseg);
  EXPECT_EQ(static_cast<int>(nyom.size()), e.nyomLepesek);
  RovidLevezeto r(p.F());
  std::vector<RovidLepes> const rovid = r.Rovidit(e.fuggoseg);
  EXPECT_EQ(Leir(p, rovid), e.vart);
  EXPECT_EQ(Leir(p, r.Rovidit(e.fuggoseg, nyom)), e.vart);
  EXPECT_TRUE(r.Levezeti(e.fuggoseg, rovid));
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, TankonyviTest,
    testing::Values(
        // The trace's step "ABE adds E" plays no part.
        Tankonyvi{"irrelevantStep",
                  "A,B,G\nA,B,E\nA,B,C\nB,D\n\nA,B->C,D\nB->D\nD,E->B\n"
                  "D,E,G->A,B\nA,C->D,E\n",
                  0, 3, "R3+C<-A,B; R4+D<-B"},
        // A component's dependency through a name it does not hold.
        Tankonyvi{"throughOutsideName", "A,C\nC,D\n\nA->B\nB->C\nC->D\nA->D\n",
                  3, 2, "R1+C<-A; R2+D<-C"},
        // The sweeps carry Z round the ring; two windows explain it.
        Tankonyvi{"ringWalk",
                  "a2,a3\na3,a4\na4,a5\na5,a6\na6,a1\na1,a2\n\na1->a2\n"
                  "a2->a3\na3->a4\na4->a5\na5->a6\na6->a1\na1->a3\n",
                  6, 3, "R6+a2<-a1; R1+a3<-a2"},
        // Names of the closure of nothing enter through a step of their
        // own, from nothing.
        Tankonyvi{"fromNothing", "A,B\nB,C\n\n->C\nA,C->B\nA->C\n", 2, 2,
                  "R2+C<-"}));

TEST(RovidLevezetoTest, ExplainsWithTheDependenciesInTheOrderTheyApply) {
  SzovegesFeladat p("A,C\nC,D\n\nA->B\nB->C\nC->D\nA->D\n");
  RovidLevezeto r(p.F());
  std::vector<RovidLepes> const rovid = r.Rovidit(3);
  ASSERT_EQ(rovid.size(), 2U);
  EXPECT_EQ(rovid[0].komponens, 0);
  EXPECT_EQ(p.Nevek(rovid[0].forras), "A");
  EXPECT_EQ(p.Nevek(rovid[0].hozzaadott), "C");
  EXPECT_EQ(rovid[0].fuggosegek, (std::vector<int>{0, 1}));
}

// Beyond the budget the reasons are left out; the steps are the same.
TEST(RovidLevezetoTest, LeavesOutReasonsBeyondTheBudget) {
  SzovegesFeladat p("A,C\nC,D\n\nA->B\nB->C\nC->D\nA->D\n");
  RovidLevezeto szuk(p.F(), 1), bo(p.F());
  std::vector<RovidLepes> const s = szuk.Rovidit(3);
  std::vector<RovidLepes> const b = bo.Rovidit(3);
  EXPECT_EQ(Leir(p, s), Leir(p, b));
  ASSERT_EQ(s.size(), 2U);
  EXPECT_FALSE(s[0].indokolt);  // A -> B -> C: two dependencies' work
  EXPECT_TRUE(s[0].fuggosegek.empty());
  EXPECT_TRUE(b[0].indokolt);
  EXPECT_TRUE(szuk.Levezeti(3, s));
}

TEST(RovidLevezetoTest, RejectsListsThatDoNotDerive) {
  SzovegesFeladat p("A,B\nB,C\n\nA->B\nB->C\nA->C\n");
  RovidLevezeto r(p.F());
  int const b = p.Ids("B")[0], c = p.Ids("C")[0];
  EXPECT_TRUE(r.Levezeti(2, {{0, {b}, {}, {}}, {1, {c}, {}, {}}}));
  EXPECT_FALSE(r.Levezeti(2, {{1, {c}, {}, {}}}));  // C before B
  EXPECT_FALSE(r.Levezeti(2, {{0, {b}, {}, {}}}));  // C missing
  EXPECT_FALSE(r.Levezeti(2, {{0, {c}, {}, {}}}));  // C not in R1
  EXPECT_FALSE(r.Levezeti(2, {{5, {c}, {}, {}}}));  // no such R
}

// Sets of at most 8 names as bits, and the literal closure on them.
using Bitek = std::uint32_t;

struct Literalis {
  std::vector<Bitek> komponensek;
  std::vector<std::pair<Bitek, Bitek>> fuggosegek;

  explicit Literalis(Feladat const& f) {
    for (int r = 0; r < f.KomponensDb(); ++r)
      komponensek.push_back(Halmazbol(f.Komponens(r)));
    for (int d = 0; d < f.FuggosegDb(); ++d)
      fuggosegek.emplace_back(Halmazbol(f.Bal(d)), Halmazbol(f.Jobb(d)));
  }

  template <typename Lista>
  static Bitek Halmazbol(Lista const& l) {
    Bitek b = 0;
    for (int a : l) b |= Bitek{1} << a;
    return b;
  }

  // The closure of `x` under the dependencies `csak` (all when empty).
  Bitek Lezaras(Bitek x, std::vector<int> const* csak = nullptr) const {
    for (bool volt = true; volt;) {
      volt = false;
      for (std::size_t d = 0; d < fuggosegek.size(); ++d) {
        if (csak != nullptr && std::find(csak->begin(), csak->end(),
                                         static_cast<int>(d)) == csak->end())
          continue;
        auto const [bal, jobb] = fuggosegek[d];
        if ((bal & ~x) == 0 && (jobb & ~x) != 0) {
          x |= jobb;
          volt = true;
        }
      }
    }
    return x;
  }

  // True if the steps, each adding its names, derive d.
  bool Levezeti(int d, std::vector<RovidLepes> const& l,
                std::size_t kihagy = SIZE_MAX) const {
    Bitek z = fuggosegek[static_cast<std::size_t>(d)].first;
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i == kihagy) continue;
      Bitek const r = komponensek[static_cast<std::size_t>(l[i].komponens)];
      Bitek const a = Halmazbol(l[i].hozzaadott);
      if ((a & ~(Lezaras(z & r) & r)) != 0) return false;
      z |= a;
    }
    return (fuggosegek[static_cast<std::size_t>(d)].second & ~z) == 0;
  }
};

std::string Veletlen(std::mt19937& g) {
  auto egy = [&g](int n) { return static_cast<int>(g() % unsigned(n)); };
  auto nevek = [&](int db) {
    std::string s;
    for (int i = 0; i < db; ++i)
      s += (i ? "," : "") + std::string(1, static_cast<char>('A' + egy(8)));
    return s;
  };
  std::string s;
  for (int i = 0, n = 1 + egy(5); i < n; ++i) s += nevek(1 + egy(4)) + "\n";
  s += "\n";
  for (int i = 0, n = 1 + egy(8); i < n; ++i)
    s += nevek(egy(4)) + "->" + nevek(1 + egy(3)) + "\n";
  return s;
}

TEST(RovidLevezetoTest, AgreesWithTheLiteralClosureOnRandomProblems) {
  std::mt19937 g(20261217);
  int vizsgalt = 0;
  for (int eset = 0; eset < 4000; ++eset) {
    std::string const bemenet = Veletlen(g);
    SzovegesFeladat p(bemenet);
    Feladat const& f = p.F();
    Literalis const lit(f);
    OrzesMotor motor(f);
    RovidLevezeto r(f);
    for (int d = 0; d < f.FuggosegDb(); ++d) {
      Levezetes lev;
      if (f.Trivialis(d) || motor.ElsoKomponens(d) >= 0 ||
          !motor.Levezet(d, &lev))
        continue;
      ++vizsgalt;
      // From its own search, and from the sweeps' steps.
      for (bool sajat : {true, false}) {
        std::vector<RovidLepes> const l =
            sajat ? r.Rovidit(d) : r.Rovidit(d, lev.lepesek);
        SCOPED_TRACE(bemenet + "dependency " + std::to_string(d) + ": " +
                     Leir(p, l));
        ASSERT_TRUE(lit.Levezeti(d, l));
        if (!sajat) {
          EXPECT_LE(l.size(), lev.lepesek.size());
        }
        Bitek const y = lit.fuggosegek[static_cast<std::size_t>(d)].second;
        Bitek z = lit.fuggosegek[static_cast<std::size_t>(d)].first;
        for (std::size_t i = 0; i < l.size(); ++i) {
          EXPECT_FALSE(lit.Levezeti(d, l, i)) << "step " << i << " can go";
          Bitek const r_i =
              lit.komponensek[static_cast<std::size_t>(l[i].komponens)];
          Bitek const forras = Literalis::Halmazbol(l[i].forras);
          Bitek const a = Literalis::Halmazbol(l[i].hozzaadott);
          EXPECT_EQ(forras & ~(z & r_i), 0U) << "step " << i;
          EXPECT_EQ(a & ~lit.Lezaras(forras, &l[i].fuggosegek), 0U)
              << "step " << i;
          Bitek kesobb = y;
          for (std::size_t j = i + 1; j < l.size(); ++j)
            kesobb |= Literalis::Halmazbol(l[j].forras);
          EXPECT_EQ(a & ~kesobb, 0U) << "step " << i << " lists a name unused";
          z |= a;
        }
      }
    }
  }
  EXPECT_GT(vizsgalt, 500);
}

}  // namespace
