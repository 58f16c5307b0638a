#ifndef FUGGORZO_TESTS_FOLYAMAT_H
#define FUGGORZO_TESTS_FOLYAMAT_H

#include <string>
#include <vector>

// What a finished program left behind: its console bytes and exit status.
struct Futas {
  std::string kimenet;  // standard output, byte for byte
  std::string hibak;    // standard error, byte for byte
  int kilepes = -1;     // exit status; -1 if it did not exit normally
};

// Runs `program` with `argumentumok` as a user's shell would (no shell
// quoting involved) and waits for it.
Futas Futtat(std::string const& program,
             std::vector<std::string> const& argumentumok);

#endif  // FUGGORZO_TESTS_FOLYAMAT_H
