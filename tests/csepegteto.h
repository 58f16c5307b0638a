#ifndef FUGGORZO_TESTS_CSEPEGTETO_H
#define FUGGORZO_TESTS_CSEPEGTETO_H

#include <cstddef>
#include <streambuf>
#include <string>

// Serves a text in pieces of at most `darab` bytes, as a pipe or a slow
// device does: a reader sees no more than one piece at a time.
class Csepegteto : public std::streambuf {
 public:
  Csepegteto(std::string szoveg, std::size_t darab);

 protected:
  int_type underflow() override;

 private:
  std::string szoveg_;
  std::size_t darab_;
  std::size_t kiadva_ = 0;  // bytes handed out so far
};

#endif  // FUGGORZO_TESTS_CSEPEGTETO_H
