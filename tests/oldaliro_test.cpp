#include "oldaliro.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "elemzo.h"
#include "jelentes.h"
#include "szovegiro.h"
#include "vizsga.h"

namespace {

using nlohmann::json;
using ::testing::TestWithParam;
using ::testing::Values;

// The page's document and the text report written beside it.
struct Oldal {
  json dokumentum;
  std::string szoveg;
};

// Without `rovidekkel`, from a report that has the sweeps' steps instead
// of short derivations.
Oldal OldalKeszit(std::string const& bemenet, Nyelv nyelv,
                  bool rovidekkel = true) {
  std::istringstream be(bemenet);
  std::ostringstream oldal;
  std::ostringstream szoveg;
  {
    OldalIro iro(oldal, szoveg, nyelv, std::nullopt);
    JelentesKeszit(Elemzo(be), false, iro, {},
                   {rovidekkel, !rovidekkel, {}, {}});
  }
  return {json::parse(oldal.str()), szoveg.str()};
}

// With keys, covers and normal forms within `keret`.
json VizsgaOldal(std::string const& bemenet, Nyelv nyelv,
                 VizsgaKeret keret = {}) {
  std::istringstream be(bemenet);
  std::ostringstream oldal;
  std::ostringstream szoveg;
  {
    OldalIro iro(oldal, szoveg, nyelv, std::nullopt);
    JelentesKeszit(Elemzo(be), false, iro, {}, {true, false, keret, {}});
  }
  return json::parse(oldal.str());
}

std::string Szoveg(std::string const& bemenet, Nyelv nyelv) {
  std::istringstream be(bemenet);
  std::ostringstream ki;
  SzovegIro iro(ki, nyelv, std::nullopt);
  JelentesKeszit(Elemzo(be), false, iro);
  return ki.str();
}

std::string const kElveszett = "A,B\nA,C\n\nA->B\nB->C\n";
std::string const kHarom = "A,B\nC,D\n\nB->C\nA,B->A\nB->D\nD->C\n";
std::string const kGyuru = "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n";

class SzovegMellettTest : public TestWithParam<std::string> {};

// The text report it writes on the way is SzovegIro's, byte for byte.
TEST_P(SzovegMellettTest, TextReportUnchanged) {
  for (Nyelv nyelv : {Nyelv::kMagyar, Nyelv::kAngol})
    EXPECT_EQ(OldalKeszit(GetParam(), nyelv).szoveg, Szoveg(GetParam(), nyelv));
}

INSTANTIATE_TEST_SUITE_P(Inputs, SzovegMellettTest,
                         Values(kElveszett, kHarom, kGyuru, "", "\nA->B\n",
                                "A\n\nA->\n->A\n",
                                "\x81,C\n\x83\n\nC->\x81\n"));

TEST(OldalIroTest, ThePiecesOfALostDependencyAndItsRepair) {
  json d = OldalKeszit(kElveszett, Nyelv::kMagyar).dokumentum;
  // The blocks and the picture's words have tests of their own.
  for (json& f : d["dependencies"]) {
    f.erase("blocks");
    f.erase("picture");
  }
  EXPECT_EQ(d["preserved"], false);
  EXPECT_EQ(d["verdict"], "nem függőségőrző");
  EXPECT_EQ(d["names"], json({"A", "B", "C"}));
  EXPECT_EQ(d["components"], json::parse("[[0, 1], [0, 2]]"));
  // The lost one first.
  EXPECT_EQ(d["dependencies"], json::parse(R"([
    {"index": 2, "line": 5, "preserved": false, "left": [1], "right": [2], "how": "steps", "text": "B -> C (5. sor): ELVESZETT\n       végső Z = {B}\n       hiányzik: C\n       ellenpélda: két sor, amely Z-n egyezik, máshol különbözik:\n             A  B  C\n         t1  1  1  1\n         t2  2  1  2\n       vetületeik a komponensekre:\n         R1 = {A, B}: t1 = (1, 1), t2 = (2, 1)\n         R2 = {A, C}: t1 = (1, 1), t2 = (2, 2)\n       A komponensekben tárolva ez a két sor semmit sem sért, amit a komponensek ellenőrizni tudnak, összekapcsolásuk mégis sérti ezt: B -> C.",
     "counterexample": {"equal": [1], "different": [0, 2]}, "missing": [2]},
    {"index": 1, "line": 4, "preserved": true, "left": [0], "right": [1], "how": "component", "component": 1, "text": "A -> B (4. sor): megmarad, az R1 komponensben"}
  ])"));
  EXPECT_EQ(d["more"], 0);
  EXPECT_EQ(d["summary"],
            "Összegzés: 2 komponens, 2 függőség, ebből 1 elveszett");
  EXPECT_EQ(d["repair"],
            "Javítás: vegye fel ezeket a komponenseket:\n"
            "  R3 = {B, C} (javított függőség: 2.)\n"
            "A javaslattal kiegészített felbontás függőségőrző (ellenőrizve).");
  EXPECT_EQ(d["uncovered"], json::array());
  EXPECT_EQ(d["lossless"], true);
  EXPECT_EQ(d["full_row"], 1);
  EXPECT_EQ(d["join"],
            "  az R1 sora csupa a lett\n"
            "  két komponens: R1 ∩ R2 = {A}, lezárása {A, B, C}, ami "
            "tartalmazza R1 \\ R2 = {B} halmazt");
  EXPECT_EQ(d["tableau"], json::parse(R"([["a", "a", "a"], ["a", "a", "a"]])"));
  EXPECT_EQ(d["lossy_extra_row"], false);
}

// Z grows B, then A, then D, out of the names' order (D, A, B, C, E): the
// counterexample's lists are in id order all the same.
TEST(OldalIroTest, ACounterexampleInIdOrder) {
  json const d =
      OldalKeszit("D,A\nA,B\nC,E\n\nB->A\nA->D\nB->C\n", Nyelv::kAngol)
          .dokumentum;
  ASSERT_EQ(d["names"], json({"D", "A", "B", "C", "E"}));
  json const& f = d["dependencies"][0];
  EXPECT_EQ(f["index"], 3);
  EXPECT_EQ(f["preserved"], false);
  EXPECT_EQ(f["left"], json({2}));
  EXPECT_EQ(f["right"], json({3}));
  EXPECT_EQ(f["counterexample"],
            json::parse(R"({"equal": [0, 1, 2], "different": [3, 4]})"));
  EXPECT_FALSE(f.contains("derivation"));
}

// Round the ring, each step adds the name the next one follows from,
// through the three dependencies that lead there.
TEST(OldalIroTest, AKeptDependencysDerivation) {
  json const d = OldalKeszit(kGyuru, Nyelv::kMagyar, true).dokumentum;
  json const& f = d["dependencies"][3];
  EXPECT_EQ(f["index"], 4);
  EXPECT_EQ(f["left"], json({3}));
  EXPECT_EQ(f["right"], json({0}));
  EXPECT_EQ(f["derivation"], json::parse(R"([
    {"component": 3, "added": [2], "from": [3], "by": [4, 1, 2], "z": [3, 2]},
    {"component": 2, "added": [1], "from": [2], "by": [3, 4, 1],
     "z": [3, 2, 1]},
    {"component": 1, "added": [0], "from": [1], "by": [2, 3, 4],
     "z": [3, 2, 1, 0]}
  ])"));
  EXPECT_FALSE(f.contains("counterexample"));
  // Kept in a component: no derivation to show.
  EXPECT_FALSE(d["dependencies"][0].contains("derivation"));
}

// A report made without derivations gives the page none either, rather
// than an empty one.
TEST(OldalIroTest, NoDerivationWhenTheReportHasNone) {
  json const d = OldalKeszit(kGyuru, Nyelv::kMagyar, false).dokumentum;
  for (json const& f : d["dependencies"])
    EXPECT_FALSE(f.contains("derivation")) << f["index"];
}

struct KepEset {
  char const* nev;
  std::string bemenet;
  Nyelv nyelv;
  int fuggoseg;     // its index, from 1
  char const* kep;  // its "picture", as JSON
};

class KepTest : public TestWithParam<KepEset> {};

// What the picture says of a dependency, in both languages: a derivation's
// Z grows from X in id order, a step's row names its component.
TEST_P(KepTest, WhatThePictureSays) {
  json const d = OldalKeszit(GetParam().bemenet, GetParam().nyelv).dokumentum;
  json const* kep = nullptr;
  for (json const& f : d["dependencies"])
    if (f["index"] == GetParam().fuggoseg) kep = &f["picture"];
  ASSERT_NE(kep, nullptr);
  EXPECT_EQ(*kep, json::parse(GetParam().kep));
}

INSTANTIATE_TEST_SUITE_P(
    Dependencies, KepTest,
    Values(KepEset{"StepsHu", kGyuru, Nyelv::kMagyar, 4, R"k({
          "caption": "Az ábrán: 4. D -> A (megőrzött)",
          "steps": ["0. lépés (3 közül): Z = X = {D}",
                    "1. lépés (3 közül): R3 hozzáad: C",
                    "2. lépés (3 közül): R2 hozzáad: B",
                    "3. lépés (3 közül): R1 hozzáad: A. Y ⊆ Z: kész."],
          "rows": ["R3 (1. lépés)", "R2 (2. lépés)", "R1 (3. lépés)"],
          "z": ["Z = {D}", "Z = {C, D}", "Z = {B, C, D}",
                "Z = {A, B, C, D}"]})k"},
           KepEset{"StepsEn", kGyuru, Nyelv::kAngol, 4, R"k({
          "caption": "In the picture: 4. D -> A (kept)",
          "steps": ["Step 0 of 3: Z = X = {D}", "Step 1 of 3: R3 adds C",
                    "Step 2 of 3: R2 adds B",
                    "Step 3 of 3: R1 adds A. Y ⊆ Z: done."],
          "rows": ["R3 (step 1)", "R2 (step 2)", "R1 (step 3)"],
          "z": ["Z = {D}", "Z = {C, D}", "Z = {B, C, D}",
                "Z = {A, B, C, D}"]})k"},
           KepEset{"InAComponentEn", kGyuru, Nyelv::kAngol, 1, R"k({
          "caption": "In the picture: 1. A -> B (kept)",
          "no_steps": "This takes no steps: R1 holds both sides."})k"},
           KepEset{"TrivialHu", kHarom, Nyelv::kMagyar, 2, R"k({
          "caption": "Az ábrán: 2. A, B -> A (megőrzött)",
          "no_steps": "Ehhez nem kell lépés: triviális, a jobb oldal a bal oldal része (Y ⊆ X)."})k"},
           KepEset{"LostHu", kElveszett, Nyelv::kMagyar, 2, R"k({
          "caption": "Az ábrán: 2. B -> C (ELVESZETT)",
          "final_z": "végső Z = {B}; hiányzik: C",
          "violates": "t1 és t2 az összekapcsolásban X-en megegyezik, Y-on nem, így az összekapcsolás sérti ezt: B -> C; a komponensek mindegyikében viszont rendben van a két sor."})k"},
           KepEset{"LostEn", kElveszett, Nyelv::kAngol, 2, R"k({
          "caption": "In the picture: 2. B -> C (LOST)",
          "final_z": "final Z = {B}; missing: C",
          "violates": "In the join t1 and t2 agree on X but not on Y, so the join violates B -> C, while in each component on its own the two rows are fine."})k"}),
    [](auto const& i) { return std::string(i.param.nev); });

// The sentences not about one dependency: the large input's with the
// input's counts, and the page's counts left to fill.
TEST(OldalIroTest, ThePicturesOwnWords) {
  json const hu = OldalKeszit(kElveszett, Nyelv::kMagyar).dokumentum["picture"];
  EXPECT_EQ(hu["none"], "Nincs függőség, amelyet az ábra mutathatna.");
  EXPECT_EQ(hu["large_first"],
            "A bemenet nagy (3 név, 2 komponens): az ábra csak az első {k} "
            "komponenst és az első {n} nevet mutatja.");
  EXPECT_EQ(hu["labels"]["final_z"], "végső Z");
  json const en = OldalKeszit(kElveszett, Nyelv::kAngol).dokumentum["picture"];
  EXPECT_EQ(en["large"],
            "The input is large (3 names, 2 components): the picture shows "
            "only the {k} components and {n} names this dependency involves.");
  EXPECT_EQ(en["labels"].size(), hu["labels"].size());
  for (auto const& felirat : en["labels"].items())
    EXPECT_TRUE(hu["labels"].contains(felirat.key())) << felirat.key();
}

struct ExtraSorEset {
  char const* nev;
  std::string bemenet;
  bool extraSor;
};

class ExtraSorTest : public TestWithParam<ExtraSorEset> {};

// The extra row is offered only with a relation to show it beside: lossy,
// and a tableau small enough to be given.
TEST_P(ExtraSorTest, OnlyWhenLossyWithATableau) {
  json const d = OldalKeszit(GetParam().bemenet, Nyelv::kMagyar).dokumentum;
  EXPECT_EQ(d["lossy_extra_row"], GetParam().extraSor);
}

std::string Egyenkent(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "a" + std::to_string(i) + "\n";
  return s + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, ExtraSorTest,
    Values(ExtraSorEset{"Lossy", kHarom, true},
           ExtraSorEset{"Lossless", kElveszett, false},
           ExtraSorEset{"NoComponents", "\nA->B\n", false},
           ExtraSorEset{"LossyAtTheTableausLimit", Egyenkent(kTabloHatar),
                        true},
           ExtraSorEset{"LossyPastTheTableausLimit", Egyenkent(kTabloHatar + 1),
                        false}),
    [](auto const& info) { return std::string(info.param.nev); });

// The textbook schema: keys {A, B}, {B, C}, {B, D}; R1 and R2 in 3NF
// only, R2 and R3 within R1. Names come as ids, into "names".
TEST(OldalIroTest, TheExamWithIds) {
  json const d =
      VizsgaOldal("A,B,C,D\nA,B,C\nC,D\n\nA,B->C\nC->D\nD->A\n", Nyelv::kAngol);
  ASSERT_EQ(d["names"], json({"A", "B", "C", "D"}));
  json const& v = d["exam"];
  EXPECT_EQ(v["schema"], json({0, 1, 2, 3}));
  EXPECT_EQ(
      v["keys"],
      json::parse(R"({"keys": [[0, 1], [1, 2], [1, 3]], "complete": true})"));
  EXPECT_EQ(v["prime"], json({0, 1, 2, 3}));
  EXPECT_EQ(v["minimal_cover"], json::parse(R"([{"left": [0, 1], "right": [2]},
    {"left": [2], "right": [3]}, {"left": [3], "right": [0]}])"));
  EXPECT_EQ(v["not_computed"], json::array());
  ASSERT_EQ(v["components"].size(), 3U);
  json const& r1 = v["components"][0];
  EXPECT_EQ(r1["index"], 1);
  EXPECT_EQ(r1["normal_form"], "3NF");
  EXPECT_EQ(r1["violation"],
            json::parse(R"({"left": [3], "right": [0], "breaks": "BCNF"})"));
  EXPECT_EQ(r1["contained_in"], nullptr);
  EXPECT_EQ(v["components"][1]["contained_in"], 1);
  EXPECT_EQ(v["components"][2]["keys"],
            json::parse(R"({"keys": [[2]], "complete": true})"));
  EXPECT_EQ(v["components"][2]["violation"], nullptr);
}

// The textbook trade-off: the synthesis keeps City, Street -> Zip in one
// 3NF component, BCNF splits on Zip -> City and loses it. The suggestion
// adds the lost dependency's names, with their form.
TEST(OldalIroTest, TheRepairsWithIds) {
  json const d = VizsgaOldal(
      "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n", Nyelv::kAngol);
  ASSERT_EQ(d["names"], json({"Street", "Zip", "City"}));
  json const& v = d["exam"];
  EXPECT_EQ(v["repair_needed"], true);
  EXPECT_EQ(v["suggestion"], json::parse(R"([
    {"name": "R3", "names": [2, 0, 1], "for": [1], "normal_form": "3NF"}])"));
  EXPECT_EQ(v["suggestion_checked"], true);
  EXPECT_EQ(v["suggestion_lossless"], true);
  EXPECT_EQ(v["suggestion_key"], nullptr);
  EXPECT_EQ(v["synthesis_3nf"], json::parse(R"({"components": [[0, 1, 2]],
    "component_names": ["S1"],
    "lossless": true, "preserving": true, "normal_forms": ["3NF"],
    "lost": [], "key_component": null, "lost_derivations": []})"));
  EXPECT_EQ(v["bcnf_decomposition"], json::parse(R"({
    "components": [[1, 2], [0, 1]], "component_names": ["B1", "B2"],
    "lossless": true, "preserving": false,
    "normal_forms": ["BCNF", "BCNF"], "lost": [1],
    "lost_derivations": [{"index": 1, "z": [2, 0], "missing": [1]}]})"));
  EXPECT_EQ(v["lost_sides"], json::parse(R"({"synthesis_3nf": [],
    "bcnf_decomposition": [{"index": 1, "left": [2, 0], "right": [1]}]})"));
}

// Lossy and nothing lost: no suggestion, the key of U to add instead,
// which makes it lossless; the synthesis appends that key as a component.
TEST(OldalIroTest, TheSuggestedKeyWhenNothingIsLost) {
  json const v = VizsgaOldal("A,B\nC,D\n\nA->B\n", Nyelv::kMagyar)["exam"];
  EXPECT_EQ(v["repair_needed"], true);
  EXPECT_EQ(v["suggestion"], json::array());
  EXPECT_EQ(v["suggestion_checked"], true);
  EXPECT_EQ(v["suggestion_lossless"], false);
  EXPECT_EQ(v["suggestion_key"],
            json::parse(R"({"name": "R3", "names": [0, 2, 3],
                            "normal_form": "BCNF", "lossless": true})"));
  EXPECT_EQ(v["synthesis_3nf"]["key_component"], 2);
  EXPECT_EQ(v["synthesis_3nf"]["components"],
            json::parse("[[0, 1], [0, 2, 3]]"));
}

// Nothing to repair: the repairs' fields say so, with no proposal.
TEST(OldalIroTest, NoRepairsWhenNoneIsNeeded) {
  json const v = VizsgaOldal(kGyuru, Nyelv::kAngol)["exam"];
  EXPECT_EQ(v["repair_needed"], false);
  EXPECT_EQ(v["suggestion"], json::array());
  EXPECT_EQ(v["synthesis_3nf"], nullptr);
  EXPECT_EQ(v["bcnf_decomposition"], nullptr);
  EXPECT_EQ(
      v["lost_sides"],
      json::parse(R"({"synthesis_3nf": null, "bcnf_decomposition": null})"));
}

TEST(OldalIroTest, NoExamWhenNotAsked) {
  EXPECT_EQ(OldalKeszit(kGyuru, Nyelv::kMagyar).dokumentum["exam"], nullptr);
}

// The page's document of a whole report as it stands, so that a test can
// give it names the builder would.
json AtadottOldal(Jelentes const& j) {
  std::ostringstream oldal;
  std::ostringstream szoveg;
  {
    OldalIro iro(oldal, szoveg, Nyelv::kAngol, std::nullopt);
    JelentesAtad(j, iro);
  }
  return json::parse(oldal.str());
}

Jelentes Teljes(std::string const& bemenet, Megnevezes megnevezes = {}) {
  std::istringstream be(bemenet);
  return JelentesKeszit(Elemzo(be), false, {},
                        {true, false, VizsgaKeret{}, std::move(megnevezes)});
}

// Each component by the name the exercise gives it, the others by
// position; without names, R1, R2, ...
TEST(OldalIroTest, TheComponentsNames) {
  EXPECT_EQ(AtadottOldal(Teljes(kElveszett))["component_names"],
            json({"R1", "R2"}));
  EXPECT_EQ(AtadottOldal(
                Teljes(kGyuru, {{}, {"Főnök", "", "R1"}}))["component_names"],
            json({"Főnök", "R2", "R1"}));
  EXPECT_EQ(AtadottOldal(Teljes("\nA->B\n"))["component_names"], json::array());
}

// What the page's document calls the proposals' components: the
// suggestions' and the key's "name", the proposals' "component_names".
json AjanlatNevei(json const& oldal) {
  json const& v = oldal["exam"];
  json javaslat = json::array();
  for (json const& s : v["suggestion"]) javaslat.push_back(s["name"]);
  auto const nevei = [](json const& p) {
    return p.is_null() ? json() : p["component_names"];
  };
  return {
      {"suggestion", javaslat},
      {"suggestion_key",
       v["suggestion_key"].is_null() ? json() : v["suggestion_key"]["name"]},
      {"synthesis_3nf", nevei(v["synthesis_3nf"])},
      {"bcnf_decomposition", nevei(v["bcnf_decomposition"])}};
}

// Lost B -> C, and lossy even with {B, C}: the suggestion and the key
// follow the input's two components, the proposals count from 1, each
// with the letters the report gives it (primed here, as beside an
// exercise's R3).
TEST(OldalIroTest, TheProposalsNamesAsTheTextNumbersThem) {
  Jelentes j = Teljes("A,B\nC,D\n\nA->B\nB->C\n");
  ASSERT_TRUE(j.javitasok);
  EXPECT_EQ(AjanlatNevei(AtadottOldal(j)), json::parse(R"({
    "suggestion": ["R3"], "suggestion_key": "R4",
    "synthesis_3nf": ["S1", "S2", "S3"],
    "bcnf_decomposition": ["B1", "B2", "B3"]})"));
  j.elotagok = {"R'", "S'", "B''"};
  EXPECT_EQ(AjanlatNevei(AtadottOldal(j)), json::parse(R"({
    "suggestion": ["R'3"], "suggestion_key": "R'4",
    "synthesis_3nf": ["S'1", "S'2", "S'3"],
    "bcnf_decomposition": ["B''1", "B''2", "B''3"]})"));
}

// Lossy and nothing lost: the key alone, right after the components; with
// nothing to repair, no proposal to name.
TEST(OldalIroTest, TheKeysNameAloneAndNoProposals) {
  EXPECT_EQ(AjanlatNevei(
                AtadottOldal(Teljes("A,B\nC,D\n\nA->B\n")))["suggestion_key"],
            "R3");
  EXPECT_EQ(AjanlatNevei(AtadottOldal(Teljes(kGyuru))),
            json::parse(R"({"suggestion": [], "suggestion_key": null,
              "synthesis_3nf": null, "bcnf_decomposition": null})"));
}

// n pairs A_i <-> B_i in one component: 2^n keys of U and of R1.
std::string Parok(int n) {
  std::string nevek, fuggosegek;
  for (int i = 1; i <= n; ++i) {
    std::string const a = "A" + std::to_string(i), b = "B" + std::to_string(i);
    nevek += (i > 1 ? "," : "") + a + "," + b;
    fuggosegek += a + "->" + b + "\n" + b + "->" + a + "\n";
  }
  return nevek + "\n\n" + fuggosegek;
}

struct KihagyasEset {
  char const* nev;
  std::string bemenet;
  std::uint64_t munka;
  char const* egyseg;  // of every entry
};

class KihagyasTest : public TestWithParam<KihagyasEset> {};

// Each piece not computed carries the number its English reason names, and
// what it counts, so that the page can word it in its own language.
TEST_P(KihagyasTest, TheBudgetAsANumber) {
  KihagyasEset const& e = GetParam();
  json const d = VizsgaOldal(e.bemenet, Nyelv::kMagyar, VizsgaKeret{e.munka});
  json const& kihagyasok = d["exam"]["not_computed"];
  ASSERT_FALSE(kihagyasok.empty());
  for (json const& k : kihagyasok) {
    ASSERT_TRUE(k["budget"].is_number_unsigned()) << k;
    std::string const n = std::to_string(k["budget"].get<std::uint64_t>());
    EXPECT_EQ(k["unit"], e.egyseg) << k;
    EXPECT_EQ(k["reason"], k["unit"] == "keys"
                               ? "at most " + n + " keys are listed"
                               : "the budget of " + n + " steps ran out")
        << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, KihagyasTest,
    Values(KihagyasEset{"TooManyKeys", Parok(8), 3'000'000, "keys"},
           KihagyasEset{"OutOfSteps", kGyuru, 5, "steps"}),
    [](auto const& info) { return std::string(info.param.nev); });

TEST(OldalIroTest, TooManyKeysNamesTheLimit) {
  json const d = VizsgaOldal(Parok(8), Nyelv::kAngol);
  EXPECT_EQ(d["exam"]["keys"]["complete"], false);
  EXPECT_EQ(d["exam"]["keys"]["keys"].size(), 100U);
  EXPECT_EQ(
      d["exam"]["not_computed"][0],
      json::parse(R"({"what": "keys", "reason": "at most 100 keys are listed",
                            "budget": 100, "unit": "keys"})"));
}

// The join's text leaves out the tableau, which comes as data.
TEST(OldalIroTest, ALossyJoinInEnglish) {
  json const d = OldalKeszit(kHarom, Nyelv::kAngol).dokumentum;
  EXPECT_EQ(d["lossless"], false);
  EXPECT_EQ(d["full_row"], nullptr);
  EXPECT_EQ(d["join"],
            "  no row became all a; the final tableau:\n"
            "  two components: R1 ∩ R2 = {}, its closure {} contains neither "
            "R1 \\ R2 = {A, B} nor R2 \\ R1 = {C, D}");
  EXPECT_EQ(d["tableau"],
            json::parse(R"([["a", "a", "b1", "b1"], ["b2", "b2", "a", "a"]])"));
  EXPECT_EQ(d["summary"], "Summary: 2 components, 4 dependencies, 2 lost");
  EXPECT_EQ(d["dependencies"][2]["text"],
            "A, B -> A (line 5): kept, trivial (the right side lies in the "
            "left side)");
}

// Names only dependencies mention are uncovered, by id in id order; a
// lost dependency's missing names keep Y's order.
TEST(OldalIroTest, UncoveredNamesAndMissingOnes) {
  json const d =
      OldalKeszit("B,A\n\nA->E,D,B\nC->C\n", Nyelv::kAngol).dokumentum;
  ASSERT_EQ(d["names"], json({"B", "A", "E", "D", "C"}));
  EXPECT_EQ(d["uncovered"], json({2, 3, 4}));
  EXPECT_EQ(d["dependencies"][0]["missing"], json({2, 3}));
  EXPECT_FALSE(d["dependencies"][1].contains("missing"));
  EXPECT_EQ(d["full_row"], nullptr);
}

// Windows-1250 bytes that the code page leaves undefined are both shown
// as U+FFFD: the columns stay apart, one per name id, as the tableau's
// cells are.
TEST(OldalIroTest, NamesShownAlikeKeepTheirColumns) {
  json const d =
      OldalKeszit("C\n\x81,C\n\x83\n\n,C->\x81\n", Nyelv::kMagyar).dokumentum;
  EXPECT_EQ(d["names"], json({"C", "\uFFFD", "\uFFFD", "⟨⟩"}));
  EXPECT_EQ(d["components"], json::parse("[[0], [1, 0], [2]]"));
  ASSERT_TRUE(d["tableau"].is_array());
  for (json const& sor : d["tableau"]) EXPECT_EQ(sor.size(), 4U);
}

// The page lists the lost ones first and no more than the limit; `more`
// counts the rest.
TEST(OldalIroTest, AtMostTheLimitTheLostOnesFirst) {
  std::string bemenet = "X\n\nX->X\n";
  int const elveszett = kOldalFuggosegHatar + 500;
  for (int i = 0; i < elveszett; ++i)
    bemenet += "a" + std::to_string(i) + "->b\n";
  json const d = OldalKeszit(bemenet, Nyelv::kAngol).dokumentum;
  ASSERT_EQ(d["dependencies"].size(),
            static_cast<std::size_t>(kOldalFuggosegHatar));
  EXPECT_EQ(d["dependencies"][0]["index"], 2);
  EXPECT_EQ(d["dependencies"].back()["index"], kOldalFuggosegHatar + 1);
  for (json const& f : d["dependencies"]) EXPECT_EQ(f["preserved"], false);
  EXPECT_EQ(d["more"], elveszett + 1 - kOldalFuggosegHatar);
}

// A span's text as the text report writes it, from the names by id.
std::string Szovege(json const& s, json const& d) {
  auto const nevsor = [&](json const& ids, char const* ures) {
    std::string ki;
    for (json const& a : ids)
      ki += (ki.empty() ? "" : ", ") +
            d["names"][a.get<int>()].get<std::string>();
    return ids.empty() ? std::string(ures) : ki;
  };
  std::string const k = s["k"];
  if (k == "word" || k == "text" || k == "verdict") return s["t"];
  if (k == "number") return std::to_string(s["n"].get<long long>());
  if (k == "name") return d["names"][s["id"].get<int>()];
  if (k == "names") return nevsor(s["ids"], "");
  if (k == "set") return "{" + nevsor(s["ids"], "") + "}";
  if (k == "side") return nevsor(s["ids"], "∅");
  if (k == "fd")
    return nevsor(s["left"], "∅") + " -> " + nevsor(s["right"], "∅");
  if (k == "arrow") return " -> ";
  if (k == "component") return d["component_names"][s["i"].get<int>()];
  ADD_FAILURE() << "an unknown span: " << s.dump();
  return "";
}

// The lines of `b`, without their spaces: a table's row is a line.
void Sorai(std::vector<std::string>& ki, json const& b, json const& d) {
  auto const sor = [&](json const& spans, std::string eleje) {
    for (json const& s : spans) eleje += Szovege(s, d);
    eleje.erase(std::remove(eleje.begin(), eleje.end(), ' '), eleje.end());
    ki.push_back(eleje);
  };
  if (b["kind"] == "table") {
    for (json const& r : b["rows"]) sor(r, "");
  } else if (b["kind"] != "break") {
    sor(b["spans"], b.contains("number")
                        ? std::to_string(b["number"].get<int>()) + ". "
                        : "");
  }
}

class BlokkSzovegTest : public TestWithParam<std::string> {};

// The sections' blocks in the order written, with the dependencies' in
// report order after their heading, say what the text report says, line
// for line (the spaces aside: the text aligns its tables with them).
TEST_P(BlokkSzovegTest, TheBlocksSayWhatTheTextSays) {
  for (Nyelv nyelv : {Nyelv::kMagyar, Nyelv::kAngol}) {
    std::istringstream be(GetParam());
    std::ostringstream oldal, szoveg;
    {
      OldalIro iro(oldal, szoveg, nyelv, std::nullopt);
      JelentesKeszit(Elemzo(be), false, iro, {},
                     {true, false, VizsgaKeret{}, {}});
    }
    nlohmann::ordered_json const d = nlohmann::ordered_json::parse(oldal.str());
    json const dd = json::parse(oldal.str());
    std::vector<json> fuggosegek(dd["dependencies"].begin(),
                                 dd["dependencies"].end());
    std::sort(
        fuggosegek.begin(), fuggosegek.end(),
        [](json const& x, json const& y) { return x["index"] < y["index"]; });
    std::vector<std::string> blokkokbol;
    for (auto const& [nev, sz] : d["sections"].items()) {
      EXPECT_EQ(sz["more"], 0);
      for (json const& b : json::parse(sz["blocks"].dump()))
        Sorai(blokkokbol, b, dd);
      if (nev != "dependencies_heading") continue;
      for (json const& f : fuggosegek)
        for (json const& b : f["blocks"]) Sorai(blokkokbol, b, dd);
    }
    std::vector<std::string> szovegbol;
    std::istringstream sorok(szoveg.str());
    for (std::string s; std::getline(sorok, s);) {
      s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
      if (!s.empty()) szovegbol.push_back(s);
    }
    EXPECT_EQ(blokkokbol, szovegbol);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BlokkSzovegTest,
    Values(kElveszett, kHarom, kGyuru, "", "\nA->B\n", "A,B\nC,D\n\nA->B\n",
           "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n",
           "A,B\nB,C\nC,D\nE,F\n\nA->B\nB->C\nC->D\nD->A\nA,B->A\nD->F\n"
           "A->F\nC->E\n",
           "A,B,C\nB,C,D\n\nA->C\nB->C\nC->D\n"));

// A listed dependency's blocks: its numbered item, the lines under it,
// the counterexample's table below those, and its projections onto the
// two components.
TEST(OldalIroTest, ADependencysBlocks) {
  json const d = OldalKeszit(kElveszett, Nyelv::kAngol).dokumentum;
  json const& b = d["dependencies"][0]["blocks"];
  ASSERT_EQ(b.size(), 9U);
  EXPECT_EQ(b[0], json::parse(R"({"kind": "item", "depth": 1, "number": 2,
    "spans": [{"k": "fd", "left": [1], "right": [2]},
              {"k": "word", "t": " (line "}, {"k": "number", "n": 5},
              {"k": "word", "t": "): LOST"}]})"));
  EXPECT_EQ(b[1]["spans"][1], json::parse(R"({"k": "set", "ids": [1]})"));
  EXPECT_EQ(b[4]["kind"], "table");
  EXPECT_EQ(b[4]["depth"], 3);
  EXPECT_EQ(b[4]["rows"][2][0], json::parse(R"({"k": "word", "t": "t2"})"));
  EXPECT_EQ(b[6]["depth"], 3);
  EXPECT_EQ(b[6]["spans"][0], json::parse(R"({"k": "component", "i": 0})"));
  EXPECT_FALSE(d["dependencies"][0].contains("more_blocks"));
  EXPECT_FALSE(d["sections"].contains("dependency"));
  EXPECT_FALSE(d["sections"].contains("break"));
}

// A section past the limit keeps the first blocks and counts the rest:
// the decomposition's heading and an item per component.
TEST(OldalIroTest, ASectionsBlocksAtMostTheLimit) {
  std::string bemenet;
  int const db = kOldalBlokkHatar + 10;
  for (int i = 0; i < db; ++i) bemenet += "A\n";
  json const d = OldalKeszit(bemenet + "\nA->A\n", Nyelv::kAngol).dokumentum;
  json const& f = d["sections"]["decomposition"];
  EXPECT_EQ(f["blocks"].size(), static_cast<std::size_t>(kOldalBlokkHatar));
  EXPECT_EQ(f["more"], 11);
  EXPECT_EQ(d["sections"]["summary"]["more"], 0);
}

}  // namespace
