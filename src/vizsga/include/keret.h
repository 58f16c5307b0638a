#ifndef FUGGORZO_VIZSGA_KERET_H
#define FUGGORZO_VIZSGA_KERET_H

#include <cstdint>

// The work budget of the exam analyses. Each piece (the keys, the cover,
// one component's projection ...) may take up to `darab` steps, and all
// pieces together up to `ossz`: a piece starts with the smaller of its own
// budget and what is left of the total. A step is one elementary action of
// the algorithms (a dependency looked at in a closure, a name compared in
// a subset test), so that the budget bounds the time whatever the input.
// Once a piece's steps are used up it stays used up: every further Lep
// fails until the next piece starts.
class Keret {
 public:
  Keret(std::uint64_t darab, std::uint64_t ossz);

  // Starts the next piece.
  void UjDarab();

  // Counts `n` steps of the current piece; false (now and from then on in
  // this piece) once they do not fit in what is left.
  bool Lep(std::uint64_t n) {
    if (elfogyott_) return false;
    if (n > maradek_) return Kifogy();
    maradek_ -= n;
    osszMaradek_ -= n;
    return true;
  }

  bool Elfogyott() const { return elfogyott_; }

  // The budget the current piece ran out of: its own, or the total when
  // what was left of that was the smaller.
  std::uint64_t Hatar() const { return osszKorlatozta_ ? ossz_ : darab_; }

  // The steps left of the current piece.
  std::uint64_t Maradek() const { return maradek_; }

  // The steps left of the total.
  std::uint64_t OsszMaradek() const { return osszMaradek_; }

 private:
  bool Kifogy();

  std::uint64_t darab_, ossz_;
  std::uint64_t osszMaradek_;
  std::uint64_t maradek_ = 0;
  bool osszKorlatozta_ = false, elfogyott_ = false;
};

#endif  // FUGGORZO_VIZSGA_KERET_H
