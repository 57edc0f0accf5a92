#!/usr/bin/env bash
# A resized window keeps the whole canvas in view: the game renders at the
# new size, the 16:9 canvas is fitted into it and centred, and the pointer
# lands on what the picture shows.
# Usage: resize.sh <torvane binary> <source dir>
set -u
BIN=$1
SRC=$2
. "$(dirname "$0")/xvfb.bash"
xvfb_reexec "$0" "$BIN" "$SRC" "${3:-}"

. "$(dirname "$0")/helpers.bash"
touch "$WORK/started"
"$BIN" --scene UiTest --store "$WORK/store.sqlite" --log "$LOG" --seconds 900 \
  --screenshot "$WORK/shot.png" --dump-scene "$WORK/scene.json" 2> "$WORK/stderr.txt" &
PID=$!
trap 'kill -9 $PID 2>/dev/null' EXIT
wait_line "probe: started"
W=$(xdotool search --name '^Torvane$' | head -1)
[ -n "$W" ] || fail "no window"

# 900 x 720: the canvas shrinks to 900 x 506 and sits in the middle, with
# the 3D view above and below it.
xdotool windowsize --sync "$W" 900 720
sleep 1
# ClickBtn's centre, canvas (170, 400): x 170 * 0.703, y 107 + (720 - 400) * 0.703.
xdotool mousemove 120 332 click 1
wait_line "ClickBtn clicked"

kill -TERM $PID
wait $PID
status=$?
[ $status -eq 0 ] || fail "exit status $status: $(cat "$WORK/stderr.txt")"
cat > "$WORK/checks.txt" <<'CHECKS'
size 900 720
near 450 40 20 26 41 6        # the 3D view's background above the canvas
canvas 900 720
near 200 540 230 38 38        # RedPanel
near 800 540 51 89 242        # BlueDot
near 1180 560 51 51 51        # the health bar's back, at the canvas's right
CHECKS
pixels "$WORK/shot.png" "$WORK/checks.txt" || fail "screenshot pixels"
python3 - "$WORK/scene.json" <<'PY' || fail "screen size"
import json, sys
s = json.load(open(sys.argv[1]))["screen"]
assert (s["width"], s["height"]) == (900, 720), s
assert s["requestedWidth"] == 0, s
PY
echo "PASS"
