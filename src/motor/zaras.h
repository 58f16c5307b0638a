#ifndef FUGGORZO_ZARAS_H
#define FUGGORZO_ZARAS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hangolas.h"
#include "zarasgraf.h"
#include "zarttar.h"

// Visit stamps: a slot is set when it equals the current round's stamp, so
// nothing is ever cleared.
using Jel = std::uint64_t;

// The names of a dependency's right side that a test's Z still misses:
// marked with the test's stamp, and how many.
struct YHiany {
  Jel const* jel;
  Jel kor;
  int db;
  bool Eleme(int a) const { return jel[static_cast<std::size_t>(a)] == kor; }
};

// The attribute closure, in time linear in the dependencies' size: each
// dependency counts the left nodes it still needs and fires when none is
// left, and the nodes reached are taken in the order reached. On the
// groups of a problem it is the preservation engine's closure: a closure
// stops as soon as it has reached every target, or every missing name of a
// test's right side; one that reaches a start with a kept closure ends
// there (see ZartTar), and one that did much work is kept for later ones
// (as the tuning says). On names it is the plain closure, in the order the
// names are found.
class Zaras {
 public:
  // Room for about `hely` ints of kept closures.
  Zaras(ZarasGraf const& g, OrzesHangolas const& h, std::size_t hely);

  // The start: nodes outside the closure of nothing, filled in before Zar.
  std::vector<int>& Kezdok() { return kezdo_; }

  // Closes the start, stopping once every name in `celok` is reached or,
  // given `y`, every name it marks is; true if it stopped so, false if the
  // closure is complete. With no targets it is complete.
  bool Zar(std::vector<int> const& celok, YHiany const* y);

  // On names, with nothing kept: closes the start as Zar does with no
  // right side, and notes for each name reached the dependency that
  // reached it first (Oka, -1 for the start's), so that a derivation can
  // be read back from any name reached. It gives up once it has looked at
  // more than `munkaHatar` dependencies: the targets it has not reached by
  // then are left unreached.
  bool ZarOkokkal(std::vector<int> const& celok, std::size_t munkaHatar);
  int Oka(int a) const { return ok_[static_cast<std::size_t>(a)]; }

  // After a Zar that was not ended by a kept closure: every node reached,
  // in the order reached (the start's first).
  std::vector<int> const& Elertek() const { return elertLista_; }

  // After Zar: whether name a's group was reached, and whether every
  // target was.
  bool Elerte(int a) const {
    return elertJel_[static_cast<std::size_t>(g_.Csoport(a))] == kor_;
  }
  bool CelokMegvannak() const { return celMaradek_ == 0; }

 private:
  template <bool kOkok>
  bool Zarja(std::vector<int> const& celok, YHiany const* y);
  template <bool kOkok>
  bool Eler(int s, int d);
  bool Teljesitse();
  bool Emlek(int s);
  bool Vege(std::vector<int> const& celok);
  void Emlekezik(int k);

  ZarasGraf const& g_;
  OrzesHangolas const hangolas_;
  Jel kor_ = 0;
  std::vector<Jel> elertJel_, celJel_, fJel_;
  std::vector<int> celDb_, yDb_, fHiany_;
  std::vector<int> kezdo_;
  std::vector<int> ok_;  // per node, while reasons are noted
  std::size_t okMunkaHatar_ = 0;
  int celMaradek_ = 0, yMaradek_ = 0;

  // Every node reached, in order, which are also the nodes still to take
  // from `kovetkezo_` on; closures kept for later ones, and what the current
  // one needs for them: the work done (dependencies looked at), and the
  // closed set it was found to be.
  ZartTar tar_;
  std::vector<int> elertLista_;
  std::size_t kovetkezo_ = 0, munka_ = 0, kezdoDb_ = 0;
  int ugras_ = -1;
  bool teljesit_ = false, emlekKeres_ = false;
};

#endif  // FUGGORZO_ZARAS_H
