#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it. Any
# arguments go to the game, e.g. ./run.sh --headless --seconds 5.
# ./run.sh --web [PORT] builds the browser build into build/web and serves
# it on every interface (port 8080 by default), printing the addresses.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
if [ "${1:-}" = "--web" ]; then
  JOBS=${JOBS:-$(nproc)} bash scripts/build-web.sh
  exec python3 web/serve.py build/web "${2:-${TORVANE_PORT:-8080}}"
fi
BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVANE_TESTS=OFF -DTORVANE_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target torvane
exec "$BUILD/torvane" "$@"
