#!/usr/bin/env bash
# Level 3 started from the menu's fifteen-card strip needs three kills on
# the kill-count path. The old fastest route, turning right and holding
# FIRE at the boards that stood beside the start, finds no boards there
# now: they stand in ranges far up the city. Thirty seconds on, nothing is
# counted and the level goes on.
source "$(dirname "$0")/lib/common.sh" "$@"
S='0.5 press PlayButton\n1.0 press Level3\n2.0 axis Horizontal 1\n2.3 axis Horizontal 0\n2.6 down FireBtn\n'
play "$S" --scene Menu --set TotalLevelsUnlocked=3 --seconds 32
expect_no_engine_errors
expect_scenes "Menu Loading MainLevel MainLevel"
expect_log "unlocked levels=3"
expect_key CurrentLevel 3
expect_key PlayerHealth 3
expect_key EnemyBulletHitPlayerHealth 1000
expect_no_log "health=3"
expect_no_log "Level Complete"
dump 'assert o("/HUD/DoneTarget")["text"] == "0", o("/HUD/DoneTarget")["text"]
assert o("/HUD/Points")["text"] == "0/4000", o("/HUD/Points")["text"]
c = "/HUD/ObjectiveCard/"
assert "/HUD/ObjectiveCard" not in by or o(c + "KillPath")["text"].startswith("OR 3 KILLS")'
# Level 2 the same way (the strip opens on its card).
fresh
S2='0.5 press PlayButton\n2.0 press Level2\n3.0 axis Horizontal 1\n3.3 axis Horizontal 0\n3.6 down FireBtn\n'
play "$S2" --scene Menu --set TotalLevelsUnlocked=2 --seconds 32
expect_scenes "Menu Loading MainLevel MainLevel"
expect_key CurrentLevel 2
expect_key PlayerHealth 2
expect_no_log "Level Complete"
echo "1 passed, 0 failed"
