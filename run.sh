#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) and starts it. Any
# arguments go to the game, e.g. ./run.sh --headless --seconds 5.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
BUILD=build/release
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVANE_TESTS=OFF -DTORVANE_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target torvane
exec "$BUILD/torvane" "$@"
