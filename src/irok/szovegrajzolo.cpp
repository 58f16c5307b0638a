#include "szovegrajzolo.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace {

std::size_t Ix(long long i) { return static_cast<std::size_t>(i); }

// Names by id, ", " between them, into either kind of output.
template <typename Ki>
void Nevsor(Ki& ki, Futam ids, Nevtar const& n) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) ki << ", ";
    ki << std::string_view(n.nevek[Ix(ids[i])]);
  }
}

template <typename Ki>
void Oldal(Ki& ki, Futam ids, Nevtar const& n) {
  if (ids.empty())
    ki << std::string_view("∅");
  else
    Nevsor(ki, ids, n);
}

template <typename Ki>
void Irj(Ki& ki, Elem const& e, Blokk const& b, Nevtar const& n) {
  // Most elements are the report's words.
  if (e.fajta == Elem::Fajta::kSzo) {
    ki << e.szo;
    return;
  }
  switch (e.fajta) {
    case Elem::Fajta::kSzo:
    case Elem::Fajta::kItelet:
      ki << e.szo;
      return;
    case Elem::Fajta::kSzoveg:
      ki << b.Szovege(e);
      return;
    case Elem::Fajta::kSzam:
      ki << e.szam;
      return;
    case Elem::Fajta::kNev:
      ki << std::string_view(n.nevek[Ix(e.szam)]);
      return;
    case Elem::Fajta::kNevek:
      Nevsor(ki, e.ids, n);
      return;
    case Elem::Fajta::kHalmaz:
      ki << std::string_view("{");
      Nevsor(ki, e.ids, n);
      ki << std::string_view("}");
      return;
    case Elem::Fajta::kOldal:
      Oldal(ki, e.ids, n);
      return;
    case Elem::Fajta::kFuggoseg:
      Oldal(ki, e.ids, n);
      ki << std::string_view(" -> ");
      Oldal(ki, e.jobb, n);
      return;
    case Elem::Fajta::kNyil:
      ki << std::string_view(" -> ");
      return;
    case Elem::Fajta::kKomponens:
      ki << std::string_view(n.komponensek[Ix(e.szam)]);
      return;
  }
}

// A std::string that takes what IroPuffer takes.
struct Fuzo {
  std::string& s;
  Fuzo& operator<<(std::string_view v) {
    s += v;
    return *this;
  }
  Fuzo& operator<<(long long v) {
    s += std::to_string(v);
    return *this;
  }
};

// How many characters a UTF-8 text shows: its bytes that start one.
std::size_t Szelesseg(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

SzovegHatarok::~SzovegHatarok() = default;

void ElemSzovege(std::string& ki, Elem const& e, Blokk const& b,
                 Nevtar const& n) {
  Fuzo f{ki};
  Irj(f, e, b, n);
}

SzovegRajzolo::SzovegRajzolo(std::ostream& ki, SzovegHatarok* hatarok)
    : ki_(ki), hatarok_(hatarok) {}

void SzovegRajzolo::Blokkot(Blokk const& b, Nevtar const& n) {
  switch (b.fajta) {
    case Blokk::Fajta::kUres:
      ki_ << '\n';
      return;
    case Blokk::Fajta::kTabla:
      Tabla(b, n);
      return;
    case Blokk::Fajta::kCim:
    case Blokk::Fajta::kBekezdes:
    case Blokk::Fajta::kPont:
      break;
  }
  ki_.Szokozok(Ix(b.behuzas));
  if (b.sorszam > 0) {
    ki_ << b.sorszam << ". ";
    ReszVege(SzovegResz::kSorszam);
  }
  for (Elem const& e : b.Elemei()) Irj(ki_, e, b, n);
  ki_ << '\n';
}

// Rows of cells in columns as wide as their widest cell, each row after
// the block's indentation and each cell after a space. The cells' texts
// are kept in one buffer, reused from table to table.
void SzovegRajzolo::Tabla(Blokk const& b, Nevtar const& n) {
  cella_.clear();
  cellaVegek_.clear();
  szelesseg_.clear();
  for (std::size_t r = 0; r < b.SorDb(); ++r) {
    std::size_t c = 0;
    for (Elem const& e : b.Sora(r)) {
      std::size_t const eleje = cella_.size();
      ElemSzovege(cella_, e, b, n);
      cellaVegek_.push_back(cella_.size());
      if (c == szelesseg_.size()) szelesseg_.push_back(0);
      szelesseg_[c] = std::max(
          szelesseg_[c], Szelesseg(std::string_view(cella_).substr(eleje)));
      ++c;
    }
  }
  std::size_t i = 0;  // the next cell
  for (std::size_t r = 0; r < b.SorDb(); ++r) {
    ki_.Szokozok(Ix(b.behuzas));
    std::size_t const db = b.Sora(r).size();
    for (std::size_t c = 0; c < db; ++c, ++i) {
      std::size_t const eleje = i == 0 ? 0 : cellaVegek_[i - 1];
      std::string_view const cella =
          std::string_view(cella_).substr(eleje, cellaVegek_[i] - eleje);
      ki_ << ' ' << cella;
      if (c + 1 < db)
        for (std::size_t k = Szelesseg(cella); k <= szelesseg_[c]; ++k)
          ki_ << ' ';
    }
    ki_ << '\n';
  }
}

// Pieces are cut only for a reader that asks: handing over each one costs
// a stream call.
void SzovegRajzolo::ReszVege(SzovegResz resz) {
  if (hatarok_ == nullptr) return;
  ki_.Atad();
  hatarok_->ReszVege(resz);
}

void SzovegRajzolo::Vege() { ki_.Atad(); }
