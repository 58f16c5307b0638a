/*
 * Builds small documents by calls on a Szerkeszto and compares, character for character, what the
 * Markdown and LaTeX drawers write for them. A row of kEsetek holds the names, a function that
 * makes the blocks and both expected texts. Irva runs that function with fresh drawers in one
 * format, and the two parameterised tests go over the same rows, so a new row needs both texts.
 */
#include "masolatrajzolo.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"
#include "szerkeszto.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

enum class Formatum { kMarkdown, kLatex };

// The blocks `epit` makes over the names `nevek` (components R1 and S),
// in `f`.
std::string Irva(Formatum f, std::vector<std::string> nevek,
                 std::function<void(Szerkeszto&)> const& epit) {
  std::ostringstream ki;
  // Both drawers share one stream, though one of them draws. The exact comparison therefore also
  // requires that merely constructing the other writes nothing: the LaTeX opening lines must not
  // turn up in a Markdown text.
  MarkdownRajzolo md(ki);
  LatexRajzolo tex(ki);
  // The cast gives both arms the common type Rajzolo&; the two drawer types alone would not
  // convert to each other.
  Rajzolo& r = f == Formatum::kMarkdown ? static_cast<Rajzolo&>(md) : tex;
  Szerkeszto sz(r, Nyelv::kAngol);
  // Set before `epit` runs, because the blocks refer to names and components by index:
  // Komponens(1) comes out as S.
  sz.nevtar() = {std::move(nevek), {"R1", "S"}};
  epit(sz);
  // Must come before the text is read: the last item cannot know that nothing follows it, so the
  // closing \end{itemize} lines are written only here.
  sz.Vege();
  return ki.str();
}

// Indices into the case's names: with A, B, C, kAB is drawn as "A, B", and the empty kNincs as ∅.
std::vector<int> const kAB{0, 1};
std::vector<int> const kC{2};
std::vector<int> const kNincs{};

struct Eset {
  char const* nev;
  std::vector<std::string> nevek;
  std::function<void(Szerkeszto&)> epit;
  char const* markdown;
  char const* latex;
};

// A heading, items under it and a line of its own, as every section has.
void Szakasz(Szerkeszto& sz) {
  (sz.Uj(Blokk::Fajta::kCim, 0, 0) << "Dependencies: ").Szam(2).Kesz();
  // The first number is the depth, which gives "- " at 1 and "  - " at 2. The last, optional one
  // is the item's number: 4 becomes "**4.**" or "\item[4.]", and without it the item has a plain
  // bullet.
  sz.Uj(Blokk::Fajta::kPont, 1, 2, 4).Fd(kAB, kC) << ": ";
  sz.Itelet({"", "kept"}).Kesz();
  (sz.Uj(Blokk::Fajta::kPont, 2, 7) << "Z = ").Halmaz(kAB).Kesz();
  (sz.Uj(Blokk::Fajta::kPont, 1, 2, 5).Fd(kNincs, kC) << ": lost").Kesz();
  sz.Ures();
  (sz.Uj(Blokk::Fajta::kBekezdes, 0, 0) << "Summary: ").Komponens(1).Kesz();
}

// A table under an item: the counterexample's two rows.
void Tabla(Szerkeszto& sz) {
  (sz.Uj(Blokk::Fajta::kPont, 1, 2) << "rows:").Kesz();
  // Three columns: the row label, then A and B. The first row becomes the header, with the "---"
  // line or \hline under it.
  sz.Tabla(2, 3).Sor() << "";
  sz.Nev(0).Nev(1);
  // Each call fills a cell of its own, so this row reads R1, a, b2.
  sz.Sor().Komponens(0) << "a";
  sz.Szoveg("b2");
  sz.Kesz();
}

// Items two levels below a heading, with no item between.
void Melyebb(Szerkeszto& sz) {
  (sz.Uj(Blokk::Fajta::kCim, 0, 0) << "Cover:").Kesz();
  // LaTeX needs an item in the outer list to hold the inner one, hence the empty "\item[]" in the
  // expected text; Markdown only indents.
  sz.Uj(Blokk::Fajta::kPont, 2, 4).Nev(0).Kesz();
}

// The LaTeX texts all start with the same three comment lines, so a change to that opening has to
// be made in every row.
Eset const kEsetek[] = {
    {"HeadingItemsAndParagraph",
     {"A", "B", "C"},
     Szakasz,
     "### Dependencies: 2\n"
     "\n"
     "- **4.** A, B → C: **kept**\n"
     "  - Z = {A, B}\n"
     "- **5.** ∅ → C: lost\n"
     "\n"
     "Summary: S\n",
     "% fuggorzo's report as a LaTeX fragment. Names are kept in it as\n"
     "% UTF-8: pdfLaTeX (2018 or later) takes accented Latin letters, other\n"
     "% scripts need XeLaTeX or LuaLaTeX with a font that has them.\n"
     "\n"
     "\\subsection*{Dependencies: 2}\n"
     "\\begin{itemize}\n"
     "  \\item[4.] A, B $\\rightarrow$ C: \\textbf{kept}\n"
     "  \\begin{itemize}\n"
     "    \\item Z = \\{A, B\\}\n"
     "  \\end{itemize}\n"
     "  \\item[5.] $\\emptyset$ $\\rightarrow$ C: lost\n"
     "\\end{itemize}\n"
     "\n"
     "Summary: S\n"},
    {"TableUnderItem",
     {"A", "B"},
     Tabla,
     "- rows:\n"
     "\n"
     "  |  | A | B |\n"
     "  | --- | --- | --- |\n"
     "  | R1 | a | b2 |\n",
     "% fuggorzo's report as a LaTeX fragment. Names are kept in it as\n"
     "% UTF-8: pdfLaTeX (2018 or later) takes accented Latin letters, other\n"
     "% scripts need XeLaTeX or LuaLaTeX with a font that has them.\n"
     "\\begin{itemize}\n"
     "  \\item rows:\n"
     "  \\item[]\n"
     "  \\begin{tabular}{l|ll}\n"
     "     & A & B \\\\\n"
     "    \\hline\n"
     "    R1 & a & b2 \\\\\n"
     "  \\end{tabular}\n"
     "\\end{itemize}\n"},
    // Every character either format reads as markup, in names.
    {"MarkupInNames",
     {"a_b*", "c%d#", "\\x{y}", "-1.", "⟨⟩⁺", "x--y", "[z]$&~^|<>`"},
     [](Szerkeszto& sz) {
       // The bound is the number of names above. Position matters for some: Markdown escapes the
       // hyphen that starts "-1." but not those in "x--y", while LaTeX splits "--" with {} so that
       // it doesn't join into a dash, and braces "[" so that \item doesn't take it for its
       // optional label.
       for (int a = 0; a < 7; ++a)
         sz.Uj(Blokk::Fajta::kPont, 1, 2).Nev(a).Kesz();
     },
     "- a\\_b\\*\n"
     "- c%d\\#\n"
     "- \\\\x{y}\n"
     "- \\-1.\n"
     "- ⟨⟩⁺\n"
     "- x--y\n"
     "- \\[z\\]\\$\\&\\~^\\|\\<\\>\\`\n",
     "% fuggorzo's report as a LaTeX fragment. Names are kept in it as\n"
     "% UTF-8: pdfLaTeX (2018 or later) takes accented Latin letters, other\n"
     "% scripts need XeLaTeX or LuaLaTeX with a font that has them.\n"
     "\\begin{itemize}\n"
     "  \\item a\\_b*\n"
     "  \\item c\\%d\\#\n"
     "  \\item \\textbackslash{}x\\{y\\}\n"
     "  \\item -1.\n"
     "  \\item $\\langle$$\\rangle$$^{+}$\n"
     "  \\item x-{}-y\n"
     "  \\item {[}z{]}\\$\\&\\textasciitilde{}\\textasciicircum{}\\textbar{}"
     "\\textless{}\\textgreater{}`\n"
     "\\end{itemize}\n"},
    {"DeeperWithoutItem",
     {"A"},
     Melyebb,
     "### Cover:\n"
     "\n"
     "  - A\n",
     "% fuggorzo's report as a LaTeX fragment. Names are kept in it as\n"
     "% UTF-8: pdfLaTeX (2018 or later) takes accented Latin letters, other\n"
     "% scripts need XeLaTeX or LuaLaTeX with a font that has them.\n"
     "\n"
     "\\subsection*{Cover:}\n"
     "\\begin{itemize}\n"
     "  \\item[]\n"
     "  \\begin{itemize}\n"
     "    \\item A\n"
     "  \\end{itemize}\n"
     "\\end{itemize}\n"},
};

class MasolatTest : public TestWithParam<Eset> {};

TEST_P(MasolatTest, Markdown) {
  Eset const& e = GetParam();
  EXPECT_EQ(Irva(Formatum::kMarkdown, e.nevek, e.epit), e.markdown);
}

TEST_P(MasolatTest, Latex) {
  Eset const& e = GetParam();
  EXPECT_EQ(Irva(Formatum::kLatex, e.nevek, e.epit), e.latex);
}

INSTANTIATE_TEST_SUITE_P(Documents, MasolatTest, ValuesIn(kEsetek),
                         [](auto const& i) { return i.param.nev; });

}  // namespace
