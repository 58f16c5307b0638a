#include "jeloles.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <utility>

#include "utf8.h"

namespace {

// ---------------------------------------------------------------------------
// Characters.

struct Hely {
  int sor = 1;
  int oszlop = 1;
};

// Spaces that copying from a printed page brings along.
bool Szokoz(char32_t k) {
  return k == ' ' || k == '\t' || k == '\r' || k == '\v' || k == '\f' ||
         k == 0xA0 || (k >= 0x2000 && k <= 0x200B) || k == 0x202F ||
         k == 0x205F || k == 0x3000 || k == 0xFEFF;
}

bool AsciiBetu(char32_t k) {
  return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z');
}

// Punctuation and symbols outside ASCII: they are no part of a name, so an
// unrecognised one is an error rather than a letter.
bool NemBetuJel(char32_t k) {
  return (k >= 0xA1 && k <= 0xBF && k != 0xAA && k != 0xB5 && k != 0xBA) ||
         k == 0xD7 || k == 0xF7 || (k >= 0x2000 && k <= 0x2BFF) ||
         (k >= 0x3000 && k <= 0x303F);
}

// A letter of a name: ASCII letters, and any code point outside ASCII that
// is no recognised mark.
bool Betu(char32_t k) { return AsciiBetu(k) || (k >= 0x80 && !NemBetuJel(k)); }

// What may follow the letter of a single-letter name: A1, A', A_2.
bool Jelzo(char32_t k) {
  return (k >= '0' && k <= '9') || k == '\'' || k == '_';
}

bool NevKarakter(char32_t k) { return Betu(k) || Jelzo(k); }

// +1 for a capital, -1 for a small letter, 0 for a letter without case
// (or a script whose case is not known here).
int Eset(char32_t k) {
  if (k >= 'A' && k <= 'Z') return 1;
  if (k >= 'a' && k <= 'z') return -1;
  if (k >= 0xC0 && k <= 0xDE && k != 0xD7) return 1;
  if (k >= 0xDF && k <= 0xFF && k != 0xF7) return -1;
  if ((k >= 0x100 && k <= 0x137) || (k >= 0x14A && k <= 0x177))
    return k % 2 == 0 ? 1 : -1;
  if ((k >= 0x139 && k <= 0x148) || (k >= 0x179 && k <= 0x17E))
    return k % 2 == 1 ? 1 : -1;
  if (k == 0x178) return 1;
  if (k >= 0x391 && k <= 0x3A9) return 1;
  if (k >= 0x3B1 && k <= 0x3C9) return -1;
  if (k >= 0x410 && k <= 0x42F) return 1;
  if (k >= 0x430 && k <= 0x44F) return -1;
  return 0;
}

std::string Utf8(char32_t k) {
  std::string s;
  Utf8Kiir(k, s);
  return s;
}

// ---------------------------------------------------------------------------
// Tokens.

enum class Jel {
  kNev,
  kNyitKapcsos,
  kZarKapcsos,
  kNyitZarojel,
  kZarZarojel,
  kEgyenlo,
  kVesszo,
  kPontosvesszo,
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

// Splits the input into tokens; false (with `hiba`) at the first character
// that is no part of the notation.
class Szetbonto {
 public:
  Szetbonto(std::string_view be, std::vector<Token>& ki, JelolesHiba& hiba)
      : be_(be), ki_(ki), hiba_(hiba) {}

  bool Mind() {
    while (i_ < be_.size()) {
      Utf8Karakter const k = Utf8Olvas(be_, i_);
      if (k.hossz == 0) return Hiba("invalid UTF-8");
      if (!Egy(k)) return false;
    }
    Tesz(Jel::kVege, hely_);
    return true;
  }

 private:
  bool Egy(Utf8Karakter k) {
    if (k.kod == '\n') {
      Tesz(Jel::kSorvege, hely_);
      ++i_;
      hely_ = Hely{hely_.sor + 1, 1};
      return true;
    }
    if (Szokoz(k.kod)) return Lep(k, 1);
    if (NevKarakter(k.kod)) return Nev();
    if (k.kod == '-' || k.kod == '<') return AsciiNyil(k.kod == '<');
    Jel jel;
    switch (k.kod) {
      case '{':
        jel = Jel::kNyitKapcsos;
        break;
      case '}':
        jel = Jel::kZarKapcsos;
        break;
      case '(':
        jel = Jel::kNyitZarojel;
        break;
      case ')':
        jel = Jel::kZarZarojel;
        break;
      case '=':
        jel = Jel::kEgyenlo;
        break;
      case ',':
        jel = Jel::kVesszo;
        break;
      case ';':
        jel = Jel::kPontosvesszo;
        break;
      case 0x2192:
      case 0x27F6:
        jel = Jel::kNyil;
        break;
      case 0x2194:
      case 0x27F7:
        jel = Jel::kKetiranyu;
        break;
      case 0x2205:
        jel = Jel::kUresHalmaz;
        break;
      default:
        return Hiba("unexpected character '" + Utf8(k.kod) + "'");
    }
    Tesz(jel, hely_);
    return Lep(k, 1);
  }

  // -> and --> (any number of -), <-> and <-->.
  bool AsciiNyil(bool ketiranyu) {
    std::size_t j = i_ + (ketiranyu ? 1 : 0);
    std::size_t kotojel = 0;
    while (j < be_.size() && be_[j] == '-') ++j, ++kotojel;
    if (kotojel == 0 || j == be_.size() || be_[j] != '>')
      return Hiba(ketiranyu ? "expected '<->'" : "expected '->'");
    Tesz(ketiranyu ? Jel::kKetiranyu : Jel::kNyil, hely_);
    int const hossz = static_cast<int>(j + 1 - i_);
    i_ = j + 1;
    hely_.oszlop += hossz;
    return true;
  }

  bool Nev() {
    Hely const kezdet = hely_;
    std::size_t const eleje = i_;
    while (i_ < be_.size()) {
      Utf8Karakter const k = Utf8Olvas(be_, i_);
      if (k.hossz == 0 || !NevKarakter(k.kod)) break;
      Lep(k, 1);
    }
    Tesz(Jel::kNev, kezdet, std::string(be_.substr(eleje, i_ - eleje)));
    return true;
  }

  bool Lep(Utf8Karakter k, int oszlop) {
    i_ += k.hossz;
    hely_.oszlop += oszlop;
    return true;
  }

  void Tesz(Jel jel, Hely hely, std::string szoveg = {}) {
    ki_.push_back(Token{jel, std::move(szoveg), hely});
  }

  bool Hiba(std::string uzenet) {
    hiba_ = JelolesHiba{hely_.sor, hely_.oszlop, std::move(uzenet)};
    return false;
  }

  std::string_view be_;
  std::vector<Token>& ki_;
  JelolesHiba& hiba_;
  std::size_t i_ = 0;
  Hely hely_;
};

// ---------------------------------------------------------------------------
// The exercise as written.

// A run of name characters as written: AB, Name, A1.
struct Futam {
  std::string szoveg;
  Hely hely;
};
using Futamok = std::vector<Futam>;

struct Relacio {
  std::string nev;  // R1; empty for {A, B} or AB
  Futamok futamok;
  Hely hely;
};

struct Fuggoseg {
  Futamok bal, jobb;
  bool ketiranyu = false;
};

// One item of a list: a relation, a dependency, names without an arrow
// (AB; A B), or at the top level a statement with a label.
struct Elem {
  enum class Fajta { kRelacio, kFuggoseg, kCsupasz, kCimkes } fajta;
  Relacio relacio;
  Fuggoseg fuggoseg;
  Futamok futamok;
  Hely hely;
  bool vesszoUtana = false;  // a comma separates it from the next item
  std::size_t sorrend = 0;   // its place among the top level's statements
};

// The labels textbooks give a decomposition.
bool FelbontasCimke(std::string const& c) {
  return c == "\xCF\x81" || c == "\xCF\xB1" || c == "\xCE\xB4" || c == "D" ||
         c == "d";
}

// Names without an arrow next to a dependency, across a comma, belong to
// it: to the left side of the dependency after them (A, B -> C), or else
// to the right side of the one before them (A -> B, C).
void Osszevon(std::vector<Elem>& elemek) {
  using F = Elem::Fajta;
  for (std::size_t i = elemek.size(); i-- > 1;) {
    Elem& e = elemek[i - 1];
    if (e.fajta != F::kCsupasz || !e.vesszoUtana ||
        elemek[i].fajta != F::kFuggoseg)
      continue;
    Futamok& bal = elemek[i].fuggoseg.bal;
    bal.insert(bal.begin(), e.futamok.begin(), e.futamok.end());
    elemek[i].hely = e.hely;
    elemek.erase(elemek.begin() + static_cast<std::ptrdiff_t>(i - 1));
  }
  for (std::size_t i = 1; i < elemek.size();) {
    Elem& elotte = elemek[i - 1];
    if (elemek[i].fajta != F::kCsupasz || !elotte.vesszoUtana ||
        elotte.fajta != F::kFuggoseg) {
      ++i;
      continue;
    }
    Futamok& jobb = elotte.fuggoseg.jobb;
    jobb.insert(jobb.end(), elemek[i].futamok.begin(), elemek[i].futamok.end());
    elotte.vesszoUtana = elemek[i].vesszoUtana;
    elemek.erase(elemek.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// What the statements said, in their order.
struct Feladvany {
  // Relations standing on their own, with their place among the
  // statements.
  std::vector<std::pair<std::size_t, Relacio>> kulon;
  std::optional<std::size_t> felbontasHelye;
  Hely felbontasHely;
  // The decomposition's items: a relation, or the name of one standing on
  // its own (ρ = {R1, R2}).
  std::vector<Relacio> felbontas;
  std::vector<bool> hivatkozas;
  std::vector<Fuggoseg> fuggosegek;
};

class Elemzo {
 public:
  Elemzo(std::vector<Token> const& t, JelolesHiba& hiba) : t_(t), hiba_(hiba) {}

  bool Mind(Feladvany& f) {
    f_ = &f;
    std::vector<Elem> elemek;
    if (!Lista(Jel::kVege, Hely{}, true, elemek)) return false;
    Osszevon(elemek);
    for (Elem& e : elemek) {
      switch (e.fajta) {
        case Elem::Fajta::kCimkes:
          break;
        case Elem::Fajta::kFuggoseg:
          f.fuggosegek.push_back(std::move(e.fuggoseg));
          break;
        case Elem::Fajta::kRelacio:
          f.kulon.emplace_back(e.sorrend, std::move(e.relacio));
          break;
        case Elem::Fajta::kCsupasz:
          f.kulon.emplace_back(e.sorrend,
                               Relacio{{}, std::move(e.futamok), e.hely});
          break;
      }
    }
    return true;
  }

 private:
  Token const& Most() const { return t_[i_]; }
  Token const& Utana() const { return t_[std::min(i_ + 1, t_.size() - 1)]; }
  bool Ez(Jel j) const { return Most().jel == j; }

  // Items separated by commas, semicolons or line ends, up to `zaro` (the
  // end of the input at the top level, where statements may carry a
  // label).
  bool Lista(Jel zaro, Hely nyito, bool felso, std::vector<Elem>& elemek) {
    bool kellElem = false;  // after a comma or semicolon
    while (true) {
      if (Ez(zaro)) {
        if (kellElem) return Hiba("expected an item after the separator");
        if (zaro != Jel::kVege) ++i_;
        return true;
      }
      if (Ez(Jel::kVege))
        return Hiba(nyito, std::string("unclosed '") +
                               (zaro == Jel::kZarKapcsos ? "{" : "(") + "'");
      if (Ez(Jel::kSorvege)) {
        ++i_;
        continue;
      }
      if (Ez(Jel::kVesszo) || Ez(Jel::kPontosvesszo))
        return Hiba("expected an item before the separator");
      Elem e;
      e.hely = Most().hely;
      e.sorrend = elemek.size();
      bool const cimkes =
          felso && Ez(Jel::kNev) && Utana().jel == Jel::kEgyenlo;
      if (!(cimkes ? Cimkes(e.sorrend, e) : Tetel(e))) return false;
      kellElem = Ez(Jel::kVesszo) || Ez(Jel::kPontosvesszo);
      e.vesszoUtana = Ez(Jel::kVesszo);
      // The end of the input is met again above, as an unclosed list.
      if (!kellElem && !Ez(Jel::kSorvege) && !Ez(zaro) && !Ez(Jel::kVege))
        return Hiba("expected ',', ';' or a line end");
      if (kellElem) ++i_;
      elemek.push_back(std::move(e));
    }
  }

  // R(A, B); {A, B}; AB; A B; and any of these sides with an arrow and
  // another side.
  bool Tetel(Elem& e) {
    if (Ez(Jel::kNev) && Utana().jel == Jel::kNyitZarojel) {
      e.fajta = Elem::Fajta::kRelacio;
      e.relacio.nev = Most().szoveg;
      e.relacio.hely = Most().hely;
      ++i_;
      if (!Zarojeles(e.relacio.futamok) || !NemUres(e.relacio)) return false;
      if (Ez(Jel::kNyil) || Ez(Jel::kKetiranyu))
        return Hiba("a named relation cannot be a side of a dependency");
      return true;
    }
    bool zarojeles = false;
    Futamok bal;
    if (!Oldal(bal, zarojeles)) return false;
    if (Ez(Jel::kNyil) || Ez(Jel::kKetiranyu)) {
      e.fajta = Elem::Fajta::kFuggoseg;
      e.fuggoseg.bal = std::move(bal);
      e.fuggoseg.ketiranyu = Ez(Jel::kKetiranyu);
      ++i_;
      if (!Oldal(e.fuggoseg.jobb, zarojeles)) return false;
      if (Ez(Jel::kNyil) || Ez(Jel::kKetiranyu))
        return Hiba("a dependency has one arrow");
      return true;
    }
    if (zarojeles) {
      e.fajta = Elem::Fajta::kRelacio;
      e.relacio = Relacio{{}, std::move(bal), e.hely};
      return NemUres(e.relacio);
    }
    e.fajta = Elem::Fajta::kCsupasz;
    e.futamok = std::move(bal);
    return true;
  }

  // A side: {A, B}, (A, B), ∅, or names one after another (AB; A B).
  bool Oldal(Futamok& futamok, bool& zarojeles) {
    zarojeles = Ez(Jel::kNyitKapcsos) || Ez(Jel::kNyitZarojel);
    if (zarojeles) return Zarojeles(futamok);
    if (Ez(Jel::kUresHalmaz)) {
      zarojeles = true;
      ++i_;
      return true;
    }
    if (!Ez(Jel::kNev)) return Hiba("expected a name, '{' or '('");
    for (; Ez(Jel::kNev); ++i_)
      futamok.push_back(Futam{Most().szoveg, Most().hely});
    return true;
  }

  // Names in braces or parentheses, separated by commas or spaces, on one
  // line.
  bool Zarojeles(Futamok& futamok) {
    Hely const nyito = Most().hely;
    Jel const zaro =
        Ez(Jel::kNyitKapcsos) ? Jel::kZarKapcsos : Jel::kZarZarojel;
    ++i_;
    bool kellNev = false;
    while (true) {
      if (Ez(Jel::kNev)) {
        futamok.push_back(Futam{Most().szoveg, Most().hely});
        ++i_;
        kellNev = false;
      } else if (Ez(zaro) && !kellNev) {
        ++i_;
        return true;
      } else if (Ez(Jel::kVesszo) && !futamok.empty() && !kellNev) {
        ++i_;
        kellNev = true;
      } else if (Ez(Jel::kVege) || Ez(Jel::kSorvege)) {
        return Hiba(nyito, std::string("unclosed '") +
                               (zaro == Jel::kZarKapcsos ? "{" : "(") + "'");
      } else {
        return Hiba("expected a name");
      }
    }
  }

  bool NemUres(Relacio const& r) {
    if (!r.futamok.empty()) return true;
    return Hiba(r.hely, "a relation needs at least one name");
  }

  // LABEL = ...: a dependency list, a decomposition, or a relation.
  bool Cimkes(std::size_t hely, Elem& e) {
    e.fajta = Elem::Fajta::kCimkes;
    std::string const cimke = Most().szoveg;
    Hely const cimkeHely = Most().hely;
    i_ += 2;
    if (!Ez(Jel::kNyitKapcsos) && !Ez(Jel::kNyitZarojel)) {
      Elem ertek;
      ertek.hely = Most().hely;
      if (!Tetel(ertek)) return false;
      if (ertek.fajta == Elem::Fajta::kFuggoseg) {
        f_->fuggosegek.push_back(std::move(ertek.fuggoseg));
      } else {
        if (ertek.fajta == Elem::Fajta::kCsupasz)
          ertek.relacio.futamok = std::move(ertek.futamok);
        ertek.relacio.nev = cimke;
        ertek.relacio.hely = cimkeHely;
        e.fajta = Elem::Fajta::kRelacio;
        e.relacio = std::move(ertek.relacio);
      }
      return true;
    }
    Hely const nyito = Most().hely;
    Jel const zaro =
        Ez(Jel::kNyitKapcsos) ? Jel::kZarKapcsos : Jel::kZarZarojel;
    ++i_;
    std::vector<Elem> elemek;
    if (!Lista(zaro, nyito, false, elemek)) return false;
    Osszevon(elemek);
    return CimkesLista(cimke, cimkeHely, hely, elemek, e);
  }

  bool CimkesLista(std::string const& cimke, Hely cimkeHely, std::size_t hely,
                   std::vector<Elem>& elemek, Elem& e) {
    using F = Elem::Fajta;
    auto const van = [&](F fajta) {
      return std::any_of(elemek.begin(), elemek.end(),
                         [&](Elem const& x) { return x.fajta == fajta; });
    };
    bool const felbontas = FelbontasCimke(cimke);
    // ρ = {R1(A), B -> C} is a decomposition that went wrong, D = {A -> B}
    // a list of dependencies.
    if ((van(F::kFuggoseg) && !(felbontas && van(F::kRelacio))) ||
        (elemek.empty() && !felbontas))
      return Fuggosegek(elemek);
    if (felbontas || van(F::kRelacio))
      return Felbontas(cimkeHely, hely, elemek);
    e.fajta = F::kRelacio;
    e.relacio = Relacio{cimke, {}, cimkeHely};
    for (Elem& x : elemek)
      e.relacio.futamok.insert(e.relacio.futamok.end(), x.futamok.begin(),
                               x.futamok.end());
    return true;
  }

  bool Fuggosegek(std::vector<Elem>& elemek) {
    for (Elem& x : elemek) {
      if (x.fajta == Elem::Fajta::kRelacio)
        return Hiba(x.hely, "a relation in a list of dependencies");
      if (x.fajta == Elem::Fajta::kCsupasz)
        return Hiba(x.hely, "names without an arrow in a list of dependencies");
      f_->fuggosegek.push_back(std::move(x.fuggoseg));
    }
    return true;
  }

  bool Felbontas(Hely cimkeHely, std::size_t hely, std::vector<Elem>& elemek) {
    if (f_->felbontasHelye) return Hiba(cimkeHely, "a second decomposition");
    f_->felbontasHelye = hely;
    f_->felbontasHely = cimkeHely;
    for (Elem& x : elemek) {
      bool const csupasz = x.fajta == Elem::Fajta::kCsupasz;
      if (csupasz) x.relacio = Relacio{{}, std::move(x.futamok), x.hely};
      if (x.fajta == Elem::Fajta::kFuggoseg)
        return Hiba(x.hely, "a dependency in a decomposition");
      f_->hivatkozas.push_back(csupasz && x.relacio.futamok.size() == 1);
      f_->felbontas.push_back(std::move(x.relacio));
    }
    return true;
  }

  bool Hiba(std::string uzenet) { return Hiba(Most().hely, std::move(uzenet)); }
  bool Hiba(Hely hely, std::string uzenet) {
    hiba_ = JelolesHiba{hely.sor, hely.oszlop, std::move(uzenet)};
    return false;
  }

  std::vector<Token> const& t_;
  JelolesHiba& hiba_;
  Feladvany* f_ = nullptr;
  std::size_t i_ = 0;
};

// ---------------------------------------------------------------------------
// The problem: components and dependencies by name.

struct Problema {
  std::vector<Futamok> komponensek;
  std::vector<Fuggoseg> fuggosegek;
  std::optional<Futamok> sema;
};

// With a labelled decomposition, the first relation before it is the
// schema; a relation the decomposition names is its definition; any other
// relation on its own is an error, since it is neither.
bool Rendez(Feladvany& f, Problema& p, JelolesHiba& hiba) {
  p.fuggosegek = std::move(f.fuggosegek);
  if (!f.felbontasHelye) {
    for (auto& [hely, r] : f.kulon)
      p.komponensek.push_back(std::move(r.futamok));
    return true;
  }
  std::map<std::string, std::size_t> nevek;
  for (std::size_t i = 0; i < f.kulon.size(); ++i)
    if (!f.kulon[i].second.nev.empty()) nevek.emplace(f.kulon[i].second.nev, i);
  std::vector<bool> hasznalt(f.kulon.size(), false);
  for (std::size_t i = 0; i < f.felbontas.size(); ++i) {
    Relacio& r = f.felbontas[i];
    auto const talalt =
        f.hivatkozas[i] ? nevek.find(r.futamok[0].szoveg) : nevek.end();
    if (talalt == nevek.end()) {
      p.komponensek.push_back(std::move(r.futamok));
      continue;
    }
    hasznalt[talalt->second] = true;
    p.komponensek.push_back(f.kulon[talalt->second].second.futamok);
  }
  for (std::size_t i = 0; i < f.kulon.size(); ++i) {
    if (hasznalt[i]) continue;
    if (i == 0 && f.kulon[0].first < *f.felbontasHelye) {
      p.sema = std::move(f.kulon[0].second.futamok);
      continue;
    }
    Hely const h = f.kulon[i].second.hely;
    hiba = JelolesHiba{h.sor, h.oszlop,
                       "a relation that is neither the schema nor in the "
                       "decomposition"};
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// The reading of AB.

// The single-letter names a run is made of (AB: A, B; A1B': A1, B'), or
// none when it does not start with a letter.
std::vector<std::string> Egysegek(std::string const& futam) {
  std::vector<std::string> egysegek;
  for (std::size_t i = 0; i < futam.size();) {
    Utf8Karakter const k = Utf8Olvas(futam, i);
    if (Betu(k.kod))
      egysegek.emplace_back();
    else if (egysegek.empty())
      return {};
    egysegek.back() += futam.substr(i, k.hossz);
    i += k.hossz;
  }
  return egysegek;
}

// Whether the run has both capitals and small letters (Name).
bool VegyesEset(std::string const& futam) {
  bool nagy = false;
  bool kicsi = false;
  for (std::size_t i = 0; i < futam.size();) {
    Utf8Karakter const k = Utf8Olvas(futam, i);
    nagy = nagy || Eset(k.kod) > 0;
    kicsi = kicsi || Eset(k.kod) < 0;
    i += k.hossz;
  }
  return nagy && kicsi;
}

bool CsupaNagy(std::string const& futam) {
  for (std::size_t i = 0; i < futam.size();) {
    Utf8Karakter const k = Utf8Olvas(futam, i);
    if (Betu(k.kod) && Eset(k.kod) <= 0) return false;
    i += k.hossz;
  }
  return true;
}

// Letter by letter when every run splits into single letters, none mixes
// capitals and small letters, and either some run is a single letter or
// every letter is a capital. The choice is ambiguous when a run of several
// letters holds one that is never written on its own (read letter by
// letter), or when every run could have been split (read whole).
void AbDont(std::vector<Futam const*> const& futamok, JelolesOlvasat& o) {
  bool bonthato = true;
  bool vegyes = false;
  bool egyBetu = false;
  bool nagy = true;
  Futam const* tobbBetus = nullptr;
  std::set<std::string> onallo;
  for (Futam const* f : futamok) {
    std::vector<std::string> const e = Egysegek(f->szoveg);
    bonthato = bonthato && !e.empty();
    vegyes = vegyes || VegyesEset(f->szoveg);
    nagy = nagy && CsupaNagy(f->szoveg);
    if (e.size() == 1) {
      egyBetu = true;
      onallo.insert(f->szoveg);
    }
    if (e.size() > 1 && !tobbBetus) tobbBetus = f;
  }
  if (!tobbBetus) return;
  bool const betunkent = bonthato && !vegyes && (egyBetu || nagy);
  o.ab = betunkent ? AbOlvasat::kBetunkent : AbOlvasat::kEgyben;
  if (!betunkent) {
    o.ketes = bonthato && !vegyes;
    if (o.ketes) o.ketesFutam = tobbBetus->szoveg;
    return;
  }
  for (Futam const* f : futamok) {
    std::vector<std::string> const e = Egysegek(f->szoveg);
    if (e.size() < 2) continue;
    for (std::string const& b : e) {
      if (onallo.count(b)) continue;
      o.ketes = true;
      o.ketesFutam = f->szoveg;
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Writing the input format.

class Fordito {
 public:
  Fordito(Problema const& p, JelolesOlvasat& o) : p_(p), o_(o) {}

  void Mind() {
    std::vector<Futam const*> futamok;
    auto const gyujt = [&](Futamok const& fs) {
      for (Futam const& f : fs) futamok.push_back(&f);
    };
    if (p_.sema) gyujt(*p_.sema);
    for (Futamok const& k : p_.komponensek) gyujt(k);
    for (Fuggoseg const& f : p_.fuggosegek) {
      gyujt(f.bal);
      gyujt(f.jobb);
    }
    AbDont(futamok, o_);
    std::set<std::string> komponensben;
    std::set<std::string> fuggosegben;
    for (Futamok const& k : p_.komponensek) {
      std::vector<std::string> const n = Nevek(k);
      komponensben.insert(n.begin(), n.end());
      o_.fajl += Sor(n) + "\n";
      o_.komponensek.push_back(n);
    }
    o_.fajl += "\n";
    for (Fuggoseg const& f : p_.fuggosegek) {
      std::vector<std::string> const bal = Nevek(f.bal);
      std::vector<std::string> const jobb = Nevek(f.jobb);
      fuggosegben.insert(bal.begin(), bal.end());
      fuggosegben.insert(jobb.begin(), jobb.end());
      o_.fajl += Sor(bal) + "->" + Sor(jobb) + "\n";
      o_.fuggosegek.push_back({bal, jobb});
      if (f.ketiranyu) {
        o_.fajl += Sor(jobb) + "->" + Sor(bal) + "\n";
        o_.fuggosegek.push_back({jobb, bal});
      }
    }
    if (!p_.sema) return;
    o_.sema = Nevek(*p_.sema);
    for (std::string const& n : o_.sema) {
      if (komponensben.count(n)) continue;
      o_.fedetlen.push_back(n);
      // A trivial dependency keeps the name in the problem's schema
      // without saying anything about it.
      if (fuggosegben.count(n)) continue;
      o_.fajl += n + "->\n";
      o_.fuggosegek.push_back({{n}, {}});
    }
  }

 private:
  // The names of the runs, in order, each once.
  std::vector<std::string> Nevek(Futamok const& fs) const {
    std::vector<std::string> nevek;
    for (Futam const& f : fs) {
      std::vector<std::string> const e =
          o_.ab == AbOlvasat::kBetunkent ? Egysegek(f.szoveg)
                                         : std::vector<std::string>{f.szoveg};
      for (std::string const& n : e)
        if (std::find(nevek.begin(), nevek.end(), n) == nevek.end())
          nevek.push_back(n);
    }
    return nevek;
  }

  static std::string Sor(std::vector<std::string> const& nevek) {
    std::string s;
    for (std::size_t i = 0; i < nevek.size(); ++i)
      s += (i ? "," : "") + nevek[i];
    return s;
  }

  Problema const& p_;
  JelolesOlvasat& o_;
};

}  // namespace

JelolesEredmeny JelolestOlvas(std::string_view bemenet) {
  JelolesEredmeny e;
  std::vector<Token> tokenek;
  if (!Szetbonto(bemenet, tokenek, e.hiba).Mind()) return e;
  Feladvany f;
  if (!Elemzo(tokenek, e.hiba).Mind(f)) return e;
  Problema p;
  if (!Rendez(f, p, e.hiba)) return e;
  JelolesOlvasat o;
  Fordito(p, o).Mind();
  e.olvasat = std::move(o);
  return e;
}

bool TankonyviJelolesnek(std::string_view be) {
  for (char const* jel :
       {"\xE2\x86\x92", "\xE2\x9F\xB6", "\xE2\x86\x94", "\xE2\x9F\xB7",
        "\xE2\x88\x85", "{", "}", "(", ")", "=", "-->", "<->"})
    if (be.find(jel) != std::string_view::npos) return true;
  auto const ures = [](char c) { return c == ' ' || c == '\t'; };
  for (std::size_t i = be.find("->"); i != std::string_view::npos;
       i = be.find("->", i + 1))
    if ((i > 0 && ures(be[i - 1])) || (i + 2 < be.size() && ures(be[i + 2])))
      return true;
  return false;
}
