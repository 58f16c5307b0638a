/*
 * Packs each short line into a 16-byte key and finds it by linear probing, storing a new one in
 * the free slot where the search ends.
 */
#include "ismertsorok.h"

#include "halmaz.h"

bool IsmertSorok::Volt(std::string_view sor) {
  if (sor.size() > kLeghosszabb) return false;
  if ((darab_ + 1) * 2 > tabla_.size()) Novel();
  Kod const k = Csomagol(sor);
  std::size_t const maszk = tabla_.size() - 1;
  for (std::size_t i = Hash(k) & maszk;; i = (i + 1) & maszk) {
    Kod& hely = tabla_[i];
    if (hely.also == k.also && hely.felso == k.felso) return true;
    if (hely.felso != 0) continue;
    hely = k;
    ++darab_;
    return false;
  }
}

IsmertSorok::Kod IsmertSorok::Csomagol(std::string_view sor) {
  // "AB" gives also = 0x4241 and felso = 3 << 56.
  Kod k{0, static_cast<std::uint64_t>(sor.size() + 1) << 56};
  for (std::size_t i = 0; i < sor.size(); ++i) {
    auto const bajt = static_cast<std::uint64_t>(static_cast<unsigned char>(sor[i]));
    if (i < 8)
      k.also |= bajt << (8 * i);
    else
      k.felso |= bajt << (8 * (i - 8));
  }
  return k;
}

std::size_t IsmertSorok::Hash(Kod k) {
  return static_cast<std::size_t>(Kever(k.also ^ (k.felso * 0x9e3779b97f4a7c15ULL)));
}

void IsmertSorok::Novel() {
  std::vector<Kod> regi(tabla_.size() < 16 ? 16 : tabla_.size() * 2, Kod{0, 0});
  regi.swap(tabla_);
  std::size_t const maszk = tabla_.size() - 1;
  for (Kod const& k : regi) {
    if (k.felso == 0) continue;
    // The old keys are distinct, so no comparison is needed.
    std::size_t i = Hash(k) & maszk;
    while (tabla_[i].felso != 0) i = (i + 1) & maszk;
    tabla_[i] = k;
  }
}
