# Sourced first by the window tests. Outside a virtual display it starts
# Xvfb and runs the calling script again inside it, retrying when a
# parallel run takes the display number first, and exits with that run's
# status; inside, it returns and the script goes on.
# Usage: xvfb_reexec "$0" "$BIN" "$SRC" "${3:-}"
xvfb_reexec() {
  local script=$1 bin=$2 src=$3 inside=${4:-}
  [ "$inside" = "--inside" ] && return 0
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
    sleep $((attempt * 2))
  done
  echo "FAIL: Xvfb did not start"
  exit 1
}
