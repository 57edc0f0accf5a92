#!/usr/bin/env bash
# The world is closed: the craft flown flat out at the city's edge stays
# inside it and, turned back into the robot there, stands on the ground;
# the craft left alone stays where it came out; the robot walked off the
# quay goes into the harbour and fails the level, as the bus does.
source "$(dirname "$0")/lib/common.sh" "$@"
INSIDE='def inside(p):
    return -200 <= p[0] <= 200 and -200 <= p[2] <= 370 and -3 <= p[1] <= 162'

# Due south (forward from the start) for 25 s at 24 units a second: the
# southern edge is 370 units away.
play '1.0 press FlyBtn\n3.0 axis Vertical 1\n28.0 axis Vertical 0\n28.5 press RobotBtn\n' \
  --scene MainLevel --set CurrentLevel=1 --seconds 36
expect_no_engine_errors
dump "$INSIDE"'
r = o("/Player/WalkingRobot")
assert r["activeInHierarchy"]
assert inside(r["position"]), r["position"]
assert r["position"][2] < -150, r["position"]
assert r["position"][1] > -1, r["position"]'

# Hovering with no input for 45 s: still over the start.
fresh
play '1.0 press FlyBtn\n' --scene MainLevel --set CurrentLevel=1 --seconds 47
expect_no_engine_errors
dump 'p = o("/Player/Aircroftcontroller")["position"]
assert abs(p[0] - 40) < 10 and abs(p[2] - 170) < 10, p'

# Off the quay northward (the robot walks toward the camera's side): a
# splash, and the failure screen says why.
fresh
play '1.0 axis Vertical -1\n20.0 axis Vertical 0\n' --scene MainLevel --set CurrentLevel=1 \
  --seconds 24
expect_no_engine_errors
expect_scenes "MainLevel MainLevel Loading Fail"
dump 'assert o("/Canvas/tittle/Sub")["text"] == "YOU WENT INTO THE WATER", o("/Canvas/tittle/Sub")["text"]'
grep -q "^into the water: WalkingRobot$" "$LOG" || fail "the robot did not go into the water"
echo "1 passed, 0 failed"
