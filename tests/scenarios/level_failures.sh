#!/usr/bin/env bash
# The three ways to lose a level, each from a fresh store: the clock runs
# out (level 2 has 240 s), the guard post's gunners shoot a passive robot
# down to no health, and the bus backs off the quay into the harbour. The
# failure screen says which it was.
source "$(dirname "$0")/lib/common.sh" "$@"

# By time. A coarser frame time keeps the four minutes short.
play '' --scene MainLevel --set CurrentLevel=2 --fps 20 --seconds 100.5
dump 'assert o("/HUD/Clock")["text"] == "02:19", o("/HUD/Clock")["text"]
assert o("/HUD/Points")["text"] == "0/3000", o("/HUD/Points")["text"]'
fresh
play '' --scene MainLevel --set CurrentLevel=2 --fps 20 --seconds 245
expect_no_engine_errors
expect_scenes "MainLevel MainLevel Fail"
expect_log "Fail.."
t=$(scene_time Fail); python3 -c "assert abs($t - 240.05) < 0.2, $t" || fail "time ran out at $t"
dump 'assert d["scene"] == "Fail" and o("/Canvas/tittle")["activeInHierarchy"]
assert o("/Canvas/tittle/Sub")["text"] == "TIME RAN OUT", o("/Canvas/tittle/Sub")["text"]'

# By health: a passive robot walks up the road from the first start of
# level 3 into the guard post and stands among its gunners without firing
# back; the low-health warning blinks and beeps, and the failure screen
# loads the moment the last point goes, well inside four minutes.
fresh
play '1.0 axis Vertical 1\n' --scene MainLevel --set CurrentLevel=3 --fps 30 --seconds 150
expect_no_engine_errors
dump 'assert o("/HUD/HealthBar")["fillAmount"] < 0.6, o("/HUD/HealthBar")["fillAmount"]'
fresh
play '1.0 axis Vertical 1\n' --scene MainLevel --set CurrentLevel=3 --fps 30 --seconds 240
expect_no_engine_errors
expect_scenes "MainLevel MainLevel Fail"
expect_no_log "Fail.."
expect_no_log "Level fail"
t=$(scene_time Fail); python3 -c "assert $t < 235, $t" || fail "health ran out only at $t"
dump 'assert o("/Canvas/tittle/Sub")["text"] == "YOUR HEALTH RAN OUT", o("/Canvas/tittle/Sub")["text"]'

# By water: the bus reverses off the quay; half a second after it touches
# the harbour the level fails through the loading scene.
fresh
play '1.0 press BusBtn\n3.0 axis Vertical -1\n' --scene MainLevel --set CurrentLevel=1 \
  --seconds 12
expect_no_engine_errors
expect_scenes "MainLevel MainLevel Loading Fail"
expect_log "Level fail"
expect_no_log "Fail.."
expect_key CurrentLevel 1
expect_no_key TotalLevelsUnlocked
dump 'assert o("/Canvas/tittle/Sub")["text"] == "YOU WENT INTO THE WATER", o("/Canvas/tittle/Sub")["text"]'

# Reached any other way the screen keeps its general line.
fresh
play '' --scene Fail --seconds 1
dump 'assert o("/Canvas/tittle/Sub")["text"] == "out of time, out of health, or into the water"'
echo "1 passed, 0 failed"
