// The grader's driver: fuggorzo-ertekel [OPTIONS] EXERCISE ANSWER.

#include <cstddef>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "belepes.h"
#include "bemenet.h"
#include "ertekelo.h"
#include "memoria.h"
#include "nyelv.h"
#include "opciosor.h"
#include "pontozas.h"

namespace {

namespace fs = std::filesystem;

// Prints the message on standard error and returns the trouble status, so a caller can end with
// "return Baj(...)" and leave standard output untouched.
int Baj(std::string const& uzenet) {
  std::cerr << "fuggorzo-ertekel: " << uzenet << '\n';
  return kErtekeloBaj;
}

// What the command line asked for. The option reader accepts operands in whatever number they
// come; FajlokRendben has to pass before fajlok[0] and fajlok[1] may be read.
struct Beallitas {
  ErtekeloBeallitas ertekelo;  // the notation, the language, the output
  std::optional<std::string> pontozas;  // --rubric
  std::vector<std::string> fajlok;      // EXERCISE, ANSWER
  bool sugo = false;
  bool verzio = false;
};

// The text repeats the option names and values that Ertek, Kapcsolo and Opciok::Ertekes test for,
// so a new option has to be added in each of these places.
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

// Stores the value of one option. False means the name is unknown or the value is not one of its
// words, and in both cases `b` is left as it was. An option given twice simply overwrites its
// field.
bool Ertek(std::string const& nev, std::string const& e, Beallitas& b) {
  if (nev == "--lang" && (e == "hu" || e == "en")) {
    b.ertekelo.nyelv = e == "hu" ? Nyelv::kMagyar : Nyelv::kAngol;
  } else if (nev == "--notation" &&
             (e == "file" || e == "textbook" || e == "auto")) {
    b.ertekelo.jeloles = e == "file"       ? ErtekeloJeloles::kFajl
                         : e == "textbook" ? ErtekeloJeloles::kTankonyv
                                           : ErtekeloJeloles::kAuto;
  } else if (nev == "--output" &&
             (e == "text" || e == "markdown" || e == "latex" || e == "json")) {
    b.ertekelo.kimenet = e == "text"       ? ErtekeloKimenet::kSzoveg
                         : e == "markdown" ? ErtekeloKimenet::kMarkdown
                         : e == "latex"    ? ErtekeloKimenet::kLatex
                                           : ErtekeloKimenet::kJson;
  } else if (nev == "--rubric") {
    // Any text is taken here, "-" included; FajlokRendben counts that one as a use of standard
    // input, and a wrong file name shows up only when Beolvas opens it.
    b.pontozas = e;
  } else {
    return false;
  }
  return true;
}

// The words allowed for an option whose value Ertek refused. The last branch stands for --output;
// --rubric does not get here, because Ertek accepts whatever value it has.
char const* ErtekLeiras(std::string const& nev) {
  return nev == "--lang"       ? "hu or en"
         : nev == "--notation" ? "file, textbook or auto"
                               : "text, markdown, latex or json";
}

// Handles the options without a value; false for a name it does not know. --json writes the same
// field as --output, so of the two the one applied last decides the form.
bool Kapcsolo(std::string const& nev, Beallitas& b) {
  if (nev == "--json")
    b.ertekelo.kimenet = ErtekeloKimenet::kJson;
  else if (nev == "-h" || nev == "--help")
    b.sugo = true;
  else if (nev == "--version")
    b.verzio = true;
  else
    return false;
  return true;
}

// The grader's options and its two files, read as every program reads
// its command line (OpcioSor).
class Opciok final : public OpcioSor {
 public:
  explicit Opciok(Beallitas& b) : b_(b) {}
  // The leading :: is needed: inside the class the plain name finds this member, which hides the
  // free function that does the work.
  bool Kapcsolo(std::string const& nev) override { return ::Kapcsolo(nev, b_); }
  // Has to name exactly the options that ::Ertek handles, since this answer tells the reader which
  // names take a value.
  bool Ertekes(std::string const& nev) const override {
    return nev == "--lang" || nev == "--notation" || nev == "--output" ||
           nev == "--rubric";
  }
  bool Ertek(std::string const& nev, std::string ertek,
             std::string& leiras) override {
    // Only a refused value needs `leiras`, the description of what would have been accepted.
    if (::Ertek(nev, ertek, b_)) return true;
    leiras = ErtekLeiras(nev);
    return false;
  }
  // Never refuses: the number of files is checked after all options are read, so that --help works
  // with no file or with too many.
  bool Operandus(std::string const& a, std::string& /*hiba*/) override {
    b_.fajlok.push_back(a);
    return true;
  }

 private:
  Beallitas& b_;
};

// False with a one-line message on a usage error.
bool Elemez(std::vector<std::string> const& args, Beallitas& b,
            std::string& hiba) {
  Opciok opciok(b);
  return OpciokatOlvas(args, opciok, hiba);
}

// The file names the grading needs, once options are read: two, and
// standard input for one of them at most.
bool FajlokRendben(Beallitas const& b, std::string& hiba) {
  // Too many is tested before too few, and the message quotes the first surplus operand. After
  // both tests there are exactly two files, which makes the indexing below valid.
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
  // Counts the uses of standard input over both files and the rubric, because the stream can be
  // read to its end only once. "- -" gives 2 and is refused, and so is "a.txt - --rubric -";
  // "a.txt -" gives 1 and passes.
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
  // Text is appended to `szoveg`, so callers pass an empty string. A name of "-" takes the
  // constructor without a path.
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
  // Peeking before each read ends the loop without an extra empty read. A file of 70000 bytes
  // gives one block of 65536 and one of 4464; the short read sets the end flag, so the next peek
  // reports the end. An empty file never enters the loop and yields an empty text.
  while (!std::istream::traits_type::eq_int_type(
      f.peek(), std::istream::traits_type::eof())) {
    f.read(puffer, sizeof puffer);
    // The last block is usually shorter than the buffer, so only the count actually read is taken.
    szoveg.append(puffer, static_cast<std::size_t>(f.gcount()));
  }
  // Reaching the end sets the eof and fail flags but not bad, so only a real read error is
  // reported here.
  if (f.bad()) {
    hiba = "cannot read " +
           (nev == "-" ? std::string("standard input") : "'" + nev + "'");
    return false;
  }
  return true;
}

// Where and why an input could not be read, as FILE:LINE:COLUMN: why.
std::string Hely(std::string const& nev, ErtekeloHiba const& h) {
  if (h.sor == 0) return "cannot read '" + nev + "'";
  return (nev == "-" ? std::string("standard input") : nev) + ":" +
         std::to_string(h.sor) + ":" + std::to_string(h.oszlop) + ": " +
         h.uzenet;
}

// The exercise, the rubric and the answer, each read (and each file
// opened) before anything is written, the teacher's files first; then the
// grading.
int Ertekelj(Beallitas const& b) {
  std::string const& feladatNev = b.fajlok[0];
  std::string const& valaszNev = b.fajlok[1];
  std::string szoveg;
  std::string hiba;
  if (!Beolvas(feladatNev, szoveg, hiba)) return Baj(hiba);
  ErtekeloHiba h;
  std::optional<ErtekeloFeladat> const feladat =
      ErtekeloFeladat::Olvas(szoveg, b.ertekelo.jeloles, h);
  if (!feladat) return Baj(Hely(feladatNev, h));
  std::string pontozasSzoveg;
  // `hiba` is set only by Beolvas, while faults in the content come back in `h` and are given
  // their place by Hely.
  if (b.pontozas && !Beolvas(*b.pontozas, pontozasSzoveg, hiba))
    return Baj(hiba);
  // The view points into pontozasSzoveg, which therefore has to stay alive and unchanged through
  // this call. No rubric at all is passed as nullopt, which is not the same as an empty rubric
  // file.
  std::optional<Pontozas> const pontozas = ErtekeloPontozas(
      b.pontozas ? std::optional<std::string_view>(pontozasSzoveg)
                 : std::nullopt,
      h);
  // Without --rubric the default scoring is returned and never fails, so b.pontozas holds a name
  // whenever this branch is taken.
  if (!pontozas) return Baj(Hely(*b.pontozas, h));
  std::string valasz;
  if (!Beolvas(valaszNev, valasz, hiba)) return Baj(hiba);
  ErtekeloEredmeny const e = feladat->Ertekel(*pontozas, valasz, b.ertekelo);
  if (e.hiba) return Baj(Hely(valaszNev, *e.hiba));
  std::cout << e.kimenet;
  // Flushing here turns a full disk or a closed pipe into the trouble status; left to the end of
  // the program, the error would go unnoticed behind a grade's status.
  if (!std::cout.flush()) return Baj("cannot write to standard output");
  return e.kod;
}

// The program proper, called by Belepes with the arguments; its result is the exit status.
int Fut(std::vector<std::string> const& args) {
  MemoriaHangolas();
  // Has to come before the first use of the standard streams, as its effect after input or output
  // is not defined by the standard.
  std::ios::sync_with_stdio(false);
  Beallitas b;
  std::string hiba;
  if (!Elemez(args, b, hiba)) return Baj(hiba + " (see --help)");
  // Tested before the files are checked, so "--help" alone is a valid command. With both options
  // given, the help is printed.
  if (b.sugo || b.verzio) {
    std::cout << (b.sugo
                      ? Sugo()
                      : std::string("fuggorzo-ertekel " FUGGORZO_VERZIO "\n"));
    if (!std::cout.flush()) return Baj("cannot write to standard output");
    return kErtekeloTeljes;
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
