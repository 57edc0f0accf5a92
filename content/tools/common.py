"""Small helpers for writing content JSON: objects, models, UI elements."""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = [ROOT]  # where write() puts its files: content/, or the folder build.py is given


def game_constant(header, name):
    """An integer constant the game's code defines (`inline constexpr int
    NAME = N;` in src/HEADER): the game and its content read the one value."""
    path = os.path.join(os.path.dirname(ROOT), "src", header)
    with open(path, encoding="utf-8") as f:
        found = re.search(r"\bconstexpr int %s = (\d+);" % name, f.read())
    if not found:
        raise SystemExit("%s: no 'constexpr int %s = ...;'" % (path, name))
    return int(found.group(1))


LEVEL_COUNT = game_constant("state/Levels.h", "kLevelCount")
CARD_LEVELS = game_constant("menus/LevelCards.h", "kCardLevels")


def r(v):
    """Round floats so the files stay readable."""
    if isinstance(v, float):
        v = round(v, 4)
        return int(v) if v == int(v) and abs(v) < 1e9 else v
    if isinstance(v, (list, tuple)):
        return [r(x) for x in v]
    if isinstance(v, dict):
        return {k: r(x) for k, x in v.items()}
    return v


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, tag=None,
        active=None, template=None):
    o = {"name": name}
    if template:
        o["template"] = template
    if tag:
        o["tag"] = tag
    if active is not None:
        o["active"] = active
    if pos is not None:
        pos = list(pos)
        o["position"] = pos + [0] * (3 - len(pos))
    if rot is not None:
        o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = list(scale)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def model(shape, color, emissive=False, material=None):
    m = {"type": "Model", "shape": shape, "color": list(color)}
    if emissive:
        m["emissive"] = True
    if material:
        m["material"] = material
    return m


def mesh(name, pos, scale, shape, color, rot=None, emissive=False, comps=None, children=None,
         material=None):
    return obj(name, pos, rot, scale, [model(shape, color, emissive, material)] + (comps or []),
               children)


def painted(objects, material="metal"):
    """Gives every lit model in these objects (and below) a material, unless
    it has one: the paint and metal of the machines."""
    for o in objects:
        for c in o.get("components", []):
            if c.get("type") == "Model" and not c.get("emissive") and "material" not in c:
                c["material"] = material
        painted(o.get("children", []), material)
    return objects


def pivot(name, pos, children, rot=None, comps=None, active=None):
    return obj(name, pos, rot, None, comps, children, active=active)


# ---- UI ---------------------------------------------------------------------

def image(size, color, shape="rect", raycast=None, fill=None):
    c = {"type": "Image", "size": list(size), "color": list(color), "shape": shape}
    if raycast is not None:
        c["raycastTarget"] = raycast
    if fill is not None:
        c["fillAmount"] = fill
    return c


def text(t, size, font, color=(1, 1, 1, 1), align="center"):
    return {"type": "Text", "text": t, "size": list(size), "fontSize": font,
            "color": list(color), "align": align}


def anchor(to, controls=False, mirror=False, stretch=None):
    """Pins a UI element to a corner or edge of the real screen (Anchor)."""
    a = {"type": "Anchor", "to": to}
    if controls:
        a["controls"] = True
    if mirror:
        a["mirror"] = True
    if stretch:
        a["stretch"] = stretch
    return a


def bind(target, component, op, arg=None):
    b = {"target": target, "component": component, "op": op}
    if arg is not None:
        b["arg"] = arg
    return b


def button(name, pos, size, color, label=None, font=30, click=None, down=None, up=None,
           shape="round", label_color=(1, 1, 1, 1), children=None, active=None, extra=None,
           scale=None, key=None):
    """key: a desktop key that holds the button down as a finger would ("F")."""
    comps = [image(size, color, shape)]
    b = {"type": "Button"}
    if click:
        b["onClick"] = click
    if down:
        b["onDown"] = down
    if up:
        b["onUp"] = up
    if key:
        b["key"] = key
    comps.append(b)
    comps += extra or []
    kids = []
    if label is not None:
        kids.append(obj("Label", (0, 0, 0), comps=[text(label, (size[0] - 8, size[1]), font,
                                                        label_color)]))
    kids += children or []
    return obj(name, pos, None, scale, comps, kids or None, active=active)


def label(name, pos, t, font, size=None, color=(1, 1, 1, 1), align="center", active=None):
    size = size or (max(200, len(t) * font * 0.62), font * 1.6)
    return obj(name, pos, comps=[text(t, size, font, color, align)], active=active)


def panel(name, pos, size, color, children=None, shape="round", active=None, raycast=False):
    return obj(name, pos, comps=[image(size, color, shape, raycast=raycast)], children=children,
               active=active)


def group(name, children, pos=(0, 0, 0), active=None, comps=None):
    return obj(name, pos, children=children, active=active, comps=comps)


# ---- paths -------------------------------------------------------------------
# A component that points at another object holds at(that object); the scene's
# paths are filled in when it is written, so a path always names an object that
# is really there, and renaming or moving an object moves every path to it.

class Ref:
    def __init__(self, target, suffix="", relative=False):
        self.target, self.suffix, self.relative = target, suffix, relative

    def get(self):
        return self.target() if callable(self.target) else self.target


def at(target, suffix="", relative=False):
    """The path of a built object ("/HUD/Clock"). target may be a function
    returning the object, for one that is built later or points at itself.
    suffix goes on after it, for parts inside a template ("/Frame/WheelFL");
    relative gives the path from the object whose component holds it
    ("./Gun/Muzzle")."""
    return Ref(target, suffix, relative)


def resolve(scene):
    """Replaces every at() in a scene with its path; fails on an object that is
    not in the scene or that its path would not find (a sibling of the same name
    comes first)."""
    paths, first = {}, {}

    def walk(o, p):
        paths[id(o)] = p
        first.setdefault(p, o)
        for c in o.get("children", []):
            walk(c, p + "/" + c["name"])

    for o in scene.get("objects", []):
        walk(o, "/" + o["name"])

    def path_of(o):
        p = paths.get(id(o))
        if p is None:
            raise ValueError("a path points at %r, which is not in the scene" % o.get("name"))
        if first[p] is not o:
            raise ValueError("a path points at %s, but an earlier object has that path" % p)
        return p

    def sub(v, owner):
        if isinstance(v, Ref):
            p = path_of(v.get())
            if v.relative:
                base = path_of(owner)
                if not p.startswith(base + "/"):
                    raise ValueError("%s is not inside %s, which points at it" % (p, base))
                p = "." + p[len(base):]
            return p + v.suffix
        if isinstance(v, list):
            return [sub(x, owner) for x in v]
        if isinstance(v, dict):
            owner = v if id(v) in paths else owner
            return {k: sub(x, owner) for k, x in v.items()}
        return v

    return sub(scene, None)


def write(rel, data, comment=None):
    path = os.path.join(OUT[0], rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    data = r(resolve(data))
    if comment and isinstance(data, dict):
        data = {"comment": comment, **data}
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
