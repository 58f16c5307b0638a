// Runs the built fuggorzo, as a user does, on the generated families and
// reports wall time (manual time, whole process) and peak memory; then the
// same for the report, fuggorzo-magyaraz --json, written to a file; and the
// lossless-join chase alone, in this process, on the parsed problem.
//   fuggorzo_bench --benchmark_repetitions=5
//                  --benchmark_report_aggregates_only=true

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "csaladok.h"
#include "elemzo.h"
#include "feladat.h"
#include "jelentes.h"
#include "osszekapcsolas.h"
#include "referencia.h"

namespace {

namespace fs = std::filesystem;

// kilepes stays -1 when the child did not exit by itself, for example when a signal killed it.
// That matches neither 0 nor 1, so the callers count such a run as failed.
struct Eredmeny {
  double masodperc = 0;
  long csucsKb = 0;  // peak resident set size
  int kilepes = -1;
};

// Runs `argv` (the program first) with standard output into `kimenet`.
Eredmeny Futtat(std::vector<std::string> const& argv,
                std::string const& kimenet) {
  // execv wants non-const pointers, hence the cast. They point into the strings of argv, which
  // live through the call, and the forked child has its own copy of them.
  std::vector<char*> args;
  for (std::string const& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  // execv finds the end of the list by this null pointer.
  args.push_back(nullptr);
  // The clock starts before fork, so the time covers creating the process, loading the program and
  // its exit.
  auto const kezdet = std::chrono::steady_clock::now();
  pid_t const pid = fork();
  if (pid == 0) {
    int const ki = open(kimenet.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The descriptor survives execv, so the new program writes its standard output into `kimenet`.
    dup2(ki, STDOUT_FILENO);
    execv(args[0], args.data());
    // Reached only if execv fails. _exit leaves without running the parent's exit handlers or
    // flushing its copied stdio buffers, and 127 shows up in the callers' status check.
    _exit(127);
  }
  int allapot = 0;
  rusage hasznalat{};
  // wait4 returns the usage of this child alone; getrusage with RUSAGE_CHILDREN would give the
  // largest peak of all children so far, hiding smaller runs after a big one.
  wait4(pid, &allapot, 0, &hasznalat);
  Eredmeny e;
  e.masodperc =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet)
          .count();
  e.csucsKb = hasznalat.ru_maxrss;
  if (WIFEXITED(allapot)) e.kilepes = WEXITSTATUS(allapot);
  return e;
}

// Returns the last n bytes, or the whole file if it is shorter. A file that cannot be opened gives
// an empty string, which matches no expected ending.
std::string Vege(std::string const& ut, std::size_t n) {
  std::ifstream f(ut, std::ios::binary);
  std::string s((std::istreambuf_iterator<char>(f)), {});
  return s.size() < n ? s : s.substr(s.size() - n);
}

// Reads no more than n bytes, so checking a huge report costs little. gcount cuts the buffer to
// what was really read, down to empty for a missing file.
std::string Eleje(std::string const& ut, std::size_t n) {
  std::ifstream f(ut, std::ios::binary);
  std::string s(n, '\0');
  f.read(s.data(), static_cast<std::streamsize>(n));
  s.resize(static_cast<std::size_t>(f.gcount()));
  return s;
}

// `nev` serves both as benchmark name and as file name in Mappa, so it must be unique and free of
// slashes: two families with one name would share an input file. `general` runs only when Bemenet
// needs the file, and `orzo` is the verdict the run is checked against.
struct Csalad {
  std::string nev;
  std::function<std::string()> general;
  bool orzo;
  bool teljesEllenorzes = false;  // compare every output byte, not the end
};

// One byte per accented letter, written as escapes so that the source file's encoding cannot
// change them. A hex escape takes in every hex digit after it, so the letter that follows one must
// not be a to f.
std::string const kOrzo = "f\xFCgg\xF5s\xE9g\xF5rz\xF5";

// The whole output the reading rules call for: the echo, a line end, the
// verdict.
std::string VartKimenet(std::string const& bemenet, bool orzo) {
  return ReferenciaBeolvas(bemenet).visszhang + "\n" +
         (orzo ? kOrzo : "nem " + kOrzo);
}

std::string Tartalom(std::string const& ut) {
  std::ifstream f(ut, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

// The static is set up on the first call, so later calls return the same folder. The process id in
// its name keeps parallel runs apart.
fs::path Mappa() {
  static fs::path const mappa = [] {
    fs::path p = fs::temp_directory_path() /
                 ("fuggorzo-bench-" + std::to_string(getpid()));
    fs::create_directories(p);
    return p;
  }();
  return mappa;
}

// The family's input file, made on first use.
std::string Bemenet(Csalad const& c) {
  std::string const be = (Mappa() / (c.nev + ".txt")).string();
  // The temporary stream is closed at the end of this statement, so the file is complete before a
  // child opens it. The benchmarks of one family share it.
  if (!fs::exists(be)) std::ofstream(be, std::ios::binary) << c.general();
  return be;
}

// Times whole runs of the program through Futtat and checks each output. Generating the input,
// reading files back and comparing do not count, since only e.masodperc is reported.
void Meres(benchmark::State& state, Csalad const& c) {
  std::string const be = Bemenet(c);
  std::string const ki = (Mappa() / (c.nev + ".out")).string();
  // Both verdicts end in kOrzo, so comparing that word alone would accept the negative one as
  // positive. The characters before it tell them apart.
  std::string const vart = c.orzo ? "\n\n" + kOrzo : "\nnem " + kOrzo;
  long csucs = 0;
  bool elso = true;
  for (auto _ : state) {
    Eredmeny const e = Futtat({FUGGORZO_PROGRAM, be, ki}, "/dev/null");
    state.SetIterationTime(e.masodperc);
    csucs = std::max(csucs, e.csucsKb);
    // The full comparison is made once per call of Meres, since it reads and parses the whole
    // input again; later iterations compare only the ending.
    bool const jo = c.teljesEllenorzes && elso
                        ? Tartalom(ki) == VartKimenet(Tartalom(be), c.orzo)
                        : Vege(ki, vart.size()) == vart;
    elso = false;
    if (e.kilepes != 0 || !jo) {
      state.SkipWithError("wrong exit status or output");
      // SkipWithError does not leave the loop by itself.
      break;
    }
  }
  state.counters["peak_MB"] = static_cast<double>(csucs) / 1024.0;
  state.counters["input_MB"] =
      static_cast<double>(fs::file_size(be)) / (1024.0 * 1024.0);
}

// The report on the same input (only the lost dependencies with
// `csakElveszett`): exit status 0 or 1 by the verdict, and the verdict in
// the JSON.
void JelentesMeres(benchmark::State& state, Csalad const& c,
                   bool csakElveszett) {
  std::string const be = Bemenet(c);
  std::string const ki = (Mappa() / (c.nev + ".json")).string();
  std::vector<std::string> parancs = {FUGGORZO_MAGYARAZ, "--json", be};
  // Goes in right after the program's name, before --json and the file.
  if (csakElveszett) parancs.insert(parancs.begin() + 1, "--lost-only");
  // The expected first bytes of the report, up to the verdict, so Eleje need not read further.
  std::string const vart = std::string("{\n\"format\": 1,\n\"preserved\": ") +
                           (c.orzo ? "true" : "false");
  long csucs = 0;
  for (auto _ : state) {
    Eredmeny const e = Futtat(parancs, ki);
    state.SetIterationTime(e.masodperc);
    csucs = std::max(csucs, e.csucsKb);
    if (e.kilepes != (c.orzo ? 0 : 1) || Eleje(ki, vart.size()) != vart) {
      state.SkipWithError("wrong exit status or report");
      break;
    }
  }
  state.counters["peak_MB"] = static_cast<double>(csucs) / 1024.0;
  // With an error_code the file calls do not throw if a failed run left no report.
  std::error_code hiba;
  state.counters["report_MB"] =
      static_cast<double>(fs::file_size(ki, hiba)) / (1024.0 * 1024.0);
  fs::remove(ki, hiba);  // the biggest reports run to gigabytes
}

// The chase alone: the problem is read and turned into ids beforehand.
void OsszekapcsolasMeres(benchmark::State& state, Csalad const& c) {
  // Reading and parsing stay outside the loop, so only OsszekapcsolasVizsgal is timed, on the
  // library's own clock. The result is not checked, just shown as a counter.
  std::ifstream be(Bemenet(c), std::ios::binary);
  Elemzo const elemzo(be);
  Feladat const feladat(elemzo.Felbontas(), elemzo.Fuggosegek());
  bool vesztesegmentes = false;
  for (auto _ : state) {
    Osszekapcsolas const o = OsszekapcsolasVizsgal(feladat);
    vesztesegmentes = o.vesztesegmentes;
    // Keeps the compiler from dropping work whose result is otherwise unused.
    benchmark::DoNotOptimize(o.sor);
  }
  state.counters["lossless"] = vesztesegmentes ? 1 : 0;
  state.counters["rows"] = feladat.KomponensDb();
  state.counters["columns"] = feladat.NevDb();
}

// Building the list generates no input, as the lambdas are only stored; main can therefore call
// this once per group.
std::vector<Csalad> Csaladok() {
  return {
      {"cycle-100", [] { return Ciklus(100, false); }, true},
      {"cycle-100-backwards", [] { return Ciklus(100, true); }, true},
      {"cycle-10000", [] { return Ciklus(10000, false); }, true},
      {"cycle-10000-backwards", [] { return Ciklus(10000, true); }, true},
      {"chain-2000-10000-200", [] { return Lanc(2000, 10000, 200, false); },
       true},
      {"chain-2000-10000-200-broken",
       [] { return Lanc(2000, 10000, 200, true); }, false},
      {"chain-20000-100000-2000",
       [] { return Lanc(20000, 100000, 2000, false); }, true},
      {"chain-20000-100000-2000-broken",
       [] { return Lanc(20000, 100000, 2000, true); }, false},
      {"chain2-2000-10000-200",
       [] { return LancB(2, 2000, 10000, 200, false, false); }, true},
      {"chain2-2000-10000-200-backwards",
       [] { return LancB(2, 2000, 10000, 200, true, false); }, true},
      {"chain2-2000-10000-200-broken",
       [] { return LancB(2, 2000, 10000, 200, false, true); }, false},
      {"chain3-2000-10000-200",
       [] { return LancB(3, 2000, 10000, 200, false, false); }, true},
      {"mixed-5000-20000-500", [] { return Vegyes(5000, 20000, 500); }, true},
      {"local-50-2000000", [] { return Helyi(50, 2000000); }, true},
      // The same shape, nearly every line distinct.
      {"distinct-2000-2000000", [] { return Helyi(2000, 2000000, 6); }, true},
      {"wide-100000", [] { return Szeles(100000); }, true},
      // Stress: time linear in the size, memory a small multiple of it.
      {"stress-no-line-end-200MB", [] { return NincsSorveg(200u << 20); }, true,
       true},
      {"stress-10M-commas", [] { return Vesszok(10000000); }, true, true},
      {"stress-NUL-bytes-50MB", [] { return NulBajtok(50u << 20); }, true,
       true},
      {"stress-1M-empty-names", [] { return UresNevek(1000000); }, true, true},
      {"stress-long-names-20x1MB", [] { return HosszuNevek(20, 1u << 20); },
       true, true},
      {"stress-1M-identical-lines", [] { return AzonosSorok(1000000); }, true,
       true},
  };
}

}  // namespace

int main(int argc, char** argv) {
  // The registered benchmark holds its own copy of c, which it needs: this list is gone by the
  // time the benchmarks run.
  for (Csalad const& c : Csaladok())
    benchmark::RegisterBenchmark(c.nev.c_str(), Meres, c)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5);
  for (Csalad const& c : Csaladok()) {
    auto* b = benchmark::RegisterBenchmark(("report/" + c.nev).c_str(),
                                           JelentesMeres, c, false);
    b->UseManualTime()->Unit(benchmark::kMillisecond);
    // Every step of chain-20000 is written out: 16 GB, about a minute.
    if (c.nev.rfind("chain-20000", 0) == 0)
      b->Iterations(1);
    else
      b->MinTime(0.5);
  }
  for (Csalad const& c : Csaladok())
    benchmark::RegisterBenchmark(("report-lost-only/" + c.nev).c_str(),
                                 JelentesMeres, c, true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.5);
  for (Csalad const& c : Csaladok())
    if (c.nev.rfind("stress", 0) != 0)
      benchmark::RegisterBenchmark(("chase/" + c.nev).c_str(),
                                   OsszekapcsolasMeres, c)
          ->Unit(benchmark::kMillisecond)
          ->MinTime(0.5);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code hiba;
  // Must come after the runs, which share the input files. The error_code form keeps a failed
  // cleanup from throwing.
  fs::remove_all(Mappa(), hiba);
  return 0;
}
