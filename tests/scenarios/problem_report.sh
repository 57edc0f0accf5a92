#!/usr/bin/env bash
# REPORT A PROBLEM on the pause panel: the report lands in the data folder
# the README names, holds the recording of the run and the log's last
# lines, the panel says where it went, and the report replays the run it
# came from.
source "$(dirname "$0")/lib/common.sh" "$@"
export XDG_DATA_HOME="$WORK/data"

play '1.0 axis Vertical 1\n2.0 press FireBtn\n3.0 press PauseButton\n3.5 press Report\n' \
  --scene MainLevel --set CurrentLevel=1 --seconds 5
expect_no_engine_errors
report=$(ls "$XDG_DATA_HOME"/torvane/torvane-report-*.txt 2> /dev/null | head -1)
[ -n "$report" ] || fail "no report in $XDG_DATA_HOME/torvane: $(ls -R "$XDG_DATA_HOME" 2>&1)"
name=$(basename "$report")
expect_log "problem report: REPORT SAVED: $name in $XDG_DATA_HOME/torvane"
dump "assert o('/HUD/PausePanel/ReportSaved')['text'] == 'REPORT SAVED: $name', o('/HUD/PausePanel/ReportSaved')
assert o('/HUD/PausePanel/ReportWhere')['text'] == 'in $XDG_DATA_HOME/torvane'"
head -1 "$report" | grep -qx 'torvane-recording 1' || fail "the report is not a recording: $(head -3 "$report")"
grep -q '^S [0-9]* press PauseButton$' "$report" || fail "the report lacks the pause"
grep -qx '# the log.s last lines:' "$report" || fail "the report lacks the log"
grep -q '^# engine: scene MainLevel' "$report" || fail "the report's log lacks the scene trace"

# The report replays the run up to the report, to the same state.
cp "$SCENE" "$WORK/at-end.json"
"$BIN" --headless --log "$WORK/report-log.txt" --trace-scenes --replay "$report" \
  --dump-scene "$WORK/report-scene.json" > /dev/null || fail "the report does not replay"
python3 - "$WORK/report-scene.json" <<'PY' || fail "the report's replay is not the run up to the report"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["scene"] == "MainLevel" and d["timeScale"] == 0, (d["scene"], d["timeScale"])
by = {o["path"]: o for o in d["objects"]}
assert by["/HUD/PausePanel"]["activeInHierarchy"], "the replay does not end paused"
assert abs(d["time"] - 3.0) < 0.05, d["time"]  # paused at 3 s, reported at 3.5 s
PY

# A data folder that cannot be made: the panel says the report was not saved.
fresh
export XDG_DATA_HOME="$WORK/a-file"
: > "$XDG_DATA_HOME"
play '1.0 press PauseButton\n1.5 press Report\n' --scene MainLevel --set CurrentLevel=1 --seconds 2
dump "assert o('/HUD/PausePanel/ReportSaved')['text'] == 'THE REPORT COULD NOT BE SAVED'"
echo "1 passed, 0 failed"
