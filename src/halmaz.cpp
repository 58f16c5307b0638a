#include "halmaz.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Below this size a linear scan beats hashing; above it the index is kept.
constexpr std::size_t kIndexKuszob = 8;

// A cheap multiplicative mix of a packed short name, FNV-1a for long names.
std::size_t NevHashRovid(std::string_view nev, std::uint64_t rovid) {
  if (rovid != 0) {
    std::uint64_t const h = rovid * 0x9e3779b97f4a7c15ULL;
    return static_cast<std::size_t>(h ^ (h >> 32));
  }
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (char c : nev) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return static_cast<std::size_t>(Kever(h));
}

}  // namespace

// Per element, a name of at most 7 bytes packed with its length into one
// integer, which then compares exactly (0 for longer names); and an open
// addressing table of positions into `elemek` (-1 is a free slot).
struct Halmaz::Index {
  std::vector<std::uint64_t> rovidek;
  std::vector<int> helyek;
};

Halmaz::Halmaz() = default;

Halmaz::Halmaz(Halmaz const& masik)
    : elemek(masik.elemek),
      index(masik.index ? std::make_unique<Index>(*masik.index) : nullptr) {}

Halmaz::Halmaz(Halmaz&& masik) noexcept = default;

Halmaz& Halmaz::operator=(Halmaz const& masik) {
  if (this != &masik) *this = Halmaz(masik);
  return *this;
}

Halmaz& Halmaz::operator=(Halmaz&& masik) noexcept = default;

Halmaz::~Halmaz() = default;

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

void Halmaz::Foglal(int n) { elemek.reserve(static_cast<std::size_t>(n)); }

int Halmaz::Pozicio(std::string_view nev) const {
  if (!index) return KeresSorban(nev);
  std::uint64_t const rovid = RovidKulcs(nev);
  if (rovid == 0) return KeresHosszu(nev);
  std::vector<int> const& helyek = index->helyek;
  std::vector<std::uint64_t> const& rovidek = index->rovidek;
  std::size_t const maszk = helyek.size() - 1;
  for (std::size_t i = NevHashRovid(nev, rovid) & maszk;; i = (i + 1) & maszk) {
    int const pos = helyek[i];
    if (pos < 0 || rovidek[static_cast<std::size_t>(pos)] == rovid) return pos;
  }
}

// The lookups other than a short name in an indexed set, kept out of line so
// that the common one stays a small function.
int Halmaz::KeresSorban(std::string_view nev) const {
  for (std::size_t pos = 0; pos < elemek.size(); ++pos)
    if (elemek[pos] == nev) return static_cast<int>(pos);
  return -1;
}

int Halmaz::KeresHosszu(std::string_view nev) const {
  std::vector<int> const& helyek = index->helyek;
  std::size_t const maszk = helyek.size() - 1;
  for (std::size_t i = NevHashRovid(nev, 0) & maszk;; i = (i + 1) & maszk) {
    int const pos = helyek[i];
    if (pos < 0) return pos;
    auto const p = static_cast<std::size_t>(pos);
    if (index->rovidek[p] == 0 && elemek[p] == nev) return pos;
  }
}

int Halmaz::UjNev(std::string_view nev) {
  Hozzafuz(std::string(nev));
  return Elemszam() - 1;
}

// Appends a name known to be absent, keeping the index at most half full.
void Halmaz::Hozzafuz(std::string nev) {
  elemek.push_back(std::move(nev));
  if (elemek.size() <= kIndexKuszob) return;
  if (!index) {
    index = std::make_unique<Index>();
    for (std::string const& e : elemek) index->rovidek.push_back(RovidKulcs(e));
  } else {
    index->rovidek.push_back(RovidKulcs(elemek.back()));
  }
  if (elemek.size() * 2 > index->helyek.size())
    IndexetEpit();
  else
    IndexbeTesz(static_cast<int>(elemek.size() - 1));
}

void Halmaz::IndexetEpit() {
  std::size_t meret = 16;
  while (meret < elemek.size() * 4) meret *= 2;
  index->helyek.assign(meret, -1);
  for (std::size_t pos = 0; pos < elemek.size(); ++pos)
    IndexbeTesz(static_cast<int>(pos));
}

void Halmaz::IndexbeTesz(int pos) {
  std::vector<int>& helyek = index->helyek;
  std::size_t const maszk = helyek.size() - 1;
  auto const p = static_cast<std::size_t>(pos);
  std::size_t i = NevHashRovid(elemek[p], index->rovidek[p]) & maszk;
  while (helyek[i] >= 0) i = (i + 1) & maszk;
  helyek[i] = pos;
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
  return std::all_of(
      resz.elemek.begin(), resz.elemek.end(),
      [&egesz](std::string const& nev) { return egesz.Tartalmaz(nev); });
}

std::size_t NevHash(std::string_view nev) {
  return NevHashRovid(nev, RovidKulcs(nev));
}

std::uint64_t Kever(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}
