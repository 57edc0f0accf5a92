#!/usr/bin/env bash
# The sound the game makes, caught with SDL's "disk" audio driver (it
# writes what would be played to a file of 32-bit float stereo samples at
# 48 kHz) and the off-screen video driver: a button's sound is heard; the
# music loop goes silent the moment the volume slider reaches 0, while it
# still plays; with the volume at 0 a sound started later is silent too.
# Usage: sound.sh <torvane binary> <source dir>
set -u
BIN=$1
SRC=$2
. "$(dirname "$0")/helpers.bash"
trap cleanup_work EXIT
export SDL_VIDEODRIVER=offscreen

play() {  # play NAME SCRIPT-TEXT
  record_sound "$1" "$2" --scene UiTest --store "$WORK/store.sqlite"
}

# An explosion, then 2 s for it to ring out.
play boom "0.3 press ExplosionSnd
2.5 quit"
# The music on, then the volume slider dragged to 0 with a finger.
play fade "0.3 press MusicSnd
1.6 touch 0 down 1000 400
1.7 touch 0 move 600 400
1.8 touch 0 up 600 400
4.0 quit"
grep -qx "probe: volume 0.00" "$LOG" || fail "the slider did not set the volume"
# The volume at 0 first, then an explosion.
play mute "0.3 touch 0 down 1000 400
0.4 touch 0 move 600 400
0.5 touch 0 up 600 400
0.8 press ExplosionSnd
2.5 quit"

python3 - "$WORK" <<'PY' || fail "sound samples"
import array, math, sys
def samples(name):
    a = array.array("f")
    a.frombytes(open("%s/%s.raw" % (sys.argv[1], name), "rb").read())
    return [max(abs(a[i]), abs(a[i + 1])) for i in range(0, len(a) - 1, 2)]
rate = 48000
boom = samples("boom")
loud = [i for i, v in enumerate(boom) if v > 0.05]
assert loud, "the explosion is not heard (peak %.4f)" % max(boom)
assert max(boom) > 0.3, "the explosion is faint: peak %.3f" % max(boom)
assert (loud[-1] - loud[0]) / rate > 0.3, "the explosion lasts %.2f s" % ((loud[-1] - loud[0]) / rate)
fade = samples("fade")
loud = [i for i, v in enumerate(fade) if v > 0.02]
assert loud, "the music is not heard"
tail = fade[-rate:]
assert len(fade) > 2 * rate and max(tail) == 0.0, "the music plays on at volume 0 (%.4f)" % max(tail)
mute = samples("mute")
assert max(mute) == 0.0, "a sound at volume 0 is heard (%.4f)" % max(mute)
PY
echo "PASS"
