#!/usr/bin/env python3
"""Seeds and a dictionary for the content fuzzer, taken from the shipped
content so that every component and field the game's content uses (a new
one included, as soon as the tools write it) is where the fuzzer starts:

  python3 fuzz/content_seeds.py OUT_DIR

writes OUT_DIR/seeds/ (one scene per component type seen, with the fields
content gives it, and one per template, as an object of a scene) and
OUT_DIR/content.dict (every component type, field name and short text)."""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content"


def walk(node, components, words):
    if isinstance(node, dict):
        if isinstance(node.get("type"), str):
            components.setdefault(node["type"], node)
        for key, value in node.items():
            words.add(key)
            walk(value, components, words)
    elif isinstance(node, list):
        for value in node:
            walk(value, components, words)
    elif isinstance(node, str) and len(node) <= 40:
        words.add(node)


def main(out):
    out = pathlib.Path(out)
    seeds = out / "seeds"
    seeds.mkdir(parents=True, exist_ok=True)
    components, words = {}, set()
    files = sorted(ROOT.glob("scenes/*.json")) + sorted(ROOT.glob("templates/*.json"))
    files += sorted(ROOT.glob("clips/*.json"))
    for path in files:
        walk(json.loads(path.read_text()), components, words)
    for name, component in sorted(components.items()):
        scene = {"objects": [{"name": "A", "children": [{"name": "B"}],
                              "components": [component]}]}
        (seeds / ("component-" + name)).write_text(json.dumps(scene, separators=(",", ":")))
    for path in sorted(ROOT.glob("templates/*.json")):
        template = json.loads(path.read_text())
        scene = {"objects": [template]}
        (seeds / ("template-" + path.stem)).write_text(json.dumps(scene, separators=(",", ":")))
    with open(out / "content.dict", "w") as f:
        for word in sorted(words):
            if word and word.isascii() and word.isprintable() and '"' not in word and "\\" not in word:
                f.write('"%s"\n' % word)


if __name__ == "__main__":
    main(sys.argv[1])
