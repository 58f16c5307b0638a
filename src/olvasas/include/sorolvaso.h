#ifndef FUGGORZO_SOROLVASO_H
#define FUGGORZO_SOROLVASO_H

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// The echo of the lines read, gathered so that the stream sees a few large
// writes instead of one per line. A line that stands in the input exactly
// as it is echoed (its LF right after it, no CR dropped) is not copied at
// all: a run of such lines goes to the stream straight from the input.
class Visszhang {
 public:
  // Echoes into `ki`; a short write marks it failed, as a formatted write
  // would.
  explicit Visszhang(std::ostream& ki);

  // Discards the echo, for readers that only want the problem.
  Visszhang();

  // Echoes `sor` and a line end. `nyers`: `sor` is followed in memory by
  // its own LF, which stays readable until the next Futamvege().
  void Ir(std::string_view sor, bool nyers);

  // Hands over the lines still pointing into the input; called before the
  // memory they point into is reused.
  void Futamvege();

  // Hands everything over and flushes the stream.
  void Kiurit();

 private:
  void BlokkAtadas();
  void Kuld(char const* adat, std::size_t meret);

  std::ostream* ki_;   // null: the echo is discarded
  std::string blokk_;  // copied lines not yet handed over
  // The run of input lines not yet handed over; only one of it and
  // `blokk_` is ever pending, so the order of the lines is kept.
  char const* futamEleje_ = nullptr;
  char const* futamVege_ = nullptr;
};

// Reads a stream line by line, echoing every line read. Once a read meets
// the end of the input (or fails), later reads leave the line as it is,
// and echo it again.
//
// The input is taken in chunks of what the stream already holds, so a line
// costs one search for its end and is mostly not copied. A chunk is asked
// for only when the lines before it are used up, so a failing device stops
// the reading exactly at the first line it cannot deliver.
class SorOlvaso {
 public:
  // Reads `be`, echoing into `visszhang`.
  SorOlvaso(std::istream& be, Visszhang& visszhang);

  // Reads the next line without its line end, and echoes it unless the
  // read failed.
  void Olvas();

  // The line last read; valid until the next Olvas().
  std::string_view Sor() const { return sor_; }

  // True once a read has met the end of the input or failed.
  bool Vege() const { return vege_; }

  // True if a read failed for a reason other than the end of the input.
  bool Hiba() const { return hiba_; }

  // The input line that Sor() came from, counting from 1: a read that
  // meets the end of the input keeps the number of the line it keeps.
  int SorSzam() const { return sorSzam_; }

  // Where Sor() begins: the number of bytes the stream delivered before it
  // (on Windows, after the runtime has turned each CR LF into LF). A read
  // that meets the end of the input begins where the input ends, or where
  // its last line without a line end begins.
  std::size_t SorKezdet() const { return sorKezdet_; }

  // True if Sor() ended in CR LF (its CR dropped); false for a line ended
  // by LF alone or by the end of the input.
  bool CrLf() const { return crLf_; }

 private:
  void Kovetkezo();
  bool Tolt();
  void LevagCr();

  std::istream& be_;
  Visszhang& visszhang_;
  std::vector<char> darab_;
  std::size_t eleje_ = 0, hossz_ = 0;  // the unread part of `darab_`
  std::string atnyulo_;                // a line that began in an earlier chunk
  std::string_view sor_;               // into `darab_` or `atnyulo_`
  bool nyers_ = false;  // `sor_` is followed by its LF in `darab_`
  bool crLf_ = false;
  int sorSzam_ = 0;
  bool vege_ = false;
  bool hiba_ = false;

  std::size_t darabHelye_ = 0;  // the input offset of `darab_`'s first byte
  std::size_t sorKezdet_ = 0;
};

#endif  // FUGGORZO_SOROLVASO_H
