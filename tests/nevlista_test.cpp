/*
 * Checks two ways of splitting a list of names, each by a table of inputs. FajlNevlista cuts at
 * commas alone and keeps everything else, while TankonyviNevlista goes by an exercise read
 * beforehand with JelolestOlvas, whose names decide how a run of letters is taken.
 */
#include "nevlista.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;
using Nevek = std::vector<std::string>;

struct FajlEset {
  char const* nev;
  char const* x;
  Nevek nevek;
};

class FajlNevlistaTest : public TestWithParam<FajlEset> {};

TEST_P(FajlNevlistaTest, SplitAsAComponentLine) {
  EXPECT_EQ(FajlNevlista(GetParam().x), GetParam().nevek);
}

// Each comma separates two names, even empty ones, so ",A,," gives four; only the empty text gives
// none.
FajlEset const kFajlEsetek[] = {
    {"Empty", "", {}},
    {"One", "A", {"A"}},
    {"SpacesArePartOfNames", "A, B ,C", {"A", " B ", "C"}},
    {"EmptyNames", ",A,,", {"", "A", "", ""}},
    {"LoneComma", ",", {"", ""}},
    {"BracesAreNames", "{A}", {"{A}"}},
};

INSTANTIATE_TEST_SUITE_P(Esetek, FajlNevlistaTest, ValuesIn(kFajlEsetek));

struct TankonyvEset {
  char const* nev;
  char const* feladat;
  char const* x;
  std::optional<Nevek> nevek;
  char const* ismeretlen;
};

class TankonyviNevlistaTest : public TestWithParam<TankonyvEset> {};

TEST_P(TankonyviNevlistaTest, ReadAsTheExerciseWrites) {
  TankonyvEset const& e = GetParam();
  JelolesEredmeny const o = JelolestOlvas(e.feladat);
  // Must stop here on failure, as the next check dereferences `olvasat`.
  ASSERT_TRUE(o.olvasat) << o.hiba.uzenet;
  std::string ismeretlen;
  EXPECT_EQ(TankonyviNevlista(e.x, *o.olvasat, ismeretlen), e.nevek);
  EXPECT_EQ(ismeretlen, e.ismeretlen);
}

constexpr char kBetuk[] = "R(A, B, C, D)\nF = {AB → C, C → D}\n";
constexpr char kSzavak[] = "R(Name, Street, City)\nF = {Street → City}\n";

// The empty set is a list with no names, unlike `nullopt`, which means that a name is unknown;
// `ismeretlen` then holds it, "X" for "AX".
TankonyvEset const kTankonyvEsetek[] = {
    {"RunReadLetterByLetter", kBetuk, "AB", Nevek{"A", "B"}, ""},
    {"CommasSpacesAndBraces", kBetuk, "{A, C} D", Nevek{"A", "C", "D"}, ""},
    {"EmptySet", kBetuk, " {} ", Nevek{}, ""},
    {"ALetterNoNameOf", kBetuk, "AX", std::nullopt, "X"},
    {"WordsAsWritten", kSzavak, "Name,Street", Nevek{"Name", "Street"}, ""},
    {"AWordIsNotSplit", kSzavak, "NameCity", std::nullopt, "NameCity"},
};

INSTANTIATE_TEST_SUITE_P(Esetek, TankonyviNevlistaTest,
                         ValuesIn(kTankonyvEsetek));

}  // namespace
