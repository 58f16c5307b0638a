#ifndef FUGGORZO_VIZSGA_NORMALFORMA_H
#define FUGGORZO_VIZSGA_NORMALFORMA_H

#include <optional>
#include <vector>

#include "keret.h"
#include "lezaras.h"
#include "vizsga.h"

// Closures within a component R, on local ids 0..r-1 standing for R's
// names in order; what a closure reaches outside R is not asked. Either
// under the component's own cover (a Lezaro on local ids), or, when that
// is not known, under all the dependencies (a Lezaro on the problem's ids,
// with R's names to translate).
class KomponensZaras {
 public:
  explicit KomponensZaras(Lezaro& helyi) : z_(helyi), r_(nullptr) {}
  KomponensZaras(Lezaro& globalis, std::vector<int> const& r)
      : z_(globalis), r_(&r) {}

  int Meret() const;

  // Closes `s`, stopping once `cel` (if >= 0) is reached; false if the
  // budget ran out.
  bool Zar(std::vector<int> const& s, Keret& k, int cel = -1);
  // Whether the closure of `s` holds R; nullopt if the budget ran out.
  std::optional<bool> Szuperkulcs(std::vector<int> const& s, Keret& k);
  // After Zar: whether local name a was reached.
  bool Benne(int a) const;

  // `s` with its names dropped in order while `cel` still follows; nullopt
  // if the budget ran out.
  std::optional<std::vector<int>> Szukit(std::vector<int> s, int cel, Keret& k);

 private:
  std::vector<int> const& Globalis(std::vector<int> const& s);

  Lezaro& z_;
  std::vector<int> const* r_;  // null on local ids
  std::vector<int> fordit_;
};

struct NormalformaEredmeny {
  std::optional<NormalForma> forma;  // nullopt: not decided
  std::optional<Sertes> sertes;      // on local ids
};

// The normal form of a component (see KomponensVizsga) and the witness for
// the first form it misses. With the component's minimal cover known,
// BCNF and 3NF are decided on the cover's dependencies alone (a violation
// of either shows in a dependency of any cover), and 2NF, given every key,
// on the closures of each key less one name. Without the cover, the left
// sides `balok` (F's own, within R) are tried for a BCNF violation, then
// the pair test: if no closure of R less two names A, B holds either of
// them, R is in BCNF; the form is then known only where those settle it.
// `kulcsok` may be null or incomplete: the prime names are then not known,
// nor what depends on them.
NormalformaEredmeny Normalforma(KomponensZaras& z, FdLista const* fedes,
                                KulcsLista const* kulcsok,
                                std::vector<std::vector<int>> const& balok,
                                Keret& k);

#endif  // FUGGORZO_VIZSGA_NORMALFORMA_H
