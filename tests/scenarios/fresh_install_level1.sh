#!/usr/bin/env bash
# A fresh install: boot, the menu, the play strip, level 1; the robot turns
# into the bus, drives up the road until the convoy parked far ahead is in
# reach, and fires at it until 2000 points are reached; the completion
# screen unlocks level 2.
source "$(dirname "$0")/lib/common.sh" "$@"
play '1.5 press PlayButton\n2.0 press Level1\n3.0 press BusBtn\n5.0 down Accelerate\n8.0 up Accelerate\n8.0 down FireBtn\n13.0 up FireBtn\n' \
  --seconds 16
expect_scenes "Boot Menu Loading MainLevel MainLevel Complete"
expect_no_engine_errors
# The boot went to the menu after a second; the level loaded once more at
# its first frame (the flight camera's reload), never later.
t=$(scene_time Menu); python3 -c "assert abs($t - 1.0) < 0.05, $t" || fail "menu at $t"
t1=$(scene_time MainLevel 1); t2=$(scene_time MainLevel 2)
python3 -c "assert $t2 - $t1 < 0.05" || fail "the level reloaded late: $t1 then $t2"
expect_log "levels=1"
expect_log "current level... %d1"
[ "$(log_count "Bullet Hit  Health enemy...")" -ge 4 ] || fail "fewer than four enemies destroyed"
expect_no_log "Level Complete"        # points, not the kill-count path
expect_key isFirstTime 1
expect_key CurrentLevel 1
expect_key PlayerHealth 1
expect_key EnemyBulletHitPlayerHealth 1000
expect_key TotalLevelsUnlocked 2
expect_key Loaded 7
expect_key Controll 1
dump 'assert d["scene"] == "Complete"; assert o("/Canvas/tittle")["activeInHierarchy"]'
echo "1 passed, 0 failed"
