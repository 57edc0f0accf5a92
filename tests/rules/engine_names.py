#!/usr/bin/env python3
"""The engine never names the game: no string literal in src/platform/ is the
name of one of the game's component classes (nor has one as a word in it),
and none is exactly one of the game's operations, sounds or scenes.

The game's names are read from the game itself: the classes its folders
register, the operations they describe and content binds, the scenes in
content/scenes and the sounds content describes. A name the engine defines
itself (its own components, their fields and operations, the objects it
creates, the input axes and buttons it reads, and the keys of the files it
reads at the top of content/, such as "firstScene") is the engine's, even
where the game uses the same word.

First the checker is run on a small tree with known faults, so a checker
that cannot fail fails here.

Usage: engine_names.py SOURCE_DIR"""
import json
import os
import re
import sys
import tempfile

GAME_FOLDERS = ["state", "player", "combat", "enemies", "cameras", "menus"]
REGISTERED = re.compile(r'\badd<[^>]+>\(\s*"(\w+)"')
OPERATION = re.compile(r'\.op\(\s*"(\w+)"')
# The names the engine defines for itself besides its components and their
# operations: their fields, the objects it creates and the input axes and
# buttons it reads.
OWN_NAME = re.compile(r'(?:\.field|\bcreateObject|\bvirtualAxis|\bvirtualButton)\(\s*"(\w+)"')
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def sources(root):
    for d, _, names in os.walk(root):
        for n in sorted(names):
            if n.endswith((".h", ".cpp")):
                yield os.path.join(d, n)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def without_comments(code):
    """The code with // and /* */ comments blanked out, strings and line numbers kept."""
    out, i, n = [], 0, len(code)
    while i < n:
        c = code[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and code[j] != c and code[j] != "\n":
                j += 2 if code[j] == "\\" else 1
            out.append(code[i:j + 1])
            i = j + 1
        elif code.startswith("//", i):
            j = code.find("\n", i)
            i = n if j < 0 else j
        elif code.startswith("/*", i):
            j = code.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * code.count("\n", i, j))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def content_values(content, key):
    """Every string value stored under key anywhere in content's JSON."""
    found = set()

    def walk(v):
        if isinstance(v, dict):
            for k, x in v.items():
                if k == key and isinstance(x, str):
                    found.add(x)
                walk(x)
        elif isinstance(v, list):
            for x in v:
                walk(x)

    for d, _, names in os.walk(content):
        if os.path.basename(d) == "tools":
            continue
        for n in names:
            if n.endswith(".json"):
                try:
                    walk(json.loads(read(os.path.join(d, n))))
                except ValueError:
                    pass
    return found


def sound_names(content):
    """The sounds content describes: a file per sound in content/sounds, or the
    keys of a sounds table ("sounds": {NAME: ...} or [{"name": NAME}, ...])."""
    names = set()
    folder = os.path.join(content, "sounds")
    if os.path.isdir(folder):
        names |= {os.path.splitext(n)[0] for n in os.listdir(folder) if n.endswith(".json")}
    for d, _, files in os.walk(content):
        if os.path.basename(d) == "tools":
            continue
        for n in files:
            if not n.endswith(".json"):
                continue
            try:
                data = json.loads(read(os.path.join(d, n)))
            except ValueError:
                continue
            table = data.get("sounds") if isinstance(data, dict) else None
            if isinstance(table, dict):
                names |= set(table)
            elif isinstance(table, list):
                names |= {s["name"] for s in table if isinstance(s, dict) and "name" in s}
    return names


def game_names(root):
    src, content = os.path.join(root, "src"), os.path.join(root, "content")
    engine_own = set()
    for path in sources(os.path.join(src, "platform")):
        code = without_comments(read(path))
        for pattern in (REGISTERED, OPERATION, OWN_NAME):
            engine_own |= set(pattern.findall(code))
    for n in os.listdir(content):
        if n.endswith(".json"):
            try:
                data = json.loads(read(os.path.join(content, n)))
            except ValueError:
                continue
            if isinstance(data, dict):
                engine_own |= set(data)
    classes, ops = set(), set()
    for folder in GAME_FOLDERS:
        for path in sources(os.path.join(src, folder)):
            code = without_comments(read(path))
            classes |= set(REGISTERED.findall(code))
            ops |= set(OPERATION.findall(code))
    ops |= content_values(content, "op")
    scenes_dir = os.path.join(content, "scenes")
    scenes = {os.path.splitext(n)[0] for n in os.listdir(scenes_dir) if n.endswith(".json")}
    return {
        "class": classes - engine_own,
        "operation": ops - engine_own,
        "scene": scenes - engine_own,
        "sound": sound_names(content) - engine_own,
    }


def check(platform, names):
    faults = []
    word = re.compile(r"\b(%s)\b" % "|".join(sorted(map(re.escape, names["class"])))) \
        if names["class"] else None
    for path in sources(platform):
        rel = os.path.relpath(path, os.path.dirname(os.path.dirname(platform)))
        for no, line in enumerate(without_comments(read(path)).splitlines(), 1):
            for s in STRING.findall(line):
                where = '%s:%d: "%s"' % (rel, no, s)
                hit = word.search(s) if word else None
                if hit:
                    faults.append("%s names the game's class %s" % (where, hit.group(1)))
                    continue
                for kind in ("operation", "sound", "scene"):
                    if s in names[kind]:
                        faults.append("%s is the game's %s %s" % (where, kind, s))
                        break
    return faults


def self_test():
    names = {"class": {"pausemenu", "TimeManager"}, "operation": {"OnButtonClick"},
             "scene": {"Boot"}, "sound": {"explosion"}}
    code = {
        "Window.cpp": '// pausemenu "pausemenu" in a comment is no string\n'
                      'auto* m = find("pausemenu");\n'
                      'call(m, "OnButtonClick");\n'
                      'log("engine: scene Boots a class: TimeManagerX");\n'
                      'play("explosion"); /* "Boot" */ load("Boot");\n'
                      'log("the TimeManager.startTime");\n',
    }
    with tempfile.TemporaryDirectory() as d:
        platform = os.path.join(d, "src", "platform")
        os.makedirs(platform)
        for n, text in code.items():
            with open(os.path.join(platform, n), "w") as f:
                f.write(text)
        found = check(platform, names)
    got = sorted(f.split(": ")[0] + " " + f.rsplit(" ", 1)[1] for f in found)
    want = sorted(["src/platform/Window.cpp:2 pausemenu", "src/platform/Window.cpp:3 OnButtonClick",
                   "src/platform/Window.cpp:5 explosion", "src/platform/Window.cpp:5 Boot",
                   "src/platform/Window.cpp:6 TimeManager"])
    if got != want:
        raise SystemExit("FAIL: the name checker is broken: on the planted file it reported\n  "
                         + ("\n  ".join(found) or "nothing"))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    self_test()
    names = game_names(root)
    if not names["class"] or not names["scene"]:
        print("FAIL: found no game classes or scenes to look for (%d classes, %d scenes)"
              % (len(names["class"]), len(names["scene"])))
        return 1
    faults = check(os.path.join(root, "src", "platform"), names)
    for fault in faults:
        print("FAIL:", fault)
    if faults:
        print("(the engine learns the game's names from content or from hooks the game "
              "registers)")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
