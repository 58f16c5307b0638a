#include "ertekeles.h"

Ertekeles Ertekel(ErtekelesFeladat const& /*feladat*/, Valasz const& /*valasz*/,
                  Pontozas const& /*pontozas*/, VizsgaKeret const& /*keret*/) {
  return {};
}
