/*
 * Writes a finished report as text, in Hungarian or English. One writer class walks the report and
 * takes its fixed wording from a table of strings, so both languages share the same layout code.
 * The components come first, unless only lost dependencies are wanted, then the dependencies with
 * their derivations, the summary, and the repair if something was lost. Indexes are counted from 0
 * in the report and shown from 1.
 */
#include "szovegiro.h"

#include <cstddef>
#include <ostream>
#include <string_view>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// The report's words in one language. Hungarian does not inflect a noun
// after a number; English does, hence the pairs.
struct Szavak {
  char const* felbontas;
  char const* komponens1;
  char const* komponensN;
  char const* fuggosegek;
  char const* elveszettFuggosegek;
  char const* kozul;  // "%d of %d" glue, before the total
  char const* kozulVege;
  char const* sorElott;  // "(line 4)" / "(4. sor)"
  char const* sorUtan;
  char const* megmarad;
  char const* trivialis;
  char const* komponensben;  // before and after the component's name
  char const* komponensbenVege;
  char const* lepesben;  // before and after the number of steps
  char const* lepesbenVege1;
  char const* lepesbenVegeN;
  char const* elveszett;
  char const* hozzaad;  // between a component and the names it adds
  char const* semmiSem;
  char const* vegsoZ;
  char const* hianyzik;
  char const* osszegzes;
  char const* fuggoseg1;
  char const* fuggosegN;
  char const* ebbolElveszett;  // "1 lost" / "ebből 1 elveszett"
  char const* ebbolElveszettVege;
  char const* itelet;
  char const* orzo;
  char const* nemOrzo;
  char const* javitas;
  char const* javitasErt1;  // "for dependency" / "a ... függőségért"
  char const* javitasErtN;
  char const* javitasErtVege;
  char const* sorszam;  // after a dependency's number in running text
  char const* ellenorizve;
  char const* nemJavit;
};

// The strings go to the fields of Szavak by position. All fields have the same type, so two
// swapped strings still compile; a field added or moved there needs the same change in both
// tables.
constexpr Szavak kMagyar = {
    "Felbontás: ", " komponens", " komponens", "Függőségek: ",
    "Elveszett függőségek: ", " (összesen ", ")", " (", ". sor)", "megmarad",
    "triviális (a jobb oldal része a bal oldalnak)", "az ", " komponensben",
    "", " lépésben", " lépésben", "ELVESZETT", " hozzáadja: ",
    "egyik komponens sem bővíti Z-t", "végső Z = ", "hiányzik: ",
    "Összegzés: ", " függőség", " függőség", "ebből ", " elveszett",
    "Ítélet: ", "függőségőrző", "nem függőségőrző",
    "Javítás: vegye fel ezeket a komponenseket:", "(javított függőség: ",
    "(javított függőségek: ", ")", ".",
    "A javaslattal kiegészített felbontás függőségőrző (ellenőrizve).",
    "Figyelem: a javaslattal kiegészített felbontás sem függőségőrző."};

// The verdicts keep the Hungarian words in front, so a search for them works on reports in either
// language. The positive wording is also part of the negative one, so such a search must look for
// "nem" too.
constexpr Szavak kAngol = {
    "Decomposition: ", " component", " components", "Dependencies: ",
    "Lost dependencies: ", " (of ", ")", " (line ", ")", "kept",
    "trivial (the right side lies in the left side)", "inside ", "", "in ",
    " step", " steps", "LOST", " adds ", "no component adds to Z", "final Z = ",
    "missing: ", "Summary: ", " dependency", " dependencies", "", " lost",
    "Verdict: ", "függőségőrző (dependency-preserving)",
    "nem függőségőrző (not dependency-preserving)",
    "Repair: add these components:", "(for dependency ",
    "(for dependencies ", ")", "", "With them the decomposition is dependency-preserving (checked).",
    "Warning: even with them the decomposition is not "
    "dependency-preserving."};

// A name that could be misread in a list is shown between ⟨ and ⟩: an empty
// one, one with a comma, a brace, an arrow, a leading or trailing space, or
// a control byte (shown as \xHH, as is a backslash as \\ there).
bool Felreertheto(std::string_view nev) {
  // The empty name has to be tested first, since front() and back() need at least one character.
  if (nev.empty() || nev.front() == ' ' || nev.back() == ' ') return true;
  // Oldal() writes ∅ for an empty side, so a name spelled that way would read as no names at all.
  if (nev == "∅" || nev.find("->") != std::string_view::npos) return true;
  for (char c : nev) {
    // Where char is signed, the bytes of accented letters are negative and would pass for control
    // bytes without this cast.
    auto const b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == ',' || c == '{' || c == '}') return true;
  }
  return nev.find("⟨") != std::string_view::npos ||
         nev.find("⟩") != std::string_view::npos;
}

class Iro {
 public:
  // Only references are kept, so the stream, the report and the names must outlive the writer.
  Iro(std::ostream& ki, Jelentes const& j, Szavak const& sz,
      std::vector<std::string> const& nevek)
      : ki_(ki), j_(j), sz_(sz), nevek_(nevek) {}

  void Mind() {
    if (!j_.csakElveszett) Komponensek();
    Fuggosegek();
    Osszegzes();
    if (!j_.Megorzott()) Javitas();
  }

 private:
  void Nev(int id) {
    std::string const& nev = nevek_[Ix(id)];
    if (!Felreertheto(nev)) {
      ki_ << nev;
      return;
    }
    static char const kHex[] = "0123456789ABCDEF";
    ki_ << "⟨";
    for (char c : nev) {
      auto const b = static_cast<unsigned char>(c);
      // Doubled so that a real backslash can't be taken for the start of an escape: a tab comes
      // out as \x09, but the four characters \x09 as \\x09. Names shown without brackets are
      // written raw, as no escapes occur there.
      if (c == '\\')
        ki_ << "\\\\";
      else if (b < 0x20 || b == 0x7F)
        ki_ << "\\x" << kHex[b >> 4] << kHex[b & 15];
      else
        ki_ << c;
    }
    ki_ << "⟩";
  }

  void Lista(std::vector<int> const& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (i > 0) ki_ << ", ";
      Nev(ids[i]);
    }
  }

  void Halmaz(std::vector<int> const& ids) {
    ki_ << '{';
    Lista(ids);
    ki_ << '}';
  }

  void Oldal(std::vector<int> const& ids) {
    if (ids.empty())
      ki_ << "∅";
    else
      Lista(ids);
  }

  void Sor(int sor) { ki_ << sz_.sorElott << sor << sz_.sorUtan; }

  // Nothing is written between number and word, so the words carry their own leading space. Zero
  // takes the plural form.
  void Darab(int n, char const* egy, char const* tobb) {
    ki_ << n << (n == 1 ? egy : tobb);
  }

  void Komponensek() {
    ki_ << sz_.felbontas;
    Darab(static_cast<int>(j_.komponensek.size()), sz_.komponens1,
          sz_.komponensN);
    ki_ << '\n';
    for (std::size_t r = 0; r < j_.komponensek.size(); ++r) {
      ki_ << "  R" << r + 1;
      Sor(j_.komponensek[r].sor);
      ki_ << ": ";
      Lista(j_.komponensek[r].nevek);
      ki_ << '\n';
    }
    ki_ << '\n';
  }

  // The list is written as it stands, with no filtering here: for the short form, the report must
  // already hold just the lost dependencies. The counts in the heading come from their own fields,
  // not from the length of the list.
  void Fuggosegek() {
    if (j_.csakElveszett)
      ki_ << sz_.elveszettFuggosegek << j_.elveszett << sz_.kozul
          << j_.fuggosegDb << sz_.kozulVege << '\n';
    else
      ki_ << sz_.fuggosegek << j_.fuggosegDb << '\n';
    for (Jelentes::Fuggoseg const& f : j_.fuggosegek) Fuggoseg(f);
    ki_ << '\n';
  }

  void Fuggoseg(Jelentes::Fuggoseg const& f) {
    // The number comes from the dependency's own index, not its place in this list, so it stays
    // the same when the list is partial and agrees with the numbers in the repair.
    ki_ << "  " << f.index + 1 << ". ";
    Oldal(f.bal);
    ki_ << " -> ";
    Oldal(f.jobb);
    Sor(f.sor);
    ki_ << ": ";
    // A lost dependency shows its whole derivation, where it stopped and what is missing. It
    // returns before `mod` is looked at, which matters for kept ones only.
    if (!f.megorzott) {
      ki_ << sz_.elveszett << '\n';
      Lepesek(f);
      ki_ << "       " << sz_.vegsoZ;
      Halmaz(f.levezetes.z);
      ki_ << "\n       " << sz_.hianyzik;
      Lista(f.levezetes.hianyzo);
      ki_ << '\n';
      return;
    }
    ki_ << sz_.megmarad << ", ";
    // Each case ends the line itself. A new value of Mod needs its own case, or the line would
    // stop after the comma.
    switch (f.mod) {
      case Jelentes::Mod::kTrivialis:
        ki_ << sz_.trivialis << '\n';
        return;
      case Jelentes::Mod::kKomponens:
        ki_ << sz_.komponensben << 'R' << f.komponens + 1
            << sz_.komponensbenVege << '\n';
        return;
      case Jelentes::Mod::kLepesek:
        ki_ << sz_.lepesben;
        Darab(static_cast<int>(f.levezetes.lepesek.size()), sz_.lepesbenVege1,
              sz_.lepesbenVegeN);
        ki_ << '\n';
        Lepesek(f);
        return;
    }
  }

  void Lepesek(Jelentes::Fuggoseg const& f) {
    // Z starts as the left side and the steps show just what each component adds: from {A}, a step
    // "R2 adds B" makes Z {A, B}. The full set is not repeated between steps.
    ki_ << "       Z = ";
    Halmaz(f.bal);
    ki_ << '\n';
    if (f.levezetes.lepesek.empty())
      ki_ << "       " << sz_.semmiSem << '\n';
    for (Levezetes::Lepes const& l : f.levezetes.lepesek) {
      ki_ << "       R" << l.komponens + 1 << sz_.hozzaad;
      Lista(l.hozzaadott);
      ki_ << '\n';
    }
  }

  void Osszegzes() {
    ki_ << sz_.osszegzes;
    Darab(static_cast<int>(j_.komponensek.size()), sz_.komponens1,
          sz_.komponensN);
    ki_ << ", ";
    Darab(j_.fuggosegDb, sz_.fuggoseg1, sz_.fuggosegN);
    ki_ << ", " << sz_.ebbolElveszett << j_.elveszett
        << sz_.ebbolElveszettVege << '\n'
        << sz_.itelet << (j_.Megorzott() ? sz_.orzo : sz_.nemOrzo) << '\n';
  }

  void Javitas() {
    ki_ << '\n' << sz_.javitas << '\n';
    // Proposed components continue the numbering of the existing ones: after R1 to R3 the first
    // proposal is R4.
    std::size_t r = j_.komponensek.size();
    for (Jelentes::Javaslat const& javaslat : j_.javaslatok) {
      ki_ << "  R" << ++r << " = ";
      Halmaz(javaslat.nevek);
      ki_ << ' '
          << (javaslat.javitja.size() == 1 ? sz_.javitasErt1 : sz_.javitasErtN);
      // For the indexes 0 and 4 this gives "1, 5" in English and "1., 5." in Hungarian, where the
      // ordinal dot follows each number.
      for (std::size_t i = 0; i < javaslat.javitja.size(); ++i)
        ki_ << (i > 0 ? ", " : "") << javaslat.javitja[i] + 1
            << sz_.sorszam;
      ki_ << sz_.javitasErtVege << '\n';
    }
    ki_ << (j_.javitasEllenorizve ? sz_.ellenorizve : sz_.nemJavit) << '\n';
  }

  std::ostream& ki_;
  Jelentes const& j_;
  Szavak const& sz_;
  std::vector<std::string> const& nevek_;
};

}  // namespace

void SzovegetIr(std::ostream& ki, Jelentes const& j, Nyelv nyelv,
                std::vector<std::string> const& nevek) {
  // Any language other than Hungarian gets the English table.
  Iro(ki, j, nyelv == Nyelv::kMagyar ? kMagyar : kAngol, nevek).Mind();
}
