#include "bemenet.h"

#include <ios>
#include <system_error>

Bemenet::Bemenet(std::filesystem::path const& ut)
    : puffer_(new char[kPufferMeret]), folyam_(&fajl_) {
  std::error_code hiba;
  if (std::filesystem::is_directory(ut, hiba)) {
    allapot_ = Allapot::kKonyvtar;
    return;
  }
  fajl_.rdbuf()->pubsetbuf(puffer_.get(),
                           static_cast<std::streamsize>(kPufferMeret));
  fajl_.open(ut);
  if (!fajl_.is_open()) allapot_ = Allapot::kNemNyithato;
}

Bemenet::Bemenet()
    : puffer_(new char[kPufferMeret]),
      stdin_(std::make_unique<StdinPuffer>(puffer_.get())),
      stdinFolyam_(std::make_unique<std::istream>(stdin_.get())),
      folyam_(stdinFolyam_.get()) {}

Bemenet::~Bemenet() = default;

// A large request goes past the C library's own buffer. A failed read
// throws, as the library's file buffers do, which the stream turns into
// badbit: a read error, not the end of the input.
Bemenet::StdinPuffer::int_type Bemenet::StdinPuffer::underflow() {
  std::size_t const n = std::fread(puffer_, 1, kPufferMeret, stdin);
  if (n == 0 && std::ferror(stdin) != 0)
    throw std::ios_base::failure("standard input");
  if (n == 0) return traits_type::eof();
  setg(puffer_, puffer_, puffer_ + n);
  return traits_type::to_int_type(*puffer_);
}
