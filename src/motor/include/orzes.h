#ifndef FUGGORZO_ORZES_H
#define FUGGORZO_ORZES_H

#include <memory>
#include <vector>

#include "feladat.h"
#include "hangolas.h"
#include "levezetes.h"

// The dependency-preservation engine on a problem's ids. It keeps a view
// of the problem it was built on, which must outlive it unchanged. The
// machinery for dependencies that no single component holds (groups, the
// closure of nothing, the caches) is built on first need: most
// dependencies of a real schema lie inside one component and hold at once.
class OrzesMotor {
 public:
  explicit OrzesMotor(Feladat const& feladat, OrzesHangolas const& h = {});
  ~OrzesMotor();
  OrzesMotor(OrzesMotor const&) = delete;
  OrzesMotor& operator=(OrzesMotor const&) = delete;

  // True if every dependency is preserved; stops at the first lost one.
  bool MindMegorzi();

  // The number of components, added ones included.
  int KomponensDb() const;

  // The first component seen that holds both sides of dependency d, or -1.
  int ElsoKomponens(int d) const;

  // True if dependency d is preserved, by the quickest way there is: the
  // same answer as Levezet, with no steps.
  bool Megorzi(int d);

  // The sweeps for dependency d, step by step; true if it is preserved.
  // `ki`, when given, receives the steps, the final Z and what is missing.
  bool Levezet(int d, Levezetes* ki);

  // Appends a component (ids of the problem's names) to the list that
  // every question above sees.
  void KomponensHozzaad(std::vector<int> const& nevek);

  // Makes every question see only the first `n` components (all of them
  // again with a negative `n`), for asking what a prefix of the list
  // preserves.
  void KomponensHatar(int n);

 private:
  class Belso;
  std::unique_ptr<Belso> belso_;
};

#endif  // FUGGORZO_ORZES_H
