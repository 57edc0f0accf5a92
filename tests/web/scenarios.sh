#!/usr/bin/env bash
# The scripted playthroughs on the node build of the game (WebAssembly),
# each play also run on the desktop build: the checks of every playthrough
# hold on the node build, and both builds write the same logs, scene
# traces, store dumps and scene dumps.
#   scenarios.sh NODE_RUNNER DESKTOP_BINARY SOURCE_DIR
set -u
NODE_RUN=$1; DESKTOP=$2; SRC=$3
command -v node >/dev/null || { echo "FAIL: node is not installed"; exit 1; }
passed=0; failed=0
for t in "$SRC"/tests/scenarios/*.sh; do
  name=$(basename "$t" .sh)
  # The window walkthrough drives a desktop window; the browser test does that for the page.
  [ "$name" = window_walkthrough ] && continue
  if out=$(TORVANE_TWIN="$DESKTOP" bash "$t" "$NODE_RUN" "$SRC" 2>&1); then
    passed=$((passed + 1)); echo "ok $name"
  else
    failed=$((failed + 1)); echo "FAIL $name"; echo "$out" | tail -30
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
