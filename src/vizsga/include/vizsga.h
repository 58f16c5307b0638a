#ifndef FUGGORZO_VIZSGA_VIZSGA_H
#define FUGGORZO_VIZSGA_VIZSGA_H

#include <cstdint>
#include <optional>
#include <vector>

#include "feladat.h"

// The exam analyses of a problem: the keys and prime names of the schema,
// a minimal cover of the dependencies, and for each component the cover of
// what holds in it, its keys, its normal form and why it misses the next
// one. Plain data, for the report to write out.
//
// The schema U is every name of the problem: ids 0..NevDb()-1 of the
// Feladat, in its order (an exercise's declared order when it was given
// one; else, and after it, the components' names first, then the
// dependencies' sides, each in order of first appearance). F is the
// problem's dependencies, trivial ones included. Every list of names below
// holds ids, sorted ascending, unless its comment says otherwise.
//
// Several of these questions take exponential time in the worst case, and
// even the polynomial ones are quadratic on large inputs: each piece has a
// budget of work (VizsgaKeret), and a piece that runs out is left out
// (nullopt) and listed in Vizsga::kihagyasok; nothing is ever guessed.

// A dependency S -> A with one right name.
struct Fd1 {
  std::vector<int> bal;  // S, sorted ascending
  int jobb;              // A, never in S
};

enum class NormalForma { k1NF, k2NF, k3NF, kBCNF };

// A dependency S -> B with several right names: a canonical cover's.
struct FdTobb {
  std::vector<int> bal;   // S, sorted ascending
  std::vector<int> jobb;  // B, sorted ascending, none in S
};

// Candidate keys: the minimal sets whose closure holds the whole schema
// (U, or one component). Each key is sorted ascending, and the keys are
// sorted lexicographically as id lists. `teljes` is true when these are
// all the keys; when false, every listed key is still a real key, but
// there may be more (the search ran out of budget or reached its limit).
// A schema with nothing to determine has the one key {} (empty).
struct KulcsLista {
  std::vector<std::vector<int>> kulcsok;
  bool teljes;
};

// A dependency S -> A that holds in a component R (S a subset of R, A in
// R but not in S, A in the closure of S under F) and breaks `serti`:
// - kBCNF: S is not a superkey of R;
// - k3NF: S is not a superkey of R, and A is in no key of R;
// - k2NF: S is a proper subset of a key of R, and A is in no key of R.
// `serti` is the lowest form R is not in's next one up: R is in the form
// just below `serti` (3NF for kBCNF, 2NF for k3NF, 1NF for k2NF). S is
// chosen small: a left side of the component's cover where there is one,
// and reduced so that no name of it can be dropped with A still following.
struct Sertes {
  std::vector<int> bal;  // S
  int jobb;              // A
  NormalForma serti;
};

// The dependencies of a component's cover that break a normal form, for an
// exercise that asks for every violation: each S -> A whose S is not a
// superkey of R, with S's closure within R (the names of R it reaches,
// sorted) and the lowest form it breaks (`serti`): k2NF when S is a proper
// subset of a key and A is in no key, else k3NF when A is in no key, else
// kBCNF. A form broken implies the ones above it broken too. `listazott`
// holds the first of them in the cover's order, up to a limit;
// `tovabbi` counts the rest.
struct SertoFugges {
  std::vector<int> bal;  // S
  int jobb;              // A
  std::vector<int> lezaras;
  NormalForma serti;
};
struct SertesLista {
  std::vector<SertoFugges> listazott;
  int tovabbi = 0;
};

struct KomponensVizsga {
  // A minimal cover of the projection of F onto R: of every S -> A with S a
  // subset of R, A in R and A in the closure of S under F (computed without
  // listing those). Each right side one name, no left name can be dropped,
  // no dependency follows from the others. The dependencies are sorted by
  // right name, then by left side as an id list (shorter first where one
  // is a prefix of the other). A minimal cover is not unique; this one is
  // a deterministic function of the input. nullopt: not computed.
  std::optional<std::vector<Fd1>> fedes;
  // The candidate keys of R under that projection: the minimal subsets of
  // R whose closure under F holds R. nullopt: not computed.
  std::optional<KulcsLista> kulcsok;
  // The highest of BCNF, 3NF, 2NF, 1NF that R is in, under the projection:
  // - BCNF: every S -> A holding in R with A not in S has S a superkey of R;
  // - 3NF: every such S -> A that is not so has A in some key of R;
  // - 2NF: no S -> A holds in R with S a proper subset of a key of R and A
  //   outside S and in no key of R;
  // - 1NF: otherwise. nullopt: not computed.
  std::optional<NormalForma> normalForma;
  // The witness for the first form R misses (see Sertes); nullopt when R is
  // in BCNF or its form was not computed.
  std::optional<Sertes> sertes;
  // Every violation of the cover (see SertesLista); empty in BCNF, nullopt
  // when the cover, all the keys or the form are not known.
  std::optional<SertesLista> sertesek;
  // The lowest index of another component that holds every name of R, or
  // -1. Of two components with the same names only the later one points
  // to the earlier one (the earlier one points to some third component
  // holding it, if any), so that never both of them look redundant.
  int tartalmazo = -1;
};

// Which piece of the analysis was left out.
enum class Darab {
  kKulcsok,           // Vizsga::kulcsok (or it is not complete)
  kElsodlegesek,      // Vizsga::elsodlegesek
  kFedes,             // Vizsga::minimalisFedes
  kKomponensFedes,    // KomponensVizsga::fedes
  kKomponensKulcsok,  // KomponensVizsga::kulcsok (or it is not complete)
  kNormalForma,       // KomponensVizsga::normalForma and sertes
  // The repairs (each with a total budget of its own, see VizsgaKeret):
  kJavaslatForma,   // a suggested component's normal form
  kKulcsForma,      // the normal form of the key suggested for losslessness
  kSzintezis,       // the 3NF synthesis as a whole
  kSzintezisForma,  // a synthesis component's normal form
  kBcnf,            // the BCNF decomposition as a whole
  // The normalization of one relation:
  kKetNf,    // its 2NF decomposition
  kOrzoBcnf  // whether it has a dependency-preserving BCNF decomposition
};

// A piece that was not computed, or for keys not completed.
struct Kihagyas {
  Darab mi;
  int komponens;  // the component's index, -1 for the pieces of U
  // The budget that ran out, in steps: VizsgaKeret::munka when the piece
  // used up its own, the total (VizsgaKeret::Osszes()) when the pieces
  // before it had used that up; for the schema's cover, its own
  // (VizsgaKeret::Polinomialis()). A piece left out because one it builds on
  // was (the prime names on the keys, a component's keys and form on its
  // cover) names that one's budget. Keys cut short by the limit on their
  // number (kulcsHatar) name that limit instead.
  std::uint64_t keret;
  // Why: a budget of steps ran out (`keret` is that budget), or the keys
  // reached the limit on their number (`keret` is that limit).
  enum class Ok { kKeret, kDarabszam };
  Ok ok = Ok::kKeret;
};

// The budget: each piece may take `munka` steps, all of them together
// Osszes() = 8 * munka (saturating), so that thousands of components do
// not add up. A piece starts with the smaller of `munka` and what is left
// of the total: the schema's keys first, then the components' pieces, the
// components by size (smallest first; in input order among equals). A step is
// one elementary action: a name taken or a dependency looked at in a closure
// (each closure counts one more, and its start's names), a name of a
// superkey built or compared with a key in the key search, a dependency
// compared while projecting; a dependency made or taken out while
// projecting counts 8 (it is copied onto the heap). A minimal cover
// counts its dependencies and left names before it starts. The default
// keeps the whole analysis of every benchmark family (up to two million
// dependencies, 100000 names or 10000 components) near a second; the
// exercises of a course (tens of names) are never cut.
//
// A component of at most `kisKomponens` names (at most 31 are used) gets
// its projection first by closures of its subsets (2^|R| of them at
// worst), with half of what is left of its piece; if that runs out, by
// resolution with the rest. 20 keeps the subsets near a million, what a
// piece's budget can enumerate, while the components of the benchmark
// families (a dozen names on a ring of thousands, where resolution must
// eliminate every name of the ring) are all within it.
//
// A component's closures run over the part of F they need (LenyegesResz)
// unless `lenyegesResz` is false: then over all of F, as a reference for
// the tests (the answers are the same; only the steps counted differ).
struct VizsgaKeret {
  std::uint64_t munka = 3'000'000;
  int kisKomponens = 20;
  bool lenyegesResz = true;
  std::uint64_t Osszes() const {
    return munka > UINT64_MAX / 8 ? UINT64_MAX : 8 * munka;
  }
  // The schema's minimal cover is polynomial (one closure per dependency
  // and per left name, each linear): it has a budget of its own, outside
  // the total, of 64 * munka (saturating), which holds it on every family
  // of up to 20,000 dependencies; only a ring of 100,000 (8.6 billion
  // steps) is past it.
  std::uint64_t Polinomialis() const {
    return munka > UINT64_MAX / 64 ? UINT64_MAX : 64 * munka;
  }
};

struct Vizsga {
  // The candidate keys of U under F, at most `kulcsHatar` of them (see
  // KulcsLista). nullopt only when not even one key was found in budget.
  std::optional<KulcsLista> kulcsok;
  // The prime names of U: those in some key. nullopt when not known
  // exactly (the keys are not complete, and no shortcut settles every
  // name).
  std::optional<std::vector<int>> elsodlegesek;
  // A minimal cover of F: each right side one name, no left name can be
  // dropped, no dependency follows from the others. A minimal cover is not
  // unique; this one is derived from the input order: the dependencies in
  // order, each right side split in its own order (names of the left side
  // left out), then each left side reduced by dropping its names in id
  // order where the right name still follows, then each dependency dropped
  // in order where it follows from the rest. Listed in that order.
  std::optional<std::vector<Fd1>> minimalisFedes;
  // The canonical cover made from it (see KanonikusFedes): left sides
  // unique, right sides merged. Known exactly when the minimal cover is.
  std::optional<std::vector<FdTobb>> kanonikusFedes;
  // One per component, in input order.
  std::vector<KomponensVizsga> komponensek;
  // Every piece not computed (or keys not completed), in the order met:
  // the pieces of U first (keys, prime names, cover), then for each
  // component in order its cover, keys and form.
  std::vector<Kihagyas> kihagyasok;
};

// Runs every analysis on `f` within `keret`, listing at most `kulcsHatar`
// keys of U and of each component.
Vizsga Vizsgal(Feladat const& f, VizsgaKeret const& keret,
               int kulcsHatar = 100);

#endif  // FUGGORZO_VIZSGA_VIZSGA_H
