/*
 * Measures a small exercise by exhaustive enumeration, with each set of names held as the bits of
 * a 32-bit mask. KisProfilMer gathers the figures one by one, and the helpers here answer by
 * comparing masks with KisLezaras, the closure of a mask under a dependency list. What varies is
 * the list: the exercise's own, one entry short, projected onto components, or a trial cover. For
 * the cover's uniqueness, Jeloltek supplies the candidates and MinimalisFedes judges each subset
 * of them.
 */
#include "profilreferencia.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "normalreferencia.h"

namespace {

using Fuggosegek = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// The shift is defined for a from 0 to 31 only, which also bounds p.n in Mind.
std::uint32_t Bit(int a) { return std::uint32_t{1} << a; }

// Every subset of r.
template <typename Fv>
void Reszei(std::uint32_t r, Fv fv) {
  // Subtracting r and masking steps to the next subset in increasing order: r = 101 in binary
  // gives 000, 001, 100, 101. The end test follows the call, so r itself is visited and an empty r
  // still gets one call.
  for (std::uint32_t s = 0;; s = (s - r) & r) {
    fv(s);
    if (s == r) return;
  }
}

std::uint32_t Mind(KisFeladat const& p) { return Bit(p.n) - 1; }

std::vector<std::uint32_t> Kulcsok(KisFeladat const& p) {
  std::uint32_t const u = Mind(p);
  std::vector<std::uint32_t> szuper, kulcsok;
  Reszei(u, [&](std::uint32_t s) {
    if (Resze(u, KisLezaras(p.fuggosegek, s))) szuper.push_back(s);
  });
  for (std::uint32_t s : szuper) {
    bool minimalis = true;
    // The t != s test is needed because every set is a subset of itself, which would rule out
    // every superkey.
    for (std::uint32_t t : szuper)
      minimalis = minimalis && !(t != s && Resze(t, s));
    if (minimalis) kulcsok.push_back(s);
  }
  return kulcsok;
}

// A dependency is kept when its left side's closure under the union of
// the projections (every Y -> Y⁺ ∩ R, Y within a component R) holds its
// right side.
int Elveszettek(KisFeladat const& p) {
  Fuggosegek g;
  for (std::uint32_t r : p.komponensek)
    Reszei(r, [&](std::uint32_t y) {
      // The closure runs under all of F and is cut to r only afterwards, so a path through outside
      // names counts: with A->B and B->C, component {A,C} yields A->AC.
      g.push_back({y, KisLezaras(p.fuggosegek, y) & r});
    });
  int db = 0;
  for (auto const& [x, y] : p.fuggosegek) db += !Resze(y, KisLezaras(g, x));
  return db;
}

bool Redundans(KisFeladat const& p) {
  for (std::size_t i = 0; i < p.fuggosegek.size(); ++i) {
    Fuggosegek masik = p.fuggosegek;
    masik.erase(masik.begin() + static_cast<std::ptrdiff_t>(i));
    auto const [x, y] = p.fuggosegek[i];
    if (Resze(y, KisLezaras(masik, x))) return true;
  }
  return false;
}

bool Folos(KisFeladat const& p) {
  for (auto const& [x, y] : p.fuggosegek)
    for (int a = 0; a < p.n; ++a)
      if ((x & Bit(a)) && Resze(y, KisLezaras(p.fuggosegek, x & ~Bit(a))))
        return true;
  return false;
}

// L: X -> A with A in X⁺ \ X and in no (X - b)⁺.
Fuggosegek Jeloltek(KisFeladat const& p) {
  Fuggosegek l;
  Reszei(Mind(p), [&](std::uint32_t x) {
    std::uint32_t uj = KisLezaras(p.fuggosegek, x) & ~x;
    // With only A->B, X = {A} keeps B, but X = {A,C} loses it because A alone already reaches it.
    for (int b = 0; b < p.n; ++b)
      if (x & Bit(b)) uj &= ~KisLezaras(p.fuggosegek, x & ~Bit(b));
    for (int a = 0; a < p.n; ++a)
      if (uj & Bit(a)) l.push_back({x, Bit(a)});
  });
  return l;
}

bool MinimalisFedes(KisFeladat const& p, Fuggosegek const& s) {
  // Only one direction is tested: s is drawn from Jeloltek, whose entries come from closures under
  // F, so F implies s already.
  for (auto const& [x, y] : p.fuggosegek)
    if (!Resze(y, KisLezaras(s, x))) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    Fuggosegek masik = s;
    masik.erase(masik.begin() + static_cast<std::ptrdiff_t>(i));
    if (Resze(s[i].second, KisLezaras(masik, s[i].first))) return false;
  }
  return true;
}

}  // namespace

std::optional<bool> KisFedesEgyertelmu(KisFeladat const& p) {
  Fuggosegek const l = Jeloltek(p);
  // Twelve candidates mean at most 4096 subsets. With no candidates, the loop below still tests
  // the one empty cover.
  if (l.size() > 12) return std::nullopt;
  int fedesek = 0;
  for (std::uint32_t s = 0; s < Bit(static_cast<int>(l.size())); ++s) {
    Fuggosegek resz;
    for (std::size_t i = 0; i < l.size(); ++i)
      if (s >> i & 1U) resz.push_back(l[i]);
    // For A->B and B->C the candidates are A->B, A->C and B->C; of the eight subsets only {A->B,
    // B->C} passes, so the count is 1.
    fedesek += MinimalisFedes(p, resz);
  }
  return fedesek == 1;
}

KisProfil KisProfilMer(KisFeladat const& p) {
  KisProfil k;
  std::vector<std::uint32_t> const kulcsok = Kulcsok(p);
  k.kulcsDb = static_cast<int>(kulcsok.size());
  k.forma = KisForma(p, Mind(p));
  k.vesztesegmentes = KisVesztesegmentes(p, Mind(p), p.komponensek);
  k.elveszettDb = Elveszettek(p);
  k.folosBalNev = Folos(p);
  k.redundansFugges = Redundans(p);
  k.egyertelmuFedes = KisFedesEgyertelmu(p);
  return k;
}
