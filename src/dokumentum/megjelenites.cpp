#include "megjelenites.h"

#include <algorithm>
#include <iterator>

// A name that could be misread in a list is shown between ⟨ and ⟩: an empty
// one, one with a comma, a brace, an arrow, a leading or trailing space, or
// a control byte (shown as \xHH, as is a backslash as \\ there).
namespace {

bool Felreertheto(std::string_view nev) {
  if (nev.empty() || nev.front() == ' ' || nev.back() == ' ') return true;
  if (nev == "∅" || nev.find("->") != std::string_view::npos) return true;
  for (char c : nev) {
    auto const b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == ',' || c == '{' || c == '}') return true;
  }
  return nev.find("⟨") != std::string_view::npos ||
         nev.find("⟩") != std::string_view::npos;
}

}  // namespace

// A name as the text shows it: bracketed when it could be misread, with
// control bytes and backslashes spelt out there.
std::string Megjelenites(std::string const& nev) {
  if (!Felreertheto(nev)) return nev;
  static char const kHex[] = "0123456789ABCDEF";
  std::string s = "⟨";
  for (char c : nev) {
    auto const b = static_cast<unsigned char>(c);
    if (c == '\\') {
      s += "\\\\";
    } else if (b < 0x20 || b == 0x7F) {
      s += "\\x";
      s += kHex[b >> 4];
      s += kHex[b & 15];
    } else {
      s += c;
    }
  }
  return s + "⟩";
}

namespace {

bool AsciiBetu(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool Nagybetu(char c) { return c >= 'A' && c <= 'Z'; }

// The letters whose Hungarian names begin with a vowel: the vowels, and
// ef, el, em, en, er, es, iksz, ipszilon.
bool MaganhangzovalMondott(char c) {
  switch (c | 0x20) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'f':
    case 'l':
    case 'm':
    case 'n':
    case 'r':
    case 's':
    case 'x':
    case 'y':
      return true;
    default:
      return false;
  }
}

// A letter of Hungarian's accented vowels (á, é, í, ó, ö, ő, ú, ü, ű, in
// either case) at the start of `s`.
bool EkezetesMaganhangzo(std::string_view s) {
  static constexpr std::string_view kMaganhangzok[] = {
      "á", "é", "í", "ó", "ö", "ő", "ú", "ü", "ű",
      "Á", "É", "Í", "Ó", "Ö", "Ő", "Ú", "Ü", "Ű"};
  return std::any_of(
      std::begin(kMaganhangzok), std::end(kMaganhangzok),
      [&](std::string_view m) { return s.substr(0, m.size()) == m; });
}

// A leading number: 1 and 1000 (egy, ezer, egymillió: a 1 before a multiple
// of three digits) and every number from 5 (öt, ötven, ötszáz) take az.
char const* SzamNevelo(std::string_view nev) {
  std::size_t n = 0;
  while (n < nev.size() && nev[n] >= '0' && nev[n] <= '9') ++n;
  bool const az = nev[0] == '5' || (nev[0] == '1' && n % 3 == 1);
  return az ? "az" : "a";
}

}  // namespace

char const* Nevelo(std::string_view nev) {
  std::string_view const zarojel = "⟨";
  if (nev.substr(0, zarojel.size()) == zarojel)
    nev.remove_prefix(zarojel.size());
  if (nev.empty()) return "a";
  if (nev[0] >= '0' && nev[0] <= '9') return SzamNevelo(nev);
  if (EkezetesMaganhangzo(nev)) return "az";
  if (!AsciiBetu(nev[0])) return "a";
  // Said letter by letter: one letter before a mark or a digit (R1, S'1),
  // or a few capitals alone (AB, NYT); else a word, said as written.
  std::size_t betuk = 0;
  while (betuk < nev.size() && AsciiBetu(nev[betuk])) ++betuk;
  bool const tovabbi =
      betuk < nev.size() && static_cast<unsigned char>(nev[betuk]) >= 0x80;
  bool kapitalis = betuk <= 3 && !tovabbi;
  for (std::size_t i = 0; i < betuk && kapitalis; ++i)
    kapitalis = Nagybetu(nev[i]);
  bool const betunkent = (betuk == 1 && !tovabbi) || kapitalis;
  if (betunkent) return MaganhangzovalMondott(nev[0]) ? "az" : "a";
  switch (nev[0] | 0x20) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
      return "az";
    default:
      return "a";
  }
}
