#include "valasz.h"

ValaszEredmeny ValasztOlvas(std::string_view /*szoveg*/,
                            std::vector<std::string> const& /*nevek*/) {
  ValaszEredmeny e;
  e.hiba = {1, 1, "the answer reader is not built yet"};
  return e;
}
