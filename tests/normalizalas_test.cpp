#include "normalizalas.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jelentes.h"
#include "normalreferencia.h"
#include "segito.h"
#include "vizsgareferencia.h"

namespace {

Jelentes Jelentese(SzovegesFeladat const& p, VizsgaKeret keret = {}) {
  JelentesKeres k;
  k.vizsga = keret;
  return JelentesKeszit(p.E(), false, {}, k);
}

std::vector<std::uint32_t> Maszkok(Ellenorzott const& e) {
  std::vector<std::uint32_t> m;
  for (std::vector<int> const& c : e.ajanlat.komponensek) m.push_back(Maszk(c));
  return m;
}

// What the brute force says of one relation's answers, one line each.
std::string Elteres(KisFeladat const& p, Normalizalas const& n, int nevDb) {
  std::string h;
  std::uint32_t const r = Maszk(n.nevek);
  if (n.bcnf) {
    for (std::uint32_t c : Maszkok(*n.bcnf))
      if (!KisBcnf(p, c)) h += "BCNF part not in BCNF\n";
    if (!KisVesztesegmentes(p, r, Maszkok(*n.bcnf))) h += "BCNF lossy\n";
    if (n.bcnf->elveszett.empty() != KisMegorzo(p, r, Maszkok(*n.bcnf)))
      h += "BCNF preservation wrong\n";
  }
  if (n.ketNf) {
    for (std::uint32_t c : Maszkok(*n.ketNf))
      if (!Kis2nf(p, c)) h += "2NF part not in 2NF\n";
    if (!KisVesztesegmentes(p, r, Maszkok(*n.ketNf))) h += "2NF lossy\n";
  }
  if (!n.orzoVan) return h + "preserving BCNF not decided\n";
  if (nevDb <= 5 && *n.orzoVan != KisOrzoBcnfVan(p, r))
    h += "preserving BCNF existence wrong\n";
  if (*n.orzoVan) {
    if (!n.orzoBcnf) return h + "no preserving BCNF given\n";
    std::vector<std::uint32_t> const m = Maszkok(*n.orzoBcnf);
    for (std::uint32_t c : m)
      if (!KisBcnf(p, c)) h += "preserving part not in BCNF\n";
    if (!KisVesztesegmentes(p, r, m) || !KisMegorzo(p, r, m))
      h += "preserving BCNF not lossless and preserving\n";
  }
  return h;
}

// Every relation the report normalizes, the schema's and each component's,
// against the brute force on random problems.
TEST(NormalizalasTest, EveryAnswerAgreesWithTheBruteForce) {
  int relacio = 0, komponens = 0;
  for (std::uint32_t mag = 1; mag <= 300; ++mag) {
    int const nevDb = 2 + static_cast<int>(mag % 7);
    SzovegesFeladat const q(KisVeletlenBemenet(mag, nevDb));
    KisFeladat const p = KisFeladatbol(q.F());
    Jelentes const j = Jelentese(q);
    for (Normalizalas const& n : j.normalizalasok) {
      ++relacio;
      if (n.komponens >= 0) ++komponens;
      EXPECT_EQ(Elteres(p, n, p.n), "") << "seed " << mag;
      EXPECT_TRUE(n.javitasban || n.bcnf) << "seed " << mag;
    }
  }
  EXPECT_GT(relacio, 50);
  EXPECT_GT(komponens, 20);
}

struct Eset {
  char const* nev;
  char const* bemenet;
  int komponens;                  // the relation normalized
  std::vector<std::string> bcnf;  // the BCNF decomposition
  bool orzoVan;
  Normalizalas::Forras forras;
};

using tablazat::operator<<;
class NormalizalasEsetTest : public ::testing::TestWithParam<Eset> {};

TEST_P(NormalizalasEsetTest, KnownAnswers) {
  Eset const& e = GetParam();
  SzovegesFeladat const q(e.bemenet);
  Jelentes const j = Jelentese(q);
  ASSERT_FALSE(j.normalizalasok.empty());
  Normalizalas const& n = j.normalizalasok.front();
  EXPECT_EQ(n.komponens, e.komponens);
  // Below 3NF the repairs give the schema's split.
  std::optional<Ellenorzott> const& bcnf =
      n.javitasban ? j.javitasok->bcnf : n.bcnf;
  ASSERT_TRUE(bcnf);
  std::vector<std::string> b;
  for (std::vector<int> const& c : bcnf->ajanlat.komponensek)
    b.push_back(q.Nevek(c));
  EXPECT_EQ(b, e.bcnf);
  ASSERT_TRUE(n.orzoVan);
  EXPECT_EQ(*n.orzoVan, e.orzoVan);
  if (e.orzoVan) {
    EXPECT_EQ(n.forras, e.forras);
  }
}

// Exercises with their answers: an address (street and city give the
// zip, the zip gives the city) in 3NF whose BCNF split must lose the
// first dependency, and none keeps it; a chain whose synthesis is already
// all in BCNF; one whose textbook split loses what another keeps; a
// component of a decomposition split on its own.
INSTANTIATE_TEST_SUITE_P(
    Exercises, NormalizalasEsetTest,
    ::testing::Values(Eset{"CityStreetZip",
                           "Street,Zip,City\n\nStreet,City->Zip\nZip->City\n",
                           -1,
                           {"Zip,City", "Street,Zip"},
                           false,
                           Normalizalas::Forras::kKereses},
                      Eset{"ChainSynthesisAnswersBoth",
                           "A,B,C,D\n\nA->B\nB->C\nC->D\n",
                           -1,
                           {"C,D", "B,C", "A,B"},
                           true,
                           Normalizalas::Forras::kSzintezis},
                      // The textbook's split loses C, D -> B; the search finds
                      // a split that keeps it.
                      Eset{"ThePreservingSplitIsFound",
                           "A,B,C,D\n\nB->C\nD,B->A\nC,D->B\nA->C\nA->D\n",
                           -1,
                           {"B,C", "A,B,D"},
                           true,
                           Normalizalas::Forras::kKereses},
                      Eset{"AComponentInThreeNf",
                           "A,B,C\nC,D\n\nA,B->C\nC->B\nC->D\n",
                           0,
                           {"B,C", "A,C"},
                           false,
                           Normalizalas::Forras::kKereses}),
    [](auto const& i) { return std::string(i.param.nev); });

// Past the budget of the textbook's split, the polynomial one is given
// (here for the repairs of a decomposition that loses a dependency), and
// says so; it is lossless and in BCNF.
TEST(NormalizalasTest, PastTheBudgetThePolynomialSplit) {
  std::string s = "a0,a1,a2,a3,a4,a5\na5,a6,a7,a8,a9,a10,a11\n\n";
  for (int i = 0; i + 1 < 12; ++i)
    s += "a" + std::to_string(i) + "->a" + std::to_string(i + 1) + "\n";
  s += "a11,a5->a0\n";
  SzovegesFeladat const q(s);
  KisFeladat const p = KisFeladatbol(q.F());
  VizsgaKeret keret;
  keret.munka = 300;
  Jelentes const j = Jelentese(q, keret);
  ASSERT_TRUE(j.javitasok && j.javitasok->bcnf);
  Ellenorzott const& b = *j.javitasok->bcnf;
  ASSERT_TRUE(b.ajanlat.polinomialis);
  EXPECT_EQ(*b.ajanlat.polinomialis, 300u);
  EXPECT_TRUE(b.vesztesegmentes);
  for (std::uint32_t c : Maszkok(b)) EXPECT_TRUE(KisBcnf(p, c));
  for (KomponensVizsga const& kv : b.ajanlat.vizsgak)
    EXPECT_EQ(kv.normalForma, NormalForma::kBCNF);
}

}  // namespace
