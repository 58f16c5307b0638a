#include "megjelenites.h"

#include <gtest/gtest.h>

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;

struct NeveloEset {
  char const* eset;
  char const* nev;
  char const* nevelo;
};

class NeveloTest : public TestWithParam<NeveloEset> {};

TEST_P(NeveloTest, FollowsHowTheNameIsSaid) {
  EXPECT_STREQ(Nevelo(GetParam().nev), GetParam().nevelo);
}

NeveloEset const kNeveloEsetek[] = {
    // A letter said by its name: er, es, ef, en, iksz; bé, cé, ká.
    {"LetterWithNumber", "R1", "az"},
    {"LetterWithPrime", "S'1", "az"},
    {"Ef", "F2", "az"},
    {"LoneEn", "N", "az"},
    {"LowerIksz", "x", "az"},
    {"Be", "B1", "a"},
    {"LoneCe", "C", "a"},
    {"KaWithPrime", "K'2", "a"},
    // A few capitals are said letter by letter.
    {"CapitalsAB", "AB", "az"},
    {"CapitalsSZ", "SZ", "az"},
    {"CapitalsCD", "CD", "a"},
    // A word is said as written.
    {"WordWithAccent", "Főnökök", "a"},
    {"CapitalWordWithAccent", "FŐNÖK", "a"},
    {"LongCapitalWord", "FONOK", "a"},
    {"WordR", "Rendelés", "a"},
    {"WordX", "Xénia", "a"},
    {"WordA", "Alkalmazott", "az"},
    {"WordAccentedVowel", "Ügyfél", "az"},
    {"WordLowerAccentedVowel", "ét", "az"},
    {"WordLowerO", "osztaly", "az"},
    // A number: egy, öt, ötven, ezer, egymillió; tíz, kettő, száz.
    {"One", "1", "az"},
    {"Five", "5", "az"},
    {"Fifty", "50", "az"},
    {"Thousand", "1000", "az"},
    {"Million", "1000000", "az"},
    {"Ten", "10", "a"},
    {"Two", "2", "a"},
    {"Hundred", "100", "a"},
    // A name shown between brackets counts by what is inside.
    {"Bracketed", "⟨R1,⟩", "az"},
    {"Empty", "", "a"},
    {"Underscore", "_x", "a"},
};

INSTANTIATE_TEST_SUITE_P(Names, NeveloTest, ValuesIn(kNeveloEsetek),
                         [](auto const& i) { return i.param.eset; });

}  // namespace
