// Exercises per second and the first try's hit rate of the exercise
// generator, for a few profiles a course asks for:
//   fuggorzo_feladatgen_ido [COUNT]
// Each profile is generated COUNT times (default 200), from seeds 1 to
// COUNT. Prints per profile: how many were made, exercises per second, the
// share made on the first try, and the mean number of tries.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "feladatgen.h"

namespace {

struct Nevezett {
  char const* nev;
  Profil p;
};

Profil Felbontassal(Profil p, FelbontasProfil d) {
  p.felbontas = d;
  return p;
}

std::vector<Nevezett> Profilok() {
  std::vector<Nevezett> v;
  v.push_back({"any", {}});
  Profil p;
  p.nevDb = 5;
  p.kulcsDb = 3;
  v.push_back({"5 names, 3 keys", p});
  p = {};
  p.nevDb = 5;
  p.fuggosegDb = 4;
  p.normalForma = NormalForma::k2NF;
  v.push_back({"5 names, 4 FDs, 2NF", p});
  p = {};
  p.normalForma = NormalForma::k3NF;
  p.kulcsDb = 2;
  v.push_back({"3NF, 2 keys", p});
  p = {};
  p.nevDb = 6;
  v.push_back({"6 names, 3 comps lossless, 1 lost",
               Felbontassal(p, {3, true, false, 1})});
  v.push_back({"6 names, 2 comps lossy, preserving",
               Felbontassal(p, {2, false, true, 0})});
  p = {};
  p.nevDb = 5;
  p.egyertelmuFedes = false;
  v.push_back({"5 names, two minimal covers", p});
  p = {};
  p.folosBalNev = true;
  p.redundansFugges = true;
  v.push_back({"extraneous name and redundant FD", p});
  p = {};
  p.nevDb = 6;
  p.lepesLegalabb = 4;
  v.push_back({"6 names, at least 4 steps", p});
  p = {};
  p.nevDb = 6;
  p.fuggosegDb = 5;
  p.kulcsDb = 2;
  p.normalForma = NormalForma::k3NF;
  p.folosBalNev = false;
  p.redundansFugges = false;
  v.push_back(
      {"6 names, 5 FDs, 2 keys, 3NF, minimal F, 3 comps lossless, 1 lost",
       Felbontassal(p, {3, true, false, 1})});
  return v;
}

}  // namespace

int main(int argc, char* argv[]) {
  int const db = argc > 1 ? std::atoi(argv[1]) : 200;
  std::printf("%-62s %7s %10s %9s %9s\n", "profile", "made", "per sec",
              "1st try", "tries");
  for (Nevezett const& n : Profilok()) {
    int kesz = 0, elsore = 0;
    long probak = 0;
    auto const eleje = std::chrono::steady_clock::now();
    for (int mag = 1; mag <= db; ++mag) {
      Generalas const g =
          FeladatotGeneral(n.p, static_cast<std::uint64_t>(mag));
      probak += g.probak;
      kesz += g.feladat.has_value();
      elsore += g.feladat && g.feladat->proba == 1;
    }
    double const mp =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - eleje)
            .count();
    std::printf("%-62s %3d/%-3d %10.0f %8.1f%% %9.1f\n", n.nev, kesz, db,
                kesz / mp, 100.0 * elsore / db,
                static_cast<double>(probak) / db);
  }
  return 0;
}
