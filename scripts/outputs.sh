#!/usr/bin/env bash
# Every output of both programs on every example, end-to-end fixture, fuzz
# seed and benchmark family, as one line of checksums each, so that two
# builds can be compared byte for byte before and after a refactoring:
#
#   bash scripts/outputs.sh build-before > before.txt
#   bash scripts/outputs.sh build > after.txt
#   diff before.txt after.txt
#
# Each line: the input, the options, the exit status, the checksum of
# standard output (and, for fuggorzo, of its output file). The benchmark
# families come from fuggorzo_gen (a build with -DFUGGORZO_BENCHMARKS=ON);
# without it they are left out. With --callgrind, each report on a family
# is also run under valgrind and its instruction count added to its line.
set -euo pipefail

build=${1:?usage: outputs.sh BUILD_DIR [--callgrind]}
callgrind=false
[[ ${2:-} == --callgrind ]] && callgrind=true
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fuggorzo=$build/fuggorzo
magyaraz=$build/fuggorzo-magyaraz
gen=$build/bench/fuggorzo_gen

sum() { sha256sum | cut -c1-16; }

# The file-format inputs: every report the program writes on them.
file_modes=("" "--lang en" "--lost-only" "--lang en --lost-only" "--trace"
  "--lang en --trace" "--json" "--json --format 1" "--json --trace"
  "--json --lost-only" "--json --format 1 --lost-only")
# Textbook inputs: the same through the reader, and the translation.
textbook_modes=("--notation auto" "--notation auto --lang en"
  "--notation auto --json" "--notation auto --as-file"
  "--notation auto --lang en --trace")
# Benchmark families: the reports a benchmark runs, and the text.
family_modes=("" "--lang en" "--json" "--json --lost-only" "--lost-only")

run_magyaraz() {  # input, options...
  local input=$1
  shift
  local status=0 out
  # With pipefail the pipeline's status is the program's.
  out=$("$magyaraz" "$@" "$input" 2>"$work/err" | sum) || status=$?
  echo "$(basename "$input") [$*] exit=$status out=$out err=$(sum <"$work/err")"
}

run_fuggorzo() {  # input
  local status=0
  rm -f "$work/out"
  "$fuggorzo" "$1" "$work/out" >"$work/stdout" 2>"$work/err" || status=$?
  local file=none
  [[ -f $work/out ]] && file=$(sum <"$work/out")
  echo "$(basename "$1") [fuggorzo] exit=$status file=$file" \
    "out=$(sum <"$work/stdout") err=$(sum <"$work/err")"
}

instructions() {  # input, options...
  local input=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$work/cg" \
    "$magyaraz" "$@" "$input" >/dev/null 2>"$work/vg" || true
  grep -o 'Collected : [0-9]*' "$work/vg" | grep -o '[0-9]*$'
}

file_inputs=("$root"/examples/*.txt "$root"/tests/fuzz/corpus/*)
for input in "${file_inputs[@]}"; do
  [[ $input == *tankonyv* ]] && continue
  run_fuggorzo "$input"
  for mode in "${file_modes[@]}"; do
    # shellcheck disable=SC2086  # the options split on purpose
    run_magyaraz "$input" $mode
  done
done

for input in "$root"/examples/tankonyv.txt "$root"/tests/fuzz/jeloles_corpus/*; do
  for mode in "${textbook_modes[@]}"; do
    # shellcheck disable=SC2086
    run_magyaraz "$input" $mode
  done
done

[[ -x $gen ]] || exit 0
families=("cycle 100" "cycle 100 backwards" "cycle 10000"
  "cycle 10000 backwards" "chain 2000 10000 200" "chain 2000 10000 200 broken"
  "chain2 2000 10000 200" "chain2 2000 10000 200 backwards"
  "chain2 2000 10000 200 broken" "chain3 2000 10000 200"
  "mixed 5000 20000 500" "wide 100000" "local 50 2000000")
for family in "${families[@]}"; do
  input=$work/${family// /-}
  # shellcheck disable=SC2086
  "$gen" $family >"$input"
  run_fuggorzo "$input"
  for mode in "${family_modes[@]}"; do
    # shellcheck disable=SC2086
    line=$(run_magyaraz "$input" $mode)
    if $callgrind && [[ $family != local* ]]; then
      # shellcheck disable=SC2086
      line+=" Ir=$(instructions "$input" $mode)"
    fi
    echo "$line"
  done
done
