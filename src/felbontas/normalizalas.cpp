/*
 * Turns an examined problem into normalization answers: for the whole schema, or for components
 * below BCNF, it collects a 2NF split, a 3NF synthesis, a BCNF split and the verdict on a
 * dependency-preserving BCNF decomposition. A component is first rebuilt as a small problem with
 * local ids, examined, and solved by the same class that handles the schema. Every decomposition
 * found goes through Ellenoriz before it is stored. Results for a component are in local ids until
 * they are translated back, so translation has to be the last step and happen once.
 */
#include "normalizalas.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "bcnfbontas.h"
#include "bcnfpoli.h"
#include "fugghalmaz.h"
#include "halmaz.h"
#include "komponenselemzo.h"
#include "masodiknf.h"
#include "orzobcnf.h"
#include "szintezis.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Whether the problem is one relation: a single component with every
// name.
bool EgyRelacio(Feladat const& f) {
  return f.NevDb() > 0 && f.KomponensDb() == 1 &&
         static_cast<int>(f.Komponens(0).size()) == f.NevDb();
}

// A component as a problem of its own: its names in its order (so that
// local id i is the component's i-th name), its cover for the
// dependencies, itself the one component.
class ReszFeladat {
 public:
  ReszFeladat(Feladat const& f, std::vector<int> const& r,
              std::vector<Fd1> const& fedes) {
    Halmaz mind;
    for (int a : r) {
      sorrend_.emplace_back(f.Nev(a));
      mind.Hozzaad(sorrend_.back());
    }
    felbontas_.push_back(std::move(mind));
    for (Fd1 const& fd : fedes) {
      Halmaz bal;
      for (int a : fd.bal) bal.Hozzaad(std::string(f.Nev(a)));
      Halmaz jobb;
      jobb.Hozzaad(std::string(f.Nev(fd.jobb)));
      // The set appends in insertion order, so a dependency's position here is its position in the
      // cover, provided the cover repeats none: a duplicate would be dropped and shift the later
      // ones.
      fuggosegek_.Hozzaad({std::move(bal), std::move(jobb)});
    }
    feladat_ = std::make_unique<Feladat>(felbontas_, fuggosegek_, nullptr,
                                         nullptr, &sorrend_);
  }
  Feladat const& Ez() const { return *feladat_; }

 private:
  std::vector<std::string> sorrend_;
  std::vector<Halmaz> felbontas_;
  FuggosegiHalmaz fuggosegek_;
  // Declared last, so it is destroyed before the members it was built from.
  std::unique_ptr<Feladat> feladat_;
};

// Local ids to the problem's, through the component `r`.
class Fordito {
 public:
  explicit Fordito(std::vector<int> const* r) : r_(r) {}
  void operator()(std::vector<int>& v) const {
    // Without a map the ids are left as they are.
    if (r_ == nullptr) return;
    for (int& a : v) a = (*r_)[Ix(a)];
  }
  void operator()(int& a) const {
    if (r_ != nullptr) a = (*r_)[Ix(a)];
  }
  void operator()(Ellenorzott& e) const {
    if (r_ == nullptr) return;
    for (std::vector<int>& c : e.ajanlat.komponensek) (*this)(c);
    for (KomponensVizsga& kv : e.ajanlat.vizsgak) {
      if (kv.fedes)
        for (Fd1& fd : *kv.fedes) {
          (*this)(fd.bal);
          (*this)(fd.jobb);
        }
      if (kv.kulcsok)
        for (std::vector<int>& k : kv.kulcsok->kulcsok) (*this)(k);
      if (kv.sertes) {
        (*this)(kv.sertes->bal);
        (*this)(kv.sertes->jobb);
      }
    }
    // `index` stays untouched: it is a position in the cover, not a name's id.
    for (Veszteseg& l : e.elveszett) {
      (*this)(l.bal);
      (*this)(l.jobb);
      (*this)(l.z);
      (*this)(l.hianyzo);
    }
  }

 private:
  std::vector<int> const* r_;
};

bool MindBcnf(Ellenorzott const& e) {
  return std::all_of(e.ajanlat.vizsgak.begin(), e.ajanlat.vizsgak.end(),
                     [](KomponensVizsga const& kv) {
                       // A form that was not computed compares unequal, so an undecided part
                       // counts as not being in BCNF.
                       return kv.normalForma == NormalForma::kBCNF;
                     });
}

bool Jo(std::optional<Ellenorzott> const& e) {
  return e && e->vesztesegmentes && e->elveszett.empty() && MindBcnf(*e);
}

// One relation's answers: the problem `p` as a whole, its exam `v`.
class Normalizalo {
 public:
  Normalizalo(Feladat const& p, Vizsga const& v, VizsgaKeret const& keret,
              OrzesHangolas const& h, Normalizalas& n)
      : p_(p), v_(v), keret_(keret), h_(h), n_(n), e_(p, keret, 100) {
    e_.UAtvesz(v);
  }

  // One analyser, and so one budget, serves the decompositions made here and the analyses of the
  // parts the search finds. With repairs at hand, only the 2NF split is made anew.
  void Keszit(Javitasok const* jv) {
    std::vector<Kihagyas> ki;
    if (std::optional<Ajanlat> a = KetNfBontas(e_, ki))
      n_.ketNf = Ellenoriz(p_, std::move(*a), h_);
    if (jv == nullptr) {
      if (std::optional<Ajanlat> a = Szintezis(v_, e_, ki))
        n_.szintezis = Ellenoriz(p_, std::move(*a), h_);
      PoliBcnf poli(p_, PoliKeret(keret_.munka));
      if (std::optional<Ajanlat> a = BcnfBontas(e_, ki, &poli))
        n_.bcnf = Ellenoriz(p_, std::move(*a), h_);
    }
    n_.javitasban = jv != nullptr;
    for (Kihagyas h : ki) {
      // Its own pieces under the relation; a part's form as the piece.
      if (h.mi == Darab::kSzintezisForma) h.mi = Darab::kSzintezis;
      h.komponens = n_.komponens;
      n_.kihagyasok.push_back(h);
    }
    // With repairs, `n_.szintezis` and `n_.bcnf` were left empty above, so the candidates have to
    // come from `jv`.
    Orzo(jv != nullptr ? jv->szintezis : n_.szintezis,
         jv != nullptr ? jv->bcnf : n_.bcnf);
  }

 private:
  void Orzo(std::optional<Ellenorzott> const& szintezis,
            std::optional<Ellenorzott> const& bcnf) {
    // The two finished decompositions are tried first, since either one that passes settles the
    // question without the search over subsets.
    if (Jo(szintezis)) {
      n_.orzoVan = true;
      n_.orzoBcnf = szintezis;
      n_.forras = Normalizalas::Forras::kSzintezis;
      return;
    }
    if (Jo(bcnf)) {
      n_.orzoVan = true;
      n_.orzoBcnf = bcnf;
      n_.forras = Normalizalas::Forras::kBcnf;
      return;
    }
    FdLista const g = EgyesevelFd(p_);
    Lezaro z(g);
    // The search has a budget of its own, not what the analyser has left.
    Keret k(keret_.munka, keret_.munka);
    std::vector<int> u(Ix(p_.NevDb()));
    for (std::size_t a = 0; a < u.size(); ++a) u[a] = static_cast<int>(a);
    OrzoBcnf o = OrzoBcnfKeres(z, u, k);
    // Three outcomes: nullopt is undecided and is recorded as skipped, false is a definite no with
    // nothing to build, and true comes with the components.
    n_.orzoVan = o.van;
    if (!o.van) {
      n_.kihagyasok.push_back({Darab::kOrzoBcnf, n_.komponens, k.Hatar()});
      return;
    }
    if (!*o.van) return;
    Ajanlat a;
    a.komponensek = std::move(o.komponensek);
    for (std::size_t i = 0; i < a.komponensek.size(); ++i) {
      std::vector<Kihagyas> sajat;
      a.vizsgak.push_back(
          e_.Komponens(static_cast<int>(i), a.komponensek[i], sajat));
    }
    n_.orzoBcnf = Ellenoriz(p_, std::move(a), h_);
  }

  Feladat const& p_;
  Vizsga const& v_;
  VizsgaKeret keret_;
  OrzesHangolas const& h_;
  Normalizalas& n_;
  KomponensElemzo e_;
};

// Must run once per result: a second pass would take the problem's ids for local positions.
void Lefordit(Normalizalas& n, std::vector<int> const& r) {
  Fordito const f(&r);
  for (std::optional<Ellenorzott>* e :
       {&n.ketNf, &n.szintezis, &n.bcnf, &n.orzoBcnf})
    if (*e) f(**e);
}

}  // namespace

std::vector<Normalizalas> NormalizalasokKeszit(Feladat const& feladat,
                                               Vizsga const& v,
                                               Javitasok const* jv,
                                               VizsgaKeret const& keret,
                                               OrzesHangolas const& h) {
  std::vector<Normalizalas> ki;
  bool const egy = EgyRelacio(feladat);
  KomponensVizsga const* elso =
      v.komponensek.empty() ? nullptr : v.komponensek.data();
  // With repairs, the schema is normalized unless it is in BCNF itself
  // (its BCNF decomposition is then the schema alone), or too big for the
  // search (its 2NF split and the search would only say "not computed").
  bool const javitott =
      jv != nullptr && feladat.NevDb() <= kKisHalmaz &&
      !(jv->bcnf && jv->bcnf->ajanlat.komponensek.size() == 1);
  if (javitott ||
      (egy && elso->normalForma && *elso->normalForma < NormalForma::kBCNF)) {
    ki.emplace_back();
    for (int a = 0; a < feladat.NevDb(); ++a) ki.back().nevek.push_back(a);
    ki.back().egyRelacio = egy;
    // The object holds a reference into `ki`, but it is a temporary, gone before a later
    // emplace_back can move the elements.
    Normalizalo(feladat, v, keret, h, ki.back()).Keszit(jv);
  }
  // The only component is the schema itself, so the loop below would just repeat it.
  if (egy) return ki;
  int db = 0;
  for (int r = 0; r < feladat.KomponensDb() && db < kNormalizaltDb; ++r) {
    KomponensVizsga const& kv = v.komponensek[Ix(r)];
    // An unknown form cannot be judged, and without a cover there are no dependencies to build the
    // smaller problem from. Components skipped here do not count towards the limit.
    if (!kv.normalForma || *kv.normalForma == NormalForma::kBCNF || !kv.fedes)
      continue;
    ++db;
    std::vector<int> nevek = feladat.KomponensMasolat(r);
    // Sorted and without repeats, the names make the local ids rise with the problem's, so
    // translated lists stay sorted: with names {2, 5, 7}, local {0, 2} becomes {2, 7}.
    std::sort(nevek.begin(), nevek.end());
    nevek.erase(std::unique(nevek.begin(), nevek.end()), nevek.end());
    ReszFeladat const resz(feladat, nevek, *kv.fedes);
    Vizsga const rv = Vizsgal(resz.Ez(), keret);
    ki.emplace_back();
    ki.back().komponens = r;
    ki.back().nevek = nevek;
    // No repairs are passed, as those concern the whole schema; all the decompositions are
    // therefore attempted for the component.
    Normalizalo(resz.Ez(), rv, keret, h, ki.back()).Keszit(nullptr);
    Lefordit(ki.back(), nevek);
  }
  return ki;
}
