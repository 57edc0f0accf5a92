#!/usr/bin/env bash
# The browser test (browser.mjs) in Debian's headless Chromium, with
# playwright-core from the project's node_modules.
#   browser.sh STATIC_DIR SOURCE_DIR
set -u
STATIC=$1; SRC=$2
for f in index.html torvane.js torvane.wasm torvane.data sw.js; do
  [ -f "$STATIC/$f" ] || { echo "FAIL: $STATIC/$f missing (scripts/build-web.sh builds it)"; exit 1; }
done
[ -x "${CHROMIUM:-/usr/bin/chromium}" ] || { echo "FAIL: no chromium"; exit 1; }
[ -d "$SRC/node_modules/playwright-core" ] || { echo "FAIL: no playwright-core (scripts/install-deps.sh)"; exit 1; }
OUT=${TORVANE_WEB_SHOTS:-$(mktemp -d)}
cd "$SRC" && exec node --test-reporter=tap tests/web/browser.mjs "$STATIC" "$OUT"
