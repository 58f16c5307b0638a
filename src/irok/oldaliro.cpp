#include "oldaliro.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "jsoniro.h"
#include "kepblokk.h"
#include "szovegrajzolo.h"
#include "vizsgajson.h"

namespace {

char const* Bool(bool b) { return b ? "true" : "false"; }

// A piece as the page shows it: without its last line end.
std::string SorvegNelkul(std::string_view s) {
  if (!s.empty() && s.back() == '\n') s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

OldalIro::Resz::int_type OldalIro::Resz::overflow(int_type c) {
  if (!traits_type::eq_int_type(c, traits_type::eof()))
    szoveg += traits_type::to_char_type(c);
  return traits_type::not_eof(c);
}

std::streamsize OldalIro::Resz::xsputn(char const* s, std::streamsize n) {
  szoveg.append(s, static_cast<std::size_t>(n));
  return n;
}

// The text first: a numbered item's number ends a piece of the text
// before the block's JSON is gathered.
void OldalIro::Ketfele::Blokkot(Blokk const& b, Nevtar const& n) {
  szoveg_.Blokkot(b, n);
  json_.Blokkot(b, n);
}

void OldalIro::Ketfele::ReszVege(SzovegResz resz) { szoveg_.ReszVege(resz); }

void OldalIro::Ketfele::Vege() { szoveg_.Vege(); }

void OldalIro::KepSorok::Blokkot(Blokk const& b, Nevtar const& /*n*/) {
  sor.clear();
  for (Elem const& e : b.Elemei()) ElemSzovege(sor, e, b, nevek_);
}

OldalIro::OldalIro(std::ostream& oldal, std::ostream& szoveg, Nyelv nyelv,
                   std::optional<Kodolas> kodolas)
    : reszKi_(&resz_),
      szovegRajzolo_(reszKi_, this),
      json_(static_cast<std::size_t>(kOldalBlokkHatar)),
      ketfele_(szovegRajzolo_, json_),
      epito_(ketfele_, nyelv, kodolas),
      kepSorok_(epito_.Nevek()),
      kep_(kepSorok_, nyelv),
      szoveg_(szoveg),
      ki_(oldal) {}

void OldalIro::Eleje(Jelentes const& j) {
  epito_.Eleje(j);
  Atad();
}

void OldalIro::Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) {
  ++felsorolt_;
  aktualis_ = &f;
  epito_.Fuggoseg(j, f);
  aktualis_ = nullptr;
}

void OldalIro::Vege(Jelentes const& j) {
  epito_.Vege(j);
  Atad();
  ki_ << "{\n\"preserved\": " << Bool(j.megorzott) << ",\n\"verdict\": "
      << JsonSzoveg(j.megorzott ? "függőségőrző" : "nem függőségőrző")
      << ",\n\"names\": [";
  std::vector<std::string> const& nevek = epito_.Nevek().nevek;
  for (std::size_t i = 0; i < nevek.size(); ++i)
    ki_ << (i > 0 ? ", " : "") << JsonSzoveg(nevek[i]);
  ki_ << "],\n\"components\": [";
  for (std::size_t r = 0; r < j.komponensek.size(); ++r) {
    ki_ << (r > 0 ? ", " : "");
    Ids(j.komponensek[r].nevek);
  }
  ki_ << "],\n\"component_names\": [";
  for (std::size_t r = 0; r < j.komponensek.size(); ++r)
    ki_ << (r > 0 ? ", " : "") << JsonSzoveg(j.komponensek[r].nev);
  ki_ << "],\n\"uncovered\": ";
  Ids(j.osszekapcsolas.fedetlen);
  ki_ << ",\n";
  Fuggosegek();
  KepSzavai(j);
  ki_ << "\"summary\": " << JsonSzoveg(osszegzes_)
      << ",\n\"repair\": " << (j.megorzott ? "null" : JsonSzoveg(javitas_))
      << ",\n\"lossless\": " << Bool(j.osszekapcsolas.vesztesegmentes)
      << ",\n\"full_row\": "
      << (j.osszekapcsolas.sor < 0 ? std::string("null")
                                   : std::to_string(j.osszekapcsolas.sor + 1))
      << ",\n\"join\": " << JsonSzoveg(SorvegNelkul(osszekapcsolas_))
      << ",\n\"tableau\": ";
  Tablo(j.osszekapcsolas.tablo);
  ki_ << ",\n\"lossy_extra_row\": "
      << Bool(!j.osszekapcsolas.vesztesegmentes &&
              !j.osszekapcsolas.tablo.empty());
  Vizsga(j);
  Szakaszok();
  ki_ << "\n}\n";
  ki_.Atad();
}

// The exam's fields as the JSON report has them, with ids for names.
void OldalIro::Vizsga(Jelentes const& j) {
  ki_ << ",\n\"exam\": ";
  if (!j.vizsga) {
    ki_ << "null";
    return;
  }
  std::vector<std::string> idk;
  for (std::size_t a = 0; a < epito_.Nevek().nevek.size(); ++a)
    idk.push_back(", " + std::to_string(a));
  VizsgaJson iro(ki_, idk, true);
  ki_ << "{\"components\": [";
  for (std::size_t r = 0; r < j.vizsga->komponensek.size(); ++r) {
    ki_ << (r > 0 ? ",\n  " : "\n  ") << "{\"index\": " << r + 1;
    iro.Komponens(*j.vizsga, static_cast<int>(r));
    ki_ << '}';
  }
  ki_ << ']';
  Javaslatok(j, iro);
  iro.Nevekkel(AjanlatNevei(j));
  iro.Normalizalassal(&j.normalizalasok);
  iro.Sema(*j.vizsga, j.javitasok ? &*j.javitasok : nullptr);
  VesztettOldalak(j);
  ki_ << '}';
}

// The suggested components as the JSON report's "suggestion" has them,
// with ids for names; whether the verdict engine found the input with them
// preserving, and whether the chase finds it lossless.
void OldalIro::Javaslatok(Jelentes const& j, VizsgaJson& iro) {
  ki_ << ",\n\"suggestion\": [";
  for (std::size_t s = 0; s < j.javaslatok.size(); ++s) {
    ki_ << (s > 0 ? ",\n  " : "\n  ") << "{\"name\": "
        << JsonSzoveg(HozzaadottNev(j.elotagok, j.komponensek.size(), s))
        << ", \"names\": ";
    Ids(j.javaslatok[s].nevek);
    ki_ << ", \"for\": [";
    std::vector<int> const& javitja = j.javaslatok[s].javitja;
    for (std::size_t k = 0; k < javitja.size(); ++k)
      ki_ << (k > 0 ? ", " : "") << javitja[k] + 1;
    ki_ << ']';
    if (j.javitasok)
      iro.Javaslat(*j.javitasok, static_cast<int>(s));
    else
      ki_ << ", \"normal_form\": null";
    ki_ << '}';
  }
  ki_ << (j.javaslatok.empty() ? "]" : "\n]")
      << ",\n\"suggestion_checked\": " << Bool(j.javitasEllenorizve)
      << ",\n\"suggestion_lossless\": ";
  // Known from the repairs; without them (nothing to repair, or not
  // asked for), only a lossless input's answer is.
  if (j.javitasok)
    ki_ << Bool(j.javitasok->javaslattalVesztesegmentes);
  else
    ki_ << (j.osszekapcsolas.vesztesegmentes ? "true" : "null");
}

// The sides of the dependencies each repair loses, in the order of its
// "lost_derivations", so that the page can write them out.
void OldalIro::VesztettOldalak(Jelentes const& j) {
  // Without repairs, a single relation's own synthesis and split, as the
  // exam's fields give them.
  Javitasok const* jv = j.javitasok ? &*j.javitasok : nullptr;
  Normalizalas const* sema = jv == nullptr && !j.normalizalasok.empty() &&
                                     j.normalizalasok.front().komponens < 0
                                 ? &j.normalizalasok.front()
                                 : nullptr;
  ki_ << ",\n\"lost_sides\": {\"synthesis_3nf\": ";
  Oldalai(jv != nullptr     ? &jv->szintezis
          : sema != nullptr ? &sema->szintezis
                            : nullptr);
  ki_ << ", \"bcnf_decomposition\": ";
  Oldalai(jv != nullptr ? &jv->bcnf : sema != nullptr ? &sema->bcnf : nullptr);
  ki_ << '}';
}

void OldalIro::Oldalai(std::optional<Ellenorzott> const* e) {
  if (e == nullptr || !*e) {
    ki_ << "null";
    return;
  }
  std::vector<Veszteseg> const& elveszett = (*e)->elveszett;
  ki_ << '[';
  for (std::size_t i = 0; i < elveszett.size(); ++i) {
    ki_ << (i > 0 ? ", " : "") << "{\"index\": " << elveszett[i].index + 1
        << ", \"left\": ";
    Ids(elveszett[i].bal);
    ki_ << ", \"right\": ";
    Ids(elveszett[i].jobb);
    ki_ << '}';
  }
  ki_ << ']';
}

// The sections' blocks, each piece's under its name.
void OldalIro::Szakaszok() {
  ki_ << ",\n\"sections\": {";
  for (std::size_t i = 0; i < szakaszok_.size(); ++i) {
    Szakasz const& sz = szakaszok_[i];
    ki_ << (i > 0 ? ",\n" : "\n") << JsonSzoveg(sz.nev)
        << ": {\"blocks\": " << std::string_view(sz.blokkok)
        << ", \"more\": " << sz.tobb << '}';
  }
  ki_ << "\n}";
}

// Each piece goes on into the text report as it is; the page keeps the
// blocks of each but the breaks, and a few texts.
void OldalIro::ReszVege(SzovegResz resz) {
  // The number opens a block whose JSON is not gathered yet.
  if (resz == SzovegResz::kSorszam) {
    Atad();
    return;
  }
  std::size_t tobb = 0;
  std::string blokkok = json_.Kivesz(&tobb);
  std::string_view const szoveg = resz_.szoveg;
  switch (resz) {
    case SzovegResz::kUresSor:
      break;
    case SzovegResz::kFuggoseg:
      Listaz(SorvegNelkul(szoveg), std::move(blokkok), tobb);
      break;
    default:
      Szoveget(resz, szoveg);
      szakaszok_.push_back({ReszNeve(resz), std::move(blokkok), tobb});
      break;
  }
  Atad();
}

// Keeps the texts of the pieces the document has as texts.
void OldalIro::Szoveget(SzovegResz resz, std::string_view szoveg) {
  switch (resz) {
    case SzovegResz::kOsszegzes:
      osszegzes_ = SorvegNelkul(szoveg);
      break;
    case SzovegResz::kJavitas:
      javitas_ = SorvegNelkul(szoveg);
      break;
    case SzovegResz::kOsszekapcsolas:
    case SzovegResz::kKetKomponens:
      osszekapcsolas_ += szoveg;
      break;
    default:
      break;
  }
}

// Hands the text gathered so far on to the text report.
void OldalIro::Atad() {
  szoveg_.write(resz_.szoveg.data(),
                static_cast<std::streamsize>(resz_.szoveg.size()));
  resz_.szoveg.clear();
}

// Keeps what the page shows of the dependency being written, while its
// list has room: the lost ones' Z sorted, so that the counterexample's
// lists come out in id order.
void OldalIro::Listaz(std::string szoveg, std::string blokkok,
                      std::size_t tobb) {
  Jelentes::Fuggoseg const& f = *aktualis_;
  std::vector<Listazott>& lista = f.megorzott ? megorzott_ : elveszett_;
  if (lista.size() >= static_cast<std::size_t>(kOldalFuggosegHatar)) return;
  lista.push_back({f.index + 1,
                   f.sor,
                   f.mod,
                   f.komponens,
                   f.megorzott,
                   std::move(szoveg),
                   std::move(blokkok),
                   tobb,
                   f.bal,
                   f.jobb,
                   {},
                   {},
                   {},
                   {}});
  Listazott& l = lista.back();
  if (!f.megorzott) {
    l.z = f.levezetes.z;
    std::sort(l.z.begin(), l.z.end());
    l.hianyzo = f.levezetes.hianyzo;
  } else if (f.mod == Jelentes::Mod::kLepesek) {
    l.rovid = f.rovid;
  }
  l.kep = Kep(f, l);
}

// What the picture says of `f`, each sentence built by the picture's
// builder and written as text.
std::string OldalIro::Kep(Jelentes::Fuggoseg const& f, Listazott const& l) {
  KepKivalasztott(kep_, f);
  std::string kep = R"({"caption": )" + KepSora();
  if (!f.megorzott) {
    KepVegsoZ(kep_, l.z, l.hianyzo);
    kep += R"(, "final_z": )" + KepSora();
    KepSerti(kep_, f);
    return kep + R"(, "violates": )" + KepSora() + '}';
  }
  if (!l.rovid.empty()) return kep + KepLevezetes(f, l.rovid) + '}';
  if (KepLepesNelkul(kep_, f)) kep += R"(, "no_steps": )" + KepSora();
  return kep + '}';
}

// A kept one's derivation: each step's text, its row's label, and Z after
// it, as the picture plays them.
std::string OldalIro::KepLevezetes(Jelentes::Fuggoseg const& f,
                                   std::vector<RovidLepes> const& rovid) {
  auto const n = static_cast<long long>(rovid.size());
  std::vector<int> z = f.bal;
  auto const rendez = [&z] {
    std::sort(z.begin(), z.end());
    z.erase(std::unique(z.begin(), z.end()), z.end());
  };
  rendez();
  KepKezdoLepes(kep_, n, f.bal);
  std::string lepesek = KepSora();
  KepZ(kep_, z);
  std::string zk = KepSora();
  std::string sorok;
  for (long long i = 1; i <= n; ++i) {
    RovidLepes const& lepes = rovid[static_cast<std::size_t>(i - 1)];
    KepLepes(kep_, i, n, lepes.komponens, lepes.hozzaadott);
    lepesek += ", " + KepSora();
    KepSorLepes(kep_, lepes.komponens, i);
    sorok += (i > 1 ? ", " : "") + KepSora();
    z.insert(z.end(), lepes.hozzaadott.begin(), lepes.hozzaadott.end());
    rendez();
    KepZ(kep_, z);
    zk += ", " + KepSora();
  }
  return R"(, "steps": [)" + lepesek + R"(], "rows": [)" + sorok +
         R"(], "z": [)" + zk + ']';
}

// The picture's line built last, as a JSON string.
std::string OldalIro::KepSora() const { return JsonSzoveg(kepSorok_.sor); }

// The picture's own words, and the sentences that are not about one
// dependency.
void OldalIro::KepSzavai(Jelentes const& j) {
  ki_ << R"("picture": {"labels": {)";
  bool elso = true;
  for (KepFelirat const& f : KepFeliratok()) {
    ki_ << (elso ? "" : ", ") << JsonSzoveg(f.kulcs) << ": "
        << JsonSzoveg(f.szo(kep_.nyelv()));
    elso = false;
  }
  KepNincsFuggoseg(kep_);
  ki_ << "},\n  \"none\": " << KepSora();
  auto const nevDb = static_cast<long long>(epito_.Nevek().nevek.size());
  auto const komponensDb = static_cast<long long>(j.komponensek.size());
  KepSzukites(kep_, nevDb, komponensDb, true);
  ki_ << ",\n  \"large\": " << KepSora();
  KepSzukites(kep_, nevDb, komponensDb, false);
  ki_ << ",\n  \"large_first\": " << KepSora() << "},\n";
}

void OldalIro::Fuggosegek() {
  ki_ << "\"dependencies\": [";
  int db = 0;
  for (std::vector<Listazott> const* lista : {&elveszett_, &megorzott_})
    for (Listazott const& l : *lista) {
      if (db == kOldalFuggosegHatar) break;
      ki_ << (db++ > 0 ? ",\n  " : "\n  ");
      Felsorol(l);
    }
  ki_ << "\n],\n\"more\": " << felsorolt_ - db << ",\n";
}

void OldalIro::Felsorol(Listazott const& l) {
  ki_ << "{\"index\": " << l.index << ", \"line\": " << l.sor
      << ", \"preserved\": " << Bool(l.megorzott) << ", \"left\": ";
  Ids(l.bal);
  ki_ << ", \"right\": ";
  Ids(l.jobb);
  ki_ << R"(, "how": ")" << ModNeve(l.mod) << '"';
  if (l.mod == Jelentes::Mod::kKomponens)
    ki_ << ", \"component\": " << l.komponens + 1;
  ki_ << ", \"text\": " << JsonSzoveg(l.szoveg)
      << ", \"blocks\": " << std::string_view(l.blokkok);
  if (l.tobbBlokk > 0) ki_ << ", \"more_blocks\": " << l.tobbBlokk;
  if (!l.megorzott) {
    Ellenpelda(l.z);
    ki_ << ", \"missing\": ";
    Ids(l.hianyzo);
  }
  // Empty for a kept one only when the report has no derivations: a step
  // is needed whenever the sweeps decide.
  if (!l.rovid.empty()) Rovid(l.bal, l.rovid);
  ki_ << ", \"picture\": " << std::string_view(l.kep) << '}';
}

void OldalIro::Ids(std::vector<int> const& ids) {
  ki_ << '[';
  for (std::size_t i = 0; i < ids.size(); ++i)
    ki_ << (i > 0 ? ", " : "") << ids[i];
  ki_ << ']';
}

// The two rows' names, from the final Z in id order: every other name,
// in the same order, is one they differ on.
void OldalIro::Ellenpelda(std::vector<int> const& z) {
  ki_ << R"(, "counterexample": {"equal": )";
  Ids(z);
  ki_ << ", \"different\": [";
  int const nevDb = static_cast<int>(epito_.Nevek().nevek.size());
  std::size_t k = 0;
  bool elso = true;
  for (int a = 0; a < nevDb; ++a) {
    if (k < z.size() && z[k] == a) {
      ++k;
      continue;
    }
    ki_ << (elso ? "" : ", ") << a;
    elso = false;
  }
  ki_ << "]}";
}

void OldalIro::Rovid(std::vector<int> const& bal,
                     std::vector<RovidLepes> const& rovid) {
  ki_ << ", \"derivation\": [";
  std::vector<int> z = bal;
  for (std::size_t i = 0; i < rovid.size(); ++i) {
    ki_ << (i > 0 ? ", " : "") << "{\"component\": " << rovid[i].komponens + 1
        << ", \"added\": ";
    Ids(rovid[i].hozzaadott);
    ki_ << ", \"from\": ";
    Ids(rovid[i].forras);
    ki_ << ", \"by\": [";
    for (std::size_t k = 0; k < rovid[i].fuggosegek.size(); ++k)
      ki_ << (k > 0 ? ", " : "") << rovid[i].fuggosegek[k] + 1;
    z.insert(z.end(), rovid[i].hozzaadott.begin(), rovid[i].hozzaadott.end());
    ki_ << "], \"z\": ";
    Ids(z);
    ki_ << '}';
  }
  ki_ << ']';
}

void OldalIro::Tablo(std::vector<std::vector<int>> const& tablo) {
  if (tablo.empty()) {
    ki_ << "null";
    return;
  }
  ki_ << '[';
  for (std::size_t r = 0; r < tablo.size(); ++r) {
    ki_ << (r > 0 ? ",\n  [" : "\n  [");
    for (std::size_t c = 0; c < tablo[r].size(); ++c) {
      int const cella = tablo[r][c];
      ki_ << (c > 0 ? ", " : "")
          << (cella == 0 ? "\"a\"" : "\"b" + std::to_string(cella) + '"');
    }
    ki_ << ']';
  }
  ki_ << "\n]";
}
