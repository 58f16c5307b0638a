#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them one after the other
# on copies of their saved corpora, sharing a bounded time: elemzo_fuzz
# (the input format through the analyzer and the report), jeloles_fuzz
# (textbook notation through its reader and writer) and ertekeles_fuzz (an
# exercise and an answer through the grader) get a third each. Fails on
# any finding; the failing input is left in the working directory (crash-*,
# leak-*, timeout-*) to be saved under tests/fuzz/regressions/.
# Usage: bash scripts/fuzz.sh [SECONDS]   (default 90, in all)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-packages.sh
install_packages clang libclang-rt-14-dev cmake make

seconds="${1:-90}"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFUGGORZO_FUZZ=ON -DFUGGORZO_TESTS=OFF -DFUGGORZO_WERROR="$werror"
cmake --build build-fuzz -j"$(nproc)" --target elemzo_fuzz jeloles_fuzz \
  ertekeles_fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# fuzz TARGET SECONDS MAX_LEN CORPUS...: one target on a fresh copy of its
# seeds and the saved regressions.
fuzz() {
  local target="$1" time="$2" max_len="$3"
  shift 3
  mkdir -p "$work/$target"
  for seeds in "$@" tests/fuzz/regressions; do
    cp "$seeds"/* "$work/$target/" 2>/dev/null || true
  done
  echo "--- $target, $time s"
  "./build-fuzz/tests/fuzz/$target" -max_total_time="$time" \
    -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "$work/$target"
  echo "$target's corpus after fuzzing: $(find "$work/$target" -type f | wc -l) inputs"
}

# libFuzzer reads a time of 0 as no limit, so each gets a second at least.
third=$(( seconds / 3 > 0 ? seconds / 3 : 1 ))
first=$(( seconds - 2 * third > 0 ? seconds - 2 * third : 1 ))
fuzz elemzo_fuzz "$first" 1024 tests/fuzz/corpus
fuzz jeloles_fuzz "$third" 4096 tests/fuzz/jeloles_corpus
fuzz ertekeles_fuzz "$third" 4096 tests/fuzz/ertekeles_corpus \
  tests/fuzz/jeloles_corpus
