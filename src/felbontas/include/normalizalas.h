#ifndef FUGGORZO_FELBONTAS_NORMALIZALAS_H
#define FUGGORZO_FELBONTAS_NORMALIZALAS_H

#include <optional>
#include <vector>

#include "ajanlatok.h"
#include "feladat.h"
#include "hangolas.h"
#include "vizsga.h"

// A normalization exercise's answers for one relation: the schema when
// one component holds every name (or the repairs decompose it), or one
// component of the input's decomposition that is not in BCNF, under the
// projection of F onto it. Each decomposition is checked as the repairs
// are (Ellenoriz): for a component, as a decomposition of that component
// alone, its dependencies being its cover (positions in that cover).
// Every list of names holds the problem's ids, sorted.
struct Normalizalas {
  // The component's position in the input, or -1 for the schema.
  int komponens = -1;
  std::vector<int> nevek;  // its names
  // The schema is the input's one component, holding every name.
  bool egyRelacio = false;
  // The 2NF decomposition (see KetNfBontas), the 3NF synthesis and the
  // BCNF decomposition (the textbook's split, or Tsou and Fischer's past
  // the budget: Ajanlat::polinomialis); nullopt when not computed (see
  // kihagyasok), or, for the schema, the synthesis and the BCNF
  // decomposition when the repairs already give them (`javitasban`).
  std::optional<Ellenorzott> ketNf, szintezis, bcnf;
  bool javitasban = false;
  // Whether some decomposition is lossless, dependency-preserving and in
  // BCNF in every part: nullopt when not decided (see kihagyasok).
  std::optional<bool> orzoVan;
  // One when there is, checked; and how it was found.
  std::optional<Ellenorzott> orzoBcnf;
  enum class Forras {
    kSzintezis,  // the 3NF synthesis is all in BCNF and keeps everything
    kBcnf,       // the BCNF decomposition keeps every dependency
    kKereses,    // the search over the subsets (see OrzoBcnfKeres)
  };
  Forras forras = Forras::kKereses;
  // What was not computed, under `komponens`.
  std::vector<Kihagyas> kihagyasok;
};

// At most this many components are normalized one by one (the first ones
// not in BCNF), so that a big decomposition does not multiply the work.
constexpr int kNormalizaltDb = 32;

// The relations to normalize of `feladat`, whose exam is `v` and whose
// repairs are `jv` (nullptr when none were made): the schema first, then
// the components in order; each piece on a budget like `keret`, the
// engines tuned by `h`.
std::vector<Normalizalas> NormalizalasokKeszit(Feladat const& feladat,
                                               Vizsga const& v,
                                               Javitasok const* jv,
                                               VizsgaKeret const& keret,
                                               OrzesHangolas const& h);

#endif  // FUGGORZO_FELBONTAS_NORMALIZALAS_H
