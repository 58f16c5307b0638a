/*
 * Runs one grading on texts alone: it reads an exercise, a rubric and an answer, has the answer
 * judged and returns the written grading as a string. ErtekeloFeladat::Olvas translates textbook
 * notation into the input format where needed and builds the problem once, after which Ertekel can
 * be called for one answer after another. Ertekel passes the judgement to Kiir, which chooses
 * between JSON, the page's object and a drawn document. The page and the drawn forms share
 * Dokumentum and differ in the Rajzolo that receives the blocks. Faults of the different readers
 * become one type through HibaBol, which notes the input they belong to.
 */
#include "ertekelo.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "blokkjson.h"
#include "dokumentum.h"
#include "elemzo.h"
#include "ertekeles.h"
#include "ertekelesblokk.h"
#include "ertekelesjson.h"
#include "feladat.h"
#include "jeloles.h"
#include "jsonszoveg.h"
#include "masolatrajzolo.h"
#include "megjelenites.h"
#include "szerkeszto.h"
#include "szovegrajzolo.h"
#include "valasz.h"

// The exercise as the judgement reads it: the problem on ids (viewing what
// the reading holds), its names, and how a textbook exercise was read.
struct ErtekeloFeladat::Adat {
  // The order of the members matters: `feladat` refers to what `elemzo` and `olvasat` hold, and
  // being declared after them it is destroyed before them.
  std::optional<JelolesOlvasat> olvasat;
  std::optional<Elemzo> elemzo;
  std::optional<Feladat> feladat;
  std::vector<std::string> nevek;
};

namespace {

// Copies the place and reason of a reader's fault and adds which input it was, since the readers
// themselves do not know that.
ErtekeloHiba HibaBol(ErtekeloHiba::Bemenet bemenet, JelolesHiba const& h) {
  return {bemenet, h.sor, h.oszlop, h.uzenet};
}

// Gathers the grading's blocks for the page. Each criterion names its own
// relations (Nevtar::komponensek changes from one to the next), while the
// page holds one list of them: a block's relation is written by its place
// in that list, each name once.
class OldalBlokkok final : public Rajzolo {
 public:
  void Blokkot(Blokk const& b, Nevtar const& n) override {
    // The separator depends on text being there already, so the first block gets none and the
    // result can be put straight between brackets.
    if (!blokkok_.empty()) blokkok_ += ", ";
    bool komponens = false;
    for (Elem const& e : b.Elemei())
      komponens = komponens || e.fajta == Elem::Fajta::kKomponens;
    // A block that names no relation is written as it is, which saves copying it; only the others
    // need their numbers changed.
    if (!komponens) {
      BlokkJsonba(blokkok_, b);
      return;
    }
    // The block arrives as const, so the renumbering is done on a copy.
    Blokk masolat = b;
    for (std::size_t i = 0; i < masolat.elemDb; ++i) {
      Elem& e = masolat.elemek[i];
      auto const r = static_cast<std::size_t>(e.szam);
      // A number with no name in the current list is left alone; a negative one becomes a huge
      // unsigned value and fails the same test.
      if (e.fajta == Elem::Fajta::kKomponens && r < n.komponensek.size())
        e.szam = Helye(n.komponensek[r]);
    }
    BlokkJsonba(blokkok_, masolat);
  }

  std::string const& Blokkok() const { return blokkok_; }
  std::vector<std::string> const& Komponensek() const { return komponensek_; }

 private:
  // The place of `nev` in the page's list, added at the end if it is new. If one criterion names
  // R1, R2 and a block uses number 1, R2 gets place 0; if the next criterion names S, R2, then S
  // gets place 1 and R2 keeps 0. Places already given out never change, so blocks written earlier
  // stay right.
  long long Helye(std::string const& nev) {
    for (std::size_t i = 0; i < komponensek_.size(); ++i)
      if (komponensek_[i] == nev) return static_cast<long long>(i);
    komponensek_.push_back(nev);
    return static_cast<long long>(komponensek_.size() - 1);
  }

  std::string blokkok_;
  std::vector<std::string> komponensek_;
};

std::string JsonLista(std::vector<std::string> const& l) {
  std::string s = "[";
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i > 0) s += ", ";
    s += JsonSzoveg(l[i]);
  }
  return s + "]";
}

// Takes the names as the exercise has them, not passed through Megjelenites as they are for the
// drawn document.
std::string ErtekelesJson(Ertekeles const& e,
                          std::vector<std::string> const& nevek) {
  std::ostringstream ki;
  ErtekelesJsontIr(ki, e, nevek);
  return std::move(ki).str();
}

// The document of the grading handed to `rajzolo`, in the exercise's names
// as the report shows them.
void Dokumentum(Rajzolo& rajzolo, Nyelv nyelv, Ertekeles const& e,
                std::vector<std::string> const& nevek) {
  // The names have to be in the name table before ErtekelesBlokkok builds the blocks that refer to
  // them by id, and Vege closes the document before the caller reads what was drawn.
  Szerkeszto sz(rajzolo, nyelv);
  for (std::string const& n : nevek)
    sz.nevtar().nevek.push_back(Megjelenites(n));
  ErtekelesBlokkok(sz, e);
  sz.Vege();
}

// Builds the page's object by hand in a fixed order of keys.
std::string Oldal(Nyelv nyelv, Ertekeles const& e, bool teljes,
                  std::vector<std::string> const& nevek) {
  OldalBlokkok blokkok;
  // Has to run before the string is put together: drawing the blocks is what fills both the block
  // text and the list of relation names read below.
  Dokumentum(blokkok, nyelv, e, nevek);
  std::vector<std::string> mutatott;
  mutatott.reserve(nevek.size());
  // The same conversion as in Dokumentum, so the names in the list match those in the blocks. The
  // embedded grading below still gets the unconverted ones.
  for (std::string const& n : nevek) mutatott.push_back(Megjelenites(n));
  std::string s = "{\"score\": " + PontSzoveg(e.pont);
  s += ", \"max_score\": " + PontSzoveg(e.maxPont);
  s += teljes ? ", \"full\": true" : ", \"full\": false";
  s += ", \"names\": " + JsonLista(mutatott);
  s += ", \"component_names\": " + JsonLista(blokkok.Komponensek());
  s += ", \"blocks\": [" + blokkok.Blokkok() + "]";
  s += ", \"grading\": " + ErtekelesJson(e, nevek);
  return s + "}\n";
}

// The grading, written as asked, on the exercise's names by id.
std::string Kiir(ErtekeloBeallitas const& b, Ertekeles const& e, bool teljes,
                 std::vector<std::string> const& nevek) {
  // The two JSON forms return at once; the remaining three leave the switch and share the drawing
  // code, differing only in the Rajzolo chosen. With no default branch, a compiler can warn about
  // a form added later.
  switch (b.kimenet) {
    case ErtekeloKimenet::kJson:
      return ErtekelesJson(e, nevek);
    case ErtekeloKimenet::kOldal:
      return Oldal(b.nyelv, e, teljes, nevek);
    case ErtekeloKimenet::kSzoveg:
    case ErtekeloKimenet::kMarkdown:
    case ErtekeloKimenet::kLatex:
      break;
  }
  std::ostringstream ki;
  std::unique_ptr<Rajzolo> rajzolo =
      b.kimenet == ErtekeloKimenet::kSzoveg
          ? std::make_unique<SzovegRajzolo>(ki)
          : MasolatRajzolo(b.kimenet == ErtekeloKimenet::kMarkdown
                               ? MasolatForma::kMarkdown
                               : MasolatForma::kLatex,
                           ki);
  Dokumentum(*rajzolo, b.nyelv, e, nevek);
  return std::move(ki).str();
}

}  // namespace

// The special members are defined here, where Adat is complete; in the header it is only declared,
// and the unique_ptr could not destroy it there. Moving an exercise moves just the pointer, so
// Adat stays where it is and the references inside it remain valid.
ErtekeloFeladat::ErtekeloFeladat(std::unique_ptr<Adat> adat)
    : adat_(std::move(adat)) {}
ErtekeloFeladat::ErtekeloFeladat(ErtekeloFeladat&& masik) noexcept = default;
ErtekeloFeladat& ErtekeloFeladat::operator=(ErtekeloFeladat&& masik) noexcept =
    default;
ErtekeloFeladat::~ErtekeloFeladat() = default;

// The exercise as a problem in the input format, and how a textbook
// exercise was read.
std::optional<ErtekeloFeladat> ErtekeloFeladat::Olvas(std::string_view szoveg,
                                                      ErtekeloJeloles jeloles,
                                                      ErtekeloHiba& hiba) {
  auto a = std::make_unique<Adat>();
  // Starts as a copy of the text in the input format; for textbook notation the translation
  // replaces it below.
  std::string fajl(szoveg);
  if (jeloles == ErtekeloJeloles::kTankonyv ||
      (jeloles == ErtekeloJeloles::kAuto && TankonyviJelolesnek(szoveg))) {
    JelolesEredmeny r = JelolestOlvas(szoveg);
    if (!r.olvasat) {
      hiba = HibaBol(ErtekeloHiba::Bemenet::kFeladat, r.hiba);
      return std::nullopt;
    }
    a->olvasat = std::move(r.olvasat);
    fajl = a->olvasat->fajl;
  }
  // A local stream is enough, because the constructor of Elemzo reads the whole problem and leaves
  // nothing to be read later.
  std::istringstream be(fajl);
  Elemzo const& elemzo = a->elemzo.emplace(be);
  if (elemzo.OlvasasiHiba()) {
    hiba = {ErtekeloHiba::Bemenet::kFeladat, 0, 0, "cannot be read"};
    return std::nullopt;
  }
  // The schema's order of names is passed on only when a textbook exercise gave one; it points
  // into a->olvasat, which lives as long as the problem does.
  std::vector<std::string> const* sorrend =
      a->olvasat && !a->olvasat->sema.empty() ? &a->olvasat->sema : nullptr;
  // The lines of a textbook exercise's translation are not the
  // exercise's, which the student reads: its dependencies go by their
  // sides alone.
  bool const tankonyv = a->olvasat.has_value();
  Feladat const& f =
      a->feladat.emplace(elemzo.Felbontas(), elemzo.Fuggosegek(),
                         tankonyv ? nullptr : &elemzo.KomponensSorok(),
                         tankonyv ? nullptr : &elemzo.FuggosegSorok(), sorrend);
  a->nevek.reserve(static_cast<std::size_t>(f.NevDb()));
  // Stored by id, so nevek[i] is the name of id i; the answer's reader and the writers rely on
  // that.
  for (int i = 0; i < f.NevDb(); ++i) a->nevek.emplace_back(f.Nev(i));
  return ErtekeloFeladat(std::move(a));
}

std::vector<std::string> const& ErtekeloFeladat::Nevek() const {
  return adat_->nevek;
}

ErtekeloEredmeny ErtekeloFeladat::Ertekel(Pontozas const& pontozas,
                                          std::string_view valasz,
                                          ErtekeloBeallitas const& b) const {
  ErtekeloEredmeny ki;
  ValaszEredmeny v = ValasztOlvas(valasz, adat_->nevek);
  if (!v.valasz) {
    ki.hiba = HibaBol(ErtekeloHiba::Bemenet::kValasz, v.hiba);
    return ki;
  }
  std::vector<std::string> komponensNevek;
  // Stays empty for an exercise in the input format; the judge then numbers the components R1, R2
  // and so on.
  if (adat_->olvasat) komponensNevek = adat_->olvasat->komponensNevek;
  // The :: is needed because the member of the same name hides the free function. The judge keeps
  // only a reference to the temporary ErtekelesFeladat, which lives until the end of this full
  // expression and so through the whole judgement.
  Ertekeles const e = ::Ertekel(
      ErtekelesFeladat{*adat_->feladat, komponensNevek}, *v.valasz, pontozas);
  // Full marks: a sum of rubric values may miss the maximum by a rounding.
  bool const teljes = e.pont >= e.maxPont - 1e-9;
  // One flag decides both the exit status and the page's "full", so the two cannot disagree.
  ki.kod = teljes ? kErtekeloTeljes : kErtekeloNemTeljes;
  ki.kimenet = Kiir(b, e, teljes, adat_->nevek);
  return ki;
}

std::optional<Pontozas> ErtekeloPontozas(std::optional<std::string_view> szoveg,
                                         ErtekeloHiba& hiba) {
  if (!szoveg) return AlapPontozas();
  PontozasEredmeny r = PontozastOlvas(*szoveg);
  if (!r.pontozas) hiba = HibaBol(ErtekeloHiba::Bemenet::kPontozas, r.hiba);
  // On a fault the optional is empty and `hiba` has been filled; on success `hiba` is left
  // untouched.
  return std::move(r.pontozas);
}

ErtekeloEredmeny Ertekelj(std::string_view feladat,
                          std::optional<std::string_view> pontozas,
                          std::string_view valasz, ErtekeloBeallitas const& b) {
  ErtekeloEredmeny ki;
  ErtekeloHiba hiba;
  std::optional<ErtekeloFeladat> const f =
      ErtekeloFeladat::Olvas(feladat, b.jeloles, hiba);
  // The rubric is read only if the exercise was, so `hiba` keeps the first fault. An empty `p`
  // thus covers both failures, and past the test below `f` is known to hold an exercise.
  std::optional<Pontozas> const p =
      f ? ErtekeloPontozas(pontozas, hiba) : std::nullopt;
  if (!p) {
    ki.hiba = std::move(hiba);
    return ki;
  }
  return f->Ertekel(*p, valasz, b);
}
