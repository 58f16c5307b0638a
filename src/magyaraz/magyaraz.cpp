// The report's driver: fuggorzo-magyaraz [OPTIONS] [INPUT].

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "belepes.h"
#include "bemenet.h"
#include "elemzo.h"
#include "jelentes.h"
#include "jeloles.h"
#include "jsoniro.h"
#include "masolatrajzolo.h"
#include "memoria.h"
#include "nevlista.h"
#include "parancssor.h"
#include "szovegiro.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOrzo = 0;
constexpr int kElveszett = 1;
constexpr int kBaj = 2;

int Baj(std::string const& uzenet) {
  std::cerr << "fuggorzo-magyaraz: " << uzenet << '\n';
  return kBaj;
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

// A failed write (a full disk, a closed pipe) must not pass for success.
int Kiirva(int kilepes) {
  if (!std::cout.flush()) return Baj("cannot write to standard output");
  return kilepes;
}

// The names of each --closure, as the input (`olvasat`: the exercise)
// writes them, into `lezarasok`; false with a message on a name the
// problem lacks, before anything is written.
bool LezarasNevek(MagyarazBeallitas const& b, Elemzo const& elemzo,
                  JelolesOlvasat const* olvasat, LezarasKeres& lezarasok,
                  std::string& hiba) {
  for (std::string const& x : b.lezarasok) {
    std::string ismeretlen;
    std::optional<std::vector<std::string>> nevek =
        olvasat ? TankonyviNevlista(x, *olvasat, ismeretlen) : FajlNevlista(x);
    std::optional<std::string> n;
    if (nevek) n = IsmeretlenNev(elemzo, {*nevek});
    if (!nevek || n) {
      hiba = "unknown name '";
      hiba += n ? *n : ismeretlen;
      hiba += "' in --closure '";
      hiba += x;
      hiba += "'";
      return false;
    }
    lezarasok.push_back(std::move(*nevek));
  }
  return true;
}

// The report on what `be` holds, written to standard output. On a textbook
// exercise (`olvasat`) it speaks in the exercise's own names and order,
// and the text opens with how the exercise was read, which the JSON
// carries as "reading".
int JelentesIr(MagyarazBeallitas const& b, std::istream& be,
               std::string const& nev, JelolesOlvasat const* olvasat) {
  Elemzo const elemzo(be);
  if (elemzo.OlvasasiHiba()) return Baj("cannot read " + nev);
  LezarasKeres lezarasok;
  std::string hiba;
  if (!LezarasNevek(b, elemzo, olvasat, lezarasok, hiba))
    return Baj(hiba + " (see --help)");
  std::unique_ptr<Rajzolo> rajzolo;  // what `iro` writes through
  std::unique_ptr<JelentesFogado> iro;
  // Short derivations and the sweeps' steps are worked out only for a
  // document that shows them.
  JelentesKeres keres =
      b.json ? JelentesKeres{b.format >= 2, b.format == 1 || b.nyom, {}, {}}
             : JelentesKeres{!b.nyom, b.nyom, {}, {}};
  // Keys and normal forms belong to the whole report, in format 2.
  if (!b.csakElveszett && (!b.json || b.format >= 2))
    keres.vizsga = VizsgaKeret{b.keret};
  std::optional<std::string> olvasatJson;
  if (olvasat) {
    keres.megnevezes = {olvasat->sema, olvasat->komponensNevek};
    if (b.json) olvasatJson = OlvasatJsonja(*olvasat, b.nyelv);
  }
  switch (b.kimenet) {
    case Kimenet::kJson:
      iro = std::make_unique<JsonIro>(std::cout, b.kodolas,
                                      JsonValtozat{b.format, b.nyom},
                                      std::move(olvasatJson));
      break;
    case Kimenet::kSzoveg:
      iro = std::make_unique<SzovegIro>(std::cout, b.nyelv, b.kodolas, nullptr,
                                        b.nyom, olvasat);
      break;
    case Kimenet::kMarkdown:
    case Kimenet::kLatex:
      rajzolo = MasolatRajzolo(b.kimenet == Kimenet::kMarkdown
                                   ? MasolatForma::kMarkdown
                                   : MasolatForma::kLatex,
                               std::cout);
      iro = std::make_unique<DokumentumEpito>(*rajzolo, b.nyelv, b.kodolas,
                                              b.nyom, olvasat);
      break;
  }
  Jelentes const j =
      JelentesKeszit(elemzo, b.csakElveszett, *iro, {}, keres, lezarasok);
  bool const jo =
      j.megorzott && (!b.vesztesegStatusz || j.osszekapcsolas.vesztesegmentes);
  return Kiirva(jo ? kOrzo : kElveszett);
}

// The whole input, for the textbook reader; false when a read fails.
bool Egeszet(std::istream& be, std::string& szoveg) {
  char puffer[65536];
  while (!std::istream::traits_type::eq_int_type(
      be.peek(), std::istream::traits_type::eof())) {
    be.read(puffer, sizeof puffer);
    szoveg.append(puffer, static_cast<std::size_t>(be.gcount()));
  }
  return !be.bad();
}

// The report on what `be` holds, read as --notation asks; or, with
// --as-file, the input in the input format.
int Jelent(MagyarazBeallitas const& b, std::istream& be,
           std::string const& nev) {
  if (b.jeloles == Jeloles::kFajl) return JelentesIr(b, be, nev, nullptr);
  std::string szoveg;
  if (!Egeszet(be, szoveg)) return Baj("cannot read " + nev);
  std::optional<JelolesOlvasat> olvasat;
  if (b.jeloles == Jeloles::kTankonyv || TankonyviJelolesnek(szoveg)) {
    JelolesEredmeny e = JelolestOlvas(szoveg);
    if (!e.olvasat)
      return Baj(std::to_string(e.hiba.sor) + ":" +
                 std::to_string(e.hiba.oszlop) + ": " + e.hiba.uzenet);
    olvasat = std::move(e.olvasat);
    szoveg = olvasat->fajl;
  }
  if (b.fajlkent) {
    std::cout << szoveg;
    return Kiirva(kOrzo);
  }
  std::istringstream fajl(szoveg);
  return JelentesIr(b, fajl, nev, olvasat ? &*olvasat : nullptr);
}

// The report on the input file or standard input.
int Jelent(MagyarazBeallitas const& b) {
  if (b.bemenet == "-") {
    Bemenet be;
    return Jelent(b, be.Folyam(), "standard input");
  }
  Bemenet be(Ut(b.bemenet));
  switch (be.Nyitas()) {
    case Bemenet::Allapot::kKonyvtar:
      return Baj("'" + b.bemenet + "' is a directory");
    case Bemenet::Allapot::kNemNyithato:
      return Baj("cannot open '" + b.bemenet + "'");
    case Bemenet::Allapot::kNyitva:
      break;
  }
  return Jelent(b, be.Folyam(), "'" + b.bemenet + "'");
}

int Fut(std::vector<std::string> const& args) {
  MemoriaHangolas();
  std::ios::sync_with_stdio(false);
  MagyarazBeallitas b;
  std::string hiba;
  if (!ParancssorElemez(args, b, hiba)) return Baj(hiba + " (see --help)");
  if (b.sugo) {
    std::cout << Sugo();
    return Kiirva(kOrzo);
  }
  if (b.verzio) {
    std::cout << "fuggorzo-magyaraz " FUGGORZO_VERZIO "\n";
    return Kiirva(kOrzo);
  }
  return Jelent(b);
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t* argv[]) { return Belepes(argc, argv, Fut); }
#else
int main(int argc, char* argv[]) { return Belepes(argc, argv, Fut); }
#endif
