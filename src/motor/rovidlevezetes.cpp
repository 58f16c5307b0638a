#include "rovidlevezetes.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "hangolas.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Every closure here has its own start and stops at its targets: none is
// worth keeping, and none goes on past what it looks for.
OrzesHangolas SemmitNemTart() {
  OrzesHangolas h;
  h.emlekMunka = std::numeric_limits<std::size_t>::max();
  h.teljesitMunka = std::numeric_limits<std::size_t>::max();
  return h;
}

}  // namespace

RovidLevezeto::RovidLevezeto(Feladat const& f)
    : f_(f), graf_(ZarasGraf::Nevekkel(f)), zaras_(graf_, SemmitNemTart(), 0) {
  for (Jeloles* j : {&z_, &kell_, &kezdo_, &latott_})
    j->jel.assign(Ix(f.NevDb()), 0);
  hely_.assign(Ix(f.NevDb()), 0);
}

void RovidLevezeto::KezdZ(int d) {
  z_.Uj();
  for (int a : f_.Bal(d)) z_.Tesz(a);
}

// Closes Z ∩ R for component r; true if the closure reaches every name of
// `celok`.
bool RovidLevezeto::Lezar(int r, std::vector<int> const& celok) {
  std::vector<int>& kezdo = zaras_.Kezdok();
  kezdo.clear();
  kezdo_.Uj();
  for (int a : f_.Komponens(r))
    if (z_.Van(a)) {
      kezdo.push_back(a);
      kezdo_.Tesz(a);
    }
  zaras_.ZarOkokkal(celok);
  return std::all_of(celok.begin(), celok.end(),
                     [this](int t) { return zaras_.Elerte(t); });
}

// Fills in why `lepes` may add its names, from Z as it is before the step:
// read back from each name the dependency that reached it first, down to
// the names of Z ∩ R the closure started from.
void RovidLevezeto::Indokol(RovidLepes& lepes) {
  Lezar(lepes.komponens, lepes.hozzaadott);
  std::vector<int> const& elertek = zaras_.Elertek();
  for (std::size_t i = 0; i < elertek.size(); ++i)
    hely_[Ix(elertek[i])] = static_cast<int>(i);
  latott_.Uj();
  verem_.clear();
  for (int t : lepes.hozzaadott) {
    latott_.Tesz(t);
    verem_.push_back(t);
  }
  std::vector<std::pair<int, int>> hasznalt;  // (where found, dependency)
  while (!verem_.empty()) {
    int const t = verem_.back();
    verem_.pop_back();
    if (kezdo_.Van(t)) continue;
    int const ok = zaras_.Oka(t);
    hasznalt.emplace_back(hely_[Ix(t)], ok);
    for (int b : f_.Bal(ok))
      if (!latott_.Van(b)) {
        latott_.Tesz(b);
        verem_.push_back(b);
      }
  }
  // A dependency's names are found one after the other when it fires, so
  // in the order found the dependencies are in the order they apply.
  std::sort(hasznalt.begin(), hasznalt.end());
  lepes.fuggosegek.clear();
  for (auto const& [hely, ok] : hasznalt)
    if (lepes.fuggosegek.empty() || lepes.fuggosegek.back() != ok)
      lepes.fuggosegek.push_back(ok);
  lepes.forras.clear();
  for (int a : f_.Komponens(lepes.komponens))
    if (kezdo_.Van(a) && latott_.Van(a)) lepes.forras.push_back(a);
}

std::vector<RovidLepes> RovidLevezeto::Rovidit(
    int d, std::vector<Levezetes::Lepes> const& lepesek) {
  // Backwards from the right side: the step that added a name still
  // needed is kept, with just those names, and what they follow from is
  // needed in turn. Z is taken back one step at a time.
  KezdZ(d);
  for (auto const& l : lepesek)
    for (int a : l.hozzaadott) z_.Tesz(a);
  // No step adds a name of X, so X's names may be marked needed.
  kell_.Uj();
  for (int y : f_.Jobb(d)) kell_.Tesz(y);
  std::vector<RovidLepes> rovid;
  for (std::size_t i = lepesek.size(); i-- > 0;) {
    Levezetes::Lepes const& l = lepesek[i];
    for (int a : l.hozzaadott) z_.jel[Ix(a)] = 0;
    RovidLepes r{l.komponens, {}, {}, {}};
    for (int a : l.hozzaadott)
      if (kell_.Van(a)) r.hozzaadott.push_back(a);
    if (r.hozzaadott.empty()) continue;
    Indokol(r);
    for (int a : r.forras) kell_.Tesz(a);
    rovid.push_back(std::move(r));
  }
  std::reverse(rovid.begin(), rovid.end());
  while (Ritkit(d, rovid) && Megszerkeszt(d, rovid)) {
  }
  return rovid;
}

// Drops every step that can go, in order; true if one went. A step that
// cannot go now never can later: fewer steps only make Z smaller.
bool RovidLevezeto::Ritkit(int d, std::vector<RovidLepes>& lepesek) {
  bool valtozott = false;
  for (std::size_t j = 0; j < lepesek.size();) {
    if (Elhagyhato(d, lepesek, j)) {
      lepesek.erase(lepesek.begin() + static_cast<std::ptrdiff_t>(j));
      valtozott = true;
    } else {
      ++j;
    }
  }
  return valtozott;
}

// True if the steps without step j still derive d. Only the steps after j
// of a component holding one of j's names can fail: the others see the
// same Z ∩ R as before.
bool RovidLevezeto::Elhagyhato(int d, std::vector<RovidLepes> const& lepesek,
                               std::size_t j) {
  kell_.Uj();
  for (int a : lepesek[j].hozzaadott) kell_.Tesz(a);
  for (int y : f_.Jobb(d))
    if (kell_.Van(y)) return false;
  KezdZ(d);
  for (std::size_t i = 0; i < lepesek.size(); ++i) {
    if (i == j) continue;
    RovidLepes const& l = lepesek[i];
    if (i > j) {
      Futam const r = f_.Komponens(l.komponens);
      bool const erinti = std::any_of(r.begin(), r.end(),
                                      [this](int a) { return kell_.Van(a); });
      if (erinti && !Lezar(l.komponens, l.hozzaadott)) return false;
    }
    for (int a : l.hozzaadott) z_.Tesz(a);
  }
  return true;
}

// Reads the steps again backwards from the right side, as Rovidit does:
// each keeps only the names still needed (a step left with none goes),
// and why it may add them is found anew. True if a step lost a name.
bool RovidLevezeto::Megszerkeszt(int d, std::vector<RovidLepes>& lepesek) {
  KezdZ(d);
  for (auto const& l : lepesek)
    for (int a : l.hozzaadott) z_.Tesz(a);
  kell_.Uj();
  for (int y : f_.Jobb(d)) kell_.Tesz(y);
  bool valtozott = false;
  std::vector<RovidLepes> uj;
  for (std::size_t i = lepesek.size(); i-- > 0;) {
    RovidLepes& l = lepesek[i];
    for (int a : l.hozzaadott) z_.jel[Ix(a)] = 0;
    std::size_t const volt = l.hozzaadott.size();
    l.hozzaadott.erase(std::remove_if(l.hozzaadott.begin(), l.hozzaadott.end(),
                                      [this](int a) { return !kell_.Van(a); }),
                       l.hozzaadott.end());
    valtozott = valtozott || l.hozzaadott.size() != volt;
    if (l.hozzaadott.empty()) continue;
    Indokol(l);
    for (int a : l.forras) kell_.Tesz(a);
    uj.push_back(std::move(l));
  }
  std::reverse(uj.begin(), uj.end());
  lepesek = std::move(uj);
  return valtozott;
}

bool RovidLevezeto::Levezeti(int d, std::vector<RovidLepes> const& lepesek) {
  KezdZ(d);
  for (RovidLepes const& l : lepesek) {
    if (l.komponens < 0 || l.komponens >= f_.KomponensDb()) return false;
    Futam const r = f_.Komponens(l.komponens);
    for (int a : l.hozzaadott)
      if (std::find(r.begin(), r.end(), a) == r.end()) return false;
    if (!Lezar(l.komponens, l.hozzaadott)) return false;
    for (int a : l.hozzaadott) z_.Tesz(a);
  }
  Oldal const jobb = f_.Jobb(d);
  return std::all_of(jobb.begin(), jobb.end(),
                     [this](int y) { return z_.Van(y); });
}
