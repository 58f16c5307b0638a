// The command line as every program reads it: values after "=" or as the
// next argument, switches, "--", operands, and the four usage errors.

#include "opciosor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// --lang takes hu or en, --name any text; -v is a switch; at most one
// operand.
class Proba final : public OpcioSor {
 public:
  bool Kapcsolo(std::string const& nev) override {
    if (nev != "-v") return false;
    naplo += "v;";
    return true;
  }
  bool Ertekes(std::string const& nev) const override {
    return nev == "--lang" || nev == "--name";
  }
  bool Ertek(std::string const& nev, std::string ertek,
             std::string& leiras) override {
    if (nev == "--lang" && ertek != "hu" && ertek != "en") {
      leiras = "hu or en";
      return false;
    }
    naplo += nev + "=" + ertek + ";";
    return true;
  }
  bool Operandus(std::string const& a, std::string& hiba) override {
    if (operandus) {
      hiba = "only one, got also '" + a + "'";
      return false;
    }
    operandus = true;
    naplo += "[" + a + "];";
    return true;
  }
  std::string naplo;
  bool operandus = false;
};

struct Eset {
  char const* nev;
  std::vector<std::string> args;
  bool jo;
  std::string naplo;  // what was applied, in order (when read)
  std::string hiba;
};

class OpcioSorTest : public ::testing::TestWithParam<Eset> {};

TEST_P(OpcioSorTest, ReadsAsEveryProgramDoes) {
  Eset const& e = GetParam();
  Proba p;
  std::string hiba;
  EXPECT_EQ(OpciokatOlvas(e.args, p, hiba), e.jo);
  // After a usage error the program stops: what it applied does not count.
  if (e.jo) {
    EXPECT_EQ(p.naplo, e.naplo);
  }
  EXPECT_EQ(hiba, e.hiba);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpcioSorTest,
    ::testing::ValuesIn(std::vector<Eset>{
        {"ValueAfterEquals", {"--lang=en", "x"}, true, "--lang=en;[x];", ""},
        {"ValueAsNextArgument", {"--lang", "hu"}, true, "--lang=hu;", ""},
        {"EmptyValueAfterEquals", {"--name="}, true, "--name=;", ""},
        {"ValueThatLooksLikeAnOption",
         {"--name", "-v"},
         true,
         "--name=-v;",
         ""},
        {"Switch", {"-v", "in.txt"}, true, "v;[in.txt];", ""},
        {"DashIsAnOperand", {"-"}, true, "[-];", ""},
        {"DoubleDashEndsTheOptions", {"--", "-v"}, true, "[-v];", ""},
        {"UnknownOption", {"--x"}, false, "", "unknown option '--x'"},
        {"SwitchWithAValue", {"-v=1"}, false, "", "option '-v' takes no value"},
        {"MissingValue",
         {"--lang"},
         false,
         "",
         "option '--lang' needs a value"},
        {"InvalidValue",
         {"--lang", "de"},
         false,
         "",
         "invalid value 'de' for '--lang' (hu or en)"},
        {"OperandRefused", {"a", "b"}, false, "[a];", "only one, got also 'b'"},
    }),
    [](auto const& i) { return std::string(i.param.nev); });

}  // namespace
