#include "oldaliro.h"

#include <cstddef>
#include <string_view>

#include "jsoniro.h"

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

OldalIro::OldalIro(std::ostream& oldal, std::ostream& szoveg, Nyelv nyelv,
                   std::optional<Kodolas> kodolas)
    : reszKi_(&resz_),
      szovegIro_(reszKi_, nyelv, kodolas, this),
      szoveg_(szoveg),
      ki_(oldal) {}

void OldalIro::Eleje(Jelentes const& j) {
  szovegIro_.Eleje(j);
  Atad();
}

void OldalIro::Fuggoseg(Jelentes const& j, Jelentes::Fuggoseg const& f) {
  ++felsorolt_;
  aktualis_ = &f;
  szovegIro_.Fuggoseg(j, f);
  aktualis_ = nullptr;
}

void OldalIro::Vege(Jelentes const& j) {
  szovegIro_.Vege(j);
  Atad();
  ki_ << "{\n\"preserved\": " << Bool(j.megorzott) << ",\n\"verdict\": "
      << JsonSzoveg(j.megorzott ? "függőségőrző" : "nem függőségőrző")
      << ",\n\"names\": [";
  std::vector<std::string> const& nevek = szovegIro_.Nevek();
  for (std::size_t i = 0; i < nevek.size(); ++i)
    ki_ << (i > 0 ? ", " : "") << JsonSzoveg(nevek[i]);
  ki_ << "],\n\"components\": [";
  for (std::size_t r = 0; r < j.komponensek.size(); ++r) {
    ki_ << (r > 0 ? ", [" : "[");
    std::vector<int> const& ids = j.komponensek[r].nevek;
    for (std::size_t i = 0; i < ids.size(); ++i)
      ki_ << (i > 0 ? ", " : "") << ids[i];
    ki_ << ']';
  }
  ki_ << "],\n";
  Fuggosegek();
  ki_ << "\"summary\": " << JsonSzoveg(osszegzes_)
      << ",\n\"repair\": " << (j.megorzott ? "null" : JsonSzoveg(javitas_))
      << ",\n\"lossless\": " << Bool(j.osszekapcsolas.vesztesegmentes)
      << ",\n\"join\": " << JsonSzoveg(SorvegNelkul(osszekapcsolas_))
      << ",\n\"tableau\": ";
  Tablo(j.osszekapcsolas.tablo);
  ki_ << "\n}\n";
  ki_.Atad();
}

// Each piece goes on into the text report as it is; the page keeps the few
// it shows.
void OldalIro::ReszVege(SzovegResz resz) {
  std::string_view const szoveg = resz_.szoveg;
  switch (resz) {
    case SzovegResz::kFuggoseg: {
      std::vector<Listazott>& lista =
          aktualis_->megorzott ? megorzott_ : elveszett_;
      if (lista.size() < static_cast<std::size_t>(kOldalFuggosegHatar))
        lista.push_back(
            {aktualis_->index + 1, aktualis_->megorzott, SorvegNelkul(szoveg)});
      break;
    }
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
  Atad();
}

// Hands the text gathered so far on to the text report.
void OldalIro::Atad() {
  szoveg_.write(resz_.szoveg.data(),
                static_cast<std::streamsize>(resz_.szoveg.size()));
  resz_.szoveg.clear();
}

void OldalIro::Fuggosegek() {
  ki_ << "\"dependencies\": [";
  int db = 0;
  for (std::vector<Listazott> const* lista : {&elveszett_, &megorzott_})
    for (Listazott const& l : *lista) {
      if (db == kOldalFuggosegHatar) break;
      ki_ << (db++ > 0 ? ",\n  " : "\n  ") << "{\"index\": " << l.index
          << ", \"preserved\": " << Bool(l.megorzott)
          << ", \"text\": " << JsonSzoveg(l.szoveg) << '}';
    }
  ki_ << "\n],\n\"more\": " << felsorolt_ - db << ",\n";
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
