#ifndef FUGGORZO_OSSZEKAPCSOLASBLOKK_H
#define FUGGORZO_OSSZEKAPCSOLASBLOKK_H

#include "jelentes.h"
#include "szerkeszto.h"

// The lossless-join section: its answer by the chase, the names in no
// component, the row that became all `a` (or the final tableau, read as a
// relation that the join of its projections grows, or the `a` cells per
// row when the tableau is too big), and with two components the reason by
// their intersection's closure.
// With a tableau small enough to show, the chase step by step after it:
// the starting tableau, each step and the final tableau. For a single
// relation, and for an input of dependencies only, one line.
void OsszekapcsolasBlokkok(Szerkeszto& sz, Jelentes const& j);

// One component that holds every name: preserving and lossless trivially.
bool EgyetlenRelacio(Jelentes const& j);

// Names but no components: an exercise on the dependencies alone (a cover,
// the keys), with no decomposition to check.
bool CsakFuggosegek(Jelentes const& j);

#endif  // FUGGORZO_OSSZEKAPCSOLASBLOKK_H
