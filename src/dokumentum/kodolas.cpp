/*
 * Decides whether a set of names is read as UTF-8 or Windows-1250, and rewrites a name as UTF-8
 * under that decision. KodolasDont lets a requested encoding win; otherwise KodolasValaszt tests
 * the names, and a single malformed one switches the whole set to Windows-1250. The test and the
 * conversion in Utf8Re both measure sequences through SorozatHossz, so they agree on what is well
 * formed.
 */
#include "kodolas.h"

#include <cstddef>
#include <cstdint>

#include "utf8.h"

namespace {

// Windows-1250's bytes 80..FF as Unicode code points; U+FFFD for the five it
// leaves undefined (81, 83, 88, 90, 98).
constexpr std::uint16_t kWindows1250[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

constexpr char32_t kCsere = 0xFFFD;

// The length of the well-formed UTF-8 sequence at s[i], or 0 if there is
// none there.
std::size_t SorozatHossz(std::string_view s, std::size_t i) {
  return Utf8Olvas(s, i).hossz;
}

}  // namespace

bool ErvenyesUtf8(std::string_view s) {
  // The index moves by whole sequences, so the later bytes of a sequence are not tested as starts.
  // An empty string passes.
  for (std::size_t i = 0; i < s.size();) {
    std::size_t const n = SorozatHossz(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

Kodolas KodolasValaszt(std::vector<std::string> const& nevek) {
  for (std::string const& nev : nevek)
    if (!ErvenyesUtf8(nev)) return Kodolas::kWindows1250;
  return Kodolas::kUtf8;
}

std::string Utf8Re(std::string_view nev, Kodolas kodolas) {
  std::string ki;
  // This is a starting size, not a limit: the Windows-1250 byte 80 becomes U+20AC, which takes
  // three bytes in UTF-8.
  ki.reserve(nev.size());
  for (std::size_t i = 0; i < nev.size();) {
    auto const b = static_cast<unsigned char>(nev[i]);
    if (b < 0x80) {
      ki += static_cast<char>(b);
      ++i;
    } else if (kodolas == Kodolas::kWindows1250) {
      // b is at least 0x80 here, so the index stays within 0..127; byte F5 reads entry 0x75,
      // U+0151.
      Utf8Kiir(kWindows1250[b - 0x80], ki);
      ++i;
    } else if (std::size_t const n = SorozatHossz(nev, i); n > 0) {
      ki.append(nev, i, n);
      i += n;
    } else {
      // Reached when UTF-8 was requested for a malformed name. Skipping just one byte lets a valid
      // sequence right after it still be found.
      Utf8Kiir(kCsere, ki);
      ++i;
    }
  }
  return ki;
}

Kodolas KodolasDont(std::optional<Kodolas> kert,
                    std::vector<std::string> const& nevek) {
  return kert ? *kert : KodolasValaszt(nevek);
}

char const* KodolasNev(Kodolas kodolas) {
  return kodolas == Kodolas::kUtf8 ? "utf-8" : "windows-1250";
}
