// The command-line driver: fuggorzo INPUT OUTPUT.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>

#include "bemenet.h"
#include "elemzo.h"
#include "memoria.h"

namespace {

// A large output buffer, as the input has (see Bemenet): a write system
// call per 8 KiB dominated the time on big inputs. Left uninitialised, so
// that a small file touches only the few pages it needs.
constexpr std::size_t kPufferMeret = Bemenet::kPufferMeret;

constexpr int kSiker = 0;
constexpr int kHibaParameterVagyOutput = 1;
constexpr int kHibaInput = 2;

int InputHiba() {
  std::cout << "Hiba az inputfajllal!\n";
  return kHibaInput;
}

int OutputHiba() {
  std::cout << "Hiba az outputfajllal!\n";
  return kHibaParameterVagyOutput;
}

namespace fs = std::filesystem;

// True if opening `ki` for writing would truncate the input `be`: the same
// path, a hard link or a symbolic link to it.
bool UgyanazAFajl(fs::path const& be, fs::path const& ki) {
  std::error_code hiba;
  if (!fs::is_regular_file(ki, hiba)) return false;
  return fs::equivalent(be, ki, hiba);
}

// Steps after both files are open: read and echo, then the verdict.
int Feldolgoz(std::istream& be, std::ofstream& ki) {
  Elemzo elemzo(be, ki);
  if (elemzo.OlvasasiHiba()) return InputHiba();
  KimenetVege(ki, [&elemzo] { return elemzo.FuggOrzo(); });
  ki.close();
  // A failed write, flush or close (a full disk) must not pass for success.
  if (ki.fail()) return OutputHiba();
  std::cout << "Sikeres vegrehajtas.";
  return kSiker;
}

int KevesParameter() {
  std::cout << "Nincs eleg parameter!";
  return kHibaParameterVagyOutput;
}

// The run once the two paths are known.
int Fuggorzo(fs::path const& bePath, fs::path const& kiPath) {
  Bemenet be(bePath);
  if (be.Nyitas() != Bemenet::Allapot::kNyitva) return InputHiba();
  if (UgyanazAFajl(bePath, kiPath)) return OutputHiba();
  std::unique_ptr<char[]> const kiPuffer(new char[kPufferMeret]);
  std::ofstream ki;
  ki.rdbuf()->pubsetbuf(kiPuffer.get(),
                        static_cast<std::streamsize>(kPufferMeret));
  ki.open(kiPath);
  if (!ki.is_open()) return OutputHiba();
  return Feldolgoz(be.Folyam(), ki);
}

}  // namespace

#ifdef _WIN32
// Windows hands over the command line as UTF-16: taken as such, file names
// with letters outside the ANSI code page (függőségek.txt) open as typed.
int wmain(int argc, wchar_t* argv[]) {
  MemoriaHangolas();
  if (argc <= 2) return KevesParameter();
  return Fuggorzo(fs::path(argv[1]), fs::path(argv[2]));
}
#else
int main(int argc, char* argv[]) {
  MemoriaHangolas();
  if (argc <= 2) return KevesParameter();
  return Fuggorzo(fs::path(argv[1]), fs::path(argv[2]));
}
#endif
