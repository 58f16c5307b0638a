// Runs the fuzz target over saved inputs, for builds without libFuzzer:
//   elemzo_fuzz_replay FILE_OR_DIRECTORY...
// Exits non-zero if an input cannot be read; a mismatch aborts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* adat,
                                      std::size_t meret);

namespace {

namespace fs = std::filesystem;

bool Futtat(fs::path const& fajl) {
  std::ifstream f(fajl, std::ios::binary);
  if (!f) return false;
  std::string const s((std::istreambuf_iterator<char>(f)), {});
  LLVMFuzzerTestOneInput(reinterpret_cast<std::uint8_t const*>(s.data()),
                         s.size());
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  int db = 0;
  for (int i = 1; i < argc; ++i) {
    std::vector<fs::path> fajlok;
    if (fs::is_directory(argv[i])) {
      for (auto const& e : fs::directory_iterator(argv[i]))
        if (e.is_regular_file()) fajlok.push_back(e.path());
    } else {
      fajlok.emplace_back(argv[i]);
    }
    for (auto const& f : fajlok) {
      if (!Futtat(f)) {
        std::fprintf(stderr, "cannot read %s\n", f.string().c_str());
        return 1;
      }
      ++db;
    }
  }
  std::printf("%d inputs passed\n", db);
  return 0;
}
