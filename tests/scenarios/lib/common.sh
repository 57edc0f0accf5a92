# Helpers for the scripted playthroughs: each test sources this with the
# torvane binary and the source dir as $1 and $2, and plays the real game
# content headless with a store of its own.
set -u
BIN=$1
SRC=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export TORVANE_CONTENT="$SRC/content"
unset SDL_VIDEODRIVER
STORE="$WORK/prefs.sqlite"
LOG="$WORK/log.txt"
SCENE="$WORK/scene.json"
KEYS="$WORK/keys.txt"

fail() {
  echo "FAIL: $*"
  echo "--- log (last 40 lines)"; tail -40 "$LOG" 2>/dev/null
  echo "--- store"; cat "$KEYS" 2>/dev/null
  exit 1
}

# play SCRIPT ARGS...: a headless run with the script, traced scene loads,
# the log, the store and the scene dumped. The store file is kept between
# plays of one test unless `fresh` is called.
# Every play is recorded and replayed on the same build (the same log,
# store and scene dump, byte for byte). With TORVANE_TWIN naming a second
# build of the game (the desktop one beside the node build), that build
# replays the recording instead, and must write the same log (scene traces
# included) and store dump, and the same scene dump but for positions.
play() {
  local script=$1; shift
  printf '%b' "$script" > "$WORK/script.txt"
  "$BIN" --headless --store "$STORE" --log "$LOG" --trace-scenes --script "$WORK/script.txt" \
    --dump-store --dump-scene "$SCENE" --record "$WORK/play.rec" "$@" > "$KEYS" ||
    fail "run exited with status $?"
  local what
  if [ -z "${TORVANE_TWIN:-}" ]; then
    # Every play is replayed from its recording on the same build, to the
    # same log, store and scene, byte for byte (positions included).
    "$BIN" --headless --log "$WORK/replay-log.txt" --trace-scenes --dump-store \
      --dump-scene "$WORK/replay-scene.json" --replay "$WORK/play.rec" > "$WORK/replay-keys.txt" ||
      fail "the replay of the run exited with status $?"
    for what in "log.txt:replay-log.txt" "keys.txt:replay-keys.txt" "scene.json:replay-scene.json"; do
      diff -u "$WORK/${what%%:*}" "$WORK/${what##*:}" > "$WORK/replay.diff" ||
        fail "the replay differs in ${what%%:*}: $(head -20 "$WORK/replay.diff")"
    done
  else
    # The other build replays this build's recording: a play recorded in
    # one build plays back the same in the other.
    "$TORVANE_TWIN" --headless --log "$WORK/twin-log.txt" --trace-scenes \
      --replay "$WORK/play.rec" --dump-store --dump-scene "$WORK/twin-scene.json" \
      > "$WORK/twin-keys.txt" || fail "the twin build's replay exited with status $?"
    for what in "log.txt:twin-log.txt" "keys.txt:twin-keys.txt"; do
      diff -u "$WORK/${what%%:*}" "$WORK/${what##*:}" > "$WORK/twin.diff" ||
        fail "the twin build differs in ${what%%:*}: $(head -20 "$WORK/twin.diff")"
    done
    # Each build has its own maths library (sines, arc tangents), so bodies
    # that collide drift apart by millimetres and bounce apart after that:
    # the same objects, flags, texts and values, transforms left out. What
    # the HUD reads off those bodies (the health that enemy bullets took,
    # the red edges of the hits, the distance to the next task and the pips)
    # and the hits and near shots heard may then differ by a bullet or a unit: those are
    # compared as objects, not by value.
    python3 - "$SCENE" "$WORK/twin-scene.json" <<'PY' || fail "the twin build's scene dump differs"
import json, sys
READOUTS = {"/HUD/HealthBar", "/HUD/HealthValue", "/HUD/LowHealth", "/HUD/TaskArrow",
            "/HUD/TaskMarker", "/HUD/TaskDistance"} | {"/HUD/Edge" + e for e in
            ("Top", "Bottom", "Left", "Right")} | {"/HUD/EnemyPip%d" % i for i in range(1, 5)}
HEARD = {"hit", "lowhealth", "enemygun"}  # heard by distance to the player
def same(a, b, where):
    if isinstance(a, dict) and isinstance(b, dict):
        p = a.get("path", "")
        if any(p == r or p.startswith(r + "/") for r in READOUTS):
            if p != b.get("path"):
                sys.exit(f"{where}: {p!r} against {b.get('path')!r}")
            return
        if where.endswith(".soundsPlayed"):
            a = {k: v for k, v in a.items() if k not in HEARD}
            b = {k: v for k, v in b.items() if k not in HEARD}
    if isinstance(a, bool) or isinstance(b, bool) or not isinstance(a, (int, float)):
        if type(a) != type(b):
            sys.exit(f"{where}: {a!r} against {b!r}")
        if isinstance(a, dict):
            if a.keys() != b.keys():
                sys.exit(f"{where}: keys {sorted(a)} against {sorted(b)}")
            for k in a:
                if k not in ("position", "rotation", "localPosition", "localScale"):
                    same(a[k], b[k], f"{where}.{k}")
        elif isinstance(a, list):
            if len(a) != len(b):
                sys.exit(f"{where}: {len(a)} items against {len(b)}")
            for i, (x, y) in enumerate(zip(a, b)):
                same(x, y, f"{where}[{i}]")
        elif a != b:
            sys.exit(f"{where}: {a!r} against {b!r}")
    elif not isinstance(b, (int, float)) or isinstance(b, bool):
        sys.exit(f"{where}: {a!r} against {b!r}")
    elif abs(a - b) > 1e-4 * max(1, abs(a)):
        sys.exit(f"{where}: {a!r} against {b!r}")
same(json.load(open(sys.argv[1])), json.load(open(sys.argv[2])), "scene")
PY
  fi
}
fresh() { rm -f "$STORE" "$WORK/twin-store"; }

# The scene names in load order, one line.
scenes() { sed -n 's/^engine: scene \([^ ]*\) t=.*/\1/p' "$LOG" | tr '\n' ' ' | sed 's/ $//'; }
expect_scenes() { [ "$(scenes)" = "$1" ] || fail "scenes were '$(scenes)', expected '$1'"; }
# Engine error lines other than the scene traces.
expect_no_engine_errors() {
  local errs
  errs=$(grep '^engine: ' "$LOG" | grep -v '^engine: scene ' || true)
  [ -z "$errs" ] || fail "engine errors: $errs"
}
expect_log() { grep -qxF -- "$1" "$LOG" || fail "log lacks the line '$1'"; }
expect_no_log() { ! grep -qxF -- "$1" "$LOG" || fail "log has the line '$1'"; }
log_count() { grep -cxF -- "$1" "$LOG" || true; }
expect_key() { grep -qxF -- "$1=$2" "$KEYS" || fail "store: expected $1=$2, have $(grep "^$1=" "$KEYS" || echo none)"; }
expect_no_key() { ! grep -q "^$1=" "$KEYS" || fail "store: $1 should be absent"; }
# The game time at which scene NAME loaded for the Nth time (default 1st).
scene_time() {
  sed -n "s/^engine: scene $1 t=\\(.*\\)/\\1/p" "$LOG" | sed -n "${2:-1}p"
}
# Python checks over the scene dump: `dump 'expr'` with `o(path)` giving an
# object's record; exits non-zero with the message of a failed assert.
dump() {
  python3 - "$SCENE" "$1" <<'PY' || fail "scene dump check failed: $1"
import json, sys, math
d = json.load(open(sys.argv[1]))
by = {o["path"]: o for o in d["objects"]}
def o(p):
    assert p in by, "no object " + p
    return by[p]
def near(a, b, tol=0.05):
    return all(abs(x - y) <= tol for x, y in zip(a, b))
def yaw_near(a, b, tol=0.5):
    return abs((a - b + 180) % 360 - 180) <= tol
exec(sys.argv[2])
PY
}
