#include "nevlista.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

void Nevsor(IroPuffer& ki, std::vector<int> const& ids,
            std::vector<std::string> const& nevek) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    ki << (i > 0 ? ", " : "") << nevek[static_cast<std::size_t>(ids[i])];
}

void NevHalmaz(IroPuffer& ki, std::vector<int> const& ids,
               std::vector<std::string> const& nevek) {
  ki << '{';
  Nevsor(ki, ids, nevek);
  ki << '}';
}

void NevOldal(IroPuffer& ki, std::vector<int> const& ids,
              std::vector<std::string> const& nevek) {
  if (ids.empty())
    ki << "∅";
  else
    Nevsor(ki, ids, nevek);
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
