/*
 * Takes generated exercises through the whole path of a solution key: a profile and a seed give an
 * exercise, MegoldokulcsKeszit makes its questions and key, and the key is written as text, read
 * back and graded. The questions and counts are checked against the exercise's own measurements on
 * the way.
 */
#include "megoldokulcs.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ertekeles.h"
#include "feladatgen.h"
#include "feladatvaz.h"
#include "pontozas.h"
#include "valasziro.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;

struct Eset {
  char const* nev;
  Profil profil;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(Eset const& e, std::ostream* os) { *os << e.nev; }

Profil Forma(NormalForma f, int nevDb) {
  Profil p;
  p.nevDb = nevDb;
  p.normalForma = f;
  return p;
}

// A nullopt states no wish about that property: TwoLost asks for two lost dependencies and leaves
// losslessness open.
Profil Felbontas(int db, std::optional<bool> vm, std::optional<bool> orzo,
                 std::optional<int> elveszett) {
  Profil p;
  p.nevDb = 6;
  p.felbontas = FelbontasProfil{db, vm, orzo, elveszett};
  return p;
}

Profil Nehez() {
  Profil p;
  p.kulcsDb = 3;
  p.folosBalNev = true;
  p.redundansFugges = true;
  return p;
}

Profil KetFedesNehezen() {
  Profil p;
  p.nevDb = 6;
  p.egyertelmuFedes = false;
  p.lepesLegalabb = 4;
  return p;
}

// The first four ask for a normal form and the next three for a decomposition, so both sides of
// the choice of questions are reached.
Eset const kEsetek[] = {
    {"SchemaInBcnf", Forma(NormalForma::kBCNF, 4)},
    {"SchemaIn3nf", Forma(NormalForma::k3NF, 5)},
    {"SchemaIn2nf", Forma(NormalForma::k2NF, 5)},
    {"SchemaIn1nf", Forma(NormalForma::k1NF, 6)},
    {"LossyDecomposition", Felbontas(2, false, std::nullopt, std::nullopt)},
    {"TwoLost", Felbontas(3, std::nullopt, false, 2)},
    {"LosslessAndPreserving", Felbontas(2, true, true, std::nullopt)},
    {"ThreeKeysExtraneousAndRedundant", Nehez()},
    {"TwoMinimalCoversFourSteps", KetFedesNehezen()},
};

class MegoldokulcsTest : public TestWithParam<Eset> {};

// For each seed: the key answers what the sheet asks and nothing else, as
// many keys and lost dependencies as the measure counts, and the grader
// gives it full marks, read back from its text as a student's answer.
TEST_P(MegoldokulcsTest, AnswersTheQuestionsWithFullMarks) {
  Profil const& p = GetParam().profil;
  for (std::uint64_t mag = 1; mag <= 20; ++mag) {
    SCOPED_TRACE("seed " + std::to_string(mag));
    Generalas const g = FeladatotGeneral(p, mag);
    // Stops the case at the first seed without an exercise, since everything below dereferences
    // it.
    ASSERT_TRUE(g.feladat) << g.ok;
    VazNezet const nezet(g.feladat->vaz);
    bool const felbontasVan = !g.feladat->vaz.felbontas.empty();
    KulcsEredmeny const k =
        MegoldokulcsKeszit(nezet.F(), g.feladat->mert, felbontasVan);
    LapKerdesek const& q = k.kerdesek;
    EXPECT_TRUE(q.kulcsok && q.fedes && q.normalForma);
    EXPECT_EQ(q.vesztesegmentes, felbontasVan);
    EXPECT_EQ(q.elveszett, k.kulcs.elveszett.has_value());
    EXPECT_EQ(q.szintezis, k.kulcs.harmadik.has_value());
    EXPECT_EQ(q.bcnf, k.kulcs.bcnf.has_value());
    // A 3NF schema without a decomposition is asked for the synthesis; one in BCNF, or any with a
    // decomposition, is not.
    EXPECT_EQ(q.szintezis, !felbontasVan && g.feladat->mert.normalForma !=
                                                NormalForma::kBCNF);
    ASSERT_TRUE(k.kulcs.kulcsok);
    EXPECT_EQ(static_cast<int>(k.kulcs.kulcsok->size()),
              g.feladat->mert.kulcsDb);
    if (felbontasVan) {
      EXPECT_EQ(static_cast<int>(k.kulcs.elveszett->size()),
                g.feladat->mert.felbontas->elveszettDb);
    }
    ValaszEredmeny const v =
        ValasztOlvas(ValasztIr(k.kulcs), g.feladat->vaz.nevek);
    ASSERT_TRUE(v.valasz) << v.hiba.uzenet;
    // Grades the answer read back, not k.kulcs itself, so anything lost in writing or reading
    // costs points too.
    Ertekeles const e =
        Ertekel(ErtekelesFeladat{nezet.F(), {}}, *v.valasz, AlapPontozas());
    // Without this, a grader that counted nothing would pass the next check with 0 out of 0.
    EXPECT_GT(e.maxPont, 0);
    EXPECT_EQ(e.pont, e.maxPont) << ValasztIr(k.kulcs);
  }
}

// Nine profiles with 20 seeds each make 180 exercises.
INSTANTIATE_TEST_SUITE_P(Profiles, MegoldokulcsTest, ValuesIn(kEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

}  // namespace
