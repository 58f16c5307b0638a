// Writes a generated instance file to standard output:
//   fuggorzo_gen cycle N [backwards]
//   fuggorzo_gen chain U M N [broken]
//   fuggorzo_gen chain2|chain3 U M N [backwards|broken]
//   fuggorzo_gen local ATTRIBUTES LINES    (distinct: local 2000 2000000)
//   fuggorzo_gen mixed U M N
//   fuggorzo_gen wide N
//   fuggorzo_gen random N DEPS COMPS SEED | blocks K B | pairs N | exproj N

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "csaladok.h"

namespace {

int Hasznalat() {
  std::fputs(
      "usage: fuggorzo_gen cycle N [backwards] | chain U M N [broken] |"
      " chain2|chain3 U M N [backwards|broken] |"
      " local ATTRIBUTES LINES | mixed U M N | path N C | wide N |"
      " random N DEPS COMPS SEED | blocks K B | pairs N | exproj N\n",
      stderr);
  return 2;
}

int Szam(char const* s) { return std::atoi(s); }

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) return Hasznalat();
  std::string const csalad = argv[1];
  std::string const opcio = argv[argc - 1];
  std::string s;
  if (csalad == "cycle") {
    s = Ciklus(Szam(argv[2]), opcio == "backwards");
  } else if (csalad == "chain" && argc >= 5) {
    s = Lanc(Szam(argv[2]), Szam(argv[3]), Szam(argv[4]), opcio == "broken");
  } else if ((csalad == "chain2" || csalad == "chain3") && argc >= 5) {
    s = LancB(csalad[5] - '0', Szam(argv[2]), Szam(argv[3]), Szam(argv[4]),
              opcio == "backwards", opcio == "broken");
  } else if (csalad == "mixed" && argc >= 5) {
    s = Vegyes(Szam(argv[2]), Szam(argv[3]), Szam(argv[4]));
  } else if (csalad == "local" && argc >= 4) {
    s = Helyi(Szam(argv[2]), Szam(argv[3]));
  } else if (csalad == "path" && argc >= 4) {
    s = Ut(Szam(argv[2]), Szam(argv[3]));
  } else if (csalad == "wide") {
    s = Szeles(Szam(argv[2]));
  } else if (csalad == "random" && argc >= 6) {
    s = VeletlenSema(Szam(argv[2]), Szam(argv[3]), Szam(argv[4]),
                     static_cast<std::uint64_t>(Szam(argv[5])));
  } else if (csalad == "blocks" && argc >= 4) {
    s = Blokkok(Szam(argv[2]), Szam(argv[3]));
  } else if (csalad == "pairs") {
    s = Parok(Szam(argv[2]));
  } else if (csalad == "exproj") {
    s = ExpVetulet(Szam(argv[2]));
  } else {
    return Hasznalat();
  }
  std::fwrite(s.data(), 1, s.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
