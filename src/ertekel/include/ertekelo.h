#ifndef FUGGORZO_ERTEKELO_H
#define FUGGORZO_ERTEKELO_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nyelv.h"
#include "pontozas.h"

// One grading run, from the texts to what is written, for the grader's
// program and the page alike: the exercise read (textbook notation or the
// input format), the rubric, the answer, the judgement and the grading
// written in the form asked for. The program reads the files; the page
// hands over what it holds.

// How the exercise is written.
enum class ErtekeloJeloles : std::uint8_t {
  kFajl,      // the input format
  kTankonyv,  // textbook notation (docs/notation.md)
  kAuto,      // textbook notation when a mark of it is there
};

// What the grading is written as.
enum class ErtekeloKimenet : std::uint8_t {
  kSzoveg,
  kMarkdown,
  kLatex,
  kJson,  // the grading's JSON (ertekelesjson.h)
  // What the page shows, as one JSON object: {"score", "max_score" (as
  // the grading's JSON writes them), "full" (full marks), "names" (the
  // exercise's names by id, as the text shows them), "component_names"
  // (the relations the blocks name, by "i"), "blocks" (the grading's
  // document, blokkjson.h), "grading" (the grading's JSON)}.
  kOldal,
};

struct ErtekeloBeallitas {
  ErtekeloKimenet kimenet = ErtekeloKimenet::kSzoveg;
  Nyelv nyelv = Nyelv::kMagyar;
  ErtekeloJeloles jeloles = ErtekeloJeloles::kAuto;
};

// The exit statuses: full marks, fewer points, and trouble (an input that
// cannot be read).
constexpr int kErtekeloTeljes = 0;
constexpr int kErtekeloNemTeljes = 1;
constexpr int kErtekeloBaj = 2;

// Which input could not be read, where and why.
struct ErtekeloHiba {
  enum class Bemenet : std::uint8_t { kFeladat, kPontozas, kValasz };
  Bemenet bemenet = Bemenet::kFeladat;
  // From 1 (the column in characters); 0 when the input could not be read
  // at all, which has no place.
  int sor = 0;
  int oszlop = 0;
  std::string uzenet;
};

struct ErtekeloEredmeny {
  int kod = kErtekeloBaj;
  std::optional<ErtekeloHiba> hiba;  // when `kod` is kErtekeloBaj
  std::string kimenet;               // the grading, empty on trouble
};

// An exercise read, for answers to be graded on.
class ErtekeloFeladat {
 public:
  // Reads `szoveg` in the notation `jeloles`; none, with where and why in
  // `hiba`, when it cannot be read.
  static std::optional<ErtekeloFeladat> Olvas(std::string_view szoveg,
                                              ErtekeloJeloles jeloles,
                                              ErtekeloHiba& hiba);
  ErtekeloFeladat(ErtekeloFeladat&& masik) noexcept;
  ErtekeloFeladat& operator=(ErtekeloFeladat&& masik) noexcept;
  ~ErtekeloFeladat();

  // The exercise's names by id (a textbook exercise's in its schema's
  // order), as the answer is read in them.
  std::vector<std::string> const& Nevek() const;

  // Reads the answer `valasz` in the exercise's names, judges it by
  // `pontozas` and writes the grading as `b` asks (its notation is the
  // exercise's, already read): kErtekeloTeljes or kErtekeloNemTeljes with
  // the grading, kErtekeloBaj with the answer's fault.
  ErtekeloEredmeny Ertekel(Pontozas const& pontozas, std::string_view valasz,
                           ErtekeloBeallitas const& b) const;

 private:
  struct Adat;
  explicit ErtekeloFeladat(std::unique_ptr<Adat> adat);
  std::unique_ptr<Adat> adat_;
};

// The rubric `szoveg` (docs/grading.md), or the default one (1 point each
// criterion, a fault takes all of it) when there is none; none, with where
// and why in `hiba`, when it cannot be read.
std::optional<Pontozas> ErtekeloPontozas(std::optional<std::string_view> szoveg,
                                         ErtekeloHiba& hiba);

// The whole run on texts, each read in the program's order (the exercise,
// the rubric, the answer), so that the trouble reported is the first one
// met.
ErtekeloEredmeny Ertekelj(std::string_view feladat,
                          std::optional<std::string_view> pontozas,
                          std::string_view valasz, ErtekeloBeallitas const& b);

#endif  // FUGGORZO_ERTEKELO_H
