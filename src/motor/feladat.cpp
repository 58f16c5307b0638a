#include "feladat.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

template <typename Lista>
std::vector<int> Masolat(Lista const& t) {
  return std::vector<int>(t.begin(), t.end());
}

}  // namespace

// Attribute names to dense ids, by views into the problem's own strings:
// the names are not copied again.
class Feladat::NevSzotar {
 public:
  // The id of `nev`; a new name gets the next one.
  int Azonosito(std::string_view nev) {
    if (nevek_.size() * 2 >= index_.size())
      Novel(std::max<std::size_t>(16, index_.size() * 2));
    Kulcs const k = KulcsA(nev);
    bool const rovid = (k.kulcs & ~kHosszuKulcs) != 0;
    std::size_t const maszk = index_.size() - 1;
    for (std::size_t i = k.hash & maszk;; i = (i + 1) & maszk) {
      Rekesz const& r = index_[i];
      if (r.id < 0) {
        index_[i] = {k.kulcs, static_cast<int>(nevek_.size())};
        nevek_.push_back(nev);
        return index_[i].id;
      }
      if (r.kulcs == k.kulcs && (rovid || nevek_[Ix(r.id)] == nev)) return r.id;
    }
  }

  // Makes room for `n` names at once: growing step by step would place
  // every name again at each doubling, each a miss in a large table.
  void Foglal(std::size_t n) {
    std::size_t meret = 16;
    while (meret <= n * 2) meret *= 2;
    if (meret > index_.size()) Novel(meret);
  }

  std::size_t Meret() const { return nevek_.size(); }
  std::string_view Nev(std::size_t id) const { return nevek_[id]; }

 private:
  // A short name's slot holds its packed bytes, which decide equality
  // without a look at the name; a long name's holds its hash with the top
  // byte clear (a packed name's is never clear), to be confirmed.
  struct Rekesz {
    std::uint64_t kulcs;
    int id;  // -1: a free slot
  };
  static constexpr std::uint64_t kHosszuKulcs = ~std::uint64_t{0} >> 8;

  struct Kulcs {
    std::size_t hash;  // places the slot
    std::uint64_t kulcs;
  };
  static Kulcs KulcsA(std::string_view nev) {
    std::uint64_t const rovid = RovidKulcs(nev);
    if (rovid != 0) return {static_cast<std::size_t>(Kever(rovid)), rovid};
    std::size_t const hash = NevHash(nev);
    return {hash, hash & kHosszuKulcs};
  }

  void Novel(std::size_t meret) {
    std::vector<Rekesz>(meret, Rekesz{0, -1}).swap(index_);
    std::size_t const maszk = index_.size() - 1;
    for (std::size_t id = 0; id < nevek_.size(); ++id) {
      Kulcs const k = KulcsA(nevek_[id]);
      std::size_t i = k.hash & maszk;
      while (index_[i].id >= 0) i = (i + 1) & maszk;
      index_[i] = {k.kulcs, static_cast<int>(id)};
    }
  }

  std::vector<std::string_view> nevek_;
  std::vector<Rekesz> index_;  // open addressing
};

Feladat::Feladat(std::vector<Halmaz> const& felbontas,
                 FuggosegiHalmaz const& fuggosegek,
                 std::vector<int> const* komponensSorok,
                 std::vector<int> const* fuggosegSorok,
                 std::vector<std::string> const* sorrend)
    : nevek_(std::make_unique<NevSzotar>()),
      fuggosegek_(fuggosegek),
      komponensSorok_(komponensSorok),
      fuggosegSorok_(fuggosegSorok) {
  // At least as many names as the larger of the two counts.
  std::size_t komponensNevDb = 0;
  for (Halmaz const& r : felbontas) komponensNevDb += Ix(r.Elemszam());
  nevek_->Foglal(std::max(komponensNevDb, Ix(fuggosegek.Nevek().Elemszam())));
  if (sorrend != nullptr) Elore(felbontas, fuggosegek, *sorrend);
  komponensek_.Foglal(felbontas.size(), komponensNevDb);
  for (Halmaz const& r : felbontas) {
    for (std::string const& nev : r.Nevek())
      komponensek_.Hozzaad(nevek_->Azonosito(nev));
    komponensek_.Lezar();
  }
  // The set's own ids become this problem's on first sight, so that the
  // ids keep the order in which the names first appear.
  Halmaz const& nevek = fuggosegek.Nevek();
  sajat_.assign(Ix(nevek.Elemszam()), -1);
  auto const oldal = [&](FuggosegiHalmaz::Azonositok idk) {
    for (int id : idk) {
      int& a = sajat_[Ix(id)];
      if (a < 0) a = nevek_->Azonosito(nevek.Nevek()[Ix(id)]);
    }
  };
  for (int d = 0; d < fuggosegek.Elemszam(); ++d) {
    oldal(fuggosegek.Bal(d));
    oldal(fuggosegek.Jobb(d));
  }
  nevDb_ = static_cast<int>(nevek_->Meret());
}

void Feladat::Elore(std::vector<Halmaz> const& felbontas,
                    FuggosegiHalmaz const& fuggosegek,
                    std::vector<std::string> const& sorrend) {
  // The problem's own bytes of each name it holds: the dictionary keeps
  // views, and the order's strings need not outlive the problem. Only the
  // elements' sides count, not every name the set was given.
  std::unordered_set<std::string_view> van;
  for (Halmaz const& r : felbontas)
    for (std::string const& nev : r.Nevek()) van.insert(nev);
  std::vector<std::string> const& nevek = fuggosegek.Nevek().Nevek();
  for (int d = 0; d < fuggosegek.Elemszam(); ++d) {
    for (int id : fuggosegek.Bal(d)) van.insert(nevek[Ix(id)]);
    for (int id : fuggosegek.Jobb(d)) van.insert(nevek[Ix(id)]);
  }
  for (std::string const& nev : sorrend) {
    auto const hol = van.find(nev);
    if (hol != van.end()) nevek_->Azonosito(*hol);
  }
}

Feladat::Feladat(Feladat const& alap,
                 std::vector<std::vector<int>> const& komponensek)
    : nevek_(std::make_unique<NevSzotar>()),
      nevDb_(alap.nevDb_),
      fuggosegek_(alap.fuggosegek_),
      sajat_(alap.sajat_),
      komponensSorok_(nullptr),
      fuggosegSorok_(alap.fuggosegSorok_) {
  nevek_->Foglal(Ix(nevDb_));
  for (int id = 0; id < nevDb_; ++id) nevek_->Azonosito(alap.Nev(id));
  std::size_t nevDb = 0;
  for (std::vector<int> const& r : komponensek) nevDb += r.size();
  komponensek_.Foglal(komponensek.size(), nevDb);
  for (std::vector<int> const& r : komponensek) {
    for (int a : r) komponensek_.Hozzaad(a);
    komponensek_.Lezar();
  }
}

Feladat::~Feladat() = default;

std::string_view Feladat::Nev(int id) const { return nevek_->Nev(Ix(id)); }

std::vector<int> Feladat::KomponensMasolat(int r) const {
  return Masolat(Komponens(r));
}

int Feladat::KomponensSor(int r) const {
  return komponensSorok_ != nullptr ? (*komponensSorok_)[Ix(r)] : 0;
}

std::vector<int> Feladat::BalMasolat(int d) const { return Masolat(Bal(d)); }

std::vector<int> Feladat::JobbMasolat(int d) const { return Masolat(Jobb(d)); }

int Feladat::FuggosegSor(int d) const {
  return fuggosegSorok_ != nullptr ? (*fuggosegSorok_)[Ix(d)] : 0;
}

std::size_t Feladat::OldalakMerete() const {
  std::size_t db = 0;
  for (int d = 0; d < FuggosegDb(); ++d)
    db += fuggosegek_.Bal(d).size() + fuggosegek_.Jobb(d).size();
  return db;
}

bool Feladat::Trivialis(int d) const {
  std::vector<int> bal = BalMasolat(d);
  std::sort(bal.begin(), bal.end());
  for (int y : Jobb(d))
    if (!std::binary_search(bal.begin(), bal.end(), y)) return false;
  return true;
}
