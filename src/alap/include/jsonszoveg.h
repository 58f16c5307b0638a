#ifndef FUGGORZO_JSONSZOVEG_H
#define FUGGORZO_JSONSZOVEG_H

#include <string>
#include <string_view>

// `s` as a JSON string, quotes included: quotes, backslashes and every
// byte below 20 hex (NUL too) escaped; other bytes as they are. Here, below
// every library that writes JSON (the report's writers, the reading of a
// textbook exercise), so that they escape alike.
std::string JsonSzoveg(std::string_view s);

#endif  // FUGGORZO_JSONSZOVEG_H
