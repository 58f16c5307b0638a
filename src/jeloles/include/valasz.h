#ifndef FUGGORZO_VALASZ_H
#define FUGGORZO_VALASZ_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jeloles.h"

// A student's answer to an exercise: labelled parts in the textbook
// notation, any subset of them, each label in English or in Hungarian
// (docs/grading.md), e.g.
//   keys: {A, B}, {C}
//   cover: A -> B, C -> A
//   closure A: {A, B}
//   decomposition: R1(A, B), R2(B, C)
//   normal form: 2NF
//   normal form R1: BCNF
//   lossless: yes
//   preserving: no
//   lost: C -> A
//   3NF: R1(A, B), R2(A, C)
//   BCNF: {A, B}, {A, C}
// Names are the exercise's: a run of letters that is no name of the
// exercise is read letter by letter when each letter is one (AB is A, B).
// Every name below is one of the exercise's, as the exercise writes it.

// Where a part, a set or a dependency begins in the answer: line and
// column from 1, columns in characters.
struct ValaszHely {
  int sor = 0;
  int oszlop = 0;
};

// A normal form as an answer names it.
enum class ValaszForma { k1NF, k2NF, k3NF, kBCNF };

// A set of names (a key, a closure, a component's names): the names in
// the order written, each once.
struct ValaszHalmaz {
  std::vector<std::string> nevek;
  ValaszHely hely;
};

struct ValaszFuggoseg {
  std::vector<std::string> bal, jobb;  // each in the order written, once
  ValaszHely hely;
};

// A relation of a decomposition: its name as written (R1), empty when it
// was written as a bare set {A, B}.
struct ValaszRelacio {
  std::string nev;
  ValaszHalmaz nevek;
};

struct ValaszFelbontas {
  std::vector<ValaszRelacio> relaciok;
  ValaszHely hely;
};

// A yes or a no, and where it was written.
struct ValaszIgenNem {
  bool igen = false;
  ValaszHely hely;
};

struct ValaszFormaAllitas {
  ValaszForma forma = ValaszForma::k1NF;
  ValaszHely hely;
};

struct Valasz {
  std::optional<std::vector<ValaszHalmaz>> kulcsok;  // keys:
  std::optional<std::vector<ValaszFuggoseg>> fedes;  // cover:
  // closure X: Y, one per label, in the order written.
  struct Lezaras {
    ValaszHalmaz x;
    ValaszHalmaz lezaras;
  };
  std::vector<Lezaras> lezarasok;
  std::optional<ValaszFelbontas> felbontas;       // decomposition:
  std::optional<ValaszFormaAllitas> normalForma;  // normal form:
  // normal form R1: ..., one per label in the order written; `relacio` is
  // the name after the label as written.
  struct KomponensForma {
    std::string relacio;
    ValaszFormaAllitas forma;
  };
  std::vector<KomponensForma> komponensFormak;
  std::optional<ValaszIgenNem> vesztesegmentes;          // lossless:
  std::optional<ValaszIgenNem> orzo;                     // preserving:
  std::optional<std::vector<ValaszFuggoseg>> elveszett;  // lost:
  std::optional<ValaszFelbontas> harmadik;               // 3NF:
  std::optional<ValaszFelbontas> bcnf;                   // BCNF:
};

struct ValaszEredmeny {
  std::optional<Valasz> valasz;  // none when reading failed
  JelolesHiba hiba;              // when reading failed
};

// Reads an answer (UTF-8) in the names `nevek` of the exercise. An answer
// that cannot be read (an unknown label, a label given twice where only
// one is read, a name that is none of the exercise's, a malformed set or
// dependency, a yes/no or a form it does not know, no part at all) is an
// error with its line and column.
ValaszEredmeny ValasztOlvas(std::string_view szoveg,
                            std::vector<std::string> const& nevek);

#endif  // FUGGORZO_VALASZ_H
