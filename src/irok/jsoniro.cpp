/*
 * Streams a report as one JSON object, piece by piece, in three stages that have to run in order:
 * Eleje opens the object and leaves the "dependencies" array open, each Fuggoseg call appends one
 * element to it, and Vege closes it and writes the remaining keys. Eleje also converts and quotes
 * the names once into idezett_, and the later methods write names by indexing that table with ids.
 * The format number in valtozat_ decides which keys appear. Positions counted from 0 in the report
 * are written counted from 1.
 */
#include "jsoniro.h"

#include <cstddef>
#include <string>
#include <utility>

#include "osszekapcsolas.h"
#include "vizsgajson.h"

namespace {

// The cast checks nothing: a negative id would turn into a huge index, so callers must pass ids
// from 0 up.
std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

char const* Bool(bool b) { return b ? "true" : "false"; }

}  // namespace

JsonIro::JsonIro(std::ostream& ki, std::optional<Kodolas> kodolas,
                 JsonValtozat valtozat, std::optional<std::string> olvasat)
    : ki_(ki),
      kert_(kodolas),
      valtozat_(valtozat),
      olvasat_(std::move(olvasat)) {}

void JsonIro::Eleje(Jelentes const& j) {
  // One encoding is settled from all the names together, so every name is converted the same way
  // and "encoding" holds for the whole output.
  Kodolas const kodolas = KodolasDont(kert_, j.nevek);
  // One name converted at a time: a copy of them all would be held beside
  // the quoted ones.
  idezett_.reserve(j.nevek.size());
  // An entry's position is the name's id, so the order of j.nevek must be kept. The name A is
  // stored as `, "A"`, and skipping two characters gives the bare JSON string.
  for (std::string const& nev : j.nevek)
    idezett_.push_back(", " + JsonSzoveg(Utf8Re(nev, kodolas)));
  ki_ << "{\n\"format\": " << valtozat_.format
      << ",\n\"preserved\": " << Bool(j.megorzott) << ",\n\"verdict\": "
      << JsonSzoveg(j.megorzott ? "függőségőrző" : "nem függőségőrző")
      << ",\n\"encoding\": \"" << KodolasNev(kodolas) << '"';
  // The reading goes out as it is, with no quoting or escaping, so it must already be a valid JSON
  // value.
  if (olvasat_ && valtozat_.format >= 2) ki_ << ",\n\"reading\": " << *olvasat_;
  ki_ << ",\n\"components\": [";
  for (std::size_t r = 0; r < j.komponensek.size(); ++r) {
    Elvalaszto(r == 0);
    Jelentes::Komponens const& k = j.komponensek[r];
    ki_ << "{\"index\": " << r + 1 << ", \"line\": " << k.sor;
    // A component without a name of its own still gets the key from format 2 on, with null as its
    // value.
    if (valtozat_.format >= 2)
      ki_ << ", \"name\": " << (k.sajatNev ? JsonSzoveg(k.nev) : "null");
    ki_ << ", \"names\": ";
    Nevek(k.nevek);
    if (j.vizsga && valtozat_.format >= 2)
      VizsgaJson(ki_, idezett_).Komponens(*j.vizsga, static_cast<int>(r));
    ki_ << '}';
  }
  ki_ << "\n],\n\"dependencies\": [";
}

void JsonIro::Fuggoseg(Jelentes const& /*j*/, Jelentes::Fuggoseg const& f) {
  // The elements arrive one call at a time, so elso_ remembers between calls whether a comma is
  // due.
  Elvalaszto(elso_);
  elso_ = false;
  ki_ << "{\"index\": " << f.index + 1 << ", \"line\": " << f.sor
      << ", \"left\": ";
  Nevek(f.bal);
  ki_ << ", \"right\": ";
  Nevek(f.jobb);
  ki_ << ", \"preserved\": " << Bool(f.megorzott) << R"(, "how": ")"
      << ModNeve(f.mod) << '"';
  if (f.mod == Jelentes::Mod::kKomponens)
    ki_ << ", \"component\": " << f.komponens + 1;
  bool const lepesek = f.mod == Jelentes::Mod::kLepesek;
  // Format 1 gives the steps for preserved and lost dependencies alike. From format 2 the short
  // derivation is given for preserved ones only, and the full steps move to "trace", written on
  // request.
  if (lepesek && valtozat_.format == 1) Lepesek("steps", f.levezetes);
  if (lepesek && valtozat_.format >= 2 && f.megorzott) Rovid(f.bal, f.rovid);
  if (!f.megorzott) {
    ki_ << ", \"z\": ";
    Nevek(f.levezetes.z);
    ki_ << ", \"missing\": ";
    Nevek(f.levezetes.hianyzo);
    if (valtozat_.format >= 2) Ellenpelda(f.levezetes.z);
  }
  if (lepesek && valtozat_.format >= 2 && valtozat_.nyom)
    Lepesek("trace", f.levezetes);
  ki_ << '}';
}

void JsonIro::Vege(Jelentes const& j) {
  ki_ << "\n],\n\"lost\": " << j.elveszett << ",\n\"suggestion\": [";
  std::size_t const n = j.komponensek.size();
  for (std::size_t s = 0; s < j.javaslatok.size(); ++s) {
    Elvalaszto(s == 0);
    ki_ << '{';
    if (valtozat_.format >= 2)
      ki_ << "\"name\": " << JsonSzoveg(HozzaadottNev(j.elotagok, n, s))
          << ", ";
    ki_ << "\"names\": ";
    Nevek(j.javaslatok[s].nevek);
    ki_ << ", \"for\": ";
    Sorszamok(j.javaslatok[s].javitja);
    if (j.javitasok && valtozat_.format >= 2)
      VizsgaJson(ki_, idezett_).Javaslat(*j.javitasok, static_cast<int>(s));
    ki_ << '}';
  }
  ki_ << "\n],\n\"suggestion_checked\": " << Bool(j.javitasEllenorizve);
  Osszekapcsolas(j.osszekapcsolas);
  if (j.vizsga && valtozat_.format >= 2) {
    VizsgaJson vizsga(ki_, idezett_);
    vizsga.Nevekkel(AjanlatNevei(j));
    vizsga.Normalizalassal(&j.normalizalasok);
    // A null pointer tells Sema that the report holds no repairs.
    vizsga.Sema(*j.vizsga, j.javitasok ? &*j.javitasok : nullptr);
  }
  if (!j.lezarasok.empty() && valtozat_.format >= 2) Lezarasok(j.lezarasok);
  ki_ << "\n}\n";
  ki_.Atad();
}

// Inside the class the plain name finds this method, so the parameter's type needs the leading
// `::`.
void JsonIro::Osszekapcsolas(::Osszekapcsolas const& o) {
  ki_ << ",\n\"lossless\": " << Bool(o.vesztesegmentes)
      << ",\n\"lossless_row\": ";
  // No row when there is nothing to join (no names, no components).
  if (o.sor >= 0)
    ki_ << o.sor + 1;
  else
    ki_ << "null";
  ki_ << ",\n\"uncovered\": ";
  Nevek(o.fedetlen);
  ki_ << ",\n\"tableau\": ";
  // With no rows, null is the whole value and the loop below writes nothing. Otherwise the first
  // row also opens the outer array and the last one closes it.
  if (o.tablo.empty()) ki_ << "null";
  for (std::size_t r = 0; r < o.tablo.size(); ++r) {
    ki_ << (r == 0 ? "[\n  [" : ",\n  [");
    for (std::size_t c = 0; c < o.tablo[r].size(); ++c) {
      if (c > 0) ki_ << ", ";
      int const cella = o.tablo[r][c];
      // Cell 0 is written as "a" and any other number as b with that number, so the row 0, 3
      // becomes ["a", "b3"].
      ki_ << (cella == 0 ? "\"a\"" : "\"b" + std::to_string(cella) + '"');
    }
    ki_ << (r + 1 == o.tablo.size() ? "]\n]" : "]");
  }
  // Unlike the tableau, empty counts leave the key out altogether.
  if (!o.aDb.empty()) {
    ki_ << ",\n\"a_counts\": [";
    for (std::size_t r = 0; r < o.aDb.size(); ++r)
      ki_ << (r > 0 ? ", " : "") << o.aDb[r];
    ki_ << ']';
  }
  if (valtozat_.format >= 2) Kerges(o);
  if (!o.ketKomponens) return;
  ki_ << ",\n\"two_component_reason\": {\"intersection\": ";
  Nevek(o.metszet);
  ki_ << ", \"closure\": ";
  Nevek(o.lezaras);
  ki_ << ", \"determines\": ";
  // Zero means neither, so the value is not shifted by one as the indexes elsewhere are.
  if (o.meghatarozza == 0)
    ki_ << "null";
  else
    ki_ << o.meghatarozza;
  ki_ << '}';
}

// The chase's steps, beside the final tableau they lead to (null without
// it); the symbols as the tableau writes them.
void JsonIro::Kerges(::Osszekapcsolas const& o) {
  auto const jel = [](int cella) {
    return cella == 0 ? std::string("\"a\"")
                      : "\"b" + std::to_string(cella) + '"';
  };
  ki_ << ",\n\"chase\": ";
  // Null says there is no tableau, while a tableau reached without any step gives an empty array.
  if (o.tablo.empty()) {
    ki_ << "null";
    return;
  }
  ki_ << '[';
  for (std::size_t i = 0; i < o.lepesek.size(); ++i) {
    KergesLepes const& l = o.lepesek[i];
    ki_ << (i == 0 ? "\n  " : ",\n  ") << "{\"dependency\": " << l.fuggoseg + 1
        << ", \"left\": ";
    Nevek(l.bal);
    ki_ << ", \"right\": ";
    Nevek(l.jobb);
    ki_ << ", \"rows\": ";
    Sorszamok(l.sorok);
    // The column number is also a name's id; the stored separator is cut off because a single name
    // is written here.
    ki_ << ", \"column\": "
        << std::string_view(idezett_[Ix(l.oszlop)]).substr(2)
        << ", \"from\": [";
    for (std::size_t k = 0; k < l.regi.size(); ++k)
      ki_ << (k > 0 ? ", " : "") << jel(l.regi[k]);
    ki_ << "], \"to\": " << jel(l.uj) << '}';
  }
  ki_ << (o.lepesek.empty() ? "]" : "\n]");
}

// The separator goes before an element, never after it, since JSON allows no trailing comma.
void JsonIro::Elvalaszto(bool elso) { ki_ << (elso ? "\n  " : ",\n  "); }

// The closures asked for, one a line: X, X⁺ and each step's dependency
// (its index and line, its sides) with the names it added.
void JsonIro::Lezarasok(std::vector<LezarasUt> const& lezarasok) {
  ki_ << ",\n\"closures\": [";
  for (std::size_t i = 0; i < lezarasok.size(); ++i) {
    LezarasUt const& l = lezarasok[i];
    ki_ << (i > 0 ? ",\n  " : "\n  ") << "{\"of\": ";
    Nevek(l.kezdet);
    ki_ << ", \"closure\": ";
    Nevek(l.lezaras);
    ki_ << ", \"steps\": [";
    for (std::size_t s = 0; s < l.lepesek.size(); ++s) {
      LezarasLepes const& lepes = l.lepesek[s];
      ki_ << (s > 0 ? ", " : "") << "{\"dependency\": " << lepes.fuggoseg + 1
          << ", \"line\": " << lepes.sor << ", \"left\": ";
      Nevek(lepes.bal);
      ki_ << ", \"right\": ";
      Nevek(lepes.jobb);
      ki_ << ", \"adds\": ";
      Nevek(lepes.uj);
      ki_ << '}';
    }
    ki_ << "]}";
  }
  ki_ << "\n]";
}

// Keeps the order of the ids: with names A, B, C, the ids 2, 0 give ["C", "A"]. No ids give [].
// Each id must be an index into idezett_, which is not checked.
void JsonIro::Nevek(std::vector<int> const& ids) {
  ki_ << '[';
  // Each name is kept with the separator before it, so that a name costs
  // one piece; the first goes without it.
  for (std::size_t i = 0; i < ids.size(); ++i)
    ki_ << std::string_view(idezett_[Ix(ids[i])]).substr(i == 0 ? 2 : 0);
  ki_ << ']';
}

// Positions from 0 shown as indexes from 1.
void JsonIro::Sorszamok(std::vector<int> const& poziciok) {
  ki_ << '[';
  for (std::size_t i = 0; i < poziciok.size(); ++i) {
    if (i > 0) ki_ << ", ";
    ki_ << poziciok[i] + 1;
  }
  ki_ << ']';
}

void JsonIro::Lepesek(char const* kulcs, Levezetes const& l) {
  ki_ << ", \"" << kulcs << "\": [";
  for (std::size_t i = 0; i < l.lepesek.size(); ++i) {
    if (i > 0) ki_ << ", ";
    ki_ << "{\"component\": " << l.lepesek[i].komponens + 1 << ", \"added\": ";
    Nevek(l.lepesek[i].hozzaadott);
    ki_ << '}';
  }
  ki_ << ']';
}

void JsonIro::Rovid(std::vector<int> const& bal,
                    std::vector<RovidLepes> const& rovid) {
  ki_ << ", \"derivation\": [";
  // Z after each step, in the order it grew, on a schema small enough
  // for the tableau: on a large one it would be repeated at every step.
  bool const zKell = idezett_.size() <= static_cast<std::size_t>(kTabloHatar);
  // Starts from the left side and grows by each step's names: from 0, steps adding 1 and then 2
  // show 0, 1 and then 0, 1, 2. Nothing removes duplicates.
  std::vector<int> z = bal;
  for (std::size_t i = 0; i < rovid.size(); ++i) {
    z.insert(z.end(), rovid[i].hozzaadott.begin(), rovid[i].hozzaadott.end());
    if (i > 0) ki_ << ", ";
    ki_ << "{\"component\": " << rovid[i].komponens + 1 << ", \"added\": ";
    Nevek(rovid[i].hozzaadott);
    ki_ << ", \"from\": ";
    Nevek(rovid[i].forras);
    ki_ << ", \"by\": ";
    // Null marks a step without a justification, which an empty list would not tell apart from one
    // resting on no dependency.
    if (rovid[i].indokolt)
      Sorszamok(rovid[i].fuggosegek);
    else
      ki_ << "null";
    if (zKell) {
      ki_ << ", \"z\": ";
      Nevek(z);
    }
    ki_ << '}';
  }
  ki_ << ']';
}

// Two rows over every name that agree exactly on the final Z, each list
// in id order (the schema's).
void JsonIro::Ellenpelda(std::vector<int> const& z) {
  // The `::` is needed to reach the free function, as the plain name would find this method. The
  // table's size stands for the number of names.
  KetSor const k = ::Ellenpelda(idezett_.size(), z);
  ki_ << R"(, "counterexample": {"equal": )";
  Nevek(k.egyenlo);
  ki_ << R"(, "different": )";
  Nevek(k.kulonbozo);
  ki_ << '}';
}

// The switch has no default, so a compiler can warn when a new enumerator is left out.
char const* ModNeve(Jelentes::Mod mod) {
  switch (mod) {
    case Jelentes::Mod::kTrivialis:
      return "trivial";
    case Jelentes::Mod::kKomponens:
      return "component";
    case Jelentes::Mod::kLepesek:
      break;
  }
  return "steps";
}

void JsontIr(std::ostream& ki, Jelentes const& j,
             std::optional<Kodolas> kodolas) {
  // Only the stream and the encoding are passed, so the format and the reading keep their
  // defaults; JelentesAtad then feeds the report to the writer.
  JsonIro iro(ki, kodolas);
  JelentesAtad(j, iro);
}
