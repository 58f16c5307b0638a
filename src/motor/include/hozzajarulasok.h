#ifndef FUGGORZO_HOZZAJARULASOK_H
#define FUGGORZO_HOZZAJARULASOK_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hozzajarulastar.h"
#include "komponensek.h"
#include "zaras.h"
#include "zarasgraf.h"

// What a component of at most 64 names contributes to Z: for the names of
// it that Z holds (a bit per place, the closure of nothing included), the
// names of it that their closure holds. A closure depends only on its
// start, so what one test found serves every later visit with the same
// start, through a cache. Starts that never repeat (a ring of two-name
// components) gain nothing from the cache and pay for it, so it is given up
// when few visits find their start there.
class Hozzajarulasok {
 public:
  Hozzajarulasok(Komponensek const& k, ZarasGraf const& g, Zaras& zaras);

  // True if component r goes through the cache.
  bool Gyorsitott(int r) const {
    return be_ && k_[static_cast<std::size_t>(r)].size() <= kHatar;
  }

  // The names of component r (a bit per place) in the closure of those
  // that `bent` marks, which must include every name of r in the closure
  // of nothing. Given `y`, the closure may stop once the test's missing
  // right side is reached: the names found are then only part of the
  // answer, right for the test but not kept.
  std::uint64_t Hozzajarulas(int r, std::uint64_t bent, YHiany const* y);

 private:
  static constexpr std::size_t kHatar = 64;

  Komponensek const& k_;
  ZarasGraf const& g_;
  Zaras& zaras_;
  HozzajarulasTar tar_;
  bool be_ = true;
  std::size_t kerdesDb_ = 0, talalatDb_ = 0;
  std::vector<int> celok_;
};

#endif  // FUGGORZO_HOZZAJARULASOK_H
