/*
 * Checks the JSON export by parsing it back and comparing its fields with the sheets it was
 * written from. The expected texts come from LapSzovege and KulcsSzovege in the same language, so
 * the field names and their mapping are tested here, not the wording.
 */
#include "feladatjson.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "feladatlap.h"

namespace {

using Json = nlohmann::json;

TEST(FeladatJsonTest, EveryExerciseWithItsTextsAndProfile) {
  Profil p;
  p.nevDb = 5;
  p.felbontas = FelbontasProfil{2, false, std::nullopt, std::nullopt};
  Feladatlapok const f = FeladatlapokatKeszit(p, 11, 2);
  ASSERT_EQ(f.lapok.size(), 2U);
  std::ostringstream ki;
  FeladatJsontIr(ki, f.lapok, 11, Nyelv::kAngol);
  Json const j = Json::parse(ki.str());
  ASSERT_EQ(j.at("exercises").size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    Json const& e = j["exercises"][i];
    Feladatlap const& l = f.lapok[i];
    EXPECT_EQ(e.at("seed"), 11);
    // The variant counts from 1, while the seed is the one given for the whole batch.
    EXPECT_EQ(e.at("variant"), i + 1);
    EXPECT_EQ(e.at("text"),
              LapSzovege(l, static_cast<int>(i) + 1, Nyelv::kAngol));
    EXPECT_EQ(e.at("notation"), l.jeloles);
    EXPECT_EQ(e.at("problem"), l.olvasat.fajl);
    EXPECT_EQ(e.at("answer"), KulcsSzovege(l, Nyelv::kAngol));
    Json const& m = e.at("profile");
    EXPECT_EQ(m.at("names"), 5);
    EXPECT_EQ(m.at("components"), 2);
    // The profile asked for a lossy split, so a plain false is expected, distinct from the null of
    // an absent decomposition.
    EXPECT_EQ(m.at("lossless"), false);
    EXPECT_EQ(m.at("keys"), *l.generalt.mert.kulcsDb);
    EXPECT_EQ(m.at("dependencies"), l.generalt.mert.fuggosegDb);
    EXPECT_EQ(m.at("lost"), l.generalt.mert.felbontas->elveszettDb);
    EXPECT_EQ(m.at("preserving"), l.generalt.mert.felbontas->fuggosegorzo);
    // The profile leaves these open, so only their JSON types are checked.
    EXPECT_TRUE(m.at("normal_form").is_string());
    EXPECT_TRUE(m.at("unique_cover").is_boolean());
    EXPECT_TRUE(m.at("extraneous").is_boolean());
    EXPECT_TRUE(m.at("redundant").is_boolean());
    EXPECT_TRUE(m.at("steps").is_number());
  }
}

// Without a decomposition its fields are null.
TEST(FeladatJsonTest, NoDecompositionNoItsFields) {
  Profil p;
  p.nevDb = 3;
  Feladatlapok const f = FeladatlapokatKeszit(p, 1, 1);
  ASSERT_EQ(f.lapok.size(), 1U);
  std::ostringstream ki;
  FeladatJsontIr(ki, f.lapok, 1, Nyelv::kMagyar);
  Json const m = Json::parse(ki.str())["exercises"][0]["profile"];
  // at() throws on a missing key, so the fields must be present and hold null, not be left out.
  for (char const* mezo : {"components", "lossless", "preserving", "lost"})
    EXPECT_TRUE(m.at(mezo).is_null()) << mezo;
}

}  // namespace
