#!/usr/bin/env bash
# The code's habits, checked before CI does: the C++ sources formatted as
# .clang-format says (any difference fails), clang-tidy with .clang-tidy
# over the library and both programs (any finding fails), and shellcheck on
# every script. Installs the tools it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-packages.sh
install_packages clang-format clang-tidy shellcheck cmake make g++

echo "--- clang-format"
find src tests bench web -path web/node_modules -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 \
  | xargs -0 clang-format --dry-run --Werror

echo "--- clang-tidy"
# Only configured, not built: the compile commands are all clang-tidy needs.
# GCC compiles C++17 without a flag, clang-tidy's clang does not.
cmake -S . -B build-tidy -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DFUGGORZO_TESTS=OFF > /dev/null
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
find src -name '*.cpp' -print0 \
  | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build-tidy --quiet \
      --extra-arg=-std=c++17 > "$log" 2>&1 || status=$?
# Each file's count of the warnings it hid (system headers) is noise.
grep -v 'warnings generated\.$' "$log" || true
[ "$status" -eq 0 ] || { echo "FAIL: clang-tidy found something" >&2; exit 1; }

echo "--- shellcheck"
shellcheck -x scripts/*.sh .ci/run
echo "lint passed"
