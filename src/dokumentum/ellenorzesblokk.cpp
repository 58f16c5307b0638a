/*
 * Words the result of checking a proposed decomposition, in Hungarian or English. VesztesegEsForma
 * writes the first half of a line and leaves the block open; OrzesSora completes that line and,
 * when dependencies are lost, adds one block for each. They are therefore called in this order on
 * the same Szerkeszto.
 */
#include "ellenorzesblokk.h"

#include <string_view>

namespace {

constexpr Szo kVesztesegmentes{"veszteségmentes (a tabló szerint)",
                               "lossless (by the chase)"};
constexpr Szo kNemVesztesegmentes{
    "figyelem: a tabló szerint nem veszteségmentes (ez hiba, kérjük, "
    "jelezze)",
    "warning: lossy by the chase (this is a bug, please report it)"};
constexpr Szo kMind2nf{"minden komponense 2NF-ben van (ellenőrizve)",
                       "every component in 2NF (checked)"};
constexpr Szo kMind3nf{"minden komponense 3NF-ben van (ellenőrizve)",
                       "every component in 3NF (checked)"};
constexpr Szo kMindBcnf{"minden komponense BCNF-ben van (ellenőrizve)",
                        "every component in BCNF (checked)"};
constexpr Szo kNemMind{
    "figyelem: nem mind van a kívánt normálformában (ez hiba, kérjük, "
    "jelezze)",
    "warning: not every component is in the form it should be (this is a "
    "bug, please report it)"};
constexpr Szo kOrzo{"függőségőrző (ellenőrizve)",
                    "dependency-preserving (checked)"};
constexpr Szo kNemOrzo{"nem függőségőrző: ",
                       "not dependency-preserving: it loses "};
// The count stands between kNemOrzo and these: "it loses " 2 " dependencies:".
constexpr Szo kNemOrzoVege1{" függőséget elveszít:", " dependency:"};
constexpr Szo kNemOrzoVegeN{" függőséget elveszít:", " dependencies:"};
constexpr Szo kHianyzik{"hiányzik: ", "missing: "};

// Any form other than BCNF and 3NF gets the 2NF sentence.
Szo const& Mind(NormalForma cel) {
  if (cel == NormalForma::kBCNF) return kMindBcnf;
  return cel == NormalForma::k3NF ? kMind3nf : kMind2nf;
}

}  // namespace

void VesztesegEsForma(Szerkeszto& sz, bool vesztesegmentes, NormalForma cel,
                      bool mind, char const* utana) {
  // The "; " joins this to what the caller or OrzesSora appends, so the block is not ended here.
  sz << (vesztesegmentes ? kVesztesegmentes : kNemVesztesegmentes) << "; ";
  if (mind)
    sz << Mind(cel);
  else
    sz << kNemMind << std::string_view(utana);
}

void OrzesSora(Szerkeszto& sz, Ellenorzott const& e, int szint, int behuzas,
               bool szammal) {
  // Nothing lost: the open line ends with a full stop and no list follows.
  if (e.elveszett.empty()) {
    (sz << kOrzo << ".").Kesz();
    return;
  }
  sz << kNemOrzo;
  sz.Darab(static_cast<long long>(e.elveszett.size()), kNemOrzoVege1,
           kNemOrzoVegeN)
      .Kesz();
  for (Veszteseg const& l : e.elveszett) {
    sz.Uj(Blokk::Fajta::kPont, szint, behuzas);
    // The index counts from 0, the printed number from 1.
    if (szammal) sz.Szam(l.index + 1) << ". ";
    sz.Fd(l.bal, l.jobb) << ": Z = ";
    sz.Halmaz(l.z) << ", " << kHianyzik;
    sz.Nevek(l.hianyzo).Kesz();
  }
}
