#!/usr/bin/env bash
# The player robot has one mover, the platform's character: a jump rises
# to its jump height of 3 and a full stick walks it at its 9 units a second.
source "$(dirname "$0")/lib/common.sh" "$@"

# Jump at 1.0 s: the top of the arc comes about 0.75 s later.
peak=0
for t in 1.5 1.65 1.75 1.85 2.0; do
  fresh
  play '1.0 button Jump 1\n1.1 button Jump 0\n' --scene MainLevel --set CurrentLevel=1 --seconds $t
  y=$(python3 -c 'import json,sys; d=json.load(open(sys.argv[1]))
print(next(o["position"][1] for o in d["objects"] if o["path"] == "/Player/WalkingRobot"))' "$SCENE")
  peak=$(python3 -c "print(max($peak, $y))")
done
python3 -c "import sys; sys.exit(0 if 2.6 <= $peak <= 3.3 else 1)" || fail "jump peaked at $peak"

# Stick forward for one second from the start (facing -z, nothing in the way).
fresh
play '1.0 axis Vertical 1\n' --scene MainLevel --set CurrentLevel=1 --seconds 2.0
expect_no_engine_errors
dump 'p = o("/Player/WalkingRobot")["position"]
walked = 170 - p[2]
assert 7.5 <= walked <= 9.5, walked
assert abs(p[0] - 40) < 0.5, p'
echo "1 passed, 0 failed"
