#ifndef FUGGORZO_JELEK_H
#define FUGGORZO_JELEK_H

#include <string>
#include <string_view>
#include <vector>

#include "jeloles.h"

// The characters and tokens of textbook notation.

// A place in the exercise: line and column from 1, columns in characters.
struct Hely {
  int sor = 1;
  int oszlop = 1;
};

// A space, also one that copying from a printed page brings along (a
// no-break or thin space, a byte order mark); not a line end.
bool Szokoz(char32_t k);

// A letter of a name: ASCII letters, and any code point outside ASCII that
// is no recognised mark or punctuation.
bool Betu(char32_t k);

// What else a name holds: digits, primes and underscores (A1, A', A_2).
bool NevKarakter(char32_t k);

// A combining mark (U+0300 to U+036F): it belongs to the letter before it,
// as in a decomposed ö.
bool Kombinalo(char32_t k);

// +1 for a capital, -1 for a small letter, 0 for a letter without case
// (or a script whose case is not known here).
int Eset(char32_t k);

enum class Jel {
  kNev,
  kNyitKapcsos,
  kZarKapcsos,
  kNyitZarojel,
  kZarZarojel,
  kEgyenlo,
  kKettospont,
  kVesszo,
  kPontosvesszo,
  kPont,  // a full stop that ends a sentence: before a space or a line end
  kSorvege,
  kNyil,
  kKetiranyu,
  kUresHalmaz,
  kVege,
};

struct Token {
  Jel jel = Jel::kVege;
  std::string szoveg;  // a name's bytes
  Hely hely;
};

// Splits the exercise into tokens, the last one kVege; false (with `hiba`)
// at the first character that is no part of the notation.
bool Szetbont(std::string_view be, std::vector<Token>& ki, JelolesHiba& hiba);

#endif  // FUGGORZO_JELEK_H
