/*
 * Checks the JSON that BlokkJson gathers while a Szerkeszto writes into it. A case is a function
 * that drives the editor; Blokkjai runs it on a fresh pair, takes the text with Kivesz and parses
 * it for comparison with the expected JSON. The limit on kept blocks and the names of the text
 * pieces have tests of their own.
 */
#include "blokkjson.h"

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "szerkeszto.h"

namespace {

using nlohmann::json;
using ::testing::TestWithParam;
using ::testing::ValuesIn;

std::vector<int> const kAB{0, 1};
std::vector<int> const kC{2};
std::vector<int> const kNincs{};

// The blocks `epit` makes, as BlokkJson gathers them.
json Blokkjai(std::function<void(Szerkeszto&)> const& epit) {
  BlokkJson ki;
  Szerkeszto sz(ki, Nyelv::kAngol);
  // The expected JSON refers to names and components by index, so these texts must not turn up in
  // it.
  sz.nevtar() = {{"A", "B", "C"}, {"R1", "S"}};
  epit(sz);
  return json::parse(ki.Kivesz());
}

struct Eset {
  char const* nev;
  std::function<void(Szerkeszto&)> epit;
  char const* vart;
};

Eset const kEsetek[] = {
    {"HeadingWithACount",
     [](Szerkeszto& sz) {
       (sz.Uj(Blokk::Fajta::kCim, 0, 0) << "Dependencies: ").Szam(2).Kesz();
     },
     R"([{"kind": "heading", "depth": 0, "spans": [
          {"k": "word", "t": "Dependencies: "}, {"k": "number", "n": 2}]}])"},
    // The words in a row are one span; the verdict stays apart.
    {"NumberedItemWithItsVerdict",
     [](Szerkeszto& sz) {
       // Of Uj's numbers, 1 becomes the depth and 4 the item's number; the 2 leaves no trace in
       // the JSON.
       sz.Uj(Blokk::Fajta::kPont, 1, 2, 4).Fd(kAB, kC) << ": "
                                                       << "is ";
       // With kAngol chosen, the second text of the pair is the one expected.
       sz.Itelet({"", "kept"}) << ".";
       sz.Kesz();
     },
     R"([{"kind": "item", "depth": 1, "number": 4, "spans": [
          {"k": "fd", "left": [0, 1], "right": [2]},
          {"k": "word", "t": ": is "}, {"k": "verdict", "t": "kept"},
          {"k": "word", "t": "."}]}])"},
    // An item without a number has none; every kind of name by id.
    {"NamesSetsSidesAndComponents",
     [](Szerkeszto& sz) {
       // Halmaz, Nevek and Oldal take a list of ids and are told apart by their "k"; an empty side
       // still gets its "ids", as [].
       sz.Uj(Blokk::Fajta::kPont, 2, 7).Halmaz(kAB).Nevek(kC).Oldal(kNincs);
       sz.Nev(1).Komponens(1).Nyil().Kesz();
     },
     R"([{"kind": "item", "depth": 2, "spans": [
          {"k": "set", "ids": [0, 1]}, {"k": "names", "ids": [2]},
          {"k": "side", "ids": []}, {"k": "name", "id": 1},
          {"k": "component", "i": 1}, {"k": "arrow"}]}])"},
    // Text made for its place is escaped as a JSON string.
    {"TextEscaped",
     [](Szerkeszto& sz) {
       sz.Uj(Blokk::Fajta::kBekezdes, 0, 0).Szoveg("b\"2\\\n").Kesz();
     },
     R"([{"kind": "line", "depth": 0, "spans": [
          {"k": "text", "t": "b\"2\\\n"}]}])"},
    // A table's rows, each cell its own span, words never merged.
    {"TableRowsAndCells",
     [](Szerkeszto& sz) {
       // Sor opens a row that takes the cells up to the next Sor. An empty word still makes a
       // cell, and merging would turn "t1" and "1" into one cell, "t11", and shift the columns.
       sz.Tabla(3, 8).Sor() << "";
       sz.Nev(0).Nev(1);
       sz.Sor() << "t1"
                << "1";
       sz.Szoveg("b2");
       sz.Sor().Komponens(0) << "a"
                             << "a";
       sz.Kesz();
     },
     R"([{"kind": "table", "depth": 3, "rows": [
          [{"k": "word", "t": ""}, {"k": "name", "id": 0},
           {"k": "name", "id": 1}],
          [{"k": "word", "t": "t1"}, {"k": "word", "t": "1"},
           {"k": "text", "t": "b2"}],
          [{"k": "component", "i": 0}, {"k": "word", "t": "a"},
           {"k": "word", "t": "a"}]]}])"},
    {"BreakAndEmptyLine",
     [](Szerkeszto& sz) {
       sz.Ures();
       sz.Uj(Blokk::Fajta::kBekezdes, 0, 0).Kesz();
     },
     R"([{"kind": "break", "depth": 0},
         {"kind": "line", "depth": 0, "spans": []}])"},
    {"Nothing", [](Szerkeszto&) {}, "[]"},
};

class BlokkJsonTest : public TestWithParam<Eset> {};

TEST_P(BlokkJsonTest, Blocks) {
  // Comparing parsed values leaves out spacing and the order of keys.
  EXPECT_EQ(Blokkjai(GetParam().epit), json::parse(GetParam().vart));
}

INSTANTIATE_TEST_SUITE_P(Cases, BlokkJsonTest, ValuesIn(kEsetek),
                         [](::testing::TestParamInfo<Eset> const& i) {
                           return i.param.nev;
                         });

// Past its limit the blocks are counted, not kept; each take starts anew.
TEST(BlokkJsonHatarTest, KeepsAtMostItsLimitAndCountsTheRest) {
  BlokkJson ki(2);
  Szerkeszto sz(ki, Nyelv::kMagyar);
  for (int i = 1; i <= 3; ++i)
    sz.Uj(Blokk::Fajta::kPont, 1, 2, i).Szam(i).Kesz();
  std::size_t kihagyott = 0;
  json const elso = json::parse(ki.Kivesz(&kihagyott));
  ASSERT_EQ(elso.size(), 2U);
  EXPECT_EQ(elso[1]["number"], 2);
  EXPECT_EQ(kihagyott, 1U);
  // Kivesz has also freed the room for blocks: had the first two still counted against the limit
  // of 2, this one would be skipped.
  sz.Uj(Blokk::Fajta::kPont, 1, 2, 4).Kesz();
  json const masodik = json::parse(ki.Kivesz(&kihagyott));
  ASSERT_EQ(masodik.size(), 1U);
  EXPECT_EQ(masodik[0]["number"], 4);
  EXPECT_EQ(kihagyott, 0U);
}

// Every piece has a name of its own, for the reader to place it by.
TEST(ReszNeveTest, EachPieceNamedApart) {
  std::set<std::string_view> nevek;
  auto const utolso = static_cast<int>(SzovegResz::kMerlegeles);
  // insert reports false for a name already in the set. The loop runs over the values from 0 to
  // kMerlegeles, so one added after that would not be looked at.
  for (int r = 0; r <= utolso; ++r)
    EXPECT_TRUE(nevek.insert(ReszNeve(static_cast<SzovegResz>(r))).second) << r;
  EXPECT_EQ(ReszNeve(SzovegResz::kOsszegzes), "summary");
  EXPECT_EQ(ReszNeve(SzovegResz::kMerlegeles), "trade_off");
}

}  // namespace
