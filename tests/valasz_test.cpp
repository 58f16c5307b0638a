/*
 * Feeds answer texts to ValasztOlvas together with an exercise's names and compares what comes
 * back with one expected string. Olvasva is the path the suites share: it reads the text, then
 * returns either Leiro's description of the parts or the error with its line and column, so good
 * and bad answers are checked by the same comparison. The suites differ in their tables: labels,
 * values, names, positions and errors. Four of them use kAbcde as the names, while NevTest brings
 * a list with each case. Positions show only where HelyTest asks for them.
 */
#include "valasz.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using Nevek = std::vector<std::string>;

// Single letters, so that a run such as AB can be read as A and B. Letters outside the list, such
// as F, Q and X, serve as the unknown names in the error cases, so adding one here would change
// those results.
Nevek const kAbcde = {"A", "B", "C", "D", "E"};

// The answer as text, one line per part in Valasz's order, so that a case
// states what it means in a line: "keys: A,B | C", "cover: A->B",
// "closure A: A,B", "decomposition: R1(A,B) | (B,C)", "lossless: yes".
// With `helyek`, each part, set and dependency is followed by @line:column.
class Leiro {
 public:
  explicit Leiro(bool helyek) : helyek_(helyek) {}

  // Builds on s_ without clearing it, so an object describes one answer; Olvasva makes a new Leiro
  // for each call. The order here is fixed and does not follow the text: for "normal form R1:
  // BCNF", "normálforma R2: 3NF", "normal form: 2NF" the 2NF line still comes first. An absent
  // part leaves no line, while a part that is present but empty does.
  std::string Mind(Valasz const& v) {
    if (v.kulcsok) Sor("keys", {}, Halmazok(*v.kulcsok));
    if (v.fedes) Sor("cover", {}, Fuggosegek(*v.fedes));
    // The set belongs to the label, so its position lands before the colon: with positions on,
    // "{A,B}+: C" gives "closure A,B@1:1: C@1:9". The empty place passed to Sor keeps a second
    // position from being added there.
    for (Valasz::Lezaras const& l : v.lezarasok)
      Sor("closure " + Halmaz(l.x), {}, Halmaz(l.lezaras));
    if (v.felbontas) Sor("decomposition", *v.felbontas);
    if (v.normalForma)
      Sor("normal form", v.normalForma->hely, Forma(v.normalForma->forma));
    for (Valasz::KomponensForma const& k : v.komponensFormak)
      Sor("normal form " + k.relacio, k.forma.hely, Forma(k.forma.forma));
    if (v.vesztesegmentes) Sor("lossless", *v.vesztesegmentes);
    if (v.orzo) Sor("preserving", *v.orzo);
    if (v.elveszett) Sor("lost", {}, Fuggosegek(*v.elveszett));
    if (v.harmadik) Sor("3NF", *v.harmadik);
    if (v.bcnf) Sor("BCNF", *v.bcnf);
    return s_;
  }

 private:
  // Puts the line break before each line but the first, so the text has no trailing newline and a
  // one-part case can be written as a plain line. A place of {} means that the label shows no
  // position, as for keys and cover, whose items carry their own.
  void Sor(std::string const& cimke, ValaszHely h, std::string const& ertek) {
    s_ += (s_.empty() ? "" : "\n") + cimke + Hol(h) + ": " + ertek;
  }
  // An unnamed relation has an empty nev and is left with just its parentheses: "R1(A, B), {B, C}"
  // becomes "R1(A,B) | (B,C)". The decomposition's own place goes to the label and each relation's
  // place follows its closing parenthesis.
  void Sor(std::string const& cimke, ValaszFelbontas const& f) {
    std::string s;
    for (ValaszRelacio const& r : f.relaciok)
      s += (s.empty() ? "" : " | ") + r.nev + "(" + Sorban(r.nevek.nevek) +
           ")" + Hol(r.nevek.hely);
    Sor(cimke, f.hely, s);
  }
  void Sor(std::string const& cimke, ValaszIgenNem const& i) {
    Sor(cimke, i.hely, i.igen ? "yes" : "no");
  }

  std::string Hol(ValaszHely h) const {
    if (!helyek_ || h.sor == 0) return "";
    return "@" + std::to_string(h.sor) + ":" + std::to_string(h.oszlop);
  }
  static std::string Sorban(Nevek const& n) {
    std::string s;
    for (std::string const& x : n) s += (s.empty() ? "" : ",") + x;
    return s;
  }
  std::string Halmaz(ValaszHalmaz const& h) const {
    return Sorban(h.nevek) + Hol(h.hely);
  }
  // An empty list gives an empty string, so "keys:" with nothing after it shows as "keys: ", with
  // the space that Sor adds. That differs from an answer without a keys part, which has no such
  // line at all.
  std::string Halmazok(std::vector<ValaszHalmaz> const& hs) const {
    std::string s;
    for (ValaszHalmaz const& h : hs) s += (s.empty() ? "" : " | ") + Halmaz(h);
    return s;
  }
  // Both sides go through Sorban, so an empty side leaves nothing next to the arrow: "A -> ∅"
  // becomes "A->". Only the dependency as a whole has a position, not its two sides.
  std::string Fuggosegek(std::vector<ValaszFuggoseg> const& fs) const {
    std::string s;
    for (ValaszFuggoseg const& f : fs)
      s += (s.empty() ? "" : " | ") + Sorban(f.bal) + "->" + Sorban(f.jobb) +
           Hol(f.hely);
    return s;
  }
  static std::string Forma(ValaszForma f) {
    // There is no default, so a compiler that warns about unhandled enumerators can point here
    // when ValaszForma gains one. The return after the switch is reached only by a value that none
    // of the cases names.
    switch (f) {
      case ValaszForma::k1NF:
        return "1NF";
      case ValaszForma::k2NF:
        return "2NF";
      case ValaszForma::k3NF:
        return "3NF";
      case ValaszForma::kBCNF:
        return "BCNF";
    }
    return "?";
  }

  bool helyek_;
  std::string s_;
};

// The "error" prefix keeps the two outcomes apart: no label that Leiro writes starts with that
// word, so a text that fails to read cannot match a description by chance. The error branch must
// return first, because e.valasz is empty there and must not be dereferenced.
std::string Olvasva(std::string const& szoveg, Nevek const& nevek,
                    bool helyek = false) {
  ValaszEredmeny const e = ValasztOlvas(szoveg, nevek);
  if (!e.valasz)
    return "error " + std::to_string(e.hiba.sor) + ":" +
           std::to_string(e.hiba.oszlop) + ": " + e.hiba.uzenet;
  return Leiro(helyek).Mind(*e.valasz);
}

// nev ends up in the test's name, so it must be unique within its table and made of letters,
// digits and underscores, as googletest requires. In the error table leiras holds Olvasva's "error
// ..." text instead.
struct OlvasasEset {
  char const* nev;
  std::string szoveg;
  std::string leiras;  // as Leiro writes it
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. A failing case then shows the answer text rather than the bytes of the object.
void PrintTo(OlvasasEset const& e, std::ostream* os) { *os << e.szoveg; }

// Each label in English and in Hungarian, with and without accents, in any
// case; the names are A to E.
class CimkeTest : public TestWithParam<OlvasasEset> {};

TEST_P(CimkeTest, NamesItsPart) {
  EXPECT_EQ(Olvasva(GetParam().szoveg, kAbcde), GetParam().leiras);
}

// The right column has one English label for each kind of part, whatever the spelling on the left:
// "FEDÉS", "fedes" and "minimális fedés" are all "cover". The escape \xCC\x81 is the UTF-8 form of
// the combining acute accent, so that case spells é as two characters. Names keep their written
// order, so "BA +: ABC" gives "closure B,A: A,B,C". Languages may mix within a line, as in
// "lossless: igen". Parts come out in Mind's order, which matters in the cases with several parts.
OlvasasEset const kCimkeEsetek[] = {
    {"Keys", "keys: {A, B}, {C}", "keys: A,B | C"},
    {"Key", "key: AB", "keys: A,B"},
    {"Kulcsok", "kulcsok: {A, B}", "keys: A,B"},
    {"Kulcs", "Kulcs: C", "keys: C"},
    {"KeysInCapitals", "KEYS: C", "keys: C"},
    {"Cover", "cover: A -> B", "cover: A->B"},
    {"MinimalCover", "Minimal Cover: A -> B", "cover: A->B"},
    {"Fedes", "fedés: A → B", "cover: A->B"},
    {"FedesWithoutAccents", "fedes: A -> B", "cover: A->B"},
    {"FedesInCapitals", "FEDÉS: A -> B", "cover: A->B"},
    {"FedesDecomposedAccent", "fede\xCC\x81s: A -> B", "cover: A->B"},
    {"MinimalisFedes", "minimális fedés: A -> B", "cover: A->B"},
    {"MinimalisFedesWithoutAccents", "minimalis  fedes: A -> B", "cover: A->B"},
    {"Closure", "closure A: {A, B}", "closure A: A,B"},
    {"Lezaras", "lezárás AB: ABC", "closure A,B: A,B,C"},
    {"LezarasWithoutAccents", "Lezaras {A, B}: A, B, C", "closure A,B: A,B,C"},
    {"ClosureWithPlus", "closure A+: AB", "closure A: A,B"},
    {"Plus", "A+: AB", "closure A: A,B"},
    {"SuperscriptPlus", "A⁺: AB", "closure A: A,B"},
    {"BracesPlus", "{A, B}+: ABC", "closure A,B: A,B,C"},
    {"RunPlus", "BA +: ABC", "closure B,A: A,B,C"},
    {"Decomposition", "decomposition: R1(A, B), R2(B, C)",
     "decomposition: R1(A,B) | R2(B,C)"},
    {"Felbontas", "felbontás: R1(A, B)", "decomposition: R1(A,B)"},
    {"FelbontasWithoutAccents", "FELBONTAS: R1(A, B)",
     "decomposition: R1(A,B)"},
    {"NormalForm", "normal form: 2nf", "normal form: 2NF"},
    {"Normalforma", "normálforma: BCNF", "normal form: BCNF"},
    {"NormalformaWithoutAccents", "normalforma: 3NF", "normal form: 3NF"},
    {"NormalFormOfARelation", "Normal form R1: bcnf", "normal form R1: BCNF"},
    {"NormalformaOfARelation", "normálforma Főnökök: 1NF",
     "normal form Főnökök: 1NF"},
    {"Lossless", "lossless: yes", "lossless: yes"},
    {"Vesztesegmentes", "veszteségmentes: nem", "lossless: no"},
    {"VesztesegmentesWithoutAccents", "vesztesegmentes: IGEN", "lossless: yes"},
    {"LosslessInHungarian", "lossless: igen", "lossless: yes"},
    {"Preserving", "preserving: No", "preserving: no"},
    {"Fuggosegorzo", "függőségőrző: igen", "preserving: yes"},
    {"FuggosegorzoWithoutAccents", "fuggosegorzo: yes", "preserving: yes"},
    {"FuggosegorzoLatin1Tilde", "függõségõrzõ: nem", "preserving: no"},
    {"Lost", "lost: C -> A", "lost: C->A"},
    {"Elveszett", "elveszett: C → A", "lost: C->A"},
    {"Elveszo", "elvesző: C → A", "lost: C->A"},
    {"ElveszoWithoutAccents", "elveszo: C → A", "lost: C->A"},
    {"ThirdNormalForm", "3NF: R1(A, B), R2(A, C)", "3NF: R1(A,B) | R2(A,C)"},
    {"ThirdNormalFormSynthesis", "3nf synthesis: {A, B}", "3NF: (A,B)"},
    {"ThirdNormalFormSzintezis", "3NF szintézis: {A, B}", "3NF: (A,B)"},
    {"Bcnf", "BCNF: {A, B}, {A, C}", "BCNF: (A,B) | (A,C)"},
    {"BcnfDecomposition", "BCNF decomposition: AB", "BCNF: (A,B)"},
    {"BcnfFelbontas", "bcnf felbontás: AB", "BCNF: (A,B)"},
    {"SpacesBeforeTheLabel", "   \tkeys: C", "keys: C"},
    {"SpaceBeforeTheColon", "keys : C", "keys: C"},
    {"CommentsAndEmptyLines", "# my answer\n\nkeys: C  # the only one\n\n",
     "keys: C"},
    {"CrLf", "keys: C\r\ncover: A -> B\r\n", "keys: C\ncover: A->B"},
    {"EveryPart",
     "keys: {A, B}, {C}\ncover: A -> B, C -> A\nclosure A: {A, B}\n"
     "decomposition: R1(A, B), R2(B, C)\nnormal form: 2NF\n"
     "normal form R1: BCNF\nlossless: yes\npreserving: no\nlost: C -> A\n"
     "3NF: R1(A, B), R2(A, C)\nBCNF: {A, B}, {A, C}\n",
     "keys: A,B | C\ncover: A->B | C->A\nclosure A: A,B\n"
     "decomposition: R1(A,B) | R2(B,C)\nnormal form: 2NF\n"
     "normal form R1: BCNF\nlossless: yes\npreserving: no\nlost: C->A\n"
     "3NF: R1(A,B) | R2(A,C)\nBCNF: (A,B) | (A,C)"},
    {"ClosuresOfDifferentSets", "closure A: AB\nclosure B: B\nA B+: ABC",
     "closure A: A,B\nclosure B: B\nclosure A,B: A,B,C"},
    {"FormsOfDifferentRelations",
     "normal form R1: BCNF\nnormálforma R2: 3NF\nnormal form: 2NF",
     "normal form: 2NF\nnormal form R1: BCNF\nnormal form R2: 3NF"},
};

// The lambda takes the case's nev in place of its index, giving names such as
// Esetek/CimkeTest.NamesItsPart/Keys. The prefix Esetek can be repeated below because each
// instantiation belongs to a different fixture.
INSTANTIATE_TEST_SUITE_P(Esetek, CimkeTest, ValuesIn(kCimkeEsetek),
                         [](auto const& i) { return i.param.nev; });

// Each spelling of a set, a dependency, a relation, a form and a yes/no,
// and values over several lines; the names are A to E.
class ErtekTest : public TestWithParam<OlvasasEset> {};

TEST_P(ErtekTest, MeansWhatItSays) {
  EXPECT_EQ(Olvasva(GetParam().szoveg, kAbcde), GetParam().leiras);
}

// What a comma does depends on where it stands. Between keys it separates sets, so "AB, C" is two
// keys, but inside braces it separates names, so "{AB, C}" is the one key A,B,C. Before an arrow
// it extends the left side: "A, B -> C" is A,B->C. After a right side it depends on what follows:
// "A -> B, C" is A->B,C, while "A -> B, C -> D" is two dependencies. "A <-> B" counts as two as
// well, A->B and B->A. A repeated name is kept once, so "ABA" is A,B.
OlvasasEset const kErtekEsetek[] = {
    {"KeysInBraces", "keys: {A, B}, {C}", "keys: A,B | C"},
    {"KeysAsRuns", "keys: AB, C", "keys: A,B | C"},
    {"KeyInParentheses", "keys: (A, B)", "keys: A,B"},
    {"KeyOfSpacedNames", "keys: A B, C", "keys: A,B | C"},
    {"KeyInBracesOfRuns", "keys: {AB, C}", "keys: A,B,C"},
    {"KeysOnePerLine", "keys:\n  {A, B}\n  {C}", "keys: A,B | C"},
    {"KeysBySemicolons", "keys: {A, B}; {C}", "keys: A,B | C"},
    {"KeysJoinedByAnd", "keys: AB and C", "keys: A,B | C"},
    {"KeysJoinedByEs", "kulcsok: AB és C", "keys: A,B | C"},
    {"RepeatedNameOnce", "keys: ABA", "keys: A,B"},
    {"OrderAsWritten", "keys: CA", "keys: C,A"},
    {"NoKeys", "keys:", "keys: "},
    {"KeysEmptySet", "keys: ∅", "keys: "},
    {"ClosureOfCommaList", "closure A, B: A, B, C", "closure A,B: A,B,C"},
    {"ClosureInParentheses", "closure (A, B): {C, A, B}", "closure A,B: C,A,B"},
    {"ClosureOfSpacedNames", "closure A B: A B C", "closure A,B: A,B,C"},
    {"ClosureEmpty", "closure A: {}", "closure A: "},
    {"AsciiArrow", "cover: A -> B", "cover: A->B"},
    {"LongAsciiArrow", "cover: A --> B", "cover: A->B"},
    {"UnicodeArrow", "cover: A → B", "cover: A->B"},
    {"LongUnicodeArrow", "cover: A ⟶ B", "cover: A->B"},
    {"RunSides", "cover: AB -> CD", "cover: A,B->C,D"},
    {"BracedSides", "cover: {A, B} -> {C}", "cover: A,B->C"},
    {"CommaBeforeTheArrow", "cover: A, B -> C", "cover: A,B->C"},
    // A comma after a right side joins bare names to it, as an exercise's
    // F is read: A -> B, C is A -> B,C.
    {"CommaAfterTheRightSide", "cover: A -> B, C", "cover: A->B,C"},
    {"TwoDependencies", "cover: A -> B, C -> D", "cover: A->B | C->D"},
    {"BySemicolons", "cover: A -> B; B -> C", "cover: A->B | B->C"},
    {"LabelledList", "cover: F = {A, B → C, C → D}", "cover: A,B->C | C->D"},
    {"BracesAroundTheList", "cover: {A -> B, B -> C}", "cover: A->B | B->C"},
    {"BracesAroundTheListOverLines", "lost: {\n  A -> B,\n  {B, C} -> D\n}",
     "lost: A->B | B,C->D"},
    {"BothWays", "cover: A <-> B", "cover: A->B | B->A"},
    {"EmptyRightSide", "cover: A -> ∅", "cover: A->"},
    {"NumberedItems", "cover:\n1. A -> B\n2. B -> C", "cover: A->B | B->C"},
    {"EmptyLabelledList", "cover: F = {}", "cover: "},
    {"NothingLost", "lost:", "lost: "},
    {"NothingLostEmptySet", "lost: ∅", "lost: "},
    {"NothingLostBraces", "lost: {}", "lost: "},
    {"NamedRelations", "decomposition: R1(A, B), R2(B, C)",
     "decomposition: R1(A,B) | R2(B,C)"},
    {"BareSets", "decomposition: {A, B}, {B, C}",
     "decomposition: (A,B) | (B,C)"},
    {"Runs", "decomposition: AB, BC", "decomposition: (A,B) | (B,C)"},
    {"LabelledRelationsPerLine", "decomposition:\nR1 = (A, B)\nR2 = BC",
     "decomposition: R1(A,B) | R2(B,C)"},
    {"Rho", "decomposition: ρ = {R1(A, B), R2(B, C)}",
     "decomposition: R1(A,B) | R2(B,C)"},
    {"RhoOfRuns", "decomposition: ρ = {AB, BC}",
     "decomposition: (A,B) | (B,C)"},
    {"RhoOverLines", "3NF: ρ = {\n  R1(A, B),\n  R2(B, C)\n}",
     "3NF: R1(A,B) | R2(B,C)"},
    {"FormInSmallLetters", "normal form: bcnf", "normal form: BCNF"},
    {"FormBeforeAFullStop", "normal form: 3NF.", "normal form: 3NF"},
    {"YesInCapitals", "lossless: YES", "lossless: yes"},
    {"NoBeforeAFullStop", "preserving: no.", "preserving: no"},
    {"ValueOnTheNextLine", "lossless:\n  yes\nkeys: C",
     "keys: C\nlossless: yes"},
    {"CoverOverLines", "cover:\n  A -> B\n  B -> C,\n  C -> D\nkeys: A",
     "keys: A\ncover: A->B | B->C | C->D"},
    {"CommentInsideAValue", "cover: A -> B  # from the first\n  B -> C",
     "cover: A->B | B->C"},
    {"EmptyLinesInsideAValue", "cover:\n\n  A -> B\n\n  B -> C\n",
     "cover: A->B | B->C"},
};

INSTANTIATE_TEST_SUITE_P(Esetek, ErtekTest, ValuesIn(kErtekEsetek),
                         [](auto const& i) { return i.param.nev; });

// Carries its own list of names, because the same text can mean different things: "AB" is one name
// when AB is listed and two when only A and B are.
struct NevEset {
  char const* nev;
  Nevek nevek;  // the exercise's
  std::string szoveg;
  std::string leiras;
};

void PrintTo(NevEset const& e, std::ostream* os) { *os << e.szoveg; }

// A token that is a name of the exercise is that name, even where its
// letters are names as well (AB beside A and B); any other is read letter
// by letter when each letter is a name. A and B beside AB are written
// apart: A B, A, B or {A, B}.
class NevTest : public TestWithParam<NevEset> {};

TEST_P(NevTest, ReadAgainstTheExercise) {
  EXPECT_EQ(Olvasva(GetParam().szoveg, GetParam().nevek), GetParam().leiras);
}

// With A, B and AB listed, "AB" is the one name AB, but "BA" is no name and splits into B and A.
// Digits and primes stay with their letter, so "A1B'" splits into A1 and B'. In "ABC" the error
// points at C alone, in column 9, while "Nmae", where no letter is a name, is reported as a whole
// from column 7. Columns count characters, not bytes: the X of "ÉÖX" is in column 9, though each
// accented letter before it takes two bytes in UTF-8.
NevEset const kNevEsetek[] = {
    {"RunOfSingleLetters", {"A", "B", "C"}, "keys: CAB", "keys: C,A,B"},
    {"TheMultiLetterNameWins", {"A", "B", "AB"}, "keys: AB", "keys: AB"},
    {"LettersApartBesideAMultiLetterName",
     {"A", "B", "AB"},
     "keys: A B, {A, B}",
     "keys: A,B | A,B"},
    {"RunThatIsNoNameIsSplit", {"A", "B", "AB"}, "keys: BA", "keys: B,A"},
    {"MultiLetterNameInADependency",
     {"A", "B", "AB"},
     "cover: AB -> A B",
     "cover: AB->A,B"},
    {"Words", {"Name", "Email"}, "cover: Name -> Email", "cover: Name->Email"},
    {"LettersWithDigitsAndPrimes",
     {"A1", "B'", "C"},
     "keys: A1B'",
     "keys: A1,B'"},
    {"HungarianNames",
     {"neptun-kód", "név"},
     "cover: neptun-kód → név",
     "cover: neptun-kód->név"},
    {"AccentedLetters", {"É", "Ö"}, "keys: ÉÖ", "keys: É,Ö"},
    {"CaseMatters", {"A", "a"}, "keys: aA", "keys: a,A"},
    {"UnknownLetterInARun",
     {"A", "B", "AB"},
     "keys: ABC",
     "error 1:9: unknown name 'C'"},
    {"UnknownWord",
     {"Name", "Email"},
     "keys: Nmae",
     "error 1:7: unknown name 'Nmae'"},
    {"UnknownCase", {"A", "B"}, "keys: a", "error 1:7: unknown name 'a'"},
    {"UnknownLetterAfterAccents",
     {"É", "Ö"},
     "keys: ÉÖX",
     "error 1:9: unknown name 'X'"},
};

INSTANTIATE_TEST_SUITE_P(Esetek, NevTest, ValuesIn(kNevEsetek),
                         [](auto const& i) { return i.param.nev; });

// Where each part, set and dependency begins: a part at its label, a set
// or a dependency at its first character.
class HelyTest : public TestWithParam<OlvasasEset> {};

// The third argument turns the positions on; the other suites leave it at false, so their expected
// texts need no "@line:column".
TEST_P(HelyTest, LineAndColumn) {
  EXPECT_EQ(Olvasva(GetParam().szoveg, kAbcde, true), GetParam().leiras);
}

// Lines and columns count from 1. In "keys: {A, B}, C" the label and its space fill columns 1 to
// 6, so the first set is at its brace, 1:7, and C is at 1:15. An empty closure still has a place,
// just after the colon: "A+:" gives 1:4. Keys and cover show no position at their label, because
// Mind passes none for them, whereas decompositions, forms and yes/no parts do. Indentation counts
// too, as in "normal form R1@2:3".
OlvasasEset const kHelyEsetek[] = {
    {"OnTheLabelsLine", "keys: {A, B}, C", "keys: A,B@1:7 | C@1:15"},
    {"OnLaterLines", "keys:\n   AB\n  {C}", "keys: A,B@2:4 | C@3:3"},
    {"Dependencies", "# F\ncover:  A -> B,\n  {B, C} → D",
     "cover: A->B@2:9 | B,C->D@3:3"},
    {"CommaBeforeTheArrowFromTheFirstName", "cover: A, B -> C",
     "cover: A,B->C@1:8"},
    {"ClosureInItsLabel", "  closure  AB: \n ABC",
     "closure A,B@1:12: A,B,C@2:2"},
    {"PlusLabel", "{A,B}+: C", "closure A,B@1:1: C@1:9"},
    {"EmptyClosureAfterTheColon", "A+:", "closure A@1:1: @1:4"},
    {"ColumnsInCharacters", "lezárás ő: A", "error 1:9: unknown name 'ő'"},
    {"Relations", "cover: A -> B\n decomposition: R1(A, B),\n {B, C}",
     "cover: A->B@1:8\ndecomposition@2:2: R1(A,B)@2:17 | (B,C)@3:2"},
    {"Forms", "normal form: 2NF\n  normal form R1: BCNF",
     "normal form@1:1: 2NF\nnormal form R1@2:3: BCNF"},
    {"YesNo", "lossless:  yes\npreserving:\n no",
     "lossless@1:1: yes\npreserving@2:1: no"},
};

INSTANTIATE_TEST_SUITE_P(Esetek, HelyTest, ValuesIn(kHelyEsetek),
                         [](auto const& i) { return i.param.nev; });

// Answers that cannot be read, with the line, the column and the message;
// the names are A to E.
class HibaTest : public TestWithParam<OlvasasEset> {};

TEST_P(HibaTest, SaysWhereAndWhy) {
  EXPECT_EQ(Olvasva(GetParam().szoveg, kAbcde), GetParam().leiras);
}

// The place is where the trouble starts, not where reading stopped: an unclosed brace is reported
// at the brace, 1:7, and a second arrow at that arrow, 1:15. Something missing is reported where
// it should have begun, so "preserving:" without a value gives 1:12, one past the colon. A
// repeated part quotes the second label as written and names the line of the first. Closures
// repeat when their sets are equal, whatever the order: "closure AB" and "lezárás {B, A}" clash.
OlvasasEset const kHibaEsetek[] = {
    {"Empty", "", "error 1:1: no part"},
    {"OnlyComments", "# nothing yet\n\n   \n", "error 1:1: no part"},
    {"TextBeforeTheFirstLabel", "\nAB\nkeys: A",
     "error 2:1: expected a label, such as 'keys:'"},
    {"IndentedTextBeforeTheFirstLabel", "   AB",
     "error 1:4: expected a label, such as 'keys:'"},
    {"UnknownLabel", "keys: A\nanswer: B", "error 2:1: unknown label 'answer'"},
    {"UnknownLabelOfWords", "  candidate keys: A",
     "error 1:3: unknown label 'candidate keys'"},
    {"ALabelInsideAValue", "cover:\n  FD1: A -> B",
     "error 2:3: unknown label 'FD1'"},
    {"NormalFormOfTwoWords", "normal form of R1: BCNF",
     "error 1:1: unknown label 'normal form of R1'"},
    {"KeysTwice", "keys: A\n\nkulcsok: B",
     "error 3:1: a second 'kulcsok:' part; the first is on line 1"},
    {"CoverTwice", "cover: A -> B\nMinimal cover: B -> C",
     "error 2:1: a second 'Minimal cover:' part; the first is on line 1"},
    {"LosslessTwice", "lossless: yes\nveszteségmentes: igen",
     "error 2:1: a second 'veszteségmentes:' part; the first is on line 1"},
    {"ThirdNormalFormTwice", "3NF: AB\n3NF synthesis: AB",
     "error 2:1: a second '3NF synthesis:' part; the first is on line 1"},
    {"ClosureOfTheSameSetTwice", "closure AB: ABC\nlezárás {B, A}: AB",
     "error 2:1: a second 'lezárás {B, A}:' part; the first is on line 1"},
    {"FormOfTheSameRelationTwice", "normal form R1: BCNF\nnormálforma R1: 3NF",
     "error 2:1: a second 'normálforma R1:' part; the first is on line 1"},
    {"ClosureWithoutItsSet", "closure: AB",
     "error 1:1: expected a set after 'closure'"},
    {"LezarasWithoutItsSet", "Lezárás +: AB",
     "error 1:1: expected a set after 'Lezárás'"},
    {"PlusWithoutASet", " ⁺: AB", "error 1:2: expected a set before '⁺'"},
    {"UnknownName", "keys: AX", "error 1:8: unknown name 'X'"},
    {"UnknownRun", "keys: XY", "error 1:7: unknown name 'XY'"},
    {"UnknownNameInTheClosuresLabel", "closure X: A",
     "error 1:9: unknown name 'X'"},
    {"UnknownNameOnALaterLine", "cover:\n  A -> B\n  B -> Q",
     "error 3:8: unknown name 'Q'"},
    {"UnknownNameInARelation", "decomposition: R1(A, F)",
     "error 1:22: unknown name 'F'"},
    {"UnclosedBrace", "keys: {A, B", "error 1:7: unclosed '{'"},
    {"NothingAfterAComma", "keys: A,",
     "error 1:9: expected an item after the separator"},
    {"UnexpectedCharacter", "keys: A + B",
     "error 1:9: unexpected character '+'"},
    {"InvalidUtf8InALabel", "ke\xFFys: A", "error 1:3: invalid UTF-8"},
    {"InvalidUtf8InAValue", "keys: A\n  \xC3", "error 2:3: invalid UTF-8"},
    {"InvalidUtf8BeforeTheFirstLabel", "\xFF\nkeys: A",
     "error 1:1: invalid UTF-8"},
    // C, A -> B is one dependency, C,A->B, as in a cover.
    {"DependencyAsAKey", "keys: C, A -> B",
     "error 1:7: a dependency where a set is expected"},
    {"RelationAsAKey", "keys: R1(A, B)",
     "error 1:7: a named relation where a set is expected"},
    {"DecompositionAsAClosure", "closure A: ρ = {AB}",
     "error 1:12: a decomposition where a set is expected"},
    {"NamesWithoutAnArrow", "cover: A -> B\n  CD",
     "error 2:3: names without an arrow in a list of dependencies"},
    {"RelationAsADependency", "lost: R1(A, B)",
     "error 1:7: a relation in a list of dependencies"},
    {"TwoArrows", "cover: A -> B -> C",
     "error 1:15: a dependency has one arrow"},
    {"DependencyInADecomposition", "decomposition: R1(A, B), A -> B",
     "error 1:26: a dependency in a decomposition"},
    {"RelationBesideRho", "BCNF: R1(A, B)\n ρ = {R2(B, C)}",
     "error 1:7: a relation outside the decomposition's braces"},
    {"TwoRhos", "3NF: ρ = {AB}\nρ = {BC}", "error 2:1: a second decomposition"},
    {"UnknownYesNo", "lossless: maybe",
     "error 1:11: expected yes, no, igen or nem"},
    {"NoYesNo", "preserving:\nkeys: A",
     "error 1:12: expected yes, no, igen or nem"},
    {"TwoAnswers", "lossless: yes no",
     "error 1:15: expected nothing after 'yes'"},
    {"YesNoOfASign", "függőségőrző: {yes}",
     "error 1:15: expected yes, no, igen or nem"},
    {"YesNoColumnsInCharacters", "függőségőrző: talán",
     "error 1:15: expected yes, no, igen or nem"},
    {"UnknownForm", "normal form: 4NF",
     "error 1:14: expected 1NF, 2NF, 3NF or BCNF"},
    {"FormInTwoWords", "normal form: 3 NF",
     "error 1:14: expected 1NF, 2NF, 3NF or BCNF"},
    {"NoForm", "normálforma:", "error 1:13: expected 1NF, 2NF, 3NF or BCNF"},
    {"FormAndMore", "normal form R1: BCNF, 3NF",
     "error 1:21: expected nothing after 'BCNF'"},
};

INSTANTIATE_TEST_SUITE_P(Esetek, HibaTest, ValuesIn(kHibaEsetek),
                         [](auto const& i) { return i.param.nev; });

}  // namespace
