#ifndef FUGGORZO_VIZSGABLOKK_H
#define FUGGORZO_VIZSGABLOKK_H

#include <optional>
#include <vector>

#include "szerkeszto.h"
#include "vizsga.h"

// The section on keys and normal forms, as a student reads it: the schema,
// its keys and prime names, a minimal and the canonical cover of the
// dependencies, then per component the dependencies that hold in it (a
// minimal cover), its keys, its normal form with the dependency that keeps
// it from the next one, every dependency of that cover breaking a form
// (with its left side's closure in the component), and whether another
// component holds all its names. A piece that was not computed says so,
// with the budget that ran out.
void VizsgaBlokkok(Szerkeszto& sz, Vizsga const& v);

// Why a piece is missing: the budget of steps that ran out, or the limit
// on the number of keys; appended to the block begun. Without an entry
// (none was kept) the budget reads 0.
void KihagyasOka(Szerkeszto& sz, Kihagyas const* k);

// The entry of `kihagyasok` for piece `mi` of component `r` (-1: of U or
// of a proposal as a whole), or nullptr.
Kihagyas const* Kihagyott(std::vector<Kihagyas> const& kihagyasok, Darab mi,
                          int r);

// "keys (all 3): {A, B}, ..." or, cut short, "keys (3, not all: the budget
// ...): ...", or "key: {A}" for the one key there is; `kihagyas` is why
// they are missing or not all.
void KulcsokMondat(Szerkeszto& sz, std::optional<KulcsLista> const& k,
                   Kihagyas const* kihagyas);

// "BCNF", "3NF", "2NF", "1NF".
char const* NormalFormaNeve(NormalForma nf);

#endif  // FUGGORZO_VIZSGABLOKK_H
