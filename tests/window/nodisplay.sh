#!/usr/bin/env bash
# Without a display the window front end gives up cleanly: exit status 2
# and one line that says how to run it (a desktop, xvfb-run or --headless).
# The headless runner is unaffected.
# Usage: nodisplay.sh <torvane binary> <source dir>
set -u
BIN=$1
SRC=$2
. "$(dirname "$0")/helpers.bash"
trap cleanup_work EXIT

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$BIN" --scene UiTest --seconds 5 \
  --store "$WORK/store.sqlite" --log "$LOG" > "$WORK/out.txt" 2> "$WORK/err.txt"
status=$?
[ $status -eq 2 ] || fail "exit status $status without a display (want 2): $(cat "$WORK/err.txt")"
[ "$(wc -l < "$WORK/err.txt")" -eq 1 ] || fail "want one line on standard error, got: $(cat "$WORK/err.txt")"
for word in display xvfb-run --headless; do
  grep -q -- "$word" "$WORK/err.txt" || fail "the message does not mention $word: $(cat "$WORK/err.txt")"
done
[ ! -s "$WORK/out.txt" ] || fail "unexpected output: $(cat "$WORK/out.txt")"

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$BIN" --headless --scene UiTest --frames 3 \
  --store "$WORK/store.sqlite" --log "$LOG" || fail "the headless run without a display"
grep -qx "probe: started" "$LOG" || fail "the headless run did not play the scene"
echo "PASS"
