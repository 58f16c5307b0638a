#ifndef FUGGORZO_KODOLAS_H
#define FUGGORZO_KODOLAS_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the bytes of the input's names are read when they are shown; what is
// shown is always UTF-8.
enum class Kodolas { kUtf8, kWindows1250 };

// True if `s` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool ErvenyesUtf8(std::string_view s);

// UTF-8 if every name is valid UTF-8; otherwise Windows-1250, what
// Hungarian Windows editors write.
Kodolas KodolasValaszt(std::vector<std::string> const& nevek);

// `nev` as UTF-8: a Windows-1250 name converted byte by byte (the five bytes
// that code page leaves undefined become U+FFFD); a UTF-8 name as it is,
// but each byte that starts no well-formed sequence becomes U+FFFD.
std::string Utf8Re(std::string_view nev, Kodolas kodolas);

// `kert` when given; otherwise what KodolasValaszt makes of `nevek`.
Kodolas KodolasDont(std::optional<Kodolas> kert,
                    std::vector<std::string> const& nevek);

// The name of an encoding as the report gives it: "utf-8", "windows-1250".
char const* KodolasNev(Kodolas kodolas);

#endif  // FUGGORZO_KODOLAS_H
