#!/usr/bin/env bash
# A level is heard while nothing fires: level 3 played in the window with
# no input, caught with SDL's "disk" audio driver (32-bit float stereo at
# 48 kHz), is loud enough in every two seconds of it (the harbour loop,
# its drone and its drum); with the sound switched off ("SoundValue" 0) the
# same level is digitally silent.
# Usage: level_sound.sh <torvane binary> <source dir>
set -u
BIN=$1
SRC=$2
. "$(dirname "$0")/helpers.bash"
trap cleanup_work EXIT
export SDL_VIDEODRIVER=offscreen

record() {  # record NAME SOUNDVALUE
  record_sound "$1" "9 quit" --scene MainLevel --set CurrentLevel=3 --set "SoundValue=$2" \
    --store "$WORK/$1.sqlite"
}
record on 1
record off 0

python3 - "$WORK" <<'PY' || fail "level sound"
import array, math, sys
def windows(name, seconds=2.0, rate=48000):
    a = array.array("f")
    a.frombytes(open("%s/%s.raw" % (sys.argv[1], name), "rb").read())
    n = int(seconds * rate) * 2
    # The device writes silence in real time while the level loads, and on
    # a busy machine that takes longer than a second: the windows start at
    # the level's first sound (a stereo frame's start), or at the first
    # second when nothing is ever heard.
    first = next((i for i, v in enumerate(a) if abs(v) > 1e-4), rate * 2)
    first -= first % 2
    return [a[i:i + n] for i in range(first, len(a) - n + 1, n)]
def rms_db(w):
    r = math.sqrt(sum(v * v for v in w) / len(w))
    return 20 * math.log10(r) if r > 0 else float("-inf")
on = [rms_db(w) for w in windows("on")]
assert len(on) >= 3, "only %d windows recorded" % len(on)
assert min(on) > -40, "a quiet stretch of the level: %s dB" % ["%.1f" % x for x in on]
off = [rms_db(w) for w in windows("off")]
assert max(off) == float("-inf"), "the level is heard with the sound off: %s" % off
print("rms by 2 s (dB): " + " ".join("%.1f" % x for x in on))
PY
echo "1 passed, 0 failed"
