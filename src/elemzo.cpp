#include "elemzo.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ismertsorok.h"
#include "sorolvaso.h"

namespace {

using Fuggoseg = FuggosegiHalmaz::Fuggoseg;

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

// Adds a dependency line to `fh`. The first "->" is the arrow; "-" and ">"
// straight after it are skipped. An arrow at the start leaves no left name
// at all; no arrow, or nothing after it, leaves no right name. One scan
// finds the left names and the arrow together.
void FuggosegSor(std::string_view sor, FuggosegiHalmaz& fh) {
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
  fh.FuggosegVege();
}

// A component line is split at every comma, arrow or not.
Halmaz Komponens(std::string_view sor) {
  Halmaz komponens;
  Tokenenkent(sor, [&](std::string_view nev) { komponens.Felvesz(nev); });
  return komponens;
}

// ---------------------------------------------------------------------------
// The preservation test on interned attribute ids.
//
// Z grows from a dependency's left side through a worklist of components
// whose intersection with Z grew, instead of full sweeps: the fixpoint is
// the same. Closures run on the strongly connected groups of attributes
// linked by single-attribute dependencies, since such a group enters every
// closure as a whole, and stop as soon as they have found what they can add.

using Jel = std::uint64_t;  // visit stamps: a slot is set when it equals the
                            // current round's stamp, so nothing is cleared

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// A read-only run of ints.
struct Tartomany {
  int const* eleje;
  int const* vege;
  int const* begin() const { return eleje; }
  int const* end() const { return vege; }
  std::size_t size() const { return static_cast<std::size_t>(vege - eleje); }
  bool empty() const { return eleje == vege; }
};

// Many lists of ints stored one after the other: one allocation for all.
class Listak {
 public:
  // Ends the list being built; the next Hozzaad starts a new one.
  void Lezar() { kezdet_.push_back(adat_.size()); }
  void Hozzaad(int x) { adat_.push_back(x); }
  std::size_t Darab() const { return kezdet_.size() - 1; }
  Tartomany operator[](std::size_t i) const {
    return {adat_.data() + kezdet_[i], adat_.data() + kezdet_[i + 1]};
  }

  // The lists "which lists hold x" for x in [0, n), each in list order.
  Listak Megfordit(std::size_t n) const {
    Listak f;
    f.kezdet_.assign(n + 1, 0);
    for (int x : adat_) ++f.kezdet_[Ix(x) + 1];
    for (std::size_t x = 0; x < n; ++x) f.kezdet_[x + 1] += f.kezdet_[x];
    f.adat_.resize(adat_.size());
    std::vector<std::size_t> hely(f.kezdet_.begin(), f.kezdet_.end() - 1);
    for (std::size_t i = 0; i < Darab(); ++i)
      for (int x : (*this)[i]) f.adat_[hely[Ix(x)]++] = static_cast<int>(i);
    return f;
  }

 private:
  std::vector<int> adat_;
  std::vector<std::size_t> kezdet_{0};
};

// Attribute names to dense ids, by views into the problem's own strings:
// the names are not copied again.
class NevSzotar {
 public:
  // The id of `nev`; a new name gets the next one.
  int Azonosito(std::string_view nev) {
    if (nevek_.size() * 2 >= index_.size()) Novel();
    std::size_t const maszk = index_.size() - 1;
    for (std::size_t i = NevHash(nev) & maszk;; i = (i + 1) & maszk) {
      int const id = index_[i];
      if (id >= 0 && nevek_[Ix(id)] == nev) return id;
      if (id >= 0) continue;
      index_[i] = static_cast<int>(nevek_.size());
      nevek_.push_back(nev);
      return index_[i];
    }
  }

  std::size_t Meret() const { return nevek_.size(); }

 private:
  void Novel() {
    index_.assign(std::max<std::size_t>(16, index_.size() * 2), -1);
    std::size_t const maszk = index_.size() - 1;
    for (std::size_t id = 0; id < nevek_.size(); ++id) {
      std::size_t i = NevHash(nevek_[id]) & maszk;
      while (index_[i] >= 0) i = (i + 1) & maszk;
      index_[i] = static_cast<int>(id);
    }
  }

  std::vector<std::string_view> nevek_;
  std::vector<int> index_;  // open addressing, -1 is a free slot
};

class OrzesVizsgalo {
 public:
  OrzesVizsgalo(std::vector<Halmaz> const& felbontas,
                FuggosegiHalmaz const& fuggosegek);

  // True if every dependency is preserved.
  bool MindMegorzi();

 private:
  void Felvesz(Halmaz const& h, Listak& listak);
  void Elokeszit();
  bool Megorzi(std::size_t d);
  void ErosCsoportok();
  void CsoportFuggosegek();
  void UresBalZarasa();

  bool Z(int a) const;
  void ZbeTesz(int a, int aktualis);
  bool EgyKomponensben(std::size_t d) const;
  void Latogat(int r);
  void Zaras();
  bool Eler(int s);
  void Sorba(int r);

  NevSzotar nevek_;  // every attribute
  Listak komponensAttr_;  // per component, its attributes
  Listak attrKomponens_;  // per attribute, its components in order
  Listak bal_, jobb_;     // per dependency, attribute ids
  std::vector<int> csoport_;  // strongly connected group of each attribute
  std::size_t csoportDb_ = 0;
  Listak balCsop_, jobbCsop_;  // per dependency, distinct groups
  Listak elofordul_;           // per group, dependencies with it on the left
  std::vector<int> szukseges_;  // left groups not in the closure of nothing
  std::vector<char> uresZarasban_;  // group in the closure of the empty set

  // State of one dependency's test.
  Jel zKor_ = 0;
  std::vector<Jel> zJel_, yJel_, sorbanJel_;
  std::vector<int> sor_;
  std::size_t sorEleje_ = 0;
  int yHiany_ = 0;

  // State of one closure.
  Jel cKor_ = 0;
  std::vector<Jel> elertJel_, celJel_, fJel_;
  std::vector<int> celDb_, yDb_, fHiany_;
  std::vector<int> kezdo_, celok_, varakozo_;
  int celMaradek_ = 0, yMaradek_ = 0;
};

OrzesVizsgalo::OrzesVizsgalo(std::vector<Halmaz> const& felbontas,
                             FuggosegiHalmaz const& fuggosegek) {
  for (Halmaz const& r : felbontas) Felvesz(r, komponensAttr_);
  for (Fuggoseg const& f : fuggosegek.Lista()) {
    Felvesz(f.bal, bal_);
    Felvesz(f.jobb, jobb_);
  }
  std::size_t const n = nevek_.Meret();
  attrKomponens_ = komponensAttr_.Megfordit(n);
}

// Most dependencies of a real schema lie inside one component and hold at
// once; the rest need the closure machinery, which is built only for them.
bool OrzesVizsgalo::MindMegorzi() {
  std::vector<std::size_t> tobbi;
  for (std::size_t d = 0; d < bal_.Darab(); ++d)
    if (!jobb_[d].empty() && !EgyKomponensben(d)) tobbi.push_back(d);
  if (tobbi.empty()) return true;
  Elokeszit();
  for (std::size_t d : tobbi)
    if (!Megorzi(d)) return false;
  return true;
}

void OrzesVizsgalo::Elokeszit() {
  std::size_t const n = nevek_.Meret();
  ErosCsoportok();
  CsoportFuggosegek();
  UresBalZarasa();
  zJel_.assign(n, 0);
  yJel_.assign(n, 0);
  sorbanJel_.assign(komponensAttr_.Darab(), 0);
  elertJel_.assign(csoportDb_, 0);
  celJel_.assign(csoportDb_, 0);
  celDb_.assign(csoportDb_, 0);
  yDb_.assign(csoportDb_, 0);
  fJel_.assign(bal_.Darab(), 0);
  fHiany_.assign(bal_.Darab(), 0);
}

void OrzesVizsgalo::Felvesz(Halmaz const& h, Listak& listak) {
  for (std::string const& nev : h.Nevek())
    listak.Hozzaad(nevek_.Azonosito(nev));
  listak.Lezar();
}

// Tarjan's algorithm, iterative so that long chains cannot overflow the
// stack, on the graph a -> b for every dependency with the single left
// attribute a and b on its right.
void OrzesVizsgalo::ErosCsoportok() {
  std::size_t const n = nevek_.Meret();
  Listak forras;  // one list per edge, holding its source
  std::vector<int> cel;  // the target of each edge
  for (std::size_t d = 0; d < bal_.Darab(); ++d) {
    if (bal_[d].size() != 1) continue;
    for (int b : jobb_[d]) {
      forras.Hozzaad(*bal_[d].begin());
      forras.Lezar();
      cel.push_back(b);
    }
  }
  Listak const kimeno = forras.Megfordit(n);  // per attribute, its edges
  csoport_.assign(n, -1);
  std::vector<int> sorszam(n, -1), legkisebb(n, 0);
  std::vector<char> veremben(n, 0);
  std::vector<int> verem;
  std::vector<std::pair<int, int const*>> hivasok;  // node, next edge
  int szamlalo = 0, csoportok = 0;
  auto belep = [&](int v) {
    sorszam[Ix(v)] = legkisebb[Ix(v)] = szamlalo++;
    verem.push_back(v);
    veremben[Ix(v)] = 1;
    hivasok.emplace_back(v, kimeno[Ix(v)].begin());
  };
  for (std::size_t gyoker = 0; gyoker < n; ++gyoker) {
    if (sorszam[gyoker] >= 0) continue;
    belep(static_cast<int>(gyoker));
    while (!hivasok.empty()) {
      int const v = hivasok.back().first;
      int const*& k = hivasok.back().second;
      if (k != kimeno[Ix(v)].end()) {
        int const w = cel[Ix(*k++)];
        if (sorszam[Ix(w)] < 0) {
          belep(w);  // `k` is not used again before this node is resumed
        } else if (veremben[Ix(w)]) {
          legkisebb[Ix(v)] = std::min(legkisebb[Ix(v)], sorszam[Ix(w)]);
        }
        continue;
      }
      if (legkisebb[Ix(v)] == sorszam[Ix(v)]) {
        int w;
        do {
          w = verem.back();
          verem.pop_back();
          veremben[Ix(w)] = 0;
          csoport_[Ix(w)] = csoportok;
        } while (w != v);
        ++csoportok;
      }
      hivasok.pop_back();
      if (!hivasok.empty()) {
        int const szulo = hivasok.back().first;
        legkisebb[Ix(szulo)] = std::min(legkisebb[Ix(szulo)], legkisebb[Ix(v)]);
      }
    }
  }
  csoportDb_ = static_cast<std::size_t>(csoportok);
}

void OrzesVizsgalo::CsoportFuggosegek() {
  std::vector<int> cs;
  auto kulonbozo = [&](Tartomany attr, Listak& listak) {
    cs.clear();
    for (int a : attr) cs.push_back(csoport_[Ix(a)]);
    std::sort(cs.begin(), cs.end());
    cs.erase(std::unique(cs.begin(), cs.end()), cs.end());
    for (int c : cs) listak.Hozzaad(c);
    listak.Lezar();
  };
  for (std::size_t d = 0; d < bal_.Darab(); ++d) {
    kulonbozo(bal_[d], balCsop_);
    kulonbozo(jobb_[d], jobbCsop_);
  }
  elofordul_ = balCsop_.Megfordit(csoportDb_);
}

// The closure of the empty set lies in every closure: its groups are marked
// once, and the other closures count only the left groups outside it.
void OrzesVizsgalo::UresBalZarasa() {
  uresZarasban_.assign(csoportDb_, 0);
  std::vector<int> hiany(bal_.Darab());
  std::vector<int> varo;
  auto eler = [&](int s) {
    if (uresZarasban_[Ix(s)]) return;
    uresZarasban_[Ix(s)] = 1;
    varo.push_back(s);
  };
  for (std::size_t d = 0; d < bal_.Darab(); ++d) {
    hiany[d] = static_cast<int>(balCsop_[d].size());
    if (hiany[d] == 0)
      for (int s : jobbCsop_[d]) eler(s);
  }
  while (!varo.empty()) {
    int const s = varo.back();
    varo.pop_back();
    for (int d : elofordul_[Ix(s)])
      if (--hiany[Ix(d)] == 0)
        for (int t : jobbCsop_[Ix(d)]) eler(t);
  }
  szukseges_.assign(bal_.Darab(), 0);
  for (std::size_t d = 0; d < bal_.Darab(); ++d)
    for (int s : balCsop_[d])
      if (!uresZarasban_[Ix(s)]) ++szukseges_[d];
}

// Besides the names put into Z, Z holds every attribute of a component that
// the empty set determines.
bool OrzesVizsgalo::Z(int a) const {
  return zJel_[Ix(a)] == zKor_ ||
         (uresZarasban_[Ix(csoport_[Ix(a)])] && !attrKomponens_[Ix(a)].empty());
}

void OrzesVizsgalo::Sorba(int r) {
  if (sorbanJel_[Ix(r)] == zKor_) return;
  sorbanJel_[Ix(r)] = zKor_;
  sor_.push_back(r);
}

void OrzesVizsgalo::ZbeTesz(int a, int aktualis) {
  zJel_[Ix(a)] = zKor_;
  if (yJel_[Ix(a)] == zKor_) --yHiany_;
  // The component that added `a` gains nothing by seeing it again.
  for (int r : attrKomponens_[Ix(a)])
    if (r != aktualis) Sorba(r);
}

// True if one component holds every attribute of dependency d.
bool OrzesVizsgalo::EgyKomponensben(std::size_t d) const {
  Tartomany const oldalak[] = {bal_[d], jobb_[d]};
  int legszukebb = *jobb_[d].begin();
  for (Tartomany t : oldalak)
    for (int a : t)
      if (attrKomponens_[Ix(a)].size() < attrKomponens_[Ix(legszukebb)].size())
        legszukebb = a;
  auto benne = [&](int a, int r) {
    Tartomany const k = attrKomponens_[Ix(a)];
    return std::binary_search(k.begin(), k.end(), r);
  };
  for (int r : attrKomponens_[Ix(legszukebb)]) {
    bool mind = true;
    for (Tartomany t : oldalak)
      for (int a : t) mind = mind && benne(a, r);
    if (mind) return true;
  }
  return false;
}

bool OrzesVizsgalo::Megorzi(std::size_t d) {
  ++zKor_;
  for (int a : bal_[d]) zJel_[Ix(a)] = zKor_;
  yHiany_ = 0;
  for (int y : jobb_[d]) {
    if (Z(y)) continue;
    // Z only gains attributes of components.
    if (attrKomponens_[Ix(y)].empty()) return false;
    yJel_[Ix(y)] = zKor_;
    ++yHiany_;
  }
  if (yHiany_ == 0) return true;
  sor_.clear();
  sorEleje_ = 0;
  // Components that meet Z only in the closure of the empty set add
  // nothing, so the components of the left side are the only start.
  for (int a : bal_[d])
    for (int r : attrKomponens_[Ix(a)]) Sorba(r);
  while (sorEleje_ < sor_.size() && yHiany_ > 0) {
    int const r = sor_[sorEleje_++];
    sorbanJel_[Ix(r)] = 0;
    Latogat(r);
  }
  return yHiany_ == 0;
}

// Adds to Z the attributes of component r that the closure of Z ∩ r holds.
void OrzesVizsgalo::Latogat(int r) {
  kezdo_.clear();
  celok_.clear();
  for (int a : komponensAttr_[Ix(r)]) {
    if (!Z(a)) {
      celok_.push_back(a);
    } else {
      int const s = csoport_[Ix(a)];
      if (!uresZarasban_[Ix(s)]) kezdo_.push_back(s);
    }
  }
  if (celok_.empty() || kezdo_.empty()) return;
  Zaras();
  for (int t : celok_)
    if (elertJel_[Ix(csoport_[Ix(t)])] == cKor_) ZbeTesz(t, r);
}

// Marks the groups of the closure of `kezdo_`, stopping once every target
// is reached or every missing right-side attribute is.
void OrzesVizsgalo::Zaras() {
  ++cKor_;
  celMaradek_ = static_cast<int>(celok_.size());
  yMaradek_ = yHiany_;
  for (int t : celok_) {
    std::size_t const s = Ix(csoport_[Ix(t)]);
    if (celJel_[s] != cKor_) {
      celJel_[s] = cKor_;
      celDb_[s] = yDb_[s] = 0;
    }
    ++celDb_[s];
    if (yJel_[Ix(t)] == zKor_) ++yDb_[s];
  }
  varakozo_.clear();
  for (int s : kezdo_)
    if (Eler(s)) return;
  while (!varakozo_.empty()) {
    std::size_t const s = Ix(varakozo_.back());
    varakozo_.pop_back();
    for (int d : elofordul_[s]) {
      std::size_t const di = Ix(d);
      if (fJel_[di] != cKor_) {
        fJel_[di] = cKor_;
        fHiany_[di] = szukseges_[di];
      }
      if (--fHiany_[di] != 0) continue;
      for (int t : jobbCsop_[di])
        if (Eler(t)) return;
    }
  }
}

// Marks group s reached; true when the closure can stop.
bool OrzesVizsgalo::Eler(int s) {
  std::size_t const si = Ix(s);
  if (elertJel_[si] == cKor_ || uresZarasban_[si]) return false;
  elertJel_[si] = cKor_;
  varakozo_.push_back(s);
  if (celJel_[si] == cKor_) {
    celMaradek_ -= celDb_[si];
    yMaradek_ -= yDb_[si];
  }
  return celMaradek_ == 0 || yMaradek_ == 0;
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
      : lista_(F.Lista()), eredmeny_(X), hiany_(lista_.size()) {
    for (std::size_t e = 0; e < lista_.size(); ++e) {
      hiany_[e] = lista_[e].bal.Elemszam();
      if (hiany_[e] == 0) kesz_.push_back(e);
      for (std::string const& nev : lista_[e].bal.Nevek())
        elofordul_[std::string_view(nev)].push_back(e);
    }
    for (std::string const& nev : X.Nevek()) Beerkezett(nev);
  }

  Halmaz Eredmeny() && {
    while (!kesz_.empty()) Menet();
    return std::move(eredmeny_);
  }

 private:
  void Menet() {
    std::vector<std::size_t> menet = std::move(kesz_);
    kesz_.clear();
    std::sort(menet.begin(), menet.end());
    std::vector<std::string const*> ujak;
    for (std::size_t e : menet)
      for (std::string const& nev : lista_[e].jobb.Nevek()) {
        int const elotte = eredmeny_.Elemszam();
        // A new name lands at the end.
        if (eredmeny_.Felvesz(nev) == elotte) ujak.push_back(&nev);
      }
    for (std::string const* nev : ujak) Beerkezett(*nev);
  }

  void Beerkezett(std::string const& nev) {
    auto const it = elofordul_.find(std::string_view(nev));
    if (it == elofordul_.end()) return;
    for (std::size_t e : it->second)
      if (--hiany_[e] == 0) kesz_.push_back(e);
  }

  std::vector<Fuggoseg> const& lista_;
  Halmaz eredmeny_;
  std::vector<int> hiany_;
  std::unordered_map<std::string_view, std::vector<std::size_t>> elofordul_;
  std::vector<std::size_t> kesz_;
};

}  // namespace

// ---------------------------------------------------------------------------

Elemzo::Elemzo(std::istream& be, std::ostream& ki) {
  Visszhang visszhang(ki);
  SorOlvaso olvaso(be, visszhang);
  IsmertSorok ismert;
  auto fuggoseg = [&](std::string_view sor) {
    if (!ismert.Volt(sor)) FuggosegSor(sor, fuggosegek);
  };
  auto folytatodik = [&] { return !olvaso.Vege() && !olvaso.Sor().empty(); };
  olvaso.Olvas();
  while (folytatodik()) {
    felbontas.push_back(Komponens(olvaso.Sor()));
    olvaso.Olvas();
  }
  olvaso.Olvas();
  while (folytatodik()) {
    fuggoseg(olvaso.Sor());
    olvaso.Olvas();
  }
  // A last line without a line end.
  if (!olvaso.Hiba() && !olvaso.Sor().empty()) fuggoseg(olvaso.Sor());
  olvasasiHiba = olvaso.Hiba();
  visszhang.Kiurit();
}

Elemzo::~Elemzo() = default;

void Elemzo::SorErtelmez(std::string sor, int tipus) {
  if (tipus != 0)
    FuggosegSor(sor, fuggosegek);
  else
    felbontas.push_back(Komponens(sor));
}

Halmaz Elemzo::Lezaras(FuggosegiHalmaz const& F, Halmaz const& X) const {
  return PassZaras(F, X).Eredmeny();
}

bool Elemzo::FuggOrzo() const {
  return OrzesVizsgalo(felbontas, fuggosegek).MindMegorzi();
}

bool Elemzo::OlvasasiHiba() const { return olvasasiHiba; }

FuggosegiHalmaz const& Elemzo::Fuggosegek() const { return fuggosegek; }

std::vector<Halmaz> const& Elemzo::Felbontas() const { return felbontas; }
