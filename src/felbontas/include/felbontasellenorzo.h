#ifndef FUGGORZO_FELBONTAS_FELBONTASELLENORZO_H
#define FUGGORZO_FELBONTAS_FELBONTASELLENORZO_H

#include <cstddef>
#include <optional>
#include <vector>

#include "feladat.h"
#include "hangolas.h"
#include "komponenselemzo.h"
#include "osszekapcsolas.h"
#include "vizsga.h"

// One check of a decomposition of a problem's schema, whatever made it:
// the input's own components, the input's with the suggested ones added,
// a repair that replaces them, or a decomposition a student proposes.
// Each part is asked for on its own, so that a caller pays only for what
// it shows.

// The components checked: the problem's own first when `sajatok`, then
// `tovabbiak` (ids of the problem's names), in that order. Positions in
// the results count over that whole list, from 0.
struct FelbontasKomponensei {
  bool sajatok = true;
  std::vector<std::vector<int>> tovabbiak;
};

// What to check.
struct FelbontasKeres {
  // The chase: lossless or not, with the tableau and its first all-`a`
  // row (see Osszekapcsolas).
  bool osszekapcsolas = true;
  enum class Orzes {
    kNem,          // nothing about preservation
    kItelet,       // only whether every dependency is kept
    kElveszettek,  // every lost dependency, with its final Z
  };
  Orzes orzes = Orzes::kElveszettek;
  // With kElveszettek: each lost dependency's counterexample as well.
  bool ellenpeldak = false;
  // The components' analyses on this budget: without `elemzo`, the exam of
  // the decomposition as Vizsgal makes it (the schema's keys, prime names
  // and cover, then each component's cover, keys, form and witness, and
  // which component holds another). With `elemzo`, on its budget instead,
  // shared with whatever else it analyses, and only the components from
  // position `vizsgaltTol` on (those before it analysed elsewhere): their
  // analyses alone, the schema's pieces and `tartalmazo` left out.
  std::optional<VizsgaKeret> vizsga;
  KomponensElemzo* elemzo = nullptr;
  int vizsgaltTol = 0;
  // The tuning of the preservation engine built for the check.
  OrzesHangolas hangolas;
};

// A lost dependency's counterexample, as columns of its two rows: the
// names of the final Z, where the rows agree, and the other names, where
// they differ; each in id order (the schema's).
struct KetSor {
  std::vector<int> egyenlo;
  std::vector<int> kulonbozo;
};

// The counterexample of a lost dependency whose final Z is `z`, on a
// schema of `nevDb` names.
KetSor Ellenpelda(std::size_t nevDb, std::vector<int> const& z);

// A dependency the decomposition loses: its position and sides, the
// sweeps' final Z on the decomposition and Y \ Z; its two rows when asked
// for (else empty).
struct Veszteseg {
  int index;
  std::vector<int> bal, jobb;  // its sides
  std::vector<int> z, hianyzo;
  KetSor ellenpelda;
};

struct FelbontasEllenorzes {
  std::vector<int> fedetlen;  // names in no component, in id order
  // The chase's answer, when asked for (else as it is made, lossy).
  Osszekapcsolas osszekapcsolas;
  // Every dependency kept, when preservation was asked about.
  bool megorzi = false;
  std::vector<Veszteseg> elveszett;  // with kElveszettek, in position order
  // The analyses, when asked for (see FelbontasKeres::vizsga): with an
  // `elemzo`, `komponensek` holds those from `vizsgaltTol` on, in order,
  // and `kihagyasok` names them by their position in the whole list.
  std::optional<Vizsga> vizsga;
};

// Checks `komponensek` as a decomposition of `feladat`'s schema.
FelbontasEllenorzes FelbontasEllenoriz(Feladat const& feladat,
                                       FelbontasKomponensei const& komponensek,
                                       FelbontasKeres const& keres);

#endif  // FUGGORZO_FELBONTAS_FELBONTASELLENORZO_H
