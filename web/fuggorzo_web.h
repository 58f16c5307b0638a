#ifndef FUGGORZO_WEB_H
#define FUGGORZO_WEB_H

// What the WebAssembly module exports to the page's worker. The input
// arrives as bytes in memory the caller allocated with malloc; the results
// stay valid until the next call, which replaces them all.

extern "C" {

// The results of one run, for fw_eredmeny.
enum FwEredmeny {
  kFwKimenet = 0,   // the output file fuggorzo writes, with LF line ends
  kFwJson = 1,      // fuggorzo-magyaraz --json --format 2
  kFwSzoveg = 2,    // fuggorzo-magyaraz's text report
  kFwOldal = 3,     // what the page shows, as JSON (oldaliro.h)
  kFwJavitott = 4,  // the input with the repair's components (fw_javitva,
                    // fw_csere)
};

// Reads the `n` bytes at `bemenet` as fuggorzo does and makes the results
// but kFwJavitott; the text report (and the page's pieces of it) in
// English when `angol` is not 0. Returns 0, or 2 when the input cannot be
// read (as the programs' exit status for trouble).
int fw_elemez(char const* bemenet, int n, int angol);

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

// One result of the last run, and its length in bytes.
char const* fw_eredmeny(int melyik);
int fw_eredmeny_hossz(int melyik);
}

#endif  // FUGGORZO_WEB_H
