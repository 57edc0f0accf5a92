#!/usr/bin/env python3
"""Every #include under src/ follows the tables of allowed includes in
docs/architecture.md: each include is an arrow from the including file's
folder to the folder or library it names, and an arrow the table does not
list fails the test with the file, the line and the include; a header kept
for some folders fails the same way when another includes it. The engine
never includes the game, whatever the table says.

First the checker is run on a small tree with known faults, so a checker
that cannot fail fails here.

Usage: includes.py SOURCE_DIR"""
import os
import re
import sys
import tempfile

GAME = {"state", "player", "combat", "enemies", "cameras", "menus", "GameComponents", "app"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
TICKED = re.compile(r"`([^`]+)`")


def tables(page):
    """The rows of the page's tables, each a list of the cells' backticked names."""
    rows, current = [], None
    for line in page.splitlines():
        if not line.startswith("|"):
            current = None
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if current is None:
            current = {"head": cells, "rows": []}
            rows.append(current)
        elif not set("".join(cells)) <= set("-: "):
            current["rows"].append([TICKED.findall(c) for c in cells])
    return rows


def rules(page):
    """(allowed: folder -> names it may include, libraries: name -> header prefixes,
    private: header -> the only folders that may include it)."""
    allowed, libraries, private = None, None, None
    for t in tables(page):
        if t["head"][:2] == ["folder", "may include"]:
            allowed = {r[0][0]: set(r[1]) for r in t["rows"] if r[0]}
        elif t["head"][:2] == ["library", "headers"]:
            libraries = {r[0][0]: r[1] for r in t["rows"] if r[0]}
        elif t["head"][:2] == ["header", "only from"]:
            private = {r[0][0]: set(r[1]) for r in t["rows"] if r[0]}
    if allowed is None or libraries is None or private is None:
        raise SystemExit("FAIL: docs/architecture.md has lost its include tables "
                         "('| folder | may include |', '| library | headers |' and "
                         "'| header | only from |')")
    return allowed, libraries, private


def engine(folder):
    return folder == "platform" or folder.startswith("platform/")


def table_faults(allowed):
    faults = []
    for folder, names in sorted(allowed.items()):
        if engine(folder):
            for n in sorted(names & GAME):
                faults.append("the table lets the engine folder %s include the game's %s"
                              % (folder, n))
    return faults


def owner(rel):
    """The folder a source file belongs to, as the table names it."""
    d = os.path.dirname(rel)
    if d == "":
        return os.path.splitext(os.path.basename(rel))[0]
    return d


def target(kind, name, libraries, folders):
    """What an include names: a folder, a library, or None when nothing on the page has it."""
    if kind == '"':
        d = os.path.dirname(name)
        if d == "":
            return os.path.splitext(name)[0]
        return d if d in folders else None
    if "." not in name:
        return "std"
    for lib, prefixes in libraries.items():
        for p in prefixes:
            if (p.endswith("/") and name.startswith(p)) or name == p:
                return lib
    return None


def check(src, allowed, libraries, private):
    faults = []
    folders = set(allowed)
    for root, _, files in os.walk(src):
        for f in sorted(files):
            if not f.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, f)
            rel = os.path.relpath(path, src)
            frm = owner(rel)
            with open(path, encoding="utf-8") as fh:
                for no, line in enumerate(fh, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, name = m.groups()
                    shown = "%s%s%s" % (kind, name, '"' if kind == '"' else ">")
                    where = "src/%s:%d: #include %s" % (rel, no, shown)
                    to = target(kind, name, libraries, folders)
                    if frm not in allowed:
                        faults.append("%s: the folder %s has no row in the table" % (where, frm))
                    elif to is None:
                        faults.append("%s: no folder or library on the page has this header"
                                      % where)
                    elif engine(frm) and to in GAME:
                        faults.append("%s: the engine never includes the game (%s -> %s)"
                                      % (where, frm, to))
                    elif to not in allowed[frm]:
                        faults.append("%s: %s may not include %s" % (where, frm, to))
                    elif kind == '"' and name in private and frm not in private[name]:
                        faults.append("%s: only %s include this header"
                                      % (where, ", ".join(sorted(private[name]))))
    return faults


def self_test(allowed, libraries, private):
    """The checker finds the faults planted in a small tree, and nothing else."""
    tree = {
        "platform/core/Good.h": ('#include "platform/core/Log.h"\n#include <vector>\n'
                                 '#include <glm/glm.hpp>\n'),
        "platform/core/Bad.cpp": '#include "platform/core/Good.h"\n  #  include "state/Keys.h"\n',
        "platform/desktop/Sdl.cpp": '#include <SDL.h>\n#include "menus/Menu.h"\n',
        "platform/ui/Gl.cpp": '#include <GLES3/gl3.h>\n',
        "state/Keys.cpp": '#include "state/Keys.h"\n#include <SDL.h>\n#include "player/P.h"\n',
        "menus/Menu.cpp": '#include <nosuchlib/x.h>\n#include "GameComponents.h"\n',
        "GameComponents.cpp": '#include "GameComponents.h"\n',
    }
    expected = {
        "src/platform/core/Bad.cpp:2", "src/platform/desktop/Sdl.cpp:2", "src/platform/ui/Gl.cpp:1", "src/state/Keys.cpp:2",
        "src/state/Keys.cpp:3", "src/menus/Menu.cpp:1",
    }
    # Each header kept for some folders, included from one that may include its
    # folder but is not among them.
    for i, (header, only) in enumerate(sorted(private.items())):
        outsider = sorted(f for f in allowed if f not in only and
                          os.path.dirname(header) in allowed[f])
        if outsider:
            rel = "%s/Private%d.cpp" % (outsider[0], i)
            tree[rel] = '#include "%s"\n' % header
            expected.add("src/%s:1" % rel)
    with tempfile.TemporaryDirectory() as d:
        for rel, text in tree.items():
            os.makedirs(os.path.dirname(os.path.join(d, rel)), exist_ok=True)
            with open(os.path.join(d, rel), "w") as f:
                f.write(text)
        found = check(d, allowed, libraries, private)
    got = {f.split(": ")[0] for f in found}
    if got != expected:
        raise SystemExit("FAIL: the include checker is broken: on the planted tree it "
                         "reported\n  %s\nbut the faults are at %s"
                         % ("\n  ".join(found) or "nothing", ", ".join(sorted(expected))))
    bad = dict(allowed, **{"platform/core": allowed["platform/core"] | {"state"}})
    if not table_faults(bad):
        raise SystemExit("FAIL: the checker accepts a table that lets the engine include the game")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    with open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8") as f:
        allowed, libraries, private = rules(f.read())
    self_test(allowed, libraries, private)
    faults = table_faults(allowed) + check(os.path.join(root, "src"), allowed, libraries,
                                           private)
    for fault in faults:
        print("FAIL:", fault)
    if faults:
        print("(the allowed includes are the tables in docs/architecture.md)")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
