/*
 * Reserves room for lists and inverts them with a counting sort.
 */
#include "listak.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void Listak::Foglal(std::size_t lista, std::size_t elem) {
  kezdet_.reserve(kezdet_.size() + lista);
  adat_.reserve(adat_.size() + elem);
}

Listak Listak::Megfordit(std::size_t n) const {
  Listak f;
  f.kezdet_.assign(n + 1, 0);
  // Counts go one place up, so that the running sum turns them into starts: {1,0},{1} with n = 2
  // gives 0,1,3. Every x must lie in [0, n).
  for (int x : adat_) ++f.kezdet_[Ix(x) + 1];
  for (std::size_t x = 0; x < n; ++x) f.kezdet_[x + 1] += f.kezdet_[x];
  f.adat_.resize(adat_.size());
  // Next free slot of each new list; ascending i keeps them in order.
  std::vector<std::size_t> hely(f.kezdet_.begin(), f.kezdet_.end() - 1);
  for (std::size_t i = 0; i < Darab(); ++i) {
    Futam const lista = (*this)[i];
    for (int x : lista) f.adat_[hely[Ix(x)]++] = static_cast<int>(i);
  }
  return f;
}
