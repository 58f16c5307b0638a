#include "fuggorzo_web.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "blokkjson.h"
#include "dokumentum.h"
#include "elemzo.h"
#include "epito.h"
#include "ertekelo.h"
#include "feladatlap.h"
#include "javitas.h"
#include "jelentes.h"
#include "jeloles.h"
#include "jsoniro.h"
#include "masolatrajzolo.h"
#include "nevlista.h"
#include "oldaliro.h"
#include "profil.h"
#include "szovegiro.h"

namespace {

// The results of the last run, kept for the caller to copy out.
std::string eredmenyek[11];

std::string& Eredmeny(int melyik) {
  return eredmenyek[static_cast<std::size_t>(melyik)];
}

// Hands one report to two writers, so that it is made once.
class Ketfele : public JelentesFogado {
 public:
  Ketfele(JelentesFogado& egyik, JelentesFogado& masik)
      : egyik_(egyik), masik_(masik) {}
  void Eleje(Jelentes const& j) override {
    egyik_.Eleje(j);
    masik_.Eleje(j);
  }
  void Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) override {
    egyik_.Fuggoseg(j, f);
    masik_.Fuggoseg(j, f);
  }
  void Vege(Jelentes const& j) override {
    egyik_.Vege(j);
    masik_.Vege(j);
  }

 private:
  JelentesFogado& egyik_;
  JelentesFogado& masik_;
};

// Takes a report and shows it nowhere, when only its result is wanted.
class Sehova : public JelentesFogado {
 public:
  void Eleje(Jelentes const& /*j*/) override {}
  void Fuggoseg(Jelentes const& /*j*/,
                Jelentes::Fuggoseg const& /*f*/) override {}
  void Vege(Jelentes const& /*j*/) override {}
};

Nyelv Nyelve(int angol) { return angol ? Nyelv::kAngol : Nyelv::kMagyar; }

std::string_view Bajtok(char const* bemenet, int n) {
  return {bemenet, static_cast<std::size_t>(n)};
}

// The last exercise fw_jelol read, with its translation into the input
// format. The worker hands the translation to the next calls as bytes; a
// report on exactly those bytes speaks in the exercise's names and carries
// its reading, one on any other input (edited, or in the input format from
// the start) speaks in R1, R2, ...
std::optional<JelolesOlvasat> utolsoOlvasat;

// The exercise fw_jelol read last, when `bemenet` is its translation.
JelolesOlvasat const* Olvasata(char const* bemenet, int n) {
  if (utolsoOlvasat && utolsoOlvasat->fajl == Bajtok(bemenet, n))
    return &*utolsoOlvasat;
  return nullptr;
}

// How the report names the input's components and orders its names.
Megnevezes Megnevezese(char const* bemenet, int n) {
  JelolesOlvasat const* o = Olvasata(bemenet, n);
  if (!o) return {};
  return {o->sema, o->komponensNevek};
}

// Reads the input, echoing it into `kimenet` as the output file begins.
std::optional<Elemzo> Olvas(char const* bemenet, int n,
                            std::ostringstream& kimenet) {
  for (std::string& e : eredmenyek) e.clear();
  std::istringstream be{std::string(Bajtok(bemenet, n))};
  std::optional<Elemzo> elemzo(std::in_place, be, kimenet);
  if (elemzo->OlvasasiHiba()) return std::nullopt;
  return elemzo;
}

std::string HibaJson(JelolesHiba const& h) {
  return "{\"line\": " + std::to_string(h.sor) +
         ", \"column\": " + std::to_string(h.oszlop) +
         ", \"message\": " + JsonSzoveg(h.uzenet) + "}";
}

// Which input of a grading could not be read, where and why.
std::string ErtekelesHibaJson(ErtekeloHiba const& h) {
  char const* const bemenet =
      h.bemenet == ErtekeloHiba::Bemenet::kFeladat  ? "exercise"
      : h.bemenet == ErtekeloHiba::Bemenet::kValasz ? "answer"
                                                    : "rubric";
  return std::string("{\"input\": \"") + bemenet +
         "\", \"line\": " + std::to_string(h.sor) +
         ", \"column\": " + std::to_string(h.oszlop) +
         ", \"message\": " + JsonSzoveg(h.uzenet) + "}";
}

// Gathers a document's blocks as the page draws them, and the names and
// components they refer to by id, as shown.
class NevesBlokkok final : public Rajzolo {
 public:
  void Blokkot(Blokk const& b, Nevtar const& n) override {
    blokkok_.Blokkot(b, n);
    if (n.nevek.size() != nevtar_.nevek.size() ||
        n.komponensek.size() != nevtar_.komponensek.size())
      nevtar_ = n;
  }
  std::string Blokkok() { return blokkok_.Kivesz(); }
  Nevtar const& Nevei() const { return nevtar_; }

 private:
  BlokkJson blokkok_;
  Nevtar nevtar_;
};

std::string JsonLista(std::vector<std::string> const& l) {
  std::string s = "[";
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i > 0) s += ", ";
    s += JsonSzoveg(l[i]);
  }
  return s + "]";
}

// The seed as fuggorzo-feladat --seed reads it: a decimal of at most 18
// digits, nothing else.
std::optional<std::uint64_t> Mag(std::string_view s) {
  if (s.empty() || s.size() > 18) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

FelbontasProfil& Felbontasa(Profil& p) {
  if (!p.felbontas) p.felbontas.emplace();
  return *p.felbontas;
}

// The profile of fw_feladat's choices, as the program's options make it;
// nullopt when the normal form is none.
std::optional<Profil> Profilja(int nevek, int kulcsok, int normalforma,
                               int komponensek, int vesztesegmentes, int orzo) {
  static constexpr NormalForma kFormak[] = {
      NormalForma::k1NF, NormalForma::k2NF, NormalForma::k3NF,
      NormalForma::kBCNF};
  if (normalforma > 3) return std::nullopt;
  Profil p;
  if (nevek >= 0) p.nevDb = nevek;
  if (kulcsok >= 0) p.kulcsDb = kulcsok;
  if (normalforma >= 0)
    p.normalForma = kFormak[static_cast<std::size_t>(normalforma)];
  if (komponensek >= 0) Felbontasa(p).komponensDb = komponensek;
  if (vesztesegmentes >= 0)
    Felbontasa(p).vesztesegmentes = vesztesegmentes != 0;
  if (orzo >= 0) Felbontasa(p).fuggosegorzo = orzo != 0;
  return p;
}

// The exercise as the page takes it: the texts the program writes, the
// sheet's and the worked solution's blocks.
std::string FeladatJson(Feladatlap const& l, Nyelv nyelv) {
  NevesBlokkok lap;
  LapotRajzol(lap, l, 1, nyelv);
  NevesBlokkok megoldas;
  MegoldastRajzol(megoldas, l, nyelv);
  std::string s = "{\"notation\": " + JsonSzoveg(l.jeloles);
  s += ", \"problem\": " + JsonSzoveg(l.olvasat.fajl);
  s += ", \"answer\": " + JsonSzoveg(KulcsSzovege(l, nyelv));
  s += ", \"names\": " + JsonLista(megoldas.Nevei().nevek);
  s += ", \"component_names\": " + JsonLista(megoldas.Nevei().komponensek);
  s += ", \"sheet\": " + lap.Blokkok();
  s += ", \"solution\": " + megoldas.Blokkok();
  return s + "}\n";
}

}  // namespace

extern "C" {

int fw_jelol(char const* bemenet, int n, int jeloles, int angol) {
  for (std::string& e : eredmenyek) e.clear();
  utolsoOlvasat.reset();
  std::string_view const szoveg = Bajtok(bemenet, n);
  bool const tankonyv =
      jeloles == kFwJelolesTankonyv ||
      (jeloles == kFwJelolesAuto && TankonyviJelolesnek(szoveg));
  if (!tankonyv) return 0;
  JelolesEredmeny e = JelolestOlvas(szoveg);
  if (!e.olvasat) {
    Eredmeny(kFwOlvasat) = HibaJson(e.hiba);
    return 2;
  }
  Eredmeny(kFwOlvasat) = OlvasatJsonja(*e.olvasat, Nyelve(angol));
  Eredmeny(kFwFajl) = e.olvasat->fajl;
  utolsoOlvasat = std::move(e.olvasat);
  return 1;
}

int fw_kimenet(char const* bemenet, int n) {
  std::ostringstream kimenet;
  std::optional<Elemzo> const elemzo = Olvas(bemenet, n, kimenet);
  if (!elemzo) return 2;
  KimenetVege(kimenet, [&elemzo] { return elemzo->FuggOrzo(); });
  Eredmeny(kFwKimenet) = std::move(kimenet).str();
  return 0;
}

}  // extern "C"

namespace {

// The run fw_elemez and fw_lezaras make: with the closures `lezarasok`
// (names the input holds) shown as well.
int Elemez(char const* bemenet, int n, int angol,
           LezarasKeres const& lezarasok) {
  std::ostringstream kimenet;
  std::optional<Elemzo> const elemzo = Olvas(bemenet, n, kimenet);
  if (!elemzo) return 2;
  std::ostringstream json;
  std::ostringstream szoveg;
  std::ostringstream oldal;
  // The JSON report is the one fuggorzo-magyaraz --json writes for the
  // same input: on an exercise's translation, with its reading.
  JelolesOlvasat const* olvasat = Olvasata(bemenet, n);
  JsonIro jsonIro(json, std::nullopt, JsonValtozat{2, false},
                  olvasat ? std::optional<std::string>(
                                OlvasatJsonja(*olvasat, Nyelve(angol)))
                          : std::nullopt);
  OldalIro oldalIro(oldal, szoveg, Nyelve(angol), std::nullopt);
  Ketfele mindketto(jsonIro, oldalIro);
  // The report's verdict is the one the output file ends with. Both
  // documents give kept dependencies their short derivations, and keys and
  // normal forms within the report program's default budget.
  JelentesKeres keres;
  keres.vizsga = VizsgaKeret{};
  keres.megnevezes = Megnevezese(bemenet, n);
  KimenetVege(kimenet, [&] {
    return JelentesKeszit(*elemzo, false, mindketto, {}, keres, lezarasok)
        .megorzott;
  });
  Eredmeny(kFwKimenet) = std::move(kimenet).str();
  Eredmeny(kFwJson) = std::move(json).str();
  Eredmeny(kFwSzoveg) = std::move(szoveg).str();
  Eredmeny(kFwOldal) = std::move(oldal).str();
  return 0;
}

}  // namespace

extern "C" {

int fw_elemez(char const* bemenet, int n, int angol) {
  return Elemez(bemenet, n, angol, {});
}

int fw_lezaras(char const* bemenet, int n, char const* x, int xn, int angol) {
  for (std::string& e : eredmenyek) e.clear();
  std::istringstream be{std::string(Bajtok(bemenet, n))};
  Elemzo const elemzo(be);
  if (elemzo.OlvasasiHiba()) return 2;
  std::string_view const szoveg = Bajtok(x, xn);
  JelolesOlvasat const* olvasat = Olvasata(bemenet, n);
  std::string ismeretlen;
  std::optional<std::vector<std::string>> nevek =
      olvasat ? TankonyviNevlista(szoveg, *olvasat, ismeretlen)
              : FajlNevlista(szoveg);
  // The empty name is a name too: whether one is unknown is not whether
  // `ismeretlen` is empty.
  std::optional<std::string> i;
  if (nevek) i = IsmeretlenNev(elemzo, {*nevek});
  if (i) ismeretlen = *i;
  if (!nevek || i) {
    Eredmeny(kFwLezarasHiba) = ismeretlen;
    return 3;
  }
  return Elemez(bemenet, n, angol, {std::move(*nevek)});
}

int fw_javitva(char const* bemenet, int n) {
  for (std::string& e : eredmenyek) e.clear();
  std::istringstream be{std::string(Bajtok(bemenet, n))};
  Elemzo const elemzo(be);
  if (elemzo.OlvasasiHiba()) return 2;
  // Only the lost dependencies are asked about, and none of them shown;
  // named as fw_elemez names them, so that the names come in its order.
  Sehova sehova;
  JelentesKeres keres;
  keres.megnevezes = Megnevezese(bemenet, n);
  Jelentes const j = JelentesKeszit(elemzo, true, sehova, {}, keres);
  Eredmeny(kFwJavitott) =
      JavitottBemenet(Bajtok(bemenet, n), elemzo.KomponensVege(), j);
  return 0;
}

int fw_csere(char const* bemenet, int n, int melyik) {
  for (std::string& e : eredmenyek) e.clear();
  std::istringstream be{std::string(Bajtok(bemenet, n))};
  Elemzo const elemzo(be);
  if (elemzo.OlvasasiHiba()) return 2;
  if (melyik != kFwSzintezis && melyik != kFwBcnf) return 3;
  // The report as fw_elemez makes it, so that the repair is the one the
  // page shows; no derivations, which the repairs do not need.
  Sehova sehova;
  JelentesKeres keres;
  keres.rovid = false;
  keres.vizsga = VizsgaKeret{};
  keres.megnevezes = Megnevezese(bemenet, n);
  Jelentes const j = JelentesKeszit(elemzo, false, sehova, {}, keres);
  if (!j.javitasok) return 3;
  std::optional<Ellenorzott> const& e =
      melyik == kFwSzintezis ? j.javitasok->szintezis : j.javitasok->bcnf;
  if (!e) return 3;
  Eredmeny(kFwJavitott) =
      KicsereltBemenet(Bajtok(bemenet, n), elemzo.KomponensVege(), j.nevek,
                       e->ajanlat.komponensek);
  return 0;
}

int fw_masolat(char const* bemenet, int n, int angol, int forma) {
  for (std::string& e : eredmenyek) e.clear();
  if (forma != kFwMarkdown && forma != kFwLatex) return 3;
  std::istringstream be{std::string(Bajtok(bemenet, n))};
  Elemzo const elemzo(be);
  if (elemzo.OlvasasiHiba()) return 2;
  std::ostringstream ki;
  std::unique_ptr<Rajzolo> const rajzolo = MasolatRajzolo(
      forma == kFwMarkdown ? MasolatForma::kMarkdown : MasolatForma::kLatex,
      ki);
  // The command line's report: short derivations, keys and normal forms
  // within its default budget.
  DokumentumEpito epito(*rajzolo, Nyelve(angol), std::nullopt, false,
                        Olvasata(bemenet, n));
  JelentesKeres keres;
  keres.vizsga = VizsgaKeret{};
  keres.megnevezes = Megnevezese(bemenet, n);
  JelentesKeszit(elemzo, false, epito, {}, keres);
  Eredmeny(kFwMasolat) = std::move(ki).str();
  return 0;
}

int fw_ertekel(char const* feladat, int n, char const* valasz, int vn,
               int jeloles, int angol) {
  for (std::string& e : eredmenyek) e.clear();
  ErtekeloBeallitas b;
  b.kimenet = ErtekeloKimenet::kOldal;
  b.nyelv = Nyelve(angol);
  b.jeloles = jeloles == kFwJelolesTankonyv ? ErtekeloJeloles::kTankonyv
              : jeloles == kFwJelolesAuto   ? ErtekeloJeloles::kAuto
                                            : ErtekeloJeloles::kFajl;
  ErtekeloEredmeny e =
      Ertekelj(Bajtok(feladat, n), std::nullopt, Bajtok(valasz, vn), b);
  Eredmeny(kFwErtekeles) =
      e.hiba ? ErtekelesHibaJson(*e.hiba) : std::move(e.kimenet);
  return e.kod;
}

int fw_feladat(int nevek, int kulcsok, int normalforma, int komponensek,
               int vesztesegmentes, int orzo, char const* mag, int mn,
               int angol) {
  for (std::string& e : eredmenyek) e.clear();
  std::optional<std::uint64_t> const m = Mag(Bajtok(mag, mn));
  std::optional<Profil> const p =
      Profilja(nevek, kulcsok, normalforma, komponensek, vesztesegmentes, orzo);
  if (!m || !p) return 2;
  Feladatlapok f = FeladatlapokatKeszit(*p, *m, 1);
  if (f.lapok.empty()) {
    Eredmeny(kFwFeladat) = "{\"reason\": " + JsonSzoveg(f.ok) + "}\n";
    return f.lehetetlen ? 3 : 4;
  }
  Eredmeny(kFwFeladat) = FeladatJson(f.lapok.front(), Nyelve(angol));
  return 0;
}

char const* fw_eredmeny(int melyik) { return Eredmeny(melyik).data(); }

int fw_eredmeny_hossz(int melyik) {
  return static_cast<int>(Eredmeny(melyik).size());
}
}
