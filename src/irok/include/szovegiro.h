#ifndef FUGGORZO_SZOVEGIRO_H
#define FUGGORZO_SZOVEGIRO_H

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "epito.h"
#include "jelentes.h"
#include "jeloles.h"
#include "kodolas.h"
#include "nyelv.h"
#include "szovegrajzolo.h"

// Writes the report as text for a reader: the report's document (see
// DokumentumEpito) rendered as lines. With only the lost dependencies,
// the components are left out too.
class SzovegIro : public JelentesFogado {
 public:
  // Writes into `ki` in `nyelv`, names read as `kodolas` (as the names
  // suggest when not given); tells `hatarok`, when given, where each piece
  // ends.
  // With `nyom`, a dependency's block shows every step of the sweeps
  // instead of a short derivation (which the report must then hold).
  // On a textbook exercise, `olvasat` is how it was read (see
  // DokumentumEpito).
  SzovegIro(std::ostream& ki, Nyelv nyelv, std::optional<Kodolas> kodolas,
            SzovegHatarok* hatarok = nullptr, bool nyom = false,
            JelolesOlvasat const* olvasat = nullptr);

  void Eleje(Jelentes const& j) override;
  void Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) override;
  void Vege(Jelentes const& j) override;

  // Each name as the report shows it, by id (the tableau's columns); filled
  // by Eleje.
  std::vector<std::string> const& Nevek() const;

 private:
  SzovegRajzolo rajzolo_;
  DokumentumEpito epito_;
};

// How a textbook exercise was read, as the section the text report opens
// with (see OlvasatBlokkok).
std::string OlvasatSzovege(JelolesOlvasat const& o, Nyelv nyelv);

// The same, the JSON's `reading` (see OlvasatJson) with it as its
// description.
std::string OlvasatJsonja(JelolesOlvasat const& o, Nyelv nyelv);

// The whole report `j` as text.
void SzovegetIr(std::ostream& ki, Jelentes const& j, Nyelv nyelv,
                std::optional<Kodolas> kodolas, bool nyom = false);

#endif  // FUGGORZO_SZOVEGIRO_H
