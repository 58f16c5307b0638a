#ifndef FUGGORZO_UTF8_H
#define FUGGORZO_UTF8_H

#include <cstddef>
#include <string>
#include <string_view>

// One code point read from UTF-8: its value and the bytes it took; `hossz`
// is 0 where the bytes at that place are no well-formed sequence (overlong
// forms, surrogates, beyond U+10FFFF, cut short).
struct Utf8Karakter {
  char32_t kod = 0;
  std::size_t hossz = 0;
};

// The code point at s[i] (i < s.size()).
Utf8Karakter Utf8Olvas(std::string_view s, std::size_t i);

// Appends code point `c` (at most U+10FFFF) to `ki` as UTF-8.
void Utf8Kiir(char32_t c, std::string& ki);

#endif  // FUGGORZO_UTF8_H
