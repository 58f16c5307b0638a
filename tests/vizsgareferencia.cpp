/*
 * Checks the result of the analyses against answers recomputed by brute force from the
 * definitions, with sets of names held as 32-bit masks. KisFeladatbol turns a problem into masks;
 * VizsgaElteres then has an Ellenor compare keys, prime names, covers, containment and normal
 * forms, and returns one line per difference, or an empty string when there is none. Nearly
 * everything rests on KisLezaras, the closure, tried on every subset of a component or of the
 * whole schema. The work doubles with each name, so it suits small problems only.
 */
#include "vizsgareferencia.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

namespace {

using Fuggosegek = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Needs 0 <= a < 32; a shift by the full width is undefined.
std::uint32_t Bit(int a) { return std::uint32_t{1} << a; }

// The numbers come out ascending, 0b1011 as {0, 1, 3}, and the comparisons with sorted lists rely
// on that.
std::vector<int> Nevek(std::uint32_t x) {
  std::vector<int> v;
  for (int a = 0; a < 32; ++a)
    if (x & Bit(a)) v.push_back(a);
  return v;
}

// Every subset of r, in increasing order as numbers.
template <typename Fv>
void Reszhalmazok(std::uint32_t r, Fv fv) {
  std::uint32_t s = 0;
  while (true) {
    fv(s);
    // The test has to follow the call, so that r itself is visited and an empty r still gets its
    // one call. Stepping on from r would give 0 and start over.
    if (s == r) return;
    // Subtracting r and masking carries past the bits outside r, with unsigned wraparound. For r =
    // 0b101 the values are 0, 1, 4, 5.
    s = (s - r) & r;
  }
}

Fuggosegek Fuggosegekke(std::vector<Fd1> const& g) {
  Fuggosegek f;
  for (Fd1 const& fd : g) f.push_back({Bitek(fd.bal), Bit(fd.jobb)});
  return f;
}

// The minimal sets within r whose closure holds r, sorted as id lists.
std::vector<std::vector<int>> Kulcsai(Fuggosegek const& F, std::uint32_t r) {
  std::vector<std::uint32_t> kulcsok;
  Reszhalmazok(r, [&](std::uint32_t s) {
    // The closure runs over the whole schema, so a key of r may work through names outside r: in
    // A, B, C with C -> D and D -> A, C yields A although D is missing.
    if (!Resze(r, KisLezaras(F, s))) return;
    // A set that contains a recorded one is not minimal: once 0b011 is in, 0b111 is dropped.
    for (std::uint32_t k : kulcsok)
      if (Resze(k, s)) return;
    kulcsok.push_back(s);
  });
  // Subsets come in numeric order, so a subset comes before its supersets;
  // a later set could still be a subset of an earlier one: filter.
  std::vector<std::vector<int>> v;
  for (std::uint32_t k : kulcsok) {
    bool minimalis = true;
    for (std::uint32_t m : kulcsok)
      if (m != k && Resze(m, k)) minimalis = false;
    if (minimalis) v.push_back(Nevek(k));
  }
  // List order differs from numeric order: {0, 2} is 5 and {1} is 2, yet {0, 2} sorts first. The
  // equality test and the binary search in Kulcsok need list order.
  std::sort(v.begin(), v.end());
  return v;
}

// The union of all keys, which is the set of prime names.
std::uint32_t Egyesitve(std::vector<std::vector<int>> const& kulcsok) {
  std::uint32_t p = 0;
  for (auto const& k : kulcsok) p |= Bitek(k);
  return p;
}

// Keeps references to the problem and the result, so both must outlive it. Differences pile up in
// hibak_, which is never cleared, so an object serves for one run.
class Ellenor {
 public:
  // For n = 4 the mask is 16 - 1 = 0b1111. With n = 32 the shift would be undefined, hence the
  // separate case.
  Ellenor(KisFeladat const& p, Vizsga const& v, int hatar)
      : p_(p), v_(v), hatar_(hatar), u_(p.n == 32 ? ~0u : Bit(p.n) - 1) {}

  std::string Eltereses(bool mindKell) {
    if (mindKell && !v_.kihagyasok.empty()) Hiba("a piece was left out");
    Kihagyasok();
    UKulcsai();
    Fedes(v_.minimalisFedes, u_, "minimalisFedes", false);
    // Komponens uses the problem's index on the result's list too, so unequal sizes have to be
    // caught first.
    if (v_.komponensek.size() != p_.komponensek.size())
      Hiba("component count");
    else
      for (std::size_t i = 0; i < p_.komponensek.size(); ++i)
        Komponens(static_cast<int>(i));
    return hibak_.str();
  }

 private:
  // Only records; a caller that cannot go on has to return by itself.
  void Hiba(std::string const& mi) { hibak_ << mi << "\n"; }

  bool Kihagyva(Darab mi, int komponens) const {
    for (Kihagyas const& k : v_.kihagyasok)
      if (k.mi == mi && k.komponens == komponens) return true;
    return false;
  }

  // Each piece left out is listed, and only those.
  void Kihagyasok() {
    for (Kihagyas const& k : v_.kihagyasok) {
      bool ok = true;
      // Stays null for -1, which stands for the whole schema, and for an index out of range, so a
      // component piece listed with such an index is reported.
      KomponensVizsga const* kv =
          k.komponens >= 0 &&
                  k.komponens < static_cast<int>(v_.komponensek.size())
              ? &v_.komponensek[static_cast<std::size_t>(k.komponens)]
              : nullptr;
      switch (k.mi) {
        case Darab::kKulcsok:
          // A key list that was cut short counts as left out even though it is present.
          ok = !v_.kulcsok || !v_.kulcsok->teljes;
          break;
        case Darab::kElsodlegesek:
          ok = !v_.elsodlegesek;
          break;
        case Darab::kFedes:
          ok = !v_.minimalisFedes;
          break;
        case Darab::kKomponensFedes:
          ok = kv && !kv->fedes;
          break;
        case Darab::kKomponensKulcsok:
          ok = kv && (!kv->kulcsok || !kv->kulcsok->teljes);
          break;
        case Darab::kNormalForma:
          ok = kv && !kv->normalForma;
          break;
        case Darab::kJavaslatForma:
        case Darab::kKulcsForma:
        case Darab::kSzintezis:
        case Darab::kSzintezisForma:
        case Darab::kBcnf:
        case Darab::kKetNf:
        case Darab::kOrzoBcnf:
          ok = false;  // the repairs keep a list of their own
          break;
      }
      if (!ok) Hiba("a piece listed as left out is there");
    }
    // The other direction: whatever is missing or incomplete must have an entry, under -1 for the
    // whole schema and under its index for a component.
    if ((!v_.kulcsok || !v_.kulcsok->teljes) && !Kihagyva(Darab::kKulcsok, -1))
      Hiba("keys incomplete, not listed");
    if (!v_.elsodlegesek && !Kihagyva(Darab::kElsodlegesek, -1))
      Hiba("prime names missing, not listed");
    if (!v_.minimalisFedes && !Kihagyva(Darab::kFedes, -1))
      Hiba("cover missing, not listed");
    for (std::size_t i = 0; i < v_.komponensek.size(); ++i) {
      KomponensVizsga const& kv = v_.komponensek[i];
      int const r = static_cast<int>(i);
      if (!kv.fedes && !Kihagyva(Darab::kKomponensFedes, r))
        Hiba("component cover missing, not listed");
      if ((!kv.kulcsok || !kv.kulcsok->teljes) &&
          !Kihagyva(Darab::kKomponensKulcsok, r))
        Hiba("component keys incomplete, not listed");
      if (!kv.normalForma && !Kihagyva(Darab::kNormalForma, r))
        Hiba("normal form missing, not listed");
    }
  }

  void Kulcsok(std::optional<KulcsLista> const& k, std::uint32_t r,
               std::string const& mi) {
    // Absence is not judged here; Kihagyasok has already required an entry for it.
    if (!k) return;
    std::vector<std::vector<int>> const igazi = Kulcsai(p_.fuggosegek, r);
    if (k->teljes) {
      // A complete list must match in order as well as in content.
      if (k->kulcsok != igazi) Hiba(mi + ": not the keys");
      return;
    }
    // A partial list cannot be compared whole, so it is held to its limit, its order, at least one
    // entry, and each entry being a true key.
    if (static_cast<int>(k->kulcsok.size()) > hatar_) Hiba(mi + ": too many");
    if (!std::is_sorted(k->kulcsok.begin(), k->kulcsok.end()))
      Hiba(mi + ": not sorted");
    for (auto const& kulcs : k->kulcsok)
      if (!std::binary_search(igazi.begin(), igazi.end(), kulcs))
        Hiba(mi + ": not a key");
    if (k->kulcsok.empty()) Hiba(mi + ": no key listed");
  }

  void UKulcsai() {
    Kulcsok(v_.kulcsok, u_, "keys of U");
    // Compared with the union of all true keys, even where the key list itself was cut short.
    if (v_.elsodlegesek &&
        *v_.elsodlegesek != Nevek(Egyesitve(Kulcsai(p_.fuggosegek, u_))))
      Hiba("prime names");
  }

  // A cover of the projection onto r: names in r, equivalent on r's
  // subsets, minimal, and (for a component) sorted.
  void Fedes(std::optional<std::vector<Fd1>> const& g, std::uint32_t r,
             std::string const& mi, bool rendezett) {
    if (!g) return;
    for (Fd1 const& fd : *g) {
      if (!Resze(Bitek(fd.bal) | Bit(fd.jobb), r))
        Hiba(mi + ": a name outside");
      // Checked on the list itself, because a mask would hide both order and repeats.
      if (!std::is_sorted(fd.bal.begin(), fd.bal.end()) ||
          std::adjacent_find(fd.bal.begin(), fd.bal.end()) != fd.bal.end())
        Hiba(mi + ": left side not sorted");
      if (Bitek(fd.bal) & Bit(fd.jobb)) Hiba(mi + ": trivial");
    }
    if (rendezett &&
        !std::is_sorted(g->begin(), g->end(), [](Fd1 const& x, Fd1 const& y) {
          // By right-hand name, then by left side.
          return x.jobb != y.jobb ? x.jobb < y.jobb : x.bal < y.bal;
        }))
      Hiba(mi + ": not sorted");
    Fuggosegek const G = Fuggosegekke(*g);
    Reszhalmazok(r, [&](std::uint32_t s) {
      // Closures are cut to r because the original dependencies may lead out of it. Agreement on
      // every subset means that the cover implies exactly what holds within r.
      if ((KisLezaras(G, s) & r) != (KisLezaras(p_.fuggosegek, s) & r))
        Hiba(mi + ": not equivalent");
    });
    for (std::size_t i = 0; i < G.size(); ++i) {
      Fuggosegek nelkule = G;
      nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(i));
      // If the right name is still reached without this dependency, the others imply it: with A ->
      // B and B -> C, A -> C is redundant.
      if (Resze(G[i].second, KisLezaras(nelkule, G[i].first)))
        Hiba(mi + ": redundant");
      // Here the dependency itself stays in G. With A -> B and A, B -> C, the closure of A alone
      // already holds C, so B is extraneous.
      for (int b : Nevek(G[i].first))
        if (Resze(G[i].second, KisLezaras(G, G[i].first & ~Bit(b))))
          Hiba(mi + ": extraneous left name");
    }
  }

  void Komponens(int i) {
    std::uint32_t const r = p_.komponensek[static_cast<std::size_t>(i)];
    KomponensVizsga const& kv = v_.komponensek[static_cast<std::size_t>(i)];
    std::string const mi = "component " + std::to_string(i);
    int tartalmazo = -1;
    for (std::size_t j = 0; j < p_.komponensek.size() && tartalmazo < 0; ++j) {
      std::uint32_t const rj = p_.komponensek[j];
      // The lowest index wins, and of equal components only an earlier one counts as a container:
      // if 0 and 1 are equal, 1 lies in 0 but 0 has none, so one copy always stays.
      if (static_cast<int>(j) != i && Resze(r, rj) &&
          !(rj == r && static_cast<int>(j) > i))
        tartalmazo = static_cast<int>(j);
    }
    if (kv.tartalmazo != tartalmazo) Hiba(mi + ": tartalmazo");
    Fedes(kv.fedes, r, mi + " cover", true);
    Kulcsok(kv.kulcsok, r, mi + " keys");
    NormalFormaja(kv, r, mi);
  }

  // Whether S -> A is a nontrivial dependency that holds within r, derived from all the
  // dependencies of the schema.
  bool Tart(std::uint32_t s, int a, std::uint32_t r) const {
    return Resze(s, r) && (r & Bit(a)) && !(s & Bit(a)) &&
           (KisLezaras(p_.fuggosegek, s) & Bit(a));
  }

  bool Szuperkulcs(std::uint32_t s, std::uint32_t r) const {
    return Resze(r, KisLezaras(p_.fuggosegek, s));
  }

  // Whether S -> A breaks `forma` in r.
  bool Serti(std::uint32_t s, int a, NormalForma forma, std::uint32_t r,
             std::vector<std::vector<int>> const& kulcsok,
             std::uint32_t p) const {
    if (!Tart(s, a, r)) return false;
    switch (forma) {
      case NormalForma::kBCNF:
        return !Szuperkulcs(s, r);
      case NormalForma::k3NF:
        return !Szuperkulcs(s, r) && !(p & Bit(a));
      case NormalForma::k2NF:
        // Breaking 2NF takes a name that is not prime and a left side that is a proper part of
        // some key. The empty set qualifies too, as for ∅ -> A with key {B}.
        if (p & Bit(a)) return false;
        for (auto const& k : kulcsok)
          if (Resze(s, Bitek(k)) && s != Bitek(k)) return true;
        return false;
      case NormalForma::k1NF:
        return false;
    }
    return false;
  }

  void NormalFormaja(KomponensVizsga const& kv, std::uint32_t r,
                     std::string const& mi) {
    std::vector<std::vector<int>> const kulcsok = Kulcsai(p_.fuggosegek, r);
    std::uint32_t const p = Egyesitve(kulcsok);
    auto const megsertik = [&](NormalForma forma) {
      bool van = false;
      Reszhalmazok(r, [&](std::uint32_t s) {
        for (int a : Nevek(r)) van = van || Serti(s, a, forma, r, kulcsok, p);
      });
      return van;
    };
    NormalForma igazi = NormalForma::kBCNF;
    // Weakest form first, since whatever breaks 2NF also breaks 3NF and BCNF. For A -> B, B -> C
    // the key is A; B is no part of it, so 2NF holds, but B -> C breaks 3NF, and the form is 2NF.
    if (megsertik(NormalForma::k2NF))
      igazi = NormalForma::k1NF;
    else if (megsertik(NormalForma::k3NF))
      igazi = NormalForma::k2NF;
    else if (megsertik(NormalForma::kBCNF))
      igazi = NormalForma::k3NF;
    if (!kv.normalForma) {
      if (kv.sertes) Hiba(mi + ": a witness without a form");
      return;
    }
    if (*kv.normalForma != igazi) Hiba(mi + ": normal form");
    if (igazi == NormalForma::kBCNF) {
      if (kv.sertes) Hiba(mi + ": a witness in BCNF");
      return;
    }
    if (!kv.sertes) {
      Hiba(mi + ": no witness");
      return;
    }
    // Relies on the enumerators being consecutive from 1NF to BCNF. BCNF has returned above, so
    // there is a next one.
    NormalForma const kovetkezo =
        static_cast<NormalForma>(static_cast<int>(igazi) + 1);
    if (kv.sertes->serti != kovetkezo)
      Hiba(mi + ": witness breaks the wrong form");
    if (!std::is_sorted(kv.sertes->bal.begin(), kv.sertes->bal.end()))
      Hiba(mi + ": witness not sorted");
    // Any dependency that breaks the form will do, so the choice of witness is left free.
    if (!Serti(Bitek(kv.sertes->bal), kv.sertes->jobb, kv.sertes->serti, r,
               kulcsok, p))
      Hiba(mi + ": witness does not break its form");
  }

  KisFeladat const& p_;
  Vizsga const& v_;
  int hatar_;
  std::uint32_t u_;
  std::ostringstream hibak_;
};

}  // namespace

// Numbers become bit positions, so the problem may have at most 32 names. Right sides can hold
// several bits here.
KisFeladat KisFeladatbol(Feladat const& f) {
  KisFeladat p;
  p.n = f.NevDb();
  for (int r = 0; r < f.KomponensDb(); ++r)
    p.komponensek.push_back(Bitek(f.KomponensMasolat(r)));
  for (int d = 0; d < f.FuggosegDb(); ++d)
    p.fuggosegek.push_back({Bitek(f.BalMasolat(d)), Bitek(f.JobbMasolat(d))});
  return p;
}

// Repeats until a full pass adds nothing, which must happen because every other pass adds a bit.
// With C -> D listed before A, B -> C, {A, B} gains C in the first pass and D only in the second.
// An empty left side applies to any x.
std::uint32_t KisLezaras(Fuggosegek const& F, std::uint32_t x) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (auto const& [bal, jobb] : F)
      if (Resze(bal, x) && !Resze(jobb, x)) {
        x |= jobb;
        valtozott = true;
      }
  }
  return x;
}

std::string VizsgaElteres(KisFeladat const& p, Vizsga const& v, int kulcsHatar,
                          bool mindKell) {
  return Ellenor(p, v, kulcsHatar).Eltereses(mindKell);
}

// Order and repeats are lost; every number has to be from 0 to 31.
std::uint32_t Bitek(std::vector<int> const& nevek) {
  std::uint32_t x = 0;
  for (int a : nevek) x |= std::uint32_t{1} << a;
  return x;
}

// Equal sets count as contained, and the empty set lies in every set.
bool Resze(std::uint32_t a, std::uint32_t b) { return (a & ~b) == 0; }
