#ifndef FUGGORZO_VIZSGAJSON_H
#define FUGGORZO_VIZSGAJSON_H

#include <string>
#include <vector>

#include "iropuffer.h"
#include "vizsga.h"

// Writes the exam's fields of the JSON report (docs/report.md): a
// component's cover, keys, normal form, violation and container, and the
// schema's names, keys, prime names, minimal cover and what was not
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
  // The top-level fields, each after ",\n".
  void Sema(Vizsga const& v);

 private:
  void Nevek(std::vector<int> const& ids);
  void Fedes(std::vector<Fd1> const& fedes, bool sorokban);
  void Kulcsok(std::optional<KulcsLista> const& k);

  IroPuffer& ki_;
  std::vector<std::string> const& idezett_;
  bool szammal_;
};

// What a piece left out is called in "not_computed", and why, as text.
char const* DarabNeve(Darab mi);
std::string KihagyasOka(Kihagyas const& k);

#endif  // FUGGORZO_VIZSGAJSON_H
