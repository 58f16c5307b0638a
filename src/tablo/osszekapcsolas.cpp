#include "osszekapcsolas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "akerges.h"
#include "feladat.h"
#include "futam.h"
#include "hangolas.h"
#include "kergesnaplo.h"
#include "zaras.h"
#include "zarasgraf.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// Dependency d's sides as ranges of `f`'s flat arrays.
using Oldal = Futam;

Oldal Bal(KergesAlak const& f, int d) {
  return {f.bal.data() + f.balKezdet[Ix(d)],
          f.bal.data() + f.balKezdet[Ix(d) + 1]};
}

Oldal Jobb(KergesAlak const& f, int d) {
  return {f.jobb.data() + f.jobbKezdet[Ix(d)],
          f.jobb.data() + f.jobbKezdet[Ix(d) + 1]};
}

// Attribute closures under one problem's dependencies, each name listed in
// the order the closure finds it (the start's names first).
class Lezaro {
 public:
  explicit Lezaro(Feladat const& f)
      : graf_(ZarasGraf::Nevekkel(f)), zaras_(graf_, SemmitNemTart(), 0) {}

  std::vector<int> Lezar(std::vector<int> const& kezdet) {
    zaras_.Kezdok() = kezdet;
    zaras_.Zar({}, nullptr);
    return zaras_.Elertek();
  }

 private:
  // The chase asks few closures, each of another start.
  static OrzesHangolas SemmitNemTart() {
    OrzesHangolas h;
    h.emlekMunka = std::numeric_limits<std::size_t>::max();
    return h;
  }

  ZarasGraf graf_;
  Zaras zaras_;
};

// The chase, with each column's symbols as classes of rows: the rows that
// hold `a` (a bit set per column) and classes of rows sharing a `b`; a row
// in neither holds a `b` of its own and agrees with no other row there.
// Every merge of two classes in column c is an event: a dependency c -> Y
// then needs only one row of each side merged in Y (each side already
// agrees on Y by the events that built it); a dependency whose left side
// has more names is applied again, by bucketing the rows on their classes.
class Kerges {
 public:
  // Goes on from `a`, the columns' sets of `a` rows as AKerges left them.
  Kerges(KergesAlak const& f, bool korai, std::vector<std::uint64_t> a)
      : f_(f),
        m_(static_cast<int>(f.komponensek.size())),
        n_(f.nevDb),
        w_((Ix(m_) + 63) / 64),
        a_(std::move(a)),
        aSorDb_(Ix(m_)),
        bBit_(Ix(n_) * w_),
        bTag_(Ix(n_)),
        egyBal_(Ix(n_)),
        tobbBal_(Ix(n_)),
        varakozik_(Ix(f.FuggosegDb())),
        korai_(korai) {}

  // Runs to the end, or with `korai` until some row is all `a`.
  void Fut() {
    Kezd();
    for (int d = 0; d < f_.FuggosegDb() && !kesz_; ++d)
      if (Bal(f_, d).empty()) Alkalmaz(d);
    while (!kesz_) {
      if (!esemenyek_.empty()) {
        Esemeny const e = esemenyek_.back();
        esemenyek_.pop_back();
        Feldolgoz(e);
      } else if (!tobbSor_.empty()) {
        int const d = tobbSor_.front();
        tobbSor_.pop_front();
        varakozik_[Ix(d)] = 0;
        Alkalmaz(d);
      } else {
        break;
      }
    }
  }

  // The first row seen all `a` (the first of them when run to the end).
  int TeljesSor() const { return teljes_; }
  std::vector<int> const& ASorDb() const { return aSorDb_; }

  // The cell as the tableau shows it: 0 for `a`, else the row (from 1)
  // whose own `b` it holds.
  int Cella(int r, int c) const {
    Kod const k = Kodja(c, r);
    if (k == kA) return 0;
    if (k >= 0) return osztalyok_[Ix(static_cast<int>(k))].minSor + 1;
    return r + 1;
  }

 private:
  using Kod = std::int64_t;  // a cell's class: kA, a b class, or its own
  static constexpr Kod kA = -1;
  static Kod Sajat(int r) { return -2 - Kod{r}; }

  struct Osztaly {
    int minSor;
    std::vector<int> tagok;
  };
  struct Esemeny {
    int oszlop, p, q;  // rows p and q now agree in the column
  };

  void Kezd() {
    for (int c = 0; c < n_; ++c)
      for (int r : ASorai(c)) {
        ++aSorDb_[Ix(r)];
      }
    for (int r = 0; r < m_ && teljes_ < 0; ++r)
      if (aSorDb_[Ix(r)] == n_) Teljes(r);
    for (int d = 0; d < f_.FuggosegDb(); ++d) {
      Oldal const x = Bal(f_, d);
      if (x.size() == 1) {
        egyBal_[Ix(*x.begin())].push_back(d);
        for (int y : Jobb(f_, d)) AOsztalyEgyesit(*x.begin(), y);
      } else if (!x.empty()) {
        for (int c : x) tobbBal_[Ix(c)].push_back(d);
        Sorba(d);
      }
    }
  }

  // The rows holding `a` in column c agree there, so they are made to
  // agree in y: with a row that holds `a` in y too (the bit sets are
  // closed under that, so usually nothing is left to do), or else on one
  // `b`.
  void AOsztalyEgyesit(int c, int y) {
    std::vector<int> const sorok = ASorai(c);
    if (sorok.size() < 2) return;
    auto const mindketto = std::find_if(sorok.begin(), sorok.end(),
                                        [&](int r) { return ABan(y, r); });
    int const elso = mindketto != sorok.end() ? *mindketto : sorok.front();
    for (int r : sorok)
      if (!ABan(y, r) || mindketto == sorok.end()) Egyesit(y, elso, r);
  }

  std::vector<int> ASorai(int c) const {
    std::vector<int> sorok;
    for (std::size_t i = 0; i < w_; ++i)
      for (std::uint64_t b = a_[Ix(c) * w_ + i]; b != 0; b &= b - 1)
        sorok.push_back(static_cast<int>(i * 64) + __builtin_ctzll(b));
    return sorok;
  }

  bool ABan(int c, int r) const {
    return (a_[Ix(c) * w_ + Ix(r) / 64] >> (Ix(r) % 64)) & 1U;
  }

  Kod Kodja(int c, int r) const {
    if (ABan(c, r)) return kA;
    auto const& tagok = bTag_[Ix(c)];
    if (!tagok.empty()) {
      auto const it = tagok.find(r);
      if (it != tagok.end()) return it->second;
    }
    return Sajat(r);
  }

  void Teljes(int r) {
    if (teljes_ < 0 || r < teljes_) teljes_ = r;
    if (korai_) kesz_ = true;
  }

  void ABeir(int c, int r) {
    a_[Ix(c) * w_ + Ix(r) / 64] |= std::uint64_t{1} << (Ix(r) % 64);
    if (++aSorDb_[Ix(r)] == n_) Teljes(r);
  }

  // Makes rows p and q agree in column c.
  void Egyesit(int c, int p, int q) {
    Kod const kp = Kodja(c, p);
    Kod const kq = Kodja(c, q);
    if (kp == kq) return;
    if (kp == kA) {
      ABa(c, q, kq);
    } else if (kq == kA) {
      ABa(c, p, kp);
    } else {
      // p's class first, then q's: as arguments of BUnio the order would
      // be the compiler's, and so would the classes' numbers and which of
      // two equal classes survives.
      int const pOsztalya = Osztalya(c, p, kp);
      int const qOsztalya = Osztalya(c, q, kq);
      BUnio(c, pOsztalya, qOsztalya);
    }
    esemenyek_.push_back({c, p, q});
  }

  // Row r's class in column c (code k) takes the symbol `a`.
  void ABa(int c, int r, Kod k) {
    if (k < 0) {
      ABeir(c, r);
      return;
    }
    std::vector<int> tagok;
    tagok.swap(osztalyok_[Ix(static_cast<int>(k))].tagok);
    for (int t : tagok) {
      bTag_[Ix(c)].erase(t);
      BBit(c, t) &= ~(std::uint64_t{1} << (Ix(t) % 64));
      ABeir(c, t);
    }
  }

  int Osztalya(int c, int r, Kod k) {
    if (k >= 0) return static_cast<int>(k);
    int const id = static_cast<int>(osztalyok_.size());
    osztalyok_.push_back({r, {r}});
    bTag_[Ix(c)][r] = id;
    BBit(c, r) |= std::uint64_t{1} << (Ix(r) % 64);
    return id;
  }

  // The smaller class joins the larger; the smaller `b` survives.
  void BUnio(int c, int egyik, int masik) {
    Osztaly* nagy = &osztalyok_[Ix(egyik)];
    Osztaly* kicsi = &osztalyok_[Ix(masik)];
    if (nagy->tagok.size() < kicsi->tagok.size()) {
      std::swap(nagy, kicsi);
      std::swap(egyik, masik);
    }
    for (int t : kicsi->tagok) bTag_[Ix(c)][t] = egyik;
    nagy->tagok.insert(nagy->tagok.end(), kicsi->tagok.begin(),
                       kicsi->tagok.end());
    nagy->minSor = std::min(nagy->minSor, kicsi->minSor);
    std::vector<int>().swap(kicsi->tagok);
  }

  void Sorba(int d) {
    if (varakozik_[Ix(d)]) return;
    varakozik_[Ix(d)] = 1;
    tobbSor_.push_back(d);
  }

  void Feldolgoz(Esemeny const& e) {
    for (int d : egyBal_[Ix(e.oszlop)])
      for (int y : Jobb(f_, d)) {
        Egyesit(y, e.p, e.q);
        if (kesz_) return;
      }
    for (int d : tobbBal_[Ix(e.oszlop)]) Sorba(d);
  }

  std::uint64_t& BBit(int c, int r) { return bBit_[Ix(c) * w_ + Ix(r) / 64]; }

  // Applies dependency d to the whole tableau: rows with the same classes
  // on X are merged on Y. Only a row holding `a` or a shared `b` in every
  // column of X can agree with another there. Those all `a` on X agree at
  // once; the others are sorted by their classes.
  void Alkalmaz(int d) {
    Oldal const x = Bal(f_, d);
    if (x.empty()) {
      for (int y : Jobb(f_, d))
        for (int r = 1; r < m_ && !kesz_; ++r) Egyesit(y, 0, r);
      return;
    }
    std::vector<std::uint64_t> mindA(w_, ~std::uint64_t{0});
    std::vector<std::uint64_t> jelolt(w_, ~std::uint64_t{0});
    for (int c : x)
      for (std::size_t i = 0; i < w_; ++i) {
        mindA[i] &= a_[Ix(c) * w_ + i];
        jelolt[i] &= a_[Ix(c) * w_ + i] | bBit_[Ix(c) * w_ + i];
      }
    MindAEgyesit(d, mindA);
    std::vector<int> sorok;
    std::vector<Kod> kodok;
    for (std::size_t i = 0; i < w_; ++i)
      for (std::uint64_t b = jelolt[i] & ~mindA[i]; b != 0; b &= b - 1) {
        int const r = static_cast<int>(i * 64) + __builtin_ctzll(b);
        sorok.push_back(r);
        for (int c : x) kodok.push_back(Kodja(c, r));
      }
    Csoportosit(d, sorok, kodok);
  }

  // The rows `sorok` all hold `a` on dependency d's left side: each is
  // merged on its right side with the first, where they do not all hold
  // `a` already.
  void MindAEgyesit(int d, std::vector<std::uint64_t> const& sorok) {
    auto const elsoSzo = std::find_if(sorok.begin(), sorok.end(),
                                      [](std::uint64_t b) { return b != 0; });
    if (elsoSzo == sorok.end()) return;
    std::size_t const ew = Ix(static_cast<int>(elsoSzo - sorok.begin()));
    int const elso = static_cast<int>(ew * 64) + __builtin_ctzll(*elsoSzo);
    for (int y : Jobb(f_, d)) {
      bool mind = true;
      for (std::size_t i = 0; i < w_ && mind; ++i)
        mind = (sorok[i] & ~a_[Ix(y) * w_ + i]) == 0;
      if (mind) continue;
      for (std::size_t i = ew; i < w_; ++i)
        for (std::uint64_t b = sorok[i]; b != 0; b &= b - 1) {
          int const r = static_cast<int>(i * 64) + __builtin_ctzll(b);
          if (r != elso) Egyesit(y, elso, r);
          if (kesz_) return;
        }
    }
  }

  // Rows `sorok` with their classes on dependency d's left side (`kodok`,
  // one run per row): rows whose classes are all equal are merged on the
  // right side.
  void Csoportosit(int d, std::vector<int> const& sorok,
                   std::vector<Kod> const& kodok) {
    std::size_t const k = Bal(f_, d).size();
    std::vector<std::size_t> rend(sorok.size());
    std::iota(rend.begin(), rend.end(), std::size_t{0});
    auto const kisebb = [&](std::size_t i, std::size_t j) {
      return std::lexicographical_compare(
          kodok.begin() + static_cast<std::ptrdiff_t>(i * k),
          kodok.begin() + static_cast<std::ptrdiff_t>(i * k + k),
          kodok.begin() + static_cast<std::ptrdiff_t>(j * k),
          kodok.begin() + static_cast<std::ptrdiff_t>(j * k + k));
    };
    std::sort(rend.begin(), rend.end(), kisebb);
    std::size_t csoport = 0;  // where the run of equal classes began
    for (std::size_t i = 1; i < rend.size() && !kesz_; ++i) {
      if (kisebb(rend[i - 1], rend[i])) {
        csoport = i;
        continue;
      }
      for (int y : Jobb(f_, d))
        Egyesit(y, sorok[rend[csoport]], sorok[rend[i]]);
    }
  }

  KergesAlak const& f_;
  int m_, n_;
  std::size_t w_;                 // words of one column's bit set
  std::vector<std::uint64_t> a_;  // column by column: the rows holding `a`
  std::vector<int> aSorDb_;
  std::vector<std::uint64_t> bBit_;  // column by column: the rows in a class
  std::vector<std::unordered_map<int, int>> bTag_;  // row -> its b class
  std::vector<Osztaly> osztalyok_;
  std::vector<std::vector<int>> egyBal_;   // by name: dependencies X = {it}
  std::vector<std::vector<int>> tobbBal_;  // by name: larger X holding it
  std::vector<Esemeny> esemenyek_;
  std::deque<int> tobbSor_;
  std::vector<char> varakozik_;
  int teljes_ = -1;
  bool korai_;
  bool kesz_ = false;
};

// With two components: what R1 ∩ R2 determines.
void KetKomponens(KergesAlak const& f, Lezaro& lezaro, Osszekapcsolas& o) {
  std::vector<int> const& r1 = f.komponensek[0];
  std::vector<int> const& r2 = f.komponensek[1];
  std::vector<char> hol(Ix(f.nevDb));  // bit 0: in R1, bit 1: in R2
  for (int c : r1) hol[Ix(c)] |= 1;
  for (int c : r2) hol[Ix(c)] |= 2;
  for (int c : r1) (hol[Ix(c)] & 2 ? o.metszet : o.kulonbseg[0]).push_back(c);
  for (int c : r2)
    if (!(hol[Ix(c)] & 1)) o.kulonbseg[1].push_back(c);
  o.lezaras = lezaro.Lezar(o.metszet);
  std::vector<char> benne(Ix(f.nevDb));
  for (int c : o.lezaras) benne[Ix(c)] = 1;
  auto const tartalmazza = [&](std::vector<int> const& k) {
    return std::all_of(k.begin(), k.end(), [&](int c) { return benne[Ix(c)]; });
  };
  o.ketKomponens = true;
  if (tartalmazza(o.kulonbseg[0]))
    o.meghatarozza = 1;
  else if (tartalmazza(o.kulonbseg[1]))
    o.meghatarozza = 2;
}

// The first row whose component's closure is every name: once one row is
// all `a`, every row ends with `a` exactly on its component's closure (it
// agrees with the all-`a` row on whatever it holds as `a`), so this is the
// first row that ends all `a`. `legfeljebb` is known to be one.
int ElsoTeljes(KergesAlak const& f, Lezaro& lezaro, int legfeljebb) {
  for (int r = 0; r < legfeljebb; ++r)
    if (static_cast<int>(lezaro.Lezar(f.komponensek[Ix(r)]).size()) == f.nevDb)
      return r;
  return legfeljebb;
}

// The chase's working form of `feladat` with its own components and then
// `tobbi`.
KergesAlak Alakja(Feladat const& feladat,
                  std::vector<std::vector<int>> const& tobbi) {
  KergesAlak f;
  f.nevDb = feladat.NevDb();
  f.komponensek.reserve(Ix(feladat.KomponensDb()) + tobbi.size());
  for (int r = 0; r < feladat.KomponensDb(); ++r)
    f.komponensek.push_back(feladat.KomponensMasolat(r));
  f.komponensek.insert(f.komponensek.end(), tobbi.begin(), tobbi.end());
  for (int d = 0; d < feladat.FuggosegDb(); ++d)
    f.FuggosegHozzaad(feladat.Bal(d), feladat.Jobb(d));
  return f;
}

}  // namespace

Osszekapcsolas OsszekapcsolasVizsgal(
    Feladat const& feladat, std::vector<std::vector<int>> const& tobbi) {
  KergesAlak const f = Alakja(feladat, tobbi);
  Osszekapcsolas o;
  int const m = static_cast<int>(f.komponensek.size());
  // The empty schema split into no components: there is nothing to join,
  // and so nothing to lose, though no row can end all `a`.
  if (m == 0 && f.nevDb == 0) {
    o.vesztesegmentes = true;
    return o;
  }
  std::vector<char> fedett(Ix(f.nevDb));
  for (auto const& r : f.komponensek)
    for (int c : r) fedett[Ix(c)] = 1;
  for (int c = 0; c < f.nevDb; ++c)
    if (!fedett[Ix(c)]) o.fedetlen.push_back(c);
  bool const tabloKell = m <= kTabloHatar && f.nevDb <= kTabloHatar;
  Lezaro lezaro(feladat);
  // A shown tableau is the final one; otherwise the first all-`a` row
  // ends the chase, and closures name the first row that would end so.
  AKerges ak(f, !tabloKell);
  ak.Fut();
  o.sor = ak.TeljesSor();
  std::optional<Kerges> kerges;
  if (o.sor < 0 || tabloKell) {
    kerges.emplace(f, !tabloKell, std::move(ak).Bitek());
    kerges->Fut();
    o.sor = kerges->TeljesSor();
  }
  o.vesztesegmentes = o.sor >= 0;
  if (o.vesztesegmentes && !tabloKell) o.sor = ElsoTeljes(f, lezaro, o.sor);
  if (!o.vesztesegmentes) o.aDb = kerges->ASorDb();
  if (tabloKell) {
    o.tablo.assign(Ix(m), std::vector<int>(Ix(f.nevDb)));
    for (int r = 0; r < m; ++r)
      for (int c = 0; c < f.nevDb; ++c)
        o.tablo[Ix(r)][Ix(c)] = kerges->Cella(r, c);
    o.lepesek = NaplozottKerges(f).lepesek;
  }
  if (m == 2) KetKomponens(f, lezaro, o);
  return o;
}

std::vector<int> TabloLezaras(Feladat const& f,
                              std::vector<int> const& kezdet) {
  return Lezaro(f).Lezar(kezdet);
}
