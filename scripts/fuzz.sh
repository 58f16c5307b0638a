#!/usr/bin/env bash
# Builds the libFuzzer target with clang and runs it for a bounded time on a
# copy of the saved corpus. Fails on any finding; the failing input is left
# in the working directory (crash-*, leak-*, timeout-*) to be saved under
# tests/fuzz/regressions/.
# Usage: bash scripts/fuzz.sh [SECONDS]   (default 90)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-packages.sh
install_packages clang libclang-rt-14-dev cmake make

seconds="${1:-90}"
werror=OFF
[ "${CI:-}" = true ] && werror=ON
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFUGGORZO_FUZZ=ON -DFUGGORZO_TESTS=OFF -DFUGGORZO_WERROR="$werror"
cmake --build build-fuzz -j"$(nproc)" --target elemzo_fuzz

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
cp tests/fuzz/corpus/* "$work/corpus/"
cp tests/fuzz/regressions/* "$work/corpus/" 2>/dev/null || true
./build-fuzz/tests/fuzz/elemzo_fuzz -max_total_time="$seconds" \
  -max_len=1024 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  "$work/corpus"
echo "corpus after fuzzing: $(find "$work/corpus" -type f | wc -l) inputs"
