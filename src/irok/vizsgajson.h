#ifndef FUGGORZO_VIZSGAJSON_H
#define FUGGORZO_VIZSGAJSON_H

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ajanlatok.h"
#include "iropuffer.h"
#include "jelentes.h"
#include "normalizalas.h"
#include "vizsga.h"

// Writes the exam's fields of the JSON report (docs/report.md): a
// component's cover, keys, normal form, violation and container; the
// schema's names, keys, prime names and minimal cover; the repairs (a
// suggested component's normal form, the key that makes the suggestion
// lossless, the 3NF synthesis, the BCNF decomposition); and what was not
// computed. Names are written from `idezett`: each name quoted, after
// ", ", by id. With `szammal`, each piece not computed also carries its
// budget as a number ("budget") and what it counts ("unit": "steps" or
// "keys"), for a reader that words the reason itself (the page, in its
// language); the JSON report has only the English "reason".
class VizsgaJson {
 public:
  VizsgaJson(IroPuffer& ki, std::vector<std::string> const& idezett,
             bool szammal = false)
      : ki_(ki), idezett_(idezett), szammal_(szammal) {}

  // The fields of component r, each after ", ".
  void Komponens(Vizsga const& v, int r);
  // The top-level fields, each after ",\n": the schema's, then the
  // repairs' (`jv`: nullptr when none is needed), then what was not
  // computed of either.
  void Sema(Vizsga const& v, Javitasok const* jv);
  // The fields that suggested component s gains, each after ", ".
  void Javaslat(Javitasok const& jv, int s);

  // The names the text report gives the repairs' components, for a
  // document that carries them: the key to add (R4, say), and the letters
  // the synthesis's and the BCNF decomposition's are numbered after.
  struct AjanlatNevek {
    std::string kulcs;
    std::string szintezis;
    std::string bcnf;
  };
  void Nevekkel(AjanlatNevek nevek) { ajanlatNevek_ = std::move(nevek); }
  // The normalizations Sema writes as well (see docs/report.md): the
  // schema's in the top-level fields, the components' in
  // "component_normalizations"; none when not given.
  void Normalizalassal(std::vector<Normalizalas> const* n) { norm_ = n; }

 private:
  void Nevek(std::vector<int> const& ids);
  void Fedes(std::vector<Fd1> const& fedes, bool sorokban);
  void Kanonikus(std::vector<FdTobb> const& fedes);
  void Sertesek(std::optional<SertesLista> const& l);
  void Kulcsok(std::optional<KulcsLista> const& k);
  void Forma(std::optional<NormalForma> const& nf);
  void Javitasai(Javitasok const* jv);
  void Ajanlat(std::optional<Ellenorzott> const& e, bool szintezis,
               bool nevekkel = true);
  void Normalizalasai(Javitasok const* jv);
  void Normalizalt(Normalizalas const& n, char const* elvalaszto);
  void Orzo(Normalizalas const& n);
  void KomponensNevek(std::string const& elotag, std::size_t db);
  void NemSzamolt(std::vector<Kihagyas> const& ki, bool elso);

  IroPuffer& ki_;
  std::vector<std::string> const& idezett_;
  bool szammal_;
  std::optional<AjanlatNevek> ajanlatNevek_;
  std::vector<Normalizalas> const* norm_ = nullptr;
};

// The names the text report gives `j`'s repairs' components: the key to
// add after the suggestions, and the proposals' letters.
VizsgaJson::AjanlatNevek AjanlatNevei(Jelentes const& j);

// What a piece left out is called in "not_computed", and why, as text;
// for a repair's normal form, which repair it is part of ("of"), else
// nullptr.
char const* DarabNeve(Darab mi);
char const* AjanlatNeve(Darab mi);
std::string KihagyasOka(Kihagyas const& k);

#endif  // FUGGORZO_VIZSGAJSON_H
