/*
 * Reports how an exercise in textbook notation was understood: warnings first, then the exercise
 * in the input format with numbered lines, then the schema and components, the uncovered names and
 * the way runs of letters were read. OlvasatBlokkok sets that order. Lista, Relacio, Komponensek
 * and Sorok write into a block that is already open and leave Kesz to their caller, while
 * Figyelmeztetesek, Fajl and Szerkezet open and close their own.
 */
#include "olvasatblokk.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr Szo kCim{
    "Tankönyvi jelölésként olvasva, a bemeneti formátumban (a jelentés "
    "sorszámai ezekre a sorokra utalnak):",
    "Read as textbook notation, in the input format (the report's line "
    "numbers refer to these lines):"};
constexpr Szo kCsakFuggosegben{
    "Figyelem: egy relációban sincs, csak függőségben (a sémához "
    "hozzávéve): ",
    "Warning: in no relation, only in dependencies (added to the schema): "};
// Around a line's number, and around several lines' numbers.
constexpr Szo kSor{" (", " (line "};
constexpr Szo kSorVege{". sor)", ")"};
// The Hungarian is the same for one line and for several; only the English needs the second pair.
constexpr Szo kSorok{" (", " (lines "};
constexpr Szo kSorokVege{". sor)", ")"};
constexpr Szo kKetes{"Figyelem: kétértelmű", "Warning: ambiguous"};
constexpr Szo kKetesBontvaVege{
    " betűnként olvasva, de egyetlen név is lehet; egy névként olvasódik, "
    "ha a séma felsorolja a nevei között.",
    " was read letter by letter, but could be one name; it is read as one "
    "when the schema lists it among its names."};
constexpr Szo kKetesEgybenVege{
    " egy névként olvasva, de betűnként is olvasható; betűnként olvasódik, "
    "ha a séma felsorolja a betűit.",
    " was read as one name, but could be read letter by letter; it is split "
    "when the schema lists its letters."};
constexpr Szo kSema{"Sémaként olvasva: ", "Taken as the schema: "};
constexpr Szo kSemaKomponensei{"; komponensekként: ", "; as the components: "};
constexpr Szo kEgesz{"Egyetlen reláció: ", "One relation: "};
constexpr Szo kEgeszVege{
    " a séma, és a felbontás egyetlen komponense is.",
    " is the schema and the decomposition's only component."};
constexpr Szo kNincsSema{"Séma nincs megadva: minden reláció komponens (",
                         "No schema stated: every relation is a component ("};
constexpr Szo kNincsSemaVege{"), a séma az összes név.",
                             "), and the schema is every name."};
constexpr Szo kNincsRelacio{
    "Reláció nincs megadva: nincs komponens, a séma a függőségek összes "
    "neve.",
    "No relation stated: no components, and the schema is every name of "
    "the dependencies."};
constexpr Szo kFedetlen{
    "Fedetlen nevek (a sémában igen, de egy komponensben sem): ",
    "Uncovered names (in the schema, in no component): "};
constexpr Szo kBetunkent{
    "A több betűs futamok betűnként olvasva (AB = A, B), a tankönyvi szokás "
    "szerint, mert minden név egy betű.",
    "Runs of several letters read letter by letter (AB = A, B), the textbook "
    "convention, since every name is a single letter."};
constexpr Szo kEgyben{
    "A több betűs futamok egy-egy névként olvasva (AB egy név).",
    "Runs of several letters read as one name each (AB is one name)."};
constexpr Szo kVegyes{
    "A több betűs futamok a felsorolt nevek szerint olvasva: a felsorolt "
    "nevekből állók betűnként (AB = A, B), a többi egy-egy névként.",
    "Runs of several letters read by the names the exercise lists: those "
    "made of listed names letter by letter (AB = A, B), the others as one "
    "name each."};

Szerkeszto& Sor(Szerkeszto& sz) { return sz.Uj(Blokk::Fajta::kBekezdes, 0, 0); }

void Lista(Szerkeszto& sz, std::vector<std::string> const& nevek) {
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) sz << ", ";
    sz.Szoveg(nevek[i]);
  }
}

// A relation as the exercise names it, R(A, B), or by its names, {A, B}.
void Relacio(Szerkeszto& sz, std::string const& nev,
             std::vector<std::string> const& nevek) {
  // The same test on nev picks the opening and the closing bracket, so the pair matches. An empty
  // list still gets its brackets, as in {}.
  if (nev.empty())
    sz << "{";
  else
    sz.Szoveg(nev) << "(";
  Lista(sz, nevek);
  sz << (nev.empty() ? "}" : ")");
}

void Komponensek(Szerkeszto& sz, JelolesOlvasat const& o) {
  for (std::size_t r = 0; r < o.komponensek.size(); ++r) {
    if (r > 0) sz << ", ";
    // komponensNevek may be shorter than komponensek, so the bound is tested before the entry is
    // read. With the names R1 and "" over {A, B} and {B, C}, the text is R1, {B, C}.
    if (r < o.komponensNevek.size() && !o.komponensNevek[r].empty())
      sz.Szoveg(o.komponensNevek[r]);
    else
      Relacio(sz, "", o.komponensek[r]);
  }
}

void Sorok(Szerkeszto& sz, std::vector<int> const& sorok) {
  bool const egy = sorok.size() == 1;
  sz << (egy ? kSor : kSorok);
  for (std::size_t i = 0; i < sorok.size(); ++i) {
    if (i > 0) sz << ", ";
    sz.Szam(sorok[i]);
  }
  sz << (egy ? kSorVege : kSorokVege);
}

void Figyelmeztetesek(Szerkeszto& sz, JelolesOlvasat const& o) {
  if (!o.csakFuggosegben.empty()) {
    Sor(sz) << kCsakFuggosegben;
    for (std::size_t i = 0; i < o.csakFuggosegben.size(); ++i) {
      if (i > 0) sz << ", ";
      sz.Szoveg(o.csakFuggosegben[i].nev);
      // Each name carries one line number, so this is a list of one and takes the singular form.
      Sorok(sz, {o.csakFuggosegben[i].sor});
    }
    sz.Kesz();
  }
  // One ambiguous run stands as the example, with all of ketesSorok beside it. ketesBontva tells
  // how it was read, and the ending also says what in the schema would make it read the other way.
  if (o.ketes) {
    Sor(sz) << kKetes;
    Sorok(sz, o.ketesSorok);
    (sz << ": ").Szoveg(o.ketesFutam)
        << (o.ketesBontva ? kKetesBontvaVege : kKetesEgybenVege);
    sz.Kesz();
  }
}

// The exercise in the input format, each line after its number.
void Fajl(Szerkeszto& sz, std::string const& fajl) {
  // Empty lines are counted too and shown as a number and a colon, so the numbers keep matching
  // the lines that the report cites: "A\n\nB\n" gives 1: A, then 2:, then 3: B.
  int sor = 0;
  for (std::size_t i = 0; i < fajl.size();) {
    std::size_t const vege = fajl.find('\n', i);
    std::string const szoveg = fajl.substr(i, vege - i);
    sz.Uj(Blokk::Fajta::kPont, 1, 2).Szam(++sor) << ":";
    if (!szoveg.empty()) (sz << " ").Szoveg(szoveg);
    sz.Kesz();
    i = vege + 1;
  }
}

// Writes one paragraph, choosing among four cases whose order matters. semaEgesz is tested first
// because sema is printed there as well, and the second branch would repeat the relation as its
// own component. Once sema is known to be empty, the components alone decide between the last two.
void Szerkezet(Szerkeszto& sz, JelolesOlvasat const& o) {
  Sor(sz);
  if (o.semaEgesz) {
    sz << kEgesz;
    Relacio(sz, o.semaNev, o.sema);
    sz << kEgeszVege;
  } else if (!o.sema.empty()) {
    sz << kSema;
    Relacio(sz, o.semaNev, o.sema);
    sz << kSemaKomponensei;
    Komponensek(sz, o);
    sz << ".";
  } else if (o.komponensek.empty()) {
    sz << kNincsRelacio;
  } else {
    sz << kNincsSema;
    Komponensek(sz, o);
    sz << kNincsSemaVege;
  }
  sz.Kesz();
}

}  // namespace

void OlvasatBlokkok(Szerkeszto& sz, JelolesOlvasat const& o) {
  (sz.Uj(Blokk::Fajta::kCim, 0, 0) << kCim).Kesz();
  Figyelmeztetesek(sz, o);
  Fajl(sz, o.fajl);
  Szerkezet(sz, o);
  if (!o.fedetlen.empty()) {
    Sor(sz) << kFedetlen;
    Lista(sz, o.fedetlen);
    sz.Kesz();
  }
  // The three values exclude each other, so at most one of these sentences is written; with any
  // other value of ab there is none.
  if (o.ab == AbOlvasat::kBetunkent) (Sor(sz) << kBetunkent).Kesz();
  if (o.ab == AbOlvasat::kEgyben) (Sor(sz) << kEgyben).Kesz();
  if (o.ab == AbOlvasat::kVegyes) (Sor(sz) << kVegyes).Kesz();
  sz.Ures();
}
