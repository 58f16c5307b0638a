#ifndef FUGGORZO_OPCIOSOR_H
#define FUGGORZO_OPCIOSOR_H

#include <string>
#include <vector>

// The programs' command lines, read one way: an option takes its value
// after "=" (--lang=en) or as the next argument (--lang en); a switch
// takes none; "--" ends the options, so that an operand may start with a
// dash; "-" and anything that does not start with one is an operand. The
// usage errors are worded alike in every program: "unknown option '--x'",
// "option '--json' takes no value", "option '--lang' needs a value",
// "invalid value 'de' for '--lang' (hu or en)".
class OpcioSor {
 public:
  virtual ~OpcioSor();

  // Applies the switch `nev`; false when `nev` is none.
  virtual bool Kapcsolo(std::string const& nev) = 0;
  // Whether `nev` is an option that takes a value.
  virtual bool Ertekes(std::string const& nev) const = 0;
  // Applies `ertek` to the option `nev`; false when it is not one of its
  // values, with what its values are in `leiras` ("hu or en").
  virtual bool Ertek(std::string const& nev, std::string ertek,
                     std::string& leiras) = 0;
  // Takes the operand `a`; false with the message in `hiba` when the
  // program takes no more of them.
  virtual bool Operandus(std::string const& a, std::string& hiba) = 0;
};

// Reads `args` (without the program's name) through `sor`; false with a
// one-line message in `hiba` at the first usage error.
bool OpciokatOlvas(std::vector<std::string> const& args, OpcioSor& sor,
                   std::string& hiba);

#endif  // FUGGORZO_OPCIOSOR_H
