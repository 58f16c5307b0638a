#include "feladatgen.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <random>
#include <set>
#include <utility>

namespace {

using Maszk = std::uint32_t;

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }
Maszk Bit(int a) { return Maszk{1} << a; }

int Db(Maszk x) {
  int c = 0;
  for (; x; x &= x - 1) ++c;
  return c;
}

struct Fm {
  Maszk bal, jobb;
  bool operator==(Fm const& o) const { return bal == o.bal && jobb == o.jobb; }
};

// The random numbers: a value in [0, n) by plain modulo, the same on every
// platform.
class Huzo {
 public:
  explicit Huzo(std::uint64_t mag) : g_(mag) {}
  int Egesz(int n) {
    return static_cast<int>(g_() % static_cast<std::uint64_t>(n));
  }
  int Kozott(int a, int b) { return a + Egesz(b - a + 1); }
  bool Esely(int szazalek) { return Egesz(100) < szazalek; }
  // 0..n-1 in a random order (Fisher and Yates).
  std::vector<int> Sorrend(int n) {
    std::vector<int> v(Ix(n));
    for (int i = 0; i < n; ++i) v[Ix(i)] = i;
    for (int i = n - 1; i > 0; --i) std::swap(v[Ix(i)], v[Ix(Egesz(i + 1))]);
    return v;
  }
  template <typename T>
  void Kever(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i)
      std::swap(v[i - 1], v[Ix(Egesz(static_cast<int>(i)))]);
  }

 private:
  std::mt19937_64 g_;
};

Maszk Lezar(std::vector<Fm> const& f, Maszk x) {
  for (bool nott = true; nott;) {
    nott = false;
    for (Fm const& d : f)
      if ((d.bal & ~x) == 0 && (d.jobb & ~x) != 0) {
        x |= d.jobb;
        nott = true;
      }
  }
  return x;
}

std::uint64_t Binom(int n) {
  std::uint64_t c = 1;
  for (int i = 1; i <= n / 2; ++i)
    c = c * static_cast<std::uint64_t>(n - n / 2 + i) /
        static_cast<std::uint64_t>(i);
  return c;
}

// How many names and dependencies a try has: the profile's, else drawn
// from what a course's exercise has, at least what the asked properties
// need.
int NevDbHuz(Profil const& p, Huzo& h) {
  if (p.nevDb) return *p.nevDb;
  int lo = 3;
  auto const legalabb = [&lo](std::uint64_t db) {
    while (lo < kProfilNevHatar && Binom(lo) < db) ++lo;
  };
  if (p.kulcsDb) legalabb(static_cast<std::uint64_t>(*p.kulcsDb));
  if (p.felbontas)
    legalabb(static_cast<std::uint64_t>(p.felbontas->komponensDb) + 1);
  if (p.lepesLegalabb) lo = std::max(lo, *p.lepesLegalabb + 1);
  if (p.fuggosegDb) lo = std::max(lo, (*p.fuggosegDb + 2) / 3);
  lo = std::min(lo, kProfilNevHatar);
  int hi = std::min(std::max(lo + 2, 6), kProfilNevHatar);
  // The cover's uniqueness is known only up to its bound of names.
  if (p.egyertelmuFedes) hi = std::max(lo, std::min(hi, kEgyertelmuNevHatar));
  return h.Kozott(lo, hi);
}

int FuggosegDbHuz(Profil const& p, int n, Huzo& h) {
  if (p.fuggosegDb) return *p.fuggosegDb;
  if (n == 1) return 0;  // no dependency with a left side
  int lo = 1;
  if (p.lepesLegalabb) lo = std::max(lo, *p.lepesLegalabb);
  if (p.felbontas && p.felbontas->elveszettDb)
    lo = std::max(lo, *p.felbontas->elveszettDb);
  // k keys come most easily from a cycle of k dependencies.
  if (p.kulcsDb && *p.kulcsDb > 1) lo = std::max(lo, std::min(*p.kulcsDb, n));
  bool const ketto = (p.redundansFugges && *p.redundansFugges) ||
                     (p.folosBalNev && *p.folosBalNev) ||
                     (p.egyertelmuFedes && !*p.egyertelmuFedes);
  if (ketto) lo = std::max(lo, 3);
  if (p.normalForma && *p.normalForma != NormalForma::kBCNF)
    lo = std::max(lo, 2);
  // n = 2 has only A -> B and B -> A.
  int const hi = n == 2 ? 2 : std::max(lo + 1, n + 1);
  return h.Kozott(std::min(lo, hi), hi);
}

// One random non-trivial dependency: 1 to 3 names on the left, 1 or 2 on
// the right.
Fm VeletlenFuggoseg(int n, Huzo& h) {
  int const t = h.Egesz(100);
  int bal = t < 55 ? 1 : t < 90 ? 2 : 3;
  bal = std::min(bal, n - 1);
  int jobb = h.Esely(80) ? 1 : 2;
  jobb = std::min(jobb, n - bal);
  std::vector<int> const s = h.Sorrend(n);
  Fm d{0, 0};
  for (int i = 0; i < bal; ++i) d.bal |= Bit(s[Ix(i)]);
  for (int i = bal; i < bal + jobb; ++i) d.jobb |= Bit(s[Ix(i)]);
  return d;
}

// A try's dependencies as they are built: the planted ones first, each
// added once. Each construction takes the next names of a random order.
class Epito {
 public:
  Epito(int n, Huzo& h) : n_(n), h_(h), s_(h.Sorrend(n)) {}

  // The next `db` names of the order, from the first not yet taken.
  std::vector<Maszk> Nevek(int db) {
    std::vector<Maszk> v(Ix(db));
    for (int i = 0; i < db; ++i) v[Ix(i)] = Bit(s_[Ix((kov_ + i) % n_)]);
    kov_ += db;
    return v;
  }
  // The names not among `v`.
  Maszk Tobbi(std::vector<Maszk> const& v) const {
    Maszk u = Bit(n_) - 1;
    for (Maszk a : v) u &= ~a;
    return u;
  }
  void Tesz(Maszk bal, Maszk jobb) {
    Fm const d{bal, jobb & ~bal};
    if (d.bal == 0 || d.jobb == 0) return;
    if (std::find(f_.begin(), f_.end(), d) == f_.end()) f_.push_back(d);
  }
  // Fills up to m with random ones, giving up after a bounded number of
  // repeats; the planted ones past m are dropped.
  void Kitolt(int m) {
    for (int p = 0; static_cast<int>(f_.size()) < m && p < 50 * m + 50; ++p) {
      Fm const d = VeletlenFuggoseg(n_, h_);
      Tesz(d.bal, d.jobb);
    }
    if (static_cast<int>(f_.size()) > m) f_.resize(Ix(m));
  }
  // Fills up to m with dependencies whose left side is a key of the
  // planted names P (the least subsets of P determining P), each name
  // outside P on the right of one of them first: then U's keys are P's
  // and U's form is P's, the planted shape kept whole.
  void KulcsbolKitolt(int m) {
    Maszk p = 0;
    for (Fm const& d : f_) p |= d.bal | d.jobb;
    if (p == 0) return;  // nothing planted: the key {} of nothing
    std::vector<Maszk> const kulcsok = ResztKulcsai(p);
    if (kulcsok.empty()) return;
    std::vector<int> kint;
    for (int a : h_.Sorrend(n_))
      if (!(p & Bit(a))) kint.push_back(a);
    for (int t = 0; static_cast<int>(f_.size()) < m && t < 20 * m; ++t) {
      Maszk const bal = kulcsok[Ix(h_.Egesz(static_cast<int>(kulcsok.size())))];
      Maszk jobb = 0;
      if (!kint.empty()) {
        jobb = Bit(kint.back());
        kint.pop_back();
        if (!kint.empty() && h_.Esely(25)) {
          jobb |= Bit(kint.back());
          kint.pop_back();
        }
      } else {
        jobb = VeletlenFuggoseg(n_, h_).jobb;
      }
      Tesz(bal, jobb);
    }
  }
  std::vector<Fm>& F() { return f_; }

 private:
  std::vector<Maszk> ResztKulcsai(Maszk p) const {
    std::vector<Maszk> kulcsok;
    if (Db(p) > 12) return kulcsok;  // 2^|P| subsets at most 4096 times
    for (int db = 0; db <= Db(p) && kulcsok.empty(); ++db)
      for (Maszk x = p;; x = (x - 1) & p) {
        if (Db(x) == db && (p & ~Lezar(f_, x)) == 0) kulcsok.push_back(x);
        if (x == 0) break;
      }
    return kulcsok;
  }

  int n_;
  Huzo& h_;
  std::vector<int> s_;
  int kov_ = 0;
  std::vector<Fm> f_;
};

// A cycle through k names, each of them then in its own key; half the
// time the first determines every name outside the cycle.
void KulcsokatUltet(int k, Epito& e, Huzo& h) {
  std::vector<Maszk> const c = e.Nevek(k);
  for (int i = 0; i < k; ++i) e.Tesz(c[Ix(i)], c[Ix((i + 1) % k)]);
  if (h.Esely(50)) e.Tesz(c[0], e.Tobbi(c));
}

void FormatUltet(NormalForma f, Epito& e, Huzo& h) {
  std::vector<Maszk> const v = e.Nevek(3);
  Maszk const a = v[0];
  Maszk const b = v[1];
  Maszk const c = v[2];
  switch (f) {
    case NormalForma::k1NF:  // AB a key, A -> C on part of it
      e.Tesz(a, c);
      if (h.Esely(50)) e.Tesz(a | b, e.Tobbi(v));
      break;
    case NormalForma::k2NF:  // A a key, A -> B -> C
      e.Tesz(a, b);
      e.Tesz(b, c);
      if (h.Esely(50)) e.Tesz(a, e.Tobbi(v));
      break;
    case NormalForma::k3NF:  // keys AB and AC: AB -> C, C -> B
      e.Tesz(a | b, c);
      e.Tesz(c, b);
      break;
    case NormalForma::kBCNF:
      break;
  }
}

void FedestUltet(Profil const& p, Epito& e, Huzo& h) {
  if (p.folosBalNev && *p.folosBalNev && h.Esely(80)) {
    std::vector<Maszk> const v = e.Nevek(3);  // X -> B, XB -> A
    e.Tesz(v[0], v[1]);
    e.Tesz(v[0] | v[1], v[2]);
  }
  if (p.redundansFugges && *p.redundansFugges && h.Esely(80)) {
    std::vector<Maszk> const v = e.Nevek(3);  // A -> B -> C, A -> C
    e.Tesz(v[0], v[1]);
    e.Tesz(v[1], v[2]);
    e.Tesz(v[0], v[2]);
  }
  if (p.egyertelmuFedes && !*p.egyertelmuFedes && h.Esely(80)) {
    std::vector<Maszk> const v = e.Nevek(3);  // A -> C or B -> C
    e.Tesz(v[0], v[1]);
    e.Tesz(v[1], v[0]);
    e.Tesz(v[0], v[2]);
  }
}

void Ultet(Profil const& p, Epito& e, Huzo& h) {
  if (p.lepesLegalabb && *p.lepesLegalabb > 0 && h.Esely(80)) {
    std::vector<Maszk> const v = e.Nevek(*p.lepesLegalabb + 1);
    for (std::size_t i = 0; i + 1 < v.size(); ++i) e.Tesz(v[i], v[i + 1]);
  }
  // 3NF's construction has two keys already, and keys multiply: a cycle
  // for the rest of them, when they are a multiple of two.
  int kulcsok = p.kulcsDb ? *p.kulcsDb : 1;
  if (p.normalForma == NormalForma::k3NF && kulcsok % 2 == 0) kulcsok /= 2;
  if (kulcsok > 1 && h.Esely(80)) KulcsokatUltet(kulcsok, e, h);
  if (p.normalForma && h.Esely(80)) FormatUltet(*p.normalForma, e, h);
  FedestUltet(p, e, h);
}

// BCNF: each left side that is not a superkey made one.
void Szuperkulcsok(std::vector<Fm>& f, Maszk u) {
  for (Fm& d : f)
    if (Lezar(f, d.bal) != u) d.jobb = u & ~d.bal;
}

// A key: u with its names dropped in a random order while the rest still
// determines u.
Maszk Kulcs(std::vector<Fm> const& f, int n, Huzo& h) {
  Maszk const u = Bit(n) - 1;
  Maszk k = u;
  for (int a : h.Sorrend(n))
    if (Lezar(f, k & ~Bit(a)) == u) k &= ~Bit(a);
  return k;
}

Maszk VeletlenResz(int n, Huzo& h) {
  int const db = n <= 2 ? 1 : h.Kozott(2, n - 1);
  std::vector<int> const s = h.Sorrend(n);
  Maszk r = 0;
  for (int i = 0; i < db; ++i) r |= Bit(s[Ix(i)]);
  return r;
}

// Each name in no component put in a random one; then those within
// another (repeats too) dropped.
void Rendez(std::vector<Maszk>& r, int n, Huzo& h) {
  for (int a = 0; a < n; ++a) {
    bool fedett = false;
    for (Maszk c : r) fedett = fedett || (c & Bit(a)) != 0;
    if (!fedett) r[Ix(h.Egesz(static_cast<int>(r.size())))] |= Bit(a);
  }
  std::vector<Maszk> marad;
  for (std::size_t i = 0; i < r.size(); ++i) {
    bool benne = false;
    for (std::size_t j = 0; j < r.size() && !benne; ++j)
      benne = j != i && (r[i] & ~r[j]) == 0 && (r[i] != r[j] || j < i);
    if (!benne) marad.push_back(r[i]);
  }
  r = std::move(marad);
}

// Components from dependencies: X ∪ Y, and for `veszt` of them X ∪ Y less
// a name of Y, so that the dependency is likely lost.
void Fuggosegekbol(std::vector<Fm> f, std::size_t db, int veszt,
                   std::vector<Maszk>& r, Huzo& h) {
  h.Kever(f);
  for (Fm const& d : f) {
    if (r.size() >= db) break;
    Maszk c = d.bal | d.jobb;
    if (veszt > 0) {
      std::vector<int> jobb;
      for (int a = 0; a < 32; ++a)
        if (d.jobb & Bit(a)) jobb.push_back(a);
      c &= ~Bit(jobb[Ix(h.Egesz(static_cast<int>(jobb.size())))]);
      --veszt;
    }
    if (c) r.push_back(c);
  }
}

int VesztHuz(FelbontasProfil const& d, Huzo& h) {
  if (d.elveszettDb) return *d.elveszettDb;
  if (d.fuggosegorzo) return *d.fuggosegorzo ? 0 : h.Kozott(1, 2);
  return h.Egesz(2);
}

// The lost dependencies, each by the sweeps: Z grown by the closure of
// Z ∩ R within R for each component R until it stops.
int Elveszettek(std::vector<Fm> const& f, std::vector<Maszk> const& r) {
  int db = 0;
  for (Fm const& d : f) {
    Maszk z = d.bal;
    for (bool nott = true; nott;) {
      nott = false;
      for (Maszk c : r) {
        Maszk const uj = Lezar(f, z & c) & c;
        nott = nott || (uj & ~z) != 0;
        z |= uj;
      }
    }
    db += (d.jobb & ~z) != 0;
  }
  return db;
}

// The chase: row i `a` (0) on its component, its own `b` (i + 1)
// elsewhere; two rows equal on a left side made equal on the right.
bool Vesztesegmentes(std::vector<Fm> const& f, std::vector<Maszk> const& r,
                     int n) {
  std::vector<std::vector<int>> t(r.size(), std::vector<int>(Ix(n)));
  for (std::size_t i = 0; i < r.size(); ++i)
    for (int a = 0; a < n; ++a)
      t[i][Ix(a)] = r[i] & Bit(a) ? 0 : static_cast<int>(i) + 1;
  auto const egyenlok = [&t, n](std::size_t i, std::size_t j, Maszk x) {
    for (int a = 0; a < n; ++a)
      if (x & Bit(a) && t[i][Ix(a)] != t[j][Ix(a)]) return false;
    return true;
  };
  for (bool nott = true; nott;) {
    nott = false;
    for (Fm const& d : f)
      for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = i + 1; j < r.size(); ++j)
          if (egyenlok(i, j, d.bal) && !egyenlok(i, j, d.jobb)) {
            nott = true;
            for (int a = 0; a < n; ++a) {
              if (!(d.jobb & Bit(a))) continue;
              int const regi = std::max(t[i][Ix(a)], t[j][Ix(a)]);
              int const ujj = std::min(t[i][Ix(a)], t[j][Ix(a)]);
              for (auto& sor : t)
                if (sor[Ix(a)] == regi) sor[Ix(a)] = ujj;
            }
          }
  }
  for (auto const& sor : t)
    if (std::all_of(sor.begin(), sor.end(), [](int x) { return x == 0; }))
      return true;
  return false;
}

// How far a decomposition is from the asked one: the number of components
// (weighted), the join, the lost dependencies' count.
int Tavolsag(FelbontasProfil const& d, std::vector<Fm> const& f,
             std::vector<Maszk> const& r, int n) {
  int t = r.size() == Ix(d.komponensDb) ? 0 : 10;
  if (d.vesztesegmentes && Vesztesegmentes(f, r, n) != *d.vesztesegmentes) ++t;
  if (d.elveszettDb || d.fuggosegorzo) {
    int const l = Elveszettek(f, r);
    if (d.elveszettDb) t += std::abs(l - *d.elveszettDb);
    if (d.fuggosegorzo && *d.fuggosegorzo != (l == 0)) ++t;
  }
  return t;
}

// Every name covered, and no component within another.
bool Ervenyes(std::vector<Maszk> const& r, int n) {
  Maszk u = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    u |= r[i];
    for (std::size_t j = 0; j < r.size(); ++j)
      if (i != j && (r[i] & ~r[j]) == 0) return false;
  }
  return u == Bit(n) - 1;
}

// A local search: a name put into or taken out of a component, kept when
// the decomposition is no farther from the asked one, and one time in ten
// even when it is (out of a dead end); the nearest seen is the result.
void Igazit(FelbontasProfil const& d, std::vector<Fm> const& f,
            std::vector<Maszk>& r, int n, Huzo& h) {
  int t = Tavolsag(d, f, r, n);
  int legjobb = t;
  std::vector<Maszk> most = r;
  for (int lepes = 0; lepes < 200 && legjobb > 0; ++lepes) {
    std::vector<Maszk> uj = most;
    uj[Ix(h.Egesz(static_cast<int>(uj.size())))] ^= Bit(h.Egesz(n));
    if (!Ervenyes(uj, n)) continue;
    int const tu = Tavolsag(d, f, uj, n);
    if (tu > t && !h.Esely(10)) continue;
    most = std::move(uj);
    t = tu;
    if (t < legjobb) {
      legjobb = t;
      r = most;
    }
  }
}

std::vector<Maszk> Felbontas(FelbontasProfil const& d, int n,
                             std::vector<Fm> const& f, Huzo& h) {
  if (d.komponensDb == 1) return {Bit(n) - 1};
  std::size_t const db = Ix(d.komponensDb);
  int const esely = !d.vesztesegmentes ? 50 : *d.vesztesegmentes ? 90 : 5;
  std::vector<Maszk> r;
  if (h.Esely(esely)) r.push_back(Kulcs(f, n, h));
  if (h.Esely(75)) Fuggosegekbol(f, db, VesztHuz(d, h), r, h);
  for (int kor = 0; kor < 8; ++kor) {
    while (r.size() < db) r.push_back(VeletlenResz(n, h));
    Rendez(r, n, h);
    if (r.size() == db) break;
  }
  if (r.size() == db) Igazit(d, f, r, n, h);
  h.Kever(r);
  return r;
}

struct Proba {
  int n = 0;
  std::vector<Fm> f;
  std::vector<Maszk> r;
};

Proba Huz(Profil const& p, Huzo& h) {
  Proba pr;
  pr.n = NevDbHuz(p, h);
  int const m = FuggosegDbHuz(p, pr.n, h);
  Epito e(pr.n, h);
  bool const ultet = h.Esely(75);
  if (ultet) Ultet(p, e, h);
  // The keys and the form asked for are kept whole by the keys' fill.
  bool const kulcsra = p.kulcsDb || p.normalForma;
  if (ultet && h.Esely(kulcsra ? 75 : 50)) e.KulcsbolKitolt(m);
  e.Kitolt(m);
  pr.f = std::move(e.F());
  if (ultet && p.normalForma == NormalForma::kBCNF && h.Esely(70))
    Szuperkulcsok(pr.f, Bit(pr.n) - 1);
  h.Kever(pr.f);
  if (p.felbontas) pr.r = Felbontas(*p.felbontas, pr.n, pr.f, h);
  return pr;
}

std::vector<int> Idk(Maszk x) {
  std::vector<int> v;
  for (int a = 0; a < 32; ++a)
    if (x & Bit(a)) v.push_back(a);
  return v;
}

FeladatVaz Vazza(Proba const& pr) {
  FeladatVaz v;
  v.nevek = BetuNevek(pr.n);
  for (Fm const& d : pr.f) v.fuggosegek.push_back({Idk(d.bal), Idk(d.jobb)});
  for (Maszk c : pr.r) v.felbontas.push_back(Idk(c));
  return v;
}

std::uint64_t Munka(Proba const& pr, bool egyertelmu) {
  std::uint64_t meret = Ix(pr.n);
  for (Fm const& d : pr.f) meret += Ix(Db(d.bal) + Db(d.jobb));
  for (Maszk c : pr.r) meret += Ix(Db(c));
  std::uint64_t munka = meret * Ix(pr.n);
  if (egyertelmu && pr.n <= kEgyertelmuNevHatar)
    munka += (std::uint64_t{1} << pr.n) * (pr.f.size() + 1);
  return munka;
}

// The tries one after the other on one stream of random numbers, counted
// against the budget.
class Kereso {
 public:
  Kereso(Profil const& p, std::uint64_t mag, GeneralasKeret const& keret)
      : p_(p), h_(mag), keret_(keret) {}

  // The next problem that has the profile; nullopt once the budget of
  // `probak` tries and `munka` steps (counted from the first) ran out.
  std::optional<GeneraltFeladat> Kovetkezo(int probak, std::uint64_t munka) {
    while (probak_ < probak && munka_ < munka) {
      ++probak_;
      Proba const pr = Huz(p_, h_);
      bool const egyertelmu = p_.egyertelmuFedes.has_value();
      munka_ += Munka(pr, egyertelmu);
      if ((p_.nevDb && pr.n != *p_.nevDb) ||
          (p_.fuggosegDb && static_cast<int>(pr.f.size()) != *p_.fuggosegDb))
        continue;
      FeladatVaz v = Vazza(pr);
      MeresKeret mk = keret_.meres;
      if (!egyertelmu) mk.fedes.nevHatar = 0;
      VazNezet const nezet(v);
      MertProfil m = ProfiltMer(nezet.F(), !v.felbontas.empty(), mk);
      if (!ProfilEgyezik(p_, m)) continue;
      if (!egyertelmu)
        m = ProfiltMer(nezet.F(), !v.felbontas.empty(), keret_.meres);
      return GeneraltFeladat{std::move(v), m, probak_};
    }
    return std::nullopt;
  }

  int Probak() const { return probak_; }
  std::uint64_t Munkak() const { return munka_; }

 private:
  Profil const& p_;
  Huzo h_;
  GeneralasKeret const& keret_;
  int probak_ = 0;
  std::uint64_t munka_ = 0;
};

std::string Feladva(int probak, std::uint64_t munka) {
  return "gave up after " + std::to_string(probak) + " tries (" +
         std::to_string(munka) +
         " steps of work): no problem drawn had the profile";
}

// The shape under one renaming: the dependencies' and the components'
// bits, each list sorted.
std::vector<std::uint64_t> Kodja(FeladatVaz const& v,
                                 std::vector<int> const& uj) {
  auto const atir = [&uj](std::vector<int> const& ids) {
    std::uint64_t x = 0;
    for (int a : ids) x |= std::uint64_t{1} << uj[Ix(a)];
    return x;
  };
  std::vector<std::uint64_t> f;
  std::vector<std::uint64_t> r;
  for (auto const& d : v.fuggosegek)
    f.push_back(atir(d.bal) << 32 | atir(d.jobb));
  for (auto const& c : v.felbontas) r.push_back(atir(c));
  std::sort(f.begin(), f.end());
  std::sort(r.begin(), r.end());
  f.push_back(~std::uint64_t{0});
  f.insert(f.end(), r.begin(), r.end());
  return f;
}

}  // namespace

Generalas FeladatotGeneral(Profil const& p, std::uint64_t mag,
                           GeneralasKeret const& keret) {
  Generalas g;
  if (std::optional<std::string> ok = ProfilLehetetlen(p)) {
    g.ok = *ok;
    g.lehetetlen = true;
    return g;
  }
  Kereso k(p, mag, keret);
  g.feladat = k.Kovetkezo(keret.probak, keret.munka);
  g.probak = k.Probak();
  g.munka = k.Munkak();
  if (!g.feladat) g.ok = Feladva(g.probak, g.munka);
  return g;
}

Valtozatok ValtozatokatGeneral(Profil const& p, std::uint64_t mag, int db,
                               GeneralasKeret const& keret) {
  Valtozatok v;
  if (std::optional<std::string> ok = ProfilLehetetlen(p)) {
    v.ok = *ok;
    v.lehetetlen = true;
    return v;
  }
  Kereso k(p, mag, keret);
  std::uint64_t const szor = Ix(std::max(db, 1));
  int const probak = static_cast<int>(
      std::min<std::uint64_t>(szor * Ix(keret.probak), 1'000'000'000));
  std::uint64_t const munka =
      keret.munka > UINT64_MAX / szor ? UINT64_MAX : keret.munka * szor;
  std::set<std::string> latott;
  while (static_cast<int>(v.feladatok.size()) < db) {
    std::optional<GeneraltFeladat> f = k.Kovetkezo(probak, munka);
    if (!f) break;
    if (latott.insert(Alakja(f->vaz)).second)
      v.feladatok.push_back(std::move(*f));
  }
  v.probak = k.Probak();
  if (static_cast<int>(v.feladatok.size()) < db)
    v.ok = "found " + std::to_string(v.feladatok.size()) + " different of " +
           std::to_string(db) + ": " + Feladva(v.probak, k.Munkak());
  return v;
}

std::string Alakja(FeladatVaz const& v) {
  std::vector<int> uj(v.nevek.size());
  for (std::size_t i = 0; i < uj.size(); ++i) uj[i] = static_cast<int>(i);
  std::vector<std::uint64_t> legkisebb = Kodja(v, uj);
  if (uj.size() <= 8)
    while (std::next_permutation(uj.begin(), uj.end()))
      legkisebb = std::min(legkisebb, Kodja(v, uj));
  std::string s = std::to_string(uj.size());
  for (std::uint64_t x : legkisebb) s += " " + std::to_string(x);
  return s;
}
