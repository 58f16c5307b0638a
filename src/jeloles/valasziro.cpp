/*
 * Turns a Valasz into text, one labelled line per part, using labels and notation that
 * ValasztOlvas reads. ValasztIr passes one string through Elejet, Formakat and Veget, which append
 * to it in that order, so the order of the calls is the order of the lines. A part that is not set
 * leaves no line, and the flag changes only the labels and the yes or no words. Positions stored
 * in the answer are not written.
 */
#include "valasziro.h"

#include <cstddef>
#include <vector>

namespace {

// The labels, English then Hungarian.
struct Cimke {
  char const* en;
  char const* hu;
  char const* operator()(bool magyarul) const { return magyarul ? hu : en; }
};

// A label must still match kCimkek in valasz.cpp once case and accents are dropped: függőségőrző
// is found there as fuggosegorzo. The closure label is matched by its first word instead.
constexpr Cimke kKulcsok{"keys", "kulcsok"};
constexpr Cimke kFedes{"cover", "minimális fedés"};
constexpr Cimke kLezaras{"closure", "lezárás"};
constexpr Cimke kFelbontas{"decomposition", "felbontás"};
constexpr Cimke kNormalForma{"normal form", "normálforma"};
constexpr Cimke kVesztesegmentes{"lossless", "veszteségmentes"};
constexpr Cimke kOrzo{"preserving", "függőségőrző"};
constexpr Cimke kElveszett{"lost", "elveszett"};
constexpr Cimke kHarmadik{"3NF", "3NF"};
constexpr Cimke kBcnf{"BCNF", "BCNF"};
// These two are values, which the reader compares without dropping accents.
constexpr Cimke kIgen{"yes", "igen"};
constexpr Cimke kNem{"no", "nem"};

constexpr char kUres[] = "\xE2\x88\x85";    // ∅
constexpr char kNyil[] = " \xE2\x86\x92 ";  // →

void Nevek(std::string& ki, std::vector<std::string> const& nevek) {
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki += ", ";
    ki += nevek[i];
  }
}

void Halmaz(std::string& ki, std::vector<std::string> const& nevek) {
  ki += '{';
  Nevek(ki, nevek);
  ki += '}';
}

// A side of one name bare, of none ∅, of several in braces.
void Oldal(std::string& ki, std::vector<std::string> const& nevek) {
  if (nevek.size() == 1)
    ki += nevek[0];
  else if (nevek.empty())
    ki += kUres;
  else
    Halmaz(ki, nevek);
}

// Braces around a side of several names keep its commas apart from those between dependencies: {A,
// B} → C, C → D.
void Fuggosegek(std::string& ki, std::vector<ValaszFuggoseg> const& f) {
  if (f.empty()) ki += kUres;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (i > 0) ki += ", ";
    Oldal(ki, f[i].bal);
    ki += kNyil;
    Oldal(ki, f[i].jobb);
  }
}

// A named relation comes out as R1(A, B), an unnamed one as {A, B}, with no braces around the
// whole list.
void Felbontas(std::string& ki, ValaszFelbontas const& f) {
  if (f.relaciok.empty()) ki += kUres;
  for (std::size_t i = 0; i < f.relaciok.size(); ++i) {
    ValaszRelacio const& r = f.relaciok[i];
    if (i > 0) ki += ", ";
    if (r.nev.empty()) {
      Halmaz(ki, r.nevek.nevek);
      continue;
    }
    ki += r.nev;
    ki += '(';
    Nevek(ki, r.nevek.nevek);
    ki += ')';
  }
}

char const* FormaNeve(ValaszForma f) {
  switch (f) {
    case ValaszForma::k1NF:
      return "1NF";
    case ValaszForma::k2NF:
      return "2NF";
    case ValaszForma::k3NF:
      return "3NF";
    case ValaszForma::kBCNF:
      break;
  }
  return "BCNF";
}

void Cim(std::string& ki, Cimke const& c, bool magyarul) {
  ki += c(magyarul);
  ki += ": ";
}

void IgenNem(std::string& ki, Cimke const& c, ValaszIgenNem const& v,
             bool magyarul) {
  Cim(ki, c, magyarul);
  ki += (v.igen ? kIgen : kNem)(magyarul);
  ki += '\n';
}

// The parts before the claims on the decomposition.
void Elejet(std::string& ki, Valasz const& v, bool m) {
  if (v.kulcsok) {
    Cim(ki, kKulcsok, m);
    // No keys at all gives ∅, while a key without names gives {}.
    if (v.kulcsok->empty()) ki += kUres;
    for (std::size_t i = 0; i < v.kulcsok->size(); ++i) {
      if (i > 0) ki += ", ";
      Halmaz(ki, (*v.kulcsok)[i].nevek);
    }
    ki += '\n';
  }
  if (v.fedes) {
    Cim(ki, kFedes, m);
    Fuggosegek(ki, *v.fedes);
    ki += '\n';
  }
  // Cim does not fit here, since the set stands between the label and the colon: closure {A}: {A,
  // B}.
  for (Valasz::Lezaras const& l : v.lezarasok) {
    ki += kLezaras(m);
    ki += ' ';
    Halmaz(ki, l.x.nevek);
    ki += ": ";
    Halmaz(ki, l.lezaras.nevek);
    ki += '\n';
  }
  if (v.felbontas) {
    Cim(ki, kFelbontas, m);
    Felbontas(ki, *v.felbontas);
    ki += '\n';
  }
}

void Formakat(std::string& ki, Valasz const& v, bool m) {
  if (v.normalForma) {
    Cim(ki, kNormalForma, m);
    ki += FormaNeve(v.normalForma->forma);
    ki += '\n';
  }
  // The relation's name alone tells this label from the one above: normal form R1: 3NF.
  for (Valasz::KomponensForma const& k : v.komponensFormak) {
    ki += kNormalForma(m);
    ki += ' ';
    ki += k.relacio;
    ki += ": ";
    ki += FormaNeve(k.forma.forma);
    ki += '\n';
  }
}

void Veget(std::string& ki, Valasz const& v, bool m) {
  if (v.vesztesegmentes) IgenNem(ki, kVesztesegmentes, *v.vesztesegmentes, m);
  if (v.orzo) IgenNem(ki, kOrzo, *v.orzo, m);
  // A list that is set but empty still gets its line, lost: ∅.
  if (v.elveszett) {
    Cim(ki, kElveszett, m);
    Fuggosegek(ki, *v.elveszett);
    ki += '\n';
  }
  if (v.harmadik) {
    Cim(ki, kHarmadik, m);
    Felbontas(ki, *v.harmadik);
    ki += '\n';
  }
  if (v.bcnf) {
    Cim(ki, kBcnf, m);
    Felbontas(ki, *v.bcnf);
    ki += '\n';
  }
}

}  // namespace

// With nothing set the result is an empty string, which ValasztOlvas refuses with "no part".
std::string ValasztIr(Valasz const& v, bool magyarul) {
  std::string ki;
  Elejet(ki, v, magyarul);
  Formakat(ki, v, magyarul);
  Veget(ki, v, magyarul);
  return ki;
}
