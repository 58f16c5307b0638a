#include "orzes.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <utility>

#include "csoportok.h"
#include "hozzajarulastar.h"
#include "korsor.h"
#include "zarttar.h"

namespace {

// Components of at most this many names have their closures cached, as a
// bit per place; and no more than this many starts are kept in all.
constexpr std::size_t kHozzajarulasHatar = 64;
constexpr std::size_t kHozzajarulasTarHatar = std::size_t{1} << 22;
// After this many visits through the cache, fewer than a quarter found in
// it turns it off. The first visits find an empty cache whatever the input,
// so the rate means something only after many: a few hundred dependencies'
// steps on a schema whose starts do repeat.
constexpr std::size_t kProbaKerdes = 65536;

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
using Tartomany = FuggosegiHalmaz::Azonositok;

// Many lists of ints stored one after the other: one allocation for all.
class Listak {
 public:
  // Ends the list being built; the next Hozzaad starts a new one.
  void Lezar() { kezdet_.push_back(adat_.size()); }
  void Hozzaad(int x) { adat_.push_back(x); }
  // Makes room for `lista` more lists of `elem` ints in all.
  void Foglal(std::size_t lista, std::size_t elem) {
    kezdet_.reserve(kezdet_.size() + lista);
    adat_.reserve(adat_.size() + elem);
  }
  std::size_t Darab() const { return kezdet_.size() - 1; }
  std::size_t Meret() const { return adat_.size(); }  // all lists' ints
  Tartomany operator[](std::size_t i) const {
    return {adat_.data() + kezdet_[i], adat_.data() + kezdet_[i + 1]};
  }

  // The lists "which lists hold x" for x in [0, n), each in list order;
  // `helyek`, when given, receives x's place in each of them, laid out
  // the same way.
  Listak Megfordit(std::size_t n, Listak* helyek = nullptr) const {
    Listak f;
    f.kezdet_.assign(n + 1, 0);
    for (int x : adat_) ++f.kezdet_[Ix(x) + 1];
    for (std::size_t x = 0; x < n; ++x) f.kezdet_[x + 1] += f.kezdet_[x];
    f.adat_.resize(adat_.size());
    if (helyek != nullptr) *helyek = f;
    std::vector<std::size_t> hely(f.kezdet_.begin(), f.kezdet_.end() - 1);
    for (std::size_t i = 0; i < Darab(); ++i) {
      Tartomany const lista = (*this)[i];
      for (std::size_t j = 0; j < lista.size(); ++j) {
        std::size_t const k = hely[Ix(lista.begin()[j])]++;
        f.adat_[k] = static_cast<int>(i);
        if (helyek != nullptr) helyek->adat_[k] = static_cast<int>(j);
      }
    }
    return f;
  }

 private:
  std::vector<int> adat_;
  std::vector<std::size_t> kezdet_{0};
};

// One side of a dependency in this engine's ids: the dependency set's own
// run of ids, each translated through a table as it is read.
class Oldal {
 public:
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = int const*;
    using reference = int;
    Iterator(int const* p, int const* sajat) : p_(p), sajat_(sajat) {}
    int operator*() const { return sajat_[*p_]; }
    Iterator& operator++() {
      ++p_;
      return *this;
    }
    bool operator==(Iterator const& o) const { return p_ == o.p_; }
    bool operator!=(Iterator const& o) const { return p_ != o.p_; }

   private:
    int const* p_;
    int const* sajat_;
  };

  Oldal(Tartomany idk, int const* sajat) : idk_(idk), sajat_(sajat) {}
  Iterator begin() const { return {idk_.begin(), sajat_}; }
  Iterator end() const { return {idk_.end(), sajat_}; }
  std::size_t size() const { return idk_.size(); }
  bool empty() const { return idk_.empty(); }

 private:
  Tartomany idk_;
  int const* sajat_;
};

// The left or the right sides of all dependencies, read from the
// dependency set itself: a big input's dependencies are most of its
// memory, and a copy would be as big again.
class Oldalak {
 public:
  Oldalak(FuggosegiHalmaz const& f, bool bal, std::vector<int> const& sajat)
      : f_(&f), bal_(bal), sajat_(&sajat) {}
  std::size_t Darab() const { return Ix(f_->Elemszam()); }
  // All sides' ids, counted on each call.
  std::size_t Meret() const {
    std::size_t db = 0;
    for (int d = 0; d < f_->Elemszam(); ++d) db += Oldala(d).size();
    return db;
  }
  Oldal operator[](std::size_t d) const {
    return {Oldala(static_cast<int>(d)), sajat_->data()};
  }

 private:
  Tartomany Oldala(int d) const { return bal_ ? f_->Bal(d) : f_->Jobb(d); }

  FuggosegiHalmaz const* f_;
  bool bal_;
  std::vector<int> const* sajat_;  // the set's id -> this engine's
};

// Attribute names to dense ids, by views into the problem's own strings:
// the names are not copied again.
class NevSzotar {
 public:
  // The id of `nev`; a new name gets the next one.
  int Azonosito(std::string_view nev) {
    if (nevek_.size() * 2 >= index_.size())
      Novel(std::max<std::size_t>(16, index_.size() * 2));
    Kulcs const k = KulcsA(nev);
    bool const rovid = (k.kulcs & ~kHosszuKulcs) != 0;
    std::size_t const maszk = index_.size() - 1;
    for (std::size_t i = k.hash & maszk;; i = (i + 1) & maszk) {
      Rekesz const& r = index_[i];
      if (r.id < 0) {
        index_[i] = {k.kulcs, static_cast<int>(nevek_.size())};
        nevek_.push_back(nev);
        return index_[i].id;
      }
      if (r.kulcs == k.kulcs && (rovid || nevek_[Ix(r.id)] == nev)) return r.id;
    }
  }

  // Makes room for `n` names at once: growing step by step would place
  // every name again at each doubling, each a miss in a large table.
  void Foglal(std::size_t n) {
    std::size_t meret = 16;
    while (meret <= n * 2) meret *= 2;
    if (meret > index_.size()) Novel(meret);
  }

  std::size_t Meret() const { return nevek_.size(); }
  std::string_view Nev(std::size_t id) const { return nevek_[id]; }

 private:
  // A short name's slot holds its packed bytes, which decide equality
  // without a look at the name; a long name's holds its hash with the top
  // byte clear (a packed name's is never clear), to be confirmed.
  struct Rekesz {
    std::uint64_t kulcs;
    int id;  // -1: a free slot
  };
  static constexpr std::uint64_t kHosszuKulcs = ~std::uint64_t{0} >> 8;

  struct Kulcs {
    std::size_t hash;  // places the slot
    std::uint64_t kulcs;
  };
  static Kulcs KulcsA(std::string_view nev) {
    std::uint64_t const rovid = RovidKulcs(nev);
    if (rovid != 0) return {static_cast<std::size_t>(Kever(rovid)), rovid};
    std::size_t const hash = NevHash(nev);
    return {hash, hash & kHosszuKulcs};
  }

  void Novel(std::size_t meret) {
    std::vector<Rekesz>(meret, Rekesz{0, -1}).swap(index_);
    std::size_t const maszk = index_.size() - 1;
    for (std::size_t id = 0; id < nevek_.size(); ++id) {
      Kulcs const k = KulcsA(nevek_[id]);
      std::size_t i = k.hash & maszk;
      while (index_[i].id >= 0) i = (i + 1) & maszk;
      index_[i] = {k.kulcs, static_cast<int>(id)};
    }
  }

  std::vector<std::string_view> nevek_;
  std::vector<Rekesz> index_;  // open addressing
};

}  // namespace

class OrzesMotor::Belso {
 public:
  Belso(std::vector<Halmaz> const& felbontas,
        FuggosegiHalmaz const& fuggosegek);

  bool MindMegorzi();
  bool EgyMegorzi(std::size_t d);
  bool Levezet(std::size_t d, Levezetes* ki);
  void KomponensHozzaad(std::vector<int> const& nevek);
  int ElsoKomponens(std::size_t d) const;

  NevSzotar nevek_;       // every attribute
  Listak komponensAttr_;  // per component, its attributes
  // Per name id of the dependency set, this engine's id.
  std::vector<int> sajat_;
  Oldalak bal_, jobb_;   // per dependency, attribute ids
  int hatar_ = INT_MAX;  // Levezet sees the components below this

 private:
  void Felvesz(Halmaz const& h, Listak& listak);
  void UresHelyek(std::size_t r);
  void Elokeszit();
  bool Megorzi(std::size_t d);
  void ErosCsoportok();
  void CsoportFuggosegek();
  void UresBalZarasa();
  bool UresZarasban(int a) const;

  bool Z(int a) const;
  template <typename F>
  void KomponenseiVel(int a, F&& f) const;
  void ZReszbe(int r, int hely);
  std::uint64_t ZBent(int r) const;
  // Inlined into the test's inner loops whatever the other callers.
  [[gnu::always_inline]] inline void ZbeTesz(int a, int aktualis);
  bool EgyKomponensben(std::size_t d) const;
  void Latogat(int r);
  void LatogatTarbol(int r);
  [[gnu::always_inline]] inline bool Zaras(std::vector<int> const& celok,
                                           bool yMegallas);
  bool Eler(int s);
  bool Teljesitse();
  void ZKezd();
  void ZEmlek(int a);
  bool ZTeljesitse(std::size_t latogatas);
  bool ZVege(std::size_t d, std::size_t latogatas);
  void ZMegjegyez(std::size_t latogatas, int k);
  bool Emlek(int s);
  bool ZarasVege(std::vector<int> const& celok);
  void Emlekezik(int k);
  void Sorba(int r);
  std::uint64_t Hozzajarulas(int r, std::uint64_t bent, bool yMegallas);

  // The step-by-step sweeps of Levezet.
  void LepesSorba(int r);
  int KovetkezoLepes();
  void LatogatLepes(int r);
  void ZbeLepes(int a, int aktualis);
  void LevezetesKi(std::size_t d, Levezetes& ki) const;

  Listak attrKomponens_;      // per attribute, its components in order
  Listak attrHely_;           // and its place in each of them
  std::vector<int> csoport_;  // strongly connected group of each attribute
  std::size_t csoportDb_ = 0;
  Listak balCsop_, jobbCsop_;   // per dependency, distinct groups
  Listak elofordul_;            // per group, dependencies with it on the left
  std::vector<int> szukseges_;  // left groups not in the closure of nothing
  std::vector<char> uresZarasban_;  // group in the closure of the empty set
  bool elokeszitve_ = false;

  // Components added after construction: per attribute, the added ones that
  // hold it (empty until the first is added); and every component holding
  // an attribute of the closure of the empty set, which such a component
  // contributes on its first visit whatever Z is.
  std::vector<std::vector<std::pair<int, int>>> tobblet_;  // (r, place)
  std::vector<int> uresKomponensek_;

  // State of one dependency's test.
  Jel zKor_ = 0;
  std::vector<Jel> zJel_, yJel_, sorbanJel_;
  // Per component of at most 64 names, the places of it that Z holds (a
  // bit each, void once its stamp is old), kept as names enter Z so that a
  // visit through the cache of closures finds its start in one word; and
  // the places of the closure of the empty set, which every Z holds.
  struct ZResz {
    Jel jel = 0;
    std::uint64_t helyek = 0;
  };
  std::vector<ZResz> zReszek_;
  std::vector<std::uint64_t> uresHelyek_;
  std::vector<int> sor_;
  std::size_t sorEleje_ = 0;
  int yHiany_ = 0;

  // State of one step-by-step test: Z in the order it grew, the components
  // still to visit, where the sweep is, and the names the current visit
  // adds.
  std::vector<int> zSorban_;
  KorSor lepesSor_;
  int hol_ = -1;
  std::vector<int> hozzaadott_;
  std::vector<Levezetes::Lepes>* lepesek_ = nullptr;

  // Per component of at most 64 names: for the names of it that Z holds
  // (a bit per place, the closure of the empty set included), the names of
  // it that their closure holds. A closure depends only on its start, so
  // what one dependency's test found serves every later visit with the
  // same start.
  HozzajarulasTar hozzajarulasok_;
  // Starts that never repeat (a ring of two-name components) gain nothing
  // from the cache and pay for it, so it is given up when few visits find
  // their start there.
  bool hozzajarulasTar_ = true;
  std::size_t kerdesDb_ = 0, talalatDb_ = 0;

  // State of one closure.
  Jel cKor_ = 0;
  std::vector<Jel> elertJel_, celJel_, fJel_;
  std::vector<int> celDb_, yDb_, fHiany_;
  std::vector<int> kezdo_, celok_, zarasCelok_, varakozo_;
  int celMaradek_ = 0, yMaradek_ = 0;

  // Closures kept for later ones, and what the current one needs for
  // them: every group it reached in order (the start's first), the work
  // done (dependencies looked at), and the closed set it was found to be.
  OrzesHangolas const hangolas_ = Hangolas();
  std::unique_ptr<ZartTar> zartTar_;
  std::vector<int> elertLista_;
  std::size_t munka_ = 0, kezdoDb_ = 0;
  int ugras_ = -1;
  bool teljesit_ = false, emlekKeres_ = false;

  // The same for the tests' Z: the names put into Z in order (the left
  // side's first), and the kept Z that this one was found to be.
  std::unique_ptr<ZartTar> zTar_;
  std::vector<int> zLista_;
  std::size_t zKezdoDb_ = 0;
  int zUgras_ = -1;
  bool zTeljesit_ = false, zKeres_ = false;
};

OrzesMotor::Belso::Belso(std::vector<Halmaz> const& felbontas,
                         FuggosegiHalmaz const& fuggosegek)
    : bal_(fuggosegek, true, sajat_), jobb_(fuggosegek, false, sajat_) {
  // At least as many names as the larger of the two counts.
  std::size_t komponensNevDb = 0;
  for (Halmaz const& r : felbontas) komponensNevDb += Ix(r.Elemszam());
  nevek_.Foglal(std::max(komponensNevDb, Ix(fuggosegek.Nevek().Elemszam())));
  for (Halmaz const& r : felbontas) Felvesz(r, komponensAttr_);
  // The set's own ids become this engine's on first sight, so that the
  // ids keep the order in which the names first appear.
  Halmaz const& nevek = fuggosegek.Nevek();
  sajat_.assign(Ix(nevek.Elemszam()), -1);
  auto const oldal = [&](FuggosegiHalmaz::Azonositok idk) {
    for (int id : idk) {
      int& a = sajat_[Ix(id)];
      if (a < 0) a = nevek_.Azonosito(nevek.Nevek()[Ix(id)]);
    }
  };
  for (int d = 0; d < fuggosegek.Elemszam(); ++d) {
    oldal(fuggosegek.Bal(d));
    oldal(fuggosegek.Jobb(d));
  }
  std::size_t const n = nevek_.Meret();
  attrKomponens_ = komponensAttr_.Megfordit(n, &attrHely_);
}

// Most dependencies of a real schema lie inside one component and hold at
// once; the rest need the closure machinery, which is built only for them.
bool OrzesMotor::Belso::MindMegorzi() {
  std::vector<std::size_t> tobbi;
  for (std::size_t d = 0; d < bal_.Darab(); ++d)
    if (!jobb_[d].empty() && !EgyKomponensben(d)) tobbi.push_back(d);
  if (tobbi.empty()) return true;
  Elokeszit();
  return std::all_of(tobbi.begin(), tobbi.end(),
                     [this](std::size_t d) { return Megorzi(d); });
}

bool OrzesMotor::Belso::EgyMegorzi(std::size_t d) {
  if (jobb_[d].empty() || EgyKomponensben(d)) return true;
  Elokeszit();
  return Megorzi(d);
}

void OrzesMotor::Belso::Elokeszit() {
  if (elokeszitve_) return;
  elokeszitve_ = true;
  std::size_t const n = nevek_.Meret();
  ErosCsoportok();
  CsoportFuggosegek();
  UresBalZarasa();
  for (std::size_t r = 0; r < komponensAttr_.Darab(); ++r) UresHelyek(r);
  zReszek_.assign(komponensAttr_.Darab(), ZResz{});
  lepesSor_.Meretez(komponensAttr_.Darab());
  zJel_.assign(n, 0);
  yJel_.assign(n, 0);
  sorbanJel_.assign(komponensAttr_.Darab(), 0);
  elertJel_.assign(csoportDb_, 0);
  celJel_.assign(csoportDb_, 0);
  celDb_.assign(csoportDb_, 0);
  yDb_.assign(csoportDb_, 0);
  fJel_.assign(bal_.Darab(), 0);
  fHiany_.assign(bal_.Darab(), 0);
  // Room for sets and starts: a few times the dependencies' size.
  std::size_t const hely =
      std::size_t{1} << 18 | 4 * (bal_.Meret() + jobb_.Meret());
  zartTar_ = std::make_unique<ZartTar>(csoportDb_, hely);
  zTar_ = std::make_unique<ZartTar>(n, hely);
}

// Notes what component r holds of the closure of the empty set.
void OrzesMotor::Belso::UresHelyek(std::size_t r) {
  Tartomany const attr = komponensAttr_[r];
  std::uint64_t helyek = 0;
  for (std::size_t i = 0; i < attr.size(); ++i)
    if (UresZarasban(attr.begin()[i]) && i < 64)
      helyek |= std::uint64_t{1} << i;
  bool const ures = std::any_of(attr.begin(), attr.end(),
                                [this](int a) { return UresZarasban(a); });
  if (ures) uresKomponensek_.push_back(static_cast<int>(r));
  uresHelyek_.push_back(helyek);
}

void OrzesMotor::Belso::Felvesz(Halmaz const& h, Listak& listak) {
  for (std::string const& nev : h.Nevek())
    listak.Hozzaad(nevek_.Azonosito(nev));
  listak.Lezar();
}

// The strongly connected groups of the graph a -> b for every dependency
// with the single left attribute a and b on its right.
void OrzesMotor::Belso::ErosCsoportok() {
  int const n = static_cast<int>(nevek_.Meret());
  std::vector<int> kezdet(Ix(n) + 1, 0);
  for (std::size_t d = 0; d < bal_.Darab(); ++d)
    if (bal_[d].size() == 1)
      kezdet[Ix(*bal_[d].begin()) + 1] += static_cast<int>(jobb_[d].size());
  std::partial_sum(kezdet.begin(), kezdet.end(), kezdet.begin());
  std::vector<int> hely(kezdet.begin(), kezdet.end() - 1);
  std::vector<int> cel(Ix(kezdet.back()));
  for (std::size_t d = 0; d < bal_.Darab(); ++d)
    if (bal_[d].size() == 1)
      for (int b : jobb_[d]) cel[Ix(hely[Ix(*bal_[d].begin())]++)] = b;
  int db = 0;
  csoport_ = ::ErosCsoportok(n, kezdet, cel, db);
  csoportDb_ = static_cast<std::size_t>(db);
}

void OrzesMotor::Belso::CsoportFuggosegek() {
  std::vector<int> cs;
  auto kulonbozo = [&](Oldal attr, Listak& listak) {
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
void OrzesMotor::Belso::UresBalZarasa() {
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

bool OrzesMotor::Belso::UresZarasban(int a) const {
  return uresZarasban_[Ix(csoport_[Ix(a)])] != 0;
}

// Besides the names put into Z, Z holds every attribute of a component that
// the empty set determines.
bool OrzesMotor::Belso::Z(int a) const {
  return zJel_[Ix(a)] == zKor_ ||
         (UresZarasban(a) && !attrKomponens_[Ix(a)].empty());
}

// Calls f(r, place) for each component r holding attribute a, in list
// order, the added ones last.
template <typename F>
void OrzesMotor::Belso::KomponenseiVel(int a, F&& f) const {
  Tartomany const k = attrKomponens_[Ix(a)];
  Tartomany const h = attrHely_[Ix(a)];
  for (std::size_t i = 0; i < k.size(); ++i) f(k.begin()[i], h.begin()[i]);
  if (!tobblet_.empty())
    for (auto const& [r, hely] : tobblet_[Ix(a)]) f(r, hely);
}

void OrzesMotor::Belso::ZReszbe(int r, int hely) {
  if (hely >= 64) return;  // such a component never goes through the cache
  ZResz& z = zReszek_[Ix(r)];
  if (z.jel != zKor_) z = {zKor_, 0};
  z.helyek |= std::uint64_t{1} << hely;
}

// The places of component r that Z holds, the empty set's closure included.
std::uint64_t OrzesMotor::Belso::ZBent(int r) const {
  ZResz const& z = zReszek_[Ix(r)];
  return (z.jel == zKor_ ? z.helyek : 0) | uresHelyek_[Ix(r)];
}

void OrzesMotor::Belso::Sorba(int r) {
  if (sorbanJel_[Ix(r)] == zKor_) return;
  sorbanJel_[Ix(r)] = zKor_;
  sor_.push_back(r);
}

void OrzesMotor::Belso::ZbeTesz(int a, int aktualis) {
  zJel_[Ix(a)] = zKor_;
  zLista_.push_back(a);
  if (yJel_[Ix(a)] == zKor_) --yHiany_;
  if (zKeres_ && zUgras_ < 0) ZEmlek(a);
  // The component that added `a` gains nothing by seeing it again.
  Tartomany const k = attrKomponens_[Ix(a)];
  Tartomany const h = attrHely_[Ix(a)];
  for (std::size_t i = 0; i < k.size(); ++i) {
    int const r = k.begin()[i];
    ZReszbe(r, h.begin()[i]);
    if (r != aktualis) Sorba(r);
  }
}

// True if one component holds every attribute of dependency d.
bool OrzesMotor::Belso::EgyKomponensben(std::size_t d) const {
  return ElsoKomponens(d) >= 0;
}

bool OrzesMotor::Belso::Megorzi(std::size_t d) {
  ++zKor_;
  zLista_.clear();
  for (int a : bal_[d]) {
    zJel_[Ix(a)] = zKor_;
    zLista_.push_back(a);
  }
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
  for (int a : bal_[d]) {
    Tartomany const k = attrKomponens_[Ix(a)];
    Tartomany const h = attrHely_[Ix(a)];
    for (std::size_t i = 0; i < k.size(); ++i) {
      ZReszbe(k.begin()[i], h.begin()[i]);
      Sorba(k.begin()[i]);
    }
  }
  ZKezd();
  std::size_t latogatas = 0;
  int utolso = -1;
  while (sorEleje_ < sor_.size() && zUgras_ < 0) {
    if (yHiany_ == 0 && !zTeljesit_) {
      if (!ZTeljesitse(latogatas)) return true;
      // The visit that found the last of the right side may have stopped
      // its closure there; seen again, it adds the rest.
      Sorba(utolso);
    }
    int const r = utolso = sor_[sorEleje_++];
    sorbanJel_[Ix(r)] = 0;
    Latogat(r);
    ++latogatas;
  }
  return ZVege(d, latogatas);
}

// Z's fixpoint depends only on the left side, and is the closure of X
// under the dependencies that the components keep: Z's of earlier tests
// serve as ZartTar closed sets over the names put into Z (the closure of
// the empty set, in every Z, is left out of both).
void OrzesMotor::Belso::ZKezd() {
  zTar_->UjZaras();
  zUgras_ = -1;
  zTeljesit_ = zKeres_ = false;
  zKezdoDb_ = zLista_.size();
  if (zTar_->Ures()) return;
  zKeres_ = true;
  for (std::size_t i = 0; i < zKezdoDb_ && zUgras_ < 0; ++i) ZEmlek(zLista_[i]);
}

void OrzesMotor::Belso::ZEmlek(int a) {
  zTar_->Elert(a, [this](int k) {
    if (!zTar_->Tartalmazza(k, zLista_.data(), zLista_.data() + zLista_.size()))
      return false;
    zUgras_ = k;
    return true;
  });
}

// Whether a test that found its right side goes on to the fixpoint, to
// keep it; as for closures (see Teljesitse), counted in visits.
bool OrzesMotor::Belso::ZTeljesitse(std::size_t latogatas) {
  zTeljesit_ = zTar_->Folytassa(latogatas, hangolas_.zTeljesitLatogatas,
                                zLista_.size(), hangolas_.kenyszerProba);
  return zTeljesit_;
}

// The verdict of a test that reached its fixpoint, or found it to be a
// kept one; either is kept for later tests when it took many visits.
bool OrzesMotor::Belso::ZVege(std::size_t d, std::size_t latogatas) {
  int k = zUgras_;
  if (k >= 0) {
    zTar_->Talalt();
    ZMegjegyez(latogatas, k);
    // Every name still missing must be in the kept fixpoint.
    return std::all_of(jobb_[d].begin(), jobb_[d].end(), [&](int y) {
      return yJel_[Ix(y)] != zKor_ || zJel_[Ix(y)] == zKor_ ||
             zTar_->Eleme(k, y);
    });
  }
  // A last visit that found the right side may have stopped early: only
  // a Z that went on past that, or never found it, is a whole fixpoint.
  if (zTeljesit_ || yHiany_ > 0) ZMegjegyez(latogatas, -1);
  return yHiany_ == 0;
}

void OrzesMotor::Belso::ZMegjegyez(std::size_t latogatas, int k) {
  if (latogatas >= hangolas_.zEmlekLatogatas)
    zTar_->Megjegyez(zLista_, zKezdoDb_, k);
}

// Adds to Z the attributes of component r that the closure of Z ∩ r holds.
void OrzesMotor::Belso::Latogat(int r) {
  Tartomany const attr = komponensAttr_[Ix(r)];
  if (hozzajarulasTar_ && attr.size() <= kHozzajarulasHatar) {
    LatogatTarbol(r);
    return;
  }
  kezdo_.clear();
  celok_.clear();
  for (int a : attr) {
    if (!Z(a)) {
      celok_.push_back(a);
    } else {
      int const s = csoport_[Ix(a)];
      if (!uresZarasban_[Ix(s)]) kezdo_.push_back(s);
    }
  }
  if (celok_.empty() || kezdo_.empty()) return;
  Zaras(celok_, !zTeljesit_);
  for (int t : celok_)
    if (elertJel_[Ix(csoport_[Ix(t)])] == cKor_) ZbeTesz(t, r);
}

// Latogat through the cache of closures. Kept out of line: the plain visit
// inlined into the test is what the inputs without a cache need.
__attribute__((noinline)) void OrzesMotor::Belso::LatogatTarbol(int r) {
  Tartomany const attr = komponensAttr_[Ix(r)];
  std::uint64_t const bent = ZBent(r);
  std::uint64_t const uj = Hozzajarulas(r, bent, !zTeljesit_) & ~bent;
  for (std::size_t i = 0; i < attr.size(); ++i)
    if ((uj >> i) & 1U) ZbeTesz(attr.begin()[i], r);
}

// The names of component r (a bit per place) in the closure of those that
// `bent` marks, which must include every name of r in the closure of the
// empty set; from the cache when this start was seen before. With
// `yMegallas` the closure may stop once the dependency's missing right
// side is reached: the names found are then only part of the answer, right
// for the test but not kept.
std::uint64_t OrzesMotor::Belso::Hozzajarulas(int r, std::uint64_t bent,
                                              bool yMegallas) {
  ++kerdesDb_;
  if (std::uint64_t const* talalat = hozzajarulasok_.Keres(r, bent)) {
    ++talalatDb_;
    return *talalat;
  }
  Tartomany const attr = komponensAttr_[Ix(r)];
  kezdo_.clear();
  zarasCelok_.clear();
  for (std::size_t i = 0; i < attr.size(); ++i) {
    int const a = attr.begin()[i];
    if (UresZarasban(a)) continue;
    if ((bent >> i) & 1U)
      kezdo_.push_back(csoport_[Ix(a)]);
    else
      zarasCelok_.push_back(a);
  }
  std::uint64_t ki = bent;
  bool teljes = true;
  if (!kezdo_.empty() && !zarasCelok_.empty()) {
    teljes = !Zaras(zarasCelok_, yMegallas) || celMaradek_ == 0;
    for (std::size_t i = 0; i < attr.size(); ++i)
      if (!((bent >> i) & 1U) &&
          elertJel_[Ix(csoport_[Ix(attr.begin()[i])])] == cKor_)
        ki |= std::uint64_t{1} << i;
  }
  // A bound on the memory for inputs whose starts never repeat.
  if (teljes && hozzajarulasok_.Meret() < kHozzajarulasTarHatar)
    hozzajarulasok_.Betesz(r, bent, ki);
  if (kerdesDb_ >= kProbaKerdes && talalatDb_ * 4 < kerdesDb_) {
    hozzajarulasTar_ = false;
    hozzajarulasok_.Elenged();
  }
  return ki;
}

// Marks the groups of the closure of `kezdo_`, stopping once every target
// in `celok` is reached or, with `yMegallas`, every missing right-side
// attribute is; true if it stopped so, false if the closure is complete.
// A closure that reaches a start with a known closure ends there (see
// ZartTar); one that did much work leaves its own result for later ones.
bool OrzesMotor::Belso::Zaras(std::vector<int> const& celok, bool yMegallas) {
  ++cKor_;
  celMaradek_ = static_cast<int>(celok.size());
  // Never reaches 0 when the closure must find every target.
  yMaradek_ = yMegallas ? yHiany_ : INT_MAX;
  for (int t : celok) {
    std::size_t const s = Ix(csoport_[Ix(t)]);
    if (celJel_[s] != cKor_) {
      celJel_[s] = cKor_;
      celDb_[s] = yDb_[s] = 0;
    }
    ++celDb_[s];
    if (yJel_[Ix(t)] == zKor_) ++yDb_[s];
  }
  varakozo_.clear();
  elertLista_.clear();
  munka_ = 0;
  ugras_ = -1;
  teljesit_ = emlekKeres_ = false;
  zartTar_->UjZaras();
  for (int s : kezdo_)
    if (Eler(s)) return ZarasVege(celok);
  kezdoDb_ = elertLista_.size();
  if (!zartTar_->Ures()) {
    emlekKeres_ = true;
    for (std::size_t i = 0; i < kezdoDb_; ++i)
      if (Emlek(elertLista_[i])) return ZarasVege(celok);
  }
  while (!varakozo_.empty()) {
    std::size_t const s = Ix(varakozo_.back());
    varakozo_.pop_back();
    munka_ += elofordul_[s].size();
    for (int d : elofordul_[s]) {
      std::size_t const di = Ix(d);
      if (fJel_[di] != cKor_) {
        fJel_[di] = cKor_;
        fHiany_[di] = szukseges_[di];
      }
      if (--fHiany_[di] != 0) continue;
      for (int t : jobbCsop_[di])
        if (Eler(t)) return ZarasVege(celok);
    }
  }
  Emlekezik(-1);
  return false;
}

// Marks group s reached; true when the closure can stop.
bool OrzesMotor::Belso::Eler(int s) {
  std::size_t const si = Ix(s);
  if (elertJel_[si] == cKor_ || uresZarasban_[si]) return false;
  elertJel_[si] = cKor_;
  varakozo_.push_back(s);
  elertLista_.push_back(s);
  if (celJel_[si] == cKor_) {
    celMaradek_ -= celDb_[si];
    yMaradek_ -= yDb_[si];
  }
  if ((celMaradek_ <= 0 || yMaradek_ <= 0) && !teljesit_ && !Teljesitse())
    return true;
  return emlekKeres_ && Emlek(s);
}

// Whether a closure that has found its targets goes on to the end instead,
// to be kept: only one that has done much work already, and only while
// the closures so kept are being met again.
bool OrzesMotor::Belso::Teljesitse() {
  teljesit_ = zartTar_->Folytassa(munka_, hangolas_.teljesitMunka,
                                  elertLista_.size(), hangolas_.kenyszerProba);
  return teljesit_;
}

// Group s was reached: true if the closure is now a known closed set.
bool OrzesMotor::Belso::Emlek(int s) {
  return zartTar_->Elert(s, [this](int k) {
    if (!zartTar_->Tartalmazza(k, elertLista_.data(),
                               elertLista_.data() + elertLista_.size()))
      return false;
    ugras_ = k;
    return true;
  });
}

// The result of a closure that ended early: stopped at its targets, or
// found to be closed set `ugras_`, whose targets are then marked reached.
bool OrzesMotor::Belso::ZarasVege(std::vector<int> const& celok) {
  if (ugras_ < 0) return true;
  zartTar_->Talalt();
  for (int t : celok) {
    std::size_t const s = Ix(csoport_[Ix(t)]);
    if (elertJel_[s] != cKor_ && zartTar_->Eleme(ugras_, static_cast<int>(s)))
      elertJel_[s] = cKor_;
  }
  Emlekezik(ugras_);
  return false;
}

// Keeps the start of a complete closure that did much work, with its
// closed set: `k`, or the groups reached when k is negative.
void OrzesMotor::Belso::Emlekezik(int k) {
  if (munka_ >= hangolas_.emlekMunka)
    zartTar_->Megjegyez(elertLista_, kezdoDb_, k);
}

// The first component holding every attribute of dependency d: the
// components of the attribute that lies in fewest, tried in list order.
int OrzesMotor::Belso::ElsoKomponens(std::size_t d) const {
  Oldal const oldalak[] = {bal_[d], jobb_[d]};
  if (bal_[d].empty() && jobb_[d].empty())
    return komponensAttr_.Darab() > 0 ? 0 : -1;
  int legszukebb = bal_[d].empty() ? *jobb_[d].begin() : *bal_[d].begin();
  for (Oldal t : oldalak)
    for (int a : t)
      if (attrKomponens_[Ix(a)].size() < attrKomponens_[Ix(legszukebb)].size())
        legszukebb = a;
  auto benne = [&](int a, int r) {
    Tartomany const k = attrKomponens_[Ix(a)];
    return std::binary_search(k.begin(), k.end(), r);
  };
  for (int r : attrKomponens_[Ix(legszukebb)]) {
    bool mind = true;
    for (Oldal t : oldalak)
      for (int a : t) mind = mind && benne(a, r);
    if (mind) return r;
  }
  return -1;
}

// ---------------------------------------------------------------------------
// The sweeps step by step.
//
// A visit of component R adds nothing unless Z ∩ R grew since R's last
// visit: the closure is then the same, and what it held in R is in Z
// already. So only components that gained a name of Z (or, on their first
// visit, hold part of the closure of the empty set) are visited, in cyclic
// list order: those after the current position in this sweep, the others in
// the next. The steps are then exactly those of the full sweeps. Z is kept
// explicitly here, the closure of the empty set included, since each of its
// names enters Z through the step that adds it.

void OrzesMotor::Belso::LepesSorba(int r) {
  if (r < hatar_) lepesSor_.Betesz(Ix(r));
}

// The next component to visit, or -1 when no visit can add anything: the
// first waiting one after the current, or the first of the next sweep.
int OrzesMotor::Belso::KovetkezoLepes() {
  return static_cast<int>(lepesSor_.Kivesz(hol_));
}

bool OrzesMotor::Belso::Levezet(std::size_t d, Levezetes* ki) {
  Elokeszit();
  ++zKor_;
  zSorban_.clear();
  for (int a : bal_[d]) {
    zJel_[Ix(a)] = zKor_;
    zSorban_.push_back(a);
  }
  yHiany_ = 0;
  for (int y : jobb_[d])
    if (zJel_[Ix(y)] != zKor_) {
      yJel_[Ix(y)] = zKor_;
      ++yHiany_;
    }
  if (ki != nullptr) ki->lepesek.clear();
  lepesek_ = ki != nullptr ? &ki->lepesek : nullptr;
  lepesSor_.Urit();
  hol_ = -1;
  if (yHiany_ > 0) {
    for (int a : bal_[d])
      KomponenseiVel(a, [&](int r, int hely) {
        ZReszbe(r, hely);
        LepesSorba(r);
      });
    for (int r : uresKomponensek_) LepesSorba(r);
  }
  while (yHiany_ > 0) {
    int const r = KovetkezoLepes();
    if (r < 0) break;
    hol_ = r;
    LatogatLepes(r);
  }
  if (ki != nullptr) LevezetesKi(d, *ki);
  return yHiany_ == 0;
}

// One visit of component r: its contribution, in r's order, becomes a step.
void OrzesMotor::Belso::LatogatLepes(int r) {
  Tartomany const attr = komponensAttr_[Ix(r)];
  hozzaadott_.clear();
  if (hozzajarulasTar_ && attr.size() <= kHozzajarulasHatar) {
    ZResz const& z = zReszek_[Ix(r)];
    std::uint64_t const zben = z.jel == zKor_ ? z.helyek : 0;
    // In r's order: what the closure holds and Z does not, the closure of
    // the empty set included.
    for (std::uint64_t uj =
             Hozzajarulas(r, zben | uresHelyek_[Ix(r)], false) & ~zben;
         uj != 0; uj &= uj - 1)
      hozzaadott_.push_back(attr.begin()[__builtin_ctzll(uj)]);
  } else {
    kezdo_.clear();
    celok_.clear();
    zarasCelok_.clear();
    for (int a : attr) {
      bool const ures = UresZarasban(a);
      if (zJel_[Ix(a)] == zKor_) {
        if (!ures) kezdo_.push_back(csoport_[Ix(a)]);
        continue;
      }
      celok_.push_back(a);
      if (!ures) zarasCelok_.push_back(a);
    }
    bool const zart = !zarasCelok_.empty() && !kezdo_.empty();
    if (zart) Zaras(zarasCelok_, false);
    for (int t : celok_)
      if (UresZarasban(t) || (zart && elertJel_[Ix(csoport_[Ix(t)])] == cKor_))
        hozzaadott_.push_back(t);
  }
  if (hozzaadott_.empty()) return;
  if (lepesek_ != nullptr) lepesek_->push_back({r, hozzaadott_});
  for (int t : hozzaadott_) ZbeLepes(t, r);
}

void OrzesMotor::Belso::ZbeLepes(int a, int aktualis) {
  zJel_[Ix(a)] = zKor_;
  zSorban_.push_back(a);
  if (yJel_[Ix(a)] == zKor_) --yHiany_;
  KomponenseiVel(a, [&](int r, int hely) {
    ZReszbe(r, hely);
    if (r != aktualis) LepesSorba(r);
  });
}

void OrzesMotor::Belso::LevezetesKi(std::size_t d, Levezetes& ki) const {
  ki.z.clear();
  ki.hianyzo.clear();
  if (yHiany_ == 0) return;  // kept: the steps tell it all
  ki.z = zSorban_;
  for (int y : jobb_[d])
    if (zJel_[Ix(y)] != zKor_) ki.hianyzo.push_back(y);
}

void OrzesMotor::Belso::KomponensHozzaad(std::vector<int> const& nevek) {
  int const r = static_cast<int>(komponensAttr_.Darab());
  for (int a : nevek) komponensAttr_.Hozzaad(a);
  komponensAttr_.Lezar();
  if (tobblet_.empty()) tobblet_.resize(nevek_.Meret());
  for (std::size_t i = 0; i < nevek.size(); ++i)
    tobblet_[Ix(nevek[i])].emplace_back(r, static_cast<int>(i));
  if (!elokeszitve_) return;  // Elokeszit will size and scan it
  sorbanJel_.push_back(0);
  zReszek_.emplace_back();
  lepesSor_.Meretez(komponensAttr_.Darab());
  UresHelyek(Ix(r));
}

// ---------------------------------------------------------------------------

namespace {

template <typename Lista>
std::vector<int> Masolat(Lista const& t) {
  return std::vector<int>(t.begin(), t.end());
}

}  // namespace

OrzesHangolas& Hangolas() {
  static OrzesHangolas hangolas;
  return hangolas;
}

OrzesMotor::OrzesMotor(std::vector<Halmaz> const& felbontas,
                       FuggosegiHalmaz const& fuggosegek)
    : belso_(std::make_unique<Belso>(felbontas, fuggosegek)) {}

OrzesMotor::~OrzesMotor() = default;

bool OrzesMotor::MindMegorzi() { return belso_->MindMegorzi(); }

int OrzesMotor::NevDb() const {
  return static_cast<int>(belso_->nevek_.Meret());
}

std::string_view OrzesMotor::Nev(int id) const {
  return belso_->nevek_.Nev(Ix(id));
}

int OrzesMotor::KomponensDb() const {
  return static_cast<int>(belso_->komponensAttr_.Darab());
}

std::vector<int> OrzesMotor::Komponens(int r) const {
  return Masolat(belso_->komponensAttr_[Ix(r)]);
}

int OrzesMotor::FuggosegDb() const {
  return static_cast<int>(belso_->bal_.Darab());
}

std::vector<int> OrzesMotor::Bal(int d) const {
  return Masolat(belso_->bal_[Ix(d)]);
}

std::vector<int> OrzesMotor::Jobb(int d) const {
  return Masolat(belso_->jobb_[Ix(d)]);
}

bool OrzesMotor::Trivialis(int d) const {
  std::vector<int> bal = Bal(d);
  std::sort(bal.begin(), bal.end());
  for (int y : belso_->jobb_[Ix(d)])
    if (!std::binary_search(bal.begin(), bal.end(), y)) return false;
  return true;
}

int OrzesMotor::ElsoKomponens(int d) const {
  return belso_->ElsoKomponens(Ix(d));
}

bool OrzesMotor::Megorzi(int d) { return belso_->EgyMegorzi(Ix(d)); }

bool OrzesMotor::Levezet(int d, Levezetes* ki) {
  return belso_->Levezet(Ix(d), ki);
}

void OrzesMotor::KomponensHozzaad(std::vector<int> const& nevek) {
  belso_->KomponensHozzaad(nevek);
}

void OrzesMotor::KomponensHatar(int n) { belso_->hatar_ = n < 0 ? INT_MAX : n; }
