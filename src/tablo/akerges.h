#ifndef FUGGORZO_AKERGES_H
#define FUGGORZO_AKERGES_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The chase's working form of a problem, which both of its stages read
// many times over: the rows (components on the problem's ids, in list
// order) and the dependencies' sides in flat arrays. The chase builds it
// from a Feladat and the rows it is asked about (OsszekapcsolasVizsgal).
// Dependency d's left side is bal[balKezdet[d] .. balKezdet[d+1]), its
// right side the same in `jobb`; a side holds each id at most once.
struct KergesAlak {
  int nevDb = 0;
  std::vector<std::vector<int>> komponensek;  // the rows, in list order
  std::vector<int> bal, balKezdet{0}, jobb, jobbKezdet{0};

  // Appends dependency `x` -> `y`.
  template <typename Bal, typename Jobb>
  void FuggosegHozzaad(Bal const& x, Jobb const& y) {
    bal.insert(bal.end(), x.begin(), x.end());
    balKezdet.push_back(static_cast<int>(bal.size()));
    jobb.insert(jobb.end(), y.begin(), y.end());
    jobbKezdet.push_back(static_cast<int>(jobb.size()));
  }
  int FuggosegDb() const { return static_cast<int>(balKezdet.size()) - 1; }
};

// The part of the chase that only ever writes `a`, on bit sets: for
// X -> Y, the rows holding `a` on all of X agree there, so once one of them
// holds `a` in a column y of Y, all of them do (the rule has fired). A fired
// rule with a one-name left side c is a lasting inclusion, rows(c) ⊆
// rows(y), so each round carries the sets along those inclusions in
// topological order of their graph (a strongly connected group shares one
// set), applies the larger left sides once, and looks for new rules that
// fire. Rounds end when a row is all `a` or nothing changes; the cost
// grows with the columns' words, not with the cells. What this cannot
// decide (a row that needs agreements on `b`) the full chase goes on with.
class AKerges {
 public:
  // Keeps `f`, which must outlive it. With `korai` the rounds stop as soon
  // as some row is all `a`.
  AKerges(KergesAlak const& f, bool korai);

  // Runs the rounds; once.
  void Fut();

  // The first row all `a` when the rounds ended, or -1. With `korai` that
  // is the first of the round that found one, and an earlier row may still
  // end all `a` later; run to the end, it is the first row this stage
  // ends all `a`.
  int TeljesSor() const { return teljes_; }

  // The columns' sets of `a` rows, for the full chase to go on from:
  // column by column, each in (rows + 63) / 64 words, row r as bit r % 64
  // of word r / 64.
  std::vector<std::uint64_t> Bitek() && { return std::move(a_); }

 private:
  std::uint64_t* Oszlop(int c);
  int BalMeret(int d) const;
  bool Metszik(std::uint64_t const* x, std::uint64_t const* y) const;
  bool Bovit(std::uint64_t* y, std::uint64_t const* x) const;
  void MindenSor();
  bool TeljesKeres();
  void Tuzel();
  bool Terjeszt();
  bool Alkalmaz(int d);

  KergesAlak const& f_;
  bool korai_;
  int m_, n_;
  std::size_t w_;
  std::vector<std::uint64_t> a_;  // column by column: the rows holding `a`
  std::vector<std::uint64_t> csoport_;
  std::vector<char> egyszeru_;  // by place in f_.jobb: the edge has fired
  std::vector<std::pair<int, int>> elek_;
  std::vector<int> tobb_;  // rules whose left side is not one name
  int teljes_ = -1;
};

#endif  // FUGGORZO_AKERGES_H
