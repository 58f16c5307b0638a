/*
 * Checks how the bytes of names are recognised and turned into UTF-8. Two tables drive the
 * parameterised tests, one for telling well-formed UTF-8 from ill-formed, one for conversion from
 * a given encoding. The validity check tested by the first is used again on each result of the
 * second. The last test covers the choice of one encoding for a whole list of names.
 */
#include "kodolas.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

struct Utf8Eset {
  char const* nev;
  std::string bajtok;
  bool ervenyes;
};

class Utf8Test : public TestWithParam<Utf8Eset> {};

TEST_P(Utf8Test, WellFormedOrNot) {
  EXPECT_EQ(ErvenyesUtf8(GetParam().bajtok), GetParam().ervenyes);
}

// The length is given where a string holds a NUL, since the constructor from a plain literal would
// stop there and keep only "A". A hex escape runs on over following hex digits, so a letter from a
// to f must not come right after one.
Utf8Eset const kUtf8Esetek[] = {
    {"Empty", "", true},
    {"Ascii", "City,Zip", true},
    {"NulIsAscii", std::string("A\0B", 3), true},
    {"HungarianLetters", "\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91", true},
    {"FourBytes", "\xF0\x9F\x98\x80", true},
    {"Latin2Byte", "f\xFCgg", false},
    {"LoneContinuation", "\x80", false},
    {"Truncated", "\xC3", false},
    {"OverlongSlash", "\xC0\xAF", false},
    {"OverlongThreeBytes", "\xE0\x80\xAF", false},
    {"Surrogate", "\xED\xA0\x80", false},
    {"AboveUnicode", "\xF4\x90\x80\x80", false},
    {"BadSecondContinuation", "\xE2\x82\x41", false},
};

INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Test, ValuesIn(kUtf8Esetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

struct AtalakitasEset {
  char const* nev;
  std::string bajtok;
  Kodolas kodolas;
  std::string utf8;
};

class AtalakitasTest : public TestWithParam<AtalakitasEset> {};

TEST_P(AtalakitasTest, ShownAsUtf8) {
  std::string const ki = Utf8Re(GetParam().bajtok, GetParam().kodolas);
  EXPECT_EQ(ki, GetParam().utf8);
  // Holds for ill-formed input too, because bytes that cannot be converted come out as U+FFFD.
  EXPECT_TRUE(ErvenyesUtf8(ki));
}

constexpr Kodolas kWin = Kodolas::kWindows1250;

AtalakitasEset const kAtalakitasEsetek[] = {
    // á é í ó ö ő ú ü ű, as a Hungarian Windows editor writes them.
    {"HungarianLowerCase", "\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB", kWin,
     u8"\u00e1\u00e9\u00ed\u00f3\u00f6\u0151\u00fa\u00fc\u0171"},
    {"HungarianUpperCase", "\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB", kWin,
     u8"\u00c1\u00c9\u00cd\u00d3\u00d6\u0150\u00da\u00dc\u0170"},
    {"WindowsOnlyLetters", "\x80\x8A\x9A\x8E\x9E", kWin,
     u8"\u20ac\u0160\u0161\u017d\u017e"},
    {"UndefinedBytes", "\x81\x83\x88\x90\x98", kWin,
     u8"\ufffd\ufffd\ufffd\ufffd\ufffd"},
    {"AsciiUnchanged", std::string("A \0,", 4), kWin, std::string("A \0,", 4)},
    {"Utf8Unchanged", "\xC5\x91", Kodolas::kUtf8, "\xC5\x91"},
    {"IllFormedBytesReplaced", "a\xFC\xC3", Kodolas::kUtf8, u8"a\ufffd\ufffd"},
};

INSTANTIATE_TEST_SUITE_P(Names, AtalakitasTest, ValuesIn(kAtalakitasEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// An empty list counts as UTF-8, and the valid first name does not save the last list.
TEST(KodolasValasztTest, OneInvalidNameMakesTheWholeInputWindows1250) {
  EXPECT_EQ(KodolasValaszt({"A", "\xC5\x91"}), Kodolas::kUtf8);
  EXPECT_EQ(KodolasValaszt({}), Kodolas::kUtf8);
  EXPECT_EQ(KodolasValaszt({"\xC5\x91", "f\xFCgg"}), Kodolas::kWindows1250);
}

}  // namespace
