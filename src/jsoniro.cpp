/*
 * Prints a finished report as JSON text straight to a stream, without building a tree in memory.
 * JsontIr makes a short-lived writer, which quotes the names once and then writes the document
 * from top to bottom. Its helpers write a value or a run of members where the stream stands, so
 * the order of calls is the order of the output. Names are looked up by id in the quoted table, so
 * every id in the report needs an entry in `nevek`.
 */
#include "jsoniro.h"

#include <cstddef>
#include <ostream>

namespace {

// Ids are ints but index a vector; a negative one would turn into a huge index, so they must be 0
// or more.
std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

char const* Mod(Jelentes::Mod mod) {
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

// One object per line, so that big reports stay readable and diffable.
class Iro {
 public:
  // The stream and the report are held by reference and must outlive the writer; `nevek` is read
  // only here.
  Iro(std::ostream& ki, Jelentes const& j, Kodolas kodolas,
      std::vector<std::string> const& nevek)
      : ki_(ki), j_(j), kodolas_(kodolas) {
    idezett_.reserve(nevek.size());
    for (std::string const& nev : nevek) idezett_.push_back(JsonSzoveg(nev));
  }

  void Mind() {
    bool const orzo = j_.Megorzott();
    ki_ << "{\n\"format\": 1,\n\"preserved\": " << Bool(orzo)
        << ",\n\"verdict\": "
        << JsonSzoveg(orzo ? "függőségőrző" : "nem függőségőrző")
        << ",\n\"encoding\": \"" << KodolasNev(kodolas_)
        << "\",\n\"components\": [";
    // The separator goes before each element, with a comma from the second on, so no comma trails
    // and an empty list is still valid JSON.
    for (std::size_t r = 0; r < j_.komponensek.size(); ++r) {
      ki_ << (r > 0 ? ",\n  " : "\n  ") << "{\"index\": " << r + 1
          << ", \"line\": " << j_.komponensek[r].sor << ", \"names\": ";
      Nevek(j_.komponensek[r].nevek);
      ki_ << '}';
    }
    ki_ << "\n],\n\"dependencies\": [";
    for (std::size_t i = 0; i < j_.fuggosegek.size(); ++i) {
      ki_ << (i > 0 ? ",\n  " : "\n  ");
      Fuggoseg(j_.fuggosegek[i]);
    }
    ki_ << "\n],\n\"lost\": " << j_.elveszett << ",\n\"suggestion\": [";
    for (std::size_t s = 0; s < j_.javaslatok.size(); ++s) {
      ki_ << (s > 0 ? ",\n  " : "\n  ") << "{\"names\": ";
      Nevek(j_.javaslatok[s].nevek);
      ki_ << ", \"for\": ";
      Sorszamok(j_.javaslatok[s].javitja);
      ki_ << '}';
    }
    ki_ << "\n],\n\"suggestion_checked\": " << Bool(j_.javitasEllenorizve)
        << "\n}\n";
  }

 private:
  static char const* Bool(bool b) { return b ? "true" : "false"; }

  void Nevek(std::vector<int> const& ids) {
    ki_ << '[';
    for (std::size_t i = 0; i < ids.size(); ++i)
      ki_ << (i > 0 ? ", " : "") << idezett_[Ix(ids[i])];
    ki_ << ']';
  }

  // Positions from 0 shown as indexes from 1.
  void Sorszamok(std::vector<int> const& poziciok) {
    ki_ << '[';
    for (std::size_t i = 0; i < poziciok.size(); ++i)
      ki_ << (i > 0 ? ", " : "") << poziciok[i] + 1;
    ki_ << ']';
  }

  void Fuggoseg(Jelentes::Fuggoseg const& f) {
    ki_ << "{\"index\": " << f.index + 1 << ", \"line\": " << f.sor
        << ", \"left\": ";
    Nevek(f.bal);
    ki_ << ", \"right\": ";
    Nevek(f.jobb);
    ki_ << ", \"preserved\": " << Bool(f.megorzott) << ", \"how\": \""
        << Mod(f.mod) << '"';
    // What follows "how" depends on the case: a component number or the steps, then two more lists
    // if the dependency is lost.
    if (f.mod == Jelentes::Mod::kKomponens)
      ki_ << ", \"component\": " << f.komponens + 1;
    if (f.mod == Jelentes::Mod::kLepesek) Lepesek(f.levezetes);
    if (!f.megorzott) {
      ki_ << ", \"z\": ";
      Nevek(f.levezetes.z);
      ki_ << ", \"missing\": ";
      Nevek(f.levezetes.hianyzo);
    }
    ki_ << '}';
  }

  // Opens with a comma because it continues an object that already has members.
  void Lepesek(Levezetes const& l) {
    ki_ << ", \"steps\": [";
    for (std::size_t i = 0; i < l.lepesek.size(); ++i) {
      ki_ << (i > 0 ? ", " : "") << "{\"component\": "
          << l.lepesek[i].komponens + 1 << ", \"added\": ";
      Nevek(l.lepesek[i].hozzaadott);
      ki_ << '}';
    }
    ki_ << ']';
  }

  std::ostream& ki_;
  Jelentes const& j_;
  Kodolas kodolas_;
  std::vector<std::string> idezett_;  // each name quoted once
};

}  // namespace

void JsontIr(std::ostream& ki, Jelentes const& j, Kodolas kodolas,
             std::vector<std::string> const& nevek) {
  Iro(ki, j, kodolas, nevek).Mind();
}

std::string JsonSzoveg(std::string const& s) {
  static char const kHex[] = "0123456789abcdef";
  std::string ki = "\"";
  for (char c : s) {
    // A plain char may be signed: the bytes of a UTF-8 letter would then be negative, count as
    // below 20 hex and be escaped.
    auto const b = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        ki += "\\\"";
        break;
      case '\\':
        ki += "\\\\";
        break;
      case '\n':
        ki += "\\n";
        break;
      case '\r':
        ki += "\\r";
        break;
      case '\t':
        ki += "\\t";
        break;
      default:
        if (b < 0x20) {
          ki += "\\u00";
          ki += kHex[b >> 4];
          ki += kHex[b & 15];
        } else {
          ki += c;
        }
    }
  }
  return ki + "\"";
}
