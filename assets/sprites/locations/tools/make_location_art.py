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
    rnd = random.Random(id_ + "ground")
    s = Svg(W, GROUND_H)
    top = GROUND_ABOVE * PPU
    s.rect(0, top, W, GROUND_H - top, s.linear([(0, look[4]), (1, look[5])]))
    s.rect(0, top - 6, W, 16, look[4], INK, 3)
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(top + 30, GROUND_H - 10)
        s.ellipse(x, y, rnd.uniform(6, 18), rnd.uniform(3, 8), look[5], op=0.8)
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
    "outskirts": ("#7d8f6a", "#5e7050", "#9aa884"),
    "badlands": ("#a08a62", "#7e6a48", "#bca47a"),
    "frontier": ("#9a7a6a", "#76584a", "#b8968a"),
}
MAP_W, MAP_H = 1080, 1500


def map_part(name, tones, locked):
    rnd = random.Random(name)
    s = Svg(MAP_W, MAP_H)
    base, dark, light = tones
    if locked:
        base, dark, light = "#5a5e62", "#44484c", "#6e7276"
    s.rect(0, 0, MAP_W, MAP_H, s.linear([(0, light), (1, base)]))
    for _ in range(26):
        x, y = rnd.uniform(0, MAP_W), rnd.uniform(0, MAP_H)
        r = rnd.uniform(40, 120)
        s.ellipse(x, y, r, r * 0.6, dark, op=0.35)
    for _ in range(18):
        x, y = rnd.uniform(40, MAP_W - 40), rnd.uniform(40, MAP_H - 40)
        s.poly([(x - 26, y + 18), (x, y - 30), (x + 26, y + 18)], dark, INK, 2, op=0.8)
    s.rect(0, 0, MAP_W, 10, INK, op=0.35)
    return s


def map_path(name, spots):
    s = Svg(MAP_W, MAP_H)
    pts = [(x, MAP_H - y) for x, y in spots]
    if len(pts) >= 2:
        d = "M %g %g " % pts[0] + " ".join("L %g %g" % p for p in pts[1:])
        s.path(d, "none", "#3a2a1c", 22)
        s.path(d, "none", "#e8d6a8", 10)
    # The road on to the next part.
    top = pts[-1]
    s.path("M %g %g L %g %g" % (top[0], top[1], MAP_W / 2, 0), "none", "#3a2a1c", 18, op=0.6)
    return s


SPOTS = {
    "outskirts": [(300, 420), (760, 760), (330, 1150)],
    "badlands": [(720, 380), (330, 1020)],
    "frontier": [(740, 400), (380, 1050)],
}


def map_art():
    for name, tones in PARTS.items():
        icon(map_part(name, tones, False), "map/part_%s_unlocked" % name)
        icon(map_part(name, tones, True), "map/part_%s_locked" % name)
        icon(map_path(name, SPOTS[name]), "map/part_%s_path" % name)
    road = Svg(820, 300)
    road.path("M 40 200 Q 260 120 420 200 T 800 180", "none", "#3a2a1c", 26)
    road.path("M 40 200 Q 260 120 420 200 T 800 180", "none", "#d8c090", 12, )
    icon(road, "map/travel_road")
    walker = Svg(150, 150)
    walker.circle(75, 36, 22, "#e0b890", INK, 4)
    walker.rect(58, 58, 34, 50, "#5a7a4a", INK, 4, rx=8)
    walker.rect(88, 60, 26, 40, "#8a6a44", INK, 4, rx=6)
    walker.line(64, 106, 52, 140, INK, 8)
    walker.line(86, 106, 100, 140, INK, 8)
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


def main():
    for id_, look in LOOKS.items():
        world(far_layer(id_, look), "locations/%s/far" % id_, (0.5, FAR_BELOW * PPU / FAR_H))
        world(mid_layer(id_, look, True), "locations/%s/mid_center" % id_, (0.5, 0))
        world(mid_layer(id_, look, False), "locations/%s/mid_loop" % id_, (0.5, 0))
        world(ground_layer(id_, look), "locations/%s/ground" % id_, (0.5, 1 - GROUND_ABOVE * PPU / GROUND_H))
        icon(location_icon(id_, look), "locations/" + id_)
    loot_art()
    map_art()
    ui_icons()


if __name__ == "__main__":
    main()
