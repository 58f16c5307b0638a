// Fuzz target for the grader: any bytes, up to 4 KB, read as an exercise
// and a student's answer to it, the two apart at the first line "---". The
// exercise is read as textbook notation when it has a mark of it, else in
// the input format; on small budgets, so that a run stays short. An
// answer that cannot be read must name a place in it; one that can is
// judged, and the grading must hold together: a criterion passed has no
// fault and all its points, one failed has a fault, one not decided none
// but "not computed", no score beyond its maximum, every id one of the
// grader's; and it must be written in both languages, as text, Markdown
// and LaTeX, and as JSON.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "elemzo.h"
#include "ertekeles.h"
#include "ertekelesblokk.h"
#include "ertekelesjson.h"
#include "feladat.h"
#include "jeloles.h"
#include "kriteriumok.h"
#include "masolatrajzolo.h"
#include "megjelenites.h"
#include "pontozas.h"
#include "szerkeszto.h"
#include "szovegrajzolo.h"
#include "valasz.h"

namespace {

constexpr std::size_t kLegfeljebb = 4096;

[[noreturn]] void Elteres(char const* mi) {
  std::fprintf(stderr, "grader: %s\n", mi);
  std::abort();
}

// The exercise before the line "---" and the answer after it; the answer
// is empty when there is no such line.
std::pair<std::string, std::string> Szetvag(std::string const& s) {
  std::size_t const i = s.find("\n---\n");
  if (i == std::string::npos) return {s, std::string()};
  return {s.substr(0, i + 1), s.substr(i + 5)};
}

void HibatEllenoriz(std::string_view valasz, JelolesHiba const& h) {
  long long sorok = 1;
  for (char c : valasz) sorok += c == '\n';
  if (h.sor < 1 || h.sor > sorok || h.oszlop < 1 || h.uzenet.empty())
    Elteres("an unreadable answer names no place in it");
}

bool IsmertId(std::string const& id) {
  for (KriteriumLeiras const& k : Kriteriumok())
    if (k.id == id) return true;
  return false;
}

void ErtekelestEllenoriz(Ertekeles const& e) {
  double osszeg = 0, max = 0;
  for (Kriterium const& k : e.kriteriumok) {
    if (!IsmertId(k.id)) Elteres("a criterion the grader does not name");
    if (k.pont < 0 || k.pont > k.maxPont) Elteres("points out of range");
    if (k.teljesult == true && (!k.hibak.empty() || k.pont != k.maxPont))
      Elteres("a criterion passed with a fault or without its points");
    if (k.teljesult == false && k.hibak.empty())
      Elteres("a criterion failed without a fault");
    if (!k.teljesult) {
      if (k.pont != 0) Elteres("points for a criterion not decided");
      for (Hiba const& h : k.hibak)
        if (h.fajta != HibaFajta::kNemSzamolt)
          Elteres("a criterion not decided with a fault found");
    }
    osszeg += k.pont;
    max += k.maxPont;
  }
  if (osszeg != e.pont || max != e.maxPont)
    Elteres("the score is not the sum of the criteria's points");
}

void Kiir(Ertekeles const& e, std::vector<std::string> const& nevek) {
  std::ostringstream ki;
  for (Nyelv nyelv : {Nyelv::kMagyar, Nyelv::kAngol}) {
    SzovegRajzolo szoveg(ki);
    std::unique_ptr<Rajzolo> md = MasolatRajzolo(MasolatForma::kMarkdown, ki);
    std::unique_ptr<Rajzolo> tex = MasolatRajzolo(MasolatForma::kLatex, ki);
    for (Rajzolo* r : {static_cast<Rajzolo*>(&szoveg), md.get(), tex.get()}) {
      Szerkeszto sz(*r, nyelv);
      for (std::string const& n : nevek)
        sz.nevtar().nevek.push_back(Megjelenites(n));
      ErtekelesBlokkok(sz, e);
      sz.Vege();
    }
  }
  ErtekelesJsontIr(ki, e, nevek);
}

void Ertekelj(std::string const& feladatSzoveg, std::string const& valasz) {
  std::string fajl = feladatSzoveg;
  std::optional<JelolesOlvasat> olvasat;
  if (TankonyviJelolesnek(feladatSzoveg)) {
    JelolesEredmeny r = JelolestOlvas(feladatSzoveg);
    if (!r.olvasat) return;
    olvasat = std::move(r.olvasat);
    fajl = olvasat->fajl;
  }
  std::istringstream be(fajl);
  Elemzo const elemzo(be);
  Feladat const feladat(
      elemzo.Felbontas(), elemzo.Fuggosegek(), nullptr, nullptr,
      olvasat && !olvasat->sema.empty() ? &olvasat->sema : nullptr);
  std::vector<std::string> nevek;
  for (int a = 0; a < feladat.NevDb(); ++a) nevek.emplace_back(feladat.Nev(a));
  ValaszEredmeny const v = ValasztOlvas(valasz, nevek);
  if (!v.valasz) {
    HibatEllenoriz(valasz, v.hiba);
    return;
  }
  std::vector<std::string> komponensNevek;
  if (olvasat) komponensNevek = olvasat->komponensNevek;
  VizsgaKeret keret;
  keret.munka = 20000;
  Ertekeles const e = Ertekel(ErtekelesFeladat{feladat, komponensNevek},
                              *v.valasz, AlapPontozas(), keret);
  ErtekelestEllenoriz(e);
  Kiir(e, nevek);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* adat,
                                      std::size_t meret) {
  if (meret > kLegfeljebb) return 0;
  auto const [feladat, valasz] =
      Szetvag(std::string(reinterpret_cast<char const*>(adat), meret));
  Ertekelj(feladat, valasz);
  return 0;
}
