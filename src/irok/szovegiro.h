#ifndef FUGGORZO_SZOVEGIRO_H
#define FUGGORZO_SZOVEGIRO_H

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "iropuffer.h"
#include "jelentes.h"
#include "kodolas.h"

// The language of the text report.
enum class Nyelv { kMagyar, kAngol };

struct Szavak;

// Writes the report as text for a reader: the components, every dependency
// (how it is kept, or the steps that show it lost), the summary, the
// verdict, the repair and the lossless-join test. With only the lost
// dependencies, the components are left out too.
class SzovegIro : public JelentesFogado {
 public:
  // Writes into `ki` in `nyelv`, names read as `kodolas` (as the names
  // suggest when not given).
  SzovegIro(std::ostream& ki, Nyelv nyelv, std::optional<Kodolas> kodolas);

  void Eleje(Jelentes const& j) override;
  void Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) override;
  void Vege(Jelentes const& j) override;

 private:
  void Lista(std::vector<int> const& ids);
  void Halmaz(std::vector<int> const& ids);
  void Oldal(std::vector<int> const& ids);
  void Sor(int sor);
  void Darab(int n, char const* egy, char const* tobb);
  void Lepesek(Jelentes::Fuggoseg const& f);
  void Osszegzes(Jelentes const& j);
  void Javitas(Jelentes const& j);
  void Osszekapcsolas(Jelentes const& j);
  void Tablo(std::vector<std::vector<int>> const& tablo);
  void KetKomponens(Jelentes const& j);

  IroPuffer ki_;
  Szavak const& sz_;
  std::optional<Kodolas> kert_;
  std::vector<std::string> nevek_;  // each name as shown, by id
  bool vanFuggoseg_ = false;        // a dependency has been written
};

// The whole report `j` as text.
void SzovegetIr(std::ostream& ki, Jelentes const& j, Nyelv nyelv,
                std::optional<Kodolas> kodolas);

#endif  // FUGGORZO_SZOVEGIRO_H
