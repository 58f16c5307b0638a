/*
 * Writes the join section: whether the decomposition is lossless, what shows it, the final
 * tableau, the chase step by step and, for two components, the argument by closure.
 * OsszekapcsolasBlokkok ends each piece with ReszVege even when it is empty, so the sequence of
 * pieces is the same for every report. In all tableaux cell 0 is a and a positive cell is b with
 * that number. The final tableau is shown at most once, with the answer when the join is lossy and
 * in Kerges when it is lossless, so the two conditions must stay in step.
 */
#include "osszekapcsolasblokk.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "fuggosegblokk.h"

namespace {

constexpr Szo kCim{"Összekapcsolás (tabló-módszer): ", "Join (chase): "};
constexpr Szo kVesztesegmentes{"veszteségmentes", "lossless"};
constexpr Szo kNemVesztesegmentes{"nem veszteségmentes", "lossy"};
constexpr Szo kFedetlen{"egyik komponensben sincs: ", "in no component: "};
constexpr Szo kNincsNev{
    "nincs egyetlen név sem: nincs mit összekapcsolni, így semmi sem vész el",
    "there are no names: nothing to join, so nothing is lost"};
constexpr Szo kSorElotte{"", "the row of "};  // around "R2": its row all a
constexpr Szo kSorUtana{" sora csupa a lett", " became all a"};
constexpr Szo kEgySemTablo{"egyik sor sem lett csupa a; a végső tabló:",
                           "no row became all a; the final tableau:"};
constexpr Szo kEgySemDb{
    "egyik sor sem lett csupa a; az a-k száma soronként:",
    "no row became all a; the number of a cells in each row:"};
constexpr Szo kVesztesegesPelda{
    "ellenpélda: a végső tabló relációként (a és a b-k mint értékek) minden "
    "függőséget teljesít, de a komponensekre vett vetületeinek "
    "összekapcsolása a csupa a sort (⋈) is tartalmazza, amely nincs benne.",
    "counterexample: the final tableau as a relation (a and the b's as "
    "values) satisfies every dependency, but joining its projections onto "
    "the components gives the row that is a everywhere (⋈), which it does "
    "not hold."};
// "two components: R1 ∩ R2 = {...}, its closure {...} contains R1 \ R2".
constexpr Szo kKetKomponens{"két komponens: ", "two components: "};
constexpr Szo kLezarasa{", lezárása ", ", its closure "};
constexpr Szo kTartalmazza{", ami tartalmazza ", " contains "};
constexpr Szo kTartalmazzaVege{" halmazt", ""};
constexpr Szo kEgyikSem{", ami nem tartalmazza sem ", " contains neither "};
constexpr Szo kEgyikSemKozott{", sem ", " nor "};
constexpr Szo kEgyikSemVege{" halmazt", ""};
// The chase step by step: "1. A -> C: rows R1, R2 agree on A; column C:
// b1 → a".
constexpr Szo kKiindulo{"a tabló-módszer lépésenként, a kiinduló tabló:",
                        "the chase step by step, from the starting tableau:"};
constexpr Szo kLepesei{"a lépések (", "its steps ("};
constexpr Szo kLepeseiVege{"):", "):"};
constexpr Szo kNincsLepes{
    "a tabló-módszer egy lépést sem tesz: egyik függőség sem változtat a "
    "kiinduló tablón, ez a végső tabló",
    "the chase takes no step: no dependency changes the starting tableau, "
    "which is the final one"};
constexpr Szo kNincsLepesFent{" (fent)", " (above)"};
constexpr Szo kSorok{"", "rows "};  // before the first row's name
constexpr Szo kEgyezik{" sor egyezik itt: ", " agree on "};
constexpr Szo kOszlop{"; ", "; column "};
constexpr Szo kOszlopVege{" oszlop: ", ": "};
constexpr Szo kTovabbiLepes{"… és még ", "… and "};
constexpr Szo kTovabbiLepes1{" lépés", " more step"};
constexpr Szo kTovabbiLepesN{" lépés", " more steps"};
constexpr Szo kVegso{"a végső tabló:", "the final tableau:"};
constexpr Szo kVegsoFent{"a végső tabló a fenti",
                         "the final tableau is the one above"};
constexpr Szo kTrivialisKapcsolas{
    "triviális: egyetlen komponens, amely minden nevet tartalmaz",
    "trivial: a single component, which holds every name"};
constexpr Szo kNincsKomponens{
    "nincs komponens: a bemenet csak függőségeket ad, így nincs "
    "összekapcsolandó felbontás",
    "no components: the input gives dependencies only, so there is no "
    "decomposition to join"};

// The steps the report shows; the rest are counted.
constexpr std::size_t kLepesHatar = 20;

// Opens a first-level point and leaves it open; the caller fills it and ends it with Kesz.
Szerkeszto& Pont(Szerkeszto& sz) { return sz.Uj(Blokk::Fajta::kPont, 1, 2); }

// Cell 0 gives "a" and cell 3 gives "b3".
std::string Jel(int cella) {
  return cella == 0 ? "a" : "b" + std::to_string(cella);
}

// The tableau in columns: a heading of names, a row per component, cells
// `a` or `b` with the number of the row it came from; and, read as a
// relation, the row its projections' join adds.
void TabloSzinten(Szerkeszto& sz, std::vector<std::vector<int>> const& tablo,
                  bool illesztett, int szint, int behuzas) {
  std::size_t const nevDb = sz.nevtar().nevek.size();
  // The empty first cell is the corner above the row names. Without it each heading would stand
  // one column too far left.
  sz.Tabla(szint, behuzas).Sor() << "";
  for (std::size_t a = 0; a < nevDb; ++a) sz.Nev(static_cast<int>(a));
  for (std::size_t r = 0; r < tablo.size(); ++r) {
    sz.Sor().Komponens(static_cast<int>(r));
    for (int cella : tablo[r]) sz.Szoveg(Jel(cella));
  }
  // This row is not part of the tableau: it holds a under each name and is marked ⋈ in place of a
  // component's name.
  if (illesztett) {
    sz.Sor() << "⋈";
    for (std::size_t a = 0; a < nevDb; ++a) sz << "a";
  }
  sz.Kesz();
}

// The section's own tableaux share this level and indent, while TabloBlokk leaves both to its
// caller.
void Tablo(Szerkeszto& sz, std::vector<std::vector<int>> const& tablo,
           bool illesztett) {
  TabloSzinten(sz, tablo, illesztett, 2, 3);
}

// With two components the join is lossless exactly when the closure of their common names contains
// all that one of them has beyond the other. The line shows that intersection, its closure and the
// difference or differences that decide it.
void KetKomponens(Szerkeszto& sz, Osszekapcsolas const& o) {
  Pont(sz) << kKetKomponens;
  (sz.Komponens(0) << " ∩ ").Komponens(1) << " = ";
  sz.Halmaz(o.metszet) << kLezarasa;
  sz.Halmaz(o.lezaras);
  // Writes what component i has beyond the other one; 1 - i turns 0 into 1 and 1 into 0.
  auto const kulonbseg = [&](int i) {
    (sz.Komponens(i) << " \\ ").Komponens(1 - i) << " = ";
    sz.Halmaz(o.kulonbseg[static_cast<std::size_t>(i)]);
  };
  // meghatarozza is 0 when neither difference is contained, otherwise the component's index plus
  // one: 2 calls kulonbseg(1), which writes the second component minus the first.
  if (o.meghatarozza != 0) {
    sz << kTartalmazza;
    kulonbseg(o.meghatarozza - 1);
    sz << kTartalmazzaVege;
  } else {
    sz << kEgyikSem;
    kulonbseg(0);
    sz << kEgyikSemKozott;
    kulonbseg(1);
    sz << kEgyikSemVege;
  }
  sz.Kesz();
}

// Row r holds `a` on its component's names and its own `b` elsewhere.
std::vector<std::vector<int>> Kiindulo(Jelentes const& j) {
  std::vector<std::vector<int>> t;
  for (std::size_t r = 0; r < j.komponensek.size(); ++r) {
    // The row number starts from 1 because 0 already means a. With the names A, B, C, a second
    // component {A, C} starts as 2 2 2 and becomes 0 2 0, shown as a, b2, a.
    t.emplace_back(j.nevek.size(), static_cast<int>(r) + 1);
    for (int c : j.komponensek[r].nevek)
      t.back()[static_cast<std::size_t>(c)] = 0;
  }
  return t;
}

void Lepes(Szerkeszto& sz, KergesLepes const& l, int sorszam) {
  sz.Uj(Blokk::Fajta::kPont, 2, 4, sorszam).Fd(l.bal, l.jobb) << ": ";
  // This is empty in Hungarian, so what leads into the list there is left to NevelovelKomponens,
  // which only the first row goes through.
  sz << kSorok;
  for (std::size_t i = 0; i < l.sorok.size(); ++i) {
    if (i > 0) sz << ", ";
    if (i == 0)
      NevelovelKomponens(sz, l.sorok[i]);
    else
      sz.Komponens(l.sorok[i]);
  }
  sz << kEgyezik;
  sz.Nevek(l.bal) << kOszlop;
  sz.Nev(l.oszlop) << kOszlopVege;
  // regi lists the symbols that the step replaced and uj the one that took their place: {1, 2} and
  // 0 read "b1, b2 → a".
  for (std::size_t i = 0; i < l.regi.size(); ++i) {
    if (i > 0) sz << ", ";
    sz.Szoveg(Jel(l.regi[i]));
  }
  (sz << " → ").Szoveg(Jel(l.uj)).Kesz();
}

// The starting tableau, the steps (the first kLepesHatar, the rest
// counted) and, when the answer above did not show it, the final tableau.
void Kerges(Szerkeszto& sz, Jelentes const& j) {
  Osszekapcsolas const& o = j.osszekapcsolas;
  // Without steps the starting tableau is also the final one. A lossy answer has already shown it,
  // so the text only points back; a lossless answer has not, so it is written here.
  if (o.lepesek.empty()) {
    Pont(sz) << kNincsLepes;
    if (o.vesztesegmentes) {
      (sz << ":").Kesz();
      Tablo(sz, o.tablo, false);
    } else {
      (sz << kNincsLepesFent).Kesz();
    }
    return;
  }
  (Pont(sz) << kKiindulo).Kesz();
  // The starting tableau is built again from the components, as o.tablo holds the final one.
  Tablo(sz, Kiindulo(j), false);
  Pont(sz) << kLepesei;
  (sz.Szam(static_cast<long long>(o.lepesek.size())) << kLepeseiVege).Kesz();
  // Of 23 steps the first 20 are written out and the last point counts the other 3; with 20 or
  // fewer that point is not written.
  std::size_t const db = std::min(o.lepesek.size(), kLepesHatar);
  for (std::size_t i = 0; i < db; ++i)
    Lepes(sz, o.lepesek[i], static_cast<int>(i) + 1);
  if (db < o.lepesek.size()) {
    sz.Uj(Blokk::Fajta::kPont, 2, 4) << kTovabbiLepes;
    sz.Darab(static_cast<long long>(o.lepesek.size() - db), kTovabbiLepes1,
             kTovabbiLepesN)
        .Kesz();
  }
  // The same rule as without steps: the final tableau is written only if the answer above did not
  // show it.
  if (o.vesztesegmentes) {
    (Pont(sz) << kVegso).Kesz();
    Tablo(sz, o.tablo, false);
  } else {
    (Pont(sz) << kVegsoFent).Kesz();
  }
}

}  // namespace

void TabloBlokk(Szerkeszto& sz, std::vector<std::vector<int>> const& tablo,
                bool illesztett, int szint, int behuzas) {
  TabloSzinten(sz, tablo, illesztett, szint, behuzas);
}

// True when there is one component and it holds every name. The ids must be valid indexes into
// j.nevek.
bool EgyetlenRelacio(Jelentes const& j) {
  if (j.komponensek.size() != 1) return false;
  std::vector<char> benne(j.nevek.size(), 0);
  std::size_t db = 0;
  for (int c : j.komponensek[0].nevek) {
    // Each name is counted at its first occurrence only, so a repeat cannot make up for a missing
    // name: {0, 0} out of two names counts 1 and gives false.
    char& b = benne[static_cast<std::size_t>(c)];
    db += b == 0 ? 1 : 0;
    b = 1;
  }
  return db == j.nevek.size();
}

// A report without names is excluded, since it gets its own sentence in OsszekapcsolasBlokkok.
bool CsakFuggosegek(Jelentes const& j) {
  return j.komponensek.empty() && !j.nevek.empty();
}

void OsszekapcsolasBlokkok(Szerkeszto& sz, Jelentes const& j) {
  Osszekapcsolas const& o = j.osszekapcsolas;
  sz.Ures();
  sz.Uj(Blokk::Fajta::kCim, 0, 0) << kCim;
  (sz << (o.vesztesegmentes ? kVesztesegmentes : kNemVesztesegmentes)).Kesz();
  sz.ReszVege(SzovegResz::kOsszekapcsolasCim);
  // One line where the exercise asks no join, and every piece after it
  // empty.
  bool const trivialis = EgyetlenRelacio(j) || CsakFuggosegek(j);
  if (trivialis) {
    (Pont(sz) << (CsakFuggosegek(j) ? kNincsKomponens : kTrivialisKapcsolas))
        .Kesz();
    // These are the same four ends, in the same order, as on the full path below; a piece added
    // there needs its end here too.
    for (SzovegResz r : {SzovegResz::kOsszekapcsolas, SzovegResz::kTablo,
                         SzovegResz::kKerges, SzovegResz::kKetKomponens})
      sz.ReszVege(r);
    return;
  }
  if (!o.fedetlen.empty()) (Pont(sz) << kFedetlen).Nevek(o.fedetlen).Kesz();
  // No rows, nothing more to show; lossless so only without names.
  bool const sorok = !j.komponensek.empty();
  // A lossy join shows its final tableau when there is one. If only the counts in aDb are present,
  // the rows are described by their number of a cells instead.
  bool const tablo =
      sorok && !o.vesztesegmentes && (!o.tablo.empty() || o.aDb.empty());
  // Without components there can be no names here either, because names without components took
  // the early return above.
  if (!sorok && o.vesztesegmentes) {
    (Pont(sz) << kNincsNev).Kesz();
  } else if (sorok && o.vesztesegmentes) {
    Pont(sz) << kSorElotte;
    NevelovelKomponens(sz, o.sor);
    (sz << kSorUtana).Kesz();
  } else if (tablo) {
    (Pont(sz) << kEgySemTablo).Kesz();
  } else if (sorok) {
    (Pont(sz) << kEgySemDb).Kesz();
    for (std::size_t r = 0; r < o.aDb.size(); ++r) {
      sz.Uj(Blokk::Fajta::kPont, 2, 4).Komponens(static_cast<int>(r)) << ": ";
      sz.Szam(o.aDb[r]).Kesz();
    }
  }
  sz.ReszVege(SzovegResz::kOsszekapcsolas);
  if (tablo) {
    // The ⋈ row and the sentence that explains it depend on the same flag, so neither appears
    // without the other.
    bool const pelda = !o.tablo.empty();
    Tablo(sz, o.tablo, pelda);
    if (pelda) (Pont(sz) << kVesztesegesPelda).Kesz();
  }
  sz.ReszVege(SzovegResz::kTablo);
  // The working is the full report's; a list of the lost ones only keeps
  // the answer.
  if (sorok && !o.tablo.empty() && !j.csakElveszett) Kerges(sz, j);
  sz.ReszVege(SzovegResz::kKerges);
  // The closure argument is written for lossy and lossless joins alike, as meghatarozza covers
  // both outcomes.
  if (sorok && o.ketKomponens) KetKomponens(sz, o);
  sz.ReszVege(SzovegResz::kKetKomponens);
}
