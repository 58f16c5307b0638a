/*
 * Derives the closure of a name set and records the steps that led there. Szamlalo counts the
 * missing left names of each dependency, and z_ is both the closure in the order reached and the
 * queue being read. Fut uses up the counters and marks, so an instance serves one run.
 */
#include "lezarasut.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Per name, the dependencies with it on their left side, in order.
std::vector<std::vector<int>> Elofordulasok(Feladat const& f) {
  std::vector<std::vector<int>> v(Ix(f.NevDb()));
  for (int d = 0; d < f.FuggosegDb(); ++d)
    for (int a : f.Bal(d)) v[Ix(a)].push_back(d);
  return v;
}

class Szamlalo {
 public:
  explicit Szamlalo(Feladat const& f)
      : f_(f),
        elofordul_(Elofordulasok(f)),
        benne_(Ix(f.NevDb()), 0),
        hiany_(Ix(f.FuggosegDb())) {
    for (int d = 0; d < f.FuggosegDb(); ++d)
      hiany_[Ix(d)] = static_cast<int>(f.Bal(d).size());
  }

  LezarasUt Fut(std::vector<int> const& x) {
    LezarasUt ut;
    ut.kezdet = x;
    for (int a : x) Tesz(a);
    // With no left name, nothing would ever lower these counters to zero, so they fire before the
    // queue is read.
    for (int d = 0; d < f_.FuggosegDb(); ++d)
      if (hiany_[Ix(d)] == 0) Tuzel(d, ut);
    // The list grows while it is read: no range-based loop.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < z_.size(); ++i)
      for (int d : elofordul_[Ix(z_[i])])
        if (--hiany_[Ix(d)] == 0) Tuzel(d, ut);
    ut.lezaras = z_;
    std::sort(ut.lezaras.begin(), ut.lezaras.end());
    return ut;
  }

 private:
  bool Tesz(int a) {
    if (benne_[Ix(a)]) return false;
    benne_[Ix(a)] = 1;
    z_.push_back(a);
    return true;
  }

  void Tuzel(int d, LezarasUt& ut) {
    LezarasLepes l{d, f_.FuggosegSor(d), {}, {}, {}};
    for (int a : f_.Jobb(d))
      if (Tesz(a)) l.uj.push_back(a);
    // A dependency that adds nothing is no step. From {0} with 0 -> 1,2 and 1 -> 2, the first
    // gives a step with new names 1 and 2, the second none.
    if (l.uj.empty()) return;
    l.bal = f_.BalMasolat(d);
    l.jobb = f_.JobbMasolat(d);
    ut.lepesek.push_back(std::move(l));
  }

  Feladat const& f_;
  std::vector<std::vector<int>> const elofordul_;
  std::vector<char> benne_;
  std::vector<int> hiany_;
  std::vector<int> z_;
};

}  // namespace

LezarasUt LezarasLevezet(Feladat const& f, std::vector<int> x) {
  std::sort(x.begin(), x.end());
  x.erase(std::unique(x.begin(), x.end()), x.end());
  return Szamlalo(f).Fut(x);
}
