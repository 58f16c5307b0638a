#include "normalforma.h"

#include <cstddef>
#include <numeric>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

struct Jelolt {
  std::vector<int> bal;
  int jobb;
};

// The prime names of a complete key list, as marks; empty if not complete.
std::vector<char> Elsodlegesek(int r, KulcsLista const* kulcsok) {
  if (!kulcsok || !kulcsok->teljes) return {};
  std::vector<char> p(Ix(r), 0);
  for (std::vector<int> const& kulcs : kulcsok->kulcsok)
    for (int a : kulcs) p[Ix(a)] = 1;
  return p;
}

bool ListazottKulcsban(KulcsLista const* kulcsok, int a) {
  if (!kulcsok) return false;
  for (std::vector<int> const& kulcs : kulcsok->kulcsok)
    for (int b : kulcs)
      if (a == b) return true;
  return false;
}

// The witness from a candidate, its left side reduced.
NormalformaEredmeny Eredmeny(KomponensZaras& z, NormalForma forma,
                             Jelolt const& j, NormalForma serti, Keret& k) {
  std::optional<std::vector<int>> bal = z.Szukit(j.bal, j.jobb, k);
  if (!bal) return {};
  return {forma, Sertes{std::move(*bal), j.jobb, serti}};
}

// The cover's dependencies whose left side is not a superkey, in order.
std::optional<std::vector<Jelolt>> FedesSertok(KomponensZaras& z,
                                               FdLista const& fedes, Keret& k) {
  std::vector<Jelolt> v;
  for (int d = 0; d < fedes.Db(); ++d) {
    std::vector<int> const bal(fedes.Bal(d).begin(), fedes.Bal(d).end());
    std::optional<bool> const sz = z.Szuperkulcs(bal, k);
    if (!sz) return std::nullopt;
    if (!*sz) v.push_back({bal, fedes.Jobb(d)});
  }
  return v;
}

// BCNF violations among F's own left sides: each S with a name of R
// outside it in its closure and not all of R, once per name it reaches.
std::optional<std::vector<Jelolt>> BalSertok(
    KomponensZaras& z, std::vector<std::vector<int>> const& balok, Keret& k) {
  std::vector<Jelolt> v;
  for (std::vector<int> const& bal : balok) {
    std::optional<bool> const sz = z.Szuperkulcs(bal, k);
    if (!sz) return std::nullopt;
    if (*sz) continue;
    if (!z.Zar(bal, k)) return std::nullopt;
    std::vector<char> balban(Ix(z.Meret()), 0);
    for (int a : bal) balban[Ix(a)] = 1;
    for (int a = 0; a < z.Meret(); ++a)
      if (z.Benne(a) && !balban[Ix(a)]) v.push_back({bal, a});
  }
  return v;
}

// The pair test: a violation R - {A, B} -> A when B does not follow too;
// `dontetlen` is set if some pair has both following (no proof of BCNF).
std::optional<std::vector<Jelolt>> ParSertok(KomponensZaras& z, Keret& k,
                                             bool& dontetlen) {
  int const r = z.Meret();
  std::vector<int> s;
  for (int a = 0; a < r; ++a) {
    for (int b = a + 1; b < r; ++b) {
      s.clear();
      for (int c = 0; c < r; ++c)
        if (c != a && c != b) s.push_back(c);
      if (!z.Zar(s, k)) return std::nullopt;
      bool const ba = z.Benne(a);
      bool const bb = z.Benne(b);
      if (ba && bb) dontetlen = true;
      if (ba != bb) return std::vector<Jelolt>{{s, ba ? a : b}};
    }
  }
  return std::vector<Jelolt>{};
}

// A 2NF violation: a key less one name determining a name in no key.
std::optional<std::optional<Jelolt>> ReszlegesFugges(
    KomponensZaras& z, KulcsLista const& kulcsok,
    std::vector<char> const& elsodleges, Keret& k) {
  std::vector<int> s;
  for (std::vector<int> const& kulcs : kulcsok.kulcsok) {
    for (int a : kulcs) {
      s.clear();
      for (int b : kulcs)
        if (b != a) s.push_back(b);
      if (!z.Zar(s, k)) return std::nullopt;
      for (int b = 0; b < z.Meret(); ++b)
        if (z.Benne(b) && !elsodleges[Ix(b)])
          return std::optional<Jelolt>(Jelolt{s, b});
    }
  }
  return std::optional<Jelolt>();
}

}  // namespace

int KomponensZaras::Meret() const {
  return r_ ? static_cast<int>(r_->size()) : z_.NevDb();
}

std::vector<int> const& KomponensZaras::Globalis(std::vector<int> const& s) {
  if (!r_) return s;
  fordit_.clear();
  for (int a : s) fordit_.push_back((*r_)[Ix(a)]);
  return fordit_;
}

bool KomponensZaras::Zar(std::vector<int> const& s, Keret& k, int cel) {
  int const c = cel < 0 || !r_ ? cel : (*r_)[Ix(cel)];
  return z_.Zar(Globalis(s), k, c);
}

std::optional<bool> KomponensZaras::Szuperkulcs(std::vector<int> const& s,
                                                Keret& k) {
  std::vector<int> mind(Ix(Meret()));
  std::iota(mind.begin(), mind.end(), 0);
  std::vector<int> const celok = r_ ? *r_ : mind;
  if (!z_.ZarCelokig(Globalis(s), celok, k)) return std::nullopt;
  for (int a : celok)
    if (!z_.Benne(a)) return false;
  return true;
}

bool KomponensZaras::Benne(int a) const {
  return z_.Benne(r_ ? (*r_)[Ix(a)] : a);
}

std::optional<std::vector<int>> KomponensZaras::Szukit(std::vector<int> s,
                                                       int cel, Keret& k) {
  std::vector<int> nelkule;
  for (std::size_t i = 0; i < s.size();) {
    nelkule = s;
    nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(i));
    if (!Zar(nelkule, k, cel)) return std::nullopt;
    if (Benne(cel))
      s.swap(nelkule);
    else
      ++i;
  }
  return s;
}

NormalformaEredmeny Normalforma(KomponensZaras& z, FdLista const* fedes,
                                KulcsLista const* kulcsok,
                                std::vector<std::vector<int>> const& balok,
                                Keret& k) {
  std::optional<std::vector<Jelolt>> sertok =
      fedes ? FedesSertok(z, *fedes, k) : BalSertok(z, balok, k);
  if (!sertok) return {};
  if (sertok->empty()) {
    if (fedes) return {NormalForma::kBCNF, std::nullopt};
    bool dontetlen = false;
    sertok = ParSertok(z, k, dontetlen);
    if (!sertok) return {};
    if (sertok->empty())
      return dontetlen ? NormalformaEredmeny{}
                       : NormalformaEredmeny{NormalForma::kBCNF, std::nullopt};
  }
  std::vector<char> const elsodleges = Elsodlegesek(z.Meret(), kulcsok);
  if (elsodleges.empty()) {
    // The keys are not all known; only a cover whose violations all lead
    // to names of listed keys shows 3NF.
    if (!fedes) return {};
    for (Jelolt const& j : *sertok)
      if (!ListazottKulcsban(kulcsok, j.jobb)) return {};
    return Eredmeny(z, NormalForma::k3NF, sertok->front(), NormalForma::kBCNF,
                    k);
  }
  std::vector<Jelolt> harmadik;
  for (Jelolt const& j : *sertok)
    if (!elsodleges[Ix(j.jobb)]) harmadik.push_back(j);
  if (fedes && harmadik.empty())
    return Eredmeny(z, NormalForma::k3NF, sertok->front(), NormalForma::kBCNF,
                    k);
  std::optional<std::optional<Jelolt>> const reszleges =
      ReszlegesFugges(z, *kulcsok, elsodleges, k);
  if (!reszleges) return {};
  if (*reszleges)
    return Eredmeny(z, NormalForma::k1NF, **reszleges, NormalForma::k2NF, k);
  if (harmadik.empty()) return {};
  return Eredmeny(z, NormalForma::k2NF, harmadik.front(), NormalForma::k3NF, k);
}
