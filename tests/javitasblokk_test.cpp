/*
 * Compares the text of the report's repairs section, in English and Hungarian, with expected
 * strings. Most tests go the full way: an input becomes a SzovegesFeladat, JelentesKeszit works
 * out the repairs from its parsed form within a step budget, and Szoveg renders them through
 * JavitasBlokkok. The last test skips that computation and fills a Javitasok by hand, which lets
 * it reach the warnings that a failed check prints. The tests that compute a report set the budget
 * in the request first, and assert that there are repairs before they dereference them.
 */
#include "javitasblokk.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jelentes.h"
#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// Ids run from 0 to NevDb() - 1, and a name's place in the vector is its id. The order must stay
// so, as components are lists of ids: {0, 1} has to print as {A, B}.
std::vector<std::string> Nevei(Feladat const& f) {
  std::vector<std::string> nevek;
  for (int a = 0; a < f.NevDb(); ++a) nevek.emplace_back(f.Nev(a));
  return nevek;
}

// The number of the input's own components goes along because the suggestion is numbered on from
// them: after two components the first suggested one is R3. Where no letters are passed, the
// expected texts use R, S and B.
std::string Szoveg(Javitasok const& jv, Feladat const& f, Nyelv nyelv,
                   Jelentes::Elotagok const& elotagok = {}) {
  return BlokkokSzovege(nyelv, {Nevei(f), {}}, [&](Szerkeszto& sz) {
    JavitasBlokkok(sz, jv, f.KomponensDb(), elotagok);
  });
}

struct SzovegEset {
  char const* nev;
  char const* bemenet;
  // The step budget of the search. A value of 1 makes both the synthesis and the textbook split
  // give up, and the number itself then appears in the expected text.
  std::uint64_t keret;
  Nyelv nyelv;
  char const* szoveg;
};

// City, Street -> Zip and Zip -> City give the keys {City, Street} and {Street, Zip}. Every name
// is in a key, so the whole is in 3NF, but Zip alone is no key, so it is not in BCNF. Splitting on
// Zip -> City gives {Zip, City} and {Street, Zip}, and no component is left that holds City,
// Street and Zip together.
constexpr char kUtca[] =
    "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n";

// The first two rows differ only in language, so a change of wording or layout has to be made in
// both. In the third, A gives only B, so a key of {A, B, C} needs C as well: {A, C} is both the R3
// that joins the components and the synthesis's S2.
SzovegEset const kEsetek[] = {
    {"BcnfLosesWhatTheSynthesisKeeps", kUtca, VizsgaKeret{}.munka,
     Nyelv::kAngol,
     "Repairs:\n"
     "  The suggestion, completed:\n"
     "    R3: 3NF\n"
     "  3NF synthesis (from the minimal cover above):\n"
     "    S1 = {Street, Zip, City}: 3NF\n"
     "    lossless (by the chase); every component in 3NF (checked); "
     "dependency-preserving (checked).\n"
     "  BCNF decomposition (split on the cover's first dependency whose left "
     "side is not a superkey, one that loses nothing where there is one):\n"
     "    B1 = {Zip, City}: BCNF\n"
     "    B2 = {Street, Zip}: BCNF\n"
     "    lossless (by the chase); every component in BCNF (checked); not "
     "dependency-preserving: it loses 1 dependency:\n"
     "      1. City, Street -> Zip: Z = {City, Street}, missing: Zip\n"
     "  Trade-off: the BCNF decomposition loses 1 dependency; the 3NF "
     "synthesis keeps every one, at the price of S1 not in BCNF.\n"},
    {"TheSameInHungarian", kUtca, VizsgaKeret{}.munka, Nyelv::kMagyar,
     "Javítások:\n"
     "  A javaslat, kiegészítve:\n"
     "    R3: 3NF\n"
     "  3NF-szintézis (a fenti minimális fedésből):\n"
     "    S1 = {Street, Zip, City}: 3NF\n"
     "    veszteségmentes (a tabló szerint); minden komponense 3NF-ben van "
     "(ellenőrizve); függőségőrző (ellenőrizve).\n"
     "  BCNF-felbontás (a fedés első olyan függőségén bontva, amelynek bal "
     "oldala nem szuperkulcs, ha lehet, olyanon, amely semmit sem veszít "
     "el):\n"
     "    B1 = {Zip, City}: BCNF\n"
     "    B2 = {Street, Zip}: BCNF\n"
     "    veszteségmentes (a tabló szerint); minden komponense BCNF-ben van "
     "(ellenőrizve); nem függőségőrző: 1 függőséget elveszít:\n"
     "      1. City, Street -> Zip: Z = {City, Street}, hiányzik: Zip\n"
     "  Mérlegelés: a BCNF-felbontás 1 függőséget elveszít; a 3NF-szintézis "
     "mindet megőrzi, cserébe nincs BCNF-ben: S1.\n"},
    // Lossy with nothing lost: no suggestion, only the key that joins; the
    // synthesis adds the same key, as no group of the cover holds one.
    {"AKeyJoinsTheComponents", "A,B\nC\n\nA->B\n", VizsgaKeret{}.munka,
     Nyelv::kAngol,
     "Repairs:\n"
     "  The suggestion, completed:\n"
     "    With R3 = {A, C} (a key of U) as well, the decomposition is also "
     "lossless (by the chase).\n"
     "  3NF synthesis (from the minimal cover above):\n"
     "    S1 = {A, B}: BCNF\n"
     "    S2 = {A, C}: BCNF (a key of U, as no other component holds one)\n"
     "    lossless (by the chase); every component in 3NF (checked); "
     "dependency-preserving (checked).\n"
     "  BCNF decomposition (split on the cover's first dependency whose left "
     "side is not a superkey, one that loses nothing where there is one):\n"
     "    B1 = {A, B}: BCNF\n"
     "    B2 = {A, C}: BCNF\n"
     "    lossless (by the chase); every component in BCNF (checked); "
     "dependency-preserving (checked).\n"},
    {"OutOfBudgetSaysSo", kUtca, 1, Nyelv::kAngol,
     "Repairs:\n"
     "  The suggestion, completed:\n"
     "    R3: normal form not computed: the budget of 1 steps ran out\n"
     "  3NF synthesis (from the minimal cover above):\n"
     "    not computed: the budget of 1 steps ran out\n"
     // The polynomial method needs no projection: past the textbook's
     // budget, a decomposition is still given.
     "  BCNF decomposition (by Tsou and Fischer's polynomial method, which "
     "lists no projection, as the textbook split ran out of its budget of 1 "
     "steps):\n"
     "    B1 = {Zip, City}: BCNF\n"
     "    B2 = {Street, Zip}: BCNF\n"
     "    lossless (by the chase); every component in BCNF (checked); not "
     "dependency-preserving: it loses 1 dependency:\n"
     "      1. City, Street -> Zip: Z = {City, Street}, missing: Zip\n"},
};

// The plain tests below use the same suite name without this fixture. They do not collide, because
// GoogleTest puts the instantiation's prefix before the parameterised ones:
// Esetek/JavitasSzovegTest.
class JavitasSzovegTest : public TestWithParam<SzovegEset> {};

TEST_P(JavitasSzovegTest, WritesTheSection) {
  SzovegEset const& e = GetParam();
  SzovegesFeladat const p(e.bemenet);
  JelentesKeres k;
  k.vizsga = VizsgaKeret{e.keret};
  Jelentes const j = JelentesKeszit(p.E(), false, {}, k);
  // An ASSERT, as the next line dereferences the repairs; an EXPECT would go on to do so even when
  // there are none.
  ASSERT_TRUE(j.javitasok);
  EXPECT_EQ(Szoveg(*j.javitasok, p.F(), e.nyelv), e.szoveg);
}

INSTANTIATE_TEST_SUITE_P(Esetek, JavitasSzovegTest, ValuesIn(kEsetek));

// Each group is numbered after the letter the report gave it: primed ones
// where the exercise's names would clash, in every sentence that names a
// component, the trade-off's too.
TEST(JavitasSzovegTest, NumbersEachGroupAfterItsLetter) {
  SzovegesFeladat const p(kUtca);
  JelentesKeres k;
  k.vizsga = VizsgaKeret{};
  Jelentes const j = JelentesKeszit(p.E(), false, {}, k);
  ASSERT_TRUE(j.javitasok);
  // The letters are given by hand, not taken from the report, so the test can use primed ones
  // although nothing in this exercise clashes.
  std::string const s =
      Szoveg(*j.javitasok, p.F(), Nyelv::kAngol, {"R'", "S'", "B''"});
  // Two own components make the suggestion number 3, put after the prime: R' and 3 give R'3. The
  // synthesis and BCNF groups each count from 1.
  EXPECT_NE(s.find("    R'3: 3NF\n"), std::string::npos) << s;
  EXPECT_NE(s.find("    S'1 = {Street, Zip, City}: 3NF\n"), std::string::npos)
      << s;
  EXPECT_NE(s.find("    B''1 = {Zip, City}: BCNF\n    B''2 = {Street, Zip}"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("at the price of S'1 not in BCNF."), std::string::npos) << s;
  // The sentence about a key that joins the components is not printed for the street example, so
  // it needs an input of its own that is lossy but loses no dependency.
  SzovegesFeladat const q("A,B\nC\n\nA->B\n");
  Jelentes const kulcs = JelentesKeszit(q.E(), false, {}, k);
  ASSERT_TRUE(kulcs.javitasok);
  EXPECT_NE(Szoveg(*kulcs.javitasok, q.F(), Nyelv::kMagyar, {"R'", "S", "B"})
                .find("    Ha R'3 = {A, C} (U egy kulcsa)"),
            std::string::npos);
}

// A proposal whose check failed is never called lossless or in its form:
// the section says what the check found, as a warning.
TEST(JavitasSzovegTest, AFailedCheckIsAWarningNeverTheProperty) {
  SzovegesFeladat const p("A,B\nB,C\n\nA->B\nB->C\n");
  Javitasok jv;
  Ellenorzott hibas;
  // Ids follow the names of the input above, A = 0, B = 1 and C = 2, so these are {A, B} and {B,
  // C}.
  hibas.ajanlat.komponensek = {{0, 1}, {1, 2}};
  // One check for each component, at the same index.
  hibas.ajanlat.vizsgak.resize(2);
  // 2NF falls short of both the 3NF asked of the synthesis and the BCNF asked of the other group,
  // while the second component meets both. So just the first is named, as S1 and as B1.
  hibas.ajanlat.vizsgak[0].normalForma = NormalForma::k2NF;
  hibas.ajanlat.vizsgak[1].normalForma = NormalForma::kBCNF;
  hibas.vesztesegmentes = false;
  jv.szintezis = hibas;
  jv.bcnf = hibas;
  std::string const s = Szoveg(jv, p.F(), Nyelv::kAngol);
  EXPECT_EQ(s.find("lossless (by the chase)"), std::string::npos) << s;
  // The semicolon matters: it follows the claim about normal forms, while "dependency-preserving
  // (checked)." ends in a full stop and is still expected, as no lost dependency was entered.
  EXPECT_EQ(s.find("(checked);"), std::string::npos) << s;
  EXPECT_NE(s.find("S1 = {A, B}: 2NF"), std::string::npos) << s;
  EXPECT_NE(s.find("warning: lossy by the chase (this is a bug, please "
                   "report it); warning: not every component is in the form "
                   "it should be (this is a bug, please report it): S1; "
                   "dependency-preserving (checked)."),
            std::string::npos)
      << s;
  EXPECT_NE(s.find("it should be (this is a bug, please report it): B1;"),
            std::string::npos)
      << s;
}

}  // namespace
