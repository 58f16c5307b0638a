#include "zarasvetito.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

#include "csoportok.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

using Maszk = std::uint32_t;

Maszk Bit(int i) { return Maszk{1} << static_cast<unsigned>(i); }

// The next mask with as many bits set as `m` (m not zero), in increasing
// order; 0 once past the masks of `n` bits (n < 32).
Maszk KovetkezoAzonosSzamu(Maszk m, int n) {
  Maszk const also = m & (~m + 1);
  Maszk const fent = m + also;
  if (fent == 0) return 0;
  Maszk const kov = fent | (((m ^ fent) / also) >> 2);
  return kov >= Bit(n) ? 0 : kov;
}

// The closure of `s` under the collected dependencies, one pass over them
// counted per round; nullopt if the budget ran out.
std::optional<Maszk> GZarasa(std::vector<std::pair<Maszk, Maszk>> const& g,
                             Maszk s, Keret& k) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    if (!k.Lep(1 + g.size())) return std::nullopt;
    for (auto const& [bal, jobb] : g) {
      if ((bal & ~s) != 0 || (jobb & ~s) == 0) continue;
      s |= jobb;
      valtozott = true;
    }
  }
  return s;
}

// Adds S -> what of `x` the collected dependencies miss from `s`, if any.
bool Gyujt(std::vector<std::pair<Maszk, Maszk>>& g, Maszk s, Maszk x,
           Keret& k) {
  std::optional<Maszk> const y = GZarasa(g, s, k);
  if (!y) return false;
  if ((x & ~*y) != 0) g.emplace_back(s, x & ~*y);
  return true;
}

}  // namespace

ZarasVetito::ZarasVetito(FdLista const& g, Lezaro& z) : g_(g), z_(z) {}

// The groups of the graph a -> b of the dependencies with the single left
// name a, by the engine's routine (iterative: a ring has thousands of
// names).
void ZarasVetito::ErosCsoportok() {
  std::size_t const n = Ix(g_.NevDb());
  std::vector<int> kezdet(n + 1, 0);
  for (int d = 0; d < g_.Db(); ++d)
    if (g_.Bal(d).size() == 1) ++kezdet[Ix(*g_.Bal(d).begin()) + 1];
  std::partial_sum(kezdet.begin(), kezdet.end(), kezdet.begin());
  std::vector<int> el(Ix(kezdet[n]));
  std::vector<int> hely(kezdet.begin(), kezdet.end() - 1);
  for (int d = 0; d < g_.Db(); ++d)
    if (g_.Bal(d).size() == 1)
      el[Ix(hely[Ix(*g_.Bal(d).begin())]++)] = g_.Jobb(d);
  int db = 0;
  csoport_ = ::ErosCsoportok(g_.NevDb(), kezdet, el, db);
}

std::optional<FdLista> ZarasVetito::Vetulet(std::vector<int> const& r,
                                            Keret& k) {
  int const n = static_cast<int>(r.size());
  if (n > 31) return std::nullopt;
  if (csoport_.empty() && g_.NevDb() > 0) ErosCsoportok();
  Maszk const teljes = Bit(n) - 1;
  // Per name of R, the names of R in its group.
  std::vector<Maszk> csoportban(Ix(n), 0);
  if (!k.Lep(static_cast<std::uint64_t>(n) * static_cast<std::uint64_t>(n)))
    return std::nullopt;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      if (csoport_[Ix(r[Ix(i)])] == csoport_[Ix(r[Ix(j)])])
        csoportban[Ix(i)] |= Bit(j);

  std::vector<Maszk> kulcsok;  // the superkeys of R found, all minimal
  std::vector<std::pair<Maszk, Maszk>> g;
  std::vector<int> kezdo;
  for (int meret = 0; meret <= n; ++meret) {
    bool voltUj = false;
    for (Maszk s = meret == 0 ? 0 : Bit(meret) - 1;;
         s = KovetkezoAzonosSzamu(s, n)) {
      if (!k.Lep(1 + kulcsok.size())) return std::nullopt;
      bool const fedett =
          std::any_of(kulcsok.begin(), kulcsok.end(),
                      [s](Maszk kulcs) { return (kulcs & ~s) == 0; });
      if (!fedett) {
        voltUj = true;
        Maszk x = s;
        for (int i = 0; i < n; ++i)
          if (s & Bit(i)) x |= csoportban[Ix(i)];
        if (x != teljes) {
          kezdo.clear();
          for (int i = 0; i < n; ++i)
            if (x & Bit(i)) kezdo.push_back(r[Ix(i)]);
          if (!z_.ZarCelokig(kezdo, r, k)) return std::nullopt;
          for (int i = 0; i < n; ++i)
            if (z_.Benne(r[Ix(i)])) x |= Bit(i);
        }
        if (x == teljes) kulcsok.push_back(s);
        // A closed S needs nothing from G: most of them, on a ring.
        if (x != s && !Gyujt(g, s, x, k)) return std::nullopt;
      }
      if (meret == 0 || KovetkezoAzonosSzamu(s, n) == 0) break;
    }
    // Every subset of this size holds a key: so does every larger one.
    if (!voltUj) break;
  }

  FdLista vetulet(n);
  std::vector<int> bal;
  for (auto const& [s, jobb] : g) {
    bal.clear();
    for (int i = 0; i < n; ++i)
      if (s & Bit(i)) bal.push_back(i);
    for (int j = 0; j < n; ++j)
      if (jobb & Bit(j)) vetulet.Hozzaad(bal, j);
  }
  return vetulet;
}
