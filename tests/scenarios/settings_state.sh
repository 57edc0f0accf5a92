#!/usr/bin/env bash
# The settings show their state when they open: the music label names the
# stored switch, and both settings panels mark the chosen bus control and
# move the mark when the other one is chosen.
source "$(dirname "$0")/lib/common.sh" "$@"
text_is() { dump "assert o('$1')['text'] == '$2', o('$1')['text']"; }
# marks_are STEERING-BUTTON ARROWS-BUTTON wheel|arrows: which button shows
# its "chosen" mark.
marks_are() {
  local wheel=False; [ "$3" = wheel ] && wheel=True
  dump "assert o('$1/Chosen')['activeInHierarchy'] == $wheel, 'steering mark'
assert o('$2/Chosen')['activeInHierarchy'] == (not $wheel), 'arrows mark'"
}
OPT=/Canvas
O="$OPT/Steering $OPT/Arrows"
M="/Canvas/RightPopup/SettingsCanvasObj/SteeringControls /Canvas/RightPopup/SettingsCanvasObj/ArrowControls"

# The options screen, straight after it opens.
for stored in "1 Music On" "0 Music Off" "2 Music Off"; do
  set -- $stored
  fresh
  play '' --scene Options --set SoundValue=$1 --seconds 0.5
  text_is $OPT/MusicBtn/MusicText "$2 $3"
done
# A fresh install reaches it through the menu's settings panel.
fresh
play '1.5 press SettingsButton\n2.0 press MoreOptions\n' --seconds 3
expect_scenes "Boot Menu Loading Options"
text_is $OPT/MusicBtn/MusicText "Music On"
marks_are $O wheel    # nothing chosen yet: the levels steer with the wheel

# The options screen's bus controls: steering stays on the screen.
fresh
play '' --scene Options --set Controll=0 --seconds 0.5
marks_are $O arrows
play '1.0 press Steering\n' --scene Options --set Controll=0 --seconds 1.5
marks_are $O wheel
expect_key Controll 1

# The menu's settings panel: choosing closes it, and it opens again with
# the new choice marked.
fresh
play '1.0 press SettingsButton\n' --scene Menu --seconds 1.5
marks_are $M wheel
play '1.0 press SettingsButton\n1.5 press ArrowControls\n2.0 press SettingsButton\n' --scene Menu --seconds 2.5
marks_are $M arrows
expect_key Controll 0
expect_no_engine_errors
echo "1 passed, 0 failed"
