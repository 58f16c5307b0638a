#include "orzes.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "gyorsteszt.h"
#include "hozzajarulasok.h"
#include "komponensek.h"
#include "lepesek.h"
#include "zallapot.h"
#include "zaras.h"
#include "zarasgraf.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// The parts built on first need, each over the ones before it.
struct OrzesGepezet {
  OrzesGepezet(Feladat const& f, Komponensek const& k, OrzesHangolas const& h)
      : hely(Hely(f)),
        graf(ZarasGraf::Csoportokkal(f)),
        zaras(graf, h, hely),
        hozzajarulasok(k, graf, zaras),
        gyors(Reszek(f, k), h, hely) {}

  TesztReszek Reszek(Feladat const& f, Komponensek const& k) {
    return {f, k, graf, zaras, hozzajarulasok};
  }

  // The sweeps, which only the report asks for.
  Lepesek& Sopro(Feladat const& f, Komponensek const& k) {
    if (!lepesek) lepesek.emplace(Reszek(f, k));
    return *lepesek;
  }

  // Room for kept sets and starts: a few times the dependencies' size.
  static std::size_t Hely(Feladat const& f) {
    return std::size_t{1} << 18 | 4 * f.OldalakMerete();
  }

  std::size_t hely;  // counted once: it walks every dependency
  ZarasGraf graf;
  Zaras zaras;
  Hozzajarulasok hozzajarulasok;
  GyorsTeszt gyors;
  std::optional<Lepesek> lepesek;
};

class OrzesMotor::Belso {
 public:
  Belso(Feladat const& f, OrzesHangolas const& h)
      : f_(f), komponensek_(f), hangolas_(h) {}

  // Most dependencies of a real schema lie inside one component and hold
  // at once; the rest need the machinery, which is built only for them.
  bool MindMegorzi() {
    std::vector<int> tobbi;
    for (int d = 0; d < f_.FuggosegDb(); ++d)
      if (!f_.Jobb(d).empty() && ElsoKomponens(d) < 0) tobbi.push_back(d);
    if (tobbi.empty()) return true;
    OrzesGepezet& g = Gepezet();
    return std::all_of(tobbi.begin(), tobbi.end(),
                       [&g](int d) { return g.gyors.Megorzi(d); });
  }

  int ElsoKomponens(int d) const {
    return komponensek_.Elso(f_.Bal(d), f_.Jobb(d));
  }

  bool Megorzi(int d) {
    if (f_.Jobb(d).empty() || ElsoKomponens(d) >= 0) return true;
    return Gepezet().gyors.Megorzi(d);
  }

  bool Levezet(int d, Levezetes* ki) {
    return Gepezet().Sopro(f_, komponensek_).Levezet(d, ki);
  }

  void KomponensHozzaad(std::vector<int> const& nevek) {
    int const r = komponensek_.Hozzaad(nevek);
    if (!gepezet_) return;  // built later, it sees the component then
    gepezet_->gyors.KomponensHozzaad(komponensek_[Ix(r)]);
    if (gepezet_->lepesek)
      gepezet_->lepesek->KomponensHozzaad(komponensek_[Ix(r)]);
  }

  void KomponensHatar(int n) {
    komponensek_.HatartSzab(n);
    if (gepezet_) gepezet_->gyors.Elfelejt();
  }

  int KomponensDb() const { return static_cast<int>(komponensek_.Darab()); }

 private:
  OrzesGepezet& Gepezet() {
    if (!gepezet_) gepezet_.emplace(f_, komponensek_, hangolas_);
    return *gepezet_;
  }

  Feladat const& f_;
  Komponensek komponensek_;
  OrzesHangolas const hangolas_;
  std::optional<OrzesGepezet> gepezet_;
};

OrzesMotor::OrzesMotor(Feladat const& feladat, OrzesHangolas const& h)
    : belso_(std::make_unique<Belso>(feladat, h)) {}

OrzesMotor::~OrzesMotor() = default;

bool OrzesMotor::MindMegorzi() { return belso_->MindMegorzi(); }

int OrzesMotor::KomponensDb() const { return belso_->KomponensDb(); }

int OrzesMotor::ElsoKomponens(int d) const { return belso_->ElsoKomponens(d); }

bool OrzesMotor::Megorzi(int d) { return belso_->Megorzi(d); }

bool OrzesMotor::Levezet(int d, Levezetes* ki) {
  return belso_->Levezet(d, ki);
}

void OrzesMotor::KomponensHozzaad(std::vector<int> const& nevek) {
  belso_->KomponensHozzaad(nevek);
}

void OrzesMotor::KomponensHatar(int n) { belso_->KomponensHatar(n); }
