"""Models built from primitives, and their clips."""
from common import mesh, pivot, obj, painted

# Palette
RED = (0.85, 0.12, 0.1, 1)
DRED = (0.55, 0.06, 0.05, 1)
BLUE = (0.12, 0.3, 0.85, 1)
DBLUE = (0.08, 0.16, 0.45, 1)
SILVER = (0.78, 0.8, 0.84, 1)
GREY = (0.45, 0.47, 0.5, 1)
DARK = (0.16, 0.17, 0.2, 1)
BLACK = (0.06, 0.06, 0.07, 1)
YELLOW = (1.0, 0.78, 0.08, 1)
ORANGE = (1.0, 0.5, 0.05, 1)
WHITE = (0.95, 0.96, 0.97, 1)
CYAN = (0.3, 0.95, 1.0, 1)
GLASS = (0.2, 0.45, 0.7, 1)
PURPLE = (0.38, 0.16, 0.5, 1)
DPURPLE = (0.22, 0.08, 0.3, 1)
ENEMYRED = (1.0, 0.15, 0.1, 1)
OLIVE = (0.33, 0.36, 0.2, 1)
# Each enemy type has a colour of its own, seen from across the city: the
# trucks gunmetal with hazard orange, the cars magenta, the robots black
# and crimson, the saucers green; all carry the enemy's red lights.
GUNMETAL = (0.3, 0.32, 0.36, 1)
HAZARD = (0.95, 0.42, 0.05, 1)
MAGENTA = (0.78, 0.1, 0.62, 1)
CRIMSON = (0.6, 0.04, 0.1, 1)
SOOT = (0.1, 0.1, 0.12, 1)
SAUCER = (0.12, 0.5, 0.3, 1)


def machine(parts):
    """The parts of a machine are painted metal (a highlight from the sun)."""
    def made(*args, **kwargs):
        return painted(parts(*args, **kwargs))
    return made


# ---- the player's robot: 6 units tall, facing +z ---------------------------

@machine
def robot_parts(main=RED, second=BLUE, trim=SILVER, horns=False):
    def arm(side):
        s = 1 if side == "L" else -1
        return pivot("Arm" + side, (1.55 * s, 1.6, 0), [
            mesh("Shoulder", (0.12 * s, 0.05, 0), (0.95, 0.85, 1.05), "bevel", second),
            mesh("UpperArm", (0.12 * s, -0.75, 0), (0.55, 1.1, 0.55), "box", trim),
            pivot("Forearm" + side, (0.12 * s, -1.35, 0), [
                mesh("Gauntlet", (0, -0.15, 0.45), (0.7, 0.7, 1.3), "bevel", main),
                mesh("Cannon", (0, -0.15, 1.35), (0.32, 0.9, 0.32), "cylinder", DARK,
                     rot=(90, 0, 0)),
            ]),
        ])

    def leg(side):
        s = 1 if side == "L" else -1
        return pivot("Leg" + side, (0.55 * s, -0.2, 0), [
            mesh("Thigh", (0, -0.6, 0), (0.7, 1.2, 0.8), "bevel", trim),
            pivot("Shin" + side, (0, -1.2, 0), [
                mesh("Shin", (0, -0.5, 0), (0.85, 1.1, 0.95), "bevel", second),
                mesh("Knee", (0, 0.05, 0.4), (0.6, 0.4, 0.3), "box", main),
                mesh("Foot", (0, -1.1, 0.2), (0.95, 0.3, 1.45), "bevel", DARK),
            ]),
        ])

    # An enemy robot wears horns and a red eye-slit; the player's robot a
    # crest and a cyan visor.
    head = [
        mesh("Helmet", (0, 0.45, 0), (0.9, 0.9, 0.9), "bevel", second),
        mesh("Visor", (0, 0.5, 0.46), (0.72, 0.22, 0.05), "box", ENEMYRED if horns else CYAN,
             emissive=True),
    ]
    if horns:
        head += [mesh("HornL", (0.42, 1.0, 0), (0.16, 0.7, 0.2), "box", trim, rot=(0, 0, -25)),
                 mesh("HornR", (-0.42, 1.0, 0), (0.16, 0.7, 0.2), "box", trim, rot=(0, 0, 25))]
    else:
        head += [mesh("Crest", (0, 0.97, 0.05), (0.16, 0.35, 0.7), "box", main)]
    return [pivot("Hips", (0, 2.7, 0), [
        mesh("Pelvis", (0, 0, 0), (1.7, 0.6, 1.0), "bevel", GREY),
        pivot("Torso", (0, 0.3, 0), [
            mesh("Chest", (0, 1.05, 0), (2.5, 1.6, 1.4), "bevel", main),
            mesh("ChestPlate", (0, 1.3, 0.72), (1.7, 0.7, 0.1), "bevel", YELLOW),
            mesh("Grille", (0, 0.55, 0.72), (1.2, 0.3, 0.08), "box", trim),
            mesh("Backpack", (0, 1.0, -0.85), (1.8, 1.3, 0.4), "bevel", second),
            mesh("Exhausts", (0, 1.75, -0.95), (1.3, 0.5, 0.3), "box", DARK),
            pivot("Head", (0, 1.9, 0), head),
            arm("L"), arm("R"),
        ]),
        leg("L"), leg("R"),
    ])]


def robot_body(name="RobotBody", main=RED, second=BLUE, trim=SILVER):
    return obj(name, children=robot_parts(main, second, trim))


# ---- the bus: 10.5 long, 3 wide, 3.6 tall, facing +z -----------------------

@machine
def bus_parts(body=YELLOW, stripe=BLACK):
    wheels = []
    for wname, x, z in (("WheelFL", 1.35, 3.2), ("WheelFR", -1.35, 3.2),
                        ("WheelRL", 1.35, -3.2), ("WheelRR", -1.35, -3.2)):
        wheels.append(pivot(wname, (x, 0.55, z), [
            mesh("Tyre", (0, 0, 0), (1.1, 0.45, 1.1), "cylinder", BLACK, rot=(0, 0, 90)),
            mesh("Hub", (0.2 if x > 0 else -0.2, 0, 0), (0.5, 0.1, 0.5), "cylinder", SILVER,
                 rot=(0, 0, 90)),
        ]))
    return [
        pivot("Body", (0, 2.0, 0), [
            mesh("Hull", (0, 0, 0), (3.0, 2.6, 10.5), "bevel", body),
            mesh("BumperF", (0, -1.15, 5.3), (3.1, 0.35, 0.25), "bevel", DARK),
            mesh("BumperR", (0, -1.15, -5.3), (3.1, 0.35, 0.25), "bevel", DARK),
            mesh("Mirrors", (0, 0.5, 5.1), (3.5, 0.35, 0.12), "box", BLACK),
            mesh("Stripe", (0, -0.65, 0), (3.04, 0.35, 10.54), "box", stripe),
            mesh("WindowsL", (1.51, 0.45, -0.3), (0.04, 0.9, 8.6), "box", GLASS),
            mesh("WindowsR", (-1.51, 0.45, -0.3), (0.04, 0.9, 8.6), "box", GLASS),
            mesh("Windscreen", (0, 0.35, 5.26), (2.6, 1.3, 0.05), "box", GLASS),
            mesh("LampL", (1.1, -0.9, 5.27), (0.45, 0.3, 0.05), "box", WHITE, emissive=True),
            mesh("LampR", (-1.1, -0.9, 5.27), (0.45, 0.3, 0.05), "box", WHITE, emissive=True),
            mesh("Sign", (0, 1.05, 5.27), (1.8, 0.35, 0.05), "box", ORANGE, emissive=True),
        ]),
        pivot("Roof", (0, 3.35, 0), [
            mesh("RoofPlate", (0, 0, 0), (2.7, 0.2, 9.6), "bevel", WHITE),
            mesh("Vent", (0, 0.2, -2.5), (1.2, 0.25, 1.6), "box", GREY),
        ]),
    ] + wheels


def bus_body(name="BusBody", body=YELLOW, stripe=BLACK):
    return obj(name, children=[pivot("Frame", (0, 0, 0), bus_parts(body, stripe))])


# ---- the flying craft: a saucer with wings, facing +z -----------------------

@machine
def craft_parts(hull=WHITE, trim=CYAN, accent=RED):
    return [
        pivot("Disc", (0, 0, 0), [
            mesh("Saucer", (0, 0, 0), (6.0, 0.7, 6.0), "cylinder", hull),
            mesh("Rim", (0, 0, 0), (6.3, 1.6, 6.3), "torus", accent),
            mesh("Nose", (0, 0, 3.1), (1.2, 0.5, 1.6), "bevel", hull),
            mesh("Glow", (0, -0.45, 0), (2.4, 0.15, 2.4), "cylinder", trim, emissive=True),
        ]),
        pivot("Dome", (0, 0.35, 0.3), [
            mesh("Canopy", (0, 0.25, 0), (2.2, 1.3, 2.4), "sphere", GLASS),
        ]),
        pivot("WingL", (2.8, 0, -0.6), [
            mesh("Wing", (1.3, 0, 0), (2.6, 0.18, 1.8), "bevel", hull),
            mesh("Tip", (2.6, 0.25, 0), (0.2, 0.7, 1.4), "box", accent),
            mesh("Engine", (1.0, -0.3, -0.4), (0.5, 1.4, 0.5), "cylinder", GREY, rot=(90, 0, 0)),
            mesh("Burner", (1.0, -0.3, -1.12), (0.38, 0.06, 0.38), "cylinder", ORANGE,
                 rot=(90, 0, 0), emissive=True),
        ]),
        pivot("WingR", (-2.8, 0, -0.6), [
            mesh("Wing", (-1.3, 0, 0), (2.6, 0.18, 1.8), "bevel", hull),
            mesh("Tip", (-2.6, 0.25, 0), (0.2, 0.7, 1.4), "box", accent),
            mesh("Engine", (-1.0, -0.3, -0.4), (0.5, 1.4, 0.5), "cylinder", GREY, rot=(90, 0, 0)),
            mesh("Burner", (-1.0, -0.3, -1.12), (0.38, 0.06, 0.38), "cylinder", ORANGE,
                 rot=(90, 0, 0), emissive=True),
        ]),
        pivot("Tail", (0, 0.3, -3.0), [
            mesh("Fin", (0, 0.6, 0), (0.2, 1.3, 1.4), "box", accent),
            mesh("Jet", (0, 0, -0.3), (1.0, 0.3, 1.0), "cylinder", trim, rot=(90, 0, 0),
                 emissive=True),
        ]),
    ]


def craft_body(name="CraftBody", hull=WHITE, trim=CYAN, accent=RED):
    return obj(name, children=[pivot("Frame", (0, 0, 0), craft_parts(hull, trim, accent))])


# ---- enemies -----------------------------------------------------------------

@machine
def enemy_truck_parts(body=GUNMETAL, cab=HAZARD):
    """An armoured enemy truck, 3.2 wide, 3.6 tall, 7 long, facing +z: a
    slab-sided gunmetal box behind a hazard-orange cab, a plough on the
    nose and a red beacon on top."""
    wheels = []
    for x in (1.45, -1.45):
        for z in (2.2, 0, -2.2):
            wheels.append(mesh("Wheel", (x, 0.6, z), (1.2, 0.4, 1.2), "cylinder", BLACK,
                               rot=(0, 0, 90)))
    return [
        mesh("Chassis", (0, 1.0, 0), (3.0, 0.6, 7.0), "box", DARK),
        mesh("Cargo", (0, 2.3, -1.0), (3.2, 2.4, 4.8), "bevel", body),
        mesh("Cab", (0, 2.0, 2.55), (3.0, 1.9, 1.9), "bevel", cab),
        mesh("Plough", (0, 1.0, 3.75), (3.3, 0.9, 0.35), "bevel", GREY, rot=(-20, 0, 0)),
        mesh("Screen", (0, 2.4, 3.51), (2.6, 0.7, 0.05), "box", ENEMYRED, emissive=True),
        mesh("Stripe", (0, 2.3, -1.0), (3.24, 0.35, 4.4), "box", HAZARD),
        mesh("Skull", (1.62, 2.95, -1.0), (0.05, 0.6, 1.2), "box", ENEMYRED, emissive=True),
        mesh("Skull2", (-1.62, 2.95, -1.0), (0.05, 0.6, 1.2), "box", ENEMYRED, emissive=True),
        mesh("Beacon", (0, 3.7, -1.0), (0.5, 0.35, 0.5), "cylinder", ENEMYRED, emissive=True),
    ] + wheels


@machine
def enemy_car_parts(body=MAGENTA):
    """A fast enemy car, 2.6 wide, 2.2 tall, 5 long: low and magenta, a
    black canopy, a wedge nose and a high red wing."""
    wheels = []
    for x in (1.2, -1.2):
        for z in (1.6, -1.6):
            wheels.append(mesh("Wheel", (x, 0.5, z), (1.0, 0.35, 1.0), "cylinder", BLACK,
                               rot=(0, 0, 90)))
    return [
        mesh("Hull", (0, 0.95, 0), (2.6, 0.9, 5.0), "bevel", body),
        mesh("Wedge", (0, 1.25, 1.9), (2.3, 0.25, 1.4), "bevel", body, rot=(-12, 0, 0)),
        mesh("Top", (0, 1.75, -0.4), (2.2, 0.8, 2.6), "bevel", SOOT),
        mesh("Lights", (0, 1.0, 2.52), (2.2, 0.25, 0.05), "box", ENEMYRED, emissive=True),
        mesh("Fins", (0, 1.75, -2.2), (2.0, 0.7, 0.15), "box", SOOT),
        mesh("Spoiler", (0, 2.15, -2.3), (2.8, 0.15, 0.7), "bevel", ENEMYRED),
    ] + wheels


def enemy_robot_parts():
    return robot_parts(main=SOOT, second=CRIMSON, trim=GUNMETAL, horns=True)


@machine
def enemy_ufo_parts():
    """A saucer: green, under a red ring of lights, with a mast on its dome."""
    return [
        mesh("Saucer", (0, 0, 0), (7.0, 0.9, 7.0), "cylinder", SAUCER),
        mesh("Ring", (0, 0, 0), (7.4, 1.8, 7.4), "torus", ENEMYRED, emissive=True),
        mesh("Dome", (0, 0.6, 0), (3.0, 1.8, 3.0), "sphere", DARK),
        mesh("Eye", (0, 0.5, 1.4), (1.0, 0.5, 0.3), "box", ENEMYRED, emissive=True),
        mesh("Mast", (0, 1.9, 0), (0.15, 1.4, 0.15), "cylinder", GREY),
        mesh("Belly", (0, -0.55, 0), (2.6, 0.4, 2.6), "cylinder", DARK),
    ]


@machine
def gunner_parts(body=OLIVE):
    """A ground turret; the part named Gun turns (its forward is the barrel)."""
    return [
        mesh("Base", (0, 0.6, 0), (3.2, 1.2, 3.2), "cylinder", DARK),
        mesh("Sandbags", (0, 0.5, 0), (4.4, 1.0, 4.4), "torus", OLIVE),
    ]


# ---- clips ---------------------------------------------------------------------

def track(path, position=None, rotation=None, scale=None):
    t = {"path": path}
    if position:
        t["position"] = [list(k) for k in position]
    if rotation:
        t["rotation"] = [list(k) for k in rotation]
    if scale:
        t["scale"] = [list(k) for k in scale]
    return t


def reverse(clip, name):
    L = clip["length"]
    out = {"name": name, "length": L, "loop": clip.get("loop", False), "tracks": []}
    for t in clip["tracks"]:
        nt = {"path": t["path"]}
        for k in ("position", "rotation", "scale"):
            if k in t:
                nt[k] = sorted([[round(L - key[0], 4)] + key[1:] for key in t[k]])
        out["tracks"].append(nt)
    return out


# Transformation clips are authored 2.8 s long; the clip-speed components
# play them 5.6 times faster, so each lasts half a second in the game.
TL = 2.8


def robo_out():
    """The robot folds into a low block, one part after another: the arms swing
    forward and close in, the head sinks, the legs fold back under, the torso
    tips forward into a hull, and the whole settles and turns."""
    return {"name": "RoboOut", "length": TL, "loop": False, "tracks": [
        track("Hips/Torso/ArmL", rotation=[[0, 0, 0, 0], [0.8, -95, 0, 0], [TL, -95, 0, 0]],
              position=[[0, 1.55, 1.6, 0], [0.3, 1.55, 1.6, 0], [1.1, 1.0, 1.3, 0.2],
                        [TL, 1.0, 1.3, 0.2]]),
        track("Hips/Torso/ArmR", rotation=[[0, 0, 0, 0], [0.8, -95, 0, 0], [TL, -95, 0, 0]],
              position=[[0, -1.55, 1.6, 0], [0.3, -1.55, 1.6, 0], [1.1, -1.0, 1.3, 0.2],
                        [TL, -1.0, 1.3, 0.2]]),
        track("Hips/Torso/Head", position=[[0, 0, 1.9, 0], [0.4, 0, 1.9, 0], [1.4, 0, 0.9, -0.2],
                                           [TL, 0, 0.9, -0.2]],
              rotation=[[0, 0, 0, 0], [0.4, 0, 0, 0], [1.4, -30, 0, 0], [TL, -30, 0, 0]]),
        track("Hips/LegL", rotation=[[0, 0, 0, 0], [0.6, 0, 0, 0], [1.8, 85, 0, 0],
                                     [TL, 85, 0, 0]]),
        track("Hips/LegR", rotation=[[0, 0, 0, 0], [0.6, 0, 0, 0], [1.8, 85, 0, 0],
                                     [TL, 85, 0, 0]]),
        track("Hips/LegL/ShinL", rotation=[[0, 0, 0, 0], [0.9, 0, 0, 0], [2.0, -160, 0, 0],
                                           [TL, -160, 0, 0]]),
        track("Hips/LegR/ShinR", rotation=[[0, 0, 0, 0], [0.9, 0, 0, 0], [2.0, -160, 0, 0],
                                           [TL, -160, 0, 0]]),
        track("Hips/Torso", rotation=[[0, 0, 0, 0], [1.0, 0, 0, 0], [2.2, 80, 0, 0],
                                      [TL, 80, 0, 0]]),
        track("Hips", position=[[0, 0, 2.7, 0], [1.4, 0, 2.4, 0], [TL, 0, 1.2, 0.6]],
              rotation=[[0, 0, 0, 0], [1.6, 0, 0, 0], [TL, 0, 90, 0]],
              scale=[[0, 1, 1, 1], [2.0, 1, 1, 1], [TL, 0.8, 0.8, 0.8]]),
    ]}


def bus_out():
    """The bus opens up: the roof slides back and lifts, the wheels swing up and
    in, the body tips nose-up and closes short, the roof folds down onto it and
    the whole turns as it settles."""
    def wheel(n, x, z):
        s = 1 if x > 0 else -1
        return track("Frame/" + n,
                     position=[[0, x, 0.55, z], [0.4, x, 0.55, z], [1.6, 0.8 * s, 1.3, z * 0.5],
                               [TL, 0.8 * s, 1.3, z * 0.5]],
                     rotation=[[0, 0, 0, 0], [0.4, 0, 0, 0], [1.6, 0, 0, 90 * s],
                               [TL, 0, 0, 90 * s]])
    return {"name": "BusOut", "length": TL, "loop": False, "tracks": [
        track("Frame/Roof", position=[[0, 0, 3.35, 0], [0.8, 0, 4.2, -3.0], [1.6, 0, 4.2, -3.0],
                                      [TL, 0, 3.0, -1.5]],
              rotation=[[0, 0, 0, 0], [1.6, 0, 0, 0], [TL, 90, 0, 0]]),
        track("Frame/Body", position=[[0, 0, 2.0, 0], [0.8, 0, 2.0, 0], [2.0, 0, 2.8, 0],
                                      [TL, 0, 2.8, 0]],
              rotation=[[0, 0, 0, 0], [0.8, 0, 0, 0], [2.0, -70, 0, 0], [TL, -70, 0, 0]],
              scale=[[0, 1, 1, 1], [0.8, 1, 1, 1], [2.0, 1, 1, 0.6], [TL, 1, 1, 0.6]]),
        wheel("WheelFL", 1.35, 3.2), wheel("WheelFR", -1.35, 3.2),
        wheel("WheelRL", 1.35, -3.2), wheel("WheelRR", -1.35, -3.2),
        track("Frame", rotation=[[0, 0, 0, 0], [1.6, 0, 0, 0], [TL, 0, -90, 0]],
              scale=[[0, 1, 1, 1], [2.0, 1, 1, 1], [TL, 0.8, 0.8, 0.8]]),
    ]}


def ufo_out():
    """The craft folds its wings up and in, tucks its tail under, sinks its
    dome, then stands its disc up and turns as it settles."""
    return {"name": "UfoOut", "length": TL, "loop": False, "tracks": [
        track("Frame/WingL", rotation=[[0, 0, 0, 0], [1.0, 0, 0, 100], [TL, 0, 0, 100]],
              position=[[0, 2.8, 0, -0.6], [1.0, 1.4, 0.3, -0.6], [TL, 1.4, 0.3, -0.6]]),
        track("Frame/WingR", rotation=[[0, 0, 0, 0], [1.0, 0, 0, -100], [TL, 0, 0, -100]],
              position=[[0, -2.8, 0, -0.6], [1.0, -1.4, 0.3, -0.6], [TL, -1.4, 0.3, -0.6]]),
        track("Frame/Tail", rotation=[[0, 0, 0, 0], [0.4, 0, 0, 0], [1.4, 120, 0, 0],
                                      [TL, 120, 0, 0]],
              position=[[0, 0, 0.3, -3.0], [0.4, 0, 0.3, -3.0], [1.4, 0, -0.2, -1.6],
                        [TL, 0, -0.2, -1.6]]),
        track("Frame/Dome", position=[[0, 0, 0.35, 0.3], [0.8, 0, 0.35, 0.3],
                                      [2.0, 0, -0.1, 0.3], [TL, 0, -0.1, 0.3]]),
        track("Frame/Disc", rotation=[[0, 0, 0, 0], [1.2, 0, 0, 0], [2.4, -80, 0, 0],
                                      [TL, -80, 0, 0]]),
        track("Frame", position=[[0, 0, 0, 0], [1.2, 0, 0, 0], [TL, 0, 1.5, 0]],
              rotation=[[0, 0, 0, 0], [1.6, 0, 0, 0], [TL, 0, 90, 0]],
              scale=[[0, 1, 1, 1], [2.0, 1, 1, 1], [TL, 0.8, 0.8, 0.8]]),
    ]}


def walking():
    L = 1.0
    return {"name": "Walking", "length": L, "loop": True, "tracks": [
        track("Hips/LegL", rotation=[[0, 28, 0, 0], [0.5, -28, 0, 0], [L, 28, 0, 0]]),
        track("Hips/LegR", rotation=[[0, -28, 0, 0], [0.5, 28, 0, 0], [L, -28, 0, 0]]),
        track("Hips/LegL/ShinL", rotation=[[0, 0, 0, 0], [0.25, 25, 0, 0], [0.5, 0, 0, 0],
                                            [L, 0, 0, 0]]),
        track("Hips/LegR/ShinR", rotation=[[0, 0, 0, 0], [0.5, 0, 0, 0], [0.75, 25, 0, 0],
                                            [L, 0, 0, 0]]),
        track("Hips/Torso/ArmL", rotation=[[0, -20, 0, 0], [0.5, 20, 0, 0], [L, -20, 0, 0]]),
        track("Hips/Torso/ArmR", rotation=[[0, 20, 0, 0], [0.5, -20, 0, 0], [L, 20, 0, 0]]),
        track("Hips", position=[[0, 0, 2.7, 0], [0.25, 0, 2.85, 0], [0.5, 0, 2.7, 0],
                                [0.75, 0, 2.85, 0], [L, 0, 2.7, 0]]),
    ]}


def idle():
    L = 2.0
    return {"name": "Idle", "length": L, "loop": True, "tracks": [
        track("Hips", position=[[0, 0, 2.7, 0], [1.0, 0, 2.62, 0], [L, 0, 2.7, 0]]),
        track("Hips/Torso", rotation=[[0, 0, 0, 0], [1.0, 3, 0, 0], [L, 0, 0, 0]]),
        track("Hips/Torso/Head", rotation=[[0, 0, 0, 0], [0.6, 0, 12, 0], [1.4, 0, -12, 0],
                                           [L, 0, 0, 0]]),
        track("Hips/LegL", rotation=[[0, 0, 0, 0], [L, 0, 0, 0]]),
        track("Hips/LegR", rotation=[[0, 0, 0, 0], [L, 0, 0, 0]]),
        track("Hips/Torso/ArmL", rotation=[[0, 0, 0, 0], [L, 0, 0, 0]]),
        track("Hips/Torso/ArmR", rotation=[[0, 0, 0, 0], [L, 0, 0, 0]]),
    ]}


def all_clips():
    ro, bo, uo = robo_out(), bus_out(), ufo_out()
    return [ro, reverse(ro, "RoboIn"), bo, reverse(bo, "BusIn"), uo, reverse(uo, "UfoIn"),
            walking(), idle()]
