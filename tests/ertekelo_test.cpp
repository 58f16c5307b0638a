#include "ertekelo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "nyelv.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using Bemenet = ErtekeloHiba::Bemenet;

// R(A, B, C) with A -> B, B -> C: the one key {A}; B -> C is lost in
// R1(A, B), R2(A, C), and R(A, B, C) is in 2NF only.
char const kLanc[] = "A,B,C\n\nA->B\nB->C\n";
char const kTankonyv[] = "R(A, B, C)\nF = {A → B, B → C}\n";
char const kJo[] = "keys: {A}\nclosure B: B, C\n";
// A criterion on the decomposition names its relations P and Q, the BCNF
// one its own.
char const kKeverek[] = "decomposition: P(A, B), Q(C)\nBCNF: S1(A, B, C)\n";

struct Hely {
  Bemenet bemenet;
  int sor, oszlop;
  char const* uzenet;
};

struct ErtekeloEset {
  char const* nev;
  char const* feladat;
  std::optional<char const*> pontozas;
  char const* valasz;
  ErtekeloKimenet kimenet;
  int kod;
  std::optional<Hely> hiba;
  char const* kiirt;  // the whole output, when it is checked
};

ErtekeloEset const kEsetek[] = {
    {"FullMarksAsText",
     kTankonyv,
     {},
     kJo,
     ErtekeloKimenet::kSzoveg,
     kErtekeloTeljes,
     {},
     "Pontszám: 3 / 3 pont\n"
     "  keys.found (minden kulcs szerepel): teljesült, 1 / 1 pont\n"
     "  keys.valid (minden megadott halmaz kulcs): teljesült, 1 / 1 pont\n"
     "  closure {B} (a lezárás helyes): teljesült, 1 / 1 pont\n"},
    {"AFaultInTheInputFormat",
     kLanc,
     {},
     "keys: {A}\nclosure A: A, B\n",
     ErtekeloKimenet::kSzoveg,
     kErtekeloNemTeljes,
     {},
     nullptr},
    {"ARubricChangesThePoints",
     kLanc,
     "keys.found = 5\n",
     kJo,
     ErtekeloKimenet::kJson,
     kErtekeloTeljes,
     {},
     nullptr},
    {"UnclosedParenthesisInTheExercise",
     "R(A, B\n",
     {},
     kJo,
     ErtekeloKimenet::kSzoveg,
     kErtekeloBaj,
     Hely{Bemenet::kFeladat, 1, 2, "unclosed '('"},
     ""},
    // The exercise is read first: its trouble is the one reported.
    {"ExerciseBeforeAnswer",
     "R(A, B\n",
     {},
     "foo: x\n",
     ErtekeloKimenet::kSzoveg,
     kErtekeloBaj,
     Hely{Bemenet::kFeladat, 1, 2, "unclosed '('"},
     ""},
    {"RubricOfNoKnownForm", kTankonyv, "nonsense\n", "foo: x\n",
     ErtekeloKimenet::kSzoveg, kErtekeloBaj,
     Hely{Bemenet::kPontozas, 1, 1,
          "expected 'parts:', 'form:' or 'criterion = points'"},
     ""},
    {"UnknownLabelInTheAnswer",
     kTankonyv,
     {},
     "keys: {A}\nfoo: x\n",
     ErtekeloKimenet::kJson,
     kErtekeloBaj,
     Hely{Bemenet::kValasz, 2, 1, "unknown label 'foo'"},
     ""},
};

class ErtekeloTablaTest : public TestWithParam<ErtekeloEset> {};

TEST_P(ErtekeloTablaTest, StatusFaultAndOutput) {
  ErtekeloEset const& e = GetParam();
  ErtekeloBeallitas b;
  b.kimenet = e.kimenet;
  ErtekeloEredmeny const r = Ertekelj(
      e.feladat,
      e.pontozas ? std::optional<std::string_view>(*e.pontozas) : std::nullopt,
      e.valasz, b);
  EXPECT_EQ(r.kod, e.kod);
  ASSERT_EQ(r.hiba.has_value(), e.hiba.has_value());
  if (e.hiba) {
    EXPECT_EQ(r.hiba->bemenet, e.hiba->bemenet);
    EXPECT_EQ(r.hiba->sor, e.hiba->sor);
    EXPECT_EQ(r.hiba->oszlop, e.hiba->oszlop);
    EXPECT_EQ(r.hiba->uzenet, e.hiba->uzenet);
  }
  if (e.kiirt) {
    EXPECT_EQ(r.kimenet, e.kiirt);
  }
  if (e.kimenet == ErtekeloKimenet::kJson && !e.hiba) {
    nlohmann::json const j = nlohmann::json::parse(r.kimenet);
    EXPECT_EQ(j["score"] == j["max_score"], e.kod == kErtekeloTeljes);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ErtekeloTablaTest, ValuesIn(kEsetek),
                         [](auto const& i) { return i.param.nev; });

// A line of the page's blocks as the text writes it, spaces dropped (the
// text aligns its tables with them).
std::string SorSzovege(nlohmann::json const& spans, nlohmann::json const& o) {
  auto nevek = [&](nlohmann::json const& ids, char const* ures) {
    std::string s;
    for (auto const& a : ids)
      s += (s.empty() ? "" : ", ") +
           o["names"][a.get<std::size_t>()].get<std::string>();
    return ids.empty() ? std::string(ures) : s;
  };
  std::string s;
  for (auto const& sp : spans) {
    std::string const k = sp["k"];
    if (k == "number")
      s += std::to_string(sp["n"].get<long long>());
    else if (k == "name")
      s += o["names"][sp["id"].get<std::size_t>()].get<std::string>();
    else if (k == "names")
      s += nevek(sp["ids"], "");
    else if (k == "set")
      s += "{" + nevek(sp["ids"], "") + "}";
    else if (k == "side")
      s += nevek(sp["ids"], "∅");
    else if (k == "fd")
      s += nevek(sp["left"], "∅") + "->" + nevek(sp["right"], "∅");
    else if (k == "arrow")
      s += "->";
    else if (k == "component")
      s += o["component_names"][sp["i"].get<std::size_t>()].get<std::string>();
    else
      s += sp["t"].get<std::string>();
  }
  std::string ki;
  for (char c : s)
    if (c != ' ' && c != '\n') ki += c;
  return ki;
}

std::vector<std::string> SzovegSorai(std::string const& szoveg) {
  std::vector<std::string> sorok;
  std::string sor;
  for (char c : szoveg) {
    if (c == '\n') {
      sorok.push_back(sor);
      sor.clear();
    } else if (c != ' ') {
      sor += c;
    }
  }
  return sorok;
}

// The page's blocks say what the text says, line by line, though each
// criterion names its relations anew: the page's one list of them holds
// each name once, and every block's relation is found in it.
TEST(ErtekeloTest, ThePagesBlocksSayWhatTheTextSays) {
  for (Nyelv nyelv : {Nyelv::kMagyar, Nyelv::kAngol}) {
    ErtekeloBeallitas b;
    b.nyelv = nyelv;
    ErtekeloEredmeny const szoveg =
        Ertekelj(kTankonyv, std::nullopt, kKeverek, b);
    b.kimenet = ErtekeloKimenet::kOldal;
    ErtekeloEredmeny const oldal =
        Ertekelj(kTankonyv, std::nullopt, kKeverek, b);
    b.kimenet = ErtekeloKimenet::kJson;
    ErtekeloEredmeny const json =
        Ertekelj(kTankonyv, std::nullopt, kKeverek, b);
    ASSERT_EQ(oldal.kod, kErtekeloNemTeljes);
    EXPECT_EQ(szoveg.kod, oldal.kod);
    nlohmann::json const o = nlohmann::json::parse(oldal.kimenet);
    std::vector<std::string> sorok;
    for (auto const& blokk : o["blocks"]) {
      if (blokk["kind"] == "break") continue;
      if (blokk["kind"] == "table") {
        for (auto const& r : blokk["rows"]) sorok.push_back(SorSzovege(r, o));
        continue;
      }
      std::string const szam =
          blokk.contains("number")
              ? std::to_string(blokk["number"].get<int>()) + "."
              : "";
      sorok.push_back(szam + SorSzovege(blokk["spans"], o));
    }
    EXPECT_EQ(sorok, SzovegSorai(szoveg.kimenet));
    std::vector<std::string> const komponensek = o["component_names"];
    ASSERT_EQ(komponensek.size(), 3U);
    EXPECT_EQ(komponensek[0], "P");
    EXPECT_EQ(komponensek[1], "Q");
    EXPECT_NE(komponensek[2], "P");
    EXPECT_EQ(o["names"], nlohmann::json::parse(R"(["A", "B", "C"])"));
    EXPECT_EQ(o["score"], 3);
    EXPECT_EQ(o["max_score"], 6);
    EXPECT_EQ(o["full"], false);
    EXPECT_EQ(o["grading"], nlohmann::json::parse(json.kimenet));
  }
}

// The answer is read in the exercise's names, in its schema's order.
TEST(ErtekeloTest, TheExercisesNamesInItsSchemasOrder) {
  ErtekeloHiba hiba;
  std::optional<ErtekeloFeladat> const f = ErtekeloFeladat::Olvas(
      "R(C, B, A)\nF = {A → B}\n", ErtekeloJeloles::kAuto, hiba);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Nevek(), (std::vector<std::string>{"C", "B", "A"}));
  // Read as the input format, the same text is two components of odd
  // names.
  std::optional<ErtekeloFeladat> const fajl = ErtekeloFeladat::Olvas(
      "R(C, B, A)\nF = {A → B}\n", ErtekeloJeloles::kFajl, hiba);
  ASSERT_TRUE(fajl);
  EXPECT_EQ(fajl->Nevek().front(), "R(C");
}

// One exercise graded on several answers, as the program and the page do.
TEST(ErtekeloTest, OneExerciseManyAnswers) {
  ErtekeloHiba hiba;
  std::optional<ErtekeloFeladat> const f =
      ErtekeloFeladat::Olvas(kLanc, ErtekeloJeloles::kAuto, hiba);
  ASSERT_TRUE(f);
  std::optional<Pontozas> const p = ErtekeloPontozas(std::nullopt, hiba);
  ASSERT_TRUE(p);
  ErtekeloBeallitas b;
  b.kimenet = ErtekeloKimenet::kJson;
  EXPECT_EQ(f->Ertekel(*p, kJo, b).kod, kErtekeloTeljes);
  EXPECT_EQ(f->Ertekel(*p, "keys: {B}\n", b).kod, kErtekeloNemTeljes);
  EXPECT_EQ(f->Ertekel(*p, kJo, b).kod, kErtekeloTeljes);
}

}  // namespace
