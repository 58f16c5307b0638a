/*
 * Fills a MertProfil in one pass over a problem. The keys come first, since the step count is
 * taken over them, then the schema's form and, if asked, the decomposition. F is then split into
 * dependencies of one right name, and that list serves both the closures of FElemzo and the check
 * of the cover's uniqueness. A value that could not be settled stays nullopt.
 */
#include "meres.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "felbontasellenorzo.h"
#include "keret.h"
#include "komponenselemzo.h"
#include "lezaras.h"
#include "lezarasut.h"

namespace {

bool BalonVan(Feladat const& f, int d, int a) {
  Oldal const bal = f.Bal(d);
  return std::any_of(bal.begin(), bal.end(), [a](int b) { return b == a; });
}

// F with one right name per dependency, the trivial ones left out, and for
// each the dependency of F it came from.
struct Szetszedve {
  FdLista lista;
  // Runs parallel to `lista`: AB -> BC as dependency 4 gives the one entry AB -> C, with 4 here.
  std::vector<int> honnan;
};

Szetszedve Szetszed(Feladat const& f) {
  Szetszedve sz{FdLista(f.NevDb()), {}};
  for (int d = 0; d < f.FuggosegDb(); ++d)
    for (int a : f.Jobb(d))
      if (!BalonVan(f, d, a)) {
        sz.lista.Hozzaad(f.Bal(d), a);
        sz.honnan.push_back(d);
      }
  return sz;
}

// Keeps references to the problem and its split list, so both must outlive it. Its questions share
// one closure engine and one budget.
class FElemzo {
 public:
  FElemzo(Feladat const& f, Szetszedve const& sz, std::uint64_t munka)
      : f_(f), sz_(sz), z_(sz.lista), k_(munka, munka) {
    k_.UjDarab();
  }

  bool Redundans() {
    for (int d = 0; d < f_.FuggosegDb(); ++d)
      if (Kovetkezik(d)) return true;
    return false;
  }

  bool FolosBalNev() {
    for (int d = 0; d < f_.FuggosegDb(); ++d) {
      std::vector<int> const x = f_.BalMasolat(d);
      for (std::size_t i = 0; i < x.size(); ++i) {
        std::vector<int> s = x;
        s.erase(s.begin() + static_cast<std::ptrdiff_t>(i));
        // All of F stays in force here: with A -> C beside AB -> C, dropping B leaves A, which
        // still reaches C.
        if (Eler(s, f_.JobbMasolat(d))) return true;
      }
    }
    return false;
  }

 private:
  // Whether d follows from F's other dependencies.
  bool Kovetkezik(int d) {
    // Every part of d is switched off together, or d would help to derive itself.
    for (std::size_t i = 0; i < sz_.honnan.size(); ++i)
      if (sz_.honnan[i] == d) z_.Tilt(static_cast<int>(i));
    bool const igen = Eler(f_.BalMasolat(d), f_.JobbMasolat(d));
    // The engine is shared, so the parts must be back on before the next question.
    for (std::size_t i = 0; i < sz_.honnan.size(); ++i)
      if (sz_.honnan[i] == d) z_.Enged(static_cast<int>(i));
    return igen;
  }

  // Whether y lies in x⁺ (an empty y always does).
  bool Eler(std::vector<int> const& x, std::vector<int> const& y) {
    if (y.empty()) return true;
    z_.ZarCelokig(x, y, k_);
    return z_.CelokMegvannak();
  }

  Feladat const& f_;
  Szetszedve const& sz_;
  Lezaro z_;
  Keret k_;
};

std::optional<int> Lepesek(Feladat const& f, KulcsLista const& kulcsok) {
  std::optional<int> legkevesebb;
  for (auto const& kulcs : kulcsok.kulcsok) {
    int const l = static_cast<int>(LezarasLevezet(f, kulcs).lepesek.size());
    if (!legkevesebb || l < *legkevesebb) legkevesebb = l;
  }
  return legkevesebb;
}

MertFelbontas Felbontas(Feladat const& f) {
  FelbontasKeres keres;
  // The count below needs the list of lost dependencies; a mere verdict would leave it empty.
  keres.orzes = FelbontasKeres::Orzes::kElveszettek;
  FelbontasEllenorzes const e = FelbontasEllenoriz(f, {true, {}}, keres);
  return {f.KomponensDb(), e.osszekapcsolas.vesztesegmentes, e.megorzi,
          static_cast<int>(e.elveszett.size())};
}

}  // namespace

MertProfil ProfiltMer(Feladat const& f, bool felbontasVan,
                      MeresKeret const& keret) {
  MertProfil m;
  m.nevDb = f.NevDb();
  m.fuggosegDb = f.FuggosegDb();
  KomponensElemzo e(f, keret.vizsga, keret.kulcsHatar);
  Vizsga v;
  e.UVizsgal(v);
  // A cut list would give too low a key count and might miss the key with the fewest steps.
  if (v.kulcsok && v.kulcsok->teljes) {
    m.kulcsDb = static_cast<int>(v.kulcsok->kulcsok.size());
    m.lepes = Lepesek(f, *v.kulcsok);
  }
  std::vector<int> u(static_cast<std::size_t>(f.NevDb()));
  for (std::size_t i = 0; i < u.size(); ++i) u[i] = static_cast<int>(i);
  std::vector<Kihagyas> ki;
  // The component asked about is all of U, so its form is the schema's.
  m.normalForma = e.Komponens(0, u, ki).normalForma;
  if (felbontasVan) m.felbontas = Felbontas(f);
  Szetszedve const sz = Szetszed(f);
  FElemzo fe(f, sz, keret.vizsga.Polinomialis());
  m.redundansFugges = fe.Redundans();
  m.folosBalNev = fe.FolosBalNev();
  m.egyertelmuFedes = FedesEgyertelmu(sz.lista, keret.fedes);
  return m;
}
