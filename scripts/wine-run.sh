#!/usr/bin/env bash
# Runs a Windows program under Wine the way the tests need it: headless, in
# the throw-away prefix of scripts/test-windows.sh, with no debugger (with
# winedbg left on, a crashing program can exit 0) and no Mono or Gecko
# installer prompts.
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/fuggorzo-wine}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
exec wine "$@"
