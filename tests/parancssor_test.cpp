/*
 * Drives ParancssorElemez, which takes a list of argument strings, fills a MagyarazBeallitas and
 * returns true, or returns false and puts a message in its last argument. Three tables feed
 * parameterised tests, for option values, output formats and usage errors. The plain tests at the
 * end cover defaults, number limits and repeated options, and some of them parse several times
 * into one settings object, so their order of calls matters.
 */
#include "parancssor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;
using Kod = std::optional<Kodolas>;

// Rows are filled by position, so the order of the fields is part of the table's format. args
// holds no program name: an empty list is a command line without arguments.
struct OpcioEset {
  // Becomes the last part of the test's name, so it must be unique in its table and made of
  // letters and digits only.
  char const* nev;
  std::vector<std::string> args;
  bool json, csakElveszett;
  Nyelv nyelv;
  // Stays nullopt when no --encoding is given.
  Kod kodolas;
  std::string bemenet;
};

class OpcioTest : public TestWithParam<OpcioEset> {};

TEST_P(OpcioTest, Parsed) {
  OpcioEset const& e = GetParam();
  MagyarazBeallitas b;
  std::string hiba;
  // Stops the case at a failed parse, since the fields compared below mean something only after
  // success; the message shows which argument was refused.
  ASSERT_TRUE(ParancssorElemez(e.args, b, hiba)) << hiba;
  EXPECT_EQ(b.json, e.json);
  EXPECT_EQ(b.csakElveszett, e.csakElveszett);
  EXPECT_EQ(b.nyelv, e.nyelv);
  EXPECT_EQ(b.kodolas, e.kodolas);
  EXPECT_EQ(b.bemenet, e.bemenet);
}

constexpr Nyelv kHu = Nyelv::kMagyar;
constexpr Nyelv kEn = Nyelv::kAngol;

// Options and the input may come in either order, and a value may follow its option or an equals
// sign. A lone "-" counts as an input, not an option, and is also what bemenet holds when none is
// given. After "--" nothing is an option any more: {"--", "--json"} leaves json false and makes
// "--json" the input.
OpcioEset const kOpcioEsetek[] = {
    {"Defaults", {}, false, false, kHu, std::nullopt, "-"},
    {"Everything",
     {"--json", "--lost-only", "--lang", "en", "--encoding", "windows-1250",
      "in.txt"},
     true,
     true,
     kEn,
     Kodolas::kWindows1250,
     "in.txt"},
    {"ValuesAfterEquals",
     {"--lang=en", "--encoding=utf-8", "x"},
     false,
     false,
     kEn,
     Kodolas::kUtf8,
     "x"},
    {"InputFirst",
     {"in.txt", "--json"},
     true,
     false,
     kHu,
     std::nullopt,
     "in.txt"},
    {"DashIsStandardInput",
     {"-", "--lang", "hu"},
     false,
     false,
     kHu,
     std::nullopt,
     "-"},
    {"DoubleDashEndsOptions",
     {"--", "--json"},
     false,
     false,
     kHu,
     std::nullopt,
     "--json"},
};

// The function names each case after its row, as in Options/OpcioTest.Parsed/Defaults. The prefix
// Options can serve the other suites too, because the fixture's name follows it.
INSTANTIATE_TEST_SUITE_P(Options, OpcioTest, ValuesIn(kOpcioEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

struct KimenetEset {
  char const* nev;
  std::vector<std::string> args;
  Kimenet kimenet;
};

class KimenetTest : public TestWithParam<KimenetEset> {};

// --json is --output json; of several, the last one holds.
TEST_P(KimenetTest, Parsed) {
  MagyarazBeallitas b;
  std::string hiba;
  ASSERT_TRUE(ParancssorElemez(GetParam().args, b, hiba)) << hiba;
  EXPECT_EQ(b.kimenet, GetParam().kimenet);
  // json and kimenet must agree whichever option was used: code that reads just one of them would
  // otherwise see a different format.
  EXPECT_EQ(b.json, GetParam().kimenet == Kimenet::kJson);
}

// The last two rows mix both spellings. In {"--json", "--output", "text"} the later option must
// also take json back to false, not just change kimenet.
KimenetEset const kKimenetEsetek[] = {
    {"TextByDefault", {}, Kimenet::kSzoveg},
    {"Markdown", {"--output", "markdown"}, Kimenet::kMarkdown},
    {"LatexAfterEquals", {"--output=latex"}, Kimenet::kLatex},
    {"JsonByName", {"--output", "json"}, Kimenet::kJson},
    {"JsonSwitch", {"--json"}, Kimenet::kJson},
    {"LastHolds", {"--json", "--output", "text"}, Kimenet::kSzoveg},
    {"JsonLast", {"--output", "latex", "--json"}, Kimenet::kJson},
};

INSTANTIATE_TEST_SUITE_P(Options, KimenetTest, ValuesIn(kKimenetEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// uzenet is the whole message, compared character by character, so a change of wording in the
// parser needs the same change here.
struct HibaEset {
  char const* nev;
  std::vector<std::string> args;
  std::string uzenet;
};

class OpcioHibaTest : public TestWithParam<HibaEset> {};

// Checks the return value and the message only; what b holds after a failed parse is left open.
TEST_P(OpcioHibaTest, UsageError) {
  MagyarazBeallitas b;
  std::string hiba;
  EXPECT_FALSE(ParancssorElemez(GetParam().args, b, hiba));
  EXPECT_EQ(hiba, GetParam().uzenet);
}

// Three kinds of error meet here: a malformed argument, a value outside the allowed set, and
// options that are valid alone but not together, such as --closure with --format=1. In the last
// row the limit has 20 digits and exceeds 18446744073709551615, the largest 64-bit unsigned
// number, so it must be refused rather than wrapped round or cut down.
HibaEset const kHibaEsetek[] = {
    {"UnknownOption", {"--colour"}, "unknown option '--colour'"},
    {"SecondInput",
     {"a.txt", "b.txt"},
     "only one INPUT may be given, got also 'b.txt'"},
    {"MissingValue", {"--lang"}, "option '--lang' needs a value"},
    {"BadLanguage",
     {"--lang", "de"},
     "invalid value 'de' for '--lang' (hu or en)"},
    {"BadEncoding",
     {"--encoding=latin1"},
     "invalid value 'latin1' for '--encoding' (auto, utf-8 or windows-1250)"},
    {"SwitchWithValue", {"--json=yes"}, "option '--json' takes no value"},
    {"BadFormat",
     {"--format", "3"},
     "invalid value '3' for '--format' (1 or 2)"},
    {"TraceWithValue", {"--trace=1"}, "option '--trace' takes no value"},
    {"ZeroLimit",
     {"--limit", "0"},
     "invalid value '0' for '--limit' (a positive number of steps)"},
    {"NegativeLimit",
     {"--limit=-5"},
     "invalid value '-5' for '--limit' (a positive number of steps)"},
    {"BadNotation",
     {"--notation", "latex"},
     "invalid value 'latex' for '--notation' (file, textbook or auto)"},
    {"BadOutput",
     {"--output", "html"},
     "invalid value 'html' for '--output' (text, markdown, latex or json)"},
    {"AsFileWithValue", {"--as-file=yes"}, "option '--as-file' takes no value"},
    {"AsFileNeedsTranslation",
     {"--as-file", "--notation=file"},
     "option '--as-file' needs '--notation textbook' or 'auto'"},
    {"ClosureWithoutValue", {"--closure"}, "option '--closure' needs a value"},
    {"ClosureInFormatOne",
     {"--json", "--format=1", "--closure", "A"},
     "option '--closure' needs '--format 2'"},
    {"LimitBeyondSixtyFourBits",
     {"--limit", "99999999999999999999"},
     "invalid value '99999999999999999999' for '--limit' (a positive number "
     "of steps)"},
};

INSTANTIATE_TEST_SUITE_P(Options, OpcioHibaTest, ValuesIn(kHibaEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// TEST does not use the fixture class of the same name; it runs as OpcioTest.FormatAndTrace, apart
// from the table's cases under Options/OpcioTest.
TEST(OpcioTest, FormatAndTrace) {
  MagyarazBeallitas b;
  std::string hiba;
  // Read before any parse, these are the defaults of the settings type itself.
  EXPECT_EQ(b.format, 2);
  EXPECT_FALSE(b.nyom);
  ASSERT_TRUE(ParancssorElemez({"--format=2", "--trace"}, b, hiba)) << hiba;
  EXPECT_EQ(b.format, 2);
  EXPECT_TRUE(b.nyom);
  ASSERT_TRUE(ParancssorElemez({"--format", "1"}, b, hiba)) << hiba;
  EXPECT_EQ(b.format, 1);
}

TEST(OpcioTest, Limit) {
  MagyarazBeallitas b;
  std::string hiba;
  // The default limit is tied to VizsgaKeret, so changing it there needs no edit here.
  EXPECT_EQ(b.keret, VizsgaKeret{}.munka);
  ASSERT_TRUE(ParancssorElemez({"--limit", "12"}, b, hiba)) << hiba;
  EXPECT_EQ(b.keret, 12u);
  // This value is above 9223372036854775807, the signed 64-bit maximum, yet fits in 64 unsigned
  // bits: a parser going through a signed type would fail here.
  ASSERT_TRUE(ParancssorElemez({"--limit=9999999999999999999"}, b, hiba))
      << hiba;
  EXPECT_EQ(b.keret, 9999999999999999999u);
}

TEST(OpcioTest, NotationAndAsFile) {
  MagyarazBeallitas b;
  std::string hiba;
  EXPECT_EQ(b.jeloles, Jeloles::kFajl);
  EXPECT_FALSE(b.fajlkent);
  ASSERT_TRUE(ParancssorElemez({"--notation", "textbook"}, b, hiba)) << hiba;
  EXPECT_EQ(b.jeloles, Jeloles::kTankonyv);
  ASSERT_TRUE(ParancssorElemez({"--as-file", "--notation=auto"}, b, hiba))
      << hiba;
  EXPECT_EQ(b.jeloles, Jeloles::kAuto);
  EXPECT_TRUE(b.fajlkent);
  // A fresh object, because b has fajlkent set by now, and that together with the file notation is
  // a usage error in the table above.
  MagyarazBeallitas c;
  ASSERT_TRUE(ParancssorElemez({"--notation", "file"}, c, hiba)) << hiba;
  EXPECT_EQ(c.jeloles, Jeloles::kFajl);
}

// Each --closure is kept as written, in order: the names are split only
// once the input says how they are written; "" is the empty set.
TEST(OpcioTest, ClosuresRepeatInOrder) {
  MagyarazBeallitas b;
  std::string hiba;
  EXPECT_TRUE(b.lezarasok.empty());
  // The last --closure takes the next argument whatever it looks like, so "--json" becomes a set
  // to close and json stays false. "--closure=" does have a value, the empty one, unlike a bare
  // --closure at the end of the line. "x.txt" between them is still the input.
  ASSERT_TRUE(ParancssorElemez({"--closure", "A,B", "--closure=", "x.txt",
                                "--closure=C D,-E", "--closure", "--json"},
                               b, hiba))
      << hiba;
  EXPECT_EQ(b.lezarasok,
            (std::vector<std::string>{"A,B", "", "C D,-E", "--json"}));
  EXPECT_EQ(b.bemenet, "x.txt");
  EXPECT_FALSE(b.json);
}

TEST(OpcioTest, HelpAndVersion) {
  MagyarazBeallitas b;
  std::string hiba;
  // Both flags must be set from one call, so parsing goes on after -h.
  ASSERT_TRUE(ParancssorElemez({"-h", "--version"}, b, hiba));
  EXPECT_TRUE(b.sugo);
  EXPECT_TRUE(b.verzio);
}

}  // namespace
