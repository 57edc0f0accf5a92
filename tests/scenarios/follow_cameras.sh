#!/usr/bin/env bash
# The follow cameras in the level: the flight camera turns with the craft
# as it flies (the craft is moved by code, and its body reports that
# motion), and after a transformation each form's camera starts behind it.
source "$(dirname "$0")/lib/common.sh" "$@"
HEADINGS='def fwd(yaw):
    return (math.sin(math.radians(yaw)), math.cos(math.radians(yaw)))
def behind(cam, target):
    c, t = o(cam), o(target)
    f = fwd(t["rotation"][1])
    dx, dz = t["position"][0] - c["position"][0], t["position"][2] - c["position"][2]
    return dx * f[0] + dz * f[1] > 0.5 * math.hypot(dx, dz)'

# Flying a wide turn for 4 s: the camera stays with the craft's heading.
play '1.0 press FlyBtn\n3.0 axis Vertical 1\n3.0 axis Horizontal 0.6\n' --scene MainLevel \
  --set CurrentLevel=1 --seconds 7
expect_no_engine_errors
dump "$HEADINGS"'
craft = o("/Player/Aircroftcontroller")["rotation"][1]
assert not yaw_near(craft, 180, 90), craft
assert yaw_near(o("/Player/FlightCamRig")["rotation"][1], craft, 30), (craft, o("/Player/FlightCamRig")["rotation"])
assert behind("/Player/FlightCamRig", "/Player/Aircroftcontroller")'

# The robot turns aside first; each new form is then seen from behind.
for form in "FlyBtn:/Player/FlightCamRig:/Player/Aircroftcontroller" \
            "BusBtn:/Player/VehCamera/ChaseCam:/Player/Bus"; do
  IFS=: read -r btn cam target <<< "$form"
  fresh
  play "1.0 axis Horizontal 1\n1.6 axis Horizontal 0\n2.0 press $btn\n" --scene MainLevel \
    --set CurrentLevel=1 --seconds 3.7
  expect_no_engine_errors
  dump "$HEADINGS"'
t = o("'"$target"'")
assert t["activeInHierarchy"]
assert not yaw_near(t["rotation"][1], 180, 45), t["rotation"]
assert behind("'"$cam"'", "'"$target"'"), (o("'"$cam"'")["position"], t["position"])'
done

# And back to the robot from the craft heading the other way.
fresh
play '1.0 press FlyBtn\n3.0 axis Horizontal 1\n4.5 axis Horizontal 0\n5.0 press RobotBtn\n' \
  --scene MainLevel --set CurrentLevel=1 --seconds 6.2
expect_no_engine_errors
dump "$HEADINGS"'
assert o("/Player/WalkingRobot")["activeInHierarchy"]
assert behind("/Player/WalkRobotCamera", "/Player/WalkingRobot")'
echo "1 passed, 0 failed"
