#ifndef FUGGORZO_WEB_H
#define FUGGORZO_WEB_H

// What the WebAssembly module exports to the page's worker. The input
// arrives as bytes in memory the caller allocated with malloc; the results
// stay valid until the next call, which replaces them all.

extern "C" {

// The results of one run, for fw_eredmeny.
enum FwEredmeny {
  kFwKimenet = 0,      // the output file fuggorzo writes, with LF line ends
  kFwJson = 1,         // fuggorzo-magyaraz --json --format 2
  kFwSzoveg = 2,       // fuggorzo-magyaraz's text report
  kFwOldal = 3,        // what the page shows, as JSON (oldaliro.h)
  kFwJavitott = 4,     // the input with the repair's components (fw_javitva,
                       // fw_csere)
  kFwFajl = 5,         // the input in the input format (fw_jelol)
  kFwOlvasat = 6,      // how fw_jelol read it, as JSON
  kFwMasolat = 7,      // the report as Markdown or LaTeX (fw_masolat)
  kFwLezarasHiba = 8,  // the name fw_lezaras did not know, as typed
  kFwErtekeles = 9,    // the grading of an answer, as JSON (fw_ertekel)
  kFwFeladat = 10,     // an exercise set to a profile, as JSON (fw_feladat)
};

// Reads the `n` bytes at `bemenet` as fuggorzo does and makes the results
// but kFwJavitott; the text report (and the page's pieces of it) in
// English when `angol` is not 0. When the bytes are exactly the
// translation the last fw_jelol made, the reports (of this call, of
// fw_javitva and fw_csere alike) speak in the exercise's names and order;
// on any other bytes, in R1, R2, ... Returns 0, or 2 when the input cannot
// be read (as the programs' exit status for trouble).
int fw_elemez(char const* bemenet, int n, int angol);

// As fw_elemez, with the closure of the `xn` bytes at `x` as well: the
// names as fuggorzo-magyaraz --closure reads them (as a component line
// writes them, or, on an exercise's translation, as the exercise writes a
// set), X⁺ step by step in the text, the JSON's "closures" and the page's
// section "closures". Returns 0; 2 when the input cannot be read; 3 when
// a name of X is none of the input's (kFwLezarasHiba: that name, the
// others left empty).
int fw_lezaras(char const* bemenet, int n, char const* x, int xn, int angol);

// Only what fuggorzo does: the output file (kFwKimenet), the others left
// empty. Returns 0, or 2 when the input cannot be read.
int fw_kimenet(char const* bemenet, int n);

// The input with the components the report suggests added to its component
// section (kFwJavitott; javitas.h), the others left empty: the input as it
// is when nothing is lost. Returns 0, or 2 when the input cannot be read.
int fw_javitva(char const* bemenet, int n);

// Which repair fw_csere writes in place of the input's components.
enum FwCsere {
  kFwSzintezis = 0,  // the 3NF synthesis
  kFwBcnf = 1,       // the BCNF decomposition
};

// The input with its component section replaced by the components of the
// repair `melyik` (FwCsere) that the report proposes (kFwJavitott;
// javitas.h), the others left empty. Returns 0; 2 when the input cannot be
// read; 3 when that repair is not there: none is needed, it was not
// computed within the budget, or `melyik` names none.
int fw_csere(char const* bemenet, int n, int melyik);

// How fw_jelol reads an input.
enum FwJeloles {
  kFwJelolesFajl = 0,      // as fuggorzo does
  kFwJelolesTankonyv = 1,  // as textbooks print exercises (docs/notation.md)
  kFwJelolesAuto = 2,      // textbook notation when a mark of it is there
};

// Reads the `n` bytes at `bemenet` in the notation `jeloles` (FwJeloles)
// into the input format. Returns 0 when they are to be read as they are
// (the input format: the others left empty); 1 when they were read as
// textbook notation: kFwFajl holds them in the input format and
// kFwOlvasat {"as_file", "reading" ("letters": AB is A, B; "words": AB is
// one name; "none": no such run), "ambiguous" (the run the choice decided,
// or null), "schema", "uncovered" (names), "description" (the text
// report's opening section, in English when `angol` is not 0)}, and the
// reading is kept for the reports on its translation (fw_elemez); 2 when
// they cannot be read: kFwOlvasat {"line", "column" (from 1), "message"}.
// Any answer but 1 forgets the reading kept before.
int fw_jelol(char const* bemenet, int n, int jeloles, int angol);

// What fw_masolat writes the report as.
enum FwMasolat {
  kFwMarkdown = 0,
  kFwLatex = 1,
};

// The report as fuggorzo-magyaraz --output markdown (`forma` kFwMarkdown)
// or --output latex (kFwLatex) writes it, in English when `angol` is not
// 0, named as fw_elemez names it (kFwMasolat), the others left empty.
// Returns 0; 2 when the input cannot be read; 3 when `forma` names none.
int fw_masolat(char const* bemenet, int n, int angol, int forma);

// Grades the `vn` bytes at `valasz`, a student's answer (docs/grading.md),
// on the exercise in the `n` bytes at `feladat`, read in the notation
// `jeloles` (FwJeloles) as fw_jelol reads it, by the default rubric, in
// English when `angol` is not 0, as fuggorzo-ertekel does. Returns its
// exit status: 0 full marks or 1 fewer points, kFwErtekeles holding what
// the page shows ({"score", "max_score", "full", "names",
// "component_names", "blocks", "grading": fuggorzo-ertekel --json's
// document}, ertekelo.h); 2 when the exercise or the answer cannot be
// read, kFwErtekeles holding {"input" ("exercise" or "answer"), "line",
// "column" (from 1; 0 when it has no place), "message"}. The others are
// left empty, and the reading fw_jelol kept stays.
int fw_ertekel(char const* feladat, int n, char const* valasz, int vn,
               int jeloles, int angol);

// Sets an exercise as fuggorzo-feladat does with the options --names
// `nevek`, --keys `kulcsok`, --normal-form `normalforma` (0 1NF, 1 2NF, 2
// 3NF, 3 BCNF), --components `komponensek`, --lossless `vesztesegmentes`
// and --preserving `orzo` (1 yes, 0 no), each left out when negative (a
// decomposition of two components when only --lossless or --preserving
// asks for one), and --seed the `mn` bytes at `mag` (a decimal of up to 18
// digits), in English when `angol` is not 0. Returns the program's exit
// status: 0 with kFwFeladat holding {"notation" (the problem in textbook
// notation, the JSON's "notation"), "problem" (in the input format),
// "answer" (the answer key, the JSON's "answer"), "names",
// "component_names" (as the solution's blocks name them by id), "sheet"
// (the sheet's blocks: heading, problem, questions), "solution" (the
// worked solution's blocks, blokkjson.h)}; 2 when a choice is none (the
// seed not such a decimal, the form out of range), kFwFeladat empty; 3
// when no problem can have the profile and 4 when the generator's budget
// ran out, kFwFeladat holding {"reason"}, the generator's. The others are
// left empty, and the reading fw_jelol kept stays.
int fw_feladat(int nevek, int kulcsok, int normalforma, int komponensek,
               int vesztesegmentes, int orzo, char const* mag, int mn,
               int angol);

// One result of the last run, and its length in bytes.
char const* fw_eredmeny(int melyik);
int fw_eredmeny_hossz(int melyik);
}

#endif  // FUGGORZO_WEB_H
