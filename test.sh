#!/usr/bin/env bash
# Installs what is missing, builds everything (tests under AddressSanitizer
# and UndefinedBehaviorSanitizer, and the browser build) and runs every
# test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
BUILD=${TORVANE_TEST_BUILD:-build/test}
JOBS=${JOBS:-$(nproc)}
# -O1 without debug info keeps a full build of everything under 12 minutes
# on two cores; sanitizers find what they find either way.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1" \
    -DTORVANE_SANITIZE=ON -DTORVANE_WEB_BUILD="$PWD/build/web-build" >/dev/null
cmake --build "$BUILD" -j "$JOBS"
# The browser build (build/web) and the node build of the runner, for the web tests.
JOBS=$JOBS bash scripts/build-web.sh
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" "$@"
# The fuzzers of the content loader, the script parser, the option parser
# and the recording reader, a few seconds each (bash fuzz/run.sh 600 runs
# them for longer).
JOBS=$JOBS bash fuzz/run.sh "${FUZZ_SECONDS:-5}" "$BUILD-fuzz"
