#include "bcnfpoli.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "tartalmazas.h"

FdLista EgyesevelFd(Feladat const& f) {
  FdLista g(f.NevDb());
  std::vector<char> balban(static_cast<std::size_t>(f.NevDb()), 0);
  std::vector<int> bal;
  for (int d = 0; d < f.FuggosegDb(); ++d) {
    bal.assign(f.Bal(d).begin(), f.Bal(d).end());
    for (int a : bal) balban[static_cast<std::size_t>(a)] = 1;
    for (int a : f.Jobb(d))
      if (!balban[static_cast<std::size_t>(a)]) g.Hozzaad(bal, a);
    for (int a : bal) balban[static_cast<std::size_t>(a)] = 0;
  }
  return g;
}

std::uint64_t PoliKeret(std::uint64_t munka) {
  std::uint64_t const ossz = munka > UINT64_MAX / 8 ? UINT64_MAX : 8 * munka;
  return std::max<std::uint64_t>(ossz, kPoliAlsoKeret);
}

PoliBcnf::PoliBcnf(Feladat const& f, std::uint64_t keret)
    : f_(f), keret_(keret), k_(keret, keret) {}

Lezaro& PoliBcnf::Z() {
  if (!z_) {
    g_.emplace(EgyesevelFd(f_));
    z_.emplace(*g_);
  }
  return *z_;
}

bool PoliBcnf::Kovet(std::vector<int> const& y, int a, int b) {
  s_.clear();
  for (int c : y)
    if (c != a && c != b) s_.push_back(c);
  return Kovet(a);
}

// Every closure on the one piece: once it runs out, every closure fails,
// and the callers give up.
bool PoliBcnf::Kovet(int a) {
  Lezaro& z = Z();
  return z.Zar(s_, k_, a) && z.Benne(a);
}

std::optional<bool> PoliBcnf::ParMentes(std::vector<int> const& y) {
  for (int a : y) {
    if (!Kovet(y, a, -1)) continue;  // then no B gives a pair either
    for (int b : y)
      if (b != a && Kovet(y, a, b)) return false;
  }
  if (k_.Elfogyott()) return std::nullopt;
  return true;
}

// A name A with no B once stays so as Y shrinks (the closures only lose
// names), and after A's own pass none of its B is left: one sweep over
// the names leaves Y with no pair.
int PoliBcnf::Szukit(std::vector<int>& y) {
  std::size_t const n = y.size();
  std::vector<char> marad(n, 1);
  auto const kivul = [&](std::size_t i, std::size_t j) {
    s_.clear();
    for (std::size_t c = 0; c < n; ++c)
      if (marad[c] && c != i && c != j) s_.push_back(y[c]);
  };
  int utolso = -1;
  for (std::size_t i = 0; i < n; ++i) {
    if (!marad[i]) continue;
    kivul(i, n);
    if (!Kovet(y[i])) continue;
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i || !marad[j]) continue;
      kivul(i, j);
      if (!Kovet(y[i])) continue;
      marad[j] = 0;
      utolso = y[i];
    }
  }
  std::size_t hova = 0;
  for (std::size_t c = 0; c < n; ++c)
    if (marad[c]) y[hova++] = y[c];
  y.resize(hova);
  return utolso;
}

std::optional<std::vector<std::vector<int>>> PoliBcnf::Bont(
    std::vector<int> const& r) {
  // Each sweep asks a closure, of about |R| names, for each pair of names,
  // and there are up to |R| sweeps: when even a 64th of that exceeds the
  // budget, it is not begun.
  auto const n = static_cast<long double>(r.size());
  if (n * n * n / 64 > static_cast<long double>(keret_)) return std::nullopt;
  std::vector<std::vector<int>> reszek;
  std::vector<int> z = r;
  while (true) {
    std::vector<int> y = z;
    int const a = Szukit(y);
    if (a < 0) break;
    reszek.push_back(std::move(y));
    z.erase(std::lower_bound(z.begin(), z.end(), a));
  }
  if (k_.Elfogyott()) return std::nullopt;
  reszek.push_back(std::move(z));
  std::vector<std::vector<int>> marad;
  for (std::size_t i : Megmaradok(reszek, f_.NevDb()))
    marad.push_back(std::move(reszek[i]));
  return marad;
}
