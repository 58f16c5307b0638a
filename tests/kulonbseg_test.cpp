// The fast engine against the literal reference: reading, closures and
// verdicts on thousands of generated inputs and on the benchmark families at
// small sizes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "csaladok.h"
#include "csepegteto.h"
#include "elemzo.h"
#include "feladat.h"
#include "jelentes.h"
#include "jsoniro.h"
#include "orzes.h"
#include "referencia.h"
#include "segito.h"

namespace {

using tablazat::operator<<;
using Oldalak = std::vector<std::pair<Nevsor, Nevsor>>;

Oldalak Szerkezet(FuggosegiHalmaz const& fh) {
  Oldalak o;
  for (int i = 0; i < fh.Elemszam(); ++i)
    o.emplace_back(Sorban(fh.Elemek(i).bal), Sorban(fh.Elemek(i).jobb));
  return o;
}

std::vector<Nevsor> Szerkezet(std::vector<Halmaz> const& felbontas) {
  std::vector<Nevsor> k;
  for (Halmaz const& r : felbontas) k.push_back(Sorban(r));
  return k;
}

// Random problem texts with awkward names and every kind of line.
class Generator {
 public:
  explicit Generator(std::uint64_t mag) : g_(mag) {}

  std::string Szoveg() {
    std::string s;
    int const komponensek = Egy(5);
    for (int i = 0; i < komponensek; ++i) Sor(s, NevLista(1 + Egy(4)));
    if (Egy(8) != 0) Sor(s, "");
    int const fuggosegek = Egy(7);
    for (int i = 0; i < fuggosegek; ++i) Sor(s, FuggosegSor());
    if (Egy(4) == 0) {
      Sor(s, "");
      Sor(s, FuggosegSor());
    }
    if (Egy(10) == 0) Sor(s, Zaj());
    if (!s.empty() && Egy(4) == 0) s.erase(s.rfind('\n'));  // no final end
    return s;
  }

  Halmaz NevHalmaz() { return H(Nevek(Egy(4))); }

 private:
  int Egy(int n) { return static_cast<int>(g_() % static_cast<unsigned>(n)); }

  std::string Nev() {
    // Names of up to 7 bytes and longer ones are told apart differently.
    static char const* const kNevek[] = {
        "A",           "B",   "C", "D",       "E",        "A",
        "B",           "C",   "a", " A",      "",         "\xFC",
        "x-y",         "p>q", "-", "1234567", "12345678", "hosszu_nev_1",
        "hosszu_nev_2"};
    return kNevek[Egy(sizeof kNevek / sizeof *kNevek)];
  }

  Nevsor Nevek(int n) {
    Nevsor v;
    for (int i = 0; i < n; ++i) v.push_back(Nev());
    return v;
  }

  std::string NevLista(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + Nev();
    return s;
  }

  std::string FuggosegSor() {
    static char const* const kNyilak[] = {"->",  "->", "->",  "->>", "-->",
                                          "->-", "",   "-> ", "->->"};
    std::string const nyil = kNyilak[Egy(sizeof kNyilak / sizeof *kNyilak)];
    return NevLista(Egy(3)) + nyil + NevLista(Egy(3));
  }

  std::string Zaj() {
    static char const* const kDarabok[] = {"A", ",",  "-",    ">", "->",
                                           " ", "\r", "\xFC", "B", "\n"};
    std::string s;
    for (int i = Egy(12); i > 0; --i)
      s += kDarabok[Egy(sizeof kDarabok / sizeof *kDarabok)];
    return s;
  }

  void Sor(std::string& s, std::string const& sor) {
    s += sor;
    s += Egy(5) == 0 ? "\r\n" : "\n";
  }

  std::mt19937_64 g_;
};

using Lepesek = std::vector<std::pair<int, Nevsor>>;

Nevsor Nevei(Jelentes const& j, std::vector<int> const& ids) {
  Nevsor v;
  for (int id : ids) v.push_back(j.nevek[static_cast<std::size_t>(id)]);
  return v;
}

// The repair worked out literally: each lost dependency that the
// decomposition with the suggestions so far still loses gets X and what it
// misses; one that it keeps goes to the shortest list of suggestions that
// keeps it.
std::vector<std::pair<Nevsor, std::vector<int>>> ReferenciaJavitas(
    std::vector<Halmaz> felbontas, FuggosegiHalmaz const& F) {
  std::size_t const alap = felbontas.size();
  std::vector<std::pair<Nevsor, std::vector<int>>> javaslatok;
  for (int d = 0; d < F.Elemszam(); ++d) {
    FuggosegiHalmaz::Fuggoseg const f = F.Elemek(d);
    std::vector<Halmaz> const eredeti(
        felbontas.begin(),
        felbontas.begin() + static_cast<std::ptrdiff_t>(alap));
    if (ReferenciaLevezetes(eredeti, F, f).megorzott) continue;
    ReferenciaFuggoseg const r = ReferenciaLevezetes(felbontas, F, f);
    if (!r.megorzott) {
      Nevsor nevek = Sorban(f.bal);
      nevek.insert(nevek.end(), r.hianyzo.begin(), r.hianyzo.end());
      felbontas.push_back(H(nevek));
      javaslatok.push_back({nevek, {d}});
      continue;
    }
    std::vector<Halmaz> elotag = eredeti;
    for (std::size_t k = 0; k < javaslatok.size(); ++k) {
      elotag.push_back(felbontas[alap + k]);
      if (ReferenciaLevezetes(elotag, F, f).megorzott) {
        javaslatok[k].second.push_back(d);
        break;
      }
    }
  }
  return javaslatok;
}

Halmaz Kulonbseg(Halmaz const& a, Halmaz const& b) {
  Halmaz k;
  for (int i = 0; i < a.Elemszam(); ++i)
    if (!b.Eleme(a.Elemek(i))) k.Hozzaad(a.Elemek(i));
  return k;
}

// The report's lossless-join test against the literal chase.
void OsszekapcsolastOsszevet(Elemzo const& e, Jelentes const& j) {
  ReferenciaTablo const t = ReferenciaKerges(e.Felbontas(), e.Fuggosegek());
  Osszekapcsolas const& o = j.osszekapcsolas;
  ASSERT_EQ(j.nevek, t.oszlopok);
  EXPECT_EQ(o.sor, t.sor);
  // Some row ends all `a`; or there is nothing to join at all: no names
  // and no components (and no row).
  bool const ures = t.oszlopok.empty() && e.Felbontas().empty();
  EXPECT_EQ(o.vesztesegmentes, t.sor >= 0 || ures);
  Nevsor fedetlen;
  for (std::string const& nev : t.oszlopok) {
    bool const benne =
        std::any_of(e.Felbontas().begin(), e.Felbontas().end(),
                    [&](Halmaz const& r) { return r.Eleme(nev); });
    if (!benne) fedetlen.push_back(nev);
  }
  EXPECT_EQ(Nevei(j, o.fedetlen), fedetlen);
  std::vector<int> aDb;
  for (auto const& sor : t.cellak)
    aDb.push_back(static_cast<int>(std::count(sor.begin(), sor.end(), 0)));
  EXPECT_EQ(o.aDb, t.sor >= 0 ? std::vector<int>() : aDb);
  bool const kicsi = t.cellak.size() <= 30 && t.oszlopok.size() <= 30;
  EXPECT_EQ(o.tablo, kicsi ? t.cellak : std::vector<std::vector<int>>());
  ASSERT_EQ(o.ketKomponens, e.Felbontas().size() == 2);
  if (!o.ketKomponens) return;
  Halmaz const& r1 = e.Felbontas()[0];
  Halmaz const& r2 = e.Felbontas()[1];
  Halmaz const metszet = Metszet(r1, r2);
  Halmaz const lezaras = ReferenciaLezaras(e.Fuggosegek(), metszet);
  EXPECT_EQ(Nevei(j, o.metszet), Sorban(metszet));
  EXPECT_TRUE(H(Nevei(j, o.lezaras)) == lezaras);
  int const meghatarozza = lezaras.Reszhalmaza(Kulonbseg(r1, r2))   ? 1
                           : lezaras.Reszhalmaza(Kulonbseg(r2, r1)) ? 2
                                                                    : 0;
  EXPECT_EQ(o.meghatarozza, meghatarozza);
  // Two components covering every name: lossless exactly when the
  // intersection determines one difference.
  if (fedetlen.empty()) {
    EXPECT_EQ(o.vesztesegmentes, meghatarozza != 0);
  }
}

// Literally, from Z = X: each step's names lie in R and in the closure of
// Z ∩ R under all of F, and at the end Y ⊆ Z; without step `kihagy`.
bool LiteralisanLevezet(Elemzo const& e, Jelentes const& j,
                        Jelentes::Fuggoseg const& f, std::size_t kihagy) {
  Halmaz z = H(Nevei(j, f.bal));
  for (std::size_t i = 0; i < f.rovid.size(); ++i) {
    if (i == kihagy) continue;
    RovidLepes const& l = f.rovid[i];
    Halmaz const& r = e.Felbontas()[static_cast<std::size_t>(l.komponens)];
    Halmaz const hozzajarulas =
        Metszet(r, ReferenciaLezaras(e.Fuggosegek(), Metszet(z, r)));
    Halmaz const hozzaadott = H(Nevei(j, l.hozzaadott));
    if (!hozzajarulas.Reszhalmaza(hozzaadott)) return false;
    z = Unio(z, hozzaadott);
  }
  return z.Reszhalmaza(H(Nevei(j, f.jobb)));
}

// A kept dependency's short derivation: it derives Y, no step can go, each
// name it lists is used, and each step's reason holds literally.
void RovidetEllenoriz(Elemzo const& e, Jelentes const& j,
                      Jelentes::Fuggoseg const& f) {
  ASSERT_TRUE(LiteralisanLevezet(e, j, f, SIZE_MAX));
  Halmaz z = H(Nevei(j, f.bal));
  for (std::size_t i = 0; i < f.rovid.size(); ++i) {
    SCOPED_TRACE(i);
    RovidLepes const& l = f.rovid[i];
    EXPECT_FALSE(LiteralisanLevezet(e, j, f, i)) << "a step can go";
    Halmaz const& r = e.Felbontas()[static_cast<std::size_t>(l.komponens)];
    Halmaz const forras = H(Nevei(j, l.forras));
    EXPECT_TRUE(Metszet(z, r).Reszhalmaza(forras));
    FuggosegiHalmaz csak;
    for (int d : l.fuggosegek) csak.Hozzaad(e.Fuggosegek().Elemek(d));
    Halmaz const hozzaadott = H(Nevei(j, l.hozzaadott));
    EXPECT_TRUE(ReferenciaLezaras(csak, forras).Reszhalmaza(hozzaadott));
    Halmaz hasznalt = H(Nevei(j, f.jobb));
    for (std::size_t k = i + 1; k < f.rovid.size(); ++k)
      hasznalt = Unio(hasznalt, H(Nevei(j, f.rovid[k].forras)));
    EXPECT_TRUE(hasznalt.Reszhalmaza(hozzaadott)) << "a name is not used";
    z = Unio(z, hozzaadott);
  }
}

// A lost dependency's two rows, equal on the final Z: Z is closed under
// every component's contribution (so no component's share of the rows
// breaks a dependency that holds in it), and misses part of Y.
void EllenpeldatEllenoriz(Elemzo const& e, Jelentes const& j,
                          Jelentes::Fuggoseg const& f) {
  Halmaz const z = H(Nevei(j, f.levezetes.z));
  for (Halmaz const& r : e.Felbontas())
    EXPECT_TRUE(z.Reszhalmaza(
        Metszet(r, ReferenciaLezaras(e.Fuggosegek(), Metszet(z, r)))));
  EXPECT_TRUE(z.Reszhalmaza(H(Nevei(j, f.bal))));
  EXPECT_FALSE(z.Reszhalmaza(H(Nevei(j, f.jobb))));
}

// A lossy decomposition's final tableau read as data satisfies every
// dependency, and the row that is `a` everywhere lies in the join of its
// projections (each component's row is `a` on its names) but not in it.
void VesztesegesEllenoriz(Elemzo const& e, Jelentes const& j) {
  auto const& t = j.osszekapcsolas.tablo;
  if (j.osszekapcsolas.vesztesegmentes || t.empty()) return;
  auto const oszlop = [&](std::string const& nev) {
    return static_cast<std::size_t>(
        std::find(j.nevek.begin(), j.nevek.end(), nev) - j.nevek.begin());
  };
  auto const egyeznek = [&](std::size_t a, std::size_t b, Halmaz const& x) {
    for (int i = 0; i < x.Elemszam(); ++i)
      if (t[a][oszlop(x.Elemek(i))] != t[b][oszlop(x.Elemek(i))]) return false;
    return true;
  };
  FuggosegiHalmaz const& F = e.Fuggosegek();
  for (int d = 0; d < F.Elemszam(); ++d)
    for (std::size_t a = 0; a < t.size(); ++a)
      for (std::size_t b = a + 1; b < t.size(); ++b)
        if (egyeznek(a, b, F.Elemek(d).bal)) {
          EXPECT_TRUE(egyeznek(a, b, F.Elemek(d).jobb)) << d;
        }
  for (std::size_t r = 0; r < t.size(); ++r) {
    Halmaz const& komponens = e.Felbontas()[r];
    for (int i = 0; i < komponens.Elemszam(); ++i)
      EXPECT_EQ(t[r][oszlop(komponens.Elemek(i))], 0);
    EXPECT_NE(std::count(t[r].begin(), t[r].end(), 0),
              static_cast<std::ptrdiff_t>(j.nevek.size()));
  }
}

// The tuning of every engine the comparisons build (see
// MindenZarastMegtart).
OrzesHangolas& Hangolas() {
  static OrzesHangolas hangolas;
  return hangolas;
}

// The verdict of an engine so tuned.
bool HangoltFuggOrzo(Elemzo const& e) {
  Feladat const feladat(e.Felbontas(), e.Fuggosegek());
  return OrzesMotor(feladat, Hangolas()).MindMegorzi();
}

// `ids`' names as a set, for comparing what does not depend on the ids.
Nevsor Halmazkent(Jelentes const& j, std::vector<int> const& ids) {
  Nevsor n = Nevei(j, ids);
  std::sort(n.begin(), n.end());
  return n;
}

// The report on `e` with its names on ids in reverse (a preferred order,
// as an exercise's declared schema gives one) says the same as `j` of
// every dependency, of the repair and of the join: the ids are only the
// order names are shown in.
void SorrendtolFuggetlen(Elemzo const& e, Jelentes const& j) {
  Megnevezes m;
  m.sorrend.assign(j.nevek.rbegin(), j.nevek.rend());
  Jelentes const r = JelentesKeszit(e, false, Hangolas(), {true, false, {}, m});
  ASSERT_EQ(r.nevek, m.sorrend);
  EXPECT_EQ(r.megorzott, j.megorzott);
  ASSERT_EQ(r.fuggosegek.size(), j.fuggosegek.size());
  for (std::size_t d = 0; d < j.fuggosegek.size(); ++d) {
    Jelentes::Fuggoseg const& a = j.fuggosegek[d];
    Jelentes::Fuggoseg const& b = r.fuggosegek[d];
    EXPECT_EQ(Nevei(r, b.bal), Nevei(j, a.bal)) << d;
    EXPECT_EQ(Nevei(r, b.jobb), Nevei(j, a.jobb)) << d;
    EXPECT_EQ(b.megorzott, a.megorzott) << d;
    EXPECT_EQ(b.mod, a.mod) << d;
    EXPECT_EQ(b.komponens, a.komponens) << d;
    EXPECT_EQ(Halmazkent(r, b.levezetes.z), Halmazkent(j, a.levezetes.z));
  }
  ASSERT_EQ(r.javaslatok.size(), j.javaslatok.size());
  for (std::size_t s = 0; s < j.javaslatok.size(); ++s) {
    EXPECT_EQ(Halmazkent(r, r.javaslatok[s].nevek),
              Halmazkent(j, j.javaslatok[s].nevek));
    EXPECT_EQ(r.javaslatok[s].javitja, j.javaslatok[s].javitja);
  }
  EXPECT_EQ(r.osszekapcsolas.vesztesegmentes, j.osszekapcsolas.vesztesegmentes);
  EXPECT_EQ(r.osszekapcsolas.sor, j.osszekapcsolas.sor);
  EXPECT_EQ(Halmazkent(r, r.osszekapcsolas.fedetlen),
            Halmazkent(j, j.osszekapcsolas.fedetlen));
  EXPECT_EQ(r.osszekapcsolas.meghatarozza, j.osszekapcsolas.meghatarozza);
}

// The report on `e` against the literal account of every dependency, of
// the repair and of the lossless-join test.
void JelentestOsszevet(Elemzo const& e) {
  Jelentes const j = JelentesKeszit(e, false, Hangolas(), {true, true, {}, {}});
  FuggosegiHalmaz const& F = e.Fuggosegek();
  ASSERT_EQ(j.fuggosegDb, F.Elemszam());
  ASSERT_EQ(j.fuggosegek.size(), static_cast<std::size_t>(F.Elemszam()));
  std::vector<int> elveszett;
  for (int d = 0; d < F.Elemszam(); ++d) {
    SCOPED_TRACE(d);
    FuggosegiHalmaz::Fuggoseg const f = F.Elemek(d);
    ReferenciaFuggoseg const r = ReferenciaLevezetes(e.Felbontas(), F, f);
    Jelentes::Fuggoseg const& jf = j.fuggosegek[static_cast<std::size_t>(d)];
    EXPECT_EQ(Nevei(j, jf.bal), Sorban(f.bal));
    EXPECT_EQ(Nevei(j, jf.jobb), Sorban(f.jobb));
    EXPECT_EQ(ModNeve(jf.mod), r.mod);
    EXPECT_EQ(jf.komponens, r.komponens);
    ASSERT_EQ(jf.megorzott, r.megorzott);
    Lepesek lepesek;
    for (Levezetes::Lepes const& l : jf.levezetes.lepesek)
      lepesek.emplace_back(l.komponens, Nevei(j, l.hozzaadott));
    EXPECT_EQ(lepesek, r.lepesek);
    EXPECT_EQ(Nevei(j, jf.levezetes.z), r.z);
    EXPECT_EQ(Nevei(j, jf.levezetes.hianyzo), r.hianyzo);
    if (jf.megorzott && jf.mod == Jelentes::Mod::kLepesek) {
      ASSERT_NO_FATAL_FAILURE(RovidetEllenoriz(e, j, jf));
    } else {
      EXPECT_TRUE(jf.rovid.empty());
    }
    if (!jf.megorzott) EllenpeldatEllenoriz(e, j, jf);
    if (!jf.megorzott) elveszett.push_back(d);
  }
  VesztesegesEllenoriz(e, j);
  ASSERT_EQ(j.megorzott, HangoltFuggOrzo(e));
  ASSERT_EQ(j.megorzott, elveszett.empty());
  ASSERT_EQ(j.elveszett, static_cast<int>(elveszett.size()));

  std::vector<std::pair<Nevsor, std::vector<int>>> javaslatok;
  std::vector<Halmaz> kiegeszitett = e.Felbontas();
  for (Jelentes::Javaslat const& javaslat : j.javaslatok) {
    javaslatok.emplace_back(Nevei(j, javaslat.nevek), javaslat.javitja);
    kiegeszitett.push_back(H(javaslatok.back().first));
  }
  EXPECT_EQ(javaslatok, ReferenciaJavitas(e.Felbontas(), F));
  EXPECT_TRUE(j.javitasEllenorizve);
  EXPECT_TRUE(ReferenciaFuggOrzo(kiegeszitett, F));

  Jelentes const csak =
      JelentesKeszit(e, true, Hangolas(), {true, true, {}, {}});
  std::vector<int> csakIndexek;
  for (Jelentes::Fuggoseg const& f : csak.fuggosegek) {
    csakIndexek.push_back(f.index);
    EXPECT_EQ(
        Nevei(csak, f.levezetes.z),
        Nevei(j, j.fuggosegek[static_cast<std::size_t>(f.index)].levezetes.z));
  }
  EXPECT_EQ(csakIndexek, elveszett);
  ASSERT_NO_FATAL_FAILURE(OsszekapcsolastOsszevet(e, j));
  ASSERT_NO_FATAL_FAILURE(SorrendtolFuggetlen(e, j));
}

// Reads `bemenet` both ways and compares everything the engine exposes.
void Osszevet(std::string const& bemenet, Generator* gen) {
  SCOPED_TRACE(testing::PrintToString(bemenet));
  std::istringstream be(MintFajlbol(bemenet));
  std::ostringstream ki;
  Elemzo const e(be, ki);
  ReferenciaOlvasas const r = ReferenciaBeolvas(bemenet);
  ASSERT_EQ(ki.str(), r.visszhang);
  ASSERT_EQ(Szerkezet(e.Felbontas()), Szerkezet(r.felbontas));
  ASSERT_EQ(Szerkezet(e.Fuggosegek()), Szerkezet(r.fuggosegek));
  bool const orzo = ReferenciaFuggOrzo(r.felbontas, r.fuggosegek);
  ASSERT_EQ(e.FuggOrzo(), orzo);
  ASSERT_EQ(HangoltFuggOrzo(e), orzo);
  ASSERT_NO_FATAL_FAILURE(JelentestOsszevet(e));
  // Read again with the input arriving in small pieces.
  for (std::size_t darab : {1, 4}) {
    Csepegteto forras(MintFajlbol(bemenet), darab);
    std::istream darabos(&forras);
    std::ostringstream ki2;
    Elemzo const e2(darabos, ki2);
    ASSERT_EQ(ki2.str(), r.visszhang) << darab;
    ASSERT_EQ(Szerkezet(e2.Fuggosegek()), Szerkezet(r.fuggosegek)) << darab;
  }
  if (gen == nullptr) return;
  for (int i = 0; i < 3; ++i) {
    Halmaz const X = gen->NevHalmaz();
    ASSERT_EQ(Sorban(e.Lezaras(e.Fuggosegek(), X)),
              Sorban(ReferenciaLezaras(r.fuggosegek, X)));
  }
}

TEST(KulonbsegTest, RandomTexts) {
  Generator gen(20261216);
  int orzo = 0, nemOrzo = 0;
  for (int i = 0; i < 6000; ++i) {
    std::string const bemenet = gen.Szoveg();
    ASSERT_NO_FATAL_FAILURE(Osszevet(bemenet, &gen));
    std::istringstream be(MintFajlbol(bemenet));
    std::ostringstream ki;
    (Elemzo(be, ki).FuggOrzo() ? orzo : nemOrzo)++;
  }
  // Both verdicts must be common, or the comparison proves little.
  EXPECT_GT(orzo, 600);
  EXPECT_GT(nemOrzo, 600);
}

// Structured problems with more attributes and dependencies per component,
// where closures take several passes and Z several sweeps.
void VeletlenSemak(std::uint64_t mag, int db) {
  std::mt19937_64 g(mag);
  auto egy = [&](int n) {
    return static_cast<int>(g() % static_cast<unsigned>(n));
  };
  auto nev = [&](int n) { return "a" + std::to_string(egy(n)); };
  for (int i = 0; i < db; ++i) {
    int const n = 3 + egy(8);
    std::string s;
    for (int r = 1 + egy(5); r > 0; --r) {
      std::string sor = nev(n);
      for (int t = egy(4); t > 0; --t) sor += "," + nev(n);
      s += sor + "\n";
    }
    s += "\n";
    for (int d = 1 + egy(8); d > 0; --d) {
      std::string bal = egy(6) == 0 ? "" : nev(n);
      for (int t = egy(2); t > 0; --t) bal += "," + nev(n);
      s += bal + "->" + nev(n) + (egy(3) == 0 ? "," + nev(n) : "") + "\n";
    }
    ASSERT_NO_FATAL_FAILURE(Osszevet(s, nullptr));
  }
}

// While alive, engines keep every closure and every Z, and finish every
// test to keep its Z, so that later ones end at kept ones wherever they
// can: a kept result used where it does not answer shows as a wrong
// result. Closures are finished too, to be kept, or (with `felbeHagy`)
// left to stop where they found what they looked for, as by default.
class MindenZarastMegtart {
 public:
  explicit MindenZarastMegtart(bool felbeHagy) {
    std::size_t const soha = std::numeric_limits<std::size_t>::max();
    Hangolas().emlekMunka = 0;
    Hangolas().teljesitMunka = felbeHagy ? soha : 0;
    Hangolas().kenyszerProba = soha;
    Hangolas().zEmlekLatogatas = 0;
    Hangolas().zTeljesitLatogatas = 0;
  }
  ~MindenZarastMegtart() { Hangolas() = regi_; }
  MindenZarastMegtart(MindenZarastMegtart const&) = delete;
  MindenZarastMegtart& operator=(MindenZarastMegtart const&) = delete;

 private:
  OrzesHangolas const regi_ = Hangolas();
};

TEST(KulonbsegTest, RandomSchemas) { VeletlenSemak(7, 1500); }

TEST(KulonbsegTest, RandomSchemasKeepingEveryClosure) {
  for (bool felbeHagy : {false, true}) {
    SCOPED_TRACE(felbeHagy);
    MindenZarastMegtart const minden(felbeHagy);
    VeletlenSemak(8, 1500);
  }
}

// Tableaux beyond the size the report shows, with composite left sides:
// the chase stops at the first row of `a` and finds the first such row by
// closures, which must name the same row as the literal chase.
TEST(KulonbsegTest, RandomLargeTableaux) {
  std::mt19937_64 g(13);
  auto egy = [&](int n) {
    return static_cast<int>(g() % static_cast<unsigned>(n));
  };
  int vesztesegmentes = 0;
  for (int i = 0; i < 60; ++i) {
    int const n = 25 + egy(20);
    int const m = 20 + egy(16);
    std::string s;
    // Overlapping windows round a ring of names, so that most names are
    // covered, and a varying number of dependencies between near names.
    for (int r = 0; r < m; ++r) {
      int const eleje = r * n / m;
      std::string sor = "a" + std::to_string(eleje);
      for (int t = n / m + 1 + egy(2); t > 0; --t)
        sor += ",a" + std::to_string((eleje + t) % n);
      s += sor + "\n";
    }
    s += "\n";
    // a_x -> a_(x+1) for most x, some with a near name added on the left,
    // so that the row of `a` needs the whole ring or is just out of reach.
    int const hiany = egy(3);
    for (int x = 0; x < n; ++x) {
      if (egy(n) < hiany) continue;
      std::string bal = "a" + std::to_string(x);
      if (egy(4) == 0) bal += ",a" + std::to_string((x + n - 1) % n);
      s += bal + "->a" + std::to_string((x + 1) % n) + "\n";
    }
    std::istringstream be(s);
    Elemzo const e(be);
    Jelentes const j = JelentesKeszit(e, true, Hangolas());
    ASSERT_NO_FATAL_FAILURE(OsszekapcsolastOsszevet(e, j)) << s;
    vesztesegmentes += j.osszekapcsolas.vesztesegmentes;
  }
  EXPECT_GT(vesztesegmentes, 10);
  EXPECT_LT(vesztesegmentes, 50);
}

struct CsaladEset {
  char const* nev;
  std::string bemenet;
};

class CsaladTest : public ::testing::TestWithParam<CsaladEset> {};

TEST_P(CsaladTest, AgreesWithReference) {
  Osszevet(GetParam().bemenet, nullptr);
}

TEST_P(CsaladTest, AgreesWithReferenceKeepingEveryClosure) {
  for (bool felbeHagy : {false, true}) {
    SCOPED_TRACE(felbeHagy);
    MindenZarastMegtart const minden(felbeHagy);
    Osszevet(GetParam().bemenet, nullptr);
  }
}

std::vector<CsaladEset> CsaladEsetek() {
  std::vector<CsaladEset> esetek;
  for (int n : {2, 3, 5, 12}) {
    esetek.push_back({"cycle", Ciklus(n, false)});
    esetek.push_back({"cycleBackwards", Ciklus(n, true)});
  }
  esetek.push_back({"chain", Lanc(24, 60, 6, false)});
  esetek.push_back({"chainBroken", Lanc(24, 60, 6, true)});
  esetek.push_back({"chainOtherSeed", Lanc(30, 90, 5, false, 9)});
  esetek.push_back({"chainBeyondTableau", Lanc(40, 100, 8, false)});
  // The first component's closure is every name, yet no other row agrees
  // with it on a0: lossy, beyond the size of a shown tableau.
  std::string szeles;
  for (int i = 0; i < 35; ++i) szeles += (i ? ",a" : "a") + std::to_string(i);
  esetek.push_back({"closureIsNotEnough", szeles + "\nc\n\na0->c\n"});
  esetek.push_back({"chainPairs", LancB(2, 24, 60, 6, false, false)});
  esetek.push_back({"chainPairsBackwards", LancB(2, 24, 60, 6, true, false)});
  esetek.push_back({"chainPairsBroken", LancB(2, 30, 90, 5, false, true)});
  esetek.push_back({"chainTriples", LancB(3, 30, 90, 5, false, false)});
  esetek.push_back({"chainTriplesBackwards", LancB(3, 36, 80, 6, true, false)});
  // One component seen with Z ∩ R = {A, B} (whose closure holds C) and
  // later with {A} alone (whose closure does not): a closure kept for one
  // start must not serve another, not even a smaller one.
  esetek.push_back(
      {"closureOfASmallerStart", "A,B,C\nD,A\nE,B\n\nA,B->C\nD,E->C\nD->C\n"});
  // The closure of {A} is {A}; that of {A, B} holds C as well. A closure
  // kept for {A} must not answer for {A, B}, which holds that start.
  esetek.push_back(
      {"closureOfALargerStart", "A,C\nA,B,C\nB,D\n\nA->D\nA,B->C\nA,B->D\n"});
  // A -> B is kept through D; the Z of its test then answers A -> C, with
  // the same left side, which it does not hold: lost.
  esetek.push_back(
      {"keptZOfTheSameLeftSide", "A,D\nD,B\nE,C\n\nA->D\nD->B\nA->B\nA->C\n"});
  // The test of A,Q -> Y stops its closure in the first component at Y,
  // before W: a Z kept from it must be finished first, or A,Q -> W, with
  // the same left side, looks lost.
  esetek.push_back({"keptZAfterAClosureStoppedAtY",
                    "A,Y,W\nQ,E\n\nA->Y\nY->W\nA,Q->Y\nA,Q->W\n"});
  esetek.push_back({"local", Helyi(8, 150)});
  esetek.push_back({"wide", Szeles(40)});
  esetek.push_back(
      {"textbookRing", "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n"});
  esetek.push_back({"textbookLost", "A,B\nA,C\n\nA->B\nB->C\n"});
  esetek.push_back({"textbookInside", "A,B,C\nC,D\n\nA->B\nB->C\nC->D\n"});
  esetek.push_back({"textbookCityZip",
                    "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n"});
  return esetek;
}

INSTANTIATE_TEST_SUITE_P(Families, CsaladTest,
                         ::testing::ValuesIn(CsaladEsetek()),
                         [](auto const& i) {
                           return std::string(i.param.nev) +
                                  std::to_string(i.index);
                         });

}  // namespace
