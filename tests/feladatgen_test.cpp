/*
 * Checks generated problems against a separate brute-force measurement. A seed or a table row
 * gives a Profil, FeladatotGeneral makes a problem from it, and Elteres writes that problem as
 * text, reads it back and has KisProfilMer measure it, so the reference works from the text alone.
 * Elteres returns an empty string on agreement and otherwise names the properties that differ,
 * which is why the tests compare it with "". The remaining tests cover contradictory profiles,
 * budgets, repeatability by seed, and the comparison of problems up to renaming through Alakja.
 */
#include "feladatgen.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "profilreferencia.h"
#include "segito.h"
#include "vizsgareferencia.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// A profile drawn from the seed, each property asked or not, within what
// a course asks and the brute force checks (at most 8 names).
Profil VeletlenProfil(std::uint64_t mag) {
  // The standard fixes this engine's output, and huz takes a plain remainder instead of a library
  // distribution, whose results may differ between libraries, so a seed gives the same profile
  // everywhere.
  std::mt19937_64 g(mag);
  auto const huz = [&g](int n) {
    return static_cast<int>(g() % static_cast<std::uint64_t>(n));
  };
  // Each condition below uses up a draw and each value one more, so inserting or reordering a line
  // changes what a given seed asks for from there on.
  Profil p;
  // huz(6) is 0 to 5, so this gives 3 to 8 names and keeps to the limit of 8.
  if (huz(2)) p.nevDb = 3 + huz(6);
  if (huz(3) == 0) p.fuggosegDb = 2 + huz(6);
  if (huz(3) == 0) p.kulcsDb = 1 + huz(3);
  // The cast needs NormalForma to number its four forms from 0 to 3.
  if (huz(3) == 0) p.normalForma = static_cast<NormalForma>(huz(4));
  if (huz(5) < 2) {
    FelbontasProfil d{2 + huz(2), {}, {}, {}};
    // The first draw decides whether the property is asked at all, the second which answer is
    // wanted; a field left empty accepts either.
    if (huz(2)) d.vesztesegmentes = huz(2) == 0;
    if (huz(3) == 0) d.fuggosegorzo = huz(2) == 0;
    // This can contradict the line above, for example preserving with 2 lost. The profile is
    // returned as drawn, and the caller puts it to ProfilLehetetlen before generating.
    if (huz(3) == 0) d.elveszettDb = huz(3);
    p.felbontas = d;
  }
  if (huz(4) == 0) p.egyertelmuFedes = huz(2) == 0;
  if (huz(4) == 0) p.folosBalNev = huz(2) == 0;
  if (huz(4) == 0) p.redundansFugges = huz(2) == 0;
  if (huz(5) == 0) p.lepesLegalabb = 1 + huz(3);
  return p;
}

// Every property the profile asks for, as the brute force finds it on the
// problem read back from its text, and the measured profile against the
// brute force as well.
std::string Elteres(Profil const& p, GeneraltFeladat const& f) {
  // Reading back may number the names differently, so what follows compares counts and properties
  // and never ids.
  SzovegesFeladat const sz(BemenetSzoveg(f.vaz));
  KisProfil const k = KisProfilMer(KisFeladatbol(sz.F()));
  MertProfil const& m = f.mert;
  std::string e;
  // Collects failures instead of stopping at the first, so one message lists every property that
  // went wrong, as in "keys; form; ".
  auto const nez = [&e](bool jo, char const* mi) {
    if (!jo) e += std::string(mi) + "; ";
  };
  nez(!p.nevDb || sz.F().NevDb() == *p.nevDb, "names");
  nez(!p.fuggosegDb || sz.F().FuggosegDb() == *p.fuggosegDb, "dependencies");
  // Two checks in one: the generator's own measurement must equal the brute force whether or not
  // the profile asks for it, and the brute-force value must equal the profile's when it does. The
  // next three properties follow the same pattern.
  nez(m.kulcsDb == k.kulcsDb && (!p.kulcsDb || k.kulcsDb == *p.kulcsDb),
      "keys");
  nez(m.normalForma == k.forma && (!p.normalForma || k.forma == *p.normalForma),
      "form");
  nez(m.folosBalNev == k.folosBalNev &&
          (!p.folosBalNev || k.folosBalNev == *p.folosBalNev),
      "extraneous");
  nez(m.redundansFugges == k.redundansFugges &&
          (!p.redundansFugges || k.redundansFugges == *p.redundansFugges),
      "redundant");
  // The brute force may leave this undecided. Then only the measured value can be held against the
  // profile, and the label says so.
  if (k.egyertelmuFedes)
    nez(m.egyertelmuFedes == k.egyertelmuFedes &&
            (!p.egyertelmuFedes || *k.egyertelmuFedes == *p.egyertelmuFedes),
        "unique cover");
  else
    nez(!p.egyertelmuFedes || m.egyertelmuFedes == p.egyertelmuFedes,
        "unique cover (measured)");
  // A lower bound, not an exact number, and taken from the generator's measurement alone. If steps
  // are asked for, a missing measurement counts as a failure.
  nez(!p.lepesLegalabb || (m.lepes && *m.lepes >= *p.lepesLegalabb), "steps");
  // Fails both when a requested decomposition is missing and when one appears that was not asked
  // for.
  nez(p.felbontas.has_value() == !f.vaz.felbontas.empty(), "decomposition");
  if (p.felbontas && !f.vaz.felbontas.empty()) {
    FelbontasProfil const& d = *p.felbontas;
    nez(sz.F().KomponensDb() == d.komponensDb, "components");
    nez(!d.vesztesegmentes || k.vesztesegmentes == *d.vesztesegmentes,
        "lossless");
    // Preserving is the same as losing nothing: with 1 lost dependency the left side is false,
    // which matches only a profile asking for false.
    nez(!d.fuggosegorzo || (k.elveszettDb == 0) == *d.fuggosegorzo,
        "preserving");
    nez(!d.elveszettDb || k.elveszettDb == *d.elveszettDb, "lost");
  }
  return e;
}

// A decomposition covers the schema and none of its components lies
// within another.
bool Antilanc(FeladatVaz const& v) {
  // Indexed by name id, so the ids in the components must be below v.nevek.size().
  std::vector<int> fedett(v.nevek.size(), 0);
  for (std::size_t i = 0; i < v.felbontas.size(); ++i) {
    for (int a : v.felbontas[i]) fedett[static_cast<std::size_t>(a)] = 1;
    for (std::size_t j = 0; j < v.felbontas.size(); ++j) {
      if (i == j) continue;
      std::set<int> const b(v.felbontas[j].begin(), v.felbontas[j].end());
      // Stays true when every name of component i is in component j, so {0,1} beside {0,1,2} is
      // rejected. Two equal components contain each other and are rejected as well.
      bool benne = true;
      for (int a : v.felbontas[i]) benne = benne && b.count(a);
      if (benne) return false;
    }
  }
  // With no decomposition nothing is marked, and the second condition lets that pass.
  for (int x : fedett)
    if (!x && !v.felbontas.empty()) return false;
  return true;
}

TEST(FeladatgenTest, EveryProblemHasItsProfileByBruteForce) {
  GeneralasKeret keret;
  keret.probak = 400;
  int kert = 0, kesz = 0;
  for (std::uint64_t mag = 1; mag <= 400; ++mag) {
    Profil const p = VeletlenProfil(mag);
    // Contradictory profiles are left out of kert, so they do not weigh on the success rate below.
    if (ProfilLehetetlen(p)) continue;
    ++kert;
    Generalas const g = FeladatotGeneral(p, mag, keret);
    EXPECT_LE(g.probak, keret.probak);
    // Giving up is allowed here as long as the reason says so; the rate at the end limits how
    // often it happens.
    if (!g.feladat) {
      EXPECT_NE(g.ok.find("gave up after"), std::string::npos);
      continue;
    }
    ++kesz;
    EXPECT_EQ(g.ok, "");
    EXPECT_EQ(Elteres(p, *g.feladat), "") << BemenetSzoveg(g.feladat->vaz);
    EXPECT_TRUE(Antilanc(g.feladat->vaz)) << BemenetSzoveg(g.feladat->vaz);
  }
  // Random profiles are mostly possible, and most of those are made.
  EXPECT_GT(kert, 250);
  // Integer arithmetic: with kert at 251 the bound is 200, so at least 201 problems must be made.
  EXPECT_GT(kesz, kert * 8 / 10);
}

struct Eset {
  char const* nev;
  Profil p;
};

// An empty argument leaves that property open: Kell(5, {}, 3, {}) asks for 5 names and 3 keys and
// accepts any number of dependencies and any form.
Profil Kell(std::optional<int> n, std::optional<int> m,
            std::optional<int> kulcsok, std::optional<NormalForma> forma) {
  Profil p;
  p.nevDb = n;
  p.fuggosegDb = m;
  p.kulcsDb = kulcsok;
  p.normalForma = forma;
  return p;
}

// Takes the profile by value and returns the changed copy, as do Fedes and Lepes, so the calls can
// be nested in the table.
Profil Es(Profil p, FelbontasProfil d) {
  p.felbontas = d;
  return p;
}

// Sets all three fields, so an empty argument also clears a value set earlier.
Profil Fedes(Profil p, std::optional<bool> egyertelmu,
             std::optional<bool> folos, std::optional<bool> redundans) {
  p.egyertelmuFedes = egyertelmu;
  p.folosBalNev = folos;
  p.redundansFugges = redundans;
  return p;
}

Profil Lepes(Profil p, int tol) {
  p.lepesLegalabb = tol;
  return p;
}

constexpr NormalForma k1 = NormalForma::k1NF, k2 = NormalForma::k2NF,
                      k3 = NormalForma::k3NF, kB = NormalForma::kBCNF;

// What a teacher asks for, and the possible profiles near the rejected
// ones: each made from each of a few seeds.
Eset const kEsetek[] = {
    {"Anything", Profil{}},
    {"ThreeKeysOnFiveNames", Kell(5, {}, 3, {})},
    {"FourKeysOnFourNames", Kell(4, {}, 4, {})},
    {"FirstNormalForm", Kell(5, 4, {}, k1)},
    {"SecondNormalForm", Kell(5, 4, {}, k2)},
    {"ThirdNormalFormTwoKeys", Kell({}, {}, 2, k3)},
    {"Bcnf", Kell(6, 5, {}, kB)},
    {"BcnfWithAnExtraneousName", Fedes(Kell({}, {}, {}, kB), {}, true, {})},
    {"RedundantOnThreeNames", Fedes(Kell(3, {}, {}, {}), {}, {}, true)},
    {"OneDependencyNotIn2nf", Kell({}, 1, {}, k1)},
    {"TwoMinimalCovers", Fedes(Kell(5, {}, {}, {}), false, {}, {})},
    {"MinimalAndUnique", Fedes(Kell(6, 5, {}, {}), true, false, false)},
    {"LosslessLosingOne", Es(Kell(6, {}, {}, {}), {3, true, false, 1})},
    {"LossyPreserving", Es(Kell(6, {}, {}, {}), {2, false, true, 0})},
    {"LossyWithoutDependencies", Es(Kell({}, 0, {}, {}), {2, false, {}, {}})},
    {"EveryDependencyLost", Es(Kell({}, 2, {}, {}), {2, {}, {}, 2})},
    {"FourSteps", Lepes(Kell(6, {}, {}, {}), 4)},
    {"StepsOneFewerThanNames", Lepes(Kell(3, 2, {}, {}), 2)},
    {"ThreeNfLosslessLosingOne",
     Es(Fedes(Kell(6, 5, 2, k3), {}, false, false), {3, true, false, 1})},
};

class FeladatgenEsetTest : public TestWithParam<Eset> {};

// Unlike the random profiles, giving up is a failure here: a row belongs in kEsetek only if each
// of the seeds 1 to 5 makes it within the default budget.
TEST_P(FeladatgenEsetTest, MadeWithItsProfile) {
  for (std::uint64_t mag = 1; mag <= 5; ++mag) {
    Generalas const g = FeladatotGeneral(GetParam().p, mag);
    ASSERT_TRUE(g.feladat.has_value()) << g.ok;
    EXPECT_EQ(Elteres(GetParam().p, *g.feladat), "")
        << BemenetSzoveg(g.feladat->vaz);
    // The generator's own test of a match must accept what the brute force has accepted.
    EXPECT_TRUE(ProfilEgyezik(GetParam().p, g.feladat->mert));
  }
}

// Cases are named by their index, so a row inserted in the middle renumbers the ones after it.
INSTANTIATE_TEST_SUITE_P(Profilok, FeladatgenEsetTest, ValuesIn(kEsetek));

TEST(FeladatgenTest, AnImpossibleProfileAtOnceWithItsReason) {
  // No key contains another, and four names have at most 6 such sets (the pairs), so 7 keys cannot
  // exist.
  Generalas const g = FeladatotGeneral(Kell(4, {}, 7, {}), 1);
  EXPECT_TRUE(g.lehetetlen);
  EXPECT_FALSE(g.feladat.has_value());
  // The refusal comes before the search, so no try is spent.
  EXPECT_EQ(g.probak, 0);
  EXPECT_EQ(g.ok, *ProfilLehetetlen(Kell(4, {}, 7, {})));
  Valtozatok const v = ValtozatokatGeneral(Kell(4, {}, 7, {}), 1, 3);
  EXPECT_TRUE(v.lehetetlen);
  EXPECT_TRUE(v.feladatok.empty());
  EXPECT_EQ(v.ok, g.ok);
}

// 3NF with two keys and a unique minimal cover on six names and six
// dependencies: not contradictory, but the tries do not find one. The
// search stops at its budget of tries, or of work, whichever comes first.
TEST(FeladatgenTest, AnExactingProfileEndsWithinItsBudget) {
  Profil const p = Fedes(Kell(6, 6, 2, k3), true, false, false);
  // Makes sure the search itself is tested; a refused profile would end without a single try.
  ASSERT_EQ(ProfilLehetetlen(p), std::nullopt);
  GeneralasKeret keret;
  keret.probak = 300;
  Generalas const g = FeladatotGeneral(p, 1, keret);
  EXPECT_FALSE(g.feladat.has_value());
  EXPECT_FALSE(g.lehetetlen);
  EXPECT_EQ(g.probak, 300);
  EXPECT_EQ(g.ok.rfind("gave up after 300 tries (", 0), 0U) << g.ok;
  // The limit of 300 tries still stands, so stopping below it shows that the work limit ended the
  // search. The work done may pass 20000, hence the comparison with at least.
  keret.munka = 20000;
  Generalas const h = FeladatotGeneral(p, 1, keret);
  EXPECT_FALSE(h.feladat.has_value());
  EXPECT_LT(h.probak, 300);
  EXPECT_GE(h.munka, 20000U);
}

TEST(FeladatgenTest, TheSameSeedAndProfileGiveTheSameProblem) {
  for (std::uint64_t mag = 1; mag <= 40; ++mag) {
    Profil const p = VeletlenProfil(mag);
    Generalas const a = FeladatotGeneral(p, mag);
    Generalas const b = FeladatotGeneral(p, mag);
    // Giving up must repeat as well; this also makes b's problem present whenever a's is.
    ASSERT_EQ(a.feladat.has_value(), b.feladat.has_value());
    if (!a.feladat) continue;
    EXPECT_EQ(BemenetSzoveg(a.feladat->vaz), BemenetSzoveg(b.feladat->vaz));
    EXPECT_EQ(a.probak, b.probak);
  }
}

// The bytes themselves, so that a platform or a library that draws
// differently shows here.
TEST(FeladatgenTest, TheSameBytesOnEveryPlatform) {
  Profil p = Kell(5, 4, 2, {});
  p.felbontas = FelbontasProfil{2, true, {}, {}};
  Generalas const g = FeladatotGeneral(p, 7);
  ASSERT_TRUE(g.feladat.has_value());
  // Any change in the number or order of the generator's draws can alter this text even if its
  // problems stay valid. The components share only B, which determines every other name, so the
  // split is lossless as asked.
  EXPECT_EQ(BemenetSzoveg(g.feladat->vaz),
            "B,C,D\nA,B,E\n\nB->D,E\nB->D\nD->B\nB->A,C,E\n");
  EXPECT_EQ(g.feladat->proba, 1);
}

TEST(FeladatgenTest, VariantsArePairwiseDifferentProblems) {
  Profil const p = Kell(5, 4, {}, k2);
  Valtozatok const v = ValtozatokatGeneral(p, 3, 12);
  ASSERT_EQ(v.feladatok.size(), 12U) << v.ok;
  EXPECT_EQ(v.ok, "");
  std::set<std::string> alakok;
  for (GeneraltFeladat const& f : v.feladatok) {
    EXPECT_EQ(Elteres(p, f), "") << BemenetSzoveg(f.vaz);
    alakok.insert(Alakja(f.vaz));
  }
  // Alakja gives equal forms for renamed or reordered problems, so 12 entries in the set mean 12
  // truly different ones.
  EXPECT_EQ(alakok.size(), 12U);
}

// Two names and one dependency: A -> B is the only problem up to names.
TEST(FeladatgenTest, FewerVariantsThanAskedWhenThereAreNoMore) {
  Valtozatok const v = ValtozatokatGeneral(Kell(2, 1, {}, {}), 1, 3);
  EXPECT_EQ(v.feladatok.size(), 1U);
  EXPECT_EQ(v.ok.rfind("found 1 different of 3: gave up after ", 0), 0U)
      << v.ok;
}

// Ids 0 to 3 stand for A to D; leaving out r gives a problem without a decomposition.
FeladatVaz Vaz(std::vector<VazFuggoseg> f,
               std::vector<std::vector<int>> r = {}) {
  FeladatVaz v;
  v.nevek = BetuNevek(4);
  v.fuggosegek = std::move(f);
  v.felbontas = std::move(r);
  return v;
}

TEST(AlakjaTest, TheSameUpToRenamingAndOrder) {
  FeladatVaz const a = Vaz({{{0}, {1}}, {{1, 2}, {3}}}, {{0, 1}, {1, 2, 3}});
  // C, D, A, B for A, B, C, D; the dependencies and components reordered.
  FeladatVaz const b = Vaz({{{0, 3}, {1}}, {{2}, {3}}}, {{0, 1, 3}, {2, 3}});
  EXPECT_EQ(Alakja(a), Alakja(b));
  // A -> B, B,C -> D against A -> B, A,C -> D.
  FeladatVaz const c = Vaz({{{0}, {1}}, {{0, 2}, {3}}}, {{0, 1}, {1, 2, 3}});
  // In a the right side of the first dependency returns on the left of the second, in c its left
  // side does, and no renaming turns one into the other.
  EXPECT_NE(Alakja(a), Alakja(c));
  // The same dependencies without the decomposition.
  EXPECT_NE(Alakja(a), Alakja(Vaz(a.fuggosegek)));
}

}  // namespace
