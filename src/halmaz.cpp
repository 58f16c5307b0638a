#include "halmaz.h"

#include <functional>
#include <utility>

namespace {

// Below this size a linear scan beats hashing; above it the index is kept.
constexpr std::size_t kIndexKuszob = 8;

std::size_t NevHash(std::string_view nev) {
  return std::hash<std::string_view>{}(nev);
}

// Spreads the bits of a name's hash so that summing them makes a good
// order-independent set hash.
std::size_t Kever(std::size_t h) {
  unsigned long long x = h;
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return static_cast<std::size_t>(x);
}

}  // namespace

Halmaz::Halmaz() = default;

void Halmaz::Hozzaad(std::string nev) {
  if (!Tartalmaz(nev)) Hozzafuz(std::move(nev));
}

bool Halmaz::Eleme(std::string nev) const { return Tartalmaz(nev); }

bool Halmaz::Reszhalmaza(Halmaz masik) const {
  return ReszeVanBenne(masik, *this);
}

std::string Halmaz::Elemek(int pos) const {
  return elemek[static_cast<std::size_t>(pos)];
}

int Halmaz::Elemszam() const { return static_cast<int>(elemek.size()); }

std::vector<std::string> const& Halmaz::Nevek() const { return elemek; }

int Halmaz::Pozicio(std::string_view nev) const {
  if (index.empty()) {
    for (std::size_t pos = 0; pos < elemek.size(); ++pos)
      if (elemek[pos] == nev) return static_cast<int>(pos);
    return -1;
  }
  std::size_t const maszk = index.size() - 1;
  for (std::size_t i = NevHash(nev) & maszk;; i = (i + 1) & maszk) {
    int const pos = index[i];
    if (pos < 0 || elemek[static_cast<std::size_t>(pos)] == nev) return pos;
  }
}

int Halmaz::Felvesz(std::string_view nev) {
  int const pos = Pozicio(nev);
  if (pos >= 0) return pos;
  Hozzafuz(std::string(nev));
  return Elemszam() - 1;
}

// Appends a name known to be absent, keeping the index at most half full.
void Halmaz::Hozzafuz(std::string nev) {
  elemek.push_back(std::move(nev));
  if (elemek.size() <= kIndexKuszob) return;
  if (elemek.size() * 2 > index.size())
    IndexetEpit();
  else
    IndexbeTesz(static_cast<int>(elemek.size() - 1));
}

void Halmaz::IndexetEpit() {
  std::size_t meret = 16;
  while (meret < elemek.size() * 4) meret *= 2;
  index.assign(meret, -1);
  for (std::size_t pos = 0; pos < elemek.size(); ++pos)
    IndexbeTesz(static_cast<int>(pos));
}

void Halmaz::IndexbeTesz(int pos) {
  std::size_t const maszk = index.size() - 1;
  std::size_t i = NevHash(elemek[static_cast<std::size_t>(pos)]) & maszk;
  while (index[i] >= 0) i = (i + 1) & maszk;
  index[i] = pos;
}

Halmaz Unio(Halmaz const& a, Halmaz const& b) {
  Halmaz eredmeny = a;
  for (std::string const& nev : b.elemek) eredmeny.Hozzaad(nev);
  return eredmeny;
}

Halmaz Metszet(Halmaz const& a, Halmaz const& b) {
  Halmaz eredmeny;
  // a's elements are distinct, so every match is new to the result.
  for (std::string const& nev : a.elemek)
    if (b.Tartalmaz(nev)) eredmeny.Hozzafuz(nev);
  return eredmeny;
}

bool operator==(Halmaz a, Halmaz const& b) { return Egyenlok(a, b); }

bool Egyenlok(Halmaz const& a, Halmaz const& b) {
  // Both sides hold distinct names: equal sizes and a inside b is equality.
  return a.elemek.size() == b.elemek.size() && ReszeVanBenne(a, b);
}

bool ReszeVanBenne(Halmaz const& resz, Halmaz const& egesz) {
  if (resz.elemek.size() > egesz.elemek.size()) return false;
  for (std::string const& nev : resz.elemek)
    if (!egesz.Tartalmaz(nev)) return false;
  return true;
}

std::size_t Lenyomat(Halmaz const& h) {
  std::size_t osszeg = h.elemek.size();
  for (std::string const& nev : h.elemek) osszeg += Kever(NevHash(nev));
  return osszeg;
}
