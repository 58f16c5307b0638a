/*
 * Checks that Belepes drops the program's name, hands the rest of argv to a callback as strings
 * and returns what the callback returns. Rogzit is that callback; it leaves the list in kapott,
 * which the tests read once the call is over.
 */
#include "belepes.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// What the program was handed, for the test to look at after the run.
std::vector<std::string> kapott;

int Rogzit(std::vector<std::string> const& args) {
  kapott = args;
  // Adding 40 ties the result to the callback: three arguments give 43 and none gives 40, where a
  // bare count could pass for an ordinary exit status.
  return static_cast<int>(args.size()) + 40;
}

#ifdef _WIN32
TEST(BelepesTest, HandsOverTheArgumentsAsUtf8WithoutTheProgramsName) {
  wchar_t program[] = L"fuggorzo-ertekel.exe";
  wchar_t fajl[] = L"f\u00fcgg\u0151s\u00e9gek.txt";  // függőségek.txt
  wchar_t ures[] = L"";
  wchar_t kinai[] = L"\u4e2d";  // outside the BMP's Latin ranges
  wchar_t* argv[] = {program, fajl, ures, kinai};
  EXPECT_EQ(Belepes(4, argv, Rogzit), 43);
  EXPECT_EQ(kapott,
            (std::vector<std::string>{"f\xc3\xbcgg\xc5\x91s\xc3\xa9gek.txt", "",
                                      "\xe4\xb8\xad"}));
}

TEST(BelepesTest, ConvertsASurrogatePairToOneCodePoint) {
  EXPECT_EQ(Utf8Argumentum(L"\U0001F600"), "\xf0\x9f\x98\x80");
  EXPECT_EQ(Utf8Argumentum(L""), "");
}
#else
TEST(BelepesTest, HandsOverTheArgumentsAsTheyAreWithoutTheProgramsName) {
  char program[] = "fuggorzo-ertekel";
  char fajl[] = "f\xc3\xbcgg\xc5\x91s\xc3\xa9gek.txt";
  char ures[] = "";
  char nyers[] = "\xff\xfe";  // not UTF-8: the system's bytes stay bytes
  char* argv[] = {program, fajl, ures, nyers};
  EXPECT_EQ(Belepes(4, argv, Rogzit), 43);
  EXPECT_EQ(kapott,
            (std::vector<std::string>{"f\xc3\xbcgg\xc5\x91s\xc3\xa9gek.txt", "",
                                      "\xff\xfe"}));
}
#endif

TEST(BelepesTest, NoArgumentsButTheProgramsName) {
#ifdef _WIN32
  wchar_t program[] = L"fuggorzo-ertekel.exe";
  wchar_t* argv[] = {program};
#else
  char program[] = "fuggorzo-ertekel";
  char* argv[] = {program};
#endif
  // Rogzit replaces this entry, so an empty kapott afterwards proves that it was called, with an
  // empty list.
  kapott = {"left over"};
  EXPECT_EQ(Belepes(1, argv, Rogzit), 40);
  EXPECT_TRUE(kapott.empty());
}

}  // namespace
