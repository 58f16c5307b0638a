#ifndef FUGGORZO_SZERKESZTO_H
#define FUGGORZO_SZERKESZTO_H

#include <string>
#include <string_view>
#include <vector>

#include "dokumentum.h"
#include "nyelv.h"

// A word or phrase of the report in both its languages: each table of the
// report's words is a list of these, named, so that a sentence reads the
// word it means rather than a position in a table.
struct Szo {
  std::string_view hu;
  std::string_view en;
  std::string_view operator()(Nyelv nyelv) const {
    return nyelv == Nyelv::kMagyar ? hu : en;
  }
};

// Builds the document one block at a time and hands each to a Rajzolo:
// what every section's builder writes with. The block is reused, so that
// a report of millions of lines allocates about as much as one of them.
class Szerkeszto {
 public:
  Szerkeszto(Rajzolo& ki, Nyelv nyelv);

  Nyelv nyelv() const { return nyelv_; }
  Nevtar& nevtar() { return nevtar_; }
  Nevtar const& nevtar() const { return nevtar_; }

  // Starts the next block (the one before must be handed over).
  Szerkeszto& Uj(Blokk::Fajta fajta, int szint, int behuzas, int sorszam = 0);
  // Appends to the block begun.
  Szerkeszto& operator<<(Szo const& szo);
  Szerkeszto& operator<<(std::string_view literal);
  Szerkeszto& Itelet(Szo const& szo);
  Szerkeszto& Szam(long long n);
  // n with the word after it: `egy` after 1, `tobb` after any other.
  Szerkeszto& Darab(long long n, Szo const& egy, Szo const& tobb);
  Szerkeszto& Szoveg(std::string_view s);
  Szerkeszto& Nev(int id);
  Szerkeszto& Nevek(std::vector<int> const& ids);
  Szerkeszto& Halmaz(std::vector<int> const& ids);
  Szerkeszto& Oldal(std::vector<int> const& ids);
  Szerkeszto& Fd(std::vector<int> const& bal, std::vector<int> const& jobb);
  // A dependency with one right name, held where `jobb` is.
  Szerkeszto& Fd(std::vector<int> const& bal, int const& jobb);
  Szerkeszto& Komponens(int r);
  Szerkeszto& Nyil();
  // Hands the block over.
  void Kesz();

  // Tables: starts one, and starts each of its rows; the cells are the
  // elements appended after.
  Szerkeszto& Tabla(int szint, int behuzas);
  Szerkeszto& Sor();

  // A line of its own, at once.
  void Ures();
  void ReszVege(SzovegResz resz);
  void Vege();

 private:
  Elem& Hozzaad(Elem::Fajta fajta);

  Rajzolo& ki_;
  Nyelv const nyelv_;
  Nevtar nevtar_;
  Blokk blokk_;
};

// The elements are appended millions of times in a big report: inline.

inline Szerkeszto& Szerkeszto::Uj(Blokk::Fajta fajta, int szint, int behuzas,
                                  int sorszam) {
  blokk_.fajta = fajta;
  blokk_.szint = szint;
  blokk_.behuzas = behuzas;
  blokk_.sorszam = sorszam;
  blokk_.elemDb = 0;
  blokk_.sorKezdetek.clear();
  blokk_.szovegek.clear();
  return *this;
}

inline void Szerkeszto::Kesz() { ki_.Blokkot(blokk_, nevtar_); }

inline Elem& Szerkeszto::Hozzaad(Elem::Fajta fajta) {
  if (blokk_.elemDb == blokk_.elemek.size()) blokk_.elemek.emplace_back();
  Elem& e = blokk_.elemek[blokk_.elemDb++];
  e.fajta = fajta;
  return e;
}

inline Szerkeszto& Szerkeszto::operator<<(std::string_view literal) {
  Hozzaad(Elem::Fajta::kSzo).szo = literal;
  return *this;
}

inline Szerkeszto& Szerkeszto::operator<<(Szo const& szo) {
  return *this << szo(nyelv_);
}

inline Szerkeszto& Szerkeszto::Szam(long long n) {
  Hozzaad(Elem::Fajta::kSzam).szam = n;
  return *this;
}

inline Szerkeszto& Szerkeszto::Nev(int id) {
  Hozzaad(Elem::Fajta::kNev).szam = id;
  return *this;
}

inline Szerkeszto& Szerkeszto::Nevek(std::vector<int> const& ids) {
  Hozzaad(Elem::Fajta::kNevek).ids = Futama(ids);
  return *this;
}

inline Szerkeszto& Szerkeszto::Halmaz(std::vector<int> const& ids) {
  Hozzaad(Elem::Fajta::kHalmaz).ids = Futama(ids);
  return *this;
}

inline Szerkeszto& Szerkeszto::Oldal(std::vector<int> const& ids) {
  Hozzaad(Elem::Fajta::kOldal).ids = Futama(ids);
  return *this;
}

inline Szerkeszto& Szerkeszto::Fd(std::vector<int> const& bal,
                                  std::vector<int> const& jobb) {
  Elem& e = Hozzaad(Elem::Fajta::kFuggoseg);
  e.ids = Futama(bal);
  e.jobb = Futama(jobb);
  return *this;
}

inline Szerkeszto& Szerkeszto::Komponens(int r) {
  Hozzaad(Elem::Fajta::kKomponens).szam = r;
  return *this;
}

inline Szerkeszto& Szerkeszto::Nyil() {
  Hozzaad(Elem::Fajta::kNyil);
  return *this;
}

#endif  // FUGGORZO_SZERKESZTO_H
