#!/usr/bin/env bash
# The code's habits, checked before CI does: the C++ sources formatted as
# .clang-format says (any difference fails), clang-tidy with .clang-tidy
# over the library and both programs (any finding fails), and shellcheck on
# every script. Installs the tools it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-packages.sh
install_packages clang-format clang-tidy shellcheck cmake make g++

echo "--- includes"
# A project header is included by its bare name, found in the folders its
# target is given: a path (`../irok/szovegiro.h`, `./x.h`, `irok/x.h`)
# reaches past them, and so past the arrows between the libraries.
kod=()
while IFS= read -r -d '' f; do kod+=("$f"); done < <(find src tests bench web \
  -path web/node_modules -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
if grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]*/|<\.)' \
    "${kod[@]}"; then
  echo "FAIL: an include with a path; include a header by its name" >&2
  exit 1
fi

# The four units in src/ itself share that folder, and a quoted include is
# looked for in the includer's folder first: there halmaz.cpp would find
# elemzo.h though fuggorzo_halmazok does not link the analyzer. So each may
# include only the headers of what its target links (src/CMakeLists.txt),
# a header only what it links PUBLIC.
# The headers in the include/ folders of the libraries named.
nyilvanos() {
  local k f
  for k in "$@"; do
    for f in "src/$k/include/"*.h; do printf '%s ' "${f##*/}"; done
  done
}
halmazok="halmaz.h fugghalmaz.h $(nyilvanos alap)"
declare -A engedett=(
  [src/halmaz.h]="$halmazok" [src/halmaz.cpp]="$halmazok"
  [src/fugghalmaz.h]="$halmazok" [src/fugghalmaz.cpp]="$halmazok"
  [src/elemzo.h]="$halmazok"
  [src/elemzo.cpp]="elemzo.h $halmazok $(nyilvanos olvasas motor)"
  [src/main.cpp]="elemzo.h $halmazok"
)
hiba=0
for f in src/*.h src/*.cpp; do
  [ -n "${engedett[$f]+x}" ] || {
    echo "$f: a unit in src/ the include check does not know" >&2
    hiba=1
    continue
  }
  while IFS= read -r fejlec; do
    case " ${engedett[$f]} " in
      *" $fejlec "*) ;;
      *) echo "$f: includes $fejlec, which its target does not link" >&2
         hiba=1 ;;
    esac
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/p' "$f")
done
[ "$hiba" -eq 0 ] || { echo "FAIL: an include against the flow in src/" >&2; exit 1; }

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
