/*
 * Checks that ValasztIr writes an answer in the expected form and that ValasztOlvas reads this
 * text back with the same meaning. A case goes through Olvas to a Valasz, then through ValasztIr
 * to text, and through Olvas again; Ertelme turns both answers into strings that can be compared.
 * The English text is also compared word for word, while the Hungarian one is compared so in a
 * single separate test.
 */
#include "valasziro.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "valasz.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using Nevek = std::vector<std::string>;

// What an answer says, positions aside: one line per part.
std::string Sorban(Nevek const& n) {
  std::string s;
  for (std::string const& x : n) s += (s.empty() ? "" : ",") + x;
  return s;
}
// Puts a space before each item, so an empty list adds nothing after the label and "cover:" alone
// still shows that the part was there.
std::string Fuggosegek(std::vector<ValaszFuggoseg> const& f) {
  std::string s;
  for (ValaszFuggoseg const& d : f)
    s += " " + Sorban(d.bal) + "->" + Sorban(d.jobb);
  return s;
}
std::string Relaciok(ValaszFelbontas const& f) {
  std::string s;
  for (ValaszRelacio const& r : f.relaciok)
    s += " " + r.nev + "(" + Sorban(r.nevek.nevek) + ")";
  return s;
}
// Leaves positions out on purpose: rewriting "AB" as "{A, B}" moves columns, so a comparison with
// them would fail for equal answers. Forms appear as their enumerator's number, which is enough to
// compare two answers.
std::string Ertelme(Valasz const& v) {
  std::string s;
  if (v.kulcsok) {
    s += "keys:";
    for (ValaszHalmaz const& k : *v.kulcsok) s += " " + Sorban(k.nevek);
    s += "\n";
  }
  if (v.fedes) s += "cover:" + Fuggosegek(*v.fedes) + "\n";
  for (Valasz::Lezaras const& l : v.lezarasok)
    s += "closure " + Sorban(l.x.nevek) + ": " + Sorban(l.lezaras.nevek) + "\n";
  if (v.felbontas) s += "decomposition:" + Relaciok(*v.felbontas) + "\n";
  if (v.normalForma)
    s +=
        "form " + std::to_string(static_cast<int>(v.normalForma->forma)) + "\n";
  for (Valasz::KomponensForma const& k : v.komponensFormak)
    s += "form " + k.relacio + " " +
         std::to_string(static_cast<int>(k.forma.forma)) + "\n";
  if (v.vesztesegmentes)
    s += std::string("lossless ") + (v.vesztesegmentes->igen ? "yes" : "no") +
         "\n";
  if (v.orzo) s += std::string("preserving ") + (v.orzo->igen ? "yes" : "no");
  if (v.elveszett) s += "lost:" + Fuggosegek(*v.elveszett) + "\n";
  if (v.harmadik) s += "3NF:" + Relaciok(*v.harmadik) + "\n";
  if (v.bcnf) s += "BCNF:" + Relaciok(*v.bcnf) + "\n";
  return s;
}

// EXPECT_TRUE does not stop the test, so a failed reading has to return something: an empty
// Valasz, instead of dereferencing an empty optional.
Valasz Olvas(std::string const& szoveg, Nevek const& nevek) {
  ValaszEredmeny e = ValasztOlvas(szoveg, nevek);
  EXPECT_TRUE(e.valasz) << szoveg << "\n"
                        << e.hiba.sor << ":" << e.hiba.oszlop << ": "
                        << e.hiba.uzenet;
  return e.valasz ? *e.valasz : Valasz{};
}

struct Eset {
  char const* nev;
  Nevek nevek;
  std::string valasz;   // an answer as a student may write it
  std::string angolul;  // ValasztIr's English
};
void PrintTo(Eset const& e, std::ostream* os) { *os << e.nev; }

Nevek const kAbcde = {"A", "B", "C", "D", "E"};

// In the expected English a side of one name stands bare and a side of several is braced, so
// "CD->E" becomes "{C, D} → E". A key is braced even with one name, as in "{C}". Unnamed relations
// are written as sets and empty lists as ∅.
Eset const kEsetek[] = {
    {"Every part", kAbcde,
     "keys: AB, C\ncover: A->B, CD->E\nclosure A: AB\n"
     "decomposition: R1(A, B), (B, C, D, E)\nnormal form: 2nf\n"
     "normal form R1: bcnf\nlossless: yes\npreserving: nem\nlost: CD->E\n"
     "3NF: AB, BCDE\nBCNF: {A, B}, S2(B, C, D, E)\n",
     "keys: {A, B}, {C}\ncover: A → B, {C, D} → E\nclosure {A}: {A, B}\n"
     "decomposition: R1(A, B), {B, C, D, E}\nnormal form: 2NF\n"
     "normal form R1: BCNF\nlossless: yes\npreserving: no\n"
     "lost: {C, D} → E\n3NF: {A, B}, {B, C, D, E}\n"
     "BCNF: {A, B}, S2(B, C, D, E)\n"},
    {"Empty lists as the empty set", kAbcde,
     "keys: {}\ncover:\nlost: ∅\n3NF: {}\n",
     "keys: ∅\ncover: ∅\nlost: ∅\n3NF: ∅\n"},
    {"Several right names braced, an empty left side", kAbcde,
     "cover: A -> {B, C}, C, D -> E\nlost: {} -> A\n",
     "cover: A → {B, C}, {C, D} → E\nlost: ∅ → A\n"},
    {"Names of several letters, digits and primes",
     {"AB", "A", "B", "C1", "D'"},
     "keys: {AB, C1}, {A, B}\ncover: AB -> C1, A B -> D'\n",
     "keys: {AB, C1}, {A, B}\ncover: AB → C1, {A, B} → D'\n"},
    {"Each form", kAbcde,
     "normal form: 1NF\nnormal form R1: 2NF\nnormal form R2: 3NF\n"
     "normal form R3: BCNF\n",
     "normal form: 1NF\nnormal form R1: 2NF\nnormal form R2: 3NF\n"
     "normal form R3: BCNF\n"},
};

class ValasziroTest : public TestWithParam<Eset> {};

TEST_P(ValasziroTest, WritesEnglishAndReadsBackTheSame) {
  Eset const& e = GetParam();
  Valasz const v = Olvas(e.valasz, e.nevek);
  std::string const angol = ValasztIr(v);
  EXPECT_EQ(angol, e.angolul);
  EXPECT_EQ(Ertelme(Olvas(angol, e.nevek)), Ertelme(v));
}

// Writes the reread answer in English too, so a difference that Ertelme does not show could still
// appear in the text.
TEST_P(ValasziroTest, HungarianLabelsReadBackTheSame) {
  Eset const& e = GetParam();
  Valasz const v = Olvas(e.valasz, e.nevek);
  std::string const magyar = ValasztIr(v, true);
  EXPECT_EQ(Ertelme(Olvas(magyar, e.nevek)), Ertelme(v)) << magyar;
  EXPECT_EQ(ValasztIr(Olvas(magyar, e.nevek)), ValasztIr(v));
}

// Without a name generator the cases are numbered, so nev may contain spaces and commas; PrintTo
// shows it beside the number.
INSTANTIATE_TEST_SUITE_P(Valaszok, ValasziroTest, ValuesIn(kEsetek));

TEST(ValasziroTest, HungarianWords) {
  Valasz const v = Olvas(
      "keys: A\ncover: A -> B\nnormal form: 3NF\nlossless: yes\n"
      "preserving: no\nlost: A -> B\nBCNF: AB\n",
      kAbcde);
  EXPECT_EQ(ValasztIr(v, true),
            "kulcsok: {A}\nminimális fedés: A → B\nnormálforma: 3NF\n"
            "veszteségmentes: igen\nfüggőségőrző: nem\nelveszett: A → B\n"
            "BCNF: {A, B}\n");
}

TEST(ValasziroTest, NothingAnsweredIsNothingWritten) {
  EXPECT_EQ(ValasztIr(Valasz{}), "");
}

}  // namespace
