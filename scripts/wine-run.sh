#!/usr/bin/env bash
# Runs a Windows program under Wine the way the tests need it: headless, in
# the throw-away prefix of scripts/test-windows.sh, with no debugger (with
# winedbg left on, a crashing program can exit 0) and no Mono or Gecko
# installer prompts.
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/fuggorzo-wine}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
# Wine maps Windows file names to Unix ones in the locale's charset: UTF-8,
# so that any name can be made. The Windows ANSI code page stays 1252, which
# has no ő: names like függőségek.txt then open only through the wide API.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
exec wine "$@"
