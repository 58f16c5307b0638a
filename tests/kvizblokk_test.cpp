#include "kvizblokk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;

// A blank as one line: its sentence, its kind, and its answer or each
// choice with + when right, - when not.
std::string Sor(ClozeResz const& r) {
  std::string ki = r.kerdes;
  switch (r.fajta) {
    case ClozeResz::Fajta::kSzam:
      return ki + " = " + std::to_string(r.szam);
    case ClozeResz::Fajta::kEgyet:
      ki += " one:";
      break;
    case ClozeResz::Fajta::kTobbet:
      ki += " any:";
      break;
  }
  for (ClozeValasztas const& v : r.valasztasok)
    ki += " " + v.szoveg + (v.helyes ? "+" : "-");
  return ki;
}

std::vector<std::string> Sorok(MoodleKerdes const& k) {
  std::vector<std::string> ki;
  for (ClozeResz const& r : k.reszek) ki.push_back(Sor(r));
  return ki;
}

// R(A, B, C) with A -> B, B -> C: one key, in 2NF, and a decomposition
// that is lossless but loses a dependency.
KvizAdat Adat() {
  KvizAdat a;
  a.nev = "Feladat 1";
  a.nevek = {"A", "B", "C"};
  a.feladat = "R(A, B, C)\nF: A -> B, B -> C\n";
  a.kulcsok = {{0}};
  a.normalforma = NormalForma::k2NF;
  a.felbontas = KvizAdat::Felbontas{true, false};
  a.megoldas = "**{A}** is the key.\n";
  return a;
}

struct NyelvEset {
  char const* eset;
  Nyelv nyelv;
  std::vector<std::string> sorok;
};

class NyelvTest : public TestWithParam<NyelvEset> {};

TEST_P(NyelvTest, AsksEachQuestionInTheSheetsLanguage) {
  MoodleKerdes const k = KvizKerdes(Adat(), GetParam().nyelv);
  EXPECT_EQ(k.nev, "Feladat 1");
  EXPECT_EQ(k.feladat, "R(A, B, C)\nF: A -> B, B -> C\n");
  EXPECT_EQ(k.visszajelzes, "**{A}** is the key.\n");
  EXPECT_EQ(Sorok(k), GetParam().sorok);
}

NyelvEset const kNyelvEsetek[] = {
    {"English",
     Nyelv::kAngol,
     {"How many candidate keys does R have? = 1",
      "Which of these sets are candidate keys? any: {A}+ {B}- {C}- {A, B}-",
      "What is the highest normal form R is in? one: 1NF- 2NF+ 3NF- BCNF-",
      "Is the decomposition lossless? one: yes+ no-",
      "Is it dependency-preserving? one: yes- no+"}},
    {"Hungarian",
     Nyelv::kMagyar,
     {"Hány kulcsa van R-nek? = 1",
      "Melyik halmazok kulcsok? any: {A}+ {B}- {C}- {A, B}-",
      "Legfeljebb melyik normálformában van R? one: 1NF- 2NF+ 3NF- BCNF-",
      "Veszteségmentes-e a felbontás? one: igen+ nem-",
      "Függőségőrző-e? one: igen- nem+"}},
};

INSTANTIATE_TEST_SUITE_P(KvizKerdes, NyelvTest, ValuesIn(kNyelvEsetek),
                         [](auto const& i) { return i.param.eset; });

TEST(KvizKerdesTest, WithoutADecompositionAsksOfTheSchemaOnly) {
  KvizAdat a = Adat();
  a.felbontas.reset();
  a.normalforma = NormalForma::kBCNF;
  EXPECT_EQ(Sorok(KvizKerdes(a, Nyelv::kAngol)),
            (std::vector<std::string>{
                "How many candidate keys does R have? = 1",
                "Which of these sets are candidate keys? any: {A}+ {B}- {C}- "
                "{A, B}-",
                "What is the highest normal form R is in? one: 1NF- 2NF- "
                "3NF- BCNF+"}));
}

// The sets offered for "which are keys", chosen from the keys alone.
struct HalmazEset {
  char const* eset;
  std::vector<std::string> nevek;
  std::vector<std::vector<int>> kulcsok;
  std::string valasztasok;  // the blank's line after its sentence
};

class HalmazTest : public TestWithParam<HalmazEset> {};

TEST_P(HalmazTest, OffersTheKeysAmongSetsThatAreNot) {
  KvizAdat a = Adat();
  a.nevek = GetParam().nevek;
  a.kulcsok = GetParam().kulcsok;
  std::vector<std::string> const sorok = Sorok(KvizKerdes(a, Nyelv::kAngol));
  ASSERT_GE(sorok.size(), 2U);
  EXPECT_EQ(sorok[1], "Which of these sets are candidate keys? any: " +
                          GetParam().valasztasok);
}

HalmazEset const kHalmazEsetek[] = {
    // A key with one more name, then two that hold no key: each key
    // without its last name.
    {"TwoCompositeKeys",
     {"A", "B", "C", "D"},
     {{0, 1}, {2, 3}},
     "{A}- {C}- {A, B}+ {C, D}+ {A, B, C}-"},
    // A key is written in id order, whatever order it came in.
    {"KeyGivenUnsorted",
     {"A", "B", "C"},
     {{1, 0}},
     "{A}- {B}- {A, B}+ {A, B, C}-"},
    // No set but ∅ holds no key; no set is larger than the key.
    {"EveryNameAKey", {"A", "B"}, {{0}, {1}}, "∅- {A}+ {B}+ {A, B}-"},
    {"KeyIsEveryName", {"A", "B"}, {{0, 1}}, "{A}- {B}- {A, B}+"},
    // Names as the report shows them.
    {"NameWithComma", {"A,B", "C"}, {{0}}, "{⟨A,B⟩}+ {C}- {⟨A,B⟩, C}-"},
    // At most six keys offered; sets the same size in id order.
    {"ManyKeys",
     {"A", "B", "C", "D", "E", "F", "G", "H"},
     {{7}, {6}, {5}, {4}, {3}, {2}, {1}, {0}},
     "∅- {C}+ {D}+ {E}+ {F}+ {G}+ {H}+ {A, H}-"},
};

INSTANTIATE_TEST_SUITE_P(KvizKerdes, HalmazTest, ValuesIn(kHalmazEsetek),
                         [](auto const& i) { return i.param.eset; });

TEST(KvizKerdesTest, CountsEveryKeyThoughSixAreOffered) {
  KvizAdat a = Adat();
  a.nevek = {"A", "B", "C", "D", "E", "F", "G", "H"};
  a.kulcsok = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}};
  MoodleKerdes const k = KvizKerdes(a, Nyelv::kAngol);
  EXPECT_EQ(k.reszek[0].szam, 8);
  EXPECT_EQ(k.reszek[1].valasztasok.size(), kKvizKulcsDb + 2);
}

// R() with the empty key: one set only, and Moodle refuses a choice of one.
TEST(KvizKerdesTest, LeavesTheSetsOutWhereOnlyOneCanBeOffered) {
  KvizAdat a = Adat();
  a.nevek = {};
  a.kulcsok = {{}};
  a.felbontas.reset();
  EXPECT_EQ(Sorok(KvizKerdes(a, Nyelv::kMagyar)),
            (std::vector<std::string>{
                "Hány kulcsa van R-nek? = 1",
                "Legfeljebb melyik normálformában van R? one: 1NF- 2NF+ "
                "3NF- BCNF-"}));
}

}  // namespace
