/*
 * Runs the chase directly on a table of integer symbols and records each merge as a step. The
 * constructor lays out the starting tableau; sweeps over the dependencies then group rows by their
 * left-side symbols and unify right-side columns until a sweep changes nothing. A counter shared
 * by the column and dependency stamps decides which dependencies are looked at again. Each step
 * removes at least one symbol from a column, so the sweeps end.
 */
#include "kergesnaplo.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

std::vector<int> Oldal(std::vector<int> const& v,
                       std::vector<int> const& kezdet, int d) {
  return {v.begin() + kezdet[Ix(d)], v.begin() + kezdet[Ix(d) + 1]};
}

class Naplozo {
 public:
  explicit Naplozo(KergesAlak const& f)
      : f_(f),
        m_(static_cast<int>(f.komponensek.size())),
        valtozas_(Ix(f.nevDb), 1),
        latott_(Ix(f.FuggosegDb()), 0) {
    n_.tablo.assign(Ix(m_), std::vector<int>(Ix(f.nevDb)));
    for (int r = 0; r < m_; ++r) {
      // 0 is kept for `a`, so row r's own `b` is r + 1: with three names, row 0 on names 0 and 2
      // starts as 0, 1, 0.
      std::fill(n_.tablo[Ix(r)].begin(), n_.tablo[Ix(r)].end(), r + 1);
      for (int c : f.komponensek[Ix(r)]) n_.tablo[Ix(r)][Ix(c)] = 0;
    }
  }

  KergesNaplo Fut() && {
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (int d = 0; d < f_.FuggosegDb(); ++d)
        if (Esedekes(d)) valtozott = Alkalmaz(d) || valtozott;
    }
    return std::move(n_);
  }

 private:
  // Whether a column of d's left side changed since d was last applied
  // (an empty left side: only the first time).
  bool Esedekes(int d) {
    bool esedekes = latott_[Ix(d)] == 0;
    for (int k = f_.balKezdet[Ix(d)]; k < f_.balKezdet[Ix(d) + 1]; ++k)
      esedekes = esedekes || valtozas_[Ix(f_.bal[Ix(k)])] > latott_[Ix(d)];
    // Stamped before the merges, so a merge in one of d's own left columns gets a later stamp and
    // makes d due again: looked at 2, column changed at 3.
    latott_[Ix(d)] = ++ora_;
    return esedekes;
  }

  // Orders rows by their symbols on d's left side. With an empty left side no row is smaller, so
  // all rows form one group.
  bool Kisebb(int d, int p, int q) const {
    for (int k = f_.balKezdet[Ix(d)]; k < f_.balKezdet[Ix(d) + 1]; ++k) {
      int const c = f_.bal[Ix(k)];
      int const x = n_.tablo[Ix(p)][Ix(c)];
      int const y = n_.tablo[Ix(q)][Ix(c)];
      if (x != y) return x < y;
    }
    return false;
  }

  bool Alkalmaz(int d) {
    std::vector<int> rend(Ix(m_));
    std::iota(rend.begin(), rend.end(), 0);
    std::stable_sort(rend.begin(), rend.end(),
                     [&](int p, int q) { return Kisebb(d, p, q); });
    std::vector<std::vector<int>> csoportok;
    for (std::size_t i = 0; i < rend.size(); ++i) {
      // In sorted order a row that is not above its predecessor equals it on the left side, so it
      // joins the same group.
      if (i == 0 || Kisebb(d, rend[i - 1], rend[i])) csoportok.emplace_back();
      csoportok.back().push_back(rend[i]);
    }
    // Groups by their first row; each already ascending (a stable sort).
    std::sort(csoportok.begin(), csoportok.end());
    bool valtozott = false;
    for (std::vector<int> const& cs : csoportok) {
      if (cs.size() < 2) continue;
      for (int k = f_.jobbKezdet[Ix(d)]; k < f_.jobbKezdet[Ix(d) + 1]; ++k)
        valtozott = Egyesit(d, cs, f_.jobb[Ix(k)]) || valtozott;
    }
    return valtozott;
  }

  // The group's rows made to agree in column y.
  bool Egyesit(int d, std::vector<int> const& cs, int y) {
    std::vector<int> jelek;
    jelek.reserve(cs.size());
    for (int r : cs) jelek.push_back(n_.tablo[Ix(r)][Ix(y)]);
    std::sort(jelek.begin(), jelek.end());
    jelek.erase(std::unique(jelek.begin(), jelek.end()), jelek.end());
    // Symbols 0, 3, 5 leave `uj` 0 and `regi` 3, 5; a group already in agreement records no step.
    if (jelek.size() < 2) return false;
    int const uj = jelek.front();  // `a` is 0, below every `b`
    jelek.erase(jelek.begin());
    for (std::vector<int>& sor : n_.tablo)
      if (std::binary_search(jelek.begin(), jelek.end(), sor[Ix(y)]))
        sor[Ix(y)] = uj;
    valtozas_[Ix(y)] = ++ora_;
    n_.lepesek.push_back({d, Oldal(f_.bal, f_.balKezdet, d),
                          Oldal(f_.jobb, f_.jobbKezdet, d), cs, y,
                          std::move(jelek), uj});
    return true;
  }

  KergesAlak const& f_;
  int m_;
  KergesNaplo n_;
  std::vector<long long> valtozas_;  // by column: when it last changed
  std::vector<long long> latott_;    // by dependency: when last applied
  long long ora_ = 1;
};

}  // namespace

KergesNaplo NaplozottKerges(KergesAlak const& f) { return Naplozo(f).Fut(); }
