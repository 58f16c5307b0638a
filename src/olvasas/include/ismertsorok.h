#ifndef FUGGORZO_ISMERTSOROK_H
#define FUGGORZO_ISMERTSOROK_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The short lines met so far, byte for byte. Generated dependency lists
// repeat the same lines many times over; a line met before adds a
// dependency that is already present, so it need not be split and looked
// up name by name again. Lists whose lines rarely repeat gain nothing and
// pay a lookup in a large table per line, so the table is given up when
// few of the first lines were met before.
class IsmertSorok {
 public:
  // Lines up to this many bytes are remembered; longer ones never are.
  static constexpr std::size_t kLeghosszabb = 15;
  // After this many short lines, fewer than one in eight met before turns
  // the table off.
  static constexpr std::size_t kProba = std::size_t{1} << 16;

  // True if `sor` was met before and remembered; otherwise remembers it, if
  // it is short enough and the table is still on, and returns false. A
  // false answer is always safe: the caller then reads the line in full.
  bool Volt(std::string_view sor);

 private:
  // A short line packed exactly into 16 bytes: its bytes, and its length + 1
  // in the last byte, so that no line packs to all zeros (a free slot).
  struct Kod {
    std::uint64_t also, felso;
  };

  static Kod Csomagol(std::string_view sor);
  static std::size_t Hash(Kod k);
  void Novel();

  std::vector<Kod> tabla_;  // open addressing, at most half full
  std::size_t darab_ = 0;
  std::size_t kerdes_ = 0, talalat_ = 0;
  bool ki_ = false;
};

#endif  // FUGGORZO_ISMERTSOROK_H
