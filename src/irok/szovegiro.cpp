#include "szovegiro.h"

SzovegIro::SzovegIro(std::ostream& ki, Nyelv nyelv,
                     std::optional<Kodolas> kodolas, SzovegHatarok* hatarok,
                     bool nyom)
    : rajzolo_(ki, hatarok), epito_(rajzolo_, nyelv, kodolas, nyom) {}

void SzovegIro::Eleje(Jelentes const& j) { epito_.Eleje(j); }

void SzovegIro::Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) {
  epito_.Fuggoseg(j, f);
}

void SzovegIro::Vege(Jelentes const& j) { epito_.Vege(j); }

std::vector<std::string> const& SzovegIro::Nevek() const {
  return epito_.Nevek().nevek;
}

void SzovegetIr(std::ostream& ki, Jelentes const& j, Nyelv nyelv,
                std::optional<Kodolas> kodolas, bool nyom) {
  SzovegIro iro(ki, nyelv, kodolas, nullptr, nyom);
  JelentesAtad(j, iro);
}
