#ifndef FUGGORZO_HANGOLAS_H
#define FUGGORZO_HANGOLAS_H

#include <cstddef>

// How eagerly an engine keeps its closures for later ones, given when it is
// built. The defaults suit every input; a test sets the limits to zero so
// that every closure goes through the kept ones.
struct OrzesHangolas {
  // A complete closure that looked at this many dependencies is kept.
  std::size_t emlekMunka = 64;
  // One that found what it looked for after this many goes on to the end,
  // to be kept: for the first `kenyszerProba` such closures, and after that
  // while as many closures end at a kept one.
  std::size_t teljesitMunka = 4096;
  std::size_t kenyszerProba = 8;
  // The same for a test's Z, counted in visits of components.
  std::size_t zEmlekLatogatas = 64;
  std::size_t zTeljesitLatogatas = 256;
};

#endif  // FUGGORZO_HANGOLAS_H
