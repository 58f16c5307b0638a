#ifndef FUGGORZO_HALMAZ_H
#define FUGGORZO_HALMAZ_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An attribute set: names compared byte for byte, kept in the order in which
// they were first added, never twice. A plain value type; large sets carry a
// hash index so that adding and looking up a name stays O(1) at any size.
class Halmaz {
 public:
  // The empty set.
  Halmaz();

  Halmaz(Halmaz const& masik);
  Halmaz(Halmaz&& masik) noexcept;
  Halmaz& operator=(Halmaz const& masik);
  Halmaz& operator=(Halmaz&& masik) noexcept;
  ~Halmaz();

  // Appends `nev` at the end unless it is already an element.
  void Hozzaad(std::string nev);

  // True if `nev` is an element.
  bool Eleme(std::string nev) const;

  // True if every element of `masik` is an element of this set.
  bool Reszhalmaza(Halmaz masik) const;

  // A copy of the element at position `pos` (0 <= pos < Elemszam()).
  std::string Elemek(int pos) const;

  // The number of elements.
  int Elemszam() const;

  // All elements in order, for reading them without copies.
  std::vector<std::string> const& Nevek() const;

  // The position of `nev`, or -1 if it is not an element.
  int Pozicio(std::string_view nev) const;

  // Makes room for `n` elements in all, so that adding up to that many
  // allocates nothing more; the elements are unchanged.
  void Foglal(int n);

  // Adds `nev` unless it is already an element; returns its position.
  int Felvesz(std::string_view nev) {
    int const pos = Pozicio(nev);
    return pos >= 0 ? pos : UjNev(nev);
  }

 private:
  friend Halmaz Unio(Halmaz const& a, Halmaz const& b);
  friend Halmaz Metszet(Halmaz const& a, Halmaz const& b);
  friend bool Egyenlok(Halmaz const& a, Halmaz const& b);
  friend bool ReszeVanBenne(Halmaz const& resz, Halmaz const& egesz);

  bool Tartalmaz(std::string_view nev) const { return Pozicio(nev) >= 0; }
  [[gnu::noinline]] int KeresSorban(std::string_view nev) const;
  [[gnu::noinline]] int KeresHosszu(std::string_view nev) const;
  // Felvesz for a name not yet present: kept out of line so that the
  // common case stays a light call.
  int UjNev(std::string_view nev);
  void Hozzafuz(std::string nev);
  void IndexetEpit();
  void IndexbeTesz(int pos);

  std::vector<std::string> elemek;
  // The hash index, absent while the set is small enough for a linear scan
  // to be faster; kept behind a pointer so that the many small sets stay
  // small.
  struct Index;
  std::unique_ptr<Index> index;
};

// The hash of a name that the sets index by, for other name tables.
std::size_t NevHash(std::string_view nev);

// Most names are a few bytes long: up to 7 bytes, the bytes and the length
// fit in one integer (the length + 1 in the top byte, so never 0), and two
// names are equal exactly when their integers are. 0 for longer names.
inline std::uint64_t RovidKulcs(std::string_view nev) {
  std::size_t const n = nev.size();
  if (n > 7) return 0;
  std::uint64_t k = static_cast<std::uint64_t>(n + 1) << 56;
  for (std::size_t i = 0; i < n; ++i)
    k |= static_cast<std::uint64_t>(static_cast<unsigned char>(nev[i]))
         << (8 * i);
  return k;
}

// Spreads the bits of a 64-bit value (the MurmurHash3 finaliser), for hashes
// built from ids or from other hashes.
std::uint64_t Kever(std::uint64_t x);

// a's elements, then b's elements that a lacks, in b's order.
Halmaz Unio(Halmaz const& a, Halmaz const& b);

// The names common to a and b, in a's order.
Halmaz Metszet(Halmaz const& a, Halmaz const& b);

// Set equality; order is ignored.
bool operator==(Halmaz a, Halmaz const& b);

// Set equality, without copying either set.
bool Egyenlok(Halmaz const& a, Halmaz const& b);

// True if every element of `resz` is in `egesz`, without copying either set.
bool ReszeVanBenne(Halmaz const& resz, Halmaz const& egesz);

#endif  // FUGGORZO_HALMAZ_H
