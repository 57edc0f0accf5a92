#!/usr/bin/env bash
# Level 3 started from the menu's fifteen-card strip needs three kills on
# the kill-count path. The robot walks to the firing range west of the
# start and shoots the boards there: each "bullet" kill counts
# "PlayerHealth" down and "DoneTarget" up, and a second after the third the
# level completes through the loading scene, with no points scored.
source "$(dirname "$0")/lib/common.sh" "$@"
S='0.5 press PlayButton\n1.0 press Level3\n2.0 axis Horizontal 1\n2.3 axis Horizontal 0\n2.6 down FireBtn\n3.6 up FireBtn\n'
# Just after the third kill: the counter shows 3, the completion is pending.
play "$S" --scene Menu --set TotalLevelsUnlocked=3 --seconds 3.65
expect_no_engine_errors
expect_scenes "Menu Loading MainLevel MainLevel"
expect_log "unlocked levels=3"
expect_key CurrentLevel 3
expect_key PlayerHealth 1
expect_key EnemyBulletHitPlayerHealth 1000
for h in 3 2; do [ "$(log_count "health=$h")" -eq 1 ] || fail "health=$h logged $(log_count "health=$h") times"; done
expect_log "health=1"
expect_no_log "Level Complete"
expect_no_log "Bullet Hit enemy..."     # no points enemy was in the line of fire
dump 'assert o("/HUD/DoneTarget")["text"] == "3", o("/HUD/DoneTarget")["text"]
assert o("/HUD/Points")["text"] == "0/4000", o("/HUD/Points")["text"]'
# Played on: the completion arrives through the loading scene.
fresh
play "$S" --scene Menu --set TotalLevelsUnlocked=3 --seconds 9
expect_no_engine_errors
expect_scenes "Menu Loading MainLevel MainLevel Loading Complete"
expect_log "Level Complete"
expect_key PlayerHealth 1
expect_key TotalLevelsUnlocked 4
echo "1 passed, 0 failed"
