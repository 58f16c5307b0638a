/*
 * Gathers text in a string and writes it to the stream one block at a time.
 */
#include "iropuffer.h"

#include <charconv>
#include <ostream>

IroPuffer::IroPuffer(std::ostream& ki) : ki_(ki) {
  // The buffer is below kBlokk before each append, so a piece of up to kBlokk fits without
  // reallocation.
  puffer_.reserve(2 * kBlokk);
}

IroPuffer::~IroPuffer() { Atad(); }

IroPuffer& IroPuffer::operator<<(long long n) {
  char szam[24];
  auto* const vege = std::to_chars(szam, szam + sizeof szam, n).ptr;
  return *this << std::string_view(szam, static_cast<std::size_t>(vege - szam));
}

void IroPuffer::Atad() {
  ki_.write(puffer_.data(), static_cast<std::streamsize>(puffer_.size()));
  puffer_.clear();
}
