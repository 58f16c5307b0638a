#ifndef FUGGORZO_BEMENET_H
#define FUGGORZO_BEMENET_H

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <streambuf>

// The input of either program, a file or standard input, read through one
// large buffer: a read system call per 8 KiB dominated the time on big
// inputs. The buffer is left uninitialised, so a small file touches only
// the few pages it needs.
class Bemenet {
 public:
  enum class Allapot {
    kNyitva,
    kKonyvtar,     // a directory opens as a stream on some systems, but
                   // every read of it fails
    kNemNyithato,  // missing, or no right to read it
  };

  // The file at `ut`.
  explicit Bemenet(std::filesystem::path const& ut);
  // Standard input.
  Bemenet();
  ~Bemenet();
  Bemenet(Bemenet const&) = delete;
  Bemenet& operator=(Bemenet const&) = delete;

  Allapot Nyitas() const { return allapot_; }
  std::istream& Folyam() { return *folyam_; }

  static constexpr std::size_t kPufferMeret = std::size_t{1} << 20;

 private:
  // Standard input through the buffer, in as large reads as it delivers.
  class StdinPuffer : public std::streambuf {
   public:
    explicit StdinPuffer(char* puffer) : puffer_(puffer) {}

   protected:
    int_type underflow() override;

   private:
    char* puffer_;
  };

  std::unique_ptr<char[]> puffer_;
  Allapot allapot_ = Allapot::kNyitva;
  std::ifstream fajl_;
  std::unique_ptr<StdinPuffer> stdin_;
  std::unique_ptr<std::istream> stdinFolyam_;
  std::istream* folyam_;
};

#endif  // FUGGORZO_BEMENET_H
