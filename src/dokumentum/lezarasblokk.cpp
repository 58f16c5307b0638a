/*
 * Writes closures of name sets as a heading, one point for each closure and, nested under it, the
 * numbered steps that lead there. LezarasLepesek takes its level and indent from the caller, so
 * the same steps can also be set under another block.
 */
#include "lezarasblokk.h"

#include <cstddef>

namespace {

constexpr Szo kCim{"Lezárások:", "Closures:"};
constexpr Szo kLezarasJel{"⁺ = ", "⁺ = "};
constexpr Szo kSorElott{" (", " (line "};
constexpr Szo kSorUtan{". sor)", ")"};
constexpr Szo kHozzaadja{": hozzáadja: ", ": adds "};
constexpr Szo kLepesNelkul{
    "egyik függőség bal oldala sem része: nincs mit hozzáadni",
    "no dependency's left side lies in it: nothing to add"};

void Lezaras(Szerkeszto& sz, LezarasUt const& l) {
  (sz.Uj(Blokk::Fajta::kPont, 1, 2).Halmaz(l.kezdet) << kLezarasJel)
      .Halmaz(l.lezaras)
      .Kesz();
  LezarasLepesek(sz, l, 2, 4);
}

}  // namespace

void LezarasLepesek(Szerkeszto& sz, LezarasUt const& l, int szint,
                    int behuzas) {
  // Without steps this sentence stands in their place, and the loop below adds nothing.
  if (l.lepesek.empty())
    (sz.Uj(Blokk::Fajta::kPont, szint, behuzas) << kLepesNelkul).Kesz();
  for (std::size_t i = 0; i < l.lepesek.size(); ++i) {
    LezarasLepes const& s = l.lepesek[i];
    sz.Uj(Blokk::Fajta::kPont, szint, behuzas, static_cast<int>(i) + 1)
        .Fd(s.bal, s.jobb);
    // Only a positive sor is cited as a line number; otherwise the dependency stands without a
    // reference.
    if (s.sor > 0) (sz << kSorElott).Szam(s.sor) << kSorUtan;
    (sz << kHozzaadja).Nevek(s.uj).Kesz();
  }
}

void LezarasBlokkok(Szerkeszto& sz, std::vector<LezarasUt> const& lezarasok) {
  (sz.Uj(Blokk::Fajta::kCim, 0, 0) << kCim).Kesz();
  for (LezarasUt const& l : lezarasok) Lezaras(sz, l);
}
