# Sourced first by the window tests. Outside a virtual display it starts
# an Xvfb of its own (on a display number the server chose, so parallel
# tests never share one) and runs the calling script again inside it,
# retrying when the display does not answer, and exits with that run's
# status; inside, it gives the test its
# own runtime folder, waits until the display answers, and returns.
# Usage: xvfb_reexec "$0" "$BIN" "$SRC" "${3:-}"
xvfb_reexec() {
  local script=$1 bin=$2 src=$3 inside=${4:-}
  if [ "$inside" = "--inside" ]; then
    XVFB_INSIDE=1
    # SDL and the GL driver keep sockets and caches there; a shared or
    # missing one is a test's business no more.
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    local t
    for t in $(seq 1 150); do
      xdotool getdisplaygeometry > /dev/null 2>&1 && return 0
      sleep 0.1
    done
    echo "window test: display $DISPLAY did not answer within 15 s"
    exit 3  # before "started": the caller starts another display
  fi
  if ! command -v Xvfb > /dev/null; then
    echo "SKIP: Xvfb is not installed"
    exit 0
  fi
  command -v xdotool > /dev/null || { echo "FAIL: xdotool is not installed (scripts/install-deps.sh)"; exit 1; }
  export WORK=$(mktemp -d)
  XVFB_PID=
  trap '[ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2> /dev/null; rm -rf "$WORK"' EXIT
  local attempt status t
  for attempt in 1 2 3; do
    # The server picks a free display number itself and writes it once it
    # takes connections (-displayfd): two tests started at once can never
    # share a display, so none loses its display when another one ends.
    rm -f "$WORK/display"
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3> "$WORK/display" 2> "$WORK/xvfb.txt" &
    XVFB_PID=$!
    for t in $(seq 1 300); do
      [ -s "$WORK/display" ] && break
      kill -0 "$XVFB_PID" 2> /dev/null || break
      sleep 0.1
    done
    if [ -s "$WORK/display" ]; then
      DISPLAY=":$(head -n 1 "$WORK/display")" bash "$script" "$bin" "$src" --inside
      status=$?
    else
      status="no display number ($(tail -n 1 "$WORK/xvfb.txt" 2> /dev/null))"
    fi
    kill "$XVFB_PID" 2> /dev/null
    wait "$XVFB_PID" 2> /dev/null
    XVFB_PID=
    [ -f "$WORK/started" ] && exit $status
    echo "window test: no answering display on attempt $attempt (status $status); trying again"
    sleep $((attempt * 2))
  done
  echo "FAIL: Xvfb did not start"
  exit 1
}
