/*
 * Checks the reading of a scoring rubric and the printing of points. PontozastOlvas turns the text
 * into a result that holds either the rubric or an error with line, column and message; one table
 * covers each outcome. A further test asks the parsed rubric for values it does not list, and the
 * last table checks PontSzoveg, which writes a number with a chosen decimal sign.
 */
#include "pontozas.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;
using Szamok = std::map<std::string, double, std::less<>>;

// Generic, so one function names the cases of all three suites here: it needs only a param with a
// nev field.
auto const kNevvel = [](auto const& i) { return std::string(i.param.nev); };

struct JoEset {
  char const* nev;
  char const* szoveg;
  // Points are keyed by criterion, deductions by criterion and fault joined with a dot, as in
  // "keys.found.missing_key".
  Szamok pontok, levonasok;
  std::vector<std::string> reszek;
  // nullopt when the rubric has no "form:" line.
  std::optional<NormalForma> forma;
};

class JoPontozasTest : public TestWithParam<JoEset> {};

TEST_P(JoPontozasTest, ReadsEveryLine) {
  JoEset const& e = GetParam();
  PontozasEredmeny const r = PontozastOlvas(e.szoveg);
  // Guards the dereferences below; on failure the error is printed as line:column: message.
  ASSERT_TRUE(r.pontozas) << r.hiba.sor << ":" << r.hiba.oszlop << ": "
                          << r.hiba.uzenet;
  // Doubles are compared exactly, which works because the expected values, such as 0.5 and 0.25,
  // have exact binary forms.
  EXPECT_EQ(r.pontozas->pontok, e.pontok);
  EXPECT_EQ(r.pontozas->levonasok, e.levonasok);
  EXPECT_EQ(r.pontozas->reszek, e.reszek);
  EXPECT_EQ(r.pontozas->felbontasForma, e.forma);
}

// A criterion may contain a dot or not, so counting dots cannot tell points from a deduction:
// "keys.valid" is a criterion, while "normal_form.wrong_claim" is a fault of "normal_form". The
// byte order mark is a separate literal because a hex escape takes in every hex digit after it,
// and the "f" of "form" is one. In the CRLF row the "\r" must not stick to the part name "lost".
JoEset const kJoEsetek[] = {
    {"Empty", "", {}, {}, {}, std::nullopt},
    {"CommentsAndBlankLines",
     "# a rubric\n\n   \n\t# indented\n",
     {},
     {},
     {},
     std::nullopt},
    {"Points",
     "keys.found = 2\nclosure=0.5\n",
     {{"keys.found", 2}, {"closure", 0.5}},
     {},
     {},
     std::nullopt},
    {"Deduction",
     "keys.found.missing_key = 1\n",
     {},
     {{"keys.found.missing_key", 1}},
     {},
     std::nullopt},
    {"DeductionOfAnUndottedCriterion",
     "normal_form.wrong_claim = 0.25\n",
     {},
     {{"normal_form.wrong_claim", 0.25}},
     {},
     std::nullopt},
    {"ZeroPoints", "lost = 0\n", {{"lost", 0}}, {}, {}, std::nullopt},
    {"Parts",
     "parts: keys, cover ,3nf\n",
     {},
     {},
     {"keys", "cover", "3nf"},
     std::nullopt},
    {"Form", "form: BCNF\n", {}, {}, {}, NormalForma::kBCNF},
    {"FormAnyCase", "form: 3nf\n", {}, {}, {}, NormalForma::k3NF},
    {"CommentAfterAValue",
     "cover.minimal = 3 # the hard one\n",
     {{"cover.minimal", 3}},
     {},
     {},
     std::nullopt},
    {"CrLfAndNoLastLineEnd",
     "parts: lost\r\nlost = 2",
     {{"lost", 2}},
     {},
     {"lost"},
     std::nullopt},
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     "form: 2NF\n",
     {},
     {},
     {},
     NormalForma::k2NF},
    {"Whole",
     "parts: keys\nform: 1NF\nkeys.valid = 4\nkeys.valid."
     "not_minimal = 2\nkeys.valid.not_superkey = 4\n",
     {{"keys.valid", 4}},
     {{"keys.valid.not_minimal", 2}, {"keys.valid.not_superkey", 4}},
     {"keys"},
     NormalForma::k1NF},
};

INSTANTIATE_TEST_SUITE_P(Rubrics, JoPontozasTest, ValuesIn(kJoEsetek), kNevvel);

struct RosszEset {
  char const* nev;
  char const* szoveg;
  // Both count from 1.
  int sor, oszlop;
  char const* uzenet;
};

class RosszPontozasTest : public TestWithParam<RosszEset> {};

TEST_P(RosszPontozasTest, SaysWhereAndWhy) {
  RosszEset const& e = GetParam();
  PontozasEredmeny const r = PontozastOlvas(e.szoveg);
  // A faulty rubric yields no partial result, only the error.
  EXPECT_FALSE(r.pontozas);
  EXPECT_EQ(r.hiba.sor, e.sor);
  EXPECT_EQ(r.hiba.oszlop, e.oszlop);
  EXPECT_EQ(r.hiba.uzenet, e.uzenet);
}

// The column points at the offending piece, not at the start of the line. In "keys.found.missing =
// 1" the criterion and its dot take 11 characters, so the unknown fault is at 12. Where something
// is absent, the column is where it was expected: "lost =" has 6 characters and reports 7, and
// "parts: keys,, cover" reports the second comma, 13. A repeated entry is reported at its second
// occurrence. Comments are cut before the search for "=", so one inside a comment does not count.
RosszEset const kRosszEsetek[] = {
    {"UnknownCriterion", "keys.fund = 1\n", 1, 1,
     "unknown criterion 'keys.fund'"},
    {"UnknownCriterionIndented", "# x\n  cover = 1\n", 2, 3,
     "unknown criterion 'cover'"},
    {"UnknownFault", "keys.found.missing = 1\n", 1, 12,
     "unknown fault 'missing'"},
    {"FaultOfNoCriterion", "keys.missing_key = 1\n", 1, 1,
     "unknown criterion 'keys.missing_key'"},
    {"NegativeNumber", "lost = -1\n", 1, 8,
     "expected a non-negative number (1, 0.5)"},
    {"NoNumber", "lost =\n", 1, 7, "expected a non-negative number (1, 0.5)"},
    {"HalfANumber", "lost = 1.\n", 1, 8,
     "expected a non-negative number (1, 0.5)"},
    {"DecimalComma", "lost = 0,5\n", 1, 8,
     "expected a non-negative number (1, 0.5)"},
    {"NoCriterion", " = 1\n", 1, 2, "expected a criterion before '='"},
    {"GivenTwice", "lost = 1\nlost = 2\n", 2, 1, "'lost' given twice"},
    {"UnknownPart", "parts: keys, kulcsok\n", 1, 14, "unknown part 'kulcsok'"},
    {"EmptyPart", "parts: keys,, cover\n", 1, 13, "expected a part"},
    {"NoParts", "parts:\n", 1, 7, "expected a part"},
    {"PartTwice", "parts: keys, keys\n", 1, 14, "part 'keys' given twice"},
    {"PartsTwice", "parts: keys\nparts: cover\n", 2, 1, "'parts:' given twice"},
    {"UnknownForm", "form: 4NF\n", 1, 7,
     "unknown normal form '4NF' (1NF, 2NF, 3NF or BCNF)"},
    {"NoForm", "form:   # none\n", 1, 9, "expected a normal form"},
    {"FormTwice", "form: 3NF\nform: BCNF\n", 2, 1, "'form:' given twice"},
    {"UnknownLabel", "points: 3\n", 1, 1,
     "expected 'parts:', 'form:' or 'criterion = points'"},
    {"NoEquals", "keys.found 2\n", 1, 1,
     "expected 'parts:', 'form:' or 'criterion = points'"},
    {"EqualsInAComment", "keys.found # = 2\n", 1, 1,
     "expected 'parts:', 'form:' or 'criterion = points'"},
    // Columns count characters, not bytes.
    {"ColumnsInCharacters", "lost = ½\n", 1, 8,
     "expected a non-negative number (1, 0.5)"},
    {"ColumnsAfterAccents", "lezárás.x = 1\n", 1, 1,
     "unknown criterion 'lezárás.x'"},
    {"UnknownFaultAfterAccents", "closure.hiányzó = 1\n", 1, 9,
     "unknown fault 'hiányzó'"},
};

INSTANTIATE_TEST_SUITE_P(Rubrics, RosszPontozasTest, ValuesIn(kRosszEsetek),
                         kNevvel);

// What a criterion earns and what a fault takes off, listed or not.
TEST(PontozasTest, UnlistedCriteriaAndFaultsTakeTheDefaults) {
  // "keys.found" is worth 3 with a listed deduction of 1. Its unlisted fault takes off all 3
  // points, a criterion not listed earns 1, and a fault of that one takes off its whole 1.
  PontozasEredmeny const r =
      PontozastOlvas("keys.found = 3\nkeys.found.missing_key = 1\n");
  ASSERT_TRUE(r.pontozas);
  EXPECT_EQ(r.pontozas->Pont("keys.found"), 3);
  EXPECT_EQ(r.pontozas->Pont("keys.valid"), 1);
  EXPECT_EQ(r.pontozas->Levonas("keys.found", "missing_key"), 1);
  EXPECT_EQ(r.pontozas->Levonas("keys.found", "not_computed"), 3);
  EXPECT_EQ(r.pontozas->Levonas("keys.valid", "not_minimal"), 1);
}

struct SzamEset {
  char const* nev;
  double pont;
  // The decimal sign to write; it does not appear when the number is whole.
  char tizedes;
  char const* szoveg;
};

class PontSzovegTest : public TestWithParam<SzamEset> {};

TEST_P(PontSzovegTest, IntegersAsIntegersElseTheShortestDecimal) {
  EXPECT_EQ(PontSzoveg(GetParam().pont, GetParam().tizedes), GetParam().szoveg);
}

// 0.1 + 0.2 is 0.30000000000000004 as a double, so printing enough digits to restore the exact
// value would fail that row: the text has to be rounded to "0.3".
SzamEset const kSzamEsetek[] = {
    {"Zero", 0, '.', "0"},
    {"Integer", 12, '.', "12"},
    {"Half", 0.5, '.', "0.5"},
    {"Quarter", 2.25, '.', "2.25"},
    {"SumOfTenths", 0.1 + 0.2, '.', "0.3"},
    {"DecimalComma", 1.5, ',', "1,5"},
    {"IntegerWithAComma", 3, ',', "3"},
};

INSTANTIATE_TEST_SUITE_P(Points, PontSzovegTest, ValuesIn(kSzamEsetek),
                         kNevvel);

}  // namespace
