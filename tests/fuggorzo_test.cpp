// End-to-end: runs the built fuggorzo as a user does and checks console
// bytes, exit status and the files byte for byte.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "folyamat.h"
#include "segito.h"
#include "tesztmappa.h"

namespace {

namespace fs = std::filesystem;
using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

std::string const kOrzo = "f\xFCgg\xF5s\xE9g\xF5rz\xF5";
std::string const kNemOrzo = "nem " + kOrzo;
std::string const kRing = "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n";
std::string const kSiker = "Sikeres vegrehajtas.";
std::string const kInputHiba = "Hiba az inputfajllal!\n";
std::string const kOutputHiba = "Hiba az outputfajllal!\n";

class FuttatasTest : public TesztMappaTest {
 protected:
  static Futas Indit(std::vector<std::string> const& args) {
    return Futtat(FUGGORZO_PROGRAM, args);
  }
};

enum class Kapcsolat { kNincs, kKemeny, kSzimbolikus };

struct FuttatasEset {
  char const* nev;
  std::vector<std::string> argumentumok;   // "{dir}/x" is x in the test dir
  std::optional<std::string> bemenet;      // {dir}/in.txt, if any
  std::optional<std::string> regiKimenet;  // {dir}/out.txt beforehand
  Kapcsolat link;  // {dir}/link.txt as a link to {dir}/in.txt
  std::string konzol;
  int kilepes;
  std::optional<std::string> kimenet;  // {dir}/out.txt after; none: absent
};

class FuttatasTablaTest : public FuttatasTest,
                          public ::testing::WithParamInterface<FuttatasEset> {};

TEST_P(FuttatasTablaTest, ConsoleStatusAndFiles) {
  FuttatasEset const& e = GetParam();
  if (e.bemenet) Kiir(P("in.txt"), *e.bemenet);
  if (e.regiKimenet) Kiir(P("out.txt"), *e.regiKimenet);
  std::error_code hiba;
  if (e.link == Kapcsolat::kKemeny)
    fs::create_hard_link(P("in.txt"), P("link.txt"), hiba);
  if (e.link == Kapcsolat::kSzimbolikus)
    fs::create_symlink(P("in.txt"), P("link.txt"), hiba);
  if (hiba)
    GTEST_SKIP() << "this system makes no such link: " << hiba.message();

  Futas const f = Indit(Argumentumok(e.argumentumok));

  EXPECT_EQ(f.kimenet, Sorvegek(e.konzol));
  EXPECT_EQ(f.kilepes, e.kilepes);
  EXPECT_EQ(f.hibak, "");
  // An output file left from before is compared as it was written.
  EXPECT_EQ(Beolvas(P("out.txt")),
            e.kimenet == e.regiKimenet ? e.kimenet : Sorvegek(e.kimenet));
  EXPECT_EQ(Beolvas(P("in.txt")), e.bemenet) << "the input must not change";
}

std::vector<std::string> const kBeKi = {"{dir}/in.txt", "{dir}/out.txt"};
constexpr auto kNincs = Kapcsolat::kNincs;

FuttatasEset const kFuttatasEsetek[] = {
    {"RingIsPreserved",
     kBeKi,
     kRing,
     {},
     kNincs,
     kSiker,
     0,
     kRing + "\n\n" + kOrzo},
    {"LostDependency",
     kBeKi,
     "A,B\nA,C\n\nA->B\nB->C\n",
     {},
     kNincs,
     kSiker,
     0,
     "A,B\nA,C\n\nA->B\nB->C\n\n\n" + kNemOrzo},
    {"OutputIsTruncated", kBeKi, "A\n\nA->A\n", std::string(5000, 'x'), kNincs,
     kSiker, 0, "A\n\nA->A\n\n\n" + kOrzo},
    {"NoFinalLineEnd",
     kBeKi,
     "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A",
     {},
     kNincs,
     kSiker,
     0,
     kRing + "\n" + kOrzo},
    {"CrLfInput",
     kBeKi,
     "A,B\r\nA,C\r\n\r\nA->B\r\nB->C\r\n",
     {},
     kNincs,
     kSiker,
     0,
     "A,B\nA,C\n\nA->B\nB->C\n\n\n" + kNemOrzo},
    {"EmptyInput", kBeKi, "", {}, kNincs, kSiker, 0, "\n\n\n" + kOrzo},
    {"LinesAfterDependenciesIgnored",
     kBeKi,
     "A,B\n\nA->B\n\nB->Q\n",
     {},
     kNincs,
     kSiker,
     0,
     "A,B\n\nA->B\n\n\n" + kOrzo},
    {"ExtraArgumentsIgnored",
     {"{dir}/in.txt", "{dir}/out.txt", "{dir}/more.txt", "-x"},
     kRing,
     {},
     kNincs,
     kSiker,
     0,
     kRing + "\n\n" + kOrzo},
    {"NoArguments", {}, {}, {}, kNincs, "Nincs eleg parameter!", 1, {}},
    {"OneArgument",
     {"{dir}/in.txt"},
     kRing,
     {},
     kNincs,
     "Nincs eleg parameter!",
     1,
     {}},
    {"MissingInputLeavesOutputAlone",
     {"{dir}/none.txt", "{dir}/out.txt"},
     {},
     "old contents\n",
     kNincs,
     kInputHiba,
     2,
     "old contents\n"},
    {"MissingInputCreatesNoOutput",
     {"{dir}/none.txt", "{dir}/out.txt"},
     {},
     {},
     kNincs,
     kInputHiba,
     2,
     {}},
    {"InputIsADirectory",
     {"{dir}", "{dir}/out.txt"},
     {},
     "old\n",
     kNincs,
     kInputHiba,
     2,
     "old\n"},
    {"OutputInMissingDirectory",
     {"{dir}/in.txt", "{dir}/no/out.txt"},
     kRing,
     {},
     kNincs,
     kOutputHiba,
     1,
     {}},
    {"OutputIsADirectory",
     {"{dir}/in.txt", "{dir}"},
     kRing,
     {},
     kNincs,
     kOutputHiba,
     1,
     {}},
    {"SamePathTwice",
     {"{dir}/in.txt", "{dir}/in.txt"},
     kRing,
     {},
     kNincs,
     kOutputHiba,
     1,
     {}},
    {"SameFileThroughDotPath",
     {"{dir}/in.txt", "{dir}/./in.txt"},
     kRing,
     {},
     kNincs,
     kOutputHiba,
     1,
     {}},
    {"OutputIsHardLinkToInput",
     {"{dir}/in.txt", "{dir}/link.txt"},
     kRing,
     {},
     Kapcsolat::kKemeny,
     kOutputHiba,
     1,
     {}},
    {"OutputIsSymlinkToInput",
     {"{dir}/in.txt", "{dir}/link.txt"},
     kRing,
     {},
     Kapcsolat::kSzimbolikus,
     kOutputHiba,
     1,
     {}},
    {"InputIsSymlinkToOutput",
     {"{dir}/link.txt", "{dir}/in.txt"},
     kRing,
     {},
     Kapcsolat::kSzimbolikus,
     kOutputHiba,
     1,
     {}},
#ifndef _WIN32
    // Opens, then fails at the first read with an I/O error.
    {"InputFailsOnRead",
     {"/proc/self/mem", "{dir}/out.txt"},
     {},
     {},
     kNincs,
     kInputHiba,
     2,
     ""},
    {"DiskFull",
     {"{dir}/in.txt", "/dev/full"},
     kRing,
     {},
     kNincs,
     kOutputHiba,
     1,
     {}},
#endif
};

INSTANTIATE_TEST_SUITE_P(Runs, FuttatasTablaTest, ValuesIn(kFuttatasEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// A large problem goes through the buffered echo unchanged.
TEST_F(FuttatasTest, LargeInputEchoedExactly) {
  std::string bemenet;
  for (int i = 0; i < 20000; ++i)
    bemenet += "a" + std::to_string(i) + ",a" + std::to_string(i + 1) + "\n";
  bemenet += "\n";
  for (int i = 0; i < 20000; ++i)
    bemenet += "a" + std::to_string(i) + "->a" + std::to_string(i + 1) + "\n";
  bemenet += "a20000->a0\n";
  Kiir(P("in.txt"), bemenet);
  Futas const f = Indit({Ut("in.txt"), Ut("out.txt")});
  EXPECT_EQ(f.kimenet, kSiker);
  EXPECT_EQ(f.kilepes, 0);
  EXPECT_EQ(Beolvas(P("out.txt")), Sorvegek(bemenet + "\n\n") + kOrzo);
}

// A line far longer than any buffer, with no line end: read whole, echoed
// twice (the second read meets the end and keeps it), and taken as a
// dependency with an empty right side.
TEST_F(FuttatasTest, LongLineWithoutLineEnd) {
  std::string const sor = std::string(300000, 'x') + "," + std::string(5, 'y');
  Kiir(P("in.txt"), sor);
  Futas const f = Indit({Ut("in.txt"), Ut("out.txt")});
  EXPECT_EQ(f.kimenet, kSiker);
  EXPECT_EQ(f.kilepes, 0);
  EXPECT_EQ(Beolvas(P("out.txt")), Sorvegek(sor + "\n" + sor + "\n\n") + kOrzo);
}

// File names with letters outside most ANSI code pages open as typed.
TEST_F(FuttatasTest, HungarianFileNames) {
  std::string const be = u8"f\u00fcgg\u0151s\u00e9gek.txt";
  std::string const ki = u8"eredm\u00e9ny.txt";
  Kiir(P(be), kRing);
  Futas const f = Indit({Ut(be), Ut(ki)});
  EXPECT_EQ(f.kimenet, kSiker);
  EXPECT_EQ(f.kilepes, 0);
  EXPECT_EQ(Beolvas(P(ki)), Sorvegek(kRing + "\n\n") + kOrzo);
}

#ifdef _WIN32
// Every line end the program writes is CR LF, the verdict has nothing after
// it, and CR LF and LF input read alike.
TEST_F(FuttatasTest, WindowsLineEnds) {
  Kiir(P("in.txt"), "A,B\r\nB,C\nC,D\r\n\r\nA->B\r\nB->C\nC->D\r\nD->A");
  Futas const f = Indit({Ut("in.txt"), Ut("out.txt")});
  EXPECT_EQ(f.kilepes, 0);
  EXPECT_EQ(
      Beolvas(P("out.txt")),
      "A,B\r\nB,C\r\nC,D\r\n\r\nA->B\r\nB->C\r\nC->D\r\nD->A\r\n\r\n" + kOrzo);
  Futas const g = Indit({Ut("none.txt"), Ut("out.txt")});
  EXPECT_EQ(g.kimenet, "Hiba az inputfajllal!\r\n");
}
#endif

}  // namespace
