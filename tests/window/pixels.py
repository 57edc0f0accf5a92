"""Reads the front end's PNG screenshots (8-bit RGB or RGBA, not interlaced)
with the standard library only, and checks pixels against expectations.

    python3 pixels.py SHOT.png CHECKS.txt

CHECKS.txt has one check per line ('#' starts a comment):
    size W H                      the image is W x H
    near X Y R G B [TOL]          pixel (X, Y from the top-left) within TOL (default 24) of R G B
    far X Y R G B [TOL]           pixel differs from R G B by more than TOL in some channel
    bright X0 Y0 X1 Y1 MIN        some pixel of the box has all channels >= MIN
    colours X0 Y0 X1 Y1 N         the box holds at least N distinct colours
    tint X Y R G B [DEG]          the pixel has the hue of R G B (any brightness): the
                                  angle between the colours is at most DEG (default 12)
    canvas TW TH                  from here on X and Y are UI canvas pixels (1280 x 720,
                                  origin bottom-left) of a game rendering at TW x TH,
                                  placed as the front end places it (centred, aspect kept)
Prints every failed check and exits 1 if any failed.
"""
import itertools
import math
import operator
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("only 8-bit RGB/RGBA, not interlaced")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), prev, channels)
        rows.append(line)
        prev = line
    return width, height, channels, rows


_BYTE = (255).__and__


def unfilter(kind, line, prev, bpp):
    """Undoes one row's PNG filter (none, sub, up, average, paeth) given the
    row above, already undone. Sub and up run in the library's own loops: a
    screenshot is 2.7 million bytes, and a plain loop over them takes
    seconds."""
    n = len(line)
    if kind == 1:  # each channel a running sum along the row
        for c in range(bpp):
            line[c::bpp] = bytes(map(_BYTE, itertools.accumulate(line[c::bpp])))
    elif kind == 2:
        line = bytearray(map(_BYTE, map(operator.add, line, prev)))
    elif kind == 3:
        for i in range(min(bpp, n)):
            line[i] = (line[i] + (prev[i] >> 1)) & 255
        for i in range(bpp, n):
            line[i] = (line[i] + ((line[i - bpp] + prev[i]) >> 1)) & 255
    elif kind == 4:
        # With no pixel to the left the predictor is the one above.
        for i in range(min(bpp, n)):
            line[i] = (line[i] + prev[i]) & 255
        i = bpp
        for x, b, c in zip(line[bpp:], prev[bpp:], prev):
            a = line[i - bpp]
            pa, pb = b - c, a - c  # |p - a|, |p - b|, |p - c| for p = a + b - c
            pc = pa + pb
            if pa < 0:
                pa = -pa
            if pb < 0:
                pb = -pb
            if pc < 0:
                pc = -pc
            line[i] = (x + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            i += 1
    return line


class Image:
    def __init__(self, path):
        self.width, self.height, self.channels, self.rows = read_png(path)

    def at(self, x, y):
        row = self.rows[y]
        i = x * self.channels
        return tuple(row[i:i + 3])


def main():
    img = Image(sys.argv[1])
    failures = 0
    place = None  # canvas pixels -> image pixels, or None for image pixels

    def fit(iw, ih, ow, oh):
        k = min(ow / iw, oh / ih)
        return k, (ow - iw * k) / 2, (oh - ih * k) / 2
    for number, line in enumerate(open(sys.argv[2]), 1):
        line = line.split("#", 1)[0].split()
        if not line:
            continue
        verb, args = line[0], [int(v) for v in line[1:]]
        ok, what = True, ""
        if place and verb in ("near", "far", "tint", "bright", "colours"):
            pts = 2 if verb in ("bright", "colours") else 1
            for p in range(pts):
                x, y = place(args[2 * p], args[2 * p + 1])
                args[2 * p], args[2 * p + 1] = x, y
            if pts == 2:
                args[0], args[2] = min(args[0], args[2]), max(args[0], args[2])
                args[1], args[3] = min(args[1], args[3]), max(args[1], args[3])
        if verb == "canvas":
            tw, th = args
            k1, ox1, oy1 = fit(1280, 720, tw, th)
            k2, ox2, oy2 = fit(tw, th, img.width, img.height)

            def place(cx, cy, k1=k1, ox1=ox1, oy1=oy1, k2=k2, ox2=ox2, oy2=oy2):
                tx, ty = cx * k1 + ox1, cy * k1 + oy1
                wx, wy = tx * k2 + ox2, ty * k2 + oy2
                return int(round(wx)), int(round(img.height - wy))
        elif verb == "size":
            ok = (img.width, img.height) == (args[0], args[1])
            what = "image is %d x %d" % (img.width, img.height)
        elif verb in ("near", "far"):
            x, y, want, tol = args[0], args[1], args[2:5], args[5] if len(args) > 5 else 24
            got = img.at(x, y)
            close = all(abs(g - w) <= tol for g, w in zip(got, want))
            ok = close if verb == "near" else not close
            what = "pixel (%d, %d) is %s" % (x, y, got)
        elif verb == "bright":
            x0, y0, x1, y1, least = args
            ok = any(min(img.at(x, y)) >= least for y in range(y0, y1) for x in range(x0, x1))
            what = "no pixel that bright in the box"
        elif verb == "colours":
            x0, y0, x1, y1, n = args
            seen, ch = set(), img.channels
            for y in range(y0, y1):
                row = img.rows[y][x0 * ch:x1 * ch]
                seen.update(zip(row[0::ch], row[1::ch], row[2::ch]))
            ok = len(seen) >= n
            what = "%d distinct colours" % len(seen)
        elif verb == "tint":
            x, y, want, limit = args[0], args[1], args[2:5], args[5] if len(args) > 5 else 12
            got = img.at(x, y)
            dot = sum(g * w for g, w in zip(got, want))
            norm = math.sqrt(sum(g * g for g in got)) * math.sqrt(sum(w * w for w in want))
            angle = math.degrees(math.acos(min(1.0, dot / norm))) if norm > 0 else 180
            ok = angle <= limit
            what = "pixel (%d, %d) is %s, %.0f degrees off" % (x, y, got, angle)
        else:
            ok, what = False, "unknown check"
        if not ok:
            failures += 1
            print("%s: check %d '%s' failed: %s" % (sys.argv[1], number, " ".join(line), what))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
