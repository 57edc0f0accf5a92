#!/usr/bin/env bash
# The sun's shadow map in play, from what the renderer reports in the scene
# dump (not from pixels): at each graphics quality its size (none at low),
# and at medium and high a shadowed square that holds the player, on foot
# at the start and again after the bus has driven up the road, moving with
# them.
# Usage: shadow.sh <torvane binary> <source dir>
set -u
BIN=$1
SRC=$2
. "$(dirname "$0")/helpers.bash"
trap cleanup_work EXIT
export SDL_VIDEODRIVER=offscreen

play() {  # play QUALITY SECONDS SCRIPT DUMP
  printf '%b' "$3" > "$WORK/script.txt"
  rm -f "$WORK/store.sqlite"
  "$BIN" --scene MainLevel --set Loaded=3 --set CurrentLevel=1 --set "GraphicsQuality=$1" \
    --seconds "$2" --script "$WORK/script.txt" --store "$WORK/store.sqlite" --log "$LOG" \
    --dump-scene "$4" 2> "$WORK/stderr.txt" || fail "quality $1: $(cat "$WORK/stderr.txt")"
}

for q in 1:0 2:1024 3:2048; do
  level=${q%%:*} size=${q#*:}
  play "$level" 1.5 '' "$WORK/start.json"
  play "$level" 7.0 '1.0 press BusBtn\n3.0 down Accelerate\n6.5 up Accelerate\n' "$WORK/drive.json"
  python3 - "$level" "$size" "$WORK/start.json" "$WORK/drive.json" <<'PY' || fail "the shadow at quality $level"
import json, math, sys
level, size = int(sys.argv[1]), int(sys.argv[2])
centres, players = [], []
for path in sys.argv[3:]:
    scene = json.load(open(path))
    r = scene.get("render")
    assert r, "%s: no render state in the dump" % path
    assert r["quality"] == level, "%s: drawn at quality %s" % (path, r["quality"])
    assert r["shadowSize"] == size, "%s: shadow map %s, not %s" % (path, r["shadowSize"], size)
    player = next(o for o in scene["objects"]
                  if o.get("tag") in ("Player", "PlayerRobot") and o["activeInHierarchy"])
    players.append(player["position"])
    if size:
        c, half = r["shadowCentre"], r["shadowHalfExtent"]
        assert half >= 60, "half extent %s" % half
        d = math.hypot(c[0] - player["position"][0], c[2] - player["position"][2])
        assert d < half * 0.5, "%s: the shadow's middle %s is %.1f from the player %s" % (
            path, c, d, player["position"])
        centres.append(c)
moved = math.hypot(players[1][0] - players[0][0], players[1][2] - players[0][2])
assert moved > 20, "the player moved only %.1f" % moved
if size:
    followed = math.hypot(centres[1][0] - centres[0][0], centres[1][2] - centres[0][2])
    assert followed > moved * 0.5, "the shadow moved %.1f for the player's %.1f" % (followed, moved)
PY
done
echo "PASS"
