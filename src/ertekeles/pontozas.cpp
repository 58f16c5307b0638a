/*
 * Looks up points and deductions in a rubric, writes points as text, and reads a rubric from its
 * text form. Olvaso goes through the text line by line; Sor decides which kind a line is and hands
 * its trimmed pieces to Reszek, FormaSor or Ertek, which fill p_. The first fault ends the
 * reading, and the result then holds the error with its line and column but no rubric. Pieces
 * carry their byte offset in the line, so that errors can point at them.
 */
#include "pontozas.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <utility>

// A criterion the rubric doesn't mention is worth 1 point.
double Pontozas::Pont(std::string_view kriterium) const {
  auto const i = pontok.find(kriterium);
  return i == pontok.end() ? 1.0 : i->second;
}

// Looks for the key "criterion.fault", the form Ertek stores. Without an entry the fault costs the
// criterion's full points: with only "closure = 2" given, a fault under "closure" takes off 2.
double Pontozas::Levonas(std::string_view kriterium,
                         std::string_view hiba) const {
  std::string kulcs(kriterium);
  kulcs += '.';
  kulcs += hiba;
  auto const i = levonasok.find(kulcs);
  return i == levonasok.end() ? Pont(kriterium) : i->second;
}

Pontozas AlapPontozas() { return {}; }

std::string PontSzoveg(double pont, char tizedes) {
  // Nine places: a sum of rubric values such as 0.1 + 0.2 is written 0.3,
  // not as the binary fraction it is.
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.9f", pont);
  std::string s(puffer);
  std::size_t const hol = s.find('.');
  // Infinity and NaN are printed without a point and are returned as they are.
  if (hol == std::string::npos) return s;
  std::size_t vege = s.find_last_not_of('0');
  // The last character that is no zero is the point itself, so it goes too: "2.000000000" becomes
  // "2", while "0.500000000" keeps "0.5".
  if (vege == hol) --vege;
  s.resize(vege + 1);
  // A tiny negative value rounds to "-0.000000000" and would otherwise show a sign.
  if (s == "-0") s = "0";
  // Only when a fraction is left is the point still inside the string.
  if (vege > hol) s[hol] = tizedes;
  return s;
}

namespace {

constexpr std::string_view kUres = " \t";

// A piece of a line and where it starts in it (bytes from the line's
// start), so that an error can point at it.
struct Szelet {
  std::string_view s;
  std::size_t kezdet = 0;
};

Szelet Vagott(std::string_view sor, std::size_t tol, std::size_t ig) {
  std::string_view s = sor.substr(tol, ig - tol);
  std::size_t const eleje = s.find_first_not_of(kUres);
  // A blank piece is placed at its end, so an error about a missing value points to where the
  // value was due.
  if (eleje == std::string_view::npos) return {{}, ig};
  std::size_t const vege = s.find_last_not_of(kUres);
  return {s.substr(eleje, vege - eleje + 1), tol + eleje};
}

bool Szamjegy(char c) { return c >= '0' && c <= '9'; }

// 1, 0.5, 12.25: digits, and a fraction only with digits on both sides
// of the point (no sign, no exponent, no "1." or ".5").
std::optional<double> Szam(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && Szamjegy(s[i])) ++i;
  if (i == 0) return std::nullopt;
  if (i < s.size() && s[i] == '.') {
    std::size_t const tort = ++i;
    while (i < s.size() && Szamjegy(s[i])) ++i;
    if (i == tort) return std::nullopt;
  }
  // Anything left over refuses the whole text, so "1e3" and "1 2" are no numbers.
  if (i != s.size()) return std::nullopt;
  // strtod needs a terminated string, which a view into a line is not.
  return std::strtod(std::string(s).c_str(), nullptr);
}

std::optional<NormalForma> Forma(std::string_view s) {
  std::string kis(s);
  for (char& c : kis)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (kis == "1NF") return NormalForma::k1NF;
  if (kis == "2NF") return NormalForma::k2NF;
  if (kis == "3NF") return NormalForma::k3NF;
  if (kis == "BCNF") return NormalForma::kBCNF;
  return std::nullopt;
}

bool Kriterium(std::string_view id) {
  auto const& k = Kriteriumok();
  return std::any_of(k.begin(), k.end(),
                     [&](KriteriumLeiras const& l) { return l.id == id; });
}

std::string Idezve(std::string_view s) {
  std::string ki = "'";
  ki += s;
  ki += "'";
  return ki;
}

// Reads one text once: Olvas moves the finished rubric out. The views point into the caller's
// text, which must live until Olvas returns.
class Olvaso {
 public:
  explicit Olvaso(std::string_view szoveg) : szoveg_(szoveg) {}

  PontozasEredmeny Olvas() {
    // A byte order mark some editors write is no part of the first line.
    if (szoveg_.substr(0, 3) == "\xEF\xBB\xBF") szoveg_.remove_prefix(3);
    std::size_t eleje = 0;
    while (eleje < szoveg_.size()) {
      std::size_t vege = szoveg_.find('\n', eleje);
      if (vege == std::string_view::npos) vege = szoveg_.size();
      // Raised before the line is read, so that Hiba reports lines from 1.
      ++sorszam_;
      sor_ = szoveg_.substr(eleje, vege - eleje);
      if (!sor_.empty() && sor_.back() == '\r') sor_.remove_suffix(1);
      if (!Sor()) return {std::nullopt, hiba_};
      eleje = vege + 1;
    }
    return {std::move(p_), {}};
  }

 private:
  // Columns count characters: every byte but UTF-8's continuation bytes.
  bool Hiba(std::size_t bajt, std::string uzenet) {
    // In "é = x" the x is at byte 5 but in column 5, not 6, because the two bytes of é count once.
    // The result is false so that callers can return the call itself.
    int oszlop = 1;
    for (std::size_t i = 0; i < bajt && i < sor_.size(); ++i)
      oszlop += (static_cast<unsigned char>(sor_[i]) & 0xC0) != 0x80 ? 1 : 0;
    hiba_ = {sorszam_, oszlop, std::move(uzenet)};
    return false;
  }

  bool Sor() {
    // find gives npos, the largest value, when there is no '#'; the minimum turns that into the
    // line's end.
    std::size_t const megjegyzes = std::min(sor_.find('#'), sor_.size());
    Szelet const egesz = Vagott(sor_, 0, megjegyzes);
    if (egesz.s.empty()) return true;
    std::size_t const kettospont = sor_.find(':', egesz.kezdet);
    std::size_t const egyenlo = sor_.find('=', egesz.kezdet);
    // A missing sign is npos and so loses each comparison. A colon before any '=' makes the line a
    // labelled one, so "x: a = 1" is refused rather than tried as points.
    if (kettospont < megjegyzes && kettospont < egyenlo) {
      Szelet const cimke = Vagott(sor_, egesz.kezdet, kettospont);
      Szelet const ertek = Vagott(sor_, kettospont + 1, megjegyzes);
      if (cimke.s == "parts") return Reszek(cimke, ertek);
      if (cimke.s == "form") return FormaSor(cimke, ertek);
    } else if (egyenlo < megjegyzes) {
      return Ertek(Vagott(sor_, egesz.kezdet, egyenlo),
                   Vagott(sor_, egyenlo + 1, megjegyzes));
    }
    return Hiba(egesz.kezdet,
                "expected 'parts:', 'form:' or 'criterion = points'");
  }

  bool Reszek(Szelet const& cimke, Szelet const& ertek) {
    if (reszekVolt_) return Hiba(cimke.kezdet, "'parts:' given twice");
    reszekVolt_ = true;
    std::size_t tol = ertek.kezdet;
    std::size_t const vege = ertek.kezdet + ertek.s.size();
    while (true) {
      // The minimum also keeps a comma inside the trailing comment from being taken as a
      // separator.
      std::size_t ig = std::min(sor_.find(',', tol), vege);
      Szelet const d = Vagott(sor_, tol, ig);
      // Catches an empty list, "keys,,cover" and a comma at the end alike.
      if (d.s.empty()) return Hiba(d.kezdet, "expected a part");
      if (!ReszNevbol(d.s))
        return Hiba(d.kezdet, "unknown part " + Idezve(d.s));
      auto& r = p_.reszek;
      if (std::find(r.begin(), r.end(), d.s) != r.end())
        return Hiba(d.kezdet, "part " + Idezve(d.s) + " given twice");
      r.emplace_back(d.s);
      if (ig == vege) return true;
      tol = ig + 1;
    }
  }

  bool FormaSor(Szelet const& cimke, Szelet const& ertek) {
    if (p_.felbontasForma) return Hiba(cimke.kezdet, "'form:' given twice");
    if (ertek.s.empty()) return Hiba(ertek.kezdet, "expected a normal form");
    p_.felbontasForma = Forma(ertek.s);
    if (!p_.felbontasForma)
      return Hiba(ertek.kezdet, "unknown normal form " + Idezve(ertek.s) +
                                    " (1NF, 2NF, 3NF or BCNF)");
    return true;
  }

  // `kulcs` = `ertek`: a criterion's points, or a fault's deduction when
  // the key is a criterion, a point and a fault's name.
  bool Ertek(Szelet const& kulcs, Szelet const& ertek) {
    if (kulcs.s.empty())
      return Hiba(kulcs.kezdet, "expected a criterion before '='");
    auto* tabla = &p_.pontok;
    // The whole key is tried first because criterion ids hold dots: "keys.found" is a criterion,
    // while "keys.found.missing_key" splits at its last dot into that criterion and a fault.
    if (!Kriterium(kulcs.s)) {
      std::size_t const pont = kulcs.s.rfind('.');
      if (pont == std::string_view::npos || !Kriterium(kulcs.s.substr(0, pont)))
        return Hiba(kulcs.kezdet, "unknown criterion " + Idezve(kulcs.s));
      std::string_view const hiba = kulcs.s.substr(pont + 1);
      if (!HibaNevbol(hiba))
        return Hiba(kulcs.kezdet + pont + 1, "unknown fault " + Idezve(hiba));
      tabla = &p_.levonasok;
    }
    std::optional<double> const n = Szam(ertek.s);
    if (!n)
      return Hiba(ertek.kezdet, "expected a non-negative number (1, 0.5)");
    // emplace leaves an existing entry alone and reports it, which is how a repeated key is
    // noticed.
    if (!tabla->emplace(std::string(kulcs.s), *n).second)
      return Hiba(kulcs.kezdet, Idezve(kulcs.s) + " given twice");
    return true;
  }

  std::string_view szoveg_;
  std::string_view sor_;
  int sorszam_ = 0;
  bool reszekVolt_ = false;
  Pontozas p_;
  JelolesHiba hiba_;
};

}  // namespace

PontozasEredmeny PontozastOlvas(std::string_view szoveg) {
  return Olvaso(szoveg).Olvas();
}
