#include "zarttar.h"

#include <algorithm>

ZartTar::ZartTar(std::size_t csoportDb, std::size_t hatar)
    : elofordul_(csoportDb), hatar_(hatar) {}

// A set as large as a bit per group, or larger, is kept as bits: a
// membership test is then one read. Smaller ones stay sorted lists.
int ZartTar::ZartFelvesz(std::vector<int> zart) {
  std::size_t const szavak = (elofordul_.size() + 63) / 64;
  meret_.push_back(zart.size());
  if (2 * szavak <= zart.size()) {
    std::vector<std::uint64_t> bitek(szavak, 0);
    for (int s : zart) {
      auto const i = static_cast<std::size_t>(s);
      bitek[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    foglalt_ += 2 * szavak;
    bitek_.push_back(std::move(bitek));
    zartak_.emplace_back();
  } else {
    std::sort(zart.begin(), zart.end());
    foglalt_ += zart.size();
    bitek_.emplace_back();
    zartak_.push_back(std::move(zart));
  }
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

void ZartTar::Megjegyez(std::vector<int> const& elert, std::size_t kezdoDb,
                        int k) {
  if (k < 0) {
    if (!Befer(elert.size())) return;
    k = ZartFelvesz(elert);
  }
  KezdetFelvesz(
      std::vector<int>(elert.begin(),
                       elert.begin() + static_cast<std::ptrdiff_t>(kezdoDb)),
      k);
}

// A start met again is not stored twice: a start's closure is one set, so
// a second entry would only lengthen the groups' lists. Two starts with the
// same hash keep the first; losing the second costs only its shortcut.
void ZartTar::KezdetFelvesz(std::vector<int> kezdet, int k) {
  if (kezdet.empty() || foglalt_ + kezdet.size() > hatar_) return;
  std::sort(kezdet.begin(), kezdet.end());
  if (!ismert_.insert(Ujjlenyomat(kezdet)).second) return;
  int const m = static_cast<int>(kezdetZart_.size());
  for (int s : kezdet) elofordul_[static_cast<std::size_t>(s)].push_back(m);
  kezdetZart_.push_back(k);
  kezdetMeret_.push_back(static_cast<int>(kezdet.size()));
  jel_.push_back(0);
  hiany_.push_back(0);
  foglalt_ += kezdet.size() + 4;
}

bool ZartTar::Folytassa(std::size_t munka, std::size_t kuszob,
                        std::size_t meret, std::size_t proba) {
  if (munka < kuszob || !Befer(meret)) return false;
  if (folytatottDb_ >= proba && talalatDb_ < folytatottDb_) return false;
  ++folytatottDb_;
  return true;
}

bool ZartTar::Eleme(int k, int s) const {
  auto const ki = static_cast<std::size_t>(k);
  auto const si = static_cast<std::size_t>(s);
  if (!bitek_[ki].empty()) return (bitek_[ki][si / 64] >> (si % 64)) & 1U;
  std::vector<int> const& z = zartak_[ki];
  return std::binary_search(z.begin(), z.end(), s);
}

bool ZartTar::Tartalmazza(int k, int const* eleje, int const* vege) const {
  if (static_cast<std::size_t>(vege - eleje) >
      meret_[static_cast<std::size_t>(k)])
    return false;
  return std::all_of(eleje, vege, [&](int s) { return Eleme(k, s); });
}
