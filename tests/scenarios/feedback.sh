#!/usr/bin/env bash
# What the HUD tells the player in the level: the objective card as it
# starts, the red edge on the shooter's side, and the minimap's marks
# ("+500" and the edges' directions are tested in-process).
source "$(dirname "$0")/lib/common.sh" "$@"

# Level 1 from the fifty-level screen: its own kill count, as from a card.
play '' --scene MainLevel --set CurrentLevel=1 --seconds 1
expect_no_engine_errors
dump 'c = "/HUD/ObjectiveCard/"
assert o("/HUD/ObjectiveCard")["activeInHierarchy"]
assert o(c + "Title")["text"] == "LEVEL 1", o(c + "Title")["text"]
assert o(c + "Goal")["text"] == "DESTROY 4 ENEMIES  (2000 POINTS)", o(c + "Goal")["text"]
assert o(c + "Clock")["text"] == "TIME 05:00", o(c + "Clock")["text"]
assert o(c + "KillPath")["text"].startswith("OR 1 KILL: "), o(c + "KillPath")["text"]
# The nearest task is marked (in view) or pointed at (out of it), with its
# distance, far up the city.
shown = [p for p in ("/HUD/TaskMarker", "/HUD/TaskArrow") if o(p)["activeSelf"]]
assert len(shown) == 1, shown
m = o("/HUD/TaskDistance")["text"]
assert m.endswith(" M") and int(m[:-2]) > 200, m'
# Level 7 from a menu card, 7 kills to go; the card has gone by 7 s.
fresh
play '' --scene MainLevel --set CurrentLevel=7 --set PlayerHealth=7 --seconds 1
dump 'c = "/HUD/ObjectiveCard/"
assert o(c + "Goal")["text"] == "DESTROY 16 ENEMIES  (8000 POINTS)", o(c + "Goal")["text"]
assert o(c + "KillPath")["text"].startswith("OR 7 KILLS: "), o(c + "KillPath")["text"]
assert o(c + "Tasks")["text"] == "", o(c + "Tasks")["text"]
assert near(o(c + "KillPath")["position"], o(c + "Tasks")["position"]), "a gap above the kills"'
# Level 1 from a menu card: its tasks, and the kills on the line below them.
fresh
play '' --scene MainLevel --set CurrentLevel=1 --set PlayerHealth=1 --seconds 1
dump 'c = "/HUD/ObjectiveCard/"
assert o(c + "Tasks")["text"].startswith("BUS: "), o(c + "Tasks")["text"]
assert o(c + "KillPath")["text"].startswith("OR 1 KILL: "), o(c + "KillPath")["text"]
assert o(c + "KillPath")["position"][1] < o(c + "Tasks")["position"][1] - 20, "the lines overlap"'
fresh
play '' --scene MainLevel --set CurrentLevel=7 --seconds 7
dump 'assert "/HUD/ObjectiveCard" not in by'

# The guard post ahead fires at the robot walking up the road toward it
# (level 3, from the first start): the shots come from ahead, so the top
# edge reddens (a little of the left too, the second gunner standing there).
fresh
play '1.0 axis Vertical 1\n' --scene MainLevel --set CurrentLevel=3 --seconds 28
expect_no_engine_errors
dump 'e = {n: o("/HUD/Edge" + n)["opacity"] for n in ("Top", "Bottom", "Left", "Right")}
assert o("/HUD/HealthBar")["fillAmount"] < 1
assert int(o("/HUD/HealthValue")["text"]) < 500, o("/HUD/HealthValue")["text"]
assert e["Top"] > 0.3 and e["Right"] == 0 and e["Bottom"] == 0 and e["Left"] < e["Top"] / 2, e'

# The minimap: the player's mark where the robot stands, and a mark for
# every enemy, target board and ring.
fresh
play '' --scene MainLevel --set CurrentLevel=1 --seconds 2
dump 'k = 0.33
def on_map(p):
    x, y = p[0] * k, p[2] * k
    r = math.hypot(x, y)
    return (x * 70 / r, y * 70 / r) if r > 70 else (x, y)
you = o("/HUD/MiniMapFrame/MiniMap/You")["localPosition"]
r = o("/Player/WalkingRobot")["position"]
assert near(you[:2], on_map(r), 0.5), (you, r)
marks = [x["localPosition"][:2] for x in d["objects"]
         if x["name"] == "Blip" and x["activeInHierarchy"]]
things = [x for x in d["objects"] if x["activeInHierarchy"] and (x["tag"] == "enemy" or
          x["path"].count("/") == 2 and x["path"].split("/")[1] in ("KillTargets", "Rings"))]
assert things
missing = [x["path"] for x in things if not any(near(m, on_map(x["position"]), 1.5) for m in marks)]
assert not missing, missing[:5]'
echo "1 passed, 0 failed"
