#include "referencia.h"

#include <cstddef>

Halmaz ReferenciaLezaras(FuggosegiHalmaz const& F, Halmaz const& X) {
  Halmaz eredmeny = X;
  FuggosegiHalmaz munka = F;
  for (;;) {
    Halmaz const pillanatkep = eredmeny;
    int i = 0;
    while (i < munka.Elemszam()) {
      FuggosegiHalmaz::Fuggoseg const f = munka.Elemek(i);
      if (pillanatkep.Reszhalmaza(f.bal)) {
        eredmeny = Unio(eredmeny, f.jobb);
        munka = Kivon(munka, f);
      } else {
        ++i;
      }
    }
    if (eredmeny == pillanatkep) return eredmeny;
  }
}

bool ReferenciaFuggOrzo(std::vector<Halmaz> const& felbontas,
                        FuggosegiHalmaz const& fuggosegek) {
  for (int i = 0; i < fuggosegek.Elemszam(); ++i) {
    FuggosegiHalmaz::Fuggoseg const f = fuggosegek.Elemek(i);
    Halmaz Z = f.bal;
    Halmaz elozo;
    do {
      elozo = Z;
      for (Halmaz const& R : felbontas) {
        Halmaz const lezaras = ReferenciaLezaras(fuggosegek, Metszet(Z, R));
        Z = Unio(Z, Metszet(lezaras, R));
      }
    } while (!(Z == elozo));
    if (!Z.Reszhalmaza(f.jobb)) return false;
  }
  return true;
}

ReferenciaFuggoseg ReferenciaLevezetes(std::vector<Halmaz> const& felbontas,
                                       FuggosegiHalmaz const& F,
                                       FuggosegiHalmaz::Fuggoseg const& f) {
  ReferenciaFuggoseg r;
  if (f.bal.Reszhalmaza(f.jobb)) {
    r.mod = "trivial";
    return r;
  }
  Halmaz const mindket = Unio(f.bal, f.jobb);
  for (std::size_t k = 0; k < felbontas.size(); ++k)
    if (felbontas[k].Reszhalmaza(mindket)) {
      r.mod = "component";
      r.komponens = static_cast<int>(k);
      return r;
    }
  r.mod = "steps";
  Halmaz Z = f.bal;
  Halmaz elozo;
  do {
    elozo = Z;
    for (std::size_t k = 0; k < felbontas.size() && !Z.Reszhalmaza(f.jobb);
         ++k) {
      Halmaz const& R = felbontas[k];
      Halmaz const resz = Metszet(R, ReferenciaLezaras(F, Metszet(Z, R)));
      Halmaz uj;
      for (int i = 0; i < resz.Elemszam(); ++i)
        if (!Z.Eleme(resz.Elemek(i))) uj.Hozzaad(resz.Elemek(i));
      if (uj.Elemszam() == 0) continue;
      r.lepesek.emplace_back(static_cast<int>(k), uj.Nevek());
      Z = Unio(Z, uj);
    }
  } while (!Z.Reszhalmaza(f.jobb) && !(Z == elozo));
  r.megorzott = Z.Reszhalmaza(f.jobb);
  for (int i = 0; i < f.jobb.Elemszam(); ++i)
    if (!Z.Eleme(f.jobb.Elemek(i))) r.hianyzo.push_back(f.jobb.Elemek(i));
  if (!r.megorzott) r.z = Z.Nevek();
  return r;
}

namespace {

// Names separated by commas, character by character; the empty text is one
// empty name.
Halmaz Vesszok(std::string const& szoveg) {
  Halmaz h;
  std::string nev;
  for (char c : szoveg) {
    if (c == ',') {
      h.Hozzaad(nev);
      nev.clear();
    } else {
      nev += c;
    }
  }
  h.Hozzaad(nev);
  return h;
}

FuggosegiHalmaz::Fuggoseg Fuggoseg(std::string const& sor) {
  std::size_t nyil = 0;
  while (nyil + 1 < sor.size() && !(sor[nyil] == '-' && sor[nyil + 1] == '>'))
    ++nyil;
  if (nyil + 1 >= sor.size()) return {Vesszok(sor), Halmaz()};
  Halmaz bal = nyil == 0 ? Halmaz() : Vesszok(sor.substr(0, nyil));
  std::size_t kezdet = nyil;
  while (kezdet < sor.size() && (sor[kezdet] == '-' || sor[kezdet] == '>'))
    ++kezdet;
  Halmaz jobb = kezdet == sor.size() ? Halmaz() : Vesszok(sor.substr(kezdet));
  return {bal, jobb};
}

// The line buffer and its reads over a string.
struct Olvaso {
  explicit Olvaso(std::string const& bemenet) : be(bemenet) {}

  std::string const& be;
  std::size_t pos = 0;
  bool vege = false;
  std::string sor;

  void Olvas() {
    if (vege) return;
    sor.clear();
    while (pos < be.size() && be[pos] != '\n') sor += be[pos++];
    if (pos == be.size()) {
      vege = true;
      return;
    }
    ++pos;
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
  }
};

}  // namespace

ReferenciaOlvasas ReferenciaBeolvas(std::string const& bemenet) {
  ReferenciaOlvasas r;
  Olvaso o(bemenet);
  auto olvas = [&] {
    o.Olvas();
    r.visszhang += o.sor + "\n";
  };
  olvas();
  while (!o.vege && !o.sor.empty()) {
    r.felbontas.push_back(Vesszok(o.sor));
    olvas();
  }
  olvas();
  while (!o.vege && !o.sor.empty()) {
    r.fuggosegek.Hozzaad(Fuggoseg(o.sor));
    olvas();
  }
  if (!o.sor.empty()) r.fuggosegek.Hozzaad(Fuggoseg(o.sor));
  return r;
}

std::string MintFajlbol(std::string const& bemenet) {
#ifdef _WIN32
  std::string s;
  for (std::size_t i = 0; i < bemenet.size(); ++i)
    if (!(bemenet[i] == '\r' && i + 1 < bemenet.size() &&
          bemenet[i + 1] == '\n'))
      s += bemenet[i];
  return s;
#else
  return bemenet;
#endif
}
