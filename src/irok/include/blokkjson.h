#ifndef FUGGORZO_BLOKKJSON_H
#define FUGGORZO_BLOKKJSON_H

#include <cstddef>
#include <string>
#include <string_view>

#include "dokumentum.h"

// The document as JSON, for a reader that lays the blocks out itself (the
// page): a block is
//   {"kind": "break"|"heading"|"line"|"item"|"table", "depth": n,
//    "number": n (a numbered item only), "spans": [...]}
// and a table has "rows": [[span, ...], ...] (the first row its heading,
// each row's first cell its label) instead of "spans". A span says what
// it is, by id where it is a name:
//   {"k": "word", "t": ...}   the report's own words (words in a row
//                             merged into one span; a table's cells never)
//   {"k": "text", "t": ...}   text made for its place (R5, b3)
//   {"k": "number", "n": ...}
//   {"k": "name", "id": ...}
//   {"k": "names"|"set"|"side", "ids": [...]}  names ", " apart; a set
//                             between braces; a side, "∅" when empty
//   {"k": "fd", "left": [...], "right": [...]}
//   {"k": "arrow"}            between a dependency's sides written apart
//   {"k": "component", "i": ...}  an input component, from 0
//   {"k": "verdict", "t": ...}
// The names by id are the reader's (Nevtar): no block repeats them.
// Gathers the blocks handed over until they are taken, at most `hatar`
// of them: a big report's section is millions of lines.
class BlokkJson final : public Rajzolo {
 public:
  explicit BlokkJson(std::size_t hatar = static_cast<std::size_t>(-1))
      : hatar_(hatar) {}

  // Appends the block to those gathered since the last Kivesz, while
  // there is room.
  void Blokkot(Blokk const& b, Nevtar const& n) override;
  // The blocks gathered, as a JSON array; how many were left out into
  // `kihagyott` when given; gathers anew.
  std::string Kivesz(std::size_t* kihagyott = nullptr);

 private:
  std::size_t const hatar_;
  std::size_t db_ = 0, kihagyott_ = 0;
  std::string blokkok_;
};

// One block as JSON, appended to `ki`.
void BlokkJsonba(std::string& ki, Blokk const& b);

// What the JSON calls a piece of the text report: "decomposition",
// "summary", "verdict", ...
std::string_view ReszNeve(SzovegResz resz);

#endif  // FUGGORZO_BLOKKJSON_H
