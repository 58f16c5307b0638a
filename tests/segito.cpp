/*
 * Builds sets, dependencies and whole problems from short texts for the tests, and turns them back
 * into text that is easy to compare. SzovegesFeladat parses its text with Elemzo, builds a Feladat
 * from the result and translates between names and ids. The input generators write the format it
 * reads: component lines, an empty line, then dependency lines. BlokkokSzovege runs a caller's
 * builder against a text renderer and returns what was written.
 */
#include "segito.h"

#include <cstddef>
#include <random>
#include <sstream>
#include <utility>

#include "szovegrajzolo.h"

Halmaz H(Nevsor const& nevek) {
  Halmaz h;
  for (std::string const& nev : nevek) h.Hozzaad(nev);
  return h;
}

Nevsor Sorban(Halmaz const& h) {
  Nevsor nevek;
  for (int i = 0; i < h.Elemszam(); ++i) nevek.push_back(h.Elemek(i));
  return nevek;
}

FuggosegiHalmaz::Fuggoseg F(Nevsor const& bal, Nevsor const& jobb) {
  return FuggosegiHalmaz::Fuggoseg(H(bal), H(jobb));
}

FuggosegiHalmaz FH(std::vector<FuggosegiHalmaz::Fuggoseg> const& fuggosegek) {
  FuggosegiHalmaz fh;
  for (auto const& f : fuggosegek) fh.Hozzaad(f);
  return fh;
}

namespace {

std::string Vesszovel(Halmaz const& h) {
  std::string s;
  for (int i = 0; i < h.Elemszam(); ++i) s += (i ? "," : "") + h.Elemek(i);
  return s;
}

}  // namespace

// Dependencies come out in index order; an empty side prints as nothing, as in "->B".
std::vector<std::string> Leiras(FuggosegiHalmaz const& fh) {
  std::vector<std::string> sorok;
  for (int i = 0; i < fh.Elemszam(); ++i) {
    auto const f = fh.Elemek(i);
    sorok.push_back(Vesszovel(f.bal) + "->" + Vesszovel(f.jobb));
  }
  return sorok;
}

SzovegesFeladat::SzovegesFeladat(std::string const& szoveg) {
  std::istringstream be(szoveg);
  e_ = std::make_unique<Elemzo>(be);
  // f_ is built from what e_ returns, including pointers to its line tables, so e_ must be made
  // first and is kept beside it.
  f_ = std::make_unique<Feladat>(e_->Felbontas(), e_->Fuggosegek(),
                                 &e_->KomponensSorok(), &e_->FuggosegSorok());
}

SzovegesFeladat::~SzovegesFeladat() = default;

// The ids follow the order of the text, so "B,A" gives B's id first. A name the problem does not
// know is silently left out, and a repeated one is repeated.
std::vector<int> SzovegesFeladat::Ids(std::string const& nevek) const {
  std::vector<int> ids;
  std::istringstream s(nevek);
  for (std::string nev; std::getline(s, nev, ',');)
    for (int id = 0; id < f_->NevDb(); ++id)
      if (f_->Nev(id) == nev) ids.push_back(id);
  return ids;
}

std::string SzovegesFeladat::Nevek(std::vector<int> const& ids) const {
  std::string s;
  for (std::size_t i = 0; i < ids.size(); ++i)
    s += (i > 0 ? "," : "") + std::string(f_->Nev(ids[i]));
  return s;
}

std::string KisVeletlenBemenet(std::uint32_t mag, int nevDb) {
  std::mt19937 g(mag);
  auto const nev = [&] {
    // nevDb must be at least 1, as it is the divisor, and at most 26 for the names to stay capital
    // letters.
    return std::string(1, static_cast<char>('A' + g() % nevDb));
  };
  // Names are drawn with repetition, so "A,A" can occur; db = 0 gives an empty side.
  auto const oldal = [&](int db) {
    std::string s;
    for (int i = 0; i < db; ++i) s += (i ? "," : "") + nev();
    return s;
  };
  std::string s;
  int const komponensDb = 1 + static_cast<int>(g() % 4);
  for (int r = 0; r < komponensDb; ++r)
    s += oldal(1 + static_cast<int>(g() % nevDb)) + "\n";
  s += "\n";
  int const fuggosegDb = static_cast<int>(g() % 11);
  // There are 0 to 10 dependencies, with 0 to 3 names on the left and 1 or 2 on the right, so the
  // dependency part may be empty.
  for (int d = 0; d < fuggosegDb; ++d)
    s += oldal(static_cast<int>(g() % 4)) + "->" +
         oldal(1 + static_cast<int>(g() % 2)) + "\n";
  return s;
}

std::string KorlatosBemenet() {
  std::string nevek, gyuru;
  // Sixteen names, E to T, each lead to the next and the next but one, wrapping round: T->E and
  // T->F. Any one of them derives the rest, while B is on no right side and needs A, C or D beside
  // it, so the whole set has 3 * 16 = 48 keys.
  for (int i = 0; i < 16; ++i) {
    std::string const a(1, static_cast<char>('E' + i));
    nevek += "," + a;
    gyuru += a + "->" + static_cast<char>('E' + (i + 1) % 16) + "\n" + a +
             "->" + static_cast<char>('E' + (i + 2) % 16) + "\n";
  }
  return "A,B,C,D" + nevek + "\nA,B,C\n\nA,B->C\nC->D\nD->A\n" + gyuru;
}

std::string BlokkokSzovege(Nyelv nyelv, Nevtar nevtar,
                           std::function<void(Szerkeszto&)> const& epit) {
  std::ostringstream ki;
  SzovegRajzolo rajzolo(ki);
  Szerkeszto sz(rajzolo, nyelv);
  sz.nevtar() = std::move(nevtar);
  epit(sz);
  // Vege comes before the stream is read, so anything it writes is part of the result.
  sz.Vege();
  return ki.str();
}
