#!/usr/bin/env bash
# The sound, as a player meets it from a fresh install on: at every step the
# speaker (or the music label) shows what is heard, through presses,
# restarts, the options screen and a level. One store for the whole table;
# each play is a restart of the game.
source "$(dirname "$0")/lib/common.sh" "$@"

# The speaker of the home screen shows the state, the volume matches, and
# both stored switches say the same.
speaker_is() {  # on|off
  local on=False; [ "$1" = on ] && on=True
  dump "on = $on
assert d['volume'] == (1.0 if on else 0.0), 'volume %s' % d['volume']
assert o('/Canvas/SoundButton/SoundOnIcon')['activeInHierarchy'] == on, 'speaker picture'
assert o('/Canvas/SoundButton/SoundOffIcon')['activeInHierarchy'] == (not on), 'crossed picture'"
  if [ "$1" = on ]; then expect_key SoundValue 1; expect_key Sound '"On"'
  else expect_key SoundValue 0; expect_key Sound '"Off"'; fi
}
volume_is() { dump "assert d['volume'] == $1, 'volume %s in %s' % (d['volume'], d['scene'])"; }
label_is() { dump "assert o('/Canvas/MusicBtn/MusicText')['text'] == '$1', o('/Canvas/MusicBtn/MusicText')['text']
assert d['volume'] == (1.0 if '$1' == 'Music On' else 0.0), d['volume']"; }
# To a level from the menu's card strip, and a second in.
TO_LEVEL='1.5 press PlayButton\n2.0 press Level1\n'

# A fresh install: the first menu stores the default, and sound plays.
play '' --seconds 2
expect_scenes "Boot Menu"
expect_no_engine_errors
speaker_is on
play "$TO_LEVEL" --seconds 4
expect_scenes "Boot Menu Loading MainLevel MainLevel"
volume_is 1.0

# Speaker off; after a restart it is still off, and so is the level.
play '1.5 press SoundButton\n' --seconds 2
speaker_is off
play '' --seconds 2
speaker_is off
play "$TO_LEVEL" --seconds 4
volume_is 0.0

# Back on, through a restart and into a level.
play '1.5 press SoundButton\n' --seconds 2
speaker_is on
play "$TO_LEVEL" --seconds 4
volume_is 1.0

# The options screen names the state on opening; its music switch turns
# the sound off, and the next home screen's speaker shows it.
play '1.5 press SettingsButton\n2.0 press MoreOptions\n' --seconds 3.5
expect_scenes "Boot Menu Loading Options"
label_is "Music On"
play '1.5 press SettingsButton\n2.0 press MoreOptions\n3.5 press MusicBtn\n' --seconds 4
label_is "Music Off"
play '1.5 press SettingsButton\n2.0 press MoreOptions\n3.0 press HomeBtn\n' --seconds 4
expect_scenes "Boot Menu Loading Options Loading Menu1"
speaker_is off
play '' --seconds 2
speaker_is off

# The second home screen's speaker switches the same sound.
play '1.5 press SettingsButton\n2.0 press MoreOptions\n3.0 press HomeBtn\n4.0 press SoundButton\n' \
  --seconds 4.5
speaker_is on
play "$TO_LEVEL" --seconds 4
volume_is 1.0

# A store from before, where the two switches disagree: the menu shows and
# plays what the levels will play.
fresh
play '' --seconds 2 --set SoundValue=0 --set Sound='"On"' --set OneTimeSoundCheck=1
speaker_is off
fresh
play '' --seconds 2 --set SoundValue=1 --set Sound='"Off"' --set OneTimeSoundCheck=1
speaker_is on
expect_no_engine_errors
echo "1 passed, 0 failed"
