"""The gameplay scene: a harbour city for all fifty levels, and its HUD."""
import math
from types import SimpleNamespace

from common import obj, mesh, image, text, bind, button, label, panel, group, at, anchor
import models as M
from templates import hit_effect, spawn_route, ROUTES

ROADS = [-120, -40, 40, 120]          # road centre lines, both ways
EDGE = 200                            # the city's ground: -EDGE..EDGE in x, -EDGE..QUAY in z
QUAY = 190                            # the waterfront; water beyond
START = (40, 0, 170)                  # the player's start, facing -z
TV = "TorvaneVehicleControlsSwitch"


def static_box(name, pos, size, color, tag=None, rot=None, shape="box", emissive=False,
               material=None):
    return obj(name, pos, rot, None, [{"type": "BoxCollider", "size": list(size)}], tag=tag,
               children=[mesh("M", (0, 0, 0), size, shape, color, emissive=emissive,
                              material=material)])


def ground_and_roads():
    span_z = QUAY + EDGE
    kids = [obj("Ground", (0, -2, (QUAY - EDGE) / 2), comps=[
        {"type": "BoxCollider", "size": [2 * EDGE, 4, span_z]}],
        children=[mesh("Grass", (0, 2.0, 0), (2 * EDGE, 1, span_z), "plane",
                       (0.32, 0.55, 0.28, 1), material="grass")])]
    # Roads: dark strips with a dashed centre line.
    for i, x in enumerate(ROADS):
        kids.append(mesh("RoadNS%d" % i, (x, 0.02, (QUAY - 10 - EDGE) / 2), (16, 1, span_z - 10),
                         "plane", (0.2, 0.2, 0.22, 1), material="road"))
    for i, z in enumerate(ROADS):
        kids.append(mesh("RoadEW%d" % i, (0, 0.03, z), (2 * EDGE, 1, 16), "plane",
                         (0.2, 0.2, 0.22, 1), material="road"))
    kids.append(kerbs_and_pavements())
    dashes = []
    for x in ROADS:
        for z in range(-190, QUAY - 10, 12):
            if min(abs(z - r) for r in ROADS) > 10:
                dashes.append(mesh("Dash", (x, 0.05, z), (0.4, 1, 4), "plane", (0.95, 0.9, 0.6, 1)))
    kids.append(group("Markings", dashes))
    kids.append(mesh("Promenade", (0, 0.025, QUAY - 8), (2 * EDGE, 1, 16), "plane",
                     (0.62, 0.58, 0.5, 1), material="pavement"))
    return kids


HARBOUR = {}                          # the harbour's object, once built


KERB = (0.62, 0.62, 0.6, 1)
PAVEMENT = (0.6, 0.58, 0.55, 1)


def kerbs_and_pavements():
    """Each stretch of road between two crossings: a kerb and a pavement on
    both sides and a white line along each edge. The corners stay grass."""
    stops = [-EDGE] + ROADS + [QUAY - 16]
    kids = []

    def stretch(along_x, road, a, b):
        mid, length = (a + b) / 2, b - a
        for side in (-1, 1):
            for name, off, y, width, height, shape, color, material in (
                    ("Kerb", 8.2, 0.1, 0.4, 0.2, "box", KERB, None),
                    ("Pavement", 9.9, 0.016, 3.0, 1, "plane", PAVEMENT, "pavement"),
                    ("EdgeLine", 7.2, 0.045, 0.3, 1, "plane", (0.92, 0.92, 0.88, 1), None)):
                c = road + side * off
                pos, size = ((mid, y, c), (length, height, width)) if along_x else \
                    ((c, y, mid), (width, height, length))
                kids.append(mesh(name, pos, size, shape, color, material=material))

    for road in ROADS:
        for a, b in zip(stops, stops[1:]):
            a2 = a + (11.4 if a in ROADS else 0)
            b2 = b - (11.4 if b in ROADS else 0)
            if b2 - a2 > 2:
                stretch(False, road, a2, b2)   # along a north-south road
                stretch(True, road, a2, b2)    # along an east-west road
    return group("Kerbs", kids)


def harbour():
    # A basin whose surface is "water"; the quay drops into it.
    HARBOUR["water"] = obj("Harbour", (0, -3.5, QUAY + 90), tag="water", comps=[
            {"type": "BoxCollider", "size": [2 * EDGE + 200, 3, 180]}],
            children=[mesh("Surface", (0, 1.51, 0), (2 * EDGE + 200, 1, 180), "plane",
                           (0.1, 0.3, 0.5, 1), material="water")])
    return [
        HARBOUR["water"],
        mesh("QuayWall", (0, -1.5, QUAY - 0.3), (2 * EDGE, 3, 0.6), "box", M.GREY),
        group("Bollards", [mesh("Bollard", (x, 0.5, QUAY - 1.2), (0.6, 1, 0.6), "cylinder",
                                M.DARK) for x in range(-190, 200, 20) if abs(x - 40) > 8]),
        group("Lighthouse", [
            mesh("Tower", (0, 8, 0), (4, 16, 4), "cylinder", M.WHITE),
            mesh("Band", (0, 10, 0), (4.1, 2, 4.1), "cylinder", M.RED),
            mesh("Lamp", (0, 17, 0), (3, 2, 3), "sphere", (1, 0.95, 0.6, 1), emissive=True),
        ], pos=(-150, -2, QUAY + 40)),
    ]


def tower():
    # The tower at the origin: the hit effect rests inside it, out of sight.
    return [
        static_box("Tower", (0, 19, 0), (18, 42, 18), (0.55, 0.6, 0.68, 1), material="facade"),
        mesh("TowerTop", (0, 41, 0), (12, 2, 12), "box", M.DARK),
        mesh("TowerBeacon", (0, 43.5, 0), (2, 3, 2), "cylinder", M.RED, emissive=True),
    ]


def buildings():
    """City blocks: buildings set back from the roads, plazas left open."""
    blocks = []
    palette = [(0.7, 0.66, 0.58, 1), (0.55, 0.6, 0.7, 1), (0.75, 0.55, 0.45, 1),
               (0.5, 0.55, 0.5, 1), (0.8, 0.78, 0.7, 1)]
    edges = [-EDGE] + ROADS + [QUAY - 16]
    for ix in range(len(edges) - 1):
        for iz in range(len(edges) - 1):
            x0, x1 = edges[ix] + 12, edges[ix + 1] - 12
            z0, z1 = edges[iz] + 12, edges[iz + 1] - 12
            if x1 - x0 < 12 or z1 - z0 < 12:
                continue
            cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
            if abs(cx) < 30 and abs(cz) < 30:
                continue  # the tower plaza
            if iz == len(edges) - 2:
                continue  # the waterfront stays open
            w, d = (x1 - x0) / 2 - 4, (z1 - z0) / 2 - 4
            for k, (ox, oz) in enumerate([(-1, -1), (1, 1)]):
                h = 8 + ((ix * 7 + iz * 13 + k * 5) % 5) * 6
                col = palette[(ix + iz + k) % len(palette)]
                bx, bz = cx + ox * (w / 2 + 1), cz + oz * (d / 2 + 1)
                blocks.append(obj("Building%d" % (len(blocks) + 1), (bx, h / 2, bz), comps=[
                    {"type": "BoxCollider", "size": [w, h, d]}], children=[
                    mesh("M", (0, 0, 0), (w, h, d), "box", col, material="facade"),
                    # The roof's edge: a cornice round the top, a plant room on it.
                    mesh("Cornice", (0, h / 2 - 0.2, 0), (w + 0.7, 0.8, d + 0.7), "box",
                         tuple(c * 0.78 for c in col[:3]) + (1,)),
                    mesh("Roof", (0, h / 2 + 0.6, 0), (w * 0.5, 1.2, d * 0.5), "box", M.GREY,
                         material="metal")]))
    return group("Buildings", blocks)


def trees():
    kids = []
    for i in range(24):
        x = -180 + (i * 37) % 360
        z = -180 + (i * 53) % 330
        if min(abs(x - r) for r in ROADS) < 12 or min(abs(z - r) for r in ROADS) < 12:
            continue
        if abs(x) < 14 and abs(z) < 14:
            continue
        kids.append(group("Tree", [mesh("Trunk", (0, 1.5, 0), (0.6, 3, 0.6), "cylinder",
                                        (0.45, 0.3, 0.15, 1)),
                                   mesh("Crown", (0, 4, 0), (3.4, 3.4, 3.4), "sphere",
                                        (0.2, 0.5, 0.22, 1), material="grass")], pos=(x, 0, z)))
    return group("Trees", kids)


SEA_EDGE = QUAY + 180                  # the far side of the harbour basin
CEILING = 160                          # above the craft's highest climb


def world_edge():
    """Invisible walls round the city and the harbour, and a ceiling: no form
    can leave the world."""
    h = CEILING + 10
    mid_z = (SEA_EDGE - EDGE) / 2
    span_z = SEA_EDGE + EDGE
    t = 20  # thick, so nothing steps through in one frame
    walls = [("WestWall", (-EDGE - t / 2, h / 2 - 10, mid_z), (t, h, span_z + 2 * t)),
             ("EastWall", (EDGE + t / 2, h / 2 - 10, mid_z), (t, h, span_z + 2 * t)),
             ("SouthWall", (0, h / 2 - 10, -EDGE - t / 2), (2 * EDGE + 2 * t, h, t)),
             ("SeaWall", (0, h / 2 - 10, SEA_EDGE + t / 2), (2 * EDGE + 2 * t, h, t)),
             ("Ceiling", (0, CEILING + t / 2, mid_z), (2 * EDGE + 2 * t, t, span_z + 2 * t))]
    return group("WorldEdge", [obj(n, pos, comps=[{"type": "BoxCollider", "size": list(size)}])
                               for n, pos, size in walls])


FAR = 2400                             # the land and the sea reach this far from the city


def beyond():
    """What stands beyond the walls: a stone wall round the city with a
    fence on it, fields and hills on three sides, the sea out to the
    horizon on the fourth, with buoys along the harbour's edge and a far
    shore across the water. None of it has a collider: the walls keep
    every form inside."""
    stone = (0.55, 0.53, 0.5, 1)
    field = (0.34, 0.52, 0.27, 1)
    kids = []
    # The city's wall: west, east and south, a low stone wall with posts.
    for name, pos, size in (("WestBound", (-EDGE - 0.6, 0.7, (QUAY - EDGE) / 2), (1.2, 1.4, QUAY + EDGE)),
                            ("EastBound", (EDGE + 0.6, 0.7, (QUAY - EDGE) / 2), (1.2, 1.4, QUAY + EDGE)),
                            ("SouthBound", (0, 0.7, -EDGE - 0.6), (2 * EDGE + 2.4, 1.4, 1.2))):
        kids.append(mesh(name, pos, size, "box", stone))
    posts = []
    for i in range(-EDGE, QUAY + 1, 20):
        posts += [mesh("Post", (x, 1.9, i), (0.5, 1.2, 0.5), "box", M.DARK) for x in (-EDGE - 0.6, EDGE + 0.6)]
    for i in range(-EDGE + 20, EDGE, 20):
        posts.append(mesh("Post", (i, 1.9, -EDGE - 0.6), (0.5, 1.2, 0.5), "box", M.DARK))
    kids.append(group("Posts", posts))
    # Fields: land a little below the city's ground, with its shore on the sea.
    land = [("FieldsSouth", (0, -2, -EDGE - 1.2 - FAR / 2), (2 * FAR, 4, FAR)),
            ("FieldsWest", (-EDGE - 1.2 - FAR / 2, -2, (QUAY - EDGE) / 2), (FAR, 4, QUAY + EDGE)),
            ("FieldsEast", (EDGE + 1.2 + FAR / 2, -2, (QUAY - EDGE) / 2), (FAR, 4, QUAY + EDGE))]
    kids += [mesh(n, (x, y - 0.3, z), size, "box", field, material="grass") for n, (x, y, z), size in land]
    kids.append(mesh("ShoreFoam", (0, -1.95, QUAY + 1.4), (2 * FAR, 1, 2.4), "plane",
                     (0.95, 0.97, 1.0, 0.7), material="foam"))
    # Hills: low ones close by, higher and bluer ones far off.
    hills = []
    for i in range(14):
        a = math.radians(-80 + i * 160 / 13)   # round the south, west and east
        d = 420 + (i * 137) % 260
        x, z = math.sin(a) * d * 1.3, -math.cos(a) * d
        if z > QUAY - 40:
            continue
        w = 160 + (i * 61) % 120
        h = 40 + (i * 29) % 50
        green = (0.3 + 0.04 * (i % 3), 0.46 + 0.03 * (i % 4), 0.26, 1)
        hills.append(mesh("Hill", (x, -4, z), (w, h, w * 0.8), "sphere", green, material="grass",
                          rot=(0, i * 23, 0)))
    for i in range(8):
        x = -1500 + i * 430
        hills.append(mesh("Ridge", (x, -10, -850 - (i * 97) % 250), (520, 160 + (i * 41) % 90, 300),
                          "sphere", (0.36, 0.45, 0.4, 1), material="grass"))
    kids.append(group("Hills", hills))
    # The sea, out to the horizon.
    kids.append(mesh("Sea", (0, -2.05, QUAY + FAR / 2), (2 * FAR + 2 * FAR, 1, FAR), "plane",
                     (0.1, 0.3, 0.5, 1), material="water"))
    buoys = []
    for x in range(-EDGE - 80, EDGE + 81, 40):
        buoys.append(group("Buoy", [
            mesh("Float", (0, 0, 0), (1.4, 1.6, 1.4), "cylinder", M.RED if x % 80 else M.WHITE),
            mesh("Lamp", (0, 1.2, 0), (0.5, 0.5, 0.5), "sphere", (1, 0.85, 0.4, 1), emissive=True)],
            pos=(x, -1.6, SEA_EDGE)))
    kids.append(group("Buoys", buoys))
    # A far shore across the water: islands and a headland.
    shore = []
    for i in range(9):
        x = -1600 + i * 400 + (i * 71) % 120
        z = 1150 + (i * 113) % 260
        shore.append(mesh("Island", (x, -8, z), (380 + (i * 53) % 200, 70 + (i * 37) % 60, 220),
                          "sphere", (0.38, 0.46, 0.42, 1), material="grass"))
    kids.append(group("FarShore", shore))
    return kids


def world():
    return group("World", ground_and_roads() + harbour() + tower() +
                 [buildings(), trees(), world_edge()] + beyond())


# ---- routes and enemies ----------------------------------------------------------

def loop_points(kind, xa, xb, za, zb):
    """Waypoints for the five-waypoint loops, matching their fixed turns."""
    if kind == "VehicleMove":  # heading 180 on the leg 5 -> 1
        return [(xb, za), (xa, za), (xa, zb), ((xa + xb) / 2, zb), (xb, zb)]
    return [(xa, zb), (xb, zb), (xb, za), ((xa + xb) / 2, za), (xa, za)]  # Harrowin


class Foes:
    """The enemies worth points, in the order they are placed, each in a group
    that a level has or has not (the level layout chooses); an unnamed one is
    called after its template and its number among them all."""

    def __init__(self):
        self.all = []
        self.groups = []       # group names, in the layout's order
        self.group_of = []     # per enemy, its group's number
        self.min_level = []    # per enemy, the first level it stands in

    def group(self, name):
        self.groups.append(name)

    def add(self, template, pos, rot, comps=None, name=None, children=None, from_level=1,
            tag=None):
        o = obj(name or "%s%02d" % (template, len(self.all) + 1), pos, rot, template=template,
                comps=comps, children=children, tag=tag)
        self.all.append(o)
        self.group_of.append(len(self.groups) - 1)
        self.min_level.append(from_level)
        return o

    def guard(self, pos, name, from_level):
        """A gunner that later levels add to a group."""
        return self.add("GroundGunner", (pos[0], 0, pos[1]), (0, 180, 0), name=name,
                        from_level=from_level)


def robot_watch(p):
    """Turns a parked or shuttling vehicle into a robot when the player comes near."""
    return {"type": "AIRobotController", "EnemyRobot": "EnemyRobot",
            "PlayerRobot": at(p.robot), "PlayerBus": at(p.bus), "PlayerUfo": at(p.craft)}


FLAK_RANGE = 90  # its bullets reach 200; it opens up on a craft this near


def flak(p, gun, muzzle):
    return {"type": "ShootAtPlayerFlight", "PlayerUfo": at(p.craft), "BulletPrefab": "FlakBullet",
            "Range": FLAK_RANGE,
            "Gun": at(gun, relative=True), "BulletShootPoint1": at(muzzle, relative=True)}


TASKS = {"convoy": "BUS: THE CONVOY UP AND LEFT", "saucer": "FLIGHT: THE SAUCER",
         "guard post": "ROBOT: THE GUARD POST"}


def lessons(foes, p):
    """The first levels' three tasks, all far up the city from the first start:
    a convoy of two trucks driving to and fro on the cross street east of the
    road ahead (drive there in the bus and chase it; the road itself stays
    clear, so holding GO and FIRE up it hits nothing), a saucer over the
    north-west (fly up to it) and a guard post at the crossing (fight it on
    foot). Later levels add gunners to the post and an escort to the convoy."""
    foes.group("convoy")
    z = -120 - 4
    w1, w2 = obj("W1", (180, 0, z)), obj("W2", (64, 0, z))
    routes = [group("ConvoyRoute", [w1, w2])]
    for i, x in enumerate([150, 130]):
        foes.add("EnemyTruck", (x, 0, z), (0, 90, 0), [
            {"type": "VehicleMoveVelodrix", "Vehicle": ".", "speed": 12,
             "target1": at(w1), "target2": at(w2)}], name="Convoy%d" % (i + 1))
    foes.guard((150, -136), "ConvoyEscort1", 2)
    foes.guard((110, -108), "ConvoyEscort2", 3)
    foes.group("saucer")
    routes.append(skyway(foes, p, "Lesson", -80, 30, -70, -180))
    foes.group("guard post")
    foes.add("GroundGunner", (START[0] + 14, 0, -108), (0, 180, 0), name="Guard1")
    # The post's car turns into a robot as the player comes near; armoured,
    # so the lesson is a fight on foot, not one ram that ends the level.
    foes.add("EnemyCar", (START[0] - 14, 0, -96), (0, 90, 0), [robot_watch(p)], name="Guard2",
             tag="armoured")
    foes.guard((START[0] - 14, -140), "Guard3", 1)
    foes.guard((START[0] + 16, -150), "Guard4", 2)
    return routes


def loops(foes):
    """Five-waypoint loops round city blocks, 4 units inside the road centres."""
    routes = []
    for li, (kind, xa, xb, za, zb, speed, tmpl) in enumerate([
            ("VehicleMove", -120, -40, -120, -40, 14, "EnemyTruck"),
            ("VehicleMove", 40, 120, -120, -40, 16, "EnemyCar"),
            ("VehicleMove", -120, -40, 40, 120, 15, "EnemyCar"),
            ("VehicleMove", -40, 40, -120, -40, 12, "EnemyTruck"),
            ("VehicleMove", 40, 120, -40, 40, 18, "EnemyCar"),
            ("VehicleMove", -120, -40, -40, 40, 13, "EnemyTruck"),
            ("VehicleMoveHarrowin", -40, 40, 40, 120, 14, "EnemyCar"),
            ("VehicleMoveHarrowin", 40, 120, 40, 120, 12, "EnemyTruck"),
            ("VehicleMoveHarrowin", -200 + 12, -120, -120, 40, 15, "EnemyCar"),
            ("VehicleMove", -200 + 12, -120, -200 + 12, -120, 14, "EnemyTruck"),
            ("VehicleMove", 120, 200 - 12, -200 + 12, -120, 14, "EnemyCar")]):
        foes.group("loop %d" % (li + 1))
        xa, xb, za, zb = xa + 4, xb - 4, za + 4, zb - 4
        pts = loop_points(kind, xa, xb, za, zb)
        points = [obj("W%d" % (i + 1), (x, 0, z)) for i, (x, z) in enumerate(pts)]
        routes.append(group("Loop%d" % (li + 1), points))
        # Cars start on the leg from waypoint 5 to 1, at that leg's heading.
        (x5, z5), (x1, z1) = pts[4], pts[0]
        heading = 180 if kind == "VehicleMove" else 0
        per = 4 if kind == "VehicleMove" else 3
        for k in range(per):
            f = (k + 0.5) / per
            x, z = x5 + (x1 - x5) * f, z5 + (z1 - z5) * f
            comp = {"type": kind, "Vehicle": ".", "speed": speed}
            for i, w in enumerate(points):
                comp["target%d" % (i + 1)] = at(w)
            foes.add(tmpl, (x, 0, z), (0, heading, 0), [comp])
    return routes


def shuttles(foes, p):
    """Two-waypoint shuttles (Velodrix): along the x roads, out and back."""
    routes = []
    for si, (xa, xb, z, cars) in enumerate([(-150, 150, -120 - 4, 2), (-150, 150, 40 + 4, 2),
                                            (-180, 100, -40 - 4, 2), (-100, 180, 120 + 4, 2),
                                            (-170, 170, -120 + 4, 3), (-170, 170, -194, 5)]):
        foes.group("shuttle %d" % (si + 1))
        w1, w2 = obj("W1", (xb, 0, z)), obj("W2", (xa, 0, z))
        routes.append(group("Shuttle%d" % (si + 1), [w1, w2]))
        for k in range(cars):
            x = xa + (xb - xa) * (k + 0.5) / cars
            comp = {"type": "VehicleMoveVelodrix", "Vehicle": ".", "speed": 16,
                    "target1": at(w1), "target2": at(w2)}
            foes.add("EnemyCar", (x, 0, z), (0, 90, 0), [comp] + ([robot_watch(p)] if k else []))
    return routes


def pendulums(foes):
    """Back-and-forth movers on the north-south roads; B lies +z of A."""
    routes = []
    for i, (x, za, zb, kind) in enumerate([(-120 - 4, -170, -60, "VehicleMoveDunmoor"),
                                           (120 + 4, -170, -60, "VehicleMoveSkelvane"),
                                           (-40 - 4, -170, -60, "VehicleMoveDunmoor"),
                                           (120 - 4, 20, 140, "VehicleMoveSkelvane")]):
        if i % 2 == 0:
            foes.group("north lanes %d" % (i // 2 + 1))
        a, b = obj("A", (x, 0, za)), obj("B", (x, 0, zb))
        routes.append(group("Pendulum%d" % (i + 1), [a, b]))
        foes.add("EnemyTruck" if i % 2 else "EnemyCar", (x, 0, za), (0, 0, 0), [
            {"type": kind, "speed": 11, "Ship": ".", "pointA": at(a), "pointB": at(b)}])
    return routes


def spawn_routes():
    # The two spawned enemies' routes and markers (copies appear on the second
    # endpoint); their templates find the endpoints by these names.
    routes = []
    for kind, x in [("Skelvane", -40 + 4), ("Dunmoor", 40 - 4)]:
        route, a, b = spawn_route(kind)
        routes.append(group(route, [obj(a, (x, 0, -170)), obj(b, (x, 0, -50))]))
    return routes


def skyway(foes, p, name, x, y, za, zb):
    """A flying saucer shuttling high over the city (B lies -z of A), with a
    gun that fires at the craft."""
    a, b = obj("A", (x, y, za)), obj("B", (x, y, zb))
    muzzle = obj("Muzzle", (0, 0, 2.4), (0, 180, 0))
    gun = obj("Gun", (0, -1.2, 0), children=[
        mesh("Barrel", (0, 0, 0.8), (0.4, 1.4, 0.4), "cylinder", M.DARK, rot=(90, 0, 0)),
        muzzle])
    foes.add("EnemyUfo", (x, y, za), (0, 180, 0), [
        {"type": "Ufo180Move", "speed": 14, "Ship": ".", "pointA": at(a), "pointB": at(b)},
        flak(p, gun, muzzle)], children=[gun])
    return group("Skyway" + name, [a, b])


def skyways(foes, p):
    """Saucers high over the city: alone, and in squadrons over the north."""
    routes = []
    for i, (x, y, za, zb) in enumerate([(-80, 28, 150, -150), (80, 36, 150, -150),
                                        (0, 55, 120, -180), (-160, 22, 100, -100)]):
        foes.group("saucer %d" % (i + 1))
        routes.append(skyway(foes, p, str(i + 1), x, y, za, zb))
    for side, x0 in [("west", -150), ("centre", -30), ("east", 90)]:
        foes.group("squadron %s" % side)
        for k in range(4):
            routes.append(skyway(foes, p, "%s%d" % (side.capitalize(), k + 1), x0 + 20 * k,
                                 40 + 6 * k, -90 - 8 * k, -190))
    return routes


def patrols(foes):
    """Self-driving patrols between their start and an end point."""
    routes = []
    for i, (sx, sz, ex, ez) in enumerate([(-116, -180, -116, -130), (124, 100, 124, 176),
                                          (-176, 44, -136, 44), (160, -44, 190, -44),
                                          (176, 140, 176, 176), (160, 124, 185, 124)]):
        if i % 3 == 0:
            foes.group("patrols %d" % (i // 3 + 1))
        end = obj("PatrolEnd%d" % (i + 1), (ex, 0, ez))
        routes.append(end)
        foes.add("EnemyCar", (sx, 0, sz), (0, 0, 0), [
            {"type": "CarDriving", "mt_endPoint": at(end), "mf_carSpeed": 10},
            {"type": "PatrolPursuit", "EndPoint": at(end), "Range": 90, "StandOff": 22}],
            children=[turret()])
    return routes


def turret():
    """A gun on a patrol's roof that turns to the player and fires."""
    muzzle = obj("Muzzle", (0, 0.1, 1.6), (0, 180, 0))
    return obj("Turret", (0, 2.4, 0), comps=[
        {"type": "ShootAtPlayer", "BulletPrefab": "EnemyBullet",
         "BulletShootPoint1": at(muzzle)}],
        children=[mesh("Mount", (0, 0, 0), (0.9, 0.6, 0.9), "cylinder", M.OLIVE),
                  mesh("Barrel", (0, 0.1, 0.9), (0.3, 1.2, 0.3), "cylinder", M.DARK,
                       rot=(90, 0, 0)), muzzle])


def parked(foes, p):
    """Vehicles in hiding, some turning into robots as the player comes near,
    and depots in the northern corners held by gunners."""
    for gi, spots in enumerate([[(-150, -150, 30), (150, -150, -40), (-170, 140, 90),
                                 (100, 0, 0)],
                                [(-100, 0, 90), (0, -80, 45), (-60, 150, 0), (170, 60, 120)]]):
        foes.group("hideouts %d" % (gi + 1))
        for i, (x, z, rot) in enumerate(spots):
            foes.add("EnemyTruck" if i % 3 else "EnemyCar", (x, 0, z), (0, rot, 0),
                     [robot_watch(p)] if i % 2 == 0 else [])
    # The open corners of the northern blocks (the buildings stand on the
    # other two): two depots with two gunners each, and yards with one.
    for name, (cx, cz), cars, guards in [("depot west", (-147, -173), 6, 2),
                                         ("depot east", (173, -173), 6, 2),
                                         ("yard 1", (-67, -173), 4, 1),
                                         ("yard 2", (13, -173), 4, 1),
                                         ("yard 3", (93, -173), 4, 1),
                                         ("yard 4", (-13, -147), 4, 1)]:
        foes.group(name)
        for i in range(cars):
            foes.add("EnemyTruck" if i % 2 else "EnemyCar",
                     (cx - 6 + 9 * (i % 2), 0, cz - 8 + 8 * (i // 2)), (0, 90, 0),
                     [robot_watch(p)] if i == 2 else [])
        for i in range(guards):
            foes.add("GroundGunner", (cx + 8, 0, cz - 6 + 10 * i), (0, 180, 0),
                     name="%sGunner%d" % (name.title().replace(" ", ""), i + 1))


def gunners(foes, p):
    # A gun nest on the waterfront east of the first start, and posts.
    foes.group("harbour nest")
    for i, (x, z) in enumerate([(100, 172), (108, 176), (104, 166), (112, 168)]):
        foes.add("GroundGunner", (x, 0, z), (0, 180, 0), name="Gunner%d" % (i + 1))
    foes.group("gun posts")
    for i, (x, z) in enumerate([(-140, -60), (60, -150), (-60, 60), (150, -100), (-150, 100),
                                (60, 60)]):
        foes.add("GroundGunner", (x, 0, z), (0, 180, 0), name="Gunner%d" % (i + 5))
    # Anti-air guns on rooftops and in the open.
    foes.group("flak")
    for i, (x, y, z) in enumerate([(-80, 0, -80), (80, 0, -80), (-80, 0, 80), (160, 0, 0),
                                   (-160, 0, -20), (0, 42, 0)]):
        muzzle = obj("Muzzle", (0, 0, 2.6), (0, 180, 0))
        gun = obj("Gun", (0, 4.2, -1), children=[
            mesh("Mount", (0, 0, 0), (1.2, 1.2, 1.2), "sphere", M.OLIVE),
            mesh("Barrel", (0, 0, 1.2), (0.45, 2.2, 0.45), "cylinder", M.DARK, rot=(90, 0, 0)),
            muzzle])
        foes.add("EnemyTruck", (x, y, z), (0, 0, 0), [flak(p, gun, muzzle)],
                 name="Flak%d" % (i + 1), children=[gun])


# Firing ranges of four target boards each, in the open corners of the
# northern blocks (the buildings stand on the other two), beyond the guns'
# reach of every start and off the roads that lead up from them. Each range
# stands from the level given, with a gunner in its middle; its boards stay
# down until the gunner falls (RangeBoards), and then stand round it facing
# out, so one burst downs at most the two on its line. Level 1's range is
# the farthest from the waterfront start, past the saucer's sky: the kill
# path there is a trip and a fight, not a shot on the way up the road. A
# level's N kills take several ranges (or rams).
BOARD_RANGES = [((-93, -147), 1), ((67, -147), 2), ((-173, -67), 3), ((93, -93), 4),
                ((-13, -67), 5), ((67, -67), 6), ((-93, -67), 7), ((-173, -147), 8)]
RANGE_ARM = 8


def kill_targets(foes):
    """The boards by range, and each range's guard (an enemy of the range's
    group, so it stands whenever its boards do and the level has come to it)."""
    ranges, guards, n = [], [], 0
    for ri, ((x, z), guard_from) in enumerate(BOARD_RANGES):
        boards = []
        for dx, dz in [(-1, 0), (1, 0), (0, -1), (0, 1)]:
            n += 1
            boards.append(obj("Target%d" % n, (x + dx * RANGE_ARM, 0, z + dz * RANGE_ARM),
                              (0, 90 if dx else 0, 0), template="TargetDrone"))
        ranges.append(boards)
        guards.append(foes.guard((x, z), "RangeGuard%d" % (ri + 1), guard_from))
    stand_behind = [{"type": "RangeBoards", "Guard": at(g), "Boards": [at(b) for b in r]}
                    for g, r in zip(guards, ranges)]
    return (group("KillTargets", [b for r in ranges for b in r], comps=stand_behind), ranges,
            guards)


def rings():
    # Along the harbour road for the bus, and a sky trail for the craft.
    kids = [obj("GroundRing%d" % (i + 1), (-40, 4, 160 - 30 * i), template="Ring")
            for i in range(6)]
    kids += [obj("SkyRing%d" % (i + 1), (40 - 10 * i, 12 + 6 * i, 110 - 28 * i), (0, 20 * i, 0),
                 template="Ring") for i in range(10)]
    return group("Rings", kids)


# Where a level may start: the first start on the waterfront facing up the
# city (the lessons), then the feet of the outer roads, all facing -z up an
# open road.
STARTS = [START, (-120, 0, 174), (120, 0, 174)]
CLEARANCE = 250      # no enemy this near a start (the guns reach 200)
MAX_ENEMIES = 140    # what the frame budget allows at once (bench/level.cpp)


# Enemy fire from level 1 to level 50: faster bullets that reach further,
# a steadier aim and more of the player's motion led.
ENEMY_FIRE = {"bulletSpeedFirst": 55, "bulletSpeedLast": 85,
              "bulletReachFirst": 60, "bulletReachLast": 95,
              "aimErrorFirst": 0.12, "aimErrorLast": 0.035,
              "leadFirst": 0.5, "leadLast": 1.0}


def enemies(p):
    """The routes, the enemies on them, the kill-count targets, the rings and
    the level layout that chooses among them; and how many enemies are worth
    points."""
    foes = Foes()
    routes = lessons(foes, p)
    routes += (loops(foes) + shuttles(foes, p) + pendulums(foes) + spawn_routes() +
               skyways(foes, p) + patrols(foes))
    parked(foes, p)
    gunners(foes, p)
    targets, ranges, guards = kill_targets(foes)
    members, member_group = list(foes.all), list(foes.group_of)
    min_level = list(foes.min_level)
    names, boards = list(foes.groups), []
    for i, r in enumerate(ranges):
        boards.append(len(names))
        names.append("boards %d" % (i + 1))
        members += r
        member_group += [boards[-1]] * len(r)
        min_level += [BOARD_RANGES[i][1]] * len(r)
        member_group[foes.all.index(guards[i])] = boards[-1]
    starts = [obj("Start%d" % (i + 1), s) for i, s in enumerate(STARTS)]
    layout = obj("LevelLayout", comps=[{
        "type": "LevelLayout", "members": [at(m) for m in members],
        "memberGroup": member_group, "memberMinLevel": min_level, "groupNames": names,
        "groupTasks": [TASKS.get(n, "") for n in names], "boardGroups": boards,
        "starts": [at(s) for s in starts], "Player": at(lambda: p.group),
        "lessonLevels": 3, "lessonGroups": 3, "clearance": CLEARANCE,
        "maxEnemies": MAX_ENEMIES, **ENEMY_FIRE}], children=starts)
    return (layout, group(ROUTES, routes), group("Enemies", foes.all), targets, rings(),
            len(foes.all))


# ---- the player ----------------------------------------------------------------------

def walking_robot(p, h):
    sx, sy, sz = START
    # The robot stands 4.6 tall (its model at 0.75): the view sits 5 above
    # and 13 behind it, and the robot must not fill the screen.
    k = 0.75
    p.robot_muzzles = [obj("Muzzle1", (1.67 * k, 3.05 * k, 2.2 * k), (-2, 180, 0)),
                       obj("Muzzle2", (-1.67 * k, 3.05 * k, 2.2 * k), (-2, 180, 0))]
    p.robot_missile = obj("MissilePoint", (0, 5.0 * k, 1.0), (2, 0, 0))
    p.robot = obj("WalkingRobot", (sx, sy, sz), (0, 180, 0), tag="PlayerRobot", comps=[
        {"type": "RigidBody", "mass": 80, "layer": "Player", "freezeRotation": True},
        {"type": "CapsuleCollider", "radius": 1.0, "height": 4.7, "center": [0, 2.35, 0],
         "friction": 0},
        {"type": "ThirdPersonCharacter", "moveSpeed": 9, "turnSpeed": 540, "jumpHeight": 3},
        {"type": "ThridPersonInput", "LeftJoystick": at(lambda: h.stick),
         "TouchField": at(lambda: h.drag_area), "PlayerFollowcam": at(lambda: p.walk_camera)},
        {"type": "Footsteps", "sound": "footstep", "stride": 3.4},
    ], children=[
        obj("Body", scale=(k, k, k), comps=[
            {"type": "ClipPlayer", "clips": ["Walking", "Idle"], "playOnStart": "Idle"}],
            children=M.robot_parts())] + p.robot_muzzles + [p.robot_missile])
    p.robot_anim = obj("WalkingRobotAnim", (sx, sy, sz), (0, 180, 0), (k, k, k), active=False,
                       template="RobotBody", comps=[
                           {"type": "ClipPlayer", "clips": ["RoboOut", "RoboIn"]},
                           {"type": "NewSpeedAnim"}])
    return [p.robot, p.robot_anim]


def bus(p, h):
    sx, sy, sz = START
    p.bus_body = obj("BusBody", template="BusBody")
    p.bus_muzzles = [obj("Muzzle1", (0.9, 1.4, 5.6), (0, 180, 0)),
                     obj("Muzzle2", (-0.9, 1.4, 5.6), (0, 180, 0))]
    p.bus_missile = obj("MissilePoint", (0, 4.0, 4.5), (1, 0, 0))
    p.bus = obj("Bus", (sx, sy + 3, sz), (0, 180, 0), tag="Player", active=False, comps=[
        {"type": "RigidBody", "mass": 1500, "layer": "Player", "angularDrag": 0.5},
        {"type": "BoxCollider", "size": [3.0, 2.6, 10.5], "center": [0, 2.0, 0],
         "friction": 0.3},
        {"type": "RoadVehicle", "acceleration": 10, "maxSpeed": 32, "maxSteerAngle": 32,
         "wheelRadius": 0.55, "wheelBase": 6.4, "track": 2.7, "wheelHeight": 1.0,
         "suspensionRest": 0.45, "buildControls": False,
         # The wheels are parts of the body's template.
         "wheels": [at(p.bus_body, "/Frame/Wheel" + w) for w in ["FL", "FR", "RL", "RR"]],
         "steeringControls": at(lambda: h.steering_set),
         "arrowControls": at(lambda: h.arrow_set)},
        {"type": "CarCollidedCheck"},
        {"type": "WallSlide", "Front": 5.25, "HalfWidth": 1.5, "RayHeight": 2.0},
        {"type": "EngineSound", "sound": "engine-bus", "idleRate": 0.7, "topRate": 2.0,
         "topSpeed": 32, "idleGain": 0.3, "topGain": 0.55},
    ], children=[p.bus_body] + p.bus_muzzles + [p.bus_missile])
    p.bus_anim = obj("BusAnim", (sx, sy, sz), (0, 180, 0), active=False, template="BusBody",
                     comps=[{"type": "ClipPlayer", "clips": ["BusOut", "BusIn"]},
                            {"type": "BusAnimspeed"}])
    return [p.bus, p.bus_anim]


def craft(p):
    sx, sy, sz = START
    p.craft_muzzles = [obj("Muzzle1", (1.4, -0.2, 3.6), (-6, 180, 0)),
                       obj("Muzzle2", (-1.4, -0.2, 3.6), (-6, 180, 0))]
    p.craft_missile = obj("MissilePoint", (0, -0.6, 3.8), (8, 0, 0))
    p.craft = obj("Aircroftcontroller", (sx, sy + 3, sz), (0, 180, 0), tag="Player",
                  active=False, comps=[
                      {"type": "RigidBody", "mass": 20, "useGravity": False, "layer": "Player",
                       "freezeRotation": True, "drag": 4},
                      {"type": "BoxCollider", "size": [7, 1.6, 6.4]},
                      {"type": "MoveAiroplane", "speed": 24, "rotationSpeed": 80},
                      {"type": "HeliTiltControl"},
                      {"type": "EngineSound", "sound": "engine-craft", "idleRate": 0.9,
                       "topRate": 1.5, "topSpeed": 24, "idleGain": 0.3, "topGain": 0.5},
                  ], children=[
                      obj("CraftBody", template="CraftBody"),
                      # Enemy fire hurts the craft through this part.
                      obj("Hull", tag="PlayerRobot", comps=[{"type": "SphereCollider",
                                                             "radius": 1.4}])] +
                  p.craft_muzzles + [p.craft_missile])
    p.craft_anim = obj("AircroftcontrollerAnim", (sx, sy, sz), (0, 180, 0), active=False,
                       template="CraftBody",
                       comps=[{"type": "ClipPlayer", "clips": ["UfoOut", "UfoIn"]},
                              {"type": "UfoAnimSpeed"}])
    return [p.craft, p.craft_anim]


def cameras(p):
    sx, sy, sz = START
    p.walk_camera = obj("WalkRobotCamera", (sx, 5, sz + 13), (10, 180, 0), tag="MainCamera",
                        comps=[{"type": "Camera", "fieldOfView": 60}])
    # The bus's two views, chase and high; the camera button flips them.
    p.chase_cam = obj("ChaseCam", (sx, 6, sz + 12), (12, 180, 0), tag="MainCamera",
                      comps=[{"type": "Camera", "fieldOfView": 60},
                             {"type": "SmoothFollowNew", "distance": 14, "height": 6,
                              "heightDamping": 2, "rotationDamping": 3, "offset": [0, 2, 0],
                              "minFov": 60, "maxFov": 74}])
    p.high_cam = obj("HighCam", (sx, 20, sz + 20), (40, 180, 0), tag="MainCamera", active=False,
                     comps=[{"type": "Camera", "fieldOfView": 60},
                            {"type": "SmoothFollowNew", "distance": 20, "height": 22,
                             "heightDamping": 2, "rotationDamping": 2, "offset": [0, 1, 0],
                             "minFov": 56, "maxFov": 70}])
    p.veh_camera = obj("VehCamera", active=False, children=[p.chase_cam, p.high_cam])
    # The flight camera's rig is on from the first frame, so its one reload of
    # the level happens right away; the camera inside it is what the
    # controller switches.
    p.flight_camera = obj("Aircroftcamera", (0, 0, 0), tag="MainCamera", active=False,
                          comps=[{"type": "Camera", "fieldOfView": 62}])
    rig = obj("FlightCamRig", (sx, 8, sz + 14), (0, 180, 0), comps=[
        {"type": "HeliCamFollow", "target": at(p.craft), "distance": 16,
         "height": 6, "heightDamping": 2.5, "offset": [0, 1, 0]}],
        children=[p.flight_camera])
    return [p.walk_camera, p.veh_camera, rig]


def controller(p, h):
    """The transformation controller: what it shows, hides and fires from in each form."""
    return obj("Controls", comps=[{
        "type": TV,
        "Mobile_UI": at(lambda: h.mobile), "CommonUI": at(lambda: h.common),
        "Up": at(lambda: h.up), "down": at(lambda: h.down),
        "RoboWalkUI": at(lambda: h.robo_ui), "Mobiledrag": at(lambda: h.drag),
        "Bus": at(p.bus), "BusAnim": at(p.bus_anim), "VehCamera": at(p.veh_camera),
        "Aircroftcamera": at(p.flight_camera),
        "WalkingRobot": at(p.robot), "WalkingRobotAnim": at(p.robot_anim),
        "WalkRobotCamera": at(p.walk_camera), "CameraButton": at(lambda: h.camera_button),
        "misiileBtn": at(lambda: h.missile_button), "missiledummy": at(lambda: h.missile_reload),
        "BulletPrefab": "PlayerBullet", "Missile": "PlayerMissile",
        "BusBulletTransform1": at(p.bus_muzzles[0]), "BusBulletTransform2": at(p.bus_muzzles[1]),
        "SpaceshipBullettransform1": at(p.craft_muzzles[0]),
        "SpaceshipBullettransform2": at(p.craft_muzzles[1]),
        "RobotBulletTransform1": at(p.robot_muzzles[0]),
        "RobotBulletTransform2": at(p.robot_muzzles[1]),
        "RobotMissilepoint": at(p.robot_missile),
        "BusMissilepoint": at(p.bus_missile),
        "SpaceshipMissilepoint": at(p.craft_missile),
        "Aircroftcontroller": at(p.craft),
        "AircroftcontrollerAnim": at(p.craft_anim)}])


def player(p, h):
    """The three forms, their cameras and the controller; p collects the parts
    others point at, h is the HUD's (filled in once it is built)."""
    kids = walking_robot(p, h) + bus(p, h) + craft(p) + cameras(p)
    p.controls = controller(p, h)
    bounds = {"type": "WorldBounds", "Forms": [at(p.robot), at(p.bus), at(p.craft)],
              "Min": [-EDGE - 8, -8, -EDGE - 8], "Max": [EDGE + 8, CEILING + 12, SEA_EDGE + 8],
              "SafeMin": [-EDGE + 5, -0.5, -EDGE + 5], "SafeMax": [EDGE - 5, CEILING, QUAY - 4]}
    # Every form that goes into the harbour fails the level, as the bus does.
    water = {"type": "IntoWater", "Forms": [at(p.robot), at(p.bus), at(p.craft)],
             "Water": at(lambda: HARBOUR["water"])}
    # Where enemies aim: the middle of the form that is out.
    tracker = {"type": "PlayerTracker", "Forms": [at(p.robot), at(p.bus), at(p.craft)],
               "AimHeights": [2.3, 2.0, 0.0]}
    p.group = obj("Player", comps=[bounds, water, tracker], children=kids + [p.controls])
    return p.group


# ---- HUD -----------------------------------------------------------------------------

def top_bar(h, pause):
    h.health_bar = obj("HealthBar", (250, 696), comps=[
        image((230, 18), (0.2, 0.9, 0.3, 1), "rect", raycast=False, fill=1)])
    # The points left under the bar, and a warning under the clock that
    # blinks while they run low (HealthReadout).
    h.health_value = label("HealthValue", (250, 671), "500", 18, size=(120, 24))
    h.low_health = label("LowHealth", (640, 640), "LOW HEALTH", 30, size=(300, 40),
                         color=(1, 0.25, 0.15, 1))
    h.low_health["active"] = False
    h.clock = label("Clock", (640, 690), "05:00", 40, size=(200, 56))
    h.points = label("Points", (850, 678), "0/2000", 28, size=(220, 36))
    h.kills = label("DoneTarget", (1010, 678), "0", 28, size=(100, 36))
    h.pause_button = button("PauseButton", (1222, 688), (100, 64), (0.9, 0.9, 0.95, 0.9), "II",
                            30, click=pause("Pause"), label_color=(0.05, 0.05, 0.1, 1))
    return [
        panel("TopBar", (640, 690), (1280, 60), (0.03, 0.05, 0.1, 0.9), shape="rect"),
        label("HealthLabel", (70, 692), "HEALTH", 22, size=(110, 30), align="left"),
        obj("HealthBack", (250, 696), comps=[image((230, 18), (0.25, 0.05, 0.05, 0.9), "rect",
                                                   raycast=False)]),
        h.health_bar,
        h.health_value,
        h.low_health,
        h.clock,
        label("PointsLabel", (850, 702), "POINTS", 18, size=(120, 24)),
        h.points,
        label("KillsLabel", (1010, 702), "KILLS", 18, size=(100, 24)),
        h.kills,
        h.pause_button,
    ]


def minimap(p):
    """A disc with the city's roads, swinging to and fro, and the marks of the
    player, the enemies, the target boards and the rings on it."""
    kids = [obj("Disc", comps=[image((150, 150), (0.1, 0.25, 0.15, 0.85), "circle",
                                     raycast=False)])]
    # Every mark stays on the disc (radius 75): a road is as long as the
    # disc's chord through it, and the harbour beyond the quay is its cap,
    # drawn as two strips that narrow toward the rim.
    def chord(offset, rim=73):
        return 2 * math.sqrt(rim * rim - offset * offset)
    for r in ROADS:
        k = r * 0.33
        n = round(chord(abs(k) + 2.5))
        kids.append(obj("RoadV", (k, 0, 0), comps=[image((5, n), (0.8, 0.8, 0.8, 0.9), "rect",
                                                         raycast=False)]))
        kids.append(obj("RoadH", (0, k, 0), comps=[image((n, 5), (0.8, 0.8, 0.8, 0.9), "rect",
                                                         raycast=False)]))
    for name, y, h in [("Water", 64.5, 5), ("Water2", 69, 4)]:
        kids.append(obj(name, (0, y, 0), comps=[image((round(chord(y + h / 2)), h),
                                                      (0.2, 0.5, 1, 0.9), "rect", raycast=False)]))
    kids.append(obj("Tower", (0, 0, 0), comps=[image((12, 12), (0.9, 0.2, 0.2, 1), "rect",
                                                     raycast=False)]))
    you = obj("You", (0, 0, 0), comps=[image((14, 14), (0.3, 1, 0.4, 1), "circle",
                                             raycast=False)],
              children=[obj("Ring", comps=[image((20, 20), (0.3, 1, 0.4, 0.35), "circle",
                                                 raycast=False)])])
    kids.append(you)
    disc = obj("MiniMap", comps=[{"type": "MiniMapBlips",
                                  "Forms": [at(p.robot), at(p.bus), at(p.craft)],
                                  "You": at(you), "Boards": at(lambda: p.kill_targets),
                                  "Rings": at(lambda: p.rings), "Scale": 0.33, "Radius": 70}],
               children=kids)
    return obj("MiniMapFrame", (1180, 585), comps=[{"type": "MiniMapRotationScript",
                                                    "MiniMap": at(disc)}], children=[disc])


def forms_and_weapons(h, ctl):
    """The controls every form has: the three form buttons, fire and missile."""
    h.missile_button = button("misiileBtn", (985, 80), (120, 120), (1.0, 0.55, 0.1, 0.92),
                              "MISSILE", 20, shape="circle", click=ctl("Missilebtn"), key="M")
    h.missile_reload = obj("MissileReload", (985, 80), active=False, comps=[
        image((120, 120), (0.35, 0.35, 0.38, 0.85), "circle", raycast=False)],
        children=[label("Label", (0, 0, 0), "RELOAD", 20, size=(110, 30),
                        color=(0.9, 0.9, 0.9, 1))])
    # The active form's button stands in a white frame (drawn under it).
    def mark(name, y):
        o = obj(name, (1205, y), active=False, comps=[
            image((146, 100), (1, 1, 1, 0.95), "round", raycast=False)])
        setattr(h, name.lower(), o)
        return o
    # The form buttons stay up through a transformation: a press then is
    # made once it is over. The weapons go with the shared panel.
    h.form_ui = obj("FormUI", children=[
        label("FormLabel", (1090, 368), "FORM", 20, size=(84, 26)),
        mark("RobotMark", 460), mark("BusMark", 368), mark("FlightMark", 276),
        button("RobotBtn", (1205, 460), (130, 88), (0.85, 0.15, 0.12, 0.95), "ROBOT", 24,
               click=ctl("SwitchToRobo"), key="1"),
        button("BusBtn", (1205, 368), (130, 88), (1.0, 0.72, 0.05, 0.95), "BUS", 24,
               click=ctl("BusBtn"), label_color=(0.1, 0.05, 0, 1), key="2"),
        button("FlyBtn", (1205, 276), (130, 88), (0.2, 0.7, 0.95, 0.95), "FLIGHT", 24,
               click=ctl("Spaceshipbtn"), key="3"),
    ])
    h.common = obj("CommonUI", children=[
        button("FireBtn", (1160, 120), (170, 170), (0.9, 0.12, 0.1, 0.9), "FIRE", 32,
               shape="circle", down=ctl("shooton"), up=ctl("Shootoff"), key="F",
               extra=[{"type": "FixedButton"}]),
        h.missile_button,
        h.missile_reload,
    ])
    return [h.form_ui, h.common]


def robot_controls(h):
    # The drag area turns the robot's view; drawn first, under the controls.
    h.drag_area = obj("DragArea", (640, 330), comps=[image((760, 420), (1, 1, 1, 0.0), "rect"),
                                                      {"type": "FixedTouchField"}],
                      children=[label("Hint", (0, -180, 0), "drag to look around", 18,
                                      size=(300, 24), color=(1, 1, 1, 0.45))])
    # The stick's ring keeps its resting look; a halo under it fades in
    # while it is held and back out when it is let go.
    h.stick_glow = obj("StickGlow", (170, 150), comps=[
        image((270, 270), (0.55, 0.85, 1.0, 0.0), "circle", raycast=False),
        {"type": "Joystickfadealpha", "FadeRate": 6}])
    glow = at(h.stick_glow)
    h.stick = obj("Stick", (170, 150), comps=[
        image((230, 230), (1, 1, 1, 0.35), "circle"),
        {"type": "Joystick", "radius": 90},
        {"type": "Button", "onDown": bind(glow, "Joystickfadealpha", "FadeIn"),
         "onUp": bind(glow, "Joystickfadealpha", "FadeOut")}],
        children=[obj("Knob", comps=[image((100, 100), (1, 1, 1, 0.85), "circle",
                                           raycast=False)])])
    h.jump = button("JumpButton", (385, 90), (110, 96), (0.3, 0.3, 0.35, 0.7), "JUMP", 22,
                    extra=[{"type": "VirtualButton", "buttonName": "Jump"}])
    h.robo_ui = obj("RoboWalkUI", children=[h.drag_area, h.stick_glow, h.stick, h.jump])
    return h.robo_ui


def flight_buttons(h, ctl):
    h.up = button("Up", (985, 322), (110, 96), (0.2, 0.75, 0.4, 0.9), "CLIMB", 22,
                  down=ctl("FlightUpMoveFunc"), up=ctl("FlightUpMoveStopFunc"), active=False,
                  key="E")
    h.down = button("down", (985, 215), (110, 96), (0.15, 0.45, 0.8, 0.9), "DIVE", 22,
                    down=ctl("FlightDownMoveFunc"), up=ctl("FlightDownMoveStopFunc"),
                    active=False, key="Q")
    return [h.up, h.down]


def bus_controls(h, p):
    """The steering wheel set, GO, BRAKE and the lift slider."""
    h.steering_set = obj("SteeringSet", children=[
        obj("Wheel", (190, 150), comps=[image((240, 240), (0.15, 0.15, 0.18, 0.8), "circle"),
                                        {"type": "SteeringWheel", "axis": "Steering"}],
            children=[obj("Rim", comps=[image((200, 200), (0.7, 0.7, 0.75, 0.6), "circle",
                                              raycast=False)]),
                      obj("Spoke", comps=[image((200, 26), (0.2, 0.2, 0.25, 0.9), "rect",
                                                raycast=False)]),
                      obj("Top", (0, 85, 0), comps=[image((26, 30), (1, 0.8, 0.1, 1), "rect",
                                                          raycast=False)])]),
    ])
    lift = obj("BusHeight", (190, 340), comps=[
        image((200, 34), (1, 0.8, 0.1, 0.8), "round"),
        {"type": "Slider", "minValue": 0, "maxValue": 2.5, "value": 0,
         "onValueChanged": bind(at(lambda: lift), "SliderToMoveBus", "Slider")},
        {"type": "SliderToMoveBus", "bg": at(lambda: lift), "Bus": at(p.bus_body)}])
    h.mobile = obj("Mobile_UI", active=False, children=[
        h.steering_set,
        button("Accelerate", (820, 95), (110, 150), (0.2, 0.7, 0.3, 0.85), "GO", 26,
               extra=[{"type": "VirtualButton", "buttonName": "Accelerate"}]),
        button("Brake", (415, 95), (110, 110), (0.75, 0.2, 0.15, 0.85), "BRAKE", 22,
               extra=[{"type": "VirtualButton", "buttonName": "Brake"}]),
        label("LiftLabel", (190, 384), "LIFT THE BUS", 20, size=(180, 26)),
        lift,
    ])
    return h.mobile


def arrow_controls(h):
    h.arrow_set = obj("ArrowSet", active=False, children=[
        button("SteerLeft", (110, 120), (130, 110), (0.2, 0.2, 0.25, 0.8), "<", 44,
               extra=[{"type": "VirtualButton", "buttonName": "SteerLeft"}]),
        button("SteerRight", (270, 120), (130, 110), (0.2, 0.2, 0.25, 0.8), ">", 44,
               extra=[{"type": "VirtualButton", "buttonName": "SteerRight"}]),
    ])
    h.drag = obj("Mobiledrag", active=False, children=[h.arrow_set])
    return h.drag


def view_button(h, p):
    h.camera_button = button("CameraButton", (90, 600), (140, 80), (0.9, 0.9, 0.95, 0.85),
                             "VIEW", 22, label_color=(0.05, 0.05, 0.1, 1), active=False, key="V",
                             click=bind(at(lambda: h.camera_button), "ObjectSwitch", "Toggle"),
                             extra=[{"type": "ObjectSwitch",
                                     "objects": [at(p.chase_cam), at(p.high_cam)]}])
    return h.camera_button


def pause_panel(h, pause):
    """RESUME, RETRY and HOME, and under them REPORT A PROBLEM, which saves
    the run's recording and log for the player to send (ProblemReport)."""
    saved = label("ReportSaved", (0, -226, 0), "", 16, size=(440, 26),
                  color=(0.75, 0.9, 1, 1))
    where = label("ReportWhere", (0, -266, 0), "", 13, size=(440, 44),
                  color=(0.75, 0.8, 0.9, 1))
    report = button("Report", (0, -158, 0), (320, 84), (0.28, 0.3, 0.38, 1),
                    "REPORT A PROBLEM", 22, click=bind(at(lambda: report), "ProblemReport", "Save"),
                    extra=[{"type": "ProblemReport", "Saved": at(saved), "Where": at(where)}])
    h.pause_panel = obj("PausePanel", (640, 360), comps=[
        image((1280, 720), (0, 0, 0, 0.55), "rect")], children=[
        panel("Card", (0, 0, 0), (480, 620), (0.1, 0.13, 0.22, 0.95)),
        label("Title", (0, 250, 0), "PAUSED", 56, size=(400, 70)),
        button("Resume", (0, 150, 0), (320, 96), (0.2, 0.7, 0.3, 1), "RESUME", 32,
               click=pause("Resume")),
        button("Retry", (0, 46, 0), (320, 96), (1.0, 0.6, 0.1, 1), "RETRY", 32,
               click=pause("Retry")),
        button("Home", (0, -58, 0), (320, 96), (0.3, 0.45, 0.9, 1), "HOME", 32,
               click=pause("Home")),
        report, saved, where,
    ])
    return h.pause_panel


def objective_card(h):
    """The level's goal, shown as it starts: filled in by ObjectiveCard."""
    # The tasks may take two lines on a small phone, where no text is drawn
    # under 12 points.
    lines = [("Title", 80, 36, (1, 0.85, 0.2, 1), 1), ("Goal", 44, 24, (1, 1, 1, 1), 1),
             ("Clock", 12, 23, (1, 1, 1, 1), 1), ("Tasks", -30, 22, (1, 0.9, 0.55, 1), 2),
             ("KillPath", -80, 22, (0.75, 0.9, 1, 1), 1)]
    parts = {n: label(n, (0, y, 0), "", f, size=(840, f * 1.5 * rows), color=c)
             for n, y, f, c, rows in lines}
    h.card_parts = parts
    h.card = obj("ObjectiveCard", (640, 548), active=False, comps=[
        image((860, 216), (0.04, 0.06, 0.12, 0.8), "round", raycast=False)],
        children=list(parts.values()))
    return h.card


def damage_edges(h):
    """Red bands along the screen's edges, lit on the shooter's side by a hit."""
    red = (0.95, 0.05, 0.03, 0)
    h.edges = {n: obj(n, pos, comps=[image(size, red, "rect", raycast=False)])
               for n, pos, size in [("EdgeTop", (640, 690), (1280, 60)),
                                    ("EdgeBottom", (640, 30), (1280, 60)),
                                    ("EdgeLeft", (30, 360), (60, 720)),
                                    ("EdgeRight", (1250, 360), (60, 720))]}
    return list(h.edges.values())


def gun_sight(h):
    """The reticle where the guns aim; its lock mark shows while the aim
    assist holds an enemy."""
    white, red = (1, 1, 1, 0.9), (1, 0.25, 0.15, 0.95)
    def ticks(name, gap, length, color):
        return [obj(name + n, pos, comps=[image(size, color, "rect", raycast=False)])
                for n, pos, size in [("Up", (0, gap, 0), (3, length)),
                                     ("Down", (0, -gap, 0), (3, length)),
                                     ("Left", (-gap, 0, 0), (length, 3)),
                                     ("Right", (gap, 0, 0), (length, 3))]]
    h.sight_lock = obj("Lock", active=False, comps=[
        image((44, 44), (1, 0.2, 0.1, 0.22), "circle", raycast=False)],
        children=ticks("Tick", 26, 10, red))
    h.sight = obj("GunSight", (640, 400), active=False,
                  children=[obj("Dot", comps=[image((6, 6), white, "circle", raycast=False)])] +
                  ticks("Tick", 14, 10, white) + [h.sight_lock])
    return h.sight


def victory_banner(h):
    """What springs up over the fight at the winning moment (VictoryBeat)."""
    h.banner = obj("VictoryBanner", (640, 470), active=False, comps=[
        image((760, 130), (0.03, 0.05, 0.1, 0.75), "round", raycast=False)], children=[
        obj("Shadow", (4, -4, 0), comps=[text("LEVEL COMPLETE!", (740, 100), 68, (0, 0, 0, 0.6))]),
        obj("Text", comps=[text("LEVEL COMPLETE!", (740, 100), 68, (0.4, 1, 0.45, 1))])])
    return h.banner


# Where each HUD element is pinned on the real screen (Anchor): the corner
# or edge it keeps to, whether it is a thumb control (it grows with the
# control size setting and hides while a gamepad is used), whether it swaps
# sides for a left-handed player, and the axes a bar or backdrop spans.
HUD_ANCHORS = {
    **{n: ("top", False, False, "x") for n in ("EdgeTop", "TopBar")},
    "EdgeBottom": ("bottom", False, False, "x"),
    "EdgeLeft": ("left", False, False, "y"), "EdgeRight": ("right", False, False, "y"),
    "DragArea": ("center", False, False, "xy"),
    "PausePanel": ("center", False, False, "xy"),
    **{n: ("top-left", False, False, None)
       for n in ("HealthLabel", "HealthBack", "HealthBar", "HealthValue")},
    **{n: ("top", False, False, None)
       for n in ("Clock", "PointsLabel", "Points", "KillsLabel", "DoneTarget", "ObjectiveCard",
                 "LowHealth")},
    "MiniMapFrame": ("top-right", False, False, None),
    "PauseButton": ("top-right", True, False, None),
    "CameraButton": ("top-left", True, False, None),
    **{n: ("bottom-left", True, True, None)
       for n in ("StickGlow", "Stick", "JumpButton", "Wheel", "Brake", "LiftLabel", "BusHeight",
                 "SteerLeft", "SteerRight")},
    **{n: ("bottom-right", True, True, None)
       for n in ("FormLabel", "RobotMark", "BusMark", "FlightMark", "RobotBtn", "BusBtn", "FlyBtn",
                 "FireBtn", "misiileBtn", "MissileReload", "Up", "down", "Accelerate")},
}


def pin(o, table):
    """Adds its Anchor to every object of the tree that the table names; an
    anchored object's children move with it, so none of them is pinned."""
    if o["name"] in table:
        to, controls, mirror, stretch = table[o["name"]]
        o.setdefault("components", []).append(anchor(to, controls, mirror, stretch))
        return o
    for c in o.get("children", []):
        pin(c, table)
    return o


def pointers(h):
    """The task's arrow on the screen's edge (its tip to the right, turned by
    TaskPointer), its marker while in view, its distance, and the red pips of
    enemies near but out of view."""
    gold = (1, 0.85, 0.2, 0.95)
    h.arrow = obj("TaskArrow", (640, 360), active=False, children=[
        obj("Shaft", (-14, 0, 0), comps=[image((34, 10), gold, "rect", raycast=False)]),
        obj("Tip", (6, 0, 0), (0, 0, 45), comps=[image((24, 24), gold, "rect", raycast=False)])])
    h.marker = obj("TaskMarker", (640, 360), active=False, children=[
        obj("Diamond", rot=(0, 0, 45), comps=[image((22, 22), gold, "rect", raycast=False)]),
        obj("Hole", rot=(0, 0, 45), comps=[image((12, 12), (0.1, 0.1, 0.1, 0.6), "rect",
                                                 raycast=False)])])
    h.distance = label("TaskDistance", (640, 330), "", 18, size=(120, 24), color=gold)
    h.distance["active"] = False
    h.pips = [obj("EnemyPip%d" % (i + 1), (640, 360), (0, 0, 45), active=False,
                  comps=[image((16, 16), (1, 0.2, 0.15, 0.9), "rect", raycast=False)])
              for i in range(4)]
    return [h.arrow, h.marker, h.distance] + h.pips


def hud(h, p):
    """The level's controls and read-outs; h collects the parts others point at."""
    def ctl(op):
        return bind(at(p.controls), TV, op)

    def pause(arg):
        return bind(at(lambda: h.root), "pausemenu", "OnButtonClick", arg)

    kids = (damage_edges(h) + pointers(h) + [gun_sight(h), robot_controls(h)] +
            top_bar(h, pause) + [minimap(p)] + forms_and_weapons(h, ctl) +
            flight_buttons(h, ctl) +
            [bus_controls(h, p), arrow_controls(h), view_button(h, p), objective_card(h),
             pause_panel(h, pause), victory_banner(h)])
    h.root = obj("HUD", comps=[
        {"type": "Canvas", "sortOrder": 1},
        {"type": "pausemenu", "ResumeMenuParent": at(h.pause_panel),
         "Pausemenu": at(h.pause_button), "HideWhilePaused": [at(h.card)]},
        {"type": "LevelTargetmanager", "LevelTarget": 2000, "CounterText": at(h.points)},
        {"type": "TimeManager", "TimerText": at(h.clock)},
        {"type": "playerHealthbar", "HealthBar": at(h.health_bar), "MaxHealth": 500},
        {"type": "HealthReadout", "Bar": at(h.health_bar), "Value": at(h.health_value),
         "Warning": at(h.low_health), "Full": 500},
        {"type": "TaskPointer", "Tasks": [at(lambda: p.enemy_group), at(lambda: p.kill_targets)],
         "Arrow": at(h.arrow), "Marker": at(h.marker), "Distance": at(h.distance),
         "Pips": [at(x) for x in h.pips],
         # The distance's centre: left of the flight buttons, the FORM label,
         # the form buttons, the minimap and FIRE, above GO, under the top bar.
         "LabelMin": [90, 185], "LabelMax": [880, 630]},
        {"type": "FormButtons", "RobotMark": at(h.robotmark), "BusMark": at(h.busmark),
         "FlightMark": at(h.flightmark), "WalkingRobot": at(p.robot),
         "RobotOnly": [at(h.drag_area), at(h.jump)]},
        {"type": "ObjectiveCard", "Card": at(h.card),
         **{n: at(o) for n, o in h.card_parts.items()}},
        {"type": "ScoreFeedback", "Counter": at(h.points)},
        {"type": "GunSight", "Sight": at(h.sight), "Lock": at(h.sight_lock)},
        {"type": "VictoryBeat", "Banner": at(h.banner), "sound": "fanfare",
         "slowScale": 0.3, "slowFor": 0.3},
        {"type": "ResultRecorder", "Kills": at(h.kills)},
        {"type": "LevelAmbience", "sound": "harbour", "gain": 0.55},
        {"type": "DeviceSettings"},
        {"type": "DamageEdge", "Top": at(h.edges["EdgeTop"]),
         "Bottom": at(h.edges["EdgeBottom"]), "Left": at(h.edges["EdgeLeft"]),
         "Right": at(h.edges["EdgeRight"])},
    ], children=kids)
    return pin(h.root, HUD_ANCHORS)


def scene():
    p, h = SimpleNamespace(), SimpleNamespace()
    player_group = player(p, h)
    hud_group = hud(h, p)
    layout, routes, foes, targets, ring_group, n = enemies(p)
    p.kill_targets, p.rings, p.enemy_group = targets, ring_group, foes
    objects = [
        layout,
        obj("Settings", comps=[
            {"type": "PhysicsSettings", "ignore": [
                "PlayerProjectile:PlayerProjectile", "PlayerProjectile:Player",
                "EnemyBullet:EnemyBullet", "EnemyBullet:Enemy",
                "EnemyBullet:PlayerProjectile"]},
            {"type": "VehicleInstantiate", "SkelvanePrefab": "SkelvaneEnemy",
             "DunmoorPrefab": "DunmoorEnemy"},
            {"type": "GraphicsQuality"}]),
        obj("Sun", (0, 100, 0), (50, 150, 0), comps=[
            {"type": "Light", "ambient": 0.42, "fogColor": [0.72, 0.82, 0.94, 1],
             "fogStart": 260, "fogEnd": 1500}]),
        player_group,
        hit_effect(),
        world(), routes, foes, targets, ring_group,
        hud_group,
    ]
    return {"objects": objects}, n
