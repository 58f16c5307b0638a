/*
 * Answers normal-form and decomposition questions by enumerating subsets of a name set held as a
 * 32-bit mask. Nearly every check walks those subsets through Reszei and asks Zar for the closure
 * cut down to the set at hand, which stands in for the projected dependencies. The decomposition
 * search combines the BCNF, losslessness and preservation checks, so an error in either helper
 * reaches all the answers. Cost doubles with each name in the set.
 */
#include "normalreferencia.h"

#include <cstddef>
#include <utility>

namespace {

bool Resze(std::uint32_t a, std::uint32_t b) { return (a & ~b) == 0; }

std::uint32_t Zar(KisFeladat const& p, std::uint32_t x, std::uint32_t r) {
  return KisLezaras(p.fuggosegek, x) & r;
}

// Every subset of r.
template <typename Fv>
void Reszei(std::uint32_t r, Fv fv) {
  std::uint32_t s = 0;
  while (true) {
    fv(s);
    // Tested after the call, so r itself is visited and an empty r still gets one call, with 0.
    if (s == r) return;
    // Unsigned wraparound carries across the bits outside r, giving the next larger subset: for r
    // = 101 in binary, s runs 000, 001, 100, 101.
    s = (s - r) & r;
  }
}

// Collects the superkeys of r first, then keeps those with no other superkey inside them. The
// empty set is the sole key when its closure already holds r.
std::vector<std::uint32_t> Kulcsai(KisFeladat const& p, std::uint32_t r) {
  std::vector<std::uint32_t> szuper;
  Reszei(r, [&](std::uint32_t s) {
    if (Zar(p, s, r) == r) szuper.push_back(s);
  });
  std::vector<std::uint32_t> k;
  for (std::uint32_t s : szuper) {
    bool minimalis = true;
    for (std::uint32_t t : szuper)
      if (t != s && Resze(t, s)) minimalis = false;
    if (minimalis) k.push_back(s);
  }
  return k;
}

// A family of BCNF subsets tried one by one, each taken or left.
class Csaladok {
 public:
  Csaladok(KisFeladat const& p, std::uint32_t r) : p_(p), r_(r) {
    Reszei(r, [&](std::uint32_t s) {
      if (s != 0 && KisBcnf(p, s)) bcnf_.push_back(s);
    });
  }
  bool Van() { return Probal(0); }

 private:
  // Decides on bcnf_[i] and later sets, with csalad_ holding those taken so far. The branch that
  // leaves the set out runs first, so a clash with a taken set can simply return false.
  bool Probal(std::size_t i) {
    if (i == bcnf_.size())
      return !csalad_.empty() && KisVesztesegmentes(p_, r_, csalad_) &&
             KisMegorzo(p_, r_, csalad_);
    if (Probal(i + 1)) return true;
    for (std::uint32_t c : csalad_)
      if (Resze(c, bcnf_[i]) || Resze(bcnf_[i], c)) return false;
    csalad_.push_back(bcnf_[i]);
    bool const van = Probal(i + 1);
    // Undone on success too, so the caller finds csalad_ as it left it.
    csalad_.pop_back();
    return van;
  }

  KisFeladat const& p_;
  std::uint32_t r_;
  std::vector<std::uint32_t> bcnf_, csalad_;
};

}  // namespace

std::uint32_t Maszk(std::vector<int> const& ids) {
  std::uint32_t m = 0;
  // Ids must lie in 0..31, since a wider shift is undefined; duplicates are harmless.
  for (int a : ids) m |= std::uint32_t{1} << a;
  return m;
}

bool KisBcnf(KisFeladat const& p, std::uint32_t r) {
  bool jo = true;
  Reszei(r, [&](std::uint32_t x) {
    std::uint32_t const c = Zar(p, x, r);
    if ((c & ~x) != 0 && c != r) jo = false;
  });
  return jo;
}

bool Kis2nf(KisFeladat const& p, std::uint32_t r) {
  std::vector<std::uint32_t> const kulcsok = Kulcsai(p, r);
  std::uint32_t elsodleges = 0;
  for (std::uint32_t k : kulcsok) elsodleges |= k;
  bool jo = true;
  for (std::uint32_t k : kulcsok)
    Reszei(k, [&](std::uint32_t x) {
      if (x != k && (Zar(p, x, r) & ~x & ~elsodleges) != 0) jo = false;
    });
  return jo;
}

bool KisVesztesegmentes(KisFeladat const& p, std::uint32_t r,
                        std::vector<std::uint32_t> const& reszek) {
  std::size_t const n = reszek.size();
  // Cell (i, a): 0 for `a`, else a symbol of its own.
  std::vector<std::vector<int>> t(n, std::vector<int>(32, 0));
  // Numbering by row and column keeps the symbols distinct and nonzero: row 1, column 2 gets 1 +
  // 32 + 2 = 35.
  for (std::size_t i = 0; i < n; ++i)
    for (int a = 0; a < 32; ++a)
      if (!(reszek[i] >> a & 1U))
        t[i][static_cast<std::size_t>(a)] =
            static_cast<int>(1 + i * 32 + static_cast<std::size_t>(a));
  // Repeats until a full pass changes nothing, since one merge can make earlier pairs agree on
  // more. It ends because each merge removes a symbol from a column.
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) {
        std::uint32_t egyezik = 0;
        for (int a = 0; a < 32; ++a)
          if ((r >> a & 1U) && t[i][static_cast<std::size_t>(a)] ==
                                   t[j][static_cast<std::size_t>(a)])
            egyezik |= std::uint32_t{1} << a;
        std::uint32_t const uj = Zar(p, egyezik, r) & ~egyezik;
        for (int a = 0; a < 32; ++a) {
          if (!(uj >> a & 1U)) continue;
          auto const o = static_cast<std::size_t>(a);
          // The smaller symbol wins, so 0, the `a`, is never overwritten.
          int const x = std::min(t[i][o], t[j][o]);
          int const y = std::max(t[i][o], t[j][o]);
          // Renames y down the whole column, not just in rows i and j, so that rows already equal
          // there stay equal.
          for (std::size_t s = 0; s < n; ++s)
            if (t[s][o] == y) t[s][o] = x;
          valtozott = true;
        }
      }
  }
  for (std::size_t i = 0; i < n; ++i) {
    bool mind = true;
    for (int a = 0; a < 32; ++a)
      if ((r >> a & 1U) && t[i][static_cast<std::size_t>(a)] != 0) mind = false;
    if (mind) return true;
  }
  return false;
}

bool KisMegorzo(KisFeladat const& p, std::uint32_t r,
                std::vector<std::uint32_t> const& reszek) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> g;
  for (std::uint32_t ri : reszek)
    Reszei(ri, [&](std::uint32_t y) { g.emplace_back(y, Zar(p, y, ri)); });
  bool jo = true;
  Reszei(r, [&](std::uint32_t x) {
    // Closing under g may pass through several parts, so a dependency can be kept without fitting
    // in one of them.
    if ((KisLezaras(g, x) & r) != Zar(p, x, r)) jo = false;
  });
  return jo;
}

bool Kis3nf(KisFeladat const& p, std::uint32_t r) {
  std::uint32_t elsodleges = 0;
  for (std::uint32_t k : Kulcsai(p, r)) elsodleges |= k;
  bool jo = true;
  Reszei(r, [&](std::uint32_t x) {
    std::uint32_t const c = Zar(p, x, r);
    if (c != r && (c & ~x & ~elsodleges) != 0) jo = false;
  });
  return jo;
}

NormalForma KisForma(KisFeladat const& p, std::uint32_t r) {
  // Goes from the strictest form to the loosest, so the first test passed names the highest.
  if (KisBcnf(p, r)) return NormalForma::kBCNF;
  if (Kis3nf(p, r)) return NormalForma::k3NF;
  if (Kis2nf(p, r)) return NormalForma::k2NF;
  return NormalForma::k1NF;
}

std::uint32_t KisVetuletLezaras(KisFeladat const& p,
                                std::vector<std::uint32_t> const& reszek,
                                std::uint32_t x) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> g;
  for (std::uint32_t ri : reszek)
    Reszei(ri, [&](std::uint32_t y) { g.emplace_back(y, Zar(p, y, ri)); });
  return KisLezaras(g, x);
}

bool KisOrzoBcnfVan(KisFeladat const& p, std::uint32_t r) {
  return Csaladok(p, r).Van();
}
