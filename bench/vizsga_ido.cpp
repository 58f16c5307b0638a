// Times the exam analyses on an input file, read as the report reads it:
//   fuggorzo_vizsga_ido FILE [WORK]
// WORK is the budget per piece (VizsgaKeret::munka; the default if not
// given). Prints the time of Vizsgal alone, what was computed and what
// was left out.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "elemzo.h"
#include "feladat.h"
#include "vizsga.h"

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fputs("usage: fuggorzo_vizsga_ido FILE [WORK]\n", stderr);
    return 2;
  }
  std::ifstream be(argv[1], std::ios::binary);
  if (!be) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  Elemzo const e(be);
  Feladat const f(e.Felbontas(), e.Fuggosegek(), &e.KomponensSorok(),
                  &e.FuggosegSorok());
  VizsgaKeret keret;
  if (argc > 2) keret.munka = std::strtoull(argv[2], nullptr, 10);
  auto const eleje = std::chrono::steady_clock::now();
  Vizsga const v = Vizsgal(f, keret);
  double const ms = std::chrono::duration<double, std::milli>(
                        std::chrono::steady_clock::now() - eleje)
                        .count();
  int fedes = 0, kulcsok = 0, forma = 0;
  for (KomponensVizsga const& kv : v.komponensek) {
    fedes += kv.fedes.has_value();
    kulcsok += kv.kulcsok && kv.kulcsok->teljes;
    forma += kv.normalForma.has_value();
  }
  std::printf(
      "%.1f ms  names %d  deps %d  components %d  keys %s%zu  primes %s  "
      "cover %s  component covers %d keys %d forms %d  left out %zu\n",
      ms, f.NevDb(), f.FuggosegDb(), f.KomponensDb(),
      v.kulcsok && v.kulcsok->teljes ? "" : "(partial) ",
      v.kulcsok ? v.kulcsok->kulcsok.size() : 0, v.elsodlegesek ? "yes" : "no",
      v.minimalisFedes ? "yes" : "no", fedes, kulcsok, forma,
      v.kihagyasok.size());
  return 0;
}
