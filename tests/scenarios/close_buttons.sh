#!/usr/bin/env bash
# One X per screen corner: whatever panel is open on a menu screen, no two
# of the X buttons showing sit in the same corner or overlap.
source "$(dirname "$0")/lib/common.sh" "$@"
xs_apart() {
  python3 - "$SCENE" "$SRC/content/scenes/$1.json" <<'PY' || fail "two X buttons share a corner on $1 after: $2"
import json, sys, math
dumped = json.load(open(sys.argv[1]))["objects"]
by = {o["path"]: o for o in dumped}
def boxes(o, path=""):
    path += "/" + o["name"]
    for c in o.get("components", []):
        if c.get("type") == "Image":
            yield path, c["size"]
    for k in o.get("children", []):
        yield from boxes(k, path)
sizes = {}
for root in json.load(open(sys.argv[2]))["objects"]:
    sizes.update(dict(boxes(root)))
xs = [p[:-len("/Label")] for p, o in by.items()
      if p.endswith("/Label") and o.get("text") == "X" and o["activeInHierarchy"]]
assert xs, "no X showing"
corners = [(0, 0), (1280, 0), (0, 720), (1280, 720)]
def corner(p):
    x, y = by[p]["position"][:2]
    c = min(corners, key=lambda c: math.dist(c, (x, y)))
    return c if math.dist(c, (x, y)) < 260 else None
for i, a in enumerate(xs):
    for b in xs[i + 1:]:
        ca, cb = corner(a), corner(b)
        assert ca is None or ca != cb, (a, b, "both in corner", ca)
        (ax, ay), (bx, by_) = by[a]["position"][:2], by[b]["position"][:2]
        (aw, ah), (bw, bh) = sizes[a], sizes[b]
        assert abs(ax - bx) * 2 >= aw + bw or abs(ay - by_) * 2 >= ah + bh, (a, b, "overlap")
PY
}
for step in "1.0 press SettingsButton" "1.0 press MoreButton" "1.0 press PlayButton" \
            "1.0 press QuitButton"; do
  play "$step\n" --scene Menu --seconds 1.5
  xs_apart Menu "$step"
done
for step in "0.5 press About" "0.5 press QuitButton"; do
  play "$step\n" --scene Menu1 --seconds 1.0
  xs_apart Menu1 "$step"
done
expect_no_engine_errors
echo "1 passed, 0 failed"
