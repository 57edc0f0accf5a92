# Sourced first by the window tests. Outside a virtual display it starts
# Xvfb and runs the calling script again inside it, retrying when a
# parallel run takes the display number first or the display does not
# answer, and exits with that run's status; inside, it gives the test its
# own runtime folder, waits until the display answers, and returns.
# Usage: xvfb_reexec "$0" "$BIN" "$SRC" "${3:-}"
xvfb_reexec() {
  local script=$1 bin=$2 src=$3 inside=${4:-}
  if [ "$inside" = "--inside" ]; then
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
  if ! command -v xvfb-run > /dev/null; then
    echo "SKIP: xvfb-run is not installed"
    exit 0
  fi
  command -v xdotool > /dev/null || { echo "FAIL: xdotool is not installed (scripts/install-deps.sh)"; exit 1; }
  export WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
  local attempt status
  for attempt in 1 2 3; do
    xvfb-run -a -s "-screen 0 1280x720x24" bash "$script" "$bin" "$src" --inside
    status=$?
    [ -f "$WORK/started" ] && exit $status
    echo "window test: no answering display on attempt $attempt (status $status); trying again"
    sleep $((attempt * 2))
  done
  echo "FAIL: Xvfb did not start"
  exit 1
}
