/*
 * Follows generated exercises through the whole chain: FeladatlapokatKeszit makes the sheets, the
 * notation is read back as a problem, and the answer key is graded like a student's answer. If
 * generator, notation, key and grader disagree anywhere, the text differs or points are lost.
 * Other tests cover repeatability by seed, the order of the parts in each output format, and the
 * two ways of getting no sheets.
 */
#include "feladatlap.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "elemzo.h"
#include "ertekeles.h"
#include "feladat.h"
#include "feladatvaz.h"
#include "pontozas.h"

namespace {

// Asking for a split that does not preserve the dependencies means at least one is lost, so the
// key has something to list there. Losslessness is left open.
Profil Felbontassal() {
  Profil p;
  p.nevDb = 5;
  p.felbontas = FelbontasProfil{2, std::nullopt, false, std::nullopt};
  return p;
}

Profil Masodik() {
  Profil p;
  p.nevDb = 5;
  p.normalForma = NormalForma::k2NF;
  return p;
}

std::string Egeszben(std::vector<Feladatlap> const& lapok, Nyelv nyelv,
                     LapForma forma) {
  std::ostringstream ki;
  FeladatlapokatIr(ki, lapok, nyelv, forma);
  return ki.str();
}

// The sheet's notation reads back as the generated problem, and the key,
// read in the sheet's names, earns full marks on the problem the grader
// reads from the sheet: for the variants of a few seeds of two profiles.
TEST(FeladatlapTest, SheetReadsBackAndItsKeyEarnsFullMarks) {
  for (Profil const& p : {Felbontassal(), Masodik()}) {
    for (std::uint64_t mag = 1; mag <= 4; ++mag) {
      Feladatlapok const f = FeladatlapokatKeszit(p, mag, 3);
      ASSERT_EQ(f.lapok.size(), 3U) << f.ok;
      for (Feladatlap const& l : f.lapok) {
        EXPECT_EQ(l.olvasat.fajl, BemenetSzoveg(l.generalt.vaz)) << l.jeloles;
        std::istringstream be(l.olvasat.fajl);
        Elemzo const elemzo(be);
        // The schema is passed as the preferred order, so the ids follow the sheet's declaration
        // and not the order of first appearance.
        Feladat const feladat(elemzo.Felbontas(), elemzo.Fuggosegek(), nullptr,
                              nullptr, &l.olvasat.sema);
        ValaszEredmeny const v =
            ValasztOlvas(KulcsSzovege(l, Nyelv::kMagyar), l.olvasat.sema);
        // Stops before v.valasz is dereferenced and shows the reader's message if the key cannot
        // be parsed.
        ASSERT_TRUE(v.valasz) << v.hiba.uzenet;
        Ertekeles const e =
            Ertekel(ErtekelesFeladat{feladat, l.olvasat.komponensNevek},
                    *v.valasz, AlapPontozas());
        EXPECT_EQ(e.pont, e.maxPont) << l.jeloles;
      }
    }
  }
}

TEST(FeladatlapTest, TheSameSeedTheSameBytesAnotherSeedAnother) {
  std::string const a = Egeszben(FeladatlapokatKeszit(Masodik(), 7, 2).lapok,
                                 Nyelv::kAngol, LapForma::kSzoveg);
  EXPECT_EQ(a, Egeszben(FeladatlapokatKeszit(Masodik(), 7, 2).lapok,
                        Nyelv::kAngol, LapForma::kSzoveg));
  EXPECT_NE(a, Egeszben(FeladatlapokatKeszit(Masodik(), 8, 2).lapok,
                        Nyelv::kAngol, LapForma::kSzoveg));
}

// The whole is each sheet, its key and its report in order, in every
// format.
TEST(FeladatlapTest, EachSheetThenItsKeyThenItsReport) {
  std::vector<Feladatlap> const lapok =
      FeladatlapokatKeszit(Felbontassal(), 3, 2).lapok;
  ASSERT_EQ(lapok.size(), 2U);
  for (LapForma forma :
       {LapForma::kSzoveg, LapForma::kMarkdown, LapForma::kLatex}) {
    std::string const s = Egeszben(lapok, Nyelv::kAngol, forma);
    // Each search starts where the previous part was found, so the parts must come in order, sheet
    // by sheet.
    std::size_t hol = 0;
    for (std::size_t i = 0; i < lapok.size(); ++i) {
      std::string const jelentes =
          MegoldasSzovege(lapok[i], Nyelv::kAngol, forma);
      // LaTeX's opening comment is written once, before the first sheet.
      std::string const torzs = jelentes.substr(jelentes.find("\n\n") + 2);
      std::size_t const lap = s.find(forma == LapForma::kSzoveg
                                         ? "Exercise " + std::to_string(i + 1)
                                         : "Exercise " + std::to_string(i + 1),
                                     hol);
      // A failed search gives npos, and searching on from npos finds nothing, so the asserts can
      // wait until all three positions are known.
      std::size_t const kulcs = s.find("Answer key", lap);
      std::size_t const megoldas =
          s.find(forma == LapForma::kLatex ? torzs : jelentes, kulcs);
      ASSERT_NE(lap, std::string::npos);
      ASSERT_NE(kulcs, std::string::npos);
      ASSERT_NE(megoldas, std::string::npos) << static_cast<int>(forma);
      hol = megoldas;
    }
  }
  std::string const szoveg = Egeszben(lapok, Nyelv::kAngol, LapForma::kSzoveg);
  // rfind with position 0 matches only at the start, so nothing may precede the first sheet.
  EXPECT_EQ(szoveg.rfind(LapSzovege(lapok[0], 1, Nyelv::kAngol), 0), 0U);
}

TEST(FeladatlapTest, ImpossibleProfileAndBudgetRunOut) {
  Profil p;
  p.nevDb = 2;
  // With nonempty key parts, breaking 2NF takes a key of two names and a third name outside every
  // key, so two names are too few.
  p.normalForma = NormalForma::k1NF;
  Feladatlapok const lehetetlen = FeladatlapokatKeszit(p, 1, 1);
  EXPECT_TRUE(lehetetlen.lehetetlen);
  EXPECT_FALSE(lehetetlen.ok.empty());
  EXPECT_TRUE(lehetetlen.lapok.empty());

  GeneralasKeret keret;
  keret.probak = 50;
  Profil ritka;
  ritka.nevDb = 3;
  ritka.kulcsDb = 3;
  // Three keys on three names are either the single names or the pairs. Both put every name in a
  // key, which gives at least 3NF, so the 50 tries run out; the result must report that and not
  // lehetetlen.
  ritka.normalForma = NormalForma::k2NF;
  Feladatlapok const kifogyott = FeladatlapokatKeszit(ritka, 1, 1, keret);
  EXPECT_FALSE(kifogyott.lehetetlen);
  EXPECT_FALSE(kifogyott.ok.empty());
  EXPECT_TRUE(kifogyott.lapok.empty());
}

}  // namespace
