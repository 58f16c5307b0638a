#include "segito.h"

#include <cstddef>
#include <sstream>

#include "feladat.h"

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

std::vector<std::string> Leiras(FuggosegiHalmaz const& fh) {
  std::vector<std::string> sorok;
  for (int i = 0; i < fh.Elemszam(); ++i) {
    auto const f = fh.Elemek(i);
    sorok.push_back(Vesszovel(f.bal) + "->" + Vesszovel(f.jobb));
  }
  return sorok;
}

std::vector<int> Azonositoi(Feladat const& f, std::string const& nevek) {
  std::vector<int> ids;
  std::istringstream s(nevek);
  for (std::string nev; std::getline(s, nev, ',');)
    for (int id = 0; id < f.NevDb(); ++id)
      if (f.Nev(id) == nev) ids.push_back(id);
  return ids;
}

std::string Nevsora(Feladat const& f, std::vector<int> const& ids) {
  std::string s;
  for (std::size_t i = 0; i < ids.size(); ++i)
    s += (i > 0 ? "," : "") + std::string(f.Nev(ids[i]));
  return s;
}
