#include "jsonszoveg.h"

std::string JsonSzoveg(std::string_view s) {
  static char const kHex[] = "0123456789abcdef";
  std::string ki = "\"";
  for (char c : s) {
    auto const b = static_cast<unsigned char>(c);
    switch (c) {
      case '"':
        ki += "\\\"";
        break;
      case '\\':
        ki += "\\\\";
        break;
      case '\n':
        ki += "\\n";
        break;
      case '\r':
        ki += "\\r";
        break;
      case '\t':
        ki += "\\t";
        break;
      default:
        if (b < 0x20) {
          ki += "\\u00";
          ki += kHex[b >> 4];
          ki += kHex[b & 15];
        } else {
          ki += c;
        }
    }
  }
  return ki + "\"";
}
