/*
 * Runs small decomposition problems through Elemzo and JelentesKeszit into a JsonIro that writes
 * to a string stream, then parses that text back and compares its fields. A problem is one line of
 * names per component, an empty line, then one dependency per line. JsonSzovege and Json cover the
 * plain requests; tests that need a VizsgaKeret or names build the streams, the writer and the
 * request themselves. The format goes in twice, once to the writer and once as flags in the
 * request, so both have to change together. Each document gets fresh streams, and the tests share
 * nothing but constant input.
 */
#include "jsoniro.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "elemzo.h"
#include "jelentes.h"
#include "kodolas.h"
#include "segito.h"

namespace {

using nlohmann::json;

std::string JsonSzovege(std::string const& bemenet, bool csakElveszett,
                        JsonValtozat v = {1, false}) {
  std::istringstream be(bemenet);
  std::ostringstream ki;
  JsonIro iro(ki, std::nullopt, v);
  // The two flags follow from the version: {1, false} gives {false, true}, the steps alone; {2,
  // false} gives {true, false}, the derivations alone; {2, true} gives both, the steps then
  // appearing as "trace".
  JelentesKeszit(Elemzo(be), csakElveszett, iro, {},
                 {v.format >= 2, v.format == 1 || v.nyom, {}, {}});
  return ki.str();
}

// Format 1 only, through the default version. json::parse throws on malformed text, so broken
// output fails the test before any field is compared.
json Json(std::string const& bemenet, bool csakElveszett = false) {
  return json::parse(JsonSzovege(bemenet, csakElveszett));
}

TEST(JsonIroTest, FieldsInTheirDocumentedOrder) {
  // ordered_json keeps the keys as written; plain json sorts them, which would hide a change of
  // order.
  auto const j = nlohmann::ordered_json::parse(
      JsonSzovege("A,B\nA,C\n\nA->B\nB->C\n", false));
  std::vector<std::string> kulcsok;
  for (auto const& elem : j.items()) kulcsok.push_back(elem.key());
  EXPECT_EQ(kulcsok, (std::vector<std::string>{
                         "format", "preserved", "verdict", "encoding",
                         "components", "dependencies", "lost", "suggestion",
                         "suggestion_checked", "lossless", "lossless_row",
                         "uncovered", "tableau", "two_component_reason"}));
}

TEST(JsonIroTest, LossyWithItsTableauAndCounts) {
  // E stands in no component, so it is uncovered and its column holds no "a". All three rows agree
  // on A, so A->E makes their E cells equal, b1. The B cells a, b2 and b3 differ, so B->C changes
  // nothing. Each row ends with two "a" cells, hence the counts 2, 2, 2.
  json const j = Json("A,B\nA,C\nA,D\n\nA->E\nB->C\n");
  EXPECT_EQ(j["lossless"], false);
  EXPECT_TRUE(j["lossless_row"].is_null());
  EXPECT_EQ(j["uncovered"], json::parse(R"(["E"])"));
  EXPECT_EQ(j["tableau"], json::parse(R"([["a", "a", "b1", "b1", "b1"],
    ["a", "b2", "a", "b2", "b1"], ["a", "b3", "b3", "a", "b1"]])"));
  EXPECT_EQ(j["a_counts"], json::parse("[2, 2, 2]"));
  // The reason through the intersection exists for exactly two components, and here there are
  // three.
  EXPECT_FALSE(j.contains("two_component_reason"));
}

TEST(JsonIroTest, LosslessWithTheTwoComponentReason) {
  // A->B puts an "a" in row 2 under B, then B->C puts one in row 1 under C. Both rows are then
  // full of "a", and the first is reported. The closure of the shared A likewise holds both
  // components, and "determines" names 1.
  json const j = Json("A,B\nA,C\n\nA->B\nB->C\n", true);
  EXPECT_EQ(j["lossless"], true);
  EXPECT_EQ(j["lossless_row"], 1);
  EXPECT_FALSE(j.contains("a_counts"));
  EXPECT_EQ(j["two_component_reason"], json::parse(R"({"intersection": ["A"],
    "closure": ["A", "B", "C"], "determines": 1})"));
}

// Beyond 30 rows or columns the tableau is null; the counts stay.
TEST(JsonIroTest, NoTableauBeyondTheLimit) {
  std::string s;
  // 31 one-name components make 31 rows and 31 columns, one past the limit. The newline added
  // below closes the component section; there are no dependencies.
  for (int i = 0; i < 31; ++i) s += "a" + std::to_string(i) + "\n";
  json const j = Json(s + "\n");
  EXPECT_TRUE(j["tableau"].is_null());
  EXPECT_EQ(j["a_counts"].size(), 31U);
}

TEST(JsonIroTest, LostDependencyWithEveryField) {
  json const j = Json("A,B\nA,C\n\nA->B\nB->C\n");
  EXPECT_EQ(j["format"], 1);
  EXPECT_EQ(j["preserved"], false);
  EXPECT_EQ(j["verdict"], "nem f\u00fcgg\u0151s\u00e9g\u0151rz\u0151");
  EXPECT_EQ(j["encoding"], "utf-8");
  EXPECT_EQ(j["components"][1],
            json::parse(R"({"index": 2, "line": 2, "names": ["A", "C"]})"));
  EXPECT_EQ(j["dependencies"][0], json::parse(R"({"index": 1, "line": 4,
    "left": ["A"], "right": ["B"], "preserved": true, "how": "component",
    "component": 1})"));
  // From B neither component adds a name: R1 gives back only B, and R2 does not contain B. So
  // "steps" is empty but present, and z stays at the left side.
  EXPECT_EQ(j["dependencies"][1], json::parse(R"({"index": 2, "line": 5,
    "left": ["B"], "right": ["C"], "preserved": false, "how": "steps",
    "steps": [], "z": ["B"], "missing": ["C"]})"));
  EXPECT_EQ(j["lost"], 1);
  EXPECT_EQ(j["suggestion"],
            json::parse(R"([{"names": ["B", "C"], "for": [2]}])"));
  EXPECT_EQ(j["suggestion_checked"], true);
}

TEST(JsonIroTest, StepsAndTrivial) {
  json const j = Json("A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\nA->\n");
  EXPECT_EQ(j["preserved"], true);
  EXPECT_EQ(j["verdict"], "f\u00fcgg\u0151s\u00e9g\u0151rz\u0151");
  // D reaches only component 3 at first, which adds C; C then lets component 2 add B, and B lets
  // component 1 add A. The steps therefore run against the order of the components.
  EXPECT_EQ(j["dependencies"][3]["steps"], json::parse(R"([
    {"component": 3, "added": ["C"]}, {"component": 2, "added": ["B"]},
    {"component": 1, "added": ["A"]}])"));
  EXPECT_FALSE(j["dependencies"][3].contains("z"));
  EXPECT_EQ(j["dependencies"][4]["how"], "trivial");
  EXPECT_EQ(j["dependencies"][4]["right"], json::array());
  // With nothing lost the suggestion is an empty array, not null.
  EXPECT_EQ(j["suggestion"], json::array());
}

// The textbook decomposition whose sweeps take a step that plays no part,
// with a dependency it loses.
constexpr char kTankonyvi[] =
    "A,B,G\nA,B,E\nA,B,C\nB,D\n\nA,B->C,D\nB->D\nD,E->B\nD,E,G->A,B\n"
    "A,C->D,E\n";

TEST(JsonIroTest, Format2GivesDerivationsAndCounterexamples) {
  json const j = json::parse(JsonSzovege(kTankonyvi, false, {2, false}));
  EXPECT_EQ(j["format"], 2);
  json const& megtartott = j["dependencies"][0];
  // Going through the components in order, R2 would add E first, since A,B gives C and A,C gives
  // E. Neither C nor D needs E, so the derivation leaves that step out and E is missing from each
  // z as well.
  EXPECT_EQ(megtartott["derivation"], json::parse(R"([
    {"component": 3, "added": ["C"], "from": ["A", "B"], "by": [1],
     "z": ["A", "B", "C"]},
    {"component": 4, "added": ["D"], "from": ["B"], "by": [2],
     "z": ["A", "B", "C", "D"]}])"));
  EXPECT_FALSE(megtartott.contains("steps"));
  EXPECT_FALSE(megtartott.contains("trace"));
  // D,E->B is lost: R2 holds only E of its left side and R4 only D, and neither yields more. The
  // names reached, E and D, are the equal side of the counterexample; the other four differ.
  json const& elveszett = j["dependencies"][2];
  std::vector<std::string> kulcsok;
  // The element is copied out of the temporary document; a reference bound here would dangle after
  // this statement. It is parsed as ordered_json because the key order is under test.
  auto const sorban = nlohmann::ordered_json::parse(
      JsonSzovege(kTankonyvi, false, {2, false}))["dependencies"][2];
  for (auto const& elem : sorban.items()) kulcsok.push_back(elem.key());
  EXPECT_EQ(kulcsok, (std::vector<std::string>{"index", "line", "left", "right",
                                               "preserved", "how", "z",
                                               "missing", "counterexample"}));
  // Every name on one side, each side in the order of first appearance.
  EXPECT_EQ(elveszett["counterexample"], json::parse(R"({
    "equal": ["E", "D"], "different": ["A", "B", "G", "C"]})"));
  EXPECT_FALSE(j["dependencies"][1].contains("derivation"));  // in R4
}

// The exam's fields: per component after its names, the schema's at the
// end; names in the schema's order; nothing of it in format 1.
TEST(JsonIroTest, Format2GivesKeysCoversAndNormalForms) {
  std::istringstream be("A,B,C,D\nA,B,C\nC,D\n\nA,B->C\nC->D\nD->A\n");
  std::ostringstream ki;
  JsonIro iro(ki, std::nullopt, {2, false});
  JelentesKeszit(Elemzo(be), false, iro, {}, {true, false, VizsgaKeret{}, {}});
  json const j = json::parse(ki.str());
  EXPECT_EQ(j["schema"], json::parse(R"(["A", "B", "C", "D"])"));
  EXPECT_EQ(j["keys"], json::parse(R"({"keys": [["A", "B"], ["B", "C"],
    ["B", "D"]], "complete": true})"));
  // The names found in at least one key: the three keys together use all four.
  EXPECT_EQ(j["prime"], json::parse(R"(["A", "B", "C", "D"])"));
  EXPECT_EQ(j["minimal_cover"], json::parse(R"([
    {"left": ["A", "B"], "right": ["C"]}, {"left": ["C"], "right": ["D"]},
    {"left": ["D"], "right": ["A"]}])"));
  EXPECT_EQ(j["not_computed"], json::array());
  json const& r2 = j["components"][1];
  // C->A is in no input line; it follows from C->D and D->A, through D, which R2 lacks. A
  // component's cover thus comes from the closure over the whole schema, not from the dependencies
  // that fit inside it.
  EXPECT_EQ(r2["cover"], json::parse(R"([{"left": ["C"], "right": ["A"]},
    {"left": ["A", "B"], "right": ["C"]}])"));
  // C alone does not determine B, so C->A breaks BCNF, but A belongs to the key A,B, so 3NF holds.
  EXPECT_EQ(r2["normal_form"], "3NF");
  EXPECT_EQ(r2["violation"], json::parse(R"({"left": ["C"], "right": ["A"],
    "breaks": "BCNF"})"));
  EXPECT_EQ(r2["contained_in"], 1);
  EXPECT_EQ(j["components"][0]["contained_in"], nullptr);
  EXPECT_EQ(j["components"][2]["violation"], nullptr);
  EXPECT_EQ(j["components"][2]["normal_form"], "BCNF");
}

// Out of budget: null where nothing was found, and each piece listed with
// its reason.
TEST(JsonIroTest, WhatWasNotComputedIsListed) {
  std::istringstream be(KorlatosBemenet());
  std::ostringstream ki;
  JsonIro iro(ki, std::nullopt, {2, false});
  JelentesKeszit(Elemzo(be), false, iro, {}, {true, false, VizsgaKeret{1}, {}});
  json const j = json::parse(ki.str());
  EXPECT_EQ(j["minimal_cover"], nullptr);
  EXPECT_EQ(j["components"][1]["cover"], nullptr);
  // Fatal on purpose: on an empty list the loop would check nothing, and the reads of the first
  // entry below would be invalid.
  ASSERT_FALSE(j["not_computed"].empty());
  for (json const& k : j["not_computed"]) {
    // The schema's cover has a budget of its own, 64 times the others',
    // and so has R1's, which is the whole schema.
    bool const uFedes = k["what"] == "minimal_cover" ||
                        (k["what"] == "cover" && k["component"] == 1);
    // With a budget of 1 the larger one is 64 * 1, hence the two texts.
    EXPECT_EQ(k["reason"], uFedes ? "the budget of 64 steps ran out"
                                  : "the budget of 1 steps ran out")
        << k;
    EXPECT_TRUE(k["what"] == "keys" || k["what"] == "prime" ||
                k["what"] == "minimal_cover" || k["what"] == "cover" ||
                k["what"] == "normal_form")
        << k;
  }
  EXPECT_EQ(j["not_computed"][0]["what"], "keys");
  EXPECT_FALSE(j["not_computed"][0].contains("component"));
}

// The repairs: each proposal with its checks, and on a budget too small,
// null with an entry naming what it was part of.
TEST(JsonIroTest, Format2GivesTheRepairs) {
  std::string const bemenet =
      "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n";
  auto const dokumentum = [&](std::uint64_t keret) {
    std::istringstream be(bemenet);
    std::ostringstream ki;
    JsonIro iro(ki, std::nullopt, {2, false});
    JelentesKeszit(Elemzo(be), false, iro, {},
                   {true, false, VizsgaKeret{keret}, {}});
    return json::parse(ki.str());
  };
  // The default budget is passed explicitly, so both documents come from the same lambda and
  // differ only in the budget.
  json const j = dokumentum(VizsgaKeret{}.munka);
  EXPECT_EQ(j["repair_needed"], true);
  EXPECT_EQ(j["suggestion"][0]["normal_form"], "3NF");
  EXPECT_EQ(j["suggestion_key"], nullptr);
  // Zip->City lies inside the component made for City,Street->Zip, so one component is enough. It
  // contains the key City,Street, so no key component is added.
  EXPECT_EQ(j["synthesis_3nf"], json::parse(R"({
    "components": [["Street", "Zip", "City"]], "component_names": ["S1"],
    "lossless": true,
    "preserving": true, "normal_forms": ["3NF"], "lost": [],
    "key_component": null, "lost_derivations": []})"));
  // Zip->City breaks BCNF because Zip does not determine Street. The split gives Zip,City and
  // Street,Zip, and no part holds both City and Street, so dependency 1 is lost with Zip missing.
  EXPECT_EQ(j["bcnf_decomposition"], json::parse(R"({
    "components": [["Zip", "City"], ["Street", "Zip"]],
    "component_names": ["B1", "B2"], "lossless": true,
    "preserving": false, "normal_forms": ["BCNF", "BCNF"], "lost": [1],
    "lost_derivations": [{"index": 1, "z": ["City", "Street"],
                          "missing": ["Zip"]}]})"));
  EXPECT_EQ(j["not_computed"], json::array());

  json const k = dokumentum(1);
  EXPECT_EQ(k["suggestion"][0]["normal_form"], nullptr);
  EXPECT_EQ(k["synthesis_3nf"], nullptr);
  // Past the textbook's budget, the polynomial split.
  EXPECT_EQ(k["bcnf_decomposition"]["components"],
            json::parse(R"([["Zip", "City"], ["Street", "Zip"]])"));
  EXPECT_EQ(k["decomposition_2nf"], nullptr);
  // "exists" is null rather than false: the search ran out of steps before it had an answer.
  EXPECT_EQ(k["preserving_bcnf"], json::parse(R"({"exists": null,
    "components": null, "found_as": null})"));
  json const& nc = k["not_computed"];
  // Compares the last four entries, in order. The BCNF decomposition is not among them, since the
  // fallback split did produce a result.
  json const vege(nc.end() - 4, nc.end());
  EXPECT_EQ(vege, json::parse(R"([
    {"what": "normal_form", "of": "suggestion", "component": 1,
     "reason": "the budget of 1 steps ran out"},
    {"what": "synthesis_3nf", "reason": "the budget of 1 steps ran out"},
    {"what": "decomposition_2nf", "reason": "the budget of 1 steps ran out"},
    {"what": "preserving_bcnf",
     "reason": "the budget of 1 steps ran out"}])"));
}

// The document on an exercise's own names and order (format 2): each
// component's name, or null; the proposals' names as the text numbers them,
// primed where the exercise took one; the schema and every list in the
// declared order. Format 1 has no names.
TEST(JsonIroTest, Format2NamesTheComponentsAsTheTextDoes) {
  auto const dokumentum = [](std::string const& bemenet, int format,
                             Megnevezes const& m) {
    std::istringstream be(bemenet);
    std::ostringstream ki;
    JsonIro iro(ki, std::nullopt, {format, false});
    // The exam budget is set only from format 2 on; a format 1 request leaves it empty.
    JelentesKeres k{format >= 2, format == 1, {}, m};
    if (format >= 2) k.vizsga = VizsgaKeret{};
    JelentesKeszit(Elemzo(be), false, iro, {}, k);
    return json::parse(ki.str());
  };
  std::string const tankonyvi = "A,B\nB,C,D\n\nA,B->C\nC->D\nD->B\n";
  // First the declared order of the names, then one name per component, where an empty string
  // means unnamed and comes out as null.
  Megnevezes const m{{"D", "C", "B", "A"}, {"", "S1"}};
  json const j = dokumentum(tankonyvi, 2, m);
  EXPECT_EQ(j["components"][0]["name"], nullptr);
  EXPECT_EQ(j["components"][1]["name"], "S1");
  EXPECT_EQ(j["suggestion"][0]["name"], "R3");
  // The exercise already uses S1, so the whole S series is primed, not just the clashing name. The
  // B series is free and stays as it is.
  EXPECT_EQ(j["synthesis_3nf"]["component_names"],
            json::parse(R"(["S'1", "S'2", "S'3"])"));
  EXPECT_EQ(j["synthesis_3nf"]["components"][0],
            json::parse(R"(["C", "B", "A"])"));
  EXPECT_EQ(j["bcnf_decomposition"]["component_names"],
            json::parse(R"(["B1", "B2", "B3"])"));
  EXPECT_EQ(j["schema"], json::parse(R"(["D", "C", "B", "A"])"));
  EXPECT_EQ(j["dependencies"][0]["counterexample"],
            json::parse(R"({"equal": ["B", "A"], "different": ["D", "C"]})"));
  // The key to add goes after the suggestions.
  json const kulcs = dokumentum("A,B\nC\n\nA->B\n", 2, {{}, {"R3", ""}});
  EXPECT_EQ(kulcs["components"][1]["name"], nullptr);
  // Two components and no suggestions make the key number 3, and as R3 is taken it becomes R'3.
  EXPECT_EQ(kulcs["suggestion_key"]["name"], "R'3");
  // Only the component names are passed, not the order, since an order could rearrange the lists
  // and spoil the comparison with the plain document.
  json const f1 = dokumentum(tankonyvi, 1, {{}, m.komponensek});
  EXPECT_FALSE(f1["components"][1].contains("name"));
  EXPECT_FALSE(f1["suggestion"][0].contains("name"));
  EXPECT_EQ(f1, json::parse(JsonSzovege(tankonyvi, false)))
      << "format 1 names nothing";
}

// Nothing to repair: the fields are there, null, and nothing is listed.
TEST(JsonIroTest, NoRepairNeededLeavesTheProposalsNull) {
  std::istringstream be("A,B\nB,C\n\nA->B\nB->C\n");
  std::ostringstream ki;
  JsonIro iro(ki, std::nullopt, {2, false});
  JelentesKeszit(Elemzo(be), false, iro, {}, {true, false, VizsgaKeret{}, {}});
  // The const matters: on a non-const json, operator[] inserts null for a missing key, and the
  // null checks below would pass for a field that was never written.
  json const j = json::parse(ki.str());
  EXPECT_EQ(j["repair_needed"], false);
  EXPECT_EQ(j["synthesis_3nf"], nullptr);
  EXPECT_EQ(j["bcnf_decomposition"], nullptr);
  EXPECT_EQ(j["not_computed"], json::array());
}

TEST(JsonIroTest, Format2TraceIsFormat1Steps) {
  json const f1 = Json(kTankonyvi);
  json const f2 = json::parse(JsonSzovege(kTankonyvi, false, {2, true}));
  for (std::size_t d = 0; d < f1["dependencies"].size(); ++d) {
    json const& regi = f1["dependencies"][d];
    json const& uj = f2["dependencies"][d];
    // A dependency that has no steps in format 1, such as B->D inside R4, must have no trace
    // either.
    EXPECT_EQ(uj.contains("trace"), regi.contains("steps")) << d;
    if (regi.contains("steps")) {
      EXPECT_EQ(uj["trace"], regi["steps"]) << d;
    }
  }
}

TEST(JsonIroTest, AwkwardNamesSurviveTheRoundTrip) {
  // The length is given because the text contains a zero byte; without it the string would end
  // after "s".
  std::string const furcsa = std::string("q\"b\\s\0n\x01\t\x1F ", 11);
  // The two commas enclose an empty name, which has to survive as "" and keep its place.
  json const j = Json(furcsa + ",,x\n\n" + furcsa + "->x\n");
  EXPECT_EQ(j["components"][0]["names"], json::array({furcsa, "", "x"}));
  EXPECT_EQ(j["dependencies"][0]["left"][0], furcsa);
}

TEST(JsonIroTest, Windows1250NamesConverted) {
  // 0xE1 followed by a plain letter is not valid UTF-8, so the bytes are read as windows-1250, and
  // the names come out in UTF-8.
  json const j = Json("v\xE1ros,ir\xE1ny\xEDt\xF3sz\xE1m\n\n");
  EXPECT_EQ(j["encoding"], "windows-1250");
  EXPECT_EQ(j["components"][0]["names"][1], "ir\u00e1ny\u00edt\u00f3sz\u00e1m");
}

TEST(JsonIroTest, LostOnlyListsTheLostOnes) {
  json const j = Json("A,B\nA,C\n\nA->B\nB->C\n", true);
  ASSERT_EQ(j["dependencies"].size(), 1u);
  // The index is the position in the input, not in the filtered list, so the only entry left still
  // says 2. The components are not filtered.
  EXPECT_EQ(j["dependencies"][0]["index"], 2);
  EXPECT_EQ(j["components"].size(), 2u);
}

}  // namespace
