#!/usr/bin/env bash
# Rough edges a player runs into: one water rule for every form, a bus
# made in mid-air that drives as soon as it lands, form presses made during
# a transformation, and the aim assist that lets the flying craft hit the
# ground.
source "$(dirname "$0")/lib/common.sh" "$@"
LEVEL1='--scene MainLevel --set Loaded=3 --set CurrentLevel=1'

# The craft made over the harbour, then the bus: the bus unfolds on the
# water and goes into it, as the bus driven off the quay does.
play '1.0 press FlyBtn\n3.0 axis Vertical -1\n4.5 axis Vertical 0\n5.0 press BusBtn\n' $LEVEL1 \
  --seconds 9
expect_no_engine_errors
expect_scenes "MainLevel Loading Fail"
grep -q "^into the water: Bus$" "$LOG" || fail "the bus made on the water did not go into it"
dump 'assert d["soundsPlayed"].get("splash", 0) >= 1, d["soundsPlayed"]'

# A bus made high in the air lands on the road below and drives off at
# once on GO.
fresh
play '1.0 press FlyBtn\n3.0 down Up\n7.0 up Up\n7.5 press BusBtn\n9.0 down Accelerate\n' $LEVEL1 \
  --seconds 13
expect_no_engine_errors
dump 'b = o("/Player/Bus")
assert b["activeInHierarchy"]
assert b["position"][1] < 3, b["position"]
assert b["position"][2] < 170 - 30, "the bus did not drive off: %s" % b["position"]'

# A form pressed while a transformation runs: the last press runs after it.
fresh
play '1.0 press BusBtn\n1.3 press RobotBtn\n1.6 press FlyBtn\n' $LEVEL1 --seconds 5
expect_no_engine_errors
dump 'assert o("/Player/Aircroftcontroller")["activeInHierarchy"]
assert not o("/Player/Bus")["activeInHierarchy"]
assert not o("/Player/WalkingRobot")["activeInHierarchy"]'
# The bus steered across the road into a building's corner at an angle
# (about 11 s in) turns along the building's side and drives on past it,
# instead of standing pressed against it.
fresh
play '1.0 press BusBtn\n3.0 down Accelerate\n4.0 axis Horizontal 1\n5.2 axis Horizontal 0\n' $LEVEL1 \
  --seconds 18
expect_no_engine_errors
dump 'b = o("/Player/Bus")["position"]
assert b[0] > -136, "in the building: %s" % b
assert b[2] < 80, "still at the corner: %s" % b'
# From the air the guns reach the ground: the craft climbs to about 27,
# flies up the road with fire held, turns a little toward the guard post
# at 10.5 s, and what it downs stood on the ground. The reticle is up,
# locked on an enemy while one is in the cone (about 12 s in).
fresh
FLY='1.0 press FlyBtn\n3.0 down Up\n5.0 up Up\n3.0 axis Vertical 1\n5.0 down FireBtn\n10.5 axis Horizontal 0.5\n10.8 axis Horizontal 0\n'
play "$FLY" $LEVEL1 --seconds 5
GROUND=$(python3 -c 'import json,sys
d = json.load(open(sys.argv[1]))
print(" ".join(o["path"] for o in d["objects"] if o.get("tag") in ("enemy", "armoured") and o["path"].count("/") == 2
               and o["activeInHierarchy"] and o["position"][1] < 1))' "$SCENE")
[ -n "$GROUND" ] || fail "no enemy on the ground"
play "$FLY" $LEVEL1 --seconds 12
dump 'assert o("/HUD/GunSight")["activeSelf"] and o("/HUD/GunSight/Lock")["activeSelf"]'
fresh
play "$FLY" $LEVEL1 --seconds 13.5
expect_no_engine_errors
dump 'ground = "'"$GROUND"'".split()
gone = [p for p in ground if p not in by or not by[p]["activeInHierarchy"]]
assert gone, "nothing on the ground was hit"
assert o("/Player/Aircroftcontroller")["position"][1] > 20
assert not o("/HUD/Points")["text"].startswith("0/"), o("/HUD/Points")["text"]'
# After a climb to the top the flight view looks down over the craft at
# the city ahead, where the guns point: the reticle is on the screen.
fresh
play '1.0 press FlyBtn\n3.0 down Up\n15.5 up Up\n' $LEVEL1 --seconds 17.5
expect_no_engine_errors
dump 'craft = o("/Player/Aircroftcontroller")["position"]
assert craft[1] > 140, craft
pitch = (o("/Player/FlightCamRig")["rotation"][0] + 180) % 360 - 180
assert 10 < pitch < 40, "the view does not look down at the city: pitch %s" % pitch
s = o("/HUD/GunSight")
assert s["activeSelf"]
assert 200 < s["position"][0] < 1080 and 120 < s["position"][1] < 660, s["position"]'
echo "1 passed, 0 failed"
