#ifndef FUGGORZO_OLDALIRO_H
#define FUGGORZO_OLDALIRO_H

#include <cstddef>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "blokkjson.h"
#include "epito.h"
#include "iropuffer.h"
#include "jelentes.h"
#include "kodolas.h"
#include "szerkeszto.h"
#include "szovegrajzolo.h"

class VizsgaJson;

// The most dependencies the page lists, and the most blocks of a section
// it shows; the reports have them all.
constexpr int kOldalFuggosegHatar = 2000;
constexpr int kOldalBlokkHatar = 2000;

// Writes the text report (the bytes SzovegIro writes) and, beside it, what
// the page shows as a JSON document of its own, so that the page renders
// the report without reading the text's layout or working anything out:
//   preserved, verdict  the verdict, as the JSON report gives it
//   names         each name as the text shows it, by id: the columns of the
//                 tableau, in order (names shown alike stay apart)
//   components    per component, the ids of its names
//   component_names  per component, what the report calls it: the name
//                 the exercise gives it, or R1, R2, ... by position
//   uncovered     the ids of the names in no component, in id order
//   dependencies  what the page lists, in its order: the lost ones, then
//                 the kept ones, each in report order, at most
//                 kOldalFuggosegHatar in all; each {"index" (from 1),
//                 "line" (the input line, from 1), "preserved", "left",
//                 "right" (ids, in the order read), "how" and, when it is
//                 "component", "component" (from 1), as the JSON report
//                 has them, "text": its block without its number,
//                 "blocks": its blocks (its item and the lines under it,
//                 as BlokkJson writes them)}, and
//                   a lost one: "counterexample": {"equal", "different"},
//                   two rows over every name that agree exactly on the
//                   final Z and differ on every other name (ids in id
//                   order): each component sees no broken dependency in
//                   them, their join breaks this one; and "missing": the
//                   names of Y not in Z, in Y's order;
//                   one kept through steps, when the report has short
//                   derivations: "derivation", per step {"component" (from
//                   1), "added", "from" (ids, in the component's order),
//                   "by" (dependency indexes from 1), "z" (Z after the
//                   step: X, then what each step added)};
//                 and "picture": what the picture says of it: "caption";
//                   a kept one with a derivation "steps" (n + 1 texts, the
//                   start and each step), "rows" (per step its component
//                   row's label) and "z" (n + 1 texts, Z after each); one
//                   without "no_steps"; a lost one "final_z" (with the
//                   missing names) and "violates" (what the join breaks)
//   more          how many the report lists besides these
//   picture       the picture's own words: "labels" (by name, see
//                 KepFeliratok), "none" (no dependency to show), "large"
//                 and "large_first" (why only part of a large input is
//                 drawn; "{n}" and "{k}" for how many names and components
//                 the page draws)
//   summary       the summary line
//   repair        the repair section, or null when nothing is lost
//   lossless      the answer of the lossless-join test
//   full_row      the first row (from 1) that the chase made all `a`, or
//                 null when none did
//   join          the test's lines, but its heading and the tableau
//   tableau       the final tableau's rows ("a", "b2" cells), or null
//   lossy_extra_row  true when the join is lossy and the tableau is given:
//                 the tableau read as a relation (each cell a value)
//                 satisfies every dependency, yet the join of its
//                 projections onto the components also holds the row that
//                 is `a` everywhere, which it lacks; else false
//   exam          keys, covers and normal forms with ids for names, or
//                 null when the report has none: "components" (per
//                 component its "index" from 1 and the JSON report's
//                 "cover", "keys", "normal_form", "violation",
//                 "contained_in"), then "schema", "keys", "prime",
//                 "minimal_cover" and "not_computed" as the JSON report
//                 has them, each not_computed entry with its budget as a
//                 number too: "budget" (N of the reason) and "unit"
//                 ("steps": a budget of N steps ran out; "keys": at most
//                 N keys are listed); and the repairs: "suggestion" (as the
//                 JSON report's, with ids: per suggested component its
//                 "name", "names", "for" and "normal_form", null without
//                 repairs),
//                 "suggestion_checked" (as the JSON report's),
//                 "suggestion_lossless" (the input with the suggestions is
//                 lossless by the chase; null when no repair was made and
//                 the input itself is lossy), then
//                 "repair_needed", "suggestion_key", "synthesis_3nf",
//                 "bcnf_decomposition" as the JSON report has them (with
//                 the key's "name" and the proposals' "component_names"),
//                 and
//                 "lost_sides": per proposal ("synthesis_3nf",
//                 "bcnf_decomposition"; null when that one is), the
//                 dependencies it loses as {"index", "left", "right"}, in
//                 the order of its "lost_derivations"
// The texts are the text report's own pieces, each without its last line
// end (the page shows each in an element of its own).
class OldalIro : public JelentesFogado, private SzovegHatarok {
 public:
  // The document into `oldal`, the text report in `nyelv` into `szoveg`,
  // names read as `kodolas` (as the names suggest when not given).
  OldalIro(std::ostream& oldal, std::ostream& szoveg, Nyelv nyelv,
           std::optional<Kodolas> kodolas);

  void Eleje(Jelentes const& j) override;
  void Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) override;
  void Vege(Jelentes const& j) override;

 private:
  // Gathers the piece being written, for ReszVege to take.
  class Resz : public std::streambuf {
   public:
    std::string szoveg;

   protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(char const* s, std::streamsize n) override;
  };

  // Hands each block to the text report and to the page's blocks alike.
  class Ketfele : public Rajzolo {
   public:
    Ketfele(SzovegRajzolo& szoveg, BlokkJson& json)
        : szoveg_(szoveg), json_(json) {}
    void Blokkot(Blokk const& b, Nevtar const& n) override;
    void ReszVege(SzovegResz resz) override;
    void Vege() override;

   private:
    SzovegRajzolo& szoveg_;
    BlokkJson& json_;
  };

  // A dependency the page lists.
  struct Listazott {
    int index;
    int sor;
    Jelentes::Mod mod;
    int komponens;
    bool megorzott;
    std::string szoveg;
    std::string blokkok;
    std::size_t tobbBlokk;
    std::vector<int> bal, jobb;
    std::vector<int> z;             // lost: the final Z, in id order
    std::vector<int> hianyzo;       // lost: Y \ Z, in Y's order
    std::vector<RovidLepes> rovid;  // kept through steps, when asked for
    std::string kep;                // its "picture", as JSON
  };

  // Each line of the picture's words as text, for the page document.
  class KepSorok : public Rajzolo {
   public:
    // The report's names: the picture's builder keeps none of its own.
    explicit KepSorok(Nevtar const& nevek) : nevek_(nevek) {}
    void Blokkot(Blokk const& b, Nevtar const& n) override;
    std::string sor;  // the last line, without a line end

   private:
    Nevtar const& nevek_;
  };

  void ReszVege(SzovegResz resz) override;
  void Szoveget(SzovegResz resz, std::string_view szoveg);
  void Atad();
  void Listaz(std::string szoveg, std::string blokkok, std::size_t tobb);
  void Szakaszok();
  void Fuggosegek();
  void Felsorol(Listazott const& l);
  void Ids(std::vector<int> const& ids);
  void Ellenpelda(std::vector<int> const& z);
  void Rovid(std::vector<int> const& bal, std::vector<RovidLepes> const& rovid);
  void Tablo(std::vector<std::vector<int>> const& tablo);
  void Vizsga(Jelentes const& j);
  void Javaslatok(Jelentes const& j, VizsgaJson& iro);
  void VesztettOldalak(Jelentes const& j);
  void Oldalai(std::optional<Ellenorzott> const* e);
  std::string Kep(Jelentes::Fuggoseg const& f, Listazott const& l);
  std::string KepLevezetes(Jelentes::Fuggoseg const& f,
                           std::vector<RovidLepes> const& rovid);
  std::string KepSora() const;
  void KepSzavai(Jelentes const& j);

  Resz resz_;
  std::ostream reszKi_;
  SzovegRajzolo szovegRajzolo_;
  BlokkJson json_;
  Ketfele ketfele_;
  DokumentumEpito epito_;
  KepSorok kepSorok_;
  Szerkeszto kep_;
  std::ostream& szoveg_;
  IroPuffer ki_;
  Jelentes::Fuggoseg const* aktualis_ = nullptr;  // the one being written
  std::vector<Listazott> elveszett_, megorzott_;
  int felsorolt_ = 0;  // the dependencies the report lists
  std::string osszegzes_, javitas_, osszekapcsolas_;
  // The sections' pieces, in the order written.
  struct Szakasz {
    std::string_view nev;
    std::string blokkok;
    std::size_t tobb;
  };
  std::vector<Szakasz> szakaszok_;
};

#endif  // FUGGORZO_OLDALIRO_H
