#ifndef FUGGORZO_MOODLEIRO_H
#define FUGGORZO_MOODLEIRO_H

#include <iosfwd>
#include <string>
#include <vector>

// A quiz for Moodle's question import, in its XML format: one Cloze
// (embedded answers) question per exercise, its blanks the questions an
// exercise asks whose answers can be checked by choice or by number (how
// many keys, which sets are keys, the normal form, lossless, preserving),
// and the worked solution as its general feedback. The texts arrive made
// (the quiz's builder words them in the sheet's language); this writes
// them as Moodle reads them: the XML escaped, a Cloze blank's own marks
// escaped inside it.

// One choice of a blank: its text and whether it is right.
struct ClozeValasztas {
  std::string szoveg;
  bool helyes = false;
};

// One blank, after the sentence that asks it.
struct ClozeResz {
  std::string kerdes;  // the sentence before the blank, plain text
  enum class Fajta {
    kSzam,     // a number typed in: `szam` is right
    kEgyet,    // one choice of `valasztasok` (a drop-down)
    kTobbet,   // any of `valasztasok`, each right one to be ticked
  };
  Fajta fajta = Fajta::kEgyet;
  int szam = 0;
  std::vector<ClozeValasztas> valasztasok;
};

struct MoodleKerdes {
  std::string nev;       // the question's name in the question bank
  std::string feladat;   // the exercise as the sheet prints it, lines
  std::vector<ClozeResz> reszek;
  std::string visszajelzes;  // the worked solution, Markdown
};

// Writes the quiz: <?xml ...?><quiz> with a <question type="cloze"> per
// question (its name, its question text as HTML with the exercise in a
// <pre> and the blanks after it, its general feedback in Markdown), in
// order. UTF-8.
void MoodleXmltIr(std::ostream& ki, std::vector<MoodleKerdes> const& kerdesek);

#endif  // FUGGORZO_MOODLEIRO_H
