#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test.
# With CI=true, compiler warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-packages.sh
install_packages g++ cmake make libgtest-dev libgmock-dev

werror=OFF
[ "${CI:-}" = true ] && werror=ON

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DFUGGORZO_TESTS=ON \
  -DFUGGORZO_WERROR="$werror"
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
