#include "elrendezes.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "abolvaso.h"

namespace {

using Nevsor = std::vector<std::string>;

void Hozzaad(Nevsor& nevek, std::string const& n) {
  if (std::find(nevek.begin(), nevek.end(), n) == nevek.end())
    nevek.push_back(n);
}

// The names of the runs as read, in order, each once.
Nevsor Nevek(BetuFutamok const& fs) {
  Nevsor nevek;
  for (BetuFutam const& f : fs)
    for (std::string const& n : f.olvasat) Hozzaad(nevek, n);
  return nevek;
}

bool Tartalmazza(Nevsor const& nagy, Nevsor const& kicsi) {
  return std::all_of(kicsi.begin(), kicsi.end(), [&](std::string const& n) {
    return std::find(nagy.begin(), nagy.end(), n) != nagy.end();
  });
}

// R1, R2, R' are numbered after R: R and digits or primes.
bool Szamozott(std::string const& alap, std::string const& nev) {
  if (alap.empty() || nev.size() <= alap.size() || nev.rfind(alap, 0) != 0)
    return false;
  return std::all_of(
      nev.begin() + static_cast<std::ptrdiff_t>(alap.size()), nev.end(),
      [](char c) { return (c >= '0' && c <= '9') || c == '\'' || c == '_'; });
}

// R1 and R2 are numbered alike: the same letters, each with a number.
bool Testver(std::string const& a, std::string const& b) {
  auto const alap = [](std::string const& n) {
    std::size_t v = n.size();
    while (v > 0 && ((n[v - 1] >= '0' && n[v - 1] <= '9') || n[v - 1] == '\''))
      --v;
    return v;
  };
  std::size_t const va = alap(a);
  std::size_t const vb = alap(b);
  return va > 0 && va < a.size() && vb < b.size() &&
         a.compare(0, va, b, 0, vb) == 0 && va == vb;
}

class Rendezo {
 public:
  Rendezo(Feladvany& f, JelolesOlvasat& o, JelolesHiba& hiba)
      : f_(f), o_(o), hiba_(hiba) {}

  bool Mind() {
    if (!Hivatkozasok()) return false;
    Olvas();
    if (f_.felbontasHelye)
      Cimkes();
    else
      Cimketlen();
    Fordit();
    return true;
  }

 private:
  // The decomposition's bare names that name a relation standing on its
  // own; with a labelled decomposition, the first other relation is the
  // schema, and any further one is an error.
  bool Hivatkozasok() {
    hivatkozott_.assign(f_.felbontas.size(), -1);
    if (!f_.felbontasHelye) return true;
    std::map<std::string, int> nevek;
    for (std::size_t i = 0; i < f_.kulon.size(); ++i)
      if (!f_.kulon[i].relacio.nev.empty())
        nevek.emplace(f_.kulon[i].relacio.nev, static_cast<int>(i));
    std::vector<bool> hasznalt(f_.kulon.size(), false);
    for (std::size_t i = 0; i < f_.felbontas.size(); ++i) {
      if (!f_.hivatkozas[i]) continue;
      auto const t = nevek.find(f_.felbontas[i].futamok[0].szoveg);
      if (t == nevek.end()) continue;
      hivatkozott_[i] = t->second;
      hasznalt[static_cast<std::size_t>(t->second)] = true;
    }
    for (std::size_t i = 0; i < f_.kulon.size(); ++i) {
      if (hasznalt[i]) continue;
      if (semaIndex_ < 0) {
        semaIndex_ = static_cast<int>(i);
        continue;
      }
      Hely const h = f_.kulon[i].relacio.hely;
      hiba_ = JelolesHiba{h.sor, h.oszlop,
                          "a relation that is neither the schema nor in the "
                          "decomposition"};
      return false;
    }
    return true;
  }

  // Every run read once: the relations', then the dependencies'.
  void Olvas() {
    std::vector<BetuFutam*> futamok;
    std::vector<FutamIras> irasok;
    auto const gyujt = [&](BetuFutamok& fs, bool relacio) {
      for (BetuFutam& f : fs) {
        futamok.push_back(&f);
        FutamSzerep const sz = relacio ? (f.lista ? FutamSzerep::kRelacioLista
                                                  : FutamSzerep::kRelacio)
                                       : (f.lista ? FutamSzerep::kFuggosegLista
                                                  : FutamSzerep::kFuggoseg);
        irasok.push_back({f.szoveg, f.hely.sor, sz});
      }
    };
    for (Feladvany::Kulon& k : f_.kulon) gyujt(k.relacio.futamok, true);
    for (std::size_t i = 0; i < f_.felbontas.size(); ++i)
      if (hivatkozott_[i] < 0) gyujt(f_.felbontas[i].futamok, true);
    for (Fuggoseg& d : f_.fuggosegek) {
      gyujt(d.bal, false);
      gyujt(d.jobb, false);
    }
    AbDontes d = AbOlvas(irasok);
    for (std::size_t i = 0; i < futamok.size(); ++i)
      futamok[i]->olvasat = std::move(d.nevek[i]);
    o_.ab = d.ab;
    o_.ketes = d.ketes;
    o_.ketesFutam = std::move(d.ketesFutam);
    o_.ketesBontva = d.ketesBontva;
    o_.ketesSorok = std::move(d.ketesSorok);
  }

  void Cimkes() {
    for (std::size_t i = 0; i < f_.felbontas.size(); ++i) {
      int const h = hivatkozott_[i];
      Komponens(h < 0 ? f_.felbontas[i]
                      : f_.kulon[static_cast<std::size_t>(h)].relacio);
    }
    if (semaIndex_ >= 0)
      Sema(f_.kulon[static_cast<std::size_t>(semaIndex_)].relacio, false);
  }

  // Without a labelled decomposition: a relation alone is the schema and
  // the whole decomposition; the first of several is the schema when it
  // holds every name of the others and is not numbered as one of them (R1
  // beside R2 is a component), and so is the last, named after them (R
  // after R1, R2); otherwise every relation is a component.
  void Cimketlen() {
    std::vector<Feladvany::Kulon>& k = f_.kulon;
    if (k.size() == 1) {
      Sema(k[0].relacio, true);
      Komponens(k[0].relacio);
      return;
    }
    int sema = -1;
    if (k.size() >= 2 && HoldsTheRest(0) && !Numbered(0)) sema = 0;
    if (sema < 0 && k.size() >= 2 && HoldsTheRest(k.size() - 1) &&
        NamedAfter(k.size() - 1))
      sema = static_cast<int>(k.size()) - 1;
    for (std::size_t i = 0; i < k.size(); ++i)
      if (static_cast<int>(i) != sema) Komponens(k[i].relacio);
    if (sema >= 0) Sema(k[static_cast<std::size_t>(sema)].relacio, false);
  }

  bool HoldsTheRest(std::size_t s) const {
    Nevsor const sema = Nevek(f_.kulon[s].relacio.futamok);
    for (std::size_t i = 0; i < f_.kulon.size(); ++i)
      if (i != s && !Tartalmazza(sema, Nevek(f_.kulon[i].relacio.futamok)))
        return false;
    return true;
  }

  bool Numbered(std::size_t s) const {
    for (std::size_t i = 0; i < f_.kulon.size(); ++i)
      if (i != s && !Testver(f_.kulon[s].relacio.nev, f_.kulon[i].relacio.nev))
        return false;
    return true;
  }

  bool NamedAfter(std::size_t s) const {
    std::string const& alap = f_.kulon[s].relacio.nev;
    for (std::size_t i = 0; i < f_.kulon.size(); ++i)
      if (i != s && !Szamozott(alap, f_.kulon[i].relacio.nev)) return false;
    return true;
  }

  void Komponens(Relacio const& r) {
    komponensek_.push_back(Nevek(r.futamok));
    o_.komponensNevek.push_back(r.nev);
  }

  void Sema(Relacio const& r, bool egesz) {
    o_.sema = Nevek(r.futamok);
    o_.semaNev = r.nev;
    o_.semaEgesz = egesz;
    vanSema_ = true;
  }

  void Fordit() {
    std::set<std::string> komponensben;
    for (Nevsor const& k : komponensek_) {
      komponensben.insert(k.begin(), k.end());
      o_.fajl += Sor(k) + "\n";
      o_.komponensek.push_back(k);
    }
    o_.fajl += "\n";
    std::set<std::string> relacioban(komponensben);
    relacioban.insert(o_.sema.begin(), o_.sema.end());
    std::set<std::string> fuggosegben;
    for (Fuggoseg const& f : f_.fuggosegek) {
      Nevsor const bal = Nevek(f.bal);
      Nevsor const jobb = Nevek(f.jobb);
      for (Nevsor const* oldal : {&bal, &jobb})
        for (std::string const& n : *oldal) {
          if (!relacioban.empty() && !relacioban.count(n) &&
              fuggosegben.insert(n).second)
            o_.csakFuggosegben.push_back({n, f.hely.sor});
          fuggosegben.insert(n);
        }
      Fuggosegsor(bal, jobb);
      if (f.ketiranyu) Fuggosegsor(jobb, bal);
    }
    if (!vanSema_) return;
    for (std::string const& n : o_.sema) {
      if (komponensben.count(n)) continue;
      o_.fedetlen.push_back(n);
      // A trivial dependency keeps the name in the problem's schema
      // without saying anything about it.
      if (!fuggosegben.count(n)) Fuggosegsor({n}, {});
    }
  }

  // The dependency X -> Y as a line of the input format.
  void Fuggosegsor(Nevsor const& x, Nevsor const& y) {
    o_.fajl += Sor(x) + "->" + Sor(y) + "\n";
    o_.fuggosegek.push_back({x, y});
  }

  static std::string Sor(Nevsor const& nevek) {
    std::string s;
    for (std::size_t i = 0; i < nevek.size(); ++i)
      s += (i ? "," : "") + nevek[i];
    return s;
  }

  Feladvany& f_;
  JelolesOlvasat& o_;
  JelolesHiba& hiba_;
  std::vector<int> hivatkozott_;  // per decomposition item: a kulon index
  int semaIndex_ = -1;
  bool vanSema_ = false;
  std::vector<Nevsor> komponensek_;
};

}  // namespace

bool Elrendez(Feladvany& f, JelolesOlvasat& o, JelolesHiba& hiba) {
  return Rendezo(f, o, hiba).Mind();
}
