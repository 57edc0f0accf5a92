#!/usr/bin/env bash
# What the renderer draws, from screenshots taken with SDL's off-screen
# video driver (no X server needed): the UI test scene at the native
# 1280 x 720 (shapes, fill amounts, sliders, opacity, text, the 18 px
# floor), the model test scene (left and right as the camera sees them,
# every primitive in its colour, fog toward the horizon, glowing effects),
# and every scene, the game's and the test scenes, drawing without an error
# at each graphics quality.
# Usage: render.sh <torvane binary> <source dir>
set -u
BIN=$1
SRC=$2
. "$(dirname "$0")/helpers.bash"
trap cleanup_work EXIT
export SDL_VIDEODRIVER=offscreen

shot() {  # shot SCENE SECONDS PNG [ARGS...]
  local scene=$1 secs=$2 png=$3; shift 3
  "$BIN" --scene "$scene" --seconds "$secs" --store "$WORK/store.sqlite" --log "$LOG" \
    --screenshot "$png" "$@" 2> "$WORK/stderr.txt"
  local status=$?
  [ $status -eq 0 ] || fail "$scene: exit status $status: $(cat "$WORK/stderr.txt")"
  [ -s "$png" ] || fail "$scene: no screenshot"
}

shot UiTest 0.5 "$WORK/ui.png"
cat > "$WORK/ui.txt" <<'CHECKS'
size 1280 720
canvas 1280 720
near 200 540 230 38 38        # RedPanel: a plain rectangle ...
near 52 472 230 38 38         # ... filled to its corners
near 200 540 230 38 38
near 540 540 38 191 77        # GreenRound ...
near 412 612 20 26 41 10      # ... with its corners rounded off (background shows)
near 800 540 51 89 242        # BlueDot: a disc ...
near 735 605 20 26 41 10      # ... not a square
near 960 560 255 204 0        # HealthFill at 0.5: yellow on the left half ...
near 1180 560 51 51 51        # ... the back on the right half
near 900 400 242 153 26       # the volume slider at 1: filled in its colour
near 1170 400 255 255 255 8   # its handle at the right end
near 585 200 128 128 128 12   # the lock at opacity 0.5 over the white card
near 650 400 70 70 77 12      # the disabled button, dimmed
bright 540 660 740 700 240    # the title's white text
bright 460 625 820 647 190    # text asked for at 10 px is drawn (at 18 px)
colours 460 625 820 647 12
near 640 720 20 26 41 6       # the background between elements
CHECKS
pixels "$WORK/ui.png" "$WORK/ui.txt" || fail "UiTest pixels"

# The small text really is drawn at 18 px: its ink is at least 13 px tall.
python3 - "$HERE" "$WORK/ui.png" <<'PY' || fail "the 18 px floor for small text"
import sys
sys.path.insert(0, sys.argv[1])
from pixels import Image
img = Image(sys.argv[2])
rows = [y for y in range(60, 110) if any(min(img.at(x, y)) > 150 for x in range(460, 820))]
assert rows and rows[-1] - rows[0] + 1 >= 13, "ink rows %s" % rows
PY

# A window run's --seconds is the game's time, not a count of frames: at
# --fps 1000, which no frame drawn here keeps up with, 0.5 s still ends
# within a frame (at most a tenth of a second) of 0.5 s of play.
shot UiTest 0.5 "$WORK/ui-fast.png" --fps 1000 --dump-scene "$WORK/ui-fast.json"
python3 -c 'import json, sys; t = json.load(open(sys.argv[1]))["time"]; assert 0.5 <= t < 0.6, "ran to %s s" % t' \
  "$WORK/ui-fast.json" || fail "--seconds 0.5 in the window at --fps 1000"

shot ModelTest 1.0 "$WORK/models.png"
# The camera at (0, 2, -10) looks along +z with a vertical field of view of
# 60 degrees: a point (x, y, z) lands at window pixel
#   (640 + 640 x / (k (z + 10) 16/9), 360 - 360 (y - 2) / (k (z + 10))), k = tan 30.
cat > "$WORK/models.txt" <<'CHECKS'
size 1280 720
near 952 360 255 0 0 4        # the red marker at x = +5: right half
near 328 360 0 0 255 4        # the blue marker at x = -5: left half
tint 450 400 230 191 51 10    # box (yellow)
tint 563 418 51 128 242 10    # sphere (blue)
tint 640 418 217 77 217 10    # cylinder (magenta)
tint 717 380 242 128 38 10    # capsule (orange)
tint 820 378 242 217 26 12    # torus (yellow), on its ring
far 640 300 26 26 26 60       # the dark tower 100 units away is mostly fog
bright 630 225 650 245 240    # the glow: an additive flash, near white
tint 640 700 89 140 77 8      # the green ground in front
CHECKS
pixels "$WORK/models.png" "$WORK/models.txt" || fail "ModelTest pixels"

# Every scene draws at every graphics quality, the game's and the test
# scenes: the program runs it in a window at the level asked for without an
# error of its own and the picture is not blank.
for q in 1:low 2:medium 3:high; do
  for f in "$TORVANE_CONTENT"/scenes/*.json; do
    name=$(basename "$f" .json)
    shot "$name" 0.3 "$WORK/scene.png" --set "GraphicsQuality=${q%%:*}"
    grep -q "^engine: window:.*\(refused\|cannot\|error\|does not\)" "$LOG" && fail "$name at ${q#*:}: $(grep '^engine: window:' "$LOG")"
    # Scenes with a camera that applies the setting say the level they draw at.
    if grep -q '"GraphicsQuality"' "$f"; then
      grep -qx "engine: window: graphics quality ${q#*:}, asked" "$LOG" || fail "$name: not drawn at ${q#*:}: $(grep 'graphics quality' "$LOG")"
    fi
    printf 'colours 0 0 1280 720 2\n' > "$WORK/any.txt"
    pixels "$WORK/scene.png" "$WORK/any.txt" || fail "$name draws a blank picture at ${q#*:}"
  done
done
echo "PASS"
