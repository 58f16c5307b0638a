#include "pontozas.h"

double Pontozas::Pont(std::string_view kriterium) const {
  auto const i = pontok.find(kriterium);
  return i == pontok.end() ? 1.0 : i->second;
}

double Pontozas::Levonas(std::string_view kriterium,
                         std::string_view hiba) const {
  std::string kulcs(kriterium);
  kulcs += '.';
  kulcs += hiba;
  auto const i = levonasok.find(kulcs);
  return i == levonasok.end() ? Pont(kriterium) : i->second;
}

Pontozas AlapPontozas() { return {}; }

PontozasEredmeny PontozastOlvas(std::string_view /*szoveg*/) {
  PontozasEredmeny e;
  e.hiba = {1, 1, "the rubric reader is not built yet"};
  return e;
}
