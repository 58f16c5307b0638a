#ifndef FUGGORZO_PARANCSSOR_H
#define FUGGORZO_PARANCSSOR_H

#include <cstdint>
#include <string>
#include <vector>

#include <optional>

#include "kodolas.h"
#include "szovegiro.h"
#include "vizsga.h"

// How the input is read: as the input format of fuggorzo, as textbook
// notation, or as whichever of the two the input's marks suggest.
enum class Jeloles { kFajl, kTankonyv, kAuto };

// What the report is written as.
enum class Kimenet { kSzoveg, kMarkdown, kLatex, kJson };

// What the report program was asked for on its command line.
struct MagyarazBeallitas {
  Kimenet kimenet = Kimenet::kSzoveg;
  bool json = false;  // kimenet is kJson
  int format = 2;     // of the JSON document
  bool nyom = false;  // the sweeps' steps, as they went
  Nyelv nyelv = Nyelv::kMagyar;
  bool csakElveszett = false;
  // The work each exam piece may take (keys, covers, normal forms).
  std::uint64_t keret = VizsgaKeret{}.munka;
  bool vesztesegStatusz = false;   // exit 0 only when lossless as well
  std::optional<Kodolas> kodolas;  // none: as the names suggest
  std::string bemenet = "-";       // "-": standard input
  Jeloles jeloles = Jeloles::kFajl;
  bool fajlkent = false;  // the textbook input translated, not the report
  // The sets whose closure the report is to show, as --closure gave them
  // (names not yet split), in order.
  std::vector<std::string> lezarasok;
  bool sugo = false;
  bool verzio = false;
};

// Parses the arguments after the program name. Options take their value
// as the next argument or after "="; "--" ends the options. On a usage
// error returns false with a one-line message in `hiba`.
bool ParancssorElemez(std::vector<std::string> const& args,
                      MagyarazBeallitas& b, std::string& hiba);

// The text of --help.
std::string Sugo();

#endif  // FUGGORZO_PARANCSSOR_H
