/*
 * Appends text, numbers, dependencies and table rows to the block being built, and hands section
 * ends and the final end on to `ki_`.
 */
#include "szerkeszto.h"

Szerkeszto::Szerkeszto(Rajzolo& ki, Nyelv nyelv) : ki_(ki), nyelv_(nyelv) {}

Szerkeszto& Szerkeszto::Itelet(Szo const& szo) {
  Hozzaad(Elem::Fajta::kItelet).szo = szo(nyelv_);
  return *this;
}

Szerkeszto& Szerkeszto::Darab(long long n, Szo const& egy, Szo const& tobb) {
  return Szam(n) << (n == 1 ? egy : tobb);
}

Szerkeszto& Szerkeszto::Szoveg(std::string_view s) {
  Elem& e = Hozzaad(Elem::Fajta::kSzoveg);
  // The text is kept as an offset and a length, so the offset must be read before the append moves
  // the end.
  e.szam = static_cast<long long>(blokk_.szovegek.size());
  e.hossz = s.size();
  blokk_.szovegek += s;
  return *this;
}

Szerkeszto& Szerkeszto::Fd(std::vector<int> const& bal, int const& jobb) {
  Elem& e = Hozzaad(Elem::Fajta::kFuggoseg);
  e.ids = Futama(bal);
  // A one-element range over the caller's own int, which is why `jobb` comes by reference.
  e.jobb = {&jobb, &jobb + 1};
  return *this;
}

Szerkeszto& Szerkeszto::Tabla(int szint, int behuzas) {
  return Uj(Blokk::Fajta::kTabla, szint, behuzas);
}

Szerkeszto& Szerkeszto::Sor() {
  blokk_.sorKezdetek.push_back(blokk_.elemDb);
  return *this;
}

void Szerkeszto::Ures() {
  Uj(Blokk::Fajta::kUres, 0, 0).Kesz();
  ReszVege(SzovegResz::kUresSor);
}

void Szerkeszto::ReszVege(SzovegResz resz) { ki_.ReszVege(resz); }

void Szerkeszto::Vege() { ki_.Vege(); }
