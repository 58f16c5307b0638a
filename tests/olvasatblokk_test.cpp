/*
 * Pins the text that opens a report when the exercise was typed in textbook notation. Each case
 * passes such text to JelolestOlvas and checks that a reading came back. The reading then goes
 * either through OlvasatSzovege, whose whole output is compared in English or Hungarian, or
 * through OlvasatBlokkok and a Markdown renderer, where only the escaped names are looked for.
 */
#include "olvasatblokk.h"

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "jeloles.h"
#include "masolatrajzolo.h"
#include "szerkeszto.h"
#include "szovegiro.h"

namespace {

// The opening section of the report, in both languages, with the schema's
// uncovered names and the warning.
TEST(OlvasatBlokkTest, BothLanguages) {
  JelolesEredmeny const r = JelolestOlvas("R = ABCD\nρ = (AB, BC)\nA -> C");
  // A fatal check, because the next statement dereferences the reading.
  ASSERT_TRUE(r.olvasat);
  // The comparison is exact, down to the blank line that closes the section, so a change of
  // wording has to be made here too.
  EXPECT_EQ(OlvasatSzovege(*r.olvasat, Nyelv::kAngol),
            "Read as textbook notation, in the input format (the report's "
            "line numbers refer to these lines):\n"
            "  1: A,B\n"
            "  2: B,C\n"
            "  3:\n"
            "  4: A->C\n"
            "  5: D->\n"
            "Taken as the schema: R(A, B, C, D); as the components: {A, B}, "
            "{B, C}.\n"
            "Uncovered names (in the schema, in no component): D\n"
            "Runs of several letters read letter by letter (AB = A, B), the "
            "textbook convention, since every name is a single letter.\n"
            "\n");
  // A lone relation serves as schema and component at once, and without dependencies the listing
  // ends at the separator.
  JelolesEredmeny const szavak = JelolestOlvas("R(Név, Város)");
  ASSERT_TRUE(szavak.olvasat);
  EXPECT_EQ(OlvasatSzovege(*szavak.olvasat, Nyelv::kMagyar),
            "Tankönyvi jelölésként olvasva, a bemeneti formátumban (a "
            "jelentés sorszámai ezekre a sorokra utalnak):\n"
            "  1: Név,Város\n"
            "  2:\n"
            "Egyetlen reláció: R(Név, Város) a séma, és a felbontás egyetlen "
            "komponense is.\n"
            "A több betűs futamok egy-egy névként olvasva (AB egy név).\n"
            "\n");
}

// The warnings open the section, each with the lines it is about.
TEST(OlvasatBlokkTest, WarningsWithTheirLines) {
  JelolesEredmeny const r =
      JelolestOlvas("R(A, B)\nS1(A, B)\nSSN -> A\nA -> G\nSSN -> B");
  ASSERT_TRUE(r.olvasat);
  EXPECT_EQ(OlvasatSzovege(*r.olvasat, Nyelv::kAngol),
            "Read as textbook notation, in the input format (the report's "
            "line numbers refer to these lines):\n"
            "Warning: in no relation, only in dependencies (added to the "
            "schema): SSN (line 3), G (line 4)\n"
            "Warning: ambiguous (lines 3, 5): SSN was read as one name, but "
            "could be read letter by letter; it is split when the schema "
            "lists its letters.\n"
            "  1: A,B\n"
            "  2:\n"
            "  3: SSN->A\n"
            "  4: A->G\n"
            "  5: SSN->B\n"
            "Taken as the schema: R(A, B); as the components: S1.\n"
            "Runs of several letters read as one name each (AB is one "
            "name).\n"
            "\n");
  JelolesEredmeny const betuk = JelolestOlvas("A -> B\nSSN -> A");
  ASSERT_TRUE(betuk.olvasat);
  EXPECT_EQ(OlvasatSzovege(*betuk.olvasat, Nyelv::kMagyar),
            "Tankönyvi jelölésként olvasva, a bemeneti formátumban (a "
            "jelentés sorszámai ezekre a sorokra utalnak):\n"
            "Figyelem: kétértelmű (2. sor): SSN betűnként olvasva, de "
            "egyetlen név is lehet; egy névként olvasódik, ha a séma "
            "felsorolja a nevei között.\n"
            "  1:\n"
            "  2: A->B\n"
            "  3: S,N->A\n"
            "Reláció nincs megadva: nincs komponens, a séma a függőségek "
            "összes neve.\n"
            "A több betűs futamok betűnként olvasva (AB = A, B), a tankönyvi "
            "szokás szerint, mert minden név egy betű.\n"
            "\n");
}

// The same section as Markdown: its names are the exercise's, escaped.
TEST(OlvasatBlokkTest, MarkdownEscapesTheExercisesNames) {
  // An underscore can start emphasis in Markdown, so a_b must be escaped wherever it appears.
  JelolesEredmeny const r = JelolestOlvas("R(a_b, c)\nR1(a_b)\nR2(c)");
  ASSERT_TRUE(r.olvasat);
  std::ostringstream ki;
  MarkdownRajzolo md(ki);
  Szerkeszto sz(md, Nyelv::kAngol);
  OlvasatBlokkok(sz, *r.olvasat);
  sz.Vege();
  // The C++ literal stands for a\_b in the output; on failure the whole document is printed.
  EXPECT_NE(ki.str().find("R(a\\_b, c)"), std::string::npos) << ki.str();
  EXPECT_NE(ki.str().find("- 1: a\\_b\n"), std::string::npos) << ki.str();
}

}  // namespace
