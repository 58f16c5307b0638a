#ifndef FUGGORZO_VALASZIRO_H
#define FUGGORZO_VALASZIRO_H

#include <string>

#include "valasz.h"

// An answer written in the answer notation (docs/grading.md), one part a
// line, in the order the notation lists them (keys, cover, closures,
// decomposition, normal forms, lossless, preserving, lost, 3NF, BCNF),
// each label in English or, `magyarul`, in Hungarian. A set is written
// {A, B}, a dependency A → B or {A, B} → {C, D} (braces round a side of
// several names, so that no comma is read as another dependency's), a
// relation R1(A, B) or, without a name, {A, B}, an empty list ∅. Read back
// by ValasztOlvas in the same names it is the same answer, positions
// aside, for every name the notation holds (TankonyviNev).
std::string ValasztIr(Valasz const& v, bool magyarul = false);

#endif  // FUGGORZO_VALASZIRO_H
