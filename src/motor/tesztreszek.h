#ifndef FUGGORZO_TESZTRESZEK_H
#define FUGGORZO_TESZTRESZEK_H

#include "feladat.h"
#include "hozzajarulasok.h"
#include "komponensek.h"
#include "zaras.h"
#include "zarasgraf.h"

// What both tests of the engine, the quick one and the sweeps, work with:
// the problem, the components, the closure and its graph, and the cache of
// contributions. The engine owns them; a test keeps this view.
struct TesztReszek {
  Feladat const& feladat;
  Komponensek const& komponensek;
  ZarasGraf const& graf;
  Zaras& zaras;
  Hozzajarulasok& hozzajarulasok;
};

#endif  // FUGGORZO_TESZTRESZEK_H
