#include "masolatrajzolo.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {

std::size_t Ix(long long i) { return static_cast<std::size_t>(i); }

// Two spaces for each level a list lies deep.
std::string Behuzas(int szint) {
  return std::string(2 * static_cast<std::size_t>(szint), ' ');
}

// How a format writes text and the report's symbols.
struct Forma {
  void (*szoveg)(std::string& ki, std::string_view s);
  std::string_view nyil, ures, halmazEleje, halmazVege, kiemelEleje, kiemelVege;
};

void Nevsor(std::string& ki, Forma const& f, Futam ids, Nevtar const& n) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) ki += ", ";
    f.szoveg(ki, n.nevek[Ix(ids[i])]);
  }
}

void Oldal(std::string& ki, Forma const& f, Futam ids, Nevtar const& n) {
  if (ids.empty())
    ki += f.ures;
  else
    Nevsor(ki, f, ids, n);
}

void ElemIr(std::string& ki, Forma const& f, Elem const& e, Blokk const& b,
            Nevtar const& n) {
  switch (e.fajta) {
    case Elem::Fajta::kSzo:
      f.szoveg(ki, e.szo);
      return;
    case Elem::Fajta::kItelet:
      ki += f.kiemelEleje;
      f.szoveg(ki, e.szo);
      ki += f.kiemelVege;
      return;
    case Elem::Fajta::kSzoveg:
      f.szoveg(ki, b.Szovege(e));
      return;
    case Elem::Fajta::kSzam:
      ki += std::to_string(e.szam);
      return;
    case Elem::Fajta::kNev:
      f.szoveg(ki, n.nevek[Ix(e.szam)]);
      return;
    case Elem::Fajta::kNevek:
      Nevsor(ki, f, e.ids, n);
      return;
    case Elem::Fajta::kHalmaz:
      ki += f.halmazEleje;
      Nevsor(ki, f, e.ids, n);
      ki += f.halmazVege;
      return;
    case Elem::Fajta::kOldal:
      Oldal(ki, f, e.ids, n);
      return;
    case Elem::Fajta::kFuggoseg:
      Oldal(ki, f, e.ids, n);
      ki += f.nyil;
      Oldal(ki, f, e.jobb, n);
      return;
    case Elem::Fajta::kNyil:
      ki += f.nyil;
      return;
    case Elem::Fajta::kKomponens:
      f.szoveg(ki, n.komponensek[Ix(e.szam)]);
      return;
  }
}

void Elemek(std::string& ki, Forma const& f, Blokk const& b, Nevtar const& n) {
  for (Elem const& e : b.Elemei()) ElemIr(ki, f, e, b, n);
}

// Markdown: a backslash before each character that would make text markup
// (emphasis, code, a table's cell border, a link, HTML, an entity,
// strikethrough, a heading, math where $ starts it).
void MdSzoveg(std::string& ki, std::string_view s) {
  for (char c : s) {
    if (std::string_view("\\`*_|<>[]~&#$").find(c) != std::string_view::npos)
      ki += '\\';
    ki += c;
  }
}

// And before what would start a list or a heading when a line begins with
// it: "-", "+", "1." and "1)".
void MdSorEleje(std::string& sor) {
  if (!sor.empty() && (sor[0] == '-' || sor[0] == '+')) {
    sor.insert(0, "\\");
    return;
  }
  std::size_t i = 0;
  while (i < sor.size() && sor[i] >= '0' && sor[i] <= '9') ++i;
  if (i > 0 && i < sor.size() && (sor[i] == '.' || sor[i] == ')'))
    sor.insert(i, "\\");
}

constexpr Forma kMarkdown{MdSzoveg, " → ", "∅", "{", "}", "**", "**"};

// LaTeX: the characters it reads as commands written as commands that
// print them; brackets braced so that text after \item is not read as its
// label; doubled dashes and quotes kept apart so that they stay what they
// are, not a ligature. The report's symbols and the angle brackets around
// a name that could be misread become math, which every LaTeX has. Other
// characters stay as they are (UTF-8).
void TexSzoveg(std::string& ki, std::string_view s) {
  static constexpr std::string_view kJelek[][2] = {
      {"⟨", "$\\langle$"},     {"⟩", "$\\rangle$"}, {"∅", "$\\emptyset$"},
      {"∩", "$\\cap$"},        {"⋈", "$\\bowtie$"}, {"⊆", "$\\subseteq$"},
      {"→", "$\\rightarrow$"}, {"⁺", "$^{+}$"}};
  for (std::size_t i = 0; i < s.size(); ++i) {
    std::string_view const tobbi = s.substr(i);
    bool jel = false;
    for (auto const& j : kJelek) {
      if (tobbi.substr(0, j[0].size()) != j[0]) continue;
      ki += j[1];
      i += j[0].size() - 1;
      jel = true;
      break;
    }
    if (jel) continue;
    char const c = s[i];
    switch (c) {
      case '\\':
        ki += "\\textbackslash{}";
        break;
      case '~':
        ki += "\\textasciitilde{}";
        break;
      case '^':
        ki += "\\textasciicircum{}";
        break;
      case '|':
        ki += "\\textbar{}";
        break;
      case '<':
        ki += "\\textless{}";
        break;
      case '>':
        ki += "\\textgreater{}";
        break;
      case '[':
      case ']':
        ki += '{';
        ki += c;
        ki += '}';
        break;
      case '{':
      case '}':
      case '_':
      case '&':
      case '%':
      case '#':
      case '$':
        ki += '\\';
        ki += c;
        break;
      default:
        ki += c;
        if ((c == '-' || c == '`' || c == '\'') && i + 1 < s.size() &&
            s[i + 1] == c)
          ki += "{}";
        break;
    }
  }
}

constexpr Forma kLatex{
    TexSzoveg, " $\\rightarrow$ ", "$\\emptyset$", "\\{", "\\}", "\\textbf{",
    "}"};

constexpr std::string_view kLatexEleje =
    "% fuggorzo's report as a LaTeX fragment. Names are kept in it as\n"
    "% UTF-8: pdfLaTeX (2018 or later) takes accented Latin letters, other\n"
    "% scripts need XeLaTeX or LuaLaTeX with a font that has them.\n";

}  // namespace

MarkdownRajzolo::MarkdownRajzolo(std::ostream& ki) : ki_(ki) {}

void MarkdownRajzolo::Blokkot(Blokk const& b, Nevtar const& n) {
  if (b.fajta == Blokk::Fajta::kUres) return;
  bool const pont = b.fajta == Blokk::Fajta::kPont;
  bool const alatta = b.fajta == Blokk::Fajta::kTabla && lista_;
  // A paragraph, a heading and the first item of a list stand apart.
  if (!ures_ && !(pont && lista_)) ki_ << '\n';
  ures_ = false;
  if (b.fajta == Blokk::Fajta::kTabla) {
    Tabla(b, n);
    lista_ = alatta;
    return;
  }
  sor_.clear();
  Elemek(sor_, kMarkdown, b, n);
  if (b.fajta == Blokk::Fajta::kCim) {
    ki_ << "### " << sor_ << '\n';
  } else if (pont) {
    MdSorEleje(sor_);
    ki_ << Behuzas(std::max(b.szint - 1, 0)) << "- ";
    if (b.sorszam > 0) ki_ << "**" << b.sorszam << ".** ";
    ki_ << sor_ << '\n';
  } else {
    MdSorEleje(sor_);
    ki_ << sor_ << '\n';
  }
  lista_ = pont;
}

// A table under an item is indented as the item's text is.
void MarkdownRajzolo::Tabla(Blokk const& b, Nevtar const& n) {
  std::string const behuzas = Behuzas(std::max(b.szint - 1, 0));
  for (std::size_t r = 0; r < b.SorDb(); ++r) {
    sor_.clear();
    for (Elem const& e : b.Sora(r)) {
      sor_ += "| ";
      ElemIr(sor_, kMarkdown, e, b, n);
      sor_ += ' ';
    }
    ki_ << behuzas << sor_ << "|\n";
    if (r == 0) {
      ki_ << behuzas;
      for (std::size_t c = 0; c < b.Sora(r).size(); ++c) ki_ << "| --- ";
      ki_ << "|\n";
    }
  }
}

void MarkdownRajzolo::Vege() { ki_.Atad(); }

LatexRajzolo::LatexRajzolo(std::ostream& ki) : ki_(ki) {}

// Opens or closes itemize environments until `szint` are open; one opened
// below another without an item of its own gets an empty one to hang on.
void LatexRajzolo::Melyseg(int szint) {
  for (; nyitott_ > szint; --nyitott_)
    ki_ << Behuzas(nyitott_ - 1) << "\\end{itemize}\n";
  for (bool ures = false; nyitott_ < szint; ures = true) {
    if (ures) ki_ << Behuzas(nyitott_) << "\\item[]\n";
    ki_ << Behuzas(nyitott_) << "\\begin{itemize}\n";
    ++nyitott_;
  }
}

void LatexRajzolo::Blokkot(Blokk const& b, Nevtar const& n) {
  if (elso_) ki_ << kLatexEleje;
  elso_ = false;
  switch (b.fajta) {
    case Blokk::Fajta::kUres:
      Melyseg(0);
      return;
    case Blokk::Fajta::kTabla:
      Melyseg(std::max(b.szint - 1, 0));
      Tabla(b, n);
      return;
    case Blokk::Fajta::kPont:
      Melyseg(std::max(b.szint, 1));
      break;
    case Blokk::Fajta::kCim:
    case Blokk::Fajta::kBekezdes:
      Melyseg(0);
      break;
  }
  sor_.clear();
  Elemek(sor_, kLatex, b, n);
  std::string const behuzas = Behuzas(nyitott_);
  if (b.fajta == Blokk::Fajta::kCim) {
    ki_ << "\n\\subsection*{" << sor_ << "}\n";
  } else if (b.fajta == Blokk::Fajta::kPont) {
    ki_ << behuzas << "\\item";
    if (b.sorszam > 0) ki_ << '[' << b.sorszam << ".]";
    ki_ << ' ' << sor_ << '\n';
  } else {
    ki_ << '\n' << sor_ << '\n';
  }
}

// The first row is the heading, the first column the rows' labels.
void LatexRajzolo::Tabla(Blokk const& b, Nevtar const& n) {
  std::size_t oszlopok = 0;
  for (std::size_t r = 0; r < b.SorDb(); ++r)
    oszlopok = std::max(oszlopok, b.Sora(r).size());
  if (oszlopok == 0) return;
  std::string const behuzas = Behuzas(nyitott_);
  if (nyitott_ > 0) ki_ << behuzas << "\\item[]\n";
  ki_ << behuzas << "\\begin{tabular}{l|" << std::string(oszlopok - 1, 'l')
      << "}\n";
  for (std::size_t r = 0; r < b.SorDb(); ++r) {
    sor_.clear();
    for (Elem const& e : b.Sora(r)) {
      if (&e != b.Sora(r).begin()) sor_ += " & ";
      ElemIr(sor_, kLatex, e, b, n);
    }
    ki_ << behuzas << "  " << sor_ << " \\\\\n";
    if (r == 0) ki_ << behuzas << "  \\hline\n";
  }
  ki_ << behuzas << "\\end{tabular}\n";
}

std::unique_ptr<Rajzolo> MasolatRajzolo(MasolatForma forma, std::ostream& ki) {
  if (forma == MasolatForma::kMarkdown)
    return std::make_unique<MarkdownRajzolo>(ki);
  return std::make_unique<LatexRajzolo>(ki);
}

void LatexRajzolo::Vege() {
  Melyseg(0);
  ki_.Atad();
}
