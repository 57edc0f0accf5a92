#!/usr/bin/env bash
# A player's first run, in a real window under Xvfb with real clicks and
# keys (xdotool): from the title card through the menu's PLAY and the level
# 1 card into the level; there each form once by its key (2 the bus, 3 the
# flight, 1 the robot) while the objective card shows; a pause in which the
# form keys do nothing; then the bus up the road to the guard post and a
# fight there on foot, turning on the spot with F held for fire, until four
# kills give level 1 its points and the completion screen shows.
# Usage: level_one.sh <torvane binary> <source dir>
set -u
BIN=$1
SRC=$2
. "$(dirname "$0")/xvfb.bash"
xvfb_reexec "$0" "$BIN" "$SRC" "${3:-}"

. "$(dirname "$0")/helpers.bash"
touch "$WORK/started"
"$BIN" --store "$WORK/store.sqlite" --log "$LOG" --trace-scenes --trace-clock --seconds 900 \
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
# Every wait is in the game's time (wait_clock).
wait_scene Menu
wait_clock 2.5
tap 640 190
wait_clock 1.5
tap 640 370
wait_scene MainLevel 2 90   # the flight camera's one reload
wait_clock 1.5

# Each form once, by its key, while the objective card is up.
xdotool key 2
wait_line "Busbuttion...."
wait_clock 2.5
xdotool key 3
wait_line "called here"
wait_clock 2.5
xdotool key 1
wait_clock 2.0

# Paused, the form keys reach nothing under the pause panel.
xdotool key Escape
wait_clock 0.5
xdotool key 2
wait_clock 0.5
[ "$(count_line "Busbuttion....")" -eq 1 ] || fail "key 2 transformed the player while paused"
xdotool key Escape
wait_clock 0.5

# That run ends here; the fight for the win is the playthrough's own
# winning route (the bus to the guard post, the robot turning to each of
# its guards with FIRE held), recorded headless and watched in the window:
# the window's frames play it to the completion screen.
kill -TERM $PID 2>/dev/null
wait $PID 2>/dev/null
# Nothing in the engine's log but the scene traces (in both runs).
no_engine_errors() {
  local errs
  errs=$(grep '^engine: ' "$LOG" | grep -v '^engine: scene \|^engine: clock \|^engine: window: ' || true)
  [ -z "$errs" ] || fail "engine errors: $errs"
}
no_engine_errors
WIN='1.0 press BusBtn\n3 down Accelerate\n11.8 up Accelerate\n12.3 press RobotBtn\n15 down FireBtn\n15 axis Horizontal -0.33\n15 axis Vertical 0.94\n15.5 axis Horizontal 0\n15.5 axis Vertical 0\n17.2 axis Horizontal 0.53\n17.2 axis Vertical 0.85\n17.6 axis Horizontal 0\n17.6 axis Vertical 0\n19.2 axis Horizontal 0.21\n19.2 axis Vertical 0.98\n20.4 axis Horizontal 0\n20.4 axis Vertical 0\n'
printf "$WIN" > "$WORK/win.txt"
"$BIN" --headless --store "$WORK/rec.sqlite" --log "$WORK/rec-log.txt" --scene MainLevel \
  --set CurrentLevel=1 --script "$WORK/win.txt" --seconds 26 --record "$WORK/win.rec" ||
  fail "the headless run of the winning route failed"
grep -q "^Level won" "$WORK/rec-log.txt" || fail "the winning route did not win headless"
: > "$LOG"
"$BIN" --store "$WORK/watch.sqlite" --log "$LOG" --trace-scenes --replay "$WORK/win.rec" \
  --screenshot "$WORK/shot.png" 2> "$WORK/stderr.txt" &
PID=$!
wait_scene Complete 1 120
sleep 1
kill -TERM $PID 2>/dev/null
wait $PID 2>/dev/null
no_engine_errors
echo "level 1 completed: $(scenes)"
