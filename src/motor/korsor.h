#ifndef FUGGORZO_KORSOR_H
#define FUGGORZO_KORSOR_H

#include <cstddef>
#include <cstdint>
#include <vector>

// Positions waiting for a visit in cyclic order: the next one after the
// current position, wrapping around to the start. A bit per position and
// a bit per word that has any, so that finding the next is a scan of a
// word or two, not a heap's log n moves for every position put in.
class KorSor {
 public:
  // Makes room for positions below `n`; waiting ones stay.
  void Meretez(std::size_t n);

  // Puts position r in, if it is not waiting already.
  void Betesz(std::size_t r) {
    std::uint64_t& szo = bitek_[r / 64];
    if (szo == 0) osszegzo_[r / 4096] |= std::uint64_t{1} << (r / 64 % 64);
    szo |= std::uint64_t{1} << (r % 64);
  }

  // Takes out and returns the first waiting position after `hol` (from 0
  // when `hol` is negative), wrapping around; -1 if none waits.
  long Kivesz(long hol);

  // Takes out every waiting position.
  void Urit();

 private:
  long Elso(std::size_t tol) const;

  std::vector<std::uint64_t> bitek_;     // a bit per position
  std::vector<std::uint64_t> osszegzo_;  // a bit per non-empty word
};

#endif  // FUGGORZO_KORSOR_H
