/*
 * Works out closures, dependency preservation, derivations, the lossless-join chase and the
 * reading of input with plain sets and loops. ReferenciaLezaras is the base of the preservation
 * check and of the derivation, which both grow a set Z component by component until it settles.
 * The chase instead works on a table of integers, with names mapped to column indexes first.
 * Reading goes through a small line reader that yields components up to an empty line and
 * dependencies after it. Results are returned by value and no state is kept between calls.
 */
#include "referencia.h"

#include <algorithm>
#include <cstddef>

Halmaz ReferenciaLezaras(FuggosegiHalmaz const& F, Halmaz const& X) {
  Halmaz eredmeny = X;
  FuggosegiHalmaz munka = F;
  for (;;) {
    // Names added in this pass do not enable other entries until the next one. From A with A->B
    // and B->C, the first pass adds B, the second C, and the third changes nothing and ends the
    // loop.
    Halmaz const pillanatkep = eredmeny;
    int i = 0;
    while (i < munka.Elemszam()) {
      FuggosegiHalmaz::Fuggoseg const f = munka.Elemek(i);
      // Reszhalmaza asks whether its argument lies in the object it is called on, not the other
      // way round.
      if (pillanatkep.Reszhalmaza(f.bal)) {
        eredmeny = Unio(eredmeny, f.jobb);
        // The index stays put after a removal, so whatever now stands there is tested too;
        // advancing would pass it over. f is a copy, so replacing munka does not disturb it.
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
    // The body must run before the test: elozo starts empty, so with an empty left side a test up
    // front would stop at once and miss names derived from nothing.
    do {
      elozo = Z;
      for (Halmaz const& R : felbontas) {
        // Z grows within the sweep, so later components see what earlier ones added. With A->B,
        // B->C, A->C over {A,B} and {B,C}, Z goes from A to AB to ABC in one sweep. The second
        // intersection keeps names outside R from entering Z.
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
  // The trivial and component cases return early with megorzott at its default of true and no
  // steps.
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
    // The sweep also stops as soon as the right side is reached, so no step is recorded after
    // that.
    for (std::size_t k = 0; k < felbontas.size() && !Z.Reszhalmaza(f.jobb);
         ++k) {
      Halmaz const& R = felbontas[k];
      Halmaz const resz = Metszet(R, ReferenciaLezaras(F, Metszet(Z, R)));
      Halmaz uj;
      for (int i = 0; i < resz.Elemszam(); ++i)
        if (!Z.Eleme(resz.Elemek(i))) uj.Hozzaad(resz.Elemek(i));
      // A component that adds nothing leaves no step behind.
      if (uj.Elemszam() == 0) continue;
      r.lepesek.emplace_back(static_cast<int>(k), uj.Nevek());
      Z = Unio(Z, uj);
    }
  } while (!Z.Reszhalmaza(f.jobb) && !(Z == elozo));
  // Reaching the right side and stalling both end the loop, so the outcome is tested again here. z
  // is filled only when the dependency is lost.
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
  // Comparing nyil + 1 with the size avoids size() - 1, which would wrap round on an empty line.
  while (nyil + 1 < sor.size() && !(sor[nyil] == '-' && sor[nyil + 1] == '>'))
    ++nyil;
  // Without an arrow the whole line is the left side and the right side is empty.
  if (nyil + 1 >= sor.size()) return {Vesszok(sor), Halmaz()};
  // An arrow at the very start means an empty set; Vesszok on empty text would give a set holding
  // one empty name.
  Halmaz bal = nyil == 0 ? Halmaz() : Vesszok(sor.substr(0, nyil));
  std::size_t kezdet = nyil;
  // The whole run of '-' and '>' is skipped, so "A->->B" reads as A and B, and "A->" has an empty
  // right side.
  while (kezdet < sor.size() && (sor[kezdet] == '-' || sor[kezdet] == '>'))
    ++kezdet;
  Halmaz jobb = kezdet == sor.size() ? Halmaz() : Vesszok(sor.substr(kezdet));
  return {bal, jobb};
}

// The line buffer and its reads over a string.
struct Olvaso {
  explicit Olvaso(std::string const& bemenet) : be(bemenet) {}

  // Held by reference, so the text must outlive the reader.
  std::string const& be;
  std::size_t pos = 0;
  bool vege = false;
  std::string sor;

  void Olvas() {
    // Reads past the end leave sor as it was, and ReferenciaBeolvas echoes it again.
    if (vege) return;
    sor.clear();
    while (pos < be.size() && be[pos] != '\n') sor += be[pos++];
    // A last line without a newline sets vege but leaves its text in sor, with any trailing '\r'
    // kept.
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
  // Text still in sor means the input ended without a newline. The input "A,B" alone thus gives no
  // component, one dependency with an empty right side, and the echo "A,B" twice.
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

namespace {

int Oszlop(std::vector<std::string> const& oszlopok, std::string const& nev) {
  for (std::size_t c = 0; c < oszlopok.size(); ++c)
    if (oszlopok[c] == nev) return static_cast<int>(c);
  return -1;
}

void Oszlopok(Halmaz const& h, std::vector<std::string>& oszlopok) {
  for (int i = 0; i < h.Elemszam(); ++i)
    if (Oszlop(oszlopok, h.Elemek(i)) < 0) oszlopok.push_back(h.Elemek(i));
}

// A name without a column would give -1, which the callers' casts turn into a huge index, so
// Oszlopok must have registered every name first.
std::vector<int> Oszlopai(Halmaz const& h,
                          std::vector<std::string> const& oszlopok) {
  std::vector<int> c;
  for (int i = 0; i < h.Elemszam(); ++i)
    c.push_back(Oszlop(oszlopok, h.Elemek(i)));
  return c;
}

// Makes rows i and j agree on the columns `y`; true if anything changed.
bool Egyeztet(std::vector<std::vector<int>>& cellak, std::size_t i,
              std::size_t j, std::vector<int> const& y) {
  bool valtozott = false;
  for (int c : y) {
    auto const oszlop = static_cast<std::size_t>(c);
    // Both symbols are copied before the loop overwrites the cells. Replacing through the whole
    // column keeps other rows that share the symbol equal: 3, 0, 3 becomes 0, 0, 0. As 0 is the
    // smallest, it is never replaced.
    int const regi = std::max(cellak[i][oszlop], cellak[j][oszlop]);
    int const uj = std::min(cellak[i][oszlop], cellak[j][oszlop]);
    if (regi == uj) continue;
    for (auto& sor : cellak)
      if (sor[oszlop] == regi) sor[oszlop] = uj;
    valtozott = true;
  }
  return valtozott;
}

bool Egyeznek(std::vector<std::vector<int>> const& cellak, std::size_t i,
              std::size_t j, std::vector<int> const& x) {
  // With no columns to compare, the rows agree, so an empty left side equates every pair.
  for (int c : x) {
    auto const oszlop = static_cast<std::size_t>(c);
    if (cellak[i][oszlop] != cellak[j][oszlop]) return false;
  }
  return true;
}

}  // namespace

ReferenciaTablo ReferenciaKerges(std::vector<Halmaz> const& felbontas,
                                 FuggosegiHalmaz const& F) {
  ReferenciaTablo t;
  for (Halmaz const& r : felbontas) Oszlopok(r, t.oszlopok);
  for (int d = 0; d < F.Elemszam(); ++d) {
    Oszlopok(F.Elemek(d).bal, t.oszlopok);
    Oszlopok(F.Elemek(d).jobb, t.oszlopok);
  }
  for (std::size_t i = 0; i < felbontas.size(); ++i) {
    std::vector<int> sor;
    for (std::string const& nev : t.oszlopok)
      sor.push_back(felbontas[i].Eleme(nev) ? 0 : static_cast<int>(i) + 1);
    t.cellak.push_back(sor);
  }
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (int d = 0; d < F.Elemszam(); ++d) {
      std::vector<int> const x = Oszlopai(F.Elemek(d).bal, t.oszlopok);
      std::vector<int> const y = Oszlopai(F.Elemek(d).jobb, t.oszlopok);
      // Egyeztet stands before the || because a change already noted would otherwise skip the
      // call. For {A,B} and {B,C} with B->C, the rows start as 0 0 1 and 2 0 0; they agree on B,
      // so the first becomes all zeros and t.sor is 0.
      for (std::size_t i = 0; i < t.cellak.size(); ++i)
        for (std::size_t j = i + 1; j < t.cellak.size(); ++j)
          if (Egyeznek(t.cellak, i, j, x))
            valtozott = Egyeztet(t.cellak, i, j, y) || valtozott;
    }
  }
  for (std::size_t i = 0; i < t.cellak.size() && t.sor < 0; ++i)
    if (std::all_of(t.cellak[i].begin(), t.cellak[i].end(),
                    [](int c) { return c == 0; }))
      t.sor = static_cast<int>(i);
  return t;
}
