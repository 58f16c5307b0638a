/*
 * Turns an outline, whose dependencies and components hold indexes into `nevek`, into input text
 * or into a Feladat over named sets. In both, an empty `felbontas` stands for one component with
 * all the names.
 */
#include "feladatvaz.h"

#include <cstddef>
#include <utility>

#include "fugghalmaz.h"
#include "halmaz.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

std::string Lista(FeladatVaz const& v, std::vector<int> const& ids) {
  std::string s;
  for (std::size_t i = 0; i < ids.size(); ++i)
    s += (i ? "," : "") + v.nevek[Ix(ids[i])];
  return s;
}

std::vector<int> Mind(FeladatVaz const& v) {
  std::vector<int> u;
  for (std::size_t i = 0; i < v.nevek.size(); ++i)
    u.push_back(static_cast<int>(i));
  return u;
}

Halmaz Halmazba(FeladatVaz const& v, std::vector<int> const& ids) {
  Halmaz h;
  for (int a : ids) h.Hozzaad(v.nevek[Ix(a)]);
  return h;
}

}  // namespace

// Names A, B, C with A -> BC and no decomposition give "A,B,C", a blank line, then "A->B,C".
std::string BemenetSzoveg(FeladatVaz const& v) {
  std::string s;
  if (v.felbontas.empty()) s += Lista(v, Mind(v)) + "\n";
  for (auto const& r : v.felbontas) s += Lista(v, r) + "\n";
  s += "\n";
  for (auto const& d : v.fuggosegek)
    s += Lista(v, d.bal) + "->" + Lista(v, d.jobb) + "\n";
  return s;
}

std::vector<std::string> BetuNevek(int db) {
  std::vector<std::string> v;
  // Stops at Z: a `db` of 30 gives 26 names, zero or less gives none.
  for (int i = 0; i < db && i < 26; ++i)
    v.emplace_back(1, static_cast<char>('A' + i));
  return v;
}

struct VazNezet::Tarolo {
  std::vector<Halmaz> komponensek;
  FuggosegiHalmaz fuggosegek;
  std::vector<std::string> sorrend;
};

VazNezet::VazNezet(FeladatVaz const& v) : t_(std::make_unique<Tarolo>()) {
  if (v.felbontas.empty()) t_->komponensek.push_back(Halmazba(v, Mind(v)));
  for (auto const& r : v.felbontas) t_->komponensek.push_back(Halmazba(v, r));
  for (auto const& d : v.fuggosegek)
    t_->fuggosegek.Hozzaad({Halmazba(v, d.bal), Halmazba(v, d.jobb)});
  t_->sorrend = v.nevek;
  // Built last, once the sets and the order are filled; `sorrend` is passed by address and stays
  // in place in the heap-held Tarolo.
  f_ = std::make_unique<Feladat>(t_->komponensek, t_->fuggosegek, nullptr,
                                 nullptr, &t_->sorrend);
}

VazNezet::~VazNezet() = default;
