/*
 * Builds the graph that a closure runs on, in one of two layouts. With one node per name, the
 * sides are taken as given. With groups, three steps depend on their order: names are grouped,
 * dependencies are rewritten on the groups, and a closure then runs on the half-finished graph to
 * find what follows from nothing. Those groups are marked and the counts of needed left groups
 * lowered to match.
 */
#include "zarasgraf.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "csoportok.h"
#include "hangolas.h"
#include "zaras.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

ZarasGraf ZarasGraf::Csoportokkal(Feladat const& f) {
  ZarasGraf g;
  g.ErosCsoportok(f);
  g.CsoportFuggosegek(f);
  g.UresBalZarasa();
  return g;
}

ZarasGraf ZarasGraf::Nevekkel(int nevDb, std::vector<Futam> const& bal,
                              std::vector<Futam> const& jobb) {
  return NevenkentiGraf(
      nevDb, static_cast<int>(bal.size()), [&](int d) { return bal[Ix(d)]; },
      [&](int d) { return jobb[Ix(d)]; });
}

ZarasGraf ZarasGraf::Nevekkel(Feladat const& f) {
  return NevenkentiGraf(
      f.NevDb(), f.FuggosegDb(), [&](int d) { return f.Bal(d); },
      [&](int d) { return f.Jobb(d); });
}

template <typename Bal, typename Jobb>
ZarasGraf ZarasGraf::NevenkentiGraf(int nevDb, int fDb, Bal bal, Jobb jobb) {
  ZarasGraf g;
  g.db_ = Ix(nevDb);
  g.csoport_.resize(g.db_);
  for (std::size_t a = 0; a < g.db_; ++a) g.csoport_[a] = static_cast<int>(a);
  for (int d = 0; d < fDb; ++d) {
    g.balCsop_.Felvesz(bal(d));
    g.jobbCsop_.Felvesz(jobb(d));
    g.szukseges_.push_back(static_cast<int>(bal(d).size()));
    if (bal(d).empty()) g.azonnal_.push_back(d);
  }
  g.elofordul_ = g.balCsop_.Megfordit(g.db_);
  g.uresZarasban_.assign(g.db_, 0);
  return g;
}

void ZarasGraf::ErosCsoportok(Feladat const& f) {
  int const n = f.NevDb();
  // After the sums, the edges of name a stand in `cel` from kezdet[a] up to kezdet[a + 1]. With
  // three names, 0 -> 1,2 and 1 -> 0, the counts 0,2,1,0 become 0,2,3,3 and `cel` is 1,2,0.
  std::vector<int> kezdet(Ix(n) + 1, 0);
  for (int d = 0; d < f.FuggosegDb(); ++d)
    if (f.Bal(d).size() == 1)
      kezdet[Ix(f.Bal(d)[0]) + 1] += static_cast<int>(f.Jobb(d).size());
  std::partial_sum(kezdet.begin(), kezdet.end(), kezdet.begin());
  std::vector<int> hely(kezdet.begin(), kezdet.end() - 1);
  std::vector<int> cel(Ix(kezdet.back()));
  for (int d = 0; d < f.FuggosegDb(); ++d)
    if (f.Bal(d).size() == 1)
      for (int b : f.Jobb(d)) cel[Ix(hely[Ix(f.Bal(d)[0])]++)] = b;
  int db = 0;
  csoport_ = ::ErosCsoportok(n, kezdet, cel, db);
  db_ = Ix(db);
}

void ZarasGraf::CsoportFuggosegek(Feladat const& f) {
  std::vector<int> cs;
  auto kulonbozo = [&](Oldal nevek, Listak& listak) {
    cs.clear();
    for (int a : nevek) cs.push_back(Csoport(a));
    std::sort(cs.begin(), cs.end());
    cs.erase(std::unique(cs.begin(), cs.end()), cs.end());
    listak.Felvesz(cs);
  };
  for (int d = 0; d < f.FuggosegDb(); ++d) {
    kulonbozo(f.Bal(d), balCsop_);
    kulonbozo(f.Jobb(d), jobbCsop_);
  }
  elofordul_ = balCsop_.Megfordit(db_);
}

// The closure of nothing, by the closure itself on this graph as it is
// before anything is marked: each dependency needs all of its left groups,
// and those with none fire at the start.
void ZarasGraf::UresBalZarasa() {
  std::size_t const fDb = balCsop_.Darab();
  uresZarasban_.assign(db_, 0);
  szukseges_.assign(fDb, 0);
  for (std::size_t d = 0; d < fDb; ++d) {
    szukseges_[d] = static_cast<int>(balCsop_[d].size());
    if (szukseges_[d] == 0) azonnal_.push_back(static_cast<int>(d));
  }
  if (!azonnal_.empty()) {
    OrzesHangolas h;
    h.emlekMunka = std::numeric_limits<std::size_t>::max();
    Zaras z(*this, h, 0);
    z.Zar({}, nullptr);
    for (int s : z.Elertek()) uresZarasban_[Ix(s)] = 1;
    // Every right group of these is marked by now, so firing them at later starts would reach
    // nothing new.
    azonnal_.clear();
  }
  // A closure never lists a marked group as reached, so one counted here would keep its dependency
  // from ever firing. With left groups 1, 4 and 6, of which 4 is marked, the count is 2.
  for (std::size_t d = 0; d < fDb; ++d) {
    szukseges_[d] = 0;
    for (int s : balCsop_[d])
      if (!uresZarasban_[Ix(s)]) ++szukseges_[d];
  }
}
