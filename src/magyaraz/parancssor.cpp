/*
 * Turns the command line of the report program into a MagyarazBeallitas and holds its help text.
 * The shared reader, OpciokatOlvas, works through an Elemzes object, which passes each value to a
 * small function that checks it and stores it in the settings. Rules that involve several options
 * wait until all of them are read: ParancssorElemez first derives the `json` flag from the chosen
 * output and then calls Egyutt. The settings are changed in place, so they are meaningful only
 * when the result is true.
 */
#include "parancssor.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "opciosor.h"

namespace {

// Like the value functions below, it matches the whole word exactly and leaves the settings alone
// when it returns false.
bool NyelvErtek(std::string const& e, MagyarazBeallitas& b) {
  if (e == "hu")
    b.nyelv = Nyelv::kMagyar;
  else if (e == "en")
    b.nyelv = Nyelv::kAngol;
  else
    return false;
  return true;
}

// With "auto" the field is emptied, not left alone, so an "auto" given after "utf-8" takes the
// earlier choice back.
bool KodolasErtek(std::string const& e, MagyarazBeallitas& b) {
  if (e == "auto")
    b.kodolas.reset();
  else if (e == "utf-8")
    b.kodolas = Kodolas::kUtf8;
  else if (e == "windows-1250")
    b.kodolas = Kodolas::kWindows1250;
  else
    return false;
  return true;
}

bool FormatErtek(std::string const& e, MagyarazBeallitas& b) {
  if (e != "1" && e != "2") return false;
  // The test above leaves only one-character strings, so the first digit is the whole value: "2"
  // gives 2.
  b.format = e[0] - '0';
  return true;
}

bool JelolesErtek(std::string const& e, MagyarazBeallitas& b) {
  if (e == "file")
    b.jeloles = Jeloles::kFajl;
  else if (e == "textbook")
    b.jeloles = Jeloles::kTankonyv;
  else if (e == "auto")
    b.jeloles = Jeloles::kAuto;
  else
    return false;
  return true;
}

// Sets the same field as --json does, so of the two the one handled last decides.
bool KimenetErtek(std::string const& e, MagyarazBeallitas& b) {
  if (e == "text")
    b.kimenet = Kimenet::kSzoveg;
  else if (e == "markdown")
    b.kimenet = Kimenet::kMarkdown;
  else if (e == "latex")
    b.kimenet = Kimenet::kLatex;
  else if (e == "json")
    b.kimenet = Kimenet::kJson;
  else
    return false;
  return true;
}

// A positive count of steps, in decimal, that fits in 64 bits.
bool KeretErtek(std::string const& e, MagyarazBeallitas& b) {
  // The largest number of 19 digits, 9999999999999999999, is below 2^64 - 1 =
  // 18446744073709551615, so stoull cannot run out of range and throw. The digit test matters too:
  // stoull would skip leading spaces and accept a minus sign, wrapping "-1" to a huge limit.
  // Numbers of 20 digits are refused even where they would fit.
  if (e.empty() || e.size() > 19 ||
      e.find_first_not_of("0123456789") != std::string::npos)
    return false;
  std::uint64_t const n = std::stoull(e);
  // Tested on the number and not on the text, so "000" is refused like "0".
  if (n == 0) return false;
  b.keret = n;
  return true;
}

// An option without a value; false if `nev` is none of them.
bool Kapcsolo(std::string const& nev, MagyarazBeallitas& b) {
  // Only the output is set here; the `json` flag is left to ParancssorElemez, because a later
  // --output may still change the choice.
  if (nev == "--json")
    b.kimenet = Kimenet::kJson;
  else if (nev == "--trace")
    b.nyom = true;
  else if (nev == "--lost-only")
    b.csakElveszett = true;
  else if (nev == "--lossless-status")
    b.vesztesegStatusz = true;
  else if (nev == "--as-file")
    b.fajlkent = true;
  else if (nev == "-h" || nev == "--help")
    b.sugo = true;
  else if (nev == "--version")
    b.verzio = true;
  else
    return false;
  return true;
}

// The report's options and its one INPUT, read as every program reads its
// command line (OpcioSor).
class Elemzes final : public OpcioSor {
 public:
  explicit Elemzes(MagyarazBeallitas& b) : b_(b) {}

  bool Kapcsolo(std::string const& nev) override { return ::Kapcsolo(nev, b_); }

  bool Ertekes(std::string const& nev) const override {
    // Keep in step with Ertek: its last branch takes whatever is not named there for --encoding,
    // so an option added only here would have its value read as an encoding.
    return nev == "--lang" || nev == "--encoding" || nev == "--format" ||
           nev == "--limit" || nev == "--notation" || nev == "--output" ||
           nev == "--closure";
  }

  bool Ertek(std::string const& nev, std::string ertek,
             std::string& leiras) override {
    // Any text is a set of names: the empty one is the empty set.
    if (nev == "--closure") {
      // Each --closure adds to the list instead of replacing the last one, and the order is kept
      // for the report.
      b_.lezarasok.push_back(std::move(ertek));
      return true;
    }
    bool const jo = nev == "--lang"       ? NyelvErtek(ertek, b_)
                    : nev == "--format"   ? FormatErtek(ertek, b_)
                    : nev == "--limit"    ? KeretErtek(ertek, b_)
                    : nev == "--notation" ? JelolesErtek(ertek, b_)
                    : nev == "--output"   ? KimenetErtek(ertek, b_)
                                          : KodolasErtek(ertek, b_);
    // The descriptions follow the same order as the choice above, again with the encoding as the
    // last case.
    if (!jo)
      leiras = nev == "--lang"       ? "hu or en"
               : nev == "--format"   ? "1 or 2"
               : nev == "--limit"    ? "a positive number of steps"
               : nev == "--notation" ? "file, textbook or auto"
               : nev == "--output"   ? "text, markdown, latex or json"
                                     : "auto, utf-8 or windows-1250";
    return jo;
  }

  bool Operandus(std::string const& a, std::string& hiba) override {
    // A flag is needed because the default "-" may also be given explicitly: "- x" is two inputs,
    // though the first leaves `bemenet` looking unset.
    if (bemenetVolt_) {
      hiba = "only one INPUT may be given, got also '" + a + "'";
      return false;
    }
    b_.bemenet = a;
    bemenetVolt_ = true;
    return true;
  }

  // What the options say together, once all are read.
  bool Egyutt(std::string& hiba) const {
    // The input format has nothing to translate.
    if (b_.fajlkent && b_.jeloles == Jeloles::kFajl) {
      // Reading from a file in the input format is the default, so --as-file alone ends here. As
      // the check runs after all options, --as-file may stand before --notation.
      hiba = "option '--as-file' needs '--notation textbook' or 'auto'";
      return false;
    }
    // Format 1 is the document its readers know, with no closures.
    if (!b_.lezarasok.empty() && b_.json && b_.format == 1) {
      // The format matters only for JSON: "--format 1 --closure A" passes with text output and
      // fails once --json is added.
      hiba = "option '--closure' needs '--format 2'";
      return false;
    }
    return true;
  }

 private:
  MagyarazBeallitas& b_;
  bool bemenetVolt_ = false;
};

}  // namespace

bool ParancssorElemez(std::vector<std::string> const& args,
                      MagyarazBeallitas& b, std::string& hiba) {
  Elemzes e(b);
  if (!OpciokatOlvas(args, e, hiba)) return false;
  // Derived after the last option and before Egyutt, which reads it. With "--json --output text"
  // the output ends as text, so the flag is false.
  b.json = b.kimenet == Kimenet::kJson;
  return e.Egyutt(hiba);
}

// The default of --limit is taken from VizsgaKeret, the same source the settings use, so the two
// cannot differ. The other defaults and the exit statuses are plain text and must be changed by
// hand along with the code.
std::string Sugo() {
  return "Usage: fuggorzo-magyaraz [OPTIONS] [INPUT]\n"
         "Explains whether a decomposition is dependency-preserving: every\n"
         "dependency kept or lost, the steps that show it, and a repair;\n"
         "whether it is lossless, by the chase; and the keys, a minimal\n"
         "cover and each component's dependencies and normal form.\n"
         "Reads INPUT (standard input when INPUT is - or absent), in the\n"
         "input format of fuggorzo, and writes the report to standard "
         "output.\n"
         "\n"
         "  --notation file|textbook|auto\n"
         "                          how INPUT is written (default file: the "
         "input\n"
         "                          format; textbook: as exercises print "
         "it, R(A, B),\n"
         "                          F = {A → B}; auto: textbook when INPUT "
         "has one of\n"
         "                          → ⟶ ↔ ⟷ ∅ { } ( ) = --> <-> or spaces "
         "at ->)\n"
         "  --as-file               with textbook or auto, write INPUT in "
         "the input\n"
         "                          format instead of the report\n"
         "  --output text|markdown|latex|json\n"
         "                          what the report is written as (default "
         "text;\n"
         "                          markdown and latex: a worked solution "
         "to paste\n"
         "                          into a document of one's own)\n"
         "  --json                  the report as one JSON document "
         "(--output json)\n"
         "  --format 1|2            the JSON document's format (default 2;\n"
         "                          1 is the one before short derivations\n"
         "                          and counterexamples)\n"
         "  --trace                 every step of the sweeps, instead of "
         "short\n"
         "                          derivations in the text, beside them in "
         "JSON\n"
         "  --lang hu|en            the language of the report's text "
         "(default hu)\n"
         "  --lost-only             only the lost dependencies and the "
         "summary\n"
         "  --limit N               the steps each of the keys, the covers "
         "and the\n"
         "                          normal forms may take (default " +
         std::to_string(VizsgaKeret{}.munka) +
         "; the schema's\n"
         "                          minimal cover 64 times N); beyond it a "
         "piece is\n"
         "                          not computed\n"
         "  --encoding auto|utf-8|windows-1250\n"
         "                          how the names' bytes are read (default "
         "auto:\n"
         "                          UTF-8 unless some name is not valid "
         "UTF-8)\n"
         "  --closure X             also X⁺, the closure of the names X, "
         "step by step\n"
         "                          (repeatable); X as a component line "
         "writes them,\n"
         "                          A,B (empty: the empty set); with "
         "textbook\n"
         "                          notation as the exercise does, AB or "
         "A, B\n"
         "  --lossless-status       exit status 0 only when the "
         "decomposition is\n"
         "                          also lossless\n"
         "  -h, --help              show this help\n"
         "  --version               show the version\n"
         "\n"
         "Exit status: 0 dependency-preserving, 1 some dependency lost (or,\n"
         "with --lossless-status, lossy), 2 trouble (usage, input, output).\n";
}
