#ifndef FUGGORZO_MASOLATRAJZOLO_H
#define FUGGORZO_MASOLATRAJZOLO_H

#include <iosfwd>
#include <memory>
#include <string>

#include "dokumentum.h"
#include "iropuffer.h"

// The document as a worked solution to paste elsewhere: Markdown, or a
// LaTeX fragment for a document of one's own. Every text of the report is
// escaped, so that no name is read as markup.

// Markdown (CommonMark with tables): a heading per section, a paragraph
// per line of its own, nested lists for items, a table for a table.
class MarkdownRajzolo : public Rajzolo {
 public:
  explicit MarkdownRajzolo(std::ostream& ki);

  void Blokkot(Blokk const& b, Nevtar const& n) override;
  void Vege() override;

 private:
  void Tabla(Blokk const& b, Nevtar const& n);

  IroPuffer ki_;
  std::string sor_;
  bool ures_ = true;    // nothing written yet
  bool lista_ = false;  // the last block was an item
};

// LaTeX for pdfLaTeX: \subsection* headings, paragraphs, itemize lists
// (a dependency's number as its item's label), tabular tables; names as
// UTF-8, the report's symbols as math.
class LatexRajzolo : public Rajzolo {
 public:
  explicit LatexRajzolo(std::ostream& ki);

  void Blokkot(Blokk const& b, Nevtar const& n) override;
  void Vege() override;

 private:
  void Melyseg(int szint);
  void Tabla(Blokk const& b, Nevtar const& n);

  IroPuffer ki_;
  std::string sor_;
  int nyitott_ = 0;  // itemize environments open
  bool elso_ = true;
};

// Which of the two a copy is written as.
enum class MasolatForma { kMarkdown, kLatex };

// The writer of a copy in `forma`, into `ki`.
std::unique_ptr<Rajzolo> MasolatRajzolo(MasolatForma forma, std::ostream& ki);

#endif  // FUGGORZO_MASOLATRAJZOLO_H
