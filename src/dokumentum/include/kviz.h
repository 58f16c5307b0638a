#ifndef FUGGORZO_KVIZ_H
#define FUGGORZO_KVIZ_H

#include <string>
#include <vector>

// A quiz question as plain data: one Cloze (embedded answers) question per
// exercise, its blanks the questions an exercise asks whose answers can be
// checked by choice or by number, and the worked solution. The quiz's
// builder (kvizblokk) words it in the sheet's language; a writer
// (moodleiro) lays it out, escaping what its format needs, and adds no
// word of its own.

// One choice of a blank: its text, plain, and whether it is right.
struct ClozeValasztas {
  std::string szoveg;
  bool helyes = false;
};

// One blank, after the sentence that asks it.
struct ClozeResz {
  std::string kerdes;  // the sentence before the blank, plain text
  enum class Fajta {
    kSzam,    // a number typed in: `szam` is right
    kEgyet,   // one choice of `valasztasok` (a drop-down), one right
    kTobbet,  // any of `valasztasok`, each right one to be ticked: at
              // least one right, and a wrong one ticked takes one off
  };
  Fajta fajta = Fajta::kEgyet;
  int szam = 0;
  // For kEgyet and kTobbet: at least two (Moodle refuses fewer).
  std::vector<ClozeValasztas> valasztasok;
};

struct MoodleKerdes {
  std::string nev;      // the question's name in the question bank
  std::string feladat;  // the exercise as the sheet prints it, lines
  std::vector<ClozeResz> reszek;
  std::string visszajelzes;  // the worked solution, Markdown
};

#endif  // FUGGORZO_KVIZ_H
