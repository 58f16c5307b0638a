/*
 * Checks JelolestOlvas, which turns textbook notation for relations, decompositions and
 * dependencies into the program's plain input format, and TankonyviJelolesnek, which tells the two
 * notations apart. Tables of cases drive all the tests. OlvasasTest looks at the text produced and
 * at how runs of letters were read, ElrendezesTest at whole exercise layouts with their schema and
 * component names, and HibaTest at the place and wording of errors. A result is first asserted to
 * hold a reading, or to hold none, and only then are the reading's or the error's fields compared.
 */
#include "jeloles.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;

struct OlvasasEset {
  char const* nev;
  std::string bemenet;
  std::string fajl;  // the input format it means
  // How words that could be several one-letter names were read; the constants below show the
  // readings. A mixed one occurs too: with A, B and SSN listed, AB -> SSN splits the left side and
  // keeps the right side whole.
  AbOlvasat ab;
  // Set where the choice between letters and words was a guess. "ab -> cd" is read as two words
  // but could be four letters, whereas "email → név" is not in doubt.
  bool ketes;
  // Names of the declared schema that no component holds. If no dependency mentions such a name
  // either, the text gets a line with an empty right side, such as "D->", so that the name is not
  // lost; if one does, no line is added, but the name is still listed here.
  std::vector<std::string> fedetlen;
};

class OlvasasTest : public TestWithParam<OlvasasEset> {};

TEST_P(OlvasasTest, MeansTheInputFormat) {
  OlvasasEset const& e = GetParam();
  JelolesEredmeny const r = JelolestOlvas(e.bemenet);
  // Stops here on an error and prints it as line:column: message, since the checks below
  // dereference the reading.
  ASSERT_TRUE(r.olvasat) << r.hiba.sor << ":" << r.hiba.oszlop << ": "
                         << r.hiba.uzenet;
  // The empty line that closes the component section is expected even when there are no
  // components, so empty input gives "\n" and a lone A -> B gives "\nA->B\n".
  EXPECT_EQ(r.olvasat->fajl, e.fajl);
  EXPECT_EQ(r.olvasat->ab, e.ab);
  EXPECT_EQ(r.olvasat->ketes, e.ketes);
  EXPECT_EQ(r.olvasat->fedetlen, e.fedetlen);
}

// No word needed a decision, as where all names are single letters.
constexpr AbOlvasat kNincs = AbOlvasat::kNincs;
// Each letter is a name, along with its digits, primes and combining marks: A1A2 is A1 and A2.
constexpr AbOlvasat kBetu = AbOlvasat::kBetunkent;
// Each run is one name, as in Name → City.
constexpr AbOlvasat kEgy = AbOlvasat::kEgyben;

// Some rows turn on one rule. In "A -> B, C, D -> E, F" the names after a comma join the left side
// of the next arrow if there is one, so C and D go with E; F has no arrow after it and stays on
// the right. SSN beside single letters is split and its repeated S kept once, giving S,N, but next
// to a schema R(A, B) that has neither letter it stays one name. Where a string is cut in two
// after a hex escape, the cut keeps a following letter such as B from being read as another hex
// digit.
OlvasasEset const kOlvasasEsetek[] = {
    {"NamedRelation", "R(A, B, C)\n", "A,B,C\n\n", kNincs, false, {}},
    {"NumberedRelation", "R1(A,B)\nR2(B,C)", "A,B\nB,C\n\n", kNincs, false, {}},
    {"LabelledBraces", "R1 = {A, B}", "A,B\n\n", kNincs, false, {}},
    {"LabelledParentheses", "R1 = (A, B)", "A,B\n\n", kNincs, false, {}},
    {"BareBraces", "{A, B}; {B, C}", "A,B\nB,C\n\n", kNincs, false, {}},
    {"RunOfLettersWithSingleLetters",
     "ABC\nA -> B\nB -> C",
     "A,B,C\n\nA->B\nB->C\n",
     kBetu,
     false,
     {}},
    {"DecompositionList",
     "ρ = {R1(A,B), R2(B,C)}",
     "A,B\nB,C\n\n",
     kNincs,
     false,
     {}},
    {"DecompositionOfRuns",
     "D = (AB, BC)\nF = {A -> C, B -> A}",
     "A,B\nB,C\n\nA->C\nB->A\n",
     kBetu,
     false,
     {}},
    {"SchemaBeforeDecomposition",
     "R(A, B, C, D)\nρ = {R1(A,B), R2(B,C)}\nF = {A → B}",
     "A,B\nB,C\n\nA->B\nD->\n",
     kNincs,
     false,
     {"D"}},
    {"SchemaNameInADependencyAddsNothing",
     "R = ABCD\nd = {AB, BC}\nF = {A → D, B → C}",
     "A,B\nB,C\n\nA->D\nB->C\n",
     kBetu,
     false,
     {"D"}},
    {"RelationsNamedByTheDecomposition",
     "R1(A,B)\nR2(B,C)\nρ = {R1, R2}\nA -> C",
     "A,B\nB,C\n\nA->C\n",
     kNincs,
     false,
     {}},
    {"WithoutDecompositionEveryRelationIsAComponent",
     "R(A,B)\nS(B,C)",
     "A,B\nB,C\n\n",
     kNincs,
     false,
     {}},
    {"EveryArrow",
     "A -> B\nB → C\nC --> D\nD ⟶ A\nA--->B",
     "\nA->B\nB->C\nC->D\nD->A\nA->B\n",
     kNincs,
     false,
     {}},
    {"LeftSides",
     "A,B -> C\nA B -> C\n{A, B} -> {C}\nAB -> CD\nD -> A",
     "\nA,B->C\nA,B->C\nA,B->C\nA,B->C,D\nD->A\n",
     kBetu,
     false,
     {}},
    {"DependencyList",
     "F = {A → B, B → C; C → D\n D → A}",
     "\nA->B\nB->C\nC->D\nD->A\n",
     kNincs,
     false,
     {}},
    {"ListOverLines",
     "F = {\n  A → B,\n  B → C\n}\n",
     "\nA->B\nB->C\n",
     kNincs,
     false,
     {}},
    {"BothDirections",
     "A ↔ B\nC <-> D, E",
     "\nA->B\nB->A\nC->D,E\nD,E->C\n",
     kNincs,
     false,
     {}},
    {"CommaNamesJoinTheNextArrowElseThePrevious",
     "A -> B, C, D -> E, F",
     "\nA->B\nC,D->E,F\n",
     kNincs,
     false,
     {}},
    {"EmptySides",
     "∅ -> A\n{} -> B\nA -> ∅",
     "\n->A\n->B\nA->\n",
     kNincs,
     false,
     {}},
    {"RepeatedNamesOnce",
     "R(A, B, A)\nAA -> B",
     "A,B\n\nA->B\n",
     kBetu,
     false,
     {}},
    {"WordsAreNames",
     "R(Name, City)\nF = {Name → City}",
     "Name,City\n\nName->City\n",
     kEgy,
     false,
     {}},
    {"SmallWordsCouldBeLetters", "ab -> cd", "\nab->cd\n", kEgy, true, {}},
    {"CapitalRunsOnlyAreLetters",
     "R = ABC\nρ = (AB, BC)",
     "A,B\nB,C\n\n",
     kBetu,
     false,
     {}},
    {"LetterNeverAloneIsAmbiguous",
     "A -> B\nSSN -> A",
     "\nA->B\nS,N->A\n",
     kBetu,
     true,
     {}},
    {"UnknownLettersBesideTheSchemaAreOneName",
     "R(A, B)\nSSN -> A",
     "A,B\n\nSSN->A\n",
     kEgy,
     true,
     {}},
    {"ListedNamesSettleTheRuns",
     "R(A, B, SSN)\nAB -> SSN",
     "A,B,SSN\n\nA,B->SSN\n",
     AbOlvasat::kVegyes,
     false,
     {}},
    {"BothReadingsListed",
     "R(A, B, AB)\nAB -> A",
     "A,B,AB\n\nAB->A\n",
     kEgy,
     true,
     {}},
    {"WordsOfBothCasesAreNames",
     "F = {SID → email, course → SID}",
     "\nSID->email\ncourse->SID\n",
     kEgy,
     false,
     {}},
    {"LongSmallWordsAreNames",
     "email → név",
     "\nemail->név\n",
     kEgy,
     false,
     {}},
    {"UnderscoreJoinsAWord",
     "neptun_kód → név",
     "\nneptun_kód->név\n",
     kEgy,
     false,
     {}},
    {"PrimesAndDigitsStayWithTheirLetter",
     "A1A2 -> B'\nA1 -> A2",
     "\nA1,A2->B'\nA1->A2\n",
     kBetu,
     false,
     {}},
    {"AnyScript",
     "R(város, irányítószám)\nirányítószám → város",
     "város,irányítószám\n\nirányítószám->város\n",
     kEgy,
     false,
     {}},
    {"GreekLetters", "R(Α, Β)\nΑΒ → Γ", "Α,Β\n\nΑ,Β->Γ\n", kBetu, false, {}},
    {"CopiedSpacesAndCrLf",
     "\xEF\xBB\xBFR(A,\xC2\xA0"
     "B)\r\n\r\nA → B\r\n",
     "A,B\n\nA->B\n",
     kNincs,
     false,
     {}},
    {"Mixture",
     "R(A,B,C,D,E)\nρ = {R1(A,B,C); {C,D}, DE}\nF = {AB → C, C ↔ D}\nE -> A",
     "A,B,C\nC,D\nD,E\n\nA,B->C\nC->D\nD->C\nE->A\n",
     kBetu,
     false,
     {}},
    {"CopiedSpacesAfterANameEndIt",
     "R(N\xC3\xA9v\xC2\xA0, V\xC3\xA1ros\xEF\xBB\xBF)\nN\xC3\xA9v \xE2\x86\x92 "
     "V\xC3\xA1ros",
     "N\xC3\xA9v,V\xC3\xA1ros\n\nN\xC3\xA9v->V\xC3\xA1ros\n",
     kEgy,
     false,
     {}},
    {"ACombiningMarkStaysWithItsLetter",
     "R(A, o\xCC\x88)\nAo\xCC\x88 -> A",
     "A,o\xCC\x88\n\nA,o\xCC\x88->A\n",
     kBetu,
     false,
     {}},
    {"AWordBesideTheSchemaIsOneName",
     "R(A, B)\nA -> Ab-c",
     "A,B\n\nA->Ab-c\n",
     kEgy,
     false,
     {}},
    {"Empty", "", "\n", kNincs, false, {}},
    {"EmptyDependencyList", "R(A)\nF = {}", "A\n\n", kNincs, false, {}},
};

INSTANTIATE_TEST_SUITE_P(Notations, OlvasasTest, ValuesIn(kOlvasasEsetek),
                         [](auto const& i) {
                           // GoogleTest needs these names to be unique within the table and made
                           // of letters, digits and underscores, so a new row's nev must be too.
                           return std::string(i.param.nev);
                         });

// The layouts exercise sheets print, each against the problem it means:
// the input format, the schema as declared, the components' own names,
// and the names that only dependencies mention.
struct ElrendezesEset {
  char const* nev;
  std::string bemenet;
  std::string fajl;
  // Empty when the input declares no schema. R1(A, B, C) beside R2(B, C) declares none although it
  // holds every name, because the two are numbered alike; nor does a relation that the
  // decomposition itself lists as a component.
  std::vector<std::string> sema;
  // One entry for each component line of the text, in the same order, with an empty string for a
  // component written without a name.
  std::vector<std::string> komponensNevek;
  // With R(SID, course) and SID → grade this is grade: it stays in the dependency but is added to
  // no component.
  std::vector<std::string> csakFuggosegben;
};

class ElrendezesTest : public TestWithParam<ElrendezesEset> {};

TEST_P(ElrendezesTest, MeansTheProblem) {
  ElrendezesEset const& e = GetParam();
  JelolesEredmeny const r = JelolestOlvas(e.bemenet);
  ASSERT_TRUE(r.olvasat) << r.hiba.sor << ":" << r.hiba.oszlop << ": "
                         << r.hiba.uzenet;
  EXPECT_EQ(r.olvasat->fajl, e.fajl);
  // The input format has no place for the schema or the components' names, so comparing the text
  // alone would not notice if they were wrong.
  EXPECT_EQ(r.olvasat->sema, e.sema);
  EXPECT_EQ(r.olvasat->komponensNevek, e.komponensNevek);
  std::vector<std::string> csak;
  for (JelolesOlvasat::Nevhely const& n : r.olvasat->csakFuggosegben)
    csak.push_back(n.nev);
  EXPECT_EQ(csak, e.csakFuggosegben);
}

// A relation that holds the names of the others is the schema and the others are the components,
// whether it comes before or after them; a lone relation is both. Labels such as "F:" or "FD1:",
// item numbers such as "2)" and connectives such as "and" or "és" leave no trace in the text. A
// connective that the schema lists is a name, though: R(and, or) with and → or keeps both.
ElrendezesEset const kElrendezesEsetek[] = {
    {"SchemaThenRelationsOnLines",
     "R(A, B, C, D, E)\nR1(A, B, C)\nR2(C, D, E)\nF = {A → B, C → D, D → E}",
     "A,B,C\nC,D,E\n\nA->B\nC->D\nD->E\n",
     {"A", "B", "C", "D", "E"},
     {"R1", "R2"},
     {}},
    {"SchemaThenRelationsOnOneLine",
     "R = (A, B, C, D)\nR1(A, B), R2(B, C, D)\nF = {A → B, B → C}",
     "A,B\nB,C,D\n\nA->B\nB->C\n",
     {"A", "B", "C", "D"},
     {"R1", "R2"},
     {}},
    {"RunsSchemaThenRuns",
     "R = ABCDE\nR1 = ABC\nR2 = CDE\nF = {A → BC, CD → E}",
     "A,B,C\nC,D,E\n\nA->B,C\nC,D->E\n",
     {"A", "B", "C", "D", "E"},
     {"R1", "R2"},
     {}},
    {"SchemaAfterTheDecomposition",
     "R1 = (A, B, C)\nR2 = (C, D)\nR = (A, B, C, D)\nA → D",
     "A,B,C\nC,D\n\nA->D\n",
     {"A", "B", "C", "D"},
     {"R1", "R2"},
     {}},
    {"DependenciesFirst",
     "F = {AB → C, C → D}\nR(A, B, C, D)\nR1(A, B, C)\nR2(C, D)",
     "A,B,C\nC,D\n\nA,B->C\nC->D\n",
     {"A", "B", "C", "D"},
     {"R1", "R2"},
     {}},
    {"OneRelationIsTheSchemaAndTheDecomposition",
     "R(A, B, C)\nF = {A → B}",
     "A,B,C\n\nA->B\n",
     {"A", "B", "C"},
     {"R"},
     {}},
    {"UncoveredSchemaNames",
     "R(A, B, C, D)\nR1(A, B)\nR2(B, C)\nA → C",
     "A,B\nB,C\n\nA->C\nD->\n",
     {"A", "B", "C", "D"},
     {"R1", "R2"},
     {}},
    {"RelationsThatHoldNoSchema",
     "R1(A, B)\nR2(B, C)\nA → C",
     "A,B\nB,C\n\nA->C\n",
     {},
     {"R1", "R2"},
     {}},
    {"NumberedAlikeAreAllComponents",
     "R1(A, B, C)\nR2(B, C)\nA → B",
     "A,B,C\nB,C\n\nA->B\n",
     {},
     {"R1", "R2"},
     {}},
    {"TheWholeRelationAsAComponentByTheLabel",
     "R(A, B, C)\nS(B, C)\nρ = {R, S}",
     "A,B,C\nB,C\n\n",
     {},
     {"R", "S"},
     {}},
    {"ProseConnectives",
     "R = ABCD with FDs AB → C, C → D, and D → A.",
     "A,B,C,D\n\nA,B->C\nC->D\nD->A\n",
     {"A", "B", "C", "D"},
     {"R"},
     {}},
    {"PrintedPrimesAndApostrophes",
     "R(A\xE2\x80\xB2, B) with FD\xE2\x80\x99s A\xE2\x80\xB2 → B",
     "A\xE2\x80\xB2,B\n\nA\xE2\x80\xB2->B\n",
     {"A\xE2\x80\xB2", "B"},
     {"R"},
     {}},
    {"ConnectiveInPlaceOfASeparator",
     "R(A, B, C)\nF = {A → B, B → C és C → A}",
     "A,B,C\n\nA->B\nB->C\nC->A\n",
     {"A", "B", "C"},
     {"R"},
     {}},
    {"HungarianLeadIn",
     "R(A, B, C), ahol F = {A → B, B → C}",
     "A,B,C\n\nA->B\nB->C\n",
     {"A", "B", "C"},
     {"R"},
     {}},
    {"ColonLabels",
     "R(A, B, C, D, E)\nF: A → BC, CD → E",
     "A,B,C,D,E\n\nA->B,C\nC,D->E\n",
     {"A", "B", "C", "D", "E"},
     {"R"},
     {}},
    {"DecompositionAfterAColon",
     "R(A, B, C)\nρ: R1(A, B), R2(B, C)\nF = {A → B}",
     "A,B\nB,C\n\nA->B\n",
     {"A", "B", "C"},
     {"R1", "R2"},
     {}},
    {"NumberedDependencies",
     "EMP_PROJ(Ssn, Pnumber, Hours, Ename, Pname, Plocation)\n"
     "FD1: {Ssn, Pnumber} → Hours\n"
     "FD2: Ssn → Ename\n"
     "FD3: Pnumber → {Pname, Plocation}",
     "Ssn,Pnumber,Hours,Ename,Pname,Plocation\n\nSsn,Pnumber->Hours\n"
     "Ssn->Ename\nPnumber->Pname,Plocation\n",
     {"Ssn", "Pnumber", "Hours", "Ename", "Pname", "Plocation"},
     {"EMP_PROJ"},
     {}},
    {"HyphenatedNames",
     "R(neptun-kód, név, tárgy)\nneptun-kód → név",
     "neptun-kód,név,tárgy\n\nneptun-kód->név\n",
     {"neptun-kód", "név", "tárgy"},
     {"R"},
     {}},
    {"NameOnlyInADependency",
     "R(SID, course)\nF = {SID → grade}",
     "SID,course\n\nSID->grade\n",
     {"SID", "course"},
     {"R"},
     {"grade"}},
    {"NumberedItems",
     "R(A, B, C)\n1. A → B\n2) B → C\n(3) C → A",
     "A,B,C\n\nA->B\nB->C\nC->A\n",
     {"A", "B", "C"},
     {"R"},
     {}},
    {"ConnectiveListedAsAName",
     "R(and, or)\nand → or",
     "and,or\n\nand->or\n",
     {"and", "or"},
     {"R"},
     {}},
    {"UnnamedComponents",
     "R(A, B, C)\nρ = (AB, {B, C})",
     "A,B\nB,C\n\n",
     {"A", "B", "C"},
     {"", ""},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Sheets, ElrendezesTest, ValuesIn(kElrendezesEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

struct HibaEset {
  char const* nev;
  std::string bemenet;
  // Both count from 1, and columns count characters, not bytes: in "ő → ű ×" the last sign is at
  // column 7, though its first byte is the eleventh.
  int sor, oszlop;
  std::string uzenet;
};

class HibaTest : public TestWithParam<HibaEset> {};

TEST_P(HibaTest, LineColumnAndMessage) {
  HibaEset const& e = GetParam();
  JelolesEredmeny const r = JelolestOlvas(e.bemenet);
  // The text is printed only if the input was read after all, which is also the only time the
  // dereference in the message is evaluated.
  ASSERT_FALSE(r.olvasat) << r.olvasat->fajl;
  EXPECT_EQ(r.hiba.sor, e.sor);
  EXPECT_EQ(r.hiba.oszlop, e.oszlop);
  EXPECT_EQ(r.hiba.uzenet, e.uzenet);
}

// The position is that of the item at fault, not of where reading stopped: an unclosed bracket is
// reported at the bracket, even if the input goes on for another line, and a second arrow at that
// arrow, column 8 in "A -> B -> C". When something is missing at the end, the position is one past
// the last character: "A ->" has four and gives column 5.
HibaEset const kHibaEsetek[] = {
    {"UnknownCharacter", "A -> B\nA # B", 2, 3, "unexpected character '#'"},
    {"ColumnsCountCharacters", "ő → ű ×", 1, 7, "unexpected character '×'"},
    {"InvalidUtf8", "A\xFF", 1, 2, "invalid UTF-8"},
    {"UnclosedParenthesis", "R(A, B\nA -> B", 1, 2, "unclosed '('"},
    {"UnclosedList", "F = {A -> B,\nB -> C", 1, 5, "unclosed '{'"},
    {"SecondArrow", "A -> B -> C", 1, 8, "a dependency has one arrow"},
    {"MissingRightSide", "A ->", 1, 5, "expected a name, '{' or '('"},
    {"MissingLeftSide", "-> A", 1, 1, "expected a name, '{' or '('"},
    {"DanglingDash", "A - B", 1, 3, "expected '->'"},
    {"EmptyComponent", "R()", 1, 1, "a relation needs at least one name"},
    {"LeadingComma", ",A", 1, 1, "expected an item before the separator"},
    {"TrailingComma", "A -> B,", 1, 8, "expected an item after the separator"},
    {"EmptyName", "R(A,,B)", 1, 5, "expected a name"},
    {"NoSeparator", "{A} {B}", 1, 5, "expected ',', ';' or a line end"},
    {"WordsAfterARelation", "R(A, B) such that A -> B", 1, 9,
     "unexpected 'such': write each statement on a line of its own, such as "
     "R(A, B, C) and then F = {A → B}"},
    {"ProseBeforeARelation", "Consider R = ABC", 1, 12,
     "expected ',', ';' or a line end"},
    {"RelationAsSide", "R(A) -> B", 1, 6,
     "a named relation cannot be a side of a dependency"},
    {"RelationAmongDependencies", "F = {A -> B, {C}}", 1, 14,
     "a relation in a list of dependencies"},
    {"NamesWithoutArrow", "F = {A -> B; C}", 1, 14,
     "names without an arrow in a list of dependencies"},
    {"DependencyInDecomposition", "ρ = {R1(A), B -> C}", 1, 13,
     "a dependency in a decomposition"},
    {"SecondDecomposition", "ρ = {AB}\nd = {BC}", 2, 1,
     "a second decomposition"},
    {"RelationBesideTheDecomposition", "R(A,B)\nS(A)\nρ = {AB}", 2, 1,
     "a relation that is neither the schema nor in the decomposition"},
};

INSTANTIATE_TEST_SUITE_P(Errors, HibaTest, ValuesIn(kHibaEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

struct JelEset {
  char const* nev;
  std::string bemenet;
  // True for textbook notation, false for the program's own input format.
  bool tankonyv;
};

class JelTest : public TestWithParam<JelEset> {};

TEST_P(JelTest, TextbookMarks) {
  EXPECT_EQ(TankonyviJelolesnek(GetParam().bemenet), GetParam().tankonyv);
}

// The plain arrow is no mark, since both notations use it, but a space or tab on either side of it
// is. A space inside a name is not, so "Zip->Street Name" remains input format. The textbook rows
// are kept as small as possible, such as "A ->B" and "A->\tB", to show that a single mark is
// enough.
JelEset const kJelEsetek[] = {
    {"InputFormat", "A,B\nB,C\n\nA->B\n", false},
    {"InputFormatWithSpacesInNames", "Street Name,Zip\n\nZip->Street Name",
     false},
    {"LongerArrowOfTheInputFormat", "A\n\nA->>B", false},
    {"UnicodeArrow", "A → B", true},
    {"LongArrow", "A ⟶ B", true},
    {"BothWays", "A ↔ B", true},
    {"EmptySet", "∅->A", true},
    {"Braces", "{A,B}", true},
    {"Parentheses", "R(A)", true},
    {"Label", "R = AB", true},
    {"DashedArrow", "A-->B", true},
    {"AsciiBothWays", "A<->B", true},
    {"SpaceBeforeArrow", "A ->B", true},
    {"SpaceAfterArrow", "A->\tB", true},
};

INSTANTIATE_TEST_SUITE_P(Auto, JelTest, ValuesIn(kJelEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

}  // namespace
