#!/usr/bin/env bash
# Every option's range: a value outside it is refused with status 2 and a
# message naming the option, before the store is touched; values at the ends
# of the ranges run and finish.
# Usage: options.sh <torvane binary> <source dir>
set -u
BIN=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$WORK/content/scenes" "$WORK/a-folder"
echo '{"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}]}]}' > "$WORK/content/scenes/Boot.json"
echo '{"firstScene": "Boot"}' > "$WORK/content/game.json"
export TORVANE_CONTENT="$WORK/content"
STORE="$WORK/prefs.sqlite"
printf 'nan press Play\n' > "$WORK/nan.script"
head -c 1100000 /dev/zero | tr '\0' '#' > "$WORK/big.script"

# Each row: the words the message must hold | the arguments.
while IFS='|' read -r expected args; do
  [ -z "$expected" ] && continue
  rm -f "$STORE"
  eval "set -- $args"
  timeout 20 "$BIN" --headless --store "$STORE" --set Touched=1 "$@" > /dev/null 2> "$WORK/err.txt"
  rc=$?
  [ $rc -eq 2 ] || fail "$args: exit status $rc, not 2"
  grep -q -- "$expected" "$WORK/err.txt" || fail "$args: message $(cat "$WORK/err.txt")"
  [ ! -e "$STORE" ] || fail "$args: the store was opened for a refused run"
done <<'ROWS'
--fps|--fps nan --frames 1
--fps|--fps inf --frames 1
--fps|--fps 1e-9 --frames 30
--fps|--fps 0 --frames 1
--fps|--fps 1001 --frames 1
--fps|--fps 60x --frames 1
--seconds|--seconds 1e300
--seconds|--seconds inf
--seconds|--seconds -1
--frames|--frames -5
--frames|--frames 9223372036854775808
--frames|--frames 1.5
--frames|--frames 1000000001
blank or control|--set ' K =1' --frames 1
blank or control|--set 'K'$'\t''=1' --frames 1
32-bit|--set K=2147483648 --frames 1
is a folder, not a file|--script "$WORK/a-folder" --frames 1
line 1|--script "$WORK/nan.script" --frames 1
larger than 1 MiB|--script /dev/zero --frames 1
larger than 1 MiB|--script "$WORK/big.script" --frames 1
unknown scene 'Nowhere'|--scene Nowhere --frames 1
is a folder|--dump-scene "$WORK/a-folder" --frames 1
--seconds|--seconds ''
--frames|--frames ''
--fps|--fps '' --frames 1
ROWS

# The ends of every range run and stop.
for args in "--fps 1 --frames 2" "--fps 1000 --seconds 0.01" "--frames 0" "--seconds 0" \
    "--fps 0.5e3 --seconds 1e-3"; do
  eval "set -- $args"
  timeout 60 "$BIN" --headless --store "$STORE" "$@" > /dev/null 2> "$WORK/err.txt" \
    || fail "$args: refused or did not stop: $(cat "$WORK/err.txt")"
done

# A refused run writes none of its keys, not even into an existing store.
"$BIN" --headless --store "$STORE" --frames 1 --set Kept=1 > /dev/null || fail "first run"
"$BIN" --headless --store "$STORE" --frames 1 --set Added=2 --fps nan > /dev/null 2>&1
[ $? -eq 2 ] || fail "bad --fps after a good --set should exit 2"
"$BIN" --headless --store "$STORE" --frames 1 --dump-store > "$WORK/store.txt" || fail "dump run"
printf 'Kept=1\n' | diff - "$WORK/store.txt" || fail "a refused run wrote a key"

# A refusal leaves an existing log file as it was, and window mode without
# a display opens no store either.
echo "an earlier run's log" > "$WORK/old.log"
"$BIN" --headless --store "$STORE" --log "$WORK/old.log" --scene Nowhere > /dev/null 2>&1
[ $? -eq 2 ] || fail "unknown scene with --log should exit 2"
grep -qx "an earlier run's log" "$WORK/old.log" || fail "a refused run emptied the log file"
rm -f "$STORE"
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= timeout 20 "$BIN" --store "$STORE" --set Touched=1 \
    --frames 1 > /dev/null 2> "$WORK/err.txt"
[ $? -eq 2 ] || fail "window mode without a display should exit 2"
grep -q "no display" "$WORK/err.txt" || fail "no-display message: $(cat "$WORK/err.txt")"
[ ! -e "$STORE" ] || fail "window mode without a display opened the store"

# A script saved with a byte-order mark runs.
printf '\xEF\xBB\xBF0.05 quit\n' > "$WORK/bom.script"
"$BIN" --headless --store "$STORE" --script "$WORK/bom.script" --seconds 5 \
    --dump-scene "$WORK/q.json" > /dev/null 2> "$WORK/err.txt" || fail "BOM script: $(cat "$WORK/err.txt")"
python3 -c "import json,sys; d=json.load(open(sys.argv[1])); assert d['time'] < 0.1, d['time']" "$WORK/q.json" \
  || fail "the BOM script's quit did not run"
echo "options: ok"
