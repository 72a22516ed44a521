#!/usr/bin/env python3
"""Writes the shelter's art: the surface, the ground cut-away, the elevator shaft, the build site,
the obstacles, the bedrock and the panels' small icons under assets/sprites/shelter/, and every
room kind's interior and shop icon under assets/sprites/rooms/ (make_rooms.py).

    make_shelter_art.py        rewrites every file

Sizes are pixels at 60 pixels a world unit (the 1080-pixel-wide phone screen shows 18 units).
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg import INK, Svg, save  # noqa: E402
import make_rooms  # noqa: E402
import make_ui_icons  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))  # assets/sprites
SHELTER = os.path.join(ROOT, "shelter")
PPU = 60


def world(svg, path, pivot=(0.5, 0.5)):
    save(svg, path, {"pivot": list(pivot), "pixelsPerUnit": PPU, "width": svg.width, "height": svg.height})


# --- the ground ------------------------------------------------------------------------------

EARTH = ["#5b3b22", "#6a4528", "#74502e", "#5e4026", "#4f341f"]


def stone(s, rnd, x, y, r):
    tone = rnd.choice(["#8a7a68", "#7a6a58", "#9a8a74", "#6e6050"])
    pts = []
    import math
    n = rnd.randint(6, 9)
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * rnd.uniform(0.75, 1.1)
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr * 0.75))
    s.poly(pts, tone, INK, 2)
    s.ellipse(x - r * 0.25, y - r * 0.25, r * 0.35, r * 0.18, "#ffffff", op=0.18)


def root(s, rnd, x, y, length):
    pts = [(x, y)]
    for _ in range(6):
        x += rnd.uniform(-18, 18)
        y += length / 6
        pts.append((x, y))
    s.polyline(pts, "#3a2414", 7)
    s.polyline(pts, "#6b4a2c", 3)
    for px, py in pts[2::2]:
        s.line(px, py, px + rnd.uniform(-26, 26), py + rnd.uniform(8, 24), "#4a2e18", 2)


def earth_tile(name, seed, roots=False, pipes=False):
    """A piece of the cut-away ground 19 x 14 units; its top and bottom rows match, so tiles stack."""
    rnd = random.Random(seed)
    w, h = 1140, 840
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.linear([(0, "#5a3a22"), (0.5, "#634127"), (1, "#5a3a22")]))
    # Strata: wavy bands inside the tile.
    y = 70
    while y < h - 90:
        band = rnd.randint(40, 110)
        tone = rnd.choice(EARTH)
        top = [(x, y + rnd.uniform(-10, 10)) for x in range(0, w + 60, 60)]
        bottom = [(x, y + band + rnd.uniform(-12, 12)) for x in range(w, -60, -60)]
        s.poly(top + bottom, tone, op=0.9)
        s.polyline(top, "#3d2716", 2, op=0.5)
        y += band + rnd.randint(20, 60)
    # Pebbles and stones.
    for _ in range(70):
        s.ellipse(rnd.uniform(10, w - 10), rnd.uniform(12, h - 12), rnd.uniform(2, 6), rnd.uniform(2, 4),
                  rnd.choice(["#3e2a18", "#7e6650", "#2e1e12"]), op=0.8)
    for _ in range(9):
        stone(s, rnd, rnd.uniform(40, w - 40), rnd.uniform(60, h - 60), rnd.uniform(14, 34))
    if roots:
        for _ in range(9):
            root(s, rnd, rnd.uniform(20, w - 20), 0, rnd.uniform(160, 320))
    if pipes:
        # A rusty pipe running down beside the rooms and a cable along the wall.
        for px in (rnd.choice([60, 90]), rnd.choice([1050, 1080])):
            s.rect(px - 14, 0, 28, h, "#7a4a2a", INK, 3)
            s.rect(px - 8, 0, 8, h, "#a86a3c", op=0.8)
            for py in range(60, h, 210):
                s.rect(px - 20, py, 40, 18, "#5a3420", INK, 2, rx=3)
        s.polyline([(0, 400), (300, 420), (600, 405), (900, 425), (1140, 400)], "#1e140c", 6)
    # Bones and scraps buried here and there.
    for _ in range(2):
        bx, by = rnd.uniform(100, w - 100), rnd.uniform(100, h - 100)
        s.rect(bx - 24, by - 4, 48, 8, "#d8ccb0", INK, 2, rx=4)
        s.circle(bx - 24, by - 3, 6, "#d8ccb0", INK, 2)
        s.circle(bx + 24, by + 3, 6, "#d8ccb0", INK, 2)
    # A soft shade toward the sides, so the rooms stand out.
    s.rect(0, 0, w, h, s.linear([(0, "#000000", 0.45), (0.2, "#000000", 0), (0.8, "#000000", 0), (1, "#000000", 0.45)], 0, 0, 1, 0))
    world(s, os.path.join(SHELTER, name))


def bedrock(deep=False):
    """The end of the map: hard rock under the deepest position the rooms may reach; the deep
    piece continues it further down."""
    rnd = random.Random(8 if deep else 7)
    w, h = 1140, 900
    s = Svg(w, h)
    s.rect(0, 0, w, h, "#1c1c21" if deep else s.linear([(0, "#2a2a30"), (1, "#1c1c21")]))
    if not deep:
        top = [(x, 60 + rnd.uniform(-20, 20)) for x in range(0, w + 40, 40)]
        s.poly(top + [(w, 0), (0, 0)], "#4a3222")
        s.polyline(top, "#0e0e12", 6)
    for _ in range(26):
        x, y = rnd.uniform(20, w - 20), rnd.uniform(120, h - 40)
        r = rnd.uniform(20, 60)
        s.poly([(x - r, y), (x - r * 0.3, y - r * 0.7), (x + r * 0.6, y - r * 0.5), (x + r, y + r * 0.2), (x, y + r * 0.6)],
               rnd.choice(["#33333a", "#3c3c44", "#2c2c33"]), "#101014", 2)
    for _ in range(8):
        x, y = rnd.uniform(60, w - 60), rnd.uniform(160, h - 60)
        s.poly([(x, y - 16), (x + 9, y), (x, y + 16), (x - 9, y)], "#5fd0e0", INK, 2)
        s.poly([(x, y - 16), (x + 9, y), (x, y)], "#b8f4ff", op=0.8)
    world(s, os.path.join(SHELTER, "bedrock_deep" if deep else "bedrock"), (0.5, 1 - 3.5 * PPU / h))


def surface():
    """The sky and the ground line above the shelter, and the two houses."""
    rnd = random.Random(3)
    w, h = 1140, 1260
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.linear([(0, "#1c2838"), (0.45, "#3e5268"), (0.7, "#6e8294"), (0.86, "#98a4aa"), (1, "#ab9c84")]))
    s.circle(860, 420, 60, "#e8e4d4", op=0.6)
    s.circle(860, 420, 130, s.radial([(0, "#f4f0e0", 0.4), (1, "#f4f0e0", 0)]))
    for _ in range(7):
        cx, cy = rnd.uniform(0, w), rnd.uniform(120, 560)
        for k in range(4):
            s.ellipse(cx + k * 46 - 70, cy + rnd.uniform(-12, 12), rnd.uniform(50, 80), rnd.uniform(18, 28), "#dfe4ea", op=0.22)
    # A ruined skyline far away.
    x = 0
    sky = [(0, 1030)]
    while x < w:
        bw = rnd.randint(40, 110)
        bh = rnd.randint(80, 260)
        sky += [(x, 1030 - bh), (x + bw * rnd.uniform(0.4, 1), 1030 - bh - rnd.randint(0, 40)), (x + bw, 1030 - bh)]
        x += bw
    sky += [(w, 1030)]
    s.poly(sky, "#48566a", op=0.8)
    x = -20
    hills = [(0, 1100)]
    while x < w + 60:
        hills.append((x, 1040 + rnd.uniform(-30, 10)))
        x += 70
    hills.append((w, 1100))
    s.poly(hills, "#5d5648")
    # The ground line: dry grass on dirt.
    s.rect(0, 1080, w, 180, s.linear([(0, "#6a5a3a"), (0.3, "#5b4028"), (1, "#5a3a22")]))
    for gx in range(0, w, 9):
        gh = rnd.uniform(10, 28)
        s.line(gx, 1084, gx + rnd.uniform(-6, 6), 1084 - gh, rnd.choice(["#8a8a4a", "#a09a58", "#6e7040"]), 3)
    for tx in (140, 990):
        trunk = [(tx, 1082), (tx - 6, 900), (tx + 4, 800)]
        s.polyline(trunk, "#2a1e14", 14)
        s.polyline([(tx - 3, 900), (tx - 60, 840), (tx - 90, 850)], "#2a1e14", 7)
        s.polyline([(tx + 2, 860), (tx + 70, 800), (tx + 96, 770)], "#2a1e14", 6)
    # A broken fence and barrels by the house.
    for fx in range(230, 420, 34):
        s.rect(fx, 1010 + (fx % 3) * 6, 14, 74, "#6b5034", INK, 2)
    s.rect(220, 1030, 210, 10, "#7a5c3c", INK, 2)
    for bx in (820, 862):
        s.rect(bx, 1020, 38, 62, "#7a3a2a", INK, 3, rx=6)
        s.rect(bx, 1036, 38, 6, "#4a2418")
        s.rect(bx, 1060, 38, 6, "#4a2418")
    world(s, os.path.join(SHELTER, "surface"), (0.5, 1 - 1080 / 1260))


def house(ruined):
    """The house over the shelter: still standing before the comic, a ruin with the hatch after."""
    w, h = 600, 420
    s = Svg(w, h)
    wall, shade = ("#8a7658", "#6a5840") if not ruined else ("#6e6250", "#54493a")
    s.rect(60, 150, 480, 262, wall, INK, 4)
    s.rect(62, 330, 476, 80, shade)
    for y in range(170, 400, 30):
        s.line(62, y, 538, y, "#5a4a34", 2, op=0.6)
    if not ruined:
        s.poly([(30, 160), (300, 30), (570, 160)], "#7a3a2a", INK, 4)
        s.poly([(60, 150), (300, 46), (540, 150)], "#9a4a34")
        s.rect(420, 50, 40, 70, "#6a5a4a", INK, 3)
    else:
        s.poly([(30, 160), (160, 96), (210, 120), (250, 70), (330, 130), (420, 92), (570, 160)], "#5a3a2a", INK, 4)
        s.poly([(260, 150), (300, 110), (330, 150)], "#2a2420")
        for i in range(5):
            s.rect(90 + i * 92, 140 - (i % 2) * 14, 70, 10, "#6b5034", INK, 2)
        s.poly([(440, 410), (520, 330), (538, 340), (470, 412)], "#3a2a1e", INK, 2)
    for wx in (110, 390):
        s.rect(wx, 200, 90, 80, "#26323e" if not ruined else "#1a1612", INK, 4)
        if not ruined:
            s.rect(wx + 6, 206, 78, 30, "#ffd890", op=0.55)
            s.line(wx + 45, 200, wx + 45, 280, INK, 3)
        else:
            s.line(wx, 200, wx + 90, 280, "#6b5034", 8)
            s.line(wx + 90, 200, wx, 280, "#6b5034", 8)
    s.rect(250, 260, 100, 152, "#4a3222", INK, 4)
    s.circle(330, 340, 6, "#d8b060", INK, 2)
    if ruined:
        # The hatch down into the shelter.
        s.ellipse(300, 412, 80, 14, "#2a2a2a", INK, 3)
        s.rect(240, 396, 120, 14, "#6a6a6a", INK, 3, rx=6)
        s.circle(300, 402, 8, "#d8a040", INK, 2)
    world(s, os.path.join(SHELTER, "house_after" if ruined else "house_before"), (0.5, 0))


# --- the shaft, the build site, obstacles ------------------------------------------------------

def shaft():
    """One level of the elevator shaft at the left of the rooms, with its door frame."""
    w, h = 156, 420
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.linear([(0, "#2c2622"), (0.5, "#3c342c"), (1, "#2c2622")], 0, 0, 1, 0))
    s.rect(6, 0, 10, h, "#6a6a70", INK, 2)
    s.rect(w - 16, 0, 10, h, "#6a6a70", INK, 2)
    for y in range(14, h, 56):
        s.rect(16, y, w - 32, 8, "#4a4440", op=0.8)
        s.line(16, y, w - 16, y + 48, "#4a4440", 3, op=0.5)
        s.line(w - 16, y, 16, y + 48, "#4a4440", 3, op=0.5)
    s.line(50, 0, 50, h, "#1a1410", 3)
    s.line(106, 0, 106, h, "#1a1410", 3)
    s.rect(0, h - 42, w, 42, "#5a5048", INK, 3)
    s.rect(0, h - 42, w, 8, "#d8a838")
    for x in range(0, w, 24):
        s.poly([(x, h - 42), (x + 12, h - 42), (x + 4, h - 34), (x - 8, h - 34)], INK, op=0.8)
    # The dark of the doorway; the frame is drawn in front of the cabin and the doors.
    s.rect(48, 164, 60, 216, "#161210")
    world(s, os.path.join(SHELTER, "shaft"))


def door_frame():
    """The front wall of the shaft at a level: a steel frame round a narrow doorway, with the call
    lamp over it. The doors slide open behind its jambs."""
    w, h = 156, 420
    s = Svg(w, h)
    steel = s.linear([(0, "#5e5a58"), (0.5, "#6e6a66"), (1, "#4e4a48")], 0, 0, 1, 0)
    s.rect(14, 150, 34, 230, steel, INK, 4)
    s.rect(108, 150, 34, 230, steel, INK, 4)
    s.rect(14, 150, 128, 16, steel, INK, 4)
    for x in (22, 116):
        for y in (176, 262, 350):
            s.circle(x + 9, y, 3, "#9a9690", INK, 1)
    s.line(48, 166, 48, 380, "#2a2624", 3)
    s.line(108, 166, 108, 380, "#2a2624", 3)
    s.rect(60, 128, 36, 18, "#2a2a2a", INK, 2, rx=3)
    s.circle(78, 137, 5, "#ffb040")
    world(s, os.path.join(SHELTER, "door_frame"))


def door(side):
    """One leaf of the sliding doors: brushed steel with a window and the yellow meeting edge."""
    w, h = 34, 216
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, s.linear([(0, "#8c8e92"), (1, "#5e6064")], 0, 0, 1, 0), INK, 3)
    s.rect(7, 20, w - 14, 60, "#3a4450", INK, 2)
    s.rect(9, 22, w - 18, 14, "#9ab4c8", op=0.5)
    for y in (110, 150, 190):
        s.line(6, y, w - 6, y, "#4a4c50", 2)
    edge = w - 5 if side == "left" else 5
    s.line(edge, 6, edge, h - 6, "#d8a838", 4)
    world(s, os.path.join(SHELTER, "door_" + side))


def cabin():
    """The elevator car: a riveted steel frame round a lit back wall, a ceiling lamp, a handrail,
    a tread plate floor and the hoist yoke on top; it fills the door frame of a level."""
    w, h = 132, 246
    s = Svg(w, h)
    # The hoist yoke and the stub of the cable above the roof.
    s.rect(60, 0, 12, 16, "#3a3a3e", INK, 2)
    s.rect(34, 12, 64, 10, "#6a6a70", INK, 3, rx=3)
    # The frame and the lit back wall.
    s.rect(4, 20, w - 8, h - 24, s.linear([(0, "#7a7e84"), (0.5, "#9a9ea4"), (1, "#6a6e74")], 0, 0, 1, 0), INK, 4, rx=6)
    s.rect(14, 34, w - 28, h - 62, s.radial([(0, "#fff2cc", 1), (0.6, "#f0c878", 1), (1, "#b07a38", 1)], 0.5, 0.25, 0.8))
    for x in range(30, w - 20, 18):
        s.line(x, 40, x, h - 30, "#c89a58", 2, op=0.45)
    # The ceiling lamp and its glow.
    s.rect(44, 34, 44, 8, "#fff8e0", INK, 2, rx=3)
    s.poly([(46, 42), (86, 42), (108, 110), (24, 110)], "#fff6d0", op=0.35)
    # The handrail on the back wall and the call panel.
    s.rect(18, 140, w - 36, 7, "#c8ccd2", INK, 2, rx=3)
    s.rect(w - 30, 92, 12, 28, "#3a3e44", INK, 2, rx=2)
    s.circle(w - 24, 100, 3, "#ffb040")
    s.circle(w - 24, 112, 3, "#70d070")
    # The tread plate floor and the rivets of the frame.
    s.rect(8, h - 28, w - 16, 20, "#5a5e64", INK, 3)
    for x in range(14, w - 12, 14):
        s.line(x, h - 24, x + 8, h - 12, "#8a8e94", 2)
    for y in (28, h - 36):
        for x in (10, w - 10):
            s.circle(x, y, 3, "#c8ccd2", INK, 1)
    world(s, os.path.join(SHELTER, "elevator_cabin"))


def dig_site():
    """The empty build position: a cave dug out of the ground, framed for the next room."""
    rnd = random.Random(11)
    w, h = 852, 420
    s = Svg(w, h)
    edge = []
    for x in range(10, w - 9, 40):
        edge.append((x, 26 + rnd.uniform(-8, 8)))
    right = [(w - 12 + rnd.uniform(-6, 6), y) for y in range(40, h - 20, 50)]
    bottom = [(x, h - 30 + rnd.uniform(-6, 4)) for x in range(w - 10, 9, -40)]
    left = [(12 + rnd.uniform(-6, 6), y) for y in range(h - 40, 30, -50)]
    s.poly(edge + right + bottom + left, s.linear([(0, "#1e140c"), (1, "#2e2016")]), "#140c06", 6)
    for _ in range(20):
        s.ellipse(rnd.uniform(40, w - 40), rnd.uniform(60, h - 60), rnd.uniform(8, 26), rnd.uniform(4, 10), "#3a2818", op=0.7)
    # Timber props and the dashed outline of the room to come.
    for x in (40, w - 70):
        s.rect(x, 36, 30, h - 70, "#7a5634", INK, 3)
        s.rect(x + 4, 36, 8, h - 70, "#9a7248", op=0.7)
    s.rect(30, 30, w - 60, 26, "#7a5634", INK, 3)
    s.rect(90, 80, w - 180, h - 140, "none", "#f0b040", 5, rx=14, dash="28,18", op=0.85)
    s.poly([(w / 2 - 210, h - 30), (w / 2 - 120, h - 86), (w / 2 - 40, h - 30)], "#5a3c24", INK, 3)
    s.line(w / 2 + 110, h - 34, w / 2 + 170, h - 140, "#6a4a2a", 7)
    s.poly([(w / 2 + 150, h - 150), (w / 2 + 200, h - 120), (w / 2 + 196, h - 150)], "#9aa0a8", INK, 3)
    world(s, os.path.join(SHELTER, "dig_site"))


def shaft_pit():
    w, h = 156, 120
    s = Svg(w, h)
    s.rect(0, 0, w, h, "#1e1610")
    s.rect(6, 0, 10, h, "#6a6a70", INK, 2)
    s.rect(w - 16, 0, 10, h, "#6a6a70", INK, 2)
    s.rect(0, h - 30, w, 30, "#3a3028", INK, 3)
    for x in (46, 110):
        s.rect(x - 12, h - 62, 24, 32, "#5a5a60", INK, 3)
        for y in range(h - 58, h - 32, 7):
            s.line(x - 12, y, x + 12, y + 4, "#9a9aa0", 2)
    world(s, os.path.join(SHELTER, "shaft_pit"))


def obstacle(name, seed, kind):
    rnd = random.Random(seed)
    w, h = 852, 420
    s = Svg(w, h)
    if kind in ("rock", "boulder"):
        # Rocks heaped from the floor to the ceiling of the position, the largest at the bottom.
        import math
        size = 95 if kind == "rock" else 150
        base = "#7c746a" if kind == "rock" else "#686058"
        y = h - 20
        row = 0
        while y > 10:
            r = max(size * (1 - row * 0.12), size * 0.5)
            x = 30 + (row % 2) * r * 0.6
            while x < w + r * 0.3:
                rr = r * rnd.uniform(0.8, 1.05)
                pts = [(x + math.cos(a / 9 * 2 * math.pi) * rr * rnd.uniform(0.85, 1.05),
                        y - rr * 0.55 + math.sin(a / 9 * 2 * math.pi) * rr * 0.6 * rnd.uniform(0.85, 1.05)) for a in range(9)]
                s.poly(pts, rnd.choice([base, "#8a8278", "#726a60"]), INK, 4)
                s.poly([(px, py) for px, py in pts[5:8]] + [(x, y - rr * 0.55)], "#a49c92", op=0.7)
                s.ellipse(x - rr * 0.3, y - rr * 0.8, rr * 0.25, rr * 0.08, "#ffffff", op=0.2)
                cx, cy = x + rnd.uniform(-rr * 0.4, rr * 0.4), y - rr * 0.5
                s.polyline([(cx, cy), (cx + rnd.uniform(-20, 20), cy + rnd.uniform(8, 18)),
                            (cx + rnd.uniform(-26, 26), cy + rnd.uniform(18, 34))], "#3a342e", 3)
                x += rr * 1.25
            y -= r * 0.75
            row += 1
    elif kind == "concrete":
        s.poly([(40, 120), (820, 70), (830, 360), (30, 390)], "#8a8a86", INK, 5)
        s.poly([(40, 120), (820, 70), (824, 130), (36, 180)], "#a6a6a0")
        for i in range(9):
            x = 90 + i * 85
            s.line(x, 100 - i * 4, x + rnd.uniform(-10, 10), 60 - i * 4, "#8a4a2a", 6)
        for _ in range(6):
            cx, cy = rnd.uniform(120, 760), rnd.uniform(160, 340)
            s.polyline([(cx, cy), (cx + 30, cy + 20), (cx + 10, cy + 50), (cx + 50, cy + 70)], "#4a4a46", 3)
        s.rect(360, 220, 140, 40, "#d8a838", INK, 3)
        for x in range(362, 500, 28):
            s.poly([(x, 222), (x + 14, 222), (x + 2, 258), (x - 12, 258)], INK, op=0.8)
    else:  # an old bunker door
        s.rect(60, 40, 732, 340, "#3e3a36", INK, 5, rx=20)
        s.circle(426, 210, 160, s.radial([(0, "#9a9ca0"), (1, "#5a5c60")]), INK, 6)
        s.circle(426, 210, 120, "none", "#3a3c40", 8)
        for a in range(8):
            import math
            x, y = 426 + math.cos(a * math.pi / 4) * 140, 210 + math.sin(a * math.pi / 4) * 140
            s.circle(x, y, 10, "#7a7c80", INK, 3)
        s.circle(426, 210, 40, "#b84a2a", INK, 5)
        s.rect(386, 202, 80, 16, "#d86a3a", INK, 3)
        s.poly([(120, 90), (190, 70), (230, 120)], "#5a3a24", op=0.8)
        s.rect(640, 300, 100, 50, "#d8a838", INK, 3)
        s.path("M 690 310 L 706 340 L 674 340 Z", INK)
    world(s, os.path.join(SHELTER, "obstacles", name))


def sparkles():
    rnd = random.Random(5)
    w, h = 852, 420
    s = Svg(w, h)
    for _ in range(30):
        x, y, r = rnd.uniform(30, w - 30), rnd.uniform(30, h - 30), rnd.uniform(6, 16)
        s.poly([(x, y - r), (x + r * 0.3, y - r * 0.3), (x + r, y), (x + r * 0.3, y + r * 0.3), (x, y + r),
                (x - r * 0.3, y + r * 0.3), (x - r, y), (x - r * 0.3, y - r * 0.3)], "#fff0b0", op=0.9)
    world(s, os.path.join(SHELTER, "sparkles"))


def construction():
    """Scaffolding, a tarp and warning tape over a room being built."""
    w, h = 852, 420
    s = Svg(w, h)
    s.rect(18, 24, w - 36, h - 66, "#1a120c", op=0.55)
    s.poly([(140, 30), (520, 30), (560, 360), (100, 360)], "#3a6a8a", INK, 4, op=0.92)
    for x in range(150, 540, 40):
        s.line(x, 34, x - 10 + (x - 140) * 0.1, 356, "#2a5270", 3, op=0.8)
    for x in (60, 320, 600, 790):
        s.rect(x, 30, 16, h - 72, "#9a9ca0", INK, 3)
    for y in (120, 250):
        s.rect(50, y, w - 100, 14, "#c08850", INK, 3)
        s.rect(50, y + 14, w - 100, 8, "#8a5a30")
    s.line(60, 40, 336, 250, "#9a9ca0", 6)
    s.line(600, 250, 806, 40, "#9a9ca0", 6)
    s.rect(30, 300, w - 60, 26, "#f0c040", INK, 3)
    for x in range(34, w - 40, 40):
        s.poly([(x, 302), (x + 20, 302), (x + 6, 324), (x - 14, 324)], INK)
    s.rect(620, 320, 120, 56, "#8a5a30", INK, 3)
    s.rect(630, 332, 100, 8, "#6a4020")
    s.line(680, 318, 720, 270, "#5a3a20", 8)
    s.poly([(700, 262), (748, 282), (744, 262)], "#9aa0a8", INK, 3)
    world(s, os.path.join(SHELTER, "construction"))


def main():
    for i, (roots, pipes) in enumerate([(True, False), (False, True), (False, False)]):
        earth_tile("earth_%d" % i, 100 + i, roots, pipes)
    bedrock()
    bedrock(True)
    surface()
    house(False)
    house(True)
    shaft()
    door_frame()
    door("left")
    door("right")
    cabin()
    dig_site()
    shaft_pit()
    sparkles()
    construction()
    for name, seed, kind in [("rock", 1, "rock"), ("boulder", 2, "boulder"), ("concrete", 3, "concrete"),
                             ("bunker_door", 4, "door")]:
        obstacle(name, seed, kind)
    make_rooms.main(ROOT)
    make_ui_icons.main(ROOT)


if __name__ == "__main__":
    main()
