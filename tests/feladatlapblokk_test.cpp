/*
 * Checks the exact text of an exercise sheet and its answer key, rendered as plain text through a
 * Szerkeszto. The content is built by hand, without the generator, so a failure here points to
 * wording, numbering or layout.
 */
#include "feladatlapblokk.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "szerkeszto.h"
#include "szovegrajzolo.h"

namespace {

std::string const kJeloles =
    "R(A, B, C)\nρ = {R1(A, B), R2(B, C)}\nF = {A → B, B → C}\n";

// The expected text also has the questions on keys, cover and normal form, which LapKerdesek asks
// by default; only the three about ρ are switched on here.
LapTartalom Felbontassal() {
  LapKerdesek k;
  k.vesztesegmentes = k.orzo = k.elveszett = true;
  return LapTartalom{3, kJeloles, true, k};
}

// Runs ir on a fresh writer and closes it with Vege() before reading the stream, so the string is
// that of a finished document.
template <typename F>
std::string Szovegkent(Nyelv nyelv, F ir) {
  std::ostringstream ki;
  SzovegRajzolo r(ki);
  Szerkeszto sz(r, nyelv);
  ir(sz);
  sz.Vege();
  return ki.str();
}

TEST(FeladatlapBlokkTest, SheetWithADecompositionInEnglish) {
  EXPECT_EQ(
      Szovegkent(Nyelv::kAngol,
                 [](Szerkeszto& sz) { FeladatlapBlokkok(sz, Felbontassal()); }),
      "Exercise 3\n"
      "Given the relation schema R, the dependencies F on it and the "
      "decomposition ρ of R:\n"
      "  R(A, B, C)\n"
      "  ρ = {R1(A, B), R2(B, C)}\n"
      "  F = {A → B, B → C}\n"
      "Questions:\n"
      "  1. Find every candidate key of R.\n"
      "  2. Give a minimal cover of F.\n"
      "  3. What is the highest normal form (1NF, 2NF, 3NF, BCNF) R is "
      "in?\n"
      "  4. Is the decomposition ρ lossless?\n"
      "  5. Does ρ preserve the dependencies?\n"
      "  6. Which dependencies of F does ρ lose? (If none, write ∅.)\n");
}

// The questions left out leave no gap in the numbers.
TEST(FeladatlapBlokkTest, QuestionsNumberedAsAskedInHungarian) {
  // The flags go by position: the second, seventh and eighth ask for the cover, the 3NF synthesis
  // and the BCNF split, which must come out numbered 1, 2 and 3.
  LapKerdesek k{false, true, false, false, false, false, true, true};
  std::string const s = Szovegkent(Nyelv::kMagyar, [&](Szerkeszto& sz) {
    FeladatlapBlokkok(sz, LapTartalom{1, "R(A, B)\nF = {A → B}\n", false, k});
  });
  EXPECT_EQ(s,
            "1. feladat\n"
            "Adott az R relációséma és rajta az F függőséghalmaz:\n"
            "  R(A, B)\n"
            "  F = {A → B}\n"
            "Kérdések:\n"
            "  1. Adjon meg egy minimális fedést F-hez.\n"
            "  2. Adja meg R 3NF szintézisét: veszteségmentes, függőségőrző "
            "felbontását 3NF-ben levő relációkra.\n"
            "  3. Bontsa fel R-et veszteségmentesen BCNF-ben levő "
            "relációkra.\n");
}

// The key's lines stay unindented, unlike the sheet's notation, which is set in by two spaces.
TEST(FeladatlapBlokkTest, AnswerKeyLinesAsTheyAreAndTheSolutionsHeading) {
  std::string const s = Szovegkent(Nyelv::kAngol, [](Szerkeszto& sz) {
    MegoldokulcsBlokkok(sz, "keys: {A}\nlost: ∅\n");
    MegoldasCim(sz);
  });
  EXPECT_EQ(s,
            "Answer key (in fuggorzo-ertekel's notation):\n"
            "keys: {A}\n"
            "lost: ∅\n"
            "Worked solution:\n");
}

}  // namespace
