/*
 * Turns an exercise sheet, its answer key and the heading of a worked solution into blocks, handed
 * one by one to the caller's Szerkeszto. The fixed wording is a table of Hungarian and English
 * pairs, while the schema's notation and the key arrive as finished text and are only split into
 * lines. Nothing is kept between calls, so the order of the blocks is the order in which the
 * functions run.
 */
#include "feladatlapblokk.h"

#include <cstddef>
#include <string_view>

namespace {

// The exercise number goes between this pair and the next: "3. feladat" in Hungarian, "Exercise 3"
// in English. Change the two together.
constexpr Szo kFeladatElott{"", "Exercise "};
constexpr Szo kFeladatUtan{". feladat", ""};
constexpr Szo kAdott{"Adott az R relációséma és rajta az F függőséghalmaz:",
                     "Given the relation schema R and the dependencies F on "
                     "it:"};
constexpr Szo kAdottFelbontas{
    "Adott az R relációséma, rajta az F függőséghalmaz, és R ρ felbontása:",
    "Given the relation schema R, the dependencies F on it and the "
    "decomposition ρ of R:"};
constexpr Szo kKerdesek{"Kérdések:", "Questions:"};
constexpr Szo kKulcsok{"Adja meg R összes kulcsát.",
                       "Find every candidate key of R."};
constexpr Szo kFedes{"Adjon meg egy minimális fedést F-hez.",
                     "Give a minimal cover of F."};
constexpr Szo kNormalForma{
    "Melyik a legmagasabb normálforma (1NF, 2NF, 3NF, BCNF), amelyben R van?",
    "What is the highest normal form (1NF, 2NF, 3NF, BCNF) R is in?"};
constexpr Szo kVesztesegmentes{"Veszteségmentes-e a ρ felbontás?",
                               "Is the decomposition ρ lossless?"};
constexpr Szo kOrzo{"Függőségőrző-e a ρ felbontás?",
                    "Does ρ preserve the dependencies?"};
constexpr Szo kElveszett{
    "Mely függőségeit veszíti el F-nek a ρ felbontás? (Ha egyet sem, írja: "
    "∅.)",
    "Which dependencies of F does ρ lose? (If none, write ∅.)"};
constexpr Szo kSzintezis{
    "Adja meg R 3NF szintézisét: veszteségmentes, függőségőrző felbontását "
    "3NF-ben levő relációkra.",
    "Give a 3NF synthesis of R: a lossless, dependency-preserving "
    "decomposition into relations in 3NF."};
constexpr Szo kBcnf{
    "Bontsa fel R-et veszteségmentesen BCNF-ben levő relációkra.",
    "Decompose R losslessly into relations in BCNF."};
constexpr Szo kKulcsCim{"Megoldókulcs (a fuggorzo-ertekel jelölésében):",
                        "Answer key (in fuggorzo-ertekel's notation):"};
constexpr Szo kMegoldasCim{"Kidolgozott megoldás:", "Worked solution:"};

// Each line of `szoveg` (each ending in "\n") as a line of its own.
void Sorok(Szerkeszto& sz, std::string const& szoveg, int behuzas) {
  std::string_view const s(szoveg);
  std::size_t eleje = 0;
  while (eleje < s.size()) {
    std::size_t vege = s.find('\n', eleje);
    // A last line without "\n" still counts: "A\nB" gives "A" and "B". An empty line inside the
    // text becomes an empty paragraph, and an empty text gives no block.
    if (vege == std::string_view::npos) vege = s.size();
    sz.Uj(Blokk::Fajta::kBekezdes, 0, behuzas)
        .Szoveg(s.substr(eleje, vege - eleje))
        .Kesz();
    eleje = vege + 1;
  }
}

// The heading is written even when no question is asked for.
void Kerdesek(Szerkeszto& sz, LapKerdesek const& k) {
  (sz.Uj(Blokk::Fajta::kCim, 0, 0) << kKerdesek).Kesz();
  // The order here is the order on the sheet; null marks a question not asked.
  Szo const* const kerdesek[] = {
      k.kulcsok ? &kKulcsok : nullptr,
      k.fedes ? &kFedes : nullptr,
      k.normalForma ? &kNormalForma : nullptr,
      k.vesztesegmentes ? &kVesztesegmentes : nullptr,
      k.orzo ? &kOrzo : nullptr,
      k.elveszett ? &kElveszett : nullptr,
      k.szintezis ? &kSzintezis : nullptr,
      k.bcnf ? &kBcnf : nullptr};
  // Counts only the questions written, so keys and BCNF alone are numbered 1 and 2, without gaps.
  int sorszam = 0;
  for (Szo const* kerdes : kerdesek)
    if (kerdes) (sz.Uj(Blokk::Fajta::kPont, 1, 2, ++sorszam) << *kerdes).Kesz();
}

}  // namespace

// `felbontasVan` picks only the introduction. The questions about ρ follow their own flags, so the
// caller has to set both in agreement, or a question names a ρ never introduced.
void FeladatlapBlokkok(Szerkeszto& sz, LapTartalom const& lap) {
  ((sz.Uj(Blokk::Fajta::kCim, 0, 0) << kFeladatElott).Szam(lap.sorszam)
   << kFeladatUtan)
      .Kesz();
  (sz.Uj(Blokk::Fajta::kBekezdes, 0, 0)
   << (lap.felbontasVan ? kAdottFelbontas : kAdott))
      .Kesz();
  Sorok(sz, lap.jeloles, 2);
  Kerdesek(sz, lap.kerdesek);
}

void MegoldokulcsBlokkok(Szerkeszto& sz, std::string const& kulcs) {
  (sz.Uj(Blokk::Fajta::kCim, 0, 0) << kKulcsCim).Kesz();
  Sorok(sz, kulcs, 0);
}

// Writes the heading alone; the solution's own blocks must follow from the caller.
void MegoldasCim(Szerkeszto& sz) {
  (sz.Uj(Blokk::Fajta::kCim, 0, 0) << kMegoldasCim).Kesz();
}
