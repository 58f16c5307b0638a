/*
 * Judges an answer to a database design exercise and returns its criteria with their faults,
 * witnesses and points. Biralo turns the answer's names into sorted lists of ids, then takes the
 * parts in order: a part that is there goes to its own method, one that only the rubric asks for
 * gets a missing-part fault, and others are left out. Judging methods collect faults in a
 * Kriterium and hand it to Ad, which settles whether it is met, failed or undecided. Analyses that
 * several parts share are made on first use and kept, and the points are worked out last, over the
 * complete list.
 */
#include "ertekeles.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>

#include "komponenselemzo.h"
#include "listalezaras.h"
#include "sopres.h"

namespace {

using Idk = std::vector<int>;
using Fajta = HibaFajta;

// For indexing with ids and counts; the argument must not be negative, as -1 would become a huge
// index.
std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Enough for every key of a course's exercise: a key list cut short
// leaves keys.found undecided.
constexpr int kKulcsHatar = 10000;

// Gives the form that the set operations here rely on: ascending and without repeats, so {2, 0, 2}
// becomes {0, 2}. Two such lists are equal exactly when they hold the same ids.
Idk Rendez(Idk v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// a \ b, both sorted.
Idk Kulonbseg(Idk const& a, Idk const& b) {
  Idk v;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(),
                      std::back_inserter(v));
  return v;
}

// Whether a is a subset of b, both sorted. An empty a is a subset of every list.
bool Resze(Idk const& a, Idk const& b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

Hiba UjHiba(Fajta fajta, ValaszHely hely = {}) {
  Hiba h;
  h.fajta = fajta;
  h.hely = hely;
  return h;
}

ErtekelesLevezetes Lev(LevezetesForrasa forras, LezarasUt ut) {
  return ErtekelesLevezetes{forras, std::move(ut)};
}

// Turns a form into a number to compare; the comparisons below take a larger number for a stricter
// form.
int Szam(NormalForma f) { return static_cast<int>(f); }

// Folds only the letters A to Z and compares other bytes exactly, whatever the locale: "r1" equals
// "R1", while accented letters differ by case.
bool KisbetusEgyenlo(std::string_view a, std::string_view b) {
  auto const kis = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](char x, char y) { return kis(x) == kis(y); });
}

// A decomposition checked once for every criterion that speaks of it.
struct Ellenorzott {
  // Parallel to the relations examined in `e`: number r means the same relation in both. The form
  // results in e.vizsga are there to read only if Ellenoriz was asked for forms.
  std::vector<Idk> komponensek;
  FelbontasEllenorzes e;
};

// Good for one run: Fut moves the result out. It keeps references to the exercise, the answer and
// the rubric, so these have to outlive it.
class Biralo {
 public:
  Biralo(ErtekelesFeladat const& ef, Valasz const& v, Pontozas const& p,
         VizsgaKeret const& keret)
      : f_(ef.feladat),
        ef_(ef),
        v_(v),
        p_(p),
        keret_(keret),
        n_(ef.feladat.NevDb()),
        elemzo_(ef.feladat, keret, kKulcsHatar),
        sopro_(ef.feladat) {
    // The reverse of f_.Nev, used by Idkre to turn the answer's names into ids.
    for (int a = 0; a < n_; ++a) idk_.emplace(std::string(f_.Nev(a)), a);
  }

  Ertekeles Fut() {
    // Has to come first, as the judges read the id lists, the decomposition and the relation names
    // it prepares.
    Alapadatok();
    for (ValaszResz resz : Reszek()) {
      if (Van(resz))
        Biral(resz);
      else if (Kert(resz))
        Hianyzik(resz);
    }
    // Scoring waits until every criterion has been added, because hianyzoResz_ refers to them by
    // position.
    Pontoz();
    return std::move(e_);
  }

 private:
  // The parts in the order of Kriteriumok().
  static std::vector<ValaszResz> Reszek() {
    std::vector<ValaszResz> v;
    // Keeps one entry for each run of equal neighbours, so criteria of parts A, A, B give A, B. It
    // relies on the criteria of one part standing next to each other; otherwise a part would be
    // judged twice.
    for (KriteriumLeiras const& k : Kriteriumok())
      if (v.empty() || v.back() != k.resz) v.push_back(k.resz);
    return v;
  }

  // Whether the answer has the part. An optional list counts as given even when it is empty, so an
  // empty cover is judged rather than reported as missing, while closures and component forms need
  // at least one entry.
  bool Van(ValaszResz resz) const {
    switch (resz) {
      case ValaszResz::kKulcsok:
        return v_.kulcsok.has_value();
      case ValaszResz::kFedes:
        return v_.fedes.has_value();
      case ValaszResz::kLezaras:
        return !v_.lezarasok.empty();
      case ValaszResz::kFelbontas:
        return v_.felbontas.has_value();
      case ValaszResz::kNormalForma:
        return v_.normalForma.has_value();
      case ValaszResz::kKomponensForma:
        return !v_.komponensFormak.empty();
      case ValaszResz::kVesztesegmentes:
        return v_.vesztesegmentes.has_value();
      case ValaszResz::kOrzo:
        return v_.orzo.has_value();
      case ValaszResz::kElveszett:
        return v_.elveszett.has_value();
      case ValaszResz::kHarmadik:
        return v_.harmadik.has_value();
      case ValaszResz::kBcnf:
        return v_.bcnf.has_value();
    }
    return false;
  }

  // Whether the rubric asks for the part by its identifier; this matters only for parts the answer
  // lacks.
  bool Kert(ValaszResz resz) const {
    std::string_view const nev = ReszAzonosito(resz);
    return std::find(p_.reszek.begin(), p_.reszek.end(), nev) !=
           p_.reszek.end();
  }

  // To be called only when Van(resz) holds, since the judges dereference the optional of their
  // part without a test.
  void Biral(ValaszResz resz) {
    switch (resz) {
      case ValaszResz::kKulcsok:
        return Kulcsok();
      case ValaszResz::kFedes:
        return Fedes();
      case ValaszResz::kLezaras:
        return Lezarasok();
      case ValaszResz::kFelbontas:
        return Felbontas();
      case ValaszResz::kNormalForma:
        return SemaForma();
      case ValaszResz::kKomponensForma:
        return KomponensFormak();
      case ValaszResz::kVesztesegmentes:
        return Vesztesegmentes();
      case ValaszResz::kOrzo:
        return Orzo();
      case ValaszResz::kElveszett:
        return Elveszett();
      case ValaszResz::kHarmadik:
        return Harmadik();
      case ValaszResz::kBcnf:
        return Bcnf();
    }
  }

  // Each criterion of a part the answer lacks: one fault, no points.
  void Hianyzik(ValaszResz resz) {
    for (KriteriumLeiras const& k : Kriteriumok()) {
      if (k.resz != resz) continue;
      // The form of a decomposition is judged only when the rubric names a target form, so it
      // cannot be missing without one either; Felbontas makes the same test.
      if (k.id == "decomposition.form" && !p_.felbontasForma) continue;
      Kriterium kr = Uj(k.id, resz);
      kr.hibak.push_back(UjHiba(Fajta::kHianyzoResz));
      kr.teljesult = false;
      // Notes the position the criterion is about to take, so this has to stand before the
      // push_back. Pontoz uses it to give no points without looking up a deduction.
      hianyzoResz_.push_back(e_.kriteriumok.size());
      e_.kriteriumok.push_back(std::move(kr));
    }
  }

  // An index of -1 means that the criterion is not one of a series; closures and component forms
  // pass the number of their entry or relation.
  static Kriterium Uj(std::string_view id, ValaszResz resz, int index = -1) {
    Kriterium k;
    k.id = std::string(id);
    k.resz = resz;
    k.index = index;
    return k;
  }

  // Whether the next fault of `k`, of kind `fajta`, is listed with its
  // witness; past kTanuHatar it is only counted (and its witness never
  // worked out).
  static bool Listaz(Kriterium& k, Fajta fajta) {
    // Counting is a side effect, so callers test this last, after the fault is certain; asked
    // earlier, it would count faults that do not exist. Once the list is full, three more missing
    // keys become a single entry of that kind with a count of 3.
    if (k.hibak.size() < kTanuHatar) return true;
    auto i = std::find_if(
        k.tovabbiHibak.begin(), k.tovabbiHibak.end(),
        [&](Kriterium::TovabbiHiba const& t) { return t.fajta == fajta; });
    if (i == k.tovabbiHibak.end())
      k.tovabbiHibak.push_back({fajta, 1});
    else
      ++i->db;
    return false;
  }

  // Decided when a fault proves it failed or none was left undecided.
  void Ad(Kriterium k) {
    // Undecided notes do not count as faults here. With one relation undecided and another
    // failing, the criterion fails and only the real fault stays; with one undecided and the rest
    // in order, the result is neither true nor false.
    bool const hibas = std::any_of(
        k.hibak.begin(), k.hibak.end(),
        [](Hiba const& h) { return h.fajta != Fajta::kNemSzamolt; });
    if (hibas || !k.tovabbiHibak.empty()) {
      // A failure is already proved, so the undecided notes are dropped, and Pontoz takes nothing
      // off for them.
      k.hibak.erase(std::remove_if(k.hibak.begin(), k.hibak.end(),
                                   [](Hiba const& h) {
                                     return h.fajta == Fajta::kNemSzamolt;
                                   }),
                    k.hibak.end());
      k.teljesult = false;
    } else {
      k.teljesult = k.hibak.empty() ? std::optional<bool>(true) : std::nullopt;
    }
    e_.kriteriumok.push_back(std::move(k));
  }

  void Pontoz() {
    for (std::size_t i = 0; i < e_.kriteriumok.size(); ++i) {
      Kriterium& k = e_.kriteriumok[i];
      // The maximum is set for failed, missing and undecided criteria too, so they all count in
      // the total that can be reached.
      k.maxPont = p_.Pont(k.id);
      bool const hianyzo = std::find(hianyzoResz_.begin(), hianyzoResz_.end(),
                                     i) != hianyzoResz_.end();
      if (k.teljesult == std::optional<bool>(true)) {
        k.pont = k.maxPont;
      } else if (k.teljesult == std::optional<bool>(false) && !hianyzo) {
        // Each listed fault takes off the amount of its kind, and the faults that were only
        // counted take it off as many times as they occurred. With a maximum of 3, two listed
        // faults and two counted ones at 1 point each add up to 4, and the result is held at 0
        // rather than -1. An undecided criterion enters neither branch.
        double levonas = 0;
        for (Hiba const& h : k.hibak)
          levonas += p_.Levonas(k.id, HibaAzonosito(h.fajta));
        for (Kriterium::TovabbiHiba const& t : k.tovabbiHibak)
          levonas += t.db * p_.Levonas(k.id, HibaAzonosito(t.fajta));
        k.pont = std::max(0.0, k.maxPont - levonas);
      }
      e_.pont += k.pont;
      e_.maxPont += k.maxPont;
    }
  }

  // --- the names and the decomposition -----------------------------------

  Idk Idkre(std::vector<std::string> const& nevek) const {
    Idk v;
    for (std::string const& nev : nevek) {
      auto const i = idk_.find(nev);
      if (i != idk_.end()) v.push_back(i->second);
    }
    return Rendez(std::move(v));
  }

  // Keeps the order and length of the list: entry i here is entry i of the answer, which is how
  // the judges find the place to report.
  std::vector<Ertekeles::Fd> Fdk(std::vector<ValaszFuggoseg> const& l) const {
    std::vector<Ertekeles::Fd> v;
    v.reserve(l.size());
    for (ValaszFuggoseg const& fd : l)
      v.push_back({Idkre(fd.bal), Idkre(fd.jobb), fd.hely.sor});
    return v;
  }

  std::vector<Idk> Relaciok(ValaszFelbontas const& d) const {
    std::vector<Idk> v;
    for (ValaszRelacio const& r : d.relaciok) v.push_back(Idkre(r.nevek.nevek));
    return v;
  }

  // Numbers from 1, so relation 0 is shown as R1.
  static std::string SorszamNev(std::size_t i) {
    return "R" + std::to_string(i + 1);
  }

  // Fills the decomposition that claims are judged on: the answer's own if it gives one, else the
  // exercise's components. relacioNevek gets one name for each relation, in the same order.
  void Alapadatok() {
    if (v_.felbontas) {
      e_.felbontasValaszbol = true;
      e_.felbontas = Relaciok(*v_.felbontas);
      for (std::size_t i = 0; i < v_.felbontas->relaciok.size(); ++i) {
        std::string const& nev = v_.felbontas->relaciok[i].nev;
        e_.relacioNevek.push_back(nev.empty() ? SorszamNev(i) : nev);
      }
    } else {
      for (int r = 0; r < f_.KomponensDb(); ++r) {
        e_.felbontas.push_back(Rendez(f_.KomponensMasolat(r)));
        std::size_t const i = Ix(r);
        // The list of names may be shorter than the components or hold empty names; both cases
        // fall back to the numbered name.
        bool const nevvel =
            i < ef_.komponensNevek.size() && !ef_.komponensNevek[i].empty();
        e_.relacioNevek.push_back(nevvel ? ef_.komponensNevek[i]
                                         : SorszamNev(i));
      }
    }
    if (v_.fedes) e_.fedesIdk = Fdk(*v_.fedes);
    if (v_.elveszett) e_.elveszettIdk = Fdk(*v_.elveszett);
  }

  // --- the analyses, each made once when first needed -------------------

  Vizsga const& U() {
    if (!u_) {
      // The object has to exist before UVizsgal can fill it, and from then on the stored result is
      // returned.
      u_.emplace();
      elemzo_.UVizsgal(*u_);
    }
    return *u_;
  }

  // The schema as one relation: its form and violation.
  KomponensVizsga const& Sema() {
    if (!sema_) {
      // Called for its effect, not its result: the analysis of the whole schema is made before
      // elemzo_ is asked about one relation. Ellenoriz keeps the same order when it wants forms.
      U();
      Idk mind;
      for (int a = 0; a < n_; ++a) mind.push_back(a);
      // The schema is examined as a relation holding every name, under number 0; what had to be
      // skipped is collected in semaKihagyasok_ under that number, and SemaForma looks it up so.
      sema_ = elemzo_.Komponens(0, mind, semaKihagyasok_);
    }
    return *sema_;
  }

  // Examines the decomposition `d` for coverage, lossless join and lost dependencies, and with
  // `forma` for normal forms as well. `sajatok` says that `d` is the exercise's own decomposition;
  // the check then takes the components from the problem and `d` is only stored beside the result.
  Ellenorzott Ellenoriz(std::vector<Idk> const& d, bool sajatok, bool forma) {
    if (forma) U();
    FelbontasKomponensei k;
    k.sajatok = sajatok;
    if (!sajatok) k.tovabbiak = d;
    FelbontasKeres keres;
    keres.ellenpeldak = true;
    // Forms are the extra work here, so the analyser and its limits are handed over only when a
    // criterion will read them.
    if (forma) {
      keres.vizsga = keret_;
      keres.elemzo = &elemzo_;
    }
    return {d, FelbontasEllenoriz(f_, k, keres)};
  }

  // The decomposition the claims speak of.
  Ellenorzott const& D() {
    // The result is shared by several criteria, so the first call has to allow for later ones:
    // forms are included if the answer makes component claims or the rubric sets a target form.
    // Leaving out either case would leave e.vizsga unset for the judge that reads it.
    if (!d_) {
      bool const forma =
          !v_.komponensFormak.empty() || (v_.felbontas && p_.felbontasForma);
      d_ = Ellenoriz(e_.felbontas, !e_.felbontasValaszbol, forma);
    }
    return *d_;
  }

  // The note for something that was not worked out. It prefers a skip of the wanted kind for this
  // relation, then the relation's first skip of another kind, and if there is neither it makes one
  // up from the arguments, so `kihagyas` is always set.
  Hiba NemSzamolt(std::vector<Kihagyas> const& ki, Darab mi, int komponens) {
    Hiba h = UjHiba(Fajta::kNemSzamolt);
    for (Kihagyas const& k : ki)
      if (k.komponens == komponens && (k.mi == mi || !h.kihagyas))
        h.kihagyas = k;
    if (!h.kihagyas) h.kihagyas = Kihagyas{mi, komponens, 0};
    return h;
  }

  // The closure of x under F with the steps that reach it. Most judges ask the plain implication
  // test first and come here when a fault needs its witness.
  LezarasUt FLev(Idk const& x) const { return LezarasLevezet(f_, x); }

  // F as a list of the answer's kind, for its implication tests.
  std::vector<Ertekeles::Fd> FListaja() const {
    std::vector<Ertekeles::Fd> v;
    v.reserve(Ix(f_.FuggosegDb()));
    for (int d = 0; d < f_.FuggosegDb(); ++d)
      v.push_back({Rendez(f_.BalMasolat(d)), Rendez(f_.JobbMasolat(d)),
                   f_.FuggosegSor(d)});
    return v;
  }

  ListaKovetkezes& FKov() {
    if (!fKov_) fKov_.emplace(n_, FListaja());
    return *fKov_;
  }

  ListaKovetkezes& GKov() {
    // Built once from e_.fedesIdk, so that list must be complete before the first call and must
    // not change later; Alapadatok sees to the first.
    if (!gKov_) gKov_.emplace(n_, e_.fedesIdk);
    return *gKov_;
  }

  // --- keys -----------------------------------------------------------

  void Kulcsok() {
    // Stays in the answer's order, so that entry i can be matched with the place of key i below.
    std::vector<Idk> listazott;
    for (ValaszHalmaz const& h : *v_.kulcsok)
      listazott.push_back(Idkre(h.nevek));
    Kriterium talalt = Uj("keys.found", ValaszResz::kKulcsok);
    Vizsga const& u = U();
    // A list of keys that is absent or cut short cannot show that the answer named them all, so
    // the criterion is left undecided. The validity of the listed keys needs no such list and is
    // judged anyway.
    if (!u.kulcsok || !u.kulcsok->teljes) {
      talalt.hibak.push_back(NemSzamolt(u.kihagyasok, Darab::kKulcsok, -1));
    } else {
      for (Idk const& kulcs : u.kulcsok->kulcsok) {
        // Whole lists are compared, which works because both are ascending: with A as 0 and B as
        // 1, an answer's "B A" has become {0, 1}.
        if (std::find(listazott.begin(), listazott.end(), kulcs) !=
            listazott.end())
          continue;
        if (!Listaz(talalt, Fajta::kHianyzoKulcs)) continue;
        Hiba h = UjHiba(Fajta::kHianyzoKulcs);
        h.halmaz = kulcs;
        h.levezetes = Lev(LevezetesForrasa::kFeladat, FLev(kulcs));
        talalt.hibak.push_back(std::move(h));
      }
    }
    Ad(std::move(talalt));
    Kriterium ervenyes = Uj("keys.valid", ValaszResz::kKulcsok);
    for (std::size_t i = 0; i < listazott.size(); ++i)
      KulcsErvenyes(listazott[i], (*v_.kulcsok)[i].hely, ervenyes);
    Ad(std::move(ervenyes));
  }

  // Whether every name of the schema follows from s. The full list of names is built on the first
  // call and kept for the many tests made by KulcsErvenyes.
  bool Szuperkulcs(Idk const& s) {
    if (mind_.empty()) mind_ = Mind();
    return FKov().Kovetkezik(s, mind_);
  }

  void KulcsErvenyes(Idk const& s, ValaszHely hely, Kriterium& k) {
    if (!Szuperkulcs(s)) {
      if (!Listaz(k, Fajta::kNemSzuperkulcs)) return;
      LezarasUt ut = FLev(s);
      Hiba h = UjHiba(Fajta::kNemSzuperkulcs, hely);
      h.halmaz = s;
      // The names that the closure fails to reach, which show why this is no superkey; the two
      // rows made next agree on the closure only.
      h.nevek = Kulonbseg(Mind(), ut.lezaras);
      h.ellenpelda = Ellenpelda(Ix(n_), ut.lezaras);
      // Gives `ut` away, so it has to follow the two lines that read ut.lezaras.
      h.levezetes = Lev(LevezetesForrasa::kFeladat, std::move(ut));
      k.hibak.push_back(std::move(h));
      return;
    }
    // One pass suffices: a name kept is needed in a larger set, so in
    // every smaller superkey as well.
    Idk kulcs = s;
    // Tries to leave out each name of s in turn and keeps the smaller set whenever it is still a
    // superkey. If s is {0, 1, 2} and {1} is a key, leaving out 0 gives {1, 2}, leaving out 1
    // fails, and leaving out 2 gives {1}. The loop runs over s because kulcs changes inside it.
    for (int a : s) {
      Idk kisebb;
      for (int b : kulcs)
        if (b != a) kisebb.push_back(b);
      if (Szuperkulcs(kisebb)) kulcs = std::move(kisebb);
    }
    // Nothing could be left out, so s is a key; only otherwise is Listaz asked, and a fault noted.
    if (kulcs == s || !Listaz(k, Fajta::kNemMinimalis)) return;
    Hiba h = UjHiba(Fajta::kNemMinimalis, hely);
    h.halmaz = s;
    h.levezetes = Lev(LevezetesForrasa::kFeladat, FLev(kulcs));
    // The smaller key shown as witness, moved only after its closure has been derived on the line
    // before.
    h.kulcs = std::move(kulcs);
    k.hibak.push_back(std::move(h));
  }

  Idk Mind() const {
    Idk v;
    for (int a = 0; a < n_; ++a) v.push_back(a);
    return v;
  }

  // --- the cover ----------------------------------------------------------

  void Fedes() {
    // Equivalence is tested in both directions: each dependency of the answer has to follow from
    // F, and each one of F from the answer. A fault of the first kind carries a place in the
    // answer and a derivation from F; one of the second kind has no place there and shows what the
    // answer's own list derives.
    std::vector<Ertekeles::Fd> const& g = e_.fedesIdk;
    Kriterium ekv = Uj("cover.equivalent", ValaszResz::kFedes);
    for (std::size_t i = 0; i < g.size(); ++i) {
      if (FKov().Kovetkezik(g[i].bal, g[i].jobb) ||
          !Listaz(ekv, Fajta::kNemKovetkezik))
        continue;
      LezarasUt ut = FLev(g[i].bal);
      Hiba h = UjHiba(Fajta::kNemKovetkezik, (*v_.fedes)[i].hely);
      FdMezok(h, static_cast<int>(i), g[i].bal, g[i].jobb, ut);
      h.levezetes = Lev(LevezetesForrasa::kFeladat, std::move(ut));
      ekv.hibak.push_back(std::move(h));
    }
    for (int d = 0; d < f_.FuggosegDb(); ++d) {
      // A trivial dependency follows from any list, the empty one included, so the answer need not
      // cover it.
      if (f_.Trivialis(d)) continue;
      Idk const bal = Rendez(f_.BalMasolat(d));
      Idk const jobb = Rendez(f_.JobbMasolat(d));
      if (GKov().Kovetkezik(bal, jobb) || !Listaz(ekv, Fajta::kNemFedi))
        continue;
      LezarasUt ut = ListaLevezet(n_, g, bal);
      Hiba h = UjHiba(Fajta::kNemFedi);
      // Here the number is that of a dependency of F, while in the loop above it is an entry of
      // the answer; the kind of fault tells which.
      FdMezok(h, d, bal, jobb, ut);
      h.levezetes = Lev(LevezetesForrasa::kValasz, std::move(ut));
      ekv.hibak.push_back(std::move(h));
    }
    Ad(std::move(ekv));
    Kriterium min = Uj("cover.minimal", ValaszResz::kFedes);
    for (std::size_t i = 0; i < g.size(); ++i)
      Minimalis(static_cast<int>(i), min);
    Ad(std::move(min));
  }

  // A dependency that does not follow: its sides, the names of its right
  // side X⁺ misses, and two rows that agree on X⁺ only.
  void FdMezok(Hiba& h, int d, Idk const& bal, Idk const& jobb,
               LezarasUt const& ut) const {
    h.fuggoseg = d;
    h.bal = bal;
    h.jobb = jobb;
    // Of the right side only the names that cannot be reached are listed: for A -> BC with closure
    // {A, B} that is C.
    h.nevek = Kulonbseg(jobb, ut.lezaras);
    h.ellenpelda = Ellenpelda(Ix(n_), ut.lezaras);
  }

  // Checks dependency i of the answer for a right side of several names, for names not needed on
  // its left and for being superfluous as a whole. The checks are independent, so one dependency
  // can have several faults. All are made against the answer's own list, not F.
  void Minimalis(int i, Kriterium& k) {
    std::vector<Ertekeles::Fd> const& g = e_.fedesIdk;
    Ertekeles::Fd const& fd = g[Ix(i)];
    ValaszHely const hely = (*v_.fedes)[Ix(i)].hely;
    auto const hiba = [&](Fajta fajta) {
      Hiba h = UjHiba(fajta, hely);
      h.fuggoseg = i;
      h.bal = fd.bal;
      h.jobb = fd.jobb;
      return h;
    };
    if (fd.jobb.size() > 1 && Listaz(k, Fajta::kTobbJobb))
      k.hibak.push_back(hiba(Fajta::kTobbJobb));
    for (int a : fd.bal) {
      Idk kisebb;
      for (int b : fd.bal)
        if (b != a) kisebb.push_back(b);
      // The name is not needed if the rest of the left side gives the same right side. With A -> B
      // and AB -> C, leaving B out of the second still reaches C through A -> B, so B is a fault;
      // leaving A out does not, so A is none.
      if (!GKov().Kovetkezik(kisebb, fd.jobb) || !Listaz(k, Fajta::kFelesleges))
        continue;
      Hiba h = hiba(Fajta::kFelesleges);
      h.nev = a;
      h.levezetes = Lev(LevezetesForrasa::kValasz, ListaLevezet(n_, g, kisebb));
      k.hibak.push_back(std::move(h));
    }
    // Passing i leaves that dependency out of the test; with it in, each one would follow from
    // itself. With A -> B, B -> C and A -> C, the third follows from the other two and is
    // redundant.
    if (!GKov().Kovetkezik(fd.bal, fd.jobb, i) || !Listaz(k, Fajta::kRedundans))
      return;
    Hiba h = hiba(Fajta::kRedundans);
    h.levezetes =
        Lev(LevezetesForrasa::kValasz, ListaLevezet(n_, g, fd.bal, i));
    k.hibak.push_back(std::move(h));
  }

  // --- closures -----------------------------------------------------------

  void Lezarasok() {
    for (std::size_t i = 0; i < v_.lezarasok.size(); ++i) {
      Valasz::Lezaras const& l = v_.lezarasok[i];
      Kriterium k = Uj("closure", ValaszResz::kLezaras, static_cast<int>(i));
      Idk const x = Idkre(l.x.nevek);
      // Added for each closure, faulty or not, so that the index stored in the criterion finds its
      // X.
      e_.lezarasok.push_back(x);
      Idk const listazott = Idkre(l.lezaras.nevek);
      LezarasUt const ut = FLev(x);
      // Missing and surplus names are separate faults, and one closure can have both: if the right
      // one is {0, 1, 2} and the answer lists {0, 2, 3}, then 1 is missing and 3 is surplus.
      Idk hianyzo = Kulonbseg(ut.lezaras, listazott);
      Idk folos = Kulonbseg(listazott, ut.lezaras);
      if (!hianyzo.empty()) {
        Hiba h = UjHiba(Fajta::kHianyzoNevek, l.lezaras.hely);
        h.halmaz = x;
        h.nevek = std::move(hianyzo);
        // The derivation is copied, not moved, because the second fault may need it too.
        h.levezetes = Lev(LevezetesForrasa::kFeladat, ut);
        k.hibak.push_back(std::move(h));
      }
      if (!folos.empty()) {
        Hiba h = UjHiba(Fajta::kFolosNevek, l.lezaras.hely);
        h.halmaz = x;
        h.nevek = std::move(folos);
        h.levezetes = Lev(LevezetesForrasa::kFeladat, ut);
        // Only surplus names get two rows: agreeing on the closure and nowhere else, they show
        // that the name does not follow. For a missing name the derivation is the proof.
        h.ellenpelda = Ellenpelda(Ix(n_), ut.lezaras);
        k.hibak.push_back(std::move(h));
      }
      Ad(std::move(k));
    }
  }

  // --- decompositions -----------------------------------------------------

  void Felbontas() {
    Ellenorzott const& d = D();
    ValaszHely const hely = v_.felbontas->hely;
    std::string const elo = "decomposition.";
    Fedi(d, elo, ValaszResz::kFelbontas, hely);
    Osszekapcsolhato(d, elo, ValaszResz::kFelbontas, hely);
    Megorzi(d, elo, ValaszResz::kFelbontas, hely);
    // The target form has to be set before it is dereferenced, and D() uses the same test when it
    // decides whether to examine forms.
    if (p_.felbontasForma)
      Formaban(d, elo, ValaszResz::kFelbontas, *p_.felbontasForma,
               &*v_.felbontas);
  }

  // The criteria from `tol` on speak of the relations of `f`: their faults
  // and tableaux name them as the answer does (R1, R2, ... for bare sets).
  void Nevezd(std::size_t tol, ValaszFelbontas const& f) {
    std::vector<std::string> nevek;
    for (std::size_t i = 0; i < f.relaciok.size(); ++i)
      nevek.push_back(f.relaciok[i].nev.empty() ? SorszamNev(i)
                                                : f.relaciok[i].nev);
    for (std::size_t i = tol; i < e_.kriteriumok.size(); ++i)
      e_.kriteriumok[i].relaciok = nevek;
  }

  void Harmadik() {
    std::size_t const tol = e_.kriteriumok.size();
    // Examined separately from D(), as this is a decomposition of its own and not the one the
    // answer's claims are about. Forms are always asked for, since Formaban reads them.
    Ellenorzott const d = Ellenoriz(Relaciok(*v_.harmadik), false, true);
    ValaszHely const hely = v_.harmadik->hely;
    std::string const elo = "3nf.";
    Fedi(d, elo, ValaszResz::kHarmadik, hely);
    Osszekapcsolhato(d, elo, ValaszResz::kHarmadik, hely);
    Megorzi(d, elo, ValaszResz::kHarmadik, hely);
    Formaban(d, elo, ValaszResz::kHarmadik, NormalForma::k3NF, &*v_.harmadik);
    Nevezd(tol, *v_.harmadik);
  }

  // Unlike Harmadik, it has no criterion for preserving dependencies, because some schemas have no
  // BCNF decomposition that does: with AB -> C and C -> B, splitting on C -> B loses AB -> C.
  void Bcnf() {
    std::size_t const tol = e_.kriteriumok.size();
    Ellenorzott const d = Ellenoriz(Relaciok(*v_.bcnf), false, true);
    ValaszHely const hely = v_.bcnf->hely;
    std::string const elo = "bcnf.";
    Fedi(d, elo, ValaszResz::kBcnf, hely);
    Osszekapcsolhato(d, elo, ValaszResz::kBcnf, hely);
    Formaban(d, elo, ValaszResz::kBcnf, NormalForma::kBCNF, &*v_.bcnf);
    Nevezd(tol, *v_.bcnf);
  }

  void Fedi(Ellenorzott const& d, std::string const& elo, ValaszResz resz,
            ValaszHely hely) {
    Kriterium k = Uj(elo + "covers", resz);
    // All names that no relation holds go into one fault, so the deduction does not grow with
    // their number.
    if (!d.e.fedetlen.empty()) {
      Hiba h = UjHiba(Fajta::kFedetlen, hely);
      h.nevek = d.e.fedetlen;
      k.hibak.push_back(std::move(h));
    }
    Ad(std::move(k));
  }

  void Osszekapcsolhato(Ellenorzott const& d, std::string const& elo,
                        ValaszResz resz, ValaszHely hely) {
    Kriterium k = Uj(elo + "lossless", resz);
    if (!d.e.osszekapcsolas.vesztesegmentes) {
      Hiba h = UjHiba(Fajta::kVeszteseges, hely);
      // The whole result of the join test is copied into the fault as its witness.
      h.osszekapcsolas = d.e.osszekapcsolas;
      k.hibak.push_back(std::move(h));
    }
    Ad(std::move(k));
  }

  // Makes a fault from a lost dependency. The caller chooses the kind, since the same witness
  // serves a lost dependency, a wrong claim and an omission from the lost list. The sides and the
  // missing names are sorted to match the other faults.
  static Hiba Elvesztett(Fajta fajta, Veszteseg const& v, ValaszHely hely) {
    Hiba h = UjHiba(fajta, hely);
    h.fuggoseg = v.index;
    h.bal = Rendez(v.bal);
    h.jobb = Rendez(v.jobb);
    h.z = v.z;
    h.nevek = Rendez(v.hianyzo);
    h.ellenpelda = v.ellenpelda;
    return h;
  }

  void Megorzi(Ellenorzott const& d, std::string const& elo, ValaszResz resz,
               ValaszHely hely) {
    Kriterium k = Uj(elo + "preserving", resz);
    for (Veszteseg const& v : d.e.elveszett)
      if (Listaz(k, Fajta::kElvesztett))
        k.hibak.push_back(Elvesztett(Fajta::kElvesztett, v, hely));
    Ad(std::move(k));
  }

  void Formaban(Ellenorzott const& d, std::string const& elo, ValaszResz resz,
                NormalForma cel, ValaszFelbontas const* felbontas) {
    Kriterium k = Uj(elo + "form", resz);
    for (std::size_t r = 0; r < d.komponensek.size(); ++r) {
      // Read without a test, so `d` must come from an Ellenoriz call that was asked for forms.
      KomponensVizsga const& kv = d.e.vizsga->komponensek[r];
      int const ri = static_cast<int>(r);
      if (!kv.normalForma) {
        // Added without Listaz, as it is a note and not a fault; Ad removes it if another relation
        // is proved to fail.
        k.hibak.push_back(
            NemSzamolt(d.e.vizsga->kihagyasok, Darab::kNormalForma, ri));
        continue;
      }
      // A stricter form than the target is accepted as well, so a relation in BCNF passes when 3NF
      // is asked for.
      if (Szam(*kv.normalForma) >= Szam(cel) || !Listaz(k, Fajta::kNemFormaban))
        continue;
      ValaszHely hely;
      // The place is that of the relation itself, so the fault points to it rather than to the
      // start of the decomposition.
      if (felbontas && r < felbontas->relaciok.size())
        hely = felbontas->relaciok[r].nevek.hely;
      Hiba h = UjHiba(Fajta::kNemFormaban, hely);
      h.komponens = ri;
      h.forma = kv.normalForma;
      h.sertes = kv.sertes;
      k.hibak.push_back(std::move(h));
    }
    Ad(std::move(k));
  }

  // --- claims -------------------------------------------------------------

  void FormaAllitas(Kriterium& k, ValaszFormaAllitas const& a,
                    KomponensVizsga const& kv, std::vector<Kihagyas> const& ki,
                    int komponens) {
    if (!kv.normalForma) {
      k.hibak.push_back(NemSzamolt(ki, Darab::kNormalForma, komponens));
      return;
    }
    // Both forms are compared as numbers, which needs the claim and the analysis to number them
    // alike.
    int const allitott = static_cast<int>(a.forma);
    int const valodi = Szam(*kv.normalForma);
    if (allitott == valodi) return;
    Hiba h = UjHiba(Fajta::kRosszAllitas, a.hely);
    h.allitott = allitott;
    h.valodi = valodi;
    if (komponens >= 0) h.komponens = komponens;
    // A claim that is too high is refuted by a violation of the claimed form; one that is too low
    // has no violation to show, so the form really reached is given.
    if (allitott > valodi)
      h.sertes = kv.sertes;
    else
      h.forma = kv.normalForma;
    k.hibak.push_back(std::move(h));
  }

  void SemaForma() {
    Kriterium k = Uj("normal_form", ValaszResz::kNormalForma);
    // Has to come before the next line, because this call is what fills semaKihagyasok_.
    KomponensVizsga const& kv = Sema();
    FormaAllitas(k, *v_.normalForma, kv, semaKihagyasok_, 0);
    // The 0 passed above served only to find the notes on what was skipped; the schema is not a
    // component, so the faults are set back to -1.
    for (Hiba& h : k.hibak) h.komponens = -1;
    Ad(std::move(k));
  }

  // The position of a relation by name, or -1. Exact matches are looked for in the whole list
  // before case is ignored: among r1 and R1, "R1" finds the second, not the first. If only r1
  // exists, "R1" finds that.
  int RelacioIndex(std::string const& nev) const {
    std::vector<std::string> const& nevek = e_.relacioNevek;
    for (std::size_t i = 0; i < nevek.size(); ++i)
      if (nevek[i] == nev) return static_cast<int>(i);
    for (std::size_t i = 0; i < nevek.size(); ++i)
      if (KisbetusEgyenlo(nevek[i], nev)) return static_cast<int>(i);
    return -1;
  }

  void KomponensFormak() {
    for (Valasz::KomponensForma const& kf : v_.komponensFormak) {
      int const r = RelacioIndex(kf.relacio);
      Kriterium k = Uj("component_form", ValaszResz::kKomponensForma, r);
      // An unknown relation is a fault of its own, and the decomposition is not examined for it.
      if (r < 0) {
        Hiba h = UjHiba(Fajta::kIsmeretlenRelacio, kf.forma.hely);
        h.szoveg = kf.relacio;
        k.hibak.push_back(std::move(h));
      } else {
        // The answer has component claims whenever this runs, so D() includes the forms read on
        // the next line.
        Ellenorzott const& d = D();
        FormaAllitas(k, kf.forma, d.e.vizsga->komponensek[Ix(r)],
                     d.e.vizsga->kihagyasok, r);
      }
      Ad(std::move(k));
    }
  }

  void Vesztesegmentes() {
    Kriterium k = Uj("lossless", ValaszResz::kVesztesegmentes);
    Osszekapcsolas const& o = D().e.osszekapcsolas;
    if (v_.vesztesegmentes->igen != o.vesztesegmentes) {
      Hiba h = UjHiba(Fajta::kRosszAllitas, v_.vesztesegmentes->hely);
      h.allitott = v_.vesztesegmentes->igen ? 1 : 0;
      h.valodi = o.vesztesegmentes ? 1 : 0;
      // The result is attached whichever way the claim was wrong, as it shows a lossless join as
      // well as a lossy one.
      h.osszekapcsolas = o;
      k.hibak.push_back(std::move(h));
    }
    Ad(std::move(k));
  }

  void Orzo() {
    Kriterium k = Uj("preserving", ValaszResz::kOrzo);
    FelbontasEllenorzes const& e = D().e;
    bool const megorzi = e.elveszett.empty();
    if (v_.orzo->igen != megorzi) {
      ValaszHely const hely = v_.orzo->hely;
      // A wrong "yes" is refuted by the first lost dependency. A wrong "no" has nothing lost to
      // show, so it gets a plain fault.
      Hiba h = megorzi ? UjHiba(Fajta::kRosszAllitas, hely)
                       : Elvesztett(Fajta::kRosszAllitas, e.elveszett[0], hely);
      h.allitott = v_.orzo->igen ? 1 : 0;
      h.valodi = megorzi ? 1 : 0;
      k.hibak.push_back(std::move(h));
    }
    Ad(std::move(k));
  }

  // --- the lost list ------------------------------------------------------

  void Elveszett() {
    Kriterium k = Uj("lost", ValaszResz::kElveszett);
    std::vector<Ertekeles::Fd> const& l = e_.elveszettIdk;
    Ellenorzott const& d = D();
    for (std::size_t i = 0; i < l.size(); ++i) {
      ValaszHely const hely = (*v_.elveszett)[i].hely;
      // An entry that does not even follow from F cannot be a lost dependency; it is reported as
      // such and the second test is skipped, so one entry gets one fault at most.
      if (!FKov().Kovetkezik(l[i].bal, l[i].jobb)) {
        if (!Listaz(k, Fajta::kNemFuggoseg)) continue;
        LezarasUt ut = FLev(l[i].bal);
        Hiba h = UjHiba(Fajta::kNemFuggoseg, hely);
        FdMezok(h, static_cast<int>(i), l[i].bal, l[i].jobb, ut);
        h.levezetes = Lev(LevezetesForrasa::kFeladat, std::move(ut));
        k.hibak.push_back(std::move(h));
        continue;
      }
      // What the left side reaches using only what holds within the relations. If it contains the
      // whole right side, the dependency is preserved and does not belong in the list.
      Idk z = sopro_.Z(l[i].bal, d.komponensek);
      if (!Resze(l[i].jobb, z) || !Listaz(k, Fajta::kNemVesz)) continue;
      Hiba h = UjHiba(Fajta::kNemVesz, hely);
      h.fuggoseg = static_cast<int>(i);
      h.bal = l[i].bal;
      h.jobb = l[i].jobb;
      h.z = std::move(z);
      k.hibak.push_back(std::move(h));
    }
    KihagyottVesztesek(d, k);
    Ad(std::move(k));
  }

  // Every lost dependency of F must follow from what is kept together with
  // the list.
  void KihagyottVesztesek(Ellenorzott const& d, Kriterium& k) const {
    // With nothing lost, nothing can be left out, and the list below need not be built.
    if (d.e.elveszett.empty()) return;
    std::vector<char> elveszett(Ix(f_.FuggosegDb()), 0);
    for (Veszteseg const& v : d.e.elveszett) elveszett[Ix(v.index)] = 1;
    std::vector<Ertekeles::Fd> lista;
    // Collects the dependencies of F that are kept, to which the answer's list is added. Testing
    // by implication accepts other wordings: for a lost A -> BC the answer may list A -> B and A
    // -> C. The line is 0 because these entries serve only the test and are never reported.
    for (int i = 0; i < f_.FuggosegDb(); ++i)
      if (!elveszett[Ix(i)])
        lista.push_back({f_.BalMasolat(i), f_.JobbMasolat(i), 0});
    lista.insert(lista.end(), e_.elveszettIdk.begin(), e_.elveszettIdk.end());
    ListaKovetkezes kov(n_, lista);
    for (Veszteseg const& v : d.e.elveszett)
      if (!kov.Kovetkezik(Rendez(v.bal), Rendez(v.jobb)) &&
          Listaz(k, Fajta::kKihagyottVesztes))
        k.hibak.push_back(Elvesztett(Fajta::kKihagyottVesztes, v, {}));
  }

  Feladat const& f_;
  ErtekelesFeladat const& ef_;
  Valasz const& v_;
  Pontozas const& p_;
  // A copy, unlike the references above it, so the caller's limits need not stay alive.
  VizsgaKeret keret_;
  int n_;
  std::map<std::string, int, std::less<>> idk_;
  KomponensElemzo elemzo_;
  Sopro sopro_;
  // Implication tests on F and on the answer's cover, built when first
  // asked.
  std::optional<ListaKovetkezes> fKov_, gKov_;
  Idk mind_;  // every name, for superkey tests
  std::optional<Vizsga> u_;
  // Kept apart from d_, which describes a decomposition, while this is the schema taken as a
  // single relation.
  std::optional<KomponensVizsga> sema_;
  std::vector<Kihagyas> semaKihagyasok_;
  std::optional<Ellenorzott> d_;
  // Positions in e_.kriteriumok of the criteria whose part is missing; they stay right because
  // criteria are only ever added at the end.
  std::vector<std::size_t> hianyzoResz_;
  Ertekeles e_;
};

}  // namespace

// A fresh Biralo for each call, so no stored analysis passes from one answer to the next.
Ertekeles Ertekel(ErtekelesFeladat const& feladat, Valasz const& valasz,
                  Pontozas const& pontozas, VizsgaKeret const& keret) {
  return Biralo(feladat, valasz, pontozas, keret).Fut();
}
