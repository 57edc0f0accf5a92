#!/usr/bin/env bash
# Takes the README's screenshots with the game itself (window mode, in an
# off-screen window): bash docs/screenshots/take.sh [torvane binary], by
# default the one ./run.sh builds, at medium graphics quality. OUT=folder
# puts them elsewhere (the README's before-and-after pairs).
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
BIN=${1:-$HERE/../../build/release/torvane}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export TORVANE_CONTENT=$HERE/../../content
OUT=${OUT:-$HERE}
mkdir -p "$OUT"
shot() {  # NAME SECONDS SCRIPT ARGS...
  local name=$1 secs=$2 script=$3; shift 3
  printf '%b' "$script" > "$WORK/script.txt"
  rm -f "$WORK/prefs.sqlite"
  "$BIN" --store "$WORK/prefs.sqlite" --log "$WORK/log.txt" --seconds "$secs" \
    --script "$WORK/script.txt" --screenshot "$OUT/$name.png" --set GraphicsQuality=2 "$@"
}
# ALL 50 LEVELS rises into place 4.5 s after the menu opens.
shot menu 6.0 ''                                  --scene Menu
shot home 6.0 ''                                  --scene Menu1
# The strip back on level 2, completed: its star and its best time.
shot menu-levels 3.0 '1.0 press PlayButton\n2.0 press PrevArrow\n' --scene Menu \
  --set TotalLevelsUnlocked=3 --set BestTime1=83 --set BestTime2=142
# Page 1 with "<" dimmed, and a tap on locked level 5.
shot level-selection 2.5 '2.0 touch 0 down 340 240\n2.0 touch 0 up 340 240\n' \
  --scene LevelSelection --set TotalLevelsUnlocked=3 --set BestTime1=83 --set BestTime2=142
# The robot on level 1's road as it starts, both guns firing.
shot robot 4.0 '1.0 down FireBtn\n' --scene MainLevel --set Loaded=3 --set CurrentLevel=1
shot bus 5.0 '1.0 press BusBtn\n3.0 down Accelerate\n' --scene MainLevel --set Loaded=3 --set CurrentLevel=1
shot craft 7.0 '1.0 press FlyBtn\n3.0 down Up\n5.5 up Up\n3.0 axis Vertical 1\n' --scene MainLevel --set Loaded=3 --set CurrentLevel=1
# Level 1 won from the card strip (the bus up the road, firing at the
# convoy): the winning moment, slowed, then the completion screen with the
# result and the new best. The slowed moment lasts under two seconds, and
# when it falls depends on how fast the machine draws: check the picture.
WIN='1.5 press PlayButton\n2.0 press Level1\n3.0 press BusBtn\n5.0 down Accelerate\n8.0 up Accelerate\n8.0 down FireBtn\n13.0 up FireBtn\n'
shot victory 12.6 "$WIN" --scene Menu
shot complete 18.0 "$WIN" --scene Menu
# A level as it starts: the objective card over the view.
shot objective 1.5 ''                              --scene MainLevel --set Loaded=3 --set CurrentLevel=7 --set PlayerHealth=7
# The first kill of level 1: the bus drives up to the convoy firing and
# brakes short of it; "+500" where the enemy was, the blast near, the
# points. How far the bus gets depends on how fast the machine draws:
# check the picture.
shot kill 9.0 '1.0 press BusBtn\n3.0 down Accelerate\n4.5 down FireBtn\n6.0 up Accelerate\n6.0 down Brake\n6.7 up Brake\n' \
  --scene MainLevel --set Loaded=3 --set CurrentLevel=1
# The robot folding up into the bus, halfway.
shot transform 1.45 '1.0 press BusBtn\n'          --scene MainLevel --set Loaded=3 --set CurrentLevel=1
# The failure screen after the bus went into the harbour.
shot fail 9.5 '1.0 press BusBtn\n3.0 axis Vertical -1\n' --scene MainLevel --set Loaded=3 --set CurrentLevel=1 \
  --set BestTime1=83 --set BestHealth1=410
# Level 50 as it starts in the city's south-east corner, both guns firing:
# the city's wall, the fields and the hills beyond it.
shot level50 4.0 '1.0 down FireBtn\n' \
  --scene MainLevel --set Loaded=3 --set CurrentLevel=50 --set TotalLevelsUnlocked=50
