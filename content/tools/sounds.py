"""The game's sounds as layers of waves and noise (content/sounds.json).

Each sound is a few layers; a layer is a wave or noise with a pitch (or a
pitch sweep), optional low- and high-pass filters (fixed or swept), an
envelope (attack, decay toward a sustain level, hold and release) and a
gain, struck once, again and again, or as a list of notes.
"""


def sweep(start, end, rate=None, over=None):
    s = {"from": start, "to": end}
    if rate is not None:
        s["rate"] = rate
    if over is not None:
        s["over"] = over
    return s


def layer(wave, gain=1.0, pitch=None, lowpass=None, highpass=None, envelope=None, **strikes):
    out = {"wave": wave, "gain": gain}
    if pitch is not None:
        out["pitch"] = pitch
    if lowpass is not None:
        out["lowpass"] = lowpass
    if highpass is not None:
        out["highpass"] = highpass
    if envelope:
        out["envelope"] = envelope
    out.update(strikes)
    return out


def env(attack=None, decay=None, sustain=None, hold=None, release=None):
    e = {"attack": attack, "decay": decay, "sustain": sustain, "hold": hold, "release": release}
    return {k: v for k, v in e.items() if v is not None}


def gun():
    # A cracking burst of noise over a thump that drops in pitch.
    return {"length": 0.14, "peak": 0.9, "gap": 0.06, "layers": [
        layer("noise", 0.9, lowpass=sweep(6400, 400, rate=30), envelope=env(decay=0.03)),
        layer("sine", 0.7, pitch=sweep(170, 60, rate=40), envelope=env(decay=0.035)),
    ]}


def enemygun():
    # An enemy shot, duller and lower than the player's guns: a short snap of
    # band-passed noise over a falling thud.
    return {"length": 0.18, "peak": 0.7, "gap": 0.06, "layers": [
        layer("noise", 1.0, lowpass=sweep(2500, 300, rate=25), highpass=250,
              envelope=env(attack=0.002, decay=0.025)),
        layer("sine", 0.8, pitch=sweep(125, 45, rate=30), envelope=env(attack=0.002, decay=0.05)),
    ]}


def hit():
    # A hit on the player: a metallic clang (inharmonic partials) with a
    # crunch of noise, over in a quarter of a second.
    strike = lambda decay: env(attack=0.001, decay=decay)  # noqa: E731
    return {"length": 0.35, "peak": 0.75, "layers": [
        layer("sine", 0.6, pitch=320, envelope=strike(0.09)),
        layer("sine", 0.4, pitch=747, envelope=strike(0.06)),
        layer("sine", 0.3, pitch=1190, envelope=strike(0.04)),
        layer("sine", 0.2, pitch=1830, envelope=strike(0.03)),
        layer("noise", 0.9, lowpass=sweep(3400, 400, rate=12), envelope=strike(0.04)),
    ]}


def missile():
    # A rising hiss as the motor lights, over a climbing tone.
    return {"length": 1.0, "peak": 0.8, "layers": [
        layer("noise", 1.0, lowpass=sweep(500, 3500, over=0.6), highpass=120,
              envelope=env(attack=0.03, decay=0.45)),
        layer("sine", 0.15, pitch=sweep(300, 800, over=1.0), envelope=env(attack=0.03, decay=0.45)),
    ]}


def explosion():
    # A sharp crack, a roar that darkens, a low rumble and a falling boom.
    # A destroyed enemy throws a blast for every hit in its last 0.2 s: they
    # are heard as one bang.
    return {"length": 1.8, "peak": 0.95, "gap": 0.2, "layers": [
        layer("noise", 0.5, envelope=env(attack=0.004, decay=0.012)),
        layer("noise", 1.0, lowpass=sweep(2650, 150, rate=3), envelope=env(attack=0.004, decay=0.45)),
        layer("noise", 6.0, lowpass=90, envelope=env(attack=0.004, decay=0.7)),
        layer("sine", 0.8, pitch=sweep(70, 30, rate=4), envelope=env(attack=0.004, decay=0.35)),
    ]}


def whoosh():
    # A transformation: air that swells and fades, a climbing servo whine and
    # three clanks as the parts lock.
    swell = env(attack=0.5, hold=0.5, release=0.5)
    return {"length": 1.0, "peak": 0.8, "layers": [
        layer("noise", 1.0, lowpass=sweep(250, 3750, over=0.5), envelope=swell),
        layer("square", 0.12, pitch=sweep(180, 400, over=1.0), envelope=swell),
        layer("sine", 0.6, pitch=900, envelope=env(decay=0.015, hold=0.08), start=0.22,
              every=0.28, count=3),
    ]}


def ring():
    # A chime: three partials, then a higher strike a moment later.
    strike = lambda decay: env(attack=0.002, decay=decay)  # noqa: E731
    return {"length": 1.1, "peak": 0.7, "layers": [
        layer("sine", 0.5, pitch=1318.5, envelope=strike(0.45)),
        layer("sine", 0.3, pitch=1975.5, envelope=strike(0.3)),
        layer("sine", 0.2, pitch=2637.0, envelope=strike(0.18)),
        layer("sine", 0.35, pitch=2637.0, envelope=strike(0.3), start=0.08),
    ]}


def click():
    return {"length": 0.05, "peak": 0.6, "layers": [
        layer("sine", 1.0, pitch=1700, envelope=env(decay=0.007)),
        layer("noise", 0.3, envelope=env(decay=0.007)),
    ]}


def music():
    # Four bars at 120 beats a minute over A minor, F, C and G: a bass line in
    # eighths, an arpeggio in sixteenths, a kick on the beat and a hi-hat off
    # it. Eight seconds that loop seamlessly.
    beat = 0.5
    roots = [110.0, 87.31, 130.81, 98.0]  # A2 F2 C3 G2
    chords = [(0, 3, 7), (0, 4, 7), (0, 4, 7), (0, 4, 7)]  # semitones
    bass, arp = [], []
    for bar, root in enumerate(roots):
        for i in range(8):
            bass.append([round(bar * 4 * beat + i * beat / 2, 4), root * (2 if i % 2 else 1)])
        for i in range(16):
            semis = chords[bar][(0, 1, 2, 1)[i % 4]] + 12 * (2 if (i // 4) % 2 else 1)
            arp.append([round(bar * 4 * beat + i * beat / 4, 4),
                        round(root * 2 ** (semis / 12.0), 2)])
    return {"length": 8.0, "peak": 0.8, "layers": [
        layer("triangle", 0.5, pitch=110, envelope=env(decay=0.18, hold=0.25, release=0.01),
              notes=bass),
        layer("square", 0.22, pitch=220, lowpass=2200,
              envelope=env(decay=0.09, hold=0.125, release=0.005), notes=arp),
        layer("sine", 0.7, pitch=sweep(135, 45, rate=30), envelope=env(decay=0.12, hold=0.5),
              every=beat, count=16),
        layer("noise", 0.25, highpass=6000, envelope=env(decay=0.03, hold=0.25), start=beat / 2,
              every=beat, count=16),
    ]}


# ---- in a level ------------------------------------------------------------------------
# The loops below are held by the game at a gain and a playback rate; each
# lasts a whole number of cycles of every tone in it, so it loops without a
# seam.

def harbour():
    # The level's bed, under everything else: a steady wash of the sea, a
    # wave that swells against the quay every four seconds, a low drone on A
    # and E and a soft drum on every beat at 60 a minute. Eight seconds.
    return {"length": 8.0, "peak": 0.6, "layers": [
        layer("noise", 0.35, lowpass=700, highpass=90),
        layer("noise", 0.9, lowpass=sweep(250, 1400, over=2.0), highpass=60,
              envelope=env(attack=2.0, hold=2.0, release=2.0), every=4.0, count=2),
        layer("triangle", 0.22, pitch=55.0),
        layer("triangle", 0.12, pitch=82.5),
        layer("sine", 0.55, pitch=sweep(95, 48, rate=18), envelope=env(attack=0.004, decay=0.22),
              every=1.0, count=8),
        layer("noise", 0.12, highpass=5000, envelope=env(decay=0.02), start=0.5, every=1.0,
              count=8),
    ]}


def engine_bus():
    # The bus's diesel at idle: a low saw, its sub-octave and a putter of
    # firing strokes 25 times a second. The game raises its rate with speed.
    return {"length": 1.0, "peak": 0.7, "layers": [
        layer("saw", 0.5, pitch=50.0, lowpass=420),
        layer("square", 0.3, pitch=25.0, lowpass=220),
        layer("sine", 0.6, pitch=sweep(110, 60, rate=60), envelope=env(attack=0.002, decay=0.012),
              every=0.04, count=25),
        layer("noise", 0.15, lowpass=500),
    ]}


def engine_craft():
    # The craft's lift fans: a rushing band of air, a hum and its fifth, and
    # the blades chopping ten times a second. Its rate rises with speed.
    return {"length": 1.0, "peak": 0.7, "layers": [
        layer("noise", 0.6, lowpass=2600, highpass=350),
        layer("sine", 0.25, pitch=220.0),
        layer("saw", 0.12, pitch=110.0, lowpass=900),
        layer("noise", 0.7, lowpass=900, envelope=env(attack=0.01, decay=0.035), every=0.1,
              count=10),
    ]}


def footstep():
    # One of the robot's feet coming down: a heavy thud and a clank of metal.
    return {"length": 0.35, "peak": 0.65, "gap": 0.12, "layers": [
        layer("sine", 1.0, pitch=sweep(95, 38, rate=14), envelope=env(attack=0.002, decay=0.07)),
        layer("noise", 0.6, lowpass=sweep(1800, 200, rate=20), envelope=env(attack=0.001, decay=0.03)),
        layer("sine", 0.2, pitch=640, envelope=env(attack=0.001, decay=0.025)),
    ]}


def splash():
    # Something heavy into the harbour: a burst of spray that darkens, the
    # water closing over it and bubbles rising after.
    bubbles = [[0.35 + 0.09 * i, p] for i, p in enumerate([520, 690, 610, 820, 560, 900, 740])]
    return {"length": 1.6, "peak": 0.9, "layers": [
        layer("noise", 1.0, lowpass=sweep(5000, 300, rate=2.5), envelope=env(attack=0.01, decay=0.35)),
        layer("noise", 1.5, lowpass=160, envelope=env(attack=0.02, decay=0.4)),
        layer("sine", 0.25, pitch=sweep(300, 900, rate=8), envelope=env(attack=0.003, decay=0.03),
              notes=bubbles),
    ]}


def fanfare():
    # The winning kill: brass climbing C, E, G to a held high C over a
    # timpani roll, played as the level slows for its last moment.
    rise = [[0.0, 523.25], [0.12, 659.25], [0.24, 783.99], [0.36, 1046.5]]
    return {"length": 1.8, "peak": 0.85, "layers": [
        layer("saw", 0.5, pitch=523.25, lowpass=2400,
              envelope=env(attack=0.02, decay=0.4, sustain=0.6, hold=0.3, release=0.05),
              notes=rise[:3]),
        layer("saw", 0.55, pitch=1046.5, lowpass=3000, start=0.36,
              envelope=env(attack=0.03, decay=0.6, sustain=0.5, hold=1.0, release=0.4)),
        layer("square", 0.2, pitch=261.63, lowpass=1200, start=0.36,
              envelope=env(attack=0.03, decay=0.6, sustain=0.5, hold=1.0, release=0.4)),
        layer("sine", 0.7, pitch=sweep(90, 60, rate=10), envelope=env(attack=0.002, decay=0.08),
              every=0.06, count=7),
    ]}


def win():
    # The completion screen's sting: a bright major chord struck as an
    # arpeggio, a bell on top.
    notes = [[0.0, 392.0], [0.08, 493.88], [0.16, 587.33], [0.24, 783.99]]
    return {"length": 1.6, "peak": 0.8, "layers": [
        layer("square", 0.3, pitch=392.0, lowpass=3000,
              envelope=env(attack=0.005, decay=0.5, hold=1.0, release=0.3), notes=notes),
        layer("sine", 0.5, pitch=1567.98, start=0.3, envelope=env(attack=0.002, decay=0.5)),
        layer("triangle", 0.6, pitch=98.0, envelope=env(attack=0.01, decay=0.6)),
    ]}


def fail():
    # The failure screen's sting: three falling steps and a long low one
    # that sags, on a dull horn.
    notes = [[0.0, 392.0], [0.28, 369.99], [0.56, 349.23]]
    return {"length": 2.0, "peak": 0.75, "layers": [
        layer("saw", 0.5, pitch=392.0, lowpass=1100,
              envelope=env(attack=0.02, decay=0.3, sustain=0.6, hold=0.24, release=0.03),
              notes=notes),
        layer("saw", 0.55, pitch=sweep(329.63, 300, over=1.0), lowpass=sweep(1100, 400, over=1.2),
              start=0.84, envelope=env(attack=0.02, hold=0.8, release=0.35)),
        layer("triangle", 0.5, pitch=82.41, start=0.84, envelope=env(attack=0.02, decay=0.5)),
    ]}


def lowhealth():
    # Two short falling beeps: health is running low.
    beep = env(attack=0.004, decay=0.08, sustain=0.4, hold=0.07, release=0.03)
    return {"length": 0.36, "peak": 0.55, "layers": [
        layer("square", 0.35, pitch=880, lowpass=3000, envelope=beep),
        layer("square", 0.35, pitch=660, lowpass=3000, envelope=beep, start=0.18),
    ]}


def bank():
    return {
        "button": "click",
        "music": "music",
        "sounds": {"gun": gun(), "enemygun": enemygun(), "hit": hit(), "missile": missile(), "explosion": explosion(),
                   "whoosh": whoosh(), "ring": ring(), "click": click(), "music": music(),
                   "harbour": harbour(), "engine-bus": engine_bus(), "engine-craft": engine_craft(),
                   "footstep": footstep(), "splash": splash(), "fanfare": fanfare(), "win": win(),
                   "fail": fail(), "lowhealth": lowhealth()},
    }
