#!/usr/bin/env bash
# The kill-count path by ramming. Level 2: holding GO straight up the road
# (the old route into a convoy parked on it) rams nothing now; the convoy
# drives on the cross street and the guard post's car is armoured. Level 9
# from the third start: the bus held at GO up its road runs into the cars
# parked across it at the cross street at about 13.7 s and 14.3 s. Each ram
# counts "PlayerHealth" down from the level's own nine (a count of 1 left
# over from an earlier level does not win it), scores no points, and the
# first wreck is gone 1.5 s later; two kills of nine do not complete it.
source "$(dirname "$0")/lib/common.sh" "$@"
play '1.0 press BusBtn\n3.0 down Accelerate\n' --scene MainLevel --set CurrentLevel=2 --seconds 20
expect_no_engine_errors
expect_key PlayerHealth 2
dump 'assert all(p in by for p in ["/Enemies/Convoy1", "/Enemies/Convoy2", "/Enemies/Guard2"])'
fresh
S='1.0 press BusBtn\n3.0 down Accelerate\n'
play "$S" --scene MainLevel --set CurrentLevel=9 --set PlayerHealth=1 --seconds 13.5
expect_key PlayerHealth 9
fresh
play "$S" --scene MainLevel --set CurrentLevel=9 --set PlayerHealth=1 --seconds 17
expect_no_engine_errors
expect_scenes "MainLevel MainLevel"
expect_log "Bus Heare"
expect_key PlayerHealth 7
expect_no_log "Level Complete"
dump 'assert "/Enemies/EnemyCar60" not in by, "the rammed car remains"
assert o("/HUD/Points")["text"] == "0/10000", o("/HUD/Points")["text"]
assert o("/Player/Bus")["activeInHierarchy"] and o("/HUD/Mobile_UI")["activeInHierarchy"]'
echo "1 passed, 0 failed"
