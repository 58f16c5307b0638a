#include "moodleiro.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// A byte below 0x20 other than tab, LF and CR has no place in XML 1.0,
// not even in CDATA or as a character reference.
bool Tiltott(char c) {
  auto const b = static_cast<unsigned char>(c);
  return b < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

constexpr std::string_view kCsere = "\xEF\xBF\xBD";  // U+FFFD

// Text inside an element (the name), or with `kapcsos` a plain text of the
// question's HTML (the exercise, a blank's sentence), where `{` is written
// as a reference too: Moodle reads the whole question text for Cloze
// codes, and a text of the sheet's must never start one.
std::string XmlSzoveg(std::string_view s, bool kapcsos = false) {
  std::string ki;
  for (char c : s) {
    if (c == '&')
      ki += "&amp;";
    else if (c == '<')
      ki += "&lt;";
    else if (c == '>')
      ki += "&gt;";
    else if (kapcsos && c == '{')
      ki += "&#123;";
    else if (Tiltott(c))
      ki += kCsere;
    else
      ki += c;
  }
  return ki;
}

// A text as one or more CDATA sections: where the text holds "]]>", the
// section ends after "]]" and the next begins with ">", so the reader gets
// the text back whole.
std::string Cdata(std::string_view s) {
  std::string ki = "<![CDATA[";
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 3, "]]>") == 0) {
      ki += "]]]]><![CDATA[>";
      i += 2;
    } else if (Tiltott(s[i])) {
      ki += kCsere;
    } else {
      ki += s[i];
    }
  }
  ki += "]]>";
  return ki;
}

// A choice inside a Cloze code. Moodle's import ends a choice at a `~`, `#`
// or `}` that no backslash or `&` precedes, reads a leading `=` or `%n%` as
// its weight, then decodes the HTML references and turns `\}` and `\#`
// back; the choice it keeps is HTML. So the choice is escaped twice: as
// HTML (`&lt;`), and that as Cloze code: `}` and `#` by a backslash, the
// others the import does not turn back (`~`, `\`, `=`, `%`, and the `&` of
// the HTML) as numeric references, whose `#` follows an `&` and so ends
// nothing.
struct Jel {
  char jel;
  std::string_view mire;
};
constexpr Jel kClozeJelek[] = {
    {'&', "&#38;amp;"},  {'<', "&#38;lt;"}, {'>', "&#38;gt;"},
    {'"', "&#38;quot;"}, {'}', "\\}"},      {'#', "\\#"},
    {'~', "&#126;"},     {'\\', "&#92;"},   {'=', "&#61;"},
    {'%', "&#37;"},
};

std::string ClozeValasz(std::string_view s) {
  std::string ki;
  for (char c : s) {
    Jel const* j = std::find_if(std::begin(kClozeJelek), std::end(kClozeJelek),
                                [c](Jel const& x) { return x.jel == c; });
    if (j != std::end(kClozeJelek))
      ki += j->mire;
    else if (Tiltott(c))
      ki += kCsere;
    else
      ki += c;
  }
  return ki;
}

// 100/n, as Moodle's own grades are written: at most five decimals, no
// trailing zeros (50, 33.33333, 14.28571). Integers only, so that no
// locale changes the decimal mark.
std::string Szazalek(std::size_t n) {
  std::size_t const v = (10000000 + n / 2) / n;  // in 1e-5 percent
  std::string ki = std::to_string(v / 100000);
  std::string tort = std::to_string(100000 + v % 100000).substr(1);
  while (!tort.empty() && tort.back() == '0') tort.pop_back();
  if (!tort.empty()) ki += "." + tort;
  return ki;
}

std::string Egyet(ClozeResz const& r) {
  std::string ki = "{1:MULTICHOICE:";
  for (std::size_t i = 0; i < r.valasztasok.size(); ++i) {
    if (i > 0) ki += '~';
    if (r.valasztasok[i].helyes) ki += '=';
    ki += ClozeValasz(r.valasztasok[i].szoveg);
  }
  return ki + "}";
}

// Each right choice weighs its share of the blank, each wrong one as much
// against: ticking every box earns nothing.
std::string Tobbet(ClozeResz const& r) {
  std::size_t helyes = 0;
  for (ClozeValasztas const& v : r.valasztasok) helyes += v.helyes ? 1 : 0;
  std::string const suly = Szazalek(helyes == 0 ? 1 : helyes);
  std::string ki = "{1:MULTIRESPONSE:";
  for (std::size_t i = 0; i < r.valasztasok.size(); ++i) {
    if (i > 0) ki += '~';
    ki += (r.valasztasok[i].helyes ? "%" : "%-") + suly + "%";
    ki += ClozeValasz(r.valasztasok[i].szoveg);
  }
  return ki + "}";
}

std::string ClozeKod(ClozeResz const& r) {
  switch (r.fajta) {
    case ClozeResz::Fajta::kSzam:
      return "{1:NUMERICAL:=" + std::to_string(r.szam) + "}";
    case ClozeResz::Fajta::kEgyet:
      return Egyet(r);
    case ClozeResz::Fajta::kTobbet:
      return Tobbet(r);
  }
  return {};
}

// The question text as HTML: the exercise as printed, then a paragraph per
// blank. The <pre> ends where the exercise does, not after its last line
// break, which it would show as an empty line.
std::string KerdesHtml(MoodleKerdes const& k) {
  std::string_view feladat = k.feladat;
  if (!feladat.empty() && feladat.back() == '\n') feladat.remove_suffix(1);
  std::string ki = "<pre>" + XmlSzoveg(feladat, true) + "</pre>\n";
  for (ClozeResz const& r : k.reszek)
    ki += "<p>" + XmlSzoveg(r.kerdes, true) + " " + ClozeKod(r) + "</p>\n";
  return ki;
}

void Kerdes(std::ostream& ki, MoodleKerdes const& k) {
  ki << "  <question type=\"cloze\">\n"
     << "    <name>\n"
     << "      <text>" << XmlSzoveg(k.nev) << "</text>\n"
     << "    </name>\n"
     << "    <questiontext format=\"html\">\n"
     << "      <text>" << Cdata(KerdesHtml(k)) << "</text>\n"
     << "    </questiontext>\n"
     << "    <generalfeedback format=\"markdown\">\n"
     << "      <text>" << Cdata(k.visszajelzes) << "</text>\n"
     << "    </generalfeedback>\n"
     << "    <penalty>0.3333333</penalty>\n"
     << "    <hidden>0</hidden>\n"
     << "  </question>\n";
}

}  // namespace

void MoodleXmltIr(std::ostream& ki, std::vector<MoodleKerdes> const& kerdesek) {
  ki << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (MoodleKerdes const& k : kerdesek) Kerdes(ki, k);
  ki << "</quiz>\n";
}
