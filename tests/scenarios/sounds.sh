#!/usr/bin/env bash
# The sounds a player hears, counted headless through the scene dump: the
# menu music from the first menu on and not in a level; the guns once per
# volley while FIRE is held and never otherwise; one missile launch; one
# transformation sound per transformation; button clicks. In a level the
# harbour loop plays all the time, the engine of the bus or the craft while
# that form is out and the game runs, and the robot's feet while it walks.
source "$(dirname "$0")/lib/common.sh" "$@"
L='--scene MainLevel --set CurrentLevel=1'

# name | script | options | check over s (the counts) and d (the dump)
while IFS='|' read -r name script opts check; do
  [ -z "$name" ] && continue
  fresh
  # shellcheck disable=SC2086
  play "$script" ${opts//\$L/$L}
  dump "s = d['soundsPlayed']
$check" || fail "$name"
done <<'ROWS'
menu music|| --seconds 2|assert d['scene'] == 'Menu' and d['music'] and s.get('music') == 1, (d['scene'], d['music'], s); assert d['loopsPlaying'] == [], d['loopsPlaying']
music stops in a level|1.5 press PlayButton\n2.0 press Level1\n| --seconds 4|assert d['scene'] == 'MainLevel' and not d['music'], d['music']; assert s.get('click', 0) >= 2, s
a quiet start|| $L --seconds 3|assert not any(k in s for k in ('gun', 'missile', 'whoosh', 'explosion')), s
guns while held|0.5 down FireBtn\n1.5 up FireBtn\n| $L --seconds 3|assert 55 <= s.get('gun', 0) <= 62, s
one missile|0.5 press misiileBtn\n1.0 press misiileBtn\n| $L --seconds 2|assert s.get('missile') == 1, s
each transformation|0.5 press BusBtn\n5.0 press RobotBtn\n| $L --seconds 9|assert s.get('whoosh') == 2, s
the harbour|| $L --seconds 2|assert d['loopsPlaying'] == ['harbour'], d['loopsPlaying']
the bus engine|0.5 press BusBtn\n2.5 down Accelerate\n| $L --seconds 5|assert d['loopsPlaying'] == ['engine-bus', 'harbour'], d['loopsPlaying']
the engine stops as the bus folds|0.5 press BusBtn\n3.0 press RobotBtn\n| $L --seconds 5|assert d['loopsPlaying'] == ['harbour'] and s.get('engine-bus') == 1, (d['loopsPlaying'], s)
the craft engine|0.5 press FlyBtn\n| $L --seconds 3|assert d['loopsPlaying'] == ['engine-craft', 'harbour'], d['loopsPlaying']
engines pause|0.5 press BusBtn\n3.0 press PauseButton\n| $L --seconds 4|assert d['loopsPlaying'] == ['harbour'], d['loopsPlaying']
footsteps|0.5 axis Vertical 1\n| $L --seconds 4.5|assert 8 <= s.get('footstep', 0) <= 13, s
no steps standing|| $L --seconds 4|assert 'footstep' not in s, s
ROWS
echo "1 passed, 0 failed"
