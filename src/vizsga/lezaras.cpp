/*
 * Computes closures by counting: a dependency holds how many of its left names are still missing
 * and fires when that reaches zero. Kezd opens a new round by advancing kor_, which makes the old
 * stamps stale; targets must then be set before start names, because Tesz lowers celMaradek_ only
 * for names already stamped as targets. Fut reads elert_ as a queue while Tesz appends to it.
 */
#include "lezaras.h"

#include <algorithm>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// Sorts and dedupes only the tail behind the last boundary, then records its end. With kezdet_
// {0,2} and adat_ {1,4,3,0,3}, the tail becomes {0,3} and kezdet_ {0,2,4}.
void FdLista::Lezar(int jobb) {
  auto const eleje =
      adat_.begin() + static_cast<std::ptrdiff_t>(kezdet_.back());
  std::sort(eleje, adat_.end());
  adat_.erase(std::unique(eleje, adat_.end()), adat_.end());
  kezdet_.push_back(adat_.size());
  jobb_.push_back(jobb);
}

Lezaro::Lezaro(FdLista const& f)
    : f_(f),
      elofordulKezdet_(Ix(f.NevDb()) + 1, 0),
      elofordul_(f.Meret()),
      jel_(Ix(f.NevDb()), 0),
      celJel_(Ix(f.NevDb()), 0),
      fd_(Ix(f.Db())) {
  for (int d = 0; d < f.Db(); ++d) {
    fd_[Ix(d)] = {0, 0, static_cast<int>(f.Bal(d).size()), f.Jobb(d), 0};
    // These appear in no name's occurrence list, so the main loop of Fut would not meet them.
    if (f.Bal(d).empty()) uresBal_.push_back(d);
    for (int a : f.Bal(d)) ++elofordulKezdet_[Ix(a) + 1];
  }
  for (std::size_t a = 1; a < elofordulKezdet_.size(); ++a)
    elofordulKezdet_[a] += elofordulKezdet_[a - 1];
  std::vector<std::size_t> hely(elofordulKezdet_.begin(),
                                elofordulKezdet_.end() - 1);
  for (int d = 0; d < f.Db(); ++d)
    for (int a : f.Bal(d)) elofordul_[hely[Ix(a)]++] = d;
}

void Lezaro::Kezd(bool jegyez) {
  if (++kor_ == 0) {  // the stamps wrapped: clear them once
    std::fill(jel_.begin(), jel_.end(), 0);
    std::fill(celJel_.begin(), celJel_.end(), 0);
    for (FdAllapot& a : fd_) a.jel = 0;
    kor_ = 1;
  }
  elert_.clear();
  tuzelt_.clear();
  celMaradek_ = 0;
  celVan_ = false;
  jegyez_ = jegyez;
}

void Lezaro::CeltTesz(int c) {
  celVan_ = true;
  if (celJel_[Ix(c)] == kor_) return;
  celJel_[Ix(c)] = kor_;
  ++celMaradek_;
}

void Lezaro::Tesz(int a) {
  if (jel_[Ix(a)] == kor_) return;
  jel_[Ix(a)] = kor_;
  elert_.push_back(a);
  if (celJel_[Ix(a)] == kor_) --celMaradek_;
}

bool Lezaro::Fut(Keret& k, std::size_t kezdoMunka) {
  if (!k.Lep(1 + kezdoMunka + uresBal_.size())) return false;
  for (int d : uresBal_) {
    if (fd_[Ix(d)].tiltott) continue;
    if (jegyez_) tuzelt_.push_back(d);
    Tesz(fd_[Ix(d)].jobb);
  }
  // The list grows while it is read: no range-based loop.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0; i < elert_.size(); ++i) {
    if (CelokMegvannak()) return true;
    int const a = elert_[i];
    std::size_t const tol = elofordulKezdet_[Ix(a)];
    std::size_t const ig = elofordulKezdet_[Ix(a) + 1];
    if (!k.Lep(1 + ig - tol)) return false;
    for (std::size_t j = tol; j < ig; ++j) {
      int const d = elofordul_[j];
      FdAllapot& fa = fd_[Ix(d)];
      if (fa.tiltott) continue;
      // The counter is refilled on the first touch in a round. Names enter elert_ once and left
      // sides have no repeats, so for {1,4} it goes 2, 1, 0 exactly when both are taken.
      if (fa.jel != kor_) {
        fa.jel = kor_;
        fa.hiany = fa.balDb;
      }
      if (--fa.hiany != 0) continue;
      if (jegyez_) tuzelt_.push_back(d);
      Tesz(fa.jobb);
    }
  }
  return true;
}
