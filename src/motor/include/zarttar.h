#ifndef FUGGORZO_ZARTTAR_H
#define FUGGORZO_ZARTTAR_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

// Closures already worked out, for closures still to come: closed sets
// (sorted group ids) and starts known to have them as their closure.
//
// A closure that has reached every group of a known start S, and nothing
// outside S's closure C, is C itself: closure(reached) ⊇ closure(S) = C,
// and C ⊇ reached with C closed gives closure(reached) = C. Real schemas
// have few distinct large closures (every key of a relation closes to the
// same set), so a closure that runs into a known start can end there.
class ZartTar {
 public:
  // A store for closures over `csoportDb` groups, with room for about
  // `hatar` ints of sets and starts in all.
  ZartTar(std::size_t csoportDb, std::size_t hatar);

  // True if no start is known yet.
  bool Ures() const { return kezdetZart_.empty(); }

  // True if there is room for one more closed set of `meret` groups.
  bool Befer(std::size_t meret) const { return foglalt_ + meret <= hatar_; }

  // Records that the closure whose reached groups are `elert` (distinct,
  // its start the first `kezdoDb`) is closed set `k`, or, when k is
  // negative, is `elert` itself, stored if there is room. A start known
  // already is not stored again.
  void Megjegyez(std::vector<int> const& elert, std::size_t kezdoDb, int k);

  // Whether a closure that found what it looked for after `munka` work,
  // with `meret` groups reached, goes on to the end to be kept: only from
  // `kuszob` work on, and for the first `proba` such closures, then while
  // as many closures end at kept ones (see Talalt).
  bool Folytassa(std::size_t munka, std::size_t kuszob, std::size_t meret,
                 std::size_t proba);

  // Counts a closure that ended at a kept one.
  void Talalt() { ++talalatDb_; }

  // Starts counting the starts that a new closure reaches.
  void UjZaras() { ++kor_; }

  // Group s is reached: calls `probal(k)` for each start that is now
  // wholly reached (k its closed set), until one returns true; true then.
  template <typename F>
  bool Elert(int s, F&& probal);

  // True if closed set k holds group s, or every group of [eleje, vege).
  bool Eleme(int k, int s) const;
  bool Tartalmazza(int k, int const* eleje, int const* vege) const;

 private:
  // Stores a closed set (groups in any order, each once); its id.
  int ZartFelvesz(std::vector<int> zart);
  void KezdetFelvesz(std::vector<int> kezdet, int k);

  // Per closed set: its size, and its groups as a sorted list or as bits.
  std::vector<std::size_t> meret_;
  std::vector<std::vector<int>> zartak_;
  std::vector<std::vector<std::uint64_t>> bitek_;
  std::vector<int> kezdetZart_, kezdetMeret_;  // per start: set, group count
  std::vector<std::vector<int>> elofordul_;    // per group: starts holding it
  std::vector<std::uint64_t> jel_;             // per start: last closure seen
  std::vector<int> hiany_;                     // per start: groups not reached
  std::uint64_t kor_ = 0;
  std::unordered_set<std::uint64_t> ismert_;  // the known starts' hashes
  std::size_t foglalt_ = 0, hatar_;
  std::size_t folytatottDb_ = 0, talalatDb_ = 0;
};

template <typename F>
bool ZartTar::Elert(int s, F&& probal) {
  std::vector<int> const& kezdetek = elofordul_[static_cast<std::size_t>(s)];
  return std::any_of(kezdetek.begin(), kezdetek.end(), [&](int m) {
    auto const mi = static_cast<std::size_t>(m);
    if (jel_[mi] != kor_) {
      jel_[mi] = kor_;
      hiany_[mi] = kezdetMeret_[mi];
    }
    return --hiany_[mi] == 0 && probal(kezdetZart_[mi]);
  });
}

#endif  // FUGGORZO_ZARTTAR_H
