#!/usr/bin/env bash
# The packaging test: lints the man pages, builds the Debian package from
# the release build in build/, installs it with dpkg, runs the installed
# programs from the PATH on an installed example and compares with the
# build's, checks that man finds every page, removes the package and checks
# that its files are gone. Needs root (CI is), or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-packages.sh
install_packages groff-base man-db dpkg

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
version="$(sed -n 's/^project(fuggorzo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
root="$PWD"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "--- man pages name this version and render without warnings"
for page in man/*.1; do
  grep -q "^\.TH .* \"fuggorzo $version\"" "$page" \
    || { echo "FAIL: $page does not name version $version" >&2; exit 1; }
done
for page in man/*.1; do
  for device in utf8 ascii; do
    groff -man -ww -z -T"$device" "$page" 2> "$work/groff.txt"
    if [ -s "$work/groff.txt" ]; then
      cat "$work/groff.txt"
      echo "FAIL: $page warns on $device" >&2
      exit 1
    fi
  done
done

echo "--- the Debian package"
(cd build && cpack -G DEB)
deb="build/fuggorzo_${version}_amd64.deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb" | awk '{print $6}' | sort > "$work/contents.txt"
for path in ./usr/bin/fuggorzo ./usr/bin/fuggorzo-magyaraz \
    ./usr/bin/fuggorzo-ertekel ./usr/bin/fuggorzo-feladat \
    ./usr/share/man/man1/fuggorzo.1 \
    ./usr/share/man/man1/fuggorzo-magyaraz.1 \
    ./usr/share/man/man1/fuggorzo-ertekel.1 \
    ./usr/share/man/man1/fuggorzo-feladat.1 \
    ./usr/share/doc/fuggorzo/generator.md \
    ./usr/share/doc/fuggorzo/README.md ./usr/share/doc/fuggorzo/LICENSE \
    ./usr/share/doc/fuggorzo/examples/gyuru.txt; do
  grep -qx "$path" "$work/contents.txt" || { echo "FAIL: $path not in $deb" >&2; exit 1; }
done
[ -z "$(dpkg-deb --field "$deb" Depends)" ] || { echo "FAIL: $deb has dependencies" >&2; exit 1; }

$sudo dpkg -i "$deb"
dpkg -L fuggorzo > "$work/installed.txt"
example=/usr/share/doc/fuggorzo/examples/gyuru.txt
(cd "$work" && fuggorzo "$example" installed.out > installed.console)
(cd "$work" && "$root/build/fuggorzo" "$example" built.out > built.console)
cmp "$work/installed.out" "$work/built.out"
cmp "$work/installed.console" "$work/built.console"
status=0
fuggorzo-magyaraz --json /usr/share/doc/fuggorzo/examples/elveszett.txt \
  > "$work/installed.json" || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: the installed report exited $status" >&2; exit 1; }
build/fuggorzo-magyaraz --json /usr/share/doc/fuggorzo/examples/elveszett.txt \
  > "$work/built.json" || true
cmp "$work/installed.json" "$work/built.json"
[ "$(fuggorzo-ertekel --version)" = "$(build/fuggorzo-ertekel --version)" ] \
  || { echo "FAIL: the installed grader is not the built one" >&2; exit 1; }
man -w fuggorzo
man -w fuggorzo-magyaraz
man -w fuggorzo-ertekel
fuggorzo-feladat --names 4 --seed 2 --output json > "$work/installed-exercise.json"
build/fuggorzo-feladat --names 4 --seed 2 --output json > "$work/built-exercise.json"
cmp "$work/installed-exercise.json" "$work/built-exercise.json"
man -w fuggorzo-feladat

$sudo dpkg -r fuggorzo
left=0
while read -r path; do
  if [ -f "$path" ] || [ -L "$path" ]; then
    echo "FAIL: $path is still there" >&2
    left=1
  fi
done < "$work/installed.txt"
[ -d /usr/share/doc/fuggorzo ] && { echo "FAIL: /usr/share/doc/fuggorzo is still there" >&2; left=1; }
[ "$left" -eq 0 ]
if command -v fuggorzo > /dev/null; then
  echo "FAIL: fuggorzo is still on the PATH" >&2
  exit 1
fi
echo "packaging test passed"
