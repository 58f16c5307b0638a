/*
 * Checks the analyzer from single lines up to whole problems. SorErtelmez is called directly for
 * how one line splits; the Elemzo constructor, which does all the reading, is run on whole inputs
 * for its echo, the sets it gathers, the end of the component section and failed reads. Lezaras
 * and FuggOrzo are then checked on their results, and KimenetVege on the order in which it writes,
 * flushes and asks for the verdict.
 */
#include "elemzo.h"

#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "csepegteto.h"
#include "segito.h"

namespace {

using ::testing::TestWithParam;
using ::testing::ValuesIn;
using tablazat::operator<<;

std::string const kVege;  // no more lines

// An analyzer that has read nothing, for calling SorErtelmez directly.
struct UresElemzo {
  // The streams must stand before elemzo: members are initialised in this order, and the
  // constructor already reads be and echoes to ki. An empty input leaves no component and no
  // dependency, so whatever a test finds came from its own SorErtelmez calls.
  std::istringstream be;
  std::ostringstream ki;
  Elemzo elemzo{be, ki};
};

std::vector<Nevsor> Komponensek(Elemzo const& e) {
  std::vector<Nevsor> k;
  for (Halmaz const& r : e.Felbontas()) k.push_back(Sorban(r));
  return k;
}

// ---------------------------------------------------------------------------
// One line at a time.

struct SorEset {
  char const* nev;
  std::string sor;
  // For a component line these are the component's names, and jobb stays empty and unchecked.
  Nevsor bal;
  Nevsor jobb;
};

class KomponensSorTest : public TestWithParam<SorEset> {};

TEST_P(KomponensSorTest, SplitsAtEveryComma) {
  UresElemzo u;
  // Kind 0 makes the line a component even if it holds an arrow.
  u.elemzo.SorErtelmez(GetParam().sor, 0);
  EXPECT_EQ(Komponensek(u.elemzo), std::vector<Nevsor>{GetParam().bal});
  EXPECT_EQ(u.elemzo.Fuggosegek().Elemszam(), 0);
}

// Names are the bytes between commas, spaces and arrows included, and may be empty. A repeated
// name keeps its first place: ",A," splits into an empty name, A and another empty name, and the
// last collapses into the first.
SorEset const kKomponensSorok[] = {
    {"Plain", "A,B,C", {"A", "B", "C"}, {}},
    {"DoubledCommaGivesEmptyName", "A,,B", {"A", "", "B"}, {}},
    {"RepeatCollapses", "A,A", {"A"}, {}},
    {"SpacesKept", " A , B", {" A ", " B"}, {}},
    {"LeadingAndTrailingComma", ",A,", {"", "A"}, {}},
    {"OnlyCommas", ",,,", {""}, {}},
    {"ArrowIsText", "A->B", {"A->B"}, {}},
    {"EmptyLineIsTheEmptyName", "", {""}, {}},
};

INSTANTIATE_TEST_SUITE_P(Lines, KomponensSorTest, ValuesIn(kKomponensSorok),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

class FuggosegSorTest : public TestWithParam<SorEset> {};

TEST_P(FuggosegSorTest, FirstArrowSplitsTheSides) {
  UresElemzo u;
  u.elemzo.SorErtelmez(GetParam().sor, 1);
  ASSERT_EQ(u.elemzo.Fuggosegek().Elemszam(), 1);
  auto const f = u.elemzo.Fuggosegek().Elemek(0);
  EXPECT_EQ(Sorban(f.bal), GetParam().bal);
  EXPECT_EQ(Sorban(f.jobb), GetParam().jobb);
  EXPECT_TRUE(u.elemzo.Felbontas().empty());
}

// The first "->" ends the left side, and any '-' or '>' right after it is skipped: "A->->->" has
// nothing on its right, while the space in "A-> ->B" stops the skipping and leaves " ->B" as the
// name. In "A-->B" the arrow begins at the second '-', so the first belongs to the name. A side
// left blank by an arrow is the empty set, not the empty name, but a trailing comma adds an empty
// name: "A->B," has B and "" on its right.
SorEset const kFuggosegSorok[] = {
    {"TwoLeft", "A,B->C", {"A", "B"}, {"C"}},
    {"SpacesKept", "A -> B", {"A "}, {" B"}},
    {"EmptyLeft", "->B", {}, {"B"}},
    {"NoArrow", "A,B", {"A", "B"}, {}},
    {"NothingAfterArrow", "A->", {"A"}, {}},
    {"TrailingComma", "A->B,", {"A"}, {"B", ""}},
    {"CommaBeforeArrow", "A,->B", {"A", ""}, {"B"}},
    {"ExtraGreater", "A->>B", {"A"}, {"B"}},
    {"ExtraMinus", "A->-B", {"A"}, {"B"}},
    {"MinusBeforeArrow", "A-->B", {"A-"}, {"B"}},
    {"SecondArrowIsText", "A->B->C", {"A"}, {"B->C"}},
    {"OnlyArrowChars", "A->->->", {"A"}, {}},
    {"BareArrow", "->", {}, {}},
    {"LoneMinusIsText", "A-B->C", {"A-B"}, {"C"}},
    {"RepeatsCollapse", "A,A->B,B", {"A"}, {"B"}},
    {"SpaceStopsSkipping", "A-> ->B", {"A"}, {" ->B"}},
    {"GreaterThenArrow", ">->B", {">"}, {"B"}},
    {"EmptyLineIsTheEmptyName", "", {""}, {}},
    {"ArrowAtTheEnd", "A,B->", {"A", "B"}, {}},
    {"MinusAtTheEnd", "A-", {"A-"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Lines, FuggosegSorTest, ValuesIn(kFuggosegSorok),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

TEST(SorErtelmezTest, EqualComponentsAreBothKeptEqualDependenciesOnce) {
  UresElemzo u;
  // Two lines of kind 0 give two components; three of kind 1 and the one of kind 7 give a single
  // dependency. A,B equals B,A as a set, so the last line adds nothing and the first spelling
  // remains.
  for (int tipus : {0, 0, 1, 1, 1}) u.elemzo.SorErtelmez("B,A", tipus);
  u.elemzo.SorErtelmez("A,B", 7);  // any kind but 0 is a dependency line
  EXPECT_EQ(Komponensek(u.elemzo),
            (std::vector<Nevsor>{{"B", "A"}, {"B", "A"}}));
  EXPECT_EQ(Leiras(u.elemzo.Fuggosegek()), std::vector<std::string>{"B,A->"});
}

// ---------------------------------------------------------------------------
// The reading procedure: what is echoed, read and interpreted.

struct OlvasasEset {
  char const* nev;
  std::string bemenet;
  // Each line read comes back with an LF after it. When the input ends right after a line end, the
  // next read finds nothing and echoes an empty line.
  std::string visszhang;
  std::vector<Nevsor> komponensek;
  std::vector<std::string> fuggosegek;
};

class OlvasasTest : public TestWithParam<OlvasasEset> {};

void OlvasasEllenoriz(std::istream& be, OlvasasEset const& eset) {
  std::ostringstream ki;
  Elemzo const e(be, ki);
  EXPECT_EQ(ki.str(), eset.visszhang);
  EXPECT_EQ(Komponensek(e), eset.komponensek);
  EXPECT_EQ(Leiras(e.Fuggosegek()), eset.fuggosegek);
  EXPECT_FALSE(e.OlvasasiHiba());
}

TEST_P(OlvasasTest, EchoesEveryReadAndStopsWhereTheSectionsEnd) {
  std::istringstream be(GetParam().bemenet);
  OlvasasEllenoriz(be, GetParam());
}

// The same when the input arrives a few bytes at a time, so that lines,
// CR LF pairs and names straddle the pieces.
TEST_P(OlvasasTest, SameWhenTheInputArrivesInPieces) {
  for (std::size_t darab : {1, 2, 3, 5}) {
    SCOPED_TRACE(darab);
    Csepegteto forras(GetParam().bemenet, darab);
    std::istream be(&forras);
    OlvasasEllenoriz(be, GetParam());
  }
}

// An unfinished last component line is the odd case: "A,B" without a line end closes the component
// section, is echoed again and is interpreted as the dependency A,B->. With "A,B\n" it is a
// component, and one empty read for each section adds two empty lines to the echo. Outside Windows
// one CR directly before an LF is dropped, so "A\r\r\n" leaves "A\r". The NUL case gives its
// lengths because a plain literal would stop at the zero byte.
OlvasasEset const kOlvasasEsetek[] = {
    {"RingWithFinalLineEnd",
     "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n",
     "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n\n",
     {{"A", "B"}, {"B", "C"}, {"C", "D"}},
     {"A->B", "B->C", "C->D", "D->A"}},
    {"RingWithoutFinalLineEnd",
     "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A",
     "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n",
     {{"A", "B"}, {"B", "C"}, {"C", "D"}},
     {"A->B", "B->C", "C->D", "D->A"}},
    {"EmptyInput", "", "\n\n", {}, {}},
    {"SecondEmptyLineEndsDependencies",
     "A,B\n\n\nA->C\n",
     "A,B\n\n\n",
     {{"A", "B"}},
     {}},
    {"LinesAfterDependenciesUnread",
     "A,B\n\nA->B\n\nX->Y\nmore\n",
     "A,B\n\nA->B\n\n",
     {{"A", "B"}},
     {"A->B"}},
    {"EndsAfterComponentLine", "A,B\n", "A,B\n\n\n", {{"A", "B"}}, {}},
    {"EndsInsideComponentLine", "A,B", "A,B\nA,B\n", {}, {"A,B->"}},
    {"EmptyFirstLine", "\nA->B\n", "\nA->B\n\n", {}, {"A->B"}},
    {"OnlyLineEnds", "\n\n\n\n", "\n\n", {}, {}},
    {"DuplicateDependencyEchoedTwiceReadOnce",
     "A\n\nA->B\nA->B\n",
     "A\n\nA->B\nA->B\n\n",
     {{"A"}},
     {"A->B"}},
    {"RepeatedLinesAtTheRememberedLengthAddedOnce",
     "A\n\nabcdef->hijklmn\nabcdef->hijklmno\nabcdef->hijklmn\n"
     "abcdef->hijklmno\nB,A->C\nA,B->C\nB,A->C\n",
     "A\n\nabcdef->hijklmn\nabcdef->hijklmno\nabcdef->hijklmn\n"
     "abcdef->hijklmno\nB,A->C\nA,B->C\nB,A->C\n\n",
     {{"A"}},
     {"abcdef->hijklmn", "abcdef->hijklmno", "B,A->C"}},
    {"LinesLongerThanAnyBuffer",
     std::string(70000, 'x') + ",y\n\n" + std::string(70000, 'x') + "->z\n",
     std::string(70000, 'x') + ",y\n\n" + std::string(70000, 'x') + "->z\n\n",
     {{std::string(70000, 'x'), "y"}},
     {std::string(70000, 'x') + "->z"}},
    {"LoneCrIsAByte",
     "A\rB\n\nA\r->B\n",
     "A\rB\n\nA\r->B\n\n",
     {{"A\rB"}},
     {"A\r->B"}},
    {"CrAtEndWithoutLfKept", "A,B\r", "A,B\r\nA,B\r\n", {}, {"A,B\r->"}},
    {"NulBytesAreNames",
     std::string("A\0,B\n", 5),
     std::string("A\0,B\n\n\n", 7),
     {{std::string("A\0", 2), "B"}},
     {}},
#ifndef _WIN32
    // Windows runtimes drop the CR themselves, but only on files.
    {"CrLfIsOneLineEnd",
     "A,B\r\nB,C\r\n\r\nA->B\r\nB->C\r\n\r\nX\r\n",
     "A,B\nB,C\n\nA->B\nB->C\n\n",
     {{"A", "B"}, {"B", "C"}},
     {"A->B", "B->C"}},
    {"CrCrLfKeepsOneCr",
     "A\r\r\n\nA->B\r\r\n",
     "A\r\n\nA->B\r\n\n",
     {{"A\r"}},
     {"A->B\r"}},
#endif
};

INSTANTIATE_TEST_SUITE_P(Inputs, OlvasasTest, ValuesIn(kOlvasasEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// Where the component section ends: the offset of the line that ended it,
// whether that was an empty line, and whether its lines end in CR LF.
struct SzakaszEset {
  char const* nev;
  std::string bemenet;
  // Counted in bytes of the raw input, CRs included: the empty line after A,B is at 4 with LF ends
  // and at 5 with CR LF. Without an empty line it is the start of the unfinished line, or the end
  // of the input.
  std::size_t hely;
  bool uresSor;
  // The last component line decides, and without one the empty line itself: "A\r\nB\n\r\n" gives
  // false, an input that begins with "\r\n" true.
  bool crLf;
};

class KomponensVegeTest : public TestWithParam<SzakaszEset> {};

TEST_P(KomponensVegeTest, AtTheLineThatEndedTheSection) {
  SzakaszEset const& e = GetParam();
  // The last size is larger than any input here, so that the whole text arrives in one piece.
  for (std::size_t darab : {1, 2, 3, 5, 1 << 20}) {
    SCOPED_TRACE(darab);
    Csepegteto forras(e.bemenet, darab);
    std::istream be(&forras);
    KomponensSzakaszVege const v = Elemzo(be).KomponensVege();
    EXPECT_EQ(v.hely, e.hely);
    EXPECT_EQ(v.uresSor, e.uresSor);
    EXPECT_EQ(v.crLf, e.crLf);
  }
}

SzakaszEset const kSzakaszEsetek[] = {
    {"EmptyLine", "A,B\nB,C\n\nA->B\n", 8, true, false},
    {"EmptyFirstLine", "\nA->B\n", 0, true, false},
    {"EndsAfterComponentLine", "A,B\n", 4, false, false},
    {"EndsInsideLastLine", "A,B\nA->C", 4, false, false},
    {"EmptyInput", "", 0, false, false},
    {"CrAtEndWithoutLf", "A,B\r", 0, false, false},
    {"LinesLongerThanAnyBuffer", std::string(70000, 'x') + "\n\nx->y\n", 70001,
     true, false},
#ifndef _WIN32
    {"CrLf", "A,B\r\n\r\nA->B", 5, true, true},
    {"CrLfEmptyFirstLine", "\r\nA->B\r\n", 0, true, true},
    {"CrLfEndsAfterComponentLine", "A,B\r\n", 5, false, true},
    {"LastComponentLineDecides", "A\r\nB\n\r\n", 5, true, false},
#endif
};

INSTANTIATE_TEST_SUITE_P(Inputs, KomponensVegeTest, ValuesIn(kSzakaszEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// Serves a fixed text, then fails the way a device error does.
class HibasForras : public std::streambuf {
 public:
  explicit HibasForras(std::string eleje) : eleje_(std::move(eleje)) {
    // The text is the get area from the start, so underflow runs only once it is used up; with an
    // empty text that is at the first read. The pointers go to the member, as the parameter has
    // been moved from.
    setg(eleje_.data(), eleje_.data(), eleje_.data() + eleje_.size());
  }

 protected:
  // An istream's input functions catch this and set badbit, which tells a failure from the eof of
  // an input that merely ends.
  int_type underflow() override { throw std::runtime_error("I/O error"); }

 private:
  std::string eleje_;
};

struct HibaEset {
  char const* nev;
  std::string eleje;
  std::string visszhang;
};

class OlvasasiHibaTest : public TestWithParam<HibaEset> {};

// A failed read stops the reading at once: it is not echoed, nothing after
// it is interpreted, and the failure is reported.
TEST_P(OlvasasiHibaTest, StopsAtTheFirstFailedRead) {
  HibasForras forras(GetParam().eleje);
  std::istream be(&forras);
  std::ostringstream ki;
  Elemzo const e(be, ki);
  EXPECT_TRUE(e.OlvasasiHiba());
  EXPECT_EQ(ki.str(), GetParam().visszhang);
}

// The echo shows the difference from a plain end of input: after "A,B\nB,C\n" no empty line
// follows, and the unfinished "B," is not echoed at all.
HibaEset const kHibaEsetek[] = {
    {"AtOnce", "", ""},
    {"InComponents", "A,B\nB,C\n", "A,B\nB,C\n"},
    {"MidLine", "A,B\nB,", "A,B\n"},
    {"InDependencies", "A,B\n\nA->B\n", "A,B\n\nA->B\n"},
};

INSTANTIATE_TEST_SUITE_P(Failures, OlvasasiHibaTest, ValuesIn(kHibaEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

TEST(OlvasasiHibaTest, DependencyBeforeTheFailureIsKept) {
  HibasForras forras("A,B\n\nA->B\n");
  std::istream be(&forras);
  std::ostringstream ki;
  Elemzo const e(be, ki);
  EXPECT_EQ(Leiras(e.Fuggosegek()), std::vector<std::string>{"A->B"});
}

// ---------------------------------------------------------------------------
// The closure, in the order its passes add names.

struct LezarasEset {
  char const* nev;
  std::vector<FuggosegiHalmaz::Fuggoseg> F;
  Nevsor X;
  Nevsor vart;
};

class LezarasTest : public TestWithParam<LezarasEset> {};

TEST_P(LezarasTest, ResultInPassOrder) {
  UresElemzo u;
  EXPECT_EQ(Sorban(u.elemzo.Lezaras(FH(GetParam().F), H(GetParam().X))),
            GetParam().vart);
}

// A pass goes through F in order, tests left sides against the names known when the pass began,
// and appends what is new. In SnapshotNotGrowingResult the first pass from {A} applies A->B and
// A->D but not B->C, as B has only just come, and the second adds C: A, B, D, C. Testing against
// the growing result would give A, B, C, D. Names already present keep their place, so an X of B,
// A stays in front in that order.
LezarasEset const kLezarasEsetek[] = {
    {"SelfThenOther", {F({"A"}, {"A"}), F({"A"}, {"B"})}, {"A"}, {"A", "B"}},
    {"SecondPassForLaterEntry",
     {F({"B"}, {"C"}), F({"A"}, {"B"})},
     {"A"},
     {"A", "B", "C"}},
    {"SnapshotNotGrowingResult",
     {F({"A"}, {"B"}), F({"B"}, {"C"}), F({"A"}, {"D"})},
     {"A"},
     {"A", "B", "D", "C"}},
    {"EmptyLeftInFirstPass", {F({"B"}, {"C"}), F({}, {"B"})}, {}, {"B", "C"}},
    {"KeepsXOrder", {F({"A"}, {"C"})}, {"B", "A"}, {"B", "A", "C"}},
    {"RightSideOrder", {F({"A"}, {"D", "C", "A"})}, {"A"}, {"A", "D", "C"}},
    {"NothingApplies", {F({"A", "B"}, {"C"})}, {"A"}, {"A"}},
    {"TwoLeftNamesFromDifferentPasses",
     {F({"C", "B"}, {"E"}), F({"B"}, {"C"}), F({"A"}, {"B"}), F({"A"}, {"Z"})},
     {"A"},
     {"A", "B", "Z", "C", "E"}},
    {"PassOrderFollowsFNotDiscovery",
     {F({"C"}, {"Y"}), F({"B"}, {"X"}), F({"A"}, {"C"}), F({"A"}, {"B"})},
     {"A"},
     {"A", "C", "B", "Y", "X"}},
    {"EmptyNameIsAName", {F({""}, {"A"}), F({"A"}, {""})}, {"A"}, {"A", ""}},
};

INSTANTIATE_TEST_SUITE_P(Closures, LezarasTest, ValuesIn(kLezarasEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// ---------------------------------------------------------------------------
// The verdict on whole problems.

struct FuggOrzoEset {
  char const* nev;
  std::string bemenet;
  bool orzo;
};

class FuggOrzoTest : public TestWithParam<FuggOrzoEset> {};

TEST_P(FuggOrzoTest, Verdict) {
  std::istringstream be(GetParam().bemenet);
  std::ostringstream ki;
  Elemzo const e(be, ki);
  EXPECT_EQ(e.FuggOrzo(), GetParam().orzo);
  EXPECT_EQ(e.FuggOrzo(), GetParam().orzo) << "a second call must agree";
}

// A dependency is kept when its left side, grown component by component, reaches its right side; a
// component adds those of its names that lie in the closure of the names it already shares with
// the set. In Ring, {D} gains C from C,D, then B from B,C and A from A,B, so D->A holds.
// NeedsComponentRevisit takes a second round for A->D: B,C can give nothing until A,B has added B,
// and only then come C and D.
FuggOrzoEset const kFuggOrzoEsetek[] = {
    // D->A lies in no component, yet it holds around the ring.
    {"Ring", "A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n", true},
    {"RingComponentsBackwards", "C,D\nB,C\nA,B\n\nD->A\nA->B\nB->C\nC->D\n",
     true},
    {"LostDependency", "A,B\nA,C\n\nA->B\nB->C\n", false},
    {"InsideComponents", "A,B,C\nC,D\n\nA->B\nB->C\nC->D\n", true},
    // City,Street->Zip and Zip->City, split by Zip.
    {"CityStreetZip", "Street,Zip\nCity,Zip\n\nCity,Street->Zip\nZip->City\n",
     false},
    // The closure runs under all of F, not a component's projection.
    {"ClosureOfWholeF", "A,C\nB,C\n\nA->B\nB->C\n", false},
    {"TwoStepThroughComponents", "A,B\nB,C\n\nA->B\nB->C\nA->C\n", true},
    {"EmptyInput", "", true},
    {"NoComponents", "\nA->B\n", false},
    {"NoComponentsTrivialDependency", "\nA,B->A\n", true},
    {"EmptyLeftSide", "A,B\n\n->B\n", true},
    {"EmptyNameOnTheRight", "A,B\n\nA->B,\n", false},
    {"ReflexiveDependencies", "A,B\n\nA->A\nA->B\n", true},
    // ->B puts B in every closure, which lets A,B->C through A,C.
    {"EmptyLeftHelpsAnotherComponent", "A,C\nB\n\n->B\nA,B->C\n", true},
    // B lies in no component, so ->B itself is lost.
    {"EmptyLeftOutsideComponents", "A,C\n\n->B\nA,B->C\n", false},
    {"RightSideOutsideEveryComponent", "A,B\n\nA->B,Q\n", false},
    {"UnterminatedComponentLine", "A,B", true},
    // E,D->A needs E and D together in some closure; no component has both.
    {"LeftSideNamesNeverMeet",
     "A,B,E\nC,D\nB,C\n\nA,B->E\nB->C\nC->D\nE,D->A\nA->D\n", false},
    {"ThreeWayJoin", "A,B\nA,C\nB,C,D\n\nA->B\nA->C\nB,C->D\nA->D\n", true},
    {"NeedsComponentRevisit", "B,C\nA,B\nC,D\n\nA->B\nB->C\nC->D\nA->D\n",
     true},
};

INSTANTIATE_TEST_SUITE_P(Problems, FuggOrzoTest, ValuesIn(kFuggOrzoEsetek),
                         [](auto const& i) {
                           return std::string(i.param.nev);
                         });

// ---------------------------------------------------------------------------
// The output file's tail.

// Keeps what is written, and counts the flushes.
class Figyelo : public std::stringbuf {
 public:
  int uritve = 0;

 protected:
  // std::flush ends up here. Returning 0 reports success; -1 would set badbit on the stream.
  int sync() override {
    ++uritve;
    return 0;
  }
};

TEST(KimenetVegeTest, EmptyLineFlushedBeforeTheVerdictIsAsked) {
  for (bool const orzo : {true, false}) {
    Figyelo puffer;
    std::ostream ki(&puffer);
    ki << "A\n";
    // The callback looks at the buffer from inside the call, at the moment the verdict is asked
    // for: the empty line must be written and flushed by then, so the echo is out while the
    // verdict is still being worked out.
    KimenetVege(ki, [&] {
      EXPECT_EQ(puffer.uritve, 1);
      EXPECT_EQ(puffer.str(), "A\n\n");
      return orzo;
    });
    // The verdict takes one byte a letter, as in ISO 8859-2: ő is \xF5 here, where UTF-8 would
    // need two bytes.
    EXPECT_EQ(puffer.str(), orzo ? "A\n\nf\xFCgg\xF5s\xE9g\xF5rz\xF5"
                                 : "A\n\nnem f\xFCgg\xF5s\xE9g\xF5rz\xF5");
    EXPECT_EQ(puffer.uritve, 1);  // no flush and no line end after it
  }
}

}  // namespace
