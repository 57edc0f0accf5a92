#!/usr/bin/env bash
# The game in a real X window (Xvfb), driven by real pointer and key events
# from xdotool on the UI test scene: a button click runs its operation, a
# drag on the stick moves the virtual axes, a held on-screen button holds
# "Jump", Escape is the back key, F presses the fire button, the arrows and
# W A S D are the axes, Space is "Jump", a slider sets the volume, a
# disabled button does nothing, and a resolution request letterboxes the
# picture with the pointer still landing on the right element. Then the
# screenshot's pixels and the scene dump at exit.
# Usage: controls.sh <torvane binary> <source dir>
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

# The window maps, the scene starts; without a window manager it sits at
# 0,0, so window pixels are screen pixels: canvas (x, y) is (x, 720 - y).
wait_window
wait_line "probe: started"
xdotool windowfocus --sync "$W"
sleep 0.5

# A click on a button runs the operation bound to it.
xdotool mousemove 170 320 click 1
wait_line "ClickBtn clicked"

# Dragging the stick: full right, then full up, then let go.
xdotool mousemove 180 580 mousedown 1
sleep 0.3
xdotool mousemove 280 580
wait_line "probe: Horizontal=1.0 Vertical=0.0"
xdotool mousemove 180 480
wait_line "probe: Horizontal=0.0 Vertical=1.0"
xdotool mouseup 1
wait_line "probe: Horizontal=0.0 Vertical=0.0"

# The on-screen Jump button holds "Jump" for as long as it is held.
xdotool mousemove 1120 580 mousedown 1
wait_line "probe: Jump held"
sleep 1
[ "$(count_line "probe: Jump released")" -eq 0 ] || fail "Jump released while still held"
xdotool mouseup 1
wait_line "probe: Jump released"

# Keys: Escape is the back key; F presses the fire button as a finger would.
xdotool key Escape
wait_line "probe: back key"
xdotool key f
wait_line "probe: key F"
wait_line "FireBtn clicked"

# A and the left arrow hold the horizontal axis at -1; S the vertical at -1.
xdotool keydown a
wait_line "probe: Horizontal=-1.0 Vertical=0.0"
xdotool keyup a
wait_line "probe: Horizontal=0.0 Vertical=0.0" 2
xdotool keydown Left
wait_line "probe: Horizontal=-1.0 Vertical=0.0" 2
xdotool keyup Left
wait_line "probe: Horizontal=0.0 Vertical=0.0" 3
xdotool keydown s
wait_line "probe: Horizontal=0.0 Vertical=-1.0"
xdotool keyup s
wait_line "probe: Horizontal=0.0 Vertical=0.0" 4

# Space holds the button "Jump".
xdotool keydown space
wait_line "probe: Jump held" 2
xdotool keyup space
wait_line "probe: Jump released" 2

# The disabled button takes the click and does nothing.
xdotool mousemove 650 320 click 1

# The volume slider: a press in its middle, then a drag past its left end.
xdotool mousemove 1000 320 mousedown 1
wait_line "probe: volume 0.50"
xdotool mousemove 700 320
wait_line "probe: volume 0.00"
xdotool mouseup 1

# Asking for 960 x 600 (16:10) renders at that size, fitted into the 16:9
# window with bars at the sides; the pointer still hits what it shows:
# ClickBtn's centre, canvas (170, 400), is now at window (217, 324).
xdotool mousemove 880 580 click 1
wait_line "probe: resolution 960x600"
sleep 0.5
xdotool mousemove 217 324 click 1
wait_line "ClickBtn clicked" 2
sleep 0.5

kill -TERM $PID
for i in $(seq 1 300); do kill -0 $PID 2>/dev/null || break; sleep 0.2; done
kill -0 $PID 2>/dev/null && fail "the game did not end on SIGTERM"
wait $PID
status=$?
[ $status -eq 0 ] || fail "exit status $status: $(cat "$WORK/stderr.txt")"
[ "$(count_line "DimBtn clicked")" -eq 0 ] || fail "the disabled button ran its operation"

[ -s "$WORK/shot.png" ] || fail "no screenshot"
cat > "$WORK/checks.txt" <<'CHECKS'
size 1280 720
near 20 360 0 0 0 4           # the bars beside the 16:10 picture
near 1260 360 0 0 0 4
near 640 8 20 26 41 6         # the 3D view's background above the canvas
canvas 960 600
near 200 540 230 38 38        # RedPanel
near 960 560 255 204 0        # HealthFill, filled to half from the left ...
near 1180 560 51 51 51        # ... with the dark back showing on the right
near 1100 400 97 61 10 12     # the volume slider at 0: only its darkened track
tint 170 370 51 115 230 6     # ClickBtn (below its label)
bright 110 385 230 415 230    # its white label
near 585 200 128 128 128 12   # the half-transparent lock over the white card
near 180 140 242 242 242 8    # the stick's knob back in the middle
CHECKS
pixels "$WORK/shot.png" "$WORK/checks.txt" || fail "screenshot pixels"

python3 - "$WORK/scene.json" <<'PY' || fail "scene dump at exit"
import json, sys
d = json.load(open(sys.argv[1]))
s = d["screen"]
assert (s["width"], s["height"]) == (960, 600), s
assert (s["requestedWidth"], s["requestedHeight"], s["requestedFullScreen"]) == (960, 600, True), s
assert s["fullScreen"] is False, "a resolution request must not make the window full screen"
assert d["volume"] == 0, d["volume"]
PY
echo "PASS"
