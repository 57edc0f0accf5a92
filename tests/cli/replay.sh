#!/usr/bin/env bash
# Recordings on the command line: --record writes one, --replay plays it
# back to the same dumps without touching the store file, and a recording
# that is damaged, cut short, of another build or format, or too large is
# refused with status 2 and the byte offset of the fault.
# Usage: replay.sh <torvane binary> <source dir>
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
    {"type": "Slider", "value": 0.25}]}]}]}
JSON
echo '{"firstScene": "Boot"}' > "$WORK/content/game.json"
export TORVANE_CONTENT="$WORK/content"
STORE="$WORK/prefs.sqlite"

# A run with a touch drag on the slider, a key and an axis, recorded.
printf '0.1 touch 3 down 500 100\n0.2 touch 3 move 700 100\n0.3 touch 3 up 700 100\n0.4 key A\n0.5 axis Horizontal 0.5\n' \
  > "$WORK/play.script"
"$BIN" --headless --store "$STORE" --set Level=4 --set Name='"a b%c"' --script "$WORK/play.script" \
  --seconds 1 --record "$WORK/rec.txt" --dump-store --dump-scene "$WORK/scene.json" \
  > "$WORK/keys.txt" || fail "the recorded run"
[ -s "$WORK/rec.txt" ] && [ ! -e "$WORK/rec.txt.part" ] || fail "no recording written"
grep -qx 't Name a%20b%25c' "$WORK/rec.txt" || fail "the stored text is not in the recording: $(head "$WORK/rec.txt")"
cp "$STORE" "$WORK/store-before"
"$BIN" --headless --store "$STORE" --replay "$WORK/rec.txt" --dump-store \
  --dump-scene "$WORK/replay-scene.json" > "$WORK/replay-keys.txt" || fail "the replay"
diff "$WORK/keys.txt" "$WORK/replay-keys.txt" || fail "the replay's store differs"
cmp "$WORK/scene.json" "$WORK/replay-scene.json" || fail "the replay's scene differs"
cmp "$STORE" "$WORK/store-before" || fail "the replay touched the store file"
python3 -c "import json,sys; d=json.load(open(sys.argv[1])); v=[o for o in d['objects'] if o['name']=='Volume'][0]; assert v['sliderValue'] > 0.25, v" \
  "$WORK/replay-scene.json" || fail "the replayed drag did not move the slider"

# Damaged recordings: each row is the words the message must hold | a
# python expression that makes the file from the good text `t`.
while IFS='|' read -r expected make; do
  [ -z "$expected" ] && continue
  python3 -c "import sys; t=open(sys.argv[1]).read(); open(sys.argv[2],'w').write($make)" \
    "$WORK/rec.txt" "$WORK/bad.txt"
  timeout 20 "$BIN" --headless --replay "$WORK/bad.txt" > /dev/null 2> "$WORK/err.txt"
  rc=$?
  [ $rc -eq 2 ] || fail "$make: exit status $rc, not 2"
  grep -q -- "$expected" "$WORK/err.txt" || fail "$make: message $(cat "$WORK/err.txt")"
done <<'ROWS'
offset 0 (line 1): not a recording|'hello\n' + t
format 2; this build reads format 1|t.replace('torvane-recording 1', 'torvane-recording 2', 1)
was made by build feedfacefeed|t.replace(t.split('\n')[1], 'build feedfacefeed', 1)
cut short|t[:len(t) // 2]
cut short|t[:t.rindex('end')]
the end says 99 frames|t[:t.rindex('end')] + 'end 99\n'
a line after the end|t + 'F 3c888889\n'
a frame needs a step from 0 to 1 s|t.replace('F 3c888889', 'F 7fc00000', 1)
a frame needs a step from 0 to 1 s|t.replace('F 3c888889', 'F 40000000', 1)
within 10000 canvas pixels|t.replace('frames\n', 'frames\nf 1 d 7f800000 00000000\n', 1)
unknown record 'Q'|t.replace('frames\n', 'frames\nQ 1\n', 1)
a control byte|t.replace('frames\n', 'frames\nk A\x01 1\n', 1)
a line longer than 4096 bytes|t.replace('frames\n', 'frames\nk ' + 'A' * 5000 + ' 1\n', 1)
a stored number is a 32-bit integer|t.replace('i Level 4', 'i Level 4294967296', 1)
broken %-escape|t.replace('a%20b%25c', 'a%2', 1)
ROWS
# The offset points at the line at fault: the row above puts it after "frames".
python3 -c "import sys; t=open(sys.argv[1]).read(); open(sys.argv[2],'w').write(t.replace('frames\n', 'frames\nQ 1\n', 1))" \
  "$WORK/rec.txt" "$WORK/bad.txt"
"$BIN" --headless --replay "$WORK/bad.txt" > /dev/null 2> "$WORK/err.txt"
want=$(python3 -c "import sys; t=open(sys.argv[1]).read(); print(t.index('Q 1'))" "$WORK/bad.txt")
grep -q "offset $want " "$WORK/err.txt" || fail "the offset is not the bad line's ($want): $(cat "$WORK/err.txt")"

# Too large, endless, a folder, missing, or mixed with a script: refused at once.
timeout 20 "$BIN" --headless --replay /dev/zero > /dev/null 2> "$WORK/err.txt"
[ $? -eq 2 ] && grep -q "larger than" "$WORK/err.txt" || fail "/dev/zero: $(cat "$WORK/err.txt")"
"$BIN" --headless --replay "$WORK" > /dev/null 2> "$WORK/err.txt"
[ $? -eq 2 ] && grep -q "is a folder" "$WORK/err.txt" || fail "a folder: $(cat "$WORK/err.txt")"
"$BIN" --headless --replay "$WORK/none.txt" > /dev/null 2> "$WORK/err.txt"
[ $? -eq 2 ] && grep -q "cannot read recording" "$WORK/err.txt" || fail "missing: $(cat "$WORK/err.txt")"
"$BIN" --headless --replay "$WORK/rec.txt" --script "$WORK/play.script" > /dev/null 2> "$WORK/err.txt"
[ $? -eq 2 ] && grep -q "takes no --script" "$WORK/err.txt" || fail "with a script: $(cat "$WORK/err.txt")"

# A long headless run records in a few lines: frames with one step and no
# input are one line.
"$BIN" --headless --store "$STORE" --seconds 600 --record "$WORK/long.txt" > /dev/null || fail "long run"
[ "$(wc -c < "$WORK/long.txt")" -lt 400 ] || fail "a 600 s run without input took $(wc -c < "$WORK/long.txt") bytes"
grep -qx 'end 36000' "$WORK/long.txt" || fail "the long run's frames: $(tail -2 "$WORK/long.txt")"
# A recording that cannot be written fails the run.
"$BIN" --headless --store "$STORE" --frames 2 --record "$WORK/no/such/dir/r.txt" > /dev/null 2> "$WORK/err.txt"
[ $? -eq 2 ] && grep -q "cannot write recording" "$WORK/err.txt" || fail "unwritable: $(cat "$WORK/err.txt")"
echo "1 passed, 0 failed"
