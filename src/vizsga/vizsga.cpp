#include "vizsga.h"

#include <algorithm>
#include <cstddef>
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
  for (std::size_t i = 0; i < r.size(); ++i) {
    v.komponensek.push_back(
        e.Komponens(static_cast<int>(i), r[i], v.kihagyasok));
    v.komponensek.back().tartalmazo = t[i];
    v.komponensek.back().sertesek = Sertesek(v.komponensek.back(), r[i]);
  }
  return v;
}
