// Fuzz target for the textbook notation's reader: any bytes, up to 4 KB,
// read as an exercise. A failure must name a place in the input. What it
// reads must be one problem, told twice: the input file it writes, read by
// fuggorzo's own reader, holds the components and dependencies it hands
// over by name (in order; components as sets, dependencies as sets on each
// side, one equal to an earlier one read once), with a line per component
// and, if it names components, a name per component; and each of its
// names is a name of the notation. Written back by the textbook writer
// (when the writer takes it) and read again, that problem must come back
// the same.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "elemzo.h"
#include "jeloles.h"
#include "tankonyviiro.h"

namespace {

// Longer inputs hold nothing that shorter ones do not, and slow the search.
constexpr std::size_t kLegfeljebb = 4096;

using Nevek = std::vector<std::string>;
using Oldalak = std::pair<Nevek, Nevek>;

[[noreturn]] void Elteres(char const* mi) {
  std::fprintf(stderr, "textbook notation: %s\n", mi);
  std::abort();
}

Nevek Halmazkent(Nevek n) {
  std::sort(n.begin(), n.end());
  n.erase(std::unique(n.begin(), n.end()), n.end());
  return n;
}

Nevek Halmazkent(Halmaz const& h) { return Halmazkent(h.Nevek()); }

// A problem as sets: the components in order, the dependencies in order,
// each once.
struct Problema {
  std::vector<Nevek> komponensek;
  std::vector<Oldalak> fuggosegek;
  bool operator==(Problema const& p) const {
    return komponensek == p.komponensek && fuggosegek == p.fuggosegek;
  }
};

Problema NevekSzerint(JelolesOlvasat const& o) {
  Problema p;
  for (Nevek const& k : o.komponensek) p.komponensek.push_back(Halmazkent(k));
  std::set<Oldalak> volt;
  for (JelolesOlvasat::Fuggoseg const& f : o.fuggosegek) {
    Oldalak d{Halmazkent(f.bal), Halmazkent(f.jobb)};
    if (volt.insert(d).second) p.fuggosegek.push_back(std::move(d));
  }
  return p;
}

Problema Fajlbol(std::string const& fajl) {
  std::istringstream be(fajl);
  Elemzo const e(be);
  Problema p;
  for (Halmaz const& k : e.Felbontas()) p.komponensek.push_back(Halmazkent(k));
  for (int i = 0; i < e.Fuggosegek().Elemszam(); ++i) {
    FuggosegiHalmaz::Fuggoseg const f = e.Fuggosegek().Elemek(i);
    p.fuggosegek.emplace_back(Halmazkent(f.bal), Halmazkent(f.jobb));
  }
  return p;
}

// The lines before the first empty one: the component lines.
std::size_t KomponensSorok(std::string const& fajl) {
  std::size_t db = 0;
  for (std::size_t i = 0; i < fajl.size() && fajl[i] != '\n'; ++db) {
    std::size_t const vege = fajl.find('\n', i);
    if (vege == std::string::npos) return db + 1;
    i = vege + 1;
  }
  return db;
}

void HibatEllenoriz(std::string const& bemenet, JelolesHiba const& h) {
  auto const sorok = std::count(bemenet.begin(), bemenet.end(), '\n');
  if (h.sor < 1 || h.sor > sorok + 1 || h.oszlop < 1)
    Elteres("an error outside the input");
  if (h.uzenet.empty()) Elteres("an error without a message");
}

// Every name read is a run of name characters as docs/notation.md tells
// them: a space the reader skips elsewhere (a copied no-break space after
// a name) must not become part of a name, or a name of its own.
void NeveketEllenoriz(JelolesOlvasat const& o) {
  auto const mind = [](Nevek const& nevek) {
    return std::all_of(nevek.begin(), nevek.end(), TankonyviNev);
  };
  bool jo = std::all_of(o.komponensek.begin(), o.komponensek.end(), mind);
  for (JelolesOlvasat::Fuggoseg const& f : o.fuggosegek)
    jo = jo && mind(f.bal) && mind(f.jobb);
  if (!jo) Elteres("a name read is no name of the notation");
}

void OlvasatotEllenoriz(JelolesOlvasat const& o) {
  if (o.fajl.empty() || o.fajl.back() != '\n')
    Elteres("the input file does not end in a line end");
  if (KomponensSorok(o.fajl) != o.komponensek.size())
    Elteres("component lines and components by name differ in number");
  if (!o.komponensNevek.empty() &&
      o.komponensNevek.size() != o.komponensek.size())
    Elteres("component names and components differ in number");
  if (!(Fajlbol(o.fajl) == NevekSzerint(o)))
    Elteres("the input file and the problem by name differ");
}

void VisszairastEllenoriz(JelolesOlvasat const& o) {
  TankonyviIras const ir = TankonyviJelolestIr(
      {o.komponensek, o.fuggosegek, o.komponensNevek, o.sema});
  if (!ir.szoveg) {
    if (ir.elutasitas.empty()) Elteres("the writer declined without a reason");
    return;
  }
  JelolesEredmeny const vissza = JelolestOlvas(*ir.szoveg);
  if (!vissza.olvasat) Elteres("what the writer wrote does not read");
  if (!(Fajlbol(vissza.olvasat->fajl) == Fajlbol(o.fajl)))
    Elteres("what the writer wrote reads as another problem");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* adat,
                                      std::size_t meret) {
  if (meret > kLegfeljebb) return 0;
  std::string const bemenet(reinterpret_cast<char const*>(adat), meret);
  JelolesEredmeny const e = JelolestOlvas(bemenet);
  if (!e.olvasat) {
    HibatEllenoriz(bemenet, e.hiba);
    return 0;
  }
  OlvasatotEllenoriz(*e.olvasat);
  NeveketEllenoriz(*e.olvasat);
  VisszairastEllenoriz(*e.olvasat);
  return 0;
}
