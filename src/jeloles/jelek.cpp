#include "jelek.h"

#include <cstddef>
#include <utility>

#include "utf8.h"

namespace {

bool AsciiBetu(char32_t k) {
  return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z');
}

// Punctuation and symbols outside ASCII: they are no part of a name, so an
// unrecognised one is an error rather than a letter.
bool NemBetuJel(char32_t k) {
  return (k >= 0xA1 && k <= 0xBF && k != 0xAA && k != 0xB5 && k != 0xBA) ||
         k == 0xD7 || k == 0xF7 || (k >= 0x2000 && k <= 0x2BFF) ||
         (k >= 0x3000 && k <= 0x303F);
}

std::string Utf8(char32_t k) {
  std::string s;
  Utf8Kiir(k, s);
  return s;
}

Jel EgyJel(char32_t k) {
  switch (k) {
    case '{':
      return Jel::kNyitKapcsos;
    case '}':
      return Jel::kZarKapcsos;
    case '(':
      return Jel::kNyitZarojel;
    case ')':
      return Jel::kZarZarojel;
    case '=':
      return Jel::kEgyenlo;
    case ':':
      return Jel::kKettospont;
    case ',':
      return Jel::kVesszo;
    case ';':
      return Jel::kPontosvesszo;
    case 0x2192:
    case 0x27F6:
      return Jel::kNyil;
    case 0x2194:
    case 0x27F7:
      return Jel::kKetiranyu;
    case 0x2205:
      return Jel::kUresHalmaz;
    default:
      return Jel::kVege;  // none of them
  }
}

class Szetbonto {
 public:
  Szetbonto(std::string_view be, std::vector<Token>& ki, JelolesHiba& hiba)
      : be_(be), ki_(ki), hiba_(hiba) {}

  bool Mind() {
    while (i_ < be_.size()) {
      Utf8Karakter const k = Utf8Olvas(be_, i_);
      if (k.hossz == 0) return Hiba("invalid UTF-8");
      if (!Egy(k)) return false;
    }
    Tesz(Jel::kVege, hely_);
    return true;
  }

 private:
  bool Egy(Utf8Karakter k) {
    if (k.kod == '\n') {
      Tesz(Jel::kSorvege, hely_);
      ++i_;
      hely_ = Hely{hely_.sor + 1, 1};
      return true;
    }
    if (Szokoz(k.kod)) return Lep(k);
    if (NevKarakter(k.kod)) return Nev();
    if (k.kod == '-' || k.kod == '<') return AsciiNyil(k.kod == '<');
    if (k.kod == '.' && MondatVege(i_ + 1)) {
      Tesz(Jel::kPont, hely_);
      return Lep(k);
    }
    Jel const jel = EgyJel(k.kod);
    if (jel == Jel::kVege)
      return Hiba("unexpected character '" + Utf8(k.kod) + "'");
    Tesz(jel, hely_);
    return Lep(k);
  }

  // A full stop ends a sentence when a space, a line end or the end of the
  // input follows it.
  bool MondatVege(std::size_t j) const {
    if (j >= be_.size()) return true;
    Utf8Karakter const k = Utf8Olvas(be_, j);
    return k.hossz > 0 && (k.kod == '\n' || Szokoz(k.kod));
  }

  // -> and --> (any number of -), <-> and <-->.
  bool AsciiNyil(bool ketiranyu) {
    std::size_t j = i_ + (ketiranyu ? 1 : 0);
    std::size_t kotojel = 0;
    while (j < be_.size() && be_[j] == '-') ++j, ++kotojel;
    if (kotojel == 0 || j == be_.size() || be_[j] != '>')
      return Hiba(ketiranyu ? "expected '<->'" : "expected '->'");
    Tesz(ketiranyu ? Jel::kKetiranyu : Jel::kNyil, hely_);
    int const hossz = static_cast<int>(j + 1 - i_);
    i_ = j + 1;
    hely_.oszlop += hossz;
    return true;
  }

  // A run of name characters; a hyphen between two letters belongs to it
  // (neptun-kód), while one before '>' or another hyphen starts an arrow.
  bool Nev() {
    Hely const kezdet = hely_;
    std::size_t const eleje = i_;
    bool betuUtan = false;
    while (i_ < be_.size()) {
      Utf8Karakter const k = Utf8Olvas(be_, i_);
      if (k.hossz == 0) break;
      if (k.kod == '-' && betuUtan && KovetkezoBetu(i_ + 1)) {
        Lep(k);
        continue;
      }
      if (!NevKarakter(k.kod)) break;
      betuUtan = Betu(k.kod);
      Lep(k);
    }
    Tesz(Jel::kNev, kezdet, std::string(be_.substr(eleje, i_ - eleje)));
    return true;
  }

  bool KovetkezoBetu(std::size_t j) const {
    if (j >= be_.size()) return false;
    Utf8Karakter const k = Utf8Olvas(be_, j);
    return k.hossz > 0 && Betu(k.kod);
  }

  bool Lep(Utf8Karakter k) {
    i_ += k.hossz;
    ++hely_.oszlop;
    return true;
  }

  void Tesz(Jel jel, Hely hely, std::string szoveg = {}) {
    ki_.push_back(Token{jel, std::move(szoveg), hely});
  }

  bool Hiba(std::string uzenet) {
    hiba_ = JelolesHiba{hely_.sor, hely_.oszlop, std::move(uzenet)};
    return false;
  }

  std::string_view be_;
  std::vector<Token>& ki_;
  JelolesHiba& hiba_;
  std::size_t i_ = 0;
  Hely hely_;
};

}  // namespace

bool Szokoz(char32_t k) {
  return k == ' ' || k == '\t' || k == '\r' || k == '\v' || k == '\f' ||
         k == 0xA0 || (k >= 0x2000 && k <= 0x200B) || k == 0x202F ||
         k == 0x205F || k == 0x3000 || k == 0xFEFF;
}

// A space copied from a page (a no-break space, a byte order mark) ends a
// name rather than joining it.
bool Betu(char32_t k) {
  return AsciiBetu(k) || (k >= 0x80 && !NemBetuJel(k) && !Szokoz(k));
}

// Primes as printed (A′) and as typed in prose (FD’s) belong to a name as
// the ASCII one does.
bool NevKarakter(char32_t k) {
  return Betu(k) || (k >= '0' && k <= '9') || k == '\'' || k == '_' ||
         k == 0x2019 || k == 0x2032;
}

bool Kombinalo(char32_t k) { return k >= 0x300 && k <= 0x36F; }

int Eset(char32_t k) {
  if (k >= 'A' && k <= 'Z') return 1;
  if (k >= 'a' && k <= 'z') return -1;
  if (k >= 0xC0 && k <= 0xDE && k != 0xD7) return 1;
  if (k >= 0xDF && k <= 0xFF && k != 0xF7) return -1;
  if ((k >= 0x100 && k <= 0x137) || (k >= 0x14A && k <= 0x177))
    return k % 2 == 0 ? 1 : -1;
  if ((k >= 0x139 && k <= 0x148) || (k >= 0x179 && k <= 0x17E))
    return k % 2 == 1 ? 1 : -1;
  if (k == 0x178) return 1;
  if (k >= 0x391 && k <= 0x3A9) return 1;
  if (k >= 0x3B1 && k <= 0x3C9) return -1;
  if (k >= 0x410 && k <= 0x42F) return 1;
  if (k >= 0x430 && k <= 0x44F) return -1;
  return 0;
}

bool Szetbont(std::string_view be, std::vector<Token>& ki, JelolesHiba& hiba) {
  return Szetbonto(be, ki, hiba).Mind();
}
