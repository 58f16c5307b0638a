#ifndef FUGGORZO_ZALLAPOT_H
#define FUGGORZO_ZALLAPOT_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "futam.h"
#include "komponensek.h"
#include "zaras.h"
#include "zarasgraf.h"

// The set Z that a test grows from a dependency's left side, shared by the
// quick test and the step-by-step sweeps: which names Z holds, which names
// of the right side it still misses, and per component of at most 64
// names the places of it that Z holds (a bit each), kept as names enter Z
// so that a visit through the cache of contributions finds its start in
// one word. Also what each component holds of the closure of nothing,
// which every Z holds.
class ZAllapot {
 public:
  // Over the names of a problem, with every component there is so far.
  ZAllapot(std::size_t nevDb, ZarasGraf const& g, Komponensek const& k);

  // Notes an added component (its names) as the next one.
  void KomponensFelvesz(Futam nevek);

  // Begins a new Z, empty.
  void Uj() { ++kor_; }
  Jel Kor() const { return kor_; }

  bool Bent(int a) const { return zJel_[Ix(a)] == kor_; }
  void Betesz(int a) { zJel_[Ix(a)] = kor_; }

  // The right side's names that Z misses.
  void YJelol(int y) {
    yJel_[Ix(y)] = kor_;
    ++yHiany_;
  }
  bool YHianyzik(int a) const { return yJel_[Ix(a)] == kor_; }
  int YHianyDb() const { return yHiany_; }
  void YNullaz() { yHiany_ = 0; }
  void YMegvan() { --yHiany_; }
  YHiany Hiany() const { return {yJel_.data(), kor_, yHiany_}; }

  // Z gained the name at `hely` of component r.
  void Reszbe(int r, int hely) {
    if (hely >= 64) return;  // such a component never goes through the cache
    Resz& z = reszek_[Ix(r)];
    if (z.jel != kor_) z = {kor_, 0};
    z.helyek |= std::uint64_t{1} << hely;
  }
  // The places of component r that Z holds: put in, and with the closure
  // of nothing.
  std::uint64_t Beletett(int r) const {
    Resz const& z = reszek_[Ix(r)];
    return z.jel == kor_ ? z.helyek : 0;
  }
  std::uint64_t ReszBent(int r) const { return Beletett(r) | UresHelyek(r); }
  std::uint64_t UresHelyek(int r) const { return uresHelyek_[Ix(r)]; }

  // The components holding part of the closure of nothing, which they add
  // on their first visit whatever Z is.
  std::vector<int> const& UresKomponensek() const { return uresKomponensek_; }

 private:
  static std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

  struct Resz {
    Jel jel = 0;
    std::uint64_t helyek = 0;
  };
  ZarasGraf const& g_;
  Jel kor_ = 0;
  std::vector<Jel> zJel_, yJel_;
  int yHiany_ = 0;
  std::vector<Resz> reszek_;
  std::vector<std::uint64_t> uresHelyek_;
  std::vector<int> uresKomponensek_;
};

#endif  // FUGGORZO_ZALLAPOT_H
