#!/usr/bin/env bash
# Locked levels refuse to start, on both level-selection layouts: nothing is
# stored and no scene loads; an unlocked one starts.
source "$(dirname "$0")/lib/common.sh" "$@"

# The fifty-level screen of a fresh install: level 2 is locked, level 1 plays.
play '1.5 press Level2\n2.0 press Level9\n3.0 press Level1\n' --scene LevelSelection --seconds 3.5
expect_no_engine_errors
expect_scenes "LevelSelection Loading MainLevel MainLevel"
expect_key TotalLevelsUnlocked 1
expect_key CurrentLevel 1
expect_key PlayerHealth 1           # the level counts its own kills
t=$(scene_time Loading); python3 -c "assert $t >= 3.0, $t" || fail "a locked level started at $t"

# The menu's card strip with two levels unlocked: it opens on card 2; the
# arrow shows card 3, whose press does nothing; back to card 2, which plays.
fresh
play '0.5 press PlayButton\n1.0 press NextArrow\n2.0 press Level3\n2.5 press PrevArrow\n3.5 press Level2\n' \
  --scene Menu --set TotalLevelsUnlocked=2 --seconds 4
expect_no_engine_errors
expect_log "x=-1000"
expect_scenes "Menu Loading MainLevel MainLevel"
t=$(scene_time Loading); python3 -c "assert $t >= 3.5, $t" || fail "level 3 started at $t"
expect_key CurrentLevel 2
expect_key PlayerHealth 2
expect_key TotalLevelsUnlocked 2
echo "1 passed, 0 failed"
