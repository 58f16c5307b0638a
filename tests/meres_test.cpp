#include "meres.h"

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "profilreferencia.h"
#include "segito.h"
#include "vizsgareferencia.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// Random problems of up to 8 names, their components taken as a
// decomposition (some names may be in none): every measure as the brute
// force finds it.
TEST(MeresKulonbsegTest, AgreesWithTheBruteForce) {
  for (std::uint32_t mag = 1; mag <= 800; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 2 + mag % 7);
    SzovegesFeladat const p(bemenet);
    MertProfil const m = ProfiltMer(p.F(), true);
    KisProfil const k = KisProfilMer(KisFeladatbol(p.F()));
    EXPECT_EQ(m.nevDb, p.F().NevDb());
    EXPECT_EQ(m.fuggosegDb, p.F().FuggosegDb());
    EXPECT_EQ(m.kulcsDb, std::optional<int>(k.kulcsDb)) << bemenet;
    EXPECT_EQ(m.normalForma, std::optional<NormalForma>(k.forma)) << bemenet;
    ASSERT_TRUE(m.felbontas.has_value());
    EXPECT_EQ(m.felbontas->komponensDb, p.F().KomponensDb());
    EXPECT_EQ(m.felbontas->vesztesegmentes, k.vesztesegmentes) << bemenet;
    EXPECT_EQ(m.felbontas->elveszettDb, k.elveszettDb) << bemenet;
    EXPECT_EQ(m.felbontas->fuggosegorzo, k.elveszettDb == 0) << bemenet;
    EXPECT_EQ(m.folosBalNev, k.folosBalNev) << bemenet;
    EXPECT_EQ(m.redundansFugges, k.redundansFugges) << bemenet;
    if (k.egyertelmuFedes) {
      EXPECT_EQ(m.egyertelmuFedes, k.egyertelmuFedes) << bemenet;
    }
    ASSERT_TRUE(m.lepes.has_value());
    EXPECT_LE(*m.lepes, m.fuggosegDb);
    EXPECT_LE(*m.lepes, m.nevDb);
  }
}

struct Eset {
  char const* nev;
  char const* bemenet;
  bool felbontasVan;
  int kulcsDb;
  NormalForma forma;
  bool egyertelmu, folos, redundans;
  int lepes;
  bool vesztesegmentes;  // with a decomposition
  int elveszett;
};

constexpr NormalForma k1 = NormalForma::k1NF, k2 = NormalForma::k2NF,
                      k3 = NormalForma::k3NF, kB = NormalForma::kBCNF;

// Textbook exercises, each property worked out by hand. The steps are
// those of closing the best key as LezarasLevezet does: every dependency
// that adds a name is a step.
Eset const kEsetek[] = {
    {"Transitive", "A,B,C\n\nA->B\nB->C\n", false, 1, k2, true, false, false, 2,
     true, 0},
    {"PartialOnTwoNameKey", "A,B,C\n\nA->C\n", false, 1, k1, true, false, false,
     1, true, 0},
    {"OverlappingKeys", "A,B,C\n\nA,B->C\nC->B\n", false, 2, k3, true, false,
     false, 1, true, 0},
    {"EquivalentNames", "A,B,C\n\nA->B\nB->A\nA->C\n", false, 2, kB, false,
     false, false, 2, true, 0},
    // A -> C could be A,B -> C: B is extraneous, and the schema is in BCNF
    // all the same.
    {"ExtraneousInBcnf", "A,B,C\n\nA->B\nA,B->C\n", false, 1, kB, true, true,
     false, 2, true, 0},
    {"ShortcutIsRedundant", "A,B\nB,C\n\nA->B\nB->C\nA->C\n", true, 1, k2, true,
     false, true, 2, true, 0},
    // AC and BC share C, which determines nothing: lossy; A -> B has no
    // component holding both.
    {"LossyAndLosing", "A,C\nB,C\n\nA->B\nB->C\n", true, 1, k2, true, false,
     false, 2, false, 1},
    {"NoDependencies", "A,B\n\n", false, 1, kB, true, false, false, 0, true, 0},
    // Everything follows from nothing: the key is {} and its closure
    // takes both.
    {"EmptyKey", "A,B\n\n->A\n->B\n", false, 1, kB, true, false, false, 2, true,
     0},
};

class MeresTest : public TestWithParam<Eset> {};

TEST_P(MeresTest, AsWorkedOutByHand) {
  Eset const& e = GetParam();
  SzovegesFeladat const p(e.bemenet);
  MertProfil const m = ProfiltMer(p.F(), e.felbontasVan);
  EXPECT_EQ(m.kulcsDb, std::optional<int>(e.kulcsDb));
  EXPECT_EQ(m.normalForma, std::optional<NormalForma>(e.forma));
  EXPECT_EQ(m.egyertelmuFedes, std::optional<bool>(e.egyertelmu));
  EXPECT_EQ(m.folosBalNev, e.folos);
  EXPECT_EQ(m.redundansFugges, e.redundans);
  EXPECT_EQ(m.lepes, std::optional<int>(e.lepes));
  ASSERT_EQ(m.felbontas.has_value(), e.felbontasVan);
  if (!e.felbontasVan) return;
  EXPECT_EQ(m.felbontas->vesztesegmentes, e.vesztesegmentes);
  EXPECT_EQ(m.felbontas->elveszettDb, e.elveszett);
  EXPECT_EQ(m.felbontas->fuggosegorzo, e.elveszett == 0);
}

INSTANTIATE_TEST_SUITE_P(Kezzel, MeresTest, ValuesIn(kEsetek));

// Past the uniqueness's bound of names (or its steps) that one measure is
// not known; the rest still are.
TEST(MeresKeretTest, UniquenessNotDecidedPastItsBudget) {
  SzovegesFeladat const p("A,B,C\n\nA->B\nB->A\nA->C\n");
  MeresKeret keret;
  keret.fedes.nevHatar = 2;
  MertProfil const m = ProfiltMer(p.F(), false, keret);
  EXPECT_EQ(m.egyertelmuFedes, std::nullopt);
  EXPECT_EQ(m.kulcsDb, std::optional<int>(2));
}

// Keys past the limit are not all known: neither their count nor the
// steps from them.
TEST(MeresKeretTest, KeysPastTheLimitAreNotCounted) {
  SzovegesFeladat const p("A,B,C\n\nA->B\nB->C\nC->A\n");
  MeresKeret keret;
  keret.kulcsHatar = 2;
  MertProfil const m = ProfiltMer(p.F(), false, keret);
  EXPECT_EQ(m.kulcsDb, std::nullopt);
  EXPECT_EQ(m.lepes, std::nullopt);
  EXPECT_EQ(ProfiltMer(p.F(), false).kulcsDb, std::optional<int>(3));
}

}  // namespace
