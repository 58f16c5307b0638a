/*
 * Puts a reading into words for the head of a report, in Hungarian or English. The language is
 * chosen once, as a table of phrases, and the helpers take that table, so both languages share the
 * same logic and order. The text runs from the title and any warnings through the numbered lines
 * of the input format to the schema and components, the uncovered names and how runs of letters
 * were read. The helpers return finished pieces, and the whole is joined at the end.
 */
#include "olvasatleiras.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The phrases of one language. Many come in pairs that stand before and after a value, so spaces
// and punctuation next to the value belong to the phrase, and a phrase that closes a line carries
// its own line end.
struct Szavak {
  char const* cim;
  char const* csakFuggosegben;  // before the names, each with its line
  char const* sor;              // before and after a line's number
  char const* sorVege;
  char const* sorok;  // before and after several lines' numbers
  char const* sorokVege;
  char const* ketesBontva;  // "Warning: ambiguous", the lines, the run, ...
  char const* ketesBontvaVege;
  char const* ketesEgyben;
  char const* ketesEgybenVege;
  char const* sema;  // before the schema, and before its components
  char const* semaKomponensei;
  char const* egesz;  // before and after the one relation
  char const* egeszVege;
  char const* nincsSema;  // before and after the components
  char const* nincsSemaVege;
  char const* nincsRelacio;
  char const* fedetlen;
  char const* betunkent;
  char const* egyben;
  char const* vegyes;
};

// The tables are filled by position, not by name: a field added to or moved in Szavak needs the
// same change in both, or later phrases land in the wrong fields. All fields are character
// pointers, so the compiler would not notice a swap. The two pairs for line numbers are alike here
// because Hungarian keeps the noun singular after several numbers.
constexpr Szavak kMagyar = {
    /* cim */
    "Tankönyvi jelölésként olvasva, a bemeneti formátumban (a jelentés "
    "sorszámai ezekre a sorokra utalnak):\n",
    /* csakFuggosegben */
    "Figyelem: egy relációban sincs, csak függőségben (a sémához "
    "hozzávéve): ",
    /* sor */ " (",
    /* sorVege */ ". sor)",
    /* sorok */ " (",
    /* sorokVege */ ". sor)",
    /* ketesBontva */ "Figyelem: kétértelmű",
    /* ketesBontvaVege */
    " betűnként olvasva, de egyetlen név is lehet; egy névként olvasódik, "
    "ha a séma felsorolja a nevei között.\n",
    /* ketesEgyben */ "Figyelem: kétértelmű",
    /* ketesEgybenVege */
    " egy névként olvasva, de betűnként is olvasható; betűnként olvasódik, "
    "ha a séma felsorolja a betűit.\n",
    /* sema */ "Sémaként olvasva: ",
    /* semaKomponensei */ "; komponensekként: ",
    /* egesz */ "Egyetlen reláció: ",
    /* egeszVege */ " a séma, és a felbontás egyetlen komponense is.\n",
    /* nincsSema */ "Séma nincs megadva: minden reláció komponens (",
    /* nincsSemaVege */ "), a séma az összes név.\n",
    /* nincsRelacio */
    "Reláció nincs megadva: nincs komponens, a séma a függőségek összes "
    "neve.\n",
    /* fedetlen */
    "Fedetlen nevek (a sémában igen, de egy komponensben sem): ",
    /* betunkent */
    "A több betűs futamok betűnként olvasva (AB = A, B), a tankönyvi szokás "
    "szerint, mert minden név egy betű.\n",
    /* egyben */ "A több betűs futamok egy-egy névként olvasva (AB egy név).\n",
    /* vegyes */
    "A több betűs futamok a felsorolt nevek szerint olvasva: a felsorolt "
    "nevekből állók betűnként (AB = A, B), a többi egy-egy névként.\n",
};

constexpr Szavak kAngol = {
    /* cim */
    "Read as textbook notation, in the input format (the report's line "
    "numbers refer to these lines):\n",
    /* csakFuggosegben */
    "Warning: in no relation, only in dependencies (added to the schema): ",
    /* sor */ " (line ",
    /* sorVege */ ")",
    /* sorok */ " (lines ",
    /* sorokVege */ ")",
    /* ketesBontva */ "Warning: ambiguous",
    /* ketesBontvaVege */
    " was read letter by letter, but could be one name; it is read as one "
    "when the schema lists it among its names.\n",
    /* ketesEgyben */ "Warning: ambiguous",
    /* ketesEgybenVege */
    " was read as one name, but could be read letter by letter; it is split "
    "when the schema lists its letters.\n",
    /* sema */ "Taken as the schema: ",
    /* semaKomponensei */ "; as the components: ",
    /* egesz */ "One relation: ",
    /* egeszVege */
    " is the schema and the decomposition's only component.\n",
    /* nincsSema */ "No schema stated: every relation is a component (",
    /* nincsSemaVege */ "), and the schema is every name.\n",
    /* nincsRelacio */
    "No relation stated: no components, and the schema is every name of "
    "the dependencies.\n",
    /* fedetlen */ "Uncovered names (in the schema, in no component): ",
    /* betunkent */
    "Runs of several letters read letter by letter (AB = A, B), the textbook "
    "convention, since every name is a single letter.\n",
    /* egyben */
    "Runs of several letters read as one name each (AB is one name).\n",
    /* vegyes */
    "Runs of several letters read by the names the exercise lists: those "
    "made of listed names letter by letter (AB = A, B), the others as one "
    "name each.\n",
};

std::string Lista(std::vector<std::string> const& nevek) {
  std::string s;
  for (std::size_t i = 0; i < nevek.size(); ++i)
    s += (i ? ", " : "") + nevek[i];
  return s;
}

// A relation as the exercise names it, R(A, B), or by its names, {A, B}.
std::string Relacio(std::string const& nev,
                    std::vector<std::string> const& nevek) {
  return nev.empty() ? "{" + Lista(nevek) + "}"
                     : nev + "(" + Lista(nevek) + ")";
}

std::string Komponensek(JelolesOlvasat const& o) {
  std::string s;
  for (std::size_t r = 0; r < o.komponensek.size(); ++r) {
    // The list of names may be shorter than the list of components; one past its end counts as
    // unnamed. The reference keeps the temporary string alive until the end of this round.
    std::string const& nev =
        r < o.komponensNevek.size() ? o.komponensNevek[r] : std::string();
    // A named component is given by its name alone and an unnamed one by its contents, so the
    // result may read R1, {B, C}.
    s += (r ? ", " : "") +
         (nev.empty() ? "{" + Lista(o.komponensek[r]) + "}" : nev);
  }
  return s;
}

std::string Sorok(Szavak const& sz, std::vector<int> const& sorok) {
  // The opening and closing phrases are chosen by the same test on the count, so that they match.
  std::string s = sorok.size() == 1 ? sz.sor : sz.sorok;
  for (std::size_t i = 0; i < sorok.size(); ++i)
    s += (i ? ", " : "") + std::to_string(sorok[i]);
  return s + (sorok.size() == 1 ? sz.sorVege : sz.sorokVege);
}

std::string Figyelmeztetesek(JelolesOlvasat const& o, Szavak const& sz) {
  std::string s;
  if (!o.csakFuggosegben.empty()) {
    s += sz.csakFuggosegben;
    for (std::size_t i = 0; i < o.csakFuggosegben.size(); ++i)
      s += (i ? ", " : "") + o.csakFuggosegben[i].nev +
           Sorok(sz, {o.csakFuggosegben[i].sor});
    s += "\n";
  }
  if (o.ketes)
    s += std::string(o.ketesBontva ? sz.ketesBontva : sz.ketesEgyben) +
         Sorok(sz, o.ketesSorok) + ": " + o.ketesFutam +
         (o.ketesBontva ? sz.ketesBontvaVege : sz.ketesEgybenVege);
  return s;
}

std::string Szerkezet(JelolesOlvasat const& o, Szavak const& sz) {
  // This case comes first, because a schema that is also the only component would otherwise pass
  // the next test and be described as a schema with separate components.
  if (o.semaEgesz) return sz.egesz + Relacio(o.semaNev, o.sema) + sz.egeszVege;
  if (!o.sema.empty())
    return sz.sema + Relacio(o.semaNev, o.sema) + sz.semaKomponensei +
           Komponensek(o) + ".\n";
  // With no schema stated, the components decide: none at all means that the names come from the
  // dependencies alone.
  if (o.komponensek.empty()) return sz.nincsRelacio;
  return sz.nincsSema + Komponensek(o) + sz.nincsSemaVege;
}

}  // namespace

std::string OlvasatLeiras(JelolesOlvasat const& o, bool angolul) {
  Szavak const& sz = angolul ? kAngol : kMagyar;
  std::string s = sz.cim + Figyelmeztetesek(o, sz);
  int sor = 0;
  // Every line of o.fajl, the last one too, must end in a line end: i moves to vege + 1, and a
  // search that found none would wrap that to 0 and start again. An empty text skips the loop.
  for (std::size_t i = 0; i < o.fajl.size();) {
    std::size_t const vege = o.fajl.find('\n', i);
    std::string const szoveg = o.fajl.substr(i, vege - i);
    // Empty lines are numbered as well, so that the count stays in step with the input format;
    // they get no space after the colon.
    s += "  " + std::to_string(++sor) + ":" + (szoveg.empty() ? "" : " ") +
         szoveg + "\n";
    i = vege + 1;
  }
  s += Szerkezet(o, sz);
  if (!o.fedetlen.empty()) s += sz.fedetlen + Lista(o.fedetlen) + "\n";
  // ab holds one value, so at most one of these three sentences is added, and kNincs adds none.
  if (o.ab == AbOlvasat::kBetunkent) s += sz.betunkent;
  if (o.ab == AbOlvasat::kEgyben) s += sz.egyben;
  if (o.ab == AbOlvasat::kVegyes) s += sz.vegyes;
  return s + "\n";
}
