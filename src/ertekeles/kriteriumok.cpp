/*
 * Ties the parts of an answer, and the faults found in it, to the fixed texts a rubric is written
 * in. Two constant tables pair enumerators with names, and two templates search them in opposite
 * directions, so a name given by one lookup is read back by the other. The criteria are a separate
 * list, each id with the part it belongs to.
 */
#include "kriteriumok.h"

#include <array>
#include <cstddef>
#include <utility>

namespace {

constexpr std::array<std::pair<ValaszResz, std::string_view>, 11> kReszek{{
    {ValaszResz::kKulcsok, "keys"},
    {ValaszResz::kFedes, "cover"},
    {ValaszResz::kLezaras, "closure"},
    {ValaszResz::kFelbontas, "decomposition"},
    {ValaszResz::kNormalForma, "normal_form"},
    {ValaszResz::kKomponensForma, "component_form"},
    {ValaszResz::kVesztesegmentes, "lossless"},
    {ValaszResz::kOrzo, "preserving"},
    {ValaszResz::kElveszett, "lost"},
    {ValaszResz::kHarmadik, "3nf"},
    {ValaszResz::kBcnf, "bcnf"},
}};

// The size is written by hand: a larger one would leave a value-initialized pair at the end, whose
// empty name would match an empty string in HibaNevbol. "lost" names a part too, with no clash,
// since parts have their own table.
constexpr std::array<std::pair<HibaFajta, std::string_view>, 21> kHibak{{
    {HibaFajta::kHianyzoResz, "missing_part"},
    {HibaFajta::kHianyzoKulcs, "missing_key"},
    {HibaFajta::kNemSzuperkulcs, "not_superkey"},
    {HibaFajta::kNemMinimalis, "not_minimal"},
    {HibaFajta::kNemKovetkezik, "not_implied"},
    {HibaFajta::kNemFedi, "not_covered"},
    {HibaFajta::kRedundans, "redundant"},
    {HibaFajta::kFelesleges, "extraneous"},
    {HibaFajta::kTobbJobb, "several_right"},
    {HibaFajta::kHianyzoNevek, "missing_names"},
    {HibaFajta::kFolosNevek, "extra_names"},
    {HibaFajta::kFedetlen, "uncovered"},
    {HibaFajta::kVeszteseges, "lossy"},
    {HibaFajta::kElvesztett, "lost"},
    {HibaFajta::kNemFormaban, "not_in_form"},
    {HibaFajta::kRosszAllitas, "wrong_claim"},
    {HibaFajta::kNemVesz, "kept"},
    {HibaFajta::kNemFuggoseg, "not_a_dependency"},
    {HibaFajta::kKihagyottVesztes, "unlisted_lost"},
    {HibaFajta::kIsmeretlenRelacio, "unknown_relation"},
    {HibaFajta::kNemSzamolt, "not_computed"},
}};

// The view points at a string literal, so it outlives the call; a value not listed gives an empty
// view.
template <typename Tabla, typename Kulcs>
std::string_view Nevet(Tabla const& t, Kulcs k) {
  for (auto const& [kulcs, nev] : t)
    if (kulcs == k) return nev;
  return {};
}

// Kulcs stands first because it can't be deduced from the arguments: callers name it and leave
// Tabla to the compiler. Names match exactly, case included.
template <typename Kulcs, typename Tabla>
std::optional<Kulcs> Kulcsot(Tabla const& t, std::string_view nev) {
  for (auto const& [kulcs, n] : t)
    if (n == nev) return kulcs;
  return std::nullopt;
}

}  // namespace

std::string_view ReszAzonosito(ValaszResz resz) { return Nevet(kReszek, resz); }

std::string_view HibaAzonosito(HibaFajta fajta) { return Nevet(kHibak, fajta); }

std::optional<ValaszResz> ReszNevbol(std::string_view nev) {
  return Kulcsot<ValaszResz>(kReszek, nev);
}

std::optional<HibaFajta> HibaNevbol(std::string_view nev) {
  return Kulcsot<HibaFajta>(kHibak, nev);
}

std::vector<KriteriumLeiras> const& Kriteriumok() {
  // Built on the first call and then kept, so the reference stays good. Ids may hold dots, so none
  // may equal another id plus '.' and a fault's name: the rubric reader would take it as points,
  // not as a deduction.
  static std::vector<KriteriumLeiras> const kriteriumok{
      {"keys.found", ValaszResz::kKulcsok},
      {"keys.valid", ValaszResz::kKulcsok},
      {"cover.equivalent", ValaszResz::kFedes},
      {"cover.minimal", ValaszResz::kFedes},
      {"closure", ValaszResz::kLezaras},
      {"decomposition.covers", ValaszResz::kFelbontas},
      {"decomposition.lossless", ValaszResz::kFelbontas},
      {"decomposition.preserving", ValaszResz::kFelbontas},
      {"decomposition.form", ValaszResz::kFelbontas},
      {"normal_form", ValaszResz::kNormalForma},
      {"component_form", ValaszResz::kKomponensForma},
      {"lossless", ValaszResz::kVesztesegmentes},
      {"preserving", ValaszResz::kOrzo},
      {"lost", ValaszResz::kElveszett},
      {"3nf.covers", ValaszResz::kHarmadik},
      {"3nf.lossless", ValaszResz::kHarmadik},
      {"3nf.preserving", ValaszResz::kHarmadik},
      {"3nf.form", ValaszResz::kHarmadik},
      {"bcnf.covers", ValaszResz::kBcnf},
      {"bcnf.lossless", ValaszResz::kBcnf},
      {"bcnf.form", ValaszResz::kBcnf},
  };
  return kriteriumok;
}
