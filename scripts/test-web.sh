#!/usr/bin/env bash
# The page's tests: the WebAssembly module alone in Node.js against the
# native programs (build/ must hold them), and the site in headless
# Chromium, served from 127.0.0.1 and opened from the disk.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-packages.sh
install_packages chromium
FUGGORZO_NATIVE_BUILD="$PWD/build" FUGGORZO_WEB_BUILD="$PWD/build-web" \
  node --test --test-concurrency=1 web/test/
