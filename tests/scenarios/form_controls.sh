#!/usr/bin/env bash
# The HUD shows what works: the active form's button is marked, the jump
# button and the drag-to-look area show only on foot, the stick's ring
# comes back to its resting look after use; and a rammed enemy goes even
# when the bus is folded away right after the ram.
source "$(dirname "$0")/lib/common.sh" "$@"
MARKS='def marked():
    return [n for n in ("RobotMark", "BusMark", "FlightMark")
            if o("/HUD/FormUI/" + n)["activeInHierarchy"]]'

# On foot, after a touch on the stick: everything of the robot shows, and
# the stick looks as it did before it was touched.
play '1.0 touch 0 down 170 150\n1.5 touch 0 up 170 150\n' --scene MainLevel \
  --set CurrentLevel=1 --seconds 3
expect_no_engine_errors
dump "$MARKS"'
assert marked() == ["RobotMark"], marked()
assert o("/HUD/RoboWalkUI/JumpButton")["activeInHierarchy"]
assert o("/HUD/RoboWalkUI/DragArea")["activeInHierarchy"]
assert abs(o("/HUD/RoboWalkUI/Stick")["opacity"] - 0.35) < 0.01, o("/HUD/RoboWalkUI/Stick")["opacity"]
assert o("/HUD/RoboWalkUI/StickGlow")["opacity"] < 0.01'

# In the air: the stick stays, jump and drag go; the flight button is marked.
for btn in "FlyBtn:FlightMark" "BusBtn:BusMark"; do
  IFS=: read -r button mark <<< "$btn"
  fresh
  play "1.0 press $button\n" --scene MainLevel --set CurrentLevel=1 --seconds 3
  expect_no_engine_errors
  dump "$MARKS"'
assert marked() == ["'"$mark"'"], marked()
assert not o("/HUD/RoboWalkUI/JumpButton")["activeInHierarchy"]
assert not o("/HUD/RoboWalkUI/DragArea")["activeInHierarchy"]'
done
fresh
play '1.0 press FlyBtn\n' --scene MainLevel --set CurrentLevel=1 --seconds 3
dump 'assert o("/HUD/RoboWalkUI/Stick")["activeInHierarchy"]'

# Level 9 from the third start: the bus held at GO up its road rams the
# car parked across it at the cross street at about 13.7 s (and the next at
# 14.3 s) and turns back into the robot at 14.7 s: the wreck is gone 1.5 s
# after the first ram, and the fire with it. The kill count left at 5 does
# not carry on: level 9 counts its own nine.
fresh
play '1.0 press BusBtn\n3.0 down Accelerate\n14.5 up Accelerate\n14.7 press RobotBtn\n' \
  --scene MainLevel --set CurrentLevel=9 --set PlayerHealth=5 --seconds 17.5
expect_no_engine_errors
expect_key PlayerHealth 7
dump 'assert "/Enemies/EnemyCar60" not in by, "the rammed car is still there"
assert near(o("/MeshFireCarHit")["position"], [0, 0, 0]), o("/MeshFireCarHit")["position"]
assert o("/Player/WalkingRobot")["activeInHierarchy"]'
echo "1 passed, 0 failed"
