#!/usr/bin/env bash
# Installs the build tools, builds fuggorzo and fuggorzo-magyaraz and runs
# them on a bundled example: the output file, then the report.
# Usage: bash scripts/example.sh [EXAMPLE.txt]   (default: examples/gyuru.txt)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-packages.sh
install_packages g++ cmake make libc-bin

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DFUGGORZO_TESTS=OFF
cmake --build build-release -j"$(nproc)"

example="${1:-examples/gyuru.txt}"
out="build-release/$(basename "$example" .txt).out"
status=0
./build-release/fuggorzo "$example" "$out" || status=$?
echo
echo "exit status: $status"
echo "--- $out (verdict shown as UTF-8; the file holds ISO 8859-2) ---"
iconv -f ISO-8859-2 -t UTF-8 "$out"
echo
echo "--- fuggorzo-magyaraz $example ---"
status=0
./build-release/fuggorzo-magyaraz "$example" || status=$?
echo "exit status: $status"
