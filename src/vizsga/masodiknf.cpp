/*
 * Splits parts that fall short of 2NF. Reszekre calls back with a part and its keys; Vag finds the
 * names outside every key that follow from a key less one name, Szukit shrinks the left side of
 * each, and names with equal left sides move out together. Running out of budget travels up as
 * nullopt to Bont, which notes it in ki_. The name lists must be sorted, as the helpers use binary
 * search.
 */
#include "masodiknf.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

#include "reszekre.h"

namespace {

bool Eleme(std::vector<int> const& v, int a) {
  return std::binary_search(v.begin(), v.end(), a);
}

// v must hold a, since the place lower_bound gives is erased as it is.
std::vector<int> Nelkul(std::vector<int> v, int a) {
  v.erase(std::lower_bound(v.begin(), v.end(), a));
  return v;
}

class Bonto {
 public:
  Bonto(KomponensElemzo& e, std::vector<Kihagyas>& ki) : e_(e), ki_(ki) {}

  std::optional<Ajanlat> Bont();

 private:
  // R's parts after one round of splits; nullopt if the budget ran out.
  std::optional<std::vector<std::vector<int>>> Vag(std::vector<int> const& r,
                                                   KulcsLista const& kulcsok);
  // The least left side within `s` from which `a` follows, in R.
  std::optional<std::vector<int>> Szukit(std::vector<int> s, int a,
                                         std::vector<int> const& r);
  std::optional<Ajanlat> Kifogyott(std::uint64_t keret) {
    ki_.push_back({Darab::kKetNf, -1, keret});
    return std::nullopt;
  }

  KomponensElemzo& e_;
  std::vector<Kihagyas>& ki_;
};

std::optional<std::vector<int>> Bonto::Szukit(std::vector<int> s, int a,
                                              std::vector<int> const& r) {
  // The walk follows a copy because s is replaced on the way. For a = 5 and 1 -> 5, {0,1,2} loses
  // 0, keeps 1 and loses 2, leaving {1}.
  std::vector<int> const sorrend = s;
  for (int b : sorrend) {
    std::vector<int> kisebb = Nelkul(s, b);
    std::optional<std::vector<int>> const z = e_.ZarasBenne(kisebb, r);
    if (!z) return std::nullopt;
    if (Eleme(*z, a)) s = std::move(kisebb);
  }
  return s;
}

std::optional<std::vector<std::vector<int>>> Bonto::Vag(
    std::vector<int> const& r, KulcsLista const& kulcsok) {
  std::vector<int> elsodleges;
  for (std::vector<int> const& k : kulcsok.kulcsok)
    elsodleges.insert(elsodleges.end(), k.begin(), k.end());
  std::sort(elsodleges.begin(), elsodleges.end());
  std::map<int, std::vector<int>> bal;  // a partly dependent name's X
  for (std::vector<int> const& k : kulcsok.kulcsok)
    for (int kk : k) {
      // Closures only grow with their start, so testing a key less one name covers its smaller
      // subsets too.
      std::vector<int> const s = Nelkul(k, kk);
      std::optional<std::vector<int>> const z = e_.ZarasBenne(s, r);
      if (!z) return std::nullopt;
      for (int a : *z)
        if (!Eleme(elsodleges, a) && !Eleme(s, a) && bal.count(a) == 0) {
          std::optional<std::vector<int>> x = Szukit(s, a, r);
          if (!x) return std::nullopt;
          bal.emplace(a, std::move(*x));
        }
    }
  // Part 0 keeps the names with no entry in `bal`, so the keys stay whole there. With key {0,1}, 1
  // -> 2 and 1 -> 3, the parts are {0,1} and {1,2,3}: the left side {1} opens a part once and both
  // names join it.
  std::vector<std::vector<int>> reszek(1);
  std::map<std::vector<int>, std::size_t> hol;
  for (int a : r) {
    auto const it = bal.find(a);
    if (it == bal.end()) {
      reszek[0].push_back(a);
      continue;
    }
    auto const [h, uj] = hol.emplace(it->second, reszek.size());
    if (uj) reszek.push_back(it->second);
    reszek[h->second].push_back(a);
  }
  for (std::vector<int>& c : reszek) std::sort(c.begin(), c.end());
  return reszek;
}

std::optional<Ajanlat> Bonto::Bont() {
  std::uint64_t keret = 0;
  std::optional<Ajanlat> a = Reszekre(
      e_, NormalForma::k2NF,
      [this](std::vector<int> const& r, KomponensVizsga const& kv)
          -> std::optional<std::vector<std::vector<int>>> {
        // Below 2NF is decided on every key: they are known.
        if (!kv.kulcsok || !kv.kulcsok->teljes) return std::nullopt;
        return Vag(r, *kv.kulcsok);
      },
      keret);
  return a ? a : Kifogyott(keret);
}

}  // namespace

std::optional<Ajanlat> KetNfBontas(KomponensElemzo& e,
                                   std::vector<Kihagyas>& ki) {
  return Bonto(e, ki).Bont();
}
