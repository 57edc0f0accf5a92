#!/usr/bin/env bash
# Keys held on the level's on-screen buttons, in a real window (Xvfb,
# xdotool): F held into a transformation and let go while the fire button
# is hidden stops the guns, so no bullet is left when the run ends.
# Usage: held_keys.sh <torvane binary> <source dir>
set -u
BIN=$1
SRC=$2
. "$(dirname "$0")/xvfb.bash"
xvfb_reexec "$0" "$BIN" "$SRC" "${3:-}"

. "$(dirname "$0")/helpers.bash"
touch "$WORK/started"
# Level 10: the convoy ahead does not make its target, so the level goes on.
printf '14 quit\n' > "$WORK/script.txt"
"$BIN" --scene MainLevel --set CurrentLevel=10 --set Loaded=3 --store "$WORK/store.sqlite" \
  --log "$LOG" --script "$WORK/script.txt" --dump-scene "$WORK/scene.json" \
  2> "$WORK/stderr.txt" &
PID=$!
trap 'kill -9 $PID 2>/dev/null' EXIT
wait_window
xdotool windowfocus --sync "$W"
sleep 1.5

xdotool keydown f
sleep 0.4
xdotool key 3            # the fire button's panel goes while the flight form unfolds
wait_line "called here"
sleep 0.2
xdotool keyup f
sleep 4                  # longer than a bullet lives
wait $PID 2>/dev/null    # the script ends the run at 14 s
[ -f "$WORK/scene.json" ] || fail "no scene dump"
python3 - "$WORK/scene.json" <<'PY' || fail "bullets still flying after F was let go"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["scene"] == "MainLevel", d["scene"]
left = sum(1 for o in d["objects"] if o["name"] == "PlayerBullet")
assert left == 0, left
PY
echo "held keys let go"
