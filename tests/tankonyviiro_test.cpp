#include "tankonyviiro.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "elemzo.h"
#include "jeloles.h"
#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

Nevsor Vesszok(std::string const& s) {
  Nevsor nevek;
  if (s.empty()) return nevek;
  std::size_t eleje = 0;
  for (std::size_t i = s.find(','); i != std::string::npos;
       eleje = i + 1, i = s.find(',', eleje))
    nevek.push_back(s.substr(eleje, i - eleje));
  nevek.push_back(s.substr(eleje));
  return nevek;
}

// The problem of an input file by name, line for line: component lines up
// to the first empty line, then dependency lines split at their first
// "->" (the simple forms only: no '-' or '>' right after the arrow).
TankonyviFeladat Feladat(std::string const& fajl) {
  TankonyviFeladat f;
  std::istringstream be(fajl);
  std::string sor;
  while (std::getline(be, sor) && !sor.empty())
    f.komponensek.push_back(Vesszok(sor));
  while (std::getline(be, sor) && !sor.empty()) {
    std::size_t const nyil = sor.find("->");
    f.fuggosegek.push_back(
        {Vesszok(sor.substr(0, nyil)),
         nyil == std::string::npos ? Nevsor{} : Vesszok(sor.substr(nyil + 2))});
  }
  return f;
}

// The input file of a problem: the inverse of Feladat.
std::string Fajlkent(TankonyviFeladat const& f) {
  auto const sor = [](Nevsor const& nevek) {
    std::string s;
    for (std::size_t i = 0; i < nevek.size(); ++i)
      s += (i ? "," : "") + nevek[i];
    return s;
  };
  std::string s;
  for (Nevsor const& k : f.komponensek) s += sor(k) + "\n";
  s += "\n";
  for (JelolesOlvasat::Fuggoseg const& d : f.fuggosegek)
    s += sor(d.bal) + "->" + sor(d.jobb) + "\n";
  return s;
}

Nevsor Halmazkent(Halmaz const& h) {
  Nevsor n = Sorban(h);
  std::sort(n.begin(), n.end());
  return n;
}

// Whether fuggorzo reads the two input files as the same problem: the same
// components in order, as sets, and the same dependencies in order, each
// side as a set (a dependency equal to an earlier one read once).
::testing::AssertionResult UgyanazAFeladat(std::string const& a,
                                           std::string const& b) {
  std::istringstream sa(a);
  std::istringstream sb(b);
  Elemzo const ea(sa);
  Elemzo const eb(sb);
  if (ea.Felbontas().size() != eb.Felbontas().size())
    return ::testing::AssertionFailure() << "component counts differ";
  for (std::size_t i = 0; i < ea.Felbontas().size(); ++i)
    if (Halmazkent(ea.Felbontas()[i]) != Halmazkent(eb.Felbontas()[i]))
      return ::testing::AssertionFailure() << "component " << i + 1;
  FuggosegiHalmaz const& fa = ea.Fuggosegek();
  FuggosegiHalmaz const& fb = eb.Fuggosegek();
  if (fa.Elemszam() != fb.Elemszam())
    return ::testing::AssertionFailure() << "dependency counts differ";
  for (int i = 0; i < fa.Elemszam(); ++i)
    if (Halmazkent(fa.Elemek(i).bal) != Halmazkent(fb.Elemek(i).bal) ||
        Halmazkent(fa.Elemek(i).jobb) != Halmazkent(fb.Elemek(i).jobb))
      return ::testing::AssertionFailure() << "dependency " << i + 1;
  return ::testing::AssertionSuccess();
}

// Writes the problem, reads the text back with the notation's reader, and
// compares that translation with the problem's own input file.
::testing::AssertionResult OdaVissza(TankonyviFeladat const& f) {
  TankonyviIras const ir = TankonyviJelolestIr(f);
  if (!ir.szoveg)
    return ::testing::AssertionFailure() << "declined: " << ir.elutasitas;
  JelolesEredmeny const vissza = JelolestOlvas(*ir.szoveg);
  if (!vissza.olvasat)
    return ::testing::AssertionFailure()
           << *ir.szoveg << "not read: " << vissza.hiba.sor << ":"
           << vissza.hiba.oszlop << ": " << vissza.hiba.uzenet;
  return UgyanazAFeladat(vissza.olvasat->fajl, Fajlkent(f))
         << "\nwritten:\n"
         << *ir.szoveg << "read:\n"
         << vissza.olvasat->fajl;
}

// ---------------------------------------------------------------------------
// What it writes.

struct IrasEset {
  char const* nev;
  std::string fajl;  // the problem, as an input file
  Nevsor komponensNevek;
  Nevsor sema;
  std::string szoveg;  // what it writes
};

class IrasTest : public TestWithParam<IrasEset> {};

TEST_P(IrasTest, WritesWhatReadsBackAsTheSameProblem) {
  IrasEset const& e = GetParam();
  TankonyviFeladat f = Feladat(e.fajl);
  f.komponensNevek = e.komponensNevek;
  f.sema = e.sema;
  TankonyviIras const ir = TankonyviJelolestIr(f);
  ASSERT_TRUE(ir.szoveg) << ir.elutasitas;
  EXPECT_EQ(*ir.szoveg, e.szoveg);
  EXPECT_TRUE(OdaVissza(f));
}

IrasEset const kIrasEsetek[] = {
    {"SingleLetters",
     "A,B\nB,C,D\n\nA,B->C\nC->D\nD->B\n",
     {},
     {},
     "R(A, B, C, D)\nρ = {R1(A, B), R2(B, C, D)}\nF = {A, B → C, C → D, D → "
     "B}\n"},
    {"RightSideOfSeveralNamesInBraces",
     "A,B\nB,C\n\nA->B,C\nB->A\n",
     {},
     {},
     "R(A, B, C)\nρ = {R1(A, B), R2(B, C)}\nF = {A → {B, C}, B → A}\n"},
    {"PrimesDigitsAndUnderscores",
     "A1,B'\nC_2\n\nA1,C_2->B'\n",
     {},
     {},
     "R(A1, B', C_2)\nρ = {R1(A1, B'), R2(C_2)}\nF = {A1, C_2 → B'}\n"},
    {"CapitalWordBesideMixedCase",
     "SSN,Pnumber,Hours\nDnumber,Dname\n\nSSN,Pnumber->Hours\nDnumber->Dname\n",
     {},
     {},
     "R(SSN, Pnumber, Hours, Dnumber, Dname)\nρ = {R1(SSN, Pnumber, Hours), "
     "R2(Dnumber, Dname)}\nF = {SSN, Pnumber → Hours, Dnumber → Dname}\n"},
    {"SmallWords",
     "email,név\nnév,neptun_kód\n\nneptun_kód->email,név\n",
     {},
     {},
     "R(email, név, neptun_kód)\nρ = {R1(email, név), R2(név, neptun_kód)}\n"
     "F = {neptun_kód → {email, név}}\n"},
    {"HungarianLetters",
     "irányítószám,város\nŐr,Ügyfél\n\nirányítószám->város\n",
     {},
     {},
     "R(irányítószám, város, Őr, Ügyfél)\nρ = {R1(irányítószám, város), "
     "R2(Őr, Ügyfél)}\nF = {irányítószám → város}\n"},
    {"LoneWordOfSmallLetters",
     "email\n\nemail->email\n",
     {},
     {},
     "R(email)\nρ = {R1(email)}\nF = {email → email}\n"},
    {"NameInADependencyOnly",
     "A,B\n\nA->C\n",
     {},
     {},
     "R(A, B, C)\nρ = {R1(A, B)}\nF = {A → C}\n"},
    // The schema keeps C, which no component holds, and the reader adds no
    // second C -> ∅ for it, since a dependency holds it.
    {"NameOnlyInATrivialDependency",
     "A,B\n\nA->B\nC->\n",
     {},
     {},
     "R(A, B, C)\nρ = {R1(A, B)}\nF = {A → B, C → ∅}\n"},
    {"EmptySides",
     "A\n\n->A\nA->\n->\n",
     {},
     {},
     "R(A)\nρ = {R1(A)}\nF = {∅ → A, A → ∅, ∅ → ∅}\n"},
    {"RepeatedComponentsKept",
     "A,B\nA,B\nB,A\n\n",
     {},
     {},
     "R(A, B)\nρ = {R1(A, B), R2(A, B), R3(B, A)}\nF = {}\n"},
    {"RepeatedNamesOnce",
     "A,B,A\n\nA,A->B,B\n",
     {},
     {},
     "R(A, B)\nρ = {R1(A, B)}\nF = {A → B}\n"},
    {"DependencyEqualAsSetsWrittenOnce",
     "A,B,C\n\nA,B->C\nB->A\nB,A->C\nB->A\n",
     {},
     {},
     "R(A, B, C)\nρ = {R1(A, B, C)}\nF = {A, B → C, B → A}\n"},
    {"NoComponents", "\nA->B\n", {}, {}, "R(A, B)\nρ = {}\nF = {A → B}\n"},
    {"OnlyTheEmptyDependency", "\n->\n", {}, {}, "ρ = {}\nF = {∅ → ∅}\n"},
    {"Nothing", "", {}, {}, "ρ = {}\nF = {}\n"},
    {"SchemaOrderGiven",
     "A,B\nC,D\n\n",
     {},
     {"D", "C", "B", "A"},
     "R(D, C, B, A)\nρ = {R1(A, B), R2(C, D)}\nF = {}\n"},
    {"SchemaOrderLeavingNamesOut",
     "A,B\n\nB->C\n",
     {},
     {"C", "C"},
     "R(C, A, B)\nρ = {R1(A, B)}\nF = {B → C}\n"},
    {"ComponentNamesGiven",
     "Név,Főnök\nFőnök,Osztály\n\n",
     {"Dolgozók", "Főnökök"},
     {},
     "R(Név, Főnök, Osztály)\nρ = {Dolgozók(Név, Főnök), Főnökök(Főnök, "
     "Osztály)}\nF = {}\n"},
    {"SomeComponentNamesGiven",
     "A\nB\n\n",
     {"S1", ""},
     {},
     "R(A, B)\nρ = {S1(A), R2(B)}\nF = {}\n"},
    {"DefaultNamesAvoidTheProblemsNames",
     "R,R1\nA\n\n",
     {},
     {},
     "R'(R, R1, A)\nρ = {R'1(R, R1), R'2(A)}\nF = {}\n"},
    {"DefaultNamesAvoidGivenNames",
     "A\nB\n\n",
     {"R2", ""},
     {},
     "R'(A, B)\nρ = {R2(A), R'2(B)}\nF = {}\n"},
    // Today's reader reads every run of several capitals letter by letter
    // when one name is a single letter, or when all are capitals.
    {"CapitalWordBesideLetters",
     "A,B\nB,SSN\n\nA->SSN\n",
     {},
     {},
     "R(A, B, SSN)\nρ = {R1(A, B), R2(B, SSN)}\nF = {A → SSN}\n"},
    {"RunBesideItsLetters",
     "A,B\nAB\n\nAB->A\n",
     {},
     {},
     "R(A, B, AB)\nρ = {R1(A, B), R2(AB)}\nF = {AB → A}\n"},
    {"CapitalWordsOnly",
     "SSN,PNO\n\nSSN->PNO\n",
     {},
     {},
     "R(SSN, PNO)\nρ = {R1(SSN, PNO)}\nF = {SSN → PNO}\n"},
    {"HyphenBetweenLetters",
     "neptun-kód,név\n\nneptun-kód->név\n",
     {},
     {},
     "R(neptun-kód, név)\nρ = {R1(neptun-kód, név)}\nF = {neptun-kód → "
     "név}\n"},
};

INSTANTIATE_TEST_SUITE_P(Problems, IrasTest, ValuesIn(kIrasEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// An exercise on the schema alone: no ρ line, and the schema read back as
// the one component; a decomposition keeps its line whatever is asked.
TEST(IrasTest, SchemaAloneWithoutTheDecompositionsLine) {
  TankonyviFeladat f = Feladat("A,B,C\n\nA->B\nB->C\n");
  f.sema = {"A", "B", "C"};
  f.csakSema = true;
  TankonyviIras const ir = TankonyviJelolestIr(f);
  ASSERT_TRUE(ir.szoveg) << ir.elutasitas;
  EXPECT_EQ(*ir.szoveg, "R(A, B, C)\nF = {A → B, B → C}\n");
  JelolesEredmeny const vissza = JelolestOlvas(*ir.szoveg);
  ASSERT_TRUE(vissza.olvasat);
  EXPECT_TRUE(vissza.olvasat->semaEgesz);
  EXPECT_EQ(vissza.olvasat->fajl, "A,B,C\n\nA->B\nB->C\n");

  TankonyviFeladat ket = Feladat("A,B\nB,C\n\nA->B\n");
  ket.csakSema = true;
  TankonyviIras const ketIr = TankonyviJelolestIr(ket);
  ASSERT_TRUE(ketIr.szoveg) << ketIr.elutasitas;
  EXPECT_EQ(*ketIr.szoveg,
            "R(A, B, C)\nρ = {R1(A, B), R2(B, C)}\nF = {A → B}\n");
}

// ---------------------------------------------------------------------------
// What it declines.

struct ElutasitasEset {
  char const* nev;
  TankonyviFeladat feladat;
  std::string ok;
};

class ElutasitasTest : public TestWithParam<ElutasitasEset> {};

TEST_P(ElutasitasTest, DeclinesWithAReason) {
  TankonyviIras const ir = TankonyviJelolestIr(GetParam().feladat);
  EXPECT_FALSE(ir.szoveg) << *ir.szoveg;
  EXPECT_EQ(ir.elutasitas, GetParam().ok);
}

TankonyviFeladat Nevekkel(std::string const& fajl, Nevsor nevek) {
  TankonyviFeladat f = Feladat(fajl);
  f.komponensNevek = std::move(nevek);
  return f;
}

TankonyviFeladat Sorrenddel(std::string const& fajl, Nevsor sema) {
  TankonyviFeladat f = Feladat(fajl);
  f.sema = std::move(sema);
  return f;
}

std::string Tartja(std::string const& nev, std::string const& jel) {
  return "the name '" + nev + "' holds " + jel +
         ", which no name of the notation holds";
}

ElutasitasEset const kElutasitasEsetek[] = {
    {"EmptyName", Feladat("A,,B\n\n"), "an empty name"},
    {"EmptyNameOnALeftSide", Feladat("A\n\n,A->A\n"), "an empty name"},
    {"Space", Feladat("Street Name,Zip\n\n"), Tartja("Street Name", "U+0020")},
    {"Comma",
     {std::vector<Nevsor>{Nevsor{"A,B"}}, {}, {}, {}},
     Tartja("A,B", "','")},
    {"ArrowInAName", Feladat("A\n\nA->B->C\n"), Tartja("B->C", "'-'")},
    {"Brace", Feladat("{A}\n\n"), Tartja("{A}", "'{'")},
    {"EqualsSign", Feladat("A=B\n\n"), Tartja("A=B", "'='")},
    {"Semicolon", Feladat("A\n\nA->B;C\n"), Tartja("B;C", "';'")},
    {"UnicodeArrow", Feladat("A→B\n\n"), Tartja("A→B", "U+2192")},
    {"EmptySetMark", Feladat("A\n\nA->∅\n"), Tartja("∅", "U+2205")},
    {"NoBreakSpace",
     Feladat("A\xC2\xA0"
             "B\n\n"),
     Tartja("A\xC2\xA0"
            "B",
            "U+00A0")},
    {"LineEnd",
     {std::vector<Nevsor>{Nevsor{"A\rB"}}, {}, {}, {}},
     Tartja("A\rB", "U+000D")},
    {"HyphenAtTheEnd", Feladat("neptun-\n\n"), Tartja("neptun-", "'-'")},
    {"HyphenBeforeADigit", Feladat("A-1\n\n"), Tartja("A-1", "'-'")},
    {"TwoHyphens", Feladat("a--b\n\n"), Tartja("a--b", "'-'")},
    {"InvalidUtf8", Feladat("A\xFF\n\n"), "a name that is not valid UTF-8"},
    // A lone name is declared by nothing: R(SSN) and every other form
    // hold no run but SSN, which the reading of runs splits into S, N.
    {"LoneCapitalWord", Feladat("SSN\n\nSSN->\n"),
     "the notation does not read 'SSN' back as one name"},
    {"LoneRunOfSingleLetters", Feladat("\nA1B->A1B\n"),
     "the notation does not read 'A1B' back as one name"},
    {"EmptyComponent",
     {std::vector<Nevsor>{Nevsor{"A"}, Nevsor{}}, {}, {}, {}},
     "component 2 has no names, which the notation cannot write"},
    {"ComponentNamesMissing", Nevekkel("A\nB\n\n", {"S1"}),
     "1 component names for 2 components"},
    {"ComponentNameWithASpace", Nevekkel("A\n\n", {"S 1"}),
     "component name: " + Tartja("S 1", "U+0020")},
    {"SchemaOrderWithANameOfNothing", Sorrenddel("A\n\n", {"A", "X"}),
     "the schema order holds 'X', which the problem does not"},
};

INSTANTIATE_TEST_SUITE_P(Problems, ElutasitasTest, ValuesIn(kElutasitasEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// ---------------------------------------------------------------------------
// Which names the notation holds.

struct NevEset {
  char const* nev;
  std::string szoveg;
  bool irhato;
};

class NevTest : public TestWithParam<NevEset> {};

TEST_P(NevTest, NameOfTheNotation) {
  EXPECT_EQ(TankonyviNev(GetParam().szoveg), GetParam().irhato);
}

NevEset const kNevEsetek[] = {
    {"Letter", "A", true},
    {"Primed", "A'", true},
    {"StartsWithADigit", "1NF", true},
    {"Underscore", "neptun_kód", true},
    {"Greek", "Ω", true},
    {"HyphenBetweenLetters", "neptun-kód", true},
    {"Empty", "", false},
    {"LeadingHyphen", "-a", false},
    {"Space", "A B", false},
    {"NoBreakSpaceAfter", "A\xC2\xA0", false},
    {"ByteOrderMarkAfter", "A\xEF\xBB\xBF", false},
    {"ThinSpace",
     "A\xE2\x80\x89"
     "B",
     false},
    {"Times", "A×B", false},
    {"Arrow", "A->B", false},
};

INSTANTIATE_TEST_SUITE_P(Names, NevTest, ValuesIn(kNevEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// ---------------------------------------------------------------------------
// Random small problems, through the writer and the reader, against the
// problem's own input file.

struct Keszlet {
  char const* nev;
  Nevsor nevek;
};

class VeletlenTest : public TestWithParam<Keszlet> {};

// Every name the problem holds, each once.
Nevsor NevekBenne(TankonyviFeladat const& f) {
  Nevsor n;
  for (Nevsor const& k : f.komponensek) n.insert(n.end(), k.begin(), k.end());
  for (JelolesOlvasat::Fuggoseg const& d : f.fuggosegek) {
    n.insert(n.end(), d.bal.begin(), d.bal.end());
    n.insert(n.end(), d.jobb.begin(), d.jobb.end());
  }
  std::sort(n.begin(), n.end());
  n.erase(std::unique(n.begin(), n.end()), n.end());
  return n;
}

// A problem over `nevek`: 0 to 4 components of 1 to 4 names, now and then
// one repeated; 0 to 6 dependencies of 0 to 3 names a side, now and then
// one repeated with its sides reversed in order; names that no component
// holds, trivial dependencies, a schema order and component names now and
// then.
TankonyviFeladat VeletlenFeladat(std::uint32_t mag, Nevsor const& nevek) {
  std::mt19937 g(mag);
  auto const szam = [&](std::size_t n) {
    return static_cast<std::size_t>(g() % static_cast<std::uint32_t>(n));
  };
  auto const oldal = [&](std::size_t db) {
    Nevsor s;
    for (std::size_t i = 0; i < db; ++i) s.push_back(nevek[szam(nevek.size())]);
    return s;
  };
  TankonyviFeladat f;
  for (std::size_t k = szam(5); k-- > 0;)
    f.komponensek.push_back(f.komponensek.empty() || szam(5)
                                ? oldal(1 + szam(4))
                                : f.komponensek[szam(f.komponensek.size())]);
  for (std::size_t d = szam(7); d-- > 0;) {
    JelolesOlvasat::Fuggoseg uj{oldal(szam(4)), oldal(szam(4))};
    if (!f.fuggosegek.empty() && !szam(5)) {
      uj = f.fuggosegek[szam(f.fuggosegek.size())];
      std::reverse(uj.bal.begin(), uj.bal.end());
      std::reverse(uj.jobb.begin(), uj.jobb.end());
    }
    f.fuggosegek.push_back(uj);
  }
  if (!szam(3)) {
    f.sema = NevekBenne(f);
    for (std::size_t i = f.sema.size(); i > 1; --i)
      std::swap(f.sema[i - 1], f.sema[szam(i)]);
    f.sema.resize(szam(f.sema.size() + 1));
  }
  if (!szam(3))
    for (std::size_t i = 0; i < f.komponensek.size(); ++i)
      f.komponensNevek.push_back(
          Nevsor{"", "R1", "S", "Dolgozók", "R"}[szam(5)]);
  return f;
}

TEST_P(VeletlenTest, ReadsBackAsTheSameProblem) {
  Keszlet const& k = GetParam();
  for (std::uint32_t mag = 1; mag <= 1500; ++mag) {
    TankonyviFeladat const f = VeletlenFeladat(mag, k.nevek);
    // A lone name of several capitals (SSN) reads as its letters in any
    // form; the writer declines it, and only it.
    std::set<std::string> nevek;
    for (Nevsor const& c : f.komponensek) nevek.insert(c.begin(), c.end());
    for (JelolesOlvasat::Fuggoseg const& d : f.fuggosegek) {
      nevek.insert(d.bal.begin(), d.bal.end());
      nevek.insert(d.jobb.begin(), d.jobb.end());
    }
    if (nevek.size() == 1 && !TankonyviJelolestIr(f).szoveg) continue;
    ASSERT_TRUE(OdaVissza(f)) << "seed " << mag << ", problem:\n"
                              << Fajlkent(f);
  }
}

Keszlet const kKeszletek[] = {
    {"Letters", {"A", "B", "C", "D", "E", "A1", "B'", "C_2"}},
    // Runs of several small letters and no single letter: read whole.
    {"Words",
     {"email", "név", "neptun_kód", "irányítószám", "város", "Pnumber",
      "Főnökök", "ab1"}},
    // A run that mixes capitals and small letters is never split, and
    // without one every name is a single letter.
    {"LettersAndMixedCase", {"A", "B", "C", "D", "Ssn", "Pnumber", "Főnökök"}},
    {"LettersAndCapitalWords", {"A", "B", "C", "SSN", "AB", "PNO"}},
};

INSTANTIATE_TEST_SUITE_P(NamePools, VeletlenTest, ValuesIn(kKeszletek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

}  // namespace
