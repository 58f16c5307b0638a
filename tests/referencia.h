#ifndef FUGGORZO_TESTS_REFERENCIA_H
#define FUGGORZO_TESTS_REFERENCIA_H

#include <string>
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
