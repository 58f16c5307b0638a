#!/usr/bin/env bash
# Builds the page: the WebAssembly module with Debian's emscripten (from the
# project's own CMakeLists), then the static site with esbuild (npm ci, from
# web/package-lock.json). The site lands in build-web/site/: open its
# index.html from the disk, or put the folder on any static host.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-packages.sh
install_packages emscripten cmake make
command -v node > /dev/null || install_packages nodejs npm
# emcc runs on Node.js; Debian keeps the modules it needs (acorn) here.
[ -d /usr/share/nodejs ] && export NODE_PATH=/usr/share/nodejs

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release \
  -DFUGGORZO_TESTS=OFF -DFUGGORZO_WERROR="${FUGGORZO_WERROR:-OFF}"
cmake --build build-web -j"$(nproc)" --target fuggorzo_web
(cd web && npm ci --no-audit --no-fund)
node web/build.mjs build-web/web/fuggorzo_web.mjs build-web/site
