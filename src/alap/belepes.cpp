/*
 * Collects the arguments after the program's name into a vector and returns what `fut` returns for
 * it, on Windows after converting them and with the console switched to UTF-8.
 */
#include "belepes.h"

#ifdef _WIN32
#include <windows.h>

#include <cstddef>

namespace {

// The console's output code page, UTF-8 while it lives, the old one after.
class KonzolUtf8 {
 public:
  KonzolUtf8() {
    DWORD mod = 0;
    konzol_ = GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mod) != 0;
    if (!konzol_) return;
    regi_ = GetConsoleOutputCP();
    SetConsoleOutputCP(CP_UTF8);
  }
  ~KonzolUtf8() {
    if (konzol_) SetConsoleOutputCP(regi_);
  }
  KonzolUtf8(KonzolUtf8 const&) = delete;
  KonzolUtf8& operator=(KonzolUtf8 const&) = delete;

 private:
  bool konzol_ = false;
  UINT regi_ = 0;
};

}  // namespace

std::string Utf8Argumentum(wchar_t const* w) {
  int const n =
      WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
  // The length includes the closing NUL, so 1 means an empty argument and 0 a failed conversion.
  if (n <= 1) return std::string();
  std::string s(static_cast<std::size_t>(n - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
  return s;
}

int Belepes(int argc, wchar_t* argv[], ProgramFut fut) {
  // Needs a name: an unnamed temporary would restore the code page before `fut` ran.
  KonzolUtf8 const konzol;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(Utf8Argumentum(argv[i]));
  return fut(args);
}
#else
int Belepes(int argc, char* argv[], ProgramFut fut) {
  return fut(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
