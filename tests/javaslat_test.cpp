#include "javaslat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orzes.h"
#include "referencia.h"
#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// The positions the engine finds lost, in order.
std::vector<int> Elveszettek(Feladat const& f, OrzesMotor& motor) {
  std::vector<int> v;
  for (int d = 0; d < f.FuggosegDb(); ++d)
    if (!f.Trivialis(d) && !motor.Megorzi(d)) v.push_back(d);
  return v;
}

Javaslat Javaslata(SzovegesFeladat const& p) {
  OrzesMotor motor(p.F());
  std::vector<int> const elveszett = Elveszettek(p.F(), motor);
  return JavaslatKeszit(p.F(), motor, elveszett, {});
}

// Each component as "names for positions" (from 1), separated by "; ".
std::string Leiras(SzovegesFeladat const& p, Javaslat const& j) {
  std::string s;
  for (JavitoKomponens const& k : j.komponensek) {
    s += (s.empty() ? "" : "; ") + p.Nevek(k.nevek) + " for";
    for (int d : k.javitja) s += " " + std::to_string(d + 1);
  }
  return s;
}

struct JavaslatEset {
  char const* nev;
  char const* bemenet;
  char const* javaslat;  // see Leiras
};

// Worked out by hand: a lost X -> Y gets X with what its sweeps miss of Y;
// a later lost one that an earlier component already repairs is credited
// to it.
JavaslatEset const kEsetek[] = {
    {"NothingLost", "A,B\nB,C\n\nA->B\nB->C\n", ""},
    {"KeptThroughTheSweeps", "A,B\nB,C\n\nA->B\nB->C\nA->C\n", ""},
    {"AcrossComponents", "A,B\nC,D\n\nA->C\n", "A,C for 1"},
    // The second is kept once A,B,C is added for the first.
    {"LaterOneCreditedToTheFirst", "A\nB\nC\n\nA->B,C\nA->C\n",
     "A,B,C for 1 2"},
    // Z reaches B for A -> B,C: only C is missing.
    {"OnlyTheMissingNamesAdded", "A,B\nC\n\nA->B\nA->C\n", "A,C for 2"},
    {"TwoComponents", "A,B\nC,D\n\nA->C\nB->D\n", "A,C for 1; B,D for 2"},
};

class JavaslatTest : public TestWithParam<JavaslatEset> {};

TEST_P(JavaslatTest, AddsWhatTheSweepsMiss) {
  JavaslatEset const& e = GetParam();
  SzovegesFeladat const p(e.bemenet);
  Javaslat const j = Javaslata(p);
  EXPECT_EQ(Leiras(p, j), e.javaslat);
  EXPECT_TRUE(j.ellenorizve);
}

INSTANTIATE_TEST_SUITE_P(Esetek, JavaslatTest, ValuesIn(kEsetek));

// The input's components with the first `db` suggested ones, as sets.
std::vector<Halmaz> Elsok(SzovegesFeladat const& p, Javaslat const& j,
                          std::size_t db) {
  std::vector<Halmaz> v = p.E().Felbontas();
  for (std::size_t s = 0; s < db; ++s) {
    Nevsor nevek;
    for (int a : j.komponensek[s].nevek) nevek.emplace_back(p.F().Nev(a));
    v.push_back(H(nevek));
  }
  return v;
}

// On random small problems the literal sweeps agree: with the suggestions
// every dependency is kept; each lost one is credited to exactly one
// component, the first with which (and the input's and those before it)
// it is kept.
TEST(JavaslatKulonbsegTest, RepairsEverythingAsTheReferenceSees) {
  int javitott = 0;
  for (std::uint32_t mag = 1; mag <= 600; ++mag) {
    std::string const bemenet = KisVeletlenBemenet(mag, 2 + mag % 7);
    SCOPED_TRACE(bemenet);
    SzovegesFeladat const p(bemenet);
    Javaslat const j = Javaslata(p);
    FuggosegiHalmaz const& F = p.E().Fuggosegek();
    EXPECT_TRUE(j.ellenorizve);
    EXPECT_TRUE(ReferenciaFuggOrzo(Elsok(p, j, j.komponensek.size()), F));
    std::vector<int> jovairt(static_cast<std::size_t>(F.Elemszam()), -1);
    for (std::size_t s = 0; s < j.komponensek.size(); ++s)
      for (int d : j.komponensek[s].javitja) {
        EXPECT_EQ(jovairt[static_cast<std::size_t>(d)], -1) << d;
        jovairt[static_cast<std::size_t>(d)] = static_cast<int>(s);
      }
    for (int d = 0; d < F.Elemszam(); ++d) {
      int const s = jovairt[static_cast<std::size_t>(d)];
      bool const elveszett =
          !ReferenciaLevezetes(p.E().Felbontas(), F, F.Elemek(d)).megorzott;
      EXPECT_EQ(s >= 0, elveszett) << d;
      if (s < 0) continue;
      auto const s1 = static_cast<std::size_t>(s);
      EXPECT_TRUE(
          ReferenciaLevezetes(Elsok(p, j, s1 + 1), F, F.Elemek(d)).megorzott);
      EXPECT_FALSE(
          ReferenciaLevezetes(Elsok(p, j, s1), F, F.Elemek(d)).megorzott);
    }
    javitott += j.komponensek.empty() ? 0 : 1;
  }
  EXPECT_GT(javitott, 100);
}

}  // namespace
