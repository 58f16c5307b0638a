/*
 * Recognizes repeated short lines with a hash set of exact 16-byte codes. Each query packs the
 * line, probes linearly from its hash, and either finds the same code or stores it in the first
 * free slot. Codes are compared whole, so a hash collision costs probes but never a wrong match.
 */
#include "ismertsorok.h"

#include <cstring>

#include "halmaz.h"

bool IsmertSorok::Volt(std::string_view sor) {
  if (ki_ || sor.size() > kLeghosszabb) return false;
  // Checked once, at query 65536: fewer than 8192 hits turn the table off for good. The swap
  // releases the memory, which clear() would keep.
  if (++kerdes_ == kProba && talalat_ * 8 < kerdes_) {
    ki_ = true;
    std::vector<Kod>().swap(tabla_);
    return false;
  }
  // Growing before the probe leaves a free slot to end the loop, and gives the first query a table
  // at all.
  if ((darab_ + 1) * 2 > tabla_.size()) Novel();
  Kod const k = Csomagol(sor);
  std::size_t const maszk = tabla_.size() - 1;
  for (std::size_t i = Hash(k) & maszk;; i = (i + 1) & maszk) {
    Kod& hely = tabla_[i];
    if (hely.also == k.also && hely.felso == k.felso) {
      ++talalat_;
      return true;
    }
    if (hely.felso != 0) continue;
    hely = k;
    ++darab_;
    return false;
  }
}

namespace {

// The bytes [p, p + n) as the low bytes of an integer, n <= 8: byte i in
// bits 8i..8i+7.
std::uint64_t Bajtok(char const* p, std::size_t n) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Two loads that may overlap, instead of a loop over the bytes; the
  // overlapping bytes are the same, so or-ing them changes nothing.
  auto betolt = [](char const* q, auto szo) {
    std::memcpy(&szo, q, sizeof szo);
    return static_cast<std::uint64_t>(szo);
  };
  if (n >= 4) {
    if (n == 8) return betolt(p, std::uint64_t{});
    std::uint64_t const elso4 = betolt(p, std::uint32_t{});
    // For n = 6 this loads bytes 2..5 and shifts them by 16 bits, so bytes 2 and 3 fall on their
    // own copies.
    std::uint64_t const utolso4 = betolt(p + n - 4, std::uint32_t{});
    return elso4 | utolso4 << (8 * (n - 4));
  }
  if (n == 0) return 0;
  auto bajt = [p](std::size_t i) {
    return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i]))
           << (8 * i);
  };
  // Covers n = 1 to 3: the indexes are 0,0,0, then 0,1,1, then 0,1,2.
  return bajt(0) | bajt(n / 2) | bajt(n - 1);
#else
  std::uint64_t k = 0;
  for (std::size_t i = 0; i < n; ++i)
    k |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i]))
         << (8 * i);
  return k;
#endif
}

}  // namespace

IsmertSorok::Kod IsmertSorok::Csomagol(std::string_view sor) {
  std::size_t const n = sor.size();
  std::uint64_t const hossz = static_cast<std::uint64_t>(n + 1) << 56;
  if (n <= 8) return {Bajtok(sor.data(), n), hossz};
  return {Bajtok(sor.data(), 8), hossz | Bajtok(sor.data() + 8, n - 8)};
}

std::size_t IsmertSorok::Hash(Kod k) {
  return static_cast<std::size_t>(
      Kever(k.also ^ (k.felso * 0x9e3779b97f4a7c15ULL)));
}

void IsmertSorok::Novel() {
  std::vector<Kod> regi(tabla_.size() < 16 ? 16 : tabla_.size() * 2, Kod{0, 0});
  regi.swap(tabla_);
  std::size_t const maszk = tabla_.size() - 1;
  for (Kod const& k : regi) {
    if (k.felso == 0) continue;
    std::size_t i = Hash(k) & maszk;
    while (tabla_[i].felso != 0) i = (i + 1) & maszk;
    tabla_[i] = k;
  }
}
