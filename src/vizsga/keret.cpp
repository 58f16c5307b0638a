/*
 * Caps each piece's steps by what the shared total has left.
 */
#include "keret.h"

#include <algorithm>

Keret::Keret(std::uint64_t darab, std::uint64_t ossz)
    : darab_(darab), ossz_(ossz), osszMaradek_(ossz) {
  UjDarab();
}

void Keret::UjDarab() {
  maradek_ = std::min(darab_, osszMaradek_);
  osszKorlatozta_ = osszMaradek_ < darab_;
  elfogyott_ = false;
}

bool Keret::Kifogy() {
  // The total loses the piece's unused steps too.
  osszMaradek_ -= maradek_;
  maradek_ = 0;
  elfogyott_ = true;
  return false;
}
