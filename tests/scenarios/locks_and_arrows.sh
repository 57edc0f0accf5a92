#!/usr/bin/env bash
# Locked levels answer a tap (a shake and what to complete first) and stay
# locked; a locked card hides what is under its lock; the paging arrows dim
# at the ends of their strips; the home screen's radar stays in its frame.
source "$(dirname "$0")/lib/common.sh" "$@"
tap() { printf '%s touch 0 down %s %s\\n%s touch 0 up %s %s\\n' "$1" "$2" "$3" "$1" "$2" "$3"; }
hint_is() {
  dump "h = o('/Canvas/LockedHint'); assert h['activeInHierarchy'], 'no hint'
assert h['text'] == '$1', h['text']"
}

# The menu's card strip of a fresh install, paged to card 2 (locked): a
# real tap on the card shakes it and says what to do; nothing starts.
STRIP="0.5 press PlayButton\n1.0 press NextArrow\n$(tap 2.0 640 370)"
play "$STRIP" --scene Menu --seconds 2.15
hint_is "complete level 1 first"
dump 'x = o("/Canvas/Levels/Level2")["localPosition"][0]; assert x != 1640, "the card did not move"'
play "$STRIP" --scene Menu --seconds 3.5
expect_scenes "Menu"
expect_no_key CurrentLevel
dump 'assert o("/Canvas/Levels/Level2")["localPosition"][0] == 1640, "the card did not settle"'
play "$STRIP" --scene Menu --seconds 4.1
dump 'assert not o("/Canvas/LockedHint")["activeInHierarchy"], "the hint stayed"'
# Nothing of the card shows through its lock: the overlay is opaque.
dump 'assert o("/Canvas/Levels/Level2/Lock2")["opacity"] >= 0.99, o("/Canvas/Levels/Level2/Lock2")["opacity"]'
# ... and an unlocked card still starts its level when tapped for real.
fresh
play "0.5 press PlayButton\n$(tap 1.0 640 370)" --scene Menu --seconds 1.5
expect_scenes "Menu Loading MainLevel MainLevel"

# The fifty-level screen: level 3 is locked on a fresh install.
fresh
play "$(tap 1.5 740 420)" --scene LevelSelection --seconds 1.6
hint_is "complete level 2 first"
expect_scenes "LevelSelection"
expect_no_key CurrentLevel

# Arrows: "<" dims on the first card or page, ">" on the last.
arrows_are() {  # PREV NEXT: dim|lit each
  dump "def lit(p): return o(p)['opacity'] > 0.6
assert lit('$1') == ('$3' == 'lit'), '$1 should be $3: %s' % o('$1')['opacity']
assert lit('$2') == ('$4' == 'lit'), '$2 should be $4: %s' % o('$2')['opacity']"
}
A=/Canvas/LvlSelArrows
fresh
play '0.5 press PlayButton\n' --scene Menu --seconds 1.0
arrows_are $A/PrevArrow $A/NextArrow dim lit
play '0.5 press PlayButton\n1.0 press NextArrow\n' --scene Menu --seconds 2.0
arrows_are $A/PrevArrow $A/NextArrow lit lit
play '0.5 press PlayButton\n' --scene Menu --set TotalLevelsUnlocked=15 --seconds 1.0
arrows_are $A/PrevArrow $A/NextArrow lit dim
fresh
play '' --scene LevelSelection --seconds 2.0
arrows_are /Canvas/Prev /Canvas/Next dim lit
play '' --scene LevelSelection --set TotalLevelsUnlocked=50 --seconds 2.0
arrows_are /Canvas/Prev /Canvas/Next lit dim

# Quick taps on ">" while the strip slides are all turned, one card each:
# three taps a tenth of a second apart show the fourth card.
fresh
play '0.5 press PlayButton\n1.0 press NextArrow\n1.1 press NextArrow\n1.2 press NextArrow\n' \
  --scene Menu --seconds 3.5
dump 'x = o("/Canvas/Levels")["localPosition"][0]
assert x == -3000, x'
expect_no_engine_errors

# The radar of the second home screen: its sliding numbers and text stay
# inside the frame, at the far end of a slide and after a few of them.
for t in 5.0 10.0 31.0; do
  play '' --scene Menu1 --seconds $t
  python3 - "$SCENE" "$SRC/content/scenes/Menu1.json" <<'PY' || fail "the radar runs out of its frame at $t s"
import json, sys
dumped = {o["path"]: o for o in json.load(open(sys.argv[1]))["objects"]}
def boxes(o, path=""):
    path += "/" + o["name"]
    for c in o.get("components", []):
        if "size" in c:
            yield path, c["size"]
    for k in o.get("children", []):
        yield from boxes(k, path)
sizes = {}
for root in json.load(open(sys.argv[2]))["objects"]:
    sizes.update(dict(boxes(root)))
frame = "/Canvas/Radar/Frame"
fx, fy = dumped[frame]["position"][:2]
fw, fh = sizes[frame]
for part in ("NumbersBg", "TextPatch", "Point", "Icon1", "Icon2"):
    p = "/Canvas/Radar/" + part
    x, y = dumped[p]["position"][:2]
    w, h = sizes[p]
    assert fx - fw / 2 <= x - w / 2 and x + w / 2 <= fx + fw / 2, (part, "x", x, w, fx, fw)
    assert fy - fh / 2 <= y - h / 2 and y + h / 2 <= fy + fh / 2, (part, "y", y, h, fy, fh)
PY
done
expect_no_engine_errors
echo "1 passed, 0 failed"
