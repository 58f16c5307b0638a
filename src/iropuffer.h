#ifndef FUGGORZO_IROPUFFER_H
#define FUGGORZO_IROPUFFER_H

#include <iosfwd>
#include <string>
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

  IroPuffer& operator<<(std::string_view s) {
    puffer_.append(s.data(), s.size());
    if (puffer_.size() >= kBlokk) Atad();
    return *this;
  }
  IroPuffer& operator<<(char c) {
    puffer_ += c;
    if (puffer_.size() >= kBlokk) Atad();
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

  std::ostream& ki_;
  std::string puffer_;
};

#endif  // FUGGORZO_IROPUFFER_H
