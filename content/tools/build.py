"""Writes the game's content: python3 content/tools/build.py [OUT_DIR]

Scenes, templates and clips go to content/scenes, content/templates and
content/clips, and what the engine is told of the game to content/game.json
(the first scene) and content/sounds.json (the sounds); or to the same places under OUT_DIR when
it is given (the test that the committed JSON is what the tools write uses a
scratch folder).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402
import templates  # noqa: E402
import mainlevel  # noqa: E402
import screens  # noqa: E402
import sounds  # noqa: E402


def main():
    if len(sys.argv) > 2:
        sys.exit("usage: build.py [OUT_DIR]")
    if len(sys.argv) == 2:
        common.OUT[0] = os.path.abspath(sys.argv[1])
    templates.write_all()
    level, n = mainlevel.scene()
    scenes = {
        "Boot": (screens.boot(), "The first scene: the boot object, then the menu after 1 s."),
        "Loading": (screens.loading(), "Loads the scene named by Loading.Levelname."),
        "Menu": (screens.menu(), "The one-screen menu: play strip, settings, more, quit; "
                 "a mock battle behind it."),
        "Menu1": (screens.menu1(), "The home screen: play, options, more games, about."),
        "LevelSelection": (screens.level_selection(), "Fifty levels in pages of eight."),
        "Options": (screens.options(), "Music, bus controls, more games."),
        "MainLevel": (level, "The harbour city: one level for all fifty level numbers; "
                      "%d enemies worth points." % n),
        "Complete": (screens.end_screen(True), "After a level is won."),
        "Fail": (screens.end_screen(False), "After a level is lost."),
    }
    for name, (data, comment) in scenes.items():
        common.write("scenes/%s.json" % name, data, comment + " Written by content/tools/build.py.")
    common.write("game.json", {"firstScene": "Boot"},
                 "What the engine is told of the game. Written by content/tools/build.py.")
    common.write("sounds.json", sounds.bank(),
                 "The game's sounds, made at start-up. Written by content/tools/build.py.")
    print("points enemies in MainLevel:", n)


if __name__ == "__main__":
    main()
