#!/usr/bin/env bash
# The payoff of a level. Level 1 from the card strip, won on points: the
# bus up the road to the guard post, the robot there turning to each of
# its guards with FIRE held (the gunner, the car's robot, the second
# gunner) and the fourth kill as it comes in range: the win slows the
# level for a moment with a fanfare and "LEVEL COMPLETE!", a second of game
# time before the completion screen (which, slowed, is longer on the
# player's clock); the completion screen plays its sting and shows the
# result, and the time is kept as the level's best. A slower run keeps the
# best; the best shows on the card and on the fifty-level screen with a
# star. A level lost to the water splashes and shows its result on the
# failure screen, and keeps no best.
source "$(dirname "$0")/lib/common.sh" "$@"
WIN='1.5 press PlayButton\n2.0 press Level1\n3 press BusBtn\n5 down Accelerate\n13.8 up Accelerate\n14.3 press RobotBtn\n17 down FireBtn\n17 axis Horizontal -0.33\n17 axis Vertical 0.94\n17.5 axis Horizontal 0\n17.5 axis Vertical 0\n19.2 axis Horizontal 0.53\n19.2 axis Vertical 0.85\n19.6 axis Horizontal 0\n19.6 axis Vertical 0\n21.2 axis Horizontal 0.21\n21.2 axis Vertical 0.98\n22.4 axis Horizontal 0\n22.4 axis Vertical 0\n'

# Just after the winning kill: slow, the banner up, the fanfare heard.
play "$WIN" --scene Menu --seconds 25.0
expect_no_engine_errors
expect_scenes "Menu Loading MainLevel MainLevel"
grep -q '^Level won t=' "$LOG" || fail "the win was not marked"
dump 'assert abs(d["timeScale"] - 0.3) < 1e-6, d["timeScale"]
assert o("/HUD/VictoryBanner")["activeInHierarchy"]
assert d["soundsPlayed"].get("fanfare") == 1, d["soundsPlayed"]'
expect_no_key BestTime1

fresh
play "$WIN" --scene Menu --seconds 26.7
expect_no_engine_errors
expect_scenes "Menu Loading MainLevel MainLevel Complete"
won=$(sed -n 's/^Level won t=//p' "$LOG")
# A second of game time after the win; on the player's clock the slowed
# part (0.3 s at 0.3) makes it 1.7 s, so the game clock lags 0.7 s behind.
python3 -c "assert abs($(scene_time Complete) - $won - 1.0) < 0.05" ||
  fail "won at $won, completed at $(scene_time Complete)"
expect_key BestTime1 23
expect_key BestHealth1 489
dump 'assert 26.7 - d["time"] > 0.65, d["time"]
assert d["timeScale"] == 1, d["timeScale"]
assert d["soundsPlayed"].get("win") == 1, d["soundsPlayed"]
r = lambda n: o("/Canvas/Result/" + n)["text"]
assert o("/Canvas/Result")["activeInHierarchy"]
assert r("Time") == "TIME  0:23", r("Time")
assert r("Score") == "POINTS  2000/2000", r("Score")  # no kills made: none shown
assert r("Health") == "HEALTH LEFT  489/500", r("Health")
assert r("Best") == "NEW BEST TIME!", r("Best")'

# A slower run than the best keeps the best and says what it is.
fresh
play "$WIN" --scene Menu --set BestTime1=9 --set BestHealth1=320 --seconds 26.7
expect_key BestTime1 9
expect_key BestHealth1 320
dump 'assert o("/Canvas/Result/Best")["text"] == "BEST  0:09", o("/Canvas/Result/Best")["text"]'

# The cards: level 1 with its best, level 2 completed before bests were
# kept, level 3 unlocked and not yet completed (the strip opens on level 3
# and is paged back to level 1 to show them all).
fresh
play '0.5 press PlayButton\n1.5 press PrevArrow\n2.5 press PrevArrow\n' --scene Menu \
  --set TotalLevelsUnlocked=3 --set BestTime1=102 --seconds 3.5
dump 'c = lambda n, p: o("/Canvas/Levels/Level%d/%s" % (n, p))
assert c(1, "Best")["text"] == "BEST 1:42" and c(1, "Done")["activeInHierarchy"]
assert c(2, "Best")["text"] == "COMPLETED" and c(2, "Done")["activeSelf"]
assert c(3, "Best")["text"] == "" and not c(3, "Done")["activeSelf"]'
# The fifty-level screen; a damaged best is left out and named in the log.
fresh
play '' --scene LevelSelection --set TotalLevelsUnlocked=3 --set BestTime1=102 --set BestTime3=-4 --seconds 1
expect_log "store: BestTime3 holds -4, not a time in seconds; the level's best is left out"
dump 'c = lambda n, p: o("/Canvas/Levels/Level%d/%s" % (n, p))
assert c(1, "Stars")["text"] == "BEST 1:42" and c(1, "Done")["activeInHierarchy"]
assert c(2, "Stars")["text"] == "DONE" and c(2, "Done")["activeInHierarchy"]
assert c(3, "Stars")["text"] == "LEVEL" and not c(3, "Done")["activeSelf"]'

# Into the water: the splash as the bus goes in, the failure screen's sting
# and its result; no best is kept for a lost level.
fresh
play '1.0 press BusBtn\n3.0 axis Vertical -1\n' --scene MainLevel --set CurrentLevel=1 --seconds 12
expect_no_engine_errors
expect_scenes "MainLevel MainLevel Loading Fail"
expect_no_key BestTime1
dump 's = d["soundsPlayed"]
assert s.get("splash") == 1 and s.get("fail") == 1 and "win" not in s, s
r = lambda n: o("/Canvas/Result/" + n)["text"]
assert r("Time").startswith("TIME  0:0"), r("Time")
assert r("Score") == "POINTS  0/2000", r("Score")
assert r("Health") == "HEALTH LEFT  500/500", r("Health")
assert r("Best") == "", r("Best")'
# An end screen reached on its own has no result to show.
fresh
play '' --scene Complete --seconds 1
dump 'assert not o("/Canvas/Result")["activeSelf"]'
echo "1 passed, 0 failed"
