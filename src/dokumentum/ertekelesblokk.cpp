/*
 * Writes the evaluation of an answer as nested blocks: the total score, then each criterion with
 * its verdict and points, its faults, and under each fault the witnesses that prove it.
 * ErtekelesBlokkok drives this and, before each criterion, replaces the component names in the
 * Szerkeszto's name table, because criteria may speak of different decompositions. The functions
 * below it then refer to relations by position only. Mondat chooses the sentence by the kind of
 * fault, and Tanuk adds whichever witnesses the fault carries.
 */
#include "ertekelesblokk.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fuggosegblokk.h"
#include "lezarasblokk.h"
#include "megjelenites.h"
#include "osszekapcsolasblokk.h"
#include "vizsgablokk.h"

namespace {

// The score's line, each criterion's item, each fault under it, each
// witness under its fault, and a derivation's steps or a table under that.
constexpr int kKriteriumSzint = 1, kKriteriumBehuzas = 2;
// Every level is one deeper and two columns further in than its parent.
constexpr int kHibaSzint = 2, kHibaBehuzas = 4;
constexpr int kTanuSzint = 3, kTanuBehuzas = 6;
constexpr int kLepesSzint = 4, kLepesBehuzas = 8;

constexpr Szo kPontszam{"Pontszám: ", "Score: "};
constexpr Szo kPontszamKozott{" / ", " of "};
constexpr Szo kPontszamVege{" pont", " points"};
constexpr Szo kPontszamVege1{" pont", " point"};
constexpr Szo kTeljesult{"teljesült", "passed"};
constexpr Szo kNemTeljesult{"nem teljesült", "failed"};
constexpr Szo kNemEldontott{"nem eldöntött", "not decided"};

// What each criterion asks, after its id.
struct Leiras {
  // Compared with Kriterium::id, so it must match that text exactly.
  std::string_view id;
  Szo szo;
};
// Searched from the start by LeirasSzo. A criterion whose id is not listed is still written, only
// without the bracketed description.
constexpr Leiras kLeirasok[] = {
    {"keys.found", {"minden kulcs szerepel", "every key listed"}},
    {"keys.valid",
     {"minden megadott halmaz kulcs", "every set listed is a key"}},
    {"cover.equivalent",
     {"a fedés ekvivalens F-fel", "the cover is equivalent to F"}},
    {"cover.minimal", {"a fedés minimális", "the cover is minimal"}},
    {"closure", {"a lezárás helyes", "the closure is right"}},
    {"decomposition.covers",
     {"a felbontás minden nevet tartalmaz",
      "the decomposition holds every name"}},
    {"decomposition.lossless",
     {"a felbontás veszteségmentes", "the decomposition is lossless"}},
    {"decomposition.preserving",
     {"a felbontás függőségőrző", "the decomposition preserves F"}},
    {"decomposition.form",
     {"minden reláció a kért normálformában van",
      "every relation is in the form asked for"}},
    {"normal_form",
     {"a séma normálformája helyes", "the schema's normal form is right"}},
    {"component_form",
     {"a reláció normálformája helyes", "the relation's normal form is right"}},
    {"lossless",
     {"a veszteségmentesség helyes", "the claim on losslessness is right"}},
    {"preserving",
     {"a függőségőrzés helyes", "the claim on preservation is right"}},
    {"lost",
     {"pontosan az elvesző függőségek", "exactly the lost dependencies"}},
    {"3nf.covers",
     {"a 3NF-felbontás minden nevet tartalmaz",
      "the 3NF decomposition holds every name"}},
    {"3nf.lossless",
     {"a 3NF-felbontás veszteségmentes", "the 3NF decomposition is lossless"}},
    {"3nf.preserving",
     {"a 3NF-felbontás függőségőrző", "the 3NF decomposition preserves F"}},
    {"3nf.form",
     {"minden relációja 3NF-ben van", "every relation of it is in 3NF"}},
    {"bcnf.covers",
     {"a BCNF-felbontás minden nevet tartalmaz",
      "the BCNF decomposition holds every name"}},
    {"bcnf.lossless",
     {"a BCNF-felbontás veszteségmentes",
      "the BCNF decomposition is lossless"}},
    {"bcnf.form",
     {"minden relációja BCNF-ben van", "every relation of it is in BCNF"}},
};

// Each part by the label that gives it in an answer.
struct Cimke {
  ValaszResz resz;
  Szo szo;
};
// CimkeSzo falls back on the first entry, so the order matters there; otherwise the table is
// searched by part.
constexpr Cimke kCimkek[] = {
    {ValaszResz::kKulcsok, {"kulcsok:", "keys:"}},
    {ValaszResz::kFedes, {"fedés:", "cover:"}},
    {ValaszResz::kLezaras, {"lezárás X:", "closure X:"}},
    {ValaszResz::kFelbontas, {"felbontás:", "decomposition:"}},
    {ValaszResz::kNormalForma, {"normálforma:", "normal form:"}},
    {ValaszResz::kKomponensForma, {"normálforma R:", "normal form R:"}},
    {ValaszResz::kVesztesegmentes, {"veszteségmentes:", "lossless:"}},
    {ValaszResz::kOrzo, {"függőségőrző:", "preserving:"}},
    {ValaszResz::kElveszett, {"elveszett:", "lost:"}},
    {ValaszResz::kHarmadik, {"3NF:", "3NF:"}},
    {ValaszResz::kBcnf, {"BCNF:", "BCNF:"}},
};

// The faults' sentences.
constexpr Szo kHianyzoResz{"a válaszból hiányzik ez a rész: ",
                           "the answer has no part "};
constexpr Szo kHianyzoKulcs{"hiányzó kulcs: ", "missing key: "};
// Many sentences are cut where a name, a set or a dependency goes. Both languages share the cut
// points, so that one sequence of calls serves both; a half that one language does not need is
// empty.
constexpr Szo kNemSzuperkulcs{" nem szuperkulcs, lezárásából hiányzik: ",
                              " is no superkey: its closure misses "};
constexpr Szo kNemMinimalis{
    " szuperkulcs, de nem minimális; kulcs benne: ",
    " is a superkey but not minimal: it holds the key "};
constexpr Szo kNemKovetkezik{" nem következik F-ből",
                             " does not follow from F"};
// Goes around a dependency: "the exercise's A -> B" in English, with the noun after it in
// Hungarian.
constexpr Szo kFeladatElott{"a feladat ", "the exercise's "};
constexpr Szo kFeladatUtan{" függősége", ""};
constexpr Szo kNemFedi{" nem következik a fedésből",
                       " does not follow from the cover"};
constexpr Szo kFedesElott{"a fedés ", "the cover's "};
constexpr Szo kRedundans{" függősége következik a többiből",
                         " follows from its other dependencies"};
constexpr Szo kFeleslegesKozott{" függőségének bal oldalán fölösleges: ",
                                " has an extraneous name on its left side: "};
constexpr Szo kTobbJobb{" függőségének jobb oldalán több név áll",
                        " has several names on its right side"};
constexpr Szo kHianyzoNevek{"a lezárásból hiányzik: ",
                            "the closure leaves out "};
constexpr Szo kFolosNevek{"a lezárás olyat is tartalmaz, ami nincs X⁺-ban: ",
                          "the closure lists names not in X⁺: "};
constexpr Szo kFedetlen{"egyik relációban sincs: ", "in no relation: "};
constexpr Szo kVeszteseges{"az összekapcsolás veszteséges",
                           "the join is lossy"};
constexpr Szo kElvesz{" elvész", " is lost"};
constexpr Szo kVegsoZ{": végső Z = ", ": final Z = "};
constexpr Szo kHianyzik{", hiányzik: ", ", missing "};
// Hungarian attaches its ending after the form and English puts its words before it: "R2 is only
// in 2NF" against "R2 csak 2NF-ben van".
constexpr Szo kCsak{" csak ", " is only in "};
constexpr Szo kCsakVege{"-ben van", ""};
constexpr Szo kMiatt{" miatt nincs ", " breaks "};
constexpr Szo kMiattVege{"-ben", ""};
constexpr Szo kNincsFormaban{" nincs a kért normálformában",
                             " is not in the form asked for"};
constexpr Szo kAllitja{"a válasz szerint ", "the answer says "};
constexpr Szo kDe{", de ", ", but "};
constexpr Szo kSema{"a séma", "the schema"};
constexpr Szo kFormabanVan{"-ben van", " is in "};
constexpr Szo kVesztesegmentesAllitas{"veszteségmentes", "lossless"};
constexpr Szo kVesztesegesAllitas{"veszteséges", "lossy"};
constexpr Szo kOsszekapcsolasVeszteseges{"az összekapcsolás veszteséges",
                                         "the join is lossy"};
constexpr Szo kOsszekapcsolasVesztesegmentes{
    "az összekapcsolás veszteségmentes", "the join is lossless"};
constexpr Szo kOrzoAllitas{"függőségőrző", "preserving"};
constexpr Szo kNemOrzoAllitas{"nem függőségőrző", "not preserving"};
constexpr Szo kMindMegmarad{"minden függőség megmarad",
                            "every dependency is kept"};
constexpr Szo kFelsoroltElott{"a felsorolt ", "the listed "};
constexpr Szo kNemVesz{" megmarad: a végső Z = ", " is kept: its final Z = "};
constexpr Szo kNemVeszVege{" tartalmazza a jobb oldalát",
                           " holds its right side"};
constexpr Szo kNemFuggoseg{" egyáltalán nem következik F-ből",
                           " does not follow from F at all"};
constexpr Szo kKihagyott{
    " elvész, és sem a megmaradókból, sem a listából nem következik",
    " is lost and follows neither from what is kept nor from the list"};
constexpr Szo kIsmeretlenElott{"a felbontásnak nincs ",
                               "the decomposition has no relation named "};
constexpr Szo kIsmeretlenVege{" nevű relációja", ""};
constexpr Szo kValaszSorElott{" (a válasz ", " (line "};
constexpr Szo kValaszSorVege{". sora)", " of the answer)"};

constexpr Szo kTovabbiElott{"és még ", "and "};
constexpr Szo kTovabbiHiba1{" hiba", " more fault"};
constexpr Szo kTovabbiHiba{" hiba", " more faults"};
constexpr Szo kTovabbiUtan{", tanú nélkül (", ", without their witnesses ("};

// The witnesses.
constexpr Szo kFSzerint{" (F szerint):", " under F:"};
constexpr Szo kValaszSzerint{" (a válasz függőségei szerint):",
                             " under the answer's dependencies:"};
constexpr Szo kEllenpelda{
    "ellenpélda: két sor, amely pontosan ezeken egyezik: ",
    "counterexample: two rows that agree exactly on "};
constexpr Szo kEllenpeldaKulonbozik{", ezeken különbözik: ", " and differ on "};
// In English the words come before the relation's name and in Hungarian after it, hence the empty
// half.
constexpr Szo kSorElotte{"", "the row of "};
constexpr Szo kSorUtana{" sora csupa a lett", " became all a"};
constexpr Szo kVegsoTablo{"egyik sor sem lett csupa a; a végső tabló:",
                          "no row became all a; the final tableau:"};
constexpr Szo kNagyTablo{
    "egyik sor sem lett csupa a (a tabló túl nagy a megjelenítéshez)",
    "no row became all a (the tableau is too large to show)"};

// Begins a fault's block and leaves it open; the caller appends the sentence and must end it with
// Kesz.
Szerkeszto& HibaSor(Szerkeszto& sz) {
  return sz.Uj(Blokk::Fajta::kPont, kHibaSzint, kHibaBehuzas);
}

// The same for a witness, one level below its fault.
Szerkeszto& TanuSor(Szerkeszto& sz) {
  return sz.Uj(Blokk::Fajta::kPont, kTanuSzint, kTanuBehuzas);
}

// Writes a score with a decimal comma in Hungarian and a point otherwise: 0,5 or 0.5.
Szerkeszto& Pont(Szerkeszto& sz, double p) {
  return sz.Szoveg(PontSzoveg(p, sz.nyelv() == Nyelv::kMagyar ? ',' : '.'));
}

// Returns a pointer into the constant table, or null for an unlisted id, which KriteriumSor tests.
Szo const* LeirasSzo(std::string_view id) {
  for (Leiras const& l : kLeirasok)
    if (l.id == id) return &l.szo;
  return nullptr;
}

Szo const& CimkeSzo(ValaszResz resz) {
  for (Cimke const& c : kCimkek)
    if (c.resz == resz) return c.szo;
  // Reached only for a part without a label in the table; a reference has to be returned, so the
  // first label serves.
  return kCimkek[0].szo;
}

// Shows a closure as "X⁺ = ..." and then its steps one level deeper. The source decides whether
// the line says the steps use F or the dependencies the answer gave.
void LevezetesTanu(Szerkeszto& sz, ErtekelesLevezetes const& l) {
  (TanuSor(sz).Halmaz(l.ut.kezdet) << "⁺ = ").Halmaz(l.ut.lezaras);
  (sz << (l.forras == LevezetesForrasa::kFeladat ? kFSzerint : kValaszSzerint))
      .Kesz();
  LezarasLepesek(sz, l.ut, kLepesSzint, kLepesBehuzas);
}

// The two rows: a table while the schema is small enough for one.
void EllenpeldaTanu(Szerkeszto& sz, KetSor const& k) {
  (TanuSor(sz) << kEllenpelda).Halmaz(k.egyenlo) << kEllenpeldaKulonbozik;
  sz.Halmaz(k.kulonbozo);
  // Beyond kTabloHatar names the table would be too wide, so the sentence alone carries the
  // counterexample and drops its colon.
  bool const tabla =
      sz.nevtar().nevek.size() <= static_cast<std::size_t>(kTabloHatar);
  if (tabla) sz << ":";
  sz.Kesz();
  if (tabla) KetSorTabla(sz, k.egyenlo, kLepesSzint, kLepesBehuzas);
}

// The chase's answer: the row that became all `a`, or the final tableau
// read as a relation that the join of its projections grows.
void TabloTanu(Szerkeszto& sz, Osszekapcsolas const& o) {
  // The two outcomes need different proof: a lossless join shows the row that became all a, a
  // lossy one the tableau in which no row did.
  if (o.vesztesegmentes) {
    // A negative row means that none was recorded, so no witness line is begun.
    if (o.sor < 0) return;
    TanuSor(sz) << kSorElotte;
    NevelovelKomponens(sz, o.sor);
    (sz << kSorUtana).Kesz();
    return;
  }
  // An empty tableau here stands for one too large to show; the line says so instead of leaving an
  // empty table.
  if (o.tablo.empty()) {
    (TanuSor(sz) << kNagyTablo).Kesz();
    return;
  }
  (TanuSor(sz) << kVegsoTablo).Kesz();
  TabloBlokk(sz, o.tablo, true, kLepesSzint, kLepesBehuzas);
}

// The three witnesses are independent, and a fault may carry several or none; they appear in this
// fixed order.
void Tanuk(Szerkeszto& sz, Hiba const& h) {
  if (h.levezetes) LevezetesTanu(sz, *h.levezetes);
  if (h.ellenpelda) EllenpeldaTanu(sz, *h.ellenpelda);
  if (h.osszekapcsolas) TabloTanu(sz, *h.osszekapcsolas);
}

// A dependency of the answer's list (`lista`) a fault is about: its own
// sides when it holds them, else the list's at its position.
void ValaszFd(Szerkeszto& sz, Hiba const& h,
              std::vector<Ertekeles::Fd> const& lista) {
  // The list is consulted only when both sides are empty and the position lies inside it. Checking
  // for a negative position first keeps the cast to size_t from turning -1 into a huge index.
  if (!h.bal.empty() || !h.jobb.empty() || h.fuggoseg < 0 ||
      static_cast<std::size_t>(h.fuggoseg) >= lista.size()) {
    sz.Fd(h.bal, h.jobb);
    return;
  }
  Ertekeles::Fd const& f = lista[static_cast<std::size_t>(h.fuggoseg)];
  sz.Fd(f.bal, f.jobb);
}

// Always uses the fault's own sides, since it speaks of the exercise's dependency and not of one
// in the answer's lists.
void FeladatFd(Szerkeszto& sz, Hiba const& h) {
  (sz << kFeladatElott).Fd(h.bal, h.jobb) << kFeladatUtan;
}

// Explains a loss: the names the final Z reached, then those it lacks. It continues a sentence
// already begun.
void VegsoZ(Szerkeszto& sz, Hiba const& h) {
  (sz << kVegsoZ).Halmaz(h.z) << kHianyzik;
  sz.Nevek(h.nevek);
}

// "R2 is only in 2NF: B -> C breaks 3NF".
void FormaMondat(Szerkeszto& sz, Hiba const& h) {
  NevelovelKomponens(sz, h.komponens);
  // Without a known form the sentence can only say that the relation misses the one asked for.
  if (!h.forma) {
    sz << kNincsFormaban;
    return;
  }
  (sz << kCsak << NormalFormaNeve(*h.forma)) << kCsakVege;
  // The form may be known without a violating dependency; the sentence then ends after it.
  if (!h.sertes) return;
  sz << ": ";
  (sz.Fd(h.sertes->bal, h.sertes->jobb)
   << kMiatt << NormalFormaNeve(h.sertes->serti))
      << kMiattVege;
}

// A claimed form: "the answer says 3NF, but R1 is in 2NF: B -> C breaks
// 3NF".
void FormaAllitas(Szerkeszto& sz, Kriterium const& k, Hiba const& h) {
  // Claims and actual forms are held as plain ints in a Hiba, so they are cast back before being
  // named.
  auto const forma = [](int f) {
    return NormalFormaNeve(static_cast<NormalForma>(f));
  };
  // The actual form comes from `valodi` when it is set, else from `forma`; -1 means neither is
  // known.
  int const valodi = h.valodi >= 0 ? h.valodi
                     : h.forma     ? static_cast<int>(*h.forma)
                                   : -1;
  sz << kAllitja << forma(h.allitott);
  // With nothing to set against it, only the claim is written, without the "but".
  if (valodi < 0) return;
  sz << kDe;
  // A claim about one relation names it; any other is about the whole schema.
  if (k.resz == ValaszResz::kKomponensForma && k.index >= 0)
    NevelovelKomponens(sz, k.index);
  else
    sz << kSema;
  // kFormabanVan starts with a space only in English, so Hungarian needs one before the form.
  if (sz.nyelv() == Nyelv::kMagyar) sz << " ";
  // The order differs: "the schema" " is in " "2NF" against "a séma" " " "2NF" "-ben van".
  if (sz.nyelv() == Nyelv::kAngol)
    sz << kFormabanVan << forma(valodi);
  else
    sz << forma(valodi) << kFormabanVan;
  if (!h.sertes) return;
  sz << ": ";
  (sz.Fd(h.sertes->bal, h.sertes->jobb)
   << kMiatt << NormalFormaNeve(h.sertes->serti))
      << kMiattVege;
}

// Words a wrong claim as what the answer says followed by what holds. The two yes-or-no parts are
// handled here; the rest are claims of a normal form.
void Allitas(Szerkeszto& sz, Kriterium const& k, Hiba const& h) {
  // For yes-or-no claims 1 means yes; for FormaAllitas the same field holds a form's number.
  bool const igen = h.allitott == 1;
  switch (k.resz) {
    case ValaszResz::kVesztesegmentes:
      // The fault exists because the claim is wrong, so the second half states the opposite: a
      // "lossless" claim is answered with "the join is lossy".
      sz << kAllitja << (igen ? kVesztesegmentesAllitas : kVesztesegesAllitas)
         << kDe
         << (igen ? kOsszekapcsolasVeszteseges
                  : kOsszekapcsolasVesztesegmentes);
      return;
    case ValaszResz::kOrzo:
      sz << kAllitja << (igen ? kOrzoAllitas : kNemOrzoAllitas) << kDe;
      // A wrong "not preserving" needs no single dependency as proof, since all are kept. A wrong
      // "preserving" is refuted below by one that is lost, with its final Z.
      if (!igen) {
        sz << kMindMegmarad;
        return;
      }
      FeladatFd(sz, h);
      sz << kElvesz;
      VegsoZ(sz, h);
      return;
    default:
      FormaAllitas(sz, k, h);
      return;
  }
}

// The fault's sentence, on the line begun.
void Mondat(Szerkeszto& sz, Ertekeles const& e, Kriterium const& k,
            Hiba const& h) {
  // A fault's position refers to one of two lists: the dependencies the answer calls lost, for
  // that criterion, or else those of its cover. The wrong list would print an unrelated
  // dependency.
  std::vector<Ertekeles::Fd> const& lista =
      k.resz == ValaszResz::kElveszett ? e.elveszettIdk : e.fedesIdk;
  // Each case appends to the open line and returns; the line number and the end of the block are
  // left to HibaBlokk. A new kind of fault needs its own case here, or its line stays without a
  // sentence.
  switch (h.fajta) {
    case HibaFajta::kHianyzoResz:
      sz << kHianyzoResz << CimkeSzo(k.resz);
      return;
    case HibaFajta::kHianyzoKulcs:
      (sz << kHianyzoKulcs).Halmaz(h.halmaz);
      return;
    case HibaFajta::kNemSzuperkulcs:
      (sz.Halmaz(h.halmaz) << kNemSzuperkulcs).Nevek(h.nevek);
      return;
    case HibaFajta::kNemMinimalis:
      (sz.Halmaz(h.halmaz) << kNemMinimalis).Halmaz(h.kulcs);
      return;
    // Shared by several criteria; `lista` decides where the dependency is looked up.
    case HibaFajta::kNemKovetkezik:
      ValaszFd(sz, h, lista);
      sz << kNemKovetkezik;
      return;
    case HibaFajta::kNemFedi:
      FeladatFd(sz, h);
      sz << kNemFedi;
      return;
    case HibaFajta::kRedundans:
      sz << kFedesElott;
      ValaszFd(sz, h, lista);
      sz << kRedundans;
      return;
    case HibaFajta::kFelesleges:
      sz << kFedesElott;
      ValaszFd(sz, h, lista);
      (sz << kFeleslegesKozott).Nev(h.nev);
      return;
    case HibaFajta::kTobbJobb:
      sz << kFedesElott;
      ValaszFd(sz, h, lista);
      sz << kTobbJobb;
      return;
    case HibaFajta::kHianyzoNevek:
      (sz << kHianyzoNevek).Nevek(h.nevek);
      return;
    case HibaFajta::kFolosNevek:
      (sz << kFolosNevek).Nevek(h.nevek);
      return;
    case HibaFajta::kFedetlen:
      (sz << kFedetlen).Nevek(h.nevek);
      return;
    case HibaFajta::kVeszteseges:
      sz << kVeszteseges;
      return;
    case HibaFajta::kElvesztett:
      FeladatFd(sz, h);
      sz << kElvesz;
      VegsoZ(sz, h);
      return;
    case HibaFajta::kNemFormaban:
      FormaMondat(sz, h);
      return;
    case HibaFajta::kRosszAllitas:
      // Needs the criterion too, because the meaning of the claimed value depends on the part
      // being judged.
      Allitas(sz, k, h);
      return;
    case HibaFajta::kNemVesz:
      sz << kFelsoroltElott;
      ValaszFd(sz, h, lista);
      (sz << kNemVesz).Halmaz(h.z) << kNemVeszVege;
      return;
    case HibaFajta::kNemFuggoseg:
      sz << kFelsoroltElott;
      ValaszFd(sz, h, lista);
      sz << kNemFuggoseg;
      return;
    case HibaFajta::kKihagyottVesztes:
      FeladatFd(sz, h);
      sz << kKihagyott;
      VegsoZ(sz, h);
      return;
    case HibaFajta::kIsmeretlenRelacio:
      (sz << kIsmeretlenElott).Szoveg(Megjelenites(h.szoveg))
          << kIsmeretlenVege;
      return;
    case HibaFajta::kNemSzamolt:
      // KihagyasOka takes a pointer; null tells it that the fault records no reason.
      KihagyasOka(sz, h.kihagyas ? &*h.kihagyas : nullptr);
      return;
  }
}

// Writes one fault completely: sentence, place in the answer, end of block, then the witnesses.
void HibaBlokk(Szerkeszto& sz, Ertekeles const& e, Kriterium const& k,
               Hiba const& h) {
  HibaSor(sz);
  Mondat(sz, e, k, h);
  // Lines count from 1; 0 means that the fault has no place in the answer, as a missing part
  // would.
  if (h.hely.sor > 0)
    (sz << kValaszSorElott).Szam(h.hely.sor) << kValaszSorVege;
  sz.Kesz();
  // Must follow Kesz, because each witness begins a block of its own.
  Tanuk(sz, h);
}

// The faults past those listed, counted by kind.
void TovabbiHibak(Szerkeszto& sz, Kriterium const& k) {
  // Without this an empty list would produce "and 0 more faults".
  if (k.tovabbiHibak.empty()) return;
  long long db = 0;
  // The entries hold a count per kind, so the total is their sum: 3 of one kind and 2 of another
  // give "and 5 more faults", with 3 and 2 in the brackets.
  for (Kriterium::TovabbiHiba const& t : k.tovabbiHibak) db += t.db;
  HibaSor(sz) << kTovabbiElott;
  sz.Darab(db, kTovabbiHiba1, kTovabbiHiba) << kTovabbiUtan;
  for (std::size_t i = 0; i < k.tovabbiHibak.size(); ++i) {
    if (i > 0) sz << ", ";
    sz.Szoveg(HibaAzonosito(k.tovabbiHibak[i].fajta)) << " ";
    sz.Szam(k.tovabbiHibak[i].db);
  }
  sz << ")";
  sz.Kesz();
}

// "keys.found (every key listed): failed, 0 of 1 point".
void KriteriumSor(Szerkeszto& sz, Ertekeles const& e, Kriterium const& k) {
  sz.Uj(Blokk::Fajta::kPont, kKriteriumSzint, kKriteriumBehuzas).Szoveg(k.id);
  // A closure criterion is told apart by its set X. The index is checked against the list, so an
  // entry without a set is written without one.
  if (k.index >= 0 && k.resz == ValaszResz::kLezaras &&
      static_cast<std::size_t>(k.index) < e.lezarasok.size())
    (sz << " ").Halmaz(e.lezarasok[static_cast<std::size_t>(k.index)]);
  // The index is a position in the name table that ErtekelesBlokkok has just filled.
  if (k.index >= 0 && k.resz == ValaszResz::kKomponensForma)
    (sz << " ").Komponens(k.index);
  if (Szo const* l = LeirasSzo(k.id)) sz << " (" << *l << ")";
  sz << ": ";
  // `teljesult` may hold no value: the first test asks whether there is a verdict, and only then
  // is it read. An undecided criterion is not shown as failed.
  sz.Itelet(!k.teljesult   ? kNemEldontott
            : *k.teljesult ? kTeljesult
                           : kNemTeljesult);
  sz << ", ";
  Pont(sz, k.pont) << kPontszamKozott;
  // The word follows the maximum, not the score reached: "0.5 of 1 point", "1 of 2 points".
  Pont(sz, k.maxPont) << (k.maxPont == 1 ? kPontszamVege1 : kPontszamVege);
  sz.Kesz();
}

}  // namespace

// Returns one raw name per relation that the criterion's blocks can refer to, indexed as the
// faults index them. The caller makes them fit for display.
std::vector<std::string> KriteriumRelacioi(Ertekeles const& e,
                                           Kriterium const& k) {
  // The 3NF and BCNF parts have decompositions of their own, so the names of the answer's main
  // decomposition would be attached to the wrong relations.
  bool const sajat =
      k.resz == ValaszResz::kHarmadik || k.resz == ValaszResz::kBcnf;
  // The criterion's own names come first; only criteria on the main decomposition fall back on
  // that one's names.
  std::vector<std::string> nevek = !k.relaciok.empty() ? k.relaciok
                                   : sajat ? std::vector<std::string>{}
                                           : e.relacioNevek;
  // R1, R2, ... where a name is not known; as many as any fault refers to.
  std::size_t db = nevek.size();
  for (Hiba const& h : k.hibak) {
    // A position needs one more name than its value: component 2 requires three. Adding 1 before
    // the cast turns -1, meaning no component, into 0.
    db = std::max(db, static_cast<std::size_t>(h.komponens + 1));
    db = std::max(db, static_cast<std::size_t>(k.index + 1));
    if (h.osszekapcsolas) {
      // The tableau needs a name for each of its rows, even for relations no sentence mentions.
      db = std::max(db, h.osszekapcsolas->tablo.size());
      db = std::max(db, static_cast<std::size_t>(h.osszekapcsolas->sor + 1));
    }
  }
  // Covers relations that no fault mentions; skipped for the parts with their own decomposition,
  // whose size is unrelated.
  if (!sajat) db = std::max(db, e.felbontas.size());
  nevek.resize(db);
  // Fills both the added places and names that were empty from the start. Position 0 becomes "R1",
  // in step with the numbering from 1.
  for (std::size_t i = 0; i < nevek.size(); ++i)
    if (nevek[i].empty()) nevek[i] = "R" + std::to_string(i + 1);
  return nevek;
}

// Writes the whole evaluation. It overwrites the component names in the Szerkeszto's name table
// and leaves those of the last criterion there, so later blocks that name components must set
// their own.
void ErtekelesBlokkok(Szerkeszto& sz, Ertekeles const& e) {
  sz.Uj(Blokk::Fajta::kCim, 0, 0) << kPontszam;
  Pont(sz, e.pont) << kPontszamKozott;
  (Pont(sz, e.maxPont) << (e.maxPont == 1 ? kPontszamVege1 : kPontszamVege))
      .Kesz();
  for (Kriterium const& k : e.kriteriumok) {
    // A reference, so the assignment below changes the table that the blocks read.
    std::vector<std::string>& nevek = sz.nevtar().komponensek;
    // Must happen before KriteriumSor and the faults, which look relations up by position;
    // otherwise they would show the previous criterion's names.
    nevek = KriteriumRelacioi(e, k);
    for (std::string& n : nevek) n = Megjelenites(n);
    KriteriumSor(sz, e, k);
    // The listed faults come first, since TovabbiHibak counts only those beyond them.
    for (Hiba const& h : k.hibak) HibaBlokk(sz, e, k, h);
    TovabbiHibak(sz, k);
  }
}
