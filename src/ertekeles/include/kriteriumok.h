#ifndef FUGGORZO_KRITERIUMOK_H
#define FUGGORZO_KRITERIUMOK_H

#include <optional>
#include <string_view>
#include <vector>

// The names a grading's criteria, parts and faults go by: in the JSON, in
// a rubric file and in docs/grading.md. They are part of the grader's
// interface: scripts key on them, so a name once given stays.

// The parts of an answer, as the JSON names them: "keys", "cover",
// "closure", "decomposition", "normal_form", "component_form",
// "lossless", "preserving", "lost", "3nf", "bcnf".
enum class ValaszResz {
  kKulcsok,
  kFedes,
  kLezaras,
  kFelbontas,
  kNormalForma,
  kKomponensForma,
  kVesztesegmentes,
  kOrzo,
  kElveszett,
  kHarmadik,
  kBcnf,
};
std::string_view ReszAzonosito(ValaszResz resz);

// The kinds of fault the grader finds (see Hiba for each one's witness).
enum class HibaFajta {
  // A part the rubric asks for is not in the answer.
  kHianyzoResz,
  // keys.found: `halmaz` is a key the answer leaves out; `levezetes`
  // its closure reaching every name.
  kHianyzoKulcs,
  // keys.valid: `halmaz` (listed) is no superkey; `levezetes` its
  // closure, `nevek` the names it misses, `ellenpelda` two rows that
  // agree on its closure and differ on what it misses.
  kNemSzuperkulcs,
  // keys.valid: `halmaz` (listed) is a superkey but not minimal;
  // `kulcs` a key inside it, `levezetes` that key's closure.
  kNemMinimalis,
  // cover.equivalent: the answer's dependency `bal` -> `jobb` does not
  // follow from F: `levezetes` X⁺ under F, `ellenpelda` two rows that
  // satisfy F and break it.
  kNemKovetkezik,
  // cover.equivalent: F's dependency `bal` -> `jobb` (position
  // `fuggoseg`) does not follow from the cover: `levezetes` X⁺ under
  // the cover, `ellenpelda` two rows that satisfy the cover and break it.
  kNemFedi,
  // cover.minimal: the cover's dependency (position `fuggoseg` in the
  // answer) follows from the rest: `levezetes` under the rest.
  kRedundans,
  // cover.minimal: name `nev` of the left side of the cover's
  // dependency `fuggoseg` can go: `levezetes` of the reduced left side
  // under the cover reaching the right side.
  kFelesleges,
  // cover.minimal: the cover's dependency `fuggoseg` has several names
  // on its right side.
  kTobbJobb,
  // closure: names of X⁺ the answer leaves out (`nevek`); `levezetes`
  // X⁺ with its steps.
  kHianyzoNevek,
  // closure: names the answer lists that are not in X⁺ (`nevek`);
  // `levezetes` X⁺, `ellenpelda` two rows that agree on X⁺ only.
  kFolosNevek,
  // *.covers: names of the schema in no component (`nevek`).
  kFedetlen,
  // *.lossless: the chase ends with no row all `a` (`osszekapcsolas`).
  kVeszteseges,
  // *.preserving: F's dependency `fuggoseg` (`bal` -> `jobb`) is lost:
  // `z` the final Z, `nevek` Y \ Z, `ellenpelda` its two rows.
  kElvesztett,
  // *.form: component `komponens` is not in the form asked for: `forma`
  // the highest it is in, `sertes` (its ids the exercise's) the
  // dependency that breaks the next one.
  kNemFormaban,
  // A claim (normal_form, component_form, lossless, preserving) that is
  // wrong: `allitott` is what the answer says and `valodi` what holds
  // (for a form, as NormalForma values; for yes/no, 1 and 0), with the
  // proof of what holds: the chase (`osszekapcsolas`), a lost
  // dependency (`fuggoseg`, `z`, `ellenpelda`), or the violation
  // (`sertes`) or the form (a claimed form that is too low: `forma`).
  kRosszAllitas,
  // lost: the listed dependency `bal` -> `jobb` (position `fuggoseg` in
  // the answer's list) is kept: `z` the final Z holds its right side.
  kNemVesz,
  // lost: the listed dependency does not follow from F at all.
  kNemFuggoseg,
  // lost: F's lost dependency `fuggoseg` follows neither from what is
  // kept nor from the list: `z`, `nevek` (Y \ Z), `ellenpelda`.
  kKihagyottVesztes,
  // component_form: the answer names a relation (`szoveg`) that the
  // decomposition it speaks of does not have.
  kIsmeretlenRelacio,
  // The question could not be decided within the budget: no
  // judgement (`kihagyas` names the piece and the budget).
  kNemSzamolt,
};

// The fault's name: "missing_part", "missing_key", "not_superkey", ...
std::string_view HibaAzonosito(HibaFajta fajta);

// Every criterion the grader judges, in the order it lists them: its id
// ("keys.found", ...) and its part.
struct KriteriumLeiras {
  std::string_view id;
  ValaszResz resz;
};
std::vector<KriteriumLeiras> const& Kriteriumok();

// By name, for a rubric file: nullopt when there is none by it.
std::optional<ValaszResz> ReszNevbol(std::string_view nev);
std::optional<HibaFajta> HibaNevbol(std::string_view nev);

#endif  // FUGGORZO_KRITERIUMOK_H
