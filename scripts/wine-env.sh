# shellcheck shell=bash
# Sourced by the Wine scripts: the environment every Wine command of the
# tests runs in. Headless, in $WINEPREFIX (default: a prefix under the
# temporary directory), with no debugger (with winedbg left on, a crashing
# program can exit 0) and no Mono or Gecko installer prompts.
export WINEPREFIX="${WINEPREFIX:-${TMPDIR:-/tmp}/fuggorzo-wine}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
# Wine maps Windows file names to Unix ones in the locale's charset: UTF-8,
# so that any name can be made. The Windows ANSI code page stays 1252, which
# has no ő: names like függőségek.txt then open only through the wide API.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
