#!/usr/bin/env bash
# Pausing a level: the pause button and the back key freeze game time and
# swap the pause button for the panel; Retry replays the level, Home leaves
# for the menu running at full speed.
source "$(dirname "$0")/lib/common.sh" "$@"

play '1.0 press PauseButton\n' --scene MainLevel --set CurrentLevel=1 --seconds 4
expect_no_engine_errors
dump 'assert d["timeScale"] == 0, d["timeScale"]
assert o("/HUD/PausePanel")["activeInHierarchy"] and not o("/HUD/PauseButton")["activeInHierarchy"]
assert o("/HUD/Clock")["text"] == "04:59", o("/HUD/Clock")["text"]'

# Back key: resume, pause, resume; then pause and retry: the same level
# loads again (and once more for the flight camera); then pause and home.
fresh
play '1.0 press PauseButton\n1.5 key Escape\n2.0 key Escape\n2.5 key Escape\n3.0 press PauseButton\n3.5 press Retry\n' \
  --scene MainLevel --set CurrentLevel=1 --seconds 5
expect_no_engine_errors
expect_scenes "MainLevel MainLevel MainLevel MainLevel"
expect_log "play btn Clicked"
expect_key health 3
expect_key CurrentLevel 1
dump 'assert d["timeScale"] == 1
assert not o("/HUD/PausePanel")["activeInHierarchy"] and o("/HUD/PauseButton")["activeInHierarchy"]
assert o("/HUD/Clock")["text"] == "04:58", o("/HUD/Clock")["text"]'
fresh
play '1.0 press PauseButton\n1.5 press Home\n' --scene MainLevel --set CurrentLevel=1 --seconds 3
expect_no_engine_errors
expect_scenes "MainLevel MainLevel Menu"
dump 'assert d["scene"] == "Menu" and d["timeScale"] == 1'
echo "1 passed, 0 failed"
