#include "fuggorzo_web.h"

#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "elemzo.h"
#include "jelentes.h"
#include "jsoniro.h"
#include "szovegiro.h"

namespace {

// The results of the last run, kept for the caller to copy out.
std::string eredmenyek[3];

std::string& Eredmeny(int melyik) {
  return eredmenyek[static_cast<std::size_t>(melyik)];
}

// Hands one report to two writers, so that it is made once.
class Ketfele : public JelentesFogado {
 public:
  Ketfele(JelentesFogado& egyik, JelentesFogado& masik)
      : egyik_(egyik), masik_(masik) {}
  void Eleje(Jelentes const& j) override {
    egyik_.Eleje(j);
    masik_.Eleje(j);
  }
  void Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) override {
    egyik_.Fuggoseg(j, f);
    masik_.Fuggoseg(j, f);
  }
  void Vege(Jelentes const& j) override {
    egyik_.Vege(j);
    masik_.Vege(j);
  }

 private:
  JelentesFogado& egyik_;
  JelentesFogado& masik_;
};

// Reads the input, echoing it as the output file begins; then the rest of
// the output file: a line end and the verdict, no final line end.
std::optional<Elemzo> Olvas(char const* bemenet, int n) {
  for (std::string& e : eredmenyek) e.clear();
  std::istringstream be(std::string(bemenet, static_cast<std::size_t>(n)));
  std::ostringstream kimenet;
  std::optional<Elemzo> elemzo(std::in_place, be, kimenet);
  if (elemzo->OlvasasiHiba()) return std::nullopt;
  kimenet << '\n' << Itelet(elemzo->FuggOrzo());
  Eredmeny(kFwKimenet) = std::move(kimenet).str();
  return elemzo;
}

}  // namespace

extern "C" {

int fw_kimenet(char const* bemenet, int n) { return Olvas(bemenet, n) ? 0 : 2; }

int fw_elemez(char const* bemenet, int n, int angol) {
  std::optional<Elemzo> const olvasott = Olvas(bemenet, n);
  if (!olvasott) return 2;
  Elemzo const& elemzo = *olvasott;
  std::ostringstream json;
  std::ostringstream szoveg;
  JsonIro jsonIro(json, std::nullopt);
  SzovegIro szovegIro(szoveg, angol ? Nyelv::kAngol : Nyelv::kMagyar,
                      std::nullopt);
  Ketfele mindketto(jsonIro, szovegIro);
  JelentesKeszit(elemzo, false, mindketto);
  Eredmeny(kFwJson) = std::move(json).str();
  Eredmeny(kFwSzoveg) = std::move(szoveg).str();
  return 0;
}

char const* fw_eredmeny(int melyik) { return Eredmeny(melyik).data(); }

int fw_eredmeny_hossz(int melyik) {
  return static_cast<int>(Eredmeny(melyik).size());
}
}
