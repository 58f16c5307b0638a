#include "komponenselemzo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <set>
#include <utility>

#include "fedes.h"
#include "kulcsok.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// F with one right name per dependency, the right names in the left side
// left out: every dependency in order, each right side in its order.
FdLista Egyesevel(Feladat const& f) {
  FdLista g(f.NevDb());
  std::vector<char> balban(Ix(f.NevDb()), 0);
  std::vector<int> bal;
  for (int d = 0; d < f.FuggosegDb(); ++d) {
    bal.assign(f.Bal(d).begin(), f.Bal(d).end());
    for (int a : bal) balban[Ix(a)] = 1;
    for (int a : f.Jobb(d))
      if (!balban[Ix(a)]) g.Hozzaad(bal, a);
    for (int a : bal) balban[Ix(a)] = 0;
  }
  return g;
}

// The prime names: the keys' names when they are all known; else, where
// every name is settled by a listed key or by one of two shortcuts: a
// name on no right side is in every key, and a name on some right side
// but on no left side is in none (dropping it from a key leaves a set
// from which it still follows, as it helps derive nothing else).
std::optional<std::vector<int>> Elsodlegesek(
    FdLista const& g, std::optional<KulcsLista> const& kulcsok) {
  std::size_t const n = Ix(g.NevDb());
  std::vector<char> jobbon(n, 0);
  std::vector<char> balon(n, 0);
  std::vector<char> kulcsban(n, 0);
  if (kulcsok)
    for (std::vector<int> const& kulcs : kulcsok->kulcsok)
      for (int a : kulcs) kulcsban[Ix(a)] = 1;
  bool const teljes = kulcsok && kulcsok->teljes;
  for (int d = 0; d < g.Db(); ++d) {
    jobbon[Ix(g.Jobb(d))] = 1;
    for (int a : g.Bal(d)) balon[Ix(a)] = 1;
  }
  std::vector<int> p;
  for (std::size_t a = 0; a < n; ++a) {
    if (kulcsban[a] || (!teljes && !jobbon[a])) {
      p.push_back(static_cast<int>(a));
    } else if (!teljes && balon[a]) {
      return std::nullopt;
    }
  }
  return p;
}

// The dependencies of `g` (local ids) by right name, then left side.
FdLista Rendezve(FdLista const& g) {
  std::vector<int> sorrend(Ix(g.Db()));
  std::iota(sorrend.begin(), sorrend.end(), 0);
  std::sort(sorrend.begin(), sorrend.end(), [&g](int x, int y) {
    if (g.Jobb(x) != g.Jobb(y)) return g.Jobb(x) < g.Jobb(y);
    return std::lexicographical_compare(g.Bal(x).begin(), g.Bal(x).end(),
                                        g.Bal(y).begin(), g.Bal(y).end());
  });
  FdLista h(g.NevDb());
  for (int d : sorrend) h.Hozzaad(g.Bal(d), g.Jobb(d));
  return h;
}

std::vector<int> Globalisan(std::vector<int> const& r,
                            std::vector<int> const& helyi) {
  std::vector<int> v;
  v.reserve(helyi.size());
  for (int a : helyi) v.push_back(r[Ix(a)]);
  return v;
}

std::vector<Fd1> Globalisan(std::vector<int> const& r, FdLista const& g) {
  std::vector<Fd1> v;
  for (Fd1& fd : Fd1Lista(g))
    v.push_back({Globalisan(r, fd.bal), r[Ix(fd.jobb)]});
  return v;
}

// A component of more names than this, whose part holds no other name on
// its ways back, has its projection read off the part (Sajatok), not
// found by closures of its 2^|R| subsets: a path's thousands of windows of
// eleven names would take 50,000 steps each. Up to it the subsets are
// still enumerated, as they are quick there and their cover is the one
// given before (both are minimal covers of the projection; where names of
// R determine each other they may keep different ones).
constexpr int kSajatFelett = 8;

// The part's dependencies within R, on R's places: the projection when no
// name outside R lies on a path from R back to R. nullopt if the budget
// ran out.
std::optional<FdLista> Sajatok(LenyegesResz::Resz const& resz, Keret& k) {
  if (!k.Lep(1 + static_cast<std::uint64_t>(resz.f.Db()) + resz.f.Meret()))
    return std::nullopt;
  std::vector<int> hely(Ix(resz.f.NevDb()), -1);
  for (std::size_t i = 0; i < resz.r.size(); ++i)
    hely[Ix(resz.r[i])] = static_cast<int>(i);
  FdLista vetulet(static_cast<int>(resz.r.size()));
  std::vector<int> bal;
  for (int d = 0; d < resz.f.Db(); ++d) {
    bal.clear();
    for (int a : resz.f.Bal(d)) bal.push_back(hely[Ix(a)]);
    int const jobb = hely[Ix(resz.f.Jobb(d))];
    if (jobb >= 0 && std::find(bal.begin(), bal.end(), -1) == bal.end())
      vetulet.Hozzaad(bal, jobb);
  }
  return vetulet;
}

KulcsLista Globalisan(std::vector<int> const& r, KulcsLista const& k) {
  KulcsLista g{{}, k.teljes};
  for (std::vector<int> const& kulcs : k.kulcsok)
    g.kulcsok.push_back(Globalisan(r, kulcs));
  return g;
}

}  // namespace

KomponensElemzo::KomponensElemzo(Feladat const& f, VizsgaKeret const& keret,
                                 int kulcsHatar)
    : kulcsHatar_(std::max(1, kulcsHatar)),
      kisKomponens_(std::min(keret.kisKomponens, 31)),
      k_(keret.munka, keret.Osszes()),
      g_(Egyesevel(f)),
      z_(g_),
      vetito_(g_, z_),
      zarasVetito_(g_, z_),
      polinomialis_(keret.Polinomialis()),
      reszekkel_(keret.lenyegesResz) {}

// The names on no right side are in every key; when they determine every
// name they are the only key. Found by one closure, whatever the size.
std::optional<KulcsLista> KomponensElemzo::Forraskulcs() {
  std::vector<char> jobbon(Ix(g_.NevDb()), 0);
  for (int d = 0; d < g_.Db(); ++d) jobbon[Ix(g_.Jobb(d))] = 1;
  std::vector<int> mag;
  for (int a = 0; a < g_.NevDb(); ++a)
    if (!jobbon[Ix(a)]) mag.push_back(a);
  Keret korlatlan(UINT64_MAX, UINT64_MAX);
  z_.Zar(mag, korlatlan);
  if (static_cast<int>(z_.Elert().size()) != g_.NevDb()) return std::nullopt;
  return KulcsLista{{std::move(mag)}, true};
}

void KomponensElemzo::UVizsgal(Vizsga& v) {
  if (std::optional<KulcsLista> egy = Forraskulcs()) {
    uKulcsok_ = v.kulcsok = std::move(egy);
    v.elsodlegesek = Elsodlegesek(g_, v.kulcsok);
    UFedes(v);
    return;
  }
  k_.UjDarab();
  KulcsKereses ker = Kulcsok(g_, kulcsHatar_, k_);
  uKulcsok_ = v.kulcsok = std::move(ker.lista);
  if (ker.veg != KulcsVeg::kTeljes) {
    uKulcsKeret_ = ker.veg == KulcsVeg::kHatar
                       ? static_cast<std::uint64_t>(kulcsHatar_)
                       : k_.Hatar();
    uKulcsOka_ = ker.veg == KulcsVeg::kHatar ? Kihagyas::Ok::kDarabszam
                                             : Kihagyas::Ok::kKeret;
    v.kihagyasok.push_back({Darab::kKulcsok, -1, uKulcsKeret_, uKulcsOka_});
  }
  v.elsodlegesek = Elsodlegesek(g_, v.kulcsok);
  if (!v.elsodlegesek)
    v.kihagyasok.push_back({Darab::kElsodlegesek, -1, uKulcsKeret_});
  UFedes(v);
}

void KomponensElemzo::UFedes(Vizsga& v) {
  Keret sajat(polinomialis_, polinomialis_);
  std::optional<FdLista> fedes = MinimalisFedes(g_, z_, sajat);
  if (fedes) {
    v.minimalisFedes = Fd1Lista(*fedes);
    uFedes_ = Rendezve(*fedes);
  } else {
    uFedesKeret_ = sajat.Hatar();
    v.kihagyasok.push_back({Darab::kFedes, -1, uFedesKeret_});
  }
}

void KomponensElemzo::UAtvesz(Vizsga const& v) {
  uKulcsok_ = v.kulcsok;
  if (v.minimalisFedes) {
    FdLista fedes(g_.NevDb());
    for (Fd1 const& fd : *v.minimalisFedes) fedes.Hozzaad(fd.bal, fd.jobb);
    uFedes_ = Rendezve(fedes);
  }
  for (Kihagyas const& h : v.kihagyasok) {
    if (h.komponens >= 0) continue;
    if (h.mi == Darab::kKulcsok) {
      uKulcsKeret_ = h.keret;
      uKulcsOka_ = h.ok;
    } else if (h.mi == Darab::kFedes) {
      uFedesKeret_ = h.keret;
    }
  }
}

std::uint64_t KomponensElemzo::Oka(std::uint64_t mire) const {
  return k_.Elfogyott() ? k_.Hatar() : mire;
}

KomponensVizsga KomponensElemzo::Komponens(int i, std::vector<int> const& r,
                                           std::vector<Kihagyas>& ki) {
  KomponensVizsga kv;
  auto const kihagy = [&](Darab mi, std::uint64_t keret,
                          Kihagyas::Ok ok = Kihagyas::Ok::kKeret) {
    ki.push_back({mi, i, keret, ok});
  };
  bool const egesz = static_cast<int>(r.size()) == g_.NevDb();
  // The closures of R's subsets over the part of F they need, when that
  // is a small part; `rz` is R in the ids of what they run over.
  std::optional<LenyegesResz::Resz> resz;
  if (!egesz && reszekkel_) {
    if (!lenyeges_) lenyeges_.emplace(g_);
    resz = lenyeges_->Keres(r);
  }
  std::optional<Lezaro> reszZaro;
  if (resz) reszZaro.emplace(resz->f);
  Lezaro& zr = resz ? *reszZaro : z_;
  std::vector<int> const& rz = resz ? resz->r : r;
  // The cover, on local ids (R's names in order).
  std::optional<FdLista> fedes;
  std::uint64_t fedesKeret = uFedesKeret_;
  if (egesz) {
    fedes = uFedes_;
  } else {
    k_.UjDarab();
    std::optional<FdLista> vetulet = Vetulet(r, resz ? &*resz : nullptr, zr);
    if (vetulet) {
      Lezaro zv(*vetulet);
      fedes = MinimalisFedes(*vetulet, zv, k_);
    }
    if (fedes) fedes = Rendezve(*fedes);
    fedesKeret = k_.Hatar();
  }
  if (fedes)
    kv.fedes = Globalisan(r, *fedes);
  else
    kihagy(Darab::kKomponensFedes, fedesKeret);

  std::optional<Lezaro> helyi;
  if (fedes) helyi.emplace(*fedes);
  KomponensZaras z = helyi ? KomponensZaras(*helyi) : KomponensZaras(zr, rz);

  std::optional<KulcsLista> kulcsok;
  std::uint64_t kulcsKeret = 0;
  Kihagyas::Ok kulcsOka = Kihagyas::Ok::kKeret;
  k_.UjDarab();
  if (egesz && uKulcsok_) {
    kulcsok = uKulcsok_;
    kulcsKeret = uKulcsKeret_;
    kulcsOka = uKulcsOka_;
  } else if (fedes) {
    KulcsKereses ker = Kulcsok(*fedes, kulcsHatar_, k_);
    kulcsok = std::move(ker.lista);
    if (ker.veg == KulcsVeg::kHatar) {
      kulcsKeret = static_cast<std::uint64_t>(kulcsHatar_);
      kulcsOka = Kihagyas::Ok::kDarabszam;
    } else if (ker.veg == KulcsVeg::kKeret)
      kulcsKeret = k_.Hatar();
  } else {
    kulcsok = EgyetlenKulcs(z);
    kulcsKeret = Oka(fedesKeret);
  }
  if (kulcsok) kv.kulcsok = Globalisan(r, *kulcsok);
  if (!kulcsok || !kulcsok->teljes)
    kihagy(Darab::kKomponensKulcsok, kulcsKeret, kulcsOka);

  k_.UjDarab();
  std::vector<std::vector<int>> balok;
  if (!fedes && !BelsoBalok(resz ? resz->f : g_, zr, rz, balok)) {
    kihagy(Darab::kNormalForma, k_.Hatar());
    return kv;
  }
  NormalformaEredmeny nf = Normalforma(
      z, fedes ? &*fedes : nullptr, kulcsok ? &*kulcsok : nullptr, balok, k_);
  if (!nf.forma) {
    kihagy(Darab::kNormalForma, Oka(fedes ? kulcsKeret : fedesKeret));
    return kv;
  }
  kv.normalForma = nf.forma;
  if (nf.sertes)
    kv.sertes = Sertes{Globalisan(r, nf.sertes->bal), r[Ix(nf.sertes->jobb)],
                       nf.sertes->serti};
  return kv;
}

std::optional<std::vector<int>> KomponensElemzo::ZarasBenne(
    std::vector<int> const& s, std::vector<int> const& r) {
  k_.UjDarab();
  if (!z_.ZarCelokig(s, r, k_)) return std::nullopt;
  std::vector<int> benne;
  for (int a : r)
    if (z_.Benne(a)) benne.push_back(a);
  return benne;
}

// The projection onto R: by closures of subsets for a small component,
// within half of what is left of the piece (counted on it), over `resz`
// (with `z` its closure) when given; and by resolution when that is not
// enough or R is bigger, over all of F, whose order of eliminations the
// part would change.
std::optional<FdLista> KomponensElemzo::Vetulet(std::vector<int> const& r,
                                                LenyegesResz::Resz const* resz,
                                                Lezaro& z) {
  if (resz && resz->sajat && static_cast<int>(r.size()) > kSajatFelett)
    return Sajatok(*resz, k_);
  if (static_cast<int>(r.size()) <= kisKomponens_) {
    std::uint64_t const fele = k_.Maradek() / 2;
    Keret kis(fele, fele);
    std::optional<FdLista> vetulet;
    if (resz) {
      ZarasVetito reszben(resz->f, z);
      vetulet = reszben.Vetulet(resz->r, kis);
    } else {
      vetulet = zarasVetito_.Vetulet(r, kis);
    }
    if (!k_.Lep(fele - kis.OsszMaradek())) return std::nullopt;
    if (vetulet) return vetulet;
  }
  return vetito_.Vetulet(r, k_);
}

// Without the cover: the names of R that follow from no others of R are
// in every key; if they determine R, they are its one key. nullopt
// otherwise, or if the budget ran out.
std::optional<KulcsLista> KomponensElemzo::EgyetlenKulcs(KomponensZaras& z) {
  std::vector<int> mag;
  std::vector<int> tobbi;
  for (int a = 0; a < z.Meret(); ++a) {
    tobbi.clear();
    for (int b = 0; b < z.Meret(); ++b)
      if (b != a) tobbi.push_back(b);
    if (!z.Zar(tobbi, k_, a)) return std::nullopt;
    if (!z.Benne(a)) mag.push_back(a);
  }
  std::optional<bool> const sz = z.Szuperkulcs(mag, k_);
  if (!sz || !*sz) return std::nullopt;
  return KulcsLista{{mag}, true};
}

// The distinct left sides of F within R, in the order their dependencies
// fire in the closure of R, on local ids; false if the budget ran out.
bool KomponensElemzo::BelsoBalok(FdLista const& g, Lezaro& z,
                                 std::vector<int> const& r,
                                 std::vector<std::vector<int>>& balok) {
  if (!z.ZarJegyezve(r, k_)) return false;
  std::vector<int> helyi(Ix(g.NevDb()), -1);
  for (std::size_t a = 0; a < r.size(); ++a)
    helyi[Ix(r[a])] = static_cast<int>(a);
  std::set<std::vector<int>> volt;
  std::vector<int> bal;
  for (int d : z.Tuzeltek()) {
    bal.clear();
    for (int a : g.Bal(d)) bal.push_back(helyi[Ix(a)]);
    if (!k_.Lep(1 + bal.size())) return false;
    if (std::find(bal.begin(), bal.end(), -1) != bal.end()) continue;
    if (volt.insert(bal).second) balok.push_back(bal);
  }
  return true;
}
