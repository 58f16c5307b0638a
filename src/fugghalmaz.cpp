#include "fugghalmaz.h"

#include <utility>

namespace {

using Fuggoseg = FuggosegiHalmaz::Fuggoseg;

// Order-independent within each side, but tells the two sides apart.
std::size_t FuggosegLenyomat(Fuggoseg const& f) {
  return Lenyomat(f.bal) * 31 + Lenyomat(f.jobb);
}

}  // namespace

FuggosegiHalmaz::Fuggoseg::Fuggoseg(Halmaz bal_, Halmaz jobb_)
    : bal(std::move(bal_)), jobb(std::move(jobb_)) {}

FuggosegiHalmaz::FuggosegiHalmaz() = default;

void FuggosegiHalmaz::Hozzaad(Fuggoseg f) {
  std::size_t const lenyomat = FuggosegLenyomat(f);
  if (Keres(f, lenyomat) < 0) Hozzafuz(std::move(f), lenyomat);
}

bool FuggosegiHalmaz::Eleme(Fuggoseg f) const {
  return Keres(f, FuggosegLenyomat(f)) >= 0;
}

FuggosegiHalmaz::Fuggoseg FuggosegiHalmaz::Elemek(int pos) const {
  return elemek[static_cast<std::size_t>(pos)];
}

int FuggosegiHalmaz::Elemszam() const {
  return static_cast<int>(elemek.size());
}

std::vector<FuggosegiHalmaz::Fuggoseg> const& FuggosegiHalmaz::Lista() const {
  return elemek;
}

int FuggosegiHalmaz::Keres(Fuggoseg const& f, std::size_t lenyomat) const {
  if (index.empty()) return -1;
  std::size_t const maszk = index.size() - 1;
  for (std::size_t i = lenyomat & maszk;; i = (i + 1) & maszk) {
    int const pos = index[i];
    if (pos < 0) return -1;
    std::size_t const p = static_cast<std::size_t>(pos);
    if (lenyomatok[p] == lenyomat && elemek[p] == f) return pos;
  }
}

// Appends a dependency known to be absent, keeping the index at most half
// full.
void FuggosegiHalmaz::Hozzafuz(Fuggoseg f, std::size_t lenyomat) {
  elemek.push_back(std::move(f));
  lenyomatok.push_back(lenyomat);
  if (elemek.size() * 2 > index.size())
    IndexetEpit();
  else
    IndexbeTesz(static_cast<int>(elemek.size() - 1));
}

void FuggosegiHalmaz::IndexetEpit() {
  std::size_t meret = 16;
  while (meret < elemek.size() * 4) meret *= 2;
  index.assign(meret, -1);
  for (std::size_t pos = 0; pos < elemek.size(); ++pos)
    IndexbeTesz(static_cast<int>(pos));
}

void FuggosegiHalmaz::IndexbeTesz(int pos) {
  std::size_t const maszk = index.size() - 1;
  std::size_t i = lenyomatok[static_cast<std::size_t>(pos)] & maszk;
  while (index[i] >= 0) i = (i + 1) & maszk;
  index[i] = pos;
}

bool operator==(Fuggoseg const& x, Fuggoseg const& y) {
  return x.bal == y.bal && x.jobb == y.jobb;
}

FuggosegiHalmaz Kivon(FuggosegiHalmaz const& f, Fuggoseg g) {
  // f's elements are distinct, so at most one equals g and the rest are
  // copied as they are, hashes and all.
  FuggosegiHalmaz eredmeny;
  std::size_t const lenyomat = FuggosegLenyomat(g);
  for (std::size_t p = 0; p < f.elemek.size(); ++p) {
    if (f.lenyomatok[p] == lenyomat && f.elemek[p] == g) continue;
    eredmeny.Hozzafuz(f.elemek[p], f.lenyomatok[p]);
  }
  return eredmeny;
}
