#!/usr/bin/env bash
# A fresh install: boot, the menu, the play strip, level 1; the robot turns
# into the bus and holds GO and FIRE straight up the road, the old fastest
# route. The road ahead is clear now: the convoy drives on the cross street
# to the east and the guard post's gunner fires at the bus, so after a
# minute nothing is destroyed, the bus has been hit and the level goes on.
source "$(dirname "$0")/lib/common.sh" "$@"
play '1.5 press PlayButton\n2.0 press Level1\n3.0 press BusBtn\n5.0 down Accelerate\n5.0 down FireBtn\n' \
  --seconds 60
expect_scenes "Boot Menu Loading MainLevel MainLevel"
expect_no_engine_errors
# The boot went to the menu after a second; the level loaded once more at
# its first frame (the flight camera's reload), never later.
t=$(scene_time Menu); python3 -c "assert abs($t - 1.0) < 0.05, $t" || fail "menu at $t"
t1=$(scene_time MainLevel 1); t2=$(scene_time MainLevel 2)
python3 -c "assert $t2 - $t1 < 0.05" || fail "the level reloaded late: $t1 then $t2"
expect_log "levels=1"
expect_log "current level... %d1"
expect_no_log "Bullet Hit  Health enemy..."
expect_no_log "Level Complete"
expect_key isFirstTime 1
expect_key CurrentLevel 1
expect_key PlayerHealth 1
expect_key EnemyBulletHitPlayerHealth 1000
expect_key TotalLevelsUnlocked 1
expect_key Loaded 7
expect_key Controll 1
dump 'assert o("/HUD/Points")["text"] == "0/2000", o("/HUD/Points")["text"]
assert int(o("/HUD/HealthValue")["text"]) < 500, o("/HUD/HealthValue")["text"]'
echo "1 passed, 0 failed"
