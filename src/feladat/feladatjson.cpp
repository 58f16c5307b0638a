/*
 * Writes exercises as JSON by joining text directly, with no document tree. FeladatJsontIr writes
 * one object for each sheet, and Profilja builds the nested profile from the measured values. Free
 * text goes through JsonSzoveg, while numbers and truth values are written bare.
 */
#include "feladatjson.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "jsonszoveg.h"
#include "profil.h"

namespace {

std::string Szam(std::optional<int> n) {
  return n ? std::to_string(*n) : std::string("null");
}

// Three outcomes: an unknown value is null, which a reader must not take for false.
std::string Logikai(std::optional<bool> b) {
  return b ? (*b ? "true" : "false") : "null";
}

// The measured profile, its fields named as the program's options.
std::string Profilja(MertProfil const& m) {
  std::string s = "{\"names\": " + std::to_string(m.nevDb) +
                  ", \"dependencies\": " + std::to_string(m.fuggosegDb) +
                  ", \"keys\": " + Szam(m.kulcsDb) + ", \"normal_form\": ";
  s += m.normalForma ? JsonSzoveg(FormaNev(*m.normalForma)) : "null";
  s += ", \"components\": ";
  if (m.felbontas) {
    s += std::to_string(m.felbontas->komponensDb) +
         ", \"lossless\": " + Logikai(m.felbontas->vesztesegmentes) +
         ", \"preserving\": " + Logikai(m.felbontas->fuggosegorzo) +
         ", \"lost\": " + std::to_string(m.felbontas->elveszettDb);
  } else {
    // Without a decomposition the same four fields are still written, as null, so the set of
    // fields doesn't depend on the exercise.
    s += R"(null, "lossless": null, "preserving": null, "lost": null)";
  }
  s += ", \"unique_cover\": " + Logikai(m.egyertelmuFedes) +
       ", \"extraneous\": " + Logikai(m.folosBalNev) +
       ", \"redundant\": " + Logikai(m.redundansFugges) +
       ", \"steps\": " + Szam(m.lepes) + "}";
  return s;
}

}  // namespace

void FeladatJsontIr(std::ostream& ki, std::vector<Feladatlap> const& lapok,
                    std::uint64_t mag, Nyelv nyelv) {
  ki << "{\"exercises\": [";
  for (std::size_t i = 0; i < lapok.size(); ++i) {
    Feladatlap const& l = lapok[i];
    int const sorszam = static_cast<int>(i) + 1;
    // The separator goes before each object, so no comma follows the last one, and an empty list
    // still gives valid JSON. The seed is the same for the whole set; the variant tells the
    // exercises apart.
    ki << (i ? ",\n" : "\n") << "{\"seed\": " << mag
       << ", \"variant\": " << sorszam
       << ", \"text\": " << JsonSzoveg(LapSzovege(l, sorszam, nyelv))
       << ", \"notation\": " << JsonSzoveg(l.jeloles)
       << ", \"problem\": " << JsonSzoveg(l.olvasat.fajl)
       << ", \"answer\": " << JsonSzoveg(KulcsSzovege(l, nyelv))
       << ", \"profile\": " << Profilja(l.generalt.mert) << "}";
  }
  ki << "\n]}\n";
}
