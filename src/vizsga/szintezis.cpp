/*
 * Builds a decomposition from a minimal cover and the key list: dependencies with the same left
 * side become one component, components held by others are dropped, and a key is appended when no
 * component is a superkey. Each remaining component is then analysed under its final index. A
 * missing cover or key, or a superkey test that runs out of budget, gives nullopt and an entry in
 * `ki`; an undetermined normal form is noted there too, but the proposal still stands.
 */
#include "szintezis.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

#include "tartalmazas.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// The budget recorded for the schema's piece `mi`, or 0.
std::uint64_t Kerete(Vizsga const& v, Darab mi) {
  for (Kihagyas const& h : v.kihagyasok)
    if (h.komponens < 0 && h.mi == mi) return h.keret;
  return 0;
}

// A component per left side of the cover, in order of first appearance.
std::vector<std::vector<int>> Csoportok(std::vector<Fd1> const& fedes) {
  std::map<std::vector<int>, std::size_t> hol;
  std::vector<std::vector<int>> r;
  for (Fd1 const& fd : fedes) {
    // r.size() is the index a new group would get; a left side seen before keeps its old one. So
    // {0} -> 1, {2} -> 3, {0} -> 4 give {0, 1, 4} and {2, 3}.
    auto const [it, uj] = hol.emplace(fd.bal, r.size());
    if (uj) r.push_back(fd.bal);
    r[it->second].push_back(fd.jobb);
  }
  // Right names were appended at the end, and the std::includes tests need sorted sets.
  for (std::vector<int>& c : r) std::sort(c.begin(), c.end());
  return r;
}

std::vector<std::vector<int>> Tartalmazatlanok(std::vector<std::vector<int>> r,
                                               int nevDb) {
  std::vector<std::vector<int>> marad;
  for (std::size_t i : Megmaradok(r, nevDb)) marad.push_back(std::move(r[i]));
  return marad;
}

bool Resze(std::vector<int> const& kicsi, std::vector<int> const& nagy) {
  return std::includes(nagy.begin(), nagy.end(), kicsi.begin(), kicsi.end());
}

// Whether some component is a superkey of the schema: one that holds a
// listed key is; when the list is complete no other is, else closures
// decide. nullopt if they ran out of budget.
std::optional<bool> VanSzuperkulcs(std::vector<std::vector<int>> const& r,
                                   KulcsLista const& kulcsok,
                                   KomponensElemzo& e) {
  for (std::vector<int> const& c : r)
    for (std::vector<int> const& kulcs : kulcsok.kulcsok)
      if (Resze(kulcs, c)) return true;
  if (kulcsok.teljes) return false;
  std::vector<int> u(Ix(e.NevDb()));
  for (std::size_t a = 0; a < u.size(); ++a) u[a] = static_cast<int>(a);
  for (std::vector<int> const& c : r) {
    std::optional<std::vector<int>> const z = e.ZarasBenne(c, u);
    if (!z) return std::nullopt;
    // The closure is taken within all names, so equal size means it holds every one.
    if (z->size() == u.size()) return true;
  }
  return false;
}

}  // namespace

std::vector<int> const* LegkisebbKulcs(Vizsga const& v) {
  if (!v.kulcsok || v.kulcsok->kulcsok.empty()) return nullptr;
  // The first of equally small keys wins; the pointer refers into `v` and lasts only while its key
  // list is unchanged.
  return &*std::min_element(
      v.kulcsok->kulcsok.begin(), v.kulcsok->kulcsok.end(),
      [](std::vector<int> const& x, std::vector<int> const& y) {
        return x.size() < y.size();
      });
}

std::optional<Ajanlat> Szintezis(Vizsga const& v, KomponensElemzo& e,
                                 std::vector<Kihagyas>& ki) {
  if (!v.minimalisFedes || !v.kulcsok || v.kulcsok->kulcsok.empty()) {
    // With both missing, the cover's budget is the one reported.
    ki.push_back(
        {Darab::kSzintezis, -1,
         Kerete(v, v.minimalisFedes ? Darab::kKulcsok : Darab::kFedes)});
    return std::nullopt;
  }
  Ajanlat a;
  if (e.NevDb() == 0) return a;  // nothing to hold
  a.komponensek = Tartalmazatlanok(Csoportok(*v.minimalisFedes), e.NevDb());
  std::optional<bool> const van = VanSzuperkulcs(a.komponensek, *v.kulcsok, e);
  if (!van) {
    ki.push_back({Darab::kSzintezis, -1, e.Hatar()});
    return std::nullopt;
  }
  if (!*van) {
    // Taken before the push, so it is the index the key gets.
    a.kulcsKomponens = static_cast<int>(a.komponensek.size());
    a.komponensek.push_back(*LegkisebbKulcs(v));
  }
  for (std::size_t i = 0; i < a.komponensek.size(); ++i) {
    std::vector<Kihagyas> sajat;
    a.vizsgak.push_back(
        e.Komponens(static_cast<int>(i), a.komponensek[i], sajat));
    for (Kihagyas const& h : sajat)
      if (h.mi == Darab::kNormalForma)
        ki.push_back({Darab::kSzintezisForma, h.komponens, h.keret});
  }
  return a;
}
