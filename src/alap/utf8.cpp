/*
 * Converts between code points and UTF-8 bytes: reading takes the length from the first byte and
 * rejects malformed sequences, writing picks the length from the value.
 */
#include "utf8.h"

Utf8Karakter Utf8Olvas(std::string_view s, std::size_t i) {
  auto const b = [&](std::size_t k) {
    return static_cast<unsigned char>(s[i + k]);
  };
  unsigned char const elso = b(0);
  if (elso < 0x80) return {elso, 1};
  std::size_t n = 0;
  char32_t kod = 0;
  // The smallest value that needs n bytes; a lower one is an overlong form, such as C0 80 for 0.
  char32_t legkisebb = 0;
  if ((elso & 0xE0) == 0xC0) {
    n = 2;
    kod = elso & 0x1F;
    legkisebb = 0x80;
  } else if ((elso & 0xF0) == 0xE0) {
    n = 3;
    kod = elso & 0x0F;
    legkisebb = 0x800;
  } else if ((elso & 0xF8) == 0xF0) {
    n = 4;
    kod = elso & 0x07;
    legkisebb = 0x10000;
  } else {
    return {};
  }
  // Checked before the loop, which would otherwise read past the end.
  if (i + n > s.size()) return {};
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xC0) != 0x80) return {};
    // C3 A9 starts as 3 and becomes (3 << 6) | 29 hex = E9 hex.
    kod = (kod << 6) | (b(k) & 0x3F);
  }
  if (kod < legkisebb || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF))
    return {};
  return {kod, n};
}

// 20AC hex takes the third branch and gives E2 82 AC. Surrogates are not refused here.
void Utf8Kiir(char32_t c, std::string& ki) {
  if (c < 0x80) {
    ki += static_cast<char>(c);
  } else if (c < 0x800) {
    ki += static_cast<char>(0xC0 | (c >> 6));
    ki += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    ki += static_cast<char>(0xE0 | (c >> 12));
    ki += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    ki += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    ki += static_cast<char>(0xF0 | (c >> 18));
    ki += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    ki += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    ki += static_cast<char>(0x80 | (c & 0x3F));
  }
}
