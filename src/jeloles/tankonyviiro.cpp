#include "tankonyviiro.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <set>
#include <utility>

#include "jelek.h"
#include "utf8.h"

namespace {

using Nevek = std::vector<std::string>;
using Oldalak = std::pair<Nevek, Nevek>;

char const kNyil[] = " \xE2\x86\x92 ";  // →
char const kUres[] = "\xE2\x88\x85";    // ∅
char const kFelbontas[] = "\xCF\x81";   // ρ

// ---------------------------------------------------------------------------
// Names the notation holds: a run of the reader's name characters, and a
// hyphen between two letters (neptun-kód).

// A character for a message: itself when it is printable ASCII, else its
// code point (a space or a line end would not show).
std::string Mutat(char32_t k) {
  if (k > ' ' && k < 0x7F) return std::string("'") + static_cast<char>(k) + "'";
  char s[16];
  std::snprintf(s, sizeof s, "U+%04X", static_cast<unsigned>(k));
  return s;
}

// Why `nev` is no name of the notation; empty when it is one.
std::string NevHiba(std::string_view nev) {
  if (nev.empty()) return "an empty name";
  std::vector<char32_t> kodok;
  for (std::size_t i = 0; i < nev.size();) {
    Utf8Karakter const k = Utf8Olvas(nev, i);
    if (k.hossz == 0) return "a name that is not valid UTF-8";
    kodok.push_back(k.kod);
    i += k.hossz;
  }
  for (std::size_t i = 0; i < kodok.size(); ++i) {
    char32_t const k = kodok[i];
    bool const kotojel = k == '-' && i > 0 && i + 1 < kodok.size() &&
                         Betu(kodok[i - 1]) && Betu(kodok[i + 1]);
    if (!NevKarakter(k) && !kotojel)
      return "the name '" + std::string(nev) + "' holds " + Mutat(k) +
             ", which no name of the notation holds";
  }
  return {};
}

// ---------------------------------------------------------------------------
// The problem as it is written.

Nevek Egyszer(Nevek const& nevek) {
  Nevek ki;
  for (std::string const& n : nevek)
    if (std::find(ki.begin(), ki.end(), n) == ki.end()) ki.push_back(n);
  return ki;
}

Nevek Halmazkent(Nevek nevek) {
  std::sort(nevek.begin(), nevek.end());
  nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
  return nevek;
}

// The dependencies as the input format reads them: each side's names once,
// and a dependency equal as sets to an earlier one left out.
std::vector<Oldalak> FuggosegekEgyszer(
    std::vector<JelolesOlvasat::Fuggoseg> const& fuggosegek) {
  std::set<Oldalak> volt;
  std::vector<Oldalak> ki;
  for (JelolesOlvasat::Fuggoseg const& f : fuggosegek)
    if (volt.emplace(Halmazkent(f.bal), Halmazkent(f.jobb)).second)
      ki.emplace_back(Egyszer(f.bal), Egyszer(f.jobb));
  return ki;
}

std::vector<Oldalak> Halmazokkent(std::vector<Oldalak> f) {
  for (Oldalak& o : f) o = {Halmazkent(o.first), Halmazkent(o.second)};
  return f;
}

struct Iras {
  std::vector<Nevek> komponensek;
  std::vector<Oldalak> fuggosegek;
  Nevek nevek;  // the schema's, in its order
  std::string semaNev;
  Nevek komponensNevek;
  bool csakSema = false;  // the one component is the schema: no ρ line
};

// The names, components first, then dependencies, in the order they first
// appear; the first name the notation cannot hold stops it.
std::string NevekEloszor(Iras& ir) {
  Nevek mind;
  for (Nevek const& k : ir.komponensek)
    mind.insert(mind.end(), k.begin(), k.end());
  for (Oldalak const& f : ir.fuggosegek) {
    mind.insert(mind.end(), f.first.begin(), f.first.end());
    mind.insert(mind.end(), f.second.begin(), f.second.end());
  }
  for (std::string const& n : Egyszer(mind)) {
    std::string hiba = NevHiba(n);
    if (!hiba.empty()) return hiba;
    ir.nevek.push_back(n);
  }
  return {};
}

// The schema in the order asked for, the names it leaves out after it.
std::string SemaSorrend(Nevek const& sorrend, Iras& ir) {
  Nevek sema;
  for (std::string const& n : Egyszer(sorrend)) {
    if (std::find(ir.nevek.begin(), ir.nevek.end(), n) == ir.nevek.end())
      return "the schema order holds '" + n + "', which the problem does not";
    sema.push_back(n);
  }
  for (std::string const& n : ir.nevek)
    if (std::find(sema.begin(), sema.end(), n) == sema.end()) sema.push_back(n);
  ir.nevek = std::move(sema);
  return {};
}

// The schema's name and each component's: R and R1, R2, ... unless given,
// with primes added (R', R'1) until none of them is a name of the problem
// or a given component name.
std::string Elnevez(Nevek const& adott, Iras& ir) {
  std::size_t const db = ir.komponensek.size();
  if (!adott.empty() && adott.size() != db)
    return std::to_string(adott.size()) + " component names for " +
           std::to_string(db) + " components";
  ir.komponensNevek = adott;
  ir.komponensNevek.resize(db);
  std::set<std::string> foglalt(ir.nevek.begin(), ir.nevek.end());
  for (std::string const& n : adott) {
    if (n.empty()) continue;
    std::string hiba = NevHiba(n);
    if (!hiba.empty()) return "component name: " + hiba;
    foglalt.insert(n);
  }
  auto const szabad = [&](std::string const& alap) {
    if (foglalt.count(alap)) return false;
    for (std::size_t i = 0; i < db; ++i)
      if (adott.empty() || adott[i].empty())
        if (foglalt.count(alap + std::to_string(i + 1))) return false;
    return true;
  };
  ir.semaNev = "R";
  while (!szabad(ir.semaNev)) ir.semaNev += '\'';
  for (std::size_t i = 0; i < db; ++i)
    if (ir.komponensNevek[i].empty())
      ir.komponensNevek[i] = ir.semaNev + std::to_string(i + 1);
  return {};
}

// ---------------------------------------------------------------------------
// The text.

std::string Vesszovel(Nevek const& nevek) {
  std::string s;
  for (std::size_t i = 0; i < nevek.size(); ++i)
    s += (i ? ", " : "") + nevek[i];
  return s;
}

// A left side of several names stands bare (A, B → C): the names before an
// arrow across a comma belong to its left side. A right side of several
// names is braced, since bare names after it would join the next
// dependency's left side (A → B, C, D → E is A → B and C, D → E).
std::string Oldal(Nevek const& nevek, bool bal) {
  if (nevek.empty()) return kUres;
  if (nevek.size() == 1 || bal) return Vesszovel(nevek);
  return "{" + Vesszovel(nevek) + "}";
}

std::string Szoveg(Iras const& ir) {
  std::string s;
  if (!ir.nevek.empty()) s += ir.semaNev + "(" + Vesszovel(ir.nevek) + ")\n";
  if (!ir.csakSema) {
    s += std::string(kFelbontas) + " = {";
    for (std::size_t i = 0; i < ir.komponensek.size(); ++i)
      s += (i ? ", " : "") + ir.komponensNevek[i] + "(" +
           Vesszovel(ir.komponensek[i]) + ")";
    s += "}\n";
  }
  s += "F = {";
  for (std::size_t i = 0; i < ir.fuggosegek.size(); ++i)
    s += (i ? ", " : "") + Oldal(ir.fuggosegek[i].first, true) + kNyil +
         Oldal(ir.fuggosegek[i].second, false);
  return s + "}\n";
}

// Reads the text back; empty when it is the same problem, else why not.
std::string Visszaolvas(Iras const& ir, std::string const& szoveg) {
  JelolesEredmeny const e = JelolestOlvas(szoveg);
  if (!e.olvasat)
    return "the notation does not read it back (" + std::to_string(e.hiba.sor) +
           ":" + std::to_string(e.hiba.oszlop) + ": " + e.hiba.uzenet + ")";
  JelolesOlvasat const& o = *e.olvasat;
  bool ugyanaz = o.komponensek.size() == ir.komponensek.size() &&
                 Halmazokkent(FuggosegekEgyszer(o.fuggosegek)) ==
                     Halmazokkent(ir.fuggosegek);
  for (std::size_t i = 0; ugyanaz && i < ir.komponensek.size(); ++i)
    ugyanaz = Halmazkent(o.komponensek[i]) == Halmazkent(ir.komponensek[i]);
  if (ugyanaz) return {};
  std::set<std::string> olvasott;
  for (Nevek const& k : o.komponensek) olvasott.insert(k.begin(), k.end());
  for (JelolesOlvasat::Fuggoseg const& f : o.fuggosegek) {
    olvasott.insert(f.bal.begin(), f.bal.end());
    olvasott.insert(f.jobb.begin(), f.jobb.end());
  }
  for (std::string const& n : ir.nevek)
    if (!olvasott.count(n))
      return "the notation does not read '" + n + "' back as one name";
  return "the notation reads it back as another problem";
}

}  // namespace

TankonyviIras TankonyviJelolestIr(TankonyviFeladat const& feladat) {
  Iras ir;
  for (std::size_t i = 0; i < feladat.komponensek.size(); ++i) {
    if (feladat.komponensek[i].empty())
      return {std::nullopt, "component " + std::to_string(i + 1) +
                                " has no names, which the notation cannot "
                                "write"};
    ir.komponensek.push_back(Egyszer(feladat.komponensek[i]));
  }
  ir.fuggosegek = FuggosegekEgyszer(feladat.fuggosegek);
  std::string hiba = NevekEloszor(ir);
  if (hiba.empty()) hiba = SemaSorrend(feladat.sema, ir);
  if (hiba.empty()) hiba = Elnevez(feladat.komponensNevek, ir);
  if (!hiba.empty()) return {std::nullopt, hiba};
  ir.csakSema = feladat.csakSema && ir.komponensek.size() == 1 &&
                ir.komponensek[0].size() == ir.nevek.size();
  std::string szoveg = Szoveg(ir);
  hiba = Visszaolvas(ir, szoveg);
  if (!hiba.empty()) return {std::nullopt, hiba};
  return {std::move(szoveg), {}};
}

bool TankonyviNev(std::string_view nev) { return NevHiba(nev).empty(); }
