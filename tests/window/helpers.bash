# Shared by the window tests (sourced, not run): a work folder, failure
# reports with the end of the log, and waiting for log lines.
# Expects BIN (the torvane binary) and SRC (the source tree) to be set.
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WORK=${WORK:-$(mktemp -d)}
LOG=$WORK/log.txt
# Each test its own runtime folder (SDL and the GL driver keep files there).
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
cleanup_work() { [ -n "${KEEP_WORK:-}" ] || rm -rf "$WORK"; }
fail() {
  # A display that answered xdotool but then not the game (seen under load
  # of 20 and more) is the server's fault, not the game's, and the game
  # refused before it opened its store or log: start the test again on a
  # display of its own (xvfb_reexec retries a run that exits 3 before
  # "started").
  if [ -n "${XVFB_INSIDE:-}" ] && grep -qs "no display to open a window on" "$WORK/stderr.txt"; then
    echo "window test: the display did not answer the game ($*); trying another display"
    rm -f "$WORK/started" "$WORK/stderr.txt"
    exit 3
  fi
  echo "FAIL: $*"
  if [ -f "$LOG" ]; then echo "--- end of the game's log:"; tail -n 40 "$LOG"; fi
  exit 1
}
# In sanitizer builds the leak checker stays off for the window: the GL
# driver that SDL loads and unloads leaves allocations behind in code that
# is gone by the time leaks are reported, so they cannot be told apart from
# the game's (the headless tests check the engine for leaks). Memory errors
# and undefined behaviour are still caught.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# Count of log lines equal to $1.
count_line() {
  local n
  n=$(grep -cxF -- "$1" "$LOG" 2> /dev/null)
  echo "${n:-0}"
}
# wait_line LINE [COUNT] [SECONDS]: until LINE is in the log COUNT times.
wait_line() {
  local line=$1 want=${2:-1} limit=${3:-60} t=0
  while [ "$(count_line "$line")" -lt "$want" ]; do
    if [ -n "${PID:-}" ] && ! kill -0 "$PID" 2>/dev/null; then
      fail "the game ended while waiting for '$line'"
    fi
    sleep 0.2
    t=$((t + 1))
    [ $t -ge $((limit * 5)) ] && fail "no '$line' (x$want) in the log after ${limit}s"
  done
}
# wait_clock SECONDS: until the game run with --trace-clock has played that
# much more unscaled time (its "engine: clock" lines). A loaded machine's
# frames are capped at a tenth of a second, so the game's clock runs slower
# than the wall's: a tap timed by the wall could come before a button has
# slid in or a form has formed.
game_clock() { sed -n 's/^engine: clock t=//p' "$LOG" 2> /dev/null | tail -n 1; }
wait_clock() {
  local from t
  from=$(game_clock)
  for t in $(seq 1 1500); do
    awk -v now="$(game_clock)" -v from="${from:-0}" -v wait="$1" \
      'BEGIN { exit !(now != "" && now + 0 >= from + wait) }' && return
    if [ -n "${PID:-}" ] && ! kill -0 "$PID" 2>/dev/null; then
      fail "the game ended while waiting for ${1}s of its time"
    fi
    sleep 0.1
  done
  fail "the game's clock did not advance ${1}s in 150s (at $(game_clock))"
}
pixels() { python3 "$HERE/pixels.py" "$@"; }
# record_sound NAME SCRIPT-TEXT ARGS...: a run with SDL's "disk" audio
# driver writing what it plays to $WORK/NAME.raw (32-bit float stereo at
# 48 kHz); fails when the run fails, the driver did not open or nothing was
# written.
record_sound() {
  local name=$1 script=$2
  shift 2
  printf '%s\n' "$script" > "$WORK/$name.script"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/$name.raw" "$BIN" --log "$LOG" \
    --script "$WORK/$name.script" "$@" 2> "$WORK/stderr.txt"
  local status=$?
  [ $status -eq 0 ] || fail "$name: exit status $status: $(cat "$WORK/stderr.txt")"
  grep -q "no audio device" "$LOG" && fail "$name: the disk audio driver did not open: $(grep 'audio' "$LOG")"
  [ -s "$WORK/$name.raw" ] || fail "$name: nothing was written by the audio device"
}
# wait_window: until the game started as $PID shows its window; sets W.
wait_window() {
  local i
  for i in $(seq 1 300); do
    xdotool search --name '^Torvane$' > /dev/null 2>&1 && break
    kill -0 "$PID" 2>/dev/null || fail "the game ended before its window showed: $(cat "$WORK/stderr.txt")"
    sleep 0.2
  done
  W=$(xdotool search --name '^Torvane$' 2> /dev/null | head -1)
  [ -n "$W" ] || fail "no window named Torvane"
}
# The content the binary plays, unless the test brings its own: the game's,
# with the engine's own test scenes (tests/window/scenes) and the render
# benchmark's scene beside the game's scenes.
if [ -z "${TORVANE_CONTENT:-}" ]; then
  mkdir -p "$WORK/content/scenes"
  for d in "$SRC"/content/*/; do
    d=${d%/}
    [ "$(basename "$d")" = scenes ] || ln -sfn "$d" "$WORK/content/$(basename "$d")"
  done
  ln -sf "$SRC"/content/scenes/*.json "$HERE"/scenes/*.json "$SRC"/bench/content/scenes/*.json \
    "$WORK/content/scenes/"
  ln -sf "$SRC"/content/*.json "$WORK/content/"
  export TORVANE_CONTENT=$WORK/content
fi
