#ifndef FUGGORZO_FELADATLAP_H
#define FUGGORZO_FELADATLAP_H

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "dokumentum.h"
#include "feladatgen.h"
#include "feladatlapblokk.h"
#include "jeloles.h"
#include "nyelv.h"
#include "valasz.h"

// An exercise set to a profile, in every form a teacher hands out: the
// sheet (the problem in textbook notation and the questions the profile
// makes sense of), the answer key in the grader's answer notation (made
// from the analyses, so that fuggorzo-ertekel gives it full marks), and the
// worked solution (the report fuggorzo-magyaraz writes on the sheet's
// problem). The program fuggorzo-feladat and the page call these same
// steps.

struct Feladatlap {
  GeneraltFeladat generalt;
  // The problem in textbook notation, each line ending in "\n".
  std::string jeloles;
  // That text read back, as the report and the grader read it: its `fajl`
  // is the problem in the input format.
  JelolesOlvasat olvasat;
  Valasz kulcs;  // the answer key
  LapKerdesek kerdesek;
};

struct Feladatlapok {
  std::vector<Feladatlap> lapok;
  // Why there are fewer than asked: the profile's impossibility
  // (`lehetetlen`) or the budget that ran out, as the generator says it;
  // empty when there are all of them.
  std::string ok;
  bool lehetetlen = false;
};

// How the sheet names the schema's names: by the generator's letters
// (A, B, C, ...), or by words of a database course in the sheet's
// language (English: Name, City, ...; Hungarian: Név, Város, ...), one
// word in place of each letter, in order.
enum class Nevezes { kBetuk, kSzavak };
struct LapNevek {
  Nevezes nevezes = Nevezes::kBetuk;
  Nyelv nyelv = Nyelv::kMagyar;
};

// `db` exercises of the profile from the seed `mag`, different up to
// renaming (ValtozatokatGeneral), each made into a sheet.
Feladatlapok FeladatlapokatKeszit(Profil const& p, std::uint64_t mag, int db,
                                  GeneralasKeret const& keret = {},
                                  LapNevek nevek = {});

// The sheet, the answer key and the worked solution of one problem the
// generator made.
Feladatlap FeladatlapKeszit(GeneraltFeladat g, LapNevek nevek = {});

enum class LapForma { kSzoveg, kMarkdown, kLatex };

// The sheet alone (numbered `sorszam`), as `forma` writes it.
std::string LapSzovege(Feladatlap const& l, int sorszam, Nyelv nyelv,
                       LapForma forma = LapForma::kSzoveg);

// The sheet alone (numbered `sorszam`) handed to `r` block by block, for a
// reader that lays the blocks out itself (the page).
void LapotRajzol(Rajzolo& r, Feladatlap const& l, int sorszam, Nyelv nyelv);

// The answer key in the answer notation, its labels in `nyelv`.
std::string KulcsSzovege(Feladatlap const& l, Nyelv nyelv);

// The worked solution: what fuggorzo-magyaraz writes on the sheet's
// problem in `nyelv` (text, --output markdown or --output latex).
std::string MegoldasSzovege(Feladatlap const& l, Nyelv nyelv, LapForma forma);

// The worked solution handed to `r` block by block, named as the report
// names the sheet's problem.
void MegoldastRajzol(Rajzolo& r, Feladatlap const& l, Nyelv nyelv);

// Each exercise's sheet (numbered from 1), answer key and worked
// solution, each under its heading, an empty line between them and between
// two exercises.
void FeladatlapokatIr(std::ostream& ki, std::vector<Feladatlap> const& lapok,
                      Nyelv nyelv, LapForma forma);

#endif  // FUGGORZO_FELADATLAP_H
