#ifndef FUGGORZO_HOZZAJARULASTAR_H
#define FUGGORZO_HOZZAJARULASTAR_H

#include <cstddef>
#include <cstdint>
#include <vector>

// Closures inside small components, kept by their start: for component r
// and the names of it that a start holds (a bit per place), the names of r
// that their closure holds. One flat open-addressing table for every
// component: a lookup is a hash and, nearly always, one cache line, where
// a table per component costs a pointer chase per probe.
class HozzajarulasTar {
 public:
  // The kept answer for start `bent` in component r, or nullptr.
  std::uint64_t const* Keres(int r, std::uint64_t bent) const;

  // Keeps `ki` as the answer for start `bent` in component r, which must
  // not be kept yet.
  void Betesz(int r, std::uint64_t bent, std::uint64_t ki);

  // The number of answers kept.
  std::size_t Meret() const { return db_; }

  // Frees the table (it stays usable).
  void Elenged();

 private:
  struct Rekesz {
    std::uint64_t bent;
    std::uint64_t ki;
    std::uint32_t r;  // component + 1; 0 marks a free slot
  };

  std::size_t Hely(int r, std::uint64_t bent) const;
  void Novel();

  std::vector<Rekesz> rekeszek_;
  std::size_t db_ = 0;
  unsigned eltolas_ = 64;  // 64 - log2(slots): the hash's top bits index
};

#endif  // FUGGORZO_HOZZAJARULASTAR_H
