/*
 * Builds quiz questions in memory, has MoodleXmltIr write them as Moodle XML, and checks the
 * result in three ways. Some tests compare the text itself, whole or in part; one reads the
 * choices back through a small model of how Moodle parses a Cloze code; the XmllintTest group
 * hands the XML to xmllint. Variants start from the question Kicsi builds and change a field or
 * its blanks, so a change there shifts expected strings in several tests.
 */
#include "moodleiro.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "folyamat.h"
#include "tesztmappa.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;

std::string Ir(std::vector<MoodleKerdes> const& kerdesek) {
  std::ostringstream ki;
  MoodleXmltIr(ki, kerdesek);
  return ki.str();
}

ClozeResz Resz(std::string kerdes, ClozeResz::Fajta fajta,
               std::vector<ClozeValasztas> valasztasok, int szam = 0) {
  ClozeResz r;
  r.kerdes = std::move(kerdes);
  r.fajta = fajta;
  r.szam = szam;
  r.valasztasok = std::move(valasztasok);
  return r;
}

// One blank of each kind, the numeric one first: Ezzel rewrites the sentence of `reszek[0]`, and
// the table's expected `{1:NUMERICAL:=1}` is this blank's answer.
MoodleKerdes Kicsi() {
  MoodleKerdes k;
  k.nev = "R1";
  k.feladat = "R(A, B)\nF: A -> B\n";
  k.reszek = {
      Resz("Keys?", ClozeResz::Fajta::kSzam, {}, 1),
      Resz("Form?", ClozeResz::Fajta::kEgyet,
           {{"1NF", false}, {"2NF", false}, {"3NF", false}, {"BCNF", true}}),
      Resz("Which?", ClozeResz::Fajta::kTobbet,
           {{"{A}", true}, {"{B}", false}, {"{A, B}", false}}),
  };
  k.visszajelzes = "**Keys:** {A}\n";
  return k;
}

TEST(MoodleXmltIrTest, WritesASmallQuizExactly) {
  MoodleKerdes masik;
  masik.nev = "R2";
  masik.feladat = "R(A)";
  masik.reszek = {Resz("N?", ClozeResz::Fajta::kSzam, {}, 0)};
  // The line break that ends the first exercise is gone before `</pre>`, and the second, which has
  // none, is written alike. An empty feedback still gets its element, and an answer of 0 is
  // written out.
  EXPECT_EQ(Ir({Kicsi(), masik}),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<quiz>\n"
            "  <question type=\"cloze\">\n"
            "    <name>\n"
            "      <text>R1</text>\n"
            "    </name>\n"
            "    <questiontext format=\"html\">\n"
            "      <text><![CDATA[<pre>R(A, B)\n"
            "F: A -&gt; B</pre>\n"
            "<p>Keys? {1:NUMERICAL:=1}</p>\n"
            "<p>Form? {1:MULTICHOICE:1NF~2NF~3NF~=BCNF}</p>\n"
            "<p>Which? {1:MULTIRESPONSE:%100%{A\\}~%-100%{B\\}~"
            "%-100%{A, B\\}}</p>\n"
            "]]></text>\n"
            "    </questiontext>\n"
            "    <generalfeedback format=\"markdown\">\n"
            "      <text><![CDATA[**Keys:** {A}\n"
            "]]></text>\n"
            "    </generalfeedback>\n"
            "    <penalty>0.3333333</penalty>\n"
            "    <hidden>0</hidden>\n"
            "  </question>\n"
            "  <question type=\"cloze\">\n"
            "    <name>\n"
            "      <text>R2</text>\n"
            "    </name>\n"
            "    <questiontext format=\"html\">\n"
            "      <text><![CDATA[<pre>R(A)</pre>\n"
            "<p>N? {1:NUMERICAL:=0}</p>\n"
            "]]></text>\n"
            "    </questiontext>\n"
            "    <generalfeedback format=\"markdown\">\n"
            "      <text><![CDATA[]]></text>\n"
            "    </generalfeedback>\n"
            "    <penalty>0.3333333</penalty>\n"
            "    <hidden>0</hidden>\n"
            "  </question>\n"
            "</quiz>\n");
}

TEST(MoodleXmltIrTest, AnEmptyQuizIsStillAQuiz) {
  EXPECT_EQ(Ir({}),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n</quiz>\n");
}

// Where a text goes, what it is, and what must stand in the XML for it.
enum class Mezo { kNev, kFeladat, kKerdes, kValasztas, kVisszajelzes };

// `eset` becomes the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct EscapeEset {
  char const* eset;
  Mezo mezo;
  char const* be;
  char const* vart;  // a part of the XML
};

// Puts `s` in one field and leaves the rest as Kicsi has it. For a choice the blanks are replaced
// by a single one with `s` right and "x" wrong, which is why those expected codes begin with `=`
// and end in `~x}`.
MoodleKerdes Ezzel(Mezo mezo, std::string const& s) {
  MoodleKerdes k = Kicsi();
  switch (mezo) {
    case Mezo::kNev:
      k.nev = s;
      break;
    case Mezo::kFeladat:
      k.feladat = s;
      break;
    case Mezo::kKerdes:
      k.reszek[0].kerdes = s;
      break;
    case Mezo::kValasztas:
      k.reszek = {
          Resz("Q", ClozeResz::Fajta::kEgyet, {{s, true}, {"x", false}})};
      break;
    case Mezo::kVisszajelzes:
      k.visszajelzes = s;
      break;
  }
  return k;
}

class EscapeTest : public TestWithParam<EscapeEset> {};

TEST_P(EscapeTest, WritesTheTextAsTheReaderNeedsIt) {
  EscapeEset const& e = GetParam();
  std::string const xml = Ir({Ezzel(e.mezo, e.be)});
  EXPECT_NE(xml.find(e.vart), std::string::npos) << xml;
}

// A choice is escaped for HTML first and for the Cloze code after: "A&" becomes `A&amp;`, then its
// `&` is written as `&#38;`, giving `A&#38;amp;`. The literals around the control byte are split
// because a hex escape takes every hex digit after it, so `\x01B` would be the single byte 0x1B.
EscapeEset const kEscapeEsetek[] = {
    {"NameAmpersandAndAngles", Mezo::kNev, "A & <B>",
     "<text>A &amp; &lt;B&gt;</text>"},
    // A name is no Cloze code: its marks stay.
    {"NameCloseBraceAndTilde", Mezo::kNev, "R}~#1", "<text>R}~#1</text>"},
    {"NameControlByte", Mezo::kNev,
     "A\x01"
     "B",
     "<text>A\xEF\xBF\xBD"
     "B<"},
    // Moodle reads the question text for codes: `{` must never start one.
    {"ExerciseLooksLikeACode", Mezo::kFeladat, "{1:NUMERICAL:=1}",
     "<pre>&#123;1:NUMERICAL:=1}</pre>"},
    {"ExerciseCdataEnd", Mezo::kFeladat, "a]]>b & c", "<pre>a]]&gt;b &amp; c"},
    {"ExerciseOneLineBreakDropped", Mezo::kFeladat, "a\n\n", "<pre>a\n</pre>"},
    {"SentenceAngles", Mezo::kKerdes, "Is A < B?",
     "<p>Is A &lt; B? {1:NUMERICAL:=1}</p>"},
    {"ChoiceSetBraces", Mezo::kValasztas, "{A, B}",
     "{1:MULTICHOICE:={A, B\\}~x}"},
    {"ChoiceTilde", Mezo::kValasztas, "A~B", "{1:MULTICHOICE:=A&#126;B~x}"},
    {"ChoiceHash", Mezo::kValasztas, "A#B", "{1:MULTICHOICE:=A\\#B~x}"},
    // A trailing backslash would keep the `~` after it from ending it.
    {"ChoiceBackslash", Mezo::kValasztas, "A\\", "{1:MULTICHOICE:=A&#92;~x}"},
    {"ChoiceBackslashBeforeBrace", Mezo::kValasztas, "\\}",
     "{1:MULTICHOICE:=&#92;\\}~x}"},
    // A leading `=` or `%n%` would be read as a weight.
    {"ChoiceEquals", Mezo::kValasztas, "=A", "{1:MULTICHOICE:=&#61;A~x}"},
    {"ChoicePercent", Mezo::kValasztas, "%50%A",
     "{1:MULTICHOICE:=&#37;50&#37;A~x}"},
    // After "&amp;" a `~` would not end the choice.
    {"ChoiceAmpersand", Mezo::kValasztas, "A&",
     "{1:MULTICHOICE:=A&#38;amp;~x}"},
    {"ChoiceAngles", Mezo::kValasztas, "<B>",
     "{1:MULTICHOICE:=&#38;lt;B&#38;gt;~x}"},
    {"ChoiceQuote", Mezo::kValasztas, "\"A\"",
     "{1:MULTICHOICE:=&#38;quot;A&#38;quot;~x}"},
    {"ChoiceSlash", Mezo::kValasztas, "A/B", "{1:MULTICHOICE:=A/B~x}"},
    {"ChoiceCdataEnd", Mezo::kValasztas, "]]>",
     "{1:MULTICHOICE:=]]&#38;gt;~x}"},
    {"FeedbackCdataEnd", Mezo::kVisszajelzes, "a]]>b]]>",
     "<text><![CDATA[a]]]]><![CDATA[>b]]]]><![CDATA[>]]></text>"},
    {"FeedbackKeepsMarkdown", Mezo::kVisszajelzes, "*a* & <b> {c}",
     "<text><![CDATA[*a* & <b> {c}]]></text>"},
};

INSTANTIATE_TEST_SUITE_P(MoodleXmltIr, EscapeTest, ValuesIn(kEscapeEsetek),
                         [](auto const& i) { return i.param.eset; });

// Ticking every box of a MULTIRESPONSE blank must earn nothing: each right
// choice weighs its share, each wrong one as much against, written as
// Moodle's own grades are.
struct SulyEset {
  char const* eset;
  int helyes;
  char const* vart;
};

class SulyTest : public TestWithParam<SulyEset> {};

// With n right choices each weighs 100/n and the wrong one -100/n, so ticking all n+1 boxes sums
// to -100/n, below zero. The wrong choice comes last, hence the `}` after its weight.
TEST_P(SulyTest, SharesTheBlankAmongTheRightChoices) {
  SulyEset const& e = GetParam();
  std::vector<ClozeValasztas> v;
  for (int i = 0; i < e.helyes; ++i) v.push_back({"r", true});
  v.push_back({"w", false});
  MoodleKerdes k = Kicsi();
  k.reszek = {Resz("Q", ClozeResz::Fajta::kTobbet, v)};
  std::string const xml = Ir({k});
  EXPECT_NE(xml.find(e.vart), std::string::npos) << xml;
}

// The weights are rounded to five decimals, with no trailing zeros: 100/6 gives 16.66667, 100/7
// gives 14.28571 and 100/8 just 12.5.
SulyEset const kSulyEsetek[] = {
    {"One", 1, "{1:MULTIRESPONSE:%100%r~%-100%w}"},
    {"Two", 2, "{1:MULTIRESPONSE:%50%r~%50%r~%-50%w}"},
    {"Three", 3,
     "{1:MULTIRESPONSE:%33.33333%r~%33.33333%r~%33.33333%r~"
     "%-33.33333%w}"},
    {"Six", 6, "%16.66667%r~"},
    {"Seven", 7, "%-14.28571%w}"},
    {"Eight", 8, "%-12.5%w}"},
};

INSTANTIATE_TEST_SUITE_P(MoodleXmltIr, SulyTest, ValuesIn(kSulyEsetek),
                         [](auto const& i) { return i.param.eset; });

// Moodle's import of one choice in a Cloze code, as its documentation and
// its parser have it: the choice ends at a `~`, `#` or `}` no backslash,
// `&` or "&amp;" precedes; a leading `=` or `%n%` is its weight; then the
// HTML references are decoded and `\}`, `\#` turned back. What it keeps is
// HTML, shown decoded once more.
std::string Hivatkozasok(std::string const& s) {
  std::string ki;
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::size_t const veg = s.find(';', i);
    // An `&` with no `;` anywhere after it starts no reference and is copied as it is.
    if (s[i] != '&' || veg == std::string::npos) {
      ki += s[i];
      continue;
    }
    std::string const nev = s.substr(i + 1, veg - i - 1);
    if (nev == "amp")
      ki += '&';
    else if (nev == "lt")
      ki += '<';
    else if (nev == "gt")
      ki += '>';
    else if (nev == "quot")
      ki += '"';
    else if (!nev.empty() && nev[0] == '#')
      ki += static_cast<char>(std::stoi(nev.substr(1)));
    else
      ki += s.substr(i, veg - i + 1);
    // Goes on after the `;` without reading the output again, so a call undoes one layer only:
    // `&#38;amp;` gives `&amp;`, not `&`. The second layer takes a second call.
    i = veg;
  }
  return ki;
}

std::string Csere(std::string s, std::string const& mit, char mire) {
  // The search resumes after the character just put in, so a replacement never becomes part of
  // another match.
  for (std::size_t i = s.find(mit); i != std::string::npos;
       i = s.find(mit, i + 1))
    s.replace(i, mit.size(), 1, mire);
  return s;
}

// The choices of the first Cloze code in `html`, as Moodle keeps them.
std::vector<std::string> MoodleValasztasai(std::string const& html) {
  std::size_t i = html.find(":MULTICHOICE:");
  i += std::string(":MULTICHOICE:").size();
  std::vector<std::string> ki;
  // Whether the mark at `j` really ends the choice, judged by what stands before it. In `={A,
  // B\}~x}` the first `}` follows a backslash and is kept, while the `~` after it ends the choice.
  auto const vege = [&](std::size_t j) {
    char const e = html[j - 1];
    return e != '\\' && e != '&' &&
           !(j >= 5 && html.compare(j - 5, 5, "&amp;") == 0);
  };
  for (;;) {
    // Only `=` is skipped as a weight, since the writer puts no `%n%` in a MULTICHOICE code.
    if (html[i] == '=') ++i;
    std::size_t j = i + 1;  // a choice holds one character at least
    while (!((html[j] == '~' || html[j] == '#' || html[j] == '}') && vege(j)))
      ++j;
    // The references must be decoded before the backslash pairs. The choice `\}` is written
    // `&#92;\}`: decoding gives `\\}`, and replacing the pair `\}` leaves `\}`, as it was.
    std::string v = Hivatkozasok(html.substr(i, j - i));
    v = Csere(Csere(v, "\\}", '}'), "\\#", '#');
    ki.push_back(Hivatkozasok(v));
    // An end other than `~` closes the list of choices.
    if (html[j] != '~') return ki;
    i = j + 1;
  }
}

TEST(MoodleXmltIrTest, MoodleReadsEveryChoiceBackAsWritten) {
  // Some of these look like references themselves: "&#35;" must come back as those five
  // characters, not as `#`. The vectors are compared whole, so a choice split in two, lost or
  // moved fails as well.
  std::vector<std::string> const nehezek = {
      "{A, B}", "A~B", "A#B", "A\\",   "\\}",   "\\#",   "=A",
      "%50%A",  "A&",  "<B>", "\"A\"", "A/B",   "&amp;", "a}b",
      "&#35;",  "~",   "}",   "#",     "x&amp", "\\\\",  "A{1:MC:=B}"};
  std::vector<ClozeValasztas> v;
  for (std::string const& s : nehezek) v.push_back({s, false});
  MoodleKerdes k = Kicsi();
  k.reszek = {Resz("Q", ClozeResz::Fajta::kEgyet, v)};
  EXPECT_EQ(MoodleValasztasai(Ir({k})), nehezek);
}

// The quiz as xmllint reads it: well-formed, valid against the part of
// Moodle's format the writer uses (tests/moodle/quiz.xsd), its texts read
// back whole.
class XmllintTest : public TesztMappaTest {
 protected:
  void SetUp() override {
    TesztMappaTest::SetUp();
#ifdef FUGGORZO_XMLLINT
    // An empty path fails the test instead of skipping it, so a missing tool can't pass unnoticed.
    // Either way the test body doesn't run.
    ASSERT_STRNE(FUGGORZO_XMLLINT, "")
        << "xmllint not found: install libxml2-utils and configure again";
#else
    GTEST_SKIP() << "xmllint is not run in a cross build";
#endif
  }
  // Saves the XML and passes its path as the last argument, after the options. The empty result in
  // the other branch only lets the code build, as SetUp has skipped the test by then.
  Futas Xmllint(std::vector<std::string> args, std::string const& xml) {
    Kiir(P("quiz.xml"), xml);
    args.push_back(Ut("quiz.xml"));
#ifdef FUGGORZO_XMLLINT
    return Futtat(FUGGORZO_XMLLINT, args);
#else
    return {};
#endif
  }
  Futas Ervenyes(std::string const& xml) {
#ifdef FUGGORZO_MOODLE_XSD
    return Xmllint({"--noout", "--schema", FUGGORZO_MOODLE_XSD}, xml);
#else
    return Xmllint({}, xml);
#endif
  }
};

// Every kind of text holds `]]>`, which would end a CDATA section early, along with `&` and `<`.
// The blank added here is the fourth, after the three of Kicsi.
MoodleKerdes Nehez() {
  MoodleKerdes k = Kicsi();
  k.nev = "R & <1> ]]> }~#";
  k.feladat = "R(A, B) ]]> {1:NM:=2} & <x>\n";
  k.reszek.push_back(Resz("A < B & ]]>?", ClozeResz::Fajta::kEgyet,
                          {{"]]>&<\"}~#\\", true}, {"igen", false}}));
  k.visszajelzes = "## Megoldás\n\n`]]>` & <b> {A, B} ]]]]>\n";
  return k;
}

TEST_F(XmllintTest, TheQuizIsValidAgainstTheSchema) {
  Futas const f = Ervenyes(Ir({Kicsi(), Nehez()}));
  EXPECT_EQ(f.kilepes, 0) << f.hibak;
}

TEST_F(XmllintTest, TheSchemaRefusesAQuestionWithoutABlank) {
  MoodleKerdes k = Kicsi();
  k.reszek.clear();
  Futas const f = Ervenyes(Ir({k}));
  EXPECT_NE(f.kilepes, 0) << f.hibak;
  // The message must name the pattern, so that the refusal is for the absent blank and not for
  // some other error.
  EXPECT_NE(f.hibak.find("pattern"), std::string::npos) << f.hibak;
}

// xmllint ends what --xpath prints with a line break.
TEST_F(XmllintTest, TheTextsReadBackWhole) {
  MoodleKerdes const k = Nehez();
  // The hard question goes second, which is `question[2]` in XPath, where counting starts at 1.
  std::string const xml = Ir({Kicsi(), k});
  EXPECT_EQ(
      Xmllint({"--xpath", "string(/quiz/question[2]/name/text)"}, xml).kimenet,
      k.nev + "\n");
  EXPECT_EQ(
      Xmllint({"--xpath", "string(/quiz/question[2]/generalfeedback/text)"},
              xml)
          .kimenet,
      k.visszajelzes + "\n");
  std::string const html =
      Xmllint({"--xpath", "string(/quiz/question[2]/questiontext/text)"}, xml)
          .kimenet;
  // Here the CDATA sections are already undone, so `]]>` must have been escaped in the HTML
  // itself. The feedback differs: it splits the section and reads back with `]]>` in it.
  EXPECT_EQ(html.find("]]>"), std::string::npos) << html;
  // Cutting at the last blank's sentence skips the MULTICHOICE code of "Form?", which would
  // otherwise be the first one found.
  EXPECT_EQ(MoodleValasztasai(html.substr(html.find("A &lt; B")))[0],
            "]]>&<\"}~#\\");
}

}  // namespace
