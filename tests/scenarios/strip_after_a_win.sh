#!/usr/bin/env bash
# Back on the menu after winning levels, the card strip opens on the newest
# unlocked card. The cards before it wait hidden off the screen's left edge
# (nothing out of sight answers a tap or counts as shown), "<" brings them
# back one at a time, and a real tap on the card in view starts its level.
source "$(dirname "$0")/lib/common.sh" "$@"
tap() { printf '%s touch 0 down %s %s\\n%s touch 0 up %s %s\\n' "$1" "$2" "$3" "$1" "$2" "$3"; }
PREV="250 370"  # the strip's "<"
CARD="640 370"  # the card in view

# Opened on card N: every card still shown is in view or waiting to the right.
for unlocked in 2 4 15; do
  fresh
  play '0.5 press PlayButton\n' --scene Menu --set TotalLevelsUnlocked=$unlocked --seconds 1.5
  dump "shown = [p for p, v in by.items() if p.count('/') == 3 and p.startswith('/Canvas/Levels/Level')
         and v['activeInHierarchy']]
assert shown, 'no card shown'
left = [p for p in shown if o(p)['position'][0] < 0]
assert not left, 'cards shown off the left edge: %s' % left
assert o('/Canvas/Levels/Level$unlocked')['position'][0] == 640, o('/Canvas/Levels/Level$unlocked')['position']"
done

# unlocked  taps on "<"  level started by the tap on the card in view
while read -r unlocked back level; do
  fresh
  script='0.5 press PlayButton\n'
  t=1.5
  for _ in $(seq 1 "$back"); do
    script+=$(tap "$t" $PREV)
    t=$(echo "$t + 1" | bc)
  done
  script+=$(tap "$t" $CARD)
  play "$script" --scene Menu --set TotalLevelsUnlocked="$unlocked" --seconds "$(echo "$t + 0.5" | bc)"
  expect_scenes "Menu Loading MainLevel MainLevel"
  expect_key CurrentLevel "$level"
  expect_no_engine_errors
done <<'ROWS'
2 0 2
2 1 1
4 2 2
4 3 1
ROWS
echo "1 passed, 0 failed"
