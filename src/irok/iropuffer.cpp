/*
 * Gathers text in one block of 65536 bytes and writes it out when a piece no longer fits, on Atad,
 * or at destruction, so the stream must outlive the buffer.
 */
#include "iropuffer.h"

#include <charconv>
#include <ostream>

IroPuffer::IroPuffer(std::ostream& ki)
    : ki_(ki), puffer_(std::make_unique<char[]>(kBlokk)) {}

IroPuffer::~IroPuffer() { Atad(); }

IroPuffer& IroPuffer::operator<<(long long n) {
  char szam[24];
  auto* const vege = std::to_chars(szam, szam + sizeof szam, n).ptr;
  return *this << std::string_view(szam, static_cast<std::size_t>(vege - szam));
}

IroPuffer& IroPuffer::Hosszu(std::string_view s) {
  Atad();
  // Atad has just emptied the block, so order is kept; a piece this large skips the copy.
  if (s.size() >= kBlokk) {
    ki_.write(s.data(), static_cast<std::streamsize>(s.size()));
  } else {
    std::memcpy(puffer_.get(), s.data(), s.size());
    hossz_ = s.size();
  }
  return *this;
}

void IroPuffer::Atad() {
  ki_.write(puffer_.get(), static_cast<std::streamsize>(hossz_));
  hossz_ = 0;
}
