/*
 * Turns blocks into JSON by appending to a string passed in by the caller. BlokkJsonba writes one
 * block as an object; its elements go through ElemJson, which picks the fields by kind, and names
 * leave as numeric ids, not as text. BlokkJson gathers such objects up to the limit hatar_ and
 * counts the blocks past it, until Kivesz hands over the array and starts afresh. ReszNeve stands
 * apart and maps a text part to a fixed string.
 */
#include "blokkjson.h"

#include <cstddef>

#include "jsonszoveg.h"

namespace {

std::string_view FajtaNeve(Blokk::Fajta f) {
  switch (f) {
    case Blokk::Fajta::kUres:
      return "break";
    case Blokk::Fajta::kCim:
      return "heading";
    case Blokk::Fajta::kBekezdes:
      return "line";
    case Blokk::Fajta::kPont:
      return "item";
    case Blokk::Fajta::kTabla:
      // Leaves the switch for the return after it, so the function ends in a return for whatever
      // value f holds.
      break;
  }
  return "table";
}

void Ids(std::string& ki, Futam ids) {
  ki += '[';
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) ki += ", ";
    ki += std::to_string(ids[i]);
  }
  ki += ']';
}

// k goes in unescaped, so it must be a plain literal. The quotes around t have to come from
// JsonSzoveg, as none are written here.
void Szoveges(std::string& ki, std::string_view k, std::string_view t) {
  ki += R"({"k": ")";
  ki += k;
  ki += R"(", "t": )";
  ki += JsonSzoveg(t);
  ki += '}';
}

// For example k "name", mezo "id" and n 4 append {"k": "name", "id": 4}; k and mezo are not
// escaped.
void Szamos(std::string& ki, std::string_view k, std::string_view mezo,
            long long n) {
  ki += R"({"k": ")";
  ki += k;
  ki += R"(", ")";
  ki += mezo;
  ki += R"(": )";
  ki += std::to_string(n);
  ki += '}';
}

void Idses(std::string& ki, std::string_view k, Futam ids) {
  ki += R"({"k": ")";
  ki += k;
  ki += R"(", "ids": )";
  Ids(ki, ids);
  ki += '}';
}

void ElemJson(std::string& ki, Elem const& e, Blokk const& b) {
  switch (e.fajta) {
    case Elem::Fajta::kSzo:
      Szoveges(ki, "word", e.szo);
      return;
    case Elem::Fajta::kItelet:
      Szoveges(ki, "verdict", e.szo);
      return;
    case Elem::Fajta::kSzoveg:
      // The text is fetched through the block, which is why b is handed down to here.
      Szoveges(ki, "text", b.Szovege(e));
      return;
    case Elem::Fajta::kSzam:
      Szamos(ki, "number", "n", e.szam);
      return;
    case Elem::Fajta::kNev:
      Szamos(ki, "name", "id", e.szam);
      return;
    case Elem::Fajta::kNevek:
      Idses(ki, "names", e.ids);
      return;
    case Elem::Fajta::kHalmaz:
      Idses(ki, "set", e.ids);
      return;
    case Elem::Fajta::kOldal:
      Idses(ki, "side", e.ids);
      return;
    case Elem::Fajta::kFuggoseg:
      ki += R"({"k": "fd", "left": )";
      Ids(ki, e.ids);
      ki += R"(, "right": )";
      Ids(ki, e.jobb);
      ki += '}';
      return;
    case Elem::Fajta::kNyil:
      ki += R"({"k": "arrow"})";
      return;
    case Elem::Fajta::kKomponens:
      Szamos(ki, "component", "i", e.szam);
      return;
  }
}

// A line's elements, the words in a row as one span: a sentence is many
// literals, and the reader needs them only as text.
void Spans(std::string& ki, Blokk const& b) {
  ki += "[";
  Blokk::Elemek const elemek = b.Elemei();
  bool elso = true;
  for (Elem const* e = elemek.begin(); e != elemek.end(); ++e) {
    if (!elso) ki += ", ";
    elso = false;
    if (e->fajta != Elem::Fajta::kSzo) {
      ElemJson(ki, *e, b);
      continue;
    }
    std::string szavak(e->szo);
    // Looks one element ahead and steps onto it only if it is a word, so e ends on the last word
    // merged and the outer loop moves on to the first element after it. Words "a", "b" and then a
    // number give one span "ab" and the number; nothing is put between the words.
    while (e + 1 != elemek.end() && e[1].fajta == Elem::Fajta::kSzo)
      szavak += (++e)->szo;
    Szoveges(ki, "word", szavak);
  }
  ki += "]";
}

// Unlike in Spans, neighbouring words are not merged here: each element of a row stays an entry of
// its own.
void Rows(std::string& ki, Blokk const& b) {
  ki += "[";
  for (std::size_t r = 0; r < b.SorDb(); ++r) {
    ki += r > 0 ? ", [" : "[";
    bool elso = true;
    for (Elem const& e : b.Sora(r)) {
      if (!elso) ki += ", ";
      elso = false;
      ElemJson(ki, e, b);
    }
    ki += ']';
  }
  ki += "]";
}

}  // namespace

void BlokkJsonba(std::string& ki, Blokk const& b) {
  ki += R"({"kind": ")";
  ki += FajtaNeve(b.fajta);
  ki += R"(", "depth": )";
  ki += std::to_string(b.szint);
  // An item whose sorszam is 0 or less gets no "number" field at all, rather than a null.
  if (b.fajta == Blokk::Fajta::kPont && b.sorszam > 0) {
    ki += R"(, "number": )";
    ki += std::to_string(b.sorszam);
  }
  if (b.fajta == Blokk::Fajta::kTabla) {
    ki += R"(, "rows": )";
    Rows(ki, b);
  } else if (b.fajta != Blokk::Fajta::kUres) {
    ki += R"(, "spans": )";
    Spans(ki, b);
  }
  ki += '}';
}

// The name table is not needed, since names are written as ids.
void BlokkJson::Blokkot(Blokk const& b, Nevtar const& /*n*/) {
  if (db_ == hatar_) {
    ++kihagyott_;
    return;
  }
  // The old count is tested before it grows, so the first block gets no comma in front.
  blokkok_ += db_++ == 0 ? "\n  " : ",\n  ";
  BlokkJsonba(blokkok_, b);
}

// With a limit of 2 and three blocks given, the array holds two and *kihagyott becomes 1. A null
// kihagyott drops that count. The text is copied out before the reset, after which the object can
// collect again under the same limit.
std::string BlokkJson::Kivesz(std::size_t* kihagyott) {
  std::string ki = db_ == 0 ? "[]" : "[" + blokkok_ + "\n]";
  if (kihagyott != nullptr) *kihagyott = kihagyott_;
  blokkok_.clear();
  db_ = kihagyott_ = 0;
  return ki;
}

// The views point at string literals, so they stay valid for the whole run.
std::string_view ReszNeve(SzovegResz resz) {
  switch (resz) {
    case SzovegResz::kFelbontas:
      return "decomposition";
    case SzovegResz::kUresSor:
      return "break";
    case SzovegResz::kFuggosegekCim:
      return "dependencies_heading";
    case SzovegResz::kSorszam:
      return "number";
    case SzovegResz::kFuggoseg:
      return "dependency";
    case SzovegResz::kNincs:
      return "none";
    case SzovegResz::kOsszegzes:
      return "summary";
    case SzovegResz::kItelet:
      return "verdict";
    case SzovegResz::kJavitas:
      return "repair";
    case SzovegResz::kOsszekapcsolasCim:
      return "join_heading";
    case SzovegResz::kOsszekapcsolas:
      return "join";
    case SzovegResz::kTablo:
      return "tableau";
    case SzovegResz::kKerges:
      return "chase";
    case SzovegResz::kKetKomponens:
      return "two_components";
    case SzovegResz::kVizsga:
      return "exam";
    case SzovegResz::kJavitasokCim:
      return "repairs_heading";
    case SzovegResz::kKiegeszites:
      return "suggestion_completed";
    case SzovegResz::kSzintezis:
      return "synthesis_3nf";
    case SzovegResz::kBcnfBontas:
      return "bcnf_decomposition";
    case SzovegResz::kLezarasok:
      return "closures";
    case SzovegResz::kNormalizalas:
      return "normalization";
    case SzovegResz::kMerlegeles:
      break;
  }
  return "trade_off";
}
