#ifndef FUGGORZO_KEPBLOKK_H
#define FUGGORZO_KEPBLOKK_H

#include <string_view>
#include <vector>

#include "jelentes.h"
#include "szerkeszto.h"

// The words of the page's picture of a decomposition: a grid with a row
// per component and a column per name, the selected dependency on it, a
// kept one's derivation step by step, a lost one's final Z and its
// counterexample per component and in the join. The page lays the picture
// out; what it says is built here, each sentence one line (a block of
// level 0) for a Rajzolo that writes it as text.

// A label of the picture, under the name the page reads it by.
struct KepFelirat {
  std::string_view kulcs;
  Szo szo;
};

// Every label, in a fixed order.
std::vector<KepFelirat> const& KepFeliratok();

// The selected dependency: "In the picture: 3. A -> B (LOST)".
void KepKivalasztott(Szerkeszto& sz, Jelentes::Fuggoseg const& f);
// No dependency to show.
void KepNincsFuggoseg(Szerkeszto& sz);
// Why the grid shows only part of a large input (`nevDb` names,
// `komponensDb` components): the names and components the dependency
// involves, or (`erintett` false) the first ones. "{n}" and "{k}" stand
// for how many names and components the page shows.
void KepSzukites(Szerkeszto& sz, long long nevDb, long long komponensDb,
                 bool erintett);
// A kept one's derivation of `n` steps: where it starts (Z = X).
void KepKezdoLepes(Szerkeszto& sz, long long n, std::vector<int> const& bal);
// Step `i` of `n`: component `komponens` (from 0) adds `hozzaadott`; the
// last says that Y lies in Z.
void KepLepes(Szerkeszto& sz, long long i, long long n, int komponens,
              std::vector<int> const& hozzaadott);
// The label of step `i`'s component row.
void KepSorLepes(Szerkeszto& sz, int komponens, long long i);
// Z as it stands (ids in id order).
void KepZ(Szerkeszto& sz, std::vector<int> const& z);
// Why a kept one without steps takes none; false when it needs steps.
bool KepLepesNelkul(Szerkeszto& sz, Jelentes::Fuggoseg const& f);
// A lost one's final Z (id order) and the names it misses.
void KepVegsoZ(Szerkeszto& sz, std::vector<int> const& z,
               std::vector<int> const& hianyzo);
// What the counterexample's two rows show in the join.
void KepSerti(Szerkeszto& sz, Jelentes::Fuggoseg const& f);

#endif  // FUGGORZO_KEPBLOKK_H
