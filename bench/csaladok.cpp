/*
 * Builds instance texts as strings. The structured families share one layout: component lines, an
 * empty line, then dependency lines with ->, put together from names made by A and picks made by
 * Veletlen. Each random family seeds its own generator from `mag`, so adding, dropping or moving
 * one draw changes what is generated after it. Vegyes also passes its text through Elemzo and
 * JelentesKeszit and appends the suggested components. The stress functions at the end bend or
 * ignore the layout, with empty names, NUL bytes or no line end.
 */
#include "csaladok.h"

#include <algorithm>
#include <cstddef>
#include <random>
#include <sstream>
#include <vector>

#include "elemzo.h"
#include "jelentes.h"

namespace {

std::string A(long i) { return "a" + std::to_string(i); }

std::size_t Ix(int i) { return static_cast<std::size_t>(i); }

// A value in [0, n): mt19937_64 is the same everywhere, and plain modulo
// keeps the mapping ours rather than the library's.
long Veletlen(std::mt19937_64& g, long n) {
  // n must be at least 1: zero would divide by zero, and a negative n would become a huge unsigned
  // one. The remainder is below n, so it fits in a long.
  return static_cast<long>(g() % static_cast<unsigned long long>(n));
}

}  // namespace

std::string Ciklus(int n, bool visszafele) {
  std::string s;
  for (int j = 1; j < n; ++j) {
    // Both directions visit i = 1 to n-1. With n = 4, backwards gives 3, 2, 1, so a1,a2 comes
    // last.
    int const i = visszafele ? n - j : j;
    s += A(i) + "," + A(i + 1) + "\n";
  }
  s += "\n";
  for (int i = 1; i < n; ++i) s += A(i) + "->" + A(i + 1) + "\n";
  s += A(n) + "->" + A(1) + "\n";
  return s;
}

std::string Lanc(int u, int m, int n, bool rontott, std::uint64_t mag) {
  std::mt19937_64 g(mag);
  int const lepes = u / n;
  std::string s;
  // Window j starts at offset j*lepes and has lepes+1 names, so it ends on the name where window
  // j+1 starts. With u = 10 and n = 5, j = 4 comes first and wraps through % u: a9,a10,a1.
  for (int j = n - 1; j >= 0; --j) {
    for (int t = 0; t <= lepes; ++t)
      s += (t ? "," : "") + A((static_cast<long>(j) * lepes + t) % u + 1);
    s += "\n";
  }
  s += "\n";
  for (int i = 0; i < u; ++i) s += A(i + 1) + "->" + A((i + 1) % u + 1) + "\n";
  int const kMax = 4 * u / n;
  // The ring has already used u lines, so m is the total, not an addition. With u = 2000 and n =
  // 200, kMax is 40 and k falls in 2 to 40; k = 1 would only repeat a ring line.
  for (int d = u; d < m; ++d) {
    long const i = Veletlen(g, u);
    long const k = 2 + Veletlen(g, kMax - 1);
    s += A(i + 1) + "->" + A((i + k) % u + 1) + "\n";
  }
  if (rontott) s += A(1) + "->" + A(u + 1) + "\n";
  return s;
}

std::string LancB(int b, int u, int m, int n, bool visszafele, bool rontott,
                  std::uint64_t mag) {
  std::mt19937_64 g(mag);
  int const lepes = u / n;
  auto const bal = [&](long i) {
    std::string s;
    for (int t = 0; t < b; ++t) s += (t ? "," : "") + A((i + t) % u + 1);
    return s;
  };
  std::string s;
  for (int k = 0; k < n; ++k) {
    long const j = visszafele ? n - 1 - k : k;
    // When n divides u, these lepes+b names leave room for every run of b+1 names, so each ring
    // dependency fits in one window. With b = 2, u = 2000 and n = 200, window 0 is a1 to a12 and
    // window 1 is a11 to a22.
    for (int t = 0; t < lepes + b; ++t)
      s += (t ? "," : "") + A((j * lepes + t) % u + 1);
    s += "\n";
  }
  s += "\n";
  for (long i = 0; i < u; ++i) s += bal(i) + "->" + A((i + b) % u + 1) + "\n";
  int const kMax = 4 * u / n;
  for (int d = u; d < m; ++d) {
    long const i = Veletlen(g, u);
    // kMax must be greater than b whenever m > u, or Veletlen gets an empty range.
    long const k = b + 1 + Veletlen(g, kMax - b);
    s += bal(i) + "->" + A((i + k) % u + 1) + "\n";
  }
  if (rontott) s += bal(0) + "->zz\n";
  return s;
}

std::string Helyi(int attributumok, int sorok, std::uint64_t mag) {
  std::mt19937_64 g(mag);
  std::string s;
  for (int i = 1; i <= attributumok; ++i) s += (i > 1 ? "," : "") + A(i);
  s += "\n\n";
  for (int d = 0; d < sorok; ++d) {
    s += A(1 + Veletlen(g, attributumok)) + "," +
         A(1 + Veletlen(g, attributumok)) + "->" +
         A(1 + Veletlen(g, attributumok)) + "\n";
  }
  return s;
}

std::string Vegyes(int u, int m, int n, std::uint64_t mag) {
  std::mt19937_64 g(mag);
  std::vector<std::vector<long>> ablakok;
  std::string komponensek;
  for (int j = 0; j < n; ++j) {
    long const eleje = Veletlen(g, u);
    // With u = 5000 and n = 500 a window has 12 to 22 names. Starts are random, so windows may
    // overlap or leave names uncovered.
    long const meret = u / n + 2 + Veletlen(g, u / n + 1);
    std::vector<long> ablak;
    for (long t = 0; t < meret; ++t) ablak.push_back((eleje + t) % u);
    for (std::size_t t = 0; t < ablak.size(); ++t)
      komponensek += (t ? "," : "") + A(ablak[t] + 1);
    komponensek += "\n";
    ablakok.push_back(std::move(ablak));
  }
  std::string fuggosegek;
  for (int d = 0; d < m; ++d) {
    std::vector<long> const& ablak =
        ablakok[static_cast<std::size_t>(Veletlen(g, n))];
    auto const nev = [&] {
      return ablak[static_cast<std::size_t>(
          Veletlen(g, static_cast<long>(ablak.size())))];
    };
    for (long t = 1 + Veletlen(g, 3); t > 0; --t)
      fuggosegek += A(nev() + 1) + (t > 1 ? "," : "");
    fuggosegek += "->" + A((Veletlen(g, 3) == 0 ? Veletlen(g, u) : nev()) + 1);
    fuggosegek += "\n";
  }
  std::istringstream be(komponensek + "\n" + fuggosegek);
  Jelentes const j = JelentesKeszit(Elemzo(be), true);
  // The suggestions hold indexes into the report's own name list, not numbers for A, hence the
  // lookup in j.nevek. The dependency text stays as it was analysed, so the suggestions still fit
  // it.
  for (Jelentes::Javaslat const& javaslat : j.javaslatok) {
    for (std::size_t t = 0; t < javaslat.nevek.size(); ++t)
      komponensek += (t ? "," : "") + j.nevek[Ix(javaslat.nevek[t])];
    komponensek += "\n";
  }
  return komponensek + "\n" + fuggosegek;
}

std::string Ut(int n, int c) {
  // With n = 10 and c = 3 the step is 3: a0 to a3, a3 to a6, a6 to a9. A c above n would give step
  // 0, so it is raised to 1, and j * lepes < n then ends the loop early.
  int const lepes = std::max(1, n / std::max(1, c));
  std::string s;
  for (int j = 0; j < c && j * lepes < n; ++j) {
    int const vege = std::min(n - 1, (j + 1) * lepes);
    for (int i = j * lepes; i <= vege; ++i)
      s += (i > j * lepes ? ",a" : "a") + std::to_string(i);
    s += "\n";
  }
  s += "\n";
  for (int i = 0; i + 1 < n; ++i)
    s += "a" + std::to_string(i) + "->a" + std::to_string(i + 1) + "\n";
  return s;
}

std::string Szeles(int n, std::uint64_t mag) {
  std::mt19937_64 g(mag);
  std::string s;
  for (int i = 1; i <= n; ++i) s += (i > 1 ? "," : "") + A(i);
  s += "\n\n";
  for (int d = 0; d < n; ++d)
    s += A(1 + Veletlen(g, n)) + "->" + A(1 + Veletlen(g, n)) + "\n";
  return s;
}

std::string VeletlenSema(int n, int m, int c, std::uint64_t mag) {
  std::mt19937_64 g(mag);
  std::string s;
  for (int r = 0; r < c; ++r) {
    // The upper bound is n/3: 3 to 10 for n = 30. For n = 6 the range would be 0, so it is raised
    // to 1 and the size is 3. Names are drawn with repeats, so a line may hold fewer distinct
    // ones.
    long const meret = 3 + Veletlen(g, std::max(1, n / 3 - 2));
    for (long t = 0; t < meret; ++t)
      s += (t ? "," : "") + A(1 + Veletlen(g, n));
    s += "\n";
  }
  s += "\n";
  for (int d = 0; d < m; ++d) {
    for (long t = 1 + Veletlen(g, 3); t > 0; --t)
      s += A(1 + Veletlen(g, n)) + (t > 1 ? "," : "");
    s += "->" + A(1 + Veletlen(g, n)) + "\n";
  }
  return s;
}

std::string Blokkok(int k, int b, std::uint64_t mag) {
  std::mt19937_64 g(mag);
  auto const nev = [b](long blokk, long i) { return A(blokk * b + i + 1); };
  std::string s;
  for (long r = 0; r < k; ++r) {
    // t / b selects block r or the next, t % b the name in it. With k = 3 and b = 4, r = 2 wraps
    // around: a9 to a12, then a1 to a4.
    for (long t = 0; t < 2 * b; ++t)
      s += (t ? "," : "") + nev((r + t / b) % k, t % b);
    s += "\n";
  }
  s += "\n";
  for (long r = 0; r < k; ++r) {
    for (int d = 0; d < 3 * b / 2; ++d) {
      for (long t = 1 + Veletlen(g, 2); t > 0; --t)
        s += nev(r, Veletlen(g, b)) + (t > 1 ? "," : "");
      s += "->" + nev((r + Veletlen(g, 2)) % k, Veletlen(g, b)) + "\n";
    }
  }
  return s;
}

std::string Parok(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i)
    s += (i > 1 ? ",a" : "a") + std::to_string(i) + ",b" + std::to_string(i);
  s += "\n\n";
  for (int i = 1; i <= n; ++i) {
    std::string const a = "a" + std::to_string(i), b = "b" + std::to_string(i);
    s += a + "->" + b + "\n" + b + "->" + a + "\n";
  }
  return s;
}

std::string ExpVetulet(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i)
    s += "a" + std::to_string(i) + ",b" + std::to_string(i) + ",";
  s += "d\n\n";
  std::string c;
  for (int i = 1; i <= n; ++i) {
    std::string const ci = "c" + std::to_string(i);
    s += "a" + std::to_string(i) + "->" + ci + "\n";
    s += "b" + std::to_string(i) + "->" + ci + "\n";
    // The c names stay out of the component line, so inside the component d follows only from one
    // of a_i or b_i for every i.
    c += (i > 1 ? "," : "") + ci;
  }
  return s + c + "->d\n";
}

std::string NincsSorveg(std::size_t bajtok) { return std::string(bajtok, 'x'); }

std::string Vesszok(std::size_t n) { return std::string(n, ',') + "\n"; }

std::string NulBajtok(std::size_t bajtok) { return std::string(bajtok, '\0'); }

std::string UresNevek(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += ",\n";
  return s + "\n->,\n";
}

std::string HosszuNevek(int n, std::size_t hossz) {
  std::vector<std::string> nevek;
  for (int i = 0; i < n; ++i)
    nevek.push_back(std::string(hossz, 'n') + std::to_string(i));
  std::string s;
  for (int i = 0; i + 1 < n; ++i) s += nevek[i] + "," + nevek[i + 1] + "\n";
  s += "\n";
  for (int i = 0; i < n; ++i) s += nevek[i] + "->" + nevek[(i + 1) % n] + "\n";
  return s;
}

std::string AzonosSorok(int n) {
  std::string s = "A,B\n\n";
  for (int i = 0; i < n; ++i) s += "A->B\n";
  return s;
}
