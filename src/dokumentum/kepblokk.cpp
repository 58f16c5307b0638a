/*
 * Builds the sentences and labels that go with the page's picture of a decomposition. No state is
 * kept between the calls, so the caller chooses which sentences to ask for and in what order. A
 * kept dependency is told either by KepLepesNelkul or, when that returns false, by a starting
 * sentence and one per step; a lost one by its final Z and the violation in the join. Each
 * sentence is begun and handed over within its own function, while the fixed labels come as a
 * table that bypasses the Szerkeszto.
 */
#include "kepblokk.h"

#include <string>

namespace {

constexpr Szo kKivalasztott{"Az ábrán: ", "In the picture: "};
constexpr Szo kMegorzott{"megőrzött", "kept"};
constexpr Szo kElveszett{"ELVESZETT", "LOST"};
constexpr Szo kNincsFuggoseg{"Nincs függőség, amelyet az ábra mutathatna.",
                             "There is no dependency to show."};
constexpr Szo kNagy{"A bemenet nagy (", "The input is large ("};
constexpr Szo kNagyNev{" név, ", " names, "};
constexpr Szo kNagyKomponens{" komponens): ", " components): "};
// The placeholders in this text and the next are passed on as they stand, because nothing here
// fills them in. A rewording must keep both of them in both languages.
constexpr Szo kErintett{
    "az ábra csak {k} komponenst és {n} nevet mutat, azokat, amelyeket ez a "
    "függőség érint.",
    "the picture shows only the {k} components and {n} names this "
    "dependency involves."};
constexpr Szo kElsok{
    "az ábra csak az első {k} komponenst és az első {n} nevet mutatja.",
    "the picture shows only the first {k} components and the first {n} "
    "names."};
// "Step 2 of 3", in either word order.
constexpr Szo kLepesElott{"", "Step "};
constexpr Szo kLepesKozott{". lépés (", " of "};
constexpr Szo kLepesUtan{" közül)", ""};
constexpr Szo kKezdet{": Z = X = ", ": Z = X = "};
constexpr Szo kHozzaad{" hozzáad: ", " adds "};
constexpr Szo kKesz{". Y ⊆ Z: kész.", ". Y ⊆ Z: done."};
constexpr Szo kSorLepesElott{" (", " (step "};
constexpr Szo kSorLepesUtan{". lépés)", ")"};
constexpr Szo kNemKellLepes{"Ehhez nem kell lépés: ", "This takes no steps: "};
constexpr Szo kMindketOldal{" mindkét oldalát tartalmazza.",
                            " holds both sides."};
constexpr Szo kTrivialis{
    "triviális, a jobb oldal a bal oldal része (Y ⊆ X).",
    "it is trivial, the right side lies in the left side (Y ⊆ X)."};
constexpr Szo kVegsoZ{"végső Z = ", "final Z = "};
constexpr Szo kHianyzik{"; hiányzik: ", "; missing: "};
constexpr Szo kSertiElott{
    "t1 és t2 az összekapcsolásban X-en megegyezik, Y-on nem, így az "
    "összekapcsolás sérti ezt: ",
    "In the join t1 and t2 agree on X but not on Y, so the join violates "};
constexpr Szo kSertiUtan{
    "; a komponensek mindegyikében viszont rendben van a két sor.",
    ", while in each component on its own the two rows are fine."};

// Begins a sentence and leaves its block open, so the caller must end with Kesz. Unlike
// Szerkeszto::Sor, which starts a table row, this starts a paragraph.
Szerkeszto& Sor(Szerkeszto& sz) { return sz.Uj(Blokk::Fajta::kBekezdes, 0, 0); }

// "2. lépés (3 közül)" / "Step 2 of 3".
Szerkeszto& LepesSzama(Szerkeszto& sz, long long i, long long n) {
  (Sor(sz) << kLepesElott).Szam(i) << kLepesKozott;
  return sz.Szam(n) << kLepesUtan;
}

}  // namespace

std::vector<KepFelirat> const& KepFeliratok() {
  // Built at the first call and shared by reference afterwards. The entries are views, so their
  // texts must live as long as the program, as literals do. The page finds a label by its key, so
  // renaming a key here breaks that lookup.
  static std::vector<KepFelirat> const feliratok = {
      {"grid", {"Komponensek és nevek", "Components and names"}},
      {"legend",
       {"● : a komponens tartalmazza a nevet.",
        "● : the component holds the name."}},
      {"marks",
       {" Az aktuális lépés sorában = : Z-nek a komponensbe eső nevei, + : "
        "amit a lépés hozzáad.",
        " In the current step's row = : the names of Z in the component, + "
        ": what the step adds."}},
      {"component", {"Komponens", "Component"}},
      {"uncovered", {"fedetlen", "uncovered"}},
      {"z", {"Z", "Z"}},
      {"final_z", {"végső Z", "final Z"}},
      {"missing", {"hiányzik", "missing"}},
      {"per_component",
       {"Az ellenpélda komponensenként", "The counterexample per component"}},
      {"projections",
       {"t1 és t2 vetülete minden komponensre; ahol a két vetület egyenlő, "
        "egy sor (t1 = t2).",
        "t1 and t2 projected onto each component; one row (t1 = t2) where "
        "the projections are equal."}},
      {"equal", {": a két vetület egyenlő", ": the projections are equal"}},
      {"join", {"Az összekapcsolás", "The join"}},
      {"join_caption",
       {"Az összekapcsolásban: t1 és t2", "In their join: t1 and t2"}},
      {"columns_only",
       {" (csak az ábra oszlopai)", " (the picture's columns only)"}},
  };
  return feliratok;
}

// The index counts from 0 and is shown from 1: index 2 reads "3.".
void KepKivalasztott(Szerkeszto& sz, Jelentes::Fuggoseg const& f) {
  (Sor(sz) << kKivalasztott).Szam(f.index + 1) << ". ";
  sz.Fd(f.bal, f.jobb) << " (" << (f.megorzott ? kMegorzott : kElveszett)
                       << ")";
  sz.Kesz();
}

void KepNincsFuggoseg(Szerkeszto& sz) { (Sor(sz) << kNincsFuggoseg).Kesz(); }

// The counts given are the whole input's, not the picture's: 400 and 60 read "The input is large
// (400 names, 60 components): ...".
void KepSzukites(Szerkeszto& sz, long long nevDb, long long komponensDb,
                 bool erintett) {
  (Sor(sz) << kNagy).Szam(nevDb) << kNagyNev;
  sz.Szam(komponensDb) << kNagyKomponens << (erintett ? kErintett : kElsok);
  sz.Kesz();
}

void KepKezdoLepes(Szerkeszto& sz, long long n, std::vector<int> const& bal) {
  // The start is numbered 0 and is not one of the `n` steps, so a derivation of 3 steps is told in
  // four sentences, "Step 0 of 3" to "Step 3 of 3".
  LepesSzama(sz, 0, n) << kKezdet;
  sz.Halmaz(bal).Kesz();
}

void KepLepes(Szerkeszto& sz, long long i, long long n, int komponens,
              std::vector<int> const& hozzaadott) {
  LepesSzama(sz, i, n) << ": ";
  sz.Komponens(komponens) << kHozzaad;
  sz.Oldal(hozzaadott);
  // Steps count from 1, so only the one numbered `n` announces that Y is reached; this is taken
  // from the number, not checked against the sets.
  if (i == n) sz << kKesz;
  sz.Kesz();
}

void KepSorLepes(Szerkeszto& sz, int komponens, long long i) {
  Sor(sz).Komponens(komponens) << kSorLepesElott;
  sz.Szam(i) << kSorLepesUtan;
  sz.Kesz();
}

void KepZ(Szerkeszto& sz, std::vector<int> const& z) {
  (Sor(sz) << "Z = ").Halmaz(z).Kesz();
}

bool KepLepesNelkul(Szerkeszto& sz, Jelentes::Fuggoseg const& f) {
  // On false nothing has been written and no block is open, so the caller can go straight on to
  // the step sentences.
  if (f.mod == Jelentes::Mod::kLepesek) return false;
  Sor(sz) << kNemKellLepes;
  // `komponens` is read only in this case. Every other remaining value is worded as trivial, so a
  // new Mod would need its own branch.
  if (f.mod == Jelentes::Mod::kKomponens)
    sz.Komponens(f.komponens) << kMindketOldal;
  else
    sz << kTrivialis;
  sz.Kesz();
  return true;
}

// The missing names are taken from the caller as given, not worked out from `z`.
void KepVegsoZ(Szerkeszto& sz, std::vector<int> const& z,
               std::vector<int> const& hianyzo) {
  (Sor(sz) << kVegsoZ).Halmaz(z) << kHianyzik;
  sz.Oldal(hianyzo).Kesz();
}

// Meant for a lost dependency: `megorzott` is not looked at, and the sentence states the violation
// whatever it holds.
void KepSerti(Szerkeszto& sz, Jelentes::Fuggoseg const& f) {
  Sor(sz) << kSertiElott;
  sz.Fd(f.bal, f.jobb) << kSertiUtan;
  sz.Kesz();
}
