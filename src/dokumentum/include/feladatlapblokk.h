#ifndef FUGGORZO_FELADATLAPBLOKK_H
#define FUGGORZO_FELADATLAPBLOKK_H

#include <string>

#include "szerkeszto.h"

// An exercise set to students, as a document: the sheet (its heading, the
// sentence that gives the problem, the problem in textbook notation, the
// questions asked), the answer key's heading and its lines, the worked
// solution's heading. The problem and the answer key arrive written (in
// the notation and in the answer notation); the words are these.

// The questions a sheet asks, each to be answered in the part of the
// answer notation named beside it.
struct LapKerdesek {
  bool kulcsok = true;           // keys:
  bool fedes = true;             // cover:
  bool normalForma = true;       // normal form:
  bool vesztesegmentes = false;  // lossless:
  bool orzo = false;             // preserving:
  bool elveszett = false;        // lost:
  bool szintezis = false;        // 3NF:
  bool bcnf = false;             // BCNF:
};

struct LapTartalom {
  int sorszam = 1;  // the exercise's number on the sheet, from 1
  // The problem in textbook notation, each line ending in "\n": the schema
  // R, the decomposition ρ when there is one, the dependencies F.
  std::string jeloles;
  bool felbontasVan = false;
  LapKerdesek kerdesek;
};

// The sheet: the heading, the problem, the questions numbered.
void FeladatlapBlokkok(Szerkeszto& sz, LapTartalom const& lap);

// The answer key: its heading, then each line of `kulcs` (the answer
// notation, each line ending in "\n") as it is, to be copied as an answer.
void MegoldokulcsBlokkok(Szerkeszto& sz, std::string const& kulcs);

// The heading the worked solution (the report on the problem) follows.
void MegoldasCim(Szerkeszto& sz);

#endif  // FUGGORZO_FELADATLAPBLOKK_H
