"""Writes the game's content: python3 content/tools/build.py [SCENES_DIR]

Templates and clips go to content/templates and content/clips; the scenes
to content/scenes, or to SCENES_DIR when given.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import write, ROOT  # noqa: E402
import templates  # noqa: E402
import mainlevel  # noqa: E402
import screens  # noqa: E402


def main():
    scenes_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "scenes")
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
        path = os.path.join(scenes_dir, name + ".json")
        os.makedirs(scenes_dir, exist_ok=True)
        write(os.path.relpath(path, ROOT), data, comment + " Written by content/tools/build.py.")
    print("points enemies in MainLevel:", n)


if __name__ == "__main__":
    main()
