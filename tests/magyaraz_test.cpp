// End-to-end: runs the built fuggorzo-magyaraz as a user does and checks
// standard output, standard error and the exit status byte for byte.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "folyamat.h"
#include "jeloles.h"
#include "olvasatjson.h"
#include "parancssor.h"
#include "segito.h"
#include "szovegiro.h"
#include "tesztmappa.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

std::string const kRing = "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n";
// Its section on keys and normal forms: each name a key, each component in
// BCNF.
// Its chase, step by step, after the row that became all a.
std::string const kRingKerges =
    "  a tabló-módszer lépésenként, a kiinduló tabló:\n"
    "        A   B   C   D\n"
    "    R1  a   a   b1  b1\n"
    "    R2  b2  a   a   b2\n"
    "    R3  b3  b3  a   a\n"
    "  a lépések (4):\n"
    "    1. B -> C: az R1, R2 sor egyezik itt: B; C oszlop: b1 → a\n"
    "    2. C -> D: az R1, R2, R3 sor egyezik itt: C; D oszlop: b1, b2 → a\n"
    "    3. D -> A: az R1, R2, R3 sor egyezik itt: D; A oszlop: b2, b3 → a\n"
    "    4. A -> B: az R1, R2, R3 sor egyezik itt: A; B oszlop: b3 → a\n"
    "  a végső tabló:\n"
    "        A  B  C  D\n"
    "    R1  a  a  a  a\n"
    "    R2  a  a  a  a\n"
    "    R3  a  a  a  a\n";
// Starts with an empty line because it is appended directly to the chase text. The components'
// covers hold dependencies the input never states: B -> A in R1 follows from B -> C, C -> D and D
// -> A, which is why {A} and {B} are both keys there.
std::string const kRingVizsga =
    "\n"
    "Kulcsok és normálformák:\n"
    "  séma (U): A, B, C, D\n"
    "  kulcsok (mind a 4): {A}, {B}, {C}, {D}\n"
    "  elsődleges attribútumok: A, B, C, D\n"
    "  minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):\n"
    "    A -> B\n"
    "    B -> C\n"
    "    C -> D\n"
    "    D -> A\n"
    "  kanonikus fedés (a minimálisból: azonos bal oldalak összevonva):\n"
    "    A -> B\n"
    "    B -> C\n"
    "    C -> D\n"
    "    D -> A\n"
    "  R1: fedés: B -> A; A -> B; kulcsok (mind a 2): {A}, {B}\n"
    "      R1 BCNF-ben van.\n"
    "  R2: fedés: C -> B; B -> C; kulcsok (mind a 2): {B}, {C}\n"
    "      R2 BCNF-ben van.\n"
    "  R3: fedés: D -> C; C -> D; kulcsok (mind a 2): {C}, {D}\n"
    "      R3 BCNF-ben van.\n";
// The ring's report with --lost-only --lang en.
std::string const kRingCsakElveszettAngolul =
    "Lost dependencies (of 4):\n"
    "  none\n"
    "\n"
    "Summary: 3 components, 4 dependencies, 0 lost\n"
    "Verdict: függőségőrző (dependency-preserving)\n"
    "\n"
    "Join (chase): lossless\n"
    "  the row of R1 became all a\n";
// Keeps its one dependency inside A,B while the two components share no name, so preservation
// holds and the join fails. It tells the two verdicts apart.
std::string const kVesztesegesOrzo = "A,B\nC,D\n\nA->B\n";
// No chase step applies: A->B needs two rows that agree on A, and the column holds a and b2, so
// the starting tableau is also the final one. Two cases expect this same text and differ in exit
// status alone: 0 by default, 1 with --lossless-status.
std::string const kVesztesegesOrzoKimenet =
    "Lost dependencies (of 1):\n"
    "  none\n"
    "\n"
    "Summary: 2 components, 1 dependency, 0 lost\n"
    "Verdict: függőségőrző (dependency-preserving)\n"
    "\n"
    "Join (chase): lossy\n"
    "  no row became all a; the final tableau:\n"
    "        A   B   C   D\n"
    "    R1  a   a   b1  b1\n"
    "    R2  b2  b2  a   a\n"
    "    ⋈   a   a   a   a\n"
    "  counterexample: the final tableau as a relation (a and the b's as "
    "values) satisfies every dependency, but joining its projections onto the "
    "components gives the row that is a everywhere (⋈), which it does not "
    "hold.\n"
    "  two components: R1 ∩ R2 = {}, its closure {} contains neither "
    "R1 \\ R2 = {A, B} nor R2 \\ R1 = {C, D}\n";
// A chain of three names over two components, with only its lost
// dependencies (none) and the join.
std::string const kLanc = "A,B\nB,C\n\nA->B\nB->C\nC->A\n";
// The closure is listed in the order names join it: B, then C by B->C, then A by C->A. It contains
// A, the only name of R1 outside R2, and that makes the two-component join lossless.
std::string const kLancCsakElveszett =
    "Lost dependencies (of 3):\n"
    "  none\n"
    "\n"
    "Summary: 2 components, 3 dependencies, 0 lost\n"
    "Verdict: függőségőrző (dependency-preserving)\n"
    "\n"
    "Join (chase): lossless\n"
    "  the row of R1 became all a\n"
    "  two components: R1 ∩ R2 = {B}, its closure {B, C, A} contains "
    "R1 \\ R2 = {A}\n";
// The report on an input with no names and no components (an empty file,
// a lone line end), as text and as JSON.
std::string const kUresKimenet =
    "Felbontás: 0 komponens\n"
    "\n"
    "Függőségek: 0\n"
    "\n"
    "Összegzés: 0 komponens, 0 függőség, ebből 0 elveszett\n"
    "Ítélet: függőségőrző\n"
    "\n"
    "Összekapcsolás (tabló-módszer): veszteségmentes\n"
    "  nincs egyetlen név sem: nincs mit összekapcsolni, így semmi sem vész "
    "el\n"
    "\n"
    "Kulcsok és normálformák:\n"
    "  séma (U): ∅\n"
    "  kulcs: {}\n"
    "  elsődleges attribútumok: nincs\n"
    "  minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):\n"
    "    nincs (csak triviális függőségek vannak)\n";
// The keys list is [[]], one key that is the empty set, which differs from a list with no keys.
// The join is lossless yet lossless_row is null, because there is no row to name. The last members
// are null and not_computed stays empty, so null here means nothing to repair rather than a budget
// that ran out.
std::string const kUresJson =
    "{\n\"format\": 2,\n\"preserved\": true,\n"
    "\"verdict\": \"függőségőrző\",\n\"encoding\": \"utf-8\",\n"
    "\"components\": [\n],\n\"dependencies\": [\n],\n\"lost\": 0,\n"
    "\"suggestion\": [\n],\n\"suggestion_checked\": true,\n"
    "\"lossless\": true,\n\"lossless_row\": null,\n\"uncovered\": [],\n"
    "\"tableau\": null,\n\"chase\": null,\n\"schema\": [],\n"
    "\"keys\": {\"keys\": [[]], \"complete\": true},\n\"prime\": [],\n"
    "\"minimal_cover\": [],\n\"canonical_cover\": [],\n"
    "\"repair_needed\": false,\n"
    "\"suggestion_key\": null,\n\"synthesis_3nf\": null,\n"
    "\"bcnf_decomposition\": null,\n\"not_computed\": []\n}\n";
// The ring as a textbook prints it, and how the report opens on it.
std::string const kRingTankonyv =
    "R1(A, B); R2(B, C); R3(C, D)\nF = {A → B, B → C, C → D, D → A}\n";
std::string const kRingOlvasat =
    "  1: A,B\n"
    "  2: B,C\n"
    "  3: C,D\n"
    "  4:\n"
    "  5: A->B\n"
    "  6: B->C\n"
    "  7: C->D\n"
    "  8: D->A\n"
    "No schema stated: every relation is a component (R1, R2, R3), and the "
    "schema is every name.\n"
    "\n";
// Must stay below kRingOlvasat. Both strings are built at run time before the tests start, in the
// order they are defined in this file, so reading the other one earlier would use a string not yet
// constructed.
std::string const kRingOlvasatAngolul =
    "Read as textbook notation, in the input format (the report's line "
    "numbers refer to these lines):\n" +
    kRingOlvasat;
// The accented letters are single Windows-1250 bytes. As UTF-8 the text is invalid, since \xE1
// would need continuation bytes and is followed by r. A \x escape takes in every hex digit after
// it; here each one is followed by a letter outside a to f, and a changed name that breaks this
// needs its literal split.
std::string const kVaros =
    "v\xE1ros,ir\xE1ny\xEDt\xF3sz\xE1m\n\nir\xE1ny\xEDt\xF3sz\xE1m->v\xE1ros\n";

// Adds to the directory fixture the means to start the program and to put the directory's path
// into expected messages. Tests reach the program through its arguments, input files, standard
// input and output, not through its functions.
class MagyarazTest : public TesztMappaTest {
 protected:
  // An omitted bemenet is an empty optional, which is not the same as an empty string: the string
  // gives the program an input that ends at once. A test that wants empty standard input has to
  // pass "".
  static Futas Indit(std::vector<std::string> const& args,
                     std::optional<std::string> const& bemenet = {}) {
    return Futtat(FUGGORZO_MAGYARAZ, args, bemenet);
  }

  // `s` with every {dir} replaced by the test's directory.
  std::string Helyettesit(std::string s) const {
    // The directory differs from run to run, so the expected messages carry the marker and get the
    // real path just before the comparison.
    std::string const jel = "{dir}", dir = dir_.u8string();
    // After a replacement the search goes on behind the inserted path, so a path that itself
    // contained the marker would not be expanded again and the loop ends. With a six-character
    // directory and the marker found at 1, the next search starts at 7.
    for (std::size_t i = 0; (i = s.find(jel, i)) != std::string::npos;
         i += dir.size())
      s.replace(i, jel.size(), dir);
    return s;
  }
};

// One run of the program with all that it must produce. The table fills the fields by position, so
// moving or inserting a field shifts the meaning of the rows below.
struct MagyarazEset {
  // Becomes the last part of the test's name, so GoogleTest requires it to be unique in the table
  // and made of ASCII letters, digits and underscores.
  char const* nev;
  std::vector<std::string> argumentumok;  // "{dir}/x" is x in the test dir
  // An empty string is still a file, one of zero bytes, as EmptyInput uses it. With {} no file is
  // written at all, and naming in.txt in the arguments would then test a missing input.
  std::optional<std::string> fajl;        // {dir}/in.txt, if any
  std::optional<std::string> bemenet;     // standard input, if any
  // Written with plain \n; the test passes it through Sorvegek before comparing. It is compared
  // without expanding {dir}, so a marker here would be taken literally.
  std::string kimenet;
  // Unlike the output, this has {dir} expanded before the comparison, because the messages quote
  // the path they were given. It is empty for the runs that succeed, including those that end with
  // status 1.
  std::string hibak;
  // In the table 0 stands for a preserving decomposition and for help, version and translation
  // runs. 1 means a lost dependency or, with --lossless-status, a lossy join. 2 goes with a
  // message on standard error and nothing on standard output.
  int kilepes;
};

// Takes the parameter through WithParamInterface since MagyarazTest already brings in
// testing::Test. TestWithParam would bring in a second copy of that base.
class MagyarazTablaTest : public MagyarazTest,
                          public ::testing::WithParamInterface<MagyarazEset> {};

// Runs one row of the table. The three results are checked with EXPECT, so a wrong output still
// shows the message and the status that came with it, which usually explain it.
TEST_P(MagyarazTablaTest, OutputErrorsAndStatus) {
  MagyarazEset const& e = GetParam();
  // The file has to exist before the program starts. The test is whether the optional holds a
  // value, so an empty string is written too.
  if (e.fajl) Kiir(P("in.txt"), *e.fajl);
  // Without input of its own, standard input is empty rather than ours.
  Futas const f =
      Indit(Argumentumok(e.argumentumok), e.bemenet ? e.bemenet : "");
  EXPECT_EQ(f.kimenet, Sorvegek(e.kimenet));
  // The path goes in first and the line ends are adapted afterwards, over the whole message.
  EXPECT_EQ(f.hibak, Sorvegek(Helyettesit(e.hibak)));
  EXPECT_EQ(f.kilepes, e.kilepes);
}

// The argument list for rows that read the file and set no option, so they also check the
// defaults: the input format, Hungarian text and a guessed encoding.
std::vector<std::string> const kBe = {"{dir}/in.txt"};

// Rows copy the strings defined above while the array is initialized, so those constants must stay
// before it. To check a traced step by hand, take the names of Z that lie in the component, close
// them under all dependencies and keep what the component holds. For Z = {City, Street}, R1 sees
// Street and R2 sees City, neither determines anything more, and Zip is therefore reported
// missing. The line numbers in the expected text count the empty separator line.
MagyarazEset const kMagyarazEsetek[] = {
    {"RingFromStandardInput",
     {},
     {},
     kRing,
     "Felbontás: 3 komponens\n"
     "  R1 (1. sor): A, B\n"
     "  R2 (2. sor): B, C\n"
     "  R3 (3. sor): C, D\n"
     "\n"
     "Függőségek: 4\n"
     "  1. A -> B (5. sor): megmarad, az R1 komponensben\n"
     "  2. B -> C (6. sor): megmarad, az R2 komponensben\n"
     "  3. C -> D (7. sor): megmarad, az R3 komponensben\n"
     "  4. D -> A (8. sor): megmarad, 3 lépésben\n"
     "       Z = {D}\n"
     "       R3 hozzáadja: C, mert a komponensben teljesül D -> C (D -> A; "
     "A -> B; B -> C); Z = {D, C}\n"
     "       R2 hozzáadja: B, mert a komponensben teljesül C -> B (C -> D; "
     "D -> A; A -> B); Z = {D, C, B}\n"
     "       R1 hozzáadja: A, mert a komponensben teljesül B -> A (B -> C; "
     "C -> D; D -> A); Z = {D, C, B, A}\n"
     "\n"
     "Összegzés: 3 komponens, 4 függőség, ebből 0 elveszett\n"
     "Ítélet: függőségőrző\n"
     "\n"
     "Összekapcsolás (tabló-módszer): veszteségmentes\n"
     "  az R1 sora csupa a lett\n" +
         kRingKerges + kRingVizsga,
     "",
     0},
    // --trace: every step of the sweeps, as they went.
    {"RingTracedFromStandardInput",
     {"--trace"},
     {},
     kRing,
     "Felbontás: 3 komponens\n"
     "  R1 (1. sor): A, B\n"
     "  R2 (2. sor): B, C\n"
     "  R3 (3. sor): C, D\n"
     "\n"
     "Függőségek: 4\n"
     "  1. A -> B (5. sor): megmarad, az R1 komponensben\n"
     "  2. B -> C (6. sor): megmarad, az R2 komponensben\n"
     "  3. C -> D (7. sor): megmarad, az R3 komponensben\n"
     "  4. D -> A (8. sor): megmarad, 3 lépésben\n"
     "       Z = {D}\n"
     "       R3 hozzáadja: C\n"
     "       R2 hozzáadja: B\n"
     "       R1 hozzáadja: A\n"
     "\n"
     "Összegzés: 3 komponens, 4 függőség, ebből 0 elveszett\n"
     "Ítélet: függőségőrző\n"
     "\n"
     "Összekapcsolás (tabló-módszer): veszteségmentes\n"
     "  az R1 sora csupa a lett\n" +
         kRingKerges + kRingVizsga,
     "",
     0},
    {"DashIsStandardInput",
     {"-", "--lang", "en", "--lost-only"},
     {},
     kRing,
     kRingCsakElveszettAngolul,
     "",
     0},
    {"LostFromFileWithCrLfAndNoFinalLineEnd",
     {"--lang=en", "{dir}/in.txt"},
     "Street,Zip\r\nCity,Zip\r\n\r\nCity,Street->Zip\r\nZip->City",
     {},
     "Decomposition: 2 components\n"
     "  R1 (line 1): Street, Zip\n"
     "  R2 (line 2): City, Zip\n"
     "\n"
     "Dependencies: 2\n"
     "  1. City, Street -> Zip (line 4): LOST\n"
     "       final Z = {City, Street}\n"
     "       missing: Zip\n"
     "       counterexample: two rows that agree on Z and differ elsewhere:\n"
     "             Street  Zip  City\n"
     "         t1  1       1    1\n"
     "         t2  1       2    1\n"
     "       projected onto the components:\n"
     "         R1 = {Street, Zip}: t1 = (1, 1), t2 = (1, 2)\n"
     "         R2 = {City, Zip}: t1 = (1, 1), t2 = (1, 2)\n"
     "       Stored in the components, these two rows violate nothing that the "
     "components can check, yet their join violates City, Street -> Zip.\n"
     "  2. Zip -> City (line 5): kept, inside R2\n"
     "\n"
     "Summary: 2 components, 2 dependencies, 1 lost\n"
     "Verdict: nem függőségőrző (not dependency-preserving)\n"
     "\n"
     "Repair: add these components:\n"
     "  R3 = {City, Street, Zip} (for dependency 1)\n"
     "With them the decomposition is dependency-preserving (checked).\n"
     "\n"
     "Join (chase): lossless\n"
     "  the row of R1 became all a\n"
     "  the chase step by step, from the starting tableau:\n"
     "        Street  Zip  City\n"
     "    R1  a       a    b1\n"
     "    R2  b2      a    a\n"
     "  its steps (1):\n"
     "    1. Zip -> City: rows R1, R2 agree on Zip; column City: b1 → a\n"
     "  the final tableau:\n"
     "        Street  Zip  City\n"
     "    R1  a       a    a\n"
     "    R2  b2      a    a\n"
     "  two components: R1 ∩ R2 = {Zip}, its closure {Zip, City} contains R2 "
     "\\ R1 = {City}\n"
     "\n"
     "Keys and normal forms:\n"
     "  schema (U): Street, Zip, City\n"
     "  keys (all 2): {Street, Zip}, {Street, City}\n"
     "  prime names: Street, Zip, City\n"
     "  minimal cover (not unique; this one follows the input order):\n"
     "    Street, City -> Zip\n"
     "    Zip -> City\n"
     "  canonical cover (from the minimal one: equal left sides merged):\n"
     "    Street, City -> Zip\n"
     "    Zip -> City\n"
     "  R1: cover: none (only trivial dependencies); key: {Street, Zip}\n"
     "      R1 is in BCNF.\n"
     "  R2: cover: Zip -> City; key: {Zip}\n"
     "      R2 is in BCNF.\n"
     "\n"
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
     "synthesis keeps every one, at the price of S1 not in BCNF.\n"
     "\n"
     "Normalization:\n"
     "  U (the schema the repairs decompose):\n"
     "    Dependency-preserving BCNF decomposition: none exists: every "
     "lossless BCNF decomposition loses a dependency (searched among the "
     "subsets); the 3NF synthesis keeps them all.\n",
     "",
     1},
    {"Windows1250ShownAsUtf8",
     kBe,
     kVaros,
     {},
     "Felbontás: 1 komponens\n"
     "  R1 (1. sor): város, irányítószám\n"
     "\n"
     "Függőségek: 1\n"
     "  triviális: egyetlen komponens, amely minden nevet tartalmaz, így "
     "minden függőség megmarad benne\n"
     "\n"
     "Összegzés: 1 komponens, 1 függőség, ebből 0 elveszett\n"
     "Ítélet: függőségőrző\n"
     "\n"
     "Összekapcsolás (tabló-módszer): veszteségmentes\n"
     "  triviális: egyetlen komponens, amely minden nevet tartalmaz\n"
     "\n"
     "Kulcsok és normálformák:\n"
     "  séma (U): város, irányítószám\n"
     "  kulcs: {irányítószám}\n"
     "  elsődleges attribútumok: irányítószám\n"
     "  minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):\n"
     "    irányítószám -> város\n"
     "  kanonikus fedés (a minimálisból: azonos bal oldalak összevonva):\n"
     "    irányítószám -> város\n"
     "  R1: fedés: irányítószám -> város; kulcs: {irányítószám}\n"
     "      R1 BCNF-ben van.\n",
     "",
     0},
    {"ForcedUtf8ReplacesWhatIsNot",
     {"{dir}/in.txt", "--encoding", "utf-8"},
     "v\xE1r\n\n",
     {},
     "Felbontás: 1 komponens\n"
     "  R1 (1. sor): v\xEF\xBF\xBDr\n"
     "\n"
     "Függőségek: 0\n"
     "  triviális: egyetlen komponens, amely minden nevet tartalmaz, így "
     "minden függőség megmarad benne\n"
     "\n"
     "Összegzés: 1 komponens, 0 függőség, ebből 0 elveszett\n"
     "Ítélet: függőségőrző\n"
     "\n"
     "Összekapcsolás (tabló-módszer): veszteségmentes\n"
     "  triviális: egyetlen komponens, amely minden nevet tartalmaz\n"
     "\n"
     "Kulcsok és normálformák:\n"
     "  séma (U): v\xEF\xBF\xBDr\n"
     "  kulcs: {v\xEF\xBF\xBDr}\n"
     "  elsődleges attribútumok: v\xEF\xBF\xBDr\n"
     "  minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):\n"
     "    nincs (csak triviális függőségek vannak)\n"
     "  R1: fedés: nincs (csak triviális függőségek vannak); kulcs: "
     "{v\xEF\xBF\xBDr}\n"
     "      R1 BCNF-ben van.\n",
     "",
     0},
    {"ForcedWindows1250",
     {"--encoding=windows-1250", "{dir}/in.txt"},
     "\xC5\x91\n\n",
     {},
     "Felbontás: 1 komponens\n"
     "  R1 (1. sor): Ĺ‘\n"
     "\n"
     "Függőségek: 0\n"
     "  triviális: egyetlen komponens, amely minden nevet tartalmaz, így "
     "minden függőség megmarad benne\n"
     "\n"
     "Összegzés: 1 komponens, 0 függőség, ebből 0 elveszett\n"
     "Ítélet: függőségőrző\n"
     "\n"
     "Összekapcsolás (tabló-módszer): veszteségmentes\n"
     "  triviális: egyetlen komponens, amely minden nevet tartalmaz\n"
     "\n"
     "Kulcsok és normálformák:\n"
     "  séma (U): Ĺ‘\n"
     "  kulcs: {Ĺ‘}\n"
     "  elsődleges attribútumok: Ĺ‘\n"
     "  minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):\n"
     "    nincs (csak triviális függőségek vannak)\n"
     "  R1: fedés: nincs (csak triviális függőségek vannak); kulcs: {Ĺ‘}\n"
     "      R1 BCNF-ben van.\n",
     "",
     0},
    // No names and no components: nothing to join, so the join loses
    // nothing, and there is nothing to repair.
    {"EmptyInput", kBe, "", {}, kUresKimenet, "", 0},
    {"LoneLineEnd", {"--lossless-status"}, {}, "\n", kUresKimenet, "", 0},
    {"EmptyInputInEnglish",
     {"--lang", "en", "{dir}/in.txt"},
     "",
     {},
     "Decomposition: 0 components\n"
     "\n"
     "Dependencies: 0\n"
     "\n"
     "Summary: 0 components, 0 dependencies, 0 lost\n"
     "Verdict: függőségőrző (dependency-preserving)\n"
     "\n"
     "Join (chase): lossless\n"
     "  there are no names: nothing to join, so nothing is lost\n"
     "\n"
     "Keys and normal forms:\n"
     "  schema (U): ∅\n"
     "  key: {}\n"
     "  prime names: none\n"
     "  minimal cover (not unique; this one follows the input order):\n"
     "    none (only trivial dependencies)\n",
     "",
     0},
    {"EmptyInputAsJson", {"--json", "{dir}/in.txt"}, "", {}, kUresJson, "", 0},
    {"LoneLineEndAsJson",
     {"--json", "--lossless-status"},
     {},
     "\n",
     kUresJson,
     "",
     0},
    // --lossless-status: 0 only when preserving and lossless.
    {"LosslessStatusBothHold",
     {"--lossless-status", "--lang", "en", "--lost-only"},
     {},
     kRing,
     kRingCsakElveszettAngolul,
     "",
     0},
    {"PreservingButLossy",
     {"--lang", "en", "--lost-only"},
     {},
     kVesztesegesOrzo,
     kVesztesegesOrzoKimenet,
     "",
     0},
    {"PreservingButLossyWithLosslessStatus",
     {"--lang", "en", "--lost-only", "--lossless-status"},
     {},
     kVesztesegesOrzo,
     kVesztesegesOrzoKimenet,
     "",
     1},
    {"LostButLosslessWithLosslessStatus",
     {"--lossless-status", "--json"},
     {},
     "A\n\nA->B\n",
     "{\n\"format\": 2,\n\"preserved\": false,\n"
     "\"verdict\": \"nem függőségőrző\",\n\"encoding\": \"utf-8\",\n"
     "\"components\": [\n  {\"index\": 1, \"line\": 1, \"name\": null, "
     "\"names\": [\"A\"], \"cover\": [], \"keys\": {\"keys\": [[\"A\"]], "
     "\"complete\": true}, \"normal_form\": \"BCNF\", \"violation\": null, "
     "\"violations\": [], \"violations_not_listed\": 0, "
     "\"contained_in\": null}\n],\n"
     "\"dependencies\": [\n  {\"index\": 1, \"line\": 3, \"left\": [\"A\"], "
     "\"right\": [\"B\"], \"preserved\": false, \"how\": \"steps\", "
     "\"z\": [\"A\"], \"missing\": [\"B\"], \"counterexample\": "
     "{\"equal\": [\"A\"], \"different\": [\"B\"]}}\n],\n"
     "\"lost\": 1,\n\"suggestion\": [\n  {\"name\": \"R2\", \"names\": "
     "[\"A\", \"B\"], "
     "\"for\": [1], \"normal_form\": \"BCNF\"}\n],\n"
     "\"suggestion_checked\": true,\n"
     "\"lossless\": false,\n\"lossless_row\": null,\n"
     "\"uncovered\": [\"B\"],\n\"tableau\": [\n  [\"a\", \"b1\"]\n],\n"
     "\"a_counts\": [1],\n"
     "\"chase\": [],\n"
     "\"schema\": [\"A\", \"B\"],\n"
     "\"keys\": {\"keys\": [[\"A\"]], \"complete\": true},\n"
     "\"prime\": [\"A\"],\n"
     "\"minimal_cover\": [\n  {\"left\": [\"A\"], \"right\": [\"B\"]}\n],\n"
     "\"canonical_cover\": [\n  {\"left\": [\"A\"], \"right\": [\"B\"]}\n],\n"
     "\"repair_needed\": true,\n\"suggestion_key\": null,\n"
     "\"synthesis_3nf\": {\"components\": [[\"A\", \"B\"]], "
     "\"component_names\": [\"S1\"],\n"
     "  \"lossless\": true, \"preserving\": true, \"normal_forms\": "
     "[\"BCNF\"], \"lost\": [], \"key_component\": null,\n"
     "  \"lost_derivations\": []},\n"
     "\"bcnf_decomposition\": {\"components\": [[\"A\", \"B\"]], "
     "\"component_names\": [\"B1\"],\n"
     "  \"lossless\": true, \"preserving\": true, \"normal_forms\": "
     "[\"BCNF\"], \"lost\": [],\n"
     "  \"lost_derivations\": []},\n"
     "\"not_computed\": []\n}\n",
     "",
     1},
    // Textbook notation: the translation, then the report on it.
    {"TextbookNotation",
     {"--notation", "textbook", "--lang", "en", "--lost-only"},
     {},
     kRingTankonyv,
     kRingOlvasatAngolul + kRingCsakElveszettAngolul,
     "",
     0},
    {"AutoFindsTextbookMarks",
     {"--notation=auto", "--lang", "en", "--lost-only", "{dir}/in.txt"},
     kRingTankonyv,
     {},
     kRingOlvasatAngolul + kRingCsakElveszettAngolul,
     "",
     0},
    {"AutoKeepsTheInputFormat",
     {"--notation", "auto", "--lang", "en", "--lost-only"},
     {},
     kRing,
     kRingCsakElveszettAngolul,
     "",
     0},
    {"NotationFileIsTheDefault",
     {"--notation", "file", "--lang", "en", "--lost-only"},
     {},
     kRing,
     kRingCsakElveszettAngolul,
     "",
     0},
    {"AsFile",
     {"--notation", "textbook", "--as-file"},
     {},
     "R(A, B, C, D, E)\nρ = {R1(A, B), R2(B, C, D)}\nF = {AB → C, C ↔ D}\n",
     "A,B\nB,C,D\n\nA,B->C\nC->D\nD->C\nE->\n",
     "",
     0},
    {"AutoAsFileKeepsTheInputFormat",
     {"--notation", "auto", "--as-file", "{dir}/in.txt"},
     kRing,
     {},
     kRing,
     "",
     0},
    {"TextbookPreambleWithWarning",
     {"--notation", "textbook", "--lost-only"},
     {},
     "R = ABC\nρ = (AB, BC)\nF = {B → C}\n",
     "Tankönyvi jelölésként olvasva, a bemeneti formátumban (a jelentés "
     "sorszámai ezekre a sorokra utalnak):\n"
     "  1: A,B\n"
     "  2: B,C\n"
     "  3:\n"
     "  4: B->C\n"
     "Sémaként olvasva: R(A, B, C); komponensekként: {A, B}, {B, C}.\n"
     "A több betűs futamok betűnként olvasva (AB = A, B), a tankönyvi szokás "
     "szerint, mert minden név egy betű.\n"
     "\n"
     "Elveszett függőségek (összesen 1 függőségből):\n"
     "  nincs\n"
     "\n"
     "Összegzés: 2 komponens, 1 függőség, ebből 0 elveszett\n"
     "Ítélet: függőségőrző\n"
     "\n"
     "Összekapcsolás (tabló-módszer): veszteségmentes\n"
     "  az R1 sora csupa a lett\n"
     "  két komponens: R1 ∩ R2 = {B}, lezárása {B, C}, ami tartalmazza "
     "R2 \\ R1 = {C} halmazt\n",
     "",
     0},
    {"NotationError",
     {"--notation", "textbook", "{dir}/in.txt"},
     "R(A, B)\nA -> B # C\n",
     {},
     "",
     "fuggorzo-magyaraz: 2:8: unexpected character '#'\n",
     2},
    {"NotationErrorAsFile",
     {"--as-file", "--notation", "auto"},
     {},
     "F = {A → B,\n",
     "",
     "fuggorzo-magyaraz: 1:5: unclosed '{'\n",
     2},
    {"AsFileNeedsTranslation",
     {"--as-file", "{dir}/in.txt"},
     kRing,
     {},
     "",
     "fuggorzo-magyaraz: option '--as-file' needs '--notation textbook' or "
     "'auto' (see --help)\n",
     2},
    // --closure: X⁺ step by step after the report, in the input's names;
    // "" is the empty set.
    {"ClosuresStepByStep",
     {"--lang", "en", "--lost-only", "--closure", "B", "--closure="},
     {},
     kLanc,
     kLancCsakElveszett +
         "\n"
         "Closures:\n"
         "  {B}⁺ = {A, B, C}\n"
         "    1. B -> C (line 5): adds C\n"
         "    2. C -> A (line 6): adds A\n"
         "  {}⁺ = {}\n"
         "    no dependency's left side lies in it: nothing to add\n",
     "",
     0},
    {"ClosuresInHungarian",
     {"--lost-only", "--closure", "A,C", "{dir}/in.txt"},
     kLanc,
     {},
     "Elveszett függőségek (összesen 3 függőségből):\n"
     "  nincs\n"
     "\n"
     "Összegzés: 2 komponens, 3 függőség, ebből 0 elveszett\n"
     "Ítélet: függőségőrző\n"
     "\n"
     "Összekapcsolás (tabló-módszer): veszteségmentes\n"
     "  az R1 sora csupa a lett\n"
     "  két komponens: R1 ∩ R2 = {B}, lezárása {B, C, A}, ami tartalmazza "
     "R1 \\ R2 = {A} halmazt\n"
     "\n"
     "Lezárások:\n"
     "  {A, C}⁺ = {A, B, C}\n"
     "    1. A -> B (4. sor): hozzáadja: B\n",
     "",
     0},
    {"ClosuresAsJson",
     {"--lost-only", "--json", "--closure", "A,C"},
     {},
     kLanc,
     "{\n\"format\": 2,\n\"preserved\": true,\n"
     "\"verdict\": \"függőségőrző\",\n\"encoding\": \"utf-8\",\n"
     "\"components\": [\n"
     "  {\"index\": 1, \"line\": 1, \"name\": null, \"names\": [\"A\", "
     "\"B\"]},\n"
     "  {\"index\": 2, \"line\": 2, \"name\": null, \"names\": [\"B\", "
     "\"C\"]}\n"
     "],\n\"dependencies\": [\n],\n\"lost\": 0,\n\"suggestion\": [\n],\n"
     "\"suggestion_checked\": true,\n\"lossless\": true,\n"
     "\"lossless_row\": 1,\n\"uncovered\": [],\n"
     "\"tableau\": [\n  [\"a\", \"a\", \"a\"],\n  [\"a\", \"a\", \"a\"]\n],\n"
     "\"chase\": [\n"
     "  {\"dependency\": 2, \"left\": [\"B\"], \"right\": [\"C\"], \"rows\": "
     "[1, 2], \"column\": \"C\", \"from\": [\"b1\"], \"to\": \"a\"},\n"
     "  {\"dependency\": 3, \"left\": [\"C\"], \"right\": [\"A\"], \"rows\": "
     "[1, 2], \"column\": \"A\", \"from\": [\"b2\"], \"to\": \"a\"}\n"
     "],\n"
     "\"two_component_reason\": {\"intersection\": [\"B\"], \"closure\": "
     "[\"B\", \"C\", \"A\"], \"determines\": 1},\n"
     "\"closures\": [\n"
     "  {\"of\": [\"A\", \"C\"], \"closure\": [\"A\", \"B\", \"C\"], "
     "\"steps\": [{\"dependency\": 1, \"line\": 4, \"left\": [\"A\"], "
     "\"right\": [\"B\"], \"adds\": [\"B\"]}]}\n"
     "]\n}\n",
     "",
     0},
    // A name is taken byte for byte, as a component line takes it: " B"
    // is no name of the input. Nothing is written before the message.
    {"ClosureOfAnUnknownName",
     {"--closure", "A, B", "{dir}/in.txt"},
     kLanc,
     {},
     "",
     "fuggorzo-magyaraz: unknown name ' B' in --closure 'A, B' (see "
     "--help)\n",
     2},
    {"ClosureWithoutValue",
     {"{dir}/in.txt", "--closure"},
     kLanc,
     {},
     "",
     "fuggorzo-magyaraz: option '--closure' needs a value (see --help)\n",
     2},
    {"ClosureInFormatOne",
     {"--json", "--format", "1", "--closure", "A"},
     {},
     kLanc,
     "",
     "fuggorzo-magyaraz: option '--closure' needs '--format 2' (see "
     "--help)\n",
     2},
    // With textbook notation, as the exercise writes a set: AB is A, B.
    {"ClosureInTheExercisesNames",
     {"--notation", "textbook", "--lost-only", "--lang", "en", "--closure",
      "{B, C}", "--closure", "AB"},
     {},
     "R(A, B, C)\nF = {AB → C, C → A}\n",
     "Read as textbook notation, in the input format (the report's line "
     "numbers refer to these lines):\n"
     "  1: A,B,C\n"
     "  2:\n"
     "  3: A,B->C\n"
     "  4: C->A\n"
     "One relation: R(A, B, C) is the schema and the decomposition's only "
     "component.\n"
     "Runs of several letters read letter by letter (AB = A, B), the "
     "textbook convention, since every name is a single letter.\n"
     "\n"
     "Lost dependencies (of 2):\n"
     "  none\n"
     "\n"
     "Summary: 1 component, 2 dependencies, 0 lost\n"
     "Verdict: függőségőrző (dependency-preserving)\n"
     "\n"
     "Join (chase): lossless\n"
     "  trivial: a single component, which holds every name\n"
     "\n"
     "Closures:\n"
     "  {B, C}⁺ = {A, B, C}\n"
     "    1. C -> A (line 4): adds A\n"
     "  {A, B}⁺ = {A, B, C}\n"
     "    1. A, B -> C (line 3): adds C\n",
     "",
     0},
    {"ClosureOfALetterTheExerciseLacks",
     {"--notation", "textbook", "--closure", "CD"},
     {},
     "R(A, B, C)\nF = {AB → C, C → A}\n",
     "",
     "fuggorzo-magyaraz: unknown name 'D' in --closure 'CD' (see --help)\n",
     2},
    {"Help", {"--help"}, {}, {}, Sugo(), "", 0},
    {"ShortHelp", {"-h", "{dir}/none.txt"}, {}, {}, Sugo(), "", 0},
    {"Version",
     {"--version"},
     {},
     {},
     "fuggorzo-magyaraz " FUGGORZO_VERZIO "\n",
     "",
     0},
    {"UnknownOption",
     {"--frobnicate", "{dir}/in.txt"},
     kRing,
     {},
     "",
     "fuggorzo-magyaraz: unknown option '--frobnicate' (see --help)\n",
     2},
    {"SecondInput",
     {"{dir}/in.txt", "{dir}/in.txt"},
     kRing,
     {},
     "",
     "fuggorzo-magyaraz: only one INPUT may be given, got also "
     "'{dir}/in.txt' (see --help)\n",
     2},
    {"BadLanguage",
     {"--lang", "de", "{dir}/in.txt"},
     kRing,
     {},
     "",
     "fuggorzo-magyaraz: invalid value 'de' for '--lang' (hu or en) (see "
     "--help)\n",
     2},
    // The same document as the text, in Markdown: headings, nested items,
    // tables, the verdict in bold.
    {"MarkdownLostOnly",
     {"--output", "markdown", "--lang", "en", "--lost-only", "{dir}/in.txt"},
     "A,B\nB,C\n\nA->C\n",
     {},
     "### Lost dependencies (of 1):\n"
     "\n"
     "- **1.** A → C (line 4): LOST\n"
     "  - final Z = {A}\n"
     "  - missing: C\n"
     "  - counterexample: two rows that agree on Z and differ elsewhere:\n"
     "\n"
     "    |  | A | B | C |\n"
     "    | --- | --- | --- | --- |\n"
     "    | t1 | 1 | 1 | 1 |\n"
     "    | t2 | 1 | 2 | 2 |\n"
     "  - projected onto the components:\n"
     "    - R1 = {A, B}: t1 = (1, 1), t2 = (1, 2)\n"
     "    - R2 = {B, C}: t1 = (1, 1), t2 = (2, 2)\n"
     "  - Stored in the components, these two rows violate nothing that the "
     "components can check, yet their join violates A → C.\n"
     "\n"
     "Summary: 2 components, 1 dependency, 1 lost\n"
     "\n"
     "Verdict: **nem függőségőrző (not dependency-preserving)**\n"
     "\n"
     "### Repair: add these components:\n"
     "\n"
     "- R3 = {A, C} (for dependency 1)\n"
     "\n"
     "With them the decomposition is dependency-preserving (checked).\n"
     "\n"
     "### Join (chase): lossy\n"
     "\n"
     "- no row became all a; the final tableau:\n"
     "\n"
     "  |  | A | B | C |\n"
     "  | --- | --- | --- | --- |\n"
     "  | R1 | a | a | b1 |\n"
     "  | R2 | b2 | a | a |\n"
     "  | ⋈ | a | a | a |\n"
     "- counterexample: the final tableau as a relation (a and the b's as "
     "values) satisfies every dependency, but joining its projections onto the "
     "components gives the row that is a everywhere (⋈), which it does not "
     "hold.\n"
     "- two components: R1 ∩ R2 = {B}, its closure {B} contains neither R1 "
     "\\\\ R2 = {A} nor R2 \\\\ R1 = {C}\n",
     "",
     1},
    {"BadOutput",
     {"--output", "html", "{dir}/in.txt"},
     kRing,
     {},
     "",
     "fuggorzo-magyaraz: invalid value 'html' for '--output' (text, markdown, "
     "latex or json) (see --help)\n",
     2},
    {"MissingInput",
     {"{dir}/none.txt"},
     {},
     {},
     "",
     "fuggorzo-magyaraz: cannot open '{dir}/none.txt'\n",
     2},
    {"InputIsADirectory",
     {"{dir}"},
     {},
     {},
     "",
     "fuggorzo-magyaraz: '{dir}' is a directory\n",
     2},
#ifndef _WIN32
    // Opens, then fails at the first read with an I/O error.
    {"ReadFails",
     {"/proc/self/mem"},
     {},
     {},
     "",
     "fuggorzo-magyaraz: cannot read '/proc/self/mem'\n",
     2},
#endif
};

// Makes one test of every row, named like Runs/MagyarazTablaTest.OutputErrorsAndStatus/AsFile, so
// a single case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Runs, MagyarazTablaTest, ValuesIn(kMagyarazEsetek),
                         [](auto const& i) {
                           // The row's own name replaces the index GoogleTest would use, so adding
                           // a row in the middle does not rename the tests after it.
                           return std::string(i.param.nev);
                         });

// Checks the JSON through a real parser, which proves that quotes, backslashes, control characters
// and a zero byte come out escaped and read back as the same name.
TEST_F(MagyarazTest, JsonParsesAndKeepsAwkwardNames) {
  // The length 10 is needed because the text holds a zero byte: without it the string would end
  // there, after five characters. The count is q, quote, b, backslash, s, zero, n, \x01, \x1F and
  // the space, and it has to follow any change to the literal.
  std::string const furcsa = std::string("q\"b\\s\0n\x01\x1F ", 10);
  // The two commas in a row make an empty name between the awkward one and x, so the component has
  // three names. The name y appears in a dependency only.
  Kiir(P("in.txt"), furcsa + ",,x\n\n" + furcsa + "->x\nx->y\n");
  Futas const f = Indit({"--json", Ut("in.txt")});
  // The status is 1 because no component holds y, so x->y is lost.
  EXPECT_EQ(f.kilepes, 1);
  EXPECT_EQ(f.hibak, "");
  nlohmann::json const j = nlohmann::json::parse(f.kimenet);
  EXPECT_EQ(j["format"], 2);
  EXPECT_EQ(j["preserved"], false);
  EXPECT_EQ(j["components"][0]["names"],
            nlohmann::json::array({furcsa, "", "x"}));
  EXPECT_EQ(j["dependencies"][0]["left"][0], furcsa);
  EXPECT_EQ(j["dependencies"][1]["missing"][0], "y");
  // The suggested component joins both sides of the lost dependency, x from the left and y from
  // the right.
  EXPECT_EQ(j["suggestion"][0]["names"], nlohmann::json::array({"x", "y"}));
}

// Names but no components (only dependency lines): the join is lossy, as
// no row holds a name, and the text and the JSON both offer the repairs,
// whether a dependency is lost or none is.
TEST_F(MagyarazTest, NamesWithoutComponentsAreRepairedAlike) {
  // The empty first line ends the component list before it has begun. With A->B the dependency is
  // lost, as no component can hold it; with A-> the right side is empty, so nothing can be lost.
  // The assertions in the loop hold for both.
  for (std::string const be : {"\nA->B\n", "\nA->\n"}) {
    Futas const t = Indit({"--lang", "en"}, be);
    // The searched text spans two lines, so it goes through Sorvegek like a whole expected output
    // would. The report is streamed on failure since find alone tells nothing about what was
    // written.
    EXPECT_NE(
        t.kimenet.find(Sorvegek(std::string(
            "Join (chase): lossy\n  no components: the input gives "
            "dependencies only, so there is no decomposition to join\n"))),
        std::string::npos)
        << t.kimenet;
    EXPECT_NE(t.kimenet.find(Sorvegek(std::string("\nRepairs:\n"))),
              std::string::npos)
        << t.kimenet;
    // The names in B1 differ between the two inputs, so the search stops at the opening brace.
    EXPECT_NE(t.kimenet.find("    B1 = {"), std::string::npos) << t.kimenet;
    nlohmann::json const j =
        nlohmann::json::parse(Indit({"--json"}, be).kimenet);
    EXPECT_EQ(j["lossless"], false);
    EXPECT_EQ(j["repair_needed"], true);
    // Comparing with nullptr asks whether the member is JSON null, the value an uncomputed or
    // unneeded decomposition has.
    EXPECT_NE(j["bcnf_decomposition"], nullptr);
    // For A-> nothing is lost, so the status 1 can come only from the lossy join. This is the run
    // that shows --lossless-status looking at the join by itself.
    EXPECT_EQ(Indit({"--lossless-status"}, be).kilepes, 1) << be;
  }
}

// --limit bounds the keys, covers and normal forms: with one step each
// piece says it was not computed, in the text as in the JSON; --lost-only
// and format 1 have none of them.
// The schema's minimal cover, polynomial, has 64 times the limit: on a
// ring of 16 names with chords it still runs out.
TEST_F(MagyarazTest, LimitLeavesPiecesOutAndSaysSo) {
  // This input has to be large enough to exhaust even the schema's minimal cover, whose budget is
  // 64 steps when the limit is 1. The second half of the test replaces it with a smaller one.
  Kiir(P("in.txt"), KorlatosBemenet());
  Futas const szoveg = Indit({"--limit", "1", "--lang", "en", Ut("in.txt")});
  // Running out of budget is reported but is no error: the verdict does not depend on the pieces
  // left out, and the status stays that of a preserving decomposition.
  EXPECT_EQ(szoveg.kilepes, 0);
  EXPECT_NE(
      szoveg.kimenet.find(Sorvegek(std::string(
          "minimal cover (not unique; this one follows the input "
          "order):\n    not computed: the budget of 64 steps ran out\n"))),
      std::string::npos)
      << szoveg.kimenet;
  // The component's pieces have the plain limit, so the message says 1 where the schema's cover
  // says 64.
  EXPECT_NE(szoveg.kimenet.find(Sorvegek(std::string(
                "  R2: cover: not computed: the budget of 1 steps ran out; "
                "keys: not computed: the budget of 1 steps ran out\n"))),
            std::string::npos)
      << szoveg.kimenet;
  Futas const json = Indit({"--json", "--limit=1", Ut("in.txt")});
  nlohmann::json const j = nlohmann::json::parse(json.kimenet);
  EXPECT_EQ(j["minimal_cover"], nullptr);
  // A null member alone is ambiguous, since it can also mean that nothing was needed. A piece
  // dropped for its cost has to leave an entry in not_computed as well.
  EXPECT_FALSE(j["not_computed"].empty());
  // Overwrites the first input. Here the minimal cover fits into 64 steps while the keys do not
  // fit into 1, so the two budgets are seen to be separate.
  Kiir(P("in.txt"), "A,B,C,D\nA,B,C\n\nA,B->C\nC->D\nD->A\n");
  nlohmann::json const kicsi = nlohmann::json::parse(
      Indit({"--json", "--limit=1", Ut("in.txt")}).kimenet);
  // All three dependencies survive in the cover: none follows from the other two, and neither A
  // nor B alone determines C.
  EXPECT_EQ(kicsi["minimal_cover"].size(), 3U) << kicsi;
  EXPECT_EQ(kicsi["keys"], nullptr);
  // The same input without --limit, which shows that the omissions above came from the limit and
  // not from the input.
  Futas const teljes = Indit({"--json", Ut("in.txt")});
  EXPECT_EQ(nlohmann::json::parse(teljes.kimenet)["not_computed"],
            nlohmann::json::array());
  Futas const elveszett = Indit({"--lost-only", "--json", Ut("in.txt")});
  // The member has to be absent, not null, so contains is asked. Indexing a const document with a
  // missing key is undefined in nlohmann::json and could not tell the two apart.
  EXPECT_FALSE(nlohmann::json::parse(elveszett.kimenet).contains("keys"));
  Futas const regi = Indit({"--json", "--format", "1", Ut("in.txt")});
  EXPECT_FALSE(nlohmann::json::parse(regi.kimenet).contains("keys"));
  // No --lang is given, so the report is in Hungarian and the section would open with this word.
  // Searching for the English heading would pass whatever the program wrote.
  EXPECT_EQ(Indit({"--lost-only", Ut("in.txt")}).kimenet.find("Kulcsok"),
            std::string::npos);
}

// The JSON document `fajl` (on the input format) with the "reading" of
// `tankonyv` after its encoding, as the report on the exercise carries it.
std::string OlvasattalJson(std::string const& fajl,
                           std::string const& tankonyv) {
  // Reads the exercise by calling the reader directly. The expected reading thus comes from the
  // same functions a caller in C++ would use, and the test compares the program's document with
  // it.
  JelolesEredmeny const e = JelolestOlvas(tankonyv);
  std::string const kodolas =
      Sorvegek(std::string("\"encoding\": \"utf-8\",\n"));
  // The insertion point is just after the encoding line. The document must contain that line
  // exactly, with the platform's line end, so this works for reports whose encoding is utf-8.
  std::size_t const hol = fajl.find(kodolas) + kodolas.size();
  // The reading's text is asked for in Hungarian because the JSON runs compared with this are
  // started without --lang. The first part and the rest of the document are copied unchanged, so
  // any other difference shows in the comparison.
  return fajl.substr(0, hol) + "\"reading\": " +
         OlvasatJson(e.olvasat.value(),
                     OlvasatSzovege(e.olvasat.value(), Nyelv::kMagyar)) +
         Sorvegek(std::string(",\n")) + fajl.substr(hol);
}

// On a textbook exercise whose schema declares its names in the order
// they first appear and whose components have no names, the report after
// its opening section is the report on the same problem in the input
// format, in both languages, and the JSON document is that of the input
// format with how the exercise was read.
TEST_F(MagyarazTest, TextbookReportIsTheFileFormsAfterThePreamble) {
  // The schema lists Street, Zip, City, which is also the order in which the input format below
  // first mentions them. With another order the columns and name lists would differ and the two
  // reports could not be equal.
  std::string const tankonyv =
      "R(Street, Zip, City)\n"
      "ρ = {(Street, Zip), (City, Zip)}\n"
      "F = {City, Street → Zip; Zip → City}\n";
  std::string const fajl =
      "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n";
  // Shared by both languages, as the translated lines do not depend on --lang. It must stay in
  // step with the input format above, with the empty line shown as a bare number.
  std::string const sorok =
      "  1: Street,Zip\n  2: City,Zip\n  3:\n  4: City,Street->Zip\n"
      "  5: Zip->City\n";
  // Keyed by the value passed to --lang. Each text ends with the empty line that closes the
  // opening section, so the plain report can be appended as it is.
  std::map<std::string, std::string> const olvasat = {
      {"hu",
       "Tankönyvi jelölésként olvasva, a bemeneti formátumban (a jelentés "
       "sorszámai ezekre a sorokra utalnak):\n" +
           sorok +
           "Sémaként olvasva: R(Street, Zip, City); komponensekként: "
           "{Street, Zip}, {City, Zip}.\n"
           "A több betűs futamok egy-egy névként olvasva (AB egy név).\n\n"},
      {"en",
       "Read as textbook notation, in the input format (the report's line "
       "numbers refer to these lines):\n" +
           sorok +
           "Taken as the schema: R(Street, Zip, City); as the components: "
           "{Street, Zip}, {City, Zip}.\n"
           "Runs of several letters read as one name each (AB is one "
           "name).\n\n"}};
  for (auto const& [nyelv, eleje] : olvasat) {
    Futas const t =
        Indit({"--notation", "textbook", "--lang", nyelv}, tankonyv);
    Futas const f = Indit({"--lang", nyelv}, fajl);
    // City,Street->Zip is lost in this decomposition, so both forms must end with 1. Checking the
    // plain run first fixes the value that the textbook run is then compared with.
    EXPECT_EQ(f.kilepes, 1);
    EXPECT_EQ(t.kilepes, f.kilepes);
    EXPECT_EQ(t.hibak, "");
    // Only the expected opening goes through Sorvegek. The second part is output the program has
    // just written and already has the platform's line ends.
    EXPECT_EQ(t.kimenet, Sorvegek(eleje) + f.kimenet) << nyelv;
  }
  Futas const tj = Indit({"--notation", "auto", "--json"}, tankonyv);
  Futas const fj = Indit({"--json"}, fajl);
  // A byte comparison, so it also checks where the reading stands in the document and not just
  // that it is there.
  EXPECT_EQ(tj.kimenet, OlvasattalJson(fj.kimenet, tankonyv));
  EXPECT_EQ(tj.kilepes, fj.kilepes);
  // Format 1 does not carry the reading.
  Futas const t1 =
      Indit({"--notation", "auto", "--json", "--format", "1"}, tankonyv);
  // Equality with the plain run shows that a reader of format 1 sees no trace of the notation
  // used.
  EXPECT_EQ(t1.kimenet, Indit({"--json", "--format", "1"}, fajl).kimenet);
}

// A labelled decomposition of a declared schema: the report calls the
// components by the exercise's names (R1, R2, the same as the report's
// own here, so the text is the input format's after the opening section
// whether the reader names them or not), and the JSON says how the
// exercise was read and names each component as the reading does.
TEST_F(MagyarazTest, TextbookReportNamesTheComponentsAsTheExerciseDoes) {
  // AB in the dependency stands for two names, since every name here is one letter. The schema's
  // order A, B, C, D is again that of first appearance, which the whole-document comparison below
  // relies on.
  std::string const tankonyv =
      "R(A, B, C, D)\nρ = {R1(A, B), R2(B, C, D)}\nF = {AB → C, C → D, D → "
      "B}\n";
  std::string const fajl = "A,B\nB,C,D\n\nA,B->C\nC->D\nD->B\n";
  JelolesEredmeny const e = JelolestOlvas(tankonyv);
  // Stops the test when the exercise was rejected, because everything below dereferences the
  // reading.
  ASSERT_TRUE(e.olvasat);
  // The later comparisons assume that both runs describe the same problem. If the translation
  // changed, this line says so before a long report difference does.
  ASSERT_EQ(e.olvasat->fajl, fajl);
  for (char const* nyelv : {"hu", "en"}) {
    Futas const t =
        Indit({"--notation", "textbook", "--lang", nyelv}, tankonyv);
    Futas const f = Indit({"--lang", nyelv}, fajl);
    EXPECT_EQ(t.kilepes, 1);
    // The opening comes from the reader's own text function, so this test does not fix its
    // wording; other tests do. The language is compared as a std::string because comparing two
    // char pointers would compare addresses.
    EXPECT_EQ(t.kimenet,
              Sorvegek(OlvasatSzovege(*e.olvasat, nyelv == std::string("en")
                                                      ? Nyelv::kAngol
                                                      : Nyelv::kMagyar)) +
                  f.kimenet)
        << nyelv;
  }
  Futas const tj = Indit({"--notation", "textbook", "--json"}, tankonyv);
  EXPECT_EQ(tj.kilepes, 1);
  // Both documents are mutable because the members in which they may differ are removed before the
  // final comparison.
  nlohmann::json t = nlohmann::json::parse(tj.kimenet);
  nlohmann::json f = nlohmann::json::parse(Indit({"--json"}, fajl).kimenet);
  nlohmann::json const olvasat = nlohmann::json::parse(
      OlvasatJson(*e.olvasat, OlvasatSzovege(*e.olvasat, Nyelv::kMagyar)));
  EXPECT_EQ(t["reading"], olvasat);
  EXPECT_EQ(olvasat["schema"],
            nlohmann::json::parse(R"(["A", "B", "C", "D"])"));
  ASSERT_EQ(t["components"].size(), 2u);
  for (std::size_t r = 0; r < 2; ++r) {
    // A reference into t, so its checks have to come before the erase below, which destroys the
    // value it refers to.
    nlohmann::json const& nev = t["components"][r]["name"];
    EXPECT_EQ(nev, olvasat["component_names"][r]) << r;
    // Allows a null name as well as the label, because R1 and R2 are also what the report would
    // call these components by itself. Whichever it is, it has to agree with the reading.
    EXPECT_TRUE(nev.is_null() || nev == "R" + std::to_string(r + 1)) << nev;
    t["components"][r].erase("name");
    f["components"][r].erase("name");
  }
  t.erase("reading");
  // With the reading and the component names gone, everything else has to be equal: verdict,
  // steps, covers, keys and repairs.
  EXPECT_EQ(t, f);
}

// The schema's declared order is the report's: the schema line, the
// counterexample's and the tableau's columns, and the JSON's lists, where
// the input format's order is that of first appearance.
TEST_F(MagyarazTest, TextbookReportKeepsTheDeclaredOrder) {
  // The declared order is Street, City, Zip, while the components mention Zip before City. A
  // report that followed first appearance would therefore be caught.
  std::string const tankonyv =
      "R(Street, City, Zip)\n"
      "ρ = {R1(Street, Zip), R2(City, Zip)}\n"
      "F = {City, Street → Zip; Zip → City}\n";
  Futas const t = Indit({"--notation", "textbook", "--lang", "en"}, tankonyv);
  EXPECT_EQ(t.kilepes, 1);
  // Three places that print names in the schema's order: the counterexample's header row, the
  // schema line and a synthesized component. The leading spaces belong to the searched text, so
  // the indentation is checked too.
  for (std::string const reszlet :
       {"       counterexample: two rows that agree on Z and differ "
        "elsewhere:\n             Street  City  Zip\n",
        "  schema (U): Street, City, Zip\n",
        "    S1 = {Street, City, Zip}: 3NF\n"})
    EXPECT_NE(t.kimenet.find(Sorvegek(reszlet)), std::string::npos)
        << reszlet << t.kimenet;
  nlohmann::json const j = nlohmann::json::parse(
      Indit({"--notation", "textbook", "--json"}, tankonyv).kimenet);
  EXPECT_EQ(j["schema"], nlohmann::json::parse(R"(["Street", "City", "Zip"])"));
  // The set Z is listed in schema order, Street before City, although the dependency is written
  // City, Street.
  EXPECT_EQ(j["dependencies"][0]["counterexample"],
            nlohmann::json::parse(
                R"({"equal": ["Street", "City"], "different": ["Zip"]})"));
  EXPECT_EQ(j["dependencies"][0]["left"],
            nlohmann::json::parse(R"(["City", "Street"])"))
      << "a side keeps its written order";
}

// The translation is a file that fuggorzo reads to the same problem: its
// verdict on it is its verdict on the input format.
TEST_F(MagyarazTest, AsFileRoundTripsThroughFuggorzo) {
  struct Eset {
    std::string tankonyv, fajl;
  };
  // The rows cover different ways to write an exercise: labelled components with no declared
  // schema, runs of letters after one, names of several letters, and bare braces. They also show a
  // right side AB turned into A,B and A ↔ C split into two dependencies.
  Eset const esetek[] = {
      {kRingTankonyv, kRing},
      {"R(A, B, C, D)\nρ = {AB, BC, CD}\nF = {AB → C, C → D, D → AB}\n",
       "A,B\nB,C\nC,D\n\nA,B->C\nC->D\nD->A,B\n"},
      {"R1(Street, Zip), R2(City, Zip)\nCity, Street → Zip\nZip → City\n",
       "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n"},
      {"{A, B}; {C}\nA ↔ C\n", "A,B\nC\n\nA->C\nC->A\n"},
  };
  // Gives the other program's verdict on a text: it writes the text to a file, runs fuggorzo with
  // an input and an output path, and returns the last line of what that wrote. Both files are
  // reused by every call, so each result is taken out before the next one.
  auto const itelet = [&](std::string const& be) {
    Kiir(P("be.txt"), be);
    Futas const f = Futtat(FUGGORZO_PROGRAM, {Ut("be.txt"), Ut("ki.txt")});
    EXPECT_EQ(f.kimenet, "Sikeres vegrehajtas.");
    std::string const ki = Beolvas(P("ki.txt")).value();
    // The verdict is the text after the last line end. A file without any line end is returned
    // whole, since npos + 1 is 0; one that ends with a line end would give an empty string, which
    // the caller rejects.
    return ki.substr(ki.rfind('\n') + 1);
  };
  for (Eset const& e : esetek) {
    Futas const t = Indit({"--notation", "textbook", "--as-file"}, e.tankonyv);
    ASSERT_EQ(t.kilepes, 0) << t.hibak;
    EXPECT_EQ(t.kimenet, Sorvegek(e.fajl));
    // The translation is fed on exactly as the program printed it, line ends included, rather than
    // as the expected text.
    std::string const v = itelet(t.kimenet);
    EXPECT_EQ(v, itelet(e.fajl)) << e.tankonyv;
    // Two empty results would compare equal, so this keeps the test from passing when neither run
    // gave a verdict.
    EXPECT_FALSE(v.empty());
  }
}

#ifndef _WIN32
// The complete example in docs/report.md is what the program writes (the
// source tree's paths mean nothing to a Windows program under Wine).
TEST_F(MagyarazTest, DocumentedExampleIsTheOutput) {
  // The directory is a string literal from the build, joined to the path at compile time. A
  // document that cannot be read makes value() throw, which fails the test at once.
  std::string const doc = Beolvas(FUGGORZO_FORRAS "/docs/report.md").value();
  // The 8 is the length of the opening fence with its line end: three backticks, four letters and
  // \n. The first json block of the document is the one used, so another placed before it would be
  // compared instead.
  std::size_t const eleje = doc.find("```json\n") + 8;
  std::string const pelda = doc.substr(eleje, doc.find("```", eleje) - eleje);
  Futas const f = Indit({FUGGORZO_FORRAS "/examples/javitando.txt", "--json"});
  EXPECT_EQ(f.kilepes, 1);
  EXPECT_EQ(f.kimenet, Sorvegek(pelda));
}

// So is the normalization's example: its input, the end of the text
// report from its section on, and the end of the JSON report.
TEST_F(MagyarazTest, DocumentedNormalizationIsTheOutput) {
  std::string const doc = Beolvas(FUGGORZO_FORRAS "/docs/report.md").value();
  // The search starts from this sentence and not from a bare fence, since the document has many
  // blocks.
  std::size_t const hol = doc.find("For the exercise\n\n```\n");
  ASSERT_NE(hol, std::string::npos);
  // Returns the text of the next block that opens with nyito. It takes tol by reference: on entry
  // it is where to search from, on return the index of the closing fence. The calls therefore
  // depend on their order.
  auto const blokk = [&doc](std::size_t& tol, std::string const& nyito) {
    std::size_t const eleje = doc.find(nyito, tol) + nyito.size();
    tol = doc.find("```", eleje);
    return doc.substr(eleje, tol - eleje);
  };
  std::size_t tol = hol;
  Kiir(P("in.txt"), blokk(tol, "```\n"));
  // Adding 3 steps over the three backticks of the block just read, so the next search begins
  // behind it. The blocks must follow in the document as input, text report, JSON.
  std::string const szoveg = blokk(tol += 3, "```text\n");
  std::string const json = blokk(tol += 3, "```text\n");
  std::string const ki = Indit({"--lang", "en", Ut("in.txt")}).kimenet;
  // The heading is found with the line end before it, and the + 1 drops that again. The rest of
  // the report is compared to its very end, so this section has to stay the last one.
  EXPECT_EQ(ki.substr(ki.find("\nNormalization:\n") + 1), Sorvegek(szoveg));
  std::string const j = Indit({"--json", Ut("in.txt")}).kimenet;
  // Compares from repair_needed to the closing brace, so a new member after it has to be added to
  // the document too.
  EXPECT_EQ(j.substr(j.find("\"repair_needed\"")), Sorvegek(json));
}
#endif

#ifndef _WIN32
// The checked example of the exam's sections in docs/report.md: each of
// its text blocks is a run of lines of the program's report, and its JSON
// excerpts are the JSON's.
TEST_F(MagyarazTest, DocumentedExamSectionsAreTheOutput) {
  std::string const doc = Beolvas(FUGGORZO_FORRAS "/docs/report.md").value();
  // Bounds the search for blocks from below. The position is that of the heading's first #, so the
  // later search for a line end followed by ## does not find this heading itself.
  std::size_t const szakasz = doc.find("## Every violation, the canonical");
  ASSERT_NE(szakasz, std::string::npos);
  // The closure is written with a space after the comma, as an exercise would have it. In the
  // input format that space would belong to the name.
  std::vector<std::string> const args = {"--notation",
                                         "textbook",
                                         "--lang",
                                         "en",
                                         "--closure",
                                         "C, E",
                                         FUGGORZO_FORRAS
                                         "/examples/tankonyv.txt"};
  Futas const f = Indit(args);
  EXPECT_EQ(f.kilepes, 0);
  // Counted because the loop checks nothing when it finds no block, for instance after the fences
  // were renamed.
  int blokkok = 0;
  // Walks the text blocks up to the next heading of the same level. If the section is the last
  // one, find gives npos, which is larger than any index, and the walk runs to the end of the
  // document.
  for (std::size_t i = doc.find("```text\n", szakasz);
       i != std::string::npos && i < doc.find("\n## ", szakasz);
       i = doc.find("```text\n", i)) {
    // Skips the opening fence and its line end, eight characters, so i points at the block's first
    // line. The next search then starts inside the block and cannot find the same fence again.
    i += 8;
    std::string const blokk = doc.substr(i, doc.find("```", i) - i);
    EXPECT_NE(f.kimenet.find(Sorvegek(blokk)), std::string::npos) << blokk;
    ++blokkok;
  }
  EXPECT_EQ(blokkok, 2);
  // The JSON run uses the same arguments, so its violations and closures belong to the report
  // checked above.
  std::vector<std::string> json = args;
  json.insert(json.begin(), "--json");
  nlohmann::json const j = nlohmann::json::parse(Indit(json).kimenet);
  // One violation is expected for the first component: C determines A there, but its closure is
  // just A and C, so C is no superkey and BCNF fails.
  EXPECT_EQ(j["components"][0]["violations"],
            nlohmann::json::parse(R"([{"left": ["C"], "right": ["A"],
                "closure": ["A", "C"], "breaks": "BCNF"}])"));
  // Starts from C and E: dependency 2 adds D from C, then dependency 4 adds A from C and E. The
  // closure itself is listed in another order than the one in which names were added.
  EXPECT_EQ(j["closures"], nlohmann::json::parse(R"([{"of": ["C", "E"],
      "closure": ["A", "C", "D", "E"], "steps": [{"dependency": 2,
      "line": 6, "left": ["C"], "right": ["D"], "adds": ["D"]},
      {"dependency": 4, "line": 8, "left": ["C", "E"], "right": ["A"],
      "adds": ["A"]}]}])"));
}
#endif

#ifndef _WIN32
// The checked example of the working in docs/report.md: each text block is
// a run of lines of one of the two reports it names, and the JSON's steps
// are the chase's.
TEST_F(MagyarazTest, DocumentedWorkingIsTheOutput) {
  std::string const doc = Beolvas(FUGGORZO_FORRAS "/docs/report.md").value();
  std::size_t const szakasz = doc.find("## The working shown");
  ASSERT_NE(szakasz, std::string::npos);
  std::string const elveszett = FUGGORZO_FORRAS "/examples/elveszett.txt";
  // Joins the two reports into one text, as the section quotes from both. A block only has to
  // occur somewhere in it, so the test does not say which report it came from.
  std::string const kimenet =
      Indit({"--lang", "en", elveszett}).kimenet +
      Indit({"--lang", "en", FUGGORZO_FORRAS "/examples/gyuru.txt"}).kimenet;
  int blokkok = 0;
  for (std::size_t i = doc.find("```text\n", szakasz);
       i != std::string::npos && i < doc.find("\n## ", szakasz);
       i = doc.find("```text\n", i)) {
    i += 8;
    std::string const blokk = doc.substr(i, doc.find("```", i) - i);
    EXPECT_NE(kimenet.find(Sorvegek(blokk)), std::string::npos) << blokk;
    ++blokkok;
  }
  // Has to be raised or lowered when a text block is added to the section or taken out of it.
  EXPECT_EQ(blokkok, 3);
  nlohmann::json const j =
      nlohmann::json::parse(Indit({"--json", elveszett}).kimenet);
  // In the first step the rows agree on A, so the b2 of column B becomes a; that makes them agree
  // on B as well, and the second step can turn b1 into a in column C. The order of the steps is
  // therefore part of what is checked.
  EXPECT_EQ(j["chase"], nlohmann::json::parse(R"([{"dependency": 1,
      "left": ["A"], "right": ["B"], "rows": [1, 2], "column": "B",
      "from": ["b2"], "to": "a"}, {"dependency": 2, "left": ["B"],
      "right": ["C"], "rows": [1, 2], "column": "C", "from": ["b1"],
      "to": "a"}])"));
}
#endif

#ifndef _WIN32
// The README's two reports on examples/elveszett.txt are the program's.
TEST_F(MagyarazTest, ReadmeReportsAreTheOutput) {
  std::string const readme = Beolvas(FUGGORZO_FORRAS "/README.md").value();
  // The README shows a relative path and the test passes an absolute one. The outputs can still be
  // equal because the report does not name its input file.
  std::string const be = FUGGORZO_FORRAS "/examples/elveszett.txt";
  // A command as the README prints it, the arguments that run it here, and the text that ends its
  // output in the README. The first report is followed by another command in the same block, the
  // second by the closing fence.
  struct Pelda {
    std::string parancs;
    std::vector<std::string> args;
    std::string vege;
  };
  for (Pelda const& p :
       {Pelda{"$ fuggorzo-magyaraz examples/elveszett.txt\n", {be}, "$ echo"},
        Pelda{"$ fuggorzo-magyaraz --lang en examples/elveszett.txt\n",
              {"--lang", "en", be},
              "```"}}) {
    std::size_t const eleje = readme.find(p.parancs);
    ASSERT_NE(eleje, std::string::npos) << p.parancs;
    // The output starts right after the command's line end, which is part of the searched text.
    std::size_t const tol = eleje + p.parancs.size();
    EXPECT_EQ(Indit(p.args).kimenet,
              Sorvegek(readme.substr(tol, readme.find(p.vege, tol) - tol)))
        << p.parancs;
  }
}
#endif

// Format 1 asked for by name is the document readers of it expect, byte
// for byte as the release before format 2 wrote it (tests/format1), on
// every example; format 2 with the trace holds the same steps as "trace".
// --output text and json are the text and --json, byte for byte.
// The copies carry the working the text has: the chase's steps, Z after
// a step, a counterexample's projections.
TEST_F(MagyarazTest, CopiesShowTheWorking) {
  // Chosen so that each kind of working occurs. The chase takes two steps, A->B and then B->C;
  // A->C,B is kept by steps, with B added in A,B and C in A,C; and B->C is lost, which gives the
  // counterexample with its projections.
  Kiir(P("in.txt"), "A,B\nA,C\n\nA->B\nB->C\nA->C,B\n");
  std::string const be = Ut("in.txt");
  Futas const md = Indit({"--output", "markdown", "--lang", "en", be});
  // The indentation is part of the expected text, because in Markdown it decides which item a line
  // is nested under.
  for (char const* sor :
       {"- its steps (2):\n",
        "  - **1.** A → B: rows R1, R2 agree on A; column B: b2 → a\n",
        "    - R1 = {A, B}: t1 = (1, 1), t2 = (2, 1)\n"})
    EXPECT_NE(md.kimenet.find(Sorvegek(std::string(sor))), std::string::npos)
        << sor << md.kimenet;
  Futas const tex = Indit({"--output", "latex", "--lang", "en", be});
  // In LaTeX the arrows become math and the braces of a set are escaped; unescaped braces would
  // group and not be printed.
  for (char const* sor :
       {"    \\item[1.] A $\\rightarrow$ B: rows R1, R2 agree on A; column B: "
        "b2 $\\rightarrow$ a\n",
        "; Z = \\{A, B\\}\n"})
    EXPECT_NE(tex.kimenet.find(Sorvegek(std::string(sor))), std::string::npos)
        << sor << tex.kimenet;
}

TEST_F(MagyarazTest, OutputNamesTheDefaultAndJson) {
  // A->C is lost, as C is not in A,B and A alone gives nothing in B,C. The reports thus contain a
  // lost dependency with its repairs, and the status is 1 in any output form.
  Kiir(P("in.txt"), "A,B\nB,C\n\nA->C\nB->A\n");
  std::string const be = Ut("in.txt");
  EXPECT_EQ(Indit({"--output", "text", be}).kimenet, Indit({be}).kimenet);
  // Uses the form with an equals sign while the line above gives the value as its own argument, so
  // both spellings of the option are run.
  EXPECT_EQ(Indit({"--output=json", be}).kimenet,
            Indit({"--json", be}).kimenet);
  Futas const latex = Indit({"--output", "latex", be});
  EXPECT_EQ(latex.kilepes, 1);
  EXPECT_NE(latex.kimenet.find("\\subsection*{Felbontás: 2 komponens}"),
            std::string::npos);
}

TEST_F(MagyarazTest, Format1IsTheDocumentBeforeFormat2) {
  // Names shared by two directories: the inputs in examples and the stored documents in
  // tests/format1. A new name needs a file in both.
  for (char const* pelda : {"elveszett", "gyuru", "javitando", "megorzott"}) {
    std::string const be =
        std::string(FUGGORZO_FORRAS "/examples/") + pelda + ".txt";
    std::string const regi =
        Beolvas(std::string(FUGGORZO_FORRAS "/tests/format1/") + pelda +
                ".json")
            .value();
    Futas const f1 = Indit({"--json", "--format", "1", be});
    // Asks for the trace because that is where format 2 holds what format 1 calls steps; the loop
    // below pairs the two.
    Futas const f2 = Indit({"--json", "--trace", be});
    EXPECT_EQ(f1.kimenet, Sorvegek(regi)) << pelda;
    EXPECT_EQ(f1.hibak, "") << pelda;
    EXPECT_EQ(f2.kilepes, f1.kilepes) << pelda;
    nlohmann::json const j1 = nlohmann::json::parse(f1.kimenet);
    nlohmann::json const j2 = nlohmann::json::parse(f2.kimenet);
    EXPECT_EQ(j2["format"], 2) << pelda;
    // Checked before the loop, which takes its bound from the first document and indexes the
    // second with it.
    ASSERT_EQ(j2["dependencies"].size(), j1["dependencies"].size());
    // value() gives null when the member is missing, so a dependency without steps in both
    // documents compares equal, and one with steps in just one of them fails.
    for (std::size_t d = 0; d < j1["dependencies"].size(); ++d)
      EXPECT_EQ(j2["dependencies"][d].value("trace", nlohmann::json()),
                j1["dependencies"][d].value("steps", nlohmann::json()))
          << pelda << " " << d;
  }
}

// A big problem through a pipe: every byte arrives, none stalls.
TEST_F(MagyarazTest, LargeInputThroughStandardInput) {
  // The text is several hundred kilobytes, more than a pipe commonly holds, so writing the input
  // and reading the output have to overlap for the run to finish.
  std::string bemenet;
  // Overlapping pairs a0,a1 to a19999,a20000 make a chain of 20000 components over 20001 names.
  for (int i = 0; i < 20000; ++i)
    bemenet += "a" + std::to_string(i) + ",a" + std::to_string(i + 1) + "\n";
  bemenet += "\n";
  for (int i = 0; i < 20000; ++i)
    bemenet += "a" + std::to_string(i + 1) + "->a" + std::to_string(i) + "\n";
  // Closes the ring and lies in no component, so it is the one dependency that needs steps. It is
  // kept because each name reaches its successor the long way round: a5 goes down to a0, jumps to
  // a20000 and comes down to a6.
  bemenet += "a0->a20000\n";
  // With --lost-only and nothing lost the output is a few lines, so the expected text stays short
  // whatever the size of the input.
  Futas const f = Indit({"--lost-only", "--lang", "en"}, bemenet);
  EXPECT_EQ(f.kilepes, 0);
  EXPECT_EQ(f.hibak, "");
  std::string const vart =
      "Lost dependencies (of 20001):\n  none\n\n"
      "Summary: 20000 components, 20001 dependencies, 0 lost\n"
      "Verdict: függőségőrző (dependency-preserving)\n\n"
      "Join (chase): lossless\n  the row of R1 became all a\n";
  EXPECT_EQ(f.kimenet, Sorvegek(vart));
}

#ifndef _WIN32
// A full standard output is trouble, never a silent success.
TEST_F(MagyarazTest, FullStandardOutput) {
  // The input itself is valid and preserving, so a status of 2 can only come from the failed
  // write.
  Kiir(P("in.txt"), kRing);
  // Text, JSON and help are all tried, to see that each kind of output notices the failure. An
  // empty option just leaves two spaces in the command, which the shell ignores.
  for (std::string const opciok : {"", "--json", "--help"}) {
    // Goes through the shell because the run needs its output sent to a device. On Linux each
    // write to /dev/full fails as if the disk were full. The paths are in single quotes, so they
    // may hold spaces.
    std::string const parancs = std::string("'") + FUGGORZO_MAGYARAZ + "' " +
                                opciok + " '" + Ut("in.txt") +
                                "' > /dev/full 2> '" + Ut("err.txt") + "'";
    int const allapot = std::system(parancs.c_str());
    // system returns a wait status and not the exit code. WEXITSTATUS has a meaning only after
    // WIFEXITED, and a program ended by a signal stops the test here.
    ASSERT_TRUE(WIFEXITED(allapot)) << opciok;
    EXPECT_EQ(WEXITSTATUS(allapot), 2) << opciok;
    // The file is written anew by each round's redirection. The message has to be the whole of it,
    // so output that failed more than once must still be reported once.
    EXPECT_EQ(Beolvas(P("err.txt")),
              "fuggorzo-magyaraz: cannot write to standard output\n")
        << opciok;
  }
}
#endif

}  // namespace
