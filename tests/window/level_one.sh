#!/usr/bin/env bash
# A player's first run, in a real window under Xvfb with real clicks and
# keys (xdotool): from the title card through the menu's PLAY and the level
# 1 card into the level; there each form once by its key (2 the bus, 3 the
# flight, 1 the robot) while the objective card shows; a pause in which the
# form keys do nothing; then up the road on the arrow key with F held for
# fire to the first crossing, and round on the spot there until the range
# of boards off the crossing gives level 1 its one kill and the completion
# screen shows.
# Usage: level_one.sh <torvane binary> <source dir>
set -u
BIN=$1
SRC=$2
. "$(dirname "$0")/xvfb.bash"
xvfb_reexec "$0" "$BIN" "$SRC" "${3:-}"

. "$(dirname "$0")/helpers.bash"
touch "$WORK/started"
"$BIN" --store "$WORK/store.sqlite" --log "$LOG" --trace-scenes --seconds 900 \
  --screenshot "$WORK/shot.png" --dump-scene "$WORK/scene.json" 2> "$WORK/stderr.txt" &
PID=$!
trap 'kill -9 $PID 2>/dev/null' EXIT
wait_window
xdotool windowfocus --sync "$W"
# Canvas (x, y) from the bottom-left is window (x, 720 - y).
tap() { xdotool mousemove "$1" $((720 - $2)) click 1; }
scenes() { sed -n 's/^engine: scene \([^ ]*\) t=.*/\1/p' "$LOG" | tr '\n' ' '; }
wait_scene() {  # NAME [COUNT] [SECONDS]
  local t=0
  while [ "$(scenes | tr ' ' '\n' | grep -cx "$1")" -lt "${2:-1}" ]; do
    kill -0 $PID 2>/dev/null || fail "the game ended waiting for $1"
    sleep 0.2; t=$((t + 1))
    [ $t -ge $((${3:-60} * 5)) ] && fail "no scene $1 after ${3:-60}s: $(scenes)"
  done
}

# The title card, then the menu; PLAY opens the card strip, card 1 the level.
wait_scene Menu
sleep 2.5
tap 640 190
sleep 1.5
tap 640 370
wait_scene MainLevel 2 90   # the flight camera's one reload
sleep 1.5

# Each form once, by its key, while the objective card is up.
xdotool key 2
wait_line "Busbuttion...."
sleep 2.5
xdotool key 3
wait_line "called here"
sleep 2.5
xdotool key 1
sleep 2.0

# Paused, the form keys reach nothing under the pause panel.
xdotool key Escape
sleep 0.5
xdotool key 2
sleep 0.5
[ "$(count_line "Busbuttion....")" -eq 1 ] || fail "key 2 transformed the player while paused"
xdotool key Escape
sleep 0.5

# Up the road ahead, firing, to the first crossing (some 210 units, under
# the guard post's fire); then a sweep round on the spot until a board off
# the crossing falls.
xdotool keydown f
xdotool keydown Up
for i in $(seq 1 22); do
  grep -q "^engine: scene Complete" "$LOG" && break
  sleep 1
done
xdotool keyup Up
for i in $(seq 1 40); do
  grep -q "^engine: scene Complete" "$LOG" && break
  xdotool keydown Left; sleep 0.3; xdotool keyup Left
  sleep 1
done
xdotool keyup f
wait_scene Complete 1 30
sleep 1
kill -TERM $PID 2>/dev/null
wait $PID 2>/dev/null
# Nothing in the engine's log but the scene traces.
errs=$(grep '^engine: ' "$LOG" | grep -v '^engine: scene \|^engine: window: ' || true)
[ -z "$errs" ] || fail "engine errors: $errs"
echo "level 1 completed: $(scenes)"
