/*
 * Writes a reading as one JSON object on a single line, by joining strings. The helpers each
 * return a finished JSON value, brackets or quotes included, so the function at the end adds just
 * the keys and the separators between them. Texts that may be absent, such as the schema's name,
 * come out as null instead of an empty string.
 */
#include "olvasatjson.h"

#include <cstddef>
#include <vector>

#include "jsonszoveg.h"

namespace {

// A string, or null for an empty one.
std::string VagyNull(std::string const& s) {
  return s.empty() ? std::string("null") : JsonSzoveg(s);
}

std::string Nevek(std::vector<std::string> const& nevek, bool uresNull) {
  std::string s = "[";
  for (std::size_t i = 0; i < nevek.size(); ++i)
    s += (i > 0 ? ", " : "") +
         (uresNull ? VagyNull(nevek[i]) : JsonSzoveg(nevek[i]));
  return s + "]";
}

// One per component: its name as the exercise wrote it, or null.
std::string KomponensNevek(JelolesOlvasat const& o) {
  std::vector<std::string> nevek = o.komponensNevek;
  // Padding with empty names gives every component an entry, so a reader can pair the two lists by
  // index: three components without names give [null, null, null].
  if (nevek.size() < o.komponensek.size()) nevek.resize(o.komponensek.size());
  return Nevek(nevek, true);
}

std::string Sorok(std::vector<int> const& sorok) {
  std::string s = "[";
  for (std::size_t i = 0; i < sorok.size(); ++i)
    s += (i > 0 ? ", " : "") + std::to_string(sorok[i]);
  return s + "]";
}

std::string Nevhelyek(std::vector<JelolesOlvasat::Nevhely> const& h) {
  std::string s = "[";
  // The std::string is needed here, since two character pointers cannot be added.
  for (std::size_t i = 0; i < h.size(); ++i)
    s += (i > 0 ? ", " : "") + std::string("{\"name\": ") +
         JsonSzoveg(h[i].nev) + ", \"line\": " + std::to_string(h[i].sor) + "}";
  return s + "]";
}

char const* AbSzo(AbOlvasat ab) {
  switch (ab) {
    case AbOlvasat::kBetunkent:
      return "\"letters\"";
    case AbOlvasat::kEgyben:
      return "\"words\"";
    case AbOlvasat::kVegyes:
      return "\"mixed\"";
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case AbOlvasat::kNincs:
      break;
  }
  return "\"none\"";
}

}  // namespace

std::string OlvasatJson(JelolesOlvasat const& o, std::string const& leiras) {
  // The key "ambiguous" carries the doubtful run itself, not true or false, and is null when
  // o.ketes is unset.
  return "{\"as_file\": " + JsonSzoveg(o.fajl) +
         ", \"reading\": " + AbSzo(o.ab) + ", \"ambiguous\": " +
         (o.ketes ? JsonSzoveg(o.ketesFutam) : std::string("null")) +
         ", \"ambiguous_lines\": " + Sorok(o.ketesSorok) +
         ", \"schema\": " + Nevek(o.sema, false) +
         ", \"schema_name\": " + VagyNull(o.semaNev) +
         ", \"schema_is_component\": " + (o.semaEgesz ? "true" : "false") +
         ", \"uncovered\": " + Nevek(o.fedetlen, false) +
         ", \"component_names\": " + KomponensNevek(o) +
         ", \"only_in_dependencies\": " + Nevhelyek(o.csakFuggosegben) +
         ", \"description\": " + JsonSzoveg(leiras) + "}";
}
