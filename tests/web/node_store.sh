#!/usr/bin/env bash
# The store of the node build: the file at --store keeps every key between
# runs as the desktop's does; a file that is not a store is moved aside
# with a log line and a fresh store starts; a store that cannot be written
# is reported in the log while the run goes on with the values in memory.
#   node_store.sh NODE_RUNNER SOURCE_DIR
set -u
RUN=$1; SRC=$2
export TORVANE_CONTENT="$SRC/content"
WORK=$(mktemp -d); trap 'chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; echo "--- log"; cat "$WORK/log" 2>/dev/null; echo "0 passed, 1 failed"; exit 1; }
run() { "$RUN" --headless --frames 2 --scene Menu --log "$WORK/log" --dump-store "$@" > "$WORK/keys" ||
  fail "run exited with status $?"; }

# Kept between runs, integers and texts apart.
run --store "$WORK/a/prefs.json" --set Coins=7 --set 'Name="Ann Lee"' --set Minus=-2147483648
run --store "$WORK/a/prefs.json"
grep -qx 'Coins=7' "$WORK/keys" && grep -qx 'Name="Ann Lee"' "$WORK/keys" &&
  grep -qx 'Minus=-2147483648' "$WORK/keys" || fail "keys not kept: $(cat "$WORK/keys")"

# Entries with no usable value are skipped and counted.
printf '{"Good":"i:5","Bad":"x:1","Big":"i:99999999999","Text":"t:"}' > "$WORK/b.json"
run --store "$WORK/b.json"
grep -qx 'Good=5' "$WORK/keys" && grep -qx 'Text=""' "$WORK/keys" || fail "good entries lost"
! grep -q '^Bad=\|^Big=' "$WORK/keys" || fail "bad entries read"
grep -qx "engine: store file $WORK/b.json: ignored 2 entries with no usable value" "$WORK/log" ||
  fail "no line for the skipped entries"

# A damaged file is moved aside; a fresh store starts and is saved.
printf 'not json {' > "$WORK/c.json"
run --store "$WORK/c.json" --set Coins=3
aside=$(ls "$WORK"/c.json.damaged-* 2>/dev/null | head -1)
[ -n "$aside" ] && [ "$(cat "$aside")" = 'not json {' ] || fail "the damaged file was not kept aside"
grep -q "^engine: store file $WORK/c.json is damaged (.*); moved it to $aside and started a fresh store$" "$WORK/log" ||
  fail "no line for the damaged file"
run --store "$WORK/c.json"
grep -qx 'Coins=3' "$WORK/keys" || fail "the fresh store was not saved"

# A file saved with a byte-order mark is read as it is.
printf '\xEF\xBB\xBF{"Coins":"i:11"}' > "$WORK/bom.json"
run --store "$WORK/bom.json"
grep -qx 'Coins=11' "$WORK/keys" || fail "a store with a byte-order mark was not read: $(cat "$WORK/keys")"
! ls "$WORK"/bom.json.damaged-* > /dev/null 2>&1 || fail "a store with a byte-order mark was moved aside"

# Deep nesting (an unusable entry, or a file that is not JSON to the
# parser) and a file past the bound: the log names the file and the run goes
# on, with no stack overflow and no reading without end.
python3 -c 'print("{\"Deep\": " + "[" * 100000 + "]" * 100000 + ", \"Coins\": \"i:2\"}")' > "$WORK/deep.json"
head -c 2000000 /dev/zero | tr '\0' ' ' > "$WORK/big.json"
for f in deep big; do
  run --store "$WORK/$f.json" --set Kept=1
  grep -qx 'Kept=1' "$WORK/keys" || fail "$f: the run lost its key"
  grep -q "^engine: store file $WORK/$f.json" "$WORK/log" || fail "$f: no line for the store"
done
grep -q "is damaged (larger than 1 MiB)" "$WORK/log" || fail "no line for the store past the bound"

# A path that is not a plain file is neither read nor moved.
run --store /dev/zero --set Coins=5
grep -qx 'Coins=5' "$WORK/keys" || fail "/dev/zero: the run lost its key"
grep -q "^engine: cannot open store file /dev/zero (not a plain file)" "$WORK/log" || fail "/dev/zero: no line"
[ -c /dev/zero ] || fail "/dev/zero was moved"

# A store that cannot be opened (its folder is a file) or written (the
# file it is replaced through is taken): the run goes on in memory.
printf 'x' > "$WORK/file"
run --store "$WORK/file/prefs.json" --set Coins=9
grep -qx 'Coins=9' "$WORK/keys" || fail "the run lost the key it could not save"
grep -q "^engine: cannot open store file $WORK/file/prefs.json (.*); keeping preferences in memory for this run$" "$WORK/log" ||
  fail "no line for the store that cannot be opened"
mkdir -p "$WORK/d.json.writing"
run --store "$WORK/d.json" --set Coins=4
grep -qx 'Coins=4' "$WORK/keys" || fail "the run lost the key it could not save"
grep -q "^engine: cannot save key \"Coins\" to store file $WORK/d.json (.*); keeping it in memory for this run$" "$WORK/log" ||
  fail "no line for the failed save"
echo "1 passed, 0 failed"
