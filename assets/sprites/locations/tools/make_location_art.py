#!/usr/bin/env python3
"""Writes the expeditions' art: every location's background layers and map icon under
assets/sprites/locations/, the loot boxes under loot/, the world map's parts and the travel panel's
road under map/, and the few panel icons the expedition screens add to ui/.

    make_location_art.py        rewrites every file

World pictures are 150 pixels a world unit; a background part is 8 units (1200 pixels) wide, with
the ground line at world y 0. The layers tile: each starts and ends at the same height.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))  # assets/sprites
sys.path.insert(0, os.path.join(ROOT, "shelter", "tools"))
from svg import INK, Svg, save  # noqa: E402

PPU = 150
W = 1200


def world(svg, path, pivot):
    save(svg, os.path.join(ROOT, path), {"pivot": list(pivot), "pixelsPerUnit": PPU, "width": svg.width,
                                         "height": svg.height})


def icon(svg, path):
    save(svg, os.path.join(ROOT, path))


# --- locations ------------------------------------------------------------------------------------

LOOKS = {
    # sky top, sky bottom, far hills, near tone, ground, ground dark, scenery kind
    "crash_site": ("#5f7690", "#c9b79a", "#6f7b84", "#4c555c", "#7b6a52", "#574a38", "wreck"),
    "suburbs": ("#6c8aa6", "#d8c7a8", "#7c8b93", "#57606a", "#6f7a4e", "#4d5634", "houses"),
    "dark_forest": ("#26343c", "#5d6e66", "#34483f", "#1f2d27", "#3f4a2e", "#2a3220", "forest"),
    "junkyard": ("#7d7466", "#d9b98a", "#8a7b66", "#5e5446", "#7a6448", "#544330", "junk"),
    "old_mine": ("#3b3b48", "#8c7f74", "#55505a", "#3a353c", "#6a5a4a", "#463a2e", "mine"),
    "abandoned_fort": ("#5b5664", "#c5a88e", "#6e6670", "#4a4450", "#72695a", "#4e473c", "fort"),
    "wasteland": ("#a0805c", "#ecd2a0", "#b4946a", "#8a6c4a", "#b08a5a", "#7c6040", "dunes"),
}

FAR_H, FAR_BELOW = 1450, 2.4   # the far layer reaches 2.4 units below the ground line
MID_H = 560
GROUND_H, GROUND_ABOVE = 540, 0.12


def ridge(rnd, base, amp, count):
    """A tiling skyline: heights at evenly spaced points, the first and last equal."""
    hs = [base - rnd.uniform(0, amp) for _ in range(count)]
    hs.append(hs[0])
    return [(W * i / count, h) for i, h in enumerate(hs)]


def far_layer(id_, look):
    sky_top, sky_bottom, hills, near = look[0], look[1], look[2], look[3]
    rnd = random.Random(id_ + "far")
    s = Svg(W, FAR_H)
    s.rect(0, 0, W, FAR_H, s.linear([(0, sky_top), (0.75, sky_bottom)]))
    s.circle(W * rnd.uniform(0.25, 0.75), FAR_H * 0.3, 70, "#fff4d8", op=0.55)
    ground_y = FAR_H - FAR_BELOW * PPU
    for depth, (tone, amp, count, op) in enumerate([(hills, 180, 8, 0.55), (near, 140, 12, 0.8)]):
        pts = ridge(rnd, ground_y - 40 - (1 - depth) * 120, amp, count)
        smooth = "M 0 %g " % FAR_H + " ".join("L %g %g" % p for p in pts) + " L %g %g Z" % (W, FAR_H)
        s.path(smooth, tone, op=op)
    return s


def house(s, rnd, x, ground, near):
    w, h = rnd.uniform(170, 240), rnd.uniform(150, 210)
    wall = rnd.choice(["#8c7a66", "#7a8288", "#9a8670", "#6f7a70"])
    s.rect(x, ground - h, w, h, wall, INK, 4)
    s.poly([(x - 18, ground - h), (x + w / 2, ground - h - 90), (x + w + 18, ground - h)], "#5b4034", INK, 4)
    for wx in (x + 28, x + w - 78):
        s.rect(wx, ground - h + 40, 50, 56, "#2c3036", INK, 3)
        s.line(wx, ground - h + 40, wx + 50, ground - h + 96, "#a0a8ae", 3, op=0.6)
    s.rect(x + w / 2 - 26, ground - 92, 52, 92, "#4a3424", INK, 3)
    s.rect(x, ground - h, w * 0.4, 12, near, op=0.4)


def tree(s, rnd, x, ground, dark):
    h = rnd.uniform(260, 420)
    s.rect(x - 12, ground - h * 0.45, 24, h * 0.45, "#3a2a1c", INK, 3)
    for i in range(3):
        y = ground - h * (0.35 + i * 0.22)
        r = (90 - i * 18) * rnd.uniform(0.85, 1.1)
        s.poly([(x - r, y), (x, y - r * 1.4), (x + r, y)], dark if i % 2 else "#2c3f30", INK, 3)


def junk(s, rnd, x, ground):
    for i in range(rnd.randint(3, 5)):
        w, h = rnd.uniform(60, 150), rnd.uniform(30, 80)
        y = ground - h * (i + 1) * 0.7
        s.rect(x + rnd.uniform(-30, 30), y, w, h, rnd.choice(["#7a5a3a", "#6a6f74", "#8a4a30", "#5a6a4a"]), INK, 3, rx=6)
    s.circle(x + 40, ground - 24, 24, "#2b2b2b", INK, 3)
    s.circle(x + 40, ground - 24, 9, "#777777")


def mine_frame(s, x, ground):
    s.rect(x, ground - 230, 30, 230, "#5a4030", INK, 4)
    s.rect(x + 170, ground - 230, 30, 230, "#5a4030", INK, 4)
    s.rect(x - 20, ground - 260, 240, 36, "#6a4a34", INK, 4)
    s.rect(x + 30, ground - 224, 140, 224, "#14110f")
    s.circle(x + 100, ground - 200, 14, "#ffcf70", op=0.9)


def wall(s, rnd, x, ground, w):
    s.rect(x, ground - 240, w, 240, "#7b7370", INK, 4)
    for cx in range(int(x), int(x + w) - 20, 60):
        s.rect(cx, ground - 276, 36, 40, "#7b7370", INK, 4)
    for _ in range(8):
        bx, by = x + rnd.uniform(10, w - 50), ground - rnd.uniform(30, 220)
        s.rect(bx, by, 44, 20, "#6a6260", INK, 2)


def dune_rock(s, rnd, x, ground):
    pts = [(x, ground), (x + 30, ground - rnd.uniform(120, 200)), (x + 110, ground - rnd.uniform(150, 240)),
           (x + 180, ground)]
    s.poly(pts, "#9a7650", INK, 4)
    s.poly([(x + 30, ground - 60), (x + 110, ground - 90), (x + 150, ground - 20)], "#7a5a3c", op=0.7)


def wreck(s, rnd, x, ground):
    s.poly([(x, ground), (x + 60, ground - 120), (x + 320, ground - 150), (x + 360, ground - 20)], "#8a9096", INK, 4)
    s.poly([(x + 180, ground - 140), (x + 260, ground - 300), (x + 290, ground - 290), (x + 250, ground - 140)],
           "#70767c", INK, 4)
    for i in range(4):
        s.rect(x + 90 + i * 50, ground - 118, 28, 22, "#2c3036", INK, 2)
    s.circle(x + 330, ground - 180, 40, "#5a5a5a", op=0.35)


def mid_layer(id_, look, center):
    rnd = random.Random(id_ + ("center" if center else "loop"))
    s = Svg(W, MID_H)
    ground = MID_H
    kind, near, dark = look[6], look[3], look[3]
    xs = [60, 380, 720, 960] if center else [140, 520, 880]
    for x in xs:
        x += rnd.uniform(-30, 30)
        if kind == "houses":
            house(s, rnd, x, ground, near) if rnd.random() < 0.75 else tree(s, rnd, x + 80, ground, "#3d5a3a")
        elif kind == "forest":
            tree(s, rnd, x, ground, dark)
            tree(s, rnd, x + 120, ground, "#24362b")
        elif kind == "junk":
            junk(s, rnd, x, ground)
        elif kind == "mine":
            mine_frame(s, x, ground) if center and x < 200 else junk(s, rnd, x, ground)
        elif kind == "fort":
            wall(s, rnd, x - 40, ground, 260)
        elif kind == "dunes":
            dune_rock(s, rnd, x, ground)
        elif kind == "wreck":
            wreck(s, rnd, x - 60, ground) if center and x < 200 else junk(s, rnd, x, ground)
    if center:
        # The trail's start: a signpost at the left where every visit begins.
        s.rect(150, ground - 170, 16, 170, "#5a3e28", INK, 3)
        s.poly([(120, ground - 170), (230, ground - 170), (250, ground - 145), (230, ground - 120), (120, ground - 120)],
               "#c9a36a", INK, 3)
    return s


def ground_layer(id_, look):
    """The ground in front: a worn track along the top where the survivor walks, the strata of the
    earth below with stones set in them. Everything that crosses the part's edges is periodic, so
    the parts tile."""
    rnd = random.Random(id_ + "ground")
    s = Svg(W, GROUND_H)
    top = GROUND_ABOVE * PPU
    s.rect(0, top, W, GROUND_H - top, s.linear([(0, look[4]), (1, look[5])]))
    # The track: lighter, with two wheel ruts.
    s.rect(0, top + 6, W, 118, "#ffffff", op=0.08)
    for y in (top + 46, top + 92):
        s.line(0, y, W, y, look[5], 7, op=0.45)
        s.line(0, y + 5, W, y + 5, "#ffffff", 2, op=0.12)
    # Strata: waves that repeat twice and three times a part.
    for depth, waves, amp in ((top + 190, 2, 14), (top + 330, 3, 10)):
        pts = [(x, depth + amp * math.sin(2 * math.pi * waves * x / W)) for x in range(0, W + 1, 40)]
        d = "M %g %g " % pts[0] + " ".join("L %g %g" % p for p in pts[1:])
        s.path(d, "none", look[5], 10, op=0.55)
        s.path(d, "none", "#000000", 3, op=0.2)
    for _ in range(40):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(top + 140, GROUND_H - 10)
        s.ellipse(x, y, rnd.uniform(6, 18), rnd.uniform(3, 8), look[5], op=0.8)
    # Stones set in the earth, clear of the edges.
    for _ in range(12):
        x, y, r = rnd.uniform(60, W - 60), rnd.uniform(top + 160, GROUND_H - 50), rnd.uniform(14, 30)
        pts = [(x + math.cos(a / 7 * 2 * math.pi) * r * rnd.uniform(0.8, 1.1),
                y + math.sin(a / 7 * 2 * math.pi) * r * 0.6 * rnd.uniform(0.8, 1.1)) for a in range(7)]
        s.poly(pts, look[3], INK, 3)
        s.poly(pts[4:7] + [(x, y - r * 0.15)], "#ffffff", op=0.18)
    # Pebbles on the track.
    for _ in range(18):
        x, y = rnd.uniform(20, W - 20), rnd.uniform(top + 16, top + 116)
        s.ellipse(x, y, rnd.uniform(3, 7), rnd.uniform(2, 4), look[5], INK, 1.5, op=0.9)
    # The edge of the track, outlined above and below only: a box's sides would show at each seam.
    s.rect(0, top - 6, W, 16, look[4])
    s.line(0, top - 6, W, top - 6, INK, 3)
    s.line(0, top + 10, W, top + 10, INK, 3)
    for x in range(0, W, 40):
        s.line(x + 10, top + 2, x + 18, top - 10, "#3d4a2a", 3, op=0.5)
    return s


def location_icon(id_, look):
    """Drawn on 256 and shown at 168 pixels: the size the panels show it at natively."""
    s = Svg(168, 168)
    s.group("scale(0.65625)")
    s.rect(4, 4, 248, 248, s.linear([(0, look[0]), (1, look[1])]), INK, 6, rx=28)
    rnd = random.Random(id_ + "icon")
    pts = [(4, 190)] + [(4 + 248 * i / 6, 150 - rnd.uniform(0, 50)) for i in range(7)] + [(252, 190)]
    s.poly(pts + [(252, 248), (4, 248)], look[2])
    s.rect(4, 196, 248, 52, look[4], rx=0)
    kind = look[6]
    if kind == "houses":
        house(s, rnd, 70, 200, look[3])
    elif kind == "forest":
        tree(s, rnd, 90, 200, look[3])
        tree(s, rnd, 170, 200, "#24362b")
    elif kind == "junk":
        junk(s, rnd, 90, 200)
    elif kind == "mine":
        mine_frame(s, 28, 200)
    elif kind == "fort":
        wall(s, rnd, 40, 200, 176)
    elif kind == "dunes":
        dune_rock(s, rnd, 50, 200)
    elif kind == "wreck":
        wreck(s, rnd, -40, 200)
    s.rect(4, 4, 248, 248, "none", INK, 6, rx=28)
    s.rect(20, 14, 216, 14, "#ffffff", rx=7, op=0.25)
    s.end()
    return s


# --- loot -----------------------------------------------------------------------------------------

def crate(s, color="#b07a44", shade="#8a5a30", band="#6a4424"):
    s.box(14, 40, 132, 96, color, shade, "#e0b07a", rx=6, sw=5)
    s.line(20, 46, 140, 130, band, 8)
    s.line(140, 46, 20, 130, band, 8)
    s.rect(14, 40, 132, 96, "none", INK, 5, rx=6)


def loot_art():
    kinds = {}

    def add(name, draw, w=160, h=150):
        s = Svg(w, h)
        s.ellipse(w / 2, h - 8, w * 0.42, 9, "#000000", op=0.25)
        draw(s)
        kinds[name] = s

    add("crate", lambda s: crate(s))
    add("military_crate", lambda s: (crate(s, "#6f7a4a", "#525a34", "#3e4428"),
                                     s.rect(60, 70, 40, 30, "#d8c690", INK, 3)))
    add("supply_drop", lambda s: (s.box(20, 50, 120, 86, "#4f7fa0", "#35607e", "#9ac4de", rx=8, sw=5),
                                  s.rect(66, 50, 28, 86, "#ffcf5a", INK, 3),
                                  s.path("M 40 50 Q 80 -10 120 50", "none", "#e8e2d0", 4)))
    add("cabinet", lambda s: (s.box(30, 14, 100, 124, "#9a7a5a", "#7a5a3e", "#c8a880", rx=6, sw=5),
                              s.line(80, 20, 80, 132, INK, 4),
                              s.circle(70, 76, 6, "#e0c080", INK, 2), s.circle(90, 76, 6, "#e0c080", INK, 2)))
    add("locker", lambda s: (s.box(44, 6, 72, 132, "#6e7e8a", "#56646e", "#a8b8c4", rx=5, sw=5),
                             [s.line(56, 20 + i * 10, 104, 20 + i * 10, "#3c4650", 3) for i in range(4)],
                             s.rect(92, 70, 10, 24, "#d8c070", INK, 2)))
    add("toolbox", lambda s: (s.box(18, 60, 124, 76, "#c84a34", "#9a3424", "#f08a6a", rx=8, sw=5),
                              s.path("M 54 60 L 54 36 L 106 36 L 106 60", "none", INK, 7),
                              s.rect(70, 84, 20, 14, "#d8d0c0", INK, 3)))
    add("pouch", lambda s: (s.path("M 40 136 Q 24 80 52 58 L 108 58 Q 136 80 120 136 Z", "#8a6a44", INK, 5),
                            s.path("M 52 58 Q 80 34 108 58", "none", "#5a4028", 6),
                            s.ellipse(80, 100, 24, 16, "#a88458", op=0.6)))
    add("junk", lambda s: (s.rect(20, 96, 70, 40, "#6a6f74", INK, 4, rx=6),
                           s.rect(70, 70, 60, 66, "#8a4a30", INK, 4, rx=6),
                           s.circle(46, 80, 20, "#2b2b2b", INK, 4), s.circle(46, 80, 8, "#888888")))
    add("resource_pile", lambda s: ([s.rect(24 + i * 14, 118 - i * 20, 112 - i * 28, 22, "#a87a4a", INK, 4, rx=10)
                                     for i in range(4)],))
    for name, s in kinds.items():
        world(s, "loot/" + name, (0.5, 0.05))
    shine = Svg(260, 200)
    shine.ellipse(130, 120, 120, 80, shine.radial([(0, "#fff2b0", 0.85), (1, "#fff2b0", 0)]))
    world(shine, "loot/shine", (0.5, 0.3))
    star = Svg(64, 64)
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        r = 30 if i % 2 == 0 else 12
        pts.append((32 + math.cos(a) * r, 32 - math.sin(a) * r))
    star.poly(pts, "#ffe27a", "#8a5a10", 3)
    icon(star, "loot/star")
    puff = Svg(64, 64)
    puff.circle(32, 32, 30, puff.radial([(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
    icon(puff, "effects/puff")


# --- map ------------------------------------------------------------------------------------------

PARTS = {
    # land, land shade, land light, accent (water or sand), scenery kind
    "outskirts": ("#8a9a78", "#6c7d5e", "#a6b392", "#6f93a8", "fields"),
    "badlands": ("#a89272", "#86715a", "#c2ad8a", "#7d6a52", "scrap"),
    "frontier": ("#a58a7c", "#826a5e", "#c0a496", "#d2b48a", "mesas"),
}
MAP_W, MAP_H = 1080, 1500
# Where the location buttons stand in each part (from its bottom left), as the map panel places them.
SPOTS = {
    "outskirts": [(300, 420), (760, 760), (330, 1150)],
    "badlands": [(720, 380), (330, 1020)],
    "frontier": [(740, 400), (380, 1050)],
}


def map_tree(s, x, y, scale, tone, dark):
    s.rect(x - 4 * scale, y - 6 * scale, 8 * scale, 16 * scale, "#5a4028", INK, 2)
    s.poly([(x - 22 * scale, y), (x, y - 46 * scale), (x + 22 * scale, y)], tone, INK, 3)
    s.poly([(x - 16 * scale, y - 22 * scale), (x, y - 60 * scale), (x + 16 * scale, y - 22 * scale)], tone, INK, 3)
    s.poly([(x, y - 60 * scale), (x + 16 * scale, y - 22 * scale), (x + 6 * scale, y - 24 * scale)], dark, op=0.5)


def map_house(s, x, y, wall, roof):
    s.rect(x - 26, y - 34, 52, 34, wall, INK, 3)
    s.poly([(x - 32, y - 32), (x, y - 58), (x + 32, y - 32)], roof, INK, 3)
    s.rect(x - 8, y - 20, 16, 20, "#3a2a1c", INK, 2)


def map_rock(s, rnd, x, y, r, tone, light):
    pts = [(x + math.cos(a / 7 * 2 * math.pi) * r * rnd.uniform(0.8, 1.1),
            y + math.sin(a / 7 * 2 * math.pi) * r * 0.65 * rnd.uniform(0.8, 1.1)) for a in range(7)]
    s.poly(pts, tone, INK, 3)
    s.poly(pts[4:7] + [(x, y - r * 0.2)], light, op=0.6)


def map_part(name, tones, locked):
    """A part of the surface as an illustrated map: the land in its tones, lit from the top left,
    with the part's own scenery around the spots where the location buttons stand. A locked part
    lies grey under drifting fog."""
    rnd = random.Random(name)
    s = Svg(MAP_W, MAP_H)
    land, shade, light, accent, kind = tones
    s.rect(0, 0, MAP_W, MAP_H, s.linear([(0, light), (0.5, land), (1, shade)], 0, 0, 0.3, 1))
    # Field patches and the contour rings of the hills.
    for _ in range(14):
        x, y = rnd.uniform(0, MAP_W), rnd.uniform(0, MAP_H)
        w, h = rnd.uniform(160, 320), rnd.uniform(90, 180)
        s.ellipse(x, y, w / 2, h / 2, rnd.choice([light, shade]), op=0.35)
    for _ in range(5):
        x, y = rnd.uniform(100, MAP_W - 100), rnd.uniform(150, MAP_H - 150)
        for ring in range(3):
            s.ellipse(x, y, 130 - ring * 38, 80 - ring * 24, "none", shade, 3, op=0.55)
    spots = [(x, MAP_H - y) for x, y in SPOTS[name]]

    def clear(x, y, margin=210):
        return all(math.hypot(x - sx, y - sy) > margin for sx, sy in spots)

    if kind == "fields":
        s.path("M -20 %g C 300 %g 500 %g 1100 %g" % (MAP_H * 0.55, MAP_H * 0.45, MAP_H * 0.7, MAP_H * 0.62),
               "none", "#3a4a54", 44, op=0.6)
        s.path("M -20 %g C 300 %g 500 %g 1100 %g" % (MAP_H * 0.55, MAP_H * 0.45, MAP_H * 0.7, MAP_H * 0.62),
               "none", accent, 30)
        s.path("M -20 %g C 300 %g 500 %g 1100 %g" % (MAP_H * 0.55 - 6, MAP_H * 0.45 - 6, MAP_H * 0.7 - 6, MAP_H * 0.62 - 6),
               "none", "#b8d4e0", 5, op=0.7)
        for _ in range(60):
            x, y = rnd.uniform(20, MAP_W - 20), rnd.uniform(60, MAP_H - 20)
            if clear(x, y, 190):
                map_tree(s, x, y, rnd.uniform(0.7, 1.1), "#4f6b4a", "#2f4530")
        for _ in range(6):
            x, y = rnd.uniform(80, MAP_W - 80), rnd.uniform(120, MAP_H - 60)
            if clear(x, y, 230):
                map_house(s, x, y, "#b8aa92", "#7a4a3a")
    elif kind == "scrap":
        for _ in range(40):
            x, y = rnd.uniform(20, MAP_W - 20), rnd.uniform(40, MAP_H - 20)
            if clear(x, y, 190):
                s.polyline([(x, y), (x + rnd.uniform(-40, 40), y + rnd.uniform(10, 30)),
                            (x + rnd.uniform(-60, 60), y + rnd.uniform(30, 60))], shade, 3)
        for _ in range(22):
            x, y = rnd.uniform(40, MAP_W - 40), rnd.uniform(60, MAP_H - 40)
            if clear(x, y):
                map_rock(s, rnd, x, y, rnd.uniform(18, 40), "#8a7a66", "#b8a890")
        for _ in range(9):
            x, y = rnd.uniform(80, MAP_W - 80), rnd.uniform(100, MAP_H - 60)
            if clear(x, y, 230):
                s.rect(x - 30, y - 20, 40, 20, "#6a6f74", INK, 3, rx=4)
                s.rect(x, y - 34, 34, 34, "#8a4a30", INK, 3, rx=4)
                s.circle(x - 14, y - 26, 12, "#2b2b2b", INK, 3)
        for _ in range(10):
            x, y = rnd.uniform(30, MAP_W - 30), rnd.uniform(60, MAP_H - 30)
            if clear(x, y, 200):
                s.line(x, y, x, y - 50, "#5a4634", 5)
                s.line(x, y - 30, x + 18, y - 46, "#5a4634", 4)
                s.line(x, y - 20, x - 14, y - 34, "#5a4634", 4)
    else:  # mesas and dunes
        for _ in range(16):
            x, y = rnd.uniform(40, MAP_W - 40), rnd.uniform(80, MAP_H - 40)
            if clear(x, y, 230):
                w, h = rnd.uniform(90, 170), rnd.uniform(40, 70)
                s.poly([(x - w / 2, y), (x - w / 2 + 20, y - h), (x + w / 2 - 20, y - h), (x + w / 2, y)], "#9a6e5a", INK, 3)
                s.poly([(x - w / 2 + 20, y - h), (x + w / 2 - 20, y - h), (x + w / 2 - 26, y - h + 12),
                        (x - w / 2 + 26, y - h + 12)], "#c89a80", op=0.8)
        for _ in range(30):
            x, y = rnd.uniform(0, MAP_W), rnd.uniform(40, MAP_H)
            if clear(x, y, 190):
                s.path("M %g %g Q %g %g %g %g" % (x - 60, y, x, y - 26, x + 60, y), "none", accent, 5, op=0.8)
    # The paper's edge: a dark frame that fades into the land.
    s.rect(0, 0, MAP_W, MAP_H, "none", INK, 14, op=0.25)
    s.rect(0, 0, MAP_W, 10, INK, op=0.35)
    if locked:
        s.rect(0, 0, MAP_W, MAP_H, "#4a5058", op=0.78)
        for _ in range(16):
            x, y = rnd.uniform(0, MAP_W), rnd.uniform(0, MAP_H)
            s.ellipse(x, y, rnd.uniform(140, 260), rnd.uniform(60, 110), "#c8ccd2", op=0.18)
    return s


def map_path(name, spots):
    """The road between the part's locations, curving, and on up to the next part."""
    s = Svg(MAP_W, MAP_H)
    pts_up = [(x, MAP_H - y) for x, y in spots] + [(MAP_W / 2, 0)]
    d = "M %g %g" % pts_up[0]
    for (x0, y0), (x1, y1) in zip(pts_up, pts_up[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        d += " Q %g %g %g %g" % (mx + (y1 - y0) * 0.18, my - (x1 - x0) * 0.18, x1, y1)
    s.path(d, "none", "#3a2a1c", 26, op=0.85)
    s.path(d, "none", "#d8c090", 14)
    s.path(d, "none", "#8a6a44", 4)
    s.body[-1] = s.body[-1].replace("/>", ' stroke-dasharray="18,16"/>')
    return s


def map_pin(locked):
    """The location button's medallion on its pin: the location's picture sits in the disc. A
    locked location's pin is iron-grey."""
    ring = [(0, "#b8bcc2"), (1, "#6e7278")] if locked else [(0, "#ffd27a"), (1, "#c98a2a")]
    s = Svg(240, 290)
    s.ellipse(120, 282, 40, 8, "#000000", op=0.3)
    s.path("M 60 190 L 120 284 L 180 190 Z", "#5a5e64" if locked else "#8a5a20", INK, 6)
    s.circle(120, 120, 112, INK)
    s.circle(120, 116, 106, s.linear(ring))
    s.circle(120, 116, 90, "#3a3c40" if locked else "#2b2622", INK, 5)
    s.path("M 40 90 Q 70 24 140 16", "none", "#ffffff" if locked else "#fff4c0", 6, op=0.5 if locked else 0.7)
    icon(s, "map/pin_locked" if locked else "map/pin")


def map_art():
    map_pin(False)
    map_pin(True)
    for name, tones in PARTS.items():
        icon(map_part(name, tones, False), "map/part_%s_unlocked" % name)
        icon(map_part(name, tones, True), "map/part_%s_locked" % name)
        icon(map_path(name, SPOTS[name]), "map/part_%s_path" % name)
    # The travel panel's road across a strip of land, and the survivor walking it with his pack.
    road = Svg(820, 300)
    road.rect(0, 150, 820, 150, road.linear([(0, "#7d8f6a"), (1, "#5e7050")]), rx=24)
    road.path("M 20 170 Q 200 130 400 160 T 800 150 L 800 150", "none", "#4f6b4a", 10, op=0.5)
    for x in (90, 250, 560, 700):
        map_tree(road, x, 150, 0.8, "#4f6b4a", "#2f4530")
    road.path("M 40 200 Q 260 120 420 200 T 800 180", "none", "#3a2a1c", 30)
    road.path("M 40 200 Q 260 120 420 200 T 800 180", "none", "#d8c090", 16)
    road.path("M 40 200 Q 260 120 420 200 T 800 180", "none", "#8a6a44", 4)
    road.body[-1] = road.body[-1].replace("/>", ' stroke-dasharray="16,14"/>')
    icon(road, "map/travel_road")
    walker = Svg(150, 150)
    walker.ellipse(75, 142, 30, 5, "#000000", op=0.3)
    limb(walker, [(70, 92), (58, 116), (52, 136)], "#3d5a80", 9)
    limb(walker, [(76, 92), (88, 114), (96, 136)], "#34507a", 9)
    walker.rect(44, 132, 14, 8, "#2e2018", INK, 2, rx=3)
    walker.rect(92, 132, 14, 8, "#2e2018", INK, 2, rx=3)
    walker.rect(46, 50, 26, 40, "#8a6a44", INK, 3, rx=6)
    walker.path("M 62 48 Q 74 44 86 48 L 88 94 Q 74 98 60 94 Z", "#6f8f3a", INK, 3)
    limb(walker, [(78, 54), (88, 74), (96, 88)], "#6f8f3a", 8)
    walker.circle(97, 90, 5, SKIN_SHADE, INK, 2)
    walker.rect(70, 36, 10, 12, SKIN_SHADE, INK, 2, rx=2)
    walker.ellipse(78, 26, 12, 14, SKIN, INK, 3)
    walker.path("M 66 22 Q 68 8 80 10 Q 92 12 90 22 Q 82 16 66 22 Z", "#5a3418", INK, 2)
    walker.circle(85, 26, 2, INK)
    icon(walker, "map/travel_walker")


# --- panel icons ----------------------------------------------------------------------------------

def ui_icons():
    danger = Svg(128, 128)
    danger.poly([(64, 10), (122, 114), (6, 114)], "#e8574a", INK, 7)
    danger.rect(58, 42, 12, 40, "#ffffff", rx=5)
    danger.circle(64, 96, 7, "#ffffff")
    icon(danger, "ui/icon_danger")
    explore = Svg(128, 128)
    explore.circle(64, 64, 54, "#f2c24a", INK, 7)
    explore.poly([(64, 20), (78, 64), (64, 108), (50, 64)], "#e8574a", INK, 4)
    explore.circle(64, 64, 8, "#ffffff", INK, 3)
    icon(explore, "ui/icon_explore")
    home = Svg(128, 128)
    home.poly([(14, 62), (64, 16), (114, 62)], "#c0563a", INK, 7)
    home.rect(28, 60, 72, 56, "#e8d6b0", INK, 7)
    home.rect(54, 80, 22, 36, "#6a4a2e", INK, 4)
    icon(home, "ui/icon_home")
    lost = Svg(96, 96)
    lost.rect(3, 3, 90, 90, "#3a1e1a", "#8a2a22", 5, rx=14)
    lost.rect(10, 8, 76, 8, "#ffffff", rx=4, op=0.12)
    save(lost, os.path.join(ROOT, "ui/slot_lost"), {"border": [24, 24, 24, 24]})


# --- the givers met on the locations --------------------------------------------------------------

SKIN, SKIN_SHADE = "#f0b98a", "#e2a675"


def limb(s, points, colour, width):
    """An outlined limb: the ink stroke under the coloured one."""
    s.polyline(points, INK, width + 6)
    s.polyline(points, colour, width)


def giver_body(s, top, coat, coat_shade, trousers, raised, wave):
    """An adult as slim as the survivor and a little shorter than him, turned to the left where
    he comes from: 1.75 world units from the soles (at top + 262) to the top of the head (top)."""
    feet = top + 262
    hip = top + 150
    shoulder = top + 66
    s.ellipse(80, feet + 2, 38, 6, "#000000", op=0.25)
    # Legs and boots.
    limb(s, [(72, hip), (68, feet - 8)], trousers, 15)
    limb(s, [(88, hip), (92, feet - 8)], trousers, 15)
    s.rect(56, feet - 12, 22, 12, "#2e2018", INK, 3, rx=4)
    s.rect(84, feet - 12, 22, 12, "#2e2018", INK, 3, rx=4)
    # The hanging arm behind the coat.
    limb(s, [(62, shoulder + 6), (56, shoulder + 48), (58, shoulder + 88)], coat_shade, 12)
    s.circle(58, shoulder + 94, 7, SKIN_SHADE, INK, 3)
    # The coat, to below the hips.
    s.path("M 60 %g Q 80 %g 100 %g L 104 %g Q 80 %g 56 %g Z" % (shoulder, shoulder - 6, shoulder, hip + 14, hip + 20, hip + 14),
           coat, INK, 4)
    s.path("M 80 %g L 80 %g" % (shoulder + 4, hip + 16), "none", coat_shade, 3)
    s.rect(66, shoulder + 44, 12, 10, coat_shade, INK, 2, rx=2)
    # The raised arm: up with the vial, or waving.
    hand = (104 + raised[0], shoulder - 28 + raised[1])
    limb(s, [(98, shoulder + 6), (112, shoulder + 34), hand], coat, 12)
    s.circle(hand[0], hand[1], 7, SKIN_SHADE, INK, 3)
    if wave:
        for i, (dx, dy) in enumerate(((-14, -8), (14, -10), (0, -18))):
            s.line(hand[0] + dx * 0.6, hand[1] + dy * 0.6, hand[0] + dx, hand[1] + dy, INK, 3)
    # Neck, head and face, looking left.
    s.rect(74, shoulder - 14, 12, 16, SKIN_SHADE, INK, 3, rx=3)
    s.ellipse(79, top + 30, 15, 19, SKIN, INK, 4)
    s.circle(71, top + 30, 2.5, INK)
    s.circle(81, top + 30, 2.5, INK)
    s.path("M 70 %g Q 74 %g 79 %g" % (top + 40, top + 42, top + 40), "none", INK, 2.5)
    return hand


def buff_giver():
    """A trader with a red cap and a satchel, holding up one of the boosts he sells."""
    top = 30
    s = Svg(160, 300)
    hand = giver_body(s, top, "#3f6a6a", "#2f5252", "#4a3a2e", (14, -4), False)
    s.line(96, top + 70, 64, top + 140, "#5a4028", 5)
    s.rect(48, top + 132, 26, 26, "#7a5a3a", INK, 3, rx=4)
    s.path("M 64 %g Q 64 %g 79 %g Q 95 %g 95 %g Q 87 %g 79 %g Q 70 %g 64 %g Z"
           % (top + 26, top + 8, top + 8, top + 8, top + 26, top + 18, top + 18, top + 18, top + 26), "#8a2e2a", INK, 3)
    s.circle(hand[0], hand[1] - 16, 22, s.radial([(0, "#9ff5ea", 0.7), (1, "#9ff5ea", 0)]))
    s.rect(hand[0] - 3, hand[1] - 30, 6, 10, "#d8e8e4", INK, 2, rx=1)
    s.circle(hand[0], hand[1] - 14, 8, "#5be0d0", INK, 3)
    s.ellipse(hand[0] - 3, hand[1] - 17, 2.5, 2, "#ffffff", op=0.8)
    world(s, "npc/buff_giver", (0.5, (300 - (top + 262)) / 300))


def quest_giver():
    """A hooded refugee waving the survivor over, a notice above the head."""
    top = 80
    s = Svg(160, 350)
    giver_body(s, top, "#7a6444", "#5e4c32", "#3a4450", (6, -10), True)
    s.path("M 60 %g Q 58 %g 79 %g Q 100 %g 98 %g L 96 %g Q 79 %g 62 %g Z"
           % (top + 34, top + 2, top + 4, top + 2, top + 34, top + 20, top + 14, top + 20), "#6a5438", INK, 3)
    s.rect(68, top + 50, 24, 9, "#a8452e", INK, 2, rx=3)
    s.circle(80, 30, 22, "#f5b83a", INK, 4)
    s.poly([(72, 48), (88, 48), (80, 60)], "#f5b83a", INK, 3)
    s.circle(80, 48, 7, "#f5b83a")
    s.rect(77, 16, 6, 16, INK, rx=3)
    s.circle(80, 39, 3.5, INK)
    world(s, "npc/quest_giver", (0.5, (350 - (top + 262)) / 350))


def main():
    for id_, look in LOOKS.items():
        world(far_layer(id_, look), "locations/%s/far" % id_, (0.5, FAR_BELOW * PPU / FAR_H))
        world(mid_layer(id_, look, True), "locations/%s/mid_center" % id_, (0.5, 0))
        world(mid_layer(id_, look, False), "locations/%s/mid_loop" % id_, (0.5, 0))
        world(ground_layer(id_, look), "locations/%s/ground" % id_, (0.5, 1 - GROUND_ABOVE * PPU / GROUND_H))
        icon(location_icon(id_, look), "locations/" + id_)
    loot_art()
    buff_giver()
    quest_giver()
    map_art()
    ui_icons()


if __name__ == "__main__":
    main()
