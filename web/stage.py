#!/usr/bin/env python3
"""Puts the browser build's static folder together:

    python3 web/stage.py BUILD_DIR OUT_DIR

copies torvane.js, .wasm and .data from BUILD_DIR and the page's files
from web/, stamps them with a version (a hash of every file, so the
service worker of a new build installs beside the old one), writes the
sizes the loading bar counts, and draws the icons.
"""
import hashlib
import json
import shutil
import struct
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent
GAME_FILES = ["torvane.js", "torvane.wasm", "torvane.data"]
PAGE_FILES = ["index.html", "page.js", "sw.js", "manifest.webmanifest"]
ICONS = [("icon-192.png", 192, False), ("icon-512.png", 512, False),
         ("icon-maskable-512.png", 512, True)]


def png(path, size, pixel):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            rows.extend(pixel(x / size, y / size))
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                     chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def icon(maskable):
    """The game's icon: the yellow bus body with its windows and wheels
    under a dusk sky, with the robot's visor stripe across it. A maskable
    icon keeps everything inside the middle 80%."""
    inset = 0.12 if maskable else 0.0
    def inside(u, v, x0, y0, x1, y1):
        return x0 <= u <= x1 and y0 <= v <= y1
    def pixel(x, y):
        u = (x - inset) / (1 - 2 * inset)
        v = (y - inset) / (1 - 2 * inset)
        sky = (int(16 + 40 * y), int(36 + 50 * y), int(58 + 70 * y))
        colour = sky
        if v > 0.78 and -0.2 < u < 1.2:
            colour = (24, 30, 38)                                  # road
        if inside(u, v, 0.14, 0.36, 0.86, 0.74):
            colour = (240, 180, 41)                                # body
            if inside(u, v, 0.20, 0.42, 0.80, 0.54):
                colour = (140, 200, 235)                           # windows
                if int((u - 0.20) / 0.15) != (u - 0.20) / 0.15 and (u - 0.20) % 0.15 < 0.02:
                    colour = (240, 180, 41)
            if inside(u, v, 0.14, 0.60, 0.86, 0.63):
                colour = (200, 60, 40)                             # the visor stripe
        for cx in (0.30, 0.70):
            d = ((u - cx) ** 2 + (v - 0.75) ** 2) ** 0.5
            if d < 0.085:
                colour = (30, 30, 30) if d > 0.035 else (170, 170, 170)
        return colour
    return pixel


def main():
    build, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    digest = hashlib.sha256()
    for name in GAME_FILES:
        digest.update((build / name).read_bytes())
    for name in PAGE_FILES:
        digest.update((HERE / name).read_bytes())
    digest.update((HERE / "stage.py").read_bytes())
    version = digest.hexdigest()[:12]
    sizes = {"js": (build / "torvane.js").stat().st_size,
             "wasm": (build / "torvane.wasm").stat().st_size,
             "data": (build / "torvane.data").stat().st_size}
    for name in GAME_FILES:
        shutil.copyfile(build / name, out / name)
    for name, size, maskable in ICONS:
        target = out / name
        stamp = build / (name + ".stamp")
        key = hashlib.sha256((HERE / "stage.py").read_bytes()).hexdigest()
        if not target.exists() or not stamp.exists() or stamp.read_text() != key:
            png(target, size, icon(maskable))
            stamp.write_text(key)
    # The addresses as the page asks for them, so that the service worker's
    # first copy comes from the browser's cache instead of a second download.
    files = ["./", "index.html", f"page.js?v={version}", "manifest.webmanifest"] + \
            [f"{name}?v={version}" for name in GAME_FILES] + [name for name, _, _ in ICONS]
    for name in PAGE_FILES:
        text = (HERE / name).read_text()
        text = text.replace("__VERSION__", version)
        text = text.replace("__SIZES__", json.dumps(sizes))
        text = text.replace("__FILES__", json.dumps(files))
        (out / name).write_text(text)
    (out / "version.txt").write_text(version + "\n")
    print(f"web: build/web version {version}")


if __name__ == "__main__":
    main()
