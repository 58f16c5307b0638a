// Fuzz target over the whole reading and test path: any bytes go through the
// analyzer on in-memory streams (whole, and in small pieces), and everything
// it produces must match the literal reference: the echo (the input's lines
// up to where the reading stops, each read echoed once), the components and
// dependencies read, the closures, and the verdict. The report reads the
// same bytes without an echo; its verdict must be the analyzer's, its
// account of each dependency the literal one, its repair must repair, and
// both of its writers must take it. The exam analyses run on it with a
// small budget, and for a few names with the default one too: what they
// give must agree with the brute force, and what they leave out must be
// listed.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

#include "csepegteto.h"
#include "elemzo.h"
#include "feladat.h"
#include "jelentes.h"
#include "jsoniro.h"
#include "referencia.h"
#include "szovegiro.h"
#include "vizsga.h"
#include "vizsgareferencia.h"

namespace {

[[noreturn]] void Elteres(char const* mi) {
  std::fprintf(stderr, "mismatch with the reference: %s\n", mi);
  std::abort();
}

bool Egyforma(Halmaz const& a, Halmaz const& b) {
  return a.Nevek() == b.Nevek();
}

bool Egyforma(FuggosegiHalmaz const& a, FuggosegiHalmaz const& b) {
  if (a.Elemszam() != b.Elemszam()) return false;
  for (int i = 0; i < a.Elemszam(); ++i)
    if (!Egyforma(a.Elemek(i).bal, b.Elemek(i).bal) ||
        !Egyforma(a.Elemek(i).jobb, b.Elemek(i).jobb))
      return false;
  return true;
}

bool Egyforma(std::vector<Halmaz> const& a, std::vector<Halmaz> const& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!Egyforma(a[i], b[i])) return false;
  return true;
}

// The reference is slow by design; beyond this it would stall the fuzzer.
bool ReferenciaBirja(ReferenciaOlvasas const& r) {
  double const d = r.fuggosegek.Elemszam();
  double const c = static_cast<double>(r.felbontas.size());
  return d * d * d * (c + 1) <= 2e5;
}

void JelentestEllenoriz(std::string const& bemenet, bool orzo,
                        ReferenciaOlvasas const& r, bool referenciaval) {
  std::istringstream be(MintFajlbol(bemenet));
  Elemzo const e(be);
  Jelentes const j = JelentesKeszit(e, false, {}, {true, true, {}, {}});
  if (j.megorzott != orzo || (j.elveszett == 0) != orzo)
    Elteres("report verdict");
  if (!j.javitasEllenorizve) Elteres("repair");
  if (j.fuggosegDb != r.fuggosegek.Elemszam()) Elteres("report dependencies");
  std::ostringstream ki;
  JsontIr(ki, j, std::nullopt);
  SzovegetIr(ki, j, Nyelv::kAngol, std::nullopt);
  if (!referenciaval) return;
  for (int d = 0; d < j.fuggosegDb; ++d) {
    ReferenciaFuggoseg const rf =
        ReferenciaLevezetes(r.felbontas, r.fuggosegek, r.fuggosegek.Elemek(d));
    Jelentes::Fuggoseg const& jf = j.fuggosegek[static_cast<std::size_t>(d)];
    if (jf.megorzott != rf.megorzott ||
        jf.levezetes.lepesek.size() != rf.lepesek.size() ||
        jf.levezetes.z.size() != rf.z.size())
      Elteres("report dependency");
  }
}

// Whatever the budget, a proposal that is shown holds what it promises,
// by the chase and the engine: the synthesis lossless and losing nothing,
// the BCNF decomposition lossless, and each in its form where known.
void JavitasokatEllenoriz(Elemzo const& e, VizsgaKeret keret) {
  JelentesKeres k;
  k.vizsga = keret;
  Jelentes const j = JelentesKeszit(e, false, {}, k);
  if (!j.javitasok) return;
  auto const formaban = [](Ellenorzott const& a, NormalForma cel) {
    for (KomponensVizsga const& kv : a.ajanlat.vizsgak)
      if (kv.normalForma && *kv.normalForma < cel) return false;
    return true;
  };
  Javitasok const& jv = *j.javitasok;
  if (jv.szintezis &&
      (!jv.szintezis->vesztesegmentes || !jv.szintezis->elveszett.empty() ||
       !formaban(*jv.szintezis, NormalForma::k3NF)))
    Elteres("3NF synthesis");
  if (jv.bcnf &&
      (!jv.bcnf->vesztesegmentes || !formaban(*jv.bcnf, NormalForma::kBCNF)))
    Elteres("BCNF decomposition");
  if (jv.kulcs && !jv.kulcsszalVesztesegmentes) Elteres("suggested key");
}

// The brute force looks at every subset of the names; beyond 8 only the
// small budget's run, for hangs and crashes.
void VizsgatEllenoriz(Elemzo const& e) {
  Feladat const f(e.Felbontas(), e.Fuggosegek());
  Vizsga const kicsi = Vizsgal(f, VizsgaKeret{300});
  JavitasokatEllenoriz(e, VizsgaKeret{300});
  if (f.NevDb() > 8) return;
  JavitasokatEllenoriz(e, VizsgaKeret{});
  KisFeladat const p = KisFeladatbol(f);
  if (!VizsgaElteres(p, kicsi, 100, false).empty())
    Elteres("exam analyses, small budget");
  if (!VizsgaElteres(p, Vizsgal(f, VizsgaKeret{}), 100, true).empty())
    Elteres("exam analyses");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* adat,
                                      std::size_t meret) {
  std::string const bemenet(reinterpret_cast<char const*>(adat), meret);
  std::istringstream be(MintFajlbol(bemenet));
  std::ostringstream ki;
  Elemzo const e(be, ki);
  bool const orzo = e.FuggOrzo();
  if (e.OlvasasiHiba()) Elteres("a read failed on a string");

  ReferenciaOlvasas const r = ReferenciaBeolvas(bemenet);
  if (ki.str() != r.visszhang) Elteres("echo");
  if (!Egyforma(e.Felbontas(), r.felbontas)) Elteres("components");
  if (!Egyforma(e.Fuggosegek(), r.fuggosegek)) Elteres("dependencies");
  // Again with the input arriving in pieces of 1 to 8 bytes (the last byte
  // picks the size), so that lines and line ends straddle the pieces.
  if (meret > 0) {
    Csepegteto forras(MintFajlbol(bemenet), 1 + adat[meret - 1] % 8);
    std::istream darabos(&forras);
    std::ostringstream ki2;
    Elemzo const e2(darabos, ki2);
    if (ki2.str() != r.visszhang) Elteres("echo, in pieces");
    if (!Egyforma(e2.Felbontas(), r.felbontas))
      Elteres("components, in pieces");
    if (!Egyforma(e2.Fuggosegek(), r.fuggosegek))
      Elteres("dependencies, in pieces");
  }
  bool const birja = ReferenciaBirja(r);
  JelentestEllenoriz(bemenet, orzo, r, birja);
  VizsgatEllenoriz(e);
  if (!birja) return 0;
  if (orzo != ReferenciaFuggOrzo(r.felbontas, r.fuggosegek)) Elteres("verdict");
  for (int i = 0; i < r.fuggosegek.Elemszam(); ++i) {
    FuggosegiHalmaz::Fuggoseg const f = r.fuggosegek.Elemek(i);
    if (!Egyforma(e.Lezaras(r.fuggosegek, f.bal),
                  ReferenciaLezaras(r.fuggosegek, f.bal)))
      Elteres("closure");
  }
  return 0;
}
