#include "sorolvaso.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <ostream>

namespace {

// Large enough that the stream sees few calls, small enough to stay in the
// cache.
constexpr std::size_t kBlokk = 1 << 16;

}  // namespace

Visszhang::Visszhang(std::ostream& ki) : ki_(&ki) { blokk_.reserve(kBlokk); }

Visszhang::Visszhang() : ki_(nullptr) {}

void Visszhang::Ir(std::string_view sor, bool nyers) {
  if (ki_ == nullptr) return;
  if (nyers) {
    if (sor.data() != futamVege_) {
      BlokkAtadas();
      Futamvege();
      futamEleje_ = sor.data();
    }
    futamVege_ = sor.data() + sor.size() + 1;
    return;
  }
  Futamvege();
  if (sor.size() >= kBlokk) {
    // A long line goes to the stream as it is, not copied into the block.
    BlokkAtadas();
    Kuld(sor.data(), sor.size());
    Kuld("\n", 1);
    return;
  }
  blokk_ += sor;
  blokk_ += '\n';
  if (blokk_.size() >= kBlokk) BlokkAtadas();
}

void Visszhang::Futamvege() {
  Kuld(futamEleje_, static_cast<std::size_t>(futamVege_ - futamEleje_));
  futamEleje_ = futamVege_ = nullptr;
}

void Visszhang::Kiurit() {
  Futamvege();
  BlokkAtadas();
  if (ki_ != nullptr) ki_->flush();
}

void Visszhang::BlokkAtadas() {
  Kuld(blokk_.data(), blokk_.size());
  blokk_.clear();
}

void Visszhang::Kuld(char const* adat, std::size_t meret) {
  auto const n = static_cast<std::streamsize>(meret);
  if (n > 0 && ki_->rdbuf()->sputn(adat, n) != n)
    ki_->setstate(std::ios::badbit);
}

SorOlvaso::SorOlvaso(std::istream& be, Visszhang& visszhang)
    : be_(be), visszhang_(visszhang), darab_(kBlokk) {}

void SorOlvaso::Olvas() {
  if (!vege_) Kovetkezo();
  if (!hiba_) visszhang_.Ir(sor_, nyers_);
}

void SorOlvaso::Kovetkezo() {
  ++sorSzam_;
  sorKezdet_ = darabHelye_ + eleje_;
  crLf_ = false;
  atnyulo_.clear();
  for (;;) {
    if (eleje_ == hossz_) {
      visszhang_.Futamvege();  // the chunk is about to be overwritten
      if (!Tolt()) {
        vege_ = true;
        sor_ = atnyulo_;
        nyers_ = false;
        return;
      }
    }
    char const* const p = darab_.data() + eleje_;
    std::size_t const n = hossz_ - eleje_;
    auto const* const lf = static_cast<char const*>(std::memchr(p, '\n', n));
    if (lf == nullptr) {
      atnyulo_.append(p, n);
      eleje_ = hossz_;
      continue;
    }
    auto const hossz = static_cast<std::size_t>(lf - p);
    eleje_ += hossz + 1;
    nyers_ = atnyulo_.empty();
    if (nyers_) {
      sor_ = std::string_view(p, hossz);
    } else {
      atnyulo_.append(p, hossz);
      sor_ = atnyulo_;
    }
    LevagCr();
    return;
  }
}

// The next chunk; false at the end of the input or on a failed read.
bool SorOlvaso::Tolt() {
  // peek() makes the stream fetch more input when it holds none, and turns
  // a device error into badbit rather than an exception.
  if (std::istream::traits_type::eq_int_type(
          be_.peek(), std::istream::traits_type::eof())) {
    hiba_ = be_.bad();
    return false;
  }
  darabHelye_ += hossz_;
  std::streamsize const van = be_.rdbuf()->in_avail();
  std::streamsize const kell = std::min<std::streamsize>(
      van > 0 ? van : 1, static_cast<std::streamsize>(darab_.size()));
  hossz_ = static_cast<std::size_t>(be_.rdbuf()->sgetn(darab_.data(), kell));
  eleje_ = 0;
  return hossz_ > 0;
}

// Windows runtimes turn CR LF into LF in text mode; elsewhere the CR of a
// CR LF pair is still in the line. A CR that no LF follows is kept.
void SorOlvaso::LevagCr() {
#ifndef _WIN32
  if (!sor_.empty() && sor_.back() == '\r') {
    sor_.remove_suffix(1);
    nyers_ = false;
    crLf_ = true;
  }
#endif
}
