#ifndef FUGGORZO_FELBONTAS_AJANLATOK_H
#define FUGGORZO_FELBONTAS_AJANLATOK_H

#include <optional>
#include <vector>

#include "ajanlat.h"
#include "feladat.h"
#include "felbontasellenorzo.h"
#include "hangolas.h"
#include "vizsga.h"

// The repairs beside the suggestion, each checked (FelbontasEllenoriz)
// before the report shows it: nothing here is taken on trust from the
// algorithm that made it.

// A proposed decomposition and what the chase and the engine found.
struct Ellenorzott {
  Ajanlat ajanlat;
  bool vesztesegmentes = false;      // by the chase
  std::vector<Veszteseg> elveszett;  // by the engine, in position order
};

struct Javitasok {
  // Each suggested component's cover, keys and form, in the suggestions'
  // order.
  std::vector<KomponensVizsga> javaslatVizsgak;
  // Whether the input's components with the suggestions are lossless, by
  // the chase (the input's own answer when there are no suggestions).
  bool javaslattalVesztesegmentes = false;
  // When the input's components with the suggestions are lossy: a key of
  // the schema (the smallest listed) to add as well, its analysis, and
  // whether the chase found the whole lossless then. nullopt when that is
  // not needed, or no key of the schema is known.
  std::optional<std::vector<int>> kulcs;
  KomponensVizsga kulcsVizsga;
  bool kulcsszalVesztesegmentes = false;
  // The 3NF synthesis and the BCNF decomposition; nullopt when not
  // computed (see kihagyasok).
  std::optional<Ellenorzott> szintezis, bcnf;
  // The pieces not computed, in the order above.
  std::vector<Kihagyas> kihagyasok;
};

// Whether the report offers repairs: the decomposition of a schema with
// names (`nevDb`) is lossy, loses a dependency, or has a component known
// to be below 3NF.
bool JavitasKell(int nevDb, bool vesztesegmentes, int elveszett,
                 Vizsga const& v);

// The repairs of `feladat`, whose exam is `v` and whose suggestions (ids)
// are `javaslatok`, on a budget like the exam's but a total of its own;
// `vesztesegmentes` is the input's own chase result. The engines are tuned
// by `h`.
Javitasok JavitasokKeszit(Feladat const& feladat, Vizsga const& v,
                          std::vector<std::vector<int>> const& javaslatok,
                          bool vesztesegmentes, VizsgaKeret const& keret,
                          OrzesHangolas const& h);

// Checks the decomposition `a` of `feladat`'s schema: by the chase and by
// the preservation engine, tuned by `h`.
Ellenorzott Ellenoriz(Feladat const& feladat, Ajanlat a,
                      OrzesHangolas const& h);

#endif  // FUGGORZO_FELBONTAS_AJANLATOK_H
