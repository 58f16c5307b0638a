/*
 * Checks the exact Hungarian and English wording of a graded answer by building Ertekeles values
 * by hand and comparing the whole rendered text with a literal. The tests call no grader, so the
 * data of a case has to yield the expected text but need not be consistent in itself. Attributes
 * are given as indexes into kNevek, so 0 stands for A and 3 for D. In the table-driven part a
 * lambda fills a Hiba from H, Egy wraps it in a grading with one criterion, and HibaSzovegTest
 * renders that through Szoveg once per language. Harom builds a longer grading, which the last two
 * tests render as plain text and as Markdown.
 */
#include "ertekelesblokk.h"

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ertekeles.h"
#include "masolatrajzolo.h"
#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// The exercise: R(A, B, C, D), decomposed into R1(A, B) and S(B, C, D).
std::vector<std::string> const kNevek{"A", "B", "C", "D"};

// Hands kNevek to the renderer, which is how an index set such as {0, 3} comes out as {A, D}. The
// lambda holds e by reference, so it may run only while this call lasts.
std::string Szoveg(Nyelv nyelv, Ertekeles const& e) {
  return BlokkokSzovege(nyelv, {kNevek, {}},
                        [&](Szerkeszto& sz) { ErtekelesBlokkok(sz, e); });
}

ErtekelesLevezetes Lev(std::vector<int> x, std::vector<int> lezaras,
                       std::vector<LezarasLepes> lepesek,
                       LevezetesForrasa forras = LevezetesForrasa::kFeladat) {
  // The nested braces fill the members by position, so the order here has to follow the
  // declaration of ErtekelesLevezetes and of the derivation inside it.
  return {forras, {std::move(x), std::move(lezaras), std::move(lepesek)}};
}

// A -> B (line 3) and B -> C (line 4) from {A}.
ErtekelesLevezetes const kAbc =
    Lev({0}, {0, 1, 2}, {{0, 3, {0}, {1}, {1}}, {1, 4, {1}, {2}, {2}}});

// A grading of one failed criterion `id` of part `resz` with fault `h`,
// 0 of 1 point, on the decomposition R1(A, B), S(B, C, D) and the
// answer's cover A -> B, C; B, C -> D.
Ertekeles Egy(char const* id, ValaszResz resz, Hiba h, int index = -1) {
  Ertekeles e;
  Kriterium k;
  k.id = id;
  k.resz = resz;
  // The index picks the item a criterion is about and adds it to the heading: "closure" with 0
  // prints "closure {A}". With the default of -1 the heading shows the id alone.
  k.index = index;
  // False prints as "failed". A case that needs the third state, "not decided", has to overwrite
  // this afterwards, as NotComputed does.
  k.teljesult = false;
  k.maxPont = 1;
  k.hibak.push_back(std::move(h));
  e.kriteriumok.push_back(std::move(k));
  // Kept equal to the criterion's own maximum, since the score line and the criterion line print
  // their totals separately. The points reached are not set here, and the expected texts show them
  // as 0.
  e.maxPont = 1;
  // Relation 0 is {A, B} and relation 1 is {B, C, D}; the expected texts call them R1 and S.
  e.felbontas = {{0, 1}, {1, 2, 3}};
  e.relacioNevek = {"", "S"};
  // Each entry is a left side, a right side and a line: entry 0 is A -> B, C and entry 1 is B, C
  // -> D. Cases that set only fuggoseg rely on this order, so moving an entry changes the text
  // they expect.
  e.fedesIdk = {{{0}, {1, 2}, 2}, {{1, 2}, {3}, 3}};
  e.elveszettIdk = {{{2}, {0}, 5}};
  // The left sides of the closure questions: index 0 prints as {A} and index 1 as {A, B} in the
  // criterion's heading.
  e.lezarasok = {{0}, {0, 1}};
  return e;
}

// Value-initialises the fault before setting its kind, so fields a case leaves alone hold defined
// values rather than leftovers.
Hiba H(HibaFajta fajta) {
  Hiba h{};
  h.fajta = fajta;
  return h;
}

// One row of the fault table: a name for the test, a builder for the grading and the full text
// expected in Hungarian and in English. The builder is a function, so the grading is put together
// when the test runs and not while the table is initialised.
struct HibaEset {
  char const* nev;
  std::function<Ertekeles()> ertekeles;
  char const* hu;
  char const* en;
};

// An empty fixture; it exists to give TEST_P its parameter type.
class HibaSzovegTest : public TestWithParam<HibaEset> {};

// Builds the grading once and renders it twice, so both languages are checked against the same
// data. The comparison is of whole strings, so a changed space, line break or score line fails the
// case as much as a changed word.
TEST_P(HibaSzovegTest, InBothLanguages) {
  HibaEset const& e = GetParam();
  Ertekeles const ert = e.ertekeles();
  EXPECT_EQ(Szoveg(Nyelv::kMagyar, ert), e.hu);
  EXPECT_EQ(Szoveg(Nyelv::kAngol, ert), e.en);
}

// To cover a new kind of fault, add a row with a unique name and both texts. The score line and
// the criterion line come from Egy's data; the deeper lines come from the fault. A derivation,
// counterexample or tableau is printed below the fault's own sentence.
HibaEset const kHibaEsetek[] = {
    {"MissingPart",
     [] {
       // Sets nothing but the kind: the part named in the message, "keys:", comes from the
       // criterion's resz.
       return Egy("keys.found", ValaszResz::kKulcsok,
                  H(HibaFajta::kHianyzoResz));
     },
     "Pontszám: 0 / 1 pont\n"
     "  keys.found (minden kulcs szerepel): nem teljesült, 0 / 1 pont\n"
     "    a válaszból hiányzik ez a rész: kulcsok:\n",
     "Score: 0 of 1 point\n"
     "  keys.found (every key listed): failed, 0 of 1 point\n"
     "    the answer has no part keys:\n"},
    {"MissingKey",
     [] {
       Hiba h = H(HibaFajta::kHianyzoKulcs);
       // The missing key {A, D}. D never shows up in an "adds" entry, because it is in the
       // starting set and the steps list just what they bring in: B, then C.
       h.halmaz = {0, 3};
       h.levezetes = Lev({0, 3}, {0, 1, 2, 3},
                         {{0, 3, {0}, {1}, {1}}, {1, 4, {1}, {2}, {2}}});
       return Egy("keys.found", ValaszResz::kKulcsok, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  keys.found (minden kulcs szerepel): nem teljesült, 0 / 1 pont\n"
     "    hiányzó kulcs: {A, D}\n"
     "      {A, D}⁺ = {A, B, C, D} (F szerint):\n"
     "        1. A -> B (3. sor): hozzáadja: B\n"
     "        2. B -> C (4. sor): hozzáadja: C\n",
     "Score: 0 of 1 point\n"
     "  keys.found (every key listed): failed, 0 of 1 point\n"
     "    missing key: {A, D}\n"
     "      {A, D}⁺ = {A, B, C, D} under F:\n"
     "        1. A -> B (line 3): adds B\n"
     "        2. B -> C (line 4): adds C\n"},
    {"NotSuperkey",
     [] {
       Hiba h = H(HibaFajta::kNemSzuperkulcs);
       h.halmaz = {0};
       // The names the closure fails to reach, here D. They belong to the message, while the
       // closure {A, B, C} printed below it comes from the derivation.
       h.nevek = {3};
       h.levezetes = kAbc;
       // The first set holds the columns where the two rows agree, the second those where they
       // differ. Row t1 is all 1; t2 repeats the 1 under A, B and C and has 2 under D.
       h.ellenpelda = KetSor{{0, 1, 2}, {3}};
       h.hely = {2, 7};
       return Egy("keys.valid", ValaszResz::kKulcsok, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  keys.valid (minden megadott halmaz kulcs): nem teljesült, 0 / 1 pont\n"
     "    {A} nem szuperkulcs, lezárásából hiányzik: D (a válasz 2. sora)\n"
     "      {A}⁺ = {A, B, C} (F szerint):\n"
     "        1. A -> B (3. sor): hozzáadja: B\n"
     "        2. B -> C (4. sor): hozzáadja: C\n"
     "      ellenpélda: két sor, amely pontosan ezeken egyezik: {A, B, C}, "
     "ezeken különbözik: {D}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  1  1  1  2\n",
     "Score: 0 of 1 point\n"
     "  keys.valid (every set listed is a key): failed, 0 of 1 point\n"
     "    {A} is no superkey: its closure misses D (line 2 of the answer)\n"
     "      {A}⁺ = {A, B, C} under F:\n"
     "        1. A -> B (line 3): adds B\n"
     "        2. B -> C (line 4): adds C\n"
     "      counterexample: two rows that agree exactly on {A, B, C} and "
     "differ on {D}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  1  1  1  2\n"},
    {"NotMinimal",
     [] {
       Hiba h = H(HibaFajta::kNemMinimalis);
       h.halmaz = {0, 1, 3};
       // The smaller key {A, D} inside the listed {A, B, D}. The derivation below has to start
       // from this key and not from the listed set, since it is there to show that B can be
       // dropped.
       h.kulcs = {0, 3};
       // A single step may add several names: A -> B, C adds both, and the text joins them with a
       // comma.
       h.levezetes = Lev({0, 3}, {0, 1, 2, 3}, {{0, 3, {0}, {1, 2}, {1, 2}}});
       return Egy("keys.valid", ValaszResz::kKulcsok, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  keys.valid (minden megadott halmaz kulcs): nem teljesült, 0 / 1 pont\n"
     "    {A, B, D} szuperkulcs, de nem minimális; kulcs benne: {A, D}\n"
     "      {A, D}⁺ = {A, B, C, D} (F szerint):\n"
     "        1. A -> B, C (3. sor): hozzáadja: B, C\n",
     "Score: 0 of 1 point\n"
     "  keys.valid (every set listed is a key): failed, 0 of 1 point\n"
     "    {A, B, D} is a superkey but not minimal: it holds the key {A, D}\n"
     "      {A, D}⁺ = {A, B, C, D} under F:\n"
     "        1. A -> B, C (line 3): adds B, C\n"},
    {"NotImpliedWithNoStep",
     [] {
       Hiba h = H(HibaFajta::kNemKovetkezik);
       h.bal = {2};
       h.jobb = {0};
       // A derivation without steps: the closure of {C} is {C} itself. The renderer then prints a
       // sentence saying there is nothing to add in place of a numbered list.
       h.levezetes = Lev({2}, {2}, {});
       // Agreement on C alone, so t2 reads 2 2 1 2. The rows agree on the left side of C -> A and
       // differ on its right side, which is what refutes the dependency.
       h.ellenpelda = KetSor{{2}, {0, 1, 3}};
       return Egy("cover.equivalent", ValaszResz::kFedes, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  cover.equivalent (a fedés ekvivalens F-fel): nem teljesült, 0 / 1 "
     "pont\n"
     "    C -> A nem következik F-ből\n"
     "      {C}⁺ = {C} (F szerint):\n"
     "        egyik függőség bal oldala sem része: nincs mit hozzáadni\n"
     "      ellenpélda: két sor, amely pontosan ezeken egyezik: {C}, ezeken "
     "különbözik: {A, B, D}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  2  2  1  2\n",
     "Score: 0 of 1 point\n"
     "  cover.equivalent (the cover is equivalent to F): failed, 0 of 1 point\n"
     "    C -> A does not follow from F\n"
     "      {C}⁺ = {C} under F:\n"
     "        no dependency's left side lies in it: nothing to add\n"
     "      counterexample: two rows that agree exactly on {C} and differ on "
     "{A, B, D}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  2  2  1  2\n"},
    {"NotCoveredUnderTheAnswer",
     [] {
       Hiba h = H(HibaFajta::kNemFedi);
       // The cover from Egy has entries 0 and 1 only, so 2 cannot point into it. The printed A ->
       // D comes from bal and jobb below.
       h.fuggoseg = 2;
       h.bal = {0};
       h.jobb = {3};
       // The source kValasz matters here: the same closure would read "under F" with the default,
       // yet the claim is about what the answer's own cover implies.
       h.levezetes = Lev({0}, {0, 1, 2}, {{0, 2, {0}, {1, 2}, {1, 2}}},
                         LevezetesForrasa::kValasz);
       h.ellenpelda = KetSor{{0, 1, 2}, {3}};
       return Egy("cover.equivalent", ValaszResz::kFedes, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  cover.equivalent (a fedés ekvivalens F-fel): nem teljesült, 0 / 1 "
     "pont\n"
     "    a feladat A -> D függősége nem következik a fedésből\n"
     "      {A}⁺ = {A, B, C} (a válasz függőségei szerint):\n"
     "        1. A -> B, C (2. sor): hozzáadja: B, C\n"
     "      ellenpélda: két sor, amely pontosan ezeken egyezik: {A, B, C}, "
     "ezeken különbözik: {D}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  1  1  1  2\n",
     "Score: 0 of 1 point\n"
     "  cover.equivalent (the cover is equivalent to F): failed, 0 of 1 point\n"
     "    the exercise's A -> D does not follow from the cover\n"
     "      {A}⁺ = {A, B, C} under the answer's dependencies:\n"
     "        1. A -> B, C (line 2): adds B, C\n"
     "      counterexample: two rows that agree exactly on {A, B, C} and "
     "differ on {D}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  1  1  1  2\n"},
    {"RedundantByPosition",
     [] {
       Hiba h = H(HibaFajta::kRedundans);
       // No sides are set, so the dependency is found by position in the cover: entry 1 is B, C ->
       // D.
       h.fuggoseg = 1;
       h.levezetes = Lev({1, 2}, {1, 2, 3}, {{0, 2, {1}, {3}, {3}}},
                         LevezetesForrasa::kValasz);
       h.hely = {3, 1};
       return Egy("cover.minimal", ValaszResz::kFedes, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  cover.minimal (a fedés minimális): nem teljesült, 0 / 1 pont\n"
     "    a fedés B, C -> D függősége következik a többiből (a válasz 3. "
     "sora)\n"
     "      {B, C}⁺ = {B, C, D} (a válasz függőségei szerint):\n"
     "        1. B -> D (2. sor): hozzáadja: D\n",
     "Score: 0 of 1 point\n"
     "  cover.minimal (the cover is minimal): failed, 0 of 1 point\n"
     "    the cover's B, C -> D follows from its other dependencies (line 3 of "
     "the answer)\n"
     "      {B, C}⁺ = {B, C, D} under the answer's dependencies:\n"
     "        1. B -> D (line 2): adds D\n"},
    {"Extraneous",
     [] {
       Hiba h = H(HibaFajta::kFelesleges);
       h.fuggoseg = 1;
       // The single name to drop from the left side, 2 for C. The derivation starts from what
       // remains, {B}, and reaches D without it.
       h.nev = 2;
       // The step's first number is 5, yet the text numbers it 1: steps are counted by their place
       // in the list.
       h.levezetes =
           Lev({1}, {1, 3}, {{5, 3, {1}, {3}, {3}}}, LevezetesForrasa::kValasz);
       return Egy("cover.minimal", ValaszResz::kFedes, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  cover.minimal (a fedés minimális): nem teljesült, 0 / 1 pont\n"
     "    a fedés B, C -> D függőségének bal oldalán fölösleges: C\n"
     "      {B}⁺ = {B, D} (a válasz függőségei szerint):\n"
     "        1. B -> D (3. sor): hozzáadja: D\n",
     "Score: 0 of 1 point\n"
     "  cover.minimal (the cover is minimal): failed, 0 of 1 point\n"
     "    the cover's B, C -> D has an extraneous name on its left side: C\n"
     "      {B}⁺ = {B, D} under the answer's dependencies:\n"
     "        1. B -> D (line 3): adds D\n"},
    {"SeveralRight",
     [] {
       Hiba h = H(HibaFajta::kTobbJobb);
       // Entry 0 of the cover, A -> B, C. The fault has no derivation or counterexample, so the
       // output stops after its one sentence.
       h.fuggoseg = 0;
       return Egy("cover.minimal", ValaszResz::kFedes, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  cover.minimal (a fedés minimális): nem teljesült, 0 / 1 pont\n"
     "    a fedés A -> B, C függőségének jobb oldalán több név áll\n",
     "Score: 0 of 1 point\n"
     "  cover.minimal (the cover is minimal): failed, 0 of 1 point\n"
     "    the cover's A -> B, C has several names on its right side\n"},
    {"MissingNames",
     [] {
       Hiba h = H(HibaFajta::kHianyzoNevek);
       h.nevek = {2};
       h.levezetes = kAbc;
       // Index 0 selects the first closure question, which puts {A} in the heading.
       return Egy("closure", ValaszResz::kLezaras, h, 0);
     },
     "Pontszám: 0 / 1 pont\n"
     "  closure {A} (a lezárás helyes): nem teljesült, 0 / 1 pont\n"
     "    a lezárásból hiányzik: C\n"
     "      {A}⁺ = {A, B, C} (F szerint):\n"
     "        1. A -> B (3. sor): hozzáadja: B\n"
     "        2. B -> C (4. sor): hozzáadja: C\n",
     "Score: 0 of 1 point\n"
     "  closure {A} (the closure is right): failed, 0 of 1 point\n"
     "    the closure leaves out C\n"
     "      {A}⁺ = {A, B, C} under F:\n"
     "        1. A -> B (line 3): adds B\n"
     "        2. B -> C (line 4): adds C\n"},
    {"ExtraNames",
     [] {
       Hiba h = H(HibaFajta::kFolosNevek);
       h.nevek = {3};
       h.levezetes = kAbc;
       h.ellenpelda = KetSor{{0, 1, 2}, {3}};
       // Index 1 puts {A, B} in the heading, while the derivation still starts from {A} because it
       // is kAbc. The heading and the derivation are drawn from separate data.
       return Egy("closure", ValaszResz::kLezaras, h, 1);
     },
     "Pontszám: 0 / 1 pont\n"
     "  closure {A, B} (a lezárás helyes): nem teljesült, 0 / 1 pont\n"
     "    a lezárás olyat is tartalmaz, ami nincs X⁺-ban: D\n"
     "      {A}⁺ = {A, B, C} (F szerint):\n"
     "        1. A -> B (3. sor): hozzáadja: B\n"
     "        2. B -> C (4. sor): hozzáadja: C\n"
     "      ellenpélda: két sor, amely pontosan ezeken egyezik: {A, B, C}, "
     "ezeken különbözik: {D}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  1  1  1  2\n",
     "Score: 0 of 1 point\n"
     "  closure {A, B} (the closure is right): failed, 0 of 1 point\n"
     "    the closure lists names not in X⁺: D\n"
     "      {A}⁺ = {A, B, C} under F:\n"
     "        1. A -> B (line 3): adds B\n"
     "        2. B -> C (line 4): adds C\n"
     "      counterexample: two rows that agree exactly on {A, B, C} and "
     "differ on {D}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  1  1  1  2\n"},
    {"Uncovered",
     [] {
       Hiba h = H(HibaFajta::kFedetlen);
       // These print as a plain list, "C, D", without the braces that closures and keys get.
       h.nevek = {2, 3};
       return Egy("3nf.covers", ValaszResz::kHarmadik, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  3nf.covers (a 3NF-felbontás minden nevet tartalmaz): nem teljesült, 0 "
     "/ 1 pont\n"
     "    egyik relációban sincs: C, D\n",
     "Score: 0 of 1 point\n"
     "  3nf.covers (the 3NF decomposition holds every name): failed, 0 of 1 "
     "point\n"
     "    in no relation: C, D\n"},
    {"LossyWithTheAnswersNames",
     [] {
       Hiba h = H(HibaFajta::kVeszteseges);
       Osszekapcsolas o;
       // One row for each relation and one column for each attribute. 0 prints as a and any other
       // number n as bn, so {2, 0, 0, 0} becomes b2 a a a. The ⋈ row of the expected table is not
       // among these rows; it comes from the renderer.
       o.tablo = {{0, 0, 1, 1}, {2, 0, 0, 0}};
       h.osszekapcsolas = o;
       return Egy("decomposition.lossless", ValaszResz::kFelbontas, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  decomposition.lossless (a felbontás veszteségmentes): nem teljesült, 0 "
     "/ 1 pont\n"
     "    az összekapcsolás veszteséges\n"
     "      egyik sor sem lett csupa a; a végső tabló:\n"
     "             A   B  C   D\n"
     "         R1  a   a  b1  b1\n"
     "         S   b2  a  a   a\n"
     "         ⋈   a   a  a   a\n",
     "Score: 0 of 1 point\n"
     "  decomposition.lossless (the decomposition is lossless): failed, 0 of 1 "
     "point\n"
     "    the join is lossy\n"
     "      no row became all a; the final tableau:\n"
     "             A   B  C   D\n"
     "         R1  a   a  b1  b1\n"
     "         S   b2  a  a   a\n"
     "         ⋈   a   a  a   a\n"},
    {"LossyTooLargeToShow",
     [] {
       Hiba h = H(HibaFajta::kVeszteseges);
       // An empty tableau in a lossy join is reported as too large to show, so the sentence takes
       // the place of the table.
       h.osszekapcsolas = Osszekapcsolas{};
       Ertekeles e = Egy("bcnf.lossless", ValaszResz::kBcnf, h);
       // Has to come after Egy, which creates the criterion. These relation names do not appear in
       // the expected text, as no tableau is drawn to carry them.
       e.kriteriumok[0].relaciok = {"T1", "T2"};
       return e;
     },
     "Pontszám: 0 / 1 pont\n"
     "  bcnf.lossless (a BCNF-felbontás veszteségmentes): nem teljesült, 0 / 1 "
     "pont\n"
     "    az összekapcsolás veszteséges\n"
     "      egyik sor sem lett csupa a (a tabló túl nagy a megjelenítéshez)\n",
     "Score: 0 of 1 point\n"
     "  bcnf.lossless (the BCNF decomposition is lossless): failed, 0 of 1 "
     "point\n"
     "    the join is lossy\n"
     "      no row became all a (the tableau is too large to show)\n"},
    {"Lost",
     [] {
       Hiba h = H(HibaFajta::kElvesztett);
       h.fuggoseg = 2;
       h.bal = {2};
       h.jobb = {0};
       // The final Z, {C, D}, is what the left side C grows to. It lacks A, the right side, and
       // nevek repeats that gap for the message.
       h.z = {2, 3};
       h.nevek = {0};
       // Agrees exactly on the final Z and differs elsewhere, so t2 reads 2 2 1 1.
       h.ellenpelda = KetSor{{2, 3}, {0, 1}};
       return Egy("3nf.preserving", ValaszResz::kHarmadik, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  3nf.preserving (a 3NF-felbontás függőségőrző): nem teljesült, 0 / 1 "
     "pont\n"
     "    a feladat C -> A függősége elvész: végső Z = {C, D}, hiányzik: A\n"
     "      ellenpélda: két sor, amely pontosan ezeken egyezik: {C, D}, ezeken "
     "különbözik: {A, B}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  2  2  1  1\n",
     "Score: 0 of 1 point\n"
     "  3nf.preserving (the 3NF decomposition preserves F): failed, 0 of 1 "
     "point\n"
     "    the exercise's C -> A is lost: final Z = {C, D}, missing A\n"
     "      counterexample: two rows that agree exactly on {C, D} and differ "
     "on {A, B}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  2  2  1  1\n"},
    {"NotInFormWithTheBreakingDependency",
     [] {
       Hiba h = H(HibaFajta::kNemFormaban);
       // Counted from 0. The criterion belongs to the 3NF answer and has no relation names of its
       // own, so the text says R2 and does not borrow the S that Egy gives to the other
       // decomposition.
       h.komponens = 1;
       h.forma = NormalForma::k2NF;
       // A left side, a single name on the right and the form that is broken: C -> D breaks 3NF.
       // The form the relation does reach, 2NF, comes from forma.
       h.sertes = Sertes{{2}, 3, NormalForma::k3NF};
       return Egy("3nf.form", ValaszResz::kHarmadik, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  3nf.form (minden relációja 3NF-ben van): nem teljesült, 0 / 1 pont\n"
     "    az R2 csak 2NF-ben van: C -> D miatt nincs 3NF-ben\n",
     "Score: 0 of 1 point\n"
     "  3nf.form (every relation of it is in 3NF): failed, 0 of 1 point\n"
     "    R2 is only in 2NF: C -> D breaks 3NF\n"},
    {"NotInFormOfTheDecomposition",
     [] {
       Hiba h = H(HibaFajta::kNemFormaban);
       // The same index as in the case before, but under kFelbontas the names in the grading
       // apply, so the relation is called S.
       h.komponens = 1;
       h.forma = NormalForma::k3NF;
       h.sertes = Sertes{{3}, 1, NormalForma::kBCNF};
       return Egy("decomposition.form", ValaszResz::kFelbontas, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  decomposition.form (minden reláció a kért normálformában van): nem "
     "teljesült, 0 / 1 pont\n"
     "    az S csak 3NF-ben van: D -> B miatt nincs BCNF-ben\n",
     "Score: 0 of 1 point\n"
     "  decomposition.form (every relation is in the form asked for): failed, "
     "0 of 1 point\n"
     "    S is only in 3NF: D -> B breaks BCNF\n"},
    {"ClaimedFormTooHigh",
     [] {
       Hiba h = H(HibaFajta::kRosszAllitas);
       // allitott and valodi are plain ints whose meaning depends on the part. Here they hold
       // NormalForma values; for kVesztesegmentes and kOrzo they are 1 for yes and 0 for no.
       h.allitott = static_cast<int>(NormalForma::kBCNF);
       h.valodi = static_cast<int>(NormalForma::k2NF);
       // The schema is below the claimed form, so the message also names the dependency that
       // stands in the way. It breaks 3NF, the first form the schema misses, and not the claimed
       // BCNF.
       h.sertes = Sertes{{2}, 3, NormalForma::k3NF};
       h.hely = {4, 14};
       return Egy("normal_form", ValaszResz::kNormalForma, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  normal_form (a séma normálformája helyes): nem teljesült, 0 / 1 pont\n"
     "    a válasz szerint BCNF, de a séma 2NF-ben van: C -> D miatt nincs "
     "3NF-ben (a válasz 4. sora)\n",
     "Score: 0 of 1 point\n"
     "  normal_form (the schema's normal form is right): failed, 0 of 1 point\n"
     "    the answer says BCNF, but the schema is in 2NF: C -> D breaks 3NF "
     "(line 4 of the answer)\n"},
    {"ClaimedFormTooLow",
     [] {
       Hiba h = H(HibaFajta::kRosszAllitas);
       h.allitott = static_cast<int>(NormalForma::k1NF);
       h.valodi = static_cast<int>(NormalForma::kBCNF);
       // The relation is better than claimed, so there is no breaking dependency to set and the
       // sentence ends after the real form.
       h.forma = NormalForma::kBCNF;
       return Egy("component_form", ValaszResz::kKomponensForma, h, 0);
     },
     "Pontszám: 0 / 1 pont\n"
     "  component_form R1 (a reláció normálformája helyes): nem teljesült, 0 / "
     "1 pont\n"
     "    a válasz szerint 1NF, de az R1 BCNF-ben van\n",
     "Score: 0 of 1 point\n"
     "  component_form R1 (the relation's normal form is right): failed, 0 of "
     "1 point\n"
     "    the answer says 1NF, but R1 is in BCNF\n"},
    {"ClaimedLosslessWrongly",
     [] {
       Hiba h = H(HibaFajta::kRosszAllitas);
       // Claimed lossless, in truth lossy. The sentence is followed by the same tableau as in
       // LossyWithTheAnswersNames.
       h.allitott = 1;
       h.valodi = 0;
       Osszekapcsolas o;
       o.tablo = {{0, 0, 1, 1}, {2, 0, 0, 0}};
       h.osszekapcsolas = o;
       return Egy("lossless", ValaszResz::kVesztesegmentes, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  lossless (a veszteségmentesség helyes): nem teljesült, 0 / 1 pont\n"
     "    a válasz szerint veszteségmentes, de az összekapcsolás veszteséges\n"
     "      egyik sor sem lett csupa a; a végső tabló:\n"
     "             A   B  C   D\n"
     "         R1  a   a  b1  b1\n"
     "         S   b2  a  a   a\n"
     "         ⋈   a   a  a   a\n",
     "Score: 0 of 1 point\n"
     "  lossless (the claim on losslessness is right): failed, 0 of 1 point\n"
     "    the answer says lossless, but the join is lossy\n"
     "      no row became all a; the final tableau:\n"
     "             A   B  C   D\n"
     "         R1  a   a  b1  b1\n"
     "         S   b2  a  a   a\n"
     "         ⋈   a   a  a   a\n"},
    {"ClaimedLossyWrongly",
     [] {
       Hiba h = H(HibaFajta::kRosszAllitas);
       h.allitott = 0;
       h.valodi = 1;
       Osszekapcsolas o;
       o.vesztesegmentes = true;
       // The row that became all a, counted from 0, so 1 names S. With vesztesegmentes set the
       // renderer prints this row's name and no tableau, and the empty tablo is not reported as
       // too large.
       o.sor = 1;
       h.osszekapcsolas = o;
       return Egy("lossless", ValaszResz::kVesztesegmentes, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  lossless (a veszteségmentesség helyes): nem teljesült, 0 / 1 pont\n"
     "    a válasz szerint veszteséges, de az összekapcsolás veszteségmentes\n"
     "      az S sora csupa a lett\n",
     "Score: 0 of 1 point\n"
     "  lossless (the claim on losslessness is right): failed, 0 of 1 point\n"
     "    the answer says lossy, but the join is lossless\n"
     "      the row of S became all a\n"},
    {"ClaimedPreservingWrongly",
     [] {
       Hiba h = H(HibaFajta::kRosszAllitas);
       // Claimed preserving, in truth not. The message joins the claim to the wording of the Lost
       // case, so it needs the same fields: the two sides, the final Z, the missing name and the
       // counterexample.
       h.allitott = 1;
       h.valodi = 0;
       h.fuggoseg = 2;
       h.bal = {2};
       h.jobb = {0};
       h.z = {2, 3};
       h.nevek = {0};
       h.ellenpelda = KetSor{{2, 3}, {0, 1}};
       return Egy("preserving", ValaszResz::kOrzo, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  preserving (a függőségőrzés helyes): nem teljesült, 0 / 1 pont\n"
     "    a válasz szerint függőségőrző, de a feladat C -> A függősége elvész: "
     "végső Z = {C, D}, hiányzik: A\n"
     "      ellenpélda: két sor, amely pontosan ezeken egyezik: {C, D}, ezeken "
     "különbözik: {A, B}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  2  2  1  1\n",
     "Score: 0 of 1 point\n"
     "  preserving (the claim on preservation is right): failed, 0 of 1 point\n"
     "    the answer says preserving, but the exercise's C -> A is lost: final "
     "Z = {C, D}, missing A\n"
     "      counterexample: two rows that agree exactly on {C, D} and differ "
     "on {A, B}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  2  2  1  1\n"},
    {"ClaimedNotPreservingWrongly",
     [] {
       Hiba h = H(HibaFajta::kRosszAllitas);
       h.allitott = 0;
       // Every dependency is kept, so there is nothing to name and the claim and its truth are all
       // the message needs.
       h.valodi = 1;
       return Egy("preserving", ValaszResz::kOrzo, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  preserving (a függőségőrzés helyes): nem teljesült, 0 / 1 pont\n"
     "    a válasz szerint nem függőségőrző, de minden függőség megmarad\n",
     "Score: 0 of 1 point\n"
     "  preserving (the claim on preservation is right): failed, 0 of 1 point\n"
     "    the answer says not preserving, but every dependency is kept\n"},
    {"ListedButKept",
     [] {
       Hiba h = H(HibaFajta::kNemVesz);
       // Points into the answer's list of lost dependencies, not into the cover: entry 0 there is
       // C -> A. The sides are left unset, so the text has to come from that list.
       h.fuggoseg = 0;
       // The final Z holds A, the right side of C -> A, which proves that the dependency is kept.
       h.z = {0, 2, 3};
       h.hely = {5, 7};
       return Egy("lost", ValaszResz::kElveszett, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  lost (pontosan az elvesző függőségek): nem teljesült, 0 / 1 pont\n"
     "    a felsorolt C -> A megmarad: a végső Z = {A, C, D} tartalmazza a "
     "jobb oldalát (a válasz 5. sora)\n",
     "Score: 0 of 1 point\n"
     "  lost (exactly the lost dependencies): failed, 0 of 1 point\n"
     "    the listed C -> A is kept: its final Z = {A, C, D} holds its right "
     "side (line 5 of the answer)\n"},
    {"ListedButNoDependency",
     [] {
       Hiba h = H(HibaFajta::kNemFuggoseg);
       h.fuggoseg = 0;
       // The same sides as entry 0 of the answer's list, so the text is C -> A whichever of the
       // two it is read from.
       h.bal = {2};
       h.jobb = {0};
       return Egy("lost", ValaszResz::kElveszett, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  lost (pontosan az elvesző függőségek): nem teljesült, 0 / 1 pont\n"
     "    a felsorolt C -> A egyáltalán nem következik F-ből\n",
     "Score: 0 of 1 point\n"
     "  lost (exactly the lost dependencies): failed, 0 of 1 point\n"
     "    the listed C -> A does not follow from F at all\n"},
    {"LostButNotListed",
     [] {
       Hiba h = H(HibaFajta::kKihagyottVesztes);
       h.fuggoseg = 1;
       // D -> A is in no list of Egy, so the printed dependency comes from bal and jobb.
       h.bal = {3};
       h.jobb = {0};
       // Z stays at {D}: nothing was gained from the left side, and the counterexample agrees on D
       // alone.
       h.z = {3};
       h.nevek = {0};
       h.ellenpelda = KetSor{{3}, {0, 1, 2}};
       return Egy("lost", ValaszResz::kElveszett, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  lost (pontosan az elvesző függőségek): nem teljesült, 0 / 1 pont\n"
     "    a feladat D -> A függősége elvész, és sem a megmaradókból, sem a "
     "listából nem következik: végső Z = {D}, hiányzik: A\n"
     "      ellenpélda: két sor, amely pontosan ezeken egyezik: {D}, ezeken "
     "különbözik: {A, B, C}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  2  2  2  1\n",
     "Score: 0 of 1 point\n"
     "  lost (exactly the lost dependencies): failed, 0 of 1 point\n"
     "    the exercise's D -> A is lost and follows neither from what is kept "
     "nor from the list: final Z = {D}, missing A\n"
     "      counterexample: two rows that agree exactly on {D} and differ on "
     "{A, B, C}:\n"
     "             A  B  C  D\n"
     "         t1  1  1  1  1\n"
     "         t2  2  2  2  1\n"},
    {"UnknownRelation",
     [] {
       Hiba h = H(HibaFajta::kIsmeretlenRelacio);
       // A name from the answer that matches no relation is quoted as written. Its comma would
       // read as two items in a list, and the ⟨ ⟩ in the expected text keep it together.
       h.szoveg = "T, 2";
       h.hely = {6, 13};
       return Egy("component_form", ValaszResz::kKomponensForma, h);
     },
     "Pontszám: 0 / 1 pont\n"
     "  component_form (a reláció normálformája helyes): nem teljesült, 0 / 1 "
     "pont\n"
     "    a felbontásnak nincs ⟨T, 2⟩ nevű relációja (a válasz 6. sora)\n",
     "Score: 0 of 1 point\n"
     "  component_form (the relation's normal form is right): failed, 0 of 1 "
     "point\n"
     "    the decomposition has no relation named ⟨T, 2⟩ (line 6 of the "
     "answer)\n"},
    {"NotComputed",
     [] {
       Hiba h = H(HibaFajta::kNemSzamolt);
       // The reason for giving up and the budget: with kKeret the 3000 prints as "the budget of
       // 3000 steps ran out".
       h.kihagyas = Kihagyas{Darab::kKulcsok, -1, 3000, Kihagyas::Ok::kKeret};
       Ertekeles e = Egy("keys.found", ValaszResz::kKulcsok, h);
       // Replaces the false set by Egy. An empty optional prints as "not decided", so a result
       // that was not computed is kept apart from a failed one.
       e.kriteriumok[0].teljesult = std::nullopt;
       return e;
     },
     "Pontszám: 0 / 1 pont\n"
     "  keys.found (minden kulcs szerepel): nem eldöntött, 0 / 1 pont\n"
     "    nincs kiszámítva: elfogyott a keret (3000 lépés)\n",
     "Score: 0 of 1 point\n"
     "  keys.found (every key listed): not decided, 0 of 1 point\n"
     "    not computed: the budget of 3000 steps ran out\n"},
};

// Runs the fixture once for each row of the table.
INSTANTIATE_TEST_SUITE_P(Faults, HibaSzovegTest, ValuesIn(kHibaEsetek),
                         [](auto const& i) {
                           // Uses the row's name as the test name suffix in place of a number.
                           // GoogleTest wants these unique and made of letters, digits and
                           // underscores, which rules out spaces or hyphens in nev.
                           return std::string(i.param.nev);
                         });

// Three criteria: one passed, two failed in part; each names the
// relations of its own decomposition (the 3NF answer's, then the one the
// claims speak of).
Ertekeles Harom() {
  Ertekeles e;
  e.felbontas = {{0, 1}, {1, 2, 3}};
  e.relacioNevek = {"", "S"};
  // One object is changed and pushed three times. push_back copies it, so later edits leave
  // earlier criteria alone, but whatever is not reset carries over to the next one.
  Kriterium k;
  k.id = "keys.found";
  k.resz = ValaszResz::kKulcsok;
  k.teljesult = true;
  k.pont = k.maxPont = 2;
  e.kriteriumok.push_back(k);
  k.id = "3nf.form";
  k.resz = ValaszResz::kHarmadik;
  k.teljesult = false;
  k.pont = 0.5;
  k.maxPont = 1;
  // Names kept in the criterion itself; they win over those in the grading, so component 0 prints
  // as T1.
  k.relaciok = {"T1", "T2"};
  Hiba h = H(HibaFajta::kNemFormaban);
  h.komponens = 0;
  h.forma = NormalForma::k2NF;
  k.hibak = {h};
  e.kriteriumok.push_back(k);
  k.id = "decomposition.form";
  k.resz = ValaszResz::kFelbontas;
  k.pont = 0;
  // Without this the third criterion would keep T1 and T2 from the second. Once they are cleared,
  // component 0 is named after the grading's decomposition and prints as R1.
  k.relaciok.clear();
  // The copied fault keeps its kind and component 0; just the form changes, from 2NF to 1NF. The
  // failed state and the maximum of 1 also carry over from the second criterion.
  k.hibak[0].forma = NormalForma::k1NF;
  e.kriteriumok.push_back(k);
  // The sums over the criteria, entered by hand: 2 + 0.5 + 0 reached out of 2 + 1 + 1. Changing a
  // criterion's points means updating these too.
  e.pont = 2.5;
  e.maxPont = 4;
  return e;
}

// Covers what the fault table cannot, as its gradings all have one criterion and whole points.
// Hungarian writes 2,5 where English writes 2.5. English picks "point" or "points" by the maximum,
// so 0.5 of 1 takes the singular. The Hungarian article follows the sound of the name: "a T1" but
// "az R1".
TEST(ErtekelesBlokkTest, ScoreAndEveryCriterionWithItsOwnRelations) {
  Ertekeles const e = Harom();
  EXPECT_EQ(Szoveg(Nyelv::kMagyar, e),
            "Pontszám: 2,5 / 4 pont\n"
            "  keys.found (minden kulcs szerepel): teljesült, 2 / 2 pont\n"
            "  3nf.form (minden relációja 3NF-ben van): nem teljesült, "
            "0,5 / 1 pont\n"
            "    a T1 csak 2NF-ben van\n"
            "  decomposition.form (minden reláció a kért normálformában "
            "van): nem teljesült, 0 / 1 pont\n"
            "    az R1 csak 1NF-ben van\n");
  EXPECT_EQ(Szoveg(Nyelv::kAngol, e),
            "Score: 2.5 of 4 points\n"
            "  keys.found (every key listed): passed, 2 of 2 points\n"
            "  3nf.form (every relation of it is in 3NF): failed, 0.5 of 1 "
            "point\n"
            "    T1 is only in 2NF\n"
            "  decomposition.form (every relation is in the form asked "
            "for): failed, 0 of 1 point\n"
            "    R1 is only in 1NF\n");
}

// The renderers only lay the blocks out: the same grading as Markdown.
TEST(ErtekelesBlokkTest, MarkdownLaysOutTheSameBlocks) {
  // Declared before the renderer that writes to it, so it is destroyed after it.
  std::ostringstream ki;
  auto const rajzolo = MasolatRajzolo(MasolatForma::kMarkdown, ki);
  Szerkeszto sz(*rajzolo, Nyelv::kAngol);
  // Done by hand here because this test does not go through Szoveg, which passes the names along
  // itself. They have to be in place before the blocks are built.
  sz.nevtar().nevek = kNevek;
  ErtekelesBlokkok(sz, Harom());
  // Closes the document before the stream is read, so the comparison sees the finished output.
  sz.Vege();
  // The content matches the English text of the test above. The Markdown form adds a heading for
  // the score, list items for the criteria, nested items for their faults and bold type for the
  // verdict.
  EXPECT_EQ(ki.str(),
            "### Score: 2.5 of 4 points\n\n"
            "- keys.found (every key listed): **passed**, 2 of 2 points\n"
            "- 3nf.form (every relation of it is in 3NF): **failed**, 0.5 of "
            "1 point\n"
            "  - T1 is only in 2NF\n"
            "- decomposition.form (every relation is in the form asked "
            "for): **failed**, 0 of 1 point\n"
            "  - R1 is only in 1NF\n");
}

}  // namespace
