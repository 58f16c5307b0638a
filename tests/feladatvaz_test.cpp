#include "feladatvaz.h"

#include <string>

#include <gtest/gtest.h>

#include "segito.h"

namespace {

FeladatVaz Pelda(bool felbontassal) {
  FeladatVaz v;
  v.nevek = BetuNevek(4);
  v.fuggosegek = {{{0, 1}, {2}}, {{2}, {3}}, {{}, {1}}};
  if (felbontassal) v.felbontas = {{0, 1, 2}, {2, 3}};
  return v;
}

TEST(FeladatVazTest, TheInputFormatWithTheSchemaAsOneComponent) {
  EXPECT_EQ(BemenetSzoveg(Pelda(false)), "A,B,C,D\n\nA,B->C\nC->D\n->B\n");
  EXPECT_EQ(BemenetSzoveg(Pelda(true)), "A,B,C\nC,D\n\nA,B->C\nC->D\n->B\n");
}

TEST(FeladatVazTest, LettersUpToZ) {
  EXPECT_EQ(BetuNevek(3), (Nevsor{"A", "B", "C"}));
  EXPECT_EQ(BetuNevek(30).size(), 26U);
  EXPECT_EQ(BetuNevek(26).back(), "Z");
}

// The analyses' view has the names on the skeleton's ids, even where the
// components list them in another order or a name is in no dependency.
TEST(FeladatVazTest, TheViewKeepsTheIds) {
  FeladatVaz v = Pelda(true);
  v.felbontas = {{2, 3}, {0, 1, 2}};
  v.fuggosegek.pop_back();
  VazNezet const n(v);
  ASSERT_EQ(n.F().NevDb(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(n.F().Nev(i), v.nevek[i]);
  EXPECT_EQ(n.F().KomponensDb(), 2);
  EXPECT_EQ(n.F().KomponensMasolat(0), (std::vector<int>{2, 3}));
  EXPECT_EQ(n.F().FuggosegDb(), 2);
  EXPECT_EQ(n.F().BalMasolat(0), (std::vector<int>{0, 1}));
  EXPECT_EQ(n.F().JobbMasolat(1), (std::vector<int>{3}));
  // Read back from its text, the problem is the same.
  SzovegesFeladat const p(BemenetSzoveg(v));
  EXPECT_EQ(p.F().NevDb(), 4);
  EXPECT_EQ(p.F().FuggosegDb(), 2);
}

}  // namespace
