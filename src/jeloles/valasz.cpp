#include "valasz.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "abolvaso.h"
#include "feladvany.h"
#include "jelek.h"
#include "utf8.h"

namespace {

enum class Resz {
  kKulcsok,
  kFedes,
  kLezaras,
  kFelbontas,
  kNormalForma,
  kKomponensForma,
  kVesztesegmentes,
  kOrzo,
  kElveszett,
  kHarmadik,
  kBcnf,
};

// The labels, each word with small letters and no accents (Egyszeru).
struct CimkeNev {
  char const* szavak;
  Resz resz;
};

constexpr CimkeNev kCimkek[] = {
    {"keys", Resz::kKulcsok},
    {"key", Resz::kKulcsok},
    {"kulcsok", Resz::kKulcsok},
    {"kulcs", Resz::kKulcsok},
    {"cover", Resz::kFedes},
    {"minimal cover", Resz::kFedes},
    {"fedes", Resz::kFedes},
    {"minimalis fedes", Resz::kFedes},
    {"decomposition", Resz::kFelbontas},
    {"felbontas", Resz::kFelbontas},
    {"normal form", Resz::kNormalForma},
    {"normalforma", Resz::kNormalForma},
    {"lossless", Resz::kVesztesegmentes},
    {"vesztesegmentes", Resz::kVesztesegmentes},
    {"preserving", Resz::kOrzo},
    {"fuggosegorzo", Resz::kOrzo},
    {"lost", Resz::kElveszett},
    {"elveszett", Resz::kElveszett},
    {"elveszo", Resz::kElveszett},
    {"3nf", Resz::kHarmadik},
    {"3nf synthesis", Resz::kHarmadik},
    {"3nf szintezis", Resz::kHarmadik},
    {"bcnf", Resz::kBcnf},
    {"bcnf decomposition", Resz::kBcnf},
    {"bcnf felbontas", Resz::kBcnf},
};

// A letter as a label compares it: small, without the accents of
// Hungarian; õ, ô and û stand for ő and ű where a keyboard or a code page
// lacks them.
char32_t Ekezetlen(char32_t k) {
  switch (k) {
    case 0xC1:
    case 0xE1:
      return 'a';
    case 0xC9:
    case 0xE9:
      return 'e';
    case 0xCD:
    case 0xED:
      return 'i';
    case 0xD3:
    case 0xF3:
    case 0xD4:
    case 0xF4:
    case 0xD5:
    case 0xF5:
    case 0xD6:
    case 0xF6:
    case 0x150:
    case 0x151:
      return 'o';
    case 0xDA:
    case 0xFA:
    case 0xDB:
    case 0xFB:
    case 0xDC:
    case 0xFC:
    case 0x170:
    case 0x171:
      return 'u';
    default:
      return k >= 'A' && k <= 'Z' ? k - 'A' + 'a' : k;
  }
}

// A word of a label as compared (Lezárás, lezaras: lezaras); a combining
// accent (a decomposed á) is dropped with the rest.
std::string Egyszeru(std::string_view szo) {
  std::string ki;
  for (std::size_t i = 0; i < szo.size();) {
    Utf8Karakter const k = Utf8Olvas(szo, i);
    i += k.hossz;
    if (!Kombinalo(k.kod)) Utf8Kiir(Ekezetlen(k.kod), ki);
  }
  return ki;
}

bool Plusz(char32_t k) { return k == '+' || k == 0x207A; }

// A code point of a line with its place: the byte it starts at, its
// column from 1.
struct Kod {
  char32_t kod = 0;
  std::size_t bajt = 0;
  std::size_t hossz = 0;
  int oszlop = 0;
};

// Where a text cut from the answer begins: its first character's line and
// column.
struct Eltolas {
  int sor = 1;
  int oszlop = 1;
};

Hely Athelyez(Hely h, Eltolas e) {
  return Hely{e.sor + h.sor - 1,
              h.sor == 1 ? e.oszlop + h.oszlop - 1 : h.oszlop};
}

ValaszHely Valaszhely(Hely h) { return ValaszHely{h.sor, h.oszlop}; }

// A label as a line starts with it, before its ':'.
struct Cimke {
  Resz resz = Resz::kKulcsok;
  std::string irott;  // as written, for the messages
  ValaszHely hely;
  // The closure's X or the relation's name after the label, as written.
  std::string x;
  ValaszHely xHely;
  std::size_t sor = 0;        // the line's index
  std::size_t ertekBajt = 0;  // where its value begins on the line
  int ertekOszlop = 0;
};

// The words of a label, split at spaces: indices into its code points.
struct Szo {
  std::size_t eleje = 0;
  std::size_t vege = 0;
  std::string egyszeru;
};

// Tells what a line's text before its first ':' is: a label (kCimke), no
// label (a line of a value), or a label that is none of ours (kHiba).
class CimkeOlvaso {
 public:
  enum class Fajta { kNincs, kCimke, kHiba };

  CimkeOlvaso(std::string_view sor, int sorszam)
      : sor_(sor), sorszam_(sorszam) {}

  Fajta Olvas(Cimke& c, JelolesHiba& hiba) {
    std::size_t const kettospont = sor_.find(':');
    if (kettospont == std::string_view::npos) return Fajta::kNincs;
    if (!Kodok(kettospont, hiba)) return Fajta::kHiba;
    std::size_t b = 0;
    std::size_t v = k_.size();
    while (b < v && Szokoz(k_[b].kod)) ++b;
    while (v > b && Szokoz(k_[v - 1].kod)) --v;
    if (b == v) return Fajta::kNincs;  // a value's ':'
    c.irott = Szoveg(b, v);
    c.hely = Hol(b);
    c.ertekBajt = kettospont + 1;
    c.ertekOszlop = static_cast<int>(k_.size()) + 2;
    Szavak(b, v);
    return Melyik(b, v, c, hiba);
  }

 private:
  bool Kodok(std::size_t vege, JelolesHiba& hiba) {
    for (std::size_t i = 0; i < vege;) {
      Utf8Karakter const k = Utf8Olvas(sor_, i);
      int const oszlop = static_cast<int>(k_.size()) + 1;
      if (k.hossz == 0) {
        hiba = JelolesHiba{sorszam_, oszlop, "invalid UTF-8"};
        return false;
      }
      k_.push_back(Kod{k.kod, i, k.hossz, oszlop});
      i += k.hossz;
    }
    return true;
  }

  void Szavak(std::size_t b, std::size_t v) {
    for (std::size_t i = b; i < v;) {
      std::size_t j = i;
      while (j < v && !Szokoz(k_[j].kod)) ++j;
      szavak_.push_back(Szo{i, j, Egyszeru(Szoveg(i, j))});
      i = j;
      while (i < v && Szokoz(k_[i].kod)) ++i;
    }
  }

  Fajta Melyik(std::size_t b, std::size_t v, Cimke& c, JelolesHiba& hiba) {
    std::string const elso = szavak_[0].egyszeru;
    if (elso == "closure" || elso == "lezaras") return Lezaras(v, c, hiba);
    if (Plusz(k_[v - 1].kod)) return PluszCimke(b, v, c, hiba);
    std::string egesz;
    for (Szo const& sz : szavak_)
      egesz += (egesz.empty() ? "" : " ") + sz.egyszeru;
    for (CimkeNev const& n : kCimkek)
      if (egesz == n.szavak) {
        c.resz = n.resz;
        return Fajta::kCimke;
      }
    if (KomponensForma(c)) return Fajta::kCimke;
    bool const szavak = std::all_of(
        k_.begin() + static_cast<std::ptrdiff_t>(b),
        k_.begin() + static_cast<std::ptrdiff_t>(v),
        [](Kod const& k) { return NevKarakter(k.kod) || Szokoz(k.kod); });
    if (!szavak) return Fajta::kNincs;
    return Hiba(hiba, c.hely, "unknown label '" + c.irott + "'");
  }

  // closure X, lezárás X; a + after X (closure A+) changes nothing.
  Fajta Lezaras(std::size_t v, Cimke& c, JelolesHiba& hiba) {
    if (szavak_.size() > 1 && Plusz(k_[v - 1].kod)) --v;
    while (v > 0 && Szokoz(k_[v - 1].kod)) --v;
    if (szavak_.size() == 1 || v <= szavak_[1].eleje)
      return Hiba(hiba, c.hely,
                  "expected a set after '" + Szoveg(0, szavak_[0].vege) + "'");
    c.resz = Resz::kLezaras;
    c.x = Szoveg(szavak_[1].eleje, v);
    c.xHely = Hol(szavak_[1].eleje);
    return Fajta::kCimke;
  }

  // X+, X⁺, {A, B}+.
  Fajta PluszCimke(std::size_t b, std::size_t v, Cimke& c, JelolesHiba& hiba) {
    std::size_t x = v - 1;
    while (x > b && Szokoz(k_[x - 1].kod)) --x;
    if (x == b)
      return Hiba(hiba, c.hely,
                  "expected a set before '" + Szoveg(v - 1, v) + "'");
    c.resz = Resz::kLezaras;
    c.x = Szoveg(b, x);
    c.xHely = c.hely;
    return Fajta::kCimke;
  }

  // normal form R1, normálforma R1: the relation's name is one word.
  bool KomponensForma(Cimke& c) const {
    std::size_t n = 0;
    if (szavak_.size() == 3 && szavak_[0].egyszeru == "normal" &&
        szavak_[1].egyszeru == "form")
      n = 2;
    else if (szavak_.size() == 2 && szavak_[0].egyszeru == "normalforma")
      n = 1;
    if (n == 0) return false;
    c.resz = Resz::kKomponensForma;
    c.x = Szoveg(szavak_[n].eleje, szavak_[n].vege);
    c.xHely = Hol(szavak_[n].eleje);
    return true;
  }

  std::string Szoveg(std::size_t i, std::size_t j) const {
    std::size_t const vege = k_[j - 1].bajt + k_[j - 1].hossz;
    return std::string(sor_.substr(k_[i].bajt, vege - k_[i].bajt));
  }

  ValaszHely Hol(std::size_t i) const {
    return ValaszHely{sorszam_, k_[i].oszlop};
  }

  static Fajta Hiba(JelolesHiba& hiba, ValaszHely h, std::string uzenet) {
    hiba = JelolesHiba{h.sor, h.oszlop, std::move(uzenet)};
    return Fajta::kHiba;
  }

  std::string_view sor_;
  int sorszam_;
  std::vector<Kod> k_;
  std::vector<Szo> szavak_;
};

int Hossz(std::string_view s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++n) {
    std::size_t const h = Utf8Olvas(s, i).hossz;
    i += h == 0 ? 1 : h;
  }
  return n;
}

void Hozzaad(std::vector<std::string>& nevek, std::string const& n) {
  if (std::find(nevek.begin(), nevek.end(), n) == nevek.end())
    nevek.push_back(n);
}

// The tokens that say something: no line ends, no full stops.
std::vector<Token const*> Jelentos(std::vector<Token> const& t) {
  std::vector<Token const*> ki;
  for (Token const& x : t)
    if (x.jel != Jel::kSorvege && x.jel != Jel::kPont && x.jel != Jel::kVege)
      ki.push_back(&x);
  return ki;
}

// Nothing written, ∅ or {}: the empty list.
bool Ures(std::vector<Token const*> const& j) {
  return j.empty() || (j.size() == 1 && j[0]->jel == Jel::kUresHalmaz) ||
         (j.size() == 2 && j[0]->jel == Jel::kNyitKapcsos &&
          j[1]->jel == Jel::kZarKapcsos);
}

std::string Kisbetus(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

class Olvaso {
 public:
  Olvaso(std::string_view szoveg, std::vector<std::string> const& nevek)
      : szoveg_(szoveg), nevek_(nevek.begin(), nevek.end()) {}

  ValaszEredmeny Mind() {
    ValaszEredmeny e;
    if (!Cimkek()) {
      e.hiba = hiba_;
      return e;
    }
    if (cimkek_.empty()) {
      e.hiba = JelolesHiba{1, 1, "no part"};
      return e;
    }
    for (std::size_t i = 0; i < cimkek_.size(); ++i)
      if (!Resz(i)) {
        e.hiba = hiba_;
        return e;
      }
    e.valasz = std::move(v_);
    return e;
  }

 private:
  // The lines without their comments, and which of them are labels;
  // before the first label only empty lines and comments.
  bool Cimkek() {
    for (std::size_t i = 0; i <= szoveg_.size();) {
      std::size_t const vege = std::min(szoveg_.find('\n', i), szoveg_.size());
      std::string_view sor = szoveg_.substr(i, vege - i);
      sor = sor.substr(0, sor.find('#'));
      sorok_.push_back(sor);
      if (!Sor(sor, static_cast<int>(sorok_.size()))) return false;
      i = vege + 1;
    }
    return true;
  }

  bool Sor(std::string_view sor, int sorszam) {
    Cimke c;
    switch (CimkeOlvaso(sor, sorszam).Olvas(c, hiba_)) {
      case CimkeOlvaso::Fajta::kHiba:
        return false;
      case CimkeOlvaso::Fajta::kCimke:
        c.sor = sorok_.size() - 1;
        cimkek_.push_back(std::move(c));
        return true;
      case CimkeOlvaso::Fajta::kNincs:
        break;
    }
    if (!cimkek_.empty()) return true;
    for (std::size_t i = 0, oszlop = 1; i < sor.size(); ++oszlop) {
      Utf8Karakter const k = Utf8Olvas(sor, i);
      int const o = static_cast<int>(oszlop);
      if (k.hossz == 0) return Hiba(Hely{sorszam, o}, "invalid UTF-8");
      if (!Szokoz(k.kod))
        return Hiba(Hely{sorszam, o}, "expected a label, such as 'keys:'");
      i += k.hossz;
    }
    return true;
  }

  // A part's value: the rest of its label's line and the lines up to the
  // next label.
  std::string Ertek(std::size_t i) const {
    Cimke const& c = cimkek_[i];
    std::size_t const vege =
        i + 1 < cimkek_.size() ? cimkek_[i + 1].sor : sorok_.size();
    std::string s(sorok_[c.sor].substr(c.ertekBajt));
    for (std::size_t j = c.sor + 1; j < vege; ++j)
      s.append("\n").append(sorok_[j]);
    return s;
  }

  bool Resz(std::size_t i) {
    Cimke const& c = cimkek_[i];
    std::vector<Token> t;
    if (c.resz == Resz::kLezaras) return Lezaras(c, Ertek(i));
    if (c.resz == Resz::kKomponensForma) {
      if (!Egyszer("r" + c.x, c)) return false;
      Valasz::KomponensForma k{c.x, {}};
      if (!Tokenek(Ertek(i), Kezdet(c), t) || !Forma(t, c, k.forma))
        return false;
      v_.komponensFormak.push_back(std::move(k));
      return true;
    }
    if (!Egyszer("#" + std::to_string(static_cast<int>(c.resz)), c))
      return false;
    if (!Tokenek(Ertek(i), Kezdet(c), t)) return false;
    return Egyszeri(c, t);
  }

  // A part that an answer gives once.
  bool Egyszeri(Cimke const& c, std::vector<Token> const& t) {
    switch (c.resz) {
      case Resz::kKulcsok:
        return Halmazok(t, v_.kulcsok.emplace());
      case Resz::kFedes:
        return Fuggosegek(t, v_.fedes.emplace());
      case Resz::kElveszett:
        return Fuggosegek(t, v_.elveszett.emplace());
      case Resz::kFelbontas:
        return Relaciok(t, c, v_.felbontas.emplace());
      case Resz::kHarmadik:
        return Relaciok(t, c, v_.harmadik.emplace());
      case Resz::kBcnf:
        return Relaciok(t, c, v_.bcnf.emplace());
      case Resz::kNormalForma:
        return Forma(t, c, v_.normalForma.emplace());
      case Resz::kVesztesegmentes:
        return IgenNem(t, c, v_.vesztesegmentes.emplace());
      case Resz::kOrzo:
        return IgenNem(t, c, v_.orzo.emplace());
      case Resz::kLezaras:
      case Resz::kKomponensForma:
        break;
    }
    return true;
  }

  // closure X: Y; one per X, compared as sets.
  bool Lezaras(Cimke const& c, std::string const& ertek) {
    Valasz::Lezaras l;
    std::vector<Token> t;
    if (!Tokenek(c.x, Eltolas{c.xHely.sor, c.xHely.oszlop}, t) ||
        !Halmaz(t, c.xHely, l.x))
      return false;
    std::vector<std::string> kulcs = l.x.nevek;
    std::sort(kulcs.begin(), kulcs.end());
    std::string azonosito = "x";
    for (std::string const& n : kulcs) azonosito.append(n).push_back('\0');
    if (!Egyszer(azonosito, c)) return false;
    t.clear();
    if (!Tokenek(ertek, Kezdet(c), t) ||
        !Halmaz(t, {c.hely.sor, c.ertekOszlop}, l.lezaras))
      return false;
    v_.lezarasok.push_back(std::move(l));
    return true;
  }

  bool Egyszer(std::string const& azonosito, Cimke const& c) {
    auto const [hol, uj] = lattuk_.emplace(azonosito, c.hely.sor);
    if (uj) return true;
    return Hiba(c.hely, "a second '" + c.irott +
                            ":' part; the first is on line " +
                            std::to_string(hol->second));
  }

  static Eltolas Kezdet(Cimke const& c) {
    return Eltolas{c.hely.sor, c.ertekOszlop};
  }

  bool Tokenek(std::string_view s, Eltolas e, std::vector<Token>& t) {
    if (!Szetbont(s, t, hiba_)) {
      Hely const h = Athelyez(Hely{hiba_.sor, hiba_.oszlop}, e);
      hiba_.sor = h.sor;
      hiba_.oszlop = h.oszlop;
      return false;
    }
    for (Token& x : t) x.hely = Athelyez(x.hely, e);
    return true;
  }

  // The statements of a value, as an exercise's are read.
  bool Allitasok(std::vector<Token> const& t, Feladvany& f) {
    if (Ures(Jelentos(t))) return true;
    return FeladvanytOlvas(t, f, hiba_);
  }

  // The tokens without braces around the whole list: {A -> B, {B, C} -> D}
  // is the list inside them, while {A, B} -> {C} keeps its braces, the
  // first of which closes before the end.
  static std::vector<Token> KapcsosNelkul(std::vector<Token> const& t) {
    std::vector<Token const*> const j = Jelentos(t);
    if (j.size() < 3 || j[0]->jel != Jel::kNyitKapcsos) return t;
    int melyseg = 0;
    for (std::size_t i = 0; i < j.size(); ++i) {
      if (j[i]->jel == Jel::kNyitKapcsos) ++melyseg;
      if (j[i]->jel == Jel::kZarKapcsos && --melyseg == 0 && i + 1 < j.size())
        return t;
    }
    if (melyseg != 0 || j.back()->jel != Jel::kZarKapcsos) return t;
    std::vector<Token> ki;
    for (Token const& x : t)
      if (&x != j.front() && &x != j.back()) ki.push_back(x);
    return ki;
  }

  // Sets: {A, B}, (A, B), AB or A B, each item one set.
  bool Halmazok(std::vector<Token> const& t, std::vector<ValaszHalmaz>& ki) {
    Feladvany f;
    if (!Allitasok(t, f) || !CsakHalmaz(f)) return false;
    for (Feladvany::Kulon const& k : f.kulon) {
      ValaszHalmaz h;
      h.hely = Valaszhely(k.relacio.hely);
      if (!Nevek(k.relacio.futamok, h.nevek)) return false;
      ki.push_back(std::move(h));
    }
    return true;
  }

  // One set: the names of every item (A, B, C is {A, B, C}); `ures` is
  // where it stands when nothing is written.
  bool Halmaz(std::vector<Token> const& t, ValaszHely ures, ValaszHalmaz& ki) {
    std::vector<ValaszHalmaz> hs;
    if (!Halmazok(t, hs)) return false;
    ki.hely = hs.empty() ? ures : hs[0].hely;
    for (ValaszHalmaz const& h : hs)
      for (std::string const& n : h.nevek) Hozzaad(ki.nevek, n);
    return true;
  }

  bool CsakHalmaz(Feladvany const& f) {
    if (!f.fuggosegek.empty())
      return Hiba(f.fuggosegek[0].hely, "a dependency where a set is expected");
    if (f.felbontasHelye)
      return Hiba(f.felbontasHely, "a decomposition where a set is expected");
    for (Feladvany::Kulon const& k : f.kulon)
      if (!k.relacio.nev.empty())
        return Hiba(k.relacio.hely, "a named relation where a set is expected");
    return true;
  }

  // Dependencies as F lists them, also in braces of their own ({A -> B,
  // B -> C}); A ↔ B is both directions.
  bool Fuggosegek(std::vector<Token> const& t,
                  std::vector<ValaszFuggoseg>& ki) {
    Feladvany f;
    if (!Allitasok(KapcsosNelkul(t), f)) return false;
    if (!f.kulon.empty()) {
      Relacio const& r = f.kulon[0].relacio;
      return Hiba(r.hely, r.nev.empty()
                              ? "names without an arrow in a list of "
                                "dependencies"
                              : "a relation in a list of dependencies");
    }
    if (f.felbontasHelye)
      return Hiba(f.felbontasHely, "a decomposition in a list of dependencies");
    for (Fuggoseg const& d : f.fuggosegek) {
      ValaszFuggoseg g;
      g.hely = Valaszhely(d.hely);
      if (!Nevek(d.bal, g.bal) || !Nevek(d.jobb, g.jobb)) return false;
      ki.push_back(g);
      if (d.ketiranyu) ki.push_back(ValaszFuggoseg{g.jobb, g.bal, g.hely});
    }
    return true;
  }

  // Relations: R1(A, B), {A, B}, R1 = (A, B), or ρ = {...} around them.
  bool Relaciok(std::vector<Token> const& t, Cimke const& c,
                ValaszFelbontas& ki) {
    ki.hely = c.hely;
    Feladvany f;
    if (!Allitasok(t, f)) return false;
    if (!f.fuggosegek.empty())
      return Hiba(f.fuggosegek[0].hely, "a dependency in a decomposition");
    if (f.felbontasHelye && !f.kulon.empty())
      return Hiba(f.kulon[0].relacio.hely,
                  "a relation outside the decomposition's braces");
    std::vector<Relacio const*> rs;
    for (Feladvany::Kulon const& k : f.kulon) rs.push_back(&k.relacio);
    for (Relacio const& r : f.felbontas) rs.push_back(&r);
    for (Relacio const* r : rs) {
      ValaszRelacio v{r->nev, {}};
      v.nevek.hely = Valaszhely(r->hely);
      if (!Nevek(r->futamok, v.nevek.nevek)) return false;
      ki.relaciok.push_back(std::move(v));
    }
    return true;
  }

  bool Forma(std::vector<Token> const& t, Cimke const& c,
             ValaszFormaAllitas& ki) {
    static std::map<std::string, ValaszForma> const formak = {
        {"1nf", ValaszForma::k1NF},
        {"2nf", ValaszForma::k2NF},
        {"3nf", ValaszForma::k3NF},
        {"bcnf", ValaszForma::kBCNF}};
    char const* const uzenet = "expected 1NF, 2NF, 3NF or BCNF";
    ki.hely = c.hely;
    std::vector<Token const*> const j = Jelentos(t);
    if (!ElsoSzo(j, c, uzenet)) return false;
    auto const f = formak.find(Kisbetus(j[0]->szoveg));
    if (f == formak.end()) return Hiba(j[0]->hely, uzenet);
    ki.forma = f->second;
    return Egyedul(j);
  }

  // yes, no, igen, nem under either language's label.
  bool IgenNem(std::vector<Token> const& t, Cimke const& c, ValaszIgenNem& ki) {
    char const* const uzenet = "expected yes, no, igen or nem";
    ki.hely = c.hely;
    std::vector<Token const*> const j = Jelentos(t);
    if (!ElsoSzo(j, c, uzenet)) return false;
    std::string const s = Kisbetus(j[0]->szoveg);
    if (s != "yes" && s != "no" && s != "igen" && s != "nem")
      return Hiba(j[0]->hely, uzenet);
    ki.igen = s == "yes" || s == "igen";
    return Egyedul(j);
  }

  // A value that is one word: it is there, and a word.
  bool ElsoSzo(std::vector<Token const*> const& j, Cimke const& c,
               char const* uzenet) {
    if (j.empty()) return Hiba(Hely{c.hely.sor, c.ertekOszlop}, uzenet);
    if (j[0]->jel != Jel::kNev) return Hiba(j[0]->hely, uzenet);
    return true;
  }

  bool Egyedul(std::vector<Token const*> const& j) {
    if (j.size() == 1) return true;
    return Hiba(j[1]->hely, "expected nothing after '" + j[0]->szoveg + "'");
  }

  // The runs as the exercise's names, each once.
  bool Nevek(BetuFutamok const& fs, std::vector<std::string>& ki) {
    for (BetuFutam const& f : fs)
      if (!Nev(f, ki)) return false;
    return true;
  }

  // A name of the exercise as it is; else, when each of its letters is
  // one, letter by letter (AB is A, B; A1B' is A1, B').
  bool Nev(BetuFutam const& f, std::vector<std::string>& ki) {
    if (nevek_.count(f.szoveg)) {
      Hozzaad(ki, f.szoveg);
      return true;
    }
    std::vector<std::string> const e = Egysegek(f.szoveg);
    auto const ismert = [&](std::string const& n) {
      return nevek_.count(n) > 0;
    };
    if (!e.empty() && std::all_of(e.begin(), e.end(), ismert)) {
      for (std::string const& n : e) Hozzaad(ki, n);
      return true;
    }
    // Where some letters are names, the first that is not is the typo.
    if (std::any_of(e.begin(), e.end(), ismert)) {
      Hely h = f.hely;
      for (std::string const& n : e) {
        if (!ismert(n)) return Hiba(h, "unknown name '" + n + "'");
        h.oszlop += Hossz(n);
      }
    }
    return Hiba(f.hely, "unknown name '" + f.szoveg + "'");
  }

  bool Hiba(Hely h, std::string uzenet) {
    hiba_ = JelolesHiba{h.sor, h.oszlop, std::move(uzenet)};
    return false;
  }
  bool Hiba(ValaszHely h, std::string uzenet) {
    return Hiba(Hely{h.sor, h.oszlop}, std::move(uzenet));
  }

  std::string_view szoveg_;
  std::set<std::string> nevek_;
  std::vector<std::string_view> sorok_;
  std::vector<Cimke> cimkek_;
  std::map<std::string, int> lattuk_;  // each part given once: its line
  Valasz v_;
  JelolesHiba hiba_;
};

}  // namespace

ValaszEredmeny ValasztOlvas(std::string_view szoveg,
                            std::vector<std::string> const& nevek) {
  return Olvaso(szoveg, nevek).Mind();
}
