#include "lezaras.h"

#include <algorithm>
#include <limits>

#include "hangolas.h"

void FdLista::Lezar(int jobb) {
  auto const eleje =
      adat_.begin() + static_cast<std::ptrdiff_t>(kezdet_.back());
  std::sort(eleje, adat_.end());
  adat_.erase(std::unique(eleje, adat_.end()), adat_.end());
  kezdet_.push_back(adat_.size());
  jobb_.push_back(jobb);
}

namespace {

// An analysis's closures start anywhere and are cut short by targets:
// none is kept for later ones.
OrzesHangolas SemmitNemTart() {
  OrzesHangolas h;
  h.emlekMunka = std::numeric_limits<std::size_t>::max();
  return h;
}

}  // namespace

Lezaro::Lezaro(FdLista const& f)
    : f_(f),
      graf_(ZarasGraf::Nevekkel(
          f.NevDb(), f.Db(), [&f](int d) { return f.Bal(d); },
          [&f](int d) { return f.JobbFutam(d); })),
      zaras_(graf_, SemmitNemTart(), 0) {}
