#include "vizsgajson.h"

#include <cstddef>
#include <string_view>

#include "vizsgaszoveg.h"

namespace {

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void VizsgaJson::Nevek(std::vector<int> const& ids) {
  ki_ << '[';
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
    Nevek({fedes[i].jobb});
    ki_ << '}';
  }
  ki_ << (sorokban && !fedes.empty() ? "\n]" : "]");
}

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
  if (k.normalForma)
    ki_ << '"' << NormalFormaNeve(*k.normalForma) << '"';
  else
    ki_ << "null";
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
  ki_ << ", \"contained_in\": ";
  if (k.tartalmazo >= 0)
    ki_ << k.tartalmazo + 1;
  else
    ki_ << "null";
}

void VizsgaJson::Sema(Vizsga const& v) {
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
  ki_ << ",\n\"not_computed\": [";
  for (std::size_t i = 0; i < v.kihagyasok.size(); ++i) {
    Kihagyas const& k = v.kihagyasok[i];
    ki_ << (i > 0 ? ",\n  " : "\n  ") << R"({"what": ")" << DarabNeve(k.mi)
        << '"';
    if (k.komponens >= 0) ki_ << ", \"component\": " << k.komponens + 1;
    ki_ << R"(, "reason": ")" << KihagyasOka(k) << '"';
    if (szammal_)
      ki_ << R"(, "budget": )" << std::to_string(k.keret) << R"(, "unit": ")"
          << (k.ok == Kihagyas::Ok::kDarabszam ? "keys" : "steps") << '"';
    ki_ << '}';
  }
  ki_ << ']';
}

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
    case Darab::kNormalForma:
      break;
  }
  return "normal_form";
}

std::string KihagyasOka(Kihagyas const& k) {
  if (k.ok == Kihagyas::Ok::kDarabszam)
    return "at most " + std::to_string(k.keret) + " keys are listed";
  return "the budget of " + std::to_string(k.keret) + " steps ran out";
}
