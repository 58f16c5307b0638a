#!/usr/bin/env bash
# Cross-builds fuggorzo.exe, fuggorzo-magyaraz.exe, fuggorzo-ertekel.exe,
# fuggorzo-feladat.exe and their tests with MinGW-w64, runs the whole
# suite under Wine in a throw-away prefix, and makes the ZIP package
# (build-windows/fuggorzo-*-win64.zip). With CI=true, warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-packages.sh
install_packages g++-mingw-w64-x86-64-posix wine wine64 googletest \
  nlohmann-json3-dev cmake make unzip

werror=OFF
[ "${CI:-}" = true ] && werror=ON
jobs="$(nproc)"

cmake -S . -B build-windows -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DFUGGORZO_TESTS=ON -DFUGGORZO_WERROR="$werror"
cmake --build build-windows -j"$jobs"

prefix_dir="$(mktemp -d)"
export WINEPREFIX="$prefix_dir/wine"
. scripts/wine-env.sh
mkdir -p "$WINEPREFIX"
trap 'wineserver -k || true; rm -rf "$prefix_dir"' EXIT
# A persistent server keeps each test from starting (and waiting for) its
# own, which would also hold on to CTest's pipes. Making the prefix prints
# noise, so it is done here, before the tests.
wineserver -p
wineboot -i > "$prefix_dir/wineboot.log" 2>&1
# Let the new prefix's services settle before the timed runs.
scripts/wine-run.sh build-windows/fuggorzo.exe > /dev/null || true

# A test is run again if it fails: a process that Wine fails to start (seen
# once, with no output at all) must not fail the run, while a real failure
# fails every time.
ctest --test-dir build-windows --output-on-failure -j"$jobs" \
  --repeat until-pass:3
(cd build-windows && cpack -G ZIP)

# The ZIP holds the programs, the README, the licence and the examples.
version="$(sed -n 's/^project(fuggorzo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
zip="build-windows/fuggorzo-${version}-win64.zip"
unzip -l "$zip"
unzip -Z1 "$zip" > build-windows/zip-contents.txt
for path in fuggorzo.exe fuggorzo-magyaraz.exe fuggorzo-ertekel.exe \
    fuggorzo-feladat.exe README.md LICENSE docs/generator.md \
    examples/gyuru.txt examples/elveszett.txt; do
  grep -qx "$path" build-windows/zip-contents.txt \
    || { echo "FAIL: $path not in $zip" >&2; exit 1; }
done
