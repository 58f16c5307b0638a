#ifndef FUGGORZO_GYORSTESZT_H
#define FUGGORZO_GYORSTESZT_H

#include <cstddef>
#include <memory>
#include <vector>

#include "hangolas.h"
#include "tesztreszek.h"
#include "zallapot.h"
#include "zarttar.h"

// The preservation test by the quickest way there is: the same answer as
// the sweeps, with no steps. Z grows from a dependency's left side through
// a worklist of components whose share of Z grew, instead of full sweeps:
// the fixpoint is the same. It stops as soon as the right side is in Z,
// and a Z that reaches a start of an earlier test's whole Z, lying in that
// Z, is that Z: Z's fixpoint depends only on the left side (and on the
// components, so a change of those forgets the kept ones).
class GyorsTeszt {
 public:
  GyorsTeszt(TesztReszek const& r, OrzesHangolas const& h, std::size_t hely);

  // True if dependency d, with a right side that no component holds with
  // its left side, is preserved.
  bool Megorzi(int d);

  // Component `nevek` was added; or the components seen changed.
  void KomponensHozzaad(Futam nevek);
  void Elfelejt() { tarRegi_ = true; }

 private:
  bool ZbenVan(int a) const;
  void Sorba(int r);
  void Latogat(int r);
  void LatogatGyorsitva(int r);
  // Inlined into the test's inner loops whatever the other callers.
  [[gnu::always_inline]] inline void ZbeTesz(int a, int aktualis);
  void ZKezd();
  void ZEmlek(int a);
  bool ZTeljesitse(std::size_t latogatas);
  bool ZVege(int d, std::size_t latogatas);
  void ZMegjegyez(std::size_t latogatas, int k);

  TesztReszek r_;
  ZAllapot z_;  // its own, so that the inner loops reach it directly
  OrzesHangolas const hangolas_;
  std::size_t hely_;
  std::vector<Jel> sorbanJel_;
  std::vector<int> sor_;
  std::size_t sorEleje_ = 0;
  std::vector<int> celok_;

  // The tests' Z's kept for later ones: the names put into Z in order (the
  // left side's first), and the kept Z that this one was found to be.
  std::unique_ptr<ZartTar> tar_;
  bool tarRegi_ = false;
  std::vector<int> zLista_;
  std::size_t zKezdoDb_ = 0;
  int zUgras_ = -1;
  bool zTeljesit_ = false, zKeres_ = false;
};

#endif  // FUGGORZO_GYORSTESZT_H
