/*
 * Keeps a set of positions as bits, with a second level marking the words that are not zero. A
 * search tries the rest of its own word, then jumps to the next marked one. Removal unmarks a word
 * once it is empty, since searches rely on the marks.
 */
#include "korsor.h"

#include <algorithm>

namespace {

int Legkisebb(std::uint64_t x) { return __builtin_ctzll(x); }

// The bits of x at place `tol` and above.
std::uint64_t Feletti(std::uint64_t x, std::size_t tol) {
  return tol >= 64 ? 0 : x & (~std::uint64_t{0} << tol);
}

}  // namespace

void KorSor::Meretez(std::size_t n) {
  bitek_.resize((n + 63) / 64 + 1, 0);
  osszegzo_.resize(bitek_.size() / 64 + 1, 0);
}

// The first waiting position at or after `tol`, or -1.
long KorSor::Elso(std::size_t tol) const {
  std::size_t szo = tol / 64;
  if (szo >= bitek_.size()) return -1;
  if (std::uint64_t const b = Feletti(bitek_[szo], tol % 64); b != 0)
    return static_cast<long>(szo * 64 + Legkisebb(b));
  ++szo;
  // From position 70, in word 1, the marks are scanned from word 2 on; only the first word of
  // marks needs its lower bits cut off.
  for (std::size_t o = szo / 64; o < osszegzo_.size(); ++o) {
    std::uint64_t const b =
        o == szo / 64 ? Feletti(osszegzo_[o], szo % 64) : osszegzo_[o];
    if (b == 0) continue;
    std::size_t const w = o * 64 + static_cast<std::size_t>(Legkisebb(b));
    return static_cast<long>(w * 64 + Legkisebb(bitek_[w]));
  }
  return -1;
}

long KorSor::Kivesz(long hol) {
  // A `hol` of -1 starts at 0; the second search, from 0, can also return `hol` itself.
  long r = Elso(static_cast<std::size_t>(hol + 1));
  if (r < 0) r = Elso(0);
  if (r < 0) return -1;
  std::size_t const w = static_cast<std::size_t>(r) / 64;
  bitek_[w] &= ~(std::uint64_t{1} << (r % 64));
  if (bitek_[w] == 0) osszegzo_[w / 64] &= ~(std::uint64_t{1} << (w % 64));
  return r;
}

void KorSor::Urit() {
  // The marks lead to the words to clear, so they are wiped last.
  for (std::size_t o = 0; o < osszegzo_.size(); ++o)
    for (std::uint64_t b = osszegzo_[o]; b != 0; b &= b - 1)
      bitek_[o * 64 + static_cast<std::size_t>(Legkisebb(b))] = 0;
  std::fill(osszegzo_.begin(), osszegzo_.end(), 0);
}
