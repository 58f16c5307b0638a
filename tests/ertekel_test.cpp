// End-to-end: runs the built fuggorzo-ertekel as a user does and checks
// standard output, standard error and the exit status byte for byte.

#include <cstddef>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "folyamat.h"
#include "segito.h"
#include "tesztmappa.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// R(A, B, C) with A -> B, B -> C: the one key {A}. In the input format,
// so that the derivations' lines are the exercise's own (3 and 4).
std::string const kLanc = "A,B,C\n\nA->B\nB->C\n";
// The same in textbook notation.
std::string const kLancTankonyv = "R(A, B, C)\nF = {A → B, B → C}\n";

class ErtekelTest : public TesztMappaTest {
 protected:
  static Futas Indit(std::vector<std::string> const& args,
                     std::optional<std::string> const& bemenet = {}) {
    return Futtat(FUGGORZO_ERTEKEL, args, bemenet);
  }

  // `s` with every {dir} replaced by the test's directory.
  std::string Helyettesit(std::string s) const {
    std::string const jel = "{dir}", dir = dir_.u8string();
    // The search goes on after the inserted path; otherwise a path that itself contained {dir}
    // would be replaced for ever.
    for (std::size_t i = 0; (i = s.find(jel, i)) != std::string::npos;
         i += dir.size())
      s.replace(i, jel.size(), dir);
    return s;
  }
};

struct ErtekelEset {
  char const* nev;
  std::vector<std::string> argumentumok;      // "{dir}/x" is x in the test dir
  std::map<std::string, std::string> fajlok;  // written to {dir} first
  std::optional<std::string> bemenet;         // standard input, if any
  std::string kimenet;
  std::string hibak;
  // 0 for full marks, 1 for an answer graded below them, 2 when the call or one of its files is at
  // fault and nothing is graded.
  int kilepes;
};

// ErtekelTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class ErtekelTablaTest : public ErtekelTest,
                         public ::testing::WithParamInterface<ErtekelEset> {};

TEST_P(ErtekelTablaTest, OutputErrorsAndStatus) {
  ErtekelEset const& e = GetParam();
  // A file that a case names but does not list here is really missing, which is what
  // MissingExercise and its like need.
  for (auto const& [nev, tartalom] : e.fajlok) Kiir(P(nev), tartalom);
  // Without input of its own, standard input is empty rather than ours.
  Futas const f =
      Indit(Argumentumok(e.argumentumok), e.bemenet ? e.bemenet : "");
  EXPECT_EQ(f.kimenet, Sorvegek(e.kimenet));
  // The messages quote the paths as they were given, so the directory is filled in on the expected
  // side too.
  EXPECT_EQ(f.hibak, Sorvegek(Helyettesit(e.hibak)));
  EXPECT_EQ(f.kilepes, e.kilepes);
}

// Must be defined before kEsetek, whose initialiser calls Fajlokkal: globals of one source file
// are initialised from top to bottom, and placed later this would still be empty at that point.
std::vector<std::string> const kKetFajl = {"{dir}/ex.txt", "{dir}/ans.txt"};
std::vector<std::string> Fajlokkal(std::vector<std::string> elotte) {
  // elotte is the function's own copy; its options come first, then the exercise and the answer,
  // in the order the program takes them.
  elotte.insert(elotte.end(), kKetFajl.begin(), kKetFajl.end());
  return elotte;
}

// The exercise kLanc answered "keys: {B}": {A} left out, {B} no superkey.
std::string const kRosszKulcsAngolul =
    "Score: 0 of 2 points\n"
    "  keys.found (every key listed): failed, 0 of 1 point\n"
    "    missing key: {A}\n"
    "      {A}⁺ = {A, B, C} under F:\n"
    "        1. A -> B (line 3): adds B\n"
    "        2. B -> C (line 4): adds C\n"
    "  keys.valid (every set listed is a key): failed, 0 of 1 point\n"
    "    {B} is no superkey: its closure misses A (line 1 of the answer)\n"
    "      {B}⁺ = {B, C} under F:\n"
    "        1. B -> C (line 4): adds C\n"
    "      counterexample: two rows that agree exactly on {B, C} and differ "
    "on {A}:\n"
    "             A  B  C\n"
    "         t1  1  1  1\n"
    "         t2  2  1  1\n";

// UnknownOption and its neighbours name files they do not create: were a file opened before the
// options are checked, the message would be "cannot open". Positions are line:column counted from
// 1, comment lines included: in the rubric 3:14 is the '-' of "keys.valid = -1", and in "keys: {A,
// X}" 1:11 is the X. Without --lang the grading is in Hungarian, but the error messages are in
// English. In the last case the answer lacks the part lossless, which has no points set and counts
// 1, so the maximum is 2 + 0.5 + 1 = 3.5.
ErtekelEset const kEsetek[] = {
    // Usage errors: nothing read, nothing written but the message.
    {"NoArguments",
     {},
     {},
     {},
     "",
     "fuggorzo-ertekel: EXERCISE and ANSWER are missing (see --help)\n",
     2},
    {"NoAnswer",
     {"{dir}/ex.txt"},
     {{"ex.txt", kLanc}},
     {},
     "",
     "fuggorzo-ertekel: ANSWER is missing (see --help)\n",
     2},
    {"ThreeFiles",
     {"a", "b", "c"},
     {},
     {},
     "",
     "fuggorzo-ertekel: only EXERCISE and ANSWER may be given, got also "
     "'c' (see --help)\n",
     2},
    {"UnknownOption",
     Fajlokkal({"--closure"}),
     {},
     {},
     "",
     "fuggorzo-ertekel: unknown option '--closure' (see --help)\n",
     2},
    {"SwitchWithAValue",
     Fajlokkal({"--json=yes"}),
     {},
     {},
     "",
     "fuggorzo-ertekel: option '--json' takes no value (see --help)\n",
     2},
    {"OptionWithoutItsValue",
     {"a", "b", "--rubric"},
     {},
     {},
     "",
     "fuggorzo-ertekel: option '--rubric' needs a value (see --help)\n",
     2},
    {"InvalidLanguage",
     Fajlokkal({"--lang=de"}),
     {},
     {},
     "",
     "fuggorzo-ertekel: invalid value 'de' for '--lang' (hu or en) (see "
     "--help)\n",
     2},
    {"InvalidNotation",
     Fajlokkal({"--notation", "latex"}),
     {},
     {},
     "",
     "fuggorzo-ertekel: invalid value 'latex' for '--notation' (file, "
     "textbook or auto) (see --help)\n",
     2},
    {"InvalidOutput",
     Fajlokkal({"--output=html"}),
     {},
     {},
     "",
     "fuggorzo-ertekel: invalid value 'html' for '--output' (text, "
     "markdown, latex or json) (see --help)\n",
     2},
    {"StandardInputTwice",
     {"-", "-"},
     {},
     {},
     "",
     "fuggorzo-ertekel: standard input (-) can be only one of the files "
     "(see --help)\n",
     2},
    // Files that cannot be read.
    {"MissingExercise",
     kKetFajl,
     {{"ans.txt", "keys: {A}\n"}},
     {},
     "",
     "fuggorzo-ertekel: cannot open '{dir}/ex.txt'\n",
     2},
    {"ExerciseIsADirectory",
     {"{dir}", "{dir}/ans.txt"},
     {{"ans.txt", "keys: {A}\n"}},
     {},
     "",
     "fuggorzo-ertekel: '{dir}' is a directory\n",
     2},
    {"MissingAnswer",
     kKetFajl,
     {{"ex.txt", kLanc}},
     {},
     "",
     "fuggorzo-ertekel: cannot open '{dir}/ans.txt'\n",
     2},
    {"MissingRubric",
     Fajlokkal({"--rubric", "{dir}/rubric.txt"}),
     {{"ex.txt", kLanc}, {"ans.txt", "keys: {A}\n"}},
     {},
     "",
     "fuggorzo-ertekel: cannot open '{dir}/rubric.txt'\n",
     2},
    // Files that cannot be understood: where and why.
    {"UnreadableExercise",
     kKetFajl,
     {{"ex.txt", "R(A, B\n"}, {"ans.txt", "keys: {A}\n"}},
     {},
     "",
     "fuggorzo-ertekel: {dir}/ex.txt:1:2: unclosed '('\n",
     2},
    {"ExerciseFromStandardInput",
     {"-", "{dir}/ans.txt"},
     {{"ans.txt", "keys: {A}\n"}},
     "R(A, B\n",
     "",
     "fuggorzo-ertekel: standard input:1:2: unclosed '('\n",
     2},
    {"UnreadableRubric",
     Fajlokkal({"--rubric", "{dir}/rubric.txt"}),
     {{"ex.txt", kLanc},
      {"ans.txt", "keys: {A}\n"},
      {"rubric.txt", "# points\nkeys.found = 1\nkeys.valid = -1\n"}},
     {},
     "",
     "fuggorzo-ertekel: {dir}/rubric.txt:3:14: expected a non-negative "
     "number (1, 0.5)\n",
     2},
    {"UnknownNameInTheAnswer",
     kKetFajl,
     {{"ex.txt", kLanc}, {"ans.txt", "keys: {A, X}\n"}},
     {},
     "",
     "fuggorzo-ertekel: {dir}/ans.txt:1:11: unknown name 'X'\n",
     2},
    // Graded answers.
    {"FullMarks",
     kKetFajl,
     {{"ex.txt", kLanc}, {"ans.txt", "keys: {A}\n"}},
     {},
     "Pontszám: 2 / 2 pont\n"
     "  keys.found (minden kulcs szerepel): teljesült, 1 / 1 pont\n"
     "  keys.valid (minden megadott halmaz kulcs): teljesült, 1 / 1 pont\n",
     "",
     0},
    {"FullMarksOnATextbookExerciseFromStandardInput",
     {"--lang", "en", "-", "{dir}/ans.txt"},
     {{"ans.txt", "kulcs: A\n"}},
     kLancTankonyv,
     "Score: 2 of 2 points\n"
     "  keys.found (every key listed): passed, 1 of 1 point\n"
     "  keys.valid (every set listed is a key): passed, 1 of 1 point\n",
     "",
     0},
    {"WrongKey",
     Fajlokkal({"--lang=en"}),
     {{"ex.txt", kLanc}, {"ans.txt", "keys: {B}\n"}},
     {},
     kRosszKulcsAngolul,
     "",
     1},
    {"RubricPointsAndAMissingPart",
     Fajlokkal({"--lang=en", "--rubric", "{dir}/rubric.txt"}),
     {{"ex.txt", kLanc},
      {"ans.txt", "keys: {A}\n"},
      {"rubric.txt",
       "parts: keys, lossless\nkeys.found = 2\nkeys.valid = 0.5\n"}},
     {},
     "Score: 2.5 of 3.5 points\n"
     "  keys.found (every key listed): passed, 2 of 2 points\n"
     "  keys.valid (every set listed is a key): passed, 0.5 of 0.5 points\n"
     "  lossless (the claim on losslessness is right): failed, 0 of 1 "
     "point\n"
     "    the answer has no part lossless:\n",
     "",
     1},
};

INSTANTIATE_TEST_SUITE_P(Runs, ErtekelTablaTest, ValuesIn(kEsetek),
                         [](auto const& i) {
                           // GoogleTest puts this into the test's name, so it may hold letters and
                           // digits only, and no two cases may share it.
                           return std::string(i.param.nev);
                         });

TEST_F(ErtekelTest, Version) {
  Futas const f = Indit({"--version"});
  // FUGGORZO_VERZIO is joined to its neighbours at compile time, so it must be a string literal.
  EXPECT_EQ(f.kimenet,
            Sorvegek(std::string("fuggorzo-ertekel " FUGGORZO_VERZIO "\n")));
  EXPECT_EQ(f.hibak, "");
  EXPECT_EQ(f.kilepes, 0);
}

// The help names every option, fits a terminal of 80 columns, and is all
// that is written.
TEST_F(ErtekelTest, Help) {
  // The two names stand for no file the test has made; --help has to win before they are opened.
  Futas const f = Indit({"--help", "never", "read"});
  EXPECT_EQ(f.hibak, "");
  EXPECT_EQ(f.kilepes, 0);
  // rfind from position 0 can match only at the very start, so this tests a prefix.
  EXPECT_EQ(f.kimenet.rfind("Usage: fuggorzo-ertekel [OPTIONS] EXERCISE "
                            "ANSWER",
                            0),
            0u);
  for (char const* opcio : {"--notation file|textbook|auto", "--rubric FILE",
                            "--output text|markdown|latex|json", "--json",
                            "--lang hu|en", "--help", "--version"})
    EXPECT_NE(f.kimenet.find(opcio), std::string::npos) << opcio;
  std::istringstream sorok(f.kimenet);
  for (std::string sor; std::getline(sorok, sor);) {
    // getline splits at the LF alone, so a CR LF line end leaves its CR here, which would count as
    // a character.
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    std::size_t karakter = 0;
    // Counts characters, not bytes: bytes of the form 10xxxxxx, which continue a UTF-8 sequence,
    // are passed over. For example ő, the bytes C5 91, counts once, for its C5.
    for (char c : sor)
      karakter += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    EXPECT_LE(karakter, 80u) << sor;
  }
}

// The JSON of a failing answer: the criteria by id, each fault by kind,
// names as strings.
TEST_F(ErtekelTest, JsonOfAWrongKey) {
  Kiir(P("ex.txt"), kLanc);
  Kiir(P("ans.txt"), "keys: {B}\n");
  Futas const f = Indit({"--json", Ut("ex.txt"), Ut("ans.txt")});
  EXPECT_EQ(f.hibak, "");
  EXPECT_EQ(f.kilepes, 1);
  // parse throws on anything but one whole JSON text, so stray output around it fails the test.
  nlohmann::json const j = nlohmann::json::parse(f.kimenet);
  EXPECT_EQ(j["score"], 0);
  EXPECT_EQ(j["max_score"], 2);
  // Asserted before the indexing below: j is const, and operator[] on a const array does not check
  // its bounds.
  ASSERT_EQ(j["criteria"].size(), 2u);
  EXPECT_EQ(j["criteria"][0]["id"], "keys.found");
  EXPECT_EQ(j["criteria"][0]["passed"], false);
  // The first criterion asks for every key, and {A} was left out. The second asks that the listed
  // sets be keys, and {B} is none, as its closure {B, C} misses A; that missing name is what
  // "names" holds.
  EXPECT_EQ(j["criteria"][0]["witness"][0]["kind"], "missing_key");
  EXPECT_EQ(j["criteria"][0]["witness"][0]["set"],
            nlohmann::json::parse(R"(["A"])"));
  EXPECT_EQ(j["criteria"][1]["witness"][0]["kind"], "not_superkey");
  EXPECT_EQ(j["criteria"][1]["witness"][0]["names"],
            nlohmann::json::parse(R"(["A"])"));
}

// Markdown and LaTeX write the same document; here its heading.
TEST_F(ErtekelTest, MarkdownAndLatex) {
  Kiir(P("ex.txt"), kLanc);
  Kiir(P("ans.txt"), "keys: {A}\n");
  Futas const md =
      Indit({"--output=markdown", "--lang=en", Ut("ex.txt"), Ut("ans.txt")});
  EXPECT_EQ(
      md.kimenet.rfind(Sorvegek(std::string("### Score: 2 of 2 points\n")), 0),
      0u);
  EXPECT_EQ(md.kilepes, 0);
  // No --lang here, so the heading is in the default Hungarian. It is looked for anywhere in the
  // text, which leaves the markup before it out of the check.
  Futas const tex = Indit({"--output", "latex", Ut("ex.txt"), Ut("ans.txt")});
  EXPECT_NE(tex.kimenet.find("Pontszám"), std::string::npos);
  EXPECT_EQ(tex.kilepes, 0);
}

#ifndef _WIN32
// The README's graded answer, its answer file and its output, are the
// program's own.
TEST_F(ErtekelTest, ReadmeGradingIsTheOutput) {
  std::string const readme = Beolvas(FUGGORZO_FORRAS "/README.md").value();
  std::string const feladat = FUGGORZO_FORRAS "/examples/tankonyv.txt";
  std::string const valasz = FUGGORZO_FORRAS "/examples/tankonyv-valasz.txt";
  // The README gives relative paths, while the run below prefixes them with FUGGORZO_FORRAS, so
  // the texts can agree only as long as the output does not quote the paths.
  std::string const parancs =
      "$ fuggorzo-ertekel --lang en examples/tankonyv.txt "
      "examples/tankonyv-valasz.txt\n";
  std::size_t const eleje = readme.find(parancs);
  // Without this stop, npos plus the length would wrap round to a small offset and the wrong text
  // would be compared.
  ASSERT_NE(eleje, std::string::npos);
  std::size_t const tol = eleje + parancs.size();
  Futas const f = Indit({"--lang", "en", feladat, valasz});
  // The expected output is what stands between the command and the fence that closes its block, so
  // output with a fence of its own would be cut short.
  EXPECT_EQ(f.kimenet, readme.substr(tol, readme.find("```", tol) - tol));
  // The example answer loses points, hence 1.
  EXPECT_EQ(f.kilepes, 1);
  std::string const fajl = Beolvas(valasz).value();
  // The answer file has to fill a fenced block alone, byte for byte. The closing fence is joined
  // to it directly, so the file must end in a line end for that fence to start a line.
  EXPECT_NE(readme.find("```\n" + fajl + "```\n"), std::string::npos);
}
#endif

}  // namespace
