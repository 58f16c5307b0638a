// End-to-end: runs the built fuggorzo-feladat as a user does and checks
// standard output, standard error and the exit status byte for byte; the
// sheet read back by fuggorzo-magyaraz, the answer key graded by
// fuggorzo-ertekel.

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "folyamat.h"
#include "tesztmappa.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using Json = nlohmann::json;

// Runs the generator and keeps its standard output (kimenet), standard error (hibak) and exit
// status (kilepes) apart, so a test can check each by itself. The other programs are started with
// Futtat directly.
Futas Feladat(std::vector<std::string> const& args) {
  return Futtat(FUGGORZO_FELADAT, args, std::string());
}

// ReadmeExerciseIsTheOutput spells out the same arguments as one command line, and kKicsiSzoveg is
// what they print. If one of the three changes, or what seed 1 draws, the others and the README
// must follow.
std::vector<std::string> const kKicsi = {
    "--names", "3", "--dependencies", "2", "--lang", "en", "--seed", "1"};

// The small exercise's text, also the README's example.
std::string const kKicsiSzoveg =
    "Exercise 1\n"
    "Given the relation schema R and the dependencies F on it:\n"
    "  R(A, B, C)\n"
    "  F = {A, B → C, A → B}\n"
    "Questions:\n"
    "  1. Find every candidate key of R.\n"
    "  2. Give a minimal cover of F.\n"
    "  3. What is the highest normal form (1NF, 2NF, 3NF, BCNF) R is in?\n"
    "\n"
    "Answer key (in fuggorzo-ertekel's notation):\n"
    "keys: {A}\n"
    "cover: A → C, A → B\n"
    "normal form: BCNF\n"
    "\n"
    "Worked solution:\n"
    "Read as textbook notation, in the input format (the report's line numbers "
    "refer to these lines):\n"
    "  1: A,B,C\n"
    "  2:\n"
    "  3: A,B->C\n"
    "  4: A->B\n"
    "One relation: R(A, B, C) is the schema and the decomposition's only "
    "component.\n"
    "\n"
    "Decomposition: 1 component\n"
    "  R (line 1): A, B, C\n"
    "\n"
    "Dependencies: 2\n"
    "  trivial: a single component, which holds every name, so every "
    "dependency is kept inside it\n"
    "\n"
    "Summary: 1 component, 2 dependencies, 0 lost\n"
    "Verdict: függőségőrző (dependency-preserving)\n"
    "\n"
    "Join (chase): lossless\n"
    "  trivial: a single component, which holds every name\n"
    "\n"
    "Keys and normal forms:\n"
    "  schema (U): A, B, C\n"
    "  key: {A}\n"
    "  prime names: A\n"
    "  minimal cover (not unique; this one follows the input order):\n"
    "    A -> C\n"
    "    A -> B\n"
    "  canonical cover (from the minimal one: equal left sides merged):\n"
    "    A -> B, C\n"
    "  R: cover: A -> B; A -> C; key: {A}\n"
    "      R is in BCNF.\n";

// The expected text ends its lines with \n, so it goes through Sorvegek before it is compared with
// the captured output.
TEST(KituzTest, SmallProfileExactBytes) {
  Futas const f = Feladat(kKicsi);
  EXPECT_EQ(f.kimenet, Sorvegek(kKicsiSzoveg));
  EXPECT_EQ(f.hibak, "");
  EXPECT_EQ(f.kilepes, 0);
}

TEST(KituzTest, TheSameOptionsTheSameBytes) {
  std::vector<std::string> const args = {
      "--names", "5", "--components", "2", "--lossless", "no",
      "--count", "2", "--seed",       "9", "--output",   "json"};
  Futas const a = Feladat(args);
  Futas const b = Feladat(args);
  // Two failed runs would also agree, both with empty output; the exit status rules that out.
  EXPECT_EQ(a.kilepes, 0);
  EXPECT_EQ(a.kimenet, b.kimenet);
  // Only the seed differs here, 10 instead of 9: a generator that ignored --seed would pass the
  // comparison above and fail this one.
  EXPECT_NE(a.kimenet,
            Feladat({"--names", "5", "--components", "2", "--lossless", "no",
                     "--count", "2", "--seed", "10", "--output", "json"})
                .kimenet);
}

TEST(KituzTest, CountGivesDistinctExercises) {
  Futas const f = Feladat({"--names", "4", "--count", "3", "--output", "json"});
  // Stops here on failure, because parsing the empty output of a failed run would throw before the
  // reason in hibak is shown.
  ASSERT_EQ(f.kilepes, 0) << f.hibak;
  Json const j = Json::parse(f.kimenet);
  ASSERT_EQ(j.at("exercises").size(), 3U);
  std::set<std::string> problemak;
  // On a const Json, operator[] does not check that the key exists; at() above has done so and
  // would have thrown.
  for (Json const& e : j["exercises"]) {
    problemak.insert(e.at("problem").get<std::string>());
    EXPECT_EQ(e.at("profile").at("names"), 4);
  }
  // The set drops duplicates: problems P, P and Q would leave 2 here.
  EXPECT_EQ(problemak.size(), 3U);
}

// A failed generation writes nothing to standard output and one line, the
// generator's reason, to standard error.
struct HibaEset {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest demands.
  char const* nev;
  std::vector<std::string> args;
  // The whole of standard error, final line end included, not just a part to look for.
  std::string hibak;
  // 2 for a command line that is refused, 3 for a profile no exercise can have, 4 for a search
  // that gave up.
  int kilepes;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(HibaEset const& e, std::ostream* os) { *os << e.nev; }

// BudgetRunsOut pins the number of tries and steps, and gives no seed, so a change in the default
// seed, the budget or the way work is counted shows up here. Values are given both as a separate
// argument and after an equals sign, and "-1" after --lost must be read as its value, not as
// another option.
HibaEset const kHibak[] = {
    {"TwoNamesBelowBcnf",
     {"--names", "2", "--normal-form", "1NF"},
     "fuggorzo-feladat: impossible profile: every schema of at most two "
     "names is in BCNF\n",
     3},
    {"TooManyNames",
     {"--names", "30"},
     "fuggorzo-feladat: impossible profile: the generator names at most 26 "
     "names (A to Z)\n",
     3},
    {"BudgetRunsOut",
     {"--names", "3", "--keys", "3", "--normal-form", "2NF"},
     "fuggorzo-feladat: found 0 different of 1: gave up after 4000 tries "
     "(128085 steps of work): no problem drawn had the profile\n",
     4},
    {"UnknownOption",
     {"--name", "3"},
     "fuggorzo-feladat: unknown option '--name' (see --help)\n",
     2},
    {"MissingValue",
     {"--names"},
     "fuggorzo-feladat: option '--names' needs a value (see --help)\n",
     2},
    {"NotANumber",
     {"--keys=two"},
     "fuggorzo-feladat: invalid value 'two' for '--keys' (a number) (see "
     "--help)\n",
     2},
    {"NegativeNumber",
     {"--lost", "-1"},
     "fuggorzo-feladat: invalid value '-1' for '--lost' (a number) (see "
     "--help)\n",
     2},
    {"CountOfNone",
     {"--count", "0"},
     "fuggorzo-feladat: invalid value '0' for '--count' (a number from 1) "
     "(see --help)\n",
     2},
    {"UnknownForm",
     {"--normal-form", "4NF"},
     "fuggorzo-feladat: invalid value '4NF' for '--normal-form' (1NF, 2NF, "
     "3NF or BCNF) (see --help)\n",
     2},
    {"YesOrNo",
     {"--lossless", "true"},
     "fuggorzo-feladat: invalid value 'true' for '--lossless' (yes or no) "
     "(see --help)\n",
     2},
    {"UnknownOutput",
     {"--output", "html"},
     "fuggorzo-feladat: invalid value 'html' for '--output' (text, json, "
     "markdown, latex or moodle) (see --help)\n",
     2},
    {"UnknownLanguage",
     {"--lang=de"},
     "fuggorzo-feladat: invalid value 'de' for '--lang' (hu or en) (see "
     "--help)\n",
     2},
    {"SwitchWithValue",
     {"--help=yes"},
     "fuggorzo-feladat: option '--help' takes no value (see --help)\n",
     2},
    {"AFileName",
     {"exercise.txt"},
     "fuggorzo-feladat: unexpected argument 'exercise.txt'; the exercise is "
     "made, not read (see --help)\n",
     2},
};

class KituzHibaTest : public TestWithParam<HibaEset> {};

TEST_P(KituzHibaTest, MessageAndStatusNothingWritten) {
  HibaEset const& e = GetParam();
  Futas const f = Feladat(e.args);
  EXPECT_EQ(f.kimenet, "");
  EXPECT_EQ(f.hibak, Sorvegek(e.hibak));
  EXPECT_EQ(f.kilepes, e.kilepes);
}

INSTANTIATE_TEST_SUITE_P(Errors, KituzHibaTest, ValuesIn(kHibak),
                         [](auto const& i) {
                           // Names each test after its case instead of its index, as in
                           // Errors/KituzHibaTest.MessageAndStatusNothingWritten/MissingValue.
                           return std::string(i.param.nev);
                         });

TEST(KituzTest, HelpAndVersion) {
  Futas const h = Feladat({"--help"});
  EXPECT_EQ(h.kilepes, 0);
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // the output begins with this line; anything else gives npos.
  EXPECT_EQ(h.kimenet.rfind("Usage: fuggorzo-feladat [OPTIONS]", 0), 0U);
  Futas const v = Feladat({"--version"});
  // FUGGORZO_VERZIO is a string literal that the compiler joins to its neighbours, so the expected
  // version comes from the build and not from this test.
  EXPECT_EQ(v.kimenet,
            Sorvegek(std::string("fuggorzo-feladat " FUGGORZO_VERZIO "\n")));
  EXPECT_EQ(v.kilepes, 0);
}

// For the exercises of several profiles, in both languages: the sheet's
// notation read back by fuggorzo-magyaraz is the problem the JSON gives,
// its report on it is the worked solution, and fuggorzo-ertekel gives the
// answer key full marks.
class KituzOdaVisszaTest
    : public TesztMappaTest,
      public ::testing::WithParamInterface<std::vector<std::string>> {};

// Each profile is generated twice per language, once as JSON and once as text, with otherwise
// equal arguments. Equal options give equal exercises, so the JSON supplies the separate pieces
// (notation, answer, problem, text) that are then looked for in the text output or handed to the
// other two programs.
TEST_P(KituzOdaVisszaTest, ReadBackReportAndFullMarks) {
  for (char const* nyelv : {"hu", "en"}) {
    std::vector<std::string> args = GetParam();
    args.insert(args.end(), {"--count", "2", "--lang", nyelv});
    // Copied only after the count and language are added, so the two runs differ in nothing but
    // the output format.
    std::vector<std::string> json = args;
    json.insert(json.end(), {"--output", "json"});
    Futas const j = Feladat(json);
    ASSERT_EQ(j.kilepes, 0) << j.hibak;
    Futas const szoveg = Feladat(args);
    ASSERT_EQ(szoveg.kilepes, 0) << szoveg.hibak;
    // Where the previous exercise's report was found. The next search starts there, so the reports
    // must stand in the text in the order of the JSON; after a miss it stays put and the remaining
    // exercises are still checked.
    std::size_t hol = 0;
    Json const feladatok = Json::parse(j.kimenet).at("exercises");
    ASSERT_EQ(feladatok.size(), 2U);
    for (Json const& e : feladatok) {
      // Both files are overwritten for each exercise, so every program that reads them has to run
      // within the same turn of the loop.
      Kiir(P("sheet.txt"), e.at("notation").get<std::string>());
      Kiir(P("key.txt"), e.at("answer").get<std::string>());
      Futas const fajl =
          Futtat(FUGGORZO_MAGYARAZ,
                 {"--notation", "auto", "--as-file", Ut("sheet.txt")});
      EXPECT_EQ(fajl.kimenet, Sorvegek(e.at("problem").get<std::string>()));
      Futas const jelentes =
          Futtat(FUGGORZO_MAGYARAZ,
                 {"--notation", "auto", "--lang", nyelv, Ut("sheet.txt")});
      // Both sides are captured program output, so neither goes through Sorvegek, unlike the
      // strings taken from the JSON.
      std::size_t const ott = szoveg.kimenet.find(jelentes.kimenet, hol);
      EXPECT_NE(ott, std::string::npos) << e.at("notation");
      hol = ott == std::string::npos ? hol : ott;
      EXPECT_NE(szoveg.kimenet.find(Sorvegek(e.at("text").get<std::string>())),
                std::string::npos);
      // Full marks are read from the exit status alone; the grader's output is shown only when
      // that is not 0.
      Futas const jegy =
          Futtat(FUGGORZO_ERTEKEL, {Ut("sheet.txt"), Ut("key.txt")});
      EXPECT_EQ(jegy.kilepes, 0) << jegy.kimenet;
    }
  }
}

// The test appends --count, --lang and --output itself, so a profile leaves them out. Between them
// the profiles reach the different kinds of exercise: each normal form asked for below 3NF,
// lossless and lossy joins, lost dependencies, several keys, and words as names up to the limit of
// 26.
std::vector<std::vector<std::string>> const kProfilok = {
    {"--names", "4"},
    {"--names", "5", "--normal-form", "2NF"},
    {"--names", "6", "--normal-form", "1NF", "--extraneous", "yes"},
    {"--keys", "3", "--redundant", "yes"},
    {"--names", "5", "--components", "2", "--lossless", "no"},
    {"--names", "6", "--components", "3", "--preserving", "no", "--lost", "2"},
    // Words for names: Név, Város, ... in Hungarian, Name, City, ... in
    // English, read back as written and graded as the letters are.
    {"--names", "7", "--keys", "2", "--components", "2", "--names-as", "words"},
    {"--names", "26", "--dependencies", "30", "--names-as", "words"},
    {"--components", "2", "--lossless", "yes", "--preserving", "yes",
     "--steps-min", "3"},
};

// Without a naming function the tests are numbered by position, so a profile inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Profiles, KituzOdaVisszaTest, ValuesIn(kProfilok));

#ifndef _WIN32
// The README's exercise is the program's own output.
TEST(KituzTest, ReadmeExerciseIsTheOutput) {
  // value() throws if the file could not be read, which fails the test instead of comparing
  // against nothing.
  std::string const readme = Beolvas(FUGGORZO_FORRAS "/README.md").value();
  std::string const parancs =
      "$ fuggorzo-feladat --names 3 --dependencies 2 --lang en --seed 1\n";
  std::size_t const eleje = readme.find(parancs);
  ASSERT_NE(eleje, std::string::npos);
  std::size_t const tol = eleje + parancs.size();
  // The output runs from the line after the command to the fence that closes the code block. It is
  // compared without Sorvegek, which is why the test is left out on Windows.
  EXPECT_EQ(readme.substr(tol, readme.find("```", tol) - tol), kKicsiSzoveg);
}
#endif

#ifdef FUGGORZO_XMLLINT
// --output moodle: one Cloze question per variant, each with its blanks
// and the worked solution, valid against the part of Moodle's format the
// writer uses.
class KituzMoodleTest : public TesztMappaTest {};

TEST_F(KituzMoodleTest, OneValidClozeQuestionPerVariant) {
  // The macro can be defined yet empty, when configuring found no xmllint. That fails the test
  // with a hint instead of skipping the validation silently.
  ASSERT_STRNE(FUGGORZO_XMLLINT, "")
      << "xmllint not found: install libxml2-utils and configure again";
  for (char const* nyelv : {"hu", "en"}) {
    Futas const f =
        Feladat({"--keys", "2", "--components", "2", "--lossless", "no",
                 "--count", "3", "--lang", nyelv, "--output", "moodle"});
    ASSERT_EQ(f.kilepes, 0) << f.hibak;
    std::size_t db = 0;
    // Stepping one past the start of each match lets find move on to the next; without the
    // increment it would return the same one forever.
    for (std::size_t i = 0; (i = f.kimenet.find("<question type=\"cloze\">",
                                                i)) != std::string::npos;
         ++i)
      ++db;
    EXPECT_EQ(db, 3U);
    // Cloze notation for a blank worth 1 mark whose right answer is the number 2.
    EXPECT_NE(f.kimenet.find("{1:NUMERICAL:=2}"), std::string::npos);
    EXPECT_NE(f.kimenet.find("<generalfeedback format=\"markdown\">"),
              std::string::npos);
    Kiir(P("quiz.xml"), f.kimenet);
    // --noout keeps xmllint from echoing the document; it exits with 0 only if the file is valid
    // against the schema, and its complaints appear in hibak.
    Futas const x =
        Futtat(FUGGORZO_XMLLINT,
               {"--noout", "--schema", FUGGORZO_MOODLE_XSD, Ut("quiz.xml")});
    EXPECT_EQ(x.kilepes, 0) << x.hibak;
  }
}
#endif

}  // namespace
