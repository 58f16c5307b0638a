/*
 * Decides for each run of letters whether it is one name or several single-letter names. AbOlvas
 * makes one Olvaso for all the runs: its constructor works out the convention the runs share and
 * collects the list items, and Mind then reads the runs in two rounds. Relation runs are judged
 * against the names from lists, dependency runs against those and the names the relations gave, so
 * the rounds can't be swapped. The convention is a fallback for runs these names leave open, and
 * also a second opinion that marks a reading as ambiguous. Egysegek supplies the possible split
 * throughout.
 */
#include "abolvaso.h"

#include <algorithm>
#include <cstddef>
#include <set>

#include "jelek.h"
#include "utf8.h"

namespace {

using Nevek = std::set<std::string>;

// What a run's letters say about it: whether they mix capitals and small
// letters (Name), join letters with '_' or '-' (neptun_kód), are all
// capitals, or all small letters.
struct Betuk {
  bool nagy = false;
  bool kicsi = false;
  bool kotott = false;
  int betuDb = 0;
};

Betuk BetukOf(std::string const& futam) {
  Betuk b;
  bool betuUtan = false;
  bool kotojelUtan = false;
  for (std::size_t i = 0; i < futam.size();) {
    Utf8Karakter const k = Utf8Olvas(futam, i);
    i += k.hossz;
    bool const betu = Betu(k.kod);
    if (betu) {
      ++b.betuDb;
      b.nagy = b.nagy || Eset(k.kod) > 0;
      b.kicsi = b.kicsi || Eset(k.kod) < 0;
      b.kotott = b.kotott || kotojelUtan;
    }
    // A joiner counts only directly between two letters: in a__b the second '_' follows no letter
    // and clears the flag, so b is not seen as joined.
    kotojelUtan = betuUtan && (k.kod == '_' || k.kod == '-');
    betuUtan = betu;
  }
  return b;
}

bool Lista(FutamSzerep sz) {
  return sz == FutamSzerep::kRelacioLista || sz == FutamSzerep::kFuggosegLista;
}

bool MindIsmert(std::vector<std::string> const& e, Nevek const& ismert) {
  return std::all_of(e.begin(), e.end(),
                     [&](std::string const& n) { return ismert.count(n); });
}

bool Valamelyik(std::vector<std::string> const& e, Nevek const& ismert) {
  return std::any_of(e.begin(), e.end(),
                     [&](std::string const& n) { return ismert.count(n); });
}

// The textbook convention over every run: letter by letter, or not.
struct Szokas {
  bool betunkent = false;
  bool gyenge = false;  // with no relation stated, the reading is weak
};

Szokas SzokasOf(std::vector<FutamIras> const& futamok) {
  bool bonthato = true;
  bool vegyes = false;
  bool egyBetu = false;
  bool nagy = true;
  bool rovid = true;        // every run of several small letters is short
  bool kicsiFutam = false;  // a run of several letters, all small
  bool nagyBetu = false;
  Nevek onallo;
  for (FutamIras const& f : futamok) {
    std::vector<std::string> const e = Egysegek(f.szoveg);
    Betuk const b = BetukOf(f.szoveg);
    bonthato = bonthato && !e.empty();
    vegyes = vegyes || (b.nagy && b.kicsi) || b.kotott;
    nagy = nagy && !b.kicsi && b.nagy;
    if (e.size() == 1) {
      egyBetu = true;
      onallo.insert(f.szoveg);
    }
    // Three letters still count as short (abc), four do not (abcd), so a longer lowercase run is
    // taken for a word without doubt.
    if (e.size() > 1 && b.betuDb > 3) rovid = false;
    kicsiFutam = kicsiFutam || (e.size() > 1 && b.kicsi && !b.nagy);
    nagyBetu = nagyBetu || b.nagy;
  }
  // A word in small letters beside capitals (email beside SID) is a word:
  // the letter convention writes its letters in one case.
  vegyes = vegyes || (kicsiFutam && nagyBetu);
  Szokas sz;
  // Runs ab and c split, because c stands alone; ab and cd have neither a single letter nor
  // capitals throughout, so they stay whole and the reading is weak.
  sz.betunkent = bonthato && !vegyes && (egyBetu || nagy);
  if (!sz.betunkent) {
    sz.gyenge = bonthato && !vegyes && rovid;
    return sz;
  }
  // A split is firm only if each of its letters also occurs as a run by itself. With A, C and AB,
  // B never does, so the reading is weak; adding a run B makes it firm.
  for (FutamIras const& f : futamok) {
    std::vector<std::string> const e = Egysegek(f.szoveg);
    if (e.size() > 1 && !MindIsmert(e, onallo)) sz.gyenge = true;
  }
  return sz;
}

class Olvaso {
 public:
  // Keeps a reference to the runs, so they must outlive this object. vanRelacio_ has to be
  // complete before the first Olvas, which chooses its branch by it.
  explicit Olvaso(std::vector<FutamIras> const& futamok)
      : futamok_(futamok), szokas_(SzokasOf(futamok)) {
    for (FutamIras const& f : futamok) {
      if (Lista(f.szerep)) listaban_.insert(f.szoveg);
      vanRelacio_ = vanRelacio_ || f.szerep == FutamSzerep::kRelacio ||
                    f.szerep == FutamSzerep::kRelacioLista;
    }
  }

  AbDontes Mind() {
    d_.nevek.resize(futamok_.size());
    relacioban_ = listaban_;
    // The relations first: their names settle the dependencies' runs.
    for (std::size_t i = 0; i < futamok_.size(); ++i)
      if (futamok_[i].szerep != FutamSzerep::kFuggoseg) Olvas(i, listaban_);
    // Names are added only after all these runs are read, so the order of the relations can't
    // change how they are read.
    for (std::size_t i = 0; i < futamok_.size(); ++i)
      if (futamok_[i].szerep != FutamSzerep::kFuggoseg)
        relacioban_.insert(d_.nevek[i].begin(), d_.nevek[i].end());
    for (std::size_t i = 0; i < futamok_.size(); ++i)
      if (futamok_[i].szerep == FutamSzerep::kFuggoseg) Olvas(i, relacioban_);
    Osszegez();
    return d_;
  }

 private:
  // Tests run from strongest evidence to weakest: list item or unsplittable run, whole run known,
  // all its letters known, some known, then the convention.
  void Olvas(std::size_t i, Nevek const& ismert) {
    FutamIras const& f = futamok_[i];
    std::vector<std::string> const e = Egysegek(f.szoveg);
    bool const tobb = e.size() > 1;
    bool bont = false;
    if (Lista(f.szerep) || !tobb) {
      bont = false;
    } else if (ismert.count(f.szoveg)) {
      if (MindIsmert(e, ismert)) Ketes(f, false);  // R(A, B, AB)
    } else if (MindIsmert(e, ismert)) {
      bont = true;
    } else if (f.szerep == FutamSzerep::kFuggoseg && vanRelacio_) {
      // A run that reads as a word (Name, neptun-kód) is one name.
      Betuk const b = BetukOf(f.szoveg);
      // One known letter is enough: with R = ABC, the run AD splits and D becomes a new name.
      bont = Valamelyik(e, ismert) && !b.kotott && !(b.nagy && b.kicsi);
      if (bont != szokas_.betunkent) Ketes(f, bont);
    } else {
      bont = szokas_.betunkent;
      if (szokas_.gyenge && !vanRelacio_) Ketes(f, bont);
    }
    d_.nevek[i] = bont ? e : std::vector<std::string>{f.szoveg};
    // Runs of a single unit have no second reading, so they set neither flag; if all are such,
    // d_.ab keeps its initial value.
    if (tobb && !Lista(f.szerep)) (bont ? bontott_ : egyben_) = true;
    if (tobb && Lista(f.szerep)) egyben_ = true;
  }

  // Records the text and choice of the first ambiguous run in reading order, where relations
  // precede dependencies, so its line need not be the lowest.
  void Ketes(FutamIras const& f, bool bontva) {
    if (!d_.ketes) {
      d_.ketesFutam = f.szoveg;
      d_.ketesBontva = bontva;
    }
    d_.ketes = true;
    d_.ketesSorok.push_back(f.sor);
  }

  void Osszegez() {
    std::vector<int>& s = d_.ketesSorok;
    std::sort(s.begin(), s.end());
    s.erase(std::unique(s.begin(), s.end()), s.end());
    if (bontott_ && egyben_)
      d_.ab = AbOlvasat::kVegyes;
    else if (bontott_)
      d_.ab = AbOlvasat::kBetunkent;
    else if (egyben_)
      d_.ab = AbOlvasat::kEgyben;
  }

  std::vector<FutamIras> const& futamok_;
  Szokas const szokas_;
  Nevek listaban_;
  Nevek relacioban_;
  bool vanRelacio_ = false;
  bool bontott_ = false;
  bool egyben_ = false;
  AbDontes d_;
};

}  // namespace

std::vector<std::string> Egysegek(std::string const& futam) {
  std::vector<std::string> egysegek;
  for (std::size_t i = 0; i < futam.size();) {
    Utf8Karakter const k = Utf8Olvas(futam, i);
    // A combining mark stays with the letter before it, as do digits and primes; only at the very
    // start can it open a unit.
    if (Betu(k.kod) && !(Kombinalo(k.kod) && !egysegek.empty()))
      egysegek.emplace_back();
    else if (egysegek.empty())
      return {};
    egysegek.back() += futam.substr(i, k.hossz);
    i += k.hossz;
  }
  return egysegek;
}

AbDontes AbOlvas(std::vector<FutamIras> const& futamok) {
  return Olvaso(futamok).Mind();
}
