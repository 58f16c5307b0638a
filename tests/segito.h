#ifndef FUGGORZO_TESTS_SEGITO_H
#define FUGGORZO_TESTS_SEGITO_H

#include <cstddef>
#include <ostream>
#include <streambuf>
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

// Serves a text in pieces of at most `darab` bytes, as a pipe or a slow
// device does: a reader sees no more than one piece at a time.
class Csepegteto : public std::streambuf {
 public:
  Csepegteto(std::string szoveg, std::size_t darab);

 protected:
  int_type underflow() override;

 private:
  std::string szoveg_;
  std::size_t darab_;
  std::size_t kiadva_ = 0;  // bytes handed out so far
};

namespace tablazat {

// Shows a table case by its name (its `nev` member) in test listings and
// failure messages instead of its bytes. Brought into a test file's namespace
// with `using tablazat::operator<<;` so that GoogleTest finds it.
template <typename Eset>
auto operator<<(std::ostream& os, Eset const& eset)
    -> decltype(eset.nev, os) {
  return os << eset.nev;
}

}  // namespace tablazat

#endif  // FUGGORZO_TESTS_SEGITO_H
