/*
 * Turns an exercise's data into a quiz question: the number of keys, which sets are keys, the
 * highest normal form and, if there is a decomposition, two yes/no parts about it. KvizKerdes puts
 * the parts together in that order. Halmazok supplies the sets to choose from and derives the
 * wrong ones from the keys; its subset tests and binary searches need sorted ids, so each key
 * passes through Rendezve first.
 */
#include "kvizblokk.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "megjelenites.h"
#include "szerkeszto.h"

namespace {

constexpr Szo kKulcsDb{"Hány kulcsa van R-nek?",
                       "How many candidate keys does R have?"};
constexpr Szo kMelyikKulcs{"Melyik halmazok kulcsok?",
                           "Which of these sets are candidate keys?"};
constexpr Szo kNormalforma{"Legfeljebb melyik normálformában van R?",
                           "What is the highest normal form R is in?"};
constexpr Szo kVesztesegmentes{"Veszteségmentes-e a felbontás?",
                               "Is the decomposition lossless?"};
constexpr Szo kFuggosegorzo{"Függőségőrző-e?", "Is it dependency-preserving?"};
constexpr Szo kIgen{"igen", "yes"};
constexpr Szo kNem{"nem", "no"};
constexpr Szo kNormalformak[] = {
    {"1NF", "1NF"}, {"2NF", "2NF"}, {"3NF", "3NF"}, {"BCNF", "BCNF"}};
// Runs parallel to kNormalformak: entry i there is the label of entry i here, so the two must be
// changed together.
constexpr NormalForma kFormak[] = {NormalForma::k1NF, NormalForma::k2NF,
                                   NormalForma::k3NF, NormalForma::kBCNF};

using Ids = std::vector<int>;

// The sort has to come first because std::unique drops only adjacent repeats: {2, 0, 2} becomes
// {0, 2}.
Ids Rendezve(Ids ids) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

// Both sorted.
bool Resze(Ids const& kicsi, Ids const& nagy) {
  return std::includes(nagy.begin(), nagy.end(), kicsi.begin(), kicsi.end());
}

// A set is a superkey when it contains some key whole. If ∅ is a key, every set qualifies.
bool Szuperkulcs(Ids const& h, std::vector<Ids> const& kulcsok) {
  return std::any_of(kulcsok.begin(), kulcsok.end(),
                     [&h](Ids const& k) { return Resze(k, h); });
}

// A key with the first name it lacks: a superkey, and not a key, as it
// holds one properly.
void NemMinimalis(std::vector<Ids> const& kulcsok, int nevDb,
                  std::vector<Ids>& ki) {
  for (Ids const& k : kulcsok)
    for (int id = 0; id < nevDb; ++id)
      if (!std::binary_search(k.begin(), k.end(), id)) {
        // Inserting at the lower bound keeps the set sorted: with four names, key {0, 2} lacks 1
        // first and gives {0, 1, 2}. One such set is enough; nothing is added when no key lacks a
        // name.
        Ids h = k;
        h.insert(std::lower_bound(h.begin(), h.end(), id), id);
        ki.push_back(h);
        return;
      }
}

// Up to two sets that hold no key: a key without its last name, then a
// single name; ∅ only where nothing else is found.
void NemSzuperkulcsok(std::vector<Ids> const& kulcsok, int nevDb,
                      std::vector<Ids>& ki) {
  std::vector<Ids> jeloltek;
  // A key of one name is passed over, since cutting its last name would put ∅ ahead of the single
  // names.
  for (Ids const& k : kulcsok)
    if (k.size() > 1) jeloltek.emplace_back(k.begin(), k.end() - 1);
  for (int id = 0; id < nevDb; ++id) jeloltek.push_back({id});
  jeloltek.emplace_back();
  std::size_t talalt = 0;
  for (Ids const& h : jeloltek) {
    // With three names and the key {0, 1} the candidates are {0}, {0}, {1}, {2}, ∅: the first {0}
    // is taken, the second is a repeat, {1} is taken, and the loop ends at {2}.
    if (talalt == 2 || (h.empty() && talalt > 0)) return;
    if (Szuperkulcs(h, kulcsok) ||
        std::find(ki.begin(), ki.end(), h) != ki.end())
      continue;
    ki.push_back(h);
    ++talalt;
  }
}

std::string HalmazSzoveg(Ids const& h, std::vector<std::string> const& nevek) {
  if (h.empty()) return "∅";
  std::string ki = "{";
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i > 0) ki += ", ";
    ki += Megjelenites(nevek[static_cast<std::size_t>(h[i])]);
  }
  return ki + "}";
}

bool Elobb(Ids const& a, Ids const& b) {
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// The keys offered (the first kKvizKulcsDb) and the sets that are not.
std::vector<std::pair<Ids, bool>> Halmazok(KvizAdat const& a) {
  std::vector<Ids> kulcsok;
  for (Ids const& k : a.kulcsok) kulcsok.push_back(Rendezve(k));
  int const nevDb = static_cast<int>(a.nevek.size());
  std::vector<Ids> nemKulcsok;
  // Both calls get all the keys, not just those offered below, so a key beyond kKvizKulcsDb is not
  // picked as a set that holds no key.
  NemMinimalis(kulcsok, nevDb, nemKulcsok);
  NemSzuperkulcsok(kulcsok, nevDb, nemKulcsok);
  std::vector<std::pair<Ids, bool>> ki;
  for (std::size_t i = 0; i < kulcsok.size() && i < kKvizKulcsDb; ++i)
    ki.emplace_back(kulcsok[i], true);
  for (Ids& h : nemKulcsok) ki.emplace_back(std::move(h), false);
  // Sorting by size and then by ids mixes right and wrong sets, so a choice's place does not give
  // away its answer.
  std::sort(ki.begin(), ki.end(), [](auto const& x, auto const& y) {
    return Elobb(x.first, y.first);
  });
  return ki;
}

ClozeResz KulcsValasztas(KvizAdat const& a, Nyelv nyelv) {
  ClozeResz r;
  r.kerdes = std::string(kMelyikKulcs(nyelv));
  r.fajta = ClozeResz::Fajta::kTobbet;
  for (auto const& [h, kulcs] : Halmazok(a))
    r.valasztasok.push_back({HalmazSzoveg(h, a.nevek), kulcs});
  return r;
}

ClozeResz NormalformaResz(NormalForma nf, Nyelv nyelv) {
  ClozeResz r;
  r.kerdes = std::string(kNormalforma(nyelv));
  for (std::size_t i = 0; i < std::size(kFormak); ++i)
    r.valasztasok.push_back(
        {std::string(kNormalformak[i](nyelv)), kFormak[i] == nf});
  return r;
}

ClozeResz IgenNem(Szo const& kerdes, bool igen, Nyelv nyelv) {
  ClozeResz r;
  r.kerdes = std::string(kerdes(nyelv));
  r.valasztasok = {{std::string(kIgen(nyelv)), igen},
                   {std::string(kNem(nyelv)), !igen}};
  return r;
}

}  // namespace

MoodleKerdes KvizKerdes(KvizAdat const& adat, Nyelv nyelv) {
  MoodleKerdes k;
  k.nev = adat.nev;
  k.feladat = adat.feladat;
  k.visszajelzes = adat.megoldas;
  ClozeResz db;
  db.kerdes = std::string(kKulcsDb(nyelv));
  db.fajta = ClozeResz::Fajta::kSzam;
  // Counts all the keys, including those that the choice of sets leaves out beyond kKvizKulcsDb.
  db.szam = static_cast<int>(adat.kulcsok.size());
  k.reszek.push_back(db);
  ClozeResz melyik = KulcsValasztas(adat, nyelv);
  // With fewer than two sets there is nothing to choose between: with no names and ∅ as the key, ∅
  // is the only set and the part is dropped.
  if (melyik.valasztasok.size() >= 2) k.reszek.push_back(std::move(melyik));
  k.reszek.push_back(NormalformaResz(adat.normalforma, nyelv));
  if (adat.felbontas) {
    k.reszek.push_back(
        IgenNem(kVesztesegmentes, adat.felbontas->vesztesegmentes, nyelv));
    k.reszek.push_back(
        IgenNem(kFuggosegorzo, adat.felbontas->fuggosegorzo, nyelv));
  }
  return k;
}
