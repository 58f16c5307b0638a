#ifndef FUGGORZO_KVIZBLOKK_H
#define FUGGORZO_KVIZBLOKK_H

#include <optional>
#include <string>
#include <vector>

#include "kviz.h"
#include "nyelv.h"
#include "vizsga.h"

// What the quiz asks of one exercise, as plain data: the names by id, the
// sheet's text, what the analyses found, and the worked solution.
struct KvizAdat {
  std::string nev;                 // the question's name in the bank
  std::vector<std::string> nevek;  // each name by id, as read
  std::string feladat;             // the sheet's text, lines
  // The schema's candidate keys, every one (their count is a blank's
  // answer), each as ids in any order.
  std::vector<std::vector<int>> kulcsok;
  NormalForma normalforma = NormalForma::k1NF;  // the schema's highest
  // The exercise's decomposition, where it has one.
  struct Felbontas {
    bool vesztesegmentes = false;
    bool fuggosegorzo = false;
  };
  std::optional<Felbontas> felbontas;
  std::string megoldas;  // the worked solution, Markdown
};

// At most this many keys are offered among the choices of "which sets are
// keys"; the count asked is every key's.
constexpr std::size_t kKvizKulcsDb = 6;

// The exercise's Cloze question in `nyelv`: how many keys R has (a
// number); which of a few sets are keys (the keys, at most kKvizKulcsDb of
// them, with up to three sets that are not: a superkey that is not
// minimal, the first key with the first name it lacks, and up to two sets
// holding no key, a key without its last name or a single name, else ∅;
// chosen by the ids alone, so the same exercise always gets the same),
// ordered by size, then by ids, and left out where fewer than two sets can
// be offered; R's
// highest normal form (1NF to BCNF); and for a decomposition whether it is
// lossless and whether it is dependency-preserving (yes or no). Each set
// is written as the report writes one ({A, B}, names as the report shows
// them, in id order). The worked solution is the general feedback.
MoodleKerdes KvizKerdes(KvizAdat const& adat, Nyelv nyelv);

#endif  // FUGGORZO_KVIZBLOKK_H
