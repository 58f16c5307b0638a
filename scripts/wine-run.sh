#!/usr/bin/env bash
# Runs a Windows program under Wine the way the tests need it (see
# wine-env.sh); CMake's emulator for the cross-built tests.
set -euo pipefail
# shellcheck source=scripts/wine-env.sh
. "$(dirname "$0")/wine-env.sh"
exec wine "$@"
