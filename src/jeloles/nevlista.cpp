/*
 * Cuts a typed list of names into single names, in one of two ways. One cuts at commas alone and
 * keeps each piece as typed; the other cuts at blanks, commas and braces and checks each run
 * against the names an exercise's reading holds. There a run that is no name itself may be split
 * into letters, depending on how the exercise's own runs were read, and the first one that fails
 * is handed back in ismeretlen.
 */
#include "nevlista.h"

#include <cstddef>
#include <unordered_set>

#include "utf8.h"

namespace {

// Every name the reading holds: the components' and the dependencies'.
std::unordered_set<std::string> Nevei(JelolesOlvasat const& o) {
  std::unordered_set<std::string> nevek(o.sema.begin(), o.sema.end());
  for (std::vector<std::string> const& r : o.komponensek)
    nevek.insert(r.begin(), r.end());
  for (JelolesOlvasat::Fuggoseg const& f : o.fuggosegek) {
    nevek.insert(f.bal.begin(), f.bal.end());
    nevek.insert(f.jobb.begin(), f.jobb.end());
  }
  return nevek;
}

bool Elvalaszto(char c) {
  return c == ',' || c == ' ' || c == '\t' || c == '{' || c == '}';
}

// `futam` letter by letter, each letter a name of `nevek`; false if one is
// not (`ismeretlen` is then that letter) or the bytes are no UTF-8 (the
// whole run).
bool Betunkent(std::string_view futam,
               std::unordered_set<std::string> const& nevek,
               std::vector<std::string>& ki, std::string& ismeretlen) {
  std::vector<std::string> betuk;
  // Blames the whole run until a letter is found at fault, so this value stands when the bytes are
  // not UTF-8.
  ismeretlen = futam;
  for (std::size_t i = 0; i < futam.size();) {
    Utf8Karakter const k = Utf8Olvas(futam, i);
    if (k.hossz == 0) return false;
    betuk.emplace_back(futam.substr(i, k.hossz));
    if (nevek.count(betuk.back()) == 0) {
      ismeretlen = betuk.back();
      return false;
    }
    i += k.hossz;
  }
  // Only a run whose letters have all passed reaches ki; a failed one adds nothing.
  ki.insert(ki.end(), betuk.begin(), betuk.end());
  ismeretlen.clear();
  return true;
}

}  // namespace

std::vector<std::string> FajlNevlista(std::string_view x) {
  std::vector<std::string> v;
  if (x.empty()) return v;
  // Empty pieces are kept: A,,B gives three names, the middle one empty, and a trailing comma
  // gives an empty last one. The loop's ++i steps over the comma that i was set to.
  for (std::size_t i = 0;; ++i) {
    std::size_t const vesszo = x.find(',', i);
    v.emplace_back(x.substr(i, vesszo - i));
    if (vesszo == std::string_view::npos) return v;
    i = vesszo;
  }
}

std::optional<std::vector<std::string>> TankonyviNevlista(
    std::string_view x, JelolesOlvasat const& olvasat,
    std::string& ismeretlen) {
  std::unordered_set<std::string> const nevek = Nevei(olvasat);
  bool const bontva = olvasat.ab == AbOlvasat::kBetunkent ||
                      olvasat.ab == AbOlvasat::kVegyes ||
                      olvasat.ab == AbOlvasat::kNincs;
  std::vector<std::string> v;
  for (std::size_t i = 0; i < x.size();) {
    if (Elvalaszto(x[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < x.size() && !Elvalaszto(x[j])) ++j;
    std::string const futam(x.substr(i, j - i));
    // The whole run is tried before its letters, so where A, B and AB are all names, AB means the
    // one name. Repeated names are kept, and a list of separators alone gives an empty list, not
    // nullopt.
    if (nevek.count(futam) != 0) {
      v.push_back(futam);
    } else if (!bontva) {
      ismeretlen = futam;
      return std::nullopt;
    } else if (!Betunkent(futam, nevek, v, ismeretlen)) {
      return std::nullopt;
    }
    i = j;
  }
  return v;
}
