#ifndef FUGGORZO_IROPUFFER_H
#define FUGGORZO_IROPUFFER_H

#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string_view>

// Text gathered for a stream and handed over in large blocks: a report of
// a big problem is made of millions of short pieces, and a stream call for
// each would cost more than making them.
class IroPuffer {
 public:
  explicit IroPuffer(std::ostream& ki);
  ~IroPuffer();  // hands over what is left
  IroPuffer(IroPuffer const&) = delete;
  IroPuffer& operator=(IroPuffer const&) = delete;

  // Inlined where it is used: most pieces are literals, whose copy is then
  // a few moves instead of a call.
  [[gnu::always_inline]] inline IroPuffer& operator<<(std::string_view s) {
    if (s.size() > kBlokk - hossz_) return Hosszu(s);
    std::memcpy(puffer_.get() + hossz_, s.data(), s.size());
    hossz_ += s.size();
    return *this;
  }
  IroPuffer& operator<<(char c) {
    if (hossz_ == kBlokk) Atad();
    puffer_[hossz_++] = c;
    return *this;
  }
  // `n` spaces: a line's indentation, which every line of a report has,
  // as one fixed-size copy while it is short.
  IroPuffer& Szokozok(std::size_t n) {
    static constexpr char kTizenhat[] = "                ";
    if (n <= 16 && kBlokk - hossz_ >= 16) {
      std::memcpy(puffer_.get() + hossz_, kTizenhat, 16);
      hossz_ += n;
      return *this;
    }
    for (std::size_t i = 0; i < n; ++i) *this << ' ';
    return *this;
  }
  // A count or a position, in decimal.
  IroPuffer& operator<<(long long n);
  IroPuffer& operator<<(int n) { return *this << static_cast<long long>(n); }
  IroPuffer& operator<<(std::size_t n) {
    return *this << static_cast<long long>(n);
  }

  // Hands everything gathered to the stream.
  void Atad();

 private:
  static constexpr std::size_t kBlokk = 1 << 16;

  // A piece that does not fit in what is left of the block.
  IroPuffer& Hosszu(std::string_view s);

  std::ostream& ki_;
  std::unique_ptr<char[]> puffer_;
  std::size_t hossz_ = 0;
};

#endif  // FUGGORZO_IROPUFFER_H
