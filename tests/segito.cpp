#include "segito.h"

#include <cstddef>
#include <sstream>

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

SzovegesFeladat::SzovegesFeladat(std::string const& szoveg) {
  std::istringstream be(szoveg);
  e_ = std::make_unique<Elemzo>(be);
  f_ = std::make_unique<Feladat>(e_->Felbontas(), e_->Fuggosegek(),
                                 &e_->KomponensSorok(), &e_->FuggosegSorok());
}

SzovegesFeladat::~SzovegesFeladat() = default;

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
