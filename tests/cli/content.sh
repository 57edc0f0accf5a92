#!/usr/bin/env bash
# Content is checked as a whole before the first frame: every scene, template
# and clip file is read and built, so a broken one stops the start with
# status 2 and a message naming its file (and line and column for JSON that
# does not parse), even when the first scene never uses it, and the store is
# not opened.
# Usage: content.sh <torvane binary> <source dir>
set -u
BIN=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

C="$WORK/content"
mkdir -p "$C/scenes" "$C/templates" "$C/clips"
echo '{"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}]}]}' > "$C/scenes/Boot.json"
echo '{"firstScene": "Boot"}' > "$C/game.json"
# A template that points into the scene it will be copied into is fine.
echo '{"name": "Pointer", "components": [{"type": "Button", "onClick": {"target": "/Canvas", "op": "Nothing"}}]}' \
  > "$C/templates/Pointer.json"
export TORVANE_CONTENT="$C"
run() { timeout 60 "$BIN" --headless --store "$WORK/prefs.sqlite" --frames 1 "$@"; }

run > /dev/null 2> "$WORK/err.txt" || fail "good content refused: $(cat "$WORK/err.txt")"

while IFS='|' read -r file text expected; do
  [ -z "$file" ] && continue
  printf '%s' "$text" > "$C/$file"
  rm -f "$WORK/prefs.sqlite"
  run > /dev/null 2> "$WORK/err.txt"
  rc=$?
  [ $rc -eq 2 ] || fail "$file: exit status $rc, not 2"
  grep -qF -- "$expected" "$WORK/err.txt" || fail "$file: message $(cat "$WORK/err.txt")"
  [ ! -e "$WORK/prefs.sqlite" ] || fail "$file: the store was opened for refused content"
  rm "$C/$file"
done <<'ROWS'
templates/Broken.json|{"name": "M",   oops}|templates/Broken.json: line 1, column 17: not valid JSON
templates/Unknown.json|{"name": "U", "components": [{"type": "Nope"}]}|templates/Unknown.json: /U: unknown component "Nope"
templates/Far.json|{"name": "F", "position": [1e300, 0, 0]}|templates/Far.json: /F: position: expected a number from
templates/Loop.json|{"name": "L", "children": [{"template": "Loop"}, {"template": "Loop"}]}|template 'Loop' includes itself
scenes/Menu.json|{"objects": [{"name": "T", "components": [{"type": "Text", "txet": "x"}]}]}|scenes/Menu.json: /T: Text has no field "txet"
scenes/Later.json|{"objects": [{"name": "P", "components": [{"type": "ClipPlayer", "clips": ["Wave"]}]}]}|no usable clip 'Wave'
clips/Wave.json|{"length": 1, "tracks": [{"path": "Arm", "rotation": [[1, 0, 0, 0], [0, 0, 0, 0]]}]}|clips/Wave.json: clip: clip keys must be in time order
clips/Spin.json|{"length": -1}|clips/Spin.json: clip: clip length must be >= 0
ROWS

# A content file beyond the size bound is refused, not read into memory.
truncate -s 40M "$C/scenes/Huge.json"
run > /dev/null 2> "$WORK/err.txt"; [ $? -eq 2 ] || fail "a 40 MB scene should exit 2"
grep -qF "scenes/Huge.json is larger than 32 MiB" "$WORK/err.txt" || fail "huge scene message: $(cat "$WORK/err.txt")"
rm "$C/scenes/Huge.json"
echo "content: ok"
