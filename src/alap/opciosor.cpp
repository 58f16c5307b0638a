/*
 * Walks the arguments from left to right and hands each to the caller's OpcioSor as a switch, an
 * option with its value, or an operand. The first usage error stops the walk, with what came
 * before it already applied.
 */
#include "opciosor.h"

#include <cstddef>
#include <utility>

OpcioSor::~OpcioSor() = default;

namespace {

// One option, `a`, with its value from `args` after it when it takes one
// there; false with the message.
bool Opcio(std::vector<std::string> const& args, std::size_t& i, OpcioSor& sor,
           std::string& hiba) {
  std::string const& a = args[i];
  std::size_t const egyenlo = a.find('=');
  std::string const nev = a.substr(0, egyenlo);
  // A name given with "=" skips this, so that --json=x reaches the error below.
  if (egyenlo == std::string::npos && sor.Kapcsolo(nev)) return true;
  if (!sor.Ertekes(nev)) {
    // Kapcsolo is asked here only to choose the message; the result is false either way.
    hiba = sor.Kapcsolo(nev) ? "option '" + nev + "' takes no value"
                             : "unknown option '" + nev + "'";
    return false;
  }
  std::string ertek;
  if (egyenlo != std::string::npos) {
    ertek = a.substr(egyenlo + 1);
  } else if (i + 1 < args.size()) {
    // Moves the caller's index too, so that the value is not read again as an argument. It may
    // itself start with a dash.
    ertek = args[++i];
  } else {
    hiba = "option '" + nev + "' needs a value";
    return false;
  }
  std::string leiras;
  if (sor.Ertek(nev, ertek, leiras)) return true;
  hiba = "invalid value '" + ertek + "' for '" + nev + "' (" + leiras + ")";
  return false;
}

}  // namespace

bool OpciokatOlvas(std::vector<std::string> const& args, OpcioSor& sor,
                   std::string& hiba) {
  bool opciok = true;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string const& a = args[i];
    if (opciok && a == "--") {
      opciok = false;
    } else if (opciok && a.size() > 1 && a[0] == '-') {
      if (!Opcio(args, i, sor, hiba)) return false;
    } else if (!sor.Operandus(a, hiba)) {
      return false;
    }
  }
  return true;
}
