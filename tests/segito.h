#ifndef FUGGORZO_TESTS_SEGITO_H
#define FUGGORZO_TESTS_SEGITO_H

#include <ostream>
#include <string>
#include <vector>

#include "fugghalmaz.h"
#include "halmaz.h"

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

// "A,B->C" style text of every dependency in order, each side in its order.
std::vector<std::string> Leiras(FuggosegiHalmaz const& fh);

class Feladat;

// The ids of the comma-separated names `nevek` in problem `f`, in order.
std::vector<int> Azonositoi(Feladat const& f, std::string const& nevek);

// The names of `ids` in problem `f`, joined by commas.
std::string Nevsora(Feladat const& f, std::vector<int> const& ids);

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
