# The game's own clock, for tests that drive a window from outside (sourced,
# not run). The game is run with --trace-clock and its log in $LOG; $PID,
# when set, is the game.
#
# A loaded machine's frames are capped at a tenth of a second of play, so
# the game's clock runs slower than the wall's: a tap timed by the wall can
# come before a button has slid in or a form has formed. Timed by the
# game's clock, each tap lands at the moment of play it was written for.

# The game's unscaled time in seconds, as last logged ("" before the first frame).
game_clock() { sed -n 's/^engine: clock t=//p' "$LOG" 2> /dev/null | tail -n 1; }

# clock_wait SECONDS: until the game has played that much more time. Fails
# (status 1) when the game ends first or 150 s pass.
clock_wait() {
  local from t
  from=$(game_clock)
  for t in $(seq 1 1500); do
    awk -v now="$(game_clock)" -v from="${from:-0}" -v wait="$1" \
      'BEGIN { exit !(now != "" && now + 0 >= from + wait) }' && return 0
    if [ -n "${PID:-}" ] && ! kill -0 "$PID" 2> /dev/null; then return 1; fi
    sleep 0.1
  done
  return 1
}
