#ifndef FUGGORZO_EPITO_H
#define FUGGORZO_EPITO_H

#include <optional>

#include "dokumentum.h"
#include "jelentes.h"
#include "jeloles.h"
#include "kodolas.h"
#include "nyelv.h"
#include "szerkeszto.h"

// Builds the report's document as the report is handed over, section by
// section, in one language: the components, every dependency (how it is
// kept, or the steps that show it lost, with a counterexample), the
// summary, the verdict, the repair, the lossless-join test, the keys and
// normal forms, the repairs beside the suggestion. With only the lost
// dependencies, the components are left out too. Every decision of what
// the report says is made here; a Rajzolo only writes it.
class DokumentumEpito : public JelentesFogado {
 public:
  // Hands each block to `ki`; names read as `kodolas` (as the names
  // suggest when not given). With `nyom`, a dependency's block shows every
  // step of the sweeps instead of a short derivation (which the report
  // must then hold). On a textbook exercise, `olvasat` (kept by the
  // caller) is how it was read, and the document opens with that.
  DokumentumEpito(Rajzolo& ki, Nyelv nyelv, std::optional<Kodolas> kodolas,
                  bool nyom = false, JelolesOlvasat const* olvasat = nullptr);

  void Eleje(Jelentes const& j) override;
  void Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) override;
  void Vege(Jelentes const& j) override;

  // Each name as the report shows it, by id, and each component's; filled
  // by Eleje.
  Nevtar const& Nevek() const { return sz_.nevtar(); }

 private:
  void Felbontas(Jelentes const& j);
  void Osszegzes(Jelentes const& j);
  void Javitas(Jelentes const& j);

  Szerkeszto sz_;
  std::optional<Kodolas> kert_;
  bool const nyom_;
  JelolesOlvasat const* olvasat_;
  bool vanFuggoseg_ = false;  // a dependency has been listed
  // The list is one line: a single relation, or no components at all.
  bool trivialis_ = false;
  bool csakFuggosegek_ = false;
};

#endif  // FUGGORZO_EPITO_H
