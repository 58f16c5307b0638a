/*
 * Maps a component and its start bits to the resulting bits, by linear probing in a power-of-two
 * table. Betesz keeps it at most half full, so each probe loop meets a free slot and ends; it does
 * not look for an equal key, which would take a second slot.
 */
#include "hozzajarulastar.h"

namespace {

constexpr std::size_t kKezdoMeret = 1024;

// Shifted by one so that 0 can mark a free slot.
std::uint32_t Jel(int r) { return static_cast<std::uint32_t>(r) + 1; }

}  // namespace

// The starts of one component are small bit patterns that differ in few
// bits, so the component and the start are mixed by one multiply and the
// top bits taken (Fibonacci hashing).
std::size_t HozzajarulasTar::Hely(int r, std::uint64_t bent) const {
  std::uint64_t const h =
      (bent ^ (std::uint64_t{Jel(r)} << 40)) * 0x9E3779B97F4A7C15ULL;
  return static_cast<std::size_t>(h >> eltolas_);
}

// The returned pointer is valid until Novel or Elenged replaces the slots.
std::uint64_t const* HozzajarulasTar::Keres(int r, std::uint64_t bent) const {
  if (rekeszek_.empty()) return nullptr;
  std::size_t const maszk = rekeszek_.size() - 1;
  std::uint32_t const jel = Jel(r);
  for (std::size_t i = Hely(r, bent);; i = (i + 1) & maszk) {
    Rekesz const& k = rekeszek_[i];
    if (k.r == 0) return nullptr;
    if (k.r == jel && k.bent == bent) return &k.ki;
  }
}

void HozzajarulasTar::Betesz(int r, std::uint64_t bent, std::uint64_t ki) {
  // An empty table grows here too, before Hely runs: after Elenged its shift is 64, undefined on a
  // 64-bit value.
  if ((db_ + 1) * 2 > rekeszek_.size()) Novel();
  std::size_t const maszk = rekeszek_.size() - 1;
  std::size_t i = Hely(r, bent);
  while (rekeszek_[i].r != 0) i = (i + 1) & maszk;
  rekeszek_[i] = {bent, ki, Jel(r)};
  ++db_;
}

void HozzajarulasTar::Elenged() {
  std::vector<Rekesz>().swap(rekeszek_);
  db_ = 0;
  eltolas_ = 64;
}

void HozzajarulasTar::Novel() {
  std::vector<Rekesz> regi;
  regi.swap(rekeszek_);
  std::size_t const meret = regi.empty() ? kKezdoMeret : regi.size() * 2;
  rekeszek_.assign(meret, Rekesz{0, 0, 0});
  eltolas_ = 64;
  // Leaves Hely the top log2(meret) bits: 1024 slots take ten halvings, so eltolas_ is 54 and h >>
  // 54 lies in 0..1023.
  for (std::size_t m = meret; m > 1; m >>= 1) --eltolas_;
  std::size_t const maszk = meret - 1;
  for (Rekesz const& k : regi) {
    if (k.r == 0) continue;
    std::size_t i = Hely(static_cast<int>(k.r - 1), k.bent);
    while (rekeszek_[i].r != 0) i = (i + 1) & maszk;
    rekeszek_[i] = k;
  }
}
