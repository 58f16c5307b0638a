#ifndef FUGGORZO_JELENTES_H
#define FUGGORZO_JELENTES_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ajanlatok.h"
#include "feladat.h"
#include "felbontasellenorzo.h"
#include "hangolas.h"
#include "javaslat.h"
#include "levezetes.h"
#include "lezarasut.h"
#include "normalizalas.h"
#include "osszekapcsolas.h"
#include "rovidlevezetes.h"
#include "vizsga.h"

class Elemzo;

// What the report says about a problem, as plain data for the writers:
// names by id (an index into `nevek`), components and dependencies by their
// position in the input's lists, counting from 0.
struct Jelentes {
  enum class Mod {
    kTrivialis,  // the right side lies in the left side
    kKomponens,  // one component holds both sides
    kLepesek,    // neither: the sweeps decide, step by step
  };

  struct Komponens {
    int sor;  // the input line, from 1
    std::vector<int> nevek;
    // What the report calls it: the name the exercise gives it, or R1,
    // R2, ... by position when it gives none (`sajatNev` false; primed,
    // R'2, when the exercise calls another component R2).
    std::string nev;
    bool sajatNev = false;
  };

  struct Fuggoseg {
    int index;  // position among the distinct dependencies
    int sor;    // the input line where it first appears, from 1
    std::vector<int> bal, jobb;
    bool megorzott = true;
    Mod mod = Mod::kTrivialis;
    int komponens = -1;  // kKomponens: the first component holding both sides
    // kLepesek: the steps; for a lost dependency also the final Z and the
    // missing names (both left empty for a kept one).
    Levezetes levezetes;
    // kLepesek, kept, when asked for: a short derivation (see
    // RovidLevezeto), and the sides of the dependencies its steps name, by
    // position.
    std::vector<RovidLepes> rovid;
    struct Hivatkozott {
      int index;
      std::vector<int> bal, jobb;
    };
    std::vector<Hivatkozott> hivatkozott;  // in order of position
    Hivatkozott const& Hivatkozas(int d) const;
  };

  // A component to add, and the dependencies it repairs.
  using Javaslat = JavitoKomponens;

  std::vector<std::string> nevek;  // the names' bytes as read
  std::vector<Komponens> komponensek;
  // The letters the report numbers the components of its proposals with:
  // the suggestion and the key to add (after the input's components), the
  // 3NF synthesis and the BCNF decomposition (from 1). Primed (R', S'')
  // until no proposal's name is one the exercise gave a component. Known
  // when the report ends (Vege).
  struct Elotagok {
    std::string javaslat = "R";
    std::string szintezis = "S";
    std::string bcnf = "B";
  };
  Elotagok elotagok;
  bool megorzott = true;  // the verdict
  int fuggosegDb = 0;     // every distinct dependency
  bool csakElveszett = false;
  // Every dependency, or only the lost ones; empty while the report is
  // handed over piece by piece.
  std::vector<Fuggoseg> fuggosegek;
  int elveszett = 0;
  std::vector<Javaslat> javaslatok;
  // The decomposition with the suggestions appended preserves every
  // dependency, as the verdict engine found; true when nothing is lost.
  bool javitasEllenorizve = true;
  // Whether joining the components gives back the relation, by the chase.
  Osszekapcsolas osszekapcsolas;
  // Keys, covers and normal forms, when asked for.
  std::optional<Vizsga> vizsga;
  // With them, when the decomposition needs repair (see JavitasKell): the
  // suggestion completed, the 3NF synthesis and the BCNF decomposition.
  std::optional<Javitasok> javitasok;
  // The closures asked for (LezarasKeres), each with its
  // derivation, in the order asked.
  std::vector<LezarasUt> lezarasok;
  // With them, the normalization of each relation not in BCNF: the schema
  // (a single relation, or when repaired), then the input's components.
  std::vector<Normalizalas> normalizalasok;
};

// Takes a report piece by piece, in the order the writers show it, so that
// no more than one dependency's steps are held at a time.
class JelentesFogado {
 public:
  virtual ~JelentesFogado();
  // Everything known before the first dependency: the names, the
  // components, the verdict and the number of dependencies.
  virtual void Eleje(Jelentes const& j) = 0;
  // The next dependency the report lists.
  virtual void Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) = 0;
  // The rest: the number lost, the repair and the lossless-join test.
  virtual void Vege(Jelentes const& j) = 0;
};

// How an exercise names what it states, for a report in its own terms:
// the schema's names in the order it declares them (the order names are
// shown in wherever a list or a table shows them; names it leaves out
// follow in order of first appearance), and each component's name, empty
// where the exercise gives none. Empty for an input in the input format.
struct Megnevezes {
  std::vector<std::string> sorrend;
  std::vector<std::string> komponensek;
};

// How the report shows a dependency kept through steps: by a short
// derivation, by every step of the sweeps (the trace), or both. A lost one
// always gets the sweeps' final Z (and their steps).
struct JelentesKeres {
  bool rovid = true;
  bool nyom = false;
  // Keys, covers and normal forms, within this budget; never with only the
  // lost dependencies.
  std::optional<VizsgaKeret> vizsga;
  Megnevezes megnevezes;
};

// Sets of names (bytes as read) whose closure, step by step, the report is
// to show; a name the problem lacks is passed over (see IsmeretlenNev).
using LezarasKeres = std::vector<std::vector<std::string>>;

// The report on `feladat`, handed to `fogado`; with `csakElveszett`, only
// the lost dependencies are listed (the counts still cover every one).
// Returns the report without its dependencies. The engines it builds are
// tuned by `h`.
Jelentes JelentesKeszit(Feladat const& feladat, bool csakElveszett,
                        JelentesFogado& fogado, OrzesHangolas const& h = {},
                        JelentesKeres k = {},
                        LezarasKeres const& lezarasok = {});

// The same on the problem `elemzo` read, its names on ids in the order
// `k.megnevezes.sorrend` prefers (see Feladat).
Jelentes JelentesKeszit(Elemzo const& elemzo, bool csakElveszett,
                        JelentesFogado& fogado, OrzesHangolas const& h = {},
                        JelentesKeres k = {},
                        LezarasKeres const& lezarasok = {});

// The same report, whole.
Jelentes JelentesKeszit(Elemzo const& elemzo, bool csakElveszett,
                        OrzesHangolas const& h = {}, JelentesKeres k = {});

// What the report calls the s-th component (from 0) a proposal adds to
// the input's `komponensDb`: the suggestions, and then the key to add,
// numbered after the input's components with `e.javaslat` (R3, R4).
std::string HozzaadottNev(Jelentes::Elotagok const& e, std::size_t komponensDb,
                          std::size_t s);

// The first name of `lezarasok` that `elemzo` read nowhere (neither in a
// component nor in a dependency), or nullopt when it read them all.
std::optional<std::string> IsmeretlenNev(Elemzo const& elemzo,
                                         LezarasKeres const& lezarasok);

// Hands a whole report to `fogado`.
void JelentesAtad(Jelentes const& j, JelentesFogado& fogado);

#endif  // FUGGORZO_JELENTES_H
