/*
 * Writes one grading as a single JSON object. ErtekelesJsontIr lets an Iro append everything to
 * one string, going from the criteria to their faults, and for a fault first the fields of its
 * kind, then whatever evidence it carries: violation, derivation, counterexample, tableau.
 * Attribute ids are looked up in nevek_ and relation numbers in relaciok_, which Kriteriumot
 * refills before it writes any fault. Kulcs starts with a comma, so the first field of an object
 * is written by hand and the later ones can go through it.
 */
#include "ertekelesjson.h"

#include <cstddef>
#include <ostream>
#include <utility>

#include "ertekelesblokk.h"
#include "jsonszoveg.h"
#include "pontozas.h"
#include "vizsgablokk.h"

namespace {

// One grading's JSON, gathered in a string: each piece appends to it.
class Iro {
 public:
  // Keeps references only, so the grading and the names must outlive the writer.
  Iro(Ertekeles const& e, std::vector<std::string> const& nevek)
      : e_(e), nevek_(nevek) {}

  std::string Irj() {
    s_ = R"({"format": 1, "score": )";
    s_ += PontSzoveg(e_.pont);
    s_ += R"(, "max_score": )";
    s_ += PontSzoveg(e_.maxPont);
    s_ += R"(, "criteria": [)";
    for (std::size_t i = 0; i < e_.kriteriumok.size(); ++i) {
      s_ += i == 0 ? "\n" : ",\n";
      Kriteriumot(e_.kriteriumok[i]);
    }
    // With criteria the closing bracket gets a line of its own; without any, the list closes at
    // once as [].
    s_ += e_.kriteriumok.empty() ? "]}\n" : "\n]}\n";
    // A returned member is not moved by itself, so the move is spelled out to avoid copying the
    // whole text. It leaves s_ unspecified, which the assignment at the top of Irj puts right.
    return std::move(s_);
  }

 private:
  // The key is not escaped, so it must be a plain literal.
  void Kulcs(char const* k) {
    s_ += ", \"";
    s_ += k;
    s_ += "\": ";
  }

  // An id outside the name table becomes null instead of being dropped, so a list keeps its
  // length: with two names A and B, ids 0 and 9 give ["A", null].
  void Nev(int id) {
    s_ += id >= 0 && static_cast<std::size_t>(id) < nevek_.size()
              ? JsonSzoveg(nevek_[static_cast<std::size_t>(id)])
              : "null";
  }

  void Nevek(std::vector<int> const& ids) {
    s_ += '[';
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (i > 0) s_ += ", ";
      Nev(ids[i]);
    }
    s_ += ']';
  }

  void Fd(std::vector<int> const& bal, std::vector<int> const& jobb) {
    s_ += "{\"left\": ";
    Nevek(bal);
    s_ += ", \"right\": ";
    Nevek(jobb);
    s_ += '}';
  }

  void Szam(long long n) { s_ += std::to_string(n); }

  void Relacio(int r) {
    auto const i = static_cast<std::size_t>(r);
    s_ += r >= 0 && i < relaciok_.size() ? JsonSzoveg(relaciok_[i]) : "null";
  }

  void Kriteriumot(Kriterium const& k) {
    // Must come before the faults below, because Relacio resolves their numbers in this
    // criterion's relations; a list left from the previous criterion would give wrong names.
    relaciok_ = KriteriumRelacioi(e_, k);
    s_ += "{\"id\": " + JsonSzoveg(k.id);
    Kulcs("part");
    s_ += JsonSzoveg(ReszAzonosito(k.resz));
    if (k.resz == ValaszResz::kLezaras ||
        k.resz == ValaszResz::kKomponensForma) {
      Kulcs("index");
      Szam(k.index);
    }
    // The cast of a negative index is harmless, as i is used only after k.index >= 0 has been
    // checked.
    auto const i = static_cast<std::size_t>(k.index);
    if (k.resz == ValaszResz::kLezaras && k.index >= 0 &&
        i < e_.lezarasok.size()) {
      Kulcs("of");
      Nevek(e_.lezarasok[i]);
    }
    Kulcs("passed");
    // Three states: null when no result is set, otherwise true or false.
    s_ += !k.teljesult ? "null" : *k.teljesult ? "true" : "false";
    Kulcs("points");
    s_ += PontSzoveg(k.pont);
    Kulcs("max_points");
    s_ += PontSzoveg(k.maxPont);
    Kulcs("witness");
    s_ += '[';
    for (std::size_t i = 0; i < k.hibak.size(); ++i) {
      if (i > 0) s_ += ", ";
      Hibat(k, k.hibak[i]);
    }
    s_ += ']';
    if (!k.tovabbiHibak.empty()) {
      Kulcs("more_faults");
      s_ += '[';
      for (std::size_t i = 0; i < k.tovabbiHibak.size(); ++i) {
        if (i > 0) s_ += ", ";
        s_ += "{\"kind\": ";
        s_ += JsonSzoveg(HibaAzonosito(k.tovabbiHibak[i].fajta));
        s_ += ", \"count\": " + std::to_string(k.tovabbiHibak[i].db) + '}';
      }
      s_ += ']';
    }
    s_ += '}';
  }

  // The dependency of the answer's list a fault is about: its own sides,
  // else the list's at its position.
  void ValaszFd(Kriterium const& k, Hiba const& h) {
    // The position counts within the list the criterion is about, so the same number means another
    // dependency for kElveszett than for the other parts.
    std::vector<Ertekeles::Fd> const& lista =
        k.resz == ValaszResz::kElveszett ? e_.elveszettIdk : e_.fedesIdk;
    auto const i = static_cast<std::size_t>(h.fuggoseg);
    Kulcs("dependency");
    // One non-empty side is enough for the fault's own sides to win. If both are empty and the
    // position fits no list entry, the dependency is written with two empty sides.
    if (!h.bal.empty() || !h.jobb.empty() || h.fuggoseg < 0 ||
        i >= lista.size())
      Fd(h.bal, h.jobb);
    else
      Fd(lista[i].bal, lista[i].jobb);
  }

  void Pozicio(Hiba const& h) {
    Kulcs("position");
    if (h.fuggoseg >= 0)
      Szam(h.fuggoseg);
    else
      s_ += "null";
  }

  // The sides come from the fault alone; unlike ValaszFd, there is no list to fall back on.
  void FeladatFd(Hiba const& h) {
    Pozicio(h);
    Kulcs("dependency");
    Fd(h.bal, h.jobb);
  }

  void Veszteseg(Hiba const& h) {
    FeladatFd(h);
    Kulcs("z");
    Nevek(h.z);
    Kulcs("names");
    Nevek(h.nevek);
  }

  void Halmaz(char const* k, std::vector<int> const& ids) {
    Kulcs(k);
    Nevek(ids);
  }

  // f must be the number of a NormalForma value, as it is cast back without a check.
  void Forma(char const* k, int f) {
    Kulcs(k);
    s_ += '"';
    s_ += NormalFormaNeve(static_cast<NormalForma>(f));
    s_ += '"';
  }

  // What was claimed and what holds: forms as their names, yes and no as
  // true and false.
  void Allitas(Kriterium const& k, Hiba const& h) {
    bool const forma = k.resz == ValaszResz::kNormalForma ||
                       k.resz == ValaszResz::kKomponensForma;
    if (forma) {
      Forma("claimed", h.allitott);
      // A non-negative valodi wins over h.forma; with neither, -1 stands for unknown and is
      // written as null.
      int const valodi = h.valodi >= 0 ? h.valodi
                         : h.forma     ? static_cast<int>(*h.forma)
                                       : -1;
      if (valodi >= 0)
        Forma("actual", valodi);
      else
        s_ += ", \"actual\": null";
      return;
    }
    Kulcs("claimed");
    // A yes or no claim reported here is wrong, so the actual value is its opposite: allitott 1
    // gives claimed true and actual false.
    s_ += h.allitott == 1 ? "true" : "false";
    Kulcs("actual");
    s_ += h.allitott == 1 ? "false" : "true";
    // A wrong yes for kOrzo also shows a dependency that is lost, with the same fields as
    // kElvesztett.
    if (k.resz == ValaszResz::kOrzo && h.allitott == 1) Veszteseg(h);
  }

  // The fields of the fault's kind (docs/grading.md).
  void Mezok(Kriterium const& k, Hiba const& h) {
    // The keys written here must not clash with those Hibat adds afterwards to the same object,
    // such as "line" or "violation".
    switch (h.fajta) {
      case HibaFajta::kHianyzoResz:
        Kulcs("part");
        s_ += JsonSzoveg(ReszAzonosito(k.resz));
        return;
      case HibaFajta::kHianyzoKulcs:
        Halmaz("set", h.halmaz);
        return;
      case HibaFajta::kNemSzuperkulcs:
        Halmaz("set", h.halmaz);
        Halmaz("names", h.nevek);
        return;
      case HibaFajta::kNemMinimalis:
        Halmaz("set", h.halmaz);
        Halmaz("key", h.kulcs);
        return;
      case HibaFajta::kNemKovetkezik:
      case HibaFajta::kRedundans:
      case HibaFajta::kTobbJobb:
      case HibaFajta::kNemFuggoseg:
        Pozicio(h);
        ValaszFd(k, h);
        return;
      case HibaFajta::kFelesleges:
        Pozicio(h);
        ValaszFd(k, h);
        Kulcs("name");
        Nev(h.nev);
        return;
      case HibaFajta::kNemVesz:
        Pozicio(h);
        ValaszFd(k, h);
        Halmaz("z", h.z);
        return;
      case HibaFajta::kNemFedi:
        FeladatFd(h);
        return;
      case HibaFajta::kHianyzoNevek:
      case HibaFajta::kFolosNevek:
      case HibaFajta::kFedetlen:
        Halmaz("names", h.nevek);
        return;
      case HibaFajta::kVeszteseges:
        // No fields of its own; a tableau, if the fault has one, is added by Hibat.
        return;
      case HibaFajta::kElvesztett:
      case HibaFajta::kKihagyottVesztes:
        Veszteseg(h);
        return;
      case HibaFajta::kNemFormaban:
        Kulcs("relation");
        Relacio(h.komponens);
        if (h.forma)
          Forma("form", static_cast<int>(*h.forma));
        else
          s_ += ", \"form\": null";
        return;
      case HibaFajta::kRosszAllitas:
        Allitas(k, h);
        return;
      case HibaFajta::kIsmeretlenRelacio:
        Kulcs("relation");
        // Written from the fault's own text, not looked up by number as for kNemFormaban.
        s_ += JsonSzoveg(h.szoveg);
        return;
      case HibaFajta::kNemSzamolt:
        Kihagyas(h);
        return;
    }
  }

  void Kihagyas(Hiba const& h) {
    Kulcs("limit");
    if (!h.kihagyas) {
      s_ += "null";
      return;
    }
    // Any reason other than kDarabszam is reported as "steps".
    bool const darab = h.kihagyas->ok == Kihagyas::Ok::kDarabszam;
    s_ += "{\"kind\": ";
    s_ += darab ? "\"keys\"" : "\"steps\"";
    s_ += ", \"value\": " + std::to_string(h.kihagyas->keret) + '}';
  }

  void Levezetest(ErtekelesLevezetes const& l) {
    Kulcs("derivation");
    s_ += "{\"source\": ";
    s_ +=
        l.forras == LevezetesForrasa::kFeladat ? "\"exercise\"" : "\"answer\"";
    Halmaz("start", l.ut.kezdet);
    Halmaz("closure", l.ut.lezaras);
    s_ += ", \"steps\": [";
    for (std::size_t i = 0; i < l.ut.lepesek.size(); ++i) {
      LezarasLepes const& p = l.ut.lepesek[i];
      // The separator and the opening brace go out together with the first field, so that Kulcs
      // can follow.
      s_ += i == 0 ? "{\"position\": " : ", {\"position\": ";
      Szam(p.fuggoseg);
      Kulcs("line");
      if (p.sor > 0)
        Szam(p.sor);
      else
        s_ += "null";
      Halmaz("left", p.bal);
      Halmaz("right", p.jobb);
      Halmaz("added", p.uj);
      s_ += '}';
    }
    s_ += "]}";
  }

  void Tablot(Osszekapcsolas const& o) {
    Kulcs("tableau");
    s_ += "{\"lossless\": ";
    s_ += o.vesztesegmentes ? "true" : "false";
    Kulcs("row");
    Relacio(o.sor);
    Kulcs("rows");
    // An empty tableau gives null and the loop does not run. Otherwise the first row opens the
    // array and the last one closes it, so a single row does both.
    if (o.tablo.empty()) s_ += "null";
    for (std::size_t r = 0; r < o.tablo.size(); ++r) {
      s_ += r == 0 ? "[{\"relation\": " : ", {\"relation\": ";
      // Row r belongs to relation r, so the rows must be in the order of relaciok_.
      Relacio(static_cast<int>(r));
      s_ += ", \"cells\": [";
      for (std::size_t c = 0; c < o.tablo[r].size(); ++c) {
        int const cella = o.tablo[r][c];
        if (c > 0) s_ += ", ";
        // A cell of 0 is written as "a" and any other number after a b, so 2 becomes "b2".
        s_ += cella == 0 ? "\"a\"" : "\"b" + std::to_string(cella) + '"';
      }
      s_ += "]}";
      if (r + 1 == o.tablo.size()) s_ += ']';
    }
    s_ += '}';
  }

  void Hibat(Kriterium const& k, Hiba const& h) {
    s_ += "{\"kind\": " + JsonSzoveg(HibaAzonosito(h.fajta));
    Mezok(k, h);
    if (h.sertes) {
      Kulcs("violation");
      s_ += "{\"left\": ";
      Nevek(h.sertes->bal);
      // The violation has a single right name, wrapped in an array so that it has the same shape
      // as the right side written by Fd.
      s_ += ", \"right\": [";
      Nev(h.sertes->jobb);
      s_ += ']';
      Forma("breaks", static_cast<int>(h.sertes->serti));
      s_ += '}';
    }
    if (h.levezetes) Levezetest(*h.levezetes);
    if (h.ellenpelda) {
      Kulcs("counterexample");
      s_ += "{\"agree\": ";
      Nevek(h.ellenpelda->egyenlo);
      s_ += ", \"differ\": ";
      Nevek(h.ellenpelda->kulonbozo);
      s_ += '}';
    }
    if (h.osszekapcsolas) Tablot(*h.osszekapcsolas);
    // A line of 0 or less means no known place, and then the column is left out too.
    if (h.hely.sor > 0) {
      Kulcs("line");
      Szam(h.hely.sor);
      Kulcs("column");
      Szam(h.hely.oszlop);
    }
    s_ += '}';
  }

  Ertekeles const& e_;
  std::vector<std::string> const& nevek_;
  // Relation names of the criterion being written; they change from one criterion to the next.
  std::vector<std::string> relaciok_;
  std::string s_;
};

}  // namespace

// The text is complete before any of it reaches the stream, and the temporary writer lives until
// the end of the statement, as long as its references are needed.
void ErtekelesJsontIr(std::ostream& ki, Ertekeles const& e,
                      std::vector<std::string> const& nevek) {
  ki << Iro(e, nevek).Irj();
}
