#!/usr/bin/env bash
# Builds the browser build into build/web/ (a static folder any web host
# can serve: index.html, torvane.js, .wasm, .data, the manifest, the
# service worker, icons) and the node build of the headless runner
# (build/web-build/torvane-node-run). Bullet is built once from Debian's
# source package into build/web-deps/ and kept there.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-4}
export JOBS
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
bash scripts/web-deps.sh build/web-deps
BUILD=build/web-build
if [ ! -f "$BUILD/build.ninja" ]; then
  emcmake cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTORVANE_WEB_DEPS="$PWD/build/web-deps/prefix" >/dev/null
fi
cmake --build "$BUILD" -j "$JOBS"
python3 web/stage.py "$BUILD" build/web
