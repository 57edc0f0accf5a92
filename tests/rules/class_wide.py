#!/usr/bin/env python3
"""Two rules for the game's components (see platform/core/Component.h):

- Every static data member of a class in a game folder is registered with
  `s.classWide(&Class::member, initial)` in that class's `describe`. The
  engine sets such values when it registers the class and puts them back
  when it goes, so no run sees what an earlier engine left there; a static
  that is not registered carries one run's state into the next.
- Game code never calls `engine()`: everything a component needs is one of
  its services (the main camera included).

Constants (`static constexpr`, `static const`) and static member functions
are not values a run changes and are left alone.

First the checker is run on a small tree with known faults, so a checker
that cannot fail fails here.

Usage: class_wide.py SOURCE_DIR"""
import os
import re
import sys
import tempfile

GAME_FOLDERS = ["state", "player", "combat", "enemies", "cameras", "menus"]
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(\w+)\b[^;{()]*\{")
DESCRIBE = re.compile(r"\bvoid\s+(\w+)::describe\s*\([^)]*\)\s*\{")
ENGINE_CALL = re.compile(r"\bengine\s*\(\s*\)")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def without_comments(code):
    """The code with comments and the insides of string literals blanked out,
    line breaks kept so that offsets still give line numbers."""
    out, i, n = [], 0, len(code)
    while i < n:
        c = code[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and code[j] != c and code[j] != "\n":
                j += 2 if code[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + (code[j] if j < n else ""))
            i = j + 1
        elif code.startswith("//", i):
            j = code.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif code.startswith("/*", i):
            j = code.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in code[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def matching_brace(code, opening):
    """The index just past the brace that closes the one at `opening`."""
    depth = 0
    for i in range(opening, len(code)):
        if code[i] == "{":
            depth += 1
        elif code[i] == "}":
            depth -= 1
            if depth == 0:
                return i + 1
    return len(code)


def top_level_statements(body):
    """(offset, text) of each statement directly in a class body: nested
    braces (function bodies, nested classes, initialisers) are skipped."""
    start, depth = 0, 0
    for i, c in enumerate(body):
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
            if depth == 0:
                start = i + 1
        elif depth == 0 and c == ";":
            yield start, body[start:i]
            start = i + 1
        elif depth == 0 and c == ":" and body[start:i].strip() in ("public", "private", "protected"):
            start = i + 1


def static_members(code):
    """(class, member, offset) of each static data member declared in a class."""
    for head in CLASS_HEAD.finditer(code):
        opening = head.end() - 1
        body = code[opening + 1:matching_brace(code, opening) - 1]
        for offset, text in top_level_statements(body):
            words = text.split()
            if "static" not in words or "constexpr" in words or "const" in words[:words.index("static") + 2]:
                continue
            declarator = re.split(r"=|\{", text, maxsplit=1)[0].strip()
            if declarator.endswith(")") or re.search(r"\w\s*\(", declarator.split("<")[0]):
                continue  # a static member function
            name = re.search(r"(\w+)\s*(?:\[[^\]]*\]\s*)*$", declarator)
            if name:
                yield head.group(1), name.group(1), opening + 1 + offset + len(text) - len(text.lstrip())


def registered(code):
    """{class: set of members} registered with classWide in each describe."""
    out = {}
    for d in DESCRIBE.finditer(code):
        body = code[d.end() - 1:matching_brace(code, d.end() - 1)]
        names = out.setdefault(d.group(1), set())
        for m in re.finditer(r"classWide\s*\(\s*&\s*(?:[\w:]+::)?(\w+)", body):
            names.add(m.group(1))
    return out


def check(src):
    files = []
    for folder in GAME_FOLDERS:
        for d, _, names in os.walk(os.path.join(src, folder)):
            files += [os.path.join(d, n) for n in sorted(names) if n.endswith((".h", ".cpp"))]
    codes = {path: without_comments(read(path)) for path in files}
    wide = {}
    for code in codes.values():
        for cls, names in registered(code).items():
            wide.setdefault(cls, set()).update(names)
    faults = []
    for path, code in codes.items():
        rel = os.path.relpath(path, os.path.dirname(src))
        for cls, member, at in static_members(code):
            if member not in wide.get(cls, set()):
                faults.append("%s:%d: %s::%s is static but not registered with classWide in "
                              "%s::describe" % (rel, code.count("\n", 0, at) + 1, cls, member, cls))
        for call in ENGINE_CALL.finditer(code):
            faults.append("%s:%d: game code calls engine()" % (rel, code.count("\n", 0, call.start()) + 1))
    return faults


PLANTED = {
    "state/Counter.h": (
        "#pragma once\n"
        "class Counter : public tv::Component {\n"
        "  public:\n"
        "    static void describe(tv::Schema<Counter>& s);\n"
        "    static int kept;                 // registered\n"
        "    static int lost;                 // line 6: not registered\n"
        "    static constexpr int kMax = 3;   // a constant\n"
        "    static const char* name() { return \"x\"; }\n"
        "    static std::function<void()> onDone;  // line 9: not registered\n"
        "    int plain = 0;\n"
        "    void update() override { static int perCall = 0; }\n"
        "  private:\n"
        "    struct Inner { static float shared; };  // line 13: not registered\n"
        "};\n"),
    "state/Counter.cpp": (
        "// engine() in a comment is fine\n"
        "void Counter::describe(tv::Schema<Counter>& s) {\n"
        "    s.classWide(&Counter::kept, 0);\n"
        "    // s.classWide(&Counter::lost, 0);\n"
        "}\n"
        "void Counter::update() { auto* c = tv::Camera::main(engine()); log(\"engine()\"); }\n"),
}


def self_test():
    with tempfile.TemporaryDirectory() as d:
        src = os.path.join(d, "src")
        for rel, text in PLANTED.items():
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            with open(os.path.join(src, rel), "w") as f:
                f.write(text)
        found = check(src)
    got = sorted(f.split(": ", 1)[0] + " " + f.split(": ", 1)[1].split()[0] for f in found)
    want = sorted(["src/state/Counter.h:6 Counter::lost", "src/state/Counter.h:9 Counter::onDone",
                   "src/state/Counter.h:13 Inner::shared", "src/state/Counter.cpp:6 game"])
    if got != want:
        raise SystemExit("FAIL: the class-wide checker is broken: on the planted files it "
                         "reported\n  " + ("\n  ".join(found) or "nothing"))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    self_test()
    faults = check(os.path.join(root, "src"))
    for fault in faults:
        print("FAIL:", fault)
    if faults:
        print("(register each static with s.classWide(&Class::member, initial) in describe; "
              "reach the engine through the component's services)")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
