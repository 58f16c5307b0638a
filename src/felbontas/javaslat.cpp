#include "javaslat.h"

#include <cstddef>
#include <utility>

#include "felbontasellenorzo.h"
#include "levezetes.h"

namespace {

// The first of the suggestions (there are `darab`, after the `alap`
// components of the input) with which dependency d is preserved. The
// decomposition preserves more with every component added, so the answer
// is found by halving.
int ElsoJavito(OrzesMotor& motor, int d, int alap, int darab) {
  int also = 1;
  int felso = darab;
  while (also < felso) {
    int const kozep = also + (felso - also) / 2;
    motor.KomponensHatar(alap + kozep);
    if (motor.Levezet(d, nullptr))
      felso = kozep;
    else
      also = kozep + 1;
  }
  motor.KomponensHatar(-1);
  return also - 1;
}

std::vector<JavitoKomponens> Komponensei(Feladat const& feladat,
                                         OrzesMotor& motor,
                                         std::vector<int> const& elveszett) {
  std::vector<JavitoKomponens> javaslatok;
  int const alap = motor.KomponensDb();
  Levezetes lev;
  for (int d : elveszett) {
    if (!motor.Levezet(d, &lev)) {
      std::vector<int> nevek = feladat.BalMasolat(d);
      nevek.insert(nevek.end(), lev.hianyzo.begin(), lev.hianyzo.end());
      motor.KomponensHozzaad(nevek);
      javaslatok.push_back({std::move(nevek), {d}});
      continue;
    }
    int const k =
        ElsoJavito(motor, d, alap, static_cast<int>(javaslatok.size()));
    javaslatok[static_cast<std::size_t>(k)].javitja.push_back(d);
  }
  return javaslatok;
}

}  // namespace

Javaslat JavaslatKeszit(Feladat const& feladat, OrzesMotor& motor,
                        std::vector<int> const& elveszett,
                        OrzesHangolas const& h) {
  Javaslat j;
  j.komponensek = Komponensei(feladat, motor, elveszett);
  if (elveszett.empty()) return j;
  // Asked of an engine of its own, independently of the one that made the
  // suggestions: the input's components with them appended.
  FelbontasKomponensei k;
  for (JavitoKomponens const& r : j.komponensek) k.tovabbiak.push_back(r.nevek);
  FelbontasKeres keres;
  keres.osszekapcsolas = false;
  keres.orzes = FelbontasKeres::Orzes::kItelet;
  keres.hangolas = h;
  j.ellenorizve = FelbontasEllenoriz(feladat, k, keres).megorzi;
  return j;
}
