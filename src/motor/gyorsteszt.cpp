#include "gyorsteszt.h"

#include <algorithm>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

GyorsTeszt::GyorsTeszt(TesztReszek const& r, OrzesHangolas const& h,
                       std::size_t hely)
    : r_(r),
      z_(Ix(r.feladat.NevDb()), r.graf, r.komponensek),
      hangolas_(h),
      hely_(hely),
      sorbanJel_(r.komponensek.Darab(), 0),
      tar_(std::make_unique<ZartTar>(Ix(r.feladat.NevDb()), hely)) {}

void GyorsTeszt::KomponensHozzaad(Futam nevek) {
  z_.KomponensFelvesz(nevek);
  sorbanJel_.push_back(0);
  Elfelejt();
}

// Besides the names put into Z, Z holds every name of a component that the
// closure of nothing holds.
bool GyorsTeszt::ZbenVan(int a) const {
  return z_.Bent(a) || (r_.graf.UresZarasban(a) && !r_.komponensek.Sehol(a));
}

bool GyorsTeszt::Megorzi(int d) {
  if (tarRegi_) {
    tar_ = std::make_unique<ZartTar>(Ix(r_.feladat.NevDb()), hely_);
    tarRegi_ = false;
  }
  ZAllapot& z = z_;
  z.Uj();
  zLista_.clear();
  Oldal const bal = r_.feladat.Bal(d);
  for (int a : bal) {
    z.Betesz(a);
    zLista_.push_back(a);
  }
  z.YNullaz();
  for (int y : r_.feladat.Jobb(d)) {
    if (ZbenVan(y)) continue;
    // Z only gains names of components.
    if (r_.komponensek.Sehol(y)) return false;
    z.YJelol(y);
  }
  if (z.YHianyDb() == 0) return true;
  sor_.clear();
  sorEleje_ = 0;
  // Components that meet Z only in the closure of nothing add nothing, so
  // the components of the left side are the only start.
  for (int a : bal)
    r_.komponensek.Tartalmazok(a, [&](int k, int hely) {
      z.Reszbe(k, hely);
      Sorba(k);
    });
  ZKezd();
  std::size_t latogatas = 0;
  int utolso = -1;
  while (sorEleje_ < sor_.size() && zUgras_ < 0) {
    if (z.YHianyDb() == 0 && !zTeljesit_) {
      if (!ZTeljesitse(latogatas)) return true;
      // The visit that found the last of the right side may have stopped
      // its closure there; seen again, it adds the rest.
      Sorba(utolso);
    }
    int const k = utolso = sor_[sorEleje_++];
    sorbanJel_[Ix(k)] = 0;
    Latogat(k);
    ++latogatas;
  }
  return ZVege(d, latogatas);
}

void GyorsTeszt::Sorba(int r) {
  if (sorbanJel_[Ix(r)] == z_.Kor()) return;
  sorbanJel_[Ix(r)] = z_.Kor();
  sor_.push_back(r);
}

// Adds to Z the names of component r that the closure of Z ∩ r holds.
void GyorsTeszt::Latogat(int r) {
  if (r_.hozzajarulasok.Gyorsitott(r)) {
    LatogatGyorsitva(r);
    return;
  }
  std::vector<int>& kezdo = r_.zaras.Kezdok();
  kezdo.clear();
  celok_.clear();
  for (int a : r_.komponensek[Ix(r)]) {
    if (r_.graf.UresZarasban(a)) continue;  // in Z already
    if (!z_.Bent(a))
      celok_.push_back(a);
    else
      kezdo.push_back(r_.graf.Csoport(a));
  }
  if (celok_.empty() || kezdo.empty()) return;
  YHiany const y = z_.Hiany();
  r_.zaras.Zar(celok_, zTeljesit_ ? nullptr : &y);
  for (int t : celok_)
    if (r_.zaras.Elerte(t)) ZbeTesz(t, r);
}

// Latogat through the cache of contributions. Kept out of line: the plain
// visit inlined into the test is what the inputs without a cache need.
__attribute__((noinline)) void GyorsTeszt::LatogatGyorsitva(int r) {
  Futam const nevek = r_.komponensek[Ix(r)];
  std::uint64_t const bent = z_.ReszBent(r);
  YHiany const y = z_.Hiany();
  std::uint64_t const uj =
      r_.hozzajarulasok.Hozzajarulas(r, bent, zTeljesit_ ? nullptr : &y) &
      ~bent;
  for (std::size_t i = 0; i < nevek.size(); ++i)
    if ((uj >> i) & 1U) ZbeTesz(nevek[i], r);
}

void GyorsTeszt::ZbeTesz(int a, int aktualis) {
  ZAllapot& z = z_;
  z.Betesz(a);
  zLista_.push_back(a);
  if (z.YHianyzik(a)) z.YMegvan();
  if (zKeres_ && zUgras_ < 0) ZEmlek(a);
  // The component that added `a` gains nothing by seeing it again.
  r_.komponensek.Tartalmazok(a, [&](int k, int hely) {
    z.Reszbe(k, hely);
    if (k != aktualis) Sorba(k);
  });
}

// Z's fixpoint is the closure of X under the dependencies that the
// components keep: Z's of earlier tests serve as ZartTar closed sets over
// the names put into Z (the closure of nothing, in every Z, is left out of
// both).
void GyorsTeszt::ZKezd() {
  tar_->UjZaras();
  zUgras_ = -1;
  zTeljesit_ = zKeres_ = false;
  zKezdoDb_ = zLista_.size();
  if (tar_->Ures()) return;
  zKeres_ = true;
  for (std::size_t i = 0; i < zKezdoDb_ && zUgras_ < 0; ++i) ZEmlek(zLista_[i]);
}

void GyorsTeszt::ZEmlek(int a) {
  tar_->Elert(a, [this](int k) {
    if (!tar_->Tartalmazza(k, zLista_.data(), zLista_.data() + zLista_.size()))
      return false;
    zUgras_ = k;
    return true;
  });
}

// Whether a test that found its right side goes on to the fixpoint, to
// keep it; as for closures (see Zaras), counted in visits.
bool GyorsTeszt::ZTeljesitse(std::size_t latogatas) {
  zTeljesit_ = tar_->Folytassa(latogatas, hangolas_.zTeljesitLatogatas,
                               zLista_.size(), hangolas_.kenyszerProba);
  return zTeljesit_;
}

// The verdict of a test that reached its fixpoint, or found it to be a
// kept one; either is kept for later tests when it took many visits.
bool GyorsTeszt::ZVege(int d, std::size_t latogatas) {
  ZAllapot const& z = z_;
  int const k = zUgras_;
  if (k >= 0) {
    tar_->Talalt();
    ZMegjegyez(latogatas, k);
    // Every name still missing must be in the kept fixpoint.
    Oldal const jobb = r_.feladat.Jobb(d);
    return std::all_of(jobb.begin(), jobb.end(), [&](int y) {
      return !z.YHianyzik(y) || z.Bent(y) || tar_->Eleme(k, y);
    });
  }
  // A last visit that found the right side may have stopped early: only
  // a Z that went on past that, or never found it, is a whole fixpoint.
  if (zTeljesit_ || z.YHianyDb() > 0) ZMegjegyez(latogatas, -1);
  return z.YHianyDb() == 0;
}

void GyorsTeszt::ZMegjegyez(std::size_t latogatas, int k) {
  if (latogatas >= hangolas_.zEmlekLatogatas)
    tar_->Megjegyez(zLista_, zKezdoDb_, k);
}
