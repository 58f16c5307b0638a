/*
 * Judges a profile twice: before generating, for contradictions between the wishes, and after
 * measuring, for a match. ProfilLehetetlen runs a row of checks, each returning a sentence or
 * nullopt, and stops at the first sentence. The size check leads the row because the later ones
 * compute counts from the number of names and rely on its range. ProfilEgyezik compares wish by
 * wish, where an absent wish matches anything.
 */
#include "profil.h"

#include <cstdint>

#include "egyertelmufedes.h"

namespace {

// C(n, n/2): the most sets of n names none of which holds another
// (Sperner), so the most candidate keys and the most components.
std::uint64_t KozepsoBinom(int n) {
  std::uint64_t c = 1;
  // After step i, c is C(n - n/2 + i, i), so each division is exact. For n = 4, c goes 1, 3, 6.
  for (int i = 1; i <= n / 2; ++i)
    c = c * static_cast<std::uint64_t>(n - n / 2 + i) /
        static_cast<std::uint64_t>(i);
  return c;
}

// 3^n - 2^(n+1) + 1: the dependencies X -> Y on n names with X and Y
// non-empty and disjoint.
std::uint64_t NemTrivialisDb(int n) {
  // Each name goes left, right or nowhere, 3^n ways; 2^n of them have an empty left, 2^n an empty
  // right, and one has both. For n = 2 that is 9 - 8 + 1 = 2: A -> B and B -> A.
  std::uint64_t h = 1;
  std::uint64_t k = 1;
  for (int i = 0; i < n; ++i) {
    h *= 3;
    k *= 2;
  }
  return h - 2 * k + 1;
}

using Ok = std::optional<std::string>;

Ok Meretek(Profil const& p) {
  if (p.nevDb && *p.nevDb < 1) return "a schema has at least one name";
  if (p.nevDb && *p.nevDb > kProfilNevHatar)
    return "the generator names at most 26 names (A to Z)";
  if (p.fuggosegDb && *p.fuggosegDb < 0)
    return "the number of dependencies cannot be negative";
  // The cast needs the test for a negative number above it, and the powers fit 64 bits because n
  // is at most 26 by now.
  if (p.nevDb && p.fuggosegDb &&
      static_cast<std::uint64_t>(*p.fuggosegDb) > NemTrivialisDb(*p.nevDb))
    return "there are only " + std::to_string(NemTrivialisDb(*p.nevDb)) +
           " non-trivial dependencies on " + std::to_string(*p.nevDb) +
           " names";
  return std::nullopt;
}

Ok Kulcsok(Profil const& p) {
  if (!p.kulcsDb) return std::nullopt;
  if (*p.kulcsDb < 1) return "every schema has at least one candidate key";
  if (p.nevDb &&
      static_cast<std::uint64_t>(*p.kulcsDb) > KozepsoBinom(*p.nevDb))
    return std::to_string(*p.nevDb) + " names have at most " +
           std::to_string(KozepsoBinom(*p.nevDb)) +
           " candidate keys (no key holds another)";
  // With no dependency the key is U; with X -> Y alone it is U without Y. On ABC, A -> B gives
  // just AC.
  if (*p.kulcsDb > 1 && p.fuggosegDb && *p.fuggosegDb <= 1)
    return "with at most one dependency the schema has exactly one key";
  return std::nullopt;
}

// BCNF is never refused here, as a schema without dependencies already has it.
Ok Forma(Profil const& p) {
  if (!p.normalForma || *p.normalForma == NormalForma::kBCNF)
    return std::nullopt;
  if (p.nevDb && *p.nevDb < 3)
    return "every schema of at most two names is in BCNF";
  if (p.fuggosegDb && *p.fuggosegDb == 0)
    return "a schema without dependencies is in BCNF";
  NormalForma const f = *p.normalForma;
  // If X -> A broke BCNF but not 3NF, A would be in some key K; K without A, joined with X, would
  // then hold a second key lacking A.
  if (f == NormalForma::k3NF && p.kulcsDb && *p.kulcsDb == 1)
    return "a schema in 3NF with a single candidate key is in BCNF";
  // For X -> Y alone the key is U without Y, which holds X. Either X is the whole key, giving
  // BCNF, or a proper part of it, giving 1NF: A -> B on ABC has the key AC.
  if ((f == NormalForma::k3NF || f == NormalForma::k2NF) && p.fuggosegDb &&
      *p.fuggosegDb < 2)
    return std::string("a schema of one dependency in ") +
           (f == NormalForma::k3NF ? "3NF" : "2NF") + " is in BCNF";
  return std::nullopt;
}

Ok Felbontas(Profil const& p) {
  if (!p.felbontas) return std::nullopt;
  FelbontasProfil const& d = *p.felbontas;
  if (d.komponensDb < 1) return "a decomposition has at least one component";
  if (p.nevDb &&
      static_cast<std::uint64_t>(d.komponensDb) > KozepsoBinom(*p.nevDb))
    return std::to_string(*p.nevDb) + " names have at most " +
           std::to_string(KozepsoBinom(*p.nevDb)) +
           " components none of which lies within another";
  if (d.elveszettDb && *d.elveszettDb < 0)
    return "the number of lost dependencies cannot be negative";
  if (d.elveszettDb && p.fuggosegDb && *d.elveszettDb > *p.fuggosegDb)
    return "more lost dependencies than dependencies";
  // The two wishes must agree: preserving means exactly zero lost. Asking for preservation with 2
  // lost is refused, and so is asking for none with 0 lost.
  if (d.elveszettDb && d.fuggosegorzo &&
      *d.fuggosegorzo != (*d.elveszettDb == 0))
    return *d.fuggosegorzo
               ? "a dependency-preserving decomposition loses no dependency"
               : "a decomposition that is not dependency-preserving loses at "
                 "least one dependency";
  // True when either wish implies a loss, so the checks below need not care which one was given.
  bool const veszt = (d.fuggosegorzo && !*d.fuggosegorzo) ||
                     (d.elveszettDb && *d.elveszettDb > 0);
  if (d.komponensDb == 1 && d.vesztesegmentes && !*d.vesztesegmentes)
    return "a single component holds the whole schema: its join is lossless";
  if (d.komponensDb == 1 && veszt)
    return "a single component holding the whole schema keeps every "
           "dependency";
  if (veszt && p.fuggosegDb && *p.fuggosegDb == 0)
    return "without dependencies no dependency is lost";
  // With no dependencies the chase can change no row, so a row all `a` must be there from the
  // start.
  if (d.komponensDb >= 2 && d.vesztesegmentes && *d.vesztesegmentes &&
      p.fuggosegDb && *p.fuggosegDb == 0)
    return "without dependencies only a component holding the whole schema "
           "joins losslessly, and then it holds every other component";
  return std::nullopt;
}

Ok Fedes(Profil const& p) {
  // True for fewer than two dependencies, and false when their number is not asked for.
  bool const ketto = p.fuggosegDb && *p.fuggosegDb < 2;
  // Refused whether the wish is for a unique cover or for several, since past the limit neither
  // can be confirmed.
  if (p.egyertelmuFedes && p.nevDb && *p.nevDb > kEgyertelmuNevHatar)
    return "whether the minimal cover is unique is decided for at most " +
           std::to_string(kEgyertelmuNevHatar) + " names";
  // Catches the same limit when the number of names is left open: s steps need s + 1 names, so s
  // equal to the limit is already too many.
  if (p.egyertelmuFedes && p.lepesLegalabb &&
      *p.lepesLegalabb >= kEgyertelmuNevHatar)
    return "whether the minimal cover is unique is decided for at most " +
           std::to_string(kEgyertelmuNevHatar) + " names, and " +
           std::to_string(*p.lepesLegalabb) + " steps need " +
           std::to_string(*p.lepesLegalabb + 1);
  if (p.egyertelmuFedes && !*p.egyertelmuFedes && ketto)
    return "at most one dependency has a single minimal cover";
  // Two names allow only A -> B and B -> A, and neither follows from the other, so F is its own
  // single cover.
  bool const ketNev = p.nevDb && *p.nevDb <= 2;
  if (p.egyertelmuFedes && !*p.egyertelmuFedes && ketNev)
    return "on at most two names the minimal cover is unique";
  if (p.folosBalNev && *p.folosBalNev && p.nevDb && *p.nevDb < 3)
    return "an extraneous left name needs two names on the left and one on "
           "the right: three names";
  // Without one of its left names the only dependency cannot fire, so the closure never reaches
  // the right side.
  if (p.folosBalNev && *p.folosBalNev && ketto)
    return "a single non-trivial dependency has no extraneous left name";
  if (p.redundansFugges && *p.redundansFugges && ketto)
    return "a redundant dependency follows from others: at least two "
           "non-trivial dependencies";
  if (p.redundansFugges && *p.redundansFugges && ketNev)
    return "on at most two names no dependency follows from another";
  return std::nullopt;
}

// A most of 0 is allowed: when the key is all of U, no dependency adds a name.
Ok Lepesek(Profil const& p) {
  if (p.lepesLegfeljebb && *p.lepesLegfeljebb < 0)
    return "the number of steps cannot be negative";
  if (!p.lepesLegalabb) return std::nullopt;
  int const l = *p.lepesLegalabb;
  if (p.lepesLegfeljebb && l > *p.lepesLegfeljebb)
    return "the least number of steps is above the most";
  if (p.fuggosegDb && l > *p.fuggosegDb)
    return "each step of a closure applies another dependency: at most as "
           "many steps as dependencies";
  // With 4 names the most is 3 steps, as in A -> B, B -> C, C -> D from the key A.
  if (p.nevDb && l >= *p.nevDb)
    return "each step of a closure adds a name to a key of at least one "
           "name: fewer steps than names";
  return std::nullopt;
}

// For measures that may be unknown: an empty `mert` fails any wish.
template <typename T>
bool Egyezik(std::optional<T> const& kert, std::optional<T> const& mert) {
  return !kert || (mert && *mert == *kert);
}

// For measures that are always known. Template deduction leaves just one of the two overloads
// usable, by whether `mert` is an optional.
template <typename T>
bool Egyezik(std::optional<T> const& kert, T mert) {
  return !kert || mert == *kert;
}

bool FelbontasEgyezik(Profil const& p, MertProfil const& m) {
  if (!p.felbontas) return true;
  if (!m.felbontas) return false;
  FelbontasProfil const& k = *p.felbontas;
  MertFelbontas const& f = *m.felbontas;
  // The number of components is compared whenever a decomposition is asked for, as it is not
  // optional in the wish.
  return f.komponensDb == k.komponensDb &&
         Egyezik(k.vesztesegmentes, f.vesztesegmentes) &&
         Egyezik(k.fuggosegorzo, f.fuggosegorzo) &&
         Egyezik(k.elveszettDb, f.elveszettDb);
}

}  // namespace

std::optional<std::string> ProfilLehetetlen(Profil const& p) {
  // Meretek must stay first: the others pass the number of names to KozepsoBinom, which counts on
  // 1 to 26.
  for (Ok (*proba)(Profil const&) :
       {Meretek, Kulcsok, Forma, Felbontas, Fedes, Lepesek})
    if (Ok ok = proba(p)) return ok;
  return std::nullopt;
}

bool ProfilEgyezik(Profil const& p, MertProfil const& m) {
  // Both bounds are inclusive. An unknown step count passes only when neither bound is asked for.
  bool const lepes =
      (!p.lepesLegalabb && !p.lepesLegfeljebb) ||
      (m.lepes && (!p.lepesLegalabb || *m.lepes >= *p.lepesLegalabb) &&
       (!p.lepesLegfeljebb || *m.lepes <= *p.lepesLegfeljebb));
  return Egyezik(p.nevDb, m.nevDb) && Egyezik(p.fuggosegDb, m.fuggosegDb) &&
         Egyezik(p.kulcsDb, m.kulcsDb) &&
         Egyezik(p.normalForma, m.normalForma) && FelbontasEgyezik(p, m) &&
         Egyezik(p.egyertelmuFedes, m.egyertelmuFedes) &&
         Egyezik(p.folosBalNev, m.folosBalNev) &&
         Egyezik(p.redundansFugges, m.redundansFugges) && lepes;
}

char const* FormaNev(NormalForma f) {
  switch (f) {
    case NormalForma::k1NF:
      return "1NF";
    case NormalForma::k2NF:
      return "2NF";
    case NormalForma::k3NF:
      return "3NF";
    case NormalForma::kBCNF:
      break;
  }
  return "BCNF";
}
