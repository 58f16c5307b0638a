#ifndef FUGGORZO_DOKUMENTUM_H
#define FUGGORZO_DOKUMENTUM_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "futam.h"

// The report as a document: blocks (a heading, a line, a list's item, a
// table) made of elements that say what each piece is (a name, a set, a
// dependency, a number, the verdict), so that every format writes the same
// content its own way. A report is handed over one block at a time (see
// Rajzolo): a big problem's report is millions of lines, and no more than
// one of them is held.

// One piece of a block.
struct Elem {
  enum class Fajta : std::uint8_t {
    kSzo,        // the report's own words: `szo`
    kSzoveg,     // text made for this place (R5, b3): Blokk::Szovege
    kSzam,       // a count or a position: `szam`
    kNev,        // one name: `szam` its id
    kNevek,      // names, ", " between them (none: nothing): `ids`
    kHalmaz,     // a set of names: "{A, B}", "{}" for none: `ids`
    kOldal,      // a dependency's side: the names, "∅" for none: `ids`
    kFuggoseg,   // a dependency: `ids` -> `jobb`, each a side
    kNyil,       // the arrow between a dependency's sides written apart
    kKomponens,  // an input component by position (from 0): `szam`
    kItelet,     // the verdict's words: `szo`
  };
  Fajta fajta = Fajta::kSzo;
  std::string_view szo;  // static storage: the word tables' literals
  long long szam = 0;
  Futam ids{nullptr, nullptr};
  Futam jobb{nullptr, nullptr};
  std::size_t hossz = 0;  // kSzoveg: `szam` is where it starts in the block
};

struct Blokk {
  enum class Fajta : std::uint8_t {
    kUres,      // the break between two sections
    kCim,       // a section's heading, with what it says on its line
    kBekezdes,  // a line of text of its own
    kPont,      // an item of a list; numbered when `sorszam` > 0
    kTabla,     // cells in aligned columns: Sora, the first row the heading
  };
  Fajta fajta = Fajta::kBekezdes;
  // How deep it lies: 0 a section's heading and its own lines, 1 the
  // section's items, 2 and on what an item says under it.
  int szint = 0;
  // The text report's indentation, in spaces (a table's before each row).
  int behuzas = 0;
  int sorszam = 0;
  // The elements: the first `elemDb` of `elemek`. The slots after them
  // are left from blocks before, so that a block reused for each of a
  // million lines writes only the fields its elements use.
  std::vector<Elem> elemek;
  std::size_t elemDb = 0;
  // kTabla: the rows, each a cell (an element) per column, one after the
  // other among the elements, each row starting where `sorKezdetek` says;
  // the first row the heading, each row's first cell its label.
  std::vector<std::size_t> sorKezdetek;
  // The kSzoveg elements' texts, one after the other: an element stays a
  // few words of plain data, and a block's many cost one clear.
  std::string szovegek;

  struct Elemek {
    Elem const* eleje;
    Elem const* vege;
    Elem const* begin() const { return eleje; }
    Elem const* end() const { return vege; }
    std::size_t size() const { return static_cast<std::size_t>(vege - eleje); }
  };
  Elemek Elemei() const { return {elemek.data(), elemek.data() + elemDb}; }
  std::size_t SorDb() const { return sorKezdetek.size(); }
  Elemek Sora(std::size_t r) const {
    std::size_t const vege =
        r + 1 < sorKezdetek.size() ? sorKezdetek[r + 1] : elemDb;
    return {elemek.data() + sorKezdetek[r], elemek.data() + vege};
  }

  std::string_view Szovege(Elem const& e) const {
    return std::string_view(szovegek).substr(static_cast<std::size_t>(e.szam),
                                             e.hossz);
  }
};

// The pieces of the text report, in the order they are written. Each ends
// with its line end, but for the number that opens a dependency's block.
enum class SzovegResz {
  kFelbontas,          // the decomposition: its heading and its components
  kUresSor,            // the empty line between two sections
  kFuggosegekCim,      // the heading of the dependency list
  kSorszam,            // a dependency's number: "  4. "
  kFuggoseg,           // the rest of that dependency's block
  kNincs,              // the line saying that no dependency is listed:
                       // none lost, or one line for the whole list
  kOsszegzes,          // the summary line: the counts
  kItelet,             // the verdict line
  kJavitas,            // the repair: its heading, its components, the check
  kOsszekapcsolasCim,  // the heading of the lossless-join test, its answer
  kOsszekapcsolas,     // the test's lines before the tableau (maybe none)
  kTablo,              // the final tableau, aligned (maybe none)
  kKerges,             // the chase step by step (maybe none)
  kKetKomponens,       // the reason with two components (maybe none)
  kVizsga,             // keys, covers and normal forms (when asked for)
  // The repairs beside the suggestion (when needed), a piece each:
  kJavitasokCim,  // their heading
  kKiegeszites,   // the suggestion completed: forms, the key (maybe none)
  kSzintezis,     // the 3NF synthesis
  kBcnfBontas,    // the BCNF decomposition
  kMerlegeles,    // the trade-off between the two (maybe none)
  kLezarasok,     // the closures asked for (when asked for)
  kNormalizalas,  // the normalization of each relation not in BCNF
};

// The names a document's elements refer to, as the report shows them: each
// name by id (bracketed where it could be misread), each input
// component's name by position.
struct Nevtar {
  std::vector<std::string> nevek;
  std::vector<std::string> komponensek;
};

// Writes a document in one format, block by block.
class Rajzolo {
 public:
  virtual ~Rajzolo();
  // The next block; `n` holds the names its elements refer to.
  virtual void Blokkot(Blokk const& b, Nevtar const& n) = 0;
  // Every block since the previous call is one piece of kind `resz`.
  virtual void ReszVege(SzovegResz resz);
  // The document is over.
  virtual void Vege();
};

// The run of ids `v` holds, for an element that refers to them.
inline Futam Futama(std::vector<int> const& v) {
  return {v.data(), v.data() + v.size()};
}

#endif  // FUGGORZO_DOKUMENTUM_H
