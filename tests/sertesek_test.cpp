#include "sertesek.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"
#include "vizsgareferencia.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;
using Fuggosegek = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// The keys of r under F by brute force: the minimal subsets whose closure
// holds r.
std::vector<std::uint32_t> Kulcsok(Fuggosegek const& F, std::uint32_t r) {
  std::vector<std::uint32_t> szuper;
  for (std::uint32_t s = 0;; s = (s - r) & r) {
    if (Resze(r, KisLezaras(F, s))) szuper.push_back(s);
    if (s == r) break;
  }
  std::vector<std::uint32_t> kulcsok;
  for (std::uint32_t s : szuper) {
    bool minimalis = true;
    for (std::uint32_t t : szuper)
      if (t != s && Resze(t, s)) minimalis = false;
    if (minimalis) kulcsok.push_back(s);
  }
  return kulcsok;
}

// One violation as text: "A,B->C {A,B,C} 2NF".
std::string Szoveg(SzovegesFeladat const& p, std::vector<int> const& bal,
                   int jobb, std::vector<int> const& lezaras, NormalForma nf) {
  char const* const nevek[] = {"1NF", "2NF", "3NF", "BCNF"};
  return p.Nevek(bal) + "->" + p.Nevek({jobb}) + " {" + p.Nevek(lezaras) +
         "} " + nevek[static_cast<int>(nf)];
}

std::vector<int> Idk(std::uint32_t x) {
  std::vector<int> v;
  for (int a = 0; a < 32; ++a)
    if (x & (std::uint32_t{1} << a)) v.push_back(a);
  return v;
}

// The violations of component r's cover by the definitions, from the
// closures under all of F: a left side not a superkey of r; breaking 2NF
// when it is a proper subset of a key and the right name is in none, 3NF
// when only the latter.
std::vector<std::string> Vart(SzovegesFeladat const& p, Fuggosegek const& F,
                              std::uint32_t r, std::vector<Fd1> const& fedes) {
  std::vector<std::uint32_t> const kulcsok = Kulcsok(F, r);
  std::uint32_t elsodleges = 0;
  for (std::uint32_t k : kulcsok) elsodleges |= k;
  std::vector<std::string> v;
  for (Fd1 const& fd : fedes) {
    std::uint32_t const bal = Bitek(fd.bal);
    std::uint32_t const z = KisLezaras(F, bal) & r;
    if (Resze(r, z)) continue;
    NormalForma nf = NormalForma::kBCNF;
    if (!(elsodleges & (std::uint32_t{1} << fd.jobb))) {
      nf = NormalForma::k3NF;
      for (std::uint32_t k : kulcsok)
        if (Resze(bal, k) && bal != k) nf = NormalForma::k2NF;
    }
    v.push_back(Szoveg(p, fd.bal, fd.jobb, Idk(z), nf));
  }
  return v;
}

TEST(SertesekKulonbsegTest, EveryViolationOfTheCoverAsTheDefinitionsSay) {
  int forma[4] = {0, 0, 0, 0};
  for (std::uint32_t mag = 1; mag <= 4000; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 2 + mag % 7);
    SzovegesFeladat const p(bemenet);
    KisFeladat const kis = KisFeladatbol(p.F());
    Vizsga const v = Vizsgal(p.F(), VizsgaKeret{});
    for (std::size_t i = 0; i < v.komponensek.size(); ++i) {
      KomponensVizsga const& k = v.komponensek[i];
      ASSERT_TRUE(k.fedes && k.normalForma && k.sertesek) << bemenet;
      ++forma[static_cast<int>(*k.normalForma)];
      std::vector<std::string> const vart =
          Vart(p, kis.fuggosegek, kis.komponensek[i], *k.fedes);
      std::vector<std::string> kapott;
      NormalForma legalacsonyabb = NormalForma::kBCNF;
      for (SertoFugges const& s : k.sertesek->listazott) {
        kapott.push_back(Szoveg(p, s.bal, s.jobb, s.lezaras, s.serti));
        if (s.serti < legalacsonyabb) legalacsonyabb = s.serti;
      }
      EXPECT_EQ(kapott, vart) << bemenet << "component " << i;
      EXPECT_EQ(k.sertesek->tovabbi, 0);
      // The lowest form broken is the next one above the component's:
      // every violation shows in the cover's dependencies.
      if (*k.normalForma == NormalForma::kBCNF)
        EXPECT_TRUE(kapott.empty()) << bemenet;
      else
        EXPECT_EQ(static_cast<int>(legalacsonyabb),
                  static_cast<int>(*k.normalForma) + 1)
            << bemenet << "component " << i;
    }
  }
  // The random problems reach every form.
  for (int db : forma) EXPECT_GT(db, 20);
}

TEST(SertesekTest, PastTheLimitTheRestAreCounted) {
  // Key {K, A}; A alone determines each B: every B breaks 2NF.
  std::string bemenet = "K,A,B1,B2,B3,B4,B5\n\n";
  for (int i = 1; i <= 5; ++i) bemenet += "A->B" + std::to_string(i) + "\n";
  SzovegesFeladat const p(bemenet);
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{});
  std::vector<int> r = p.F().KomponensMasolat(0);
  std::sort(r.begin(), r.end());
  for (int hatar : {0, 2, 5, 6}) {
    std::optional<SertesLista> const l = Sertesek(v.komponensek[0], r, hatar);
    ASSERT_TRUE(l);
    EXPECT_EQ(static_cast<int>(l->listazott.size()), std::min(hatar, 5));
    EXPECT_EQ(l->tovabbi, 5 - std::min(hatar, 5));
    for (SertoFugges const& s : l->listazott) {
      EXPECT_EQ(p.Nevek(s.lezaras), "A,B1,B2,B3,B4,B5");
      EXPECT_EQ(s.serti, NormalForma::k2NF);
    }
  }
}

// What a dependency breaks needs every key: with the keys cut short, none
// is listed rather than one guessed.
TEST(SertesekTest, NotListedWithoutEveryKey) {
  SzovegesFeladat const p("A,B,C\n\nA,B->C\nC->A\n");
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{}, 1);
  KomponensVizsga const& k = v.komponensek[0];
  ASSERT_TRUE(k.kulcsok);
  EXPECT_FALSE(k.kulcsok->teljes);
  EXPECT_FALSE(k.sertesek);
  Vizsga const egesz = Vizsgal(p.F(), VizsgaKeret{});
  ASSERT_TRUE(egesz.komponensek[0].sertesek);
  EXPECT_EQ(egesz.komponensek[0].sertesek->listazott.size(), 1U);
}

// Exercises whose violations the books list, with what each breaks and
// its left side's closure in the component, as "S->A {closure} form".
struct TankonyvEset {
  char const* nev;
  char const* bemenet;
  std::vector<std::string> sertesek;  // of the first component
};

class SertesekTankonyvTest : public TestWithParam<TankonyvEset> {};

TEST_P(SertesekTankonyvTest, ThePublishedAnswer) {
  SzovegesFeladat const p(GetParam().bemenet);
  Vizsga const v = Vizsgal(p.F(), VizsgaKeret{});
  ASSERT_TRUE(v.komponensek[0].sertesek);
  std::vector<std::string> kapott;
  for (SertoFugges const& s : v.komponensek[0].sertesek->listazott)
    kapott.push_back(Szoveg(p, s.bal, s.jobb, s.lezaras, s.serti));
  EXPECT_EQ(kapott, GetParam().sertesek);
}

TankonyvEset const kTankonyv[] = {
    // Silberschatz's R(A, B, C, D, E), keys A, BC, CD, E: only B -> D has
    // a left side that is no superkey, and D is prime: 3NF, not BCNF.
    {"SilberschatzThirdNormalForm",
     "A,B,C,D,E\n\nA->B,C\nC,D->E\nB->D\nE->A\n",
     {"B->D {B,D} BCNF"}},
    // Ullman and Widom's R(A, B, C, D) with AB -> C, C -> D, D -> A:
    // keys AB, BC, BD, every name prime; C -> D and D -> A break BCNF.
    {"UllmanWidomEveryNamePrime",
     "A,B,C,D\n\nA,B->C\nC->D\nD->A\n",
     {"D->A {A,D} BCNF", "C->D {A,C,D} BCNF"}},
    // Elmasri and Navathe's EMP_PROJ(SSN, PNUMBER, HOURS, ENAME, PNAME,
    // PLOCATION): each name a key part determines breaks 2NF.
    {"ElmasriNavathePartialDependencies",
     "SSN,PNUMBER,HOURS,ENAME,PNAME,PLOCATION\n\nSSN,PNUMBER->HOURS\n"
     "SSN->ENAME\nPNUMBER->PNAME,PLOCATION\n",
     {"SSN->ENAME {SSN,ENAME} 2NF",
      "PNUMBER->PNAME {PNUMBER,PNAME,PLOCATION} 2NF",
      "PNUMBER->PLOCATION {PNUMBER,PNAME,PLOCATION} 2NF"}},
    // Elmasri and Navathe's EMP_DEPT: DNUMBER -> DNAME, DMGRSSN through a
    // name that is no key, 3NF broken, 2NF kept.
    {"ElmasriNavatheTransitive",
     "SSN,ENAME,DNUMBER,DNAME,DMGRSSN\n\nSSN->ENAME,DNUMBER\n"
     "DNUMBER->DNAME,DMGRSSN\n",
     {"DNUMBER->DNAME {DNUMBER,DNAME,DMGRSSN} 3NF",
      "DNUMBER->DMGRSSN {DNUMBER,DNAME,DMGRSSN} 3NF"}},
};

INSTANTIATE_TEST_SUITE_P(Tankonyv, SertesekTankonyvTest, ValuesIn(kTankonyv));

}  // namespace
