#ifndef FUGGORZO_TESTS_SEGITO_H
#define FUGGORZO_TESTS_SEGITO_H

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "elemzo.h"
#include "feladat.h"
#include "fugghalmaz.h"
#include "halmaz.h"
#include "nyelv.h"
#include "szerkeszto.h"

// Builders and views shared by the unit tests.

using Nevsor = std::vector<std::string>;

// A set built by adding `nevek` in order.
Halmaz H(Nevsor const& nevek);

// The elements of `h` in order, read through the public interface.
Nevsor Sorban(Halmaz const& h);

// The dependency bal -> jobb.
FuggosegiHalmaz::Fuggoseg F(Nevsor const& bal, Nevsor const& jobb);

// A dependency set built by adding `fuggosegek` in order.
FuggosegiHalmaz FH(std::vector<FuggosegiHalmaz::Fuggoseg> const& fuggosegek);

// The text of a random problem of at most `nevDb` names A, B, ...: 1 to
// 4 components, up to 10 dependencies of 0 to 3 left and 1 to 2 right
// names (repeats allowed), the same for the same `mag`.
std::string KisVeletlenBemenet(std::uint32_t mag, int nevDb);

// A,B->C, C->D, D->A and a ring of 16 more names with chords to the name
// after the next, all in R1, and R2 = A,B,C: the schema's minimal cover
// takes more than 64 steps.
std::string KorlatosBemenet();

// "A,B->C" style text of every dependency in order, each side in its order.
std::vector<std::string> Leiras(FuggosegiHalmaz const& fh);

// A problem read from the text of an input file, with the engine's view of
// it (its lines included), and its names by id.
class SzovegesFeladat {
 public:
  explicit SzovegesFeladat(std::string const& szoveg);
  ~SzovegesFeladat();
  SzovegesFeladat(SzovegesFeladat const&) = delete;
  SzovegesFeladat& operator=(SzovegesFeladat const&) = delete;

  Elemzo const& E() const { return *e_; }
  Feladat const& F() const { return *f_; }

  // The ids of the comma-separated names `nevek`, in order; and the names
  // of `ids`, joined by commas.
  std::vector<int> Ids(std::string const& nevek) const;
  std::string Nevek(std::vector<int> const& ids) const;

 private:
  std::unique_ptr<Elemzo> e_;
  std::unique_ptr<Feladat> f_;
};

// The blocks `epit` builds in `nyelv` over the names `nevtar`, written as
// the text report writes them.
std::string BlokkokSzovege(Nyelv nyelv, Nevtar nevtar,
                           std::function<void(Szerkeszto&)> const& epit);

namespace tablazat {

// Shows a table case by its name (its `nev` member) in test listings and
// failure messages instead of its bytes. Brought into a test file's namespace
// with `using tablazat::operator<<;` so that GoogleTest finds it.
template <typename Eset>
auto operator<<(std::ostream& os, Eset const& eset) -> decltype(eset.nev, os) {
  return os << eset.nev;
}

}  // namespace tablazat

#endif  // FUGGORZO_TESTS_SEGITO_H
