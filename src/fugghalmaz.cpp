#include "fugghalmaz.h"

#include <algorithm>
#include <utility>

namespace {

using Fuggoseg = FuggosegiHalmaz::Fuggoseg;

constexpr std::size_t kNincsRekesz = static_cast<std::size_t>(-1);
constexpr std::uint32_t kTomor = 1U << 31;
constexpr int kTomorBitek = 9;

// A key's 32-bit mark in the index, and the hash that places it. A key of
// at most three ids, each below 2^9, is encoded in its mark exactly (top bit
// set): equal marks are then equal keys, and the index alone answers. Any
// other key's mark is 31 bits of its hash (top bit clear, never 0), to be
// confirmed against the stored key.
struct Jel {
  std::uint32_t jel;
  std::uint64_t hash;
};

Jel Megjelol(std::vector<int> const& kulcs) {
  std::size_t const idk = kulcs.size() - 1;
  bool tomor = idk <= 3;
  for (std::size_t i = 1; tomor && i < kulcs.size(); ++i)
    tomor = kulcs[i] < (1 << kTomorBitek);
  if (tomor) {
    std::uint32_t kod = kTomor | static_cast<std::uint32_t>(kulcs[0]) << 29 |
                        static_cast<std::uint32_t>(idk) << 27;
    for (std::size_t i = 1; i < kulcs.size(); ++i)
      kod |= static_cast<std::uint32_t>(kulcs[i])
             << (kTomorBitek * static_cast<int>(i - 1));
    return {kod, Kever(kod)};
  }
  std::uint64_t h = 0x9e3779b97f4a7c15ULL;
  for (int id : kulcs) h = Kever(h ^ static_cast<std::uint32_t>(id));
  return {static_cast<std::uint32_t>(h >> 33) | 1, h};
}

// Sorts ids; a side mostly has one or two names, sorted here without
// branches that the ids' random order would defeat.
inline void Rendez(std::vector<int>::iterator eleje,
                   std::vector<int>::iterator vege) {
  if (vege - eleje < 2) return;
  if (vege - eleje == 2) {
    int const kisebb = std::min(eleje[0], eleje[1]);
    eleje[1] = std::max(eleje[0], eleje[1]);
    eleje[0] = kisebb;
  } else {
    std::sort(eleje, vege);
  }
}

// Appends the ids of the names in [eleje, vege), sorted; false if
// `azonosito` knows a name not (it gives -1). The names are a set's, so
// the ids are distinct.
template <typename It, typename Azonosito>
bool OldalKulcs(It eleje, It vege, Azonosito const& azonosito,
                std::vector<int>& kulcs) {
  std::size_t const kezdet = kulcs.size();
  for (; eleje != vege; ++eleje) {
    int const id = azonosito(*eleje);
    if (id < 0) return false;
    kulcs.push_back(id);
  }
  Rendez(kulcs.begin() + static_cast<std::ptrdiff_t>(kezdet), kulcs.end());
  return true;
}

// The key of bal -> jobb: the number of distinct left names, the sorted
// distinct left ids, then the sorted distinct right ids. Equal keys are
// exactly equal dependencies.
template <typename It, typename Azonosito>
bool Kulcs(It balEleje, It balVege, It jobbEleje, It jobbVege,
           Azonosito const& azonosito, std::vector<int>& kulcs) {
  kulcs.assign(1, 0);
  if (!OldalKulcs(balEleje, balVege, azonosito, kulcs)) return false;
  kulcs[0] = static_cast<int>(kulcs.size() - 1);
  return OldalKulcs(jobbEleje, jobbVege, azonosito, kulcs);
}

}  // namespace

FuggosegiHalmaz::Fuggoseg::Fuggoseg(Halmaz bal_, Halmaz jobb_)
    : bal(std::move(bal_)), jobb(std::move(jobb_)) {}

FuggosegiHalmaz::FuggosegiHalmaz() = default;

void FuggosegiHalmaz::Hozzaad(Fuggoseg f) {
  auto const felvesz = [this](std::string const& nev) {
    return nevek.Felvesz(nev);
  };
  Kulcs(f.bal.Nevek().begin(), f.bal.Nevek().end(), f.jobb.Nevek().begin(),
        f.jobb.Nevek().end(), felvesz, munka);
  if (Keres(munka) == kNincsRekesz) Hozzafuz(std::move(f), munka);
}

void FuggosegiHalmaz::UjFuggoseg() {
  epitKor += 2;  // one stamp for the left side, one for the right
  epitBal.clear();
  epitJobb.clear();
}

namespace {

// Appends `id` to `oldal` unless this round's side already has it.
inline void Felvesz(std::vector<std::uint64_t>& lattam, std::uint64_t jel,
                    int id, std::vector<int>& oldal) {
  auto const i = static_cast<std::size_t>(id);
  if (i >= lattam.size()) lattam.resize(2 * i + 16, 0);
  if (lattam[i] == jel) return;
  lattam[i] = jel;
  oldal.push_back(id);
}

// Copies a handful of ids; a library copy would call memmove for each.
std::vector<int>::iterator Masol(std::vector<int> const& honnan,
                                 std::vector<int>::iterator hova) {
  for (int id : honnan) *hova++ = id;
  return hova;
}

}  // namespace

void FuggosegiHalmaz::BalNev(std::string_view nev) {
  Felvesz(lattam, epitKor, nevek.Felvesz(nev), epitBal);
}

void FuggosegiHalmaz::JobbNev(std::string_view nev) {
  Felvesz(lattam, epitKor + 1, nevek.Felvesz(nev), epitJobb);
}

void FuggosegiHalmaz::FuggosegVege() {
  // The sides' ids are distinct already: the key is them, each side sorted.
  munka.resize(1 + epitBal.size() + epitJobb.size());
  munka[0] = static_cast<int>(epitBal.size());
  auto const jobbEleje = Masol(epitBal, munka.begin() + 1);
  Masol(epitJobb, jobbEleje);
  Rendez(munka.begin() + 1, jobbEleje);
  Rendez(jobbEleje, munka.end());
  if (Keres(munka) != kNincsRekesz) return;
  Fuggoseg f{Halmaz(), Halmaz()};
  f.bal.Foglal(static_cast<int>(epitBal.size()));
  f.jobb.Foglal(static_cast<int>(epitJobb.size()));
  for (int id : epitBal)
    f.bal.Hozzaad(nevek.Nevek()[static_cast<std::size_t>(id)]);
  for (int id : epitJobb)
    f.jobb.Hozzaad(nevek.Nevek()[static_cast<std::size_t>(id)]);
  Hozzafuz(std::move(f), munka);
}

bool FuggosegiHalmaz::Eleme(Fuggoseg f) const { return Pozicio(f) >= 0; }

int FuggosegiHalmaz::Pozicio(Fuggoseg const& f) const {
  auto const ismert = [this](std::string const& nev) {
    return nevek.Pozicio(nev);
  };
  std::vector<int> kulcs;
  // A name never met means no element can be equal.
  if (!Kulcs(f.bal.Nevek().begin(), f.bal.Nevek().end(), f.jobb.Nevek().begin(),
             f.jobb.Nevek().end(), ismert, kulcs))
    return -1;
  std::size_t const rekesz = Keres(kulcs);
  return rekesz == kNincsRekesz ? -1 : indexPos[rekesz];
}

FuggosegiHalmaz::Fuggoseg FuggosegiHalmaz::Elemek(int pos) const {
  return elemek[static_cast<std::size_t>(pos)];
}

int FuggosegiHalmaz::Elemszam() const {
  return static_cast<int>(elemek.size());
}

std::vector<FuggosegiHalmaz::Fuggoseg> const& FuggosegiHalmaz::Lista() const {
  return elemek;
}

std::vector<int> FuggosegiHalmaz::TaroltKulcs(std::size_t pos) const {
  return std::vector<int>(
      kulcsok.begin() + static_cast<std::ptrdiff_t>(kulcsKezdet[pos]),
      kulcsok.begin() + static_cast<std::ptrdiff_t>(kulcsKezdet[pos + 1]));
}

std::size_t FuggosegiHalmaz::Keres(std::vector<int> const& kulcs) const {
  if (index.empty()) return kNincsRekesz;
  Jel const jel = Megjelol(kulcs);
  std::size_t const maszk = index.size() - 1;
  for (std::size_t i = jel.hash & maszk;; i = (i + 1) & maszk) {
    if (index[i] == 0) return kNincsRekesz;
    if (index[i] != jel.jel) continue;
    if (jel.jel & kTomor) return i;
    auto const p = static_cast<std::size_t>(indexPos[i]);
    auto const eleje =
        kulcsok.begin() + static_cast<std::ptrdiff_t>(kulcsKezdet[p]);
    auto const vege =
        kulcsok.begin() + static_cast<std::ptrdiff_t>(kulcsKezdet[p + 1]);
    if (std::equal(eleje, vege, kulcs.begin(), kulcs.end())) return i;
  }
}

// Appends a dependency known to be absent; the index doubles when it is
// half full.
void FuggosegiHalmaz::Hozzafuz(Fuggoseg f, std::vector<int> const& kulcs) {
  kulcsok.insert(kulcsok.end(), kulcs.begin(), kulcs.end());
  kulcsKezdet.push_back(kulcsok.size());
  elemek.push_back(std::move(f));
  if (elemek.size() * 2 > index.size())
    IndexetEpit();
  else
    IndexbeTesz(kulcs, static_cast<int>(elemek.size() - 1));
}

void FuggosegiHalmaz::IndexetEpit() {
  std::size_t meret = 16;
  while (meret < elemek.size() * 2) meret *= 2;
  index.assign(meret, 0);
  indexPos.assign(meret, -1);
  for (std::size_t p = 0; p < elemek.size(); ++p)
    IndexbeTesz(TaroltKulcs(p), static_cast<int>(p));
}

void FuggosegiHalmaz::IndexbeTesz(std::vector<int> const& kulcs, int pos) {
  Jel const jel = Megjelol(kulcs);
  std::size_t const maszk = index.size() - 1;
  std::size_t i = jel.hash & maszk;
  while (index[i] != 0) i = (i + 1) & maszk;
  index[i] = jel.jel;
  indexPos[i] = pos;
}

bool operator==(Fuggoseg const& x, Fuggoseg const& y) {
  return Egyenlok(x.bal, y.bal) && Egyenlok(x.jobb, y.jobb);
}

FuggosegiHalmaz Kivon(FuggosegiHalmaz const& f, Fuggoseg g) {
  // f's elements are distinct, so at most one equals g; the others keep
  // their keys, and the ids stay valid with f's names.
  FuggosegiHalmaz eredmeny;
  eredmeny.nevek = f.nevek;
  int const kivett = f.Pozicio(g);
  for (std::size_t p = 0; p < f.elemek.size(); ++p)
    if (static_cast<int>(p) != kivett)
      eredmeny.Hozzafuz(f.elemek[p], f.TaroltKulcs(p));
  return eredmeny;
}
