#!/usr/bin/env bash
# Content is checked as a whole before the first frame: every template file
# is read and built, so a broken one stops the start with status 2 and a
# message naming its file (and line and column for JSON that does not parse),
# even when the first scene never uses it.
# Usage: content.sh <torvane binary> <source dir>
set -u
BIN=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

C="$WORK/content"
mkdir -p "$C/scenes" "$C/templates"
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
  printf '%s' "$text" > "$C/templates/$file"
  run > /dev/null 2> "$WORK/err.txt"
  rc=$?
  [ $rc -eq 2 ] || fail "$file: exit status $rc, not 2"
  grep -qF -- "$expected" "$WORK/err.txt" || fail "$file: message $(cat "$WORK/err.txt")"
  rm "$C/templates/$file"
done <<'ROWS'
Broken.json|{"name": "M",   oops}|templates/Broken.json: line 1, column 17: not valid JSON
Unknown.json|{"name": "U", "components": [{"type": "Nope"}]}|templates/Unknown.json: /U: unknown component "Nope"
Far.json|{"name": "F", "position": [1e300, 0, 0]}|templates/Far.json: /F: position: expected a number from
Loop.json|{"name": "L", "children": [{"template": "Loop"}, {"template": "Loop"}]}|template 'Loop' includes itself
ROWS
echo "content: ok"
