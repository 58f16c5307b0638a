/*
 * Works through a stack of name sets that starts with the full schema. A set that reaches the
 * target form moves with its analyses into two parallel lists; any other is replaced by its parts.
 * Redundant sets are dropped only at the end.
 */
#include "reszekre.h"

#include <cstddef>
#include <utility>

#include "tartalmazas.h"

std::optional<Ajanlat> Reszekre(KomponensElemzo& e, NormalForma cel,
                                Vago const& vag, std::uint64_t& kifogyott) {
  std::vector<std::vector<int>> reszek;
  std::vector<KomponensVizsga> vizsgak;
  std::vector<std::vector<int>> verem(
      1, std::vector<int>(static_cast<std::size_t>(e.NevDb())));
  for (std::size_t a = 0; a < verem[0].size(); ++a)
    verem[0][a] = static_cast<int>(a);
  while (!verem.empty()) {
    std::vector<int> r = std::move(verem.back());
    verem.pop_back();
    std::vector<Kihagyas> sajat;
    KomponensVizsga kv = e.Komponens(0, r, sajat);
    if (!kv.normalForma) {
      // back() needs an entry, so this relies on Komponens recording an omission whenever it
      // leaves the form unset.
      kifogyott = sajat.back().keret;
      return std::nullopt;
    }
    if (*kv.normalForma >= cel) {
      reszek.push_back(std::move(r));
      vizsgak.push_back(std::move(kv));
      continue;
    }
    std::optional<std::vector<std::vector<int>>> v = vag(r, kv);
    if (!v) {
      kifogyott = e.Hatar();
      return std::nullopt;
    }
    // Pushed in reverse, so the first part is popped next.
    for (auto it = v->rbegin(); it != v->rend(); ++it)
      verem.push_back(std::move(*it));
  }
  Ajanlat a;
  for (std::size_t i : Megmaradok(reszek, e.NevDb())) {
    a.komponensek.push_back(std::move(reszek[i]));
    a.vizsgak.push_back(std::move(vizsgak[i]));
  }
  return a;
}
