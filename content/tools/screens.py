"""The menus and the other screens."""
from types import SimpleNamespace

from common import obj, mesh, image, text, bind, button, label, panel, at, LEVEL_COUNT, CARD_LEVELS
import models as M
from templates import hit_effect

BG = (0.06, 0.09, 0.16, 1)
PANEL = (0.1, 0.13, 0.22, 0.94)
GREEN = (0.2, 0.72, 0.32, 1)
ORANGE = (1.0, 0.58, 0.1, 1)
BLUEB = (0.25, 0.45, 0.9, 1)
REDB = (0.85, 0.18, 0.14, 1)
GREYB = (0.4, 0.42, 0.48, 1)
DARKTXT = (0.08, 0.06, 0.02, 1)


def camera(pos, rot, fov=55, bg=(0.55, 0.72, 0.9, 1), comps=None):
    """The screen's camera; it draws at the graphics quality the player chose."""
    return obj("Main Camera", pos, rot, tag="MainCamera",
               comps=[{"type": "Camera", "fieldOfView": fov, "background": list(bg)},
                      {"type": "GraphicsQuality"}] + (comps or []))


def sun(yaw=-30):
    return obj("Sun", (0, 50, 0), (50, yaw, 0), comps=[{"type": "Light", "ambient": 0.45}])


def ground(size=300, color=(0.32, 0.55, 0.28, 1), pos=(0, 0, 0)):
    """Ground to walk on, in fields that reach the horizon."""
    return obj("Ground", (pos[0], pos[1] - 1, pos[2]),
               comps=[{"type": "BoxCollider", "size": [size, 2, size]}],
               children=[mesh("M", (0, 1.0, 0), (size, 1, size), "plane", color, material="grass"),
                         mesh("Fields", (0, 0.98, 0), (4000, 1, 4000), "plane", color,
                              material="grass")])


def canvas(children, name="Canvas", comps=None):
    return obj(name, comps=[{"type": "Canvas"}] + (comps or []), children=children)


def menu_music():
    """The menu music loop, playing while a menu screen is on."""
    return obj("Music", comps=[{"type": "MenuMusic"}])


def backdrop(color=BG, alpha=1.0):
    c = list(color[:3]) + [alpha]
    return obj("Backdrop", (640, 360), comps=[image((1280, 720), c, "rect", raycast=False)])


def title(name, pos, t, font=72, color=(1, 0.85, 0.2, 1), sub=None):
    kids = [obj("Shadow", (4, -4, 0), comps=[text(t, (1000, font * 1.4), font,
                                                   (0, 0, 0, 0.6))]),
            obj("Text", comps=[text(t, (1000, font * 1.4), font, color)])]
    if sub:
        kids.append(obj("Sub", (0, -font * 0.85, 0), comps=[text(sub, (900, 40), 24,
                                                                   (0.9, 0.93, 1, 0.9))]))
    return obj(name, pos, children=kids)


# ---- Boot and Loading --------------------------------------------------------------

def boot():
    return {"objects": [
        obj("Boot", comps=[{"type": "GameConfigs", "MoreGamesUrl": "https://store.example.com/developer/torvane-games"}]),
        camera((0, 0, -10), (0, 0, 0), bg=BG),
        canvas([backdrop(), title("Splash", (640, 380), "TORVANE", 110,
                                  sub="robot  \u2022  bus  \u2022  flight")]),
    ]}


def loading():
    return {"objects": [
        obj("Loader", comps=[{"type": "Loading"}]),
        camera((0, 0, -10), (0, 0, 0), bg=BG),
        canvas([backdrop(), label("Text", (640, 360), "LOADING...", 48)]),
    ]}


# ---- What both home screens show: title, speaker, quit ------------------------------
# "Menu" and "Menu1" are two scenes, and the back key leads from one to the
# other; they share their heading and corners so that they read as one game.

def home_title():
    return title("Title", (640, 610), "TORVANE", 96, sub="a robot that turns into a bus and takes flight")


def sound_button(logic):
    """Top left: shows the speaker that says what you hear. A press switches
    the sound through the screen's SoundSwitchView, which keeps the
    speaker's own switch and the music switch as one."""
    on = obj("SoundOnIcon", children=[
        obj("Speaker", (-10, 0, 0), comps=[image((26, 30), (1, 1, 1, 1), "rect", raycast=False)]),
        obj("Wave", (14, 0, 0), comps=[text(")))", (40, 40), 26)])])
    off = obj("SoundOffIcon", active=False, children=[
        obj("Speaker", (-10, 0, 0), comps=[image((26, 30), (1, 1, 1, 0.6), "rect",
                                                 raycast=False)]),
        obj("Cross", (14, 0, 0), comps=[text("x", (40, 40), 30, (1, 0.3, 0.3, 1))])])
    return button("SoundButton", (62, 662), (84, 84), (0.1, 0.12, 0.2, 0.85), None,
                  click=bind(logic, "SoundSwitchView", "Toggle"),
                  extra=[{"type": "SoundOnOffCanvas", "onTexture": at(off), "OffTexture": at(on)}],
                  children=[on, off])


def quit_button(click, extra=None):
    """Top right: asks whether to quit."""
    return button("QuitButton", (1222, 662), (84, 84), (0.75, 0.15, 0.12, 0.9), "X", 40,
                  click=click, extra=extra)


def quit_page(logic, active=None):
    return obj("QuitPage", (640, 360), comps=[image((1280, 720), (0, 0, 0, 0.6), "rect")],
               active=active, children=[
        panel("Card", (0, 0, 0), (520, 300), PANEL),
        label("Question", (0, 70, 0), "Quit the game?", 44),
        button("Yes", (-120, -60, 0), (200, 80), REDB, "YES", 34,
               click=bind(logic, "ButtonActions", "QuitYes")),
        button("No", (120, -60, 0), (200, 80), GREEN, "NO", 34,
               click=bind(logic, "ButtonActions", "QuitNo")),
    ])


def locked_hint(pos):
    """What a tap on a locked level says (LockedLevelHint fills it in), on a
    dark band of its own: it shows over the dimmed menu and the robot."""
    return obj("LockedHint", pos, comps=[
        image((420, 48), (0.04, 0.06, 0.12, 0.85), "round", raycast=False),
        text("complete level 1 first", (700, 48), 30, (1, 0.75, 0.3, 1))])


def chosen_mark(x):
    """A radio dot at the left of a control button; the dot shows on the
    chosen one (ControlSchemeView)."""
    return [obj("Radio", (x, 0, 0), comps=[image((30, 30), (0.1, 0.08, 0.04, 0.85), "circle",
                                                raycast=False)]),
            obj("Chosen", (x, 0, 0), comps=[image((18, 18), (1, 1, 1, 1), "circle",
                                                 raycast=False)])]


def more_games_button(name, pos, size, font, logic, color=BLUEB):
    """Opens the developer's store page through the boot object, as the
    fifty-level screen's MORE does (its Levelbtns.More); the press also
    writes the screen's own "MoreGames" line."""
    return button(name, pos, size, color, "MORE GAMES", font,
                  down=bind(logic, "ButtonActions", "MoreGames"),
                  click=bind(logic, "Levelbtns", "More"))


# ---- Menu: the one-screen menu, with the menu battle behind it ----------------------

CARD = (420, 300)


GOLD = (1, 0.82, 0.2, 1)


def done_star(pos, font):
    """The completed mark of a level: a gold star (LevelBestLabel shows it)."""
    return obj("Done", pos, active=False, comps=[text("\u2605", (font * 1.4, font * 1.4), font, GOLD)])


def level_card(i, logic):
    hue = [(0.85, 0.2, 0.15, 1), (0.95, 0.6, 0.1, 1), (0.2, 0.6, 0.9, 1), (0.3, 0.7, 0.35, 1),
           (0.6, 0.3, 0.8, 1)][(i - 1) % 5]
    kids = [obj("Number", (0, 30, 0), comps=[text(str(i), (300, 150), 120, (1, 1, 1, 1))]),
            obj("Name", (0, -90, 0), comps=[text("LEVEL %d" % i, (360, 50), 34,
                                                  (1, 0.9, 0.5, 1))])]
    best = obj("Best", (0, -126, 0), comps=[text("", (360, 34), 24, (1, 1, 1, 0.95))])
    done = done_star((165, 105, 0), 52)
    kids += [best, done]
    lock = None
    if i >= 2:
        # Opaque, in a dark shade of the card: nothing of the card shows
        # through. A tap on it shakes the card and says what to do first.
        shade = tuple(c * 0.25 for c in hue[:3]) + (1,)
        lock = button("Lock%d" % i, (0, 0, 0), CARD, shade, None,
                      click=bind(logic, "LockedLevelHint", "Tapped", i), children=[
                          obj("Shackle", (0, 95, 0), comps=[
                              image((60, 50), (0.8, 0.8, 0.85, 1), "circle", raycast=False)]),
                          obj("Padlock", (0, 45, 0), comps=[
                              image((90, 80), (0.8, 0.8, 0.85, 1), "round", raycast=False)]),
                          obj("Name", (0, -40, 0), comps=[text("LEVEL %d" % i, (360, 50), 34,
                                                               (0.85, 0.85, 0.9, 1))]),
                          obj("Text", (0, -95, 0), comps=[text("LOCKED", (300, 40), 26,
                                                               (0.6, 0.6, 0.68, 1))])])
        kids.append(lock)
    card = button("Level%d" % i, (640 + 1000 * (i - 1), 370), CARD, hue, None,
                  click=bind(logic, "ButtonActions", "Level%d" % i), children=kids,
                  extra=[{"type": "LevelBestLabel", "level": i, "Best": at(best),
                          "Done": at(done)}])
    return card, lock


def main_buttons(menu, logic, parts):
    # ALL 50 LEVELS is the home screen's play button of MenuAnims: it rises
    # into place after the title.
    parts.all_levels = button("AllLevelsButton", (640, 75), (300, 70), BLUEB,
                              "ALL %d LEVELS" % LEVEL_COUNT, 28,
                              click=bind(logic, "MenuAnims", "Playbtn"))
    return [
        button("PlayButton", (640, 190), (340, 110), GREEN, "PLAY", 52,
               click=menu("MenuPlay"),
               children=[obj("Badge", (150, 50, 0), (0, 0, 0), (0.2, 0.2, 1), comps=[
                   image((380, 380), (1, 0.85, 0.1, 0), "circle", raycast=False),
                   {"type": "Pingpong"}], children=[
                   obj("Go", comps=[text("GO!", (340, 200), 130, (0.3, 0.1, 0, 1))])])]),
        parts.all_levels,
        button("SettingsButton", (150, 75), (200, 70), GREYB, "SETTINGS", 26,
               click=menu("SettingsButton")),
        button("MoreButton", (1130, 75), (200, 70), GREYB, "MORE GAMES", 24,
               click=menu("MoreButton")),
    ]


def strip_arrows(menu, parts):
    # The card strip, shown by PLAY: a dim backdrop (which also keeps taps off
    # the main buttons), the arrows, then the cards above them. Its heading
    # stands above the dimmed title and its tip between PLAY and the button
    # row, so neither runs across the menu's own words.
    parts.prev = button("PrevArrow", (250, 370), (110, 110), (1, 1, 1, 0.9), "<", 60,
                        shape="circle", label_color=DARKTXT, click=menu("LvlSelPrevArrow"))
    parts.next = button("NextArrow", (1030, 370), (110, 110), (1, 1, 1, 0.9), ">", 60,
                        shape="circle", label_color=DARKTXT, click=menu("LvlSelNextArrow"))
    return obj("LvlSelArrows", children=[
        obj("Dim", (640, 360), comps=[image((1280, 720), (0.03, 0.05, 0.1, 0.86), "rect")]),
        label("Hint", (640, 684), "choose a level", 34, color=(1, 0.9, 0.5, 1)),
        parts.prev, parts.next,
        button("CloseStrip", (1030, 585), (70, 70), (0.75, 0.15, 0.12, 0.95), "X", 34,
               shape="circle", click=menu("RightCloseButton")),
        label("Tip", (640, 122), "locked cards open as you complete levels", 22,
              color=(0.8, 0.85, 1, 0.8)),
    ])


# The settings panel rises over SETTINGS at the bottom left, the more-games
# panel over MORE GAMES at the bottom right: each stays below the title's
# lines and above the button row, and clear of PLAY and its swelling GO!
# between them. A panel's heading leans away from its X.
POPUP = (380, 380)
POPUP_Y = 315


def popup_card(name, x, close_x, children, menu):
    """One of the menu's panels at x, its X inside the top corner at close_x
    (the inner one: the screen's top corners hold the speaker and the quit X)."""
    close = button("Close", (close_x, POPUP[1] / 2 - 40, 0), (56, 56), (0.75, 0.15, 0.12, 1),
                   "X", 28, shape="circle", click=menu("RightCloseButton"))
    return obj(name, (x - 640, POPUP_Y - 360, 0), comps=[image(POPUP, PANEL, "round")],
               children=children + [close])


def right_popup(menu, logic, parts):
    """The settings and more-games panels, one shown at a time."""
    edge = POPUP[0] / 2 - 40
    parts.settings = popup_card("SettingsCanvasObj", 230, edge, [
        label("Title", (-12, 140, 0), "SETTINGS", 36),
        label("Caption", (0, 95, 0), "How do you want to steer the bus?", 20, size=(360, 30),
              color=(0.85, 0.88, 1, 1)),
        button("SteeringControls", (0, 30, 0), (340, 70), ORANGE, "STEERING WHEEL", 26,
               label_color=DARKTXT, click=menu("SteeringControls"), children=chosen_mark(-140)),
        button("ArrowControls", (0, -55, 0), (340, 70), ORANGE, "ARROW BUTTONS", 26,
               label_color=DARKTXT, click=menu("ArrowControls"), children=chosen_mark(-140)),
        button("MoreOptions", (0, -140, 0), (340, 60), GREYB, "MUSIC & MORE OPTIONS", 22,
               click=bind(logic, "ButtonActions", "Options")),
    ], menu)
    parts.more = popup_card("MoreCanvasObj", 1050, -edge, [
        label("Title", (12, 140, 0), "MORE GAMES", 36, size=(300, 56)),
        button("Game1", (0, 35, 0), (340, 100), (0.5, 0.3, 0.8, 1), "TORVANE RACERS", 28,
               click=menu("Game1Link")),
        button("Game2", (0, -100, 0), (340, 100), (0.2, 0.6, 0.6, 1), "TORVANE SKIES", 28,
               click=menu("Game2Link")),
    ], menu)
    return obj("RightPopup", (640, 360), children=[parts.settings, parts.more])


def menu_logic(parts):
    """Opens and closes the menu's panels and the strip, and locks its cards.
    MenuAnims comes first: the first menu of a fresh install stores the sound
    default before the level screen's lock component stores the unlock."""
    settings = parts.settings["children"]
    logic = obj("MenuLogic", comps=[
        {"type": "MenuAnims", "tittle": at(parts.title), "play": at(parts.all_levels)},
        dict({"type": "NewMenuButtonActions", "RightPopup": at(parts.popup),
              "LvlSelArrows": at(parts.arrows), "Levels": at(parts.levels),
              "QuitPopup": at(parts.quit), "SettingsCanvasObj": at(parts.settings),
              "MoreCanvasObj": at(parts.more),
              "Game1Url": "https://store.example.com/torvane-games/racers",
              "Game2Url": "https://store.example.com/torvane-games/skies"},
             **{c["name"]: at(c) for c in parts.cards}),
        {"type": "ButtonActions"},
        dict({"type": "CheckLevelLocks", "QuitPage": at(parts.quit), "Levels": at(parts.levels),
              "Menu": at(lambda: logic)},
             **{lock["name"]: at(lock) for lock in parts.locks}),
        {"type": "SoundSwitchView", "soundButton": at(parts.sound)},
        {"type": "ControlSchemeView", "steering": at(chosen(settings, "SteeringControls")),
         "arrows": at(chosen(settings, "ArrowControls"))},
        {"type": "LockedLevelHint", "message": at(parts.hint)},
        {"type": "PagingArrows", "strip": at(parts.levels), "prev": at(parts.prev),
         "next": at(parts.next), "firstX": 0, "lastX": -14000},
    ])
    return logic


def chosen(siblings, name):
    """The "Chosen" mark on the control button `name` among `siblings`."""
    return chosen_on(next(o for o in siblings if o["name"] == name))


def chosen_on(control):
    """The "Chosen" mark of chosen_mark() on a control button."""
    return next(k for k in control["children"] if k["name"] == "Chosen")


def menu_battle():
    """Behind the menu: a mock player fires at a mock enemy that fires back."""
    missile_point = obj("MissilePoint", (0, 4.6, 1.8))
    muzzle = obj("Muzzle", (0, 0, 2.4), (0, 180, 0))
    spot = obj("WalkerSpot", (-16, 0, 70))
    return [
        hit_effect(),
        obj("Rock", (0, 0, 0), comps=[], children=[mesh("M", (0, 0, 0), (6, 5, 6), "sphere",
                                                        M.GREY)]),
        ground(400, pos=(0, 0, 60)),
        mesh("Road", (0, 0.02, 60), (14, 1, 200), "plane", (0.2, 0.2, 0.22, 1), material="road"),
        # The mock player fires a missile each second at the mock enemy.
        obj("MockPlayer", (-9, 0, 52), (0, 40, 0), tag="PlayerRobot", comps=[
            {"type": "MenuPlayerShoot", "Missile": "MenuMissile",
             "BulletShootPoint1": at(missile_point)}],
            children=M.robot_parts() + [missile_point]),
        obj("MockEnemy", (9, 0, 66), (0, 220, 0), tag="enemy", comps=[
            {"type": "RigidBody", "isKinematic": True, "useGravity": False, "layer": "Enemy"},
            {"type": "BoxCollider", "size": [3.2, 3.6, 7], "center": [0, 1.9, 0]},
            {"type": "MenuEnemyaiBullethit", "BlastVehicle": "Blast"}],
            children=[obj("Model", children=M.enemy_truck_parts()),
                      obj("Gun", (0, 4.0, -1), comps=[
                          {"type": "menuShootingAi", "BulletPrefab": "MenuBullet",
                           "BulletShootPoint1": at(muzzle)}], children=[
                          mesh("Mount", (0, 0, 0), (1.2, 1.2, 1.2), "sphere", M.OLIVE),
                          mesh("Barrel", (0, 0, 1.1), (0.4, 2, 0.4), "cylinder", M.DARK,
                               rot=(90, 0, 0)),
                          muzzle])]),
        # A robot walks in and waits; a craft hovers on its pad.
        obj("Walker", (-30, 0, 78), (0, 120, 0), comps=[
            {"type": "ClipPlayer", "clips": ["Walking", "Idle"]},
            {"type": "MoveCharecter", "target": at(spot), "speed": 3}],
            children=M.robot_parts(main=M.BLUE, second=M.SILVER, trim=M.GREY)),
        spot,
        mesh("Pad", (16, 0.1, 74), (8, 0.2, 8), "cylinder", M.YELLOW),
        obj("HoverCraft", (16, 2.8, 74), comps=[{"type": "RotateSpaceship", "speed": 1.5}],
            children=M.craft_parts()),
    ]


def menu():
    parts = SimpleNamespace()
    logic = at(lambda: parts.logic)

    def menu_op(op):
        return bind(logic, "NewMenuButtonActions", op)

    # The fifteen-card strip: card N is in view when the strip is at x = -1000 (N - 1).
    cards = [level_card(i, logic) for i in range(1, CARD_LEVELS + 1)]
    parts.cards = [c for c, _ in cards]
    parts.locks = [lock for _, lock in cards if lock]
    parts.arrows = strip_arrows(menu_op, parts)
    parts.levels = obj("Levels", children=parts.cards)
    parts.popup = right_popup(menu_op, logic, parts)
    parts.quit = quit_page(logic)
    parts.title = home_title()
    parts.sound = sound_button(logic)
    parts.hint = locked_hint((640, 188))
    ui = [parts.title, parts.sound, quit_button(menu_op("MenuCloseButton"))]
    ui += main_buttons(menu_op, logic, parts) + [parts.arrows, parts.levels, parts.hint,
                                                 parts.popup, parts.quit]
    parts.logic = menu_logic(parts)
    return {"objects": [
        obj("Settings", comps=[{"type": "PhysicsSettings", "ignore": [
            "PlayerProjectile:PlayerProjectile", "PlayerProjectile:Player",
            "EnemyBullet:EnemyBullet", "EnemyBullet:Enemy"]}]),
        camera((0, 9, 30), (12, 0, 0)), sun(), menu_music(), parts.logic] + menu_battle() + [
        canvas([backdrop(BG, 0.25)] + ui)]}


# ---- Menu1: the scene-per-screen home screen ---------------------------------------

def radar():
    """The scanner on the right: its read-outs are what NumbersBgAnim moves.
    The numbers slide 100 px to the right and back every ten seconds, the
    word 25 px down and back; the frame holds both ends of each slide."""
    r = SimpleNamespace()
    r.numbers = obj("NumbersBg", (-50, -5, 0), comps=[
        text("0 1 1 0 1 0 0 1", (180, 30), 20, (0.3, 1, 0.5, 0.6))])
    r.patch = obj("TextPatch", (0, 50, 0), comps=[text("SCANNING", (150, 26), 18,
                                                       (0.5, 1, 0.7, 1))])
    r.point = obj("Point", (110, -45, 0), comps=[image((16, 16), (1, 0.2, 0.2, 1), "circle",
                                                       raycast=False)])
    r.icons = [obj("Icon%d" % (i + 1), (x, -45, 0), comps=[image((36, 36), c, "rect",
                                                                 raycast=False)])
               for i, (x, c) in enumerate([(-100, (1, 0.8, 0.2, 1)), (-50, (0.3, 0.7, 1, 1))])]
    r.root = obj("Radar", (1110, 330), children=[
        obj("Frame", comps=[image((300, 150), (0.05, 0.1, 0.15, 0.85), "round",
                                  raycast=False)]),
        r.numbers, r.patch, r.point] + r.icons)
    return r


VERSION = "1.0"
ABOUT_LINES = [
    "Steer with the stick, drag the screen to look round.",
    "Hold FIRE to shoot both guns; MISSILE reloads in 5 s.",
    "The FORM buttons switch between the robot, the bus and flight.",
    "Keys: WASD or arrows, Space, F fire, M missile, 1 2 3 forms.",
    "The back key pauses a level and goes back in the menus.",
]


def about_panel(switch):
    """The game's name, its version and its controls; its X closes it. The
    card's edges stay clear of the dimmed title's letters and PLAY's, and
    nothing of the screen shows through it."""
    lines = [label("Line%d" % i, (0, 36 - 48 * i, 0), t, 20, size=(640, 30),
                   color=(0.88, 0.9, 1, 1)) for i, t in enumerate(ABOUT_LINES)]
    return obj("AboutPanel", (640, 360), active=False,
               comps=[image((1280, 720), (0, 0, 0, 0.6), "rect")], children=[
        panel("Card", (0, -20, 0), (680, 420), PANEL[:3] + (1,)),
        label("Name", (0, 140, 0), "TORVANE", 56, color=(1, 0.85, 0.2, 1)),
        label("Version", (0, 92, 0), "version " + VERSION, 22, color=(0.8, 0.85, 1, 0.9)),
        button("AboutClose", (310, 160, 0), (64, 64), (0.75, 0.15, 0.12, 1), "X", 32,
               shape="circle", click=bind(switch, "ObjectSwitch", "HideAll")),
    ] + lines)


def menu1():
    logic = at(lambda: home_logic)
    radar_parts = radar()
    heading = home_title()
    sound = sound_button(logic)
    quit = quit_page(logic, active=False)
    # The quit X and ABOUT each show their page (an ObjectSwitch on the button).
    quit_x = quit_button(bind(at(lambda: quit_x), "ObjectSwitch", "ShowAll"),
                         extra=[{"type": "ObjectSwitch", "objects": [at(quit)]}])
    about_switch = at(lambda: about)
    about_page = about_panel(about_switch)
    about = button("About", (640, 75), (300, 70), BLUEB, "ABOUT", 28,
                   down=bind(logic, "ButtonActions", "About"),
                   click=bind(about_switch, "ObjectSwitch", "ShowAll"),
                   extra=[{"type": "ObjectSwitch", "objects": [at(about_page)]}])
    play = button("Play", (640, 190), (340, 110), GREEN, "PLAY", 52,
                  click=bind(logic, "MenuAnims", "Playbtn"))
    # A test flight: steer the flying bus with the stick, drag to look round it.
    fly_drag = obj("FlyDrag", (640, 380), comps=[image((560, 230), (1, 1, 1, 0.05), "round"),
                                                 {"type": "FixedTouchField"}],
                   children=[label("Hint", (0, -100, 0), "drag here to look round the flying bus",
                                   18, size=(400, 24), color=(1, 1, 1, 0.6))])
    fly_stick = obj("FlyStick", (150, 270), comps=[image((170, 170), (1, 1, 1, 0.3), "circle"),
                                                   {"type": "Joystick", "radius": 70}],
                    children=[obj("Knob", comps=[image((70, 70), (1, 1, 1, 0.8), "circle",
                                                       raycast=False)]),
                              label("Hint", (0, 100, 0), "fly the bus", 18, size=(200, 24))])
    ui = [
        heading, sound, quit_x, radar_parts.root, fly_drag, fly_stick, play,
        button("Options", (150, 75), (200, 70), GREYB, "OPTIONS", 26,
               click=bind(logic, "ButtonActions", "Options")),
        more_games_button("MoreGames", (1130, 75), (200, 70), 24, logic, color=GREYB),
        about, about_page, quit,
    ]
    home_logic = obj("HomeLogic", comps=[
        {"type": "MenuAnims", "tittle": at(heading), "play": at(play)},
        {"type": "ButtonActions"},
        {"type": "Levelbtns"},
        {"type": "SoundSwitchView", "soundButton": at(sound)},
        # Back closes the page that is open, else asks whether to quit.
        {"type": "BackKeyButton", "button": at(quit_x),
         "closers": [at(quit, "/No"), at(about_page, "/AboutClose")]},
        {"type": "NumbersBgAnim", "NumbersBg": at(radar_parts.numbers),
         "TextPatch": at(radar_parts.patch), "Point": at(radar_parts.point),
         "icon1": at(radar_parts.icons[0]), "icon2": at(radar_parts.icons[1])}])
    return {"objects": [
        camera((0, 8, 20), (15, 180, 0)), sun(), ground(600), menu_music(),
        home_logic,
        obj("FlyingBus", (0, 6, 0), comps=[
            {"type": "FlyingBusnew", "speed": 8, "rotationSpeed": 60},
            {"type": "BusFlyCamera", "LeftJoystick": at(fly_stick), "TouchField": at(fly_drag)}],
            children=[obj("Body", children=M.bus_parts()),
                      obj("Propeller", (0, 4.0, 0), children=[
                          mesh("Blade", (0, 0, 0), (9, 0.15, 0.6), "box", M.GREY),
                          mesh("Blade2", (0, 0, 0), (0.6, 0.15, 9), "box", M.GREY)])]),
        canvas([backdrop(BG, 0.2)] + ui)]}


# ---- LevelSelection: fifty levels in pages of eight ---------------------------------

def level_button(n, logic):
    """Level n's button on its page (eight to a page, two rows), and its lock."""
    p, k = (n - 1) // 8, (n - 1) % 8
    x = 2000 * p + 340 + (k % 4) * 200
    y = 420 if k < 4 else 240
    caption = obj("Stars", (0, -48, 0), comps=[text("LEVEL", (160, 30), 20, (1, 0.9, 0.6, 1))])
    done = done_star((-62, 50, 0), 30)
    kids = [obj("Number", (0, 8, 0), comps=[text(str(n), (150, 80), 60)]), caption, done]
    lock = None
    if n >= 2:
        # A tap on the lock shakes the level and says what to complete first.
        lock = button("Lock", (0, 0, 0), (170, 150), (0.04, 0.04, 0.07, 0.6), None,
                      click=bind(logic, "LockedLevelHint", "Tapped", n), children=[obj("Shackle", (52, 52, 0), comps=[
                       image((30, 28), (0.85, 0.85, 0.9, 1), "circle", raycast=False)]),
                       obj("Padlock", (52, 38, 0), comps=[
                           image((42, 34), (0.85, 0.85, 0.9, 1), "round", raycast=False)])])
        kids.append(lock)
    col = [(0.85, 0.25, 0.15, 1), (0.95, 0.6, 0.1, 1), (0.2, 0.55, 0.9, 1),
           (0.3, 0.7, 0.35, 1), (0.6, 0.3, 0.8, 1), (0.2, 0.65, 0.65, 1),
           (0.8, 0.3, 0.5, 1)][p]
    return button("Level%d" % n, (x, y), (170, 150), col, None,
                  click=bind(logic, "Levelbtns", "Level%d" % n), children=kids,
                  extra=[{"type": "LevelBestLabel", "level": n, "Best": at(caption),
                          "Done": at(done), "completedText": "DONE"}]), lock


def level_selection():
    logic = at(lambda: select_logic)
    buttons = [level_button(n, logic) for n in range(1, LEVEL_COUNT + 1)]
    heading = title("Title", (640, 640), "CHOOSE A LEVEL", 60)
    prev = button("Prev", (70, 330), (90, 120), (1, 1, 1, 0.9), "<", 60, label_color=DARKTXT,
                  click=bind(logic, "Levelbtns", "LeftArrow"))
    next_ = button("Next", (1210, 330), (90, 120), (1, 1, 1, 0.9), ">", 60, label_color=DARKTXT,
                   click=bind(logic, "Levelbtns", "RightArrow"))
    home = button("Home", (120, 70), (190, 70), GREYB, "HOME", 30,
                  click=bind(logic, "Levelbtns", "Home"))
    more = button("More", (1160, 70), (190, 70), BLUEB, "MORE", 30,
                  click=bind(logic, "Levelbtns", "More"))
    strip = obj("Levels", children=[b for b, _ in buttons])
    hint = locked_hint((640, 545))
    ui = [
        heading, strip, prev, next_, home, more,
        label("Hint", (640, 130), "move across the screen to swing the view", 20,
              color=(1, 1, 1, 0.6)),
        hint,
    ]
    showcase = obj("Showcase", (0, 0, 0), (0, 0, 0), children=M.robot_parts())
    select_logic = obj("SelectLogic", comps=[
        {"type": "Levelbtns"},
        {"type": "levellocksnew", "Locks": [at(lock) for _, lock in buttons if lock]},
        {"type": "LevelSeleanim", "tittle": at(heading), "home": at(home), "more": at(more),
         "next": at(next_), "prev": at(prev)},
        {"type": "LockedLevelHint", "message": at(hint)},
        # Page 1 rests at x = 0, page 7 at -12000.
        {"type": "PagingArrows", "strip": at(strip), "prev": at(prev), "next": at(next_),
         "firstX": 0, "lastX": -12000},
        {"type": "BackKeyButton", "button": at(home)}])
    return {"objects": [
        # Moving the pointer turns the robot on show, and the view swings round
        # with it.
        camera((0, 5, 14), (8, 180, 0), comps=[{"type": "NewMouseRotateCamera",
                                                  "target": at(showcase), "rotateSpeed": 0.5}]),
        sun(160), ground(200), menu_music(), showcase, select_logic,
        canvas([backdrop(BG, 0.55)] + ui)]}


# ---- Options ---------------------------------------------------------------------

def options():
    logic = at(lambda: options_logic)

    def act(op):
        return bind(logic, "ButtonActions", op)

    home = button("HomeBtn", (640, 470), (380, 80), GREYB, "HOME", 32, click=act("Home"))
    # The label names the state: SoundSwitchView on opening, Music on each press.
    music_text = obj("MusicText", comps=[text("Music", (360, 60), 30)])
    music = button("MusicBtn", (640, 370), (380, 80), GREEN, None, click=act("Music"),
                   children=[music_text])
    more = more_games_button("MoreBtn", (640, 270), (380, 80), 30, logic)
    # The label names the choice: GraphicsQuality on every frame, Cycle on each press.
    # Under the right-hand settings, level with MORE GAMES.
    graphics_text = obj("GraphicsText", comps=[text("GRAPHICS: AUTO", (290, 60), 22)])
    graphics = button("GraphicsBtn", (1075, 270), (300, 84), BLUEB, None,
                      click=bind(logic, "GraphicsQuality", "Cycle"), children=[graphics_text])
    steering = button("Steering", (450, 110), (340, 76), ORANGE, "STEERING WHEEL", 24,
                      label_color=DARKTXT, click=act("Steering"), children=chosen_mark(-145))
    arrows = button("Arrows", (830, 110), (340, 76), ORANGE, "ARROW BUTTONS", 24,
                    label_color=DARKTXT, click=act("Arrows"), children=chosen_mark(-145))
    # A phone player's settings, two a side: each button names its state.
    def setting(name, pos, op):
        label_obj = obj("Label", comps=[text("", (290, 50), 24, DARKTXT)])
        b = button(name, pos, (300, 84), ORANGE, None, label_color=DARKTXT,
                   click=bind(logic, "DeviceSettings", op), children=[label_obj])
        return b, label_obj
    sizes, size_text = setting("ControlSizeBtn", (205, 470), "CycleControlSize")
    hand, hand_text = setting("HandBtn", (205, 370), "ToggleLeftHanded")
    look, look_text = setting("LookBtn", (1075, 470), "CycleLookSensitivity")
    buzz, buzz_text = setting("VibrationBtn", (1075, 370), "ToggleVibration")
    quit_hint = obj("QuitPage", (640, 40), comps=[image((620, 50), (0, 0, 0, 0.7), "round",
                                                        raycast=False)],
                    children=[label("Text", (0, 0, 0), "press back again to leave", 24)])
    ui = [
        title("Title", (640, 630), "OPTIONS", 72), home, music, more, graphics,
        label("DriveLabel", (640, 185), "bus controls:", 24, color=(0.85, 0.88, 1, 1)),
        steering, arrows, sizes, hand, look, buzz,
        quit_hint,
    ]
    options_logic = obj("OptionsLogic", comps=[
        {"type": "ButtonActions"},
        {"type": "OptionsAnim", "HomeBtn": at(home), "MusicBtn": at(music), "MoreBtn": at(more),
         "QuitPage": at(quit_hint)},
        {"type": "Levelbtns"},
        {"type": "SoundSwitchView", "musicText": at(music_text)},
        {"type": "GraphicsQuality", "label": at(graphics_text)},
        {"type": "ControlSchemeView", "steering": at(chosen_on(steering)),
         "arrows": at(chosen_on(arrows))},
        {"type": "DeviceSettings", "controlSizeText": at(size_text), "handText": at(hand_text),
         "lookText": at(look_text), "vibrationText": at(buzz_text)}])
    return {"objects": [camera((0, 0, -10), (0, 0, 0), bg=BG), menu_music(), options_logic,
                        canvas([backdrop()] + ui)]}


# ---- Complete and Fail --------------------------------------------------------------

def end_buttons(win, logic):
    """The heading and the buttons, by name, in the order they are drawn."""
    kind = "LevelComplete" if win else "LevelFail"
    if win:
        heading = title("tittle", (640, 600), "LEVEL COMPLETE!", 72, (0.4, 1, 0.45, 1),
                        sub="the next level is unlocked")
        rows = [("Next", (1020, 110), GREEN, "NEXT", 40, None),
                 ("Retry", (640, 110), ORANGE, "PLAY AGAIN", 32, DARKTXT),
                 ("Home", (260, 110), GREYB, "HOME", 36, None)]
    else:
        heading = title("tittle", (640, 600), "LEVEL FAILED", 72, (1, 0.35, 0.3, 1),
                        sub="out of time, out of health, or into the water")
        rows = [("Retry", (640, 110), ORANGE, "TRY AGAIN", 34, DARKTXT),
                 ("Home", (260, 110), GREYB, "HOME", 36, None),
                 ("More", (1020, 110), BLUEB, "MORE GAMES", 30, None)]
    buttons = {}
    for name, pos, color, t, font, label_color in rows:
        extra = {"label_color": label_color} if label_color else {}
        buttons[name] = button(name, pos, (280, 90), color, t, font,
                               click=bind(logic, kind, name), **extra)
    return heading, buttons


def result_panel():
    """The level's result, beside the hero (LevelResultView fills it in)."""
    rows = [("Time", 78, 30, (1, 1, 1, 1)), ("Score", 28, 24, (1, 1, 1, 1)),
            ("Health", -18, 24, (1, 1, 1, 1)), ("Best", -72, 28, GOLD)]
    lines = {n: obj(n, (0, y, 0), comps=[text("", (450, f * 1.5), f, c)]) for n, y, f, c in rows}
    panel_obj = obj("Result", (255, 370), comps=[
        image((470, 240), (0.04, 0.06, 0.12, 0.82), "round", raycast=False)],
        children=list(lines.values()))
    return panel_obj, lines


def end_screen(win):
    logic = at(lambda: end_logic)
    kids = M.robot_parts() if win else M.robot_parts(main=M.GREY, second=M.DARK, trim=M.GREY)
    hero = obj("Hero", (0, 0, 0), (0, 25, 0), children=kids)
    heading, b = end_buttons(win, logic)
    result, lines = result_panel()
    ui = [heading, result] + list(b.values())
    view = {"type": "LevelResultView", "won": win, "sting": "win" if win else "fail",
            "Panel": at(result), **{n: at(o) for n, o in lines.items()}}
    if win:
        ui.append(label("Hint", (640, 30), "hold and drag to look round", 20,
                        color=(1, 1, 1, 0.6)))
        fields = {"type": "LevelComplete", "tittle": at(heading), "next": at(b["Next"]),
                  "home": at(b["Home"]), "retry": at(b["Retry"])}
    else:
        fields = {"type": "LevelFail", "tittle": at(heading), "more": at(b["More"]),
                  "home": at(b["Home"]), "retry": at(b["Retry"]),
                  "why": at(heading, "/Sub")}
    cam = camera((0, 4.5, 13), (6, 180, 0), bg=(0.5, 0.7, 0.9, 1) if win else
                 (0.35, 0.35, 0.42, 1))
    # The back key goes home, as HOME does.
    end_logic = obj("EndLogic", comps=[fields, view,
                                       {"type": "BackKeyButton", "button": at(b["Home"])}])
    # The menu music comes back once the sting has played.
    music = obj("Music", comps=[{"type": "MenuMusic", "delay": 2.2}])
    objs = [cam, sun(160), ground(200), hero, end_logic, music]
    if win:
        objs.append(obj("Orbit", comps=[{"type": "CameraRotateWithSwipe", "cameraObj": at(cam),
                                          "myGameObj": at(hero), "speed": 0.5}]))
        objs.append(obj("Confetti", (0, 9, 0), comps=[
            {"type": "Particles", "count": 40, "color": [1, 0.85, 0.2, 1],
             "endColor": [0.3, 0.8, 1, 0], "size": 0.4, "endSize": 0.3, "speed": 6,
             "spread": 60, "lifetime": 2.5, "gravity": [0, -3, 0], "loop": True}]))
    objs.append(canvas([backdrop(BG, 0.15)] + ui))
    return {"objects": objs}
