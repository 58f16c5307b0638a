/*
 * Enumerates keys by reduction: the full name set is shrunk to a first key, then a key is combined
 * with a dependency whose right name it holds to give a new superkey. A superkey containing a
 * known key is skipped; any other is shrunk by KulcsraSzukit and appended to the same list the
 * outer loop walks, so the search is complete once that list stops growing. The steps share one
 * Keret, and running out of it ends the search early.
 */
#include "kulcsok.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// The search's state: the keys found, the dependencies by right name, and
// a stamped mark of the superkey being looked at.
class LucchesiOsborn {
 public:
  LucchesiOsborn(FdLista const& g, int hatar, Keret& k)
      : g_(g),
        z_(g),
        hatar_(hatar),
        k_(k),
        levezetheto_(Ix(g.NevDb()), 0),
        jobbSzerint_(Ix(g.NevDb())),
        jel_(Ix(g.NevDb()), 0) {
    for (int d = 0; d < g.Db(); ++d) {
      levezetheto_[Ix(g.Jobb(d))] = 1;
      jobbSzerint_[Ix(g.Jobb(d))].push_back(d);
    }
  }

  KulcsKereses Keres() {
    std::vector<int> mind(Ix(g_.NevDb()));
    for (int a = 0; a < g_.NevDb(); ++a) mind[Ix(a)] = a;
    std::optional<std::vector<int>> elso =
        KulcsraSzukit(z_, mind, levezetheto_, k_);
    if (!elso) return {std::nullopt, KulcsVeg::kKeret};
    kulcsok_.push_back(std::move(*elso));
    KulcsVeg const veg = Bovit();
    // Sorted only now, since Bovit walks kulcsok_ by position while it grows. Keys found before an
    // early stop are still returned, with the list's flag false.
    std::sort(kulcsok_.begin(), kulcsok_.end());
    return {KulcsLista{std::move(kulcsok_), veg == KulcsVeg::kTeljes}, veg};
  }

 private:
  KulcsVeg Bovit() {
    std::vector<int> s;
    for (std::size_t i = 0; i < kulcsok_.size(); ++i) {
      // A copy, because the push_back below may reallocate kulcsok_ and leave a reference
      // dangling.
      std::vector<int> const kulcs = kulcsok_[i];
      for (int a : kulcs) {
        for (int d : jobbSzerint_[Ix(a)]) {
          Futam const bal = g_.Bal(d);
          s.clear();
          for (int b : kulcs)
            if (b != a) s.push_back(b);
          std::size_t const kozep = s.size();
          s.insert(s.end(), bal.begin(), bal.end());
          // Both halves are already sorted, so a merge is enough. Key {1,3} with a = 3 and left
          // side {0,1} gives {1 | 0,1}, merged {0,1,1}, then {0,1}.
          std::inplace_merge(s.begin(),
                             s.begin() + static_cast<std::ptrdiff_t>(kozep),
                             s.end());
          s.erase(std::unique(s.begin(), s.end()), s.end());
          if (!k_.Lep(1 + s.size())) return KulcsVeg::kKeret;
          std::optional<bool> const van = VanBenneKulcs(s);
          if (!van) return KulcsVeg::kKeret;
          if (*van) continue;
          // Tested only when another key is certain to exist, so a list of exactly `hatar` keys
          // can still be complete.
          if (static_cast<int>(kulcsok_.size()) >= hatar_)
            return KulcsVeg::kHatar;
          std::optional<std::vector<int>> uj =
              KulcsraSzukit(z_, s, levezetheto_, k_);
          if (!uj) return KulcsVeg::kKeret;
          kulcsok_.push_back(std::move(*uj));
        }
      }
    }
    return KulcsVeg::kTeljes;
  }

  // Whether a key found so far lies in `s`; nullopt if the budget ran out.
  std::optional<bool> VanBenneKulcs(std::vector<int> const& s) {
    if (++kor_ == 0) {
      std::fill(jel_.begin(), jel_.end(), 0);
      kor_ = 1;
    }
    for (int a : s) jel_[Ix(a)] = kor_;
    for (std::vector<int> const& kulcs : kulcsok_) {
      std::size_t i = 0;
      while (i < kulcs.size() && jel_[Ix(kulcs[i])] == kor_) ++i;
      if (!k_.Lep(1 + i)) return std::nullopt;
      if (i == kulcs.size()) return true;
    }
    return false;
  }

  FdLista const& g_;
  Lezaro z_;
  int hatar_;
  Keret& k_;
  std::vector<char> levezetheto_;
  std::vector<std::vector<int>> jobbSzerint_;
  std::vector<std::vector<int>> kulcsok_;
  std::vector<std::uint32_t> jel_;
  std::uint32_t kor_ = 0;
};

}  // namespace

std::optional<std::vector<int>> KulcsraSzukit(
    Lezaro& z, std::vector<int> s, std::vector<char> const& levezetheto,
    Keret& k) {
  std::vector<int> nelkule;
  for (std::size_t i = 0; i < s.size();) {
    int const a = s[i];
    if (!levezetheto[Ix(a)]) {
      ++i;
      continue;
    }
    nelkule.assign(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(i));
    nelkule.insert(nelkule.end(),
                   s.begin() + static_cast<std::ptrdiff_t>(i) + 1, s.end());
    if (!z.Zar(nelkule, k, a)) return std::nullopt;
    // Dropping a keeps s a superkey, and i then already points at the next name. One pass is
    // enough: a name that does not follow from a larger set does not follow from a smaller one.
    if (z.Benne(a))
      s.swap(nelkule);
    else
      ++i;
  }
  return s;
}

KulcsKereses Kulcsok(FdLista const& g, int hatar, Keret& k) {
  return LucchesiOsborn(g, hatar, k).Keres();
}
