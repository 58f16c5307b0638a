#include "vizsgaszoveg.h"

#include <cstddef>
#include <optional>

#include "nevlista.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// The section's words in one language. The Hungarian sentences never put
// a suffix on a component's name, since it would follow the number's
// sound ("R1-ben", "R3-ban").
struct Szavak {
  char const* cim;
  char const* sema;
  char const* kulcs;  // the one key there is
  char const* kulcsok;
  char const* kulcsokMind;  // before and after the count, when complete
  char const* kulcsokMindVege;
  char const* kulcsokReszben;  // before and after the count, when not
  char const* kulcsokReszbenVege;
  char const* elsodlegesek;
  char const* nincsElsodleges;
  char const* fedes;
  char const* fedesUres;
  char const* komponensFedes;
  char const* komponensKulcsok;
  char const* nincsKiszamitva;  // before and after the budget
  char const* nincsKiszamitvaVege;
  char const* kulcsHatar;  // before and after the limit on their number
  char const* kulcsHatarVege;
  char const* normalForma;  // before a form not computed
  char const* bcnf;         // the whole sentence after "R1 "
  char const* nemBcnf;
  char const* nem3nf;
  char const* nem2nf;
  // The witness's clauses: it holds, its left side is no superkey (or is
  // part of a key), its right name is not prime. In English each ends with
  // the component's name.
  char const* teljesul;  // before the witness
  char const* teljesulVege;
  char const* nemSzuperkulcs;  // after the witness's left side
  char const* valodiResz;
  char const* nemElsodleges;  // after the witness's right name
  bool komponenssel;
  char const* es;           // before the last clause
  char const* tartalmazza;  // between the two components
  char const* tartalmazzaVege;
};

constexpr Szavak kMagyar = {
    /* cim */ "Kulcsok és normálformák:",
    /* sema */ "séma (U): ",
    /* kulcs */ "kulcs: ",
    /* kulcsok */ "kulcsok",
    /* kulcsokMind */ " (mind a ",
    /* kulcsokMindVege */ "): ",
    /* kulcsokReszben */ " (",
    /* kulcsokReszbenVege */ ", de nem mind: ",
    /* elsodlegesek */ "elsődleges attribútumok: ",
    /* nincsElsodleges */ "nincs",
    /* fedes */
    "minimális fedés (nem egyértelmű; ez a bemenet sorrendjét követi):",
    /* fedesUres */ "nincs (csak triviális függőségek vannak)",
    /* komponensFedes */ "fedés: ",
    /* komponensKulcsok */ "; kulcsok: ",
    /* nincsKiszamitva */ "nincs kiszámítva: elfogyott a keret (",
    /* nincsKiszamitvaVege */ " lépés)",
    /* kulcsHatar */ "legfeljebb ",
    /* kulcsHatarVege */ " kulcs listázható",
    /* normalForma */ "normálformája: ",
    /* bcnf */ "BCNF-ben van.",
    /* nemBcnf */ "3NF-ben van, de nem BCNF-ben: ",
    /* nem3nf */ "2NF-ben van, de nem 3NF-ben: ",
    /* nem2nf */ "1NF-ben van, de nem 2NF-ben: ",
    /* teljesul */ "teljesül benne ",
    /* teljesulVege */ "",
    /* nemSzuperkulcs */ " nem szuperkulcs",
    /* valodiResz */ " egy kulcs valódi része",
    /* nemElsodleges */ " nem elsődleges attribútum",
    /* komponenssel */ false,
    /* es */ ", és ",
    /* tartalmazza */ " minden attribútumát tartalmazza ",
    /* tartalmazzaVege */ " is: elhagyható.",
};

constexpr Szavak kAngol = {
    /* cim */ "Keys and normal forms:",
    /* sema */ "schema (U): ",
    /* kulcs */ "key: ",
    /* kulcsok */ "keys",
    /* kulcsokMind */ " (all ",
    /* kulcsokMindVege */ "): ",
    /* kulcsokReszben */ " (",
    /* kulcsokReszbenVege */ ", not all: ",
    /* elsodlegesek */ "prime names: ",
    /* nincsElsodleges */ "none",
    /* fedes */
    "minimal cover (not unique; this one follows the input order):",
    /* fedesUres */ "none (only trivial dependencies)",
    /* komponensFedes */ "cover: ",
    /* komponensKulcsok */ "; keys: ",
    /* nincsKiszamitva */ "not computed: the budget of ",
    /* nincsKiszamitvaVege */ " steps ran out",
    /* kulcsHatar */ "at most ",
    /* kulcsHatarVege */ " keys are listed",
    /* normalForma */ "normal form: ",
    /* bcnf */ "is in BCNF.",
    /* nemBcnf */ "is in 3NF, not BCNF: ",
    /* nem3nf */ "is in 2NF, not 3NF: ",
    /* nem2nf */ "is in 1NF, not 2NF: ",
    /* teljesul */ "",
    /* teljesulVege */ " holds in",
    /* nemSzuperkulcs */ " is not a superkey of",
    /* valodiResz */ " is a proper subset of a key of",
    /* nemElsodleges */ " is not prime in",
    /* komponenssel */ true,
    /* es */ " and ",
    /* tartalmazza */ "'s names all lie in ",
    /* tartalmazzaVege */ ": it is redundant.",
};

class Iro {
 public:
  Iro(IroPuffer& ki, Vizsga const& v, std::vector<std::string> const& nevek,
      std::vector<std::string> const& komponensNevek, Szavak const& sz)
      : ki_(ki),
        v_(v),
        nevek_(nevek),
        komponensNevek_(komponensNevek),
        sz_(sz) {}

  void Ir() {
    ki_ << sz_.cim << '\n' << "  " << sz_.sema;
    if (nevek_.empty()) ki_ << "∅";
    for (std::size_t a = 0; a < nevek_.size(); ++a)
      ki_ << (a > 0 ? ", " : "") << nevek_[a];
    ki_ << "\n  ";
    Kulcsok(v_.kulcsok, -1);
    ki_ << "\n  " << sz_.elsodlegesek;
    if (!v_.elsodlegesek)
      Hianyzik(Darab::kElsodlegesek, -1);
    else if (v_.elsodlegesek->empty())
      ki_ << sz_.nincsElsodleges;
    else
      Lista(*v_.elsodlegesek);
    ki_ << "\n  " << sz_.fedes << '\n';
    Fedes();
    for (std::size_t r = 0; r < v_.komponensek.size(); ++r)
      Komponens(static_cast<int>(r));
  }

 private:
  void Lista(std::vector<int> const& ids) { Nevsor(ki_, ids, nevek_); }
  void Halmaz(std::vector<int> const& ids) { NevHalmaz(ki_, ids, nevek_); }
  void Fd(Fd1 const& fd) {
    Bal(fd.bal);
    ki_ << " -> " << nevek_[Ix(fd.jobb)];
  }

  Kihagyas const* Kihagyott(Darab mi, int r) const {
    for (Kihagyas const& k : v_.kihagyasok)
      if (k.mi == mi && k.komponens == r) return &k;
    return nullptr;
  }
  void Ok(Kihagyas const& k) {
    if (k.ok == Kihagyas::Ok::kDarabszam)
      ki_ << sz_.kulcsHatar << static_cast<long long>(k.keret)
          << sz_.kulcsHatarVege;
    else
      ki_ << sz_.nincsKiszamitva << static_cast<long long>(k.keret)
          << sz_.nincsKiszamitvaVege;
  }
  void Hianyzik(Darab mi, int r) {
    if (Kihagyas const* k = Kihagyott(mi, r)) Ok(*k);
  }

  // "keys (all 3): {A, B}, ..." or, cut short, "keys (3, not all: the
  // budget ...): ...".
  void Kulcsok(std::optional<KulcsLista> const& k, int r) {
    Darab const mi = r < 0 ? Darab::kKulcsok : Darab::kKomponensKulcsok;
    if (k && k->teljes && k->kulcsok.size() == 1) {
      ki_ << sz_.kulcs;
      Halmaz(k->kulcsok[0]);
      return;
    }
    ki_ << sz_.kulcsok;
    if (!k) {
      ki_ << ": ";
      Hianyzik(mi, r);
      return;
    }
    if (k->teljes) {
      ki_ << sz_.kulcsokMind << k->kulcsok.size() << sz_.kulcsokMindVege;
    } else {
      ki_ << sz_.kulcsokReszben << k->kulcsok.size() << sz_.kulcsokReszbenVege;
      Hianyzik(mi, r);
      ki_ << "): ";
    }
    for (std::size_t i = 0; i < k->kulcsok.size(); ++i) {
      if (i > 0) ki_ << ", ";
      Halmaz(k->kulcsok[i]);
    }
  }

  void Fedes() {
    ki_ << "    ";
    if (!v_.minimalisFedes) {
      Hianyzik(Darab::kFedes, -1);
      ki_ << '\n';
      return;
    }
    if (v_.minimalisFedes->empty()) ki_ << sz_.fedesUres << '\n';
    for (std::size_t i = 0; i < v_.minimalisFedes->size(); ++i) {
      if (i > 0) ki_ << "    ";
      Fd((*v_.minimalisFedes)[i]);
      ki_ << '\n';
    }
  }

  void Komponens(int r) {
    KomponensVizsga const& k = v_.komponensek[Ix(r)];
    ki_ << "  " << Nev(r) << ": " << sz_.komponensFedes;
    if (!k.fedes) {
      Hianyzik(Darab::kKomponensFedes, r);
    } else if (k.fedes->empty()) {
      ki_ << sz_.fedesUres;
    } else {
      for (std::size_t i = 0; i < k.fedes->size(); ++i) {
        if (i > 0) ki_ << "; ";
        Fd((*k.fedes)[i]);
      }
    }
    ki_ << "; ";
    Kulcsok(k.kulcsok, r);
    ki_ << "\n      " << Nev(r) << ' ';
    NormalForm(k, r);
    ki_ << '\n';
    if (k.tartalmazo >= 0)
      ki_ << "      " << Nev(r) << sz_.tartalmazza << Nev(k.tartalmazo)
          << sz_.tartalmazzaVege << '\n';
  }

  void NormalForm(KomponensVizsga const& k, int r) {
    if (!k.normalForma) {
      ki_ << sz_.normalForma;
      Hianyzik(Darab::kNormalForma, r);
      return;
    }
    if (!k.sertes) {
      ki_ << sz_.bcnf;
      return;
    }
    Sertes const& s = *k.sertes;
    ki_ << (s.serti == NormalForma::kBCNF  ? sz_.nemBcnf
            : s.serti == NormalForma::k3NF ? sz_.nem3nf
                                           : sz_.nem2nf);
    bool const harom = s.serti != NormalForma::kBCNF;
    ki_ << sz_.teljesul;
    Fd(Fd1{s.bal, s.jobb});
    ki_ << sz_.teljesulVege;
    Komponensnev(r);
    ki_ << (harom ? ", " : sz_.es);
    Bal(s.bal);
    ki_ << (s.serti == NormalForma::k2NF ? sz_.valodiResz : sz_.nemSzuperkulcs);
    Komponensnev(r);
    if (harom) {
      ki_ << sz_.es << nevek_[Ix(s.jobb)] << sz_.nemElsodleges;
      Komponensnev(r);
    }
    ki_ << '.';
  }
  void Komponensnev(int r) {
    if (sz_.komponenssel) ki_ << ' ' << Nev(r);
  }
  std::string const& Nev(int r) const { return komponensNevek_[Ix(r)]; }
  void Bal(std::vector<int> const& bal) { NevOldal(ki_, bal, nevek_); }

  IroPuffer& ki_;
  Vizsga const& v_;
  std::vector<std::string> const& nevek_;
  std::vector<std::string> const& komponensNevek_;
  Szavak const& sz_;
};

}  // namespace

void VizsgatIr(IroPuffer& ki, Vizsga const& v,
               std::vector<std::string> const& nevek,
               std::vector<std::string> const& komponensNevek, Nyelv nyelv) {
  Iro(ki, v, nevek, komponensNevek, nyelv == Nyelv::kMagyar ? kMagyar : kAngol)
      .Ir();
}

char const* NormalFormaNeve(NormalForma nf) {
  switch (nf) {
    case NormalForma::kBCNF:
      return "BCNF";
    case NormalForma::k3NF:
      return "3NF";
    case NormalForma::k2NF:
      return "2NF";
    case NormalForma::k1NF:
      break;
  }
  return "1NF";
}
