#ifndef FUGGORZO_SZOVEGRAJZOLO_H
#define FUGGORZO_SZOVEGRAJZOLO_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "dokumentum.h"
#include "iropuffer.h"

// Told where each piece of the text report ends, for a reader that shows
// the pieces apart (the page).
class SzovegHatarok {
 public:
  virtual ~SzovegHatarok();
  // Everything the writer handed to its stream since the previous call (or
  // since it began) is one piece, of kind `resz`; the writer has handed
  // over all it gathered.
  virtual void ReszVege(SzovegResz resz) = 0;
};

// The document as the text report: a line per block at its indentation,
// a numbered item after its number, a table in columns as wide as their
// widest cell.
class SzovegRajzolo final : public Rajzolo {
 public:
  // Writes into `ki`; tells `hatarok`, when given, where each piece ends,
  // and the number that opens a numbered item is a piece of its own.
  explicit SzovegRajzolo(std::ostream& ki, SzovegHatarok* hatarok = nullptr);

  void Blokkot(Blokk const& b, Nevtar const& n) override;
  void ReszVege(SzovegResz resz) override;
  void Vege() override;

 private:
  void Tabla(Blokk const& b, Nevtar const& n);

  IroPuffer ki_;
  SzovegHatarok* hatarok_;
  // A table's cells, written before they are aligned: their texts one
  // after the other, where each ends, and each column's width.
  std::string cella_;
  std::vector<std::size_t> cellaVegek_, szelesseg_;
};

// An element of block `b` as the text report writes it, appended to `ki`.
void ElemSzovege(std::string& ki, Elem const& e, Blokk const& b,
                 Nevtar const& n);

#endif  // FUGGORZO_SZOVEGRAJZOLO_H
