/*
 * Writes the keys and normal forms section from a finished Vizsga, computing no result of its own.
 * VizsgaBlokkok puts out the whole schema first (names, keys, prime names, covers) and then the
 * components, folding neighbours with nothing computed into one line. Results are optionals: an
 * absent one is answered with its reason, looked up by Kihagyott and worded by KihagyasOka, while
 * an empty one is a real answer. Text goes through the Szerkeszto piece by piece, and each block
 * begun with Uj or Pont has to be ended with Kesz before the next.
 */
#include "vizsgablokk.h"

#include <array>
#include <cstddef>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// The Hungarian sentences never put a suffix on a component's name, since
// it would follow the number's sound ("R1-ben", "R3-ban").
constexpr Szo kCim{"Kulcsok és normálformák:", "Keys and normal forms:"};
constexpr Szo kSema{"séma (U): ", "schema (U): "};
constexpr Szo kKulcs{"kulcs: ", "key: "};  // the one key there is
constexpr Szo kKulcsok{"kulcsok", "keys"};
constexpr Szo kKulcsokMind{" (mind a ", " (all "};  // around the count
constexpr Szo kKulcsokMindVege{"): ", "): "};
constexpr Szo kKulcsokReszben{" (", " ("};  // around it, when not all
constexpr Szo kKulcsokReszbenVege{", de nem mind: ", ", not all: "};
constexpr Szo kElsodlegesek{"elsődleges attribútumok: ", "prime names: "};
constexpr Szo kNincsElsodleges{"nincs", "none"};
constexpr Szo kFedes{
    "minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):",
    "minimal cover (not unique; this one follows the input order):"};
constexpr Szo kFedesUres{"nincs (csak triviális függőségek vannak)",
                         "none (only trivial dependencies)"};
constexpr Szo kKomponensFedes{"fedés: ", "cover: "};
constexpr Szo kNincsKiszamitva{"nincs kiszámítva: elfogyott a keret (",
                               "not computed: the budget of "};
constexpr Szo kNincsKiszamitvaVege{" lépés)", " steps ran out"};
constexpr Szo kKulcsHatar{"legfeljebb ", "at most "};
constexpr Szo kKulcsHatarVege{" kulcs listázható", " keys are listed"};
constexpr Szo kNormalForma{"normálformája: ", "normal form: "};
constexpr Szo kBcnf{"BCNF-ben van.", "is in BCNF."};  // after "R1 "
constexpr Szo kNemBcnf{"3NF-ben van, de nem BCNF-ben: ",
                       "is in 3NF, not BCNF: "};
constexpr Szo kNem3nf{"2NF-ben van, de nem 3NF-ben: ", "is in 2NF, not 3NF: "};
constexpr Szo kNem2nf{"1NF-ben van, de nem 2NF-ben: ", "is in 1NF, not 2NF: "};
// The witness's clauses: it holds, its left side is no superkey (or is
// part of a key), its right name is not prime. In English each ends with
// the component's name.
constexpr Szo kTeljesul{"teljesül benne ", ""};
// The verb stands before the dependency in Hungarian and after it in English, so both halves are
// written around it and one of them is empty in each language.
constexpr Szo kTeljesulVege{"", " holds in"};
constexpr Szo kNemSzuperkulcs{" nem szuperkulcs", " is not a superkey of"};
constexpr Szo kValodiResz{" egy kulcs valódi része",
                          " is a proper subset of a key of"};
constexpr Szo kNemElsodleges{" nem elsődleges attribútum", " is not prime in"};
constexpr Szo kEs{", és ", " and "};  // before the last clause
// Every violation of a component's cover, one item each, with its left
// side's closure within the component and the forms it breaks.
constexpr Szo kSertesek{
    "sértő függőségek a fedésből (bal oldaluk nem szuperkulcs):",
    "violations in the cover (left side not a superkey):"};
constexpr Szo kLezarasJel{"⁺ = ", "⁺ = "};
constexpr Szo kSerti{"; sérti: ", "; breaks: "};
// A dependency that breaks a lower form breaks the higher ones too, hence the growing lists.
constexpr Szo kSertiBcnf{"BCNF", "BCNF"};
constexpr Szo kSerti3nf{"3NF, BCNF", "3NF, BCNF"};
constexpr Szo kSerti2nf{"2NF, 3NF, BCNF", "2NF, 3NF, BCNF"};
constexpr Szo kTovabbiSertes{"és még ", "and "};  // around their count
constexpr Szo kTovabbiSertesVege{" (nincs felsorolva)", " more (not listed)"};
// The canonical cover, beside the minimal one.
constexpr Szo kKanonikus{
    "kanonikus fedés (a minimálisból: azonos bal oldalak összevonva):",
    "canonical cover (from the minimal one: equal left sides merged):"};
constexpr Szo kTartalmazza{" minden attribútumát tartalmazza ",
                           "'s names all lie in "};
constexpr Szo kTartalmazzaVege{" is: elhagyható.", ": it is redundant."};

// A run of components with nothing computed, for the same reasons: one
// line, "R5..R12 (8 components): cover, keys, normal form: ...".
constexpr Szo kFutamDb{" komponens): ", " components): "};
constexpr Szo kMindharom{"fedés, kulcsok, normálforma: ",
                         "cover, keys, normal form: "};
constexpr Szo kFedesNelkul{"fedés: ", "cover: "};
constexpr Szo kKulcsokNelkul{"; kulcsok: ", "; keys: "};
constexpr Szo kFormaNelkul{"; normálforma: ", "; normal form: "};

void Hianyzik(Szerkeszto& sz, Vizsga const& v, Darab mi, int r) {
  // Here `r` is the component's index, or -1 for a result of the whole schema. When no record
  // matches, nothing is written and the caller's lead-in stands alone.
  if (Kihagyas const* k = Kihagyott(v.kihagyasok, mi, r)) KihagyasOka(sz, k);
}

Szerkeszto& Pont(Szerkeszto& sz, int szint, int behuzas) {
  return sz.Uj(Blokk::Fajta::kPont, szint, behuzas);
}

void Fedes(Szerkeszto& sz, Vizsga const& v) {
  // No value means the cover was not computed and gets a reason; an empty cover was computed and
  // found to hold only trivial dependencies. The two must not be merged.
  if (!v.minimalisFedes) {
    Pont(sz, 2, 4);
    Hianyzik(sz, v, Darab::kFedes, -1);
    sz.Kesz();
    return;
  }
  if (v.minimalisFedes->empty()) (Pont(sz, 2, 4) << kFedesUres).Kesz();
  for (Fd1 const& fd : *v.minimalisFedes)
    Pont(sz, 2, 4).Fd(fd.bal, fd.jobb).Kesz();
}

void Kanonikus(Szerkeszto& sz, Vizsga const& v) {
  // Leaving before the heading keeps it from standing over an empty list.
  if (!v.kanonikusFedes || v.kanonikusFedes->empty()) return;
  (Pont(sz, 1, 2) << kKanonikus).Kesz();
  for (FdTobb const& fd : *v.kanonikusFedes)
    Pont(sz, 2, 4).Fd(fd.bal, fd.jobb).Kesz();
}

// In English each clause of the witness ends with the component's name.
void Komponensnev(Szerkeszto& sz, int r) {
  if (sz.nyelv() == Nyelv::kAngol) (sz << " ").Komponens(r);
}

// Continues a line on which the caller has already written the component's name. The wording is
// chosen from the witness `sertes`, not from the value of `normalForma`, which only tells whether
// there is an answer: no witness means BCNF.
void NormalFormaMondat(Szerkeszto& sz, Vizsga const& v,
                       KomponensVizsga const& k, int r) {
  if (!k.normalForma) {
    sz << kNormalForma;
    Hianyzik(sz, v, Darab::kNormalForma, r);
    return;
  }
  if (!k.sertes) {
    sz << kBcnf;
    return;
  }
  Sertes const& s = *k.sertes;
  // `serti` is the form that fails, so the sentence names the one below it as reached: k3NF gives
  // "is in 2NF, not 3NF".
  sz << (s.serti == NormalForma::kBCNF  ? kNemBcnf
         : s.serti == NormalForma::k3NF ? kNem3nf
                                        : kNem2nf);
  // Breaking only BCNF means that the right name is prime, so there are two clauses, joined by
  // "and". For 3NF and 2NF the non-prime right name is part of the proof: a third clause follows,
  // and a comma parts the first two.
  bool const harom = s.serti != NormalForma::kBCNF;
  sz << kTeljesul;
  sz.Fd(s.bal, s.jobb) << kTeljesulVege;
  Komponensnev(sz, r);
  if (harom)
    sz << ", ";
  else
    sz << kEs;
  // Against 2NF it is not enough that the left side is no superkey; it has to be a proper part of
  // a key, so the clause says that instead.
  sz.Oldal(s.bal) << (s.serti == NormalForma::k2NF ? kValodiResz
                                                   : kNemSzuperkulcs);
  Komponensnev(sz, r);
  if (harom) {
    (sz << kEs).Nev(s.jobb) << kNemElsodleges;
    Komponensnev(sz, r);
  }
  sz << ".";
}

void SertesekBlokk(Szerkeszto& sz, KomponensVizsga const& k) {
  // The count of unlisted violations is also skipped here, since it only makes sense after at
  // least one listed item.
  if (!k.sertesek || k.sertesek->listazott.empty()) return;
  (Pont(sz, 3, 8) << kSertesek).Kesz();
  for (SertoFugges const& s : k.sertesek->listazott) {
    (Pont(sz, 4, 10).Fd(s.bal, s.jobb) << ": ").Halmaz(s.bal) << kLezarasJel;
    sz.Halmaz(s.lezaras) << kSerti
                         << (s.serti == NormalForma::kBCNF  ? kSertiBcnf
                             : s.serti == NormalForma::k3NF ? kSerti3nf
                                                            : kSerti2nf);
    sz.Kesz();
  }
  // `tovabbi` counts the violations beyond the listed ones, so a shortened list is not taken for a
  // full one.
  if (k.sertesek->tovabbi > 0) {
    (Pont(sz, 4, 10) << kTovabbiSertes).Szam(k.sertesek->tovabbi)
        << kTovabbiSertesVege;
    sz.Kesz();
  }
}

void Komponens(Szerkeszto& sz, Vizsga const& v, int r) {
  KomponensVizsga const& k = v.komponensek[static_cast<std::size_t>(r)];
  (Pont(sz, 1, 2).Komponens(r) << ": ") << kKomponensFedes;
  // Same distinction as in Fedes: absent gives the reason, empty gives the trivial-only text,
  // otherwise the dependencies follow on one line, parted by semicolons.
  if (!k.fedes) {
    Hianyzik(sz, v, Darab::kKomponensFedes, r);
  } else if (k.fedes->empty()) {
    sz << kFedesUres;
  } else {
    for (std::size_t i = 0; i < k.fedes->size(); ++i) {
      if (i > 0) sz << "; ";
      sz.Fd((*k.fedes)[i].bal, (*k.fedes)[i].jobb);
    }
  }
  sz << "; ";
  KulcsokMondat(sz, k.kulcsok,
                Kihagyott(v.kihagyasok, Darab::kKomponensKulcsok, r));
  sz.Kesz();
  Pont(sz, 2, 6).Komponens(r) << " ";
  NormalFormaMondat(sz, v, k, r);
  sz.Kesz();
  SertesekBlokk(sz, k);
  // A negative `tartalmazo` means that no containing component was recorded; 0 is a valid index,
  // so the test must not be for non-zero.
  if (k.tartalmazo >= 0) {
    Pont(sz, 2, 6).Komponens(r) << kTartalmazza;
    (sz.Komponens(k.tartalmazo) << kTartalmazzaVege).Kesz();
  }
}

// Why nothing of component r was computed, as three reasons (cover, keys,
// form), or nullopt when something of it was (or it lies in another).
std::optional<std::array<Kihagyas const*, 3>> SemmiOka(Vizsga const& v, int r) {
  KomponensVizsga const& k = v.komponensek[static_cast<std::size_t>(r)];
  // A contained component has its own redundancy line to show, which folding it into a run would
  // lose.
  if (k.fedes || k.kulcsok || k.normalForma || k.tartalmazo >= 0)
    return std::nullopt;
  return std::array<Kihagyas const*, 3>{
      Kihagyott(v.kihagyasok, Darab::kKomponensFedes, r),
      Kihagyott(v.kihagyasok, Darab::kKomponensKulcsok, r),
      Kihagyott(v.kihagyasok, Darab::kNormalForma, r)};
}

// Compares only what KihagyasOka prints from, the budget and the kind of limit. `mi` and
// `komponens` necessarily differ between the records compared, so comparing them would prevent
// every fold. A missing reason equals only another missing one.
bool Azonos(Kihagyas const* x, Kihagyas const* y) {
  if (x == nullptr || y == nullptr) return x == y;
  return x->keret == y->keret && x->ok == y->ok;
}

bool Azonosak(std::array<Kihagyas const*, 3> const& x,
              std::array<Kihagyas const*, 3> const& y) {
  return Azonos(x[0], y[0]) && Azonos(x[1], y[1]) && Azonos(x[2], y[2]);
}

// The components from `r` on with nothing computed for the same reasons
// as r's: how many (1 when r is not such a component).
int SemmisFutam(Vizsga const& v, int r) {
  std::optional<std::array<Kihagyas const*, 3>> const oka = SemmiOka(v, r);
  if (!oka) return 1;
  int db = 1;
  // `i` and `db` advance together, so at the break `db` is the length of the run. From r = 4 with
  // seven matching followers it goes from 1 to 8, covering indices 4 to 11.
  for (auto i = static_cast<std::size_t>(r) + 1; i < v.komponensek.size();
       ++i, ++db) {
    std::optional<std::array<Kihagyas const*, 3>> const masik =
        SemmiOka(v, static_cast<int>(i));
    if (!masik || !Azonosak(*oka, *masik)) break;
  }
  return db;
}

void FutamSor(Szerkeszto& sz, Vizsga const& v, int r, int db) {
  // Dereferenced unchecked: call this only for a run longer than 1 from SemmisFutam, which implies
  // that SemmiOka has a value for `r`.
  std::array<Kihagyas const*, 3> const oka = *SemmiOka(v, r);
  (Pont(sz, 1, 2).Komponens(r) << "..").Komponens(r + db - 1) << " (";
  sz.Szam(db) << kFutamDb;
  // When all three reasons agree, one is written for all; otherwise each result gets its own.
  if (Azonos(oka[0], oka[1]) && Azonos(oka[0], oka[2])) {
    sz << kMindharom;
    KihagyasOka(sz, oka[0]);
  } else {
    sz << kFedesNelkul;
    KihagyasOka(sz, oka[0]);
    sz << kKulcsokNelkul;
    KihagyasOka(sz, oka[1]);
    sz << kFormaNelkul;
    KihagyasOka(sz, oka[2]);
  }
  sz.Kesz();
}

}  // namespace

// The first match wins. The pointer leads into the caller's vector, so it holds only while that
// vector lives and is not changed.
Kihagyas const* Kihagyott(std::vector<Kihagyas> const& kihagyasok, Darab mi,
                          int r) {
  for (Kihagyas const& k : kihagyasok)
    if (k.mi == mi && k.komponens == r) return &k;
  return nullptr;
}

void KihagyasOka(Szerkeszto& sz, Kihagyas const* k) {
  // Two kinds of limit share `keret`: with kDarabszam it is the number of keys that may be listed,
  // otherwise the number of steps. A null `k` takes the step wording with 0.
  bool const darab = k != nullptr && k->ok == Kihagyas::Ok::kDarabszam;
  sz << (darab ? kKulcsHatar : kNincsKiszamitva);
  sz.Szam(k != nullptr ? static_cast<long long>(k->keret) : 0)
      << (darab ? kKulcsHatarVege : kNincsKiszamitvaVege);
}

void KulcsokMondat(Szerkeszto& sz, std::optional<KulcsLista> const& k,
                   Kihagyas const* kihagyas) {
  // The singular form claims that this is the one key, so a list cut short after a single key must
  // not take it.
  if (k && k->teljes && k->kulcsok.size() == 1) {
    (sz << kKulcs).Halmaz(k->kulcsok[0]);
    return;
  }
  sz << kKulcsok;
  if (!k) {
    sz << ": ";
    // Reached with null when no reason was recorded; the line then ends after the colon.
    if (kihagyas != nullptr) KihagyasOka(sz, kihagyas);
    return;
  }
  auto const db = static_cast<long long>(k->kulcsok.size());
  if (k->teljes) {
    (sz << kKulcsokMind).Szam(db) << kKulcsokMindVege;
  } else {
    (sz << kKulcsokReszben).Szam(db) << kKulcsokReszbenVege;
    // With 100 keys found under a limit of 100, this yields "keys (100, not all: at most 100 keys
    // are listed): " and then the keys.
    if (kihagyas != nullptr) KihagyasOka(sz, kihagyas);
    sz << "): ";
  }
  for (std::size_t i = 0; i < k->kulcsok.size(); ++i) {
    if (i > 0) sz << ", ";
    sz.Halmaz(k->kulcsok[i]);
  }
}

void VizsgaBlokkok(Szerkeszto& sz, Vizsga const& v) {
  (sz.Uj(Blokk::Fajta::kCim, 0, 0) << kCim).Kesz();
  std::vector<int> sema(sz.nevtar().nevek.size());
  // The schema is every name id in order, 0, 1, 2 for three names.
  std::iota(sema.begin(), sema.end(), 0);
  (Pont(sz, 1, 2) << kSema).Oldal(sema).Kesz();
  Pont(sz, 1, 2);
  KulcsokMondat(sz, v.kulcsok, Kihagyott(v.kihagyasok, Darab::kKulcsok, -1));
  sz.Kesz();
  Pont(sz, 1, 2) << kElsodlegesek;
  if (!v.elsodlegesek)
    Hianyzik(sz, v, Darab::kElsodlegesek, -1);
  else if (v.elsodlegesek->empty())
    sz << kNincsElsodleges;
  else
    sz.Nevek(*v.elsodlegesek);
  sz.Kesz();
  (Pont(sz, 1, 2) << kFedes).Kesz();
  Fedes(sz, v);
  Kanonikus(sz, v);
  for (std::size_t r = 0; r < v.komponensek.size();) {
    // At least 1 in every case, so the loop, which has no step of its own in its header, always
    // moves on.
    int const db = SemmisFutam(v, static_cast<int>(r));
    if (db > 1)
      FutamSor(sz, v, static_cast<int>(r), db);
    else
      Komponens(sz, v, static_cast<int>(r));
    r += static_cast<std::size_t>(db);
  }
}

char const* NormalFormaNeve(NormalForma nf) {
  switch (nf) {
    case NormalForma::kBCNF:
      return "BCNF";
    case NormalForma::k3NF:
      return "3NF";
    case NormalForma::k2NF:
      return "2NF";
    case NormalForma::k1NF:
      // Leaves the switch for the return below, which also covers a value outside the enumerators.
      // Without a default label, a compiler can warn when a new form is not handled.
      break;
  }
  return "1NF";
}
