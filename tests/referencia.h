#ifndef FUGGORZO_TESTS_REFERENCIA_H
#define FUGGORZO_TESTS_REFERENCIA_H

#include <string>
#include <utility>
#include <vector>

#include "fugghalmaz.h"
#include "halmaz.h"

// Straightforward versions of the analyzer, built only from the public set
// operations and following the described procedures step by step, with no
// shortcut. The real engine must agree with them on every input.

// The closure in passes: each pass applies, against a snapshot of the
// result, every remaining entry whose left side lies in the snapshot, and
// removes it with Kivon.
Halmaz ReferenciaLezaras(FuggosegiHalmaz const& F, Halmaz const& X);

// Full sweeps over the components for each dependency in order.
bool ReferenciaFuggOrzo(std::vector<Halmaz> const& felbontas,
                        FuggosegiHalmaz const& fuggosegek);

// The report's account of one dependency f, worked out literally from the
// public operations: trivial (the right side in the left), the first
// component holding both sides, or else the full sweeps in list order, each
// component's contribution Metszet(R, Lezaras(F, Metszet(Z, R))) minus Z a
// step, until the right side lies in Z or a sweep adds nothing.
struct ReferenciaFuggoseg {
  std::string mod;     // "trivial", "component" or "steps"
  int komponens = -1;  // for "component", from 0
  bool megorzott = true;
  std::vector<std::pair<int, std::vector<std::string>>> lepesek;
  std::vector<std::string> z;        // the final Z, for "steps"
  std::vector<std::string> hianyzo;  // the right side's names not in Z
};
ReferenciaFuggoseg ReferenciaLevezetes(std::vector<Halmaz> const& felbontas,
                                       FuggosegiHalmaz const& F,
                                       FuggosegiHalmaz::Fuggoseg const& f);

// The lossless-join chase on a plain tableau: columns are the names in
// order of first appearance (components, then each dependency's left and
// right side), row i holds 0 (`a`) in the columns of component i and i+1
// (its own `b`) elsewhere. Until nothing changes, every pair of rows that
// agree on a dependency's left side is made to agree on its right side:
// the larger symbol is replaced everywhere in its column by the smaller.
struct ReferenciaTablo {
  std::vector<std::string> oszlopok;
  std::vector<std::vector<int>> cellak;
  int sor = -1;  // the first row of zeros, or -1
};
ReferenciaTablo ReferenciaKerges(std::vector<Halmaz> const& felbontas,
                                 FuggosegiHalmaz const& F);

// What reading `bemenet` (the bytes of a file, LF or CR LF line ends) must
// produce, worked out character by character.
struct ReferenciaOlvasas {
  std::string visszhang;  // the echo, with "\n" line ends
  std::vector<Halmaz> felbontas;
  FuggosegiHalmaz fuggosegek;
};
ReferenciaOlvasas ReferenciaBeolvas(std::string const& bemenet);

// The bytes a text-mode file stream hands over for the file `bemenet`: on
// Windows the runtime turns each CR LF into LF (a lone CR stays), which an
// in-memory stream does not; elsewhere the bytes themselves.
std::string MintFajlbol(std::string const& bemenet);

#endif  // FUGGORZO_TESTS_REFERENCIA_H
