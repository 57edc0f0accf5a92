#!/usr/bin/env bash
# The kill-count path by ramming: level 2 with two kills to go. Holding GO
# straight up the road (the old route into a convoy parked on it) rams
# nothing now. Turning left (east) at the first crossing, the bus runs into
# the board range in the block's open corner and rams its gunner at about
# 12.3 s: the rammed "enemy" counts "PlayerHealth" down and goes 1.5 s
# later; one kill of two does not complete the level, and ramming scores no
# points.
source "$(dirname "$0")/lib/common.sh" "$@"
play '1.0 press BusBtn\n3.0 down Accelerate\n' --scene MainLevel --set CurrentLevel=2 --seconds 20
expect_no_engine_errors
expect_key PlayerHealth 2
dump 'assert all(p in by for p in ["/Enemies/Convoy1", "/Enemies/Convoy2", "/Enemies/Guard2"])'
fresh
S='1.0 press BusBtn\n3.0 down Accelerate\n10.4 button SteerLeft 1\n10.9 button SteerLeft 0\n'
play "$S" --scene MainLevel --set CurrentLevel=2 --seconds 12.2
expect_key PlayerHealth 2
fresh
play "$S" --scene MainLevel --set CurrentLevel=2 --seconds 16
expect_no_engine_errors
expect_scenes "MainLevel MainLevel"
expect_log "Bus Heare"
expect_key PlayerHealth 1
expect_no_log "Level Complete"
dump 'assert "/Enemies/RangeGuard2" not in by, "the rammed gunner remains"
assert o("/HUD/Points")["text"] == "0/3000", o("/HUD/Points")["text"]
assert o("/Player/Bus")["activeInHierarchy"] and o("/HUD/Mobile_UI")["activeInHierarchy"]'
echo "1 passed, 0 failed"
