#ifndef FUGGORZO_SZOVEGIRO_H
#define FUGGORZO_SZOVEGIRO_H

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "iropuffer.h"
#include "jelentes.h"
#include "kodolas.h"
#include "nyelv.h"

struct Szavak;

// The pieces of the text report, in the order they are written. Each ends
// with its line end, but for the number that opens a dependency's block.
enum class SzovegResz {
  kFelbontas,          // the decomposition: its heading and its components
  kUresSor,            // the empty line between two sections
  kFuggosegekCim,      // the heading of the dependency list
  kSorszam,            // a dependency's number: "  4. "
  kFuggoseg,           // the rest of that dependency's block
  kNincs,              // the word saying that no lost dependency is listed
  kOsszegzes,          // the summary line: the counts
  kItelet,             // the verdict line
  kJavitas,            // the repair: its heading, its components, the check
  kOsszekapcsolasCim,  // the heading of the lossless-join test, its answer
  kOsszekapcsolas,     // the test's lines before the tableau (maybe none)
  kTablo,              // the final tableau, aligned (maybe none)
  kKetKomponens,       // the reason with two components (maybe none)
  kVizsga,             // keys, covers and normal forms (when asked for)
  kJavitasok,          // the repairs beside the suggestion (when needed)
};

// Told where each piece of the text report ends, for a reader that shows
// the pieces apart (the page).
class SzovegHatarok {
 public:
  virtual ~SzovegHatarok();
  // Everything the writer handed to its stream since the previous call (or
  // since it began) is one piece, of kind `resz`; the writer has handed
  // over all it gathered.
  virtual void ReszVege(SzovegResz resz) = 0;
};

// Writes the report as text for a reader: the components, every dependency
// (how it is kept, or the steps that show it lost), the summary, the
// verdict, the repair and the lossless-join test. With only the lost
// dependencies, the components are left out too.
class SzovegIro : public JelentesFogado {
 public:
  // Writes into `ki` in `nyelv`, names read as `kodolas` (as the names
  // suggest when not given); tells `hatarok`, when given, where each piece
  // ends.
  // With `nyom`, a dependency's block shows every step of the sweeps
  // instead of a short derivation (which the report must then hold).
  SzovegIro(std::ostream& ki, Nyelv nyelv, std::optional<Kodolas> kodolas,
            SzovegHatarok* hatarok = nullptr, bool nyom = false);

  void Eleje(Jelentes const& j) override;
  void Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) override;
  void Vege(Jelentes const& j) override;

  // Each name as the report shows it, by id (the tableau's columns); filled
  // by Eleje.
  std::vector<std::string> const& Nevek() const;

 private:
  void Hatar(SzovegResz resz);
  void UresSor();
  void FuggosegSzovege(Jelentes::Fuggoseg const& f);
  void Lista(std::vector<int> const& ids);
  void Halmaz(std::vector<int> const& ids);
  void Oldal(std::vector<int> const& ids);
  void Sor(int sor);
  // Component r's name as shown; and after `elotte`, with the article the
  // language puts before it.
  std::string const& Komponens(int r) const;
  void Nevelovel(char const* elotte, int r);
  void Darab(int n, char const* egy, char const* tobb);
  void Lepesek(Jelentes::Fuggoseg const& f);
  void Rovid(Jelentes::Fuggoseg const& f);
  void Ellenpelda(Jelentes::Fuggoseg const& f);
  void Osszegzes(Jelentes const& j);
  void Javitas(Jelentes const& j);
  void Osszekapcsolas(Jelentes const& j);
  void Tablo(std::vector<std::vector<int>> const& tablo, bool illesztett);
  void Igazitva(std::vector<std::vector<std::string>> const& sorok,
                char const* behuzas);
  void KetKomponens(Jelentes const& j);

  IroPuffer ki_;
  Szavak const& sz_;
  std::optional<Kodolas> kert_;
  SzovegHatarok* hatarok_;
  std::vector<std::string> nevek_;           // each name as shown, by id
  std::vector<std::string> komponensNevek_;  // each component's, as shown
  Nyelv const nyelv_;
  bool const nyom_;
  bool vanFuggoseg_ = false;  // a dependency has been written
};

// The whole report `j` as text.
void SzovegetIr(std::ostream& ki, Jelentes const& j, Nyelv nyelv,
                std::optional<Kodolas> kodolas, bool nyom = false);

#endif  // FUGGORZO_SZOVEGIRO_H
