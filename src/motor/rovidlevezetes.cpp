#include "rovidlevezetes.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "hangolas.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Every closure here has its own start and stops at its targets: none is
// worth keeping, and none goes on past what it looks for.
OrzesHangolas SemmitNemTart() {
  OrzesHangolas h;
  h.emlekMunka = std::numeric_limits<std::size_t>::max();
  h.teljesitMunka = std::numeric_limits<std::size_t>::max();
  return h;
}

// A step's start is made as small as it goes by trying each name of it
// once, while it has at most this many: a closure each.
constexpr std::size_t kForrasProba = 64;

}  // namespace

// The closure on names, which notes what reached each name.
struct RovidLevezeto::NevZaras {
  explicit NevZaras(Feladat const& f)
      : graf(ZarasGraf::Nevekkel(f)), zaras(graf, SemmitNemTart(), 0) {}
  ZarasGraf graf;
  Zaras zaras;
};

RovidLevezeto::RovidLevezeto(Feladat const& f, std::size_t indokMunka)
    : f_(f),
      indokMunka_(indokMunka),
      csoportok_(ZarasGraf::Csoportokkal(f)),
      // Tuned as the engine's own: many of the search's closures repeat.
      zaras_(csoportok_, OrzesHangolas{},
             std::size_t{1} << 18 | 4 * f.OldalakMerete()),
      komponensek_(f),
      hozzajarulasok_(komponensek_, csoportok_, zaras_) {
  for (Jeloles* j : {&z_, &kell_, &kezdo_, &latott_})
    j->jel.assign(Ix(f.NevDb()), 0);
  hely_.assign(Ix(f.NevDb()), 0);
  for (int r = 0; r < f.KomponensDb(); ++r) {
    Futam const nevek = f.Komponens(r);
    if (std::any_of(nevek.begin(), nevek.end(),
                    [this](int a) { return csoportok_.UresZarasban(a); }))
      uresKomponensek_.push_back(r);
    std::uint64_t ures = 0;
    for (std::size_t i = 0; i < nevek.size() && i < 64; ++i)
      if (csoportok_.UresZarasban(nevek[i])) ures |= std::uint64_t{1} << i;
    uresMaszk_.push_back(ures);
  }
  sorban_.assign(Ix(f.KomponensDb()), 0);
  zMaszk_.assign(Ix(f.KomponensDb()), 0);
  zMaszkJel_.assign(Ix(f.KomponensDb()), 0);
}

RovidLevezeto::~RovidLevezeto() = default;

void RovidLevezeto::KezdZ(int d) {
  z_.Uj();
  for (int a : f_.Bal(d)) z_.Tesz(a);
}

// Closes `kezdok` on groups, stopping once every name of `celok` outside
// the closure of nothing is reached (or, given `y`, the right side's last
// missing name); those names are left in `celok_`. False when there was
// nothing to close: no such target, or no start outside the closure of
// nothing (whose closure adds nothing more).
bool RovidLevezeto::Zarja(std::vector<int> const& kezdok,
                          std::vector<int> const& celok, YHiany const* y) {
  celok_.clear();
  for (int t : celok)
    if (!csoportok_.UresZarasban(t)) celok_.push_back(t);
  std::vector<int>& kezdo = zaras_.Kezdok();
  kezdo.clear();
  for (int a : kezdok)
    if (!csoportok_.UresZarasban(a)) kezdo.push_back(csoportok_.Csoport(a));
  if (celok_.empty() || kezdo.empty()) return false;
  zaras_.Zar(celok_, y);
  return true;
}

// True if the closure of `kezdok` holds every name of `celok`. The closure
// of nothing lies in every closure; the rest is found on groups.
bool RovidLevezeto::Eleri(std::vector<int> const& kezdok,
                          std::vector<int> const& celok) {
  bool const zart = Zarja(kezdok, celok, nullptr);
  if (celok_.empty()) return true;
  return zart && std::all_of(celok_.begin(), celok_.end(),
                             [this](int t) { return zaras_.Elerte(t); });
}

// True if the closure of Z ∩ R, for component r, holds every name of
// `celok`.
bool RovidLevezeto::Lezar(int r, std::vector<int> const& celok) {
  kezdok_.clear();
  for (int a : f_.Komponens(r))
    if (z_.Van(a)) kezdok_.push_back(a);
  return Eleri(kezdok_, celok);
}

// The part of Z ∩ R, as Z is before the step, that the step's names follow
// from: each name of it tried once, and left out while the rest still
// holds them.
void RovidLevezeto::Forras(RovidLepes& lepes) {
  std::vector<int>& forras = lepes.forras;
  forras.clear();
  for (int a : f_.Komponens(lepes.komponens))
    if (z_.Van(a)) forras.push_back(a);
  if (forras.size() > kForrasProba) return;
  std::vector<int> proba;
  for (std::size_t i = 0; i < forras.size();) {
    proba = forras;
    proba.erase(proba.begin() + static_cast<std::ptrdiff_t>(i));
    if (Eleri(proba, lepes.hozzaadott))
      forras = std::move(proba);
    else
      ++i;
  }
}

// The given dependencies that derive the step's names from its start: read
// back from each name the dependency that reached it first, down to the
// start, within the budget.
void RovidLevezeto::Okok(RovidLepes& lepes) {
  if (!nevek_) nevek_ = std::make_unique<NevZaras>(f_);
  Zaras& zaras = nevek_->zaras;
  zaras.Kezdok() = lepes.forras;
  kezdo_.Uj();
  for (int a : lepes.forras) kezdo_.Tesz(a);
  zaras.ZarOkokkal(lepes.hozzaadott, indokMunka_);
  lepes.fuggosegek.clear();
  lepes.indokolt = std::all_of(lepes.hozzaadott.begin(), lepes.hozzaadott.end(),
                               [&zaras](int t) { return zaras.Elerte(t); });
  if (!lepes.indokolt) return;
  std::vector<int> const& elertek = zaras.Elertek();
  for (std::size_t i = 0; i < elertek.size(); ++i)
    hely_[Ix(elertek[i])] = static_cast<int>(i);
  latott_.Uj();
  verem_.clear();
  for (int t : lepes.hozzaadott) {
    latott_.Tesz(t);
    verem_.push_back(t);
  }
  std::vector<std::pair<int, int>> hasznalt;  // (where found, dependency)
  while (!verem_.empty()) {
    int const t = verem_.back();
    verem_.pop_back();
    if (kezdo_.Van(t)) continue;
    int const ok = zaras.Oka(t);
    hasznalt.emplace_back(hely_[Ix(t)], ok);
    for (int b : f_.Bal(ok))
      if (!latott_.Van(b)) {
        latott_.Tesz(b);
        verem_.push_back(b);
      }
  }
  // A dependency's names are found one after the other when it fires, so
  // in the order found the dependencies are in the order they apply.
  std::sort(hasznalt.begin(), hasznalt.end());
  for (auto const& [hely, ok] : hasznalt)
    if (lepes.fuggosegek.empty() || lepes.fuggosegek.back() != ok)
      lepes.fuggosegek.push_back(ok);
}

// What component r adds to Z: the names of r outside Z in the closure of
// Z ∩ r, the closure of nothing included, in r's order; or only part of
// them, when the closure stopped at the last of the right side's missing
// names (the search then ends with this step).
void RovidLevezeto::Hozzajarulas(int r, std::vector<int>& hozzaadott) {
  hozzaadott.clear();
  Futam const nevek = f_.Komponens(r);
  if (hozzajarulasok_.Gyorsitott(r)) {
    std::uint64_t const zben = ZMaszk(r);
    YHiany const y{kell_.jel.data(), kell_.kor, hianyzik_};
    for (std::uint64_t uj =
             hozzajarulasok_.Hozzajarulas(r, zben | uresMaszk_[Ix(r)], &y) &
             ~zben;
         uj != 0; uj &= uj - 1)
      hozzaadott.push_back(nevek[Ix(__builtin_ctzll(uj))]);
    return;
  }
  kezdok_.clear();
  kivul_.clear();
  for (int a : nevek) (z_.Van(a) ? kezdok_ : kivul_).push_back(a);
  YHiany const y{kell_.jel.data(), kell_.kor, hianyzik_};
  bool const zart = Zarja(kezdok_, kivul_, &y);
  for (int t : kivul_)
    if (csoportok_.UresZarasban(t) || (zart && zaras_.Elerte(t)))
      hozzaadott.push_back(t);
}

// Adds name a to Z, marking its place in every component that holds it,
// and queues those components for the next round.
void RovidLevezeto::ZbeTesz(int a, std::vector<int>& kovetkezo) {
  z_.Tesz(a);
  komponensek_.Tartalmazok(a, [&](int k, int hely) {
    std::size_t const kk = Ix(k);
    if (zMaszkJel_[kk] != zMaszkKor_) {
      zMaszkJel_[kk] = zMaszkKor_;
      zMaszk_[kk] = 0;
    }
    if (hely < 64) zMaszk_[kk] |= std::uint64_t{1} << hely;
    if (sorban_[kk] != kor_) {
      sorban_[kk] = kor_;
      kovetkezo.push_back(k);
    }
  });
}

// Steps breadth first: each round visits, in list order, the components
// whose share of Z grew in the round before (the first, those meeting X
// or holding part of the closure of nothing), until Y ⊆ Z.
void RovidLevezeto::Elore(int d) {
  z_.Uj();
  ++zMaszkKor_;
  ++kor_;
  std::vector<int> sor = uresKomponensek_;
  for (int a : f_.Bal(d)) ZbeTesz(a, sor);
  kell_.Uj();
  int& hianyzik = hianyzik_;
  hianyzik = 0;
  for (int y : f_.Jobb(d))
    if (!z_.Van(y) && !kell_.Van(y)) {
      kell_.Tesz(y);
      ++hianyzik;
    }
  std::vector<int> kovetkezo;
  elore_.Urit();
  std::vector<int> hozzaadott;
  while (hianyzik > 0 && !sor.empty()) {
    std::sort(sor.begin(), sor.end());
    sor.erase(std::unique(sor.begin(), sor.end()), sor.end());
    ++kor_;
    for (int r : sor) {
      Hozzajarulas(r, hozzaadott);
      if (hozzaadott.empty()) continue;
      for (int a : hozzaadott) {
        ZbeTesz(a, kovetkezo);
        if (kell_.Van(a)) --hianyzik;  // no step adds a name twice
      }
      elore_.Hozzaad(r, hozzaadott);
      if (hianyzik == 0) break;
    }
    sor.swap(kovetkezo);
    kovetkezo.clear();
  }
}

std::vector<RovidLepes> RovidLevezeto::Rovidit(int d) {
  Elore(d);
  return Szelet(d, elore_);
}

std::vector<RovidLepes> RovidLevezeto::Rovidit(
    int d, std::vector<Levezetes::Lepes> const& lepesek) {
  Lepessor sor;
  for (Levezetes::Lepes const& l : lepesek)
    sor.Hozzaad(l.komponens, l.hozzaadott);
  return Szelet(d, sor);
}

std::vector<RovidLepes> RovidLevezeto::Szelet(int d, Lepessor const& lepesek) {
  // Backwards from the right side: the step that added a name still
  // needed is kept, with just those names, and what they follow from is
  // needed in turn. Z is taken back one step at a time. No step adds a
  // name of X, so X's names may be marked needed.
  KezdZ(d);
  for (int a : lepesek.nevek) z_.Tesz(a);
  kell_.Uj();
  for (int y : f_.Jobb(d)) kell_.Tesz(y);
  std::vector<RovidLepes> rovid;
  for (std::size_t i = lepesek.komponens.size(); i-- > 0;) {
    Futam const nevek = lepesek.Nevei(i);
    for (int a : nevek) z_.Vesz(a);
    RovidLepes r{lepesek.komponens[i], {}, {}, {}};
    for (int a : nevek)
      if (kell_.Van(a)) r.hozzaadott.push_back(a);
    if (r.hozzaadott.empty()) continue;
    Forras(r);
    for (int a : r.forras) kell_.Tesz(a);
    rovid.push_back(std::move(r));
  }
  std::reverse(rovid.begin(), rovid.end());
  while (Ritkit(d, rovid) && Megszerkeszt(d, rovid)) {
  }
  for (RovidLepes& l : rovid) Okok(l);
  return rovid;
}

// Drops every step that can go, in order; true if one went. A step that
// cannot go now never can later: fewer steps only make Z smaller. Z holds
// X and the names of the steps kept before the one tried, so that trying
// a step costs only the steps after it up to the first that fails.
bool RovidLevezeto::Ritkit(int d, std::vector<RovidLepes>& lepesek) {
  bool valtozott = false;
  KezdZ(d);
  std::size_t megmarad = 0;  // the steps kept so far are lepesek[0, megmarad)
  for (std::size_t j = 0; j < lepesek.size(); ++j) {
    if (Elhagyhato(d, lepesek, j)) {
      valtozott = true;
      continue;
    }
    for (int a : lepesek[j].hozzaadott) z_.Tesz(a);
    if (megmarad != j) lepesek[megmarad] = std::move(lepesek[j]);
    ++megmarad;
  }
  lepesek.resize(megmarad);
  return valtozott;
}

// True if the steps without step j still derive d, Z holding what the
// steps before j add. Only the steps after j of a component holding one of
// j's names can fail: the others see the same Z ∩ R as before. Z is left
// as it was.
bool RovidLevezeto::Elhagyhato(int d, std::vector<RovidLepes> const& lepesek,
                               std::size_t j) {
  kell_.Uj();
  for (int a : lepesek[j].hozzaadott) kell_.Tesz(a);
  for (int y : f_.Jobb(d))
    if (kell_.Van(y)) return false;
  bool elhagyhato = true;
  std::size_t i = j + 1;
  for (; i < lepesek.size(); ++i) {
    RovidLepes const& l = lepesek[i];
    Futam const r = f_.Komponens(l.komponens);
    bool const erinti =
        std::any_of(r.begin(), r.end(), [this](int a) { return kell_.Van(a); });
    if (erinti && !Lezar(l.komponens, l.hozzaadott)) {
      elhagyhato = false;
      break;
    }
    for (int a : l.hozzaadott) z_.Tesz(a);
  }
  while (i-- > j + 1)
    for (int a : lepesek[i].hozzaadott) z_.Vesz(a);
  return elhagyhato;
}

// Reads the steps again backwards from the right side, as Rovidit does:
// each keeps only the names still needed (a step left with none goes),
// and what it follows from is found anew. True if a step lost a name.
bool RovidLevezeto::Megszerkeszt(int d, std::vector<RovidLepes>& lepesek) {
  KezdZ(d);
  for (auto const& l : lepesek)
    for (int a : l.hozzaadott) z_.Tesz(a);
  kell_.Uj();
  for (int y : f_.Jobb(d)) kell_.Tesz(y);
  bool valtozott = false;
  std::vector<RovidLepes> uj;
  for (std::size_t i = lepesek.size(); i-- > 0;) {
    RovidLepes& l = lepesek[i];
    for (int a : l.hozzaadott) z_.Vesz(a);
    std::size_t const volt = l.hozzaadott.size();
    l.hozzaadott.erase(std::remove_if(l.hozzaadott.begin(), l.hozzaadott.end(),
                                      [this](int a) { return !kell_.Van(a); }),
                       l.hozzaadott.end());
    valtozott = valtozott || l.hozzaadott.size() != volt;
    if (l.hozzaadott.empty()) continue;
    Forras(l);
    for (int a : l.forras) kell_.Tesz(a);
    uj.push_back(std::move(l));
  }
  std::reverse(uj.begin(), uj.end());
  lepesek = std::move(uj);
  return valtozott;
}

bool RovidLevezeto::Levezeti(int d, std::vector<RovidLepes> const& lepesek) {
  KezdZ(d);
  for (RovidLepes const& l : lepesek) {
    if (l.komponens < 0 || l.komponens >= f_.KomponensDb()) return false;
    Futam const r = f_.Komponens(l.komponens);
    for (int a : l.hozzaadott)
      if (std::find(r.begin(), r.end(), a) == r.end()) return false;
    if (!Lezar(l.komponens, l.hozzaadott)) return false;
    for (int a : l.hozzaadott) z_.Tesz(a);
  }
  Oldal const jobb = f_.Jobb(d);
  return std::all_of(jobb.begin(), jobb.end(),
                     [this](int y) { return z_.Van(y); });
}
