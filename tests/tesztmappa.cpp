/*
 * Gives a test its own directory under the system's temporary path, and reads and writes files as
 * raw bytes. SetUp must have run before Ut, P or Argumentumok, since these build on the dir_ it
 * sets; TearDown deletes that directory.
 */
#include "tesztmappa.h"

#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

std::string Sorvegek(std::string s) {
#ifdef _WIN32
  // The step of 2 passes the whole "\r\n" just written; a smaller one would find its '\n' again
  // and never finish.
  for (std::size_t i = 0; (i = s.find('\n', i)) != std::string::npos; i += 2)
    s.replace(i, 1, "\r\n");
#endif
  return s;
}

std::optional<std::string> Sorvegek(std::optional<std::string> s) {
  if (s) s = Sorvegek(*s);
  return s;
}

std::optional<std::string> Beolvas(fs::path const& p) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(f), {});
}

void Kiir(fs::path const& p, std::string const& tartalom) {
  std::ofstream(p, std::ios::binary) << tartalom;
}

void TesztMappaTest::SetUp() {
  std::random_device rd;
  dir_ = fs::temp_directory_path() /
         ("fuggorzo-e2e-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(dir_);
}

void TesztMappaTest::TearDown() {
  std::error_code hiba;
  // With the error_code overload a failed removal does not throw out of TearDown.
  fs::remove_all(dir_, hiba);
}

std::string TesztMappaTest::Ut(std::string const& nev) const {
  return (dir_ / fs::u8path(nev)).u8string();
}

fs::path TesztMappaTest::P(std::string const& nev) const {
  return dir_ / fs::u8path(nev);
}

std::vector<std::string> TesztMappaTest::Argumentumok(
    std::vector<std::string> args) const {
  std::string const jel = "{dir}";
  for (std::string& a : args)
    if (a.compare(0, jel.size(), jel) == 0)
      a = dir_.u8string() + a.substr(jel.size());
  return args;
}
