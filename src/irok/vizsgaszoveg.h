#ifndef FUGGORZO_VIZSGASZOVEG_H
#define FUGGORZO_VIZSGASZOVEG_H

#include <string>
#include <vector>

#include "iropuffer.h"
#include "nyelv.h"
#include "vizsga.h"

// Writes the section on keys and normal forms, as a student reads it: the
// schema, its keys and prime names, a minimal cover of the dependencies,
// then per component the dependencies that hold in it (a minimal cover),
// its keys, its normal form with the dependency that keeps it from the
// next one, and whether another component holds all its names. A piece
// that was not computed says so, with the budget that ran out.
// `nevek` are the names as the report shows them, by id; `komponensNevek`
// the components' names, in order.
void VizsgatIr(IroPuffer& ki, Vizsga const& v,
               std::vector<std::string> const& nevek,
               std::vector<std::string> const& komponensNevek, Nyelv nyelv);

// "BCNF", "3NF", "2NF", "1NF".
char const* NormalFormaNeve(NormalForma nf);

#endif  // FUGGORZO_VIZSGASZOVEG_H
