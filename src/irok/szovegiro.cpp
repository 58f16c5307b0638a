/*
 * Writes a report, or the reading of a notation, as text. SzovegIro only passes its calls on:
 * epito_ builds the blocks and rajzolo_ draws them into the stream, so epito_ is constructed over
 * rajzolo_. The free functions set up the same kind of chain for one use and drop it afterwards.
 */
#include "szovegiro.h"

#include <sstream>
#include <utility>

#include "olvasatblokk.h"
#include "olvasatjson.h"
#include "szerkeszto.h"

SzovegIro::SzovegIro(std::ostream& ki, Nyelv nyelv,
                     std::optional<Kodolas> kodolas, SzovegHatarok* hatarok,
                     bool nyom, JelolesOlvasat const* olvasat)
    : rajzolo_(ki, hatarok), epito_(rajzolo_, nyelv, kodolas, nyom, olvasat) {}

void SzovegIro::Eleje(Jelentes const& j) { epito_.Eleje(j); }

void SzovegIro::Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) {
  epito_.Fuggoseg(j, f);
}

void SzovegIro::Vege(Jelentes const& j) { epito_.Vege(j); }

std::vector<std::string> const& SzovegIro::Nevek() const {
  return epito_.Nevek().nevek;
}

std::string OlvasatSzovege(JelolesOlvasat const& o, Nyelv nyelv) {
  std::ostringstream ki;
  // The drawer writes through a buffer that its own Vege hands on, so the string is taken only
  // after the editor is closed.
  SzovegRajzolo rajzolo(ki);
  Szerkeszto sz(rajzolo, nyelv);
  OlvasatBlokkok(sz, o);
  sz.Vege();
  return std::move(ki).str();
}

std::string OlvasatJsonja(JelolesOlvasat const& o, Nyelv nyelv) {
  return OlvasatJson(o, OlvasatSzovege(o, nyelv));
}

void SzovegetIr(std::ostream& ki, Jelentes const& j, Nyelv nyelv,
                std::optional<Kodolas> kodolas, bool nyom) {
  SzovegIro iro(ki, nyelv, kodolas, nullptr, nyom);
  JelentesAtad(j, iro);
}
