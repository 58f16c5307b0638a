#include "elemzo.h"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

using Fuggoseg = FuggosegiHalmaz::Fuggoseg;

// ---------------------------------------------------------------------------
// Reading lines.

// One line buffer over the input. Once a read meets the end of the input (or
// fails), later reads leave the buffer as it is.
class SorOlvaso {
 public:
  explicit SorOlvaso(std::istream& be) : be_(be) {}

  void Olvas() {
    if (vege_) return;
    sor_.clear();
    std::getline(be_, sor_);
    if (be_.bad()) {
      hiba_ = true;
      vege_ = true;
    } else if (be_.eof()) {
      vege_ = true;
    } else {
      LevagCr();
    }
  }

  std::string const& Sor() const { return sor_; }
  bool Vege() const { return vege_; }
  bool Hiba() const { return hiba_; }

 private:
  // Windows runtimes turn CR LF into LF in text mode; elsewhere the CR of a
  // CR LF pair is still in the line. A CR that no LF follows is kept.
  void LevagCr() {
#ifndef _WIN32
    if (!sor_.empty() && sor_.back() == '\r') sor_.pop_back();
#endif
  }

  std::istream& be_;
  std::string sor_;
  bool vege_ = false;
  bool hiba_ = false;
};

void Visszair(std::ostream& ki, std::string const& sor) {
  ki.write(sor.data(), static_cast<std::streamsize>(sor.size()));
  ki.put('\n');
}

// ---------------------------------------------------------------------------
// Interpreting lines.

// Splits `szoveg` at every comma; every token, empty ones included, becomes
// a name.
Halmaz Feloszt(std::string_view szoveg) {
  Halmaz h;
  std::size_t kezdet = 0;
  for (;;) {
    std::size_t const vesszo = szoveg.find(',', kezdet);
    h.Hozzaad(std::string(szoveg.substr(kezdet, vesszo - kezdet)));
    if (vesszo == std::string_view::npos) return h;
    kezdet = vesszo + 1;
  }
}

// The first "->" is the arrow; "-" and ">" straight after it are skipped.
Fuggoseg FuggosegSor(std::string_view sor) {
  std::size_t const nyil = sor.find("->");
  if (nyil == std::string_view::npos) return Fuggoseg(Feloszt(sor), Halmaz());
  Halmaz bal = nyil == 0 ? Halmaz() : Feloszt(sor.substr(0, nyil));
  std::size_t const jobbKezdet = sor.find_first_not_of("->", nyil);
  Halmaz jobb = jobbKezdet == std::string_view::npos
                    ? Halmaz()
                    : Feloszt(sor.substr(jobbKezdet));
  return Fuggoseg(std::move(bal), std::move(jobb));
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

class OrzesVizsgalo {
 public:
  OrzesVizsgalo(std::vector<Halmaz> const& felbontas,
                FuggosegiHalmaz const& fuggosegek);

  // True if dependency `d` is preserved.
  bool Megorzi(std::size_t d);

  std::size_t FuggosegSzam() const { return bal_.size(); }

 private:
  int Azonosito(std::string const& nev);
  std::vector<int> Azonositok(Halmaz const& h);
  void KomponensekFelvetele(std::vector<Halmaz> const& felbontas);
  void ErosCsoportok();
  void CsoportFuggosegek();
  std::vector<int> KulonbozoCsoportok(std::vector<int> const& attr);
  void UresBalZarasa();

  bool Z(int a) const;
  void ZbeTesz(int a, std::size_t aktualis);
  bool EgyKomponensben(std::size_t d) const;
  void Latogat(std::size_t r);
  void Zaras();
  bool Eler(int s);
  void Sorba(std::size_t r);

  std::unordered_map<std::string_view, int> azonosito_;
  std::vector<std::vector<int>> komponensAttr_;  // per component
  std::vector<std::vector<std::size_t>> attrKomponens_;  // per attr, sorted
  std::vector<std::vector<int>> bal_, jobb_;  // per dependency, attr ids
  std::vector<int> csoport_;  // strongly connected group of each attribute
  std::vector<std::vector<int>> balCsop_, jobbCsop_;  // per dependency
  std::vector<std::vector<std::size_t>> elofordul_;  // deps by left group
  std::vector<int> szukseges_;  // left groups not in the closure of nothing
  std::vector<char> uresZarasban_;  // group in the closure of the empty set

  // State of one dependency's test.
  Jel zKor_ = 0;
  std::vector<Jel> zJel_, yJel_, sorbanJel_;
  std::vector<std::size_t> sor_;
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
  KomponensekFelvetele(felbontas);
  for (Fuggoseg const& f : fuggosegek.Lista()) {
    bal_.push_back(Azonositok(f.bal));
    jobb_.push_back(Azonositok(f.jobb));
  }
  attrKomponens_.resize(azonosito_.size());
  for (std::size_t r = 0; r < komponensAttr_.size(); ++r)
    for (int a : komponensAttr_[r])
      attrKomponens_[static_cast<std::size_t>(a)].push_back(r);
  ErosCsoportok();
  CsoportFuggosegek();
  UresBalZarasa();
  std::size_t const n = azonosito_.size();
  zJel_.assign(n, 0);
  yJel_.assign(n, 0);
  sorbanJel_.assign(komponensAttr_.size(), 0);
}

int OrzesVizsgalo::Azonosito(std::string const& nev) {
  auto const uj = static_cast<int>(azonosito_.size());
  return azonosito_.emplace(std::string_view(nev), uj).first->second;
}

std::vector<int> OrzesVizsgalo::Azonositok(Halmaz const& h) {
  std::vector<int> ids;
  ids.reserve(h.Nevek().size());
  for (std::string const& nev : h.Nevek()) ids.push_back(Azonosito(nev));
  return ids;
}

void OrzesVizsgalo::KomponensekFelvetele(
    std::vector<Halmaz> const& felbontas) {
  for (Halmaz const& r : felbontas) komponensAttr_.push_back(Azonositok(r));
}

// Tarjan's algorithm, iterative so that long chains cannot overflow the
// stack, on the graph a -> b for every dependency with the single left
// attribute a and b on its right.
void OrzesVizsgalo::ErosCsoportok() {
  std::size_t const n = azonosito_.size();
  std::vector<std::size_t> kezdet(n + 1, 0);
  for (std::size_t d = 0; d < bal_.size(); ++d)
    if (bal_[d].size() == 1)
      kezdet[static_cast<std::size_t>(bal_[d][0]) + 1] += jobb_[d].size();
  for (std::size_t a = 0; a < n; ++a) kezdet[a + 1] += kezdet[a];
  std::vector<int> el(kezdet[n]);
  std::vector<std::size_t> hely(kezdet.begin(), kezdet.end() - 1);
  for (std::size_t d = 0; d < bal_.size(); ++d)
    if (bal_[d].size() == 1)
      for (int b : jobb_[d]) el[hely[static_cast<std::size_t>(bal_[d][0])]++] = b;

  csoport_.assign(n, -1);
  std::vector<int> sorszam(n, -1), legkisebb(n, 0);
  std::vector<char> veremben(n, 0);
  std::vector<int> verem;
  std::vector<std::pair<int, std::size_t>> hivasok;  // node, next edge
  int szamlalo = 0, csoportok = 0;
  for (std::size_t gyoker = 0; gyoker < n; ++gyoker) {
    if (sorszam[gyoker] >= 0) continue;
    hivasok.emplace_back(static_cast<int>(gyoker), kezdet[gyoker]);
    while (!hivasok.empty()) {
      auto& [v, k] = hivasok.back();
      std::size_t const vi = static_cast<std::size_t>(v);
      if (k == kezdet[vi]) {
        if (sorszam[vi] < 0) {
          sorszam[vi] = legkisebb[vi] = szamlalo++;
          verem.push_back(v);
          veremben[vi] = 1;
        }
      }
      if (k < kezdet[vi + 1]) {
        std::size_t const w = static_cast<std::size_t>(el[k++]);
        if (sorszam[w] < 0) {
          hivasok.emplace_back(static_cast<int>(w), kezdet[w]);
        } else if (veremben[w]) {
          legkisebb[vi] = std::min(legkisebb[vi], sorszam[w]);
        }
        continue;
      }
      if (legkisebb[vi] == sorszam[vi]) {
        int w;
        do {
          w = verem.back();
          verem.pop_back();
          veremben[static_cast<std::size_t>(w)] = 0;
          csoport_[static_cast<std::size_t>(w)] = csoportok;
        } while (w != v);
        ++csoportok;
      }
      int const kesz = v;
      hivasok.pop_back();
      if (!hivasok.empty()) {
        std::size_t const szulo = static_cast<std::size_t>(hivasok.back().first);
        legkisebb[szulo] =
            std::min(legkisebb[szulo], legkisebb[static_cast<std::size_t>(kesz)]);
      }
    }
  }
  elertJel_.assign(static_cast<std::size_t>(csoportok), 0);
  celJel_.assign(static_cast<std::size_t>(csoportok), 0);
  celDb_.assign(static_cast<std::size_t>(csoportok), 0);
  yDb_.assign(static_cast<std::size_t>(csoportok), 0);
}

std::vector<int> OrzesVizsgalo::KulonbozoCsoportok(
    std::vector<int> const& attr) {
  std::vector<int> cs;
  cs.reserve(attr.size());
  for (int a : attr) cs.push_back(csoport_[static_cast<std::size_t>(a)]);
  std::sort(cs.begin(), cs.end());
  cs.erase(std::unique(cs.begin(), cs.end()), cs.end());
  return cs;
}

void OrzesVizsgalo::CsoportFuggosegek() {
  elofordul_.resize(elertJel_.size());
  for (std::size_t d = 0; d < bal_.size(); ++d) {
    balCsop_.push_back(KulonbozoCsoportok(bal_[d]));
    jobbCsop_.push_back(KulonbozoCsoportok(jobb_[d]));
    for (int s : balCsop_[d]) elofordul_[static_cast<std::size_t>(s)].push_back(d);
  }
  fJel_.assign(bal_.size(), 0);
  fHiany_.assign(bal_.size(), 0);
}

// The closure of the empty set lies in every closure: its groups are marked
// once, and the other closures count only the left groups outside it.
void OrzesVizsgalo::UresBalZarasa() {
  uresZarasban_.assign(elertJel_.size(), 0);
  std::vector<int> hiany(bal_.size());
  std::vector<int> varo;
  auto eler = [&](int s) {
    if (uresZarasban_[static_cast<std::size_t>(s)]) return;
    uresZarasban_[static_cast<std::size_t>(s)] = 1;
    varo.push_back(s);
  };
  for (std::size_t d = 0; d < bal_.size(); ++d) {
    hiany[d] = static_cast<int>(balCsop_[d].size());
    if (hiany[d] == 0)
      for (int s : jobbCsop_[d]) eler(s);
  }
  while (!varo.empty()) {
    int const s = varo.back();
    varo.pop_back();
    for (std::size_t d : elofordul_[static_cast<std::size_t>(s)])
      if (--hiany[d] == 0)
        for (int t : jobbCsop_[d]) eler(t);
  }
  szukseges_ = std::move(hiany);
  for (std::size_t d = 0; d < bal_.size(); ++d)
    if (szukseges_[d] != 0) {
      szukseges_[d] = 0;
      for (int s : balCsop_[d])
        if (!uresZarasban_[static_cast<std::size_t>(s)]) ++szukseges_[d];
    }
}

// Besides the names put into Z, Z holds every attribute of a component that
// the empty set determines.
bool OrzesVizsgalo::Z(int a) const {
  std::size_t const ai = static_cast<std::size_t>(a);
  return zJel_[ai] == zKor_ ||
         (uresZarasban_[static_cast<std::size_t>(csoport_[ai])] &&
          !attrKomponens_[ai].empty());
}

void OrzesVizsgalo::Sorba(std::size_t r) {
  if (sorbanJel_[r] == zKor_) return;
  sorbanJel_[r] = zKor_;
  sor_.push_back(r);
}

void OrzesVizsgalo::ZbeTesz(int a, std::size_t aktualis) {
  std::size_t const ai = static_cast<std::size_t>(a);
  zJel_[ai] = zKor_;
  if (yJel_[ai] == zKor_) --yHiany_;
  // The component that added `a` gains nothing by seeing it again.
  for (std::size_t r : attrKomponens_[ai])
    if (r != aktualis) Sorba(r);
}

bool OrzesVizsgalo::EgyKomponensben(std::size_t d) const {
  std::vector<int> mind = bal_[d];
  mind.insert(mind.end(), jobb_[d].begin(), jobb_[d].end());
  auto const& legszukebb = *std::min_element(
      mind.begin(), mind.end(), [&](int x, int y) {
        return attrKomponens_[static_cast<std::size_t>(x)].size() <
               attrKomponens_[static_cast<std::size_t>(y)].size();
      });
  for (std::size_t r : attrKomponens_[static_cast<std::size_t>(legszukebb)]) {
    bool const mindBenne = std::all_of(mind.begin(), mind.end(), [&](int a) {
      auto const& k = attrKomponens_[static_cast<std::size_t>(a)];
      return std::binary_search(k.begin(), k.end(), r);
    });
    if (mindBenne) return true;
  }
  return false;
}

bool OrzesVizsgalo::Megorzi(std::size_t d) {
  ++zKor_;
  for (int a : bal_[d]) zJel_[static_cast<std::size_t>(a)] = zKor_;
  yHiany_ = 0;
  for (int y : jobb_[d]) {
    if (Z(y)) continue;
    // Z only gains attributes of components.
    if (attrKomponens_[static_cast<std::size_t>(y)].empty()) return false;
    yJel_[static_cast<std::size_t>(y)] = zKor_;
    ++yHiany_;
  }
  if (yHiany_ == 0) return true;
  if (EgyKomponensben(d)) return true;
  sor_.clear();
  sorEleje_ = 0;
  // Components that meet Z only in the closure of the empty set add
  // nothing, so the components of the left side are the only start.
  for (int a : bal_[d])
    for (std::size_t r : attrKomponens_[static_cast<std::size_t>(a)]) Sorba(r);
  while (sorEleje_ < sor_.size() && yHiany_ > 0) {
    std::size_t const r = sor_[sorEleje_++];
    sorbanJel_[r] = 0;
    Latogat(r);
  }
  return yHiany_ == 0;
}

// Adds to Z the attributes of component r that the closure of Z ∩ r holds.
void OrzesVizsgalo::Latogat(std::size_t r) {
  kezdo_.clear();
  celok_.clear();
  for (int a : komponensAttr_[r]) {
    if (!Z(a)) {
      celok_.push_back(a);
    } else {
      int const s = csoport_[static_cast<std::size_t>(a)];
      if (!uresZarasban_[static_cast<std::size_t>(s)]) kezdo_.push_back(s);
    }
  }
  if (celok_.empty() || kezdo_.empty()) return;
  Zaras();
  for (int t : celok_)
    if (elertJel_[static_cast<std::size_t>(csoport_[static_cast<std::size_t>(t)])] ==
        cKor_)
      ZbeTesz(t, r);
}

// Marks the groups of the closure of `kezdo_`, stopping once every target
// is reached or every missing right-side attribute is.
void OrzesVizsgalo::Zaras() {
  ++cKor_;
  celMaradek_ = static_cast<int>(celok_.size());
  yMaradek_ = yHiany_;
  for (int t : celok_) {
    std::size_t const s = static_cast<std::size_t>(csoport_[static_cast<std::size_t>(t)]);
    if (celJel_[s] != cKor_) {
      celJel_[s] = cKor_;
      celDb_[s] = yDb_[s] = 0;
    }
    ++celDb_[s];
    if (yJel_[static_cast<std::size_t>(t)] == zKor_) ++yDb_[s];
  }
  varakozo_.clear();
  for (int s : kezdo_)
    if (Eler(s)) return;
  while (!varakozo_.empty()) {
    std::size_t const s = static_cast<std::size_t>(varakozo_.back());
    varakozo_.pop_back();
    for (std::size_t d : elofordul_[s]) {
      if (fJel_[d] != cKor_) {
        fJel_[d] = cKor_;
        fHiany_[d] = szukseges_[d];
      }
      if (--fHiany_[d] != 0) continue;
      for (int t : jobbCsop_[d])
        if (Eler(t)) return;
    }
  }
}

// Marks group s reached; true when the closure can stop.
bool OrzesVizsgalo::Eler(int s) {
  std::size_t const si = static_cast<std::size_t>(s);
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
      for (std::string const& nev : lista_[e].jobb.Nevek())
        if (!eredmeny_.Eleme(nev)) {
          eredmeny_.Hozzaad(nev);
          ujak.push_back(&nev);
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
  SorOlvaso olvaso(be);
  auto olvasEsVisszair = [&] {
    olvaso.Olvas();
    if (!olvaso.Hiba()) Visszair(ki, olvaso.Sor());
  };
  auto folytatodik = [&] { return !olvaso.Vege() && !olvaso.Sor().empty(); };
  olvasEsVisszair();
  while (folytatodik()) {
    SorErtelmez(olvaso.Sor(), 0);
    olvasEsVisszair();
  }
  olvasEsVisszair();
  while (folytatodik()) {
    SorErtelmez(olvaso.Sor(), 1);
    olvasEsVisszair();
  }
  if (!olvaso.Hiba() && !olvaso.Sor().empty()) SorErtelmez(olvaso.Sor(), 1);
  olvasasiHiba = olvaso.Hiba();
  ki.flush();
}

Elemzo::~Elemzo() = default;

void Elemzo::SorErtelmez(std::string sor, int tipus) {
  if (tipus == 0)
    felbontas.push_back(Feloszt(sor));
  else
    fuggosegek.Hozzaad(FuggosegSor(sor));
}

Halmaz Elemzo::Lezaras(FuggosegiHalmaz const& F, Halmaz const& X) const {
  return PassZaras(F, X).Eredmeny();
}

bool Elemzo::FuggOrzo() const {
  OrzesVizsgalo vizsgalo(felbontas, fuggosegek);
  for (std::size_t d = 0; d < vizsgalo.FuggosegSzam(); ++d)
    if (!vizsgalo.Megorzi(d)) return false;
  return true;
}

bool Elemzo::OlvasasiHiba() const { return olvasasiHiba; }

FuggosegiHalmaz const& Elemzo::Fuggosegek() const { return fuggosegek; }

std::vector<Halmaz> const& Elemzo::Felbontas() const { return felbontas; }
