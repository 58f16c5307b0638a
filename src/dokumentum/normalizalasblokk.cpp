/*
 * Writes the normalization section as a nested outline: for each item its subject, the 2NF
 * decomposition, the 3NF synthesis, the BCNF decomposition and whether a dependency-preserving
 * BCNF decomposition exists. NormalizalasBlokkok runs one Epito per item and ends with a count of
 * the components that got no item. Within Epito, Pont opens a block that the following calls fill,
 * and Ajanlat is the common writer for the decompositions, giving the reason instead where a
 * result is absent.
 */
#include "normalizalasblokk.h"

#include <cstddef>
#include <optional>

#include "ellenorzesblokk.h"
#include "vizsgablokk.h"

namespace {

constexpr Szo kCim{"Normalizálás:", "Normalization:"};
constexpr Szo kSema{"U (a séma, egyetlen relációként) = ",
                    "U (the schema as one relation) = "};
constexpr Szo kJavitottSema{"U (a séma, amelyet a javítások felbontanak)",
                            "U (the schema the repairs decompose)"};
constexpr Szo kKomponensUtan{" (a fenti fedésével)", " (with its cover above)"};
constexpr Szo kKetNf{
    "2NF-felbontás (minden kulcs egy részétől való függés leválasztva):",
    "2NF decomposition (each dependency on part of a key split off):"};
constexpr Szo kMar2nf{"2NF-felbontás: már 2NF-ben van, nincs mit bontani.",
                      "2NF decomposition: already in 2NF, nothing to split."};
constexpr Szo kSzintezis{"3NF-szintézis (a minimális fedésből):",
                         "3NF synthesis (from the minimal cover):"};
constexpr Szo kTankonyvi{
    "BCNF-felbontás (a tankönyvi bontás: a fedés első olyan függőségén, "
    "amelynek bal oldala nem szuperkulcs, ha lehet, olyanon, amely semmit "
    "sem veszít el):",
    "BCNF decomposition (the textbook split: on the cover's first "
    "dependency whose left side is not a superkey, one that loses nothing "
    "where there is one):"};
constexpr Szo kPolinomialis{
    "BCNF-felbontás (Tsou és Fischer polinomiális módszerével, vetület "
    "felsorolása nélkül, mert a tankönyvi bontásnak nem volt elég ",
    "BCNF decomposition (by Tsou and Fischer's polynomial method, which "
    "lists no projection, as the textbook split ran out of its budget of "};
constexpr Szo kPolinomialisVege{" lépés):", " steps):"};
constexpr Szo kOrzo{"Függőségőrző BCNF-felbontás: ",
                    "Dependency-preserving BCNF decomposition: "};
constexpr Szo kSzintezisMindketto{
    "a 3NF-szintézis maga is BCNF-ben van és minden függőséget megőriz: "
    "mindkét kérdésre ez a válasz.",
    "the 3NF synthesis is itself in BCNF and keeps every dependency: it "
    "answers both questions."};
constexpr Szo kBcnfOrzo{"a BCNF-felbontás minden függőséget megőriz.",
                        "the BCNF decomposition keeps every dependency."};
constexpr Szo kVan{"van (a részhalmazok között keresve), például:",
                   "one exists (searched among the subsets), for instance:"};
constexpr Szo kNincs{
    "nincs: minden veszteségmentes BCNF-felbontás elveszít egy függőséget "
    "(a részhalmazok között keresve); a 3NF-szintézis megőrzi mindet.",
    "none exists: every lossless BCNF decomposition loses a dependency "
    "(searched among the subsets); the 3NF synthesis keeps them all."};
constexpr Szo kFormaNincs{"normálformája nincs kiszámítva",
                          "normal form not computed"};
constexpr Szo kKulcsKomponens{
    " (kulcs, mert más komponens nem tartalmaz "
    "kulcsot)",
    " (a key, as no other component holds one)"};
constexpr Szo kTobbi1{
    " további, BCNF-ben nem lévő komponenst itt nem "
    "normalizálunk.",
    " more component not in BCNF is not normalized here."};
constexpr Szo kTobbiN{
    " további, BCNF-ben nem lévő komponenst itt nem "
    "normalizálunk.",
    " more components not in BCNF are not normalized here."};

// Keeps references to the editor and the item, so it must not outlive either; it is used as a
// temporary for a single Epit call.
class Epito {
 public:
  Epito(Szerkeszto& sz, Normalizalas const& n) : sz_(sz), n_(n) {}

  void Epit() {
    // A negative komponens means that the subject is the whole schema and not one of its
    // components.
    if (n_.komponens < 0) {
      // The repaired schema's names are listed above, as U.
      Pont(1, 2) << (n_.egyRelacio ? kSema : kJavitottSema);
      if (n_.egyRelacio) sz_.Halmaz(n_.nevek);
      sz_ << ":";
    } else {
      Pont(1, 2).Komponens(n_.komponens) << " = ";
      sz_.Halmaz(n_.nevek) << kKomponensUtan << ":";
    }
    sz_.Kesz();
    KetNf();
    // For a schema under repair the synthesis and the BCNF decomposition are left out, while the
    // 2NF part before and the dependency-preserving part after are still written.
    if (!n_.javitasban) {
      (Pont(2, 4) << kSzintezis).Kesz();
      Ajanlat(n_.szintezis, Darab::kSzintezis, NormalForma::k3NF);
      BcnfCim();
      Ajanlat(n_.bcnf, Darab::kBcnf, NormalForma::kBCNF);
    }
    Orzo();
  }

 private:
  Szerkeszto& Pont(int szint, int behuzas) {
    return sz_.Uj(Blokk::Fajta::kPont, szint, behuzas);
  }

  // Looks up the reason by both the piece and the component, as the same piece may be left out for
  // one component and not for another. The caller opens the block before and closes it after.
  void Hiany(Darab mi) {
    KihagyasOka(sz_, Kihagyott(n_.kihagyasok, mi, n_.komponens));
  }

  void KetNf() {
    // A single component means that nothing was split off. An absent ketNf does not stop here: it
    // goes on to the heading, and Ajanlat gives the reason under it.
    if (n_.ketNf && n_.ketNf->ajanlat.komponensek.size() == 1) {
      // Said for an exercise; beside the repairs it is noise.
      if (!n_.javitasban) (Pont(2, 4) << kMar2nf).Kesz();
      return;
    }
    (Pont(2, 4) << kKetNf).Kesz();
    Ajanlat(n_.ketNf, Darab::kKetNf, NormalForma::k2NF);
  }

  void BcnfCim() {
    // polinomialis holds the budget of steps that the textbook split used up; its presence is what
    // selects this heading.
    if (n_.bcnf && n_.bcnf->ajanlat.polinomialis) {
      (Pont(2, 4) << kPolinomialis)
              .Szam(static_cast<long long>(*n_.bcnf->ajanlat.polinomialis))
          << kPolinomialisVege;
      sz_.Kesz();
      return;
    }
    (Pont(2, 4) << kTankonyvi).Kesz();
  }

  void Ajanlat(std::optional<Ellenorzott> const& e, Darab mi, NormalForma cel) {
    if (!e) {
      Pont(3, 6);
      Hiany(mi);
      sz_.Kesz();
      return;
    }
    // Stays true only while each component is known to reach cel; a normal form that was not
    // computed counts as falling short. With cel at 3NF, a BCNF component keeps it and a 2NF one
    // clears it. The comparison relies on NormalForma's values rising from 1NF to BCNF.
    bool mind = true;
    for (std::size_t i = 0; i < e->ajanlat.komponensek.size(); ++i) {
      // vizsgak runs parallel to komponensek, so both must have the same length and order.
      KomponensVizsga const& kv = e->ajanlat.vizsgak[i];
      Pont(3, 6).Halmaz(e->ajanlat.komponensek[i]) << ": ";
      if (kv.normalForma)
        sz_ << NormalFormaNeve(*kv.normalForma);
      else
        sz_ << kFormaNincs;
      if (static_cast<int>(i) == e->ajanlat.kulcsKomponens)
        sz_ << kKulcsKomponens;
      sz_.Kesz();
      if (!kv.normalForma || *kv.normalForma < cel) mind = false;
    }
    // No Kesz follows here: the line stays open for OrzesSora to carry on after the semicolon.
    VesztesegEsForma(Pont(3, 6), e->vesztesegmentes, cel, mind);
    sz_ << "; ";
    // The schema's dependencies by their number; a component's are those
    // of its cover, shown by their sides alone.
    OrzesSora(sz_, *e, 4, 8, n_.komponens < 0);
  }

  void Orzo() {
    Pont(2, 4) << kOrzo;
    // orzoVan has three states: absent, where the reason is given; false, where none exists; and
    // true, where forras tells which decomposition is the answer. The presence test must come
    // before the value is read.
    if (!n_.orzoVan) {
      Hiany(Darab::kOrzoBcnf);
      sz_.Kesz();
      return;
    }
    if (!*n_.orzoVan) {
      (sz_ << kNincs).Kesz();
      return;
    }
    // For the first two sources one sentence names the decomposition that answers the question.
    // Only kKereses leaves the switch, to have orzoBcnf written out below.
    switch (n_.forras) {
      case Normalizalas::Forras::kSzintezis:
        (sz_ << kSzintezisMindketto).Kesz();
        return;
      case Normalizalas::Forras::kBcnf:
        (sz_ << kBcnfOrzo).Kesz();
        return;
      case Normalizalas::Forras::kKereses:
        break;
    }
    (sz_ << kVan).Kesz();
    Ajanlat(n_.orzoBcnf, Darab::kOrzoBcnf, NormalForma::kBCNF);
  }

  Szerkeszto& sz_;
  Normalizalas const& n_;
};

}  // namespace

void NormalizalasBlokkok(Szerkeszto& sz, std::vector<Normalizalas> const& n,
                         Vizsga const& v) {
  if (n.empty()) return;
  (sz.Uj(Blokk::Fajta::kCim, 0, 0) << kCim).Kesz();
  long long komponensDb = 0;
  for (Normalizalas const& egy : n) {
    if (egy.komponens >= 0) ++komponensDb;
    Epito(sz, egy).Epit();
  }
  // Components known to be below BCNF, less those normalized above, are the ones left over: with 5
  // such components and 3 component items the last point counts 2. An item for the whole schema
  // does not enter the count, and without any component item the point is not written.
  long long nemBcnf = 0;
  for (KomponensVizsga const& kv : v.komponensek)
    if (kv.normalForma && *kv.normalForma < NormalForma::kBCNF) ++nemBcnf;
  if (komponensDb > 0 && nemBcnf > komponensDb) {
    sz.Uj(Blokk::Fajta::kPont, 1, 2);
    sz.Darab(nemBcnf - komponensDb, kTobbi1, kTobbiN).Kesz();
  }
}
