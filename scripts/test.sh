#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test:
#   0. the habits (scripts/lint.sh): clang-format, clang-tidy, shellcheck;
#   1. the release build's unit, differential and end-to-end tests, and the
#      saved fuzz corpus;
#   2. the same suite built with AddressSanitizer and
#      UndefinedBehaviorSanitizer;
#   3. the libFuzzer target for a bounded time (FUZZ_SECONDS, default 90);
#   4. the packaging test (scripts/test-package.sh): the man pages, and
#      the Debian package built, installed, run and removed;
#   5. the page (scripts/build-web.sh, scripts/test-web.sh): the
#      WebAssembly module against the native programs in Node.js, and the
#      site in headless Chromium;
#   6. the Windows build (MinGW-w64) and the whole suite on it under Wine,
#      and its ZIP package.
# With CI=true, compiler warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-packages.sh
install_packages g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev \
  nlohmann-json3-dev \
  clang libclang-rt-14-dev \
  texlive-latex-base \
  libxml2-utils  # pdfLaTeX for the report's LaTeX; xmllint for the Moodle quiz

werror=OFF
[ "${CI:-}" = true ] && werror=ON
jobs="$(nproc)"

echo "=== format, static analysis and shell checks"
bash scripts/lint.sh

echo "=== release build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DFUGGORZO_TESTS=ON \
  -DFUGGORZO_BENCHMARKS=ON -DFUGGORZO_WERROR="$werror"
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "=== sanitizer build and tests"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFUGGORZO_TESTS=ON -DFUGGORZO_SANITIZE=ON -DFUGGORZO_WERROR="$werror"
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo "=== fuzzing"
bash scripts/fuzz.sh "${FUZZ_SECONDS:-90}"

echo "=== the page: WebAssembly build, Node.js and browser tests"
FUGGORZO_WERROR="$werror" bash scripts/build-web.sh
bash scripts/test-web.sh

echo "=== packaging: man pages, the Debian package installed and removed"
bash scripts/test-package.sh

echo "=== Windows build and tests under Wine"
bash scripts/test-windows.sh
