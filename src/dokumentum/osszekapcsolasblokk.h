#ifndef FUGGORZO_OSSZEKAPCSOLASBLOKK_H
#define FUGGORZO_OSSZEKAPCSOLASBLOKK_H

#include <vector>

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

// The tableau in columns: a heading of names, a row per component (named
// as the document's components), cells `a` or `b` with the number of the
// row it came from (see Osszekapcsolas::tablo); with `illesztett`, read as
// a relation, the row its projections' join adds.
void TabloBlokk(Szerkeszto& sz, std::vector<std::vector<int>> const& tablo,
                bool illesztett, int szint, int behuzas);

// One component that holds every name: preserving and lossless trivially.
bool EgyetlenRelacio(Jelentes const& j);

// Names but no components: an exercise on the dependencies alone (a cover,
// the keys), with no decomposition to check.
bool CsakFuggosegek(Jelentes const& j);

#endif  // FUGGORZO_OSSZEKAPCSOLASBLOKK_H
