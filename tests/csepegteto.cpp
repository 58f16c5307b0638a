/*
 * Whenever the reader runs dry, points the get area at the next piece of the stored text itself,
 * or reports eof when none is left.
 */
#include "csepegteto.h"

#include <algorithm>
#include <utility>

Csepegteto::Csepegteto(std::string szoveg, std::size_t darab)
    : szoveg_(std::move(szoveg)), darab_(darab) {}

Csepegteto::int_type Csepegteto::underflow() {
  if (kiadva_ == szoveg_.size()) return traits_type::eof();
  std::size_t const n = std::min(darab_, szoveg_.size() - kiadva_);
  char* const eleje = &szoveg_[kiadva_];
  setg(eleje, eleje, eleje + n);
  kiadva_ += n;
  return traits_type::to_int_type(*eleje);
}
