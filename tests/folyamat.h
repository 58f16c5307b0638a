#ifndef FUGGORZO_TESTS_FOLYAMAT_H
#define FUGGORZO_TESTS_FOLYAMAT_H

#include <optional>
#include <string>
#include <vector>

// What a finished program left behind: its console bytes and exit status.
struct Futas {
  std::string kimenet;  // standard output, byte for byte
  std::string hibak;    // standard error, byte for byte
  int kilepes = -1;     // exit status; -1 if it did not exit normally
};

// Runs `program` with `argumentumok` as a user's shell would (no shell
// quoting involved) and waits for it. With `bemenet`, its standard input is
// a pipe that delivers those bytes and then ends; without, it shares ours.
Futas Futtat(std::string const& program,
             std::vector<std::string> const& argumentumok,
             std::optional<std::string> const& bemenet = std::nullopt);

#endif  // FUGGORZO_TESTS_FOLYAMAT_H
