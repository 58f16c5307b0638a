#include "elemzo.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

#include "feladat.h"
#include "ismertsorok.h"
#include "orzes.h"
#include "sorolvaso.h"

namespace {

// ---------------------------------------------------------------------------
// Interpreting lines.

// Calls `nev` with every token of `szoveg` split at every comma, empty ones
// included, in order.
template <typename Nev>
void Tokenenkent(std::string_view szoveg, Nev&& nev) {
  // Names are short: a plain loop beats a library search per token.
  char const* kezdet = szoveg.data();
  char const* const vege = kezdet + szoveg.size();
  for (char const* p = kezdet; p != vege; ++p) {
    if (*p != ',') continue;
    nev(std::string_view(kezdet, static_cast<std::size_t>(p - kezdet)));
    kezdet = p + 1;
  }
  nev(std::string_view(kezdet, static_cast<std::size_t>(vege - kezdet)));
}

// Gives the names of a dependency line to `fh`, which FuggosegVege or
// FuggosegVegeKesobb then ends. The first "->" is the arrow; "-" and ">"
// straight after it are skipped. An arrow at the start leaves no left name
// at all; no arrow, or nothing after it, leaves no right name. One scan
// finds the left names and the arrow together.
void FuggosegSorNevei(std::string_view sor, FuggosegiHalmaz& fh) {
  fh.UjFuggoseg();
  char const* kezdet = sor.data();
  char const* const vege = kezdet + sor.size();
  char const* p = kezdet;
  for (; p != vege; ++p) {
    if (*p == ',') {
      fh.BalNev(std::string_view(kezdet, static_cast<std::size_t>(p - kezdet)));
      kezdet = p + 1;
    } else if (*p == '-' && p + 1 != vege && p[1] == '>') {
      break;
    }
  }
  bool const nyil = p != vege;
  // No left name at all when the arrow opens the line; without an arrow,
  // even an empty line is one (empty) name.
  if (!nyil || p != sor.data())
    fh.BalNev(std::string_view(kezdet, static_cast<std::size_t>(p - kezdet)));
  while (p != vege && (*p == '-' || *p == '>')) ++p;
  if (p != vege)
    Tokenenkent(std::string_view(p, static_cast<std::size_t>(vege - p)),
                [&](std::string_view nev) { fh.JobbNev(nev); });
}

// A component line is split at every comma, arrow or not.
Halmaz Komponens(std::string_view sor) {
  Halmaz komponens;
  Tokenenkent(sor, [&](std::string_view nev) { komponens.Felvesz(nev); });
  return komponens;
}

// ---------------------------------------------------------------------------
// The closure in pass order.
//
// A pass applies, in F's order, every entry whose left side lies in the
// result as it stood when the pass began. So an entry is applied in pass
// 1 + (the latest pass that added one of its left names), and the result is
// X followed by the right sides of the entries of pass 1, then of pass 2, and
// so on, each entry's new names in its right side's order. Counting the left
// names still missing gives those passes without re-walking F.

class PassZaras {
 public:
  PassZaras(FuggosegiHalmaz const& F, Halmaz const& X)
      : F_(F),
        eredmeny_(X),
        hiany_(static_cast<std::size_t>(F.Elemszam())),
        elofordul_(static_cast<std::size_t>(F.Nevek().Elemszam())) {
    for (int e = 0; e < F.Elemszam(); ++e) {
      FuggosegiHalmaz::Azonositok const bal = F.Bal(e);
      hiany_[static_cast<std::size_t>(e)] = static_cast<int>(bal.size());
      if (bal.size() == 0) kesz_.push_back(e);
      for (int id : bal) elofordul_[static_cast<std::size_t>(id)].push_back(e);
    }
    for (std::string const& nev : X.Nevek()) Beerkezett(F.Nevek().Pozicio(nev));
  }

  Halmaz Eredmeny() && {
    while (!kesz_.empty()) Menet();
    return std::move(eredmeny_);
  }

 private:
  void Menet() {
    std::vector<int> menet = std::move(kesz_);
    kesz_.clear();
    std::sort(menet.begin(), menet.end());
    std::vector<int> ujak;
    for (int e : menet)
      for (int id : F_.Jobb(e)) {
        int const elotte = eredmeny_.Elemszam();
        // A new name lands at the end.
        if (eredmeny_.Felvesz(
                F_.Nevek().Nevek()[static_cast<std::size_t>(id)]) == elotte)
          ujak.push_back(id);
      }
    for (int id : ujak) Beerkezett(id);
  }

  // Name `id` of F (or -1, a name on no left side) entered the result.
  void Beerkezett(int id) {
    if (id < 0) return;
    for (int e : elofordul_[static_cast<std::size_t>(id)])
      if (--hiany_[static_cast<std::size_t>(e)] == 0) kesz_.push_back(e);
  }

  FuggosegiHalmaz const& F_;
  Halmaz eredmeny_;
  std::vector<int> hiany_;
  std::vector<std::vector<int>> elofordul_;  // per name id, its entries
  std::vector<int> kesz_;
};

}  // namespace

// ---------------------------------------------------------------------------

Elemzo::Elemzo(std::istream& be, std::ostream& ki) {
  Visszhang visszhang(ki);
  Beolvas(be, visszhang);
}

Elemzo::Elemzo(std::istream& be) {
  Visszhang semmi;
  Beolvas(be, semmi);
}

void Elemzo::Beolvas(std::istream& be, Visszhang& visszhang) {
  SorOlvaso olvaso(be, visszhang);
  IsmertSorok ismert;
  // A line met before, byte for byte, adds nothing. A line is added one
  // line late, so that fetching its place in the index overlaps with
  // reading the next; its line number waits with it.
  int fuggoSor = 0;
  auto fuggoseg = [&](std::string_view sor) {
    if (ismert.Volt(sor)) return;
    FuggosegSorNevei(sor, fuggosegek);
    if (fuggosegek.FuggosegVegeKesobb()) fuggosegSorok.push_back(fuggoSor);
    fuggoSor = olvaso.SorSzam();
  };
  auto folytatodik = [&] { return !olvaso.Vege() && !olvaso.Sor().empty(); };
  olvaso.Olvas();
  while (folytatodik()) {
    felbontas.push_back(Komponens(olvaso.Sor()));
    komponensSorok.push_back(olvaso.SorSzam());
    komponensVege.crLf = olvaso.CrLf();
    olvaso.Olvas();
  }
  komponensVege.hely = olvaso.SorKezdet();
  komponensVege.uresSor = !olvaso.Vege();
  if (felbontas.empty()) komponensVege.crLf = olvaso.CrLf();
  olvaso.Olvas();
  while (folytatodik()) {
    fuggoseg(olvaso.Sor());
    olvaso.Olvas();
  }
  // A last line without a line end.
  if (!olvaso.Hiba() && !olvaso.Sor().empty()) fuggoseg(olvaso.Sor());
  if (fuggosegek.Befejez()) fuggosegSorok.push_back(fuggoSor);
  // What the engine builds next needs the room more than a lookup.
  fuggosegek.IndexetElenged();
  olvasasiHiba = olvaso.Hiba();
  visszhang.Kiurit();
}

Elemzo::~Elemzo() = default;

// A line given here comes from no file: its line number is 0.
void Elemzo::FuggosegetVesz(std::string_view sor, int sorSzam) {
  int const elotte = fuggosegek.Elemszam();
  FuggosegSorNevei(sor, fuggosegek);
  fuggosegek.FuggosegVege();
  if (fuggosegek.Elemszam() != elotte) fuggosegSorok.push_back(sorSzam);
}

void Elemzo::SorErtelmez(std::string sor, int tipus) {
  if (tipus != 0) {
    FuggosegetVesz(sor, 0);
  } else {
    felbontas.push_back(Komponens(sor));
    komponensSorok.push_back(0);
  }
}

Halmaz Elemzo::Lezaras(FuggosegiHalmaz const& F, Halmaz const& X) const {
  return PassZaras(F, X).Eredmeny();
}

bool Elemzo::FuggOrzo() const {
  Feladat const feladat(felbontas, fuggosegek);
  return OrzesMotor(feladat).MindMegorzi();
}

bool Elemzo::OlvasasiHiba() const { return olvasasiHiba; }

FuggosegiHalmaz const& Elemzo::Fuggosegek() const { return fuggosegek; }

std::vector<Halmaz> const& Elemzo::Felbontas() const { return felbontas; }

std::vector<int> const& Elemzo::KomponensSorok() const {
  return komponensSorok;
}

std::vector<int> const& Elemzo::FuggosegSorok() const { return fuggosegSorok; }

KomponensSzakaszVege const& Elemzo::KomponensVege() const {
  return komponensVege;
}

// ü is FC, ő is F5, é is E9.
char const* Itelet(bool orzo) {
  return orzo ? "f\xFCgg\xF5s\xE9g\xF5rz\xF5"
              : "nem f\xFCgg\xF5s\xE9g\xF5rz\xF5";
}

void KimenetVege(std::ostream& ki, std::function<bool()> const& orzo) {
  ki << '\n';
  ki.flush();
  ki << Itelet(orzo());
}
