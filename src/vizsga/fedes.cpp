/*
 * Computes a minimal cover in two passes, both resting on closures charged to one shared budget.
 * Left sides are shortened against the original list first, and redundant dependencies are then
 * dropped from the shortened list; a failed closure abandons the whole result.
 */
#include "fedes.h"

#include <cstddef>
#include <cstdint>

namespace {

// `bal` with the names that are not needed for `jobb` dropped, in order.
bool BalSzukit(Lezaro& z, Futam bal, int jobb, Keret& k,
               std::vector<int>& maradek) {
  maradek.assign(bal.begin(), bal.end());
  std::vector<int> nelkule;
  for (int b : bal) {
    nelkule.clear();
    // Building on what is left, not on `bal`, makes earlier drops count: with A -> C and B -> C,
    // the left side A, B loses A, then B stays because the empty set does not give C.
    for (int a : maradek)
      if (a != b) nelkule.push_back(a);
    if (!z.Zar(nelkule, k, jobb)) return false;
    if (z.Benne(jobb)) maradek.swap(nelkule);
  }
  return true;
}

std::optional<FdLista> BalokSzukitve(FdLista const& g, Lezaro& z, Keret& k) {
  FdLista szukitett(g.NevDb());
  std::vector<int> maradek;
  for (int d = 0; d < g.Db(); ++d) {
    if (!BalSzukit(z, g.Bal(d), g.Jobb(d), k, maradek)) return std::nullopt;
    szukitett.Hozzaad(maradek, g.Jobb(d));
  }
  return szukitett;
}

}  // namespace

std::optional<FdLista> MinimalisFedes(FdLista const& g, Lezaro& zg, Keret& k) {
  if (!k.Lep(static_cast<std::uint64_t>(g.Db()) + g.Meret()))
    return std::nullopt;
  std::optional<FdLista> const h = BalokSzukitve(g, zg, k);
  if (!h) return std::nullopt;
  Lezaro z(*h);
  std::vector<char> marad(static_cast<std::size_t>(h->Db()), 1);
  for (int d = 0; d < h->Db(); ++d) {
    // Switched off first, or d would derive its own right name. A redundant d stays off, so of two
    // equal dependencies the later survives.
    z.Tilt(d);
    if (!z.Zar(h->Bal(d), k, h->Jobb(d))) return std::nullopt;
    if (z.Benne(h->Jobb(d)))
      marad[static_cast<std::size_t>(d)] = 0;
    else
      z.Enged(d);
  }
  FdLista fedes(h->NevDb());
  for (int d = 0; d < h->Db(); ++d)
    if (marad[static_cast<std::size_t>(d)])
      fedes.Hozzaad(h->Bal(d), h->Jobb(d));
  return fedes;
}

std::vector<Fd1> Fd1Lista(FdLista const& g) {
  std::vector<Fd1> v;
  v.reserve(static_cast<std::size_t>(g.Db()));
  for (int d = 0; d < g.Db(); ++d)
    v.push_back(
        {std::vector<int>(g.Bal(d).begin(), g.Bal(d).end()), g.Jobb(d)});
  return v;
}
