#include "masodiknf.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "normalreferencia.h"
#include "segito.h"
#include "vizsgareferencia.h"

namespace {

std::optional<Ajanlat> KetNf(Feladat const& f, VizsgaKeret keret = {}) {
  KomponensElemzo e(f, keret, 100);
  Vizsga v;
  e.UVizsgal(v);
  std::vector<Kihagyas> ki;
  std::optional<Ajanlat> a = KetNfBontas(e, ki);
  EXPECT_EQ(ki.empty(), a.has_value());
  return a;
}

// Against the brute force: every part in 2NF, the parts lossless, every
// name in a part; a schema in 2NF is left whole.
TEST(KetNfTest, EveryPartIn2nfAndLossless) {
  int bontott = 0;
  for (std::uint32_t mag = 1; mag <= 400; ++mag) {
    SzovegesFeladat const q(KisVeletlenBemenet(mag, 2 + mag % 7));
    KisFeladat const p = KisFeladatbol(q.F());
    std::uint32_t const u = (std::uint32_t{1} << p.n) - 1;
    std::optional<Ajanlat> const a = KetNf(q.F());
    ASSERT_TRUE(a) << "seed " << mag;
    std::vector<std::uint32_t> m;
    std::uint32_t unio = 0;
    for (std::vector<int> const& c : a->komponensek) {
      m.push_back(Maszk(c));
      unio |= m.back();
      EXPECT_TRUE(Kis2nf(p, m.back())) << "seed " << mag;
    }
    EXPECT_EQ(unio, u) << "seed " << mag;
    EXPECT_TRUE(KisVesztesegmentes(p, u, m)) << "seed " << mag;
    if (Kis2nf(p, u))
      EXPECT_EQ(m, std::vector<std::uint32_t>{u}) << "seed " << mag;
    else
      ++bontott;
    ASSERT_EQ(a->vizsgak.size(), a->komponensek.size());
  }
  EXPECT_GT(bontott, 30);
}

struct Eset {
  char const* nev;
  char const* bemenet;
  std::vector<std::string> komponensek;
};

using tablazat::operator<<;
class KetNfEsetTest : public ::testing::TestWithParam<Eset> {};

TEST_P(KetNfEsetTest, KnownAnswers) {
  Eset const& e = GetParam();
  SzovegesFeladat const q(e.bemenet);
  std::optional<Ajanlat> const a = KetNf(q.F());
  ASSERT_TRUE(a);
  std::vector<std::string> k;
  for (std::vector<int> const& c : a->komponensek) k.push_back(q.Nevek(c));
  EXPECT_EQ(k, e.komponensek);
}

// An employee's hours on a project (the employee and the project give the
// hours, the employee alone the name, the project alone its name and
// place): three relations, one per left side. A name that follows from
// part of the key only through another name stays with that part.
INSTANTIATE_TEST_SUITE_P(
    Exercises, KetNfEsetTest,
    ::testing::Values(
        Eset{"EmployeeOnProject",
             "Ssn,Pnum,Hours,Ename,Pname,Ploc\n\nSsn,Pnum->Hours\n"
             "Ssn->Ename\nPnum->Pname,Ploc\n",
             {"Ssn,Pnum,Hours", "Ssn,Ename", "Pnum,Pname,Ploc"}},
        Eset{"TransitiveThroughPartOfTheKey",
             "A,B,C,D\n\nA,B->D\nA->C\nC->D\n",
             {"A,B", "A,C,D"}},
        Eset{"AlreadyIn2nf", "A,B,C\n\nA->B\nB->C\n", {"A,B,C"}}),
    [](auto const& i) { return std::string(i.param.nev); });

TEST(KetNfTest, NotComputedPastTheBudget) {
  SzovegesFeladat const q("A,B,C,D,E,F\n\nA,B->C\nA->D\nB->E\nE->F\n");
  VizsgaKeret keret;
  keret.munka = 3;
  KomponensElemzo e(q.F(), keret, 100);
  Vizsga v;
  e.UVizsgal(v);
  std::vector<Kihagyas> ki;
  EXPECT_FALSE(KetNfBontas(e, ki));
  ASSERT_EQ(ki.size(), 1u);
  EXPECT_EQ(ki[0].mi, Darab::kKetNf);
}

}  // namespace
