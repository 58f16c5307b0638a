#include "feladvany.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <utility>

namespace {

// One item of a list: a relation, a dependency, names without an arrow
// (AB; A B), or at the top level a statement with a label.
struct Elem {
  enum class Fajta { kRelacio, kFuggoseg, kCsupasz, kCimkes } fajta;
  Relacio relacio;
  Fuggoseg fuggoseg;
  BetuFutamok futamok;
  Hely hely;
  bool vesszoUtana = false;  // a comma separates it from the next item
  std::size_t sorrend = 0;   // its place among the top level's statements
};

// The labels textbooks give a decomposition.
bool FelbontasCimke(std::string const& c) {
  return c == "\xCF\x81" || c == "\xCF\xB1" || c == "\xCE\xB4" || c == "D" ||
         c == "d" || c == "Decomposition" || c == "decomposition" ||
         c == "Felbont\xC3\xA1s" || c == "felbont\xC3\xA1s";
}

// Words that join the items of a list in prose: "AB → C, C → D, and
// D → A".
bool Kotoszo(std::string const& s) {
  return s == "and" || s == "And" || s == "\xC3\xA9s" || s == "valamint" ||
         s == "illetve" ||
         s == "tov\xC3\xA1"
              "bb\xC3\xA1";
}

// Words that lead in from a relation to its dependencies on the same line:
// "R(A, B, C) with FDs AB → C", "where F = {...}".
bool Bevezeto(std::string const& s) {
  return s == "with" || s == "where" || s == "having" || s == "given" ||
         s == "ahol" || s == "amelyben" || s == "melyben";
}

bool Toltelek(std::string const& s) {
  static std::set<std::string> const szavak = {
      "the",
      "FDs",
      "FD",
      "fds",
      "FD's",
      "FD\xE2\x80\x99s",
      "functional",
      "Functional",
      "dependencies",
      "dependency",
      "set",
      "of",
      "a",
      "f\xC3\xBCgg\xC5\x91s\xC3\xA9gek",
      "f\xC3\xBCgg\xC5\x91s\xC3\xA9gekkel",
      "funkcion\xC3\xA1lis",
      "k\xC3\xB6vetkez\xC5\x91"};
  return szavak.count(s) > 0;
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
    BetuFutamok& bal = elemek[i].fuggoseg.bal;
    bal.insert(bal.begin(), e.futamok.begin(), e.futamok.end());
    elemek[i].hely = e.hely;
    elemek[i].fuggoseg.hely = e.hely;
    elemek.erase(elemek.begin() + static_cast<std::ptrdiff_t>(i - 1));
  }
  for (std::size_t i = 1; i < elemek.size();) {
    Elem& elotte = elemek[i - 1];
    if (elemek[i].fajta != F::kCsupasz || !elotte.vesszoUtana ||
        elotte.fajta != F::kFuggoseg) {
      ++i;
      continue;
    }
    BetuFutamok& jobb = elotte.fuggoseg.jobb;
    jobb.insert(jobb.end(), elemek[i].futamok.begin(), elemek[i].futamok.end());
    elotte.vesszoUtana = elemek[i].vesszoUtana;
    elemek.erase(elemek.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

class Elemzo {
 public:
  Elemzo(std::vector<Token> const& t, JelolesHiba& hiba) : t_(t), hiba_(hiba) {
    // A word that stands alone between a list's separators, as in
    // R(and, or), is a name there, never a connective.
    auto const nyit = [](Jel j) {
      return j == Jel::kNyitKapcsos || j == Jel::kNyitZarojel ||
             j == Jel::kVesszo;
    };
    auto const zar = [](Jel j) {
      return j == Jel::kZarKapcsos || j == Jel::kZarZarojel ||
             j == Jel::kVesszo;
    };
    for (std::size_t i = 1; i + 1 < t_.size(); ++i)
      if (t_[i].jel == Jel::kNev && nyit(t_[i - 1].jel) && zar(t_[i + 1].jel))
        felsorolt_.insert(t_[i].szoveg);
  }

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
          f.kulon.push_back({e.sorrend, std::move(e.relacio)});
          break;
        case Elem::Fajta::kCsupasz:
          f.kulon.push_back(
              {e.sorrend, Relacio{{}, std::move(e.futamok), e.hely}});
          break;
      }
    }
    return true;
  }

 private:
  Token const& Most() const { return t_[i_]; }
  Token const& Utana(std::size_t n = 1) const {
    return t_[std::min(i_ + n, t_.size() - 1)];
  }
  bool Ez(Jel j) const { return Most().jel == j; }

  bool ElemKezdet(Token const& t) const {
    return t.jel == Jel::kNev || t.jel == Jel::kNyitKapcsos ||
           t.jel == Jel::kNyitZarojel || t.jel == Jel::kUresHalmaz;
  }

  // A connective where a separator may stand: before another item.
  bool KotoszoItt() const { return SzoItt(Kotoszo) && ElemKezdet(Utana()); }

  // A word of the kind `fajta` here, unless the exercise lists it as a
  // name.
  bool SzoItt(bool (*fajta)(std::string const&)) const {
    return Ez(Jel::kNev) && fajta(Most().szoveg) &&
           !felsorolt_.count(Most().szoveg);
  }

  // Where a run of bare names ends before a word: at a connective, or at
  // a lead-in ("R = ABCD with FDs ...").
  bool Hatar() const { return KotoszoItt() || SzoItt(Bevezeto); }

  // An item's number before it, "1." or "2)" or "(3)": the tokens it
  // takes, or 0.
  std::size_t Sorszam() const {
    auto const szam = [](Token const& t) {
      return t.jel == Jel::kNev && !t.szoveg.empty() &&
             std::all_of(t.szoveg.begin(), t.szoveg.end(),
                         [](char c) { return c >= '0' && c <= '9'; });
    };
    if (szam(Most()) &&
        (Utana().jel == Jel::kPont || Utana().jel == Jel::kZarZarojel) &&
        ElemKezdet(Utana(2)))
      return 2;
    if (Ez(Jel::kNyitZarojel) && szam(Utana()) &&
        Utana(2).jel == Jel::kZarZarojel && ElemKezdet(Utana(3)))
      return 3;
    return 0;
  }

  // The number of words before a label's ':' or '=' at the top level
  // ("F =", "FD1:", "Functional dependencies:"), or 0 for none.
  std::size_t CimkeHossz() const {
    if (!Ez(Jel::kNev)) return 0;
    if (Utana().jel == Jel::kEgyenlo || Utana().jel == Jel::kKettospont)
      return 1;
    std::size_t n = 1;
    while (Utana(n).jel == Jel::kNev && n < 4) ++n;
    return Utana(n).jel == Jel::kKettospont ? n : 0;
  }

  // Items separated by commas, semicolons, line ends or connectives, up to
  // `zaro` (the end of the input at the top level, where statements may
  // carry a label; a line end for a list after "ρ:").
  bool Lista(Jel zaro, Hely nyito, bool felso, std::vector<Elem>& elemek) {
    bool kellElem = false;  // after a comma or semicolon
    while (true) {
      if (Ez(zaro) || (zaro == Jel::kSorvege && Ez(Jel::kVege))) {
        if (kellElem) return Hiba("expected an item after the separator");
        if (zaro != Jel::kVege) ++i_;
        return true;
      }
      if (Ez(Jel::kVege))
        return Hiba(nyito, std::string("unclosed '") +
                               (zaro == Jel::kZarKapcsos ? "{" : "(") + "'");
      if (Ez(Jel::kSorvege) || Ez(Jel::kPont)) {
        ++i_;
        continue;
      }
      if (Ez(Jel::kVesszo) || Ez(Jel::kPontosvesszo))
        return Hiba("expected an item before the separator");
      if (KotoszoItt()) {
        ++i_;
        continue;
      }
      if (std::size_t const n = Sorszam()) {
        i_ += n;
        continue;
      }
      if (felso && SzoItt(Bevezeto)) {
        Bevezetes();
        continue;
      }
      Elem e;
      e.hely = Most().hely;
      e.sorrend = elemek.size();
      std::size_t const cimke = felso ? CimkeHossz() : 0;
      if (!(cimke ? Cimkes(cimke, e) : Tetel(e))) return false;
      if (!Elvalaszto(felso, zaro, e, kellElem)) return false;
      elemek.push_back(std::move(e));
    }
  }

  // What follows an item: a separator, the list's end, or at the top level
  // a lead-in to what comes next ("with FDs").
  bool Elvalaszto(bool felso, Jel zaro, Elem& e, bool& kellElem) {
    kellElem = Ez(Jel::kVesszo) || Ez(Jel::kPontosvesszo) || KotoszoItt();
    e.vesszoUtana = Ez(Jel::kVesszo) || KotoszoItt();
    if (kellElem) {
      ++i_;
      return true;
    }
    if (felso && Ez(Jel::kNev)) return Bevezetes();
    // The end of the input is met again in the list, as an unclosed list.
    if (!Ez(Jel::kSorvege) && !Ez(Jel::kPont) && !Ez(zaro) && !Ez(Jel::kVege))
      return Hiba("expected ',', ';' or a line end");
    return true;
  }

  // "with FDs", "where", "with the functional dependencies:"; anything
  // else after a statement on its line is refused with what to write.
  bool Bevezetes() {
    if (!Bevezeto(Most().szoveg))
      return Hiba("unexpected '" + Most().szoveg +
                  "': write each statement on a line of its own, such as "
                  "R(A, B, C) and then F = {A → B}");
    ++i_;
    while (Ez(Jel::kNev) && Toltelek(Most().szoveg) &&
           Utana().jel != Jel::kEgyenlo && Utana().jel != Jel::kKettospont &&
           Utana().jel != Jel::kNyil && Utana().jel != Jel::kKetiranyu)
      ++i_;
    if (Ez(Jel::kKettospont)) ++i_;
    return true;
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
    BetuFutamok bal;
    if (!Oldal(bal, zarojeles)) return false;
    if (Ez(Jel::kNyil) || Ez(Jel::kKetiranyu)) {
      e.fajta = Elem::Fajta::kFuggoseg;
      e.fuggoseg.bal = std::move(bal);
      e.fuggoseg.ketiranyu = Ez(Jel::kKetiranyu);
      e.fuggoseg.hely = e.hely;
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

  // A side: {A, B}, (A, B), ∅, or names one after another (AB; A B), up
  // to a connective.
  bool Oldal(BetuFutamok& futamok, bool& zarojeles) {
    zarojeles = Ez(Jel::kNyitKapcsos) || Ez(Jel::kNyitZarojel);
    if (zarojeles) return Zarojeles(futamok);
    if (Ez(Jel::kUresHalmaz)) {
      zarojeles = true;
      ++i_;
      return true;
    }
    if (!Ez(Jel::kNev)) return Hiba("expected a name, '{' or '('");
    for (; Ez(Jel::kNev) && (futamok.empty() || !Hatar()); ++i_)
      futamok.push_back(BetuFutam{Most().szoveg, Most().hely, false, {}});
    return true;
  }

  // Names in braces or parentheses, separated by commas or spaces, on one
  // line; two or more are a list of names as written.
  bool Zarojeles(BetuFutamok& futamok) {
    Hely const nyito = Most().hely;
    Jel const zaro =
        Ez(Jel::kNyitKapcsos) ? Jel::kZarKapcsos : Jel::kZarZarojel;
    ++i_;
    bool kellNev = false;
    std::size_t const eleje = futamok.size();
    while (true) {
      if (Ez(Jel::kNev)) {
        futamok.push_back(BetuFutam{Most().szoveg, Most().hely, false, {}});
        ++i_;
        kellNev = false;
      } else if (Ez(zaro) && !kellNev) {
        ++i_;
        bool const lista = futamok.size() - eleje >= 2;
        for (std::size_t i = eleje; i < futamok.size(); ++i)
          futamok[i].lista = lista;
        return true;
      } else if (Ez(Jel::kVesszo) && futamok.size() > eleje && !kellNev) {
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

  // Whether the bracket here closes on this line right before an arrow:
  // then it is a side ("FD1: {Ssn, Pnumber} → Hours"), not a list.
  bool ZarojelUtanNyil() const {
    for (std::size_t j = i_ + 1; j < t_.size(); ++j) {
      Jel const x = t_[j].jel;
      if (x == Jel::kSorvege || x == Jel::kVege || x == Jel::kNyitKapcsos ||
          x == Jel::kNyitZarojel)
        return false;
      if (x == Jel::kZarKapcsos || x == Jel::kZarZarojel) {
        Jel const y = t_[std::min(j + 1, t_.size() - 1)].jel;
        return y == Jel::kNyil || y == Jel::kKetiranyu;
      }
    }
    return false;
  }

  // LABEL = ... or LABEL: ...: a dependency list, a decomposition, a
  // relation, or one dependency.
  bool Cimkes(std::size_t szavak, Elem& e) {
    e.fajta = Elem::Fajta::kCimkes;
    std::string cimke;
    for (std::size_t n = 0; n < szavak; ++n)
      cimke += (n ? " " : "") + Utana(n).szoveg;
    Hely const cimkeHely = Most().hely;
    bool const kettospont = Utana(szavak).jel == Jel::kKettospont;
    i_ += szavak + 1;
    bool const lista =
        (Ez(Jel::kNyitKapcsos) || Ez(Jel::kNyitZarojel)) && !ZarojelUtanNyil();
    if (!lista && kettospont && FelbontasCimke(cimke)) {
      std::vector<Elem> elemek;
      if (!Lista(Jel::kSorvege, cimkeHely, false, elemek)) return false;
      --i_;  // the line end ends the statement too
      Osszevon(elemek);
      return Felbontas(cimkeHely, e.sorrend, elemek);
    }
    if (!lista) return Ertek(cimke, cimkeHely, kettospont, e);
    Hely const nyito = Most().hely;
    Jel const zaro =
        Ez(Jel::kNyitKapcsos) ? Jel::kZarKapcsos : Jel::kZarZarojel;
    ++i_;
    std::vector<Elem> elemek;
    if (!Lista(zaro, nyito, false, elemek)) return false;
    Osszevon(elemek);
    return CimkesLista(cimke, cimkeHely, e.sorrend, elemek, e);
  }

  // A label's one item: a dependency, or a relation; a relation with a
  // name of its own keeps it after "Label:".
  bool Ertek(std::string const& cimke, Hely cimkeHely, bool kettospont,
             Elem& e) {
    Elem ertek;
    ertek.hely = Most().hely;
    if (!Tetel(ertek)) return false;
    if (ertek.fajta == Elem::Fajta::kFuggoseg) {
      f_->fuggosegek.push_back(std::move(ertek.fuggoseg));
      return true;
    }
    if (ertek.fajta == Elem::Fajta::kCsupasz)
      ertek.relacio.futamok = std::move(ertek.futamok);
    if (!(kettospont && !ertek.relacio.nev.empty())) {
      ertek.relacio.nev = cimke;
      ertek.relacio.hely = cimkeHely;
    }
    e.fajta = Elem::Fajta::kRelacio;
    e.relacio = std::move(ertek.relacio);
    return true;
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
    bool const lista = e.relacio.futamok.size() >= 2;
    for (BetuFutam& f : e.relacio.futamok) f.lista = f.lista || lista;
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
  std::set<std::string> felsorolt_;
  Feladvany* f_ = nullptr;
  std::size_t i_ = 0;
};

}  // namespace

bool FeladvanytOlvas(std::vector<Token> const& tokenek, Feladvany& f,
                     JelolesHiba& hiba) {
  return Elemzo(tokenek, hiba).Mind(f);
}
