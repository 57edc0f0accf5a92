#!/usr/bin/env bash
# Held controls never outlive what holds them: fire held into a pause fires
# no more while the game stands still and is let go by the pause, and the
# release of a fire button hidden by a transformation still stops the guns.
source "$(dirname "$0")/lib/common.sh" "$@"
BULLETS='bullets = sum(1 for x in d["objects"] if x["name"] == "PlayerBullet")'

# Fire held from 1.0 s, paused at 1.2 s: only the volleys of those 0.2 s
# exist (two bullets a frame, 12 frames), however long the pause lasts.
play '1.0 down FireBtn\n1.2 press PauseButton\n' --scene MainLevel --set CurrentLevel=1 --seconds 5
expect_no_engine_errors
dump "$BULLETS"'
assert d["timeScale"] == 0
assert 0 < bullets <= 28, bullets'

# Resumed at 2.0 s: the pause let go of fire, so by 4.5 s the last bullets
# (fired before 1.2 s) have run out their 2 s and none follow.
fresh
play '1.0 down FireBtn\n1.2 press PauseButton\n2.0 press Resume\n' --scene MainLevel \
  --set CurrentLevel=1 --seconds 4.5
expect_no_engine_errors
dump "$BULLETS"'
assert d["timeScale"] == 1
assert bullets == 0, bullets'

# Fire held, then the bus button: the fire button's panel is hidden while
# the bus unfolds, and the release at 1.3 s still reaches it.
fresh
play '1.0 down FireBtn\n1.1 press BusBtn\n1.3 up FireBtn\n' --scene MainLevel \
  --set CurrentLevel=1 --seconds 4.0
expect_no_engine_errors
dump "$BULLETS"'
assert bullets == 0, bullets'
echo "1 passed, 0 failed"
