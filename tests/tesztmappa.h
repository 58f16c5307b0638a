#ifndef FUGGORZO_TESTS_TESZTMAPPA_H
#define FUGGORZO_TESTS_TESZTMAPPA_H

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// What the end-to-end tests share: file helpers and a fresh directory per
// test.

// The platform's text line end in what a program writes: "\r\n" on
// Windows, where the runtime turns every written "\n" into CR LF.
std::string Sorvegek(std::string s);
std::optional<std::string> Sorvegek(std::optional<std::string> s);

// A file's bytes; nothing if it cannot be read.
std::optional<std::string> Beolvas(std::filesystem::path const& p);

// Writes `tartalom` byte for byte.
void Kiir(std::filesystem::path const& p, std::string const& tartalom);

// A fresh directory for each test, removed afterwards.
class TesztMappaTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Paths are UTF-8 strings in the tests, whatever the platform's own
  // narrow encoding.
  std::string Ut(std::string const& nev) const;
  std::filesystem::path P(std::string const& nev) const;

  // Replaces {dir} at the start of an argument with the test's directory.
  std::vector<std::string> Argumentumok(std::vector<std::string> args) const;

  std::filesystem::path dir_;
};

#endif  // FUGGORZO_TESTS_TESZTMAPPA_H
