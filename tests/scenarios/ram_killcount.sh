#!/usr/bin/env bash
# The kill-count path by ramming: level 2 with two kills to go. The robot
# turns into the bus, which drives up the road into the convoy parked far
# ahead (some 250 units, out of the guns' reach of the start); each rammed
# "enemy" counts "PlayerHealth" down, shows the hit effect there and goes
# 1.5 s later; the second ram wins the level, which slows for a moment with
# its fanfare (0.3 s of game time at a third of the speed), and two seconds
# of game time after it the level completes through the loading scene.
# Ramming scores no points.
source "$(dirname "$0")/lib/common.sh" "$@"
S='1.0 press BusBtn\n3.0 down Accelerate\n17.05 up Accelerate\n'
play "$S" --scene MainLevel --set CurrentLevel=2 --set PlayerHealth=2 --seconds 17.15
expect_no_engine_errors
expect_scenes "MainLevel MainLevel"
expect_log "Busbuttion...."
expect_log "Bus Heare"
expect_key PlayerHealth 1
expect_no_log "Level Complete"
grep -q '^Level won t=' "$LOG" || fail "the win was not marked"
# The first truck has gone, the second (rammed at the win) goes 1.5 s later.
dump 'assert "/Enemies/Convoy1" not in by, "the first rammed truck remains"
assert "/Enemies/Convoy2" in by and "/Enemies/Convoy3" in by, "trucks went early"
assert d["soundsPlayed"].get("fanfare") == 1, d["soundsPlayed"]
assert o("/HUD/Points")["text"] == "0/3000", o("/HUD/Points")["text"]
assert o("/Player/Bus")["activeInHierarchy"] and o("/HUD/Mobile_UI")["activeInHierarchy"]'
fresh
play "$S" --scene MainLevel --set CurrentLevel=2 --set PlayerHealth=2 --seconds 17.75
expect_scenes "MainLevel MainLevel"
dump 'assert "/Enemies/Convoy2" not in by, "the second rammed truck remains"
assert "/Enemies/Convoy3" in by, "the third truck should still stand"
assert d["timeScale"] == 1, d["timeScale"]'
fresh
play "$S" --scene MainLevel --set CurrentLevel=2 --set PlayerHealth=2 --seconds 18.75
expect_scenes "MainLevel MainLevel Loading Complete"
expect_log "Level Complete"
expect_key PlayerHealth 1
expect_key TotalLevelsUnlocked 3
won=$(sed -n 's/^Level won t=//p' "$LOG")
python3 -c "assert abs($(scene_time Loading) - $won - 2.0) < 0.05" || fail "won at $won, completed at $(scene_time Loading)"
echo "1 passed, 0 failed"
