/*
 * Compares the normalization section of the report, as text, with what it should say in Hungarian
 * and in English. The first test takes its data from a real report made by JelentesKeszit, while
 * the second fills the structures by hand to reach the messages about budgets, warnings and
 * uncounted forms. In each, BlokkokSzovege gets the language, the names and a callback that writes
 * the blocks.
 */
#include "normalizalasblokk.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jelentes.h"
#include "segito.h"

namespace {

// Listed in index order, since the components refer to names by index.
std::vector<std::string> Nevei(Feladat const& f) {
  std::vector<std::string> nevek;
  for (int a = 0; a < f.NevDb(); ++a) nevek.emplace_back(f.Nev(a));
  return nevek;
}

// A single relation in 1NF, in Hungarian: the 2NF split, and the search's
// preserving BCNF decomposition where the textbook's split (among the
// repairs) loses a dependency.
TEST(NormalizalasBlokkTest, ASingleRelationInHungarian) {
  // The keys are {A, B} and {A, D}, so C is in no key and D -> C depends on part of one: 1NF.
  // Splitting off {C, D} leaves B and C in no common component, which loses B, C -> D. With {A, B,
  // C} and {B, C, D} nothing is lost: A, B -> D follows from A, B -> C and B, C -> D.
  SzovegesFeladat const p("A,B,C,D\n\nA,B->D\nD->C\nB,C->D\nD->B\n");
  JelentesKeres k;
  k.vizsga = VizsgaKeret{};
  Jelentes const j = JelentesKeszit(p.E(), false, {}, k);
  std::string const szoveg = BlokkokSzovege(
      Nyelv::kMagyar, {Nevei(p.F()), {"R1"}}, [&](Szerkeszto& sz) {
        NormalizalasBlokkok(sz, j.normalizalasok, *j.vizsga);
      });
  EXPECT_EQ(szoveg,
            "Normalizálás:\n"
            "  U (a séma, egyetlen relációként) = {A, B, C, D}:\n"
            "    2NF-felbontás (minden kulcs egy részétől való függés "
            "leválasztva):\n"
            "      {A, B, D}: 3NF\n"
            "      {C, D}: BCNF\n"
            "      veszteségmentes (a tabló szerint); minden komponense "
            "2NF-ben van (ellenőrizve); nem függőségőrző: 1 függőséget "
            "elveszít:\n"
            "        3. B, C -> D: Z = {B, C}, hiányzik: D\n"
            "    Függőségőrző BCNF-felbontás: van (a részhalmazok között "
            "keresve), például:\n"
            "      {A, B, C}: BCNF\n"
            "      {B, C, D}: BCNF\n"
            "      veszteségmentes (a tabló szerint); minden komponense "
            "BCNF-ben van (ellenőrizve); függőségőrző (ellenőrizve).\n");
}

// What was not computed says why; the polynomial split says it was used;
// a failed check is a warning; the components past those normalized are
// counted.
TEST(NormalizalasBlokkTest, NotComputedPolynomialAndTheRestCounted) {
  Normalizalas n;
  // Counted from 0, so this is the relation printed as R2.
  n.komponens = 1;
  n.nevek = {0, 1, 2};
  // The last number of each entry is the budget printed for that part; the three differ so that a
  // mix-up would show.
  n.kihagyasok = {{Darab::kKetNf, 1, 77},
                  {Darab::kSzintezis, 1, 5},
                  {Darab::kOrzoBcnf, 1, 99}};
  Ellenorzott b;
  b.ajanlat.komponensek = {{0, 1}, {1, 2}};
  b.ajanlat.vizsgak.resize(2);
  // The second component's form is left unset, which prints as not computed and also brings the
  // warning that not every component is in the right form.
  b.ajanlat.vizsgak[0].normalForma = NormalForma::kBCNF;
  b.ajanlat.polinomialis = 123;
  b.vesztesegmentes = false;
  n.bcnf = b;
  Vizsga v;
  // All three components are below BCNF and one is normalized, which leaves the 2 counted in the
  // last line.
  v.komponensek.resize(3);
  v.komponensek[0].normalForma = NormalForma::k2NF;
  v.komponensek[1].normalForma = NormalForma::k3NF;
  v.komponensek[2].normalForma = NormalForma::k3NF;
  std::string const szoveg =
      BlokkokSzovege(Nyelv::kAngol, {{"A", "B", "C"}, {"R1", "R2", "R3"}},
                     [&](Szerkeszto& sz) { NormalizalasBlokkok(sz, {n}, v); });
  EXPECT_EQ(szoveg,
            "Normalization:\n"
            "  R2 = {A, B, C} (with its cover above):\n"
            "    2NF decomposition (each dependency on part of a key split "
            "off):\n"
            "      not computed: the budget of 77 steps ran out\n"
            "    3NF synthesis (from the minimal cover):\n"
            "      not computed: the budget of 5 steps ran out\n"
            "    BCNF decomposition (by Tsou and Fischer's polynomial method, "
            "which lists no projection, as the textbook split ran out of its "
            "budget of 123 steps):\n"
            "      {A, B}: BCNF\n"
            "      {B, C}: normal form not computed\n"
            "      warning: lossy by the chase (this is a bug, please report "
            "it); warning: not every component is in the form it should be "
            "(this is a bug, please report it); dependency-preserving "
            "(checked).\n"
            "    Dependency-preserving BCNF decomposition: not computed: the "
            "budget of 99 steps ran out\n"
            "  2 more components not in BCNF are not normalized here.\n");
}

// With no relation even the heading is left out.
TEST(NormalizalasBlokkTest, NothingWithoutARelationToNormalize) {
  EXPECT_EQ(BlokkokSzovege(
                Nyelv::kAngol, {},
                [](Szerkeszto& sz) { NormalizalasBlokkok(sz, {}, Vizsga{}); }),
            "");
}

}  // namespace
