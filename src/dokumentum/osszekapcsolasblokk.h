#ifndef FUGGORZO_OSSZEKAPCSOLASBLOKK_H
#define FUGGORZO_OSSZEKAPCSOLASBLOKK_H

#include "jelentes.h"
#include "szerkeszto.h"

// The lossless-join section: its answer by the chase, the names in no
// component, the row that became all `a` (or the final tableau, read as a
// relation that the join of its projections grows, or the `a` cells per
// row when the tableau is too big), and with two components the reason by
// their intersection's closure.
void OsszekapcsolasBlokkok(Szerkeszto& sz, Jelentes const& j);

#endif  // FUGGORZO_OSSZEKAPCSOLASBLOKK_H
