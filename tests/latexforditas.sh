#!/usr/bin/env bash
# The report's LaTeX compiles with pdfLaTeX, in both languages, on every
# example and on names full of what LaTeX reads as commands:
#   latexforditas.sh FUGGORZO_MAGYARAZ SOURCE_DIR
set -euo pipefail
magyaraz=$1
forras=$2
mappa=$(mktemp -d)
trap 'rm -rf "$mappa"' EXIT

# shellcheck disable=SC2016  # the dollars are names, not expansions
printf '%s\n' 'a_b,c%d,e#f' 'c%d,g$h,i&j,k^l' 'm~n,o\\p,q[r]' ',x--y' '' \
  'a_b->g$h' 'i&j->q[r]' 'k^l,c%d->m~n' 'x--y->e#f' 'árvíztűrő,ŐZ->a_b' \
  >"$mappa/jelek.txt"
printf '%s\n' '\documentclass{article}' '\begin{document}' '\input{resz}' \
  '\end{document}' >"$mappa/dok.tex"

for bemenet in "$forras"/examples/*.txt "$mappa/jelek.txt"; do
  opciok=()
  [[ $bemenet == *tankonyv* ]] && opciok=(--notation textbook)
  for nyelv in hu en; do
    status=0
    "$magyaraz" "${opciok[@]}" --output latex --lang "$nyelv" "$bemenet" \
      >"$mappa/resz.tex" || status=$?
    if ((status > 1)); then
      echo "$bemenet ($nyelv): fuggorzo-magyaraz exited $status" >&2
      exit 1
    fi
    if ! (cd "$mappa" && pdflatex -interaction=nonstopmode -halt-on-error \
      dok.tex >naplo.txt 2>&1); then
      echo "$bemenet ($nyelv): pdflatex failed:" >&2
      grep -A3 '^!' "$mappa/naplo.txt" >&2 || tail -20 "$mappa/naplo.txt" >&2
      exit 1
    fi
  done
done
