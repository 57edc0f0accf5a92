#!/usr/bin/env bash
# Losing the focus pauses the game through its pause menu, and lets go of
# what was held: a second window takes the focus while the player holds
# the on-screen stick and the Jump button down.
# Usage: focus.sh <torvane binary> <source dir>
set -u
BIN=$1
SRC=$2
. "$(dirname "$0")/xvfb.bash"
xvfb_reexec "$0" "$BIN" "$SRC" "${3:-}"

export TORVANE_CONTENT=$WORK/content
. "$(dirname "$0")/helpers.bash"
touch "$WORK/started"
mkdir -p "$WORK/content/scenes"
# A level's pause menu: the pause button, and the panel it swaps in.
cat > "$WORK/content/scenes/Level.json" <<'JSON'
{"objects": [
  {"name": "Main Camera", "components": [{"type": "Camera"}]},
  {"name": "Probe", "components": [{"type": "InputProbe"}]},
  {"name": "HUD", "components": [{"type": "Canvas"},
     {"type": "pausemenu", "ResumeMenuParent": "/HUD/PausePanel", "Pausemenu": "/HUD/PauseButton"}],
   "children": [
    {"name": "PauseButton", "position": [60, 660, 0], "components": [{"type": "Image", "size": [80, 80]}]},
    {"name": "PausePanel", "position": [640, 360, 0], "components": [{"type": "Image", "size": [400, 300]}]},
    {"name": "Stick", "position": [180, 140, 0],
     "components": [{"type": "Image", "size": [220, 220], "shape": "circle"}, {"type": "Joystick"}]},
    {"name": "JumpBtn", "position": [1120, 140, 0],
     "components": [{"type": "Image", "size": [160, 160], "shape": "circle"}, {"type": "VirtualButton"}]}]}
]}
JSON
cat > "$WORK/content/scenes/Other.json" <<'JSON'
{"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]}
JSON

window_ids() { xdotool search --name '^Torvane$' 2> /dev/null; }
"$BIN" --scene Level --store "$WORK/store.sqlite" --log "$LOG" --seconds 900 \
  --dump-scene "$WORK/scene.json" 2> "$WORK/stderr.txt" &
PID=$!
trap 'kill -9 $PID ${PID2:-} 2>/dev/null' EXIT
wait_line "probe: started"
FIRST=$(window_ids | head -1)
[ -n "$FIRST" ] || fail "no window"
xdotool windowfocus --sync "$FIRST"
sleep 0.5

# Hold the stick to the right with the mouse.
xdotool mousemove 180 580 mousedown 1 mousemove 280 580
wait_line "probe: Horizontal=1.0 Vertical=0.0"
xdotool keydown space
wait_line "probe: Jump held"

# Another window takes the focus.
"$BIN" --scene Other --store "$WORK/other.sqlite" --log "$WORK/other.txt" --seconds 900 2> /dev/null &
PID2=$!
SECOND=""
for i in $(seq 1 300); do
  SECOND=$(window_ids | grep -vx "$FIRST" | head -1)
  [ -n "$SECOND" ] && break
  sleep 0.2
done
[ -n "$SECOND" ] || fail "the second window did not show"
sleep 0.5
xdotool windowfocus --sync "$SECOND"
wait_line "probe: Horizontal=0.0 Vertical=0.0"
wait_line "probe: Jump released"
sleep 1
xdotool keyup space
xdotool mouseup 1

kill -TERM $PID
wait $PID
status=$?
[ $status -eq 0 ] || fail "exit status $status: $(cat "$WORK/stderr.txt")"
python3 - "$WORK/scene.json" <<'PY' || fail "the game is not paused after losing the focus"
import json, sys
d = json.load(open(sys.argv[1]))
objs = {o["path"]: o for o in d["objects"]}
assert d["timeScale"] == 0, "time scale %s" % d["timeScale"]
assert objs["/HUD/PausePanel"]["activeSelf"] is True, "the pause panel is hidden"
assert objs["/HUD/PauseButton"]["activeSelf"] is False, "the pause button still shows"
PY
echo "PASS"
