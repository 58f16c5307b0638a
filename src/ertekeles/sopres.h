#ifndef FUGGORZO_ERTEKELES_SOPRES_H
#define FUGGORZO_ERTEKELES_SOPRES_H

#include <vector>

#include "feladat.h"
#include "lezaras.h"

// The preservation test's sweeps for any X on a decomposition given as
// lists of ids: Z := X, then Z ∪= (closure of Z ∩ Ri under F) ∩ Ri over
// the components until Z stops growing. X -> Y is kept exactly when the
// final Z holds Y. For an answer's lost list, whose dependencies are not
// the problem's, so that the engine (which tests its own) does not apply.
class Sopro {
 public:
  explicit Sopro(Feladat const& f);

  // The final Z for `x`, sorted.
  std::vector<int> Z(std::vector<int> const& x,
                     std::vector<std::vector<int>> const& komponensek);

 private:
  FdLista g_;
  Lezaro z_;
};

#endif  // FUGGORZO_ERTEKELES_SOPRES_H
