#ifndef FUGGORZO_FUGGOSEGBLOKK_H
#define FUGGORZO_FUGGOSEGBLOKK_H

#include <vector>

#include "jelentes.h"
#include "szerkeszto.h"

// One dependency of the report's list, as an item numbered by its position
// and the lines under it: kept (trivially, inside a component, or through
// steps with why each step may add its names) or lost, with the sweeps'
// final Z, the names missing and a counterexample of two rows. With `nyom`
// every step of the sweeps instead of the short derivation. A short
// derivation's steps each show Z after them; a counterexample's two rows
// are shown projected onto each of `komponensek` as well.
void FuggosegBlokk(Szerkeszto& sz, Jelentes::Fuggoseg const& f,
                   std::vector<Jelentes::Komponens> const& komponensek,
                   bool nyom);

// The s-th component (from 0) of the document's components, after the
// article the language puts before it ("az R1" in Hungarian).
void NevelovelKomponens(Szerkeszto& sz, int r);

// Two rows over every name of the document, as a table: a heading of the
// names, t1 all 1 and t2 1 on `egyenlo` (ids, ascending) and 2 elsewhere.
void KetSorTabla(Szerkeszto& sz, std::vector<int> const& egyenlo, int szint,
                 int behuzas);

// " (line 4)" / " (4. sor)": where a component or a dependency was read.
void SorHivatkozas(Szerkeszto& sz, int sor);

#endif  // FUGGORZO_FUGGOSEGBLOKK_H
