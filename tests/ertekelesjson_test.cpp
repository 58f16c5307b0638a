/*
 * Hand-built Ertekeles values go through ErtekelesJsontIr, and the text that comes out is compared
 * with JSON written in the tests. A table row builds a single fault, Egy wraps it in a failed
 * criterion with a fixed decomposition and cover, and the parameterized test compares just that
 * fault's object. Two further tests look at the document around the faults, one by its exact text.
 * Attributes are given as ids throughout, which are positions in kNevek.
 */
#include "ertekelesjson.h"

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ertekeles.h"
#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;
using nlohmann::json;

// The exercise's names, one of them needing escapes.
std::vector<std::string> const kNevek{"A", "B", "C", "Dő \"x\""};

std::string Szoveg(Ertekeles const& e) {
  std::ostringstream ki;
  ErtekelesJsontIr(ki, e, kNevek);
  return ki.str();
}

// Starts from a value-initialised fault, so a row sets just the fields its kind needs, and what it
// leaves alone must not turn up as an extra key.
Hiba H(HibaFajta fajta) {
  Hiba h{};
  h.fajta = fajta;
  return h;
}

// One failed criterion `id` of part `resz` with fault `h`, on the
// decomposition R1(A, B), S(B, C, D) and the answer's cover A -> B, C;
// B, C -> D.
Ertekeles Egy(char const* id, ValaszResz resz, Hiba h, int index = -1) {
  Ertekeles e;
  Kriterium k;
  k.id = id;
  k.resz = resz;
  k.index = index;
  k.teljesult = false;
  k.maxPont = 1;
  k.hibak.push_back(std::move(h));
  e.kriteriumok.push_back(std::move(k));
  e.maxPont = 1;
  // Ids index kNevek, so {1, 2, 3} is B, C and the name with quotes in it.
  e.felbontas = {{0, 1}, {1, 2, 3}};
  // The empty first name makes the writer fall back on a numbered one: the lossy row expects "R1"
  // for it, but "S" for the second.
  e.relacioNevek = {"", "S"};
  e.fedesIdk = {{{0}, {1, 2}, 2}, {{1, 2}, {3}, 3}};
  return e;
}

struct HibaEset {
  char const* nev;
  // A function rather than a value, so the Ertekeles is built when its test runs, not while the
  // table is being initialised.
  std::function<Ertekeles()> ertekeles;
  char const* hiba;  // the one fault, as JSON
};

class HibaJsonTest : public TestWithParam<HibaEset> {};

TEST_P(HibaJsonTest, EachKindWithItsFields) {
  json const j = json::parse(Szoveg(GetParam().ertekeles()));
  // Both size checks are ASSERTs because indexing a const json array past its end is undefined;
  // the test has to stop before the [0] below.
  ASSERT_EQ(j["criteria"].size(), 1u);
  ASSERT_EQ(j["criteria"][0]["witness"].size(), 1u);
  // Parsed values are compared, so key order and spacing don't matter, but a missing or an
  // additional field fails.
  EXPECT_EQ(j["criteria"][0]["witness"][0], json::parse(GetParam().hiba));
}

HibaEset const kHibaEsetek[] = {
    {"MissingPart",
     [] {
       return Egy("lost", ValaszResz::kElveszett, H(HibaFajta::kHianyzoResz));
     },
     R"({"kind": "missing_part", "part": "lost"})"},
    {"NotSuperkeyWithDerivationAndRows",
     [] {
       Hiba h = H(HibaFajta::kNemSzuperkulcs);
       h.halmaz = {0};
       h.nevek = {3};
       h.levezetes = ErtekelesLevezetes{
           LevezetesForrasa::kFeladat,
           {{0}, {0, 1, 2}, {{0, 3, {0}, {1}, {1}}, {1, 0, {1}, {2}, {2}}}}};
       // Two rows that agree on the closure {A, B, C} and differ on the fourth attribute show that
       // A doesn't determine everything.
       h.ellenpelda = KetSor{{0, 1, 2}, {3}};
       h.hely = {2, 7};
       return Egy("keys.valid", ValaszResz::kKulcsok, h);
     },
     R"({"kind": "not_superkey", "set": ["A"], "names": ["Dő \"x\""],
         "derivation": {"source": "exercise", "start": ["A"],
           "closure": ["A", "B", "C"], "steps": [
             {"position": 0, "line": 3, "left": ["A"], "right": ["B"],
              "added": ["B"]},
             {"position": 1, "line": null, "left": ["B"], "right": ["C"],
              "added": ["C"]}]},
         "counterexample": {"agree": ["A", "B", "C"],
                            "differ": ["Dő \"x\""]},
         "line": 2, "column": 7})"},
    {"NotMinimal",
     [] {
       Hiba h = H(HibaFajta::kNemMinimalis);
       h.halmaz = {0, 1};
       h.kulcs = {0};
       return Egy("keys.valid", ValaszResz::kKulcsok, h);
     },
     R"({"kind": "not_minimal", "set": ["A", "B"], "key": ["A"]})"},
    {"RedundantTakesItsSidesFromTheAnswer",
     [] {
       Hiba h = H(HibaFajta::kRedundans);
       // No sides are set on the fault, so position 1 has to be looked up in fedesIdk, giving B, C
       // on the left and id 3 on the right.
       h.fuggoseg = 1;
       h.levezetes =
           ErtekelesLevezetes{LevezetesForrasa::kValasz, {{1, 2}, {1, 2}, {}}};
       return Egy("cover.minimal", ValaszResz::kFedes, h);
     },
     R"({"kind": "redundant", "position": 1,
         "dependency": {"left": ["B", "C"], "right": ["Dő \"x\""]},
         "derivation": {"source": "answer", "start": ["B", "C"],
                        "closure": ["B", "C"], "steps": []}})"},
    {"Extraneous",
     [] {
       Hiba h = H(HibaFajta::kFelesleges);
       h.fuggoseg = 1;
       h.nev = 2;
       return Egy("cover.minimal", ValaszResz::kFedes, h);
     },
     R"({"kind": "extraneous", "position": 1,
         "dependency": {"left": ["B", "C"], "right": ["Dő \"x\""]},
         "name": "C"})"},
    {"NotCovered",
     [] {
       Hiba h = H(HibaFajta::kNemFedi);
       // Here the fault's own sides count: entry 0 of the cover is A -> B, C, yet the expected
       // right side is id 3 from jobb.
       h.fuggoseg = 0;
       h.bal = {0};
       h.jobb = {3};
       return Egy("cover.equivalent", ValaszResz::kFedes, h);
     },
     R"({"kind": "not_covered", "position": 0,
         "dependency": {"left": ["A"], "right": ["Dő \"x\""]}})"},
    {"LossyWithTheTableau",
     [] {
       Hiba h = H(HibaFajta::kVeszteseges);
       Osszekapcsolas o;
       // A 0 cell is written "a" and a positive n as "b" with its number, so {2, 0, 0, 0} becomes
       // b2, a, a, a. With no row of 0s, "row" is null.
       o.tablo = {{0, 0, 1, 1}, {2, 0, 0, 0}};
       h.osszekapcsolas = o;
       return Egy("decomposition.lossless", ValaszResz::kFelbontas, h);
     },
     R"({"kind": "lossy", "tableau": {"lossless": false, "row": null,
         "rows": [{"relation": "R1", "cells": ["a", "a", "b1", "b1"]},
                  {"relation": "S", "cells": ["b2", "a", "a", "a"]}]}})"},
    {"Lost",
     [] {
       Hiba h = H(HibaFajta::kElvesztett);
       // The cover has entries 0 and 1 only, so position 2 can't be looked up there; the sides
       // must come from bal and jobb.
       h.fuggoseg = 2;
       h.bal = {2};
       h.jobb = {0};
       h.z = {2, 3};
       h.nevek = {0};
       h.ellenpelda = KetSor{{2, 3}, {0, 1}};
       return Egy("3nf.preserving", ValaszResz::kHarmadik, h);
     },
     R"({"kind": "lost", "position": 2,
         "dependency": {"left": ["C"], "right": ["A"]},
         "z": ["C", "Dő \"x\""], "names": ["A"],
         "counterexample": {"agree": ["C", "Dő \"x\""],
                            "differ": ["A", "B"]}})"},
    {"NotInFormByTheAnswersName",
     [] {
       Hiba h = H(HibaFajta::kNemFormaban);
       // Indexes the criterion's own relaciok, filled in below once Egy has returned, so 1 gives
       // "T2" and not the "S" of relacioNevek.
       h.komponens = 1;
       h.forma = NormalForma::k2NF;
       h.sertes = Sertes{{2}, 3, NormalForma::k3NF};
       Ertekeles e = Egy("3nf.form", ValaszResz::kHarmadik, h);
       e.kriteriumok[0].relaciok = {"T1", "T2"};
       return e;
     },
     R"({"kind": "not_in_form", "relation": "T2", "form": "2NF",
         "violation": {"left": ["C"], "right": ["Dő \"x\""],
                       "breaks": "3NF"}})"},
    {"WrongFormClaim",
     [] {
       Hiba h = H(HibaFajta::kRosszAllitas);
       // The claims are plain ints: forms are cast into them here and expected by name, while the
       // next two rows store 0 and 1 and expect false and true.
       h.allitott = static_cast<int>(NormalForma::k1NF);
       h.valodi = static_cast<int>(NormalForma::kBCNF);
       // Though forma is set, a wrong claim is expected without a "form" field.
       h.forma = NormalForma::kBCNF;
       return Egy("component_form", ValaszResz::kKomponensForma, h, 0);
     },
     R"({"kind": "wrong_claim", "claimed": "1NF", "actual": "BCNF"})"},
    {"WrongLosslessClaim",
     [] {
       Hiba h = H(HibaFajta::kRosszAllitas);
       h.allitott = 0;
       h.valodi = 1;
       Osszekapcsolas o;
       o.vesztesegmentes = true;
       // Row 1 is written by its relation's name, "S". The tableau itself is left empty, which
       // gives null for "rows" instead of an array.
       o.sor = 1;
       h.osszekapcsolas = o;
       return Egy("lossless", ValaszResz::kVesztesegmentes, h);
     },
     R"({"kind": "wrong_claim", "claimed": false, "actual": true,
         "tableau": {"lossless": true, "row": "S", "rows": null}})"},
    {"WrongPreservingClaim",
     [] {
       Hiba h = H(HibaFajta::kRosszAllitas);
       h.allitott = 1;
       h.valodi = 0;
       // A wrong preserving claim also carries the lost dependency, C -> A: z is {C} and lacks A,
       // which "names" then lists.
       h.fuggoseg = 0;
       h.bal = {2};
       h.jobb = {0};
       h.z = {2};
       h.nevek = {0};
       return Egy("preserving", ValaszResz::kOrzo, h);
     },
     R"({"kind": "wrong_claim", "claimed": true, "actual": false,
         "position": 0, "dependency": {"left": ["C"], "right": ["A"]},
         "z": ["C"], "names": ["A"]})"},
    {"Kept",
     [] {
       Hiba h = H(HibaFajta::kNemVesz);
       h.fuggoseg = 0;
       h.bal = {2};
       h.jobb = {0};
       // z contains A, the right side of C -> A, so the dependency is kept; in the "Lost" row z is
       // {C, D} and misses it.
       h.z = {0, 2};
       return Egy("lost", ValaszResz::kElveszett, h);
     },
     R"({"kind": "kept", "position": 0,
         "dependency": {"left": ["C"], "right": ["A"]}, "z": ["A", "C"]})"},
    {"UnknownRelation",
     [] {
       Hiba h = H(HibaFajta::kIsmeretlenRelacio);
       // The name is written as given; "T" is not among the relations Egy sets up, so there is no
       // index to look it up by.
       h.szoveg = "T";
       return Egy("component_form", ValaszResz::kKomponensForma, h);
     },
     R"({"kind": "unknown_relation", "relation": "T"})"},
    {"NotComputed",
     [] {
       Hiba h = H(HibaFajta::kNemSzamolt);
       // Of these values the output shows the kind and the 10000; the -1 has no field in the
       // expected object.
       h.kihagyas =
           Kihagyas{Darab::kKulcsok, -1, 10000, Kihagyas::Ok::kDarabszam};
       return Egy("keys.found", ValaszResz::kKulcsok, h);
     },
     R"({"kind": "not_computed", "limit": {"kind": "keys",
                                           "value": 10000}})"},
};

INSTANTIATE_TEST_SUITE_P(Faults, HibaJsonTest, ValuesIn(kHibaEsetek),
                         [](auto const& i) {
                           // The row's name becomes the test's suffix, so it must be unique in the
                           // table and made of letters, digits or underscores.
                           return std::string(i.param.nev);
                         });

// Points as integers where they are, else decimals; "index" only for
// the parts that have one; "passed" null when not decided; a criterion a
// line.
TEST(ErtekelesJsonTest, TheDocumentAroundTheFaults) {
  Ertekeles e;
  Kriterium k;
  k.id = "closure";
  k.resz = ValaszResz::kLezaras;
  k.index = 1;
  k.teljesult = true;
  k.pont = k.maxPont = 2;
  // push_back copies k, so it can be refilled for the second criterion; a field not assigned again
  // would carry over from the first.
  e.kriteriumok.push_back(k);
  k.id = "keys.found";
  k.resz = ValaszResz::kKulcsok;
  k.index = -1;
  k.teljesult = std::nullopt;
  k.pont = 0;
  k.maxPont = 0.5;
  e.kriteriumok.push_back(k);
  // The totals are fields of their own, set to agree with the criteria: 2 + 0 points out of 2 +
  // 0.5.
  e.pont = 2;
  e.maxPont = 2.5;
  // Compares the raw text, since parsing would hide what matters here: key order, spacing, the
  // line breaks and 2 being written without decimals.
  EXPECT_EQ(Szoveg(e),
            "{\"format\": 1, \"score\": 2, \"max_score\": 2.5, \"criteria\": "
            "[\n"
            "{\"id\": \"closure\", \"part\": \"closure\", \"index\": 1, "
            "\"passed\": true, \"points\": 2, \"max_points\": 2, "
            "\"witness\": []},\n"
            "{\"id\": \"keys.found\", \"part\": \"keys\", \"passed\": null, "
            "\"points\": 0, \"max_points\": 0.5, \"witness\": []}\n"
            "]}\n");
}

// A default Ertekeles must still give a full document, with "criteria" as an empty array rather
// than null or left out.
TEST(ErtekelesJsonTest, NoCriteria) {
  EXPECT_EQ(json::parse(Szoveg(Ertekeles{})),
            json::parse(R"({"format": 1, "score": 0, "max_score": 0,
                            "criteria": []})"));
}

}  // namespace
