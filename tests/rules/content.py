#!/usr/bin/env python3
"""The JSON in content/ is what content/tools/build.py writes: the tools run
into a scratch folder, and each file there must equal the committed one byte
for byte, with no file missing from content/ and none in it that the tools
do not write. A difference names the file and shows where it starts.

Usage: content.py SOURCE_DIR"""
import difflib
import os
import subprocess
import sys
import tempfile


def files(root, skip=()):
    out = set()
    for d, dirs, names in os.walk(root):
        dirs[:] = [x for x in dirs if os.path.relpath(os.path.join(d, x), root) not in skip]
        out |= {os.path.relpath(os.path.join(d, n), root) for n in names}
    return out


def first_difference(a, b, name):
    with open(a, encoding="utf-8", errors="replace") as fa, \
            open(b, encoding="utf-8", errors="replace") as fb:
        diff = difflib.unified_diff(fa.readlines(), fb.readlines(), "committed/" + name,
                                    "written/" + name, n=1)
        return "".join(list(diff)[:12])


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    content = os.path.join(root, "content")
    with tempfile.TemporaryDirectory() as out:
        run = subprocess.run([sys.executable, "-B", os.path.join(content, "tools", "build.py"),
                              out], capture_output=True, text=True)
        if run.returncode != 0:
            print("FAIL: content/tools/build.py failed:\n" + run.stdout + run.stderr)
            return 1
        committed = files(content, skip={"tools"})
        written = files(out)
        faults = []
        for name in sorted(written - committed):
            faults.append("content/%s is written by the tools but not committed" % name)
        for name in sorted(committed - written):
            faults.append("content/%s is not written by the tools (edit the tools, not the "
                          "JSON; test content lives with its tests)" % name)
        for name in sorted(committed & written):
            a, b = os.path.join(content, name), os.path.join(out, name)
            with open(a, "rb") as fa, open(b, "rb") as fb:
                if fa.read() != fb.read():
                    faults.append("content/%s differs from what the tools write:\n%s"
                                  % (name, first_difference(a, b, name)))
    for fault in faults:
        print("FAIL:", fault)
    if faults:
        print("(run python3 content/tools/build.py and commit the tools with the JSON)")
        return 1
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
