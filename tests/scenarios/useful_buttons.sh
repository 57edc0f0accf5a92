#!/usr/bin/env bash
# Every button of the home and options screens shows or opens something:
# ABOUT opens a panel with the game's name, version and controls (closed by
# its X or the back key), and MORE GAMES opens the developer's store page
# through the boot object, as the fifty-level screen's MORE does.
source "$(dirname "$0")/lib/common.sh" "$@"
# From the boot (which carries the store page) to the second home screen:
# the menu's back key, twice.
TO_HOME='1.5 key Escape\n1.8 key Escape\n'
about_shows() {  # True|False
  dump "p = o('/Canvas/AboutPanel'); assert p['activeInHierarchy'] == $1, 'about panel'
texts = ' '.join(v.get('text', '') for k, v in by.items() if k.startswith('/Canvas/AboutPanel/'))
assert 'TORVANE' in texts and 'version' in texts, texts
for control in ('FIRE', 'MISSILE', 'FORM', 'back key'):
    assert control in texts, control + ' missing from: ' + texts"
}

play "$TO_HOME" --seconds 3
expect_scenes "Boot Menu Loading Menu1"
about_shows False
play "${TO_HOME}3.0 press About\n" --seconds 3.5
about_shows True
expect_log "About"
play "${TO_HOME}3.0 press About\n3.5 press AboutClose\n" --seconds 4
about_shows False
play "${TO_HOME}3.0 press About\n3.5 key Escape\n" --seconds 4
about_shows False
dump 'assert not o("/Canvas/QuitPage")["activeInHierarchy"], "back closed the panel and asked to quit too"'
expect_scenes "Boot Menu Loading Menu1"

URL=$(python3 -c "import json; print(json.load(open('$SRC/content/scenes/Boot.json'))['objects'][0]['components'][0]['MoreGamesUrl'])")
play "${TO_HOME}3.0 press MoreGames\n" --seconds 3.5
expect_log "MoreGames"
expect_log "engine: open url $URL"
play '1.5 press SettingsButton\n2.0 press MoreOptions\n3.5 press MoreBtn\n' --seconds 4
expect_scenes "Boot Menu Loading Options"
expect_log "MoreGames"
expect_log "engine: open url $URL"
errs=$(grep '^engine: ' "$LOG" | grep -v '^engine: scene \|^engine: open url ' || true)
[ -z "$errs" ] || fail "engine errors: $errs"
echo "1 passed, 0 failed"
