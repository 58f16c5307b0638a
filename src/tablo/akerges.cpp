#include "akerges.h"

#include <algorithm>
#include <numeric>

#include "csoportok.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

AKerges::AKerges(KergesAlak const& f, bool korai)
    : f_(f),
      korai_(korai),
      m_(static_cast<int>(f.komponensek.size())),
      n_(f.nevDb),
      w_((Ix(m_) + 63) / 64),
      a_(Ix(n_) * w_),
      csoport_(w_),
      egyszeru_(f.jobb.size()) {}

void AKerges::Fut() {
  for (int r = 0; r < m_; ++r)
    for (int c : f_.komponensek[Ix(r)])
      Oszlop(c)[Ix(r) / 64] |= std::uint64_t{1} << (Ix(r) % 64);
  for (int d = 0; d < f_.FuggosegDb(); ++d)
    if (BalMeret(d) != 1) tobb_.push_back(d);
  for (bool valtozott = true; valtozott && !(TeljesKeres() && korai_);) {
    Tuzel();
    valtozott = Terjeszt();
    for (int d : tobb_) valtozott = Alkalmaz(d) || valtozott;
  }
}

std::uint64_t* AKerges::Oszlop(int c) { return a_.data() + Ix(c) * w_; }

int AKerges::BalMeret(int d) const {
  return f_.balKezdet[Ix(d) + 1] - f_.balKezdet[Ix(d)];
}

// The word loops below read the word count into a local first: a store to
// a word could otherwise be the count itself, for all the compiler knows,
// and the count would be read again for every word.
bool AKerges::Metszik(std::uint64_t const* x, std::uint64_t const* y) const {
  std::size_t const w = w_;
  for (std::size_t i = 0; i < w; ++i)
    if (x[i] & y[i]) return true;
  return false;
}

// y |= x; true if y grew.
bool AKerges::Bovit(std::uint64_t* y, std::uint64_t const* x) const {
  std::size_t const w = w_;
  std::uint64_t uj = 0;
  for (std::size_t i = 0; i < w; ++i) {
    uj |= x[i] & ~y[i];
    y[i] |= x[i];
  }
  return uj != 0;
}

// Every row, into csoport_: whole words, and in the last word only the
// rows there are.
void AKerges::MindenSor() {
  std::fill(csoport_.begin(), csoport_.end(), ~std::uint64_t{0});
  if (m_ % 64 != 0) csoport_.back() = (std::uint64_t{1} << (m_ % 64)) - 1;
}

// The first row holding `a` in every column, if any.
bool AKerges::TeljesKeres() {
  if (m_ == 0) return false;
  MindenSor();
  std::size_t const w = w_;
  std::uint64_t* const cs = csoport_.data();
  for (int c = 0; c < n_; ++c) {
    std::uint64_t const* const oszlop = Oszlop(c);
    for (std::size_t i = 0; i < w; ++i) cs[i] &= oszlop[i];
  }
  for (std::size_t i = 0; i < w_; ++i)
    if (csoport_[i] != 0) {
      teljes_ = static_cast<int>(i * 64) + __builtin_ctzll(csoport_[i]);
      return true;
    }
  return false;
}

// Finds the one-name rules that fire now, as edges c -> y.
void AKerges::Tuzel() {
  for (int d = 0; d < f_.FuggosegDb(); ++d) {
    if (BalMeret(d) != 1) continue;
    int const c = f_.bal[Ix(f_.balKezdet[Ix(d)])];
    for (int k = f_.jobbKezdet[Ix(d)]; k < f_.jobbKezdet[Ix(d) + 1]; ++k) {
      int const y = f_.jobb[Ix(k)];
      if (egyszeru_[Ix(k)] || y == c) continue;
      if (!Metszik(Oszlop(c), Oszlop(y))) continue;
      egyszeru_[Ix(k)] = 1;
      elek_.emplace_back(c, y);
    }
  }
}

// Carries the sets along the fired edges: the strongly connected groups
// come numbered sinks first, so they are taken from the last, each
// group's union given to all of it and then to its successors.
bool AKerges::Terjeszt() {
  std::vector<int> kezdet(Ix(n_) + 1);
  std::vector<int> cel(elek_.size());
  for (auto const& e : elek_) ++kezdet[Ix(e.first) + 1];
  std::partial_sum(kezdet.begin(), kezdet.end(), kezdet.begin());
  std::vector<int> hely(kezdet.begin(), kezdet.end() - 1);
  for (auto const& e : elek_) cel[Ix(hely[Ix(e.first)]++)] = e.second;
  int db = 0;
  std::vector<int> const csoport = ErosCsoportok(n_, kezdet, cel, db);
  std::vector<std::vector<int>> csoportok(Ix(db));
  for (int c = 0; c < n_; ++c) csoportok[Ix(csoport[Ix(c)])].push_back(c);
  bool valtozott = false;
  std::vector<std::uint64_t> unio(w_);
  for (auto cs = csoportok.rbegin(); cs != csoportok.rend(); ++cs) {
    std::fill(unio.begin(), unio.end(), 0);
    for (int c : *cs) Bovit(unio.data(), Oszlop(c));
    for (int c : *cs) {
      valtozott = Bovit(Oszlop(c), unio.data()) || valtozott;
      for (int k = kezdet[Ix(c)]; k < kezdet[Ix(c) + 1]; ++k)
        valtozott = Bovit(Oszlop(cel[Ix(k)]), unio.data()) || valtozott;
    }
  }
  return valtozott;
}

// A rule with an empty or larger left side, applied once: every row
// holding `a` on the whole left side (every row for an empty one) agrees
// there.
bool AKerges::Alkalmaz(int d) {
  MindenSor();
  std::size_t const w = w_;
  std::uint64_t* const cs = csoport_.data();
  for (int k = f_.balKezdet[Ix(d)]; k < f_.balKezdet[Ix(d) + 1]; ++k) {
    std::uint64_t const* const x = Oszlop(f_.bal[Ix(k)]);
    for (std::size_t i = 0; i < w; ++i) cs[i] &= x[i];
  }
  bool valtozott = false;
  for (int k = f_.jobbKezdet[Ix(d)]; k < f_.jobbKezdet[Ix(d) + 1]; ++k) {
    std::uint64_t* const y = Oszlop(f_.jobb[Ix(k)]);
    if (Metszik(csoport_.data(), y))
      valtozott = Bovit(y, csoport_.data()) || valtozott;
  }
  return valtozott;
}
