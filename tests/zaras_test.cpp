#include "zaras.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "elemzo.h"
#include "feladat.h"
#include "referencia.h"
#include "segito.h"
#include "zarasgraf.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

// A problem read from the text of its dependencies (no components), with
// its dependencies' sides copied out as runs of ids.
class Problema : public SzovegesFeladat {
 public:
  explicit Problema(std::string const& fuggosegek)
      : SzovegesFeladat("\n" + fuggosegek) {
    for (int d = 0; d < F().FuggosegDb(); ++d) {
      bal_.push_back(F().BalMasolat(d));
      jobb_.push_back(F().JobbMasolat(d));
    }
  }

  ZarasGraf Nevekkel() const {
    std::vector<Futam> bal;
    std::vector<Futam> jobb;
    for (std::size_t d = 0; d < bal_.size(); ++d) {
      bal.push_back({bal_[d].data(), bal_[d].data() + bal_[d].size()});
      jobb.push_back({jobb_[d].data(), jobb_[d].data() + jobb_[d].size()});
    }
    return ZarasGraf::Nevekkel(F().NevDb(), bal, jobb);
  }

 private:
  std::vector<std::vector<int>> bal_;
  std::vector<std::vector<int>> jobb_;
};

struct SorrendEset {
  char const* nev;
  char const* fuggosegek;
  char const* kezdet;
  char const* lezaras;  // in the order found
};

class SorrendTest : public TestWithParam<SorrendEset> {};

// On names, a closure lists the start, then what the dependencies with an
// empty left side give, then each name in the order found, breadth first.
TEST_P(SorrendTest, NamesInTheOrderFound) {
  Problema const p(GetParam().fuggosegek);
  ZarasGraf const g = p.Nevekkel();
  Zaras z(g, OrzesHangolas{}, 0);
  z.Kezdok() = p.Ids(GetParam().kezdet);
  EXPECT_FALSE(z.Zar({}, nullptr));
  EXPECT_EQ(p.Nevek(z.Elertek()), GetParam().lezaras);
}

SorrendEset const kSorrendEsetek[] = {
    {"Chain", "A->B\nB->C\n", "A", "A,B,C"},
    {"BreadthFirst", "A->B,C\nB->D\nC->E\nD->F\n", "A", "A,B,C,D,E,F"},
    {"CompositeLeftSideWaitsForBoth", "A,B->C\nA->D\nD->B\n", "A", "A,D,B,C"},
    {"EmptyLeftSideAfterTheStart", "A->B\n->C\nC->D\n", "A", "A,C,B,D"},
    {"StartTwiceOnce", "A->B\n", "A,A,B", "A,B"},
    {"NothingApplies", "A->B\n", "B", "B"},
    {"RightSideInItsOwnOrder", "A->C,B\n", "A", "A,C,B"},
    {"Cycle", "A->B\nB->A\nB->C\n", "B", "B,A,C"},
};

INSTANTIATE_TEST_SUITE_P(Closures, SorrendTest, ValuesIn(kSorrendEsetek),
                         [](auto const& i) { return i.param.nev; });

struct CelEset {
  char const* nev;
  char const* fuggosegek;
  char const* kezdet;
  char const* celok;
  bool megallt;         // stopped at its targets
  char const* elertek;  // which targets were reached
};

class CelTest : public TestWithParam<CelEset> {};

// On groups, a closure stops once every target is reached; one that must
// find targets it cannot reach runs to the end.
TEST_P(CelTest, StopsAtItsTargets) {
  Problema const p(GetParam().fuggosegek);
  ZarasGraf const g = ZarasGraf::Csoportokkal(p.F());
  Zaras z(g, OrzesHangolas{}, 1 << 10);
  for (int a : p.Ids(GetParam().kezdet)) z.Kezdok().push_back(g.Csoport(a));
  std::vector<int> const celok = p.Ids(GetParam().celok);
  EXPECT_EQ(z.Zar(celok, nullptr), GetParam().megallt);
  std::vector<int> elert;
  for (int t : celok)
    if (z.Elerte(t)) elert.push_back(t);
  EXPECT_EQ(p.Nevek(elert), GetParam().elertek);
}

CelEset const kCelEsetek[] = {
    {"ReachesBoth", "A->B\nB->C\nC->D\n", "A", "B,C", true, "B,C"},
    {"OneOutOfReach", "A->B\nC->D\n", "A", "B,D", false, "B"},
    {"GroupEntersWhole", "A->B\nB->A\nB->C\n", "A", "C", true, "C"},
    {"CompositeLeftSide", "A,B->C\nA->B\n", "A", "C", true, "C"},
};

INSTANTIATE_TEST_SUITE_P(Targets, CelTest, ValuesIn(kCelEsetek),
                         [](auto const& i) { return i.param.nev; });

// The closure's names as a sorted set of the problem's names.
Nevsor Halmazkent(Problema const& p, std::vector<int> const& ids) {
  Nevsor s;
  for (int id : ids) s.emplace_back(p.F().Nev(id));
  std::sort(s.begin(), s.end());
  return s;
}

// Both layouts against the literal closure, on random small problems; on
// groups with every closure kept and reused, so that a kept one used where
// it does not answer shows.
TEST(ZarasTest, AgreesWithTheLiteralClosure) {
  std::mt19937_64 g(20261217);
  auto egy = [&](int n) {
    return static_cast<int>(g() % static_cast<unsigned>(n));
  };
  auto nev = [&] { return std::string(1, static_cast<char>('A' + egy(7))); };
  OrzesHangolas mindent;
  mindent.emlekMunka = 0;
  mindent.teljesitMunka = 0;
  for (int i = 0; i < 400; ++i) {
    std::string s;
    for (int d = egy(9); d > 0; --d) {
      std::string bal = egy(6) == 0 ? "" : nev();
      if (egy(3) == 0) bal += "," + nev();
      s += bal + "->" + nev() + (egy(2) == 0 ? "," + nev() : "") + "\n";
    }
    Problema const p(s);
    if (p.F().NevDb() == 0) continue;
    ZarasGraf const nevek = p.Nevekkel();
    ZarasGraf const csoportok = ZarasGraf::Csoportokkal(p.F());
    Zaras zn(nevek, OrzesHangolas{}, 0);
    Zaras zc(csoportok, mindent, 1 << 12);
    for (int k = 0; k < 5; ++k) {
      std::vector<int> kezdet;
      for (int a = 0; a < p.F().NevDb(); ++a)
        if (egy(3) == 0) kezdet.push_back(a);
      Halmaz X;
      for (int a : kezdet) X.Hozzaad(std::string(p.F().Nev(a)));
      Nevsor vart = Sorban(ReferenciaLezaras(p.E().Fuggosegek(), X));
      std::sort(vart.begin(), vart.end());
      SCOPED_TRACE(s + "start " + p.Nevek(kezdet));

      zn.Kezdok() = kezdet;
      zn.Zar({}, nullptr);
      EXPECT_EQ(Halmazkent(p, zn.Elertek()), vart);

      // On groups the closure of nothing is left out, and counted in.
      zc.Kezdok().clear();
      for (int a : kezdet)
        if (!csoportok.UresZarasban(a))
          zc.Kezdok().push_back(csoportok.Csoport(a));
      std::vector<int> celok;
      for (int a = 0; a < p.F().NevDb(); ++a)
        if (!csoportok.UresZarasban(a)) celok.push_back(a);
      std::vector<int> talalt;
      if (!zc.Kezdok().empty() && !celok.empty()) zc.Zar(celok, nullptr);
      for (int a = 0; a < p.F().NevDb(); ++a)
        if (csoportok.UresZarasban(a) ||
            (!zc.Kezdok().empty() && zc.Elerte(a)) ||
            std::find(kezdet.begin(), kezdet.end(), a) != kezdet.end())
          talalt.push_back(a);
      EXPECT_EQ(Halmazkent(p, talalt), vart);
    }
  }
}

}  // namespace
