#include "bcnfbontas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "reszekre.h"

namespace {

struct Vagas {
  std::vector<int> r1, r2;
};

// The split of `r` on `s`, given `z`: the names of r in the closure of s,
// in r's order (both sorted).
Vagas Vag(std::vector<int> const& r, std::vector<int> const& s,
          std::vector<int> const& z) {
  Vagas v{z, {}};
  std::vector<int> kivul;
  std::set_difference(r.begin(), r.end(), z.begin(), z.end(),
                      std::back_inserter(kivul));
  std::set_union(s.begin(), s.end(), kivul.begin(), kivul.end(),
                 std::back_inserter(v.r2));
  return v;
}

bool Tartja(std::vector<int> const& r, Fd1 const& fd) {
  return std::binary_search(r.begin(), r.end(), fd.jobb) &&
         std::includes(r.begin(), r.end(), fd.bal.begin(), fd.bal.end());
}

// Whether every dependency of `fedes` lies inside one of the two parts.
bool Megtartja(Vagas const& v, std::vector<Fd1> const& fedes) {
  return std::all_of(fedes.begin(), fedes.end(), [&v](Fd1 const& fd) {
    return Tartja(v.r1, fd) || Tartja(v.r2, fd);
  });
}

class Bonto {
 public:
  Bonto(KomponensElemzo& e, std::vector<Kihagyas>& ki) : e_(e), ki_(ki) {}

  std::optional<Ajanlat> Bont();

 private:
  std::optional<Vagas> Valaszt(std::vector<int> const& r,
                               KomponensVizsga const& kv);
  std::optional<Vagas> Jelolt(std::vector<int> const& r,
                              std::vector<int> const& s);
  std::optional<Ajanlat> Kifogyott(std::uint64_t keret) {
    ki_.push_back({Darab::kBcnf, -1, keret});
    return std::nullopt;
  }

  KomponensElemzo& e_;
  std::vector<Kihagyas>& ki_;
};

// The split of r on s; an empty one when s is a superkey of r; nullopt if
// the closure ran out of budget.
std::optional<Vagas> Bonto::Jelolt(std::vector<int> const& r,
                                   std::vector<int> const& s) {
  std::optional<std::vector<int>> const z = e_.ZarasBenne(s, r);
  if (!z) return std::nullopt;
  if (z->size() == r.size()) return Vagas{};
  return Vag(r, s, *z);
}

std::optional<Vagas> Bonto::Valaszt(std::vector<int> const& r,
                                    KomponensVizsga const& kv) {
  if (!kv.fedes) {
    std::optional<Vagas> v = Jelolt(r, kv.sertes->bal);
    if (v && v->r1.empty()) return std::nullopt;  // cannot be: a witness
    return v;
  }
  std::optional<Vagas> elso;
  int db = 0;
  for (Fd1 const& fd : *kv.fedes) {
    std::optional<Vagas> v = Jelolt(r, fd.bal);
    if (!v) return std::nullopt;
    if (v->r1.empty()) continue;
    if (!e_.Lep(kv.fedes->size() * (1 + fd.bal.size()))) return std::nullopt;
    if (Megtartja(*v, *kv.fedes)) return v;
    if (!elso) elso = std::move(v);
    if (++db == kJeloltDb) break;
  }
  return elso;
}

std::optional<Ajanlat> Bonto::Bont() {
  std::uint64_t keret = 0;
  std::optional<Ajanlat> a = Reszekre(
      e_, NormalForma::kBCNF,
      [this](std::vector<int> const& r, KomponensVizsga const& kv)
          -> std::optional<std::vector<std::vector<int>>> {
        std::optional<Vagas> v = Valaszt(r, kv);
        if (!v) return std::nullopt;
        return std::vector<std::vector<int>>{std::move(v->r1),
                                             std::move(v->r2)};
      },
      keret);
  return a ? a : Kifogyott(keret);
}

// Tsou and Fischer's parts, each analysed on `e`; BCNF by the pair test
// (which made them) where `e` cannot tell. nullopt when its own budget ran out.
std::optional<Ajanlat> PolinomialisBontas(KomponensElemzo& e, PoliBcnf& poli,
                                          std::uint64_t keret) {
  std::vector<int> u(static_cast<std::size_t>(e.NevDb()));
  for (std::size_t a = 0; a < u.size(); ++a) u[a] = static_cast<int>(a);
  std::optional<std::vector<std::vector<int>>> reszek = poli.Bont(u);
  if (!reszek) return std::nullopt;
  Ajanlat a;
  a.polinomialis = keret;
  a.komponensek = std::move(*reszek);
  for (std::vector<int> const& r : a.komponensek) {
    std::vector<Kihagyas> sajat;
    KomponensVizsga kv = e.Komponens(0, r, sajat);
    // Every part came out of the pair test without a pair.
    if (!kv.normalForma) kv.normalForma = NormalForma::kBCNF;
    a.vizsgak.push_back(std::move(kv));
  }
  return a;
}

}  // namespace

std::optional<Ajanlat> BcnfBontas(KomponensElemzo& e, std::vector<Kihagyas>& ki,
                                  PoliBcnf* poli) {
  std::vector<Kihagyas> sajat;
  std::optional<Ajanlat> a = Bonto(e, sajat).Bont();
  if (a || poli == nullptr) {
    ki.insert(ki.end(), sajat.begin(), sajat.end());
    return a;
  }
  a = PolinomialisBontas(e, *poli, sajat.back().keret);
  if (!a) ki.push_back({Darab::kBcnf, -1, poli->Keret()});
  return a;
}
