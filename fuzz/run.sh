#!/usr/bin/env bash
# Builds the fuzzers (clang with libFuzzer, under ASan and UBSan) and runs
# each for SECONDS (default 5) from its checked-in corpus in fuzz/corpus/.
# A crash, a hang (an input taking over 10 s), memory over 2 GB or a
# refusal without a message fails the run and leaves the input in BUILD.
# Usage: bash fuzz/run.sh [SECONDS] [BUILD]      e.g. bash fuzz/run.sh 600
set -euo pipefail
cd "$(dirname "$0")/.."
EACH=${1:-5}
BUILD=${2:-build/fuzz}
JOBS=${JOBS:-4}
CXX_FUZZ=$(command -v clang++-14 || command -v clang++ || true)
CC_FUZZ=$(command -v clang-14 || command -v clang || true)
[ -n "$CXX_FUZZ" ] || { echo "fuzz: clang++ is not installed (scripts/install-deps.sh)"; exit 1; }
cmake -S fuzz -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER="$CXX_FUZZ" -DCMAKE_C_COMPILER="$CC_FUZZ" \
  -DCMAKE_BUILD_TYPE=None > /dev/null
cmake --build "$BUILD" -j "$JOBS"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for name in content script options recording; do
  found="$BUILD/found-$name"
  mkdir -p "$found"
  if ! "$BUILD/fuzz_$name" -max_total_time="$EACH" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$found/" -print_final_stats=1 "$found" "fuzz/corpus/$name" \
      > "$BUILD/$name.log" 2>&1; then
    tail -n 60 "$BUILD/$name.log"
    echo "fuzz_$name: FAILED (the input is in $found/)"
    exit 1
  fi
  echo "fuzz_$name: ok, $(grep -o 'stat::number_of_executed_units: [0-9]*' "$BUILD/$name.log" | grep -o '[0-9]*$' || echo '?') inputs in ${EACH}s"
done
