/*
 * Cuts out of a dependency list the part that bears on a name set R and renumbers it as a small
 * list of its own. The constructor builds the indexes by left and right name and the groups once.
 * Keres first gives up cheaply if the groups span too much, then walks forward from R, walks back
 * within what was reached, and picks the dependencies. The marks are members reused by the next
 * call, so once the walk has begun, both exits pass through Torol.
 */
#include "lenyegesresz.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "csoportok.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Flat per-name lists of dependencies: the names each dependency lists
// (by `nevei`) get it, in dependency order.
template <typename Nevei>
void Listaz(FdLista const& g, Nevei nevei, std::vector<std::size_t>& kezdet,
            std::vector<int>& lista) {
  // Counts go one slot to the right, so that after the partial sum the list of a runs from
  // kezdet[a] to kezdet[a + 1]. Counts 2, 0, 1 give {0,2,2,3}.
  kezdet.assign(Ix(g.NevDb()) + 1, 0);
  for (int d = 0; d < g.Db(); ++d)
    nevei(d, [&kezdet](int a) { ++kezdet[Ix(a) + 1]; });
  std::partial_sum(kezdet.begin(), kezdet.end(), kezdet.begin());
  lista.assign(kezdet.back(), 0);
  // A moving copy of the starts, so that kezdet itself stays intact while the lists are filled.
  std::vector<std::size_t> hely(kezdet.begin(), kezdet.end() - 1);
  for (int d = 0; d < g.Db(); ++d)
    nevei(d, [&](int a) { lista[hely[Ix(a)]++] = d; });
}

}  // namespace

LenyegesResz::LenyegesResz(FdLista const& g)
    : g_(g),
      elore_(Ix(g.NevDb()), 0),
      hatra_(Ix(g.NevDb()), 0),
      rben_(Ix(g.NevDb()), 0),
      helyi_(Ix(g.NevDb()), -1) {
  Listaz(
      g,
      [&g](int d, auto const& tesz) {
        for (int a : g.Bal(d)) tesz(a);
      },
      balKezdet_, balon_);
  Listaz(
      g, [&g](int d, auto const& tesz) { tesz(g.Jobb(d)); }, jobbKezdet_,
      jobbon_);
  // The graph of a left name to the right name, for the groups.
  std::vector<int> kezdet(balKezdet_.size());
  std::vector<int> cel(balon_.size());
  for (std::size_t a = 0; a < balKezdet_.size(); ++a)
    kezdet[a] = static_cast<int>(balKezdet_[a]);
  for (std::size_t i = 0; i < balon_.size(); ++i) cel[i] = g.Jobb(balon_[i]);
  int db = 0;
  csoport_ = ErosCsoportok(g.NevDb(), kezdet, cel, db);
  csoportFd_.assign(Ix(db) + 1, 0);
  for (int d = 0; d < g.Db(); ++d) {
    ++csoportFd_[Ix(csoport_[Ix(g.Jobb(d))]) + 1];
    // An empty left side has no left name and so no edge in the graph; the walks would miss it,
    // and Keres therefore declines such a list.
    uresBal_ = uresBal_ || g.Bal(d).empty();
  }
  std::partial_sum(csoportFd_.begin(), csoportFd_.end(), csoportFd_.begin());
}

std::optional<LenyegesResz::Resz> LenyegesResz::Keres(
    std::vector<int> const& r) {
  if (uresBal_ || r.empty()) return std::nullopt;
  int also = csoport_[Ix(r[0])];
  int felso = also;
  for (int a : r) {
    also = std::min(also, csoport_[Ix(a)]);
    felso = std::max(felso, csoport_[Ix(a)]);
  }
  // The number of dependencies whose right name lies in groups also..felso, as a difference of
  // prefix sums. At half of g or more no part is cut: with 10 dependencies, 5 gives nullopt and 4
  // goes on.
  std::size_t const korlat = csoportFd_[Ix(felso) + 1] - csoportFd_[Ix(also)];
  if (2 * korlat >= static_cast<std::size_t>(g_.Db()) && g_.Db() > 0)
    return std::nullopt;
  Resz resz;
  if (!Elore(r, also)) {
    Torol();
    return std::nullopt;
  }
  Hatra(r);
  std::vector<int> const fuggosegek = Fuggosegek(r, resz.nevek);
  // Names become their positions in the sorted `nevek`: with {2,5,9}, the dependency {2,5} -> 9
  // turns into {0,1} -> 2. Each name of a picked dependency is in `nevek`, so no -1 gets into the
  // new list.
  for (std::size_t i = 0; i < resz.nevek.size(); ++i)
    helyi_[Ix(resz.nevek[i])] = static_cast<int>(i);
  resz.f = FdLista(static_cast<int>(resz.nevek.size()));
  std::vector<int> bal;
  for (int d : fuggosegek) {
    bal.clear();
    for (int a : g_.Bal(d)) bal.push_back(helyi_[Ix(a)]);
    resz.f.Hozzaad(bal, helyi_[Ix(g_.Jobb(d))]);
  }
  for (int a : r) resz.r.push_back(helyi_[Ix(a)]);
  // True when the backward walk added no name beyond R itself.
  resz.sajat = hatraLista_.size() == r.size();
  for (int a : resz.nevek) helyi_[Ix(a)] = -1;
  Torol();
  return resz;
}

// The names R reaches, within the groups that can lead back to R (numbered
// `also` or more); false if that takes as long as half of g.
bool LenyegesResz::Elore(std::vector<int> const& r, int also) {
  std::size_t munka = 0;
  std::size_t const hatar =
      (static_cast<std::size_t>(g_.Db()) + balon_.size()) / 2;
  for (int a : r) {
    rben_[Ix(a)] = 1;
    elore_[Ix(a)] = 1;
    eloreLista_.push_back(a);
  }
  for (std::size_t i = 0; i < eloreLista_.size(); ++i) {
    int const a = eloreLista_[i];
    munka += 1 + balKezdet_[Ix(a) + 1] - balKezdet_[Ix(a)];
    if (munka > hatar) return false;
    for (std::size_t j = balKezdet_[Ix(a)]; j < balKezdet_[Ix(a) + 1]; ++j) {
      int const b = g_.Jobb(balon_[j]);
      if (elore_[Ix(b)] || csoport_[Ix(b)] < also) continue;
      elore_[Ix(b)] = 1;
      eloreLista_.push_back(b);
    }
  }
  return true;
}

// Of the names R reaches, those that reach R.
void LenyegesResz::Hatra(std::vector<int> const& r) {
  for (int a : r) {
    hatra_[Ix(a)] = 1;
    hatraLista_.push_back(a);
  }
  // The list doubles as the queue. Requiring the forward mark keeps only names lying on a way from
  // R back to R, where one left name is enough for a step, whatever else the left side holds.
  for (std::size_t i = 0; i < hatraLista_.size(); ++i) {
    int const b = hatraLista_[i];
    for (std::size_t j = jobbKezdet_[Ix(b)]; j < jobbKezdet_[Ix(b) + 1]; ++j) {
      for (int a : g_.Bal(jobbon_[j])) {
        if (!elore_[Ix(a)] || hatra_[Ix(a)]) continue;
        hatra_[Ix(a)] = 1;
        hatraLista_.push_back(a);
      }
    }
  }
}

// The part's dependencies, ascending, and its names (sorted) into `nevek`.
std::vector<int> LenyegesResz::Fuggosegek(std::vector<int> const& r,
                                          std::vector<int>& nevek) {
  auto const benne = [this](std::vector<char> const& jel, int d) {
    Futam const bal = g_.Bal(d);
    return std::all_of(bal.begin(), bal.end(),
                       [&jel](int a) { return jel[Ix(a)] != 0; });
  };
  std::vector<int> v;
  nevek = hatraLista_;
  // First kind: the right name and the whole left side lead back to R.
  for (int b : hatraLista_)
    for (std::size_t j = jobbKezdet_[Ix(b)]; j < jobbKezdet_[Ix(b) + 1]; ++j)
      if (benne(hatra_, jobbon_[j])) v.push_back(jobbon_[j]);
  // Second kind: the left side lies wholly in R but the right name does not lead back. That name
  // is added to `nevek`, since the backward walk did not collect it.
  for (int a : r) {
    for (std::size_t j = balKezdet_[Ix(a)]; j < balKezdet_[Ix(a) + 1]; ++j) {
      int const d = balon_[j];
      if (hatra_[Ix(g_.Jobb(d))] || !benne(rben_, d)) continue;
      v.push_back(d);
      nevek.push_back(g_.Jobb(d));
    }
  }
  std::sort(v.begin(), v.end());
  // A dependency {0,1} -> 7 with both left names in R is met once for each of them, hence the
  // repeats.
  v.erase(std::unique(v.begin(), v.end()), v.end());
  std::sort(nevek.begin(), nevek.end());
  nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
  return v;
}

void LenyegesResz::Torol() {
  // Resets just the entries that were touched, so the cost follows the walk and not the number of
  // names. The names marked in rben_ are all in eloreLista_, so one loop clears both.
  for (int a : eloreLista_) {
    elore_[Ix(a)] = 0;
    rben_[Ix(a)] = 0;
  }
  for (int a : hatraLista_) hatra_[Ix(a)] = 0;
  eloreLista_.clear();
  hatraLista_.clear();
}
