/*
 * Pins JsonSzoveg's quoting and escapes: a zero byte is escaped, 0x7F stays raw.
 */
#include "jsonszoveg.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(JsonSzovegTest, EscapesQuotesBackslashesAndControlBytes) {
  EXPECT_EQ(JsonSzoveg(std::string("a\"\\\0\n\x7F", 6)),
            "\"a\\\"\\\\\\u0000\\n\x7F\"");
}

}  // namespace
