#!/usr/bin/env bash
# The headless runner's command line: options, exit statuses, dumps,
# traces, scripts, and the store surviving a restart.
# Usage: runner.sh <torvane binary> <source dir>
set -u
BIN=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$WORK/content/scenes"
cat > "$WORK/content/scenes/Boot.json" <<'JSON'
{"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
  {"name": "Volume", "position": [640, 100, 0], "components": [
    {"type": "Image", "size": [400, 40], "fillAmount": 0.5},
    {"type": "Slider", "value": 0.25}]},
  {"name": "Label", "components": [{"type": "Text", "text": "hello"}]}]}]}
JSON
cat > "$WORK/content/scenes/Broken.json" <<'JSON'
{"objects": [{"name": "A", "components": [{"type": "Image", "colour": [1, 0, 0]}]}]}
JSON
export TORVANE_CONTENT="$WORK/content"
STORE="$WORK/prefs.sqlite"
run() { "$BIN" --headless --store "$STORE" "$@"; }

# The first scene is the content's to name: without game.json nothing runs.
run --frames 1 2> "$WORK/err.txt" > /dev/null; [ $? -eq 2 ] || fail "no first scene should exit 2"
grep -q "game.json names no firstScene" "$WORK/err.txt" || fail "no first scene message: $(cat "$WORK/err.txt")"
echo '{"firstScene": "Boot"}' > "$WORK/content/game.json"

# Help lists every option.
"$BIN" --help > "$WORK/help.txt" || fail "--help exit status"
for opt in --headless --fps --seconds --frames --store --scene --set --log --trace-scenes \
    --trace-clock --until-scene --dump-store --dump-scene --script --screenshot; do
  grep -q -- "$opt" "$WORK/help.txt" || fail "--help does not list $opt"
done

# Bad arguments, bad values, bad scripts, bad content: status 2, nothing run.
run --frames abc > /dev/null 2>&1; [ $? -eq 2 ] || fail "bad --frames should exit 2"
run --no-such-option > /dev/null 2>&1; [ $? -eq 2 ] || fail "unknown option should exit 2"
run --set Level=seven --frames 1 2> "$WORK/err.txt" > /dev/null; [ $? -eq 2 ] || fail "bad --set should exit 2"
grep -q "Level" "$WORK/err.txt" || fail "bad --set message names the key"
printf '0.5 press Volume\n1.0 wiggle Volume\n' > "$WORK/bad.script"
run --script "$WORK/bad.script" --frames 1 2> "$WORK/err.txt" > /dev/null; [ $? -eq 2 ] || fail "bad script should exit 2"
grep -q "line 2" "$WORK/err.txt" || fail "bad script message names the line: $(cat "$WORK/err.txt")"
run --scene Broken --frames 1 2> "$WORK/err.txt" > /dev/null; [ $? -eq 2 ] || fail "broken scene should exit 2"
grep -q 'Broken.json: /A: Image has no field "colour"' "$WORK/err.txt" || fail "broken scene message: $(cat "$WORK/err.txt")"
# Every scene is checked at start, not only the first: a broken scene the
# run would reach later stops it before the first frame, and writes nothing.
run --frames 1 --set Early=1 2> "$WORK/err.txt" > /dev/null; [ $? -eq 2 ] || fail "a broken later scene should exit 2"
grep -q 'Broken.json: /A: Image has no field "colour"' "$WORK/err.txt" || fail "broken later scene message: $(cat "$WORK/err.txt")"
[ ! -e "$STORE" ] || fail "a run refused for its content opened the store"
rm "$WORK/content/scenes/Broken.json"

# --set, --dump-store (sorted, texts quoted), and the store surviving a restart.
run --frames 1 --set Zeta=3 --set Alpha='"On"' --set Mid=-7 > /dev/null || fail "set run"
run --frames 1 --dump-store > "$WORK/store.txt" || fail "dump run"
printf 'Alpha="On"\nMid=-7\nZeta=3\n' | diff - "$WORK/store.txt" || fail "--dump-store output"

# --trace-scenes, --log, --seconds counted in frames of unscaled time.
run --seconds 0.5 --trace-scenes --log "$WORK/log.txt" --dump-scene "$WORK/scene.json" > /dev/null || fail "trace run"
grep -qx "engine: scene Boot t=0.000" "$WORK/log.txt" || fail "trace line: $(cat "$WORK/log.txt")"
python3 - "$WORK/scene.json" <<'PY' || fail "--dump-scene content"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["scene"] == "Boot", d["scene"]
assert abs(d["time"] - 0.5) < 1e-6, d["time"]
assert d["timeScale"] == 1 and d["volume"] == 1
objs = {o["path"]: o for o in d["objects"]}
v = objs["/Canvas/Volume"]
assert v["sliderValue"] == 0.25 and v["fillAmount"] == 0.5 and v["opacity"] == 1
assert v["components"] == ["Image", "Slider"]
assert v["position"] == [640, 100, 0] and v["activeInHierarchy"] is True
assert objs["/Canvas/Label"]["text"] == "hello"
PY

# --trace-clock: a line at the first frame and at each tenth of a second of
# unscaled time after it (at 20 frames a second, every other frame).
run --fps 20 --seconds 0.35 --trace-clock --log "$WORK/clock.txt" > /dev/null || fail "clock run"
printf 'engine: clock t=0.050\nengine: clock t=0.100\nengine: clock t=0.200\nengine: clock t=0.300\n' |
  diff - "$WORK/clock.txt" || fail "--trace-clock lines"

# --until-scene stops after the frame the scene loaded in; a script's quit stops too.
run --until-scene Boot --dump-scene "$WORK/u.json" > /dev/null || fail "until-scene run"
python3 -c "import json,sys; d=json.load(open(sys.argv[1])); assert d['time'] == 0, d['time']" "$WORK/u.json" || fail "--until-scene stopped late"
printf '0.1 quit\n' > "$WORK/quit.script"
run --script "$WORK/quit.script" --dump-scene "$WORK/q.json" > /dev/null || fail "quit run"
python3 -c "import json,sys; d=json.load(open(sys.argv[1])); assert d['time'] < 0.11, d['time']" "$WORK/q.json" || fail "script quit stopped late"

# A script action on a missing element writes an engine line and the run goes on.
printf '0.1 press Nobody\n' > "$WORK/miss.script"
run --script "$WORK/miss.script" --seconds 0.2 --log "$WORK/miss.txt" > /dev/null || fail "missing element run"
grep -q "engine: script line 1: no active element 'Nobody'" "$WORK/miss.txt" || fail "missing element line"

# A damaged store file is moved aside and the game starts fresh.
echo "not a database at all" > "$WORK/damaged.sqlite"
"$BIN" --headless --store "$WORK/damaged.sqlite" --frames 1 --log "$WORK/dmg.txt" --dump-store > "$WORK/dmgstore.txt" || fail "damaged store run"
ls "$WORK"/damaged.sqlite.damaged-* > /dev/null 2>&1 || fail "damaged store not moved aside"
grep -q "not a database at all" "$WORK"/damaged.sqlite.damaged-* || fail "damaged file changed"
[ ! -s "$WORK/dmgstore.txt" ] || fail "fresh store not empty"
# Past a file size limit the store's writes fail and the game goes on: no
# signal ends it.
(ulimit -f 4; "$BIN" --headless --store "$WORK/small/prefs.sqlite" --frames 1 --set Big='"'"$(head -c 6000 /dev/zero | tr '\0' x)"'"' \
  --log "$WORK/small.txt" > /dev/null 2>&1); rc=$?
[ $rc -eq 0 ] || fail "a file size limit ended the game with status $rc"
grep -q "store file $WORK/small/prefs.sqlite" "$WORK/small.txt" || fail "no line for the write past the limit: $(cat "$WORK/small.txt")"

# With --log, the store's last words at exit (changes a lock kept from being
# saved) still reach the log file.
python3 - "$WORK/held.sqlite" <<'PY' &
import sqlite3, sys, time
c = sqlite3.connect(sys.argv[1], isolation_level=None)
c.execute("PRAGMA journal_mode=WAL")
c.execute("BEGIN EXCLUSIVE")
open(sys.argv[1] + ".held", "w").close()
time.sleep(8)
PY
holder=$!
for _ in $(seq 100); do [ -e "$WORK/held.sqlite.held" ] && break; sleep 0.1; done
"$BIN" --headless --store "$WORK/held.sqlite" --frames 1 --set Kept=1 --log "$WORK/held.txt" > /dev/null 2>&1
kill $holder 2> /dev/null; wait $holder 2> /dev/null
grep -q "change(s) of this run were not saved" "$WORK/held.txt" || fail "the store's last line missed the log file: $(cat "$WORK/held.txt")"
echo "runner: ok"
