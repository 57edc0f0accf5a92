#!/usr/bin/env bash
# The back key does something sensible on every screen: a level pauses, the
# screens with a quit window keep it, the level screen and the end screens
# go back (home), and the second home screen asks whether to quit. The two
# home screens, which the back key moves between, look like one game.
source "$(dirname "$0")/lib/common.sh" "$@"
BACK='1.0 key Escape\n'

# Back one screen: the fifty-level screen and the end screens go home.
for screen in LevelSelection Complete Fail; do
  fresh
  play "$BACK" --scene $screen --set CurrentLevel=1 --seconds 1.5
  expect_scenes "$screen Loading Menu"
  expect_no_engine_errors
done

# A level pauses, and the back key resumes it.
fresh
play "$BACK" --scene MainLevel --set Loaded=3 --seconds 1.5
dump 'assert d["timeScale"] == 0, d["timeScale"]'
play '1.0 key Escape\n1.3 key Escape\n' --scene MainLevel --set Loaded=3 --seconds 1.5
dump 'assert d["timeScale"] == 1, d["timeScale"]'

# The menu keeps its quit window: a first press shows it, a second within
# 1.5 s opens the second home screen.
fresh
play "$BACK" --scene Menu --seconds 1.5
dump 'assert o("/Canvas/QuitPage")["activeInHierarchy"]'
play '1.0 key Escape\n1.5 key Escape\n' --scene Menu --seconds 2
expect_scenes "Menu Loading Menu1"

# The open card strip is closed first, without the quit window; the next
# press asks as before. A pop-up (the settings) closes the same way.
for open in PlayButton SettingsButton; do
  fresh
  play "1.0 press $open\n1.5 key Escape\n" --scene Menu --seconds 2
  dump 'assert not o("/Canvas/Levels")["activeInHierarchy"], "the strip is still open"
assert not o("/Canvas/RightPopup")["activeInHierarchy"], "the pop-up is still open"
assert not o("/Canvas/QuitPage")["activeInHierarchy"], "asked to quit"'
done
play '1.0 press PlayButton\n1.5 key Escape\n2.5 key Escape\n' --scene Menu --seconds 3
dump 'assert o("/Canvas/QuitPage")["activeInHierarchy"]'
expect_scenes "Menu"
expect_no_engine_errors

# The second home screen asks whether to quit; back again says no.
fresh
play "$BACK" --scene Menu1 --seconds 1.5
expect_scenes "Menu1"
dump 'assert o("/Canvas/QuitPage")["activeInHierarchy"], "no quit question"'
play '1.0 key Escape\n1.5 key Escape\n' --scene Menu1 --seconds 2
dump 'assert not o("/Canvas/QuitPage")["activeInHierarchy"]; assert d["scene"] == "Menu1"'
# Its X asks the same, and yes ends the game there and then.
play '1.0 press QuitButton\n1.5 press Yes\n' --scene Menu1 --seconds 5
dump 'assert d["time"] < 2, "still running at %s" % d["time"]'
expect_no_engine_errors

# One game: the two home screens share the title, the speaker and the X,
# in the same places and colours.
play '' --scene Menu --seconds 6
cp "$SCENE" "$WORK/menu.json"
play '' --scene Menu1 --seconds 6
python3 - "$WORK/menu.json" "$SCENE" <<'PY' || fail "the two home screens look different"
import json, sys
def objects(f):
    return {o["path"]: o for o in json.load(open(f))["objects"]}
menu, home = objects(sys.argv[1]), objects(sys.argv[2])
shared = [p for p in menu if p.startswith(("/Canvas/Title/", "/Canvas/SoundButton", "/Canvas/QuitButton"))]
assert len(shared) >= 6, shared
for p in shared:
    assert p in home, "the second home screen lacks " + p
    for k in ("text", "position", "opacity", "activeSelf"):
        assert menu[p].get(k) == home[p].get(k), (p, k, menu[p].get(k), home[p].get(k))
PY
echo "1 passed, 0 failed"
