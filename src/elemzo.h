#ifndef FUGGORZO_ELEMZO_H
#define FUGGORZO_ELEMZO_H

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "fugghalmaz.h"
#include "halmaz.h"

class Visszhang;

// Where the component section of the input ended, as the reader saw it:
// the place for a tool that adds component lines to the input.
struct KomponensSzakaszVege {
  // The offset of the line that ended the section (SorOlvaso::SorKezdet):
  // the empty line; or, when the input ended first, the end of the input,
  // or the start of its last line when no line end follows that line (a
  // line that is read as a dependency).
  std::size_t hely = 0;
  bool uresSor = false;  // an empty line ended the section
  // The section's lines end in CR LF: the last component line, or with no
  // component line the empty line; false when neither is there.
  bool crLf = false;
};

// Reads a decomposition and its functional dependencies from a text stream,
// echoing every line read, and decides whether the decomposition preserves
// the dependencies.
class Elemzo {
 public:
  // Reads the whole problem from `be`, echoing each line read into `ki`.
  // Reading stops early, as at the end of the input, when a read fails.
  Elemzo(std::istream& be, std::ostream& ki);

  // Reads the problem the same way, without an echo.
  explicit Elemzo(std::istream& be);

  // Releases the problem; touches neither stream.
  ~Elemzo();

  // Interprets one line: kind 0 is a component line, any other kind a
  // dependency line.
  void SorErtelmez(std::string sor, int tipus);

  // The attribute closure of X under F, in the order the passes add names.
  Halmaz Lezaras(FuggosegiHalmaz const& F, Halmaz const& X) const;

  // True if the decomposition preserves every dependency.
  bool FuggOrzo() const;

  // True if a read failed for a reason other than the end of the input.
  bool OlvasasiHiba() const;

  // The dependencies read, in input order.
  FuggosegiHalmaz const& Fuggosegek() const;

  // The components read, in input order.
  std::vector<Halmaz> const& Felbontas() const;

  // Per component, the input line it was read from (from 1).
  std::vector<int> const& KomponensSorok() const;

  // Per dependency, the input line where it first appears (from 1).
  std::vector<int> const& FuggosegSorok() const;

  // Where the component section of the input ended; lines given through
  // SorErtelmez leave it as it is.
  KomponensSzakaszVege const& KomponensVege() const;

 private:
  void Beolvas(std::istream& be, Visszhang& visszhang);
  // Adds the dependency of line `sor`, noting `sorSzam` if it is new.
  void FuggosegetVesz(std::string_view sor, int sorSzam);

  FuggosegiHalmaz fuggosegek;
  std::vector<Halmaz> felbontas;
  std::vector<int> komponensSorok, fuggosegSorok;
  KomponensSzakaszVege komponensVege;
  bool olvasasiHiba = false;
};

// The verdict as the output file holds it, in ISO 8859-2 (the same bytes
// in Windows-1250): "függőségőrző" or "nem függőségőrző".
char const* Itelet(bool orzo);

// Ends the output file after the echo: an empty line, flushed, and then the
// verdict as `orzo` answers it (no line end after it). `orzo` is asked only
// after the flush, so that the echo is out before a long decision.
void KimenetVege(std::ostream& ki, std::function<bool()> const& orzo);

#endif  // FUGGORZO_ELEMZO_H
