/*
 * Checks the test that tells whether a problem with the wanted properties can exist at all.
 * ProfilLehetetlen returns a reason when a profile contradicts itself and nullopt when it finds no
 * contradiction; ProfilEgyezik compares a profile with the measured properties of a problem. Two
 * tables fix the rejected profiles and their close but acceptable neighbours. Two further tests
 * then measure real problems, generated or enumerated, turn each measurement back into a profile
 * through Kerve, and require that it is not rejected.
 */
#include "profil.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "feladatgen.h"
#include "feladatvaz.h"
#include "meres.h"
#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// A profile built property by property.
struct Pr {
  // Each setter returns a reference to the same object, and the chain ends in .p. The temporary
  // lives until the end of the full expression, long enough for the table to copy the profile out.
  Profil p;
  // The comma operator does the assignment first and then yields *this as the returned value.
  Pr& Nevek(int n) { return p.nevDb = n, *this; }
  Pr& Fuggosegek(int m) { return p.fuggosegDb = m, *this; }
  Pr& Kulcsok(int k) { return p.kulcsDb = k, *this; }
  Pr& Forma(NormalForma f) { return p.normalForma = f, *this; }
  // Arguments left out stay nullopt, which means the property is not asked for, as opposed to
  // being asked to be false.
  Pr& Felbontas(int n, std::optional<bool> vm = {}, std::optional<bool> fo = {},
                std::optional<int> el = {}) {
    return p.felbontas = FelbontasProfil{n, vm, fo, el}, *this;
  }
  Pr& Egyertelmu(bool e) { return p.egyertelmuFedes = e, *this; }
  Pr& Folos(bool f) { return p.folosBalNev = f, *this; }
  Pr& Redundans(bool r) { return p.redundansFugges = r, *this; }
  // Sets both bounds on every call, so Lepes(3) asks for at least 3 and clears an upper bound set
  // before.
  Pr& Lepes(std::optional<int> tol, std::optional<int> ig = {}) {
    p.lepesLegalabb = tol;
    p.lepesLegfeljebb = ig;
    return *this;
  }
};

constexpr NormalForma k1 = NormalForma::k1NF, k2 = NormalForma::k2NF,
                      k3 = NormalForma::k3NF, kB = NormalForma::kBCNF;

// ok is the full text of the expected reason.
struct Lehetetlen {
  char const* nev;
  Profil p;
  char const* ok;
};

// Each row sets the properties that clash and leaves the rest unasked. The bounds on keys and
// components are the largest number of sets none of which holds another: 4 names give 6 (the
// pairs), so 7 keys are too many, and 3 names give 3, so 4 components are. On 2 names only A -> B
// and B -> A are non-trivial, hence at most 2 dependencies. Some limits follow indirectly: 12
// steps need 13 names, which is past the 12 for which uniqueness is decided.
Lehetetlen const kLehetetlenek[] = {
    {"NoNames", Pr().Nevek(0).p, "a schema has at least one name"},
    {"PastZ", Pr().Nevek(27).p,
     "the generator names at most 26 names (A to Z)"},
    {"NegativeDependencies", Pr().Fuggosegek(-1).p,
     "the number of dependencies cannot be negative"},
    {"MoreDependenciesThanThereAre", Pr().Nevek(2).Fuggosegek(3).p,
     "there are only 2 non-trivial dependencies on 2 names"},
    {"NoKey", Pr().Kulcsok(0).p, "every schema has at least one candidate key"},
    {"MoreKeysThanSperner", Pr().Nevek(4).Kulcsok(7).p,
     "4 names have at most 6 candidate keys (no key holds another)"},
    {"TwoKeysFromOneDependency", Pr().Kulcsok(2).Fuggosegek(1).p,
     "with at most one dependency the schema has exactly one key"},
    {"TwoNamesNotInBcnf", Pr().Nevek(2).Forma(k3).p,
     "every schema of at most two names is in BCNF"},
    {"NoDependenciesNotInBcnf", Pr().Fuggosegek(0).Forma(k1).p,
     "a schema without dependencies is in BCNF"},
    {"ThreeNfWithOneKey", Pr().Kulcsok(1).Forma(k3).p,
     "a schema in 3NF with a single candidate key is in BCNF"},
    {"TwoNfFromOneDependency", Pr().Fuggosegek(1).Forma(k2).p,
     "a schema of one dependency in 2NF is in BCNF"},
    {"NoComponent", Pr().Felbontas(0).p,
     "a decomposition has at least one component"},
    {"MoreComponentsThanSperner", Pr().Nevek(3).Felbontas(4).p,
     "3 names have at most 3 components none of which lies within another"},
    {"MoreLostThanDependencies", Pr().Fuggosegek(2).Felbontas(2, {}, {}, 3).p,
     "more lost dependencies than dependencies"},
    {"PreservingButLosing", Pr().Felbontas(2, {}, true, 1).p,
     "a dependency-preserving decomposition loses no dependency"},
    {"NotPreservingLosingNone", Pr().Felbontas(2, {}, false, 0).p,
     "a decomposition that is not dependency-preserving loses at least one "
     "dependency"},
    {"OneComponentLossy", Pr().Felbontas(1, false).p,
     "a single component holds the whole schema: its join is lossless"},
    {"OneComponentLosing", Pr().Felbontas(1, {}, false).p,
     "a single component holding the whole schema keeps every dependency"},
    {"LosingWithoutDependencies", Pr().Fuggosegek(0).Felbontas(2, {}, false).p,
     "without dependencies no dependency is lost"},
    {"LosslessWithoutDependencies", Pr().Fuggosegek(0).Felbontas(2, true).p,
     "without dependencies only a component holding the whole schema joins "
     "losslessly, and then it holds every other component"},
    {"UniquenessPastItsBound", Pr().Nevek(13).Egyertelmu(true).p,
     "whether the minimal cover is unique is decided for at most 12 names"},
    {"UniquenessPastItsBoundBySteps", Pr().Egyertelmu(true).Lepes(12).p,
     "whether the minimal cover is unique is decided for at most 12 names, "
     "and 12 steps need 13"},
    {"TwoCoversOfOneDependency", Pr().Fuggosegek(1).Egyertelmu(false).p,
     "at most one dependency has a single minimal cover"},
    {"ExtraneousOnTwoNames", Pr().Nevek(2).Folos(true).p,
     "an extraneous left name needs two names on the left and one on the "
     "right: three names"},
    {"ExtraneousInOneDependency", Pr().Fuggosegek(1).Folos(true).p,
     "a single non-trivial dependency has no extraneous left name"},
    {"RedundantOnTwoNames", Pr().Nevek(2).Redundans(true).p,
     "on at most two names no dependency follows from another"},
    {"TwoCoversOnTwoNames", Pr().Nevek(2).Egyertelmu(false).p,
     "on at most two names the minimal cover is unique"},
    {"RedundantAlone", Pr().Fuggosegek(1).Redundans(true).p,
     "a redundant dependency follows from others: at least two non-trivial "
     "dependencies"},
    {"StepsNegative", Pr().Lepes({}, -1).p,
     "the number of steps cannot be negative"},
    {"StepsCrossed", Pr().Lepes(3, 2).p,
     "the least number of steps is above the most"},
    {"MoreStepsThanDependencies", Pr().Fuggosegek(2).Lepes(3).p,
     "each step of a closure applies another dependency: at most as many "
     "steps as dependencies"},
    {"AsManyStepsAsNames", Pr().Nevek(3).Lepes(3).p,
     "each step of a closure adds a name to a key of at least one name: "
     "fewer steps than names"},
};

class LehetetlenTest : public TestWithParam<Lehetetlen> {};

TEST_P(LehetetlenTest, RejectedWithItsReason) {
  // Comparing optionals checks at once that there is a reason and that it is the expected one; a
  // profile rejected for another cause fails.
  EXPECT_EQ(ProfilLehetetlen(GetParam().p),
            std::optional<std::string>(GetParam().ok));
}

// Without a naming function the cases are numbered from 0 in table order, so a new row in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Profilok, LehetetlenTest, ValuesIn(kLehetetlenek));

struct Lehetseges {
  char const* nev;
  Profil p;
};

// Near the rejected ones, and possible: each has a problem, which the
// generator's test makes.
Lehetseges const kLehetsegesek[] = {
    {"Empty", Profil{}},
    // A -> B, A,B -> C: B extraneous, A the key of a BCNF schema.
    {"BcnfWithAnExtraneousName", Pr().Forma(kB).Folos(true).p},
    // A -> B, B -> C, A -> C.
    {"RedundantOnThreeNames", Pr().Nevek(3).Redundans(true).p},
    // A -> C on A,B,C: the key AB, C on part of it.
    {"OneDependencyNotIn2nf", Pr().Fuggosegek(1).Forma(k1).p},
    {"ThreeNfWithTwoKeys", Pr().Nevek(3).Kulcsok(2).Forma(k3).p},
    {"AllSpernerKeys", Pr().Nevek(4).Kulcsok(6).p},
    {"LossyWithoutDependencies", Pr().Fuggosegek(0).Felbontas(2, false).p},
    {"EveryDependencyLost", Pr().Fuggosegek(2).Felbontas(2, {}, {}, 2).p},
    {"UniquenessAtItsBound", Pr().Nevek(12).Egyertelmu(true).p},
    {"StepsOneFewerThanNames", Pr().Nevek(3).Fuggosegek(2).Lepes(2).p},
};

class LehetsegesTest : public TestWithParam<Lehetseges> {};

TEST_P(LehetsegesTest, NotRejected) {
  // Guards against bounds that are one too strict: 6 keys on 4 names and 2 steps on 3 names must
  // pass, where 7 and 3 are rejected above.
  EXPECT_EQ(ProfilLehetetlen(GetParam().p), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Profilok, LehetsegesTest, ValuesIn(kLehetsegesek));

// Every property of a problem, as a profile asking for it.
Profil Kerve(MertProfil const& m) {
  Profil p;
  p.nevDb = m.nevDb;
  p.fuggosegDb = m.fuggosegDb;
  p.kulcsDb = m.kulcsDb;
  p.normalForma = m.normalForma;
  // A problem without a decomposition must not ask for one, so the field is left empty.
  if (m.felbontas)
    p.felbontas =
        FelbontasProfil{m.felbontas->komponensDb, m.felbontas->vesztesegmentes,
                        m.felbontas->fuggosegorzo, m.felbontas->elveszettDb};
  p.egyertelmuFedes = m.egyertelmuFedes;
  p.folosBalNev = m.folosBalNev;
  p.redundansFugges = m.redundansFugges;
  // Using the measured number as both bounds asks for exactly that many steps; if it was not
  // measured, both stay open.
  p.lepesLegalabb = m.lepes;
  p.lepesLegfeljebb = m.lepes;
  return p;
}

// The reasons are sound: no problem's own profile is ever rejected, and
// it matches the problem.
TEST(ProfilTest, NoProblemsOwnProfileIsRejected) {
  // The seed also picks the request, so the 400 cases are the same on every run and a failing one
  // can be repeated. The number of names runs from 1 to 7.
  for (std::uint64_t mag = 1; mag <= 400; ++mag) {
    Profil keres;
    keres.nevDb = 1 + static_cast<int>(mag % 7);
    // Two seeds in three ask for a decomposition, of 1 to 3 components: mag % 4 gives 0, 1, 2, 3
    // and so 1, 2, 3, 1 components.
    if (mag % 3 != 0)
      keres.felbontas =
          FelbontasProfil{1 + static_cast<int>(mag % 4) % 3, {}, {}, {}};
    if (mag % 5 == 0) keres.fuggosegDb = static_cast<int>(mag % 3);
    Generalas const g = FeladatotGeneral(keres, mag);
    // Some requests cannot be met: seed 14 asks for 3 components on a single name. Without a
    // problem there is nothing to measure.
    if (!g.feladat) continue;
    // This profile states everything measured, so it is far narrower than the request, and more
    // rules of ProfilLehetetlen come into play.
    Profil const sajat = Kerve(g.feladat->mert);
    EXPECT_EQ(ProfilLehetetlen(sajat), std::nullopt)
        << BemenetSzoveg(g.feladat->vaz);
    EXPECT_TRUE(ProfilEgyezik(sajat, g.feladat->mert));
  }
}

// Every set of the 12 dependencies with a left side on three names (and
// every decomposition of them into AB, BC or AB, AC, BC): none of their
// profiles is rejected.
TEST(ProfilTest, NoProfileOnThreeNamesIsRejected) {
  std::vector<VazFuggoseg> mind;
  // x and y are bit sets over the three names, bit 0 being the first; starting at 1 leaves out the
  // empty side.
  for (int x = 1; x < 8; ++x)
    for (int y = 1; y < 8; ++y) {
      // Keeps the two sides disjoint. Each name is then on the left, on the right or in neither,
      // 27 ways, less those with an empty side, which leaves 12. For example x = 1, y = 6 is A ->
      // B,C.
      if (x & y) continue;
      VazFuggoseg d;
      for (int a = 0; a < 3; ++a) {
        if (x >> a & 1) d.bal.push_back(a);
        if (y >> a & 1) d.jobb.push_back(a);
      }
      mind.push_back(d);
    }
  // The loops below use 12 as a fixed number, both as the index limit and as the width of the
  // mask, so a different count has to stop the test here.
  ASSERT_EQ(mind.size(), 12U);
  // Components are lists of name indices, 0 being A. The first, empty entry stands for no
  // decomposition.
  std::vector<std::vector<std::vector<int>>> const felbontasok = {
      {}, {{0, 1}, {1, 2}}, {{0, 1}, {0, 2}, {1, 2}}};
  // Each bit of s switches one dependency on, from none to all twelve: 4096 sets with 3
  // decompositions each, 12288 profiles in all.
  for (std::uint32_t s = 0; s < (1U << 12); ++s)
    for (auto const& r : felbontasok) {
      FeladatVaz v;
      v.nevek = BetuNevek(3);
      for (std::size_t i = 0; i < 12; ++i)
        if (s >> i & 1U) v.fuggosegek.push_back(mind[i]);
      v.felbontas = r;
      // Made only once the names, dependencies and decomposition of v are in place, since the
      // measurement below works from it.
      VazNezet const n(v);
      // The second argument is false for the empty entry, where there is no decomposition to
      // measure.
      Profil const sajat = Kerve(ProfiltMer(n.F(), !r.empty()));
      // An assertion rather than an expectation: one broken rule could fail thousands of these
      // profiles, and the first problem printed is enough.
      ASSERT_EQ(ProfilLehetetlen(sajat), std::nullopt) << BemenetSzoveg(v);
    }
}

TEST(ProfilTest, WhatIsNotKnownDoesNotMatch) {
  // Only the number of names is filled in at first. A profile asking for anything else must then
  // fail to match, even with a lone upper bound such as at most 5 steps, because an unknown value
  // satisfies no request.
  MertProfil m;
  m.nevDb = 3;
  EXPECT_TRUE(ProfilEgyezik(Profil{}, m));
  EXPECT_TRUE(ProfilEgyezik(Pr().Nevek(3).p, m));
  EXPECT_FALSE(ProfilEgyezik(Pr().Kulcsok(1).p, m));
  EXPECT_FALSE(ProfilEgyezik(Pr().Egyertelmu(true).p, m));
  EXPECT_FALSE(ProfilEgyezik(Pr().Lepes({}, 5).p, m));
  EXPECT_FALSE(ProfilEgyezik(Pr().Felbontas(1).p, m));
  // With 2 steps known, the range 2 to 2 matches, while at least 3 and at most 1 do not: both
  // bounds are inclusive.
  m.lepes = 2;
  EXPECT_TRUE(ProfilEgyezik(Pr().Lepes(2, 2).p, m));
  EXPECT_FALSE(ProfilEgyezik(Pr().Lepes(3).p, m));
  EXPECT_FALSE(ProfilEgyezik(Pr().Lepes({}, 1).p, m));
  // Once the decomposition is known, its fields are compared one by one and unasked ones are
  // skipped: the last check gives only the count of components, which agrees, and 0 lost
  // dependencies against 1, which does not.
  m.felbontas = MertFelbontas{2, true, false, 1};
  EXPECT_TRUE(ProfilEgyezik(Pr().Felbontas(2, true, false, 1).p, m));
  EXPECT_FALSE(ProfilEgyezik(Pr().Felbontas(3).p, m));
  EXPECT_FALSE(ProfilEgyezik(Pr().Felbontas(2, {}, {}, 0).p, m));
}

TEST(ProfilTest, FormNames) {
  // FormaNev gives a C string, so the characters are compared here, not the pointers.
  EXPECT_STREQ(FormaNev(k1), "1NF");
  EXPECT_STREQ(FormaNev(k2), "2NF");
  EXPECT_STREQ(FormaNev(k3), "3NF");
  EXPECT_STREQ(FormaNev(kB), "BCNF");
}

}  // namespace
