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

// Reads the input, echoing it into `kimenet` as the output file begins.
std::optional<Elemzo> Olvas(char const* bemenet, int n,
                            std::ostringstream& kimenet) {
  for (std::string& e : eredmenyek) e.clear();
  std::istringstream be(std::string(bemenet, static_cast<std::size_t>(n)));
  std::optional<Elemzo> elemzo(std::in_place, be, kimenet);
  if (elemzo->OlvasasiHiba()) return std::nullopt;
  return elemzo;
}

// The rest of the output file: a line end and the verdict, no final line
// end.
void Kimenet(std::ostringstream& kimenet, bool orzo) {
  kimenet << '\n' << Itelet(orzo);
  Eredmeny(kFwKimenet) = std::move(kimenet).str();
}

}  // namespace

extern "C" {

int fw_kimenet(char const* bemenet, int n) {
  std::ostringstream kimenet;
  std::optional<Elemzo> const elemzo = Olvas(bemenet, n, kimenet);
  if (!elemzo) return 2;
  Kimenet(kimenet, elemzo->FuggOrzo());
  return 0;
}

int fw_elemez(char const* bemenet, int n, int angol) {
  std::ostringstream kimenet;
  std::optional<Elemzo> const elemzo = Olvas(bemenet, n, kimenet);
  if (!elemzo) return 2;
  std::ostringstream json;
  std::ostringstream szoveg;
  JsonIro jsonIro(json, std::nullopt);
  SzovegIro szovegIro(szoveg, angol ? Nyelv::kAngol : Nyelv::kMagyar,
                      std::nullopt);
  Ketfele mindketto(jsonIro, szovegIro);
  // The report's verdict is the one the output file ends with.
  Kimenet(kimenet, JelentesKeszit(*elemzo, false, mindketto).megorzott);
  Eredmeny(kFwJson) = std::move(json).str();
  Eredmeny(kFwSzoveg) = std::move(szoveg).str();
  return 0;
}

char const* fw_eredmeny(int melyik) { return Eredmeny(melyik).data(); }

int fw_eredmeny_hossz(int melyik) {
  return static_cast<int>(Eredmeny(melyik).size());
}
}
