// The exercise setter's driver: fuggorzo-feladat [OPTIONS].

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "belepes.h"
#include "feladatjson.h"
#include "feladatlap.h"
#include "memoria.h"
#include "nyelv.h"
#include "opciosor.h"
#include "profil.h"

#include "kvizblokk.h"
#include "moodleiro.h"

namespace {

// The exit statuses the help text lists; a change here must be made there too.
constexpr int kRendben = 0;
constexpr int kBaj = 2;
constexpr int kLehetetlen = 3;
constexpr int kKifogyott = 4;

// Returns the status it is given, so that a caller can report and leave in one statement.
int Baj(std::string const& uzenet, int kilepes = kBaj) {
  std::cerr << "fuggorzo-feladat: " << uzenet << '\n';
  return kilepes;
}

enum class Kimenet { kSzoveg, kJson, kMarkdown, kLatex, kMoodle };

// The initial values are what a run without options uses, and the help text repeats them as its
// defaults.
struct Beallitas {
  Profil profil;
  std::uint64_t mag = 1;
  int db = 1;
  Nyelv nyelv = Nyelv::kMagyar;
  Kimenet kimenet = Kimenet::kSzoveg;
  Nevezes nevezes = Nevezes::kBetuk;
  bool sugo = false;
  bool verzio = false;
};

std::string Sugo() {
  return "Usage: fuggorzo-feladat [OPTIONS]\n"
         "Sets database design exercises to a profile: each one's sheet (the\n"
         "problem in textbook notation and its questions), its answer key "
         "in\n"
         "fuggorzo-ertekel's notation and its worked solution (the report\n"
         "fuggorzo-magyaraz writes). The same options give the same bytes.\n"
         "\n"
         "The profile (each property optional):\n"
         "  --names N               N names (at most 26)\n"
         "  --dependencies N        N dependencies\n"
         "  --keys N                N candidate keys\n"
         "  --normal-form 1NF|2NF|3NF|BCNF\n"
         "                          the schema's highest normal form\n"
         "  --components N          a decomposition into N components, "
         "and:\n"
         "  --lossless yes|no       whether it is lossless\n"
         "  --preserving yes|no     whether it preserves the dependencies\n"
         "  --lost N                how many dependencies it loses\n"
         "  --unique-cover yes|no   whether the minimal cover is unique\n"
         "  --extraneous yes|no     whether a left side has an extraneous "
         "name\n"
         "  --redundant yes|no      whether a dependency is redundant\n"
         "  --steps-min N, --steps-max N\n"
         "                          the steps of a key's closure (the "
         "difficulty)\n"
         "\n"
         "  --seed N                the seed (default 1)\n"
         "  --count N               N different exercises (default 1)\n"
         "  --lang hu|en            the language (default hu)\n"
         "  --names-as letters|words\n"
         "                          the names: A, B, C, ... (the default), "
         "or words\n"
         "                          of a course in the sheet's language\n"
         "  --output text|json|markdown|latex|moodle\n"
         "                          what is written (default text)\n"
         "  -h, --help              this help\n"
         "  --version               the version\n"
         "\n"
         "Exit status: 0 written, 2 a usage error, 3 no exercise can have "
         "the\n"
         "profile, 4 the generator's budget ran out (the reason on "
         "standard\n"
         "error). See docs/generator.md.\n";
}

// A decimal of at most 18 digits, nothing else.
std::optional<std::uint64_t> Szam(std::string const& s) {
  // With at most 18 digits the result stays below 10^18, so the multiplication below cannot
  // overflow 64 bits. Leading zeros count towards the 18; a sign or a space fails the digit test.
  if (s.empty() || s.size() > 18) return std::nullopt;
  std::uint64_t n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return n;
}

// The bound is checked before the cast, so the value fits an int: 1000000 passes, 1000001 does
// not.
std::optional<int> Egesz(std::string const& s) {
  std::optional<std::uint64_t> n = Szam(s);
  if (!n || *n > 1'000'000) return std::nullopt;
  return static_cast<int>(*n);
}

std::optional<bool> IgenNem(std::string const& s) {
  if (s == "yes") return true;
  if (s == "no") return false;
  return std::nullopt;
}

// Compares with the names FormaNev gives, so there is no second list of spellings to keep in step;
// the match is exact, case included.
std::optional<NormalForma> Forma(std::string const& s) {
  for (NormalForma f : {NormalForma::k1NF, NormalForma::k2NF, NormalForma::k3NF,
                        NormalForma::kBCNF})
    if (s == FormaNev(f)) return f;
  return std::nullopt;
}

std::optional<Kimenet> Kimenete(std::string const& s) {
  if (s == "text") return Kimenet::kSzoveg;
  if (s == "json") return Kimenet::kJson;
  if (s == "markdown") return Kimenet::kMarkdown;
  if (s == "latex") return Kimenet::kLatex;
  if (s == "moodle") return Kimenet::kMoodle;
  return std::nullopt;
}

// Makes the decomposition part of the profile the first time an option needs it and returns the
// same one afterwards. So --components, --lossless, --preserving and --lost may come in any order,
// and just one of them is enough to bring the part into being.
FelbontasProfil& Felbontas(Profil& p) {
  if (!p.felbontas) p.felbontas.emplace();
  return *p.felbontas;
}

// The options of the profile whose value is a count.
bool Darabszam(std::string const& nev, int n, Beallitas& b) {
  // Only --count has a lower bound here: its 0 falls to the last branch and is refused, while a 0
  // for the others is stored as it is.
  Profil& p = b.profil;
  if (nev == "--names")
    p.nevDb = n;
  else if (nev == "--dependencies")
    p.fuggosegDb = n;
  else if (nev == "--keys")
    p.kulcsDb = n;
  else if (nev == "--components")
    Felbontas(p).komponensDb = n;
  else if (nev == "--lost")
    Felbontas(p).elveszettDb = n;
  else if (nev == "--steps-min")
    p.lepesLegalabb = n;
  else if (nev == "--steps-max")
    p.lepesLegfeljebb = n;
  else if (nev == "--count" && n >= 1)
    b.db = n;
  else
    return false;
  return true;
}

// The options of the profile whose value is yes or no.
bool Allitas(std::string const& nev, bool igen, Profil& p) {
  // A "no" is stored as false, which differs from leaving the option out: then the field is not
  // touched.
  if (nev == "--lossless")
    Felbontas(p).vesztesegmentes = igen;
  else if (nev == "--preserving")
    Felbontas(p).fuggosegorzo = igen;
  else if (nev == "--unique-cover")
    p.egyertelmuFedes = igen;
  else if (nev == "--extraneous")
    p.folosBalNev = igen;
  else if (nev == "--redundant")
    p.redundansFugges = igen;
  else
    return false;
  return true;
}

// Tries the value as a count, then as yes or no, and then by the options with values of their own.
// A value that reads as a number is not yet accepted: with --seed 5 the count 5 is found,
// Darabszam does not know --seed, and control goes on to the seed's own branch. A value that suits
// no branch ends in the false at the bottom.
bool Ertek(std::string const& nev, std::string const& e, Beallitas& b) {
  if (std::optional<int> n = Egesz(e)) {
    if (Darabszam(nev, *n, b)) return true;
  }
  if (std::optional<bool> i = IgenNem(e)) {
    if (Allitas(nev, *i, b.profil)) return true;
  }
  if (nev == "--names-as") {
    if (e != "letters" && e != "words") return false;
    b.nevezes = e == "words" ? Nevezes::kSzavak : Nevezes::kBetuk;
    return true;
  }
  if (nev == "--seed") {
    // Read again with Szam because a seed may be larger than the million Egesz allows.
    std::optional<std::uint64_t> n = Szam(e);
    if (n) b.mag = *n;
    return n.has_value();
  }
  if (nev == "--normal-form") {
    // An unknown spelling gives an empty optional, which is stored and also makes the result
    // false.
    b.profil.normalForma = Forma(e);
    return b.profil.normalForma.has_value();
  }
  if (nev == "--lang" && (e == "hu" || e == "en")) {
    b.nyelv = e == "hu" ? Nyelv::kMagyar : Nyelv::kAngol;
    return true;
  }
  if (nev == "--output") {
    std::optional<Kimenet> k = Kimenete(e);
    if (k) b.kimenet = *k;
    return k.has_value();
  }
  return false;
}

// Completes the error message after Ertek has refused a value. The last line serves the seed and
// the counts; --count has its own text because it refuses 0.
char const* ErtekLeiras(std::string const& nev) {
  if (nev == "--lang") return "hu or en";
  if (nev == "--output") return "text, json, markdown, latex or moodle";
  if (nev == "--normal-form") return "1NF, 2NF, 3NF or BCNF";
  if (nev == "--lossless" || nev == "--preserving" || nev == "--unique-cover" ||
      nev == "--extraneous" || nev == "--redundant")
    return "yes or no";
  if (nev == "--count") return "a number from 1";
  if (nev == "--names-as") return "letters or words";
  return "a number";
}

// Must list every option that Ertek or its helpers handle, since this is how the command line
// reader learns that a value belongs to the name.
bool ErtekesOpcio(std::string const& nev) {
  static char const* const kNevek[] = {
      "--names",        "--dependencies", "--keys",       "--normal-form",
      "--components",   "--lossless",     "--preserving", "--lost",
      "--unique-cover", "--extraneous",   "--redundant",  "--steps-min",
      "--steps-max",    "--seed",         "--count",      "--lang",
      "--output",       "--names-as"};
  // The string on the left makes this a comparison of characters, not of pointers.
  return std::any_of(std::begin(kNevek), std::end(kNevek),
                     [&nev](char const* n) { return nev == n; });
}

bool Kapcsolo(std::string const& nev, Beallitas& b) {
  if (nev == "-h" || nev == "--help")
    b.sugo = true;
  else if (nev == "--version")
    b.verzio = true;
  else
    return false;
  return true;
}

// The setter's options, read as every program reads its command line
// (OpcioSor); it reads no file, so it takes no operand.
class Opciok final : public OpcioSor {
 public:
  explicit Opciok(Beallitas& b) : b_(b) {}
  // The leading :: picks the free function, which the member of the same name hides; the same goes
  // for Ertek below.
  bool Kapcsolo(std::string const& nev) override { return ::Kapcsolo(nev, b_); }
  bool Ertekes(std::string const& nev) const override {
    return ErtekesOpcio(nev);
  }
  bool Ertek(std::string const& nev, std::string ertek,
             std::string& leiras) override {
    if (::Ertek(nev, ertek, b_)) return true;
    // The description is filled in only on failure, when the message needs it.
    leiras = ErtekLeiras(nev);
    return false;
  }
  bool Operandus(std::string const& a, std::string& hiba) override {
    hiba = "unexpected argument '" + a + "'; the exercise is made, not read";
    return false;
  }

 private:
  Beallitas& b_;
};

// False with a one-line message on a usage error.
bool Elemez(std::vector<std::string> const& args, Beallitas& b,
            std::string& hiba) {
  // The options are written straight into `b`, so after a failure it may hold some of them and
  // should not be used.
  Opciok opciok(b);
  return OpciokatOlvas(args, opciok, hiba);
}

// What the quiz asks of an exercise, from its answer key: the names in the
// order the sheet declares them, the keys on their positions there.
KvizAdat KvizAdata(Beallitas const& b, Feladatlap const& l, std::size_t i) {
  KvizAdat a;
  // Seed and position from 1 identify the exercise: with seed 7 and i = 2 the name ends in 7/3.
  a.nev =
      "fuggorzo-feladat " + std::to_string(b.mag) + "/" + std::to_string(i + 1);
  // Filled before the keys, because `id` below searches this list.
  a.nevek = l.olvasat.sema;
  a.feladat = l.jeloles;
  // A name's position in the schema: with A, B, C the key A, C becomes 0, 2. A name not in the
  // list would get the list's size, one past the last position, so the keys must use the schema's
  // own names.
  auto const id = [&](std::string const& nev) {
    auto const j = std::find(a.nevek.begin(), a.nevek.end(), nev);
    return static_cast<int>(j - a.nevek.begin());
  };
  // The keys, the normal form and the decomposition are each optional; one that is absent leaves
  // its field in `a` as it was initialised.
  if (l.kulcs.kulcsok)
    for (ValaszHalmaz const& k : *l.kulcs.kulcsok) {
      std::vector<int> ids;
      for (std::string const& nev : k.nevek) ids.push_back(id(nev));
      a.kulcsok.push_back(std::move(ids));
    }
  if (l.generalt.mert.normalForma) a.normalforma = *l.generalt.mert.normalForma;
  if (l.generalt.mert.felbontas)
    a.felbontas =
        KvizAdat::Felbontas{l.generalt.mert.felbontas->vesztesegmentes,
                            l.generalt.mert.felbontas->fuggosegorzo};
  a.megoldas = MegoldasSzovege(l, b.nyelv, LapForma::kMarkdown);
  return a;
}

// One Cloze question per exercise.
void MoodletIr(Beallitas const& b, std::vector<Feladatlap> const& lapok) {
  std::vector<MoodleKerdes> kerdesek;
  kerdesek.reserve(lapok.size());
  // The index is passed along so that each question of a run gets a different name.
  for (std::size_t i = 0; i < lapok.size(); ++i)
    kerdesek.push_back(KvizKerdes(KvizAdata(b, lapok[i], i), b.nyelv));
  MoodleXmltIr(std::cout, kerdesek);
}

int Kiir(Beallitas const& b, std::vector<Feladatlap> const& lapok) {
  switch (b.kimenet) {
    case Kimenet::kJson:
      FeladatJsontIr(std::cout, lapok, b.mag, b.nyelv);
      break;
    case Kimenet::kMoodle:
      MoodletIr(b, lapok);
      break;
    // The three forms for reading share one writer and differ only in the LapForma handed to it.
    case Kimenet::kSzoveg:
    case Kimenet::kMarkdown:
    case Kimenet::kLatex:
      FeladatlapokatIr(std::cout, lapok, b.nyelv,
                       b.kimenet == Kimenet::kSzoveg     ? LapForma::kSzoveg
                       : b.kimenet == Kimenet::kMarkdown ? LapForma::kMarkdown
                                                         : LapForma::kLatex);
      break;
  }
  // Output is buffered, so a full disk or a closed pipe may show only at the flush; without this
  // test a cut-off result would exit with 0.
  if (!std::cout.flush()) return Baj("cannot write to standard output");
  return kRendben;
}

int Fut(std::vector<std::string> const& args) {
  MemoriaHangolas();
  // Has to come before the first output, as the standard promises its effect only then.
  std::ios::sync_with_stdio(false);
  Beallitas b;
  std::string hiba;
  if (!Elemez(args, b, hiba)) return Baj(hiba + " (see --help)");
  // Handled before any exercise is made; if both are asked for, the help wins.
  if (b.sugo || b.verzio) {
    std::cout << (b.sugo
                      ? Sugo()
                      : std::string("fuggorzo-feladat " FUGGORZO_VERZIO "\n"));
    if (!std::cout.flush()) return Baj("cannot write to standard output");
    return kRendben;
  }
  // All the sheets are made before any is written, so the two failures below leave standard output
  // empty.
  Feladatlapok f =
      FeladatlapokatKeszit(b.profil, b.mag, b.db, {}, {b.nevezes, b.nyelv});
  // Tested before the number of sheets, so that an impossible profile exits with 3 and is not
  // taken for a budget that ran out, which is 4.
  if (f.lehetetlen) return Baj("impossible profile: " + f.ok, kLehetetlen);
  // Fewer sheets than asked for is a failure as a whole: those that were made are not written.
  if (static_cast<int>(f.lapok.size()) < b.db) return Baj(f.ok, kKifogyott);
  return Kiir(b, f.lapok);
}

}  // namespace

#ifdef _WIN32
// Windows gives wmain the arguments as UTF-16; a plain main would get them in the process's code
// page, where some characters can be lost.
int wmain(int argc, wchar_t* argv[]) { return Belepes(argc, argv, Fut); }
#else
int main(int argc, char* argv[]) { return Belepes(argc, argv, Fut); }
#endif
