#include "egyertelmufedes.h"

#include <cstddef>
#include <vector>

#include "keret.h"

namespace {

using Maszk = std::uint32_t;

std::vector<int> Nevei(Maszk x, int n) {
  std::vector<int> v;
  for (int a = 0; a < n; ++a)
    if (x >> a & 1U) v.push_back(a);
  return v;
}

// Every subset's closure under f, as bits; nullopt when the steps ran out.
std::optional<std::vector<Maszk>> Lezarasok(FdLista const& f, Keret& k) {
  int const n = f.NevDb();
  std::vector<Maszk> cl(std::size_t{1} << n);
  Lezaro z(f);
  for (Maszk x = 0; x < cl.size(); ++x) {
    if (!z.Zar(Nevei(x, n), k)) return std::nullopt;
    for (int a : z.Elert()) cl[x] |= Maszk{1} << a;
  }
  return cl;
}

// L: every X -> A with A in X⁺ \ X and in no (X - b)⁺.
FdLista Szukitettek(std::vector<Maszk> const& cl, int n) {
  FdLista l(n);
  for (Maszk x = 0; x < cl.size(); ++x) {
    Maszk uj = cl[x] & ~x;
    for (int b = 0; b < n; ++b)
      if (x >> b & 1U) uj &= ~cl[x & ~(Maszk{1} << b)];
    for (int a = 0; a < n; ++a)
      if (uj >> a & 1U) l.Hozzaad(Nevei(x, n), a);
  }
  return l;
}

// E: those of L that the rest of L does not imply; nullopt when the steps
// ran out.
std::optional<FdLista> Nelkulozhetetlenek(FdLista const& l, Keret& k) {
  Lezaro z(l);
  FdLista e(l.NevDb());
  for (int d = 0; d < l.Db(); ++d) {
    z.Tilt(d);
    if (!z.Zar(l.Bal(d), k, l.Jobb(d))) return std::nullopt;
    if (!z.Benne(l.Jobb(d))) e.Hozzaad(l.Bal(d), l.Jobb(d));
    z.Enged(d);
  }
  return e;
}

}  // namespace

std::optional<bool> FedesEgyertelmu(FdLista const& f, FedesKeret const& keret) {
  if (f.NevDb() > keret.nevHatar || f.NevDb() > 31) return std::nullopt;
  Keret k(keret.munka, keret.munka);
  k.UjDarab();
  std::optional<std::vector<Maszk>> cl = Lezarasok(f, k);
  if (!cl) return std::nullopt;
  FdLista const l = Szukitettek(*cl, f.NevDb());
  std::optional<FdLista> e = Nelkulozhetetlenek(l, k);
  if (!e) return std::nullopt;
  Lezaro z(*e);
  for (int d = 0; d < f.Db(); ++d) {
    if (!z.Zar(f.Bal(d), k, f.Jobb(d))) return std::nullopt;
    if (!z.Benne(f.Jobb(d))) return false;
  }
  return true;
}
