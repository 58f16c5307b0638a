/*
 * Writes the repairs section of a report through the caller's Szerkeszto. A local builder, made
 * for a single call, goes through the results in a fixed order: the suggestion with its key, the
 * 3NF synthesis, the BCNF decomposition, then the comparison of those two. Each part ends with a
 * ReszVege call that is made even when the part wrote nothing, so the sequence of part ends is the
 * same for every input. The synthesis and the decomposition share one routine, and a result that
 * is absent is replaced by the reason kept for it. The helpers append to whichever block is begun,
 * so each Uj needs its Kesz before the next.
 */
#include "javitasblokk.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ellenorzesblokk.h"
#include "vizsgablokk.h"

namespace {

constexpr Szo kCim{"Javítások:", "Repairs:"};
constexpr Szo kJavaslat{"A javaslat, kiegészítve:",
                        "The suggestion, completed:"};
constexpr Szo kKulcsElott{"Ha ", "With "};  // around the key's component
constexpr Szo kKulcsUtan{
    " (U egy kulcsa) is hozzákerül, a felbontás veszteségmentes is "
    "(a tabló szerint).",
    " (a key of U) as well, the decomposition is also lossless (by the "
    "chase)."};
constexpr Szo kKulcsNemEleg{
    " (U egy kulcsa) hozzávételével sem veszteségmentes: ez hiba, kérjük, "
    "jelezze.",
    " (a key of U) added, it is still lossy: this is a bug, please report "
    "it."};
constexpr Szo kSzintezis{"3NF-szintézis (a fenti minimális fedésből):",
                         "3NF synthesis (from the minimal cover above):"};
constexpr Szo kBcnf{
    "BCNF-felbontás (a fedés első olyan függőségén bontva, amelynek bal "
    "oldala nem szuperkulcs, ha lehet, olyanon, amely semmit sem veszít "
    "el):",
    "BCNF decomposition (split on the cover's first dependency whose left "
    "side is not a superkey, one that loses nothing where there is one):"};
constexpr Szo kBcnfPolinomialis{
    "BCNF-felbontás (Tsou és Fischer polinomiális módszerével, vetület "
    "felsorolása nélkül, mert a tankönyvi bontásnak nem volt elég ",
    "BCNF decomposition (by Tsou and Fischer's polynomial method, which "
    "lists no projection, as the textbook split ran out of its budget of "};
// Closes both headings that name a budget, after the number: a budget of 5000 reads "... its
// budget of 5000 steps):".
constexpr Szo kBcnfPolinomialisVege{" lépés):", " steps):"};
constexpr Szo kBcnfSzintezisbol{
    "BCNF-felbontás: a fenti 3NF-szintézis, mivel minden komponense "
    "BCNF-ben van (a bontásoknak nem volt elég ",
    "BCNF decomposition: the 3NF synthesis above, as every component of it "
    "is in BCNF (the splits ran out of their budget of "};
constexpr Szo kForma{"normálformája ", "normal form "};  // not computed
constexpr Szo kKulcsKomponens{
    " (U egy kulcsa, mert más komponens nem tartalmaz kulcsot)",
    " (a key of U, as no other component holds one)"};
// Around the count lost and the components short of BCNF.
constexpr Szo kMerlegeles{"Mérlegelés: a BCNF-felbontás ",
                          "Trade-off: the BCNF decomposition loses "};
// A Hungarian noun stays singular after a number, so this text and the next differ only in
// English; Darab takes this one after 1.
constexpr Szo kMerlegelesKozep1{
    " függőséget elveszít; a 3NF-szintézis mindet megőrzi, cserébe nincs "
    "BCNF-ben: ",
    " dependency; the 3NF synthesis keeps every one, at the price of "};
constexpr Szo kMerlegelesKozepN{
    " függőséget elveszít; a 3NF-szintézis mindet megőrzi, cserébe nincs "
    "BCNF-ben: ",
    " dependencies; the 3NF synthesis keeps every one, at the price of "};
// The component names come just before this: English still needs its predicate there ("at the
// price of S1, S3 not in BCNF."), while Hungarian has already said it and needs only the full
// stop.
constexpr Szo kMerlegelesVege{".", " not in BCNF."};

class Epito {
 public:
  // Everything but the count is held by reference, so the arguments must outlive the builder.
  Epito(Szerkeszto& sz, Javitasok const& jv, int komponensDb,
        Jelentes::Elotagok const& elotagok)
      : sz_(sz), jv_(jv), komponensDb_(komponensDb), elotagok_(elotagok) {}

  void Epit() {
    (sz_.Uj(Blokk::Fajta::kCim, 0, 0) << kCim).Kesz();
    sz_.ReszVege(SzovegResz::kJavitasokCim);
    Javaslat();
    sz_.ReszVege(SzovegResz::kKiegeszites);
    (Pont(1, 2) << kSzintezis).Kesz();
    Ajanlat(jv_.szintezis, Darab::kSzintezis, elotagok_.szintezis,
            NormalForma::k3NF);
    sz_.ReszVege(SzovegResz::kSzintezis);
    // The heading tells how the decomposition was made, and the reuse of the synthesis is tested
    // first, so it wins if both budgets are set. Without a decomposition the last branch writes
    // the ordinary heading, and Ajanlat puts the reason under it.
    if (jv_.bcnf && jv_.bcnf->ajanlat.szintezisbol) {
      (Pont(1, 2) << kBcnfSzintezisbol)
              .Szam(static_cast<long long>(*jv_.bcnf->ajanlat.szintezisbol))
          << kBcnfPolinomialisVege;
      sz_.Kesz();
    } else if (jv_.bcnf && jv_.bcnf->ajanlat.polinomialis) {
      (Pont(1, 2) << kBcnfPolinomialis)
              .Szam(static_cast<long long>(*jv_.bcnf->ajanlat.polinomialis))
          << kBcnfPolinomialisVege;
      sz_.Kesz();
    } else {
      (Pont(1, 2) << kBcnf).Kesz();
    }
    Ajanlat(jv_.bcnf, Darab::kBcnf, elotagok_.bcnf, NormalForma::kBCNF);
    sz_.ReszVege(SzovegResz::kBcnfBontas);
    Merlegeles();
    sz_.ReszVege(SzovegResz::kMerlegeles);
  }

 private:
  Szerkeszto& Pont(int szint, int behuzas) {
    return sz_.Uj(Blokk::Fajta::kPont, szint, behuzas);
  }

  // A component's form, or why it was not computed.
  void Forma(KomponensVizsga const& kv, Darab mi, int r) {
    // Appends to the open block without closing it. `mi` and `r` (from 0) serve only to find the
    // reason when the form is absent.
    if (kv.normalForma)
      sz_ << NormalFormaNeve(*kv.normalForma);
    else
      KihagyasOka(sz_ << kForma, Kihagyott(jv_.kihagyasok, mi, r));
  }

  void Javaslat() {
    if (jv_.javaslatVizsgak.empty() && !jv_.kulcs) return;
    (Pont(1, 2) << kJavaslat).Kesz();
    auto const n = static_cast<std::size_t>(komponensDb_);
    // The suggestions' own components are not repeated here: the repair
    // above lists them; only their forms are new.
    for (std::size_t s = 0; s < jv_.javaslatVizsgak.size(); ++s) {
      Pont(2, 4).Szoveg(HozzaadottNev(elotagok_, n, s)) << ": ";
      Forma(jv_.javaslatVizsgak[s], Darab::kJavaslatForma, static_cast<int>(s));
      sz_.Kesz();
    }
    if (!jv_.kulcs) return;
    Pont(2, 4) << kKulcsElott;
    // The key is numbered right after the last suggested component: with two suggestions at
    // positions 0 and 1, it takes position 2.
    sz_.Szoveg(HozzaadottNev(elotagok_, n, jv_.javaslatVizsgak.size()))
        << " = ";
    sz_.Halmaz(*jv_.kulcs) << (jv_.kulcsszalVesztesegmentes ? kKulcsUtan
                                                            : kKulcsNemEleg);
    sz_.Kesz();
  }

  // Writes one proposal: a line per component, then a line with its properties. `betu` starts the
  // components' names, and `cel` is the form they are measured against.
  void Ajanlat(std::optional<Ellenorzott> const& e, Darab mi,
               std::string const& betu, NormalForma cel) {
    if (!e) {
      KihagyasOka(Pont(2, 4), Kihagyott(jv_.kihagyasok, mi, -1));
      sz_.Kesz();
      return;
    }
    std::vector<std::vector<int>> const& r = e->ajanlat.komponensek;
    std::vector<int> alatta;  // known to be below `cel`
    for (std::size_t i = 0; i < r.size(); ++i) {
      // The two lists run in parallel, so `vizsgak` needs an entry for each component.
      KomponensVizsga const& kv = e->ajanlat.vizsgak[i];
      Pont(2, 4).Szoveg(betu + std::to_string(i + 1)) << " = ";
      sz_.Halmaz(r[i]) << ": ";
      // The synthesis's piece names each form, the decomposition's too.
      Forma(kv, Darab::kSzintezisForma, static_cast<int>(i));
      if (static_cast<int>(i) == e->ajanlat.kulcsKomponens)
        sz_ << kKulcsKomponens;
      sz_.Kesz();
      // The comparison needs NormalForma's values in rising order: with 3NF as the target, a
      // component in 2NF is listed and one in 3NF is not. A form that was not computed is not
      // listed either; the component's own line gives the reason.
      if (kv.normalForma && *kv.normalForma < cel)
        alatta.push_back(static_cast<int>(i));
    }
    // The closing line is put together from several pieces in one block: the join and form result,
    // the names of the components below the target if there are some, then what is preserved. No
    // Kesz follows here, as finishing the block is left to OrzesSora.
    VesztesegEsForma(Pont(2, 4), e->vesztesegmentes, cel, alatta.empty(), ": ");
    if (!alatta.empty()) Komponenssor(betu, alatta);
    sz_ << "; ";
    OrzesSora(sz_, *e, 3, 6, true);
  }

  void Komponenssor(std::string const& betu,
                    std::vector<int> const& komponensek) {
    // Positions count from 0 but names from 1, as in Ajanlat: {0, 2} after the letter S gives "S1,
    // S3".
    for (std::size_t i = 0; i < komponensek.size(); ++i) {
      if (i > 0) sz_ << ", ";
      sz_.Szoveg(betu + std::to_string(komponensek[i] + 1));
    }
  }

  // Only when both are known and the synthesis has what BCNF lacks.
  void Merlegeles() {
    if (!jv_.bcnf || jv_.bcnf->elveszett.empty() || !jv_.szintezis ||
        !jv_.szintezis->elveszett.empty())
      return;
    std::vector<int> nemBcnf;
    std::vector<KomponensVizsga> const& v = jv_.szintezis->ajanlat.vizsgak;
    for (std::size_t i = 0; i < v.size(); ++i)
      if (v[i].normalForma && *v[i].normalForma < NormalForma::kBCNF)
        nemBcnf.push_back(static_cast<int>(i));
    // With no synthesis component known to be short of BCNF there is no price to name, so the
    // sentence is left out.
    if (nemBcnf.empty()) return;
    Pont(1, 2) << kMerlegeles;
    sz_.Darab(static_cast<long long>(jv_.bcnf->elveszett.size()),
              kMerlegelesKozep1, kMerlegelesKozepN);
    Komponenssor(elotagok_.szintezis, nemBcnf);
    (sz_ << kMerlegelesVege).Kesz();
  }

  Szerkeszto& sz_;
  Javitasok const& jv_;
  int komponensDb_;
  Jelentes::Elotagok const& elotagok_;
};

}  // namespace

void JavitasBlokkok(Szerkeszto& sz, Javitasok const& jv, int komponensDb,
                    Jelentes::Elotagok const& elotagok) {
  Epito(sz, jv, komponensDb, elotagok).Epit();
}
