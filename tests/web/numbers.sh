#!/usr/bin/env bash
# Numbers as text on the browser build against the desktop build: every
# line the same (tests/web/NumberText.cpp).
#   numbers.sh NODE_PROGRAM_JS DESKTOP_PROGRAM
set -u
WORK=$(mktemp -d); trap 'rm -rf "$WORK"' EXIT
node --no-experimental-fetch "$1" > "$WORK/web.txt" || { echo "FAIL: the node program failed"; exit 1; }
"$2" > "$WORK/desktop.txt" || { echo "FAIL: the desktop program failed"; exit 1; }
[ "$(wc -l < "$WORK/desktop.txt")" -gt 20000 ] || { echo "FAIL: the desktop program printed too little"; exit 1; }
if ! diff "$WORK/desktop.txt" "$WORK/web.txt" > "$WORK/diff"; then
  echo "FAIL: the builds write numbers differently (< desktop, > browser):"
  head -30 "$WORK/diff"
  echo "0 passed, 1 failed"; exit 1
fi
echo "1 passed, 0 failed"
