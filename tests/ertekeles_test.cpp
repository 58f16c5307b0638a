/*
 * Tests `Ertekel`, which marks an answer to a database design exercise on keys, covers, closures,
 * decompositions and normal forms. Most tests write the answer as bit sets in a `KisValasz`.
 * `Biral` turns it into a `Valasz` through `ValaszIro`, has it judged, works out the expected
 * verdicts separately in `Nyers` by trying subsets, and lets `Tanusito` replay the evidence
 * attached to each fault. Three hand-made exercises with planted faults and 300 random problems go
 * down this path. The later tests fix the points, the budget and the naming of relations, several
 * of them calling `Ertekel` directly with a hand-written `Valasz`.
 */
#include "ertekeles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bcnfbontas.h"
#include "komponenselemzo.h"
#include "normalreferencia.h"
#include "segito.h"
#include "szintezis.h"
#include "vizsgareferencia.h"

namespace {

using tablazat::operator<<;
using Bitek32 = std::uint32_t;
using Fd = std::pair<Bitek32, Bitek32>;
using Fdk = std::vector<Fd>;
using Halmazok = std::vector<Bitek32>;

// `a` must lie in 0..31, since a shift by 32 or more on a 32-bit value is undefined.
Bitek32 Bit(int a) { return Bitek32{1} << a; }
int Db(Bitek32 x) { return static_cast<int>(std::bitset<32>(x).count()); }

// The ids come out in ascending order, which is the order `Nevsora` writes when it is given no
// generator.
std::vector<int> Nevei(Bitek32 x) {
  std::vector<int> v;
  for (int a = 0; a < 32; ++a)
    if (x & Bit(a)) v.push_back(a);
  return v;
}

// Names A, B, ... on ids 0, 1, ... (the exercises below introduce them in
// that order).
Bitek32 B(std::string const& betuk) {
  Bitek32 x = 0;
  for (char c : betuk) x |= Bit(c - 'A');
  return x;
}

// Takes capital letters with no commas or spaces around one "->". "CD->E" splits at index 2 into
// B("CD") = 0b01100 and B("E") = 0b10000. The arrow has to be present, because the right side is
// cut at its position plus two.
Fd FD(std::string const& s) {
  auto const nyil = s.find("->");
  return {B(s.substr(0, nyil)), B(s.substr(nyil + 2))};
}

// An answer on bit sets: what the judge is handed, and what the brute
// force judges.
struct KisValasz {
  // An unset optional is a part the answer does not give, and no criterion is expected for it. A
  // set but empty one is a real answer: an empty `kulcsok` claims there are no keys, and an empty
  // `elveszett` claims nothing is lost.
  std::optional<std::vector<Bitek32>> kulcsok;
  std::optional<Fdk> fedes;
  // There is no optional here, so an empty list simply yields no closure criterion.
  std::vector<std::pair<Bitek32, Bitek32>> lezarasok;  // X, X⁺ as listed
  std::optional<std::vector<Bitek32>> felbontas;
  std::optional<NormalForma> normalForma;
  // Relations are named "R1", "R2", ... counted from one; `Nyers::Itel` reads the number from the
  // second character onwards.
  std::vector<std::pair<std::string, NormalForma>> komponensFormak;
  std::optional<bool> vesztesegmentes, orzo;
  std::optional<Fdk> elveszett;
  std::optional<std::vector<Bitek32>> harmadik, bcnf;
};

// The names of x as the answer writes them: in id order, or shuffled.
std::vector<std::string> Nevsora(Feladat const& f, Bitek32 x, std::mt19937* g) {
  std::vector<std::string> v;
  for (int a : Nevei(x)) v.emplace_back(f.Nev(a));
  if (g) std::shuffle(v.begin(), v.end(), *g);
  return v;
}

// Writes a bit-set answer in the form `Ertekel` reads. With a generator the names inside each set
// are shuffled, so a verdict that depended on their order would show up as a mismatch. It keeps a
// reference to the exercise and a pointer to the generator, which must both outlive it.
class ValaszIro {
 public:
  ValaszIro(Feladat const& f, std::mt19937* g) : f_(f), g_(g) {}

  Valasz Ir(KisValasz const& k) {
    Valasz v;
    if (k.kulcsok) {
      v.kulcsok.emplace();
      for (Bitek32 x : *k.kulcsok) v.kulcsok->push_back(H(x));
    }
    if (k.fedes) v.fedes = Fuggosegek(*k.fedes);
    for (auto const& [x, l] : k.lezarasok) v.lezarasok.push_back({H(x), H(l)});
    if (k.felbontas) v.felbontas = Felbontas(*k.felbontas);
    if (k.normalForma) v.normalForma = Forma(*k.normalForma);
    for (auto const& [r, forma] : k.komponensFormak)
      v.komponensFormak.push_back({r, Forma(forma)});
    if (k.vesztesegmentes) v.vesztesegmentes = IgenNem(*k.vesztesegmentes);
    if (k.orzo) v.orzo = IgenNem(*k.orzo);
    if (k.elveszett) v.elveszett = Fuggosegek(*k.elveszett);
    if (k.harmadik) v.harmadik = Felbontas(*k.harmadik);
    if (k.bcnf) v.bcnf = Felbontas(*k.bcnf);
    return v;
  }

 private:
  // Each call moves on to a new row, so no two written items share a position.
  ValaszHely Hely() { return {++sor_, 1}; }
  ValaszHalmaz H(Bitek32 x) { return {Nevsora(f_, x, g_), Hely()}; }
  std::vector<ValaszFuggoseg> Fuggosegek(Fdk const& l) {
    std::vector<ValaszFuggoseg> v;
    for (auto const& [bal, jobb] : l)
      v.push_back({Nevsora(f_, bal, g_), Nevsora(f_, jobb, g_), Hely()});
    return v;
  }
  ValaszFelbontas Felbontas(std::vector<Bitek32> const& d) {
    ValaszFelbontas v;
    v.hely = Hely();
    // Relations are written without a name; the judge then calls them R1, R2, ... by their place.
    for (Bitek32 r : d) v.relaciok.push_back({"", H(r)});
    return v;
  }
  ValaszFormaAllitas Forma(NormalForma f) {
    // The cast goes through the number, so the two enums must give the same normal form the same
    // value.
    return {static_cast<ValaszForma>(static_cast<int>(f)), Hely()};
  }
  ValaszIgenNem IgenNem(bool igen) { return {igen, Hely()}; }

  Feladat const& f_;
  std::mt19937* g_;
  int sor_ = 0;
};

// Gives a criterion one text key: ("closure", 0) becomes "closure#0", while a negative index
// leaves the plain id. The judge's verdicts and the brute force's both use it, so the two maps can
// be compared directly.
std::string Kulcs(std::string_view id, int index) {
  std::string k(id);
  if (index >= 0) k += "#" + std::to_string(index);
  return k;
}

// True when a is a subset of b, including a equal to b. 0b001 in 0b011 leaves no bit over and
// holds; 0b101 leaves 0b100 and does not. The empty set is inside every set.
bool Resze(Bitek32 a, Bitek32 b) { return (a & ~b) == 0; }

// --- the brute force ----------------------------------------------------

class Nyers {
 public:
  // The schema is the low n bits, so n = 3 gives 0b111. Other loops rely on there being no gaps in
  // it, and n has to stay below 32 for the shift.
  explicit Nyers(KisFeladat p)
      : p_(std::move(p)), u_(p_.n == 0 ? 0 : (Bit(p_.n) - 1)) {}

  KisFeladat const& P() const { return p_; }
  Bitek32 U() const { return u_; }
  Bitek32 Lez(Bitek32 x) const { return KisLezaras(p_.fuggosegek, x); }

  // The keys of R: the least subsets whose closure holds R.
  std::vector<Bitek32> Kulcsai(Bitek32 r) const {
    std::vector<Bitek32> szuper, k;
    // Subtracting r and masking steps through the subsets of r in increasing order. For r = 0b101
    // the values are 0, 0b001, 0b100, 0b101. The exit test sits after the work so that r itself is
    // tried, and without it the next step would wrap round to 0 and start over.
    for (Bitek32 s = 0;; s = (s - r) & r) {
      if (Resze(r, Lez(s))) szuper.push_back(s);
      if (s == r) break;
    }
    // A superkey is a key when no other superkey lies inside it. r is always in the list, so at
    // least one key is found; if the empty set already determines r, it is the only key.
    for (Bitek32 s : szuper)
      if (std::none_of(szuper.begin(), szuper.end(),
                       [&](Bitek32 t) { return t != s && Resze(t, s); }))
        k.push_back(s);
    return k;
  }

  // The union has to equal the schema exactly, so a missing name fails and so would one from
  // outside it.
  bool Fedi(std::vector<Bitek32> const& d) const {
    Bitek32 x = 0;
    for (Bitek32 r : d) x |= r;
    return x == u_;
  }

  // What each criterion should say of `v`.
  std::map<std::string, bool> Itel(KisValasz const& v,
                                   std::optional<NormalForma> forma) const {
    // The map holds an entry only for criteria the answer calls for. Comparing it whole with the
    // judge's map therefore also catches a criterion that is absent or one too many.
    std::map<std::string, bool> m;
    if (v.kulcsok) Kulcsok(*v.kulcsok, m);
    if (v.fedes) Fedes(*v.fedes, m);
    for (std::size_t i = 0; i < v.lezarasok.size(); ++i)
      m[Kulcs("closure", static_cast<int>(i))] =
          Lez(v.lezarasok[i].first) == v.lezarasok[i].second;
    // The claims about losslessness, preservation, component forms and lost dependencies speak of
    // the answer's own decomposition if it gives one, and otherwise of the exercise's.
    std::vector<Bitek32> const d = v.felbontas ? *v.felbontas : p_.komponensek;
    if (v.felbontas) Felbontas("decomposition.", d, true, forma, m);
    if (v.normalForma) m["normal_form"] = *v.normalForma == KisForma(p_, u_);
    for (std::size_t i = 0; i < v.komponensFormak.size(); ++i) {
      auto const& [nev, f] = v.komponensFormak[i];
      // "R3" gives index 2. "R0" would give -1, which turns into a huge unsigned value and falls
      // into the unknown-relation branch below.
      auto const r = static_cast<std::size_t>(std::stoi(nev.substr(1)) - 1);
      // A relation that does not exist has no index to report, so its failure goes under the bare
      // id: "R7" with two relations gives "component_form", not "component_form#6".
      if (r >= d.size())
        m["component_form"] = false;
      else
        m[Kulcs("component_form", static_cast<int>(r))] =
            f == KisForma(p_, d[r]);
    }
    if (v.vesztesegmentes)
      m["lossless"] = *v.vesztesegmentes == KisVesztesegmentes(p_, u_, d);
    if (v.orzo) m["preserving"] = *v.orzo == KisMegorzo(p_, u_, d);
    if (v.elveszett) m["lost"] = Elveszett(*v.elveszett, d);
    if (v.harmadik) Felbontas("3nf.", *v.harmadik, true, NormalForma::k3NF, m);
    // Preservation is not asked of a BCNF answer, since a lossless BCNF decomposition that keeps
    // every dependency does not always exist.
    if (v.bcnf) Felbontas("bcnf.", *v.bcnf, false, NormalForma::kBCNF, m);
    return m;
  }

  // X -> Y is kept when Y lies in the closure of X computed with only what the parts of d
  // preserve. The dependency need not fit inside a single part.
  bool Megmarad(Fd const& fd, std::vector<Bitek32> const& d) const {
    return Resze(fd.second, KisVetuletLezaras(p_, d, fd.first));
  }

  // The kept dependencies of F and the list, as one list.
  Fdk MegmaradtEsLista(Fdk const& l, std::vector<Bitek32> const& d) const {
    Fdk g = l;
    for (Fd const& fd : p_.fuggosegek)
      if (Megmarad(fd, d)) g.push_back(fd);
    return g;
  }

 private:
  void Kulcsok(std::vector<Bitek32> const& l,
               std::map<std::string, bool>& m) const {
    // Compares the two lists as sets, so order and repeats do not matter. With the one key AD, the
    // answer {AD, ADE} passes "found" and fails "valid". An empty answer passes "valid", having
    // nothing wrong in it, and fails "found".
    std::vector<Bitek32> const k = Kulcsai(u_);
    m["keys.found"] = std::all_of(k.begin(), k.end(), [&](Bitek32 x) {
      return std::find(l.begin(), l.end(), x) != l.end();
    });
    m["keys.valid"] = std::all_of(l.begin(), l.end(), [&](Bitek32 x) {
      return std::find(k.begin(), k.end(), x) != k.end();
    });
  }

  void Fedes(Fdk const& g, std::map<std::string, bool>& m) const {
    bool ekv = true;
    // Two sets of dependencies are equivalent exactly when they give every set of names the same
    // closure. Counting from 0 to u_ visits every subset because u_ is a run of low bits; leaving
    // before the increment makes u_ itself the last one checked.
    for (Bitek32 x = 0;; ++x) {
      if (KisLezaras(g, x) != Lez(x)) ekv = false;
      if (x == u_) break;
    }
    m["cover.equivalent"] = ekv;
    bool min = true;
    // Minimal takes three things of each dependency: one name on the right, no left name that can
    // go, and no way to derive it from the others. This is judged apart from equivalence, so a
    // cover can fail one and pass the other.
    for (std::size_t i = 0; i < g.size(); ++i) {
      auto const [bal, jobb] = g[i];
      if (Db(jobb) != 1) min = false;
      // A left name is extraneous if the right side is still reached without it. The dependency
      // itself stays in the list for this test; in {A->B, B->C, AD->C}, D can go because A alone
      // reaches C.
      for (int a : Nevei(bal))
        if (Resze(jobb, KisLezaras(g, bal & ~Bit(a)))) min = false;
      // For redundancy the dependency must be taken out first, as it would otherwise derive
      // itself.
      Fdk tobbi = g;
      tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(i));
      if (Resze(jobb, KisLezaras(tobbi, bal))) min = false;
    }
    m["cover.minimal"] = min;
  }

  void Felbontas(std::string const& elo, std::vector<Bitek32> const& d,
                 bool orzes, std::optional<NormalForma> forma,
                 std::map<std::string, bool>& m) const {
    // `elo` ends with its dot, so "3nf." yields "3nf.covers", "3nf.lossless" and so on.
    m[elo + "covers"] = Fedi(d);
    m[elo + "lossless"] = KisVesztesegmentes(p_, u_, d);
    if (orzes) m[elo + "preserving"] = KisMegorzo(p_, u_, d);
    // With no form required the criterion is left out of the map altogether. Otherwise each
    // relation must be in the required form or a stronger one, which relies on the enum rising
    // from 1NF to BCNF.
    if (forma)
      m[elo + "form"] = std::all_of(d.begin(), d.end(), [&](Bitek32 r) {
        return static_cast<int>(KisForma(p_, r)) >= static_cast<int>(*forma);
      });
  }

  // Every listed dependency must follow from F and not be kept on d. An empty list passes this
  // step and is then decided by the second one.
  bool Elveszett(Fdk const& l, std::vector<Bitek32> const& d) const {
    for (Fd const& fd : l)
      if (!Resze(fd.second, Lez(fd.first)) || Megmarad(fd, d)) return false;
    // What is kept, together with the list, must give back all of F. The list need not repeat F's
    // wording: where C->A is lost, C->AB is accepted too.
    Fdk const g = MegmaradtEsLista(l, d);
    for (Fd const& fd : p_.fuggosegek)
      if (!Resze(fd.second, KisLezaras(g, fd.first))) return false;
    return true;
  }

  // Must stay declared before `u_`, whose initializer reads `p_.n`; members are initialized in
  // declaration order.
  KisFeladat p_;
  Bitek32 u_;
};

// --- the witnesses replayed ----------------------------------------------

class Tanusito {
 public:
  // Checks the evidence in the judge's result rather than its verdicts. It only holds references
  // to the brute force, the answer and the result, so all three must outlive it.
  Tanusito(Nyers const& ny, KisValasz const& v, Ertekeles const& e)
      : ny_(ny), v_(v), e_(e) {
    // Cover faults carry an index into this list, so its order has to be the one the judge
    // reports. The list of lost dependencies and the decomposition are taken from the result in
    // the same way.
    for (Ertekeles::Fd const& fd : e.fedesIdk)
      g_.emplace_back(Bitek(fd.bal), Bitek(fd.jobb));
    for (Ertekeles::Fd const& fd : e.elveszettIdk)
      l_.emplace_back(Bitek(fd.bal), Bitek(fd.jobb));
    for (auto const& r : e.felbontas) d_.push_back(Bitek(r));
  }

  // Every way a fault's witness fails to prove it, one per line.
  std::string Hibak() {
    // Sets the current criterion and fault, which the check methods below read instead of taking
    // them as parameters. An empty text means that nothing was found wrong.
    for (Kriterium const& k : e_.kriteriumok)
      for (Hiba const& h : k.hibak) {
        kr_ = &k;
        h_ = &h;
        Tanu();
      }
    return ki_.str();
  }

 private:
  void Rossz(std::string const& mi) {
    ki_ << Kulcs(kr_->id, kr_->index) << " " << HibaAzonosito(h_->fajta) << ": "
        << mi << "\n";
  }
  // Records a failure and carries on, so one fault can produce several lines. The condition is
  // evaluated before the call, which is why callers write `ut &&` before using a derivation that
  // may be null.
  void Kell(bool feltetel, std::string const& mi) {
    if (!feltetel) Rossz(mi);
  }

  Fdk const& F() const { return ny_.P().fuggosegek; }

  // The steps derive what they say under `lista` (without `kihagyott`),
  // and the closure they end at is the whole closure.
  LezarasUt const* Levezetve(Fdk lista, int kihagyott = -1) {
    if (!h_->levezetes) {
      Rossz("no derivation");
      return nullptr;
    }
    LezarasUt const& ut = h_->levezetes->ut;
    // Z starts as the set the derivation begins with and grows by the new names of each step,
    // repeating the closure algorithm by hand.
    Bitek32 z = Bitek(ut.kezdet);
    for (LezarasLepes const& l : ut.lepesek) {
      // The signed index is still tested for being negative, and a step that uses the dependency
      // meant to be left out is refused, as it would make the proof circular.
      auto const i = static_cast<std::size_t>(l.fuggoseg);
      if (l.fuggoseg < 0 || i >= lista.size() || l.fuggoseg == kihagyott) {
        Rossz("a step of no dependency of the list");
        return nullptr;
      }
      Kell(Bitek(l.bal) == lista[i].first && Bitek(l.jobb) == lista[i].second,
           "a step's sides");
      Kell(Resze(lista[i].first, z), "a step whose left side is not in Z");
      // A step has to add something: its new names come from the right side, are not yet in Z, and
      // are not empty.
      Kell(Resze(Bitek(l.uj), lista[i].second) && (Bitek(l.uj) & z) == 0 &&
               !l.uj.empty(),
           "a step's new names");
      z |= Bitek(l.uj);
    }
    // The excluded dependency is removed only after the replay, because the step indexes count
    // positions in the full list.
    if (kihagyott >= 0)
      lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(kihagyott));
    Kell(z == Bitek(ut.lezaras), "the steps do not end at the closure");
    // Valid steps could still stop too early, so the end is compared with a closure computed
    // independently.
    Kell(z == KisLezaras(lista, Bitek(ut.kezdet)), "not the whole closure");
    return &ut;
  }

  // Two rows agreeing on E and nowhere else satisfy `lista`.
  Bitek32 Ellenpelda(Fdk const& lista) {
    // Reports a missing counterexample and returns the empty set, so the caller's own check on the
    // rows will usually add a second line.
    if (!h_->ellenpelda) {
      Rossz("no counterexample");
      return 0;
    }
    Bitek32 const e = Bitek(h_->ellenpelda->egyenlo);
    // The columns where the rows agree and those where they differ must split the schema: no
    // overlap and nothing left out.
    Kell((e & Bitek(h_->ellenpelda->kulonbozo)) == 0 &&
             (e | Bitek(h_->ellenpelda->kulonbozo)) == ny_.U(),
         "the rows' columns");
    // Two rows agreeing exactly on E satisfy X -> Y unless X is inside E and Y is not. They
    // therefore satisfy the whole list exactly when E is its own closure.
    Kell(KisLezaras(lista, e) == e, "the rows break a stated dependency");
    return e;
  }

  void Nemkovetkezik(Fdk const& lista) {
    LezarasUt const* ut = Levezetve(lista);
    Kell(ut && Bitek(ut->kezdet) == Bitek(h_->bal), "the start");
    // The names reported as missed must be exactly the part of the right side outside the closure,
    // and at least one, or the dependency would follow after all.
    Kell(Bitek(h_->nevek) ==
                 (Bitek(h_->jobb) & ~KisLezaras(lista, Bitek(h_->bal))) &&
             !h_->nevek.empty(),
         "the names missed");
    // The rows agree on the whole left side but not on the whole right side, which breaks the
    // dependency while the list still holds.
    Bitek32 const e = Ellenpelda(lista);
    Kell(Resze(Bitek(h_->bal), e) && !Resze(Bitek(h_->jobb), e),
         "the rows do not break the dependency");
  }

  // Lost on D: the final Z, Y \ Z, and two rows that satisfy what every
  // part keeps and break the dependency.
  void Vesztes(std::vector<Bitek32> const& d) {
    // A negative index becomes a huge unsigned value here and fails the range test, which comes
    // before the list is indexed.
    auto const i = static_cast<std::size_t>(h_->fuggoseg);
    Kell(i < F().size() && F()[i] == Fd{Bitek(h_->bal), Bitek(h_->jobb)},
         "not F's dependency");
    Bitek32 const z = KisVetuletLezaras(ny_.P(), d, Bitek(h_->bal));
    Kell(Bitek(h_->z) == z, "the final Z");
    Kell(Bitek(h_->nevek) == (Bitek(h_->jobb) & ~z) && !h_->nevek.empty(),
         "Y \\ Z");
    if (!h_->ellenpelda) return Rossz("no counterexample");
    Bitek32 const e = Bitek(h_->ellenpelda->egyenlo);
    // E has to be closed under what the parts preserve, not under F. Under F these rows would be
    // impossible, since they break one of its dependencies.
    Kell(KisVetuletLezaras(ny_.P(), d, e) == e,
         "the rows break what a part keeps");
    Kell(Resze(Bitek(h_->bal), e) && !Resze(Bitek(h_->jobb), e),
         "the rows do not break the dependency");
  }

  // The violation breaks its form in R.
  void Sertes(Bitek32 r) {
    // Inside this class the plain name means the method, so the type is reached with `::`.
    if (!h_->sertes) return Rossz("no violation");
    ::Sertes const& s = *h_->sertes;
    Bitek32 const bal = Bitek(s.bal);
    Bitek32 const c = ny_.Lez(bal);
    // The violating dependency must lie within R, be nontrivial and follow from F. It need not be
    // written in F itself.
    Kell(Resze(bal, r) && (r & Bit(s.jobb)) && !(bal & Bit(s.jobb)) &&
             (c & Bit(s.jobb)),
         "the violation does not hold in R");
    Kell(!Resze(r, c), "the violation's left side is a superkey");
    Bitek32 elsodleges = 0;
    bool kulcsResze = false;
    // Collects the prime names, those in some key of R, and notes whether the left side is a
    // proper part of a key. Keys of R are meant here, not keys of the whole schema.
    for (Bitek32 k : ny_.Kulcsai(r)) {
      elsodleges |= k;
      if (Resze(bal, k) && bal != k) kulcsResze = true;
    }
    // A left side that is no superkey is enough to break BCNF. Breaking 3NF also needs a right
    // name in no key: in ABC with AB->C and C->A, A is prime, so C->A breaks only BCNF.
    if (s.serti != NormalForma::kBCNF)
      Kell(!(elsodleges & Bit(s.jobb)), "the violation's right name is prime");
    // Breaking 2NF needs a partial dependency on top of that, as A->B is under the key AD.
    if (s.serti == NormalForma::k2NF)
      Kell(kulcsResze, "the violation's left side is no part of a key");
  }

  // The relations the current criterion speaks of, so that a fault's component index is looked up
  // in the right list. The two dereferences need the part to have been answered; a fault for a
  // missing part never gets here, because `Tanu` has no case for it.
  std::vector<Bitek32> Reszek() const {
    switch (kr_->resz) {
      case ValaszResz::kHarmadik:
        return *v_.harmadik;
      case ValaszResz::kBcnf:
        return *v_.bcnf;
      case ValaszResz::kNormalForma:
        // The normal form claim is about the whole schema, treated here as a single relation.
        return {ny_.U()};
      default:
        return d_;
    }
  }

  // The chase proves a decomposition lossless when some row of the final tableau holds 0 in every
  // column. The tableau must agree with the verdict stored beside it, and that verdict with the
  // brute force.
  void Tablo() {
    if (!h_->osszekapcsolas) return Rossz("no tableau");
    Osszekapcsolas const& o = *h_->osszekapcsolas;
    bool mindA = false;
    for (auto const& sor : o.tablo)
      if (std::all_of(sor.begin(), sor.end(), [](int c) { return c == 0; }))
        mindA = true;
    Kell(!o.tablo.empty(), "an empty tableau");
    Kell(mindA == o.vesztesegmentes, "the tableau and its verdict");
    Kell(o.vesztesegmentes == KisVesztesegmentes(ny_.P(), ny_.U(), Reszek()),
         "the chase's verdict");
  }

  // Picks the proof each kind of fault has to carry. Kinds without a case, such as a missing part
  // or an undecided question, are accepted without evidence.
  void Tanu() {
    Bitek32 const u = ny_.U();
    switch (h_->fajta) {
      // The set said to be missing must really be a key, and its derivation must reach the whole
      // schema.
      case HibaFajta::kHianyzoKulcs: {
        std::vector<Bitek32> const k = ny_.Kulcsai(u);
        Kell(std::find(k.begin(), k.end(), Bitek(h_->halmaz)) != k.end(),
             "not a key");
        LezarasUt const* ut = Levezetve(F());
        Kell(ut && Bitek(ut->lezaras) == u, "its closure is not the schema");
        return;
      }
      case HibaFajta::kNemSzuperkulcs: {
        LezarasUt const* ut = Levezetve(F());
        Kell(ut && Bitek(ut->kezdet) == Bitek(h_->halmaz), "the start");
        Kell(Bitek(h_->nevek) == (u & ~ny_.Lez(Bitek(h_->halmaz))) &&
                 !h_->nevek.empty(),
             "the names missed");
        // The rows agree on the listed set and still differ somewhere, so the set cannot identify
        // a row.
        Bitek32 const e = Ellenpelda(F());
        Kell(Resze(Bitek(h_->halmaz), e) && e != u, "the rows");
        return;
      }
      // The proof is a real key strictly inside the listed set: for the answer ADE that key is AD,
      // with a derivation from AD to the whole schema.
      case HibaFajta::kNemMinimalis: {
        std::vector<Bitek32> const k = ny_.Kulcsai(u);
        Bitek32 const kulcs = Bitek(h_->kulcs);
        Kell(std::find(k.begin(), k.end(), kulcs) != k.end(), "not a key");
        Kell(Resze(kulcs, Bitek(h_->halmaz)) && kulcs != Bitek(h_->halmaz),
             "the key is not inside");
        LezarasUt const* ut = Levezetve(F());
        Kell(ut && Bitek(ut->kezdet) == kulcs && Bitek(ut->lezaras) == u,
             "the key's closure");
        return;
      }
      case HibaFajta::kNemKovetkezik:
      case HibaFajta::kNemFuggoseg:
        return Nemkovetkezik(F());
      case HibaFajta::kNemFedi: {
        auto const i = static_cast<std::size_t>(h_->fuggoseg);
        Kell(i < F().size() && F()[i] == Fd{Bitek(h_->bal), Bitek(h_->jobb)},
             "not F's dependency");
        // Here one of F's dependencies is derived from the answer's cover, so the step indexes
        // refer to `g_`; the source mark has to say so.
        Kell(
            h_->levezetes && h_->levezetes->forras == LevezetesForrasa::kValasz,
            "the derivation's source");
        return Nemkovetkezik(g_);
      }
      // Derives the dependency from the rest of the cover. The index is passed as the excluded
      // one, so no step may use it.
      case HibaFajta::kRedundans: {
        LezarasUt const* ut = Levezetve(g_, h_->fuggoseg);
        Fd const& fd = g_[static_cast<std::size_t>(h_->fuggoseg)];
        Kell(ut && Bitek(ut->kezdet) == fd.first &&
                 Resze(fd.second, Bitek(ut->lezaras)),
             "does not follow from the rest");
        return;
      }
      // Unlike the redundancy case, the derivation may use the dependency itself. It starts from
      // the left side without the extraneous name and must still reach the right side.
      case HibaFajta::kFelesleges: {
        LezarasUt const* ut = Levezetve(g_);
        Fd const& fd = g_[static_cast<std::size_t>(h_->fuggoseg)];
        Kell((fd.first & Bit(h_->nev)) != 0, "not a left name");
        Kell(ut && Bitek(ut->kezdet) == (fd.first & ~Bit(h_->nev)) &&
                 Resze(fd.second, Bitek(ut->lezaras)),
             "the reduced side does not reach the right side");
        return;
      }
      case HibaFajta::kTobbJobb:
        return Kell(Db(g_[static_cast<std::size_t>(h_->fuggoseg)].second) > 1,
                    "one right name");
      // The two kinds mirror each other. Where the closure is ABC and AB is listed, C is missing;
      // where it is CDE and ACDE is listed, A is extra.
      case HibaFajta::kHianyzoNevek:
      case HibaFajta::kFolosNevek: {
        auto const& [x, listazott] =
            v_.lezarasok[static_cast<std::size_t>(kr_->index)];
        LezarasUt const* ut = Levezetve(F());
        Kell(ut && Bitek(ut->kezdet) == x && Bitek(h_->halmaz) == x,
             "the start");
        Bitek32 const c = ny_.Lez(x);
        bool const hianyzo = h_->fajta == HibaFajta::kHianyzoNevek;
        Kell(Bitek(h_->nevek) == (hianyzo ? c & ~listazott : listazott & ~c),
             "the names");
        // A derivation shows that a missing name belongs. An extra name also needs two rows that
        // agree on X, satisfy F and differ on that name.
        if (!hianyzo)
          Kell(Resze(x, Ellenpelda(F())) &&
                   (Ellenpelda(F()) & Bitek(h_->nevek)) == 0,
               "the rows do not break the listed closure");
        return;
      }
      case HibaFajta::kFedetlen: {
        Bitek32 fedett = 0;
        for (Bitek32 r : Reszek()) fedett |= r;
        return Kell(Bitek(h_->nevek) == (u & ~fedett), "the names left out");
      }
      case HibaFajta::kVeszteseges:
        return Tablo();
      case HibaFajta::kElvesztett:
        return Vesztes(Reszek());
      // The dependency must really be lost, and must not follow from the kept ones and the list
      // either, or leaving it out would be no fault.
      case HibaFajta::kKihagyottVesztes: {
        Vesztes(d_);
        Fdk const g = ny_.MegmaradtEsLista(l_, d_);
        return Kell(!Resze(Bitek(h_->jobb), KisLezaras(g, Bitek(h_->bal))),
                    "follows from what is kept and the list");
      }
      // The opposite case: listed as lost, yet the closure built from the parts contains its whole
      // right side, so it is kept.
      case HibaFajta::kNemVesz:
        return Kell(
            Bitek(h_->z) == KisVetuletLezaras(ny_.P(), d_, Bitek(h_->bal)) &&
                Resze(Bitek(h_->jobb), Bitek(h_->z)),
            "the final Z");
      // The component index selects from the parts of the answer being judged, which for a 3NF or
      // BCNF answer are its own relations. The stated form must be the one that holds, and the
      // violation must lie in that relation.
      case HibaFajta::kNemFormaban: {
        Bitek32 const r = Reszek()[static_cast<std::size_t>(h_->komponens)];
        Kell(h_->forma && *h_->forma == KisForma(ny_.P(), r), "the form");
        return Sertes(r);
      }
      case HibaFajta::kRosszAllitas:
        return RosszAllitas();
      default:
        return;
    }
  }

  void RosszAllitas() {
    // Claim and truth are plain numbers here: 0 and 1 for no and yes, or the value of the normal
    // form.
    Kell(h_->allitott != h_->valodi, "the claim is right");
    switch (kr_->resz) {
      case ValaszResz::kVesztesegmentes:
        return Tablo();
      case ValaszResz::kOrzo:
        // One lost dependency disproves preservation. If everything is in fact kept there is no
        // single dependency to show, so nothing more is checked.
        if (h_->valodi == 0) Vesztes(d_);
        return;
      default: {
        Bitek32 const r = kr_->resz == ValaszResz::kNormalForma
                              ? ny_.U()
                              : d_[static_cast<std::size_t>(kr_->index)];
        Kell(h_->valodi == static_cast<int>(KisForma(ny_.P(), r)),
             "the form that holds");
        // A claim that is too high is refuted by a violation. One that is too low has none to
        // show, so the true form is compared instead.
        if (h_->allitott > h_->valodi) return Sertes(r);
        Kell(h_->forma && static_cast<int>(*h_->forma) == h_->valodi,
             "the form shown");
      }
    }
  }

  Nyers const& ny_;
  KisValasz const& v_;
  Ertekeles const& e_;
  Fdk g_, l_;
  std::vector<Bitek32> d_;
  // Set by `Hibak` before each check and null until then, so the check methods cannot be called on
  // their own.
  Kriterium const* kr_ = nullptr;
  Hiba const* h_ = nullptr;
  std::ostringstream ki_;
};

// What the judge said, criterion by criterion ("-" not decided).
std::map<std::string, bool> Itelet(Ertekeles const& e,
                                   std::string& eldontetlen) {
  // An undecided criterion becomes false in the map, which alone would look like a failure. Its
  // key is therefore also added to `eldontetlen`, which the callers expect to be empty.
  std::map<std::string, bool> m;
  for (Kriterium const& k : e.kriteriumok) {
    if (!k.teljesult) eldontetlen += Kulcs(k.id, k.index) + " ";
    m[Kulcs(k.id, k.index)] = k.teljesult.value_or(false);
  }
  return m;
}

// Produces text such as "keys.found+ keys.valid- " for failure messages.
std::string Sorolva(std::map<std::string, bool> const& m) {
  std::string s;
  for (auto const& [k, v] : m) s += k + (v ? "+ " : "- ");
  return s;
}

// The judge's result, its verdicts and the brute force's, and two texts that stay empty when every
// proof holds and every question was decided.
struct Biralat {
  Ertekeles e;
  std::map<std::string, bool> itelet, vart;
  std::string tanuk, eldontetlen;
};

// Runs one answer through both sides. The brute force sees the bit sets and the judge the written
// names, so a slip in the writing would show as a difference as well.
Biralat Biral(SzovegesFeladat const& sf, KisValasz const& kv,
              Pontozas const& pontozas, std::mt19937* g = nullptr) {
  Nyers const ny(KisFeladatbol(sf.F()));
  ValaszIro iro(sf.F(), g);
  Valasz const v = iro.Ir(kv);
  Biralat b;
  b.e = Ertekel({sf.F(), {}}, v, pontozas);
  b.itelet = Itelet(b.e, b.eldontetlen);
  b.vart = ny.Itel(kv, pontozas.felbontasForma);
  // `b.e` must already be filled, because the replay reads its faults by reference. The replayer
  // lives only for this statement.
  b.tanuk = Tanusito(ny, kv, b.e).Hibak();
  return b;
}

// --- the exercises with their faults -------------------------------------

struct Ultetett {
  // Becomes part of the generated test name, so only letters, digits and underscores fit.
  std::string nev;
  // Edits a copy of the correct answer. It may also adjust other parts, so that only the intended
  // criteria fail.
  std::function<void(KisValasz&)> valtoztat;
  std::vector<std::string> hibas;  // the criteria that fail
};

// An exercise with a fully correct answer and faults to plant in it one at a time.
struct Gyakorlat {
  std::string nev;
  std::string bemenet;  // names A, B, ... met in that order
  KisValasz helyes;
  std::vector<Ultetett> hibak;
  std::optional<NormalForma> felbontasForma;
};

// R(A,B,C,D,E), F = {A -> B, B -> C, CD -> E}; the keys: AD.
Gyakorlat Lanc() {
  // From A, the steps A->B and B->C reach ABC, and with D also E, so AD determines everything. A
  // and D appear on no right side, so each is in every key and AD is the only one.
  Gyakorlat g{"Chain", "A,B,C,D,E\n\nA->B\nB->C\nC,D->E\n", {}, {}, {}};
  KisValasz& v = g.helyes;
  v.kulcsok = Halmazok{B("AD")};
  v.fedes = Fdk{FD("A->B"), FD("B->C"), FD("CD->E")};
  v.lezarasok = {{B("A"), B("ABC")}, {B("CD"), B("CDE")}};
  v.felbontas = {{B("AB"), B("BC"), B("CDE"), B("AD")}};
  // B depends on A alone, a proper part of the key AD, so the schema is not even in 2NF.
  v.normalForma = NormalForma::k1NF;
  // Only the first and third relations are claimed, giving the keys "component_form#0" and
  // "component_form#2".
  v.komponensFormak = {{"R1", NormalForma::kBCNF}, {"R3", NormalForma::kBCNF}};
  v.vesztesegmentes = true;
  v.orzo = true;
  v.elveszett = Fdk{};
  v.harmadik = {{B("AB"), B("BC"), B("CDE"), B("AD")}};
  v.bcnf = {{B("AB"), B("BC"), B("CDE"), B("AD")}};
  g.felbontasForma = NormalForma::kBCNF;
  g.hibak = {
      {"KeyLeftOut",
       [](KisValasz& k) { k.kulcsok = Halmazok{}; },
       {"keys.found"}},
      {"SuperkeyListed",
       [](KisValasz& k) { k.kulcsok->push_back(B("ADE")); },
       {"keys.valid"}},
      {"NonKeyListed",
       [](KisValasz& k) { k.kulcsok->push_back(B("AB")); },
       {"keys.valid"}},
      {"CoverDependencyDropped",
       [](KisValasz& k) { k.fedes->erase(k.fedes->begin() + 1); },
       {"cover.equivalent"}},
      {"RedundantAdded",
       [](KisValasz& k) { k.fedes->push_back(FD("A->C")); },
       {"cover.minimal"}},
      {"RightSideOfTwo",
       [](KisValasz& k) {
         // A->BC takes the place of A->B. The cover stays equivalent, so the two right names break
         // only minimality.
         k.fedes->push_back(FD("A->BC"));
         k.fedes->erase(k.fedes->begin());
       },
       {"cover.minimal"}},
      {"ExtraneousName",
       [](KisValasz& k) { k.fedes->push_back(FD("AD->C")); },
       {"cover.minimal"}},
      {"NotImplied",
       [](KisValasz& k) { k.fedes->push_back(FD("C->A")); },
       {"cover.equivalent"}},
      {"ClosureMissingName",
       [](KisValasz& k) { k.lezarasok[0].second = B("AB"); },
       {"closure#0"}},
      {"ClosureExtraName",
       [](KisValasz& k) { k.lezarasok[1].second = B("ACDE"); },
       {"closure#1"}},
      {"LossyDecomposition",
       [](KisValasz& k) {
         // Without AD no relation holds the key, and the join is lossy although all names are
         // covered. The claim is changed to match, leaving just the decomposition criterion to
         // fail.
         k.felbontas = {{B("AB"), B("BC"), B("CDE")}};
         k.vesztesegmentes = false;
         k.komponensFormak = {};
       },
       {"decomposition.lossless"}},
      {"LostDependency",
       [](KisValasz& k) {
         // No part holds B with C, so B->C is lost. ACDE has the key AD and contains A->C, so the
         // required form fails too. The claim and the list are adjusted so that they stay right.
         k.felbontas = {{B("AB"), B("AC"), B("ACDE")}};
         k.orzo = false;
         k.elveszett = Fdk{FD("B->C")};
         k.komponensFormak = {{"R1", NormalForma::kBCNF}};
       },
       {"decomposition.preserving", "decomposition.form"}},
      {"ComponentNotInBcnf",
       [](KisValasz& k) {
         // In ABC the key is A, and B->C runs from a non-key to a name in no key. That makes it
         // 2NF, so the same relations serve for the 3NF fault as well.
         k.bcnf = {{B("ABC"), B("CDE"), B("AD")}};
       },
       {"bcnf.form"}},
      {"ComponentNotIn3nf",
       [](KisValasz& k) {
         k.harmadik = {{B("ABC"), B("CDE"), B("AD")}};
       },
       {"3nf.form"}},
      {"WrongLosslessClaim",
       [](KisValasz& k) { k.vesztesegmentes = false; },
       {"lossless"}},
      {"WrongPreservingClaim",
       [](KisValasz& k) { k.orzo = false; },
       {"preserving"}},
      {"NormalFormTooHigh",
       [](KisValasz& k) { k.normalForma = NormalForma::k2NF; },
       {"normal_form"}},
      {"ComponentFormTooLow",
       [](KisValasz& k) { k.komponensFormak[1].second = NormalForma::k3NF; },
       {"component_form#2"}},
      {"LostListedKept",
       [](KisValasz& k) { k.elveszett->push_back(FD("A->C")); },
       {"lost"}},
      {"LostListedNoDependency",
       [](KisValasz& k) { k.elveszett->push_back(FD("C->A")); },
       {"lost"}},
  };
  return g;
}

// R1(A,B,C), R2(C,D) of R(A,B,C,D), F = {AB -> C, C -> A, C -> D}; keys
// AB, BC. The exercise's own decomposition loses AB -> C... it keeps it in
// R1; it is lossless (C -> D), and 3NF but not BCNF in R1.
Gyakorlat Harmas() {
  Gyakorlat g{
      "ThirdNormalForm", "A,B,C\nC,D\n\nA,B->C\nC->A\nC->D\n", {}, {}, {}};
  KisValasz& v = g.helyes;
  v.kulcsok = Halmazok{B("BC"), B("AB")};
  v.fedes = Fdk{FD("C->D"), FD("AB->C"), FD("C->A")};
  v.lezarasok = {{B("C"), B("ACD")}};
  // D depends on C, which is a proper part of the key BC.
  v.normalForma = NormalForma::k1NF;
  // In ABC the left side of C->A is no key, but A is part of AB, so the relation reaches 3NF and
  // no further.
  v.komponensFormak = {{"R1", NormalForma::k3NF}, {"R2", NormalForma::kBCNF}};
  v.vesztesegmentes = true;
  v.orzo = true;
  v.elveszett = Fdk{};
  v.harmadik = {{B("ABC"), B("CD")}};
  // This loses AB->C and is still correct, as a BCNF answer is not judged on preservation.
  v.bcnf = {{B("AC"), B("BC"), B("CD")}};
  g.hibak = {
      {"KeyLeftOut",
       [](KisValasz& k) { k.kulcsok = Halmazok{B("AB")}; },
       {"keys.found"}},
      {"NormalFormTooHigh",
       [](KisValasz& k) { k.normalForma = NormalForma::k3NF; },
       {"normal_form"}},
      {"ComponentFormTooHigh",
       [](KisValasz& k) { k.komponensFormak[0].second = NormalForma::kBCNF; },
       {"component_form#0"}},
      {"UnknownRelation",
       [](KisValasz& k) {
         k.komponensFormak.push_back({"R7", NormalForma::k1NF});
       },
       {"component_form"}},
      {"BcnfLossy",
       [](KisValasz& k) {
         // CD shares only C with AC and only D with BD. D determines nothing, so the join back to
         // B is lossy, while the two-column relations remain in BCNF.
         k.bcnf = {{B("AC"), B("BD"), B("CD")}};
       },
       {"bcnf.lossless"}},
      {"ThirdFormLosesOne",
       [](KisValasz& k) {
         // A, B and C are no longer together, so AB->C is lost. The join is still lossless and
         // each relation is in BCNF, which satisfies the 3NF demand.
         k.harmadik = {{B("AC"), B("BC"), B("CD")}};
       },
       {"3nf.preserving"}},
      {"ThirdFormUncovered",
       [](KisValasz& k) { k.harmadik = {{B("ABC")}}; },
       {"3nf.covers", "3nf.lossless", "3nf.preserving"}},
      {"WrongPreservingClaim",
       [](KisValasz& k) { k.orzo = false; },
       {"preserving"}},
      {"ExtraneousOnly",
       [](KisValasz& k) { (*k.fedes)[0] = FD("AC->D"); },
       {"cover.minimal"}},
  };
  return g;
}

// R1(A,B), R2(B,C) of R(A,B,C), F = {A -> B, C -> A}: C -> A is lost.
Gyakorlat Vesztes() {
  Gyakorlat g{"LostDependency", "A,B\nB,C\n\nA->B\nC->A\n", {}, {}, {}};
  KisValasz& v = g.helyes;
  v.kulcsok = Halmazok{B("C")};
  // C is the only key and has a single name, so no partial dependency exists. A->B still runs from
  // a non-key to a name in no key, which rules out 3NF.
  v.normalForma = NormalForma::k2NF;
  // The two relations share only B, which determines neither A nor C.
  v.vesztesegmentes = false;
  v.orzo = false;
  v.elveszett = Fdk{FD("C->A")};
  v.komponensFormak = {{"R2", NormalForma::kBCNF}};
  // "LostByAnother" plants no fault: C->AB is a valid way to state the loss, so its list of
  // failures is empty. "KeyNotMinimal" puts AC in place of C and so fails twice, once for the key
  // left out and once for the set that is no key.
  g.hibak = {
      {"WrongPreservingClaim",
       [](KisValasz& k) { k.orzo = true; },
       {"preserving"}},
      {"WrongLosslessClaim",
       [](KisValasz& k) { k.vesztesegmentes = true; },
       {"lossless"}},
      {"LostLeftOut", [](KisValasz& k) { k.elveszett = Fdk{}; }, {"lost"}},
      {"LostByAnother",
       [](KisValasz& k) { k.elveszett = Fdk{FD("C->AB")}; },
       {}},
      {"KeyNotMinimal",
       [](KisValasz& k) { k.kulcsok = Halmazok{B("AC")}; },
       {"keys.found", "keys.valid"}},
  };
  return g;
}

// Built on the first call, so it is ready when the test parameters are generated, whatever the
// order of static initialization.
std::vector<Gyakorlat> const& Gyakorlatok() {
  static std::vector<Gyakorlat> const g{Lanc(), Harmas(), Vesztes()};
  return g;
}

// Refers to the exercise and the fault by index into `Gyakorlatok()`.
struct Eset {
  std::string nev;
  std::size_t gyakorlat;
  int hiba;  // -1: the correct answer
};

// One case for each exercise's correct answer, followed by one for each of its faults.
std::vector<Eset> Esetek() {
  std::vector<Eset> v;
  for (std::size_t i = 0; i < Gyakorlatok().size(); ++i) {
    Gyakorlat const& g = Gyakorlatok()[i];
    v.push_back({g.nev + "_Correct", i, -1});
    for (std::size_t h = 0; h < g.hibak.size(); ++h)
      v.push_back({g.nev + "_" + g.hibak[h].nev, i, static_cast<int>(h)});
  }
  return v;
}

class ErtekelesTablaTest : public ::testing::TestWithParam<Eset> {};

TEST_P(ErtekelesTablaTest, ExactlyThePlantedFaultFailsWithItsWitness) {
  Eset const& eset = GetParam();
  Gyakorlat const& g = Gyakorlatok()[eset.gyakorlat];
  SzovegesFeladat const sf(g.bemenet);
  // The bit-set helpers take A as id 0, B as 1 and so on. If the input met its names in another
  // order, every expected set would mean something else, so the test stops here.
  for (int a = 0; a < sf.F().NevDb(); ++a)
    ASSERT_EQ(sf.F().Nev(a), std::string(1, static_cast<char>('A' + a)));
  KisValasz v = g.helyes;
  std::vector<std::string> hibas;
  if (eset.hiba >= 0) {
    Ultetett const& u = g.hibak[static_cast<std::size_t>(eset.hiba)];
    u.valtoztat(v);
    hibas = u.hibas;
  }
  Pontozas pontozas = AlapPontozas();
  pontozas.felbontasForma = g.felbontasForma;
  Biralat const b = Biral(sf, v, pontozas);
  std::vector<std::string> bukott;
  for (auto const& [k, teljesult] : b.itelet)
    if (!teljesult) bukott.push_back(k);
  // The failed criteria come out of a map already sorted, so the expected ones are sorted to
  // match.
  std::sort(hibas.begin(), hibas.end());
  EXPECT_EQ(bukott, hibas) << Sorolva(b.itelet);
  EXPECT_EQ(b.eldontetlen, "");
  EXPECT_EQ(b.tanuk, "");
  // By default a criterion is worth one point and a failed one earns none, so the total falls by
  // exactly the number of failures.
  EXPECT_EQ(b.e.maxPont, static_cast<double>(b.e.kriteriumok.size()));
  EXPECT_EQ(b.e.pont, b.e.maxPont - static_cast<double>(hibas.size()));
  // The brute force must agree with the hand-written expectations too, which tests the reference
  // itself on known cases.
  EXPECT_EQ(b.itelet, b.vart) << Sorolva(b.vart);
}

INSTANTIATE_TEST_SUITE_P(Faults, ErtekelesTablaTest,
                         ::testing::ValuesIn(Esetek()),
                         [](auto const& i) { return i.param.nev; });

// --- random problems against the brute force ------------------------------

template <typename T>
T const& Egyet(std::vector<T> const& v, std::mt19937& g) {
  // v must not be empty, as the remainder by zero is undefined.
  return v[g() % v.size()];
}

// The generator yields 32 random bits, so each subset of u is equally likely, the empty set and u
// itself included.
Bitek32 Veletlen(Bitek32 u, std::mt19937& g) { return g() & u; }

// x needs at least one name, so callers check this first when the set could be empty.
int VeletlenNev(Bitek32 x, std::mt19937& g) { return Egyet(Nevei(x), g); }

// A minimal cover made in a random order: right sides split, left sides
// reduced name by name, then each dependency that follows from the rest
// dropped.
Fdk VeletlenFedes(Fdk const& f, std::mt19937& g) {
  Fdk v;
  // Right names already on the left are trivial and dropped here, so a wholly trivial dependency
  // disappears.
  for (auto const& [bal, jobb] : f)
    for (int a : Nevei(jobb & ~bal)) v.emplace_back(bal, Bit(a));
  std::shuffle(v.begin(), v.end(), g);
  // `fd` refers into the list, so each test already sees the sides shortened so far. A name goes
  // only if the right side is still reached without it, which keeps the list equivalent.
  for (Fd& fd : v) {
    std::vector<int> nevek = Nevei(fd.first);
    std::shuffle(nevek.begin(), nevek.end(), g);
    for (int a : nevek)
      if (Resze(fd.second, KisLezaras(v, fd.first & ~Bit(a))))
        fd.first &= ~Bit(a);
  }
  std::shuffle(v.begin(), v.end(), g);
  // Runs from the back, so dropping entry i leaves the entries still to be visited in place. Of
  // two equal dependencies one goes, since it follows from the other.
  for (std::size_t i = v.size(); i-- > 0;) {
    Fdk tobbi = v;
    tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(i));
    if (Resze(v[i].second, KisLezaras(tobbi, v[i].first))) v = tobbi;
  }
  return v;
}

std::vector<Bitek32> Bitekre(std::vector<std::vector<int>> const& d) {
  std::vector<Bitek32> v;
  for (auto const& r : d) v.push_back(Bitek(r));
  return v;
}

// A correct answer to every part: the decomposition is the exercise's, the
// 3NF synthesis or (when it preserves) the BCNF decomposition; the form
// the rubric asks of it, its own.
KisValasz HelyesValasz(SzovegesFeladat const& sf, Nyers const& ny,
                       std::mt19937& g, std::optional<NormalForma>& forma) {
  KisValasz v;
  Bitek32 const u = ny.U();
  v.kulcsok = ny.Kulcsai(u);
  std::shuffle(v.kulcsok->begin(), v.kulcsok->end(), g);
  v.fedes = VeletlenFedes(ny.P().fuggosegek, g);
  // Zero to two closures, so the part is sometimes left out.
  for (unsigned i = g() % 3; i > 0; --i) {
    Bitek32 const x = Veletlen(u, g);
    v.lezarasok.emplace_back(x, ny.Lez(x));
  }
  // The 3NF and BCNF answers come from the library's own algorithms. The schema is examined first
  // because the synthesis takes that examination as input; the brute force then judges both
  // results independently.
  KomponensElemzo e(sf.F(), VizsgaKeret{}, 100);
  Vizsga uv;
  e.UVizsgal(uv);
  std::vector<Kihagyas> ki;
  v.harmadik = Bitekre(Szintezis(uv, e, ki)->komponensek);
  v.bcnf = Bitekre(BcnfBontas(e, ki)->komponensek);
  std::shuffle(v.harmadik->begin(), v.harmadik->end(), g);
  std::shuffle(v.bcnf->begin(), v.bcnf->end(), g);
  // One time in three the exercise's own decomposition is used with no form required, because it
  // may be in a low form through no fault of the answer.
  unsigned const melyik = g() % 3;
  forma.reset();
  if (melyik == 1) {
    v.felbontas = v.harmadik;
    forma = NormalForma::k3NF;
  } else if (melyik == 2 && KisMegorzo(ny.P(), u, *v.bcnf)) {
    // Used only when it keeps every dependency, since the decomposition part is judged on
    // preservation. If it does not, the exercise's own decomposition stands.
    v.felbontas = v.bcnf;
    forma = NormalForma::kBCNF;
  }
  // Has to be the same choice `Nyers::Itel` makes, or the claims built below would be about other
  // relations.
  std::vector<Bitek32> const d =
      v.felbontas ? *v.felbontas : ny.P().komponensek;
  v.normalForma = KisForma(ny.P(), u);
  for (std::size_t r = 0; r < d.size(); ++r)
    if (g() % 2)
      v.komponensFormak.push_back(
          {"R" + std::to_string(r + 1), KisForma(ny.P(), d[r])});
  v.vesztesegmentes = KisVesztesegmentes(ny.P(), u, d);
  v.orzo = KisMegorzo(ny.P(), u, d);
  // Set even when nothing turns out to be lost, so that an empty list counts as an answer.
  v.elveszett.emplace();
  for (Fd const& fd : ny.P().fuggosegek)
    if (!ny.Megmarad(fd, d)) v.elveszett->push_back(fd);
  return v;
}

NormalForma MasikForma(NormalForma f, std::mt19937& g) {
  // Gives one of the three other forms, never f itself: from 3 the results are 0, 1 or 2. It
  // relies on the four forms having the values 0 to 3.
  return static_cast<NormalForma>((static_cast<int>(f) + 1 + g() % 3) % 4);
}

// Drops a name from one relation of `d` (or the relation, when it has no
// other), or drops a relation, or merges two.
bool FelbontastRont(std::vector<Bitek32>& d, std::mt19937& g) {
  if (d.empty()) return false;
  std::size_t const r = g() % d.size();
  switch (g() % 3) {
    case 0:
      // The relation must have a name to lose; relations left empty are removed at once, which
      // keeps this true for the next call.
      d[r] &= ~Bit(VeletlenNev(d[r], g));
      if (d[r] == 0) d.erase(d.begin() + static_cast<std::ptrdiff_t>(r));
      return !d.empty();
    case 1:
      if (d.size() < 2) return false;
      d.erase(d.begin() + static_cast<std::ptrdiff_t>(r));
      return true;
    default:
      if (d.size() < 2) return false;
      // Merges r into its neighbour, wrapping round at the end, before erasing it. With at least
      // two relations the neighbour is never r itself.
      d[(r + 1) % d.size()] |= d[r];
      d.erase(d.begin() + static_cast<std::ptrdiff_t>(r));
      return true;
  }
}

// Drops a dependency, widens a left side, widens a right side or adds a new one. The result is not
// bound to be wrong, as an added dependency might replace nothing and still follow.
bool FedestRont(Fdk& l, Bitek32 u, std::mt19937& g) {
  switch (g() % 4) {
    case 0:
      if (l.empty()) return false;
      l.erase(l.begin() + static_cast<std::ptrdiff_t>(g() % l.size()));
      return true;
    case 1: {
      if (l.empty()) return false;
      Fd& fd = l[g() % l.size()];
      // A left side that already holds the whole schema has no name to gain, and picking from an
      // empty set is not possible.
      if ((u & ~fd.first) == 0) return false;
      fd.first |= Bit(VeletlenNev(u & ~fd.first, g));
      return true;
    }
    case 2: {
      if (l.empty()) return false;
      Fd& fd = l[g() % l.size()];
      if ((u & ~fd.second) == 0) return false;
      fd.second |= Bit(VeletlenNev(u & ~fd.second, g));
      return true;
    }
    default:
      l.emplace_back(Veletlen(u, g), Bit(VeletlenNev(u, g)));
      return true;
  }
}

// One random change to one part of `v`; false when the part it chose
// has nothing to change.
bool Valtoztat(KisValasz& v, Nyers const& ny, std::mt19937& g) {
  // Works on answers made by `HelyesValasz`, which sets every optional part except the
  // decomposition. The others are therefore dereferenced directly, and only the decomposition is
  // tested.
  Bitek32 const u = ny.U();
  switch (g() % 11) {
    case 0:
      if (v.kulcsok->empty()) return false;
      v.kulcsok->erase(v.kulcsok->begin() +
                       static_cast<std::ptrdiff_t>(g() % v.kulcsok->size()));
      return true;
    case 1:
      // The random set may happen to be a key, in which case the answer is still right.
      v.kulcsok->push_back(Veletlen(u, g));
      return true;
    case 2:
      return FedestRont(*v.fedes, u, g);
    case 3: {
      if (v.lezarasok.empty()) return false;
      Bitek32& l = v.lezarasok[g() % v.lezarasok.size()].second;
      // Flips one name, so the listed closure loses it or gains it and is wrong either way.
      l ^= Bit(VeletlenNev(u, g));
      return true;
    }
    case 4:
      return v.felbontas && FelbontastRont(*v.felbontas, g);
    case 5:
      v.vesztesegmentes = !*v.vesztesegmentes;
      return true;
    case 6:
      v.orzo = !*v.orzo;
      return true;
    case 7:
      // Without any component claim the change has to go to the schema's form, so there is always
      // something to alter.
      if (g() % 2 || v.komponensFormak.empty()) {
        v.normalForma = MasikForma(*v.normalForma, g);
      } else {
        NormalForma& f =
            v.komponensFormak[g() % v.komponensFormak.size()].second;
        f = MasikForma(f, g);
      }
      return true;
    case 8:
      if (g() % 2 && !v.elveszett->empty()) {
        v.elveszett->erase(
            v.elveszett->begin() +
            static_cast<std::ptrdiff_t>(g() % v.elveszett->size()));
      } else {
        // Mostly a dependency of F, sometimes any.
        Bitek32 const x = Veletlen(u, g);
        // Two times in three the right name comes from the closure, giving a dependency that
        // holds. Otherwise it may be any name outside x. If none is available there is nothing to
        // add.
        Bitek32 const jobb = g() % 3 ? ny.Lez(x) & ~x : u & ~x;
        if (jobb == 0) return false;
        v.elveszett->emplace_back(x, Bit(VeletlenNev(jobb, g)));
      }
      return true;
    case 9:
      return FelbontastRont(*v.harmadik, g);
    default:
      return FelbontastRont(*v.bcnf, g);
  }
}

// Undecided criteria are not counted. With one point each this equals the expected total.
double Teljesultek(Ertekeles const& e) {
  double n = 0;
  for (Kriterium const& k : e.kriteriumok)
    if (k.teljesult == std::optional<bool>(true)) ++n;
  return n;
}

TEST(ErtekelesKulonbsegTest,
     CorrectAnswersEarnFullMarksAndChangesFailWhatTheyBreak) {
  int rontott = 0, valtoztatott = 0;
  // The seed fixes both the problem and every later random choice, so the seed and change numbers
  // in a failure message are enough to repeat it.
  for (std::uint32_t mag = 1; mag <= 300; ++mag) {
    std::mt19937 g(mag);
    // Three to seven names keep the subsets at 128 or fewer, few enough to try them all for each
    // answer.
    int const nevDb = 3 + static_cast<int>(g() % 5);
    SzovegesFeladat const sf(KisVeletlenBemenet(mag, nevDb));
    Nyers const ny(KisFeladatbol(sf.F()));
    Pontozas pontozas = AlapPontozas();
    KisValasz const helyes = HelyesValasz(sf, ny, g, pontozas.felbontasForma);
    Biralat const b = Biral(sf, helyes, pontozas, &g);
    SCOPED_TRACE("seed " + std::to_string(mag));
    EXPECT_EQ(b.e.pont, b.e.maxPont) << Sorolva(b.itelet);
    EXPECT_EQ(b.itelet, b.vart);
    EXPECT_EQ(b.tanuk, "");
    EXPECT_EQ(b.eldontetlen, "");
    for (int i = 0; i < 6; ++i) {
      // Every change starts again from the correct answer, so changes do not pile up.
      KisValasz v = helyes;
      if (!Valtoztat(v, ny, g)) continue;
      ++valtoztatott;
      Biralat const c = Biral(sf, v, pontozas, &g);
      SCOPED_TRACE("change " + std::to_string(i));
      // Which criteria should fail is not known beforehand; some changes leave the answer right.
      // The test therefore asks only for agreement with the brute force.
      EXPECT_EQ(c.itelet, c.vart) << Sorolva(c.vart);
      EXPECT_EQ(c.tanuk, "");
      EXPECT_EQ(c.eldontetlen, "");
      EXPECT_EQ(c.e.pont, Teljesultek(c.e));
      if (c.e.pont < c.e.maxPont) ++rontott;
    }
  }
  // Most changes break the answer; those are the cases that matter.
  EXPECT_GT(rontott, valtoztatott * 2 / 3);
}

// --- the rubric's points ---------------------------------------------------

Kriterium const* Keres(Ertekeles const& e, std::string_view id) {
  // Returns the first match whatever its index, or null. The pointer refers into e and is valid
  // only as long as e is.
  for (Kriterium const& k : e.kriteriumok)
    if (k.id == id) return &k;
  return nullptr;
}

struct PontEset {
  std::string nev;
  // Points are keyed by criterion id, deductions by criterion id plus the kind of fault, as in
  // "keys.found.missing_key".
  std::map<std::string, double, std::less<>> pontok, levonasok;
  // The points expected for the two failing criteria, for the whole answer, and the highest
  // possible total.
  double kulcsTalalt, fedesMinimalis, osszes, max;
};

class ErtekelesPontTest : public ::testing::TestWithParam<PontEset> {};

// Both keys left out, and a cover with two right names on its first
// dependency, which makes its last redundant.
TEST_P(ErtekelesPontTest, EachFaultTakesItsDeductionDownToZero) {
  // The keys are AB and BC, so an empty list has two faults. In the cover C->AD has two right
  // names and already gives C->A, which makes two more. The keys.valid and cover.equivalent
  // criteria still pass.
  PontEset const& eset = GetParam();
  SzovegesFeladat const sf("A,B,C\nC,D\n\nA,B->C\nC->A\nC->D\n");
  KisValasz v;
  v.kulcsok = Halmazok{};
  v.fedes = Fdk{FD("C->AD"), FD("AB->C"), FD("C->A")};
  Pontozas p = AlapPontozas();
  p.pontok = eset.pontok;
  p.levonasok = eset.levonasok;
  Biralat const b = Biral(sf, v, p);
  ASSERT_EQ(b.itelet, b.vart);
  Kriterium const* talalt = Keres(b.e, "keys.found");
  Kriterium const* minimalis = Keres(b.e, "cover.minimal");
  ASSERT_TRUE(talalt && minimalis);
  EXPECT_EQ(talalt->hibak.size(), 2U);
  EXPECT_EQ(minimalis->hibak.size(), 2U);
  EXPECT_EQ(talalt->pont, eset.kulcsTalalt);
  EXPECT_EQ(minimalis->pont, eset.fedesMinimalis);
  EXPECT_EQ(b.e.pont, eset.osszes);
  EXPECT_EQ(b.e.maxPont, eset.max);
}

// "PerFault": 3 - 2*1 = 1 and 2 - 0.5 - 1 = 0.5, plus one point for each passing criterion, gives
// 3.5 of 7. "FloorAtZero": 3 - 2*2 would be -1 and counts as 0, while keys.valid gives 2 and
// cover.equivalent 1. A failed criterion with no deduction listed loses everything; one with
// deductions of 0, as in "NothingOff", keeps its points.
INSTANTIATE_TEST_SUITE_P(
    Rubrics, ErtekelesPontTest,
    ::testing::Values(PontEset{"Default", {}, {}, 0, 0, 2, 4},
                      PontEset{"PerFault",
                               {{"keys.found", 3}, {"cover.minimal", 2}},
                               {{"keys.found.missing_key", 1},
                                {"cover.minimal.several_right", 0.5},
                                {"cover.minimal.redundant", 1}},
                               1,
                               0.5,
                               3.5,
                               7},
                      PontEset{"FloorAtZero",
                               {{"keys.found", 3}, {"keys.valid", 2}},
                               {{"keys.found.missing_key", 2}},
                               0,
                               0,
                               3,
                               7},
                      PontEset{"NothingOff",
                               {{"cover.minimal", 2}},
                               {{"cover.minimal.several_right", 0},
                                {"cover.minimal.redundant", 0}},
                               0,
                               2,
                               4,
                               5}),
    [](auto const& i) { return i.param.nev; });

TEST(ErtekelesPontTest, APartAskedForAndMissingEarnsNothing) {
  SzovegesFeladat const sf("A,B\nB,C\n\nA->B\nC->A\n");
  KisValasz v;
  v.kulcsok = Halmazok{B("C")};
  Pontozas p = AlapPontozas();
  // Asks for five parts while the answer contains only the keys, so the other four have to appear
  // as failed criteria instead of being skipped.
  p.reszek = {"keys", "closure", "decomposition", "component_form", "bcnf"};
  p.felbontasForma = NormalForma::kBCNF;
  p.pontok = {{"closure", 2}, {"bcnf.form", 3}};
  p.levonasok = {{"closure.missing_part", 0.5}};
  Biralat const b = Biral(sf, v, p);
  std::vector<std::string> idk;
  for (Kriterium const& k : b.e.kriteriumok) {
    idk.push_back(Kulcs(k.id, k.index));
    if (k.resz == ValaszResz::kKulcsok) {
      EXPECT_EQ(k.teljesult, std::optional<bool>(true));
      continue;
    }
    EXPECT_EQ(k.teljesult, std::optional<bool>(false)) << k.id;
    ASSERT_EQ(k.hibak.size(), 1U) << k.id;
    EXPECT_EQ(k.hibak[0].fajta, HibaFajta::kHianyzoResz);
    // Holds for the closure as well, although the rubric lists a deduction of just 0.5 for it: a
    // missing part earns nothing regardless.
    EXPECT_EQ(k.pont, 0) << k.id;
  }
  EXPECT_EQ(idk,
            (std::vector<std::string>{
                "keys.found", "keys.valid", "closure", "decomposition.covers",
                "decomposition.lossless", "decomposition.preserving",
                "decomposition.form", "component_form", "bcnf.covers",
                "bcnf.lossless", "bcnf.form"}));
  EXPECT_EQ(b.e.pont, 2);
  // The keys are worth 2, the closure 2, the decomposition 4, the component form 1 and BCNF 1 + 1
  // + 3, which makes 14.
  EXPECT_EQ(b.e.maxPont, 14);
}

// A cover with more faults than are listed: the first kTanuHatar carry
// their witnesses, the rest are counted by kind, and every one of them is
// deducted. A chain a0 -> a1 -> ... -> a30 answered with every a0 -> ai
// as well: each a0 -> ai with i > 1 is redundant.
TEST(ErtekelesPontTest, FaultsPastTheLimitAreCountedAndDeducted) {
  // The leading blank line closes an empty list of relations, so the input consists of
  // dependencies only.
  std::string fajl = "\n";
  Valasz v;
  v.fedes.emplace();
  int const n = 30;
  // The chain has 31 names and 30 dependencies. From the second round on a0 -> a(i+1) is added, 29
  // redundant ones in all.
  for (int i = 0; i < n; ++i) {
    std::string const a = "a" + std::to_string(i);
    std::string const b = "a" + std::to_string(i + 1);
    fajl += a + "->" + b + "\n";
    v.fedes->push_back({{a}, {b}, {1, 1}});
    if (i > 0) v.fedes->push_back({{"a0"}, {b}, {1, 1}});
  }
  SzovegesFeladat const sf(fajl);
  Pontozas p = AlapPontozas();
  p.pontok = {{"cover.minimal", 100}};
  p.levonasok = {{"cover.minimal.redundant", 1}};
  // Judged directly, without the brute force, which would have to go through 2^31 subsets here.
  Ertekeles const e = Ertekel({sf.F(), {}}, v, p);
  Kriterium const* k = Keres(e, "cover.minimal");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->teljesult, std::optional<bool>(false));
  ASSERT_EQ(k->hibak.size(), kTanuHatar);
  for (Hiba const& h : k->hibak) {
    EXPECT_EQ(h.fajta, HibaFajta::kRedundans);
    EXPECT_TRUE(h.levezetes);
  }
  ASSERT_EQ(k->tovabbiHibak.size(), 1U);
  EXPECT_EQ(k->tovabbiHibak[0].fajta, HibaFajta::kRedundans);
  EXPECT_EQ(k->tovabbiHibak[0].db, n - 1 - static_cast<int>(kTanuHatar));
  // 29 faults at one point each leave 71, whether or not a fault was listed with its proof.
  EXPECT_EQ(k->pont, 100 - (n - 1));
}

// A 3NF or BCNF answer's faults name its own relations, as it writes
// them (R1, R2, ... for bare sets), never the exercise's.
TEST(ErtekelesTest, ASynthesisIsNamedByTheAnswersRelations) {
  SzovegesFeladat const sf("A,B,C\n\nA->B\nB->C\n");
  Valasz v;
  v.bcnf = ValaszFelbontas{
      {{"S1", {{"A", "B", "C"}, {1, 7}}}, {"", {{"B", "C"}, {1, 20}}}}, {1, 1}};
  Ertekeles const e = Ertekel({sf.F(), {}}, v, AlapPontozas());
  Kriterium const* k = Keres(e, "bcnf.form");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->teljesult, std::optional<bool>(false));
  // The named relation keeps its name, and the unnamed one is called after its place, second and
  // so R2.
  EXPECT_EQ(k->relaciok, (std::vector<std::string>{"S1", "R2"}));
  ASSERT_EQ(k->hibak.size(), 1U);
  // The index counts from zero and points at S1, where B->C has a left side that is no key. BC
  // itself is in BCNF.
  EXPECT_EQ(k->hibak[0].komponens, 0);
}

// Keys past the budget: keys.found is not decided and earns nothing;
// keys.valid needs no search.
TEST(ErtekelesPontTest, AQuestionPastTheBudgetIsNotDecided) {
  SzovegesFeladat const sf("A,B,C,D\n\nA->B\nB->A\nC->D\nD->C\n");
  Valasz v;
  v.kulcsok = std::vector<ValaszHalmaz>{{{"A", "C"}, {1, 7}}};
  VizsgaKeret keret;
  // A budget this small cannot cover the search for the keys, of which there are four: AC, AD, BC
  // and BD.
  keret.munka = 1;
  Ertekeles const e = Ertekel({sf.F(), {}}, v, AlapPontozas(), keret);
  ASSERT_EQ(e.kriteriumok.size(), 2U);
  Kriterium const& talalt = e.kriteriumok[0];
  // No value rather than false: the answer lists one key of four, but the judge may not call that
  // wrong without having found the others.
  EXPECT_EQ(talalt.teljesult, std::nullopt);
  ASSERT_EQ(talalt.hibak.size(), 1U);
  EXPECT_EQ(talalt.hibak[0].fajta, HibaFajta::kNemSzamolt);
  ASSERT_TRUE(talalt.hibak[0].kihagyas);
  EXPECT_EQ(talalt.hibak[0].kihagyas->mi, Darab::kKulcsok);
  EXPECT_EQ(talalt.pont, 0);
  EXPECT_EQ(e.kriteriumok[1].teljesult, std::optional<bool>(true));
  EXPECT_EQ(e.pont, 1);
  // The undecided criterion still counts towards the maximum.
  EXPECT_EQ(e.maxPont, 2);
}

// What a renderer reads beside the faults: the decomposition the claims
// speak of, its relations' names, the answer's dependencies on ids.
TEST(ErtekelesTest, TheDecompositionAndTheAnswersDependenciesOnIds) {
  SzovegesFeladat const sf("A,B\nB,C\n\nA->B\nC->A\n");
  Valasz v;
  v.orzo = ValaszIgenNem{false, {1, 13}};
  // The right side is written B, A on purpose of order: the ids below are expected sorted.
  v.elveszett = std::vector<ValaszFuggoseg>{{{"C"}, {"B", "A"}, {2, 7}}};
  Ertekeles const sajat = Ertekel({sf.F(), {"Elso", ""}}, v, AlapPontozas());
  EXPECT_FALSE(sajat.felbontasValaszbol);
  EXPECT_EQ(sajat.felbontas, (std::vector<std::vector<int>>{{0, 1}, {1, 2}}));
  // An empty name in the exercise is also replaced by the relation's place.
  EXPECT_EQ(sajat.relacioNevek, (std::vector<std::string>{"Elso", "R2"}));
  ASSERT_EQ(sajat.elveszettIdk.size(), 1U);
  EXPECT_EQ(sajat.elveszettIdk[0].bal, (std::vector<int>{2}));
  EXPECT_EQ(sajat.elveszettIdk[0].jobb, (std::vector<int>{0, 1}));
  EXPECT_EQ(sajat.elveszettIdk[0].sor, 2);
  EXPECT_EQ(sajat.pont, 2);
  v.felbontas = ValaszFelbontas{
      {{"S", {{"C", "A"}, {3, 16}}}, {"", {{"B", "A"}, {3, 26}}}}, {3, 15}};
  v.komponensFormak = {{"s", {ValaszForma::kBCNF, {4, 16}}}};
  Ertekeles const masik = Ertekel({sf.F(), {}}, v, AlapPontozas());
  EXPECT_TRUE(masik.felbontasValaszbol);
  // The relations keep the order in which they were written, while the ids inside each are sorted.
  EXPECT_EQ(masik.felbontas, (std::vector<std::vector<int>>{{0, 2}, {0, 1}}));
  EXPECT_EQ(masik.relacioNevek, (std::vector<std::string>{"S", "R2"}));
  // AC and AB keep both dependencies, so the claim and the list are wrong;
  // a relation named in another case is found.
  Kriterium const* orzo = Keres(masik, "preserving");
  ASSERT_TRUE(orzo);
  ASSERT_EQ(orzo->hibak.size(), 1U);
  // The answer said no, stored as 0, and the truth is yes, stored as 1.
  EXPECT_EQ(orzo->hibak[0].allitott, 0);
  EXPECT_EQ(orzo->hibak[0].valodi, 1);
  EXPECT_EQ(orzo->hibak[0].hely.sor, 1);
  Kriterium const* forma = Keres(masik, "component_form");
  ASSERT_TRUE(forma);
  EXPECT_EQ(forma->index, 0);
  EXPECT_EQ(forma->teljesult, std::optional<bool>(true));
  Kriterium const* vesz = Keres(masik, "lost");
  ASSERT_TRUE(vesz);
  ASSERT_EQ(vesz->hibak.size(), 1U);
  EXPECT_EQ(vesz->hibak[0].fajta, HibaFajta::kNemVesz);
  // From C the relation AC gives A, and from A the relation AB gives B, so the closure reaches all
  // three names and C->AB is kept.
  EXPECT_EQ(vesz->hibak[0].z, (std::vector<int>{0, 1, 2}));
}

}  // namespace
