#include "fugghalmaz.h"

#include <algorithm>
#include <utility>

#include "memoria.h"

namespace {

using Fuggoseg = FuggosegiHalmaz::Fuggoseg;

constexpr std::size_t kNincsRekesz = static_cast<std::size_t>(-1);
constexpr std::uint32_t kTomor = 1U << 31;
constexpr int kTomorBitek = 9;

// A key's 32-bit mark in the index. A key of at most three ids, each below
// 2^9, is encoded in its mark exactly (top bit set): equal marks are then
// equal keys, and the index alone answers. Any other key's mark is 31 bits
// of its hash (top bit clear, never 0), to be confirmed against the stored
// key.
std::uint32_t Megjelol(std::vector<int> const& kulcs) {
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
    return kod;
  }
  // One multiply per id, and the full mix once at the end.
  std::uint64_t h = 0x9e3779b97f4a7c15ULL;
  for (int id : kulcs)
    h = (h ^ static_cast<std::uint32_t>(id)) * 0xff51afd7ed558ccdULL;
  return static_cast<std::uint32_t>(Kever(h) >> 33) | 1;
}

// The hash that places a mark's slot. It depends on the mark alone, so a
// growing index moves its marks without looking at the keys.
std::size_t Helye(std::uint32_t jel) {
  return static_cast<std::size_t>(Kever(jel));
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
  UjFuggoseg();
  for (std::string const& nev : f.bal.Nevek()) BalNev(nev);
  for (std::string const& nev : f.jobb.Nevek()) JobbNev(nev);
  FuggosegVege();
}

void FuggosegiHalmaz::UjFuggoseg() {
  if (IndexElengedve()) IndexetEpit();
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

void FuggosegiHalmaz::EpitettKulcs() {
  // The sides' ids are distinct already: the key is them, each side sorted.
  munka.resize(1 + epitBal.size() + epitJobb.size());
  munka[0] = static_cast<int>(epitBal.size());
  auto const jobbEleje = Masol(epitBal, munka.begin() + 1);
  Masol(epitJobb, jobbEleje);
  Rendez(munka.begin() + 1, jobbEleje);
  Rendez(jobbEleje, munka.end());
}

// The same as adding it late and settling it at once.
void FuggosegiHalmaz::FuggosegVege() {
  FuggosegVegeKesobb();
  Befejez();
}

bool FuggosegiHalmaz::FuggosegVegeKesobb() {
  EpitettKulcs();
  std::uint32_t const jel = Megjelol(munka);
  if (!index.empty())
    __builtin_prefetch(&index[Helye(jel) & (index.size() - 1)]);
  bool const felvett = Befejez();
  epitBal.swap(fuggoBal);
  epitJobb.swap(fuggoJobb);
  munka.swap(fuggoKulcs);
  fuggoJel = jel;
  fuggoVan = true;
  return felvett;
}

bool FuggosegiHalmaz::Befejez() {
  if (!fuggoVan) return false;
  fuggoVan = false;
  return FuggoFelvesz();
}

bool FuggosegiHalmaz::FuggoFelvesz() {
  std::size_t szabad = kNincsRekesz;
  if (!index.empty() &&
      KeresJellel(fuggoKulcs, fuggoJel, &szabad) != kNincsRekesz)
    return false;
  Hozzafuz({fuggoBal.data(), fuggoBal.data() + fuggoBal.size()},
           {fuggoJobb.data(), fuggoJobb.data() + fuggoJobb.size()}, fuggoKulcs,
           szabad);
  return true;
}

void FuggosegiHalmaz::IndexetElenged() { std::vector<Rekesz>().swap(index); }

bool FuggosegiHalmaz::IndexElengedve() const {
  return index.empty() && Elemszam() > 0;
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
  if (IndexElengedve()) {
    for (int p = 0; p < Elemszam(); ++p)
      if (KulcsaE(static_cast<std::size_t>(p), kulcs)) return p;
    return -1;
  }
  std::size_t const rekesz = Keres(kulcs);
  return rekesz == kNincsRekesz ? -1 : index[rekesz].pos;
}

FuggosegiHalmaz::Fuggoseg FuggosegiHalmaz::Elemek(int pos) const {
  Fuggoseg f{Halmaz(), Halmaz()};
  auto const oldal = [this](Azonositok idk, Halmaz& h) {
    h.Foglal(static_cast<int>(idk.size()));
    for (int id : idk) h.Felvesz(nevek.Nevek()[static_cast<std::size_t>(id)]);
  };
  oldal(Bal(pos), f.bal);
  oldal(Jobb(pos), f.jobb);
  return f;
}

int FuggosegiHalmaz::Elemszam() const {
  return static_cast<int>(kezdet.size() - 1);
}

FuggosegiHalmaz::Azonositok FuggosegiHalmaz::Bal(int pos) const {
  int const* eleje = oldalak.data() + kezdet[static_cast<std::size_t>(pos)];
  return {eleje + 1, eleje + 1 + *eleje};
}

FuggosegiHalmaz::Azonositok FuggosegiHalmaz::Jobb(int pos) const {
  return {Bal(pos).vege,
          oldalak.data() + kezdet[static_cast<std::size_t>(pos) + 1]};
}

void FuggosegiHalmaz::TaroltKulcs(std::size_t pos,
                                  std::vector<int>& kulcs) const {
  Azonositok const bal = Bal(static_cast<int>(pos));
  Azonositok const jobb = Jobb(static_cast<int>(pos));
  kulcs.assign(1, static_cast<int>(bal.size()));
  kulcs.insert(kulcs.end(), bal.begin(), bal.end());
  kulcs.insert(kulcs.end(), jobb.begin(), jobb.end());
  Rendez(kulcs.begin() + 1,
         kulcs.begin() + 1 + static_cast<std::ptrdiff_t>(bal.size()));
  Rendez(kulcs.begin() + 1 + static_cast<std::ptrdiff_t>(bal.size()),
         kulcs.end());
}

// Each stored side holds distinct ids, so a side of the key's size whose
// every id the key's sorted side holds is that side as a set.
bool FuggosegiHalmaz::KulcsaE(std::size_t pos,
                              std::vector<int> const& kulcs) const {
  Azonositok const bal = Bal(static_cast<int>(pos));
  Azonositok const jobb = Jobb(static_cast<int>(pos));
  if (kulcs[0] != static_cast<int>(bal.size()) ||
      kulcs.size() != 1 + bal.size() + jobb.size())
    return false;
  auto const balVege = kulcs.begin() + 1 + kulcs[0];
  auto const benne = [](auto eleje, auto vege, Azonositok idk) {
    return std::all_of(idk.begin(), idk.end(), [&](int id) {
      return std::binary_search(eleje, vege, id);
    });
  };
  return benne(kulcs.begin() + 1, balVege, bal) &&
         benne(balVege, kulcs.end(), jobb);
}

std::size_t FuggosegiHalmaz::Keres(std::vector<int> const& kulcs) const {
  if (index.empty()) return kNincsRekesz;
  return KeresJellel(kulcs, Megjelol(kulcs), nullptr);
}

std::size_t FuggosegiHalmaz::KeresJellel(std::vector<int> const& kulcs,
                                         std::uint32_t jel,
                                         std::size_t* szabad) const {
  std::size_t const maszk = index.size() - 1;
  for (std::size_t i = Helye(jel) & maszk;; i = (i + 1) & maszk) {
    if (index[i].jel == 0) {
      if (szabad != nullptr) *szabad = i;
      return kNincsRekesz;
    }
    if (index[i].jel != jel) continue;
    if ((jel & kTomor) ||
        KulcsaE(static_cast<std::size_t>(index[i].pos), kulcs))
      return i;
  }
}

// Appends a dependency known to be absent; `szabad`, when known, is the
// free slot where the search for its key ended. The index doubles when it
// is half full.
void FuggosegiHalmaz::Hozzafuz(Azonositok bal, Azonositok jobb,
                               std::vector<int> const& kulcs,
                               std::size_t szabad) {
  oldalak.push_back(static_cast<int>(bal.size()));
  oldalak.insert(oldalak.end(), bal.begin(), bal.end());
  oldalak.insert(oldalak.end(), jobb.begin(), jobb.end());
  kezdet.push_back(oldalak.size());
  std::size_t const db = kezdet.size() - 1;
  if (index.empty()) {
    IndexetEpit();
  } else if (db * 2 > index.size()) {
    IndexetNovel();
    IndexbeTesz(kulcs, static_cast<int>(db - 1));
  } else if (szabad != kNincsRekesz) {
    index[szabad] = {Megjelol(kulcs), static_cast<int>(db - 1)};
  } else {
    IndexbeTesz(kulcs, static_cast<int>(db - 1));
  }
}

// An index for every element, from their keys.
void FuggosegiHalmaz::IndexetEpit() {
  std::size_t const db = kezdet.size() - 1;
  UresIndex(db);
  constexpr std::size_t kCsomag = 16;
  Rekesz csomag[kCsomag];
  std::vector<int> kulcs;
  for (std::size_t p0 = 0; p0 < db; p0 += kCsomag) {
    std::size_t const n = std::min(kCsomag, db - p0);
    for (std::size_t j = 0; j < n; ++j) {
      TaroltKulcs(p0 + j, kulcs);
      csomag[j] = {Megjelol(kulcs), static_cast<int>(p0 + j)};
    }
    Elhelyez(csomag, n);
  }
}

// The index at twice the size, its marks moved over: a mark alone places it.
void FuggosegiHalmaz::IndexetNovel() {
  std::vector<Rekesz> regi;
  regi.swap(index);
  UresIndex(regi.size());
  constexpr std::size_t kCsomag = 64;
  for (std::size_t i = 0; i < regi.size(); i += kCsomag)
    Elhelyez(regi.data() + i, std::min(kCsomag, regi.size() - i));
}

// An empty index with room for `db` elements at most half full, on huge
// pages where the system has them.
void FuggosegiHalmaz::UresIndex(std::size_t db) {
  std::size_t meret = 16;
  while (meret < db * 2) meret *= 2;
  std::vector<Rekesz> uj;
  uj.reserve(meret);
  NagyLapokatKer(uj.data(), meret * sizeof(Rekesz));
  uj.assign(meret, Rekesz{0, -1});
  index.swap(uj);
}

// The slots of a large index are far apart in memory: a few entries' slots
// are fetched ahead first, so that the waits for memory overlap. Free
// entries (mark 0) are skipped.
void FuggosegiHalmaz::Elhelyez(Rekesz const* rekeszek, std::size_t n) {
  std::size_t const maszk = index.size() - 1;
  for (std::size_t j = 0; j < n; ++j)
    if (rekeszek[j].jel != 0)
      __builtin_prefetch(&index[Helye(rekeszek[j].jel) & maszk], 1);
  for (std::size_t j = 0; j < n; ++j) {
    if (rekeszek[j].jel == 0) continue;
    std::size_t i = Helye(rekeszek[j].jel) & maszk;
    while (index[i].jel != 0) i = (i + 1) & maszk;
    index[i] = rekeszek[j];
  }
}

void FuggosegiHalmaz::IndexbeTesz(std::vector<int> const& kulcs, int pos) {
  Rekesz const r{Megjelol(kulcs), pos};
  Elhelyez(&r, 1);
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
  std::vector<int> kulcs;
  for (int p = 0; p < f.Elemszam(); ++p) {
    if (p == kivett) continue;
    f.TaroltKulcs(static_cast<std::size_t>(p), kulcs);
    eredmeny.Hozzafuz(f.Bal(p), f.Jobb(p), kulcs, kNincsRekesz);
  }
  return eredmeny;
}
