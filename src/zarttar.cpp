#include "zarttar.h"

#include <algorithm>

ZartTar::ZartTar(std::size_t csoportDb, std::size_t hatar)
    : elofordul_(csoportDb), hatar_(hatar) {}

int ZartTar::ZartFelvesz(std::vector<int> zart) {
  std::sort(zart.begin(), zart.end());
  foglalt_ += zart.size();
  zartak_.push_back(std::move(zart));
  return static_cast<int>(zartak_.size() - 1);
}

namespace {

std::uint64_t Ujjlenyomat(std::vector<int> const& csoportok) {
  std::uint64_t h = 0x9e3779b97f4a7c15U;
  for (int s : csoportok)
    h = (h ^ static_cast<std::uint32_t>(s)) * 0x100000001b3U + (h >> 29);
  return h;
}

}  // namespace

// A start met again is not stored twice: a start's closure is one set, so
// a second entry would only lengthen the groups' lists. Two starts with the
// same hash keep the first; losing the second costs only its shortcut.
void ZartTar::KezdetFelvesz(std::vector<int> kezdet, int k) {
  if (kezdet.empty() || foglalt_ + kezdet.size() > hatar_) return;
  std::sort(kezdet.begin(), kezdet.end());
  if (!ismert_.insert(Ujjlenyomat(kezdet)).second) return;
  int const m = static_cast<int>(kezdetDb_++);
  for (int s : kezdet) elofordul_[static_cast<std::size_t>(s)].push_back(m);
  kezdetZart_.push_back(k);
  kezdetMeret_.push_back(static_cast<int>(kezdet.size()));
  jel_.push_back(0);
  hiany_.push_back(0);
  foglalt_ += kezdet.size() + 4;
}

bool ZartTar::Eleme(int k, int s) const {
  std::vector<int> const& z = zartak_[static_cast<std::size_t>(k)];
  return std::binary_search(z.begin(), z.end(), s);
}

bool ZartTar::Tartalmazza(int k, int const* eleje, int const* vege) const {
  if (static_cast<std::size_t>(vege - eleje) >
      zartak_[static_cast<std::size_t>(k)].size())
    return false;
  return std::all_of(eleje, vege, [&](int s) { return Eleme(k, s); });
}
