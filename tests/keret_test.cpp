/*
 * Exercises Keret's step counting: Lep draws on both a piece's budget and a shared total, and
 * UjDarab renews only the former.
 */
#include "keret.h"

#include <gtest/gtest.h>

namespace {

TEST(KeretTest, APieceTakesUpToItsOwnBudget) {
  Keret k(10, 100);
  EXPECT_TRUE(k.Lep(10));
  EXPECT_FALSE(k.Lep(1));
  EXPECT_TRUE(k.Elfogyott());
  EXPECT_EQ(k.Hatar(), 10U);
}

TEST(KeretTest, OnceRunOutEvenASmallStepFailsUntilTheNextPiece) {
  Keret k(10, 100);
  EXPECT_FALSE(k.Lep(11));
  EXPECT_FALSE(k.Lep(0));
  k.UjDarab();
  EXPECT_FALSE(k.Elfogyott());
  EXPECT_TRUE(k.Lep(10));
}

TEST(KeretTest, ThePiecesShareTheTotalAndNameItWhenItIsTheSmaller) {
  Keret k(10, 25);
  EXPECT_TRUE(k.Lep(10));
  k.UjDarab();
  EXPECT_TRUE(k.Lep(10));
  k.UjDarab();
  EXPECT_FALSE(k.Lep(6));  // 5 left of the total
  EXPECT_EQ(k.Hatar(), 25U);
  // The refused request for 6 uses up the remaining 5 too, so the next piece cannot take even one
  // step.
  EXPECT_EQ(k.OsszMaradek(), 0U);
  k.UjDarab();
  EXPECT_FALSE(k.Lep(1));
}

}  // namespace
