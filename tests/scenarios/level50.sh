#!/usr/bin/env bash
# The last level. With every level unlocked the fifty-level screen opens on
# its last page; level 50 asks for 37000 points in 1100 s. A kill count of
# 1 left by an earlier level no longer carries over: the level counts its
# own 50 kills, so turning and firing at once (the old one-kill win) wins
# nothing.
source "$(dirname "$0")/lib/common.sh" "$@"
S='1.5 press Level50\n3.0 axis Horizontal -1\n3.3 axis Horizontal 0\n3.6 down FireBtn\n4.2 up FireBtn\n'
play "$S" --scene LevelSelection --set TotalLevelsUnlocked=50 --set PlayerHealth=1 --seconds 2.5
expect_no_engine_errors
expect_scenes "LevelSelection Loading MainLevel MainLevel"
expect_log "current level... %d50"
expect_key CurrentLevel 50
expect_key PlayerHealth 50
dump 'assert o("/HUD/Points")["text"] == "0/37000", o("/HUD/Points")["text"]
assert o("/HUD/ObjectiveCard/KillPath")["text"].startswith("OR 50 KILLS"), o("/HUD/ObjectiveCard/KillPath")["text"]
assert o("/HUD/Clock")["text"] == "18:19", o("/HUD/Clock")["text"]
assert sum(1 for p in by if p.count("/") == 2 and p.startswith("/Enemies/")) >= 74'
# The strip had moved to page 7, where levels 49 and 50 are.
fresh
play '' --scene LevelSelection --set TotalLevelsUnlocked=50 --seconds 1
dump 'assert o("/Canvas/Levels")["localPosition"][0] == -12000, o("/Canvas/Levels")["localPosition"]
assert not o("/Canvas/Levels/Level50/Lock")["activeSelf"]'
fresh
play "$S" --scene LevelSelection --set TotalLevelsUnlocked=50 --set PlayerHealth=1 --seconds 20
expect_no_engine_errors
expect_scenes "LevelSelection Loading MainLevel MainLevel"
expect_no_log "Level Complete"
expect_key PlayerHealth 50
expect_key TotalLevelsUnlocked 50
echo "1 passed, 0 failed"
