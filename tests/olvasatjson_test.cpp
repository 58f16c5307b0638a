#include "olvasatjson.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "jeloles.h"
#include "szovegiro.h"

namespace {

using nlohmann::json;

// Every member from what the reading holds, the ones it leaves empty as
// null or empty lists.
TEST(OlvasatJsonTest, EveryMemberFromTheReading) {
  JelolesOlvasat o;
  o.fajl = "A,B\nB,C\n\nA->C\nD->\n";
  o.komponensek = {{"A", "B"}, {"B", "C"}};
  o.ab = AbOlvasat::kBetunkent;
  o.ketes = true;
  o.ketesFutam = "AB";
  o.ketesSorok = {3, 5};
  o.sema = {"A", "B", "C", "D"};
  o.semaNev = "R";
  o.fedetlen = {"D"};
  o.komponensNevek = {"Főnök\"ök", ""};
  o.csakFuggosegben = {{"E", 4}};
  json const j = json::parse(OlvasatJson(o, OlvasatSzovege(o, Nyelv::kAngol)));
  EXPECT_EQ(j, json::parse(R"({
    "as_file": "A,B\nB,C\n\nA->C\nD->\n", "reading": "letters",
    "ambiguous": "AB", "ambiguous_lines": [3, 5],
    "schema": ["A", "B", "C", "D"], "schema_name": "R",
    "schema_is_component": false, "uncovered": ["D"],
    "component_names": ["Főnök\"ök", null],
    "only_in_dependencies": [{"name": "E", "line": 4}],
    "description": )" + json(OlvasatSzovege(o, Nyelv::kAngol)).dump() +
                           "}"));
  EXPECT_EQ(json::parse(OlvasatJson(
                o, OlvasatSzovege(o, Nyelv::kMagyar)))["description"],
            OlvasatSzovege(o, Nyelv::kMagyar));
  // One line, as the report's JSON carries it.
  EXPECT_EQ(OlvasatJson(o, OlvasatSzovege(o, Nyelv::kAngol)).find('\n'),
            std::string::npos);
}

TEST(OlvasatJsonTest, WhatTheReadingLeavesOut) {
  JelolesOlvasat o;
  o.fajl = "A\n\n";
  o.komponensek = {{"A"}};
  o.semaEgesz = true;
  json const j = json::parse(OlvasatJson(o, OlvasatSzovege(o, Nyelv::kMagyar)));
  EXPECT_EQ(j["reading"], "none");
  EXPECT_EQ(j["ambiguous"], nullptr);
  EXPECT_EQ(j["ambiguous_lines"], json::array());
  EXPECT_EQ(j["schema"], json::array());
  EXPECT_EQ(j["schema_name"], nullptr);
  EXPECT_EQ(j["schema_is_component"], true);
  EXPECT_EQ(j["component_names"], json::parse("[null]"));
  EXPECT_EQ(j["only_in_dependencies"], json::array());
}

// An exercise read for real: the translation and the schema as the reader
// found them.
TEST(OlvasatJsonTest, AnExerciseAsRead) {
  JelolesEredmeny const e =
      JelolestOlvas("R(A, B, C, D)\nρ = {R1(A, B), R2(B, C)}\nF = {A → B}\n");
  ASSERT_TRUE(e.olvasat);
  json const j = json::parse(
      OlvasatJson(*e.olvasat, OlvasatSzovege(*e.olvasat, Nyelv::kMagyar)));
  EXPECT_EQ(j["as_file"], e.olvasat->fajl);
  EXPECT_EQ(j["schema"], json::parse(R"(["A", "B", "C", "D"])"));
  EXPECT_EQ(j["uncovered"], json::parse(R"(["D"])"));
  // One per component: its name, or null while the reader gives none.
  ASSERT_EQ(j["component_names"].size(), 2u);
  for (int r = 0; r < 2; ++r) {
    json const& n = j["component_names"][r];
    EXPECT_TRUE(n.is_null() || n == "R" + std::to_string(r + 1)) << n;
  }
}

}  // namespace
