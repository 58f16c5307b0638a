/*
 * Runs an exercise through tokens, statements and layout in turn, where the first stage to fail
 * leaves its error in e.hiba and olvasat empty, and separately tells by its marks whether a text
 * looks like textbook notation.
 */
#include "jeloles.h"

#include <cstddef>
#include <utility>

#include "elrendezes.h"
#include "feladvany.h"
#include "jelek.h"

JelolesEredmeny JelolestOlvas(std::string_view bemenet) {
  JelolesEredmeny e;
  std::vector<Token> tokenek;
  if (!Szetbont(bemenet, tokenek, e.hiba)) return e;
  Feladvany f;
  if (!FeladvanytOlvas(tokenek, f, e.hiba)) return e;
  JelolesOlvasat o;
  if (!Elrendez(f, o, e.hiba)) return e;
  e.olvasat = std::move(o);
  return e;
}

bool TankonyviJelolesnek(std::string_view be) {
  for (char const* jel :
       {"\xE2\x86\x92", "\xE2\x9F\xB6", "\xE2\x86\x94", "\xE2\x9F\xB7",
        "\xE2\x88\x85", "{", "}", "(", ")", "=", "-->", "<->"})
    if (be.find(jel) != std::string_view::npos) return true;
  // A plain -> counts only with a blank beside it: A -> B passes, A->B does not.
  auto const ures = [](char c) { return c == ' ' || c == '\t'; };
  for (std::size_t i = be.find("->"); i != std::string_view::npos;
       i = be.find("->", i + 1))
    if ((i > 0 && ures(be[i - 1])) || (i + 2 < be.size() && ures(be[i + 2])))
      return true;
  return false;
}
