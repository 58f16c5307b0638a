#include "akerges.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"

namespace {

using tablazat::operator<<;
using ::testing::TestWithParam;
using ::testing::ValuesIn;
using Sorok = std::vector<std::vector<int>>;

enum Nev { A, B, C, D, E };

struct Szabaly {
  std::vector<int> bal, jobb;
};

// `sorok`, then `tobbi` repeated until there are `sorDb` rows, under
// `szabalyok`; the names are 0 to the largest one used.
KergesAlak Feladat(Sorok sorok, std::vector<int> const& tobbi, int sorDb,
                   std::vector<Szabaly> const& szabalyok) {
  while (static_cast<int>(sorok.size()) < sorDb) sorok.push_back(tobbi);
  KergesAlak f;
  auto const lat = [&](std::vector<int> const& nevek) {
    for (int c : nevek) f.nevDb = std::max(f.nevDb, c + 1);
  };
  for (auto const& s : sorok) lat(s);
  for (auto const& sz : szabalyok) {
    lat(sz.bal);
    lat(sz.jobb);
    f.FuggosegHozzaad(sz.bal, sz.jobb);
  }
  f.komponensek = std::move(sorok);
  return f;
}

// What Bitek() returns, as each column's rows in order.
Sorok Oszlopai(std::vector<std::uint64_t> const& bitek, KergesAlak const& f) {
  std::size_t const m = f.komponensek.size();
  std::size_t const w = (m + 63) / 64;
  EXPECT_EQ(bitek.size(), static_cast<std::size_t>(f.nevDb) * w);
  Sorok oszlopok(static_cast<std::size_t>(f.nevDb));
  for (std::size_t c = 0; c < oszlopok.size(); ++c)
    for (std::size_t r = 0; r < m; ++r)
      if ((bitek[c * w + r / 64] >> (r % 64)) & 1U)
        oszlopok[c].push_back(static_cast<int>(r));
  return oszlopok;
}

struct TeljesEset {
  char const* nev;
  Sorok sorok;             // the first components
  std::vector<int> tobbi;  // repeated after them up to sorDb rows
  int sorDb;
  std::vector<Szabaly> szabalyok;
  // The row reported, numbered from 0 as TeljesSor() does (-1 for none):
  // stopping as soon as a row is all `a`, and run to the end.
  int korai, vegig;
};

class TeljesSorTest : public TestWithParam<TeljesEset> {};

TEST_P(TeljesSorTest, FirstRowFoundAllA) {
  TeljesEset const& e = GetParam();
  KergesAlak const f = Feladat(e.sorok, e.tobbi, e.sorDb, e.szabalyok);
  AKerges korai(f, true);
  korai.Fut();
  EXPECT_EQ(korai.TeljesSor(), e.korai);
  AKerges vegig(f, false);
  vegig.Fut();
  EXPECT_EQ(vegig.TeljesSor(), e.vegig);
}

TeljesEset const kTeljesEsetek[] = {
    {"AllAFromTheStart", {{A}, {A, B}}, {}, 0, {}, 1, 1},
    {"OneNameRule", {{A, B}, {B, C}}, {}, 0, {{{B}, {C}}}, 0, 0},
    // A -> B gives the first row B, and B -> C then C, in the same round.
    {"ChainOfRules",
     {{A}, {A, B}, {B, C}},
     {},
     0,
     {{{A}, {B}}, {{B}, {C}}},
     0,
     0},
    // A -> B, B -> C and C -> A all fire: the first row takes A and B
    // from C whatever the order the edges are taken in.
    {"CycleSharesOneSet",
     {{C, D}, {A, B}, {B, C}, {C, A}},
     {},
     0,
     {{{A}, {B}}, {{B}, {C}}, {{C}, {A}}},
     0,
     0},
    {"CompositeLeftSide", {{A, B, D}, {A, B, C}}, {}, 0, {{{A, B}, {C}}}, 0, 0},
    {"EmptyLeftSide", {{A, B}, {C}}, {}, 0, {{{}, {C}}}, 0, 0},
    // The second row ends all `a` in the first round; the first row takes
    // C from it in that round's composite rule and D only in the next one.
    {"EarlierRowInALaterRound",
     {{A, B}, {A, B, C}, {C, D}},
     {},
     0,
     {{{A, B}, {C}}, {{C}, {D}}},
     1,
     0},
    // The full chase ends the first row all `a` through shared `b`s,
    // which this stage does not write.
    {"OnlyThroughAgreementOnB",
     {{A, C, E}, {B, D, E}, {C, A, D}},
     {},
     0,
     {{{C}, {B}}, {{B}, {D}}, {{E, D}, {C}}},
     -1,
     -1},
    {"RuleNeverFires", {{A, B}, {C, D}}, {}, 0, {{{A}, {C}}}, -1, -1},
    {"NoRows", {}, {}, 0, {{{A}, {B}}}, -1, -1},
    // The first row alone holds A,B: agreeing with itself gives it nothing.
    {"NoPartnerOnTheLeftSide",
     {{A, B, D}, {A, C}},
     {},
     0,
     {{{A, B}, {C}}},
     -1,
     -1},
    // At 64 rows a column's rows fill one word, past it they take more:
    // the first row, the first bit of the first word, is the only one that
    // can end all `a`.
    {"AllAFromTheStart64", {{A, B, C}}, {A}, 64, {}, 0, 0},
    {"AllAFromTheStart128", {{A, B, C}}, {A}, 128, {}, 0, 0},
    {"OneNameRule64", {{A, B}, {A, C}}, {B}, 64, {{{A}, {C}}}, 0, 0},
    {"OneNameRule65", {{A, B}, {A, C}}, {B}, 65, {{{A}, {C}}}, 0, 0},
    {"OneNameRule128", {{A, B}, {A, C}}, {B}, 128, {{{A}, {C}}}, 0, 0},
    {"CompositeLeftSide64",
     {{A, B, D}, {A, B, C}},
     {D},
     64,
     {{{A, B}, {C}}},
     0,
     0},
    {"CompositeLeftSide65",
     {{A, B, D}, {A, B, C}},
     {D},
     65,
     {{{A, B}, {C}}},
     0,
     0},
    {"CompositeLeftSide128",
     {{A, B, D}, {A, B, C}},
     {D},
     128,
     {{{A, B}, {C}}},
     0,
     0},
    {"EmptyLeftSide64", {{A, B}}, {C}, 64, {{{}, {C}}}, 0, 0},
    {"EmptyLeftSide65", {{A, B}}, {C}, 65, {{{}, {C}}}, 0, 0},
    {"EmptyLeftSide128", {{A, B}}, {C}, 128, {{{}, {C}}}, 0, 0},
    // Every row is all `a`; the first is the first row, not the first of
    // another word.
    {"EveryRowAllA128", {}, {A, B}, 128, {}, 0, 0},
    {"NoPartnerOnTheLeftSide65",
     {{A, B, D}, {A, C}},
     {D},
     65,
     {{{A, B}, {C}}},
     -1,
     -1},
};

INSTANTIATE_TEST_SUITE_P(Rounds, TeljesSorTest, ValuesIn(kTeljesEsetek),
                         [](auto const& i) { return i.param.nev; });

struct BitEset {
  char const* nev;
  Sorok sorok;
  std::vector<Szabaly> szabalyok;
  bool korai;
  Sorok oszlopok;  // each column's `a` rows when the rounds end
};

class BitekTest : public TestWithParam<BitEset> {};

// The full chase goes on from these sets, so they must hold every `a`
// this stage found and no other.
TEST_P(BitekTest, ColumnsHandedOn) {
  BitEset const& e = GetParam();
  KergesAlak const f = Feladat(e.sorok, {}, 0, e.szabalyok);
  AKerges ak(f, e.korai);
  ak.Fut();
  EXPECT_EQ(Oszlopai(std::move(ak).Bitek(), f), e.oszlopok);
}

BitEset const kBitEsetek[] = {
    // The round that finds the second row all `a` has not yet carried D
    // to the first.
    {"StoppedAtTheFirstRowFound",
     {{A, B}, {A, B, C}, {C, D}},
     {{{A, B}, {C}}, {{C}, {D}}},
     true,
     {{0, 1}, {0, 1}, {0, 1, 2}, {1, 2}}},
    {"RunToTheEnd",
     {{A, B}, {A, B, C}, {C, D}},
     {{{A, B}, {C}}, {{C}, {D}}},
     false,
     {{0, 1}, {0, 1}, {0, 1, 2}, {0, 1, 2}}},
    {"NoNewA",
     {{A, C, E}, {B, D, E}, {C, A, D}},
     {{{C}, {B}}, {{B}, {D}}, {{E, D}, {C}}},
     false,
     {{0, 2}, {1}, {0, 2}, {1, 2}, {0, 1}}},
    // The rows agree on the empty side, but none holds `a` in C.
    {"EmptyLeftSideWithoutA",
     {{A}, {B}, {D}},
     {{{}, {C}}},
     false,
     {{0}, {1}, {}, {2}}},
};

INSTANTIATE_TEST_SUITE_P(Columns, BitekTest, ValuesIn(kBitEsetek),
                         [](auto const& i) { return i.param.nev; });

// Past one word the rows keep their bits: row r at bit r % 64 of the
// column's word r / 64, the words beyond the last row clear.
TEST(AKergesTest, EmptyLeftSideReachesEveryRowInEveryWord) {
  for (int sorDb : {64, 65, 128, 129}) {
    SCOPED_TRACE(sorDb);
    KergesAlak const f = Feladat({{A, B}}, {C}, sorDb, {{{}, {C}}});
    AKerges ak(f, false);
    ak.Fut();
    std::vector<int> minden(static_cast<std::size_t>(sorDb));
    std::iota(minden.begin(), minden.end(), 0);
    EXPECT_EQ(Oszlopai(std::move(ak).Bitek(), f), (Sorok{{0}, {0}, minden}));
  }
}

}  // namespace
