/*
 * Turns a report into a sequence of blocks sent through one Szerkeszto to the Rajzolo. Eleje fills
 * the name tables and writes the opening, Fuggoseg is called for each dependency as it comes, and
 * Vege writes the summary, the verdict and the optional sections. The calls must come in that
 * order, since Eleje sets the flags and names the other two rely on. After each section ReszVege
 * marks which piece of the text has just ended.
 */
#include "epito.h"

#include <cstddef>
#include <string>

#include "fuggosegblokk.h"
#include "javitasblokk.h"
#include "lezarasblokk.h"
#include "megjelenites.h"
#include "normalizalasblokk.h"
#include "olvasatblokk.h"
#include "osszekapcsolasblokk.h"
#include "vizsgablokk.h"

namespace {

constexpr Szo kFelbontas{"Felbontás: ", "Decomposition: "};
constexpr Szo kKomponens1{" komponens", " component"};
constexpr Szo kKomponensN{" komponens", " components"};
constexpr Szo kFuggosegek{"Függőségek: ", "Dependencies: "};
constexpr Szo kElveszettFuggosegek{"Elveszett függőségek (összesen ",
                                   "Lost dependencies (of "};
constexpr Szo kKozulVege{" függőségből):", "):"};
constexpr Szo kNincs{"nincs", "none"};
constexpr Szo kOsszegzes{"Összegzés: ", "Summary: "};
constexpr Szo kFuggoseg1{" függőség", " dependency"};
constexpr Szo kFuggosegN{" függőség", " dependencies"};
// Hungarian puts a word before the count and English only after it, so the English half is empty.
constexpr Szo kEbbolElveszett{"ebből ", ""};
constexpr Szo kEbbolElveszettVege{" elveszett", " lost"};
constexpr Szo kItelet{"Ítélet: ", "Verdict: "};
// The English text keeps the Hungarian term and explains it in brackets.
constexpr Szo kOrzo{"függőségőrző", "függőségőrző (dependency-preserving)"};
constexpr Szo kNemOrzo{"nem függőségőrző",
                       "nem függőségőrző (not dependency-preserving)"};
constexpr Szo kJavitas{"Javítás: vegye fel ezeket a komponenseket:",
                       "Repair: add these components:"};
constexpr Szo kJavitasErt1{"(javított függőség: ", "(for dependency "};
constexpr Szo kJavitasErtN{"(javított függőségek: ", "(for dependencies "};
constexpr Szo kSorszam{".", ""};  // after a dependency's number in a sentence
constexpr Szo kEllenorizve{
    "A javaslattal kiegészített felbontás függőségőrző (ellenőrizve).",
    "With them the decomposition is dependency-preserving (checked)."};
constexpr Szo kNemJavit{
    "Figyelem: a javaslattal kiegészített felbontás sem függőségőrző.",
    "Warning: even with them the decomposition is not "
    "dependency-preserving."};

constexpr Szo kTrivialisOrzes{
    "triviális: egyetlen komponens, amely minden nevet tartalmaz, így minden "
    "függőség megmarad benne",
    "trivial: a single component, which holds every name, so every "
    "dependency is kept inside it"};
constexpr Szo kCsakFuggosegek{
    "nincs komponens: a bemenet csak függőségeket ad (fedés- és "
    "kulcsfeladat); felbontás nélkül egyik nem triviális függőség sem marad "
    "meg, ezt az összegzés számolja",
    "no components: the input gives dependencies only (a cover or keys "
    "exercise); with no decomposition no non-trivial dependency is kept, "
    "which the summary counts"};

}  // namespace

// Only stores the settings; nothing is written until Eleje. The `olvasat` pointer is kept, not
// copied, so what it points to must live until Eleje has run.
DokumentumEpito::DokumentumEpito(Rajzolo& ki, Nyelv nyelv,
                                 std::optional<Kodolas> kodolas, bool nyom,
                                 JelolesOlvasat const* olvasat)
    : sz_(ki, nyelv), kert_(kodolas), nyom_(nyom), olvasat_(olvasat) {}

// Must run before Fuggoseg and Vege: the blocks refer to names and components by position in the
// tables filled here.
void DokumentumEpito::Eleje(Jelentes const& j) {
  if (olvasat_ != nullptr) OlvasatBlokkok(sz_, *olvasat_);
  // One encoding is settled for all names together, so that they are all converted alike.
  Kodolas const kodolas = KodolasDont(kert_, j.nevek);
  // Both tables keep the report's order, so that a position in the report is also a position here.
  Nevtar& n = sz_.nevtar();
  n.nevek.reserve(j.nevek.size());
  for (std::string const& nev : j.nevek)
    n.nevek.push_back(Megjelenites(Utf8Re(nev, kodolas)));
  n.komponensek.reserve(j.komponensek.size());
  for (Jelentes::Komponens const& r : j.komponensek)
    n.komponensek.push_back(Megjelenites(r.nev));
  // An exercise that asks no preservation gets one line for the list.
  csakFuggosegek_ = CsakFuggosegek(j);
  // With one relation the list is replaced by a sentence, unless only lost dependencies were asked
  // for; then the normal path runs and Vege may write "none". Input with dependencies only gets
  // its sentence in both modes.
  trivialis_ = csakFuggosegek_ || (EgyetlenRelacio(j) && !j.csakElveszett);
  // The lost-only form leaves out the decomposition and puts the total in its heading: "Lost
  // dependencies (of 7):".
  if (j.csakElveszett) {
    sz_.Uj(Blokk::Fajta::kCim, 0, 0) << kElveszettFuggosegek;
    (sz_.Szam(j.fuggosegDb) << kKozulVege).Kesz();
  } else {
    Felbontas(j);
    sz_.Ures();
    sz_.Uj(Blokk::Fajta::kCim, 0, 0) << kFuggosegek;
    sz_.Szam(j.fuggosegDb).Kesz();
  }
  sz_.ReszVege(SzovegResz::kFuggosegekCim);
  // The one line in place of the list is the piece that says no
  // dependency is listed.
  if (trivialis_) {
    (sz_.Uj(Blokk::Fajta::kPont, 1, 2)
     << (csakFuggosegek_ ? kCsakFuggosegek : kTrivialisOrzes))
        .Kesz();
    sz_.ReszVege(SzovegResz::kNincs);
  }
}

// Lists every component with its names; the position r selects the display name stored by Eleje.
void DokumentumEpito::Felbontas(Jelentes const& j) {
  sz_.Uj(Blokk::Fajta::kCim, 0, 0) << kFelbontas;
  sz_.Darab(static_cast<long long>(j.komponensek.size()), kKomponens1,
            kKomponensN)
      .Kesz();
  for (std::size_t r = 0; r < j.komponensek.size(); ++r) {
    sz_.Uj(Blokk::Fajta::kPont, 1, 2).Komponens(static_cast<int>(r));
    SorHivatkozas(sz_, j.komponensek[r].sor);
    (sz_ << ": ").Nevek(j.komponensek[r].nevek).Kesz();
  }
  sz_.ReszVege(SzovegResz::kFelbontas);
}

// Called once per dependency, between Eleje and Vege.
void DokumentumEpito::Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) {
  // Set even when nothing is written, so it tells whether a dependency arrived, not whether one
  // was shown.
  vanFuggoseg_ = true;
  // Eleje has already written one sentence in place of the whole list.
  if (trivialis_) return;
  FuggosegBlokk(sz_, f, j.komponensek, nyom_);
  sz_.ReszVege(SzovegResz::kFuggoseg);
}

void DokumentumEpito::Vege(Jelentes const& j) {
  // A lost-only list that received nothing would leave its heading bare. In the trivial case Eleje
  // has already written a line and sent kNincs, so it must not be sent twice.
  if (j.csakElveszett && !vanFuggoseg_ && !trivialis_) {
    (sz_.Uj(Blokk::Fajta::kPont, 1, 2) << kNincs).Kesz();
    sz_.ReszVege(SzovegResz::kNincs);
  }
  sz_.Ures();
  Osszegzes(j);
  // A repair is offered only when the verdict above it is negative.
  if (!j.megorzott) Javitas(j);
  OsszekapcsolasBlokkok(sz_, j);
  if (j.vizsga) {
    sz_.Ures();
    VizsgaBlokkok(sz_, *j.vizsga);
    sz_.ReszVege(SzovegResz::kVizsga);
  }
  // The present component count is passed along with the prefixes, as Javitas does when it names
  // added components.
  if (j.javitasok) {
    sz_.Ures();
    JavitasBlokkok(sz_, *j.javitasok, static_cast<int>(j.komponensek.size()),
                   j.elotagok);
  }
  if (!j.normalizalasok.empty()) {
    sz_.Ures();
    // Reads *j.vizsga unchecked: a report with normalizations must also carry the examination.
    NormalizalasBlokkok(sz_, j.normalizalasok, *j.vizsga);
    sz_.ReszVege(SzovegResz::kNormalizalas);
  }
  if (!j.lezarasok.empty()) {
    sz_.Ures();
    LezarasBlokkok(sz_, j.lezarasok);
    sz_.ReszVege(SzovegResz::kLezarasok);
  }
  // Comes last, after every section, to close the document.
  sz_.Vege();
}

// Two paragraphs, the counts and then the verdict, each marked as a piece of its own. A line reads
// "Summary: 3 components, 5 dependencies, 1 lost".
void DokumentumEpito::Osszegzes(Jelentes const& j) {
  sz_.Uj(Blokk::Fajta::kBekezdes, 0, 0) << kOsszegzes;
  sz_.Darab(static_cast<long long>(j.komponensek.size()), kKomponens1,
            kKomponensN)
      << ", ";
  sz_.Darab(j.fuggosegDb, kFuggoseg1, kFuggosegN) << ", " << kEbbolElveszett;
  (sz_.Szam(j.elveszett) << kEbbolElveszettVege).Kesz();
  sz_.ReszVege(SzovegResz::kOsszegzes);
  sz_.Uj(Blokk::Fajta::kBekezdes, 0, 0) << kItelet;
  sz_.Itelet(j.megorzott ? kOrzo : kNemOrzo).Kesz();
  sz_.ReszVege(SzovegResz::kItelet);
}

// The components to add, each with the dependencies it repairs, and
// whether the engine found the decomposition whole with them.
void DokumentumEpito::Javitas(Jelentes const& j) {
  sz_.Ures();
  (sz_.Uj(Blokk::Fajta::kCim, 0, 0) << kJavitas).Kesz();
  // The name of an added component depends on the number of existing ones and on its place s among
  // the proposals.
  for (std::size_t s = 0; s < j.javaslatok.size(); ++s) {
    Jelentes::Javaslat const& javaslat = j.javaslatok[s];
    sz_.Uj(Blokk::Fajta::kPont, 1, 2)
            .Szoveg(HozzaadottNev(j.elotagok, j.komponensek.size(), s))
        << " = ";
    sz_.Halmaz(javaslat.nevek)
        << " " << (javaslat.javitja.size() == 1 ? kJavitasErt1 : kJavitasErtN);
    // Stored indices count from 0: {0, 2} is written as "1, 3" in English and "1., 3." in
    // Hungarian.
    for (std::size_t i = 0; i < javaslat.javitja.size(); ++i) {
      if (i > 0) sz_ << ", ";
      sz_.Szam(javaslat.javitja[i] + 1) << kSorszam;
    }
    (sz_ << ")").Kesz();
  }
  (sz_.Uj(Blokk::Fajta::kBekezdes, 0, 0)
   << (j.javitasEllenorizve ? kEllenorizve : kNemJavit))
      .Kesz();
  sz_.ReszVege(SzovegResz::kJavitas);
}
