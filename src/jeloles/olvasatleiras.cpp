#include "olvasatleiras.h"

#include <cstddef>
#include <vector>

namespace {

struct Szavak {
  char const* cim;
  char const* fedetlen;
  char const* betunkent;
  char const* egyben;
  char const* figyelem;
  char const* ketesBetunkent;  // after the run the choice decided
  char const* ketesEgyben;
};

constexpr Szavak kMagyar = {
    "Tankönyvi jelölésként olvasva, a bemeneti formátumban (a jelentés "
    "sorszámai ezekre a sorokra utalnak):\n",
    "Fedetlen nevek (a sémában igen, de egy komponensben sem): ",
    "A több betűs futamok betűnként olvasva (AB = A, B), a tankönyvi szokás "
    "szerint, mert minden név egy betű.\n",
    "A több betűs futamok egy-egy névként olvasva (AB egy név).\n",
    "Figyelem: kétértelmű: ",
    " egyetlen név is lehet; a vesszővel elválasztott, több betűs nevek "
    "egy-egy névként olvasódnak.\n",
    " betűnként is olvasható; nagybetűkkel írva, vagy ha egy betűje külön is "
    "szerepel, betűnként olvasódik.\n",
};

constexpr Szavak kAngol = {
    "Read as textbook notation, in the input format (the report's line "
    "numbers refer to these lines):\n",
    "Uncovered names (in the schema, in no component): ",
    "Runs of several letters read letter by letter (AB = A, B), the textbook "
    "convention, since every name is a single letter.\n",
    "Runs of several letters read as one name each (AB is one name).\n",
    "Warning: ambiguous: ",
    " could also be one name; names of several letters written between "
    "commas are read as one name each.\n",
    " could also be read letter by letter; written in capitals, or with one "
    "of its letters also on its own, it is.\n",
};

std::string Lista(std::vector<std::string> const& nevek) {
  std::string s;
  for (std::size_t i = 0; i < nevek.size(); ++i)
    s += (i ? ", " : "") + nevek[i];
  return s;
}

}  // namespace

std::string OlvasatLeiras(JelolesOlvasat const& o, bool angolul) {
  Szavak const& sz = angolul ? kAngol : kMagyar;
  std::string s = sz.cim;
  int sor = 0;
  for (std::size_t i = 0; i < o.fajl.size();) {
    std::size_t const vege = o.fajl.find('\n', i);
    std::string const szoveg = o.fajl.substr(i, vege - i);
    s += "  " + std::to_string(++sor) + ":" + (szoveg.empty() ? "" : " ") +
         szoveg + "\n";
    i = vege + 1;
  }
  if (!o.fedetlen.empty()) s += sz.fedetlen + Lista(o.fedetlen) + "\n";
  if (o.ab == AbOlvasat::kBetunkent) s += sz.betunkent;
  if (o.ab == AbOlvasat::kEgyben) s += sz.egyben;
  if (o.ketes)
    s += sz.figyelem + o.ketesFutam +
         (o.ab == AbOlvasat::kBetunkent ? sz.ketesBetunkent : sz.ketesEgyben);
  return s + "\n";
}
