#include "orzobcnf.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

using Maszk = std::uint32_t;

std::size_t Ix(Maszk m) { return static_cast<std::size_t>(m); }

int Db(Maszk m) {
  int n = 0;
  for (; m != 0; m &= m - 1) ++n;
  return n;
}

class Kereso {
 public:
  Kereso(Lezaro& z, std::vector<int> const& r, Keret& k)
      : z_(z), r_(r), n_(static_cast<int>(r.size())), k_(k) {}

  OrzoBcnf Keres();

 private:
  bool Lezarasok();
  bool Rosszak();
  std::vector<Maszk> Maximalisak() const;
  bool Vesztesegmentes(std::vector<Maszk> const& d) const;
  bool Megorzo(std::vector<Maszk> const& d) const;
  bool Jo(std::vector<Maszk> const& d) const {
    return Vesztesegmentes(d) && Megorzo(d);
  }
  std::vector<int> Nevek(Maszk m) const;

  Lezaro& z_;
  std::vector<int> const& r_;
  int n_;
  Keret& k_;
  Maszk teljes_ = 0;
  std::vector<Maszk> c_;     // each subset's closure within R
  std::vector<char> rossz_;  // each subset: not in BCNF
};

bool Kereso::Lezarasok() {
  c_.assign(Ix(teljes_) + 1, 0);
  std::vector<int> s;
  for (Maszk x = 0; x <= teljes_; ++x) {
    s.clear();
    for (int i = 0; i < n_; ++i)
      if (x >> i & 1U) s.push_back(r_[static_cast<std::size_t>(i)]);
    if (!z_.Zar(s, k_)) return false;
    Maszk c = 0;
    for (int i = 0; i < n_; ++i)
      if (z_.Benne(r_[static_cast<std::size_t>(i)])) c |= Maszk{1} << i;
    c_[Ix(x)] = c;
  }
  return true;
}

// X with A in its closure and B outside it is the least set in which
// X -> A breaks BCNF; every set holding one is not in BCNF.
bool Kereso::Rosszak() {
  rossz_.assign(Ix(teljes_) + 1, 0);
  for (Maszk x = 0; x <= teljes_; ++x) {
    Maszk const c = c_[Ix(x)];
    Maszk const a = c & ~x;
    Maszk const b = teljes_ & ~c;
    if (a == 0 || b == 0) continue;
    if (!k_.Lep(static_cast<std::uint64_t>(Db(a)) * Db(b))) return false;
    for (Maszk aa = a; aa != 0; aa &= aa - 1)
      for (Maszk bb = b; bb != 0; bb &= bb - 1)
        rossz_[Ix(x | (aa & -aa) | (bb & -bb))] = 1;
  }
  if (!k_.Lep(static_cast<std::uint64_t>(n_) << n_)) return false;
  for (int i = 0; i < n_; ++i)
    for (Maszk m = 0; m <= teljes_; ++m)
      if (m >> i & 1U) rossz_[Ix(m)] |= rossz_[Ix(m ^ (Maszk{1} << i))];
  return true;
}

std::vector<Maszk> Kereso::Maximalisak() const {
  std::vector<Maszk> m;
  for (Maszk y = 0; y <= teljes_; ++y) {
    if (rossz_[Ix(y)]) continue;
    bool maximalis = true;
    for (int i = 0; i < n_ && maximalis; ++i)
      if (!(y >> i & 1U) && !rossz_[Ix(y | Maszk{1} << i)]) maximalis = false;
    if (maximalis) m.push_back(y);
  }
  return m;
}

// The chase with every dependency of the projection: two rows that agree
// on X agree on X's closure. Symbol 0 is `a`; a row's other symbols are
// its own until made equal to another's.
bool Kereso::Vesztesegmentes(std::vector<Maszk> const& d) const {
  std::size_t const sor = d.size();
  auto const nn = static_cast<std::size_t>(n_);
  std::vector<std::vector<int>> t(sor);
  for (std::size_t i = 0; i < sor; ++i) {
    t[i].assign(nn, 0);
    for (std::size_t j = 0; j < nn; ++j)
      if (!(d[i] >> j & 1U)) t[i][j] = static_cast<int>(1 + i * nn + j);
  }
  bool valtozott = true;
  while (valtozott) {
    valtozott = false;
    for (std::size_t i = 0; i < sor; ++i)
      for (std::size_t j = i + 1; j < sor; ++j) {
        Maszk egyezik = 0;
        for (std::size_t o = 0; o < nn; ++o)
          if (t[i][o] == t[j][o]) egyezik |= Maszk{1} << o;
        Maszk const uj = c_[Ix(egyezik)] & ~egyezik;
        for (std::size_t o = 0; o < nn; ++o) {
          if (!(uj >> o & 1U)) continue;
          int const cel = std::min(t[i][o], t[j][o]);
          int const regi = std::max(t[i][o], t[j][o]);
          for (std::size_t s = 0; s < sor; ++s)
            if (t[s][o] == regi) t[s][o] = cel;
          valtozott = true;
        }
      }
  }
  return std::any_of(t.begin(), t.end(), [](std::vector<int> const& s) {
    return std::all_of(s.begin(), s.end(), [](int x) { return x == 0; });
  });
}

// Every subset's closure is reached through the parts' projections.
bool Kereso::Megorzo(std::vector<Maszk> const& d) const {
  for (Maszk x = 0; x <= teljes_; ++x) {
    Maszk z = x;
    Maszk elozo = 0;
    do {  // at least once: the empty set's closure may hold names
      elozo = z;
      for (Maszk ri : d) z |= c_[Ix(z & ri)] & ri;
    } while (z != elozo);
    if (z != c_[Ix(x)]) return false;
  }
  return true;
}

std::vector<int> Kereso::Nevek(Maszk m) const {
  std::vector<int> v;
  for (int i = 0; i < n_; ++i)
    if (m >> i & 1U) v.push_back(r_[static_cast<std::size_t>(i)]);
  return v;
}

OrzoBcnf Kereso::Keres() {
  OrzoBcnf o;
  if (n_ > kKisHalmaz) {
    k_.Lep(UINT64_MAX);  // runs out: the budget is what it lacks
    return o;
  }
  teljes_ = n_ == 0 ? 0 : (Maszk{1} << n_) - 1;
  if (!k_.Lep(std::uint64_t{1} << n_) || !Lezarasok() || !Rosszak()) return o;
  std::vector<Maszk> d = Maximalisak();
  // Each check is polynomial in the parts and linear in the subsets.
  std::uint64_t const ellenorzes =
      (std::uint64_t{1} << n_) * (d.size() + 1) * static_cast<unsigned>(n_ + 1);
  if (!k_.Lep(ellenorzes)) return o;
  o.van = Jo(d);
  if (!*o.van) return o;
  std::vector<Maszk> sorrend = d;
  std::stable_sort(sorrend.begin(), sorrend.end(),
                   [](Maszk x, Maszk y) { return Db(x) < Db(y); });
  for (Maszk m : sorrend) {
    if (d.size() == 1) break;
    if (!k_.Lep(ellenorzes)) return {};
    std::vector<Maszk> nelkule;
    for (Maszk x : d)
      if (x != m) nelkule.push_back(x);
    if (Jo(nelkule)) d = std::move(nelkule);
  }
  for (Maszk m : d) o.komponensek.push_back(Nevek(m));
  std::sort(o.komponensek.begin(), o.komponensek.end());
  return o;
}

}  // namespace

OrzoBcnf OrzoBcnfKeres(Lezaro& z, std::vector<int> const& r, Keret& k) {
  return Kereso(z, r, k).Keres();
}
