#include "sertesek.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "keret.h"
#include "lezaras.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// R's local id of a name of R (r sorted).
int Helyi(std::vector<int> const& r, int a) {
  return static_cast<int>(std::lower_bound(r.begin(), r.end(), a) - r.begin());
}

// Whether `s` (sorted) is a proper subset of one of the keys.
bool KulcsValodiResze(std::vector<int> const& s, KulcsLista const& kulcsok) {
  return std::any_of(kulcsok.kulcsok.begin(), kulcsok.kulcsok.end(),
                     [&s](std::vector<int> const& kulcs) {
                       return s.size() < kulcs.size() &&
                              std::includes(kulcs.begin(), kulcs.end(),
                                            s.begin(), s.end());
                     });
}

}  // namespace

std::optional<SertesLista> Sertesek(KomponensVizsga const& k,
                                    std::vector<int> const& r, int hatar) {
  if (!k.normalForma) return std::nullopt;
  if (*k.normalForma == NormalForma::kBCNF) return SertesLista{};
  if (!k.fedes || !k.kulcsok || !k.kulcsok->teljes) return std::nullopt;
  // The cover's closures within R, on R's local ids: the cover holds only
  // names of R, so they are the closures under the projection.
  FdLista helyi(static_cast<int>(r.size()));
  std::vector<int> bal;
  for (Fd1 const& fd : *k.fedes) {
    bal.clear();
    for (int a : fd.bal) bal.push_back(Helyi(r, a));
    helyi.Hozzaad(bal, Helyi(r, fd.jobb));
  }
  Lezaro z(helyi);
  // Polynomial, and at most one closure per dependency of a cover already
  // made: never cut by the budget.
  std::uint64_t const vegtelenul = std::numeric_limits<std::uint64_t>::max();
  Keret vegtelen(vegtelenul, vegtelenul);
  std::vector<char> elsodleges(r.size(), 0);
  for (std::vector<int> const& kulcs : k.kulcsok->kulcsok)
    for (int a : kulcs) elsodleges[Ix(Helyi(r, a))] = 1;
  SertesLista l;
  for (int d = 0; d < helyi.Db(); ++d) {
    z.Zar(helyi.Bal(d), vegtelen);
    if (z.Elert().size() == r.size()) continue;  // a superkey
    Fd1 const& fd = (*k.fedes)[Ix(d)];
    if (static_cast<int>(l.listazott.size()) >= hatar) {
      ++l.tovabbi;
      continue;
    }
    SertoFugges s{fd.bal, fd.jobb, {}, NormalForma::kBCNF};
    for (int a : z.Elert()) s.lezaras.push_back(r[Ix(a)]);
    std::sort(s.lezaras.begin(), s.lezaras.end());
    if (!elsodleges[Ix(Helyi(r, fd.jobb))])
      s.serti = KulcsValodiResze(fd.bal, *k.kulcsok) ? NormalForma::k2NF
                                                     : NormalForma::k3NF;
    l.listazott.push_back(std::move(s));
  }
  return l;
}
