#include "szovegiro.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "javitasszoveg.h"
#include "nevlista.h"
#include "vizsgaszoveg.h"

// The report's words in one language. Hungarian does not inflect a noun
// after a number; English does, hence the pairs.
struct Szavak {
  char const* felbontas;
  char const* komponens1;
  char const* komponensN;
  char const* fuggosegek;
  char const* elveszettFuggosegek;  // before and after the total
  char const* kozulVege;
  char const* nincs;
  char const* sorElott;  // "(line 4)" / "(4. sor)"
  char const* sorUtan;
  char const* megmarad;
  char const* trivialis;
  // Before and after the component's name (an article of its own between,
  // when `nevelo` says so).
  char const* komponensben;
  char const* komponensbenVege;
  char const* lepesben;  // before and after the number of steps
  char const* lepesbenVege1;
  char const* lepesbenVegeN;
  char const* elveszett;
  char const* hozzaad;  // between a component and the names it adds
  char const* semmiSem;
  char const* vegsoZ;
  char const* hianyzik;
  char const* osszegzes;
  char const* fuggoseg1;
  char const* fuggosegN;
  char const* ebbolElveszett;  // "1 lost" / "ebből 1 elveszett"
  char const* ebbolElveszettVege;
  char const* itelet;
  char const* orzo;
  char const* nemOrzo;
  char const* javitas;
  char const* javitasErt1;  // "for dependency" / "a ... függőségért"
  char const* javitasErtN;
  char const* javitasErtVege;
  char const* sorszam;  // after a dependency's number in running text
  char const* ellenorizve;
  char const* nemJavit;
  char const* osszekapcsolas;  // the heading of the lossless-join test
  char const* vesztesegmentes;
  char const* nemVesztesegmentes;
  char const* fedetlen;
  char const* nincsNev;   // why a join without rows is lossless
  char const* sorElotte;  // before and after "R2": its row became all a
  char const* sorUtana;
  // The language puts an article before a component's name, which follows
  // the name's sound (see Nevelo).
  bool nevelo;
  char const* egySemTablo;  // no row all a, and the tableau follows
  char const* egySemDb;     // no row all a, and the counts follow
  // "two components: R1 ∩ R2 = ": before, between and after the names.
  char const* ketKomponens;
  char const* ketKomponensMetszet;
  char const* ketKomponensVege;
  char const* lezarasa;
  char const* tartalmazza;  // before "R1 \ R2 = {...}", and after
  char const* tartalmazzaVege;
  char const* egyikSem;  // before, between and after the two differences
  char const* egyikSemKozott;
  char const* egyikSemVege;
  // Why a step may add its names: "R3 adds C: A -> C holds in R3 (...)".
  char const* indok;
  char const* indokBenne;  // before the component again, when the language
                           // names it (none: nullptr)
  char const* hosszuLanc;  // instead of the dependencies, beyond the budget
  char const* ellenpelda;  // a lost dependency's two rows, as a table
  char const* ellenpeldaEgyezik;  // the same as two lists of names
  char const* ellenpeldaKulonbozik;
  char const* ellenpeldaMert;
  char const* vesztesegesPelda;  // the lossy tableau read as data
};

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

constexpr Szavak kMagyar = {
    /* felbontas */ "Felbontás: ",
    /* komponens1 */ " komponens",
    /* komponensN */ " komponens",
    /* fuggosegek */ "Függőségek: ",
    /* elveszettFuggosegek */ "Elveszett függőségek (összesen ",
    /* kozulVege */ " függőségből):",
    /* nincs */ "nincs",
    /* sorElott */ " (",
    /* sorUtan */ ". sor)",
    /* megmarad */ "megmarad",
    /* trivialis */ "triviális (a jobb oldal része a bal oldalnak)",
    /* komponensben */ "",
    /* komponensbenVege */ " komponensben",
    /* lepesben */ "",
    /* lepesbenVege1 */ " lépésben",
    /* lepesbenVegeN */ " lépésben",
    /* elveszett */ "ELVESZETT",
    /* hozzaad */ " hozzáadja: ",
    /* semmiSem */ "egyik komponens sem bővíti Z-t",
    /* vegsoZ */ "végső Z = ",
    /* hianyzik */ "hiányzik: ",
    /* osszegzes */ "Összegzés: ",
    /* fuggoseg1 */ " függőség",
    /* fuggosegN */ " függőség",
    /* ebbolElveszett */ "ebből ",
    /* ebbolElveszettVege */ " elveszett",
    /* itelet */ "Ítélet: ",
    /* orzo */ "függőségőrző",
    /* nemOrzo */ "nem függőségőrző",
    /* javitas */ "Javítás: vegye fel ezeket a komponenseket:",
    /* javitasErt1 */ "(javított függőség: ",
    /* javitasErtN */ "(javított függőségek: ",
    /* javitasErtVege */ ")",
    /* sorszam */ ".",
    /* ellenorizve */
    "A javaslattal kiegészített felbontás függőségőrző (ellenőrizve).",
    /* nemJavit */
    "Figyelem: a javaslattal kiegészített felbontás sem függőségőrző.",
    /* osszekapcsolas */ "Összekapcsolás (tabló-módszer): ",
    /* vesztesegmentes */ "veszteségmentes",
    /* nemVesztesegmentes */ "nem veszteségmentes",
    /* fedetlen */ "egyik komponensben sincs: ",
    /* nincsNev */
    "nincs egyetlen név sem: nincs mit összekapcsolni, így semmi sem vész el",
    /* sorElotte */ "",
    /* sorUtana */ " sora csupa a lett",
    /* nevelo */ true,
    /* egySemTablo */ "egyik sor sem lett csupa a; a végső tabló:",
    /* egySemDb */ "egyik sor sem lett csupa a; az a-k száma soronként:",
    /* ketKomponens */ "két komponens: ",
    /* ketKomponensMetszet */ " ∩ ",
    /* ketKomponensVege */ " = ",
    /* lezarasa */ ", lezárása ",
    /* tartalmazza */ ", ami tartalmazza ",
    /* tartalmazzaVege */ " halmazt",
    /* egyikSem */ ", ami nem tartalmazza sem ",
    /* egyikSemKozott */ ", sem ",
    /* egyikSemVege */ " halmazt",
    /* indok */ ", mert a komponensben teljesül ",
    /* indokBenne */ nullptr,
    /* hosszuLanc */ "a megadott függőségek hosszú láncán át",
    /* ellenpelda */
    "ellenpélda: két sor, amely Z-n egyezik, máshol különbözik:",
    /* ellenpeldaEgyezik */
    "ellenpélda: két sor, amely pontosan ezeken egyezik: ",
    /* ellenpeldaKulonbozik */ ", ezeken különbözik: ",
    /* ellenpeldaMert */
    "A komponensekben tárolva ez a két sor semmit sem sért, amit a komponensek "
    "ellenőrizni tudnak, összekapcsolásuk mégis sérti ezt: ",
    /* vesztesegesPelda */
    "  ellenpélda: a végső tabló relációként (a és a b-k mint értékek) minden "
    "függőséget teljesít, de a komponensekre vett vetületeinek "
    "összekapcsolása a csupa a sort (⋈) is tartalmazza, amely nincs benne.\n",
};

constexpr Szavak kAngol = {
    /* felbontas */ "Decomposition: ",
    /* komponens1 */ " component",
    /* komponensN */ " components",
    /* fuggosegek */ "Dependencies: ",
    /* elveszettFuggosegek */ "Lost dependencies (of ",
    /* kozulVege */ "):",
    /* nincs */ "none",
    /* sorElott */ " (line ",
    /* sorUtan */ ")",
    /* megmarad */ "kept",
    /* trivialis */ "trivial (the right side lies in the left side)",
    /* komponensben */ "inside ",
    /* komponensbenVege */ "",
    /* lepesben */ "in ",
    /* lepesbenVege1 */ " step",
    /* lepesbenVegeN */ " steps",
    /* elveszett */ "LOST",
    /* hozzaad */ " adds ",
    /* semmiSem */ "no component adds to Z",
    /* vegsoZ */ "final Z = ",
    /* hianyzik */ "missing: ",
    /* osszegzes */ "Summary: ",
    /* fuggoseg1 */ " dependency",
    /* fuggosegN */ " dependencies",
    /* ebbolElveszett */ "",
    /* ebbolElveszettVege */ " lost",
    /* itelet */ "Verdict: ",
    /* orzo */ "függőségőrző (dependency-preserving)",
    /* nemOrzo */ "nem függőségőrző (not dependency-preserving)",
    /* javitas */ "Repair: add these components:",
    /* javitasErt1 */ "(for dependency ",
    /* javitasErtN */ "(for dependencies ",
    /* javitasErtVege */ ")",
    /* sorszam */ "",
    /* ellenorizve */
    "With them the decomposition is dependency-preserving (checked).",
    /* nemJavit */
    "Warning: even with them the decomposition is not dependency-preserving.",
    /* osszekapcsolas */ "Join (chase): ",
    /* vesztesegmentes */ "lossless",
    /* nemVesztesegmentes */ "lossy",
    /* fedetlen */ "in no component: ",
    /* nincsNev */ "there are no names: nothing to join, so nothing is lost",
    /* sorElotte */ "the row of ",
    /* sorUtana */ " became all a",
    /* nevelo */ false,
    /* egySemTablo */ "no row became all a; the final tableau:",
    /* egySemDb */ "no row became all a; the number of a cells in each row:",
    /* ketKomponens */ "two components: ",
    /* ketKomponensMetszet */ " ∩ ",
    /* ketKomponensVege */ " = ",
    /* lezarasa */ ", its closure ",
    /* tartalmazza */ " contains ",
    /* tartalmazzaVege */ "",
    /* egyikSem */ " contains neither ",
    /* egyikSemKozott */ " nor ",
    /* egyikSemVege */ "",
    /* indok */ ": ",
    /* indokBenne */ " holds in ",
    /* hosszuLanc */ "through a long chain of the given dependencies",
    /* ellenpelda */
    "counterexample: two rows that agree on Z and differ "
    "elsewhere:",
    /* ellenpeldaEgyezik */ "counterexample: two rows that agree exactly on ",
    /* ellenpeldaKulonbozik */ " and differ on ",
    /* ellenpeldaMert */
    "Stored in the components, these two rows violate nothing that the "
    "components can check, yet their join violates ",
    /* vesztesegesPelda */
    "  counterexample: the final tableau as a relation (a and the b's as "
    "values) satisfies every dependency, but joining its projections onto "
    "the components gives the row that is a everywhere (⋈), which it does "
    "not hold.\n",
};

// A name that could be misread in a list is shown between ⟨ and ⟩: an empty
// one, one with a comma, a brace, an arrow, a leading or trailing space, or
// a control byte (shown as \xHH, as is a backslash as \\ there).
bool Felreertheto(std::string_view nev) {
  if (nev.empty() || nev.front() == ' ' || nev.back() == ' ') return true;
  if (nev == "∅" || nev.find("->") != std::string_view::npos) return true;
  for (char c : nev) {
    auto const b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || c == ',' || c == '{' || c == '}') return true;
  }
  return nev.find("⟨") != std::string_view::npos ||
         nev.find("⟩") != std::string_view::npos;
}

// A name as the text shows it: bracketed when it could be misread, with
// control bytes and backslashes spelt out there.
std::string Megjelenites(std::string const& nev) {
  if (!Felreertheto(nev)) return nev;
  static char const kHex[] = "0123456789ABCDEF";
  std::string s = "⟨";
  for (char c : nev) {
    auto const b = static_cast<unsigned char>(c);
    if (c == '\\') {
      s += "\\\\";
    } else if (b < 0x20 || b == 0x7F) {
      s += "\\x";
      s += kHex[b >> 4];
      s += kHex[b & 15];
    } else {
      s += c;
    }
  }
  return s + "⟩";
}

// How many characters a UTF-8 text shows: its bytes that start one.
std::size_t Szelesseg(std::string const& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

}  // namespace

SzovegHatarok::~SzovegHatarok() = default;

SzovegIro::SzovegIro(std::ostream& ki, Nyelv nyelv,
                     std::optional<Kodolas> kodolas, SzovegHatarok* hatarok,
                     bool nyom)
    : ki_(ki),
      sz_(nyelv == Nyelv::kMagyar ? kMagyar : kAngol),
      kert_(kodolas),
      hatarok_(hatarok),
      nyelv_(nyelv),
      nyom_(nyom) {}

void SzovegIro::Eleje(Jelentes const& j) {
  Kodolas const kodolas = KodolasDont(kert_, j.nevek);
  nevek_.reserve(j.nevek.size());
  for (std::string const& nev : j.nevek)
    nevek_.push_back(Megjelenites(Utf8Re(nev, kodolas)));
  komponensNevek_.reserve(j.komponensek.size());
  for (Jelentes::Komponens const& r : j.komponensek)
    komponensNevek_.push_back(Megjelenites(r.nev));
  if (j.csakElveszett) {
    ki_ << sz_.elveszettFuggosegek << j.fuggosegDb << sz_.kozulVege << '\n';
    Hatar(SzovegResz::kFuggosegekCim);
    return;
  }
  ki_ << sz_.felbontas;
  Darab(static_cast<int>(j.komponensek.size()), sz_.komponens1, sz_.komponensN);
  ki_ << '\n';
  for (std::size_t r = 0; r < j.komponensek.size(); ++r) {
    ki_ << "  " << komponensNevek_[r];
    Sor(j.komponensek[r].sor);
    ki_ << ": ";
    Lista(j.komponensek[r].nevek);
    ki_ << '\n';
  }
  Hatar(SzovegResz::kFelbontas);
  UresSor();
  ki_ << sz_.fuggosegek << j.fuggosegDb << '\n';
  Hatar(SzovegResz::kFuggosegekCim);
}

std::vector<std::string> const& SzovegIro::Nevek() const { return nevek_; }

void SzovegIro::Fuggoseg(Jelentes const& /*j*/, Jelentes::Fuggoseg const& f) {
  vanFuggoseg_ = true;
  ki_ << "  " << f.index + 1 << ". ";
  Hatar(SzovegResz::kSorszam);
  FuggosegSzovege(f);
  Hatar(SzovegResz::kFuggoseg);
}

void SzovegIro::FuggosegSzovege(Jelentes::Fuggoseg const& f) {
  Oldal(f.bal);
  ki_ << " -> ";
  Oldal(f.jobb);
  Sor(f.sor);
  ki_ << ": ";
  if (!f.megorzott) {
    ki_ << sz_.elveszett << '\n';
    if (nyom_) Lepesek(f);
    ki_ << "       " << sz_.vegsoZ;
    Halmaz(f.levezetes.z);
    ki_ << "\n       " << sz_.hianyzik;
    Lista(f.levezetes.hianyzo);
    ki_ << '\n';
    Ellenpelda(f);
    return;
  }
  ki_ << sz_.megmarad << ", ";
  switch (f.mod) {
    case Jelentes::Mod::kTrivialis:
      ki_ << sz_.trivialis << '\n';
      return;
    case Jelentes::Mod::kKomponens:
      Nevelovel(sz_.komponensben, f.komponens);
      ki_ << sz_.komponensbenVege << '\n';
      return;
    case Jelentes::Mod::kLepesek:
      ki_ << sz_.lepesben;
      Darab(
          static_cast<int>(nyom_ ? f.levezetes.lepesek.size() : f.rovid.size()),
          sz_.lepesbenVege1, sz_.lepesbenVegeN);
      ki_ << '\n';
      if (nyom_)
        Lepesek(f);
      else
        Rovid(f);
      return;
  }
}

void SzovegIro::Vege(Jelentes const& j) {
  if (j.csakElveszett && !vanFuggoseg_) {
    ki_ << "  " << sz_.nincs << '\n';
    Hatar(SzovegResz::kNincs);
  }
  UresSor();
  Osszegzes(j);
  if (!j.megorzott) Javitas(j);
  Osszekapcsolas(j);
  if (j.vizsga) {
    UresSor();
    VizsgatIr(ki_, *j.vizsga, nevek_, komponensNevek_, nyelv_);
    Hatar(SzovegResz::kVizsga);
  }
  if (j.javitasok) {
    UresSor();
    JavitasokatIr(ki_, *j.javitasok, static_cast<int>(j.komponensek.size()),
                  j.elotagok, nevek_, nyelv_);
    Hatar(SzovegResz::kJavitasok);
  }
  ki_.Atad();
}

// Pieces are cut only for a reader that asks: handing over each one costs
// a stream call.
void SzovegIro::Hatar(SzovegResz resz) {
  if (hatarok_ == nullptr) return;
  ki_.Atad();
  hatarok_->ReszVege(resz);
}

void SzovegIro::UresSor() {
  ki_ << '\n';
  Hatar(SzovegResz::kUresSor);
}

void SzovegIro::Lista(std::vector<int> const& ids) {
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) ki_ << ", ";
    ki_ << nevek_[Ix(ids[i])];
  }
}

void SzovegIro::Halmaz(std::vector<int> const& ids) {
  ki_ << '{';
  Lista(ids);
  ki_ << '}';
}

void SzovegIro::Oldal(std::vector<int> const& ids) {
  if (ids.empty())
    ki_ << "∅";
  else
    Lista(ids);
}

void SzovegIro::Sor(int sor) { ki_ << sz_.sorElott << sor << sz_.sorUtan; }

std::string const& SzovegIro::Komponens(int r) const {
  return komponensNevek_[Ix(r)];
}

void SzovegIro::Nevelovel(char const* elotte, int r) {
  ki_ << elotte;
  if (sz_.nevelo) ki_ << Nevelo(Komponens(r)) << ' ';
  ki_ << Komponens(r);
}

void SzovegIro::Darab(int n, char const* egy, char const* tobb) {
  ki_ << n << (n == 1 ? egy : tobb);
}

void SzovegIro::Lepesek(Jelentes::Fuggoseg const& f) {
  ki_ << "       Z = ";
  Halmaz(f.bal);
  ki_ << '\n';
  if (f.levezetes.lepesek.empty()) ki_ << "       " << sz_.semmiSem << '\n';
  for (Levezetes::Lepes const& l : f.levezetes.lepesek) {
    ki_ << "       " << Komponens(l.komponens) << sz_.hozzaad;
    Lista(l.hozzaadott);
    ki_ << '\n';
  }
}

// The short derivation, each step with why the component may add its
// names: the dependency that holds in it, and the given ones behind it.
void SzovegIro::Rovid(Jelentes::Fuggoseg const& f) {
  ki_ << "       Z = ";
  Halmaz(f.bal);
  ki_ << '\n';
  for (RovidLepes const& l : f.rovid) {
    ki_ << "       " << Komponens(l.komponens) << sz_.hozzaad;
    Lista(l.hozzaadott);
    ki_ << sz_.indok;
    Oldal(l.forras);
    ki_ << " -> ";
    Lista(l.hozzaadott);
    if (sz_.indokBenne != nullptr)
      ki_ << sz_.indokBenne << Komponens(l.komponens);
    ki_ << " (";
    if (!l.indokolt) ki_ << sz_.hosszuLanc;
    for (std::size_t i = 0; i < l.fuggosegek.size(); ++i) {
      if (i > 0) ki_ << "; ";
      Jelentes::Fuggoseg::Hivatkozott const& h = f.Hivatkozas(l.fuggosegek[i]);
      Oldal(h.bal);
      ki_ << " -> ";
      Oldal(h.jobb);
    }
    ki_ << ")\n";
  }
}

// Two rows over every name, equal on the final Z and different elsewhere:
// a table while it is small, else the two groups of names.
void SzovegIro::Ellenpelda(Jelentes::Fuggoseg const& f) {
  KetSor const k = ::Ellenpelda(nevek_.size(), f.levezetes.z);
  if (nevek_.size() <= static_cast<std::size_t>(kTabloHatar)) {
    ki_ << "       " << sz_.ellenpelda << '\n';
    std::vector<std::vector<std::string>> sorok{{""}, {"t1"}, {"t2"}};
    std::size_t e = 0;  // the next of the equal names
    for (std::size_t a = 0; a < nevek_.size(); ++a) {
      bool const egyenlo = e < k.egyenlo.size() && Ix(k.egyenlo[e]) == a;
      e += egyenlo ? 1 : 0;
      sorok[0].push_back(nevek_[a]);
      sorok[1].push_back("1");
      sorok[2].push_back(egyenlo ? "1" : "2");
    }
    Igazitva(sorok, "        ");
  } else {
    ki_ << "       " << sz_.ellenpeldaEgyezik;
    Halmaz(k.egyenlo);
    ki_ << sz_.ellenpeldaKulonbozik;
    Halmaz(k.kulonbozo);
    ki_ << '\n';
  }
  ki_ << "       " << sz_.ellenpeldaMert;
  Oldal(f.bal);
  ki_ << " -> ";
  Oldal(f.jobb);
  ki_ << ".\n";
}

void SzovegIro::Osszegzes(Jelentes const& j) {
  ki_ << sz_.osszegzes;
  Darab(static_cast<int>(j.komponensek.size()), sz_.komponens1, sz_.komponensN);
  ki_ << ", ";
  Darab(j.fuggosegDb, sz_.fuggoseg1, sz_.fuggosegN);
  ki_ << ", " << sz_.ebbolElveszett << j.elveszett << sz_.ebbolElveszettVege
      << '\n';
  Hatar(SzovegResz::kOsszegzes);
  ki_ << sz_.itelet << (j.megorzott ? sz_.orzo : sz_.nemOrzo) << '\n';
  Hatar(SzovegResz::kItelet);
}

void SzovegIro::Javitas(Jelentes const& j) {
  UresSor();
  ki_ << sz_.javitas << '\n';
  for (std::size_t s = 0; s < j.javaslatok.size(); ++s) {
    Jelentes::Javaslat const& javaslat = j.javaslatok[s];
    ki_ << "  " << HozzaadottNev(j.elotagok, j.komponensek.size(), s) << " = ";
    Halmaz(javaslat.nevek);
    ki_ << ' '
        << (javaslat.javitja.size() == 1 ? sz_.javitasErt1 : sz_.javitasErtN);
    for (std::size_t i = 0; i < javaslat.javitja.size(); ++i) {
      if (i > 0) ki_ << ", ";
      ki_ << javaslat.javitja[i] + 1 << sz_.sorszam;
    }
    ki_ << sz_.javitasErtVege << '\n';
  }
  ki_ << (j.javitasEllenorizve ? sz_.ellenorizve : sz_.nemJavit) << '\n';
  Hatar(SzovegResz::kJavitas);
}

void SzovegetIr(std::ostream& ki, Jelentes const& j, Nyelv nyelv,
                std::optional<Kodolas> kodolas, bool nyom) {
  SzovegIro iro(ki, nyelv, kodolas, nullptr, nyom);
  JelentesAtad(j, iro);
}

void SzovegIro::Osszekapcsolas(Jelentes const& j) {
  ::Osszekapcsolas const& o = j.osszekapcsolas;
  UresSor();
  ki_ << sz_.osszekapcsolas
      << (o.vesztesegmentes ? sz_.vesztesegmentes : sz_.nemVesztesegmentes)
      << '\n';
  Hatar(SzovegResz::kOsszekapcsolasCim);
  if (!o.fedetlen.empty()) {
    ki_ << "  " << sz_.fedetlen;
    Lista(o.fedetlen);
    ki_ << '\n';
  }
  // No rows, nothing more to show; lossless so only without names.
  bool const sorok = !j.komponensek.empty();
  bool const tablo =
      sorok && !o.vesztesegmentes && (!o.tablo.empty() || o.aDb.empty());
  if (!sorok && o.vesztesegmentes) {
    ki_ << "  " << sz_.nincsNev << '\n';
  } else if (sorok && o.vesztesegmentes) {
    ki_ << "  ";
    Nevelovel(sz_.sorElotte, o.sor);
    ki_ << sz_.sorUtana << '\n';
  } else if (tablo) {
    ki_ << "  " << sz_.egySemTablo << '\n';
  } else if (sorok) {
    ki_ << "  " << sz_.egySemDb << '\n';
    for (std::size_t r = 0; r < o.aDb.size(); ++r)
      ki_ << "    " << komponensNevek_[r] << ": " << o.aDb[r] << '\n';
  }
  Hatar(SzovegResz::kOsszekapcsolas);
  if (tablo) {
    bool const pelda = !o.tablo.empty();
    Tablo(o.tablo, pelda);
    if (pelda) ki_ << sz_.vesztesegesPelda;
  }
  Hatar(SzovegResz::kTablo);
  if (sorok && o.ketKomponens) KetKomponens(j);
  Hatar(SzovegResz::kKetKomponens);
}

// The tableau as an aligned table: a heading of names, a row per
// component, cells `a` or `b` with the number of the row it came from;
// and, read as a relation, the row its projections' join adds.
void SzovegIro::Tablo(std::vector<std::vector<int>> const& tablo,
                      bool illesztett) {
  std::vector<std::string> fejlec{""};
  for (std::string const& nev : nevek_) fejlec.push_back(nev);
  std::vector<std::vector<std::string>> sorok{fejlec};
  for (std::size_t r = 0; r < tablo.size(); ++r) {
    std::vector<std::string> sor{komponensNevek_[r]};
    for (int cella : tablo[r])
      sor.push_back(cella == 0 ? "a" : "b" + std::to_string(cella));
    sorok.push_back(std::move(sor));
  }
  if (illesztett) {
    sorok.emplace_back(1, "⋈");
    sorok.back().resize(nevek_.size() + 1, "a");
  }
  Igazitva(sorok, "   ");
}

// Rows of cells in columns as wide as their widest cell, each row after
// `behuzas` and each cell after a space.
void SzovegIro::Igazitva(std::vector<std::vector<std::string>> const& sorok,
                         char const* behuzas) {
  std::vector<std::size_t> szelesseg;
  for (auto const& sor : sorok) {
    szelesseg.resize(std::max(szelesseg.size(), sor.size()));
    for (std::size_t c = 0; c < sor.size(); ++c)
      szelesseg[c] = std::max(szelesseg[c], Szelesseg(sor[c]));
  }
  for (auto const& sor : sorok) {
    ki_ << behuzas;
    for (std::size_t c = 0; c < sor.size(); ++c) {
      ki_ << ' ' << sor[c];
      if (c + 1 < sor.size())
        ki_ << std::string(szelesseg[c] - Szelesseg(sor[c]) + 1, ' ');
    }
    ki_ << '\n';
  }
}

void SzovegIro::KetKomponens(Jelentes const& j) {
  ::Osszekapcsolas const& o = j.osszekapcsolas;
  ki_ << "  " << sz_.ketKomponens << Komponens(0) << sz_.ketKomponensMetszet
      << Komponens(1) << sz_.ketKomponensVege;
  Halmaz(o.metszet);
  ki_ << sz_.lezarasa;
  Halmaz(o.lezaras);
  auto const kulonbseg = [&](int i) {
    ki_ << Komponens(i) << " \\ " << Komponens(1 - i) << " = ";
    Halmaz(o.kulonbseg[Ix(i)]);
  };
  if (o.meghatarozza != 0) {
    ki_ << sz_.tartalmazza;
    kulonbseg(o.meghatarozza - 1);
    ki_ << sz_.tartalmazzaVege;
  } else {
    ki_ << sz_.egyikSem;
    kulonbseg(0);
    ki_ << sz_.egyikSemKozott;
    kulonbseg(1);
    ki_ << sz_.egyikSemVege;
  }
  ki_ << '\n';
}
