"""Templates: projectiles, effects, enemies, and the model templates."""
from common import obj, mesh, write
import models as M


def body(kinematic=True, layer="Enemy", mass=1.0, gravity=False, continuous=False, freeze=False):
    b = {"type": "RigidBody", "mass": mass, "isKinematic": kinematic, "useGravity": gravity,
         "layer": layer}
    if continuous:
        b["continuous"] = True
    if freeze:
        b["freezeRotation"] = True
    return b


def box(size, center=(0, 0, 0), trigger=False):
    c = {"type": "BoxCollider", "size": list(size), "center": list(center)}
    if trigger:
        c["isTrigger"] = True
    return c


def sphere(radius, center=(0, 0, 0), trigger=False):
    c = {"type": "SphereCollider", "radius": radius, "center": list(center)}
    if trigger:
        c["isTrigger"] = True
    return c


def explosion():
    return obj("Blast", comps=[
        {"type": "SoundOnStart", "sound": "explosion"},
        {"type": "Flash", "color": [1, 0.8, 0.35, 1], "size": 3, "endSize": 11, "duration": 0.45},
        {"type": "Particles", "count": 40, "color": [1, 0.62, 0.12, 1],
         "endColor": [0.9, 0.15, 0.05, 0], "size": 1.4, "endSize": 3.2, "speed": 11,
         "spread": 180, "lifetime": 0.9, "gravity": [0, 2, 0], "seed": 3},
        {"type": "Particles", "count": 24, "color": [0.35, 0.33, 0.32, 0.9],
         "endColor": [0.2, 0.2, 0.2, 0], "size": 2.0, "endSize": 5.5, "speed": 4,
         "spread": 70, "lifetime": 1.8, "gravity": [0, 3, 0], "additive": False, "seed": 7},
        # Wreckage thrown up and falling back.
        {"type": "Particles", "count": 18, "color": [0.12, 0.11, 0.1, 1],
         "endColor": [0.08, 0.08, 0.08, 0.8], "size": 0.6, "endSize": 0.45, "speed": 15,
         "spread": 60, "lifetime": 1.1, "gravity": [0, -22, 0], "additive": False, "seed": 13},
    ], children=[mesh("Debris", (0, 0.3, 0), (2.2, 0.4, 2.2), "cylinder", (0.1, 0.1, 0.1, 1)),
                 scorch()])


# Wreckage that has come down round a blast: (x, z, size, yaw).
WRECKAGE = [(1.8, 0.6, 0.7, 20), (-1.4, 1.5, 0.5, 65), (0.4, -2.1, 0.6, 110),
            (-2.2, -0.9, 0.45, 150), (2.6, -1.7, 0.35, 35)]


def scorch():
    """The burn a blast leaves on the ground and the wreckage settled on it:
    it stays for a while, fades, and only the newest few stay at once."""
    # Round, darker in the middle: a wide faint disc under a smaller dark one.
    burn = [mesh("Burn", (0, 0, 0), (6.5, 0.02, 6.5), "cylinder", (0.06, 0.055, 0.05, 0.38)),
            mesh("Char", (0.3, 0.01, -0.2), (3.6, 0.02, 3.2), "cylinder",
                 (0.03, 0.028, 0.025, 0.6))]
    pieces = [mesh("Wreck", (x, size * 0.25, z), (size, size * 0.5, size * 1.4), "bevel",
                   (0.14, 0.13, 0.12, 1), rot=(0, yaw, 0)) for x, z, size, yaw in WRECKAGE]
    return obj("Scorch", tag="Scorch", comps=[
        {"type": "GroundMark", "duration": 14, "settleDelay": 0.9, "limit": 12}],
        children=burn + pieces)


def hit_effect(name="MeshFireCarHit"):
    """Rests at the world origin (inside the tower); bursts wherever it is moved."""
    return obj(name, (0, 0, 0), comps=[
        {"type": "Flash", "color": [1, 0.7, 0.25, 1], "size": 2, "endSize": 6, "duration": 0.3,
         "restartOnMove": True},
        {"type": "Particles", "count": 30, "color": [1, 0.55, 0.1, 1],
         "endColor": [0.5, 0.1, 0.05, 0], "size": 1.2, "endSize": 2.6, "speed": 7, "spread": 60,
         "lifetime": 0.9, "gravity": [0, 3, 0], "restartOnMove": True, "seed": 11},
        # Sparks: small, fast, white-hot, falling.
        {"type": "Particles", "count": 16, "color": [1, 0.95, 0.7, 1],
         "endColor": [1, 0.5, 0.1, 0], "size": 0.35, "endSize": 0.12, "speed": 18, "spread": 70,
         "lifetime": 0.35, "gravity": [0, -20, 0], "restartOnMove": True, "seed": 17},
    ])


def muzzle_flash(color, size=1.8):
    """Every gun's flash: a bright burst where the shot starts, gone in 0.07 s."""
    return obj("MuzzleFlash", comps=[{"type": "Flash", "color": list(color), "size": size,
                                      "endSize": size * 0.4, "duration": 0.07}])


def player_bullet():
    # The body is a "PlayerBullet" (points enemies count it); its collider sits
    # on a child tagged "bullet", which the physics reports as a second
    # contact, so the same shot also scores on kill-count targets.
    return obj("PlayerBullet", tag="PlayerBullet", comps=[
        body(kinematic=False, layer="PlayerProjectile", mass=0.05, continuous=True),
    ], children=[
        obj("Tip", tag="bullet", comps=[sphere(0.4)]),
        mesh("Tracer", (0, 0, 0), (0.3, 2.2, 0.3), "capsule", (1, 0.9, 0.3, 1), rot=(90, 0, 0),
             emissive=True),
        # A glow seen from any side (from behind too), and the muzzle's flash
        # as the shot leaves.
        obj("Glow", comps=[{"type": "Flash", "color": [1, 0.85, 0.35, 0.9], "size": 0.9,
                            "endSize": 0.7, "duration": 0.12, "loop": True}]),
        muzzle_flash((1, 0.8, 0.3, 1)),
    ])


def player_missile():
    return obj("PlayerMissile", tag="Missile", comps=[
        body(kinematic=False, layer="PlayerProjectile", mass=0.3, continuous=True),
        sphere(0.6),
        {"type": "MissileCollision"},
    ], children=[
        mesh("Rocket", (0, 0, 0), (0.45, 1.1, 0.45), "cylinder", M.WHITE, rot=(90, 0, 0)),
        mesh("Warhead", (0, 0, 1.1), (0.45, 0.45, 0.6), "sphere", M.RED),
        mesh("Fins", (0, 0, -0.9), (1.2, 0.08, 0.5), "box", M.RED),
        obj("Exhaust", (0, 0, -1.3), (180, 0, 0), comps=[
            {"type": "Particles", "count": 14, "color": [1, 0.75, 0.3, 1],
             "endColor": [0.6, 0.6, 0.6, 0], "size": 0.6, "endSize": 1.4, "speed": 3,
             "spread": 20, "lifetime": 0.4, "gravity": [0, 0, 0], "loop": True, "seed": 5},
            # The smoke trail left hanging behind.
            {"type": "Particles", "count": 18, "color": [0.75, 0.74, 0.72, 0.7],
             "endColor": [0.6, 0.6, 0.6, 0], "size": 0.7, "endSize": 2.6, "speed": 0.6,
             "spread": 40, "lifetime": 1.2, "gravity": [0, 0.6, 0], "loop": True,
             "additive": False, "seed": 9}]),
    ])


def enemy_bullet(name, size=0.35):
    return obj(name, comps=[
        body(kinematic=False, layer="EnemyBullet", mass=0.02, continuous=True),
        sphere(size),
        {"type": "EnemyBulletHitPlayer"},
    ], children=[mesh("Ball", (0, 0, 0), (size * 1.6,) * 3, "sphere", M.ENEMYRED, emissive=True),
                 obj("Glow", comps=[{"type": "Flash", "color": [1, 0.3, 0.15, 0.9],
                                     "size": size * 5, "endSize": size * 4, "duration": 0.1,
                                     "loop": True}]),
                 muzzle_flash((1, 0.45, 0.2, 1), 2.2)])


def menu_missile():
    m = player_missile()
    m["name"] = "MenuMissile"
    m["tag"] = "Missile"
    m["components"] = [body(kinematic=False, layer="PlayerProjectile", mass=0.3),
                       sphere(0.6), {"type": "Menumissilecollision"}]
    return m


def menu_bullet():
    return obj("MenuBullet", comps=[body(kinematic=False, layer="EnemyBullet", mass=0.02),
                                    sphere(0.3)],
               children=[mesh("Ball", (0, 0, 0), (0.5, 0.5, 0.5), "sphere", M.ENEMYRED,
                              emissive=True), muzzle_flash((1, 0.45, 0.2, 1), 2.0)])


def enemy_truck():
    # Armoured: the bus cannot ram a truck down (cars it can).
    return obj("EnemyTruck", tag="armoured", comps=[
        body(), box((3.2, 3.6, 7.0), (0, 1.9, 0)),
        {"type": "PlayerBulletHit", "BlastVehicle": "Blast"},
    ], children=[obj("Model", children=M.enemy_truck_parts())])


def enemy_car():
    return obj("EnemyCar", tag="enemy", comps=[
        body(), box((2.6, 2.2, 5.0), (0, 1.1, 0)),
        {"type": "PlayerBulletHit", "BlastVehicle": "Blast"},
    ], children=[obj("Model", children=M.enemy_car_parts())])


def enemy_robot():
    return obj("EnemyRobot", tag="enemy", comps=[
        body(), {"type": "CapsuleCollider", "radius": 1.4, "height": 6.2, "center": [0, 3.1, 0]},
        {"type": "NewRobotTocar"},
        # It comes for the player as it fires.
        {"type": "ChargeAtPlayer", "Range": 60, "StandOff": 10, "Speed": 7},
        {"type": "PlayerBulletHit", "BlastVehicle": "Blast"},
        {"type": "ShootAtPlayer", "BulletPrefab": "EnemyBullet", "BulletShootPoint1": "./Muzzle"},
        {"type": "ClipPlayer", "clips": ["Idle"], "playOnStart": "Idle"},
    ], children=M.enemy_robot_parts() + [
        obj("Muzzle", (0, 2.6, 2.2), (0, 180, 0)),
        mesh("Eyes", (0, 5.4, 0.47), (0.7, 0.2, 0.05), "box", M.ENEMYRED, emissive=True),
    ])


def enemy_ufo():
    return obj("EnemyUfo", tag="enemy", comps=[
        body(), box((7.0, 2.4, 7.0)),
        {"type": "PlayerBulletHit", "BlastVehicle": "Blast"},
    ], children=[obj("Model", children=M.enemy_ufo_parts())])


ROUTES = "Routes"  # the level's group of routes


def spawn_route(kind):
    """The names of a spawned enemy's route in the level: its group under
    ROUTES, and the endpoints A and B in it (copies appear on B)."""
    return kind + "Route", kind + "Endpoint1", kind + "Endpoint2"


def shuttle(name, mover):
    # Spawned enemies: their shuttle routes are scene objects, found by path.
    t = enemy_truck() if name == "SkelvaneEnemy" else enemy_car()
    t["name"] = name
    route, a, b = spawn_route(name[:-len("Enemy")])
    t["components"].append({"type": mover, "speed": 9, "Ship": ".",
                            "pointA": "/%s/%s/%s" % (ROUTES, route, a),
                            "pointB": "/%s/%s/%s" % (ROUTES, route, b)})
    return t


def ground_gunner():
    """Turns to face the player robot and fires along the muzzle's -z. A gun
    post, not a vehicle: the bus cannot ram it down ("armoured")."""
    return obj("GroundGunner", tag="armoured", comps=[
        body(), box((3.2, 2.4, 3.2), (0, 1.2, 0)),
        {"type": "PlayerBulletHit", "BlastVehicle": "Blast"},
        {"type": "ShootAtPlayer", "BulletPrefab": "EnemyBullet", "BulletShootPoint1": "./Muzzle"},
    ], children=M.gunner_parts() + [
        mesh("Turret", (0, 1.6, 0), (2.0, 1.0, 2.0), "sphere", M.OLIVE),
        mesh("Barrel", (0, 1.4, 1.6), (0.4, 1.6, 0.4), "cylinder", M.DARK, rot=(90, 0, 0)),
        mesh("Light", (0, 2.1, 0), (0.4, 0.3, 0.4), "cylinder", M.ENEMYRED, emissive=True),
        obj("Muzzle", (0, 1.4, 2.6), (0, 180, 0)),
    ])


def target_drone():
    """A kill-count target: one "bullet" shot downs it."""
    rings = [mesh("Ring%d" % i, (0, 2.6, 0.1 + 0.01 * i), (d, 0.12, d), "cylinder", c,
                  rot=(90, 0, 0))
             for i, (d, c) in enumerate([(2.6, M.WHITE), (2.0, M.RED), (1.3, M.WHITE),
                                         (0.6, M.RED)])]
    return obj("TargetDrone", comps=[
        body(), box((4.2, 3.4, 1.0), (0, 2.5, 0)),
        {"type": "BulletHit", "BlastVehicle": "Blast"},
    ], children=[mesh("Post", (0, 0.6, 0), (0.3, 1.2, 0.3), "cylinder", M.GREY),
                 mesh("Board", (0, 2.5, 0), (4.2, 3.4, 0.2), "box", M.YELLOW)] + rings)


def ring():
    return obj("Ring", comps=[box((7, 7, 1.5), trigger=True), {"type": "RingCollection"}],
               children=[mesh("Hoop", (0, 0, 0), (7, 7, 7), "torus", (1, 0.78, 0.2, 1),
                              rot=(90, 0, 0), material="metal"),
                         # A soft gold halo, so a ring seen edge-on still reads as one.
                         obj("Halo", comps=[{"type": "Flash", "color": [1, 0.8, 0.3, 0.35],
                                             "size": 7.5, "endSize": 7.0, "duration": 0.8,
                                             "loop": True}])])


def write_all():
    for t in [explosion(), player_bullet(), player_missile(), enemy_bullet("EnemyBullet"),
              enemy_bullet("FlakBullet", 0.5), menu_missile(), menu_bullet(), enemy_truck(),
              enemy_car(), enemy_robot(), enemy_ufo(), shuttle("SkelvaneEnemy",
                                                               "VehicleMoveSkelvane"),
              shuttle("DunmoorEnemy", "VehicleMoveDunmoor"), ground_gunner(), target_drone(),
              ring(), M.robot_body(), M.bus_body(), M.craft_body()]:
        write("templates/%s.json" % t["name"], t)
    for c in M.all_clips():
        write("clips/%s.json" % c["name"], c)
