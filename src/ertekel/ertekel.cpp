// The grader's driver: fuggorzo-ertekel [OPTIONS] EXERCISE ANSWER.

#include <cstddef>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "belepes.h"
#include "bemenet.h"
#include "elemzo.h"
#include "ertekeles.h"
#include "ertekelesblokk.h"
#include "ertekelesjson.h"
#include "feladat.h"
#include "jeloles.h"
#include "masolatrajzolo.h"
#include "megjelenites.h"
#include "memoria.h"
#include "pontozas.h"
#include "szerkeszto.h"
#include "szovegrajzolo.h"
#include "valasz.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTeljes = 0;
constexpr int kNemTeljes = 1;
constexpr int kBaj = 2;

int Baj(std::string const& uzenet) {
  std::cerr << "fuggorzo-ertekel: " << uzenet << '\n';
  return kBaj;
}

enum class Jeloles { kFajl, kTankonyv, kAuto };
enum class Kimenet { kSzoveg, kMarkdown, kLatex, kJson };

struct Beallitas {
  Kimenet kimenet = Kimenet::kSzoveg;
  Nyelv nyelv = Nyelv::kMagyar;
  Jeloles jeloles = Jeloles::kAuto;
  std::optional<std::string> pontozas;  // --rubric
  std::vector<std::string> fajlok;      // EXERCISE, ANSWER
  bool sugo = false;
  bool verzio = false;
};

std::string Sugo() {
  return "Usage: fuggorzo-ertekel [OPTIONS] EXERCISE ANSWER\n"
         "Grades a student's ANSWER to EXERCISE on its meaning: the keys, a\n"
         "cover, closures, a decomposition and its properties, normal "
         "forms,\n"
         "the lost dependencies, a 3NF or BCNF decomposition, each part "
         "judged\n"
         "by its criteria, each fault shown with its witness (a closure's\n"
         "steps, two rows, the chase's tableau, a violation). Writes the\n"
         "grading to standard output; either file may be - for standard "
         "input.\n"
         "\n"
         "  --notation file|textbook|auto\n"
         "                          how EXERCISE is written (default auto: "
         "textbook\n"
         "                          when it has one of → ⟶ ↔ ⟷ ∅ { } ( ) = "
         "--> <->\n"
         "                          or spaces at ->, else the input format)\n"
         "  --rubric FILE           the points of each criterion and what "
         "each\n"
         "                          fault takes off (default: 1 point each, "
         "a fault\n"
         "                          takes all of it; the parts the answer "
         "holds)\n"
         "  --output text|markdown|latex|json\n"
         "                          what the grading is written as (default "
         "text)\n"
         "  --json                  the grading as one JSON document "
         "(--output json)\n"
         "  --lang hu|en            the language of the grading's text "
         "(default hu)\n"
         "  -h, --help              this help\n"
         "  --version               the version\n"
         "\n"
         "Exit status: 0 full marks, 1 fewer points, 2 trouble (a usage "
         "error, a\n"
         "file that cannot be read, an exercise, answer or rubric that "
         "cannot\n"
         "be read: FILE:LINE:COLUMN: why, on standard error).\n"
         "See docs/grading.md for the answer's notation, the criteria and "
         "the\n"
         "rubric.\n";
}

bool Ertek(std::string const& nev, std::string const& e, Beallitas& b) {
  if (nev == "--lang" && (e == "hu" || e == "en")) {
    b.nyelv = e == "hu" ? Nyelv::kMagyar : Nyelv::kAngol;
  } else if (nev == "--notation" &&
             (e == "file" || e == "textbook" || e == "auto")) {
    b.jeloles = e == "file"       ? Jeloles::kFajl
                : e == "textbook" ? Jeloles::kTankonyv
                                  : Jeloles::kAuto;
  } else if (nev == "--output" &&
             (e == "text" || e == "markdown" || e == "latex" || e == "json")) {
    b.kimenet = e == "text"       ? Kimenet::kSzoveg
                : e == "markdown" ? Kimenet::kMarkdown
                : e == "latex"    ? Kimenet::kLatex
                                  : Kimenet::kJson;
  } else if (nev == "--rubric") {
    b.pontozas = e;
  } else {
    return false;
  }
  return true;
}

char const* ErtekLeiras(std::string const& nev) {
  return nev == "--lang"       ? "hu or en"
         : nev == "--notation" ? "file, textbook or auto"
                               : "text, markdown, latex or json";
}

bool Kapcsolo(std::string const& nev, Beallitas& b) {
  if (nev == "--json")
    b.kimenet = Kimenet::kJson;
  else if (nev == "-h" || nev == "--help")
    b.sugo = true;
  else if (nev == "--version")
    b.verzio = true;
  else
    return false;
  return true;
}

// Options take their value as the next argument or after "="; "--" ends
// them. False with a one-line message on a usage error.
bool Elemez(std::vector<std::string> const& args, Beallitas& b,
            std::string& hiba) {
  bool opciok = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string const& a = args[i];
    if (opciok && a == "--") {
      opciok = false;
      continue;
    }
    if (!opciok || a.size() < 2 || a[0] != '-') {
      b.fajlok.push_back(a);
      continue;
    }
    std::size_t const egyenlo = a.find('=');
    std::string const nev = a.substr(0, egyenlo);
    if (egyenlo == std::string::npos && Kapcsolo(nev, b)) continue;
    if (nev != "--lang" && nev != "--notation" && nev != "--output" &&
        nev != "--rubric") {
      hiba = Kapcsolo(nev, b) ? "option '" + nev + "' takes no value"
                              : "unknown option '" + nev + "'";
      return false;
    }
    std::string ertek;
    if (egyenlo != std::string::npos) {
      ertek = a.substr(egyenlo + 1);
    } else if (i + 1 < args.size()) {
      ertek = args[++i];
    } else {
      hiba = "option '" + nev + "' needs a value";
      return false;
    }
    if (!Ertek(nev, ertek, b)) {
      hiba = "invalid value '";
      hiba += ertek;
      hiba += "' for '";
      hiba += nev;
      hiba += "' (";
      hiba += ErtekLeiras(nev);
      hiba += ")";
      return false;
    }
  }
  return true;
}

// The file names the grading needs, once options are read: two, and
// standard input for one of them at most.
bool FajlokRendben(Beallitas const& b, std::string& hiba) {
  if (b.fajlok.size() > 2) {
    hiba =
        "only EXERCISE and ANSWER may be given, got also '" + b.fajlok[2] + "'";
    return false;
  }
  if (b.fajlok.size() < 2) {
    hiba = b.fajlok.empty() ? "EXERCISE and ANSWER are missing"
                            : "ANSWER is missing";
    return false;
  }
  int szabvany = b.fajlok[0] == "-" ? 1 : 0;
  szabvany += b.fajlok[1] == "-" ? 1 : 0;
  if (b.pontozas && *b.pontozas == "-") ++szabvany;
  if (szabvany > 1) {
    hiba = "standard input (-) can be only one of the files";
    return false;
  }
  return true;
}

// Paths arrive as UTF-8 on Windows (from the UTF-16 command line) and as
// the system's bytes elsewhere.
fs::path Ut(std::string const& s) {
#ifdef _WIN32
  return fs::u8path(s);
#else
  return fs::path(s);
#endif
}

// The whole of a file (or of standard input for "-"); false with a
// message when it cannot be read.
bool Beolvas(std::string const& nev, std::string& szoveg, std::string& hiba) {
  std::unique_ptr<Bemenet> be = nev == "-" ? std::make_unique<Bemenet>()
                                           : std::make_unique<Bemenet>(Ut(nev));
  switch (be->Nyitas()) {
    case Bemenet::Allapot::kKonyvtar:
      hiba = "'" + nev + "' is a directory";
      return false;
    case Bemenet::Allapot::kNemNyithato:
      hiba = "cannot open '" + nev + "'";
      return false;
    case Bemenet::Allapot::kNyitva:
      break;
  }
  std::istream& f = be->Folyam();
  char puffer[65536];
  while (!std::istream::traits_type::eq_int_type(
      f.peek(), std::istream::traits_type::eof())) {
    f.read(puffer, sizeof puffer);
    szoveg.append(puffer, static_cast<std::size_t>(f.gcount()));
  }
  if (f.bad()) {
    hiba = "cannot read " +
           (nev == "-" ? std::string("standard input") : "'" + nev + "'");
    return false;
  }
  return true;
}

std::string Hely(std::string const& nev, JelolesHiba const& h) {
  return (nev == "-" ? std::string("standard input") : nev) + ":" +
         std::to_string(h.sor) + ":" + std::to_string(h.oszlop) + ": " +
         h.uzenet;
}

// The rubric of --rubric, or the default; false with a message.
bool PontozasOlvas(Beallitas const& b, Pontozas& p, std::string& hiba) {
  if (!b.pontozas) {
    p = AlapPontozas();
    return true;
  }
  std::string szoveg;
  if (!Beolvas(*b.pontozas, szoveg, hiba)) return false;
  PontozasEredmeny r = PontozastOlvas(szoveg);
  if (!r.pontozas) {
    hiba = Hely(*b.pontozas, r.hiba);
    return false;
  }
  p = std::move(*r.pontozas);
  return true;
}

// The grading, written as asked, on the exercise's names by id.
void Kiir(Beallitas const& b, Ertekeles const& e,
          std::vector<std::string> const& nevek) {
  if (b.kimenet == Kimenet::kJson) {
    ErtekelesJsontIr(std::cout, e, nevek);
    return;
  }
  std::unique_ptr<Rajzolo> rajzolo =
      b.kimenet == Kimenet::kSzoveg
          ? std::make_unique<SzovegRajzolo>(std::cout)
          : MasolatRajzolo(b.kimenet == Kimenet::kMarkdown
                               ? MasolatForma::kMarkdown
                               : MasolatForma::kLatex,
                           std::cout);
  Szerkeszto sz(*rajzolo, b.nyelv);
  for (std::string const& n : nevek)
    sz.nevtar().nevek.push_back(Megjelenites(n));
  ErtekelesBlokkok(sz, e);
  sz.Vege();
}

// The exercise as a problem (in the input format, and how a textbook
// exercise was read), the rubric and the answer, each read before
// anything is written (the teacher's files first); then the grading.
int Ertekelj(Beallitas const& b) {
  std::string const& feladatNev = b.fajlok[0];
  std::string const& valaszNev = b.fajlok[1];
  std::string szoveg;
  std::string hiba;
  if (!Beolvas(feladatNev, szoveg, hiba)) return Baj(hiba);
  std::optional<JelolesOlvasat> olvasat;
  if (b.jeloles == Jeloles::kTankonyv ||
      (b.jeloles == Jeloles::kAuto && TankonyviJelolesnek(szoveg))) {
    JelolesEredmeny r = JelolestOlvas(szoveg);
    if (!r.olvasat) return Baj(Hely(feladatNev, r.hiba));
    olvasat = std::move(r.olvasat);
    szoveg = olvasat->fajl;
  }
  std::istringstream fajl(szoveg);
  Elemzo const elemzo(fajl);
  if (elemzo.OlvasasiHiba()) return Baj("cannot read '" + feladatNev + "'");
  std::vector<std::string> const* sorrend =
      olvasat && !olvasat->sema.empty() ? &olvasat->sema : nullptr;
  // The lines of a textbook exercise's translation are not the
  // exercise's, which the student reads: its dependencies go by their
  // sides alone.
  Feladat const feladat(elemzo.Felbontas(), elemzo.Fuggosegek(),
                        olvasat ? nullptr : &elemzo.KomponensSorok(),
                        olvasat ? nullptr : &elemzo.FuggosegSorok(), sorrend);
  std::vector<std::string> nevek;
  nevek.reserve(static_cast<std::size_t>(feladat.NevDb()));
  for (int a = 0; a < feladat.NevDb(); ++a) nevek.emplace_back(feladat.Nev(a));
  Pontozas pontozas;
  if (!PontozasOlvas(b, pontozas, hiba)) return Baj(hiba);
  std::string valaszSzoveg;
  if (!Beolvas(valaszNev, valaszSzoveg, hiba)) return Baj(hiba);
  ValaszEredmeny v = ValasztOlvas(valaszSzoveg, nevek);
  if (!v.valasz) return Baj(Hely(valaszNev, v.hiba));
  std::vector<std::string> komponensNevek;
  if (olvasat) komponensNevek = olvasat->komponensNevek;
  Ertekeles const e =
      Ertekel(ErtekelesFeladat{feladat, komponensNevek}, *v.valasz, pontozas);
  Kiir(b, e, nevek);
  if (!std::cout.flush()) return Baj("cannot write to standard output");
  // Full marks: a sum of rubric values may miss the maximum by a rounding.
  return e.pont >= e.maxPont - 1e-9 ? kTeljes : kNemTeljes;
}

int Fut(std::vector<std::string> const& args) {
  MemoriaHangolas();
  std::ios::sync_with_stdio(false);
  Beallitas b;
  std::string hiba;
  if (!Elemez(args, b, hiba)) return Baj(hiba + " (see --help)");
  if (b.sugo || b.verzio) {
    std::cout << (b.sugo
                      ? Sugo()
                      : std::string("fuggorzo-ertekel " FUGGORZO_VERZIO "\n"));
    if (!std::cout.flush()) return Baj("cannot write to standard output");
    return kTeljes;
  }
  if (!FajlokRendben(b, hiba)) return Baj(hiba + " (see --help)");
  return Ertekelj(b);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t* argv[]) { return Belepes(argc, argv, Fut); }
#else
int main(int argc, char* argv[]) { return Belepes(argc, argv, Fut); }
#endif
