// End-to-end: runs the built fuggorzo as a user does and checks console
// bytes, exit status and the files byte for byte.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "folyamat.h"
#include "segito.h"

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

std::optional<std::string> Beolvas(fs::path const& p) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Kiir(fs::path const& p, std::string const& tartalom) {
  std::ofstream(p, std::ios::binary) << tartalom;
}

// A fresh directory for each test, removed afterwards.
class FuttatasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() /
           ("fuggorzo-e2e-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code hiba;
    fs::remove_all(dir_, hiba);
  }

  std::string Ut(std::string const& nev) const { return (dir_ / nev).string(); }

  // Replaces {dir} at the start of an argument with the test's directory.
  std::vector<std::string> Argumentumok(std::vector<std::string> args) const {
    std::string const jel = "{dir}";
    for (std::string& a : args)
      if (a.compare(0, jel.size(), jel) == 0)
        a = dir_.string() + a.substr(jel.size());
    return args;
  }

  static Futas Indit(std::vector<std::string> const& args) {
    return Futtat(FUGGORZO_PROGRAM, args);
  }

  fs::path dir_;
};

enum class Kapcsolat { kNincs, kKemeny, kSzimbolikus };

struct FuttatasEset {
  char const* nev;
  std::vector<std::string> argumentumok;  // "{dir}/x" is x in the test dir
  std::optional<std::string> bemenet;     // {dir}/in.txt, if any
  std::optional<std::string> regiKimenet;  // {dir}/out.txt beforehand
  Kapcsolat link;  // {dir}/link.txt as a link to {dir}/in.txt
  std::string konzol;
  int kilepes;
  std::optional<std::string> kimenet;  // {dir}/out.txt after; none: absent
};

class FuttatasTablaTest : public FuttatasTest,
                          public ::testing::WithParamInterface<FuttatasEset> {
};

TEST_P(FuttatasTablaTest, ConsoleStatusAndFiles) {
  FuttatasEset const& e = GetParam();
  if (e.bemenet) Kiir(Ut("in.txt"), *e.bemenet);
  if (e.regiKimenet) Kiir(Ut("out.txt"), *e.regiKimenet);
  if (e.link == Kapcsolat::kKemeny)
    fs::create_hard_link(Ut("in.txt"), Ut("link.txt"));
  if (e.link == Kapcsolat::kSzimbolikus)
    fs::create_symlink(Ut("in.txt"), Ut("link.txt"));

  Futas const f = Indit(Argumentumok(e.argumentumok));

  EXPECT_EQ(f.kimenet, e.konzol);
  EXPECT_EQ(f.kilepes, e.kilepes);
  EXPECT_EQ(f.hibak, "");
  EXPECT_EQ(Beolvas(Ut("out.txt")), e.kimenet);
  EXPECT_EQ(Beolvas(Ut("in.txt")), e.bemenet) << "the input must not change";
}

std::vector<std::string> const kBeKi = {"{dir}/in.txt", "{dir}/out.txt"};
constexpr auto kNincs = Kapcsolat::kNincs;

FuttatasEset const kFuttatasEsetek[] = {
    {"RingIsPreserved", kBeKi, kRing, {}, kNincs, kSiker, 0,
     kRing + "\n\n" + kOrzo},
    {"LostDependency", kBeKi, "A,B\nA,C\n\nA->B\nB->C\n", {}, kNincs, kSiker,
     0, "A,B\nA,C\n\nA->B\nB->C\n\n\n" + kNemOrzo},
    {"OutputIsTruncated", kBeKi, "A\n\nA->A\n", std::string(5000, 'x'),
     kNincs, kSiker, 0, "A\n\nA->A\n\n\n" + kOrzo},
    {"NoFinalLineEnd", kBeKi, "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A",
     {}, kNincs, kSiker, 0, kRing + "\n" + kOrzo},
    {"CrLfInput", kBeKi, "A,B\r\nA,C\r\n\r\nA->B\r\nB->C\r\n", {}, kNincs,
     kSiker, 0, "A,B\nA,C\n\nA->B\nB->C\n\n\n" + kNemOrzo},
    {"EmptyInput", kBeKi, "", {}, kNincs, kSiker, 0, "\n\n\n" + kOrzo},
    {"LinesAfterDependenciesIgnored", kBeKi, "A,B\n\nA->B\n\nB->Q\n", {},
     kNincs, kSiker, 0, "A,B\n\nA->B\n\n\n" + kOrzo},
    {"ExtraArgumentsIgnored",
     {"{dir}/in.txt", "{dir}/out.txt", "{dir}/more.txt", "-x"}, kRing, {},
     kNincs, kSiker, 0, kRing + "\n\n" + kOrzo},
    {"NoArguments", {}, {}, {}, kNincs, "Nincs eleg parameter!", 1, {}},
    {"OneArgument", {"{dir}/in.txt"}, kRing, {}, kNincs,
     "Nincs eleg parameter!", 1, {}},
    {"MissingInputLeavesOutputAlone", {"{dir}/none.txt", "{dir}/out.txt"}, {},
     "old contents\n", kNincs, kInputHiba, 2, "old contents\n"},
    {"MissingInputCreatesNoOutput", {"{dir}/none.txt", "{dir}/out.txt"}, {},
     {}, kNincs, kInputHiba, 2, {}},
    {"InputIsADirectory", {"{dir}", "{dir}/out.txt"}, {}, "old\n", kNincs,
     kInputHiba, 2, "old\n"},
    {"OutputInMissingDirectory", {"{dir}/in.txt", "{dir}/no/out.txt"}, kRing,
     {}, kNincs, kOutputHiba, 1, {}},
    {"OutputIsADirectory", {"{dir}/in.txt", "{dir}"}, kRing, {}, kNincs,
     kOutputHiba, 1, {}},
    {"SamePathTwice", {"{dir}/in.txt", "{dir}/in.txt"}, kRing, {}, kNincs,
     kOutputHiba, 1, {}},
    {"SameFileThroughDotPath", {"{dir}/in.txt", "{dir}/./in.txt"}, kRing, {},
     kNincs, kOutputHiba, 1, {}},
    {"OutputIsHardLinkToInput", {"{dir}/in.txt", "{dir}/link.txt"}, kRing, {},
     Kapcsolat::kKemeny, kOutputHiba, 1, {}},
    {"OutputIsSymlinkToInput", {"{dir}/in.txt", "{dir}/link.txt"}, kRing, {},
     Kapcsolat::kSzimbolikus, kOutputHiba, 1, {}},
    {"InputIsSymlinkToOutput", {"{dir}/link.txt", "{dir}/in.txt"}, kRing, {},
     Kapcsolat::kSzimbolikus, kOutputHiba, 1, {}},
#ifndef _WIN32
    // Opens, then fails at the first read with an I/O error.
    {"InputFailsOnRead", {"/proc/self/mem", "{dir}/out.txt"}, {}, {}, kNincs,
     kInputHiba, 2, ""},
    {"DiskFull", {"{dir}/in.txt", "/dev/full"}, kRing, {}, kNincs,
     kOutputHiba, 1, {}},
#endif
};

INSTANTIATE_TEST_SUITE_P(Runs, FuttatasTablaTest, ValuesIn(kFuttatasEsetek),
                         [](auto const& i) { return std::string(i.param.nev); });

// A large problem goes through the buffered echo unchanged.
TEST_F(FuttatasTest, LargeInputEchoedExactly) {
  std::string bemenet;
  for (int i = 0; i < 20000; ++i)
    bemenet += "a" + std::to_string(i) + ",a" + std::to_string(i + 1) + "\n";
  bemenet += "\n";
  for (int i = 0; i < 20000; ++i)
    bemenet += "a" + std::to_string(i) + "->a" + std::to_string(i + 1) + "\n";
  bemenet += "a20000->a0\n";
  Kiir(Ut("in.txt"), bemenet);
  Futas const f = Indit({Ut("in.txt"), Ut("out.txt")});
  EXPECT_EQ(f.kimenet, kSiker);
  EXPECT_EQ(f.kilepes, 0);
  EXPECT_EQ(Beolvas(Ut("out.txt")), bemenet + "\n\n" + kOrzo);
}

// A line far longer than any buffer, with no line end: read whole, echoed
// twice (the second read meets the end and keeps it), and taken as a
// dependency with an empty right side.
TEST_F(FuttatasTest, LongLineWithoutLineEnd) {
  std::string const sor = std::string(300000, 'x') + "," + std::string(5, 'y');
  Kiir(Ut("in.txt"), sor);
  Futas const f = Indit({Ut("in.txt"), Ut("out.txt")});
  EXPECT_EQ(f.kimenet, kSiker);
  EXPECT_EQ(f.kilepes, 0);
  EXPECT_EQ(Beolvas(Ut("out.txt")), sor + "\n" + sor + "\n\n" + kOrzo);
}

}  // namespace
