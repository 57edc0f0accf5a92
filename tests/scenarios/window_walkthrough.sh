#!/usr/bin/env bash
# The game in a real window under Xvfb, driven by real pointer clicks and
# key presses (xdotool): the menu, the fifty-level screen, level 1, the bus,
# the flying craft and the robot again (keys 2, 3, 1), pause and home.
# Screenshots of the menu, the level selection and the level in each form
# must not be blank and must differ from one another.
# Needs Xvfb and xdotool; without them it says so and passes.
source "$(dirname "$0")/lib/common.sh" "$@"
for tool in Xvfb xdotool; do
  command -v $tool > /dev/null || { echo "SKIP: $tool not installed"; echo "0 passed, 0 failed"; exit 0; }
done
PIXELS="$SRC/tests/window/pixels.py"
# As in the window tests: no leak check for the window, whose GL driver is
# loaded and unloaded by SDL and leaves allocations in code that is gone by
# the time leaks are reported. Memory errors and undefined behaviour still
# stop the run; the headless scenarios check the game itself for leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Canvas pixels (origin bottom-left) to screen pixels (origin top-left) of
# the 1280 x 720 window that Xvfb shows at 0,0.
cat > "$WORK/drive.sh" <<'EOF2'
set -u
BIN=$1; WORK=$2; shift 2
# Its own runtime folder, and a display that answers before the game starts.
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
for t in $(seq 1 150); do
  xdotool getdisplaygeometry > /dev/null 2>&1 && break
  sleep 0.1
done
xdotool getdisplaygeometry > /dev/null 2>&1 || { echo "display $DISPLAY did not answer within 15 s"; exit 3; }
tap() { xdotool mousemove "$1" $((720 - $2)) click 1; }
"$BIN" --store "$WORK/prefs.sqlite" --log "$WORK/log.txt" --trace-scenes --trace-clock "$@" \
  > "$WORK/out.txt" &
PID=$!
WID=$(xdotool search --sync --name Torvane | head -1)
xdotool windowfocus "$WID" 2> /dev/null || true
# "0 scene NAME [COUNT]" waits (up to a minute) until NAME has loaded, so the steps
# after it keep their timing however slowly a loaded machine starts a scene.
loaded() { grep -c "^engine: scene $1 " "$WORK/log.txt" 2> /dev/null || true; }
# Each step's wait is in the game's own time (its clock lines), not the
# wall's (tests/window/clock.bash).
LOG=$WORK/log.txt
. "$WORK/clock.bash"
while read -r wait action a b; do
  clock_wait "$wait" || break
  case $action in
    tap) tap "$a" "$b" ;;
    key) xdotool key "$a" ;;
    end) kill -TERM $PID ;;  # as a window closed: the game ends its run normally
    scene)
      for t in $(seq 1 600); do
        [ "$(loaded "$a")" -ge "${b:-1}" ] && break
        kill -0 $PID 2> /dev/null || break
        sleep 0.1
      done ;;
  esac
done < "$WORK/steps.txt"
wait $PID
EOF2
cp "$SRC/tests/window/clock.bash" "$WORK/clock.bash"
drive() {  # STEPS-TEXT ARGS...: run the window with these timed steps
  printf '%b' "$1" > "$WORK/steps.txt"; shift
  rm -f "$STORE"
  local attempt status
  for attempt in 1 2 3; do
    # An Xvfb of its own, on a display number it picks itself (-displayfd),
    # so a parallel test never shares it or takes it away.
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$WORK/display" 2> /dev/null &
    local xvfb=$! t
    for t in $(seq 1 300); do
      [ -s "$WORK/display" ] && break
      kill -0 $xvfb 2> /dev/null || break
      sleep 0.1
    done
    if [ -s "$WORK/display" ]; then
      DISPLAY=":$(head -n 1 "$WORK/display")" timeout 300 bash "$WORK/drive.sh" "$BIN" "$WORK" "$@"
      status=$?
    else
      status=3
    fi
    kill $xvfb 2> /dev/null
    wait $xvfb 2> /dev/null
    [ $status -eq 3 ] || break  # 3: the display never answered
    echo "window run: no answering display on attempt $attempt; trying again"
  done
  [ $status -eq 0 ] || fail "the window run failed (status $status)"
}

# The walkthrough: "ALL 50 LEVELS", level 1, bus, craft, robot, pause, home.
# It is recorded, and the recording replayed headless must reach the same
# log (but for the window's own lines), store and scene, positions and all.
drive '0 scene Menu\n5.5 tap 640 75\n0 scene LevelSelection\n2 tap 340 420\n0 scene MainLevel 2\n3 key 2\n3.5 key 3\n3.5 key 1\n3 tap 1235 690\n1.5 tap 640 302\n0 scene Menu 2\n3 end\n' \
  --seconds 120 --screenshot "$WORK/menu_after.png" --record "$WORK/window.rec" \
  --dump-store --dump-scene "$WORK/window-scene.json"
expect_scenes "Boot Menu Loading LevelSelection Loading MainLevel MainLevel Menu"
for line in "Busbuttion...." "called here" " Bus outcalled here" "current level... %d1"; do
  expect_log "$line"
done
grep -q "^engine: scene Menu" "$LOG" || fail "no menu"
errs=$(grep '^engine: ' "$LOG" | grep -v '^engine: scene \|^engine: clock \|^engine: window: ' || true)
[ -z "$errs" ] || fail "engine errors: $errs"
grep -q '^f \|^m d ' "$WORK/window.rec" || fail "the recording holds no taps"
grep -q '^k 2 1$' "$WORK/window.rec" || fail "the recording holds no key 2"
"$BIN" --headless --log "$WORK/replay-log.txt" --trace-scenes --trace-clock --dump-store \
  --dump-scene "$WORK/replay-scene.json" --replay "$WORK/window.rec" > "$WORK/replay-keys.txt" ||
  fail "the replay of the window run exited with status $?"
grep -v '^engine: window: ' "$LOG" > "$WORK/window-log.txt"
diff -u "$WORK/window-log.txt" "$WORK/replay-log.txt" || fail "the replay's log differs"
diff -u "$WORK/out.txt" "$WORK/replay-keys.txt" || fail "the replay's store differs"
# The window's dump also says what the renderer drew ("render"), which a
# headless replay has not; the rest must be the same.
python3 -c 'import json, sys; s = json.load(open(sys.argv[1])); s.pop("render", None); print(json.dumps(s, indent=2))' \
  "$WORK/window-scene.json" > "$WORK/window-scene-plain.json"
python3 -c 'import json, sys; print(json.dumps(json.load(open(sys.argv[1])), indent=2))' \
  "$WORK/replay-scene.json" > "$WORK/replay-scene-plain.json"
cmp "$WORK/window-scene-plain.json" "$WORK/replay-scene-plain.json" || fail "the replay's scene differs"

# Screenshots of distinct screens.
shot() {  # NAME STEPS ARGS...
  local name=$1 steps=$2; shift 2
  drive "$steps" --screenshot "$WORK/$name.png" "$@"
  printf 'size 1280 720\ncolours 0 0 1280 720 40\n' > "$WORK/checks.txt"
  python3 "$PIXELS" "$WORK/$name.png" "$WORK/checks.txt" || fail "$name screenshot looks blank"
}
shot menu '' --scene Menu --seconds 3
shot selection '' --scene LevelSelection --seconds 3
shot robot '' --scene MainLevel --set Loaded=3 --seconds 4
shot bus '0 scene MainLevel\n1.5 key 2\n' --scene MainLevel --set Loaded=3 --seconds 6
shot craft '0 scene MainLevel\n1.5 key 3\n' --scene MainLevel --set Loaded=3 --seconds 6
python3 - "$WORK" "$SRC/tests/window" <<'PY' || fail "two different screens look alike"
import itertools, sys
sys.path.insert(0, sys.argv[2])
from pixels import Image
names = ["menu", "selection", "robot", "bus", "craft"]
shots = {n: Image(f"{sys.argv[1]}/{n}.png") for n in names}
def differing(a, b):  # share of sampled pixels that differ clearly
    n = d = 0
    for y in range(0, 720, 8):
        for x in range(0, 1280, 8):
            n += 1
            d += max(abs(p - q) for p, q in zip(a.at(x, y), b.at(x, y))) > 40
    return d / n
for a, b in itertools.combinations(names, 2):
    share = differing(shots[a], shots[b])
    assert share > 0.02, f"{a} and {b} differ in only {share:.1%} of the screen"
PY
echo "1 passed, 0 failed"
