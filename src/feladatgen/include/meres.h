#ifndef FUGGORZO_FELADATGEN_MERES_H
#define FUGGORZO_FELADATGEN_MERES_H

#include "egyertelmufedes.h"
#include "feladat.h"
#include "profil.h"
#include "vizsga.h"

// Every property of MertProfil measured on a problem, exactly, by the
// analyses the report uses: the keys and the schema's form by
// KomponensElemzo, the decomposition by FelbontasEllenoriz, F's
// extraneous names and redundant dependencies by closures (Lezaro), the
// steps by LezarasLevezet, the cover's uniqueness by FedesEgyertelmu.
struct MeresKeret {
  VizsgaKeret vizsga;
  FedesKeret fedes;
  // The most keys listed: past it the keys (and the steps from them) are
  // not known.
  int kulcsHatar = 10000;
};

// `felbontasVan`: the problem's components are a decomposition to judge;
// else they are the schema itself, and MertProfil::felbontas is left out.
MertProfil ProfiltMer(Feladat const& f, bool felbontasVan,
                      MeresKeret const& keret = {});

#endif  // FUGGORZO_FELADATGEN_MERES_H
