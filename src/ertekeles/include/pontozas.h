#ifndef FUGGORZO_PONTOZAS_H
#define FUGGORZO_PONTOZAS_H

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jeloles.h"
#include "kriteriumok.h"
#include "vizsga.h"

// A rubric: the points of each criterion, what each kind of fault takes
// off, the parts an exercise asks for, and the normal form a
// `decomposition:` is asked in (docs/grading.md). A rubric file is lines
// of
//   # a comment
//   parts: keys, cover, 3nf          the parts asked for
//   form: BCNF                       the form `decomposition:` must reach
//   keys.found = 2                   a criterion's points
//   keys.found.missing_key = 1       a fault's deduction, each time found
// Criterion ids, parts and fault kinds are those of kriteriumok.h; an
// unknown one is an error.
struct Pontozas {
  // Each criterion's points; a criterion not listed has 1.
  std::map<std::string, double, std::less<>> pontok;
  // Keyed "criterion.fault": what each such fault takes off; a fault not
  // listed takes all the criterion's points. A criterion never goes
  // below 0.
  std::map<std::string, double, std::less<>> levonasok;
  // The parts an exercise asks for (ReszAzonosito's names), when the
  // rubric lists them: each one the answer lacks earns nothing, with a
  // kHianyzoResz fault on each of its criteria. Empty: only the parts the
  // answer holds are judged.
  std::vector<std::string> reszek;
  // The form each relation of a `decomposition:` must be in: no such
  // criterion when not given.
  std::optional<NormalForma> felbontasForma;

  double Pont(std::string_view kriterium) const;
  double Levonas(std::string_view kriterium, std::string_view hiba) const;
};

// The default: every criterion 1 point, every fault all of it, the parts
// the answer holds.
Pontozas AlapPontozas();

struct PontozasEredmeny {
  std::optional<Pontozas> pontozas;  // none when reading failed
  JelolesHiba hiba;                  // when reading failed
};

// Points as the grading writes them: an integer as one (3), else the
// shortest decimal of at most 9 places (0.5, 2.25), with `tizedes` as its
// point.
std::string PontSzoveg(double pont, char tizedes = '.');

// Reads a rubric file (UTF-8); an unknown criterion, fault or part, a
// number that is none (or negative), or a line of no known form is an
// error with its line and column.
PontozasEredmeny PontozastOlvas(std::string_view szoveg);

#endif  // FUGGORZO_PONTOZAS_H
