#ifndef FUGGORZO_MEGOLDOKULCS_H
#define FUGGORZO_MEGOLDOKULCS_H

#include "feladat.h"
#include "feladatlapblokk.h"
#include "profil.h"
#include "valasz.h"

// The answer key of an exercise, an answer as ValasztOlvas reads one, made
// from the analyses of the problem `f` (its names by id, the schema's
// order): every key (Vizsgal), the minimal cover Vizsgal makes, the
// schema's form as measured (`m`); with a decomposition (`felbontasVan`:
// f's components), whether it is lossless and preserving (`m`) and the
// dependencies it loses (FelbontasEllenoriz); without one, when the schema
// is not in BCNF, the 3NF synthesis and the BCNF decomposition the report
// proposes. A piece the analyses could not finish on their budget is left
// out, and so is its question in `kerdesek`, which says what the sheet
// asks.
struct KulcsEredmeny {
  Valasz kulcs;
  LapKerdesek kerdesek;
};
KulcsEredmeny MegoldokulcsKeszit(Feladat const& f, MertProfil const& m,
                                 bool felbontasVan);

#endif  // FUGGORZO_MEGOLDOKULCS_H
