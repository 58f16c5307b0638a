/*
 * Writes the repair section of the text report: the completed suggestion, the 3NF synthesis, the
 * BCNF decomposition and, where it applies, a trade-off between the last two. Nothing is computed
 * here; the results arrive in Javitasok, and a missing one is explained by the budget found in its
 * list of omissions. The wording comes from one of two tables of phrases, picked by language, and
 * a single pass writes every line into the caller's buffer in a fixed order.
 */
#include "javitasszoveg.h"

#include <cstddef>
#include <optional>

#include "nevlista.h"
#include "vizsgaszoveg.h"

namespace {

// Phrases that the writer joins with names and numbers, so their leading and trailing spaces and
// punctuation matter. Both tables fill it by position and every member has the same type: a
// swapped pair would compile and print the wrong words, and a member left off the end would be a
// null pointer. A new phrase needs its place here and in both tables.
struct Szavak {
  char const* cim;
  char const* javaslat;
  char const* kulcsElott;  // around the key component's name and names
  char const* kulcsUtan;
  char const* kulcsNemEleg;
  char const* szintezis;
  char const* bcnf;
  char const* nincsKiszamitva;  // before and after the budget
  char const* nincsKiszamitvaVege;
  char const* formaNincs;  // a component's form not computed
  char const* kulcsKomponens;
  char const* vesztesegmentes;
  char const* nemVesztesegmentes;
  char const* orzo;
  char const* nemOrzo;  // before the count of those lost
  char const* nemOrzoVege1;
  char const* nemOrzoVegeN;
  char const* mind3nf;
  char const* mindBcnf;
  char const* nemMind;  // before the components short of the form
  char const* hianyzik;
  char const* merlegeles;  // around the count lost and the components
  char const* merlegelesKozep1;
  char const* merlegelesKozepN;
  char const* merlegelesVege;
};

// Hungarian keeps the noun singular after a number, so the forms for one and for many read the
// same here; both exist because English needs them apart.
constexpr Szavak kMagyar = {
    /* cim */ "Javítások:",
    /* javaslat */ "A javaslat, kiegészítve:",
    /* kulcsElott */ "Ha ",
    /* kulcsUtan */
    " (U egy kulcsa) is hozzákerül, a felbontás veszteségmentes is "
    "(a tabló szerint).",
    /* kulcsNemEleg */
    " (U egy kulcsa) hozzávételével sem veszteségmentes: ez hiba, kérjük, "
    "jelezze.",
    /* szintezis */ "3NF-szintézis (a fenti minimális fedésből):",
    /* bcnf */
    "BCNF-felbontás (a fedés első olyan függőségén bontva, amelynek bal "
    "oldala nem szuperkulcs, ha lehet, olyanon, amely semmit sem veszít "
    "el):",
    /* nincsKiszamitva */ "nincs kiszámítva: elfogyott a keret (",
    /* nincsKiszamitvaVege */ " lépés)",
    /* formaNincs */ "normálformája nincs kiszámítva: elfogyott a keret (",
    /* kulcsKomponens */
    " (U egy kulcsa, mert más komponens nem tartalmaz "
    "kulcsot)",
    /* vesztesegmentes */ "veszteségmentes (a tabló szerint)",
    /* nemVesztesegmentes */
    "figyelem: a tabló szerint nem veszteségmentes (ez hiba, kérjük, "
    "jelezze)",
    /* orzo */ "függőségőrző (ellenőrizve)",
    /* nemOrzo */ "nem függőségőrző: ",
    /* nemOrzoVege1 */ " függőséget elveszít:",
    /* nemOrzoVegeN */ " függőséget elveszít:",
    /* mind3nf */ "minden komponense 3NF-ben van (ellenőrizve)",
    /* mindBcnf */ "minden komponense BCNF-ben van (ellenőrizve)",
    /* nemMind */
    "figyelem: nem mind van a kívánt normálformában (ez hiba, "
    "kérjük, jelezze): ",
    /* hianyzik */ "hiányzik: ",
    /* merlegeles */ "Mérlegelés: a BCNF-felbontás ",
    /* merlegelesKozep1 */
    " függőséget elveszít; a 3NF-szintézis mindet megőrzi, cserébe nincs "
    "BCNF-ben: ",
    /* merlegelesKozepN */
    " függőséget elveszít; a 3NF-szintézis mindet megőrzi, cserébe nincs "
    "BCNF-ben: ",
    /* merlegelesVege */ ".",
};

// The ending for a spent budget also closes the phrase about a normal form: with a budget of 1000
// the line reads "normal form not computed: the budget of 1000 steps ran out".
constexpr Szavak kAngol = {
    /* cim */ "Repairs:",
    /* javaslat */ "The suggestion, completed:",
    /* kulcsElott */ "With ",
    /* kulcsUtan */
    " (a key of U) as well, the decomposition is also lossless (by the "
    "chase).",
    /* kulcsNemEleg */
    " (a key of U) added, it is still lossy: this is a bug, please report "
    "it.",
    /* szintezis */ "3NF synthesis (from the minimal cover above):",
    /* bcnf */
    "BCNF decomposition (split on the cover's first dependency whose left "
    "side is not a superkey, one that loses nothing where there is one):",
    /* nincsKiszamitva */ "not computed: the budget of ",
    /* nincsKiszamitvaVege */ " steps ran out",
    /* formaNincs */ "normal form not computed: the budget of ",
    /* kulcsKomponens */ " (a key of U, as no other component holds one)",
    /* vesztesegmentes */ "lossless (by the chase)",
    /* nemVesztesegmentes */
    "warning: lossy by the chase (this is a bug, please report it)",
    /* orzo */ "dependency-preserving (checked)",
    /* nemOrzo */ "not dependency-preserving: it loses ",
    /* nemOrzoVege1 */ " dependency:",
    /* nemOrzoVegeN */ " dependencies:",
    /* mind3nf */ "every component in 3NF (checked)",
    /* mindBcnf */ "every component in BCNF (checked)",
    /* nemMind */
    "warning: not every component is in the form it should be (this is a "
    "bug, please report it): ",
    /* hianyzik */ "missing: ",
    /* merlegeles */ "Trade-off: the BCNF decomposition loses ",
    /* merlegelesKozep1 */
    " dependency; the 3NF synthesis keeps every one, at the price of ",
    /* merlegelesKozepN */
    " dependencies; the 3NF synthesis keeps every one, at the price of ",
    /* merlegelesVege */ " not in BCNF.",
};

// Keeps references to everything but the component count, so the report data, names and phrases
// must outlive it; it is made and used within one expression.
class Iro {
 public:
  Iro(IroPuffer& ki, Javitasok const& jv, int komponensDb,
      Jelentes::Elotagok const& elotagok, std::vector<std::string> const& nevek,
      Szavak const& sz)
      : ki_(ki),
        jv_(jv),
        komponensDb_(komponensDb),
        elotagok_(elotagok),
        nevek_(nevek),
        sz_(sz) {}

  // The trade-off comes last because it compares the two proposals listed before it. Each proposal
  // is given its own kind, name prefix and the form its components should reach.
  void Ir() {
    ki_ << sz_.cim << '\n';
    Javaslat();
    ki_ << "  " << sz_.szintezis << '\n';
    Ajanlat(jv_.szintezis, Darab::kSzintezis, elotagok_.szintezis,
            NormalForma::k3NF);
    ki_ << "  " << sz_.bcnf << '\n';
    Ajanlat(jv_.bcnf, Darab::kBcnf, elotagok_.bcnf, NormalForma::kBCNF);
    Merlegeles();
  }

 private:
  void Lista(std::vector<int> const& ids) { ::Nevsor(ki_, ids, nevek_); }
  void Halmaz(std::vector<int> const& ids) { NevHalmaz(ki_, ids, nevek_); }
  void Oldal(std::vector<int> const& ids) { NevOldal(ki_, ids, nevek_); }

  // The budget of a piece left out, as the report writes numbers.
  static long long Keret(Kihagyas const* k) {
    // With no omission on record the budget prints as 0, which keeps the sentence whole instead of
    // reading through null.
    return k != nullptr ? static_cast<long long>(k->keret) : 0;
  }

  // The first record matching both kind and component wins. Components count from 0 here, and -1
  // stands for a proposal left out as a whole; null means no record.
  Kihagyas const* Kihagyott(Darab mi, int r) const {
    for (Kihagyas const& k : jv_.kihagyasok)
      if (k.mi == mi && k.komponens == r) return &k;
    return nullptr;
  }

  // "R5 = {A, B}: 3NF", or its form not computed.
  void Komponens(std::string const& betu, int n, std::vector<int> const& nevek,
                 KomponensVizsga const& kv, int r) {
    // The number shown counts from 1 while `r` counts from 0 for the lookup. The line is left
    // open, since the caller may still add the remark on the key and then ends it.
    ki_ << "    " << betu << n << " = ";
    Halmaz(nevek);
    ki_ << ": ";
    if (kv.normalForma) {
      ki_ << NormalFormaNeve(*kv.normalForma);
    } else {
      Kihagyas const* k = Kihagyott(Darab::kSzintezisForma, r);
      ki_ << sz_.formaNincs << Keret(k) << sz_.nincsKiszamitvaVege;
    }
  }

  void Javaslat() {
    // Without suggestions and without a key to add, even the heading is dropped.
    if (jv_.javaslatVizsgak.empty() && !jv_.kulcs) return;
    ki_ << "  " << sz_.javaslat << '\n';
    auto const n = static_cast<std::size_t>(komponensDb_);
    // The suggestions' own components are not repeated here: the repair
    // above lists them; only their forms are new.
    for (std::size_t s = 0; s < jv_.javaslatVizsgak.size(); ++s) {
      ki_ << "    " << HozzaadottNev(elotagok_, n, s) << ": ";
      KomponensVizsga const& kv = jv_.javaslatVizsgak[s];
      if (kv.normalForma) {
        ki_ << NormalFormaNeve(*kv.normalForma);
      } else {
        Kihagyas const* k =
            Kihagyott(Darab::kJavaslatForma, static_cast<int>(s));
        ki_ << sz_.formaNincs << Keret(k) << sz_.nincsKiszamitvaVege;
      }
      ki_ << '\n';
    }
    // A key is present only when one has to be added; without it the part ends with the
    // suggestions' forms.
    if (!jv_.kulcs) return;
    // The key takes the position right after the last suggestion: with two suggestions at 0 and 1,
    // its name is asked for at 2. The sentence is then built around that name and the key's set,
    // its ending chosen by whether the join became lossless.
    ki_ << "    " << sz_.kulcsElott
        << HozzaadottNev(elotagok_, n, jv_.javaslatVizsgak.size()) << " = ";
    Halmaz(*jv_.kulcs);
    ki_ << (jv_.kulcsszalVesztesegmentes ? sz_.kulcsUtan : sz_.kulcsNemEleg)
        << '\n';
  }

  // Writes one proposal: a line per component, then one line of verdicts. The components and their
  // examinations are parallel lists, so the second must be at least as long as the first.
  void Ajanlat(std::optional<Ellenorzott> const& e, Darab mi,
               std::string const& betu, NormalForma cel) {
    if (!e) {
      Kihagyas const* k = Kihagyott(mi, -1);
      ki_ << "    " << sz_.nincsKiszamitva << Keret(k)
          << sz_.nincsKiszamitvaVege << '\n';
      return;
    }
    std::vector<std::vector<int>> const& r = e->ajanlat.komponensek;
    std::vector<int> alatta;  // known to be below `cel`
    for (std::size_t i = 0; i < r.size(); ++i) {
      KomponensVizsga const& kv = e->ajanlat.vizsgak[i];
      Komponens(betu, static_cast<int>(i) + 1, r[i], kv, static_cast<int>(i));
      // At most one index can match; a value outside the list leaves every component without the
      // remark.
      if (static_cast<int>(i) == e->ajanlat.kulcsKomponens)
        ki_ << sz_.kulcsKomponens;
      ki_ << '\n';
      // The comparison relies on the normal forms being declared from weakest to strongest. For
      // the goal BCNF, a component in 3NF is gathered here; for the goal 3NF it is not.
      if (kv.normalForma && *kv.normalForma < cel)
        alatta.push_back(static_cast<int>(i));
    }
    // Three verdicts share this line, parted by semicolons: lossless or not, the components'
    // forms, and preservation, for instance "lossless (by the chase); every component in 3NF
    // (checked); dependency-preserving (checked)." The last call ends the line.
    ki_ << "    "
        << (e->vesztesegmentes ? sz_.vesztesegmentes : sz_.nemVesztesegmentes)
        << "; ";
    if (alatta.empty()) {
      ki_ << (cel == NormalForma::kBCNF ? sz_.mindBcnf : sz_.mind3nf);
    } else {
      ki_ << sz_.nemMind;
      Komponenssor(betu, alatta);
    }
    ki_ << "; ";
    Orzes(*e);
  }

  void Komponenssor(std::string const& betu,
                    std::vector<int> const& komponensek) {
    // Indexes from 0 become names from 1: with the prefix S, the list 0, 2 prints "S1, S3".
    for (std::size_t i = 0; i < komponensek.size(); ++i)
      ki_ << (i > 0 ? ", " : "") << betu << komponensek[i] + 1;
  }

  // Finishes the verdict line its caller left open, in both branches. When dependencies are lost,
  // their count closes that line and each follows on its own, with the final Z and the names Z
  // lacks.
  void Orzes(Ellenorzott const& e) {
    if (e.elveszett.empty()) {
      ki_ << sz_.orzo << ".\n";
      return;
    }
    ki_ << sz_.nemOrzo << e.elveszett.size()
        << (e.elveszett.size() == 1 ? sz_.nemOrzoVege1 : sz_.nemOrzoVegeN)
        << '\n';
    for (Veszteseg const& l : e.elveszett) {
      // The index counts from 0, so 4 is shown as "5. ".
      ki_ << "      " << l.index + 1 << ". ";
      Oldal(l.bal);
      ki_ << " -> ";
      Oldal(l.jobb);
      ki_ << ": Z = ";
      Halmaz(l.z);
      ki_ << ", " << sz_.hianyzik;
      Lista(l.hianyzo);
      ki_ << '\n';
    }
  }

  // Only when both are known and the synthesis has what BCNF lacks.
  void Merlegeles() {
    // The sentence claims that BCNF loses something and the synthesis keeps everything, so both
    // proposals must exist, the first with losses and the second with none. Testing each optional
    // before reading through it also keeps the condition valid when one is absent.
    if (!jv_.bcnf || jv_.bcnf->elveszett.empty() || !jv_.szintezis ||
        !jv_.szintezis->elveszett.empty())
      return;
    std::vector<int> nemBcnf;
    std::vector<KomponensVizsga> const& v = jv_.szintezis->ajanlat.vizsgak;
    for (std::size_t i = 0; i < v.size(); ++i)
      if (v[i].normalForma && *v[i].normalForma < NormalForma::kBCNF)
        nemBcnf.push_back(static_cast<int>(i));
    // If no synthesis component is known to fall short of BCNF, there is no price to name and the
    // line is left out.
    if (nemBcnf.empty()) return;
    std::size_t const db = jv_.bcnf->elveszett.size();
    // With one loss and synthesis components 0 and 2 short of BCNF, prefix S gives "loses 1
    // dependency; the 3NF synthesis keeps every one, at the price of S1, S3 not in BCNF."
    ki_ << "  " << sz_.merlegeles << db
        << (db == 1 ? sz_.merlegelesKozep1 : sz_.merlegelesKozepN);
    Komponenssor(elotagok_.szintezis, nemBcnf);
    ki_ << sz_.merlegelesVege << '\n';
  }

  IroPuffer& ki_;
  Javitasok const& jv_;
  int komponensDb_;
  Jelentes::Elotagok const& elotagok_;
  std::vector<std::string> const& nevek_;
  Szavak const& sz_;
};

}  // namespace

// Any language other than Hungarian gets the English phrases. The text stays in the caller's
// buffer, which decides when it reaches the stream.
void JavitasokatIr(IroPuffer& ki, Javitasok const& jv, int komponensDb,
                   Jelentes::Elotagok const& elotagok,
                   std::vector<std::string> const& nevek, Nyelv nyelv) {
  Iro(ki, jv, komponensDb, elotagok, nevek,
      nyelv == Nyelv::kMagyar ? kMagyar : kAngol)
      .Ir();
}
