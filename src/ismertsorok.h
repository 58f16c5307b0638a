#ifndef FUGGORZO_ISMERTSOROK_H
#define FUGGORZO_ISMERTSOROK_H

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The short lines met so far, byte for byte. Generated dependency lists
// repeat the same lines many times over; a line met before adds a
// dependency that is already present, so it need not be split and looked
// up name by name again.
class IsmertSorok {
 public:
  // Lines up to this many bytes are remembered; longer ones never are.
  static constexpr std::size_t kLeghosszabb = 15;

  // True if `sor` was met before; otherwise remembers it, if it is short
  // enough, and returns false.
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
};

#endif  // FUGGORZO_ISMERTSOROK_H
