#ifndef FUGGORZO_JSONIRO_H
#define FUGGORZO_JSONIRO_H

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "iropuffer.h"
#include "jelentes.h"
#include "jsonszoveg.h"  // JsonSzoveg, for the writers and their readers
#include "kodolas.h"

// Which JSON document to write (docs/report.md): format 1 gives each
// dependency kept through steps the sweeps' steps; format 2 its short
// derivation instead, and a lost one a counterexample, with the steps only
// when the trace is asked for.
struct JsonValtozat {
  int format = 2;
  bool nyom = false;  // format 2: the sweeps' steps, as "trace"
};

// Writes the report as one JSON document, one component, dependency or
// suggestion a line.
class JsonIro : public JelentesFogado {
 public:
  // Writes into `ki`, names read as `kodolas` (as the names suggest when
  // not given). `olvasat`, when given, is how a textbook exercise was read,
  // a JSON object on one line (OlvasatJson), which format 2 carries as
  // "reading".
  JsonIro(std::ostream& ki, std::optional<Kodolas> kodolas,
          JsonValtozat valtozat = {},
          std::optional<std::string> olvasat = std::nullopt);

  void Eleje(Jelentes const& j) override;
  void Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) override;
  void Vege(Jelentes const& j) override;

 private:
  void Nevek(std::vector<int> const& ids);
  void Sorszamok(std::vector<int> const& poziciok);
  void Lepesek(char const* kulcs, Levezetes const& l);
  void Rovid(std::vector<int> const& bal, std::vector<RovidLepes> const& rovid);
  void Ellenpelda(std::vector<int> const& z);
  void Elvalaszto(bool elso);
  void Osszekapcsolas(::Osszekapcsolas const& o);
  void Kerges(::Osszekapcsolas const& o);
  void Lezarasok(std::vector<LezarasUt> const& lezarasok);

  IroPuffer ki_;
  std::optional<Kodolas> kert_;
  JsonValtozat const valtozat_;
  std::optional<std::string> const olvasat_;
  std::vector<std::string> idezett_;  // each name quoted once, after ", "
  bool elso_ = true;                  // no dependency written yet
};

// The whole report `j` as JSON.
void JsontIr(std::ostream& ki, Jelentes const& j,
             std::optional<Kodolas> kodolas);

// How a dependency holds, as the JSON says it: "trivial", "component",
// "steps".
char const* ModNeve(Jelentes::Mod mod);

#endif  // FUGGORZO_JSONIRO_H
