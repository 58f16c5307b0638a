#include "hozzajarulasok.h"

namespace {

// No more than this many starts are kept in all.
constexpr std::size_t kTarHatar = std::size_t{1} << 22;
// After this many visits through the cache, fewer than a quarter found in
// it turns it off. The first visits find an empty cache whatever the input,
// so the rate means something only after many: a few hundred dependencies'
// steps on a schema whose starts do repeat.
constexpr std::size_t kProbaKerdes = 65536;

}  // namespace

Hozzajarulasok::Hozzajarulasok(Komponensek const& k, ZarasGraf const& g,
                               Zaras& zaras)
    : k_(k), g_(g), zaras_(zaras) {}

std::uint64_t Hozzajarulasok::Hozzajarulas(int r, std::uint64_t bent,
                                           YHiany const* y) {
  ++kerdesDb_;
  if (std::uint64_t const* talalat = tar_.Keres(r, bent)) {
    ++talalatDb_;
    return *talalat;
  }
  Futam const nevek = k_[static_cast<std::size_t>(r)];
  std::vector<int>& kezdo = zaras_.Kezdok();
  kezdo.clear();
  celok_.clear();
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    int const a = nevek[i];
    if (g_.UresZarasban(a)) continue;
    if ((bent >> i) & 1U)
      kezdo.push_back(g_.Csoport(a));
    else
      celok_.push_back(a);
  }
  std::uint64_t ki = bent;
  bool teljes = true;
  if (!kezdo.empty() && !celok_.empty()) {
    teljes = !zaras_.Zar(celok_, y) || zaras_.CelokMegvannak();
    for (std::size_t i = 0; i < nevek.size(); ++i)
      if (!((bent >> i) & 1U) && zaras_.Elerte(nevek[i]))
        ki |= std::uint64_t{1} << i;
  }
  // A bound on the memory for inputs whose starts never repeat.
  if (teljes && tar_.Meret() < kTarHatar) tar_.Betesz(r, bent, ki);
  if (kerdesDb_ >= kProbaKerdes && talalatDb_ * 4 < kerdesDb_) {
    be_ = false;
    tar_.Elenged();
  }
  return ki;
}
