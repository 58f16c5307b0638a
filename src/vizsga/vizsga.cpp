#include "vizsga.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>

#include "kanonikus.h"
#include "komponenselemzo.h"
#include "sertesek.h"
#include "tartalmazas.h"

Vizsga Vizsgal(Feladat const& f, VizsgaKeret const& keret, int kulcsHatar) {
  KomponensElemzo e(f, keret, kulcsHatar);
  Vizsga v;
  e.UVizsgal(v);
  if (v.minimalisFedes) v.kanonikusFedes = KanonikusFedes(*v.minimalisFedes);
  std::vector<std::vector<int>> r;
  for (int i = 0; i < f.KomponensDb(); ++i) {
    r.push_back(f.KomponensMasolat(i));
    std::sort(r.back().begin(), r.back().end());
    r.back().erase(std::unique(r.back().begin(), r.back().end()),
                   r.back().end());
  }
  std::vector<int> const t = Tartalmazok(r, f.NevDb());
  // The budget goes to the small components first, where it buys the most
  // (a component's projection can take 2^|R| steps); what was not
  // computed is still listed in the components' order.
  std::vector<std::size_t> sorrend(r.size());
  std::iota(sorrend.begin(), sorrend.end(), 0);
  std::stable_sort(
      sorrend.begin(), sorrend.end(),
      [&r](std::size_t x, std::size_t y) { return r[x].size() < r[y].size(); });
  v.komponensek.resize(r.size());
  std::vector<std::vector<Kihagyas>> ki(r.size());
  for (std::size_t i : sorrend) {
    v.komponensek[i] = e.Komponens(static_cast<int>(i), r[i], ki[i]);
    v.komponensek[i].tartalmazo = t[i];
    v.komponensek[i].sertesek = Sertesek(v.komponensek[i], r[i]);
  }
  for (std::vector<Kihagyas> const& k : ki)
    v.kihagyasok.insert(v.kihagyasok.end(), k.begin(), k.end());
  return v;
}
