/*
 * Writes the exam's part of a JSON report straight into ki_: keys, covers, normal forms,
 * violations, proposals and normalizations. The caller opens and closes the surrounding object,
 * while Komponens, Javaslat and Sema append fields to it, each beginning with a comma, so
 * something must already stand before them. Ids are indexes from 0 into idezett_, but component
 * and dependency numbers are written from 1. ajanlatNevek_ and norm_ steer what Sema writes, so
 * they have to be set before it is called.
 */
#include "vizsgajson.h"

#include <cstddef>
#include <string_view>

#include "jsonszoveg.h"
#include "vizsgablokk.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void VizsgaJson::Nevek(std::vector<int> const& ids) {
  ki_ << '[';
  // Each entry of idezett_ carries its separator in front, and the first one written drops those
  // two characters: entries ", 0" and ", 2" give "[0, 2]". An entry shorter than two characters
  // would make substr throw.
  for (std::size_t i = 0; i < ids.size(); ++i)
    ki_ << std::string_view(idezett_[Ix(ids[i])]).substr(i == 0 ? 2 : 0);
  ki_ << ']';
}

// On one line, or (`sorokban`) one dependency a line, as the suggestions.
void VizsgaJson::Fedes(std::vector<Fd1> const& fedes, bool sorokban) {
  ki_ << '[';
  for (std::size_t i = 0; i < fedes.size(); ++i) {
    if (sorokban)
      ki_ << (i > 0 ? ",\n  " : "\n  ");
    else if (i > 0)
      ki_ << ", ";
    ki_ << "{\"left\": ";
    Nevek(fedes[i].bal);
    ki_ << ", \"right\": ";
    // The single name on the right is wrapped in a list, so "right" is an array here just as in
    // the canonical cover.
    Nevek({fedes[i].jobb});
    ki_ << '}';
  }
  // The bracket gets its own line only if a dependency was written, so an empty cover stays "[]"
  // in both layouts.
  ki_ << (sorokban && !fedes.empty() ? "\n]" : "]");
}

// The canonical cover, laid out as the minimal one.
void VizsgaJson::Kanonikus(std::vector<FdTobb> const& fedes) {
  ki_ << '[';
  for (std::size_t i = 0; i < fedes.size(); ++i) {
    ki_ << (i > 0 ? ",\n  " : "\n  ") << "{\"left\": ";
    Nevek(fedes[i].bal);
    ki_ << ", \"right\": ";
    Nevek(fedes[i].jobb);
    ki_ << '}';
  }
  ki_ << (fedes.empty() ? "]" : "\n]");
}

// A component's violations, and how many past the limit are not listed.
void VizsgaJson::Sertesek(std::optional<SertesLista> const& l) {
  ki_ << ", \"violations\": ";
  // Both fields become null when there is no list, which a reader can tell from an empty list with
  // a count of 0.
  if (!l) {
    ki_ << "null, \"violations_not_listed\": null";
    return;
  }
  ki_ << '[';
  for (std::size_t i = 0; i < l->listazott.size(); ++i) {
    SertoFugges const& s = l->listazott[i];
    ki_ << (i > 0 ? ", " : "") << "{\"left\": ";
    Nevek(s.bal);
    ki_ << ", \"right\": ";
    Nevek({s.jobb});
    ki_ << ", \"closure\": ";
    Nevek(s.lezaras);
    ki_ << R"(, "breaks": ")" << NormalFormaNeve(s.serti) << "\"}";
  }
  ki_ << "], \"violations_not_listed\": " << l->tovabbi;
}

// No list at all gives null; a list that is there is written with "complete" beside it, so a
// reader can tell a partial list from a full one.
void VizsgaJson::Kulcsok(std::optional<KulcsLista> const& k) {
  if (!k) {
    ki_ << "null";
    return;
  }
  ki_ << "{\"keys\": [";
  for (std::size_t i = 0; i < k->kulcsok.size(); ++i) {
    if (i > 0) ki_ << ", ";
    Nevek(k->kulcsok[i]);
  }
  ki_ << "], \"complete\": " << (k->teljes ? "true" : "false") << '}';
}

// Adds the fields of component `r`, counted from 0, to an object the caller has opened and given a
// first field. A part that was not worked out is written as null, so the set of fields stays the
// same for every component.
void VizsgaJson::Komponens(Vizsga const& v, int r) {
  KomponensVizsga const& k = v.komponensek[Ix(r)];
  ki_ << ", \"cover\": ";
  if (k.fedes)
    Fedes(*k.fedes, false);
  else
    ki_ << "null";
  ki_ << ", \"keys\": ";
  Kulcsok(k.kulcsok);
  ki_ << ", \"normal_form\": ";
  Forma(k.normalForma);
  ki_ << ", \"violation\": ";
  if (k.sertes) {
    ki_ << "{\"left\": ";
    Nevek(k.sertes->bal);
    ki_ << ", \"right\": ";
    Nevek({k.sertes->jobb});
    ki_ << R"(, "breaks": ")" << NormalFormaNeve(k.sertes->serti) << "\"}";
  } else {
    ki_ << "null";
  }
  Sertesek(k.sertesek);
  ki_ << ", \"contained_in\": ";
  // A negative value means no containing component; 0 is a real one and is written as 1.
  if (k.tartalmazo >= 0)
    ki_ << k.tartalmazo + 1;
  else
    ki_ << "null";
}

void VizsgaJson::Forma(std::optional<NormalForma> const& nf) {
  if (nf)
    ki_ << '"' << NormalFormaNeve(*nf) << '"';
  else
    ki_ << "null";
}

void VizsgaJson::Sema(Vizsga const& v, Javitasok const* jv) {
  // The whole schema as an id list: with three names it is 0, 1, 2. The size of idezett_ is thus
  // taken as the number of names.
  std::vector<int> sema(idezett_.size());
  for (std::size_t a = 0; a < sema.size(); ++a) sema[a] = static_cast<int>(a);
  ki_ << ",\n\"schema\": ";
  Nevek(sema);
  ki_ << ",\n\"keys\": ";
  Kulcsok(v.kulcsok);
  ki_ << ",\n\"prime\": ";
  if (v.elsodlegesek)
    Nevek(*v.elsodlegesek);
  else
    ki_ << "null";
  ki_ << ",\n\"minimal_cover\": ";
  if (v.minimalisFedes)
    Fedes(*v.minimalisFedes, true);
  else
    ki_ << "null";
  ki_ << ",\n\"canonical_cover\": ";
  if (v.kanonikusFedes)
    Kanonikus(*v.kanonikusFedes);
  else
    ki_ << "null";
  Javitasai(jv);
  Normalizalasai(jv);
  ki_ << ",\n\"not_computed\": [";
  NemSzamolt(v.kihagyasok, true);
  // True as long as no entry has been written, whichever list it would come from. If `v` skipped
  // nothing and `jv` two things, the first of those two goes without a comma, and the entries from
  // norm_ then start with one.
  bool ures = v.kihagyasok.empty();
  if (jv != nullptr) {
    NemSzamolt(jv->kihagyasok, ures);
    ures = ures && jv->kihagyasok.empty();
  }
  if (norm_ != nullptr)
    for (Normalizalas const& n : *norm_) {
      NemSzamolt(n.kihagyasok, ures);
      ures = ures && n.kihagyasok.empty();
    }
  ki_ << ']';
}

// `s` indexes the checks of the suggestions from 0 and is not range checked, so the checks must
// run parallel to the suggestions the caller walks through.
void VizsgaJson::Javaslat(Javitasok const& jv, int s) {
  ki_ << ", \"normal_form\": ";
  Forma(jv.javaslatVizsgak[Ix(s)].normalForma);
}

void VizsgaJson::Javitasai(Javitasok const* jv) {
  ki_ << ",\n\"repair_needed\": " << (jv != nullptr ? "true" : "false")
      << ",\n\"suggestion_key\": ";
  if (jv != nullptr && jv->kulcs) {
    ki_ << '{';
    // The name is written only when the caller has given the proposals' names; the ids of the
    // key's names are there either way.
    if (ajanlatNevek_)
      ki_ << "\"name\": " << JsonSzoveg(ajanlatNevek_->kulcs) << ", ";
    ki_ << "\"names\": ";
    Nevek(*jv->kulcs);
    ki_ << ", \"normal_form\": ";
    Forma(jv->kulcsVizsga.normalForma);
    ki_ << ", \"lossless\": "
        << (jv->kulcsszalVesztesegmentes ? "true" : "false") << '}';
  } else {
    ki_ << "null";
  }
  // Without repairs, a single relation's own synthesis and split.
  Normalizalas const* sema = jv == nullptr && norm_ != nullptr &&
                                     !norm_->empty() &&
                                     norm_->front().komponens < 0
                                 ? &norm_->front()
                                 : nullptr;
  ki_ << ",\n\"synthesis_3nf\": ";
  // `sema` can be set only when `jv` is null, so the two sources never compete, and with neither
  // the field is null. The last argument leaves out "component_names" for the relation's own
  // proposals.
  Ajanlat(jv != nullptr     ? jv->szintezis
          : sema != nullptr ? sema->szintezis
                            : std::nullopt,
          true, sema == nullptr);
  ki_ << ",\n\"bcnf_decomposition\": ";
  Ajanlat(jv != nullptr     ? jv->bcnf
          : sema != nullptr ? sema->bcnf
                            : std::nullopt,
          false, sema == nullptr);
}

// The schema's normalization, when made: its 2NF decomposition and
// whether a preserving BCNF decomposition exists; then each component's.
void VizsgaJson::Normalizalasai(Javitasok const* /*jv*/) {
  // Without normalizations nothing is written, so these fields are absent rather than null.
  if (norm_ == nullptr || norm_->empty()) return;
  Normalizalas const& elso = norm_->front();
  // A negative component marks the entry for the whole schema. It is looked for only at the front,
  // and the loop below skips such entries, so one placed later would not be written.
  if (elso.komponens < 0) {
    ki_ << ",\n\"decomposition_2nf\": ";
    Ajanlat(elso.ketNf, false, false);
    ki_ << ",\n\"preserving_bcnf\": ";
    Orzo(elso);
  }
  // The array is opened by the first component found and closed only if one was. With entries -1,
  // 0 and 1, the first is skipped, 0 opens the array and is written as component 1, and 1 follows
  // as component 2.
  bool elsoKomponens = true;
  for (Normalizalas const& n : *norm_) {
    if (n.komponens < 0) continue;
    if (elsoKomponens) ki_ << ",\n\"component_normalizations\": [";
    Normalizalt(n, elsoKomponens ? "\n" : ",\n");
    elsoKomponens = false;
  }
  if (!elsoKomponens) ki_ << "\n]";
}

void VizsgaJson::Normalizalt(Normalizalas const& n, char const* elvalaszto) {
  ki_ << elvalaszto << "{\"component\": " << n.komponens + 1
      << ",\n \"decomposition_2nf\": ";
  Ajanlat(n.ketNf, false, false);
  ki_ << ",\n \"synthesis_3nf\": ";
  Ajanlat(n.szintezis, true, false);
  ki_ << ",\n \"bcnf_decomposition\": ";
  Ajanlat(n.bcnf, false, false);
  ki_ << ",\n \"preserving_bcnf\": ";
  Orzo(n);
  ki_ << '}';
}

// "exists" has three values: null stands for a question left without an answer. The components and
// "found_as" depend on orzoBcnf alone, so a bare true can stand beside two nulls.
void VizsgaJson::Orzo(Normalizalas const& n) {
  ki_ << "{\"exists\": ";
  if (!n.orzoVan)
    ki_ << "null";
  else
    ki_ << (*n.orzoVan ? "true" : "false");
  ki_ << ", \"components\": ";
  if (n.orzoBcnf) {
    ki_ << '[';
    std::vector<std::vector<int>> const& c = n.orzoBcnf->ajanlat.komponensek;
    for (std::size_t r = 0; r < c.size(); ++r) {
      ki_ << (r > 0 ? ", " : "");
      Nevek(c[r]);
    }
    ki_ << ']';
  } else {
    ki_ << "null";
  }
  ki_ << R"(, "found_as": )";
  // The source counts only when there is a decomposition to attribute; a source other than the two
  // named proposals is written as "search".
  if (!n.orzoBcnf)
    ki_ << "null";
  else if (n.forras == Normalizalas::Forras::kSzintezis)
    ki_ << R"("synthesis_3nf")";
  else if (n.forras == Normalizalas::Forras::kBcnf)
    ki_ << R"("bcnf_decomposition")";
  else
    ki_ << R"("search")";
  ki_ << '}';
}

// A proposal as its checks found it: the components (names in the
// schema's order), what the chase and the engine say, each component's
// form, the dependencies lost (indexes, and each one's final Z and missing
// names); for the synthesis also the component added for a key.
void VizsgaJson::Ajanlat(std::optional<Ellenorzott> const& e, bool szintezis,
                         bool nevekkel) {
  if (!e) {
    ki_ << "null";
    return;
  }
  ki_ << "{\"components\": [";
  for (std::size_t r = 0; r < e->ajanlat.komponensek.size(); ++r) {
    ki_ << (r > 0 ? ", " : "");
    Nevek(e->ajanlat.komponensek[r]);
  }
  ki_ << ']';
  if (ajanlatNevek_ && nevekkel)
    KomponensNevek(szintezis ? ajanlatNevek_->szintezis : ajanlatNevek_->bcnf,
                   e->ajanlat.komponensek.size());
  // "preserving" is derived from the list of lost dependencies, so it cannot disagree with "lost"
  // below.
  ki_ << ",\n  \"lossless\": " << (e->vesztesegmentes ? "true" : "false")
      << ", \"preserving\": " << (e->elveszett.empty() ? "true" : "false")
      << ", \"normal_forms\": [";
  for (std::size_t r = 0; r < e->ajanlat.vizsgak.size(); ++r) {
    ki_ << (r > 0 ? ", " : "");
    Forma(e->ajanlat.vizsgak[r].normalForma);
  }
  ki_ << "], \"lost\": [";
  for (std::size_t i = 0; i < e->elveszett.size(); ++i)
    ki_ << (i > 0 ? ", " : "") << e->elveszett[i].index + 1;
  ki_ << ']';
  if (szintezis) {
    ki_ << ", \"key_component\": ";
    // Counted from 0, negative for none: 2 is written as 3, the same number that ends this
    // component's name in "component_names".
    if (e->ajanlat.kulcsKomponens >= 0)
      ki_ << e->ajanlat.kulcsKomponens + 1;
    else
      ki_ << "null";
  }
  ki_ << ",\n  \"lost_derivations\": [";
  // Walks the same list as "lost", so the entries of the two arrays match by position. The page's
  // "lost_sides" relies on this order too.
  for (std::size_t i = 0; i < e->elveszett.size(); ++i) {
    Veszteseg const& l = e->elveszett[i];
    ki_ << (i > 0 ? ",\n    " : "\n    ") << "{\"index\": " << l.index + 1
        << ", \"z\": ";
    Nevek(l.z);
    ki_ << ", \"missing\": ";
    Nevek(l.hianyzo);
    ki_ << '}';
  }
  ki_ << (e->elveszett.empty() ? "]}" : "\n  ]}");
}

// The names the text numbers a proposal's `db` components with.
void VizsgaJson::KomponensNevek(std::string const& elotag, std::size_t db) {
  // Numbers run from 1 after the prefix: prefix "R" with three components gives "R1", "R2", "R3".
  ki_ << ", \"component_names\": [";
  for (std::size_t r = 0; r < db; ++r)
    ki_ << (r > 0 ? ", " : "") << JsonSzoveg(elotag + std::to_string(r + 1));
  ki_ << ']';
}

// `elso` tells whether the array is still empty. It is a copy, so the caller has to track for
// itself whether a later list needs a leading comma.
void VizsgaJson::NemSzamolt(std::vector<Kihagyas> const& kihagyasok,
                            bool elso) {
  for (Kihagyas const& k : kihagyasok) {
    // The names and the reason go between quotes without escaping, so the functions that make them
    // must return text with no quotes, backslashes or control characters.
    ki_ << (elso ? "\n  " : ",\n  ") << R"({"what": ")" << DarabNeve(k.mi)
        << '"';
    elso = false;
    if (char const* mie = AjanlatNeve(k.mi))
      ki_ << R"(, "of": ")" << mie << '"';
    if (k.komponens >= 0) ki_ << ", \"component\": " << k.komponens + 1;
    ki_ << R"(, "reason": ")" << KihagyasOka(k) << '"';
    // The same limit as in the reason's sentence, as a number with its unit, for readers that
    // should not have to parse the sentence.
    if (szammal_)
      ki_ << R"(, "budget": )" << std::to_string(k.keret) << R"(, "unit": ")"
          << (k.ok == Kihagyas::Ok::kDarabszam ? "keys" : "steps") << '"';
    ki_ << '}';
  }
}

// Several kinds share a name: the four about a normal form all give "normal_form", and AjanlatNeve
// tells three of them apart. With no default label, a compiler can warn when a new kind is not
// handled.
char const* DarabNeve(Darab mi) {
  switch (mi) {
    case Darab::kKulcsok:
    case Darab::kKomponensKulcsok:
      return "keys";
    case Darab::kElsodlegesek:
      return "prime";
    case Darab::kFedes:
      return "minimal_cover";
    case Darab::kKomponensFedes:
      return "cover";
    case Darab::kSzintezis:
      return "synthesis_3nf";
    case Darab::kBcnf:
      return "bcnf_decomposition";
    case Darab::kKetNf:
      return "decomposition_2nf";
    case Darab::kOrzoBcnf:
      return "preserving_bcnf";
    case Darab::kNormalForma:
    case Darab::kJavaslatForma:
    case Darab::kKulcsForma:
    case Darab::kSzintezisForma:
      break;
  }
  return "normal_form";
}

// Null means there is no proposal to name, and NemSzamolt then leaves "of" out.
char const* AjanlatNeve(Darab mi) {
  switch (mi) {
    case Darab::kJavaslatForma:
      return "suggestion";
    case Darab::kKulcsForma:
      return "suggestion_key";
    case Darab::kSzintezisForma:
      return "synthesis_3nf";
    default:
      return nullptr;
  }
}

// The meaning of `keret` depends on `ok`: a number of keys for kDarabszam, otherwise a number of
// steps. A limit of 50 keys reads "at most 50 keys are listed".
std::string KihagyasOka(Kihagyas const& k) {
  if (k.ok == Kihagyas::Ok::kDarabszam)
    return "at most " + std::to_string(k.keret) + " keys are listed";
  return "the budget of " + std::to_string(k.keret) + " steps ran out";
}

VizsgaJson::AjanlatNevek AjanlatNevei(Jelentes const& j) {
  // The added key's name takes the index just past the last suggestion: two suggestions use 0 and
  // 1, so the key gets 2 and no name is given twice.
  return {HozzaadottNev(j.elotagok, j.komponensek.size(), j.javaslatok.size()),
          j.elotagok.szintezis, j.elotagok.bcnf};
}
