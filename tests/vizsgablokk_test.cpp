/*
 * Runs an input text through the analyses and compares the text rendered from their result with
 * wording written out here, in English and Hungarian. Szoveg is the path every test takes: it
 * parses the input, analyses it under a step budget, and renders the one section VizsgaBlokkok
 * adds. The table-driven test pins entire sections, so a changed space or word fails it. The tests
 * after it search for fragments, covering component names, exhausted budgets and a key list cut at
 * its limit.
 */
#include "vizsgablokk.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"
#include "vizsga.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// One input with its settings and the expected text. The strings are held as pointers, so whatever
// they point to must outlive the case.
struct SzovegEset {
  char const* nev;
  // Components come first, one per line with names separated by commas; a blank line ends them,
  // and the dependencies follow, one per line. A left side may be empty, as in "->A".
  char const* bemenet;
  // The step budget: the default munka where full results are wanted, 1 where the analyses have to
  // run out.
  std::uint64_t keret;
  Nyelv nyelv;
  char const* szoveg;
};

// The section on `bemenet`, its components called `komponensNevek` (R1,
// R2, ... when empty).
std::string Szoveg(SzovegEset const& e,
                   std::vector<std::string> komponensNevek = {}) {
  SzovegesFeladat const f(e.bemenet);
  Vizsga const v = Vizsgal(f.F(), VizsgaKeret{e.keret});
  std::vector<std::string> nevek;
  // The analyses refer to names by number, so position a has to hold the name of number a.
  for (int a = 0; a < f.F().NevDb(); ++a) nevek.emplace_back(f.F().Nev(a));
  // Starting at the current size keeps the names the caller gave and labels the rest by position:
  // one given name and three components yield that name, then R2 and R3.
  for (int r = static_cast<int>(komponensNevek.size()); r < f.F().KomponensDb();
       ++r)
    komponensNevek.push_back("R" + std::to_string(r + 1));
  // Attribute names go first and component names second. Both are vectors of strings, so the
  // compiler would not notice a swap.
  return BlokkokSzovege(e.nyelv, {nevek, komponensNevek},
                        [&](Szerkeszto& sz) { VizsgaBlokkok(sz, v); });
}

// Ullman and Widom's R(A, B, C, D) with AB -> C, C -> D, D -> A, decomposed
// into itself and two of its parts.
constexpr char kUllman[] = "A,B,C,D\nA,B,C\nC,D\n\nA,B->C\nC->D\nD->A\n";

// Six components of three names, none within another.
constexpr char kFutamok[] =
    "A,B,C\nB,C,D\nA,C,D\nA,B,D\nA,B,E\nA,D,E\n\nA,B->C\nC->D\nD->A\nD->"
    "E\n";

// In the first case B stands on no right side, so every key holds it: A, B gives C, then D; B, C
// gives D, then A; B, D gives A, then C. R2 lacks D, yet C -> A holds there, by way of C -> D and
// D -> A. A component's cover is ordered by its right-hand names (D -> A; A, B -> C; C -> D),
// while the schema's keeps the input order. In English a single key prints as "key:", several as
// "keys (all n):".
SzovegEset const kEsetek[] = {
    {"ThirdNormalFormWithContainedComponents", kUllman, VizsgaKeret{}.munka,
     Nyelv::kAngol,
     "Keys and normal forms:\n"
     "  schema (U): A, B, C, D\n"
     "  keys (all 3): {A, B}, {B, C}, {B, D}\n"
     "  prime names: A, B, C, D\n"
     "  minimal cover (not unique; this one follows the input order):\n"
     "    A, B -> C\n"
     "    C -> D\n"
     "    D -> A\n"
     "  canonical cover (from the minimal one: equal left sides merged):\n"
     "    A, B -> C\n"
     "    C -> D\n"
     "    D -> A\n"
     "  R1: cover: D -> A; A, B -> C; C -> D; keys (all 3): {A, B}, {B, C}, "
     "{B, D}\n"
     "      R1 is in 3NF, not BCNF: D -> A holds in R1 and D is not a "
     "superkey of R1.\n"
     "        violations in the cover (left side not a superkey):\n"
     "          D -> A: {D}⁺ = {A, D}; breaks: BCNF\n"
     "          C -> D: {C}⁺ = {A, C, D}; breaks: BCNF\n"
     "  R2: cover: C -> A; A, B -> C; keys (all 2): {A, B}, {B, C}\n"
     "      R2 is in 3NF, not BCNF: C -> A holds in R2 and C is not a "
     "superkey of R2.\n"
     "        violations in the cover (left side not a superkey):\n"
     "          C -> A: {C}⁺ = {A, C}; breaks: BCNF\n"
     "      R2's names all lie in R1: it is redundant.\n"
     "  R3: cover: C -> D; key: {C}\n"
     "      R3 is in BCNF.\n"
     "      R3's names all lie in R1: it is redundant.\n"},
    {"ThirdNormalFormInHungarian", "A,B,C\n\nA,B->C\nC->A\n",
     VizsgaKeret{}.munka, Nyelv::kMagyar,
     "Kulcsok és normálformák:\n"
     "  séma (U): A, B, C\n"
     "  kulcsok (mind a 2): {A, B}, {B, C}\n"
     "  elsődleges attribútumok: A, B, C\n"
     "  minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):\n"
     "    A, B -> C\n"
     "    C -> A\n"
     "  kanonikus fedés (a minimálisból: azonos bal oldalak összevonva):\n"
     "    A, B -> C\n"
     "    C -> A\n"
     "  R1: fedés: C -> A; A, B -> C; kulcsok (mind a 2): {A, B}, {B, C}\n"
     "      R1 3NF-ben van, de nem BCNF-ben: teljesül benne C -> A, és C nem "
     "szuperkulcs.\n"
     "        sértő függőségek a fedésből (bal oldaluk nem szuperkulcs):\n"
     "          C -> A: {C}⁺ = {A, C}; sérti: BCNF\n"},
    // A -> B -> C: B -> C is transitive, and C is not prime.
    {"SecondNormalFormOnly", "A,B,C\n\nA->B\nB->C\n", VizsgaKeret{}.munka,
     Nyelv::kAngol,
     "Keys and normal forms:\n"
     "  schema (U): A, B, C\n"
     "  key: {A}\n"
     "  prime names: A\n"
     "  minimal cover (not unique; this one follows the input order):\n"
     "    A -> B\n"
     "    B -> C\n"
     "  canonical cover (from the minimal one: equal left sides merged):\n"
     "    A -> B\n"
     "    B -> C\n"
     "  R1: cover: A -> B; B -> C; key: {A}\n"
     "      R1 is in 2NF, not 3NF: B -> C holds in R1, B is not a superkey "
     "of R1 and C is not prime in R1.\n"
     "        violations in the cover (left side not a superkey):\n"
     "          B -> C: {B}⁺ = {B, C}; breaks: 3NF, BCNF\n"},
    {"SecondNormalFormOnlyInHungarian", "A,B,C\n\nA->B\nB->C\n",
     VizsgaKeret{}.munka, Nyelv::kMagyar,
     "Kulcsok és normálformák:\n"
     "  séma (U): A, B, C\n"
     "  kulcs: {A}\n"
     "  elsődleges attribútumok: A\n"
     "  minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):\n"
     "    A -> B\n"
     "    B -> C\n"
     "  kanonikus fedés (a minimálisból: azonos bal oldalak összevonva):\n"
     "    A -> B\n"
     "    B -> C\n"
     "  R1: fedés: A -> B; B -> C; kulcs: {A}\n"
     "      R1 2NF-ben van, de nem 3NF-ben: teljesül benne B -> C, B nem "
     "szuperkulcs, és C nem elsődleges attribútum.\n"
     "        sértő függőségek a fedésből (bal oldaluk nem szuperkulcs):\n"
     "          B -> C: {B}⁺ = {B, C}; sérti: 3NF, BCNF\n"},
    // The key is A, B; C depends on A alone.
    {"FirstNormalFormOnly", "A,B,C,D\n\nA,B->D\nA->C\n", VizsgaKeret{}.munka,
     Nyelv::kAngol,
     "Keys and normal forms:\n"
     "  schema (U): A, B, C, D\n"
     "  key: {A, B}\n"
     "  prime names: A, B\n"
     "  minimal cover (not unique; this one follows the input order):\n"
     "    A, B -> D\n"
     "    A -> C\n"
     "  canonical cover (from the minimal one: equal left sides merged):\n"
     "    A, B -> D\n"
     "    A -> C\n"
     "  R1: cover: A -> C; A, B -> D; key: {A, B}\n"
     "      R1 is in 1NF, not 2NF: A -> C holds in R1, A is a proper subset "
     "of a key of R1 and C is not prime in R1.\n"
     "        violations in the cover (left side not a superkey):\n"
     "          A -> C: {A}⁺ = {A, C}; breaks: 2NF, 3NF, BCNF\n"},
    {"FirstNormalFormOnlyInHungarian", "A,B,C,D\n\nA,B->D\nA->C\n",
     VizsgaKeret{}.munka, Nyelv::kMagyar,
     "Kulcsok és normálformák:\n"
     "  séma (U): A, B, C, D\n"
     "  kulcs: {A, B}\n"
     "  elsődleges attribútumok: A, B\n"
     "  minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):\n"
     "    A, B -> D\n"
     "    A -> C\n"
     "  kanonikus fedés (a minimálisból: azonos bal oldalak összevonva):\n"
     "    A, B -> D\n"
     "    A -> C\n"
     "  R1: fedés: A -> C; A, B -> D; kulcs: {A, B}\n"
     "      R1 1NF-ben van, de nem 2NF-ben: teljesül benne A -> C, A egy "
     "kulcs valódi része, és C nem elsődleges attribútum.\n"
     "        sértő függőségek a fedésből (bal oldaluk nem szuperkulcs):\n"
     "          A -> C: {A}⁺ = {A, C}; sérti: 2NF, 3NF, BCNF\n"},
    // A name that holds one value: ∅ -> A, shown with ∅, where ∅ is a
    // proper part of the key {B}.
    // Runs of components with nothing computed for the same reasons take
    // one line each; R3, whose pieces ran out of different budgets (its
    // own, then the total), keeps its two.
    {"RunsOfComponentsNotComputed", kFutamok, 1, Nyelv::kAngol,
     "Keys and normal forms:\n"
     "  schema (U): A, B, C, D, E\n"
     "  keys: not computed: the budget of 1 steps ran out\n"
     "  prime names: not computed: the budget of 1 steps ran out\n"
     "  minimal cover (not unique; this one follows the input order):\n"
     "    A, B -> C\n"
     "    C -> D\n"
     "    D -> A\n"
     "    D -> E\n"
     "  canonical cover (from the minimal one: equal left sides merged):\n"
     "    A, B -> C\n"
     "    C -> D\n"
     "    D -> A, E\n"
     "  R1..R2 (2 components): cover, keys, normal form: not computed: the "
     "budget of 1 steps ran out\n"
     "  R3: cover: not computed: the budget of 1 steps ran out; keys: not "
     "computed: the budget of 8 steps ran out\n"
     "      R3 normal form: not computed: the budget of 8 steps ran out\n"
     "  R4..R6 (3 components): cover, keys, normal form: not computed: the "
     "budget of 8 steps ran out\n"},
    {"RunsOfComponentsNotComputedInHungarian", kFutamok, 1, Nyelv::kMagyar,
     "Kulcsok és normálformák:\n"
     "  séma (U): A, B, C, D, E\n"
     "  kulcsok: nincs kiszámítva: elfogyott a keret (1 lépés)\n"
     "  elsődleges attribútumok: nincs kiszámítva: elfogyott a keret (1 "
     "lépés)\n"
     "  minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):\n"
     "    A, B -> C\n"
     "    C -> D\n"
     "    D -> A\n"
     "    D -> E\n"
     "  kanonikus fedés (a minimálisból: azonos bal oldalak összevonva):\n"
     "    A, B -> C\n"
     "    C -> D\n"
     "    D -> A, E\n"
     "  R1..R2 (2 komponens): fedés, kulcsok, normálforma: nincs "
     "kiszámítva: elfogyott a keret (1 lépés)\n"
     "  R3: fedés: nincs kiszámítva: elfogyott a keret (1 lépés); kulcsok: "
     "nincs kiszámítva: elfogyott a keret (8 lépés)\n"
     "      R3 normálformája: nincs kiszámítva: elfogyott a keret (8 "
     "lépés)\n"
     "  R4..R6 (3 komponens): fedés, kulcsok, normálforma: nincs "
     "kiszámítva: elfogyott a keret (8 lépés)\n"},
    {"EmptyLeftSide", "A,B\n\n->A\n", VizsgaKeret{}.munka, Nyelv::kAngol,
     "Keys and normal forms:\n"
     "  schema (U): A, B\n"
     "  key: {B}\n"
     "  prime names: B\n"
     "  minimal cover (not unique; this one follows the input order):\n"
     "    ∅ -> A\n"
     "  canonical cover (from the minimal one: equal left sides merged):\n"
     "    ∅ -> A\n"
     "  R1: cover: ∅ -> A; key: {B}\n"
     "      R1 is in 1NF, not 2NF: ∅ -> A holds in R1, ∅ is a proper subset "
     "of a key of R1 and A is not prime in R1.\n"
     "        violations in the cover (left side not a superkey):\n"
     "          ∅ -> A: {}⁺ = {A}; breaks: 2NF, 3NF, BCNF\n"},
};

class SzovegTest : public TestWithParam<SzovegEset> {};

TEST_P(SzovegTest, SaysWhatTheAnalysesFound) {
  // No component names are passed, hence the R1, R2, ... in the expected texts. The left operand
  // is a std::string, so contents are compared, not pointers.
  EXPECT_EQ(Szoveg(GetParam()), GetParam().szoveg);
}

// Without a name generator gtest numbers the cases by position, so inserting one in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Esetek, SzovegTest, ValuesIn(kEsetek));

// The components go by the names the exercise gave them: each line that
// opens with one, the witness's clauses in English, and the container.
TEST(VizsgaSzovegTest, ComponentsGoByTheirOwnNames) {
  // Szoveg reads only the input, the budget and the language, so the case name and the expected
  // text can stay empty.
  SzovegEset const en{"", kUllman, VizsgaKeret{}.munka, Nyelv::kAngol, ""};
  std::string const s = Szoveg(en, {"Egesz", "Resz", "CD"});
  EXPECT_NE(s.find("  Egesz: cover: D -> A; A, B -> C; C -> D;"),
            std::string::npos)
      << s;
  // One unbroken fragment from Resz to the end of CD, so it also pins that CD follows directly.
  // Resz has to appear at the start of the verdict, inside both clauses of the witness and in the
  // redundancy line, with Egesz as the container.
  EXPECT_NE(s.find("      Resz is in 3NF, not BCNF: C -> A holds in Resz and "
                   "C is not a superkey of Resz.\n"
                   "        violations in the cover (left side not a "
                   "superkey):\n"
                   "          C -> A: {C}⁺ = {A, C}; breaks: BCNF\n"
                   "      Resz's names all lie in Egesz: it is redundant.\n"
                   "  CD: cover: C -> D; key: {C}\n"
                   "      CD is in BCNF.\n"
                   "      CD's names all lie in Egesz: it is redundant.\n"),
            std::string::npos)
      << s;
  // The attributes are A to D, so "R1" could only come from a place that still uses the default
  // label.
  EXPECT_EQ(s.find("R1"), std::string::npos) << s;
  SzovegEset const hu{"", kUllman, VizsgaKeret{}.munka, Nyelv::kMagyar, ""};
  std::string const h = Szoveg(hu, {"Egesz", "Resz", "CD"});
  // The Hungarian witness clauses do not repeat the component's name, so the sentence checked here
  // is the one that names both a component and its container.
  EXPECT_NE(h.find("      CD minden attribútumát tartalmazza Egesz is: "
                   "elhagyható.\n"),
            std::string::npos)
      << h;
}

// With a budget of a single step nothing exponential is computed: each
// piece says so with the budget, in either language, and no form or key
// is made up.
TEST(VizsgaSzovegTest, SaysWhatWasNotComputedAndWhy) {
  std::string const en = Szoveg({"", kUllman, 1, Nyelv::kAngol, ""});
  // The fragment stops before the number, because pieces may report different budgets: the table
  // has both 1 and 8 for a case run with 1.
  EXPECT_NE(en.find("not computed: the budget of "), std::string::npos) << en;
  // With the full budget this input does print "R3 is in BCNF.", so its absence shows that the
  // verdict was withheld rather than worded differently.
  EXPECT_EQ(en.find("is in BCNF"), std::string::npos) << en;
  // The full run heads the keys of U, R1 and R2 this way; a cut-off search must not claim a
  // complete list.
  EXPECT_EQ(en.find("keys (all"), std::string::npos) << en;
  std::string const hu = Szoveg({"", kUllman, 1, Nyelv::kMagyar, ""});
  EXPECT_NE(hu.find("nincs kiszámítva: elfogyott a keret ("), std::string::npos)
      << hu;
}

// Seven pairs A_i <-> B_i have 2^7 keys: the list stops at its limit and
// says so.
TEST(VizsgaSzovegTest, SaysWhenKeysAreCutAtTheirLimit) {
  // A key needs exactly one name from each pair, as either one yields the other and nothing else
  // does. Seven pairs give 128 keys, which is above the limit of 100; six would give 64 and never
  // reach it.
  std::string be = "";
  std::string fuggosegek;
  for (int i = 1; i <= 7; ++i) {
    std::string const a = "A" + std::to_string(i);
    std::string const b = "B" + std::to_string(i);
    // Builds a single component of all 14 names, "A1,B1,A2,B2,...", with a comma before every pair
    // but the first.
    be += (i > 1 ? "," : "") + a + "," + b;
    fuggosegek += a + "->" + b + "\n" + b + "->" + a + "\n";
  }
  // The case keeps only a pointer to the text, so this named string has to live until both calls
  // below are done; a temporary's c_str() would dangle.
  std::string const bemenet = be + "\n\n" + fuggosegek;
  std::string const en =
      Szoveg({"", bemenet.c_str(), VizsgaKeret{}.munka, Nyelv::kAngol, ""});
  // Only the heading is pinned, not which 100 of the 128 keys are listed. It must give the number
  // shown, say that the list is partial and name the limit.
  EXPECT_NE(en.find("keys (100, not all: at most 100 keys are listed): "),
            std::string::npos)
      << en;
  std::string const hu =
      Szoveg({"", bemenet.c_str(), VizsgaKeret{}.munka, Nyelv::kMagyar, ""});
  EXPECT_NE(hu.find("kulcsok (100, de nem mind: legfeljebb 100 kulcs "
                    "listázható): "),
            std::string::npos)
      << hu;
}

}  // namespace
