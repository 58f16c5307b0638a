#include "vetulet.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <set>
#include <utility>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// A dependency made, or taken out to be combined, costs as much as this
// many steps: it is copied onto the heap, not just looked at.
constexpr std::uint64_t kFdAra = 8;

// The dependencies during the eliminations, on local ids: the names of R
// are 0..r-1, the names to eliminate r..n-1.
class Rezolucio {
 public:
  Rezolucio(int n, int r, Keret& k)
      : r_(r),
        k_(k),
        balban_(Ix(n)),
        jobbon_(Ix(n)),
        kiDb_(Ix(n), 0),
        beDb_(Ix(n), 0),
        kulcs_(Ix(n), 0),
        erintett_(Ix(n), 0) {}

  // Adds bal -> jobb unless a dependency with the same right name and a
  // left side within `bal` is there; drops those it makes superfluous.
  bool Hozzaad(std::vector<int> bal, int jobb) {
    std::optional<bool> const fedett = Fedett(bal, jobbon_[Ix(jobb)]);
    if (!fedett) return false;
    if (*fedett) return true;
    if (!k_.Lep(kFdAra)) return false;
    int const e = static_cast<int>(fd_.size());
    for (int a : bal) {
      balban_[Ix(a)].push_back(e);
      ++kiDb_[Ix(a)];
      Erint(a);
    }
    jobbon_[Ix(jobb)].push_back(e);
    ++beDb_[Ix(jobb)];
    Erint(jobb);
    fd_.push_back({std::move(bal), jobb, true});
    return true;
  }

  // Eliminates every name outside R, fewest combinations first.
  bool Kikuszobol() {
    int const n = static_cast<int>(kiDb_.size());
    if (!k_.Lep(static_cast<std::uint64_t>(n - r_))) return false;
    for (int b = r_; b < n; ++b) sor_.insert({Koltseg(b), b});
    std::fill(erintett_.begin(), erintett_.end(), 0);
    erintettek_.clear();
    while (!sor_.empty()) {
      int const b = sor_.begin()->second;
      sor_.erase(sor_.begin());
      kulcs_[Ix(b)] = -1;
      if (!Kikuszob(b) || !k_.Lep(erintettek_.size())) return false;
      for (int a : erintettek_) {
        erintett_[Ix(a)] = 0;
        if (a < r_ || kulcs_[Ix(a)] < 0) continue;
        sor_.erase({kulcs_[Ix(a)], a});
        sor_.insert({Koltseg(a), a});
      }
      erintettek_.clear();
    }
    return true;
  }

  // What is left, in the order made.
  FdLista Eredmeny() const {
    FdLista g(r_);
    for (Fd const& f : fd_)
      if (f.el) g.Hozzaad(f.bal, f.jobb);
    return g;
  }

 private:
  struct Fd {
    std::vector<int> bal;
    int jobb;
    bool el;
  };

  // Whether a dependency of `lista` (those with the same right name) has
  // its left side within `bal`; those whose left side holds `bal` go.
  // The list loses the ones gone on the way. nullopt if the budget ran out.
  std::optional<bool> Fedett(std::vector<int> const& bal,
                             std::vector<int>& lista) {
    std::size_t marad = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
      int const e = lista[i];
      Fd const& f = fd_[Ix(e)];
      if (!k_.Lep(1)) return std::nullopt;
      if (!f.el) continue;
      lista[marad++] = e;
      if (!k_.Lep(f.bal.size() + bal.size())) return std::nullopt;
      if (std::includes(bal.begin(), bal.end(), f.bal.begin(), f.bal.end())) {
        lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(marad),
                    lista.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return true;
      }
      if (std::includes(f.bal.begin(), f.bal.end(), bal.begin(), bal.end()))
        Torol(e);
    }
    lista.resize(marad);
    return false;
  }

  std::int64_t Koltseg(int b) {
    kulcs_[Ix(b)] = static_cast<std::int64_t>(beDb_[Ix(b)]) * kiDb_[Ix(b)];
    return kulcs_[Ix(b)];
  }

  void Erint(int a) {
    if (erintett_[Ix(a)]) return;
    erintett_[Ix(a)] = 1;
    erintettek_.push_back(a);
  }

  void Torol(int e) {
    Fd& f = fd_[Ix(e)];
    f.el = false;
    for (int a : f.bal) {
      --kiDb_[Ix(a)];
      Erint(a);
    }
    --beDb_[Ix(f.jobb)];
    Erint(f.jobb);
  }

  // The dependencies of `lista` still there, taken out.
  std::vector<Fd> Kivesz(std::vector<int> const& lista) {
    std::vector<Fd> v;
    for (int e : lista) {
      if (!fd_[Ix(e)].el) continue;
      v.push_back(fd_[Ix(e)]);
      Torol(e);
    }
    return v;
  }

  // The dependencies with `b` on the right, and with `b` on the left, as
  // copies: making new ones moves the stored ones.
  bool Kikuszob(int b) {
    if (!k_.Lep(1 + kFdAra * (jobbon_[Ix(b)].size() + balban_[Ix(b)].size())))
      return false;
    std::vector<Fd> const be = Kivesz(jobbon_[Ix(b)]);
    std::vector<Fd> const ki = Kivesz(balban_[Ix(b)]);
    jobbon_[Ix(b)].clear();
    balban_[Ix(b)].clear();
    std::vector<int> bal;
    for (Fd const& fx : be) {
      for (Fd const& fw : ki) {
        if (!k_.Lep(1 + fx.bal.size() + fw.bal.size())) return false;
        bal.clear();
        std::set_union(fx.bal.begin(), fx.bal.end(), fw.bal.begin(),
                       fw.bal.end(), std::back_inserter(bal));
        bal.erase(std::find(bal.begin(), bal.end(), b));
        if (std::binary_search(bal.begin(), bal.end(), fw.jobb)) continue;
        if (!Hozzaad(bal, fw.jobb)) return false;
      }
    }
    return true;
  }

  int r_;
  Keret& k_;
  std::vector<Fd> fd_;
  std::vector<std::vector<int>> balban_, jobbon_;  // per name, made ever
  std::vector<int> kiDb_, beDb_;                   // per name, still there
  std::vector<std::int64_t>
      kulcs_;  // per name, its place in sor_; -1 once gone
  std::set<std::pair<std::int64_t, int>> sor_;
  std::vector<char> erintett_;
  std::vector<int> erintettek_;
};

}  // namespace

Vetito::Vetito(FdLista const& g, Lezaro& z)
    : g_(g), z_(z), helyi_(Ix(g.NevDb()), -1) {}

std::optional<FdLista> Vetito::Vetulet(std::vector<int> const& r, Keret& k) {
  if (!z_.ZarJegyezve(r, k)) return std::nullopt;
  std::vector<int> const nevek = z_.Elert();
  std::vector<int> const tuzelt = z_.Tuzeltek();
  int n = 0;
  for (int a : r) helyi_[Ix(a)] = n++;
  for (int a : nevek)
    if (helyi_[Ix(a)] < 0) helyi_[Ix(a)] = n++;
  Rezolucio rez(n, static_cast<int>(r.size()), k);
  bool jo = true;
  std::vector<int> bal;
  for (std::size_t i = 0; jo && i < tuzelt.size(); ++i) {
    int const d = tuzelt[i];
    bal.clear();
    for (int a : g_.Bal(d)) bal.push_back(helyi_[Ix(a)]);
    std::sort(bal.begin(), bal.end());
    jo = rez.Hozzaad(bal, helyi_[Ix(g_.Jobb(d))]);
  }
  for (int a : nevek) helyi_[Ix(a)] = -1;
  if (!jo || !rez.Kikuszobol()) return std::nullopt;
  return rez.Eredmeny();
}
