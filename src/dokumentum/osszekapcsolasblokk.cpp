#include "osszekapcsolasblokk.h"

#include <cstddef>
#include <string>
#include <vector>

#include "fuggosegblokk.h"

namespace {

constexpr Szo kCim{"Összekapcsolás (tabló-módszer): ", "Join (chase): "};
constexpr Szo kVesztesegmentes{"veszteségmentes", "lossless"};
constexpr Szo kNemVesztesegmentes{"nem veszteségmentes", "lossy"};
constexpr Szo kFedetlen{"egyik komponensben sincs: ", "in no component: "};
constexpr Szo kNincsNev{
    "nincs egyetlen név sem: nincs mit összekapcsolni, így semmi sem vész el",
    "there are no names: nothing to join, so nothing is lost"};
constexpr Szo kSorElotte{"", "the row of "};  // around "R2": its row all a
constexpr Szo kSorUtana{" sora csupa a lett", " became all a"};
constexpr Szo kEgySemTablo{"egyik sor sem lett csupa a; a végső tabló:",
                           "no row became all a; the final tableau:"};
constexpr Szo kEgySemDb{
    "egyik sor sem lett csupa a; az a-k száma soronként:",
    "no row became all a; the number of a cells in each row:"};
constexpr Szo kVesztesegesPelda{
    "ellenpélda: a végső tabló relációként (a és a b-k mint értékek) minden "
    "függőséget teljesít, de a komponensekre vett vetületeinek "
    "összekapcsolása a csupa a sort (⋈) is tartalmazza, amely nincs benne.",
    "counterexample: the final tableau as a relation (a and the b's as "
    "values) satisfies every dependency, but joining its projections onto "
    "the components gives the row that is a everywhere (⋈), which it does "
    "not hold."};
// "two components: R1 ∩ R2 = {...}, its closure {...} contains R1 \ R2".
constexpr Szo kKetKomponens{"két komponens: ", "two components: "};
constexpr Szo kLezarasa{", lezárása ", ", its closure "};
constexpr Szo kTartalmazza{", ami tartalmazza ", " contains "};
constexpr Szo kTartalmazzaVege{" halmazt", ""};
constexpr Szo kEgyikSem{", ami nem tartalmazza sem ", " contains neither "};
constexpr Szo kEgyikSemKozott{", sem ", " nor "};
constexpr Szo kEgyikSemVege{" halmazt", ""};

Szerkeszto& Pont(Szerkeszto& sz) { return sz.Uj(Blokk::Fajta::kPont, 1, 2); }

// The tableau in columns: a heading of names, a row per component, cells
// `a` or `b` with the number of the row it came from; and, read as a
// relation, the row its projections' join adds.
void Tablo(Szerkeszto& sz, std::vector<std::vector<int>> const& tablo,
           bool illesztett) {
  std::size_t const nevDb = sz.nevtar().nevek.size();
  sz.Tabla(2, 3).Sor() << "";
  for (std::size_t a = 0; a < nevDb; ++a) sz.Nev(static_cast<int>(a));
  for (std::size_t r = 0; r < tablo.size(); ++r) {
    sz.Sor().Komponens(static_cast<int>(r));
    for (int cella : tablo[r]) {
      if (cella == 0)
        sz << "a";
      else
        sz.Szoveg("b" + std::to_string(cella));
    }
  }
  if (illesztett) {
    sz.Sor() << "⋈";
    for (std::size_t a = 0; a < nevDb; ++a) sz << "a";
  }
  sz.Kesz();
}

void KetKomponens(Szerkeszto& sz, Osszekapcsolas const& o) {
  Pont(sz) << kKetKomponens;
  (sz.Komponens(0) << " ∩ ").Komponens(1) << " = ";
  sz.Halmaz(o.metszet) << kLezarasa;
  sz.Halmaz(o.lezaras);
  auto const kulonbseg = [&](int i) {
    (sz.Komponens(i) << " \\ ").Komponens(1 - i) << " = ";
    sz.Halmaz(o.kulonbseg[static_cast<std::size_t>(i)]);
  };
  if (o.meghatarozza != 0) {
    sz << kTartalmazza;
    kulonbseg(o.meghatarozza - 1);
    sz << kTartalmazzaVege;
  } else {
    sz << kEgyikSem;
    kulonbseg(0);
    sz << kEgyikSemKozott;
    kulonbseg(1);
    sz << kEgyikSemVege;
  }
  sz.Kesz();
}

}  // namespace

void OsszekapcsolasBlokkok(Szerkeszto& sz, Jelentes const& j) {
  Osszekapcsolas const& o = j.osszekapcsolas;
  sz.Ures();
  sz.Uj(Blokk::Fajta::kCim, 0, 0) << kCim;
  (sz << (o.vesztesegmentes ? kVesztesegmentes : kNemVesztesegmentes)).Kesz();
  sz.ReszVege(SzovegResz::kOsszekapcsolasCim);
  if (!o.fedetlen.empty()) (Pont(sz) << kFedetlen).Nevek(o.fedetlen).Kesz();
  // No rows, nothing more to show; lossless so only without names.
  bool const sorok = !j.komponensek.empty();
  bool const tablo =
      sorok && !o.vesztesegmentes && (!o.tablo.empty() || o.aDb.empty());
  if (!sorok && o.vesztesegmentes) {
    (Pont(sz) << kNincsNev).Kesz();
  } else if (sorok && o.vesztesegmentes) {
    Pont(sz) << kSorElotte;
    NevelovelKomponens(sz, o.sor);
    (sz << kSorUtana).Kesz();
  } else if (tablo) {
    (Pont(sz) << kEgySemTablo).Kesz();
  } else if (sorok) {
    (Pont(sz) << kEgySemDb).Kesz();
    for (std::size_t r = 0; r < o.aDb.size(); ++r) {
      sz.Uj(Blokk::Fajta::kPont, 2, 4).Komponens(static_cast<int>(r)) << ": ";
      sz.Szam(o.aDb[r]).Kesz();
    }
  }
  sz.ReszVege(SzovegResz::kOsszekapcsolas);
  if (tablo) {
    bool const pelda = !o.tablo.empty();
    Tablo(sz, o.tablo, pelda);
    if (pelda) (Pont(sz) << kVesztesegesPelda).Kesz();
  }
  sz.ReszVege(SzovegResz::kTablo);
  if (sorok && o.ketKomponens) KetKomponens(sz, o);
  sz.ReszVege(SzovegResz::kKetKomponens);
}
