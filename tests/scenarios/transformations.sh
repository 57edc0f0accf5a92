#!/usr/bin/env bash
# Every transformation in the level, checked just after it lands: the form
# shown, its camera and panels, the log lines, and the landing pose (the bus
# 3 above its model, the craft 3 above its model in their shared parent's
# frame, the robot exactly on its model). The level starts past its one
# flight-camera reload ("Loaded" = 3) so that the times are exact; the
# forms are checked two frames after landing, so physics has moved them a
# little (the robot settles onto the ground or starts to fall).
source "$(dirname "$0")/lib/common.sh" "$@"

settled() {  # FORM: python checks of the settled form's objects, cameras and panels
  case $1 in
    bus) echo 'shown = ["/Player/Bus", "/Player/VehCamera", "/HUD/Mobile_UI", "/HUD/Mobiledrag", "/HUD/CommonUI", "/HUD/CameraButton"]
hidden = ["/Player/WalkingRobot", "/Player/Aircroftcontroller", "/Player/WalkRobotCamera", "/Player/FlightCamRig/Aircroftcamera", "/HUD/RoboWalkUI", "/HUD/Up", "/HUD/down", "/Player/BusAnim"]
b, m = o("/Player/Bus"), o("/Player/BusAnim")
assert near(b["position"], [m["position"][0], m["position"][1] + 3, m["position"][2]], 0.05), (b["position"], m["position"])
assert yaw_near(b["rotation"][1], m["rotation"][1]), (b["rotation"], m["rotation"])' ;;
    flight) echo 'shown = ["/Player/Aircroftcontroller", "/Player/FlightCamRig/Aircroftcamera", "/HUD/Up", "/HUD/down", "/HUD/RoboWalkUI", "/HUD/CommonUI"]
hidden = ["/Player/WalkingRobot", "/Player/Bus", "/Player/VehCamera", "/Player/WalkRobotCamera", "/HUD/Mobile_UI", "/HUD/Mobiledrag", "/HUD/CameraButton", "/Player/AircroftcontrollerAnim"]
c, m = o("/Player/Aircroftcontroller"), o("/Player/AircroftcontrollerAnim")
lp, mp = c["localPosition"], m["localPosition"]
assert near(lp, [mp[0], mp[1] + 3, mp[2]], 0.01), (lp, mp)
assert yaw_near(c["rotation"][1], m["rotation"][1]), (c["rotation"], m["rotation"])' ;;
    robot) echo 'shown = ["/Player/WalkingRobot", "/Player/WalkRobotCamera", "/HUD/RoboWalkUI", "/HUD/CommonUI"]
hidden = ["/Player/Bus", "/Player/Aircroftcontroller", "/Player/VehCamera", "/Player/FlightCamRig/Aircroftcamera", "/HUD/Mobile_UI", "/HUD/Mobiledrag", "/HUD/Up", "/HUD/down", "/HUD/CameraButton", "/Player/WalkingRobotAnim"]
r, m = o("/Player/WalkingRobot"), o("/Player/WalkingRobotAnim")
assert near(r["position"], m["position"], 0.1), (r["position"], m["position"])
assert yaw_near(r["rotation"][1], m["rotation"][1]), (r["rotation"], m["rotation"])' ;;
  esac
  echo 'for p in shown: assert o(p)["activeInHierarchy"], p + " hidden"
for p in hidden: assert not o(p)["activeSelf"], p + " shown"'
}
BTN_bus=BusBtn; BTN_flight=FlyBtn; BTN_robot=RobotBtn
LEN_bus=1.5; LEN_flight=1.5; LEN_robot=1.0

# FROM TO LOG-LINES...: from the robot, or via FROM first, press TO's button
# and check the settled form two frames after its last step.
check() {
  local from=$1 to=$2; shift 2
  local s t0=1.0
  local btn_to="BTN_$to" len="LEN_$to"
  if [ "$from" = robot ]; then s=""; else
    local btn_from="BTN_$from"; s="1.0 press ${!btn_from}\n"; t0=3.0
  fi
  s="$s$t0 press ${!btn_to}\n"
  fresh
  play "$s" --scene MainLevel --set CurrentLevel=1 --set Loaded=3 \
    --seconds "$(python3 -c "print($t0 + ${!len} + 0.034)")"
  expect_no_engine_errors
  expect_scenes "MainLevel"
  for line in "$@"; do expect_log "$line"; done
  dump "$(settled "$to")" || fail "$from to $to"
  echo "ok: $from to $to"
}
check robot bus "Busbuttion...." "Bus Heare"
expect_no_log "called here"
check robot flight "called here"
expect_no_log " Bus outcalled here"
check bus flight "called here" " Bus outcalled here"
check bus robot
check flight bus "Busbuttion...." "Bus Heare"
check flight robot
# Pressing the button of the form being shown does nothing at all.
fresh
play '1.0 press RobotBtn\n2.0 press BusBtn\n2.2 press BusBtn\n' --scene MainLevel \
  --set Loaded=3 --seconds 4
[ "$(log_count "Busbuttion....")" -eq 1 ] || fail "a second bus press acted"
echo "1 passed, 0 failed"
