#include "szerkeszto.h"

#include <utility>

Szerkeszto::Szerkeszto(Rajzolo& ki, Nyelv nyelv) : ki_(ki), nyelv_(nyelv) {}

Szerkeszto& Szerkeszto::Uj(Blokk::Fajta fajta, int szint, int behuzas,
                           int sorszam) {
  blokk_.fajta = fajta;
  blokk_.szint = szint;
  blokk_.behuzas = behuzas;
  blokk_.sorszam = sorszam;
  blokk_.elemek.clear();
  blokk_.sorok.clear();
  return *this;
}

// A table's cells go into its last row; any other block's into the block.
std::vector<Elem>& Szerkeszto::Cel() {
  return blokk_.fajta == Blokk::Fajta::kTabla ? blokk_.sorok.back()
                                              : blokk_.elemek;
}

Elem& Szerkeszto::Hozzaad(Elem::Fajta fajta) {
  Elem& e = Cel().emplace_back();
  e.fajta = fajta;
  return e;
}

Szerkeszto& Szerkeszto::operator<<(Szo const& szo) {
  return *this << szo(nyelv_);
}

Szerkeszto& Szerkeszto::operator<<(std::string_view literal) {
  Hozzaad(Elem::Fajta::kSzo).szo = literal;
  return *this;
}

Szerkeszto& Szerkeszto::Itelet(Szo const& szo) {
  Hozzaad(Elem::Fajta::kItelet).szo = szo(nyelv_);
  return *this;
}

Szerkeszto& Szerkeszto::Szam(long long n) {
  Hozzaad(Elem::Fajta::kSzam).szam = n;
  return *this;
}

Szerkeszto& Szerkeszto::Darab(long long n, Szo const& egy, Szo const& tobb) {
  return Szam(n) << (n == 1 ? egy : tobb);
}

Szerkeszto& Szerkeszto::Szoveg(std::string s) {
  Hozzaad(Elem::Fajta::kSzoveg).szoveg = std::move(s);
  return *this;
}

Szerkeszto& Szerkeszto::Nev(int id) {
  Hozzaad(Elem::Fajta::kNev).szam = id;
  return *this;
}

Szerkeszto& Szerkeszto::Nevek(std::vector<int> const& ids) {
  Hozzaad(Elem::Fajta::kNevek).ids = Futama(ids);
  return *this;
}

Szerkeszto& Szerkeszto::Halmaz(std::vector<int> const& ids) {
  Hozzaad(Elem::Fajta::kHalmaz).ids = Futama(ids);
  return *this;
}

Szerkeszto& Szerkeszto::Oldal(std::vector<int> const& ids) {
  Hozzaad(Elem::Fajta::kOldal).ids = Futama(ids);
  return *this;
}

Szerkeszto& Szerkeszto::Fd(std::vector<int> const& bal,
                           std::vector<int> const& jobb) {
  Elem& e = Hozzaad(Elem::Fajta::kFuggoseg);
  e.ids = Futama(bal);
  e.jobb = Futama(jobb);
  return *this;
}

Szerkeszto& Szerkeszto::Fd(std::vector<int> const& bal, int const& jobb) {
  Elem& e = Hozzaad(Elem::Fajta::kFuggoseg);
  e.ids = Futama(bal);
  e.jobb = {&jobb, &jobb + 1};
  return *this;
}

Szerkeszto& Szerkeszto::Komponens(int r) {
  Hozzaad(Elem::Fajta::kKomponens).szam = r;
  return *this;
}

Szerkeszto& Szerkeszto::Nyil() {
  Hozzaad(Elem::Fajta::kNyil);
  return *this;
}

void Szerkeszto::Kesz() { ki_.Blokkot(blokk_, nevtar_); }

Szerkeszto& Szerkeszto::Tabla(int szint, int behuzas) {
  return Uj(Blokk::Fajta::kTabla, szint, behuzas);
}

Szerkeszto& Szerkeszto::Sor() {
  blokk_.sorok.emplace_back();
  return *this;
}

void Szerkeszto::Ures() {
  Uj(Blokk::Fajta::kUres, 0, 0).Kesz();
  ReszVege(SzovegResz::kUresSor);
}

void Szerkeszto::ReszVege(SzovegResz resz) { ki_.ReszVege(resz); }

void Szerkeszto::Vege() { ki_.Vege(); }
