#!/usr/bin/env python3
"""Writes the intro comic's pictures under assets/sprites/comic/ and their places on the page in
assets/sprites/comic/layout.json.

    make_comic_art.py        rewrites every file

The story: an evening at home, the sirens, a launch far away, the blasts, the survivor's run to
the shelter and its hatch closing, the rockets leaving the planet, and years later the climb out.
Each page is 1080 x 1920 pixels (the reference portrait screen); layout.json gives every picture
as [x, y, width, height] from the page's top-left corner, which is where the game places it (for a
moving, turning or growing element: its end pose).
"""
import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SPRITES = os.path.dirname(os.path.dirname(HERE))  # assets/sprites
sys.path.insert(0, os.path.join(SPRITES, "shelter", "tools"))
from svg import INK, Svg, save  # noqa: E402

OUT = os.path.join(SPRITES, "comic")
LAYOUT = {}

# The palette: cold blue-grey outside, warm earth inside, amber light, red for danger.
NIGHT = ["#16212e", "#24364a", "#3a5068"]
DUSK = ["#2b2f45", "#6a4a5a", "#c07850"]
WARM = ["#4f341f", "#6a4528", "#8a5e36"]
AMBER = "#ffbe50"
CREAM = "#f8ecd4"
RED = "#e8574a"
STEEL = ["#4a5866", "#6a7a88", "#9aa8b4"]
SKIN = "#e8b48a"
SKIN_SHADE = "#c48a64"
COAT = "#7a6a3a"
JACKET = "#a0522d"
UNIFORM = "#5a6a3a"
SUIT = "#2e3440"


def sprite(name, svg, x, y, pivot=(0.5, 0.5)):
    """Saves a picture and records its place on the page."""
    save(svg, os.path.join(OUT, name), {"pivot": list(pivot), "pixelsPerUnit": 100})
    LAYOUT[name] = [x, y, svg.width, svg.height, pivot[0], pivot[1]]


def panel(w, h, sky):
    """A comic frame: a rounded box with a gradient backdrop; the border is added by close()."""
    s = Svg(w, h)
    s.rect(0, 0, w, h, s.linear([(0, sky[0]), (0.6, sky[1]), (1, sky[2])]), rx=18)
    return s


def close(s):
    """The frame's ink border and a soft inner highlight, drawn over the content."""
    s.rect(5, 5, s.width - 10, s.height - 10, None, INK, 10, rx=16)
    s.rect(12, 12, s.width - 24, s.height - 24, None, "#ffffff", 2, rx=12, op=0.18)
    return s


def caption_plate(s, x, y, w, h):
    s.rect(x + 4, y + 6, w, h, "#000000", rx=12, op=0.35)
    s.rect(x, y, w, h, "#2c1c10", INK, 4, rx=12)
    s.rect(x + 6, y + 6, w - 12, h * 0.4, "#ffffff", rx=8, op=0.08)


def stars(s, rnd, count, w, h):
    for _ in range(count):
        s.circle(rnd.uniform(20, w - 20), rnd.uniform(20, h), rnd.uniform(1.2, 3), CREAM, op=rnd.uniform(0.3, 0.9))


def skyline(s, rnd, base, w, tone, lit=True, height=(60, 200)):
    x = 10
    while x < w - 10:
        bw = rnd.uniform(50, 110)
        bh = rnd.uniform(*height)
        s.rect(x, base - bh, bw, bh + 4, tone, INK, 3)
        if lit:
            for wy in range(int(base - bh + 16), int(base - 16), 26):
                for wx in range(int(x + 10), int(x + bw - 16), 22):
                    if rnd.random() < 0.45:
                        s.rect(wx, wy, 10, 12, AMBER, op=0.85)
        x += bw + rnd.uniform(-6, 10)


def ground(s, y, w, h, tone, shade):
    s.rect(8, y, w - 16, h - y - 8, tone, INK, 3)
    s.rect(10, y + (h - y) * 0.55, w - 20, (h - y) * 0.45 - 10, shade)


def person(s, x, y, k=1.0, body=JACKET, hair="#3a2414", arms_up=False, face=True):
    """A standing figure, feet at (x, y), about 260 * k tall."""
    s.rect(x - 34 * k, y - 120 * k, 26 * k, 120 * k, "#3a3a44", INK, 3, rx=8 * k)   # legs
    s.rect(x + 8 * k, y - 120 * k, 26 * k, 120 * k, "#3a3a44", INK, 3, rx=8 * k)
    s.rect(x - 52 * k, y - 14 * k, 46 * k, 16 * k, INK, rx=6 * k)                   # boots
    s.rect(x + 6 * k, y - 14 * k, 46 * k, 16 * k, INK, rx=6 * k)
    s.rect(x - 48 * k, y - 214 * k, 96 * k, 110 * k, body, INK, 4, rx=22 * k)        # torso
    s.rect(x - 42 * k, y - 206 * k, 84 * k, 18 * k, "#ffffff", rx=8 * k, op=0.18)
    if arms_up:
        s.rect(x - 78 * k, y - 290 * k, 26 * k, 100 * k, body, INK, 3, rx=12 * k)
        s.rect(x + 52 * k, y - 290 * k, 26 * k, 100 * k, body, INK, 3, rx=12 * k)
    else:
        s.rect(x - 70 * k, y - 206 * k, 24 * k, 96 * k, body, INK, 3, rx=12 * k)
        s.rect(x + 46 * k, y - 206 * k, 24 * k, 96 * k, body, INK, 3, rx=12 * k)
    s.circle(x, y - 250 * k, 40 * k, SKIN, INK, 4)                                  # head
    s.path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (x - 42 * k, y - 252 * k, x, y - 318 * k, x + 42 * k, y - 252 * k,
                                                     x, y - 276 * k, x - 42 * k, y - 252 * k), hair, INK, 3)
    if face:
        s.circle(x - 14 * k, y - 246 * k, 5 * k, INK)
        s.circle(x + 14 * k, y - 246 * k, 5 * k, INK)
        s.path("M %g %g Q %g %g %g %g" % (x - 12 * k, y - 226 * k, x, y - 220 * k, x + 12 * k, y - 226 * k), None, INK, 3)


def survivor(w=220, h=300, scared=False):
    """Mr Bunkard, the survivor: cap, beard, olive coat."""
    s = Svg(w, h)
    x, y, k = w / 2, h - 6, (h - 20) / 300
    person(s, x, y, k, COAT, "#5a3a1e", arms_up=scared)
    s.path("M %g %g Q %g %g %g %g Z" % (x - 40 * k, y - 240 * k, x, y - 196 * k, x + 40 * k, y - 240 * k), "#6a4424", INK, 3)
    s.rect(x - 46 * k, y - 300 * k, 92 * k, 28 * k, "#8a5e36", INK, 3, rx=12 * k)   # cap
    s.rect(x - 10 * k, y - 286 * k, 78 * k, 12 * k, "#6a4528", INK, 2, rx=5 * k)
    if scared:
        s.circle(x - 14 * k, y - 248 * k, 8 * k, "#ffffff", INK, 2)
        s.circle(x + 14 * k, y - 248 * k, 8 * k, "#ffffff", INK, 2)
    return s


def rocket(w=90, h=260, flame=True):
    s = Svg(w, h)
    cx = w / 2
    body_top, body_bottom = 6, h - (70 if flame else 20)
    if flame:
        s.path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (cx - 22, body_bottom, cx, h + 10, cx + 22, body_bottom,
                                                         cx, body_bottom + 20, cx - 22, body_bottom), AMBER, None)
        s.path("M %g %g Q %g %g %g %g Z" % (cx - 11, body_bottom, cx, h - 18, cx + 11, body_bottom), CREAM, None)
    s.poly([(cx - 26, body_bottom - 40), (cx - 44, body_bottom + 4), (cx - 20, body_bottom)], RED, INK, 3)
    s.poly([(cx + 26, body_bottom - 40), (cx + 44, body_bottom + 4), (cx + 20, body_bottom)], RED, INK, 3)
    s.path("M %g %g Q %g %g %g %g L %g %g L %g %g Z" % (cx - 24, body_bottom, cx, body_top - 30, cx + 24, body_bottom,
                                                       cx + 24, body_bottom, cx - 24, body_bottom),
           s.linear([(0, "#dfe6ea"), (1, "#8a98a4")], 0, 0, 1, 0), INK, 4)
    s.circle(cx, body_top + 70, 10, "#5be0d0", INK, 3)
    s.rect(cx - 24, body_bottom - 30, 48, 10, RED, INK, 2)
    return s


def explosion(size, seed, dark=False):
    s = Svg(size, size)
    rnd = random.Random(seed)
    c = size / 2
    for r, tone in ((0.5, "#8a3a20" if dark else "#c0502a"), (0.4, "#ff8a1c"), (0.28, AMBER), (0.14, "#fffbe8")):
        pts = []
        n = 18
        for i in range(n):
            a = 2 * math.pi * i / n
            rr = size * r * (0.82 if i % 2 else 1.0) * rnd.uniform(0.9, 1.0)
            pts.append((c + math.cos(a) * rr * 0.96, c + math.sin(a) * rr * 0.96))
        s.poly(pts, tone, INK if r == 0.5 else None, 4)
    return s


def light_glow(w, h, tone):
    s = Svg(w, h)
    s.ellipse(w / 2, h / 2, w / 2, h / 2, s.radial([(0, tone, 0.95), (0.5, tone, 0.5), (1, tone, 0)]))
    return s


def beam(w, h, tone=AMBER):
    """A searchlight beam widening upwards from its foot at the bottom centre."""
    s = Svg(w, h)
    s.poly([(w / 2 - 10, h), (w / 2 + 10, h), (w, 0), (0, 0)], s.linear([(0, tone, 0.0), (1, tone, 0.55)]))
    return s


def hand(w, h, pointing=True, sleeve=JACKET, left=False):
    s = Svg(w, h)
    y = h / 2
    x0 = w if left else 0
    d = -1 if left else 1
    s.rect(min(x0, x0 + d * w * 0.5), y - 34, w * 0.5, 68, sleeve, INK, 4, rx=14)
    hx = x0 + d * w * 0.5
    s.ellipse(hx + d * w * 0.16, y, w * 0.17, 36, SKIN, INK, 4)
    if pointing:
        s.rect(min(hx + d * w * 0.2, hx + d * w * 0.46), y - 34, w * 0.26, 18, SKIN, INK, 3, rx=9)
    for i in range(3):
        s.line(hx + d * w * 0.22, y - 10 + i * 14, hx + d * w * 0.3, y - 10 + i * 14, SKIN_SHADE, 3)
    return s


def question(size):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c - 6, RED, INK, 5)
    s.path("M %g %g Q %g %g %g %g Q %g %g %g %g L %g %g" % (c - 22, c - 14, c - 20, c - 42, c, c - 42, c + 24, c - 40,
                                                           c + 20, c - 14, c, c + 6), None, CREAM, 12)
    s.circle(c, c + 28, 8, CREAM)
    return s


def smoke(w, h, seed):
    s = Svg(w, h)
    rnd = random.Random(seed)
    for _ in range(9):
        r = rnd.uniform(0.18, 0.3) * w
        s.circle(rnd.uniform(r, w - r), rnd.uniform(r, h - r), r, "#b8b0a8", INK, 3, op=0.85)
    return s


def blob(s, rnd, cx, cy, r, tone):
    """A continent: a ring of points at varied distances, smoothed by a path of quadratic curves."""
    n = 11
    pts = []
    for i in range(n):
        a = math.tau * i / n
        rr = r * rnd.uniform(0.55, 1.15)
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr * 0.8))
    mid = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = "M %g %g " % mid[-1] + " ".join("Q %g %g %g %g" % (pts[i][0], pts[i][1], mid[i][0], mid[i][1]) for i in range(n)) + " Z"
    s.path(d, tone, INK, 3)


def planet(size):
    s = Svg(size, size)
    c = size / 2
    r = c - 14
    s.circle(c, c, c - 4, s.radial([(0.8, "#7ab8e0", 0.0), (0.9, "#7ab8e0", 0.5), (1, "#7ab8e0", 0)]))  # the air
    s.circle(c, c, r, s.radial([(0, "#5a9ac8"), (0.75, "#2e6a94"), (1, "#1a3c58")], 0.4, 0.35, 0.75), INK, 6)
    rnd = random.Random(7)
    for cx, cy, rr in ((0.38, 0.34, 0.16), (0.66, 0.5, 0.2), (0.4, 0.7, 0.12), (0.24, 0.52, 0.08)):
        blob(s, rnd, size * cx, size * cy, size * rr, "#7a8a4a")
        blob(s, rnd, size * cx + 6, size * cy - 4, size * rr * 0.45, "#9aa85a")
    for _ in range(6):  # the fires the blasts left
        a, d = rnd.uniform(0, math.tau), rnd.uniform(0.1, 0.6) * r
        s.circle(c + math.cos(a) * d, c + math.sin(a) * d, rnd.uniform(5, 10) * size / 600, "#ff8a1c", op=0.9)
    s.path("M %g %g A %g %g 0 0 1 %g %g A %g %g 0 0 0 %g %g Z" % (c + r * 0.2, c - r * 0.98, r, r, c + r * 0.2, c + r * 0.98,
                                                                  r * 0.8, r, c + r * 0.2, c - r * 0.98),
           "#06080e", op=0.45)  # the night side
    s.ellipse(c - size * 0.16, c - size * 0.2, size * 0.12, size * 0.05, "#ffffff", op=0.25)
    return s


def cloud(w, h):
    """The speech bubble of the last page, its tail at the bottom left."""
    s = Svg(w, h)
    s.poly([(w * 0.18, h * 0.72), (w * 0.08, h - 4), (w * 0.34, h * 0.74)], CREAM, INK, 5)
    s.rect(8, 8, w - 16, h * 0.76, CREAM, INK, 6, rx=50)
    s.rect(24, 20, w - 48, h * 0.14, "#ffffff", rx=20, op=0.7)
    return s


# --- page 1: an evening at home, then the sirens -------------------------------------------------

def page1():
    # Frame 1: the radio on the table; the hands reach for its knob.
    s = panel(600, 560, WARM[::-1])
    s.rect(8, 380, 584, 172, "#5b3b22", INK, 3)
    s.rect(60, 60, 200, 150, "#2e3d52", INK, 6, rx=6)        # the window with the town outside
    s.line(160, 60, 160, 210, INK, 5)
    s.circle(220, 100, 18, CREAM, op=0.8)
    s.rect(300, 250, 250, 150, "#8a5e36", INK, 5, rx=18)     # the radio
    s.rect(318, 268, 130, 114, "#3a2414", INK, 3, rx=10)
    for i in range(5):
        s.line(326, 282 + i * 20, 440, 282 + i * 20, "#6a4528", 4)
    s.circle(498, 300, 22, AMBER, INK, 4)
    s.circle(498, 356, 16, "#c07850", INK, 4)
    s.rect(470, 220, 8, 34, INK)
    close(s)
    sprite("p1_f1", s, 40, 40)
    sprite("p1_f1_hands", hand(260, 120), 240, 380)
    # Frame 2: the town outside the window; a truck with a loudspeaker drives in.
    s = panel(380, 560, NIGHT)
    stars(s, random.Random(3), 30, 380, 240)
    skyline(s, random.Random(4), 420, 380, "#2a3a4c")
    ground(s, 418, 380, 560, "#3a4450", "#2a323c")
    close(s)
    sprite("p1_f2", s, 660, 40)
    t = Svg(240, 150)
    t.rect(10, 40, 150, 76, UNIFORM, INK, 4, rx=8)
    t.rect(150, 60, 80, 56, "#6a7a4a", INK, 4, rx=8)
    t.rect(168, 68, 44, 22, "#9ac0d0", INK, 3, rx=4)
    t.poly([(40, 40), (20, 10), (70, 10), (60, 40)], STEEL[1], INK, 3)
    t.circle(50, 124, 20, INK)
    t.circle(190, 124, 20, INK)
    t.circle(50, 124, 8, STEEL[2])
    t.circle(190, 124, 8, STEEL[2])
    sprite("p1_f2_truck", t, 790, 400)
    # Frame 3: the siren tower; two lamps blink.
    s = panel(420, 400, NIGHT)
    s.rect(180, 110, 60, 290, STEEL[0], INK, 4)
    s.rect(120, 90, 180, 40, STEEL[1], INK, 4, rx=8)
    s.poly([(150, 90), (270, 90), (250, 40), (170, 40)], STEEL[2], INK, 4)
    for i in range(3):
        s.line(190, 150 + i * 70, 230, 190 + i * 70, INK, 3)
    caption_plate(s, 24, 310, 372, 66)
    close(s)
    sprite("p1_f3", s, 40, 620)
    sprite("p1_f3_lamp_left", light_glow(150, 150, RED), 75, 635)
    sprite("p1_f3_lamp_right", light_glow(150, 150, RED), 265, 635)
    # Frame 4: the street; people run.
    s = panel(560, 400, DUSK)
    skyline(s, random.Random(5), 260, 560, "#3a3040", lit=False, height=(80, 170))
    ground(s, 258, 560, 400, "#4a4048", "#3a3238")
    close(s)
    sprite("p1_f4", s, 480, 620)
    c = Svg(380, 220)
    for i, (dx, tone) in enumerate(((60, "#5a6a8a"), (170, JACKET), (280, "#6a5a7a"))):
        person(c, dx, 214 - (i % 2) * 6, 0.7, tone, arms_up=(i == 1))
    sprite("p1_f4_crowd", c, 590, 780)
    # Frame 5: the night lit by searchlights; the survivor stares up.
    s = panel(1000, 840, NIGHT)
    stars(s, random.Random(6), 70, 1000, 500)
    close(s)
    sprite("p1_f5", s, 40, 1040)
    s = Svg(970, 420)
    skyline(s, random.Random(8), 410, 970, "#1e2a38", height=(120, 300))
    sprite("p1_f5_city", s, 55, 1446)
    sprite("p1_f5_beam_left", beam(240, 760), 230, 1060, (0.5, 1.0))
    sprite("p1_f5_beam_right", beam(240, 760, "#cfe6ff"), 610, 1060, (0.5, 1.0))
    sprite("p1_f5_bunkard", survivor(240, 330, scared=True), 420, 1500, (0.5, 1.0))
    s = Svg(600, 100)
    caption_plate(s, 4, 4, 590, 88)
    sprite("p1_f5_caption", s, 80, 1084)


# --- page 2: somewhere far away, a launch ------------------------------------------------------

def page2():
    # Frame 1: the base on the hill, its antenna light blinking.
    s = panel(500, 600, DUSK)
    ground(s, 430, 500, 600, "#5a5040", "#4a4034")
    s.rect(90, 330, 320, 110, STEEL[0], INK, 4, rx=6)
    s.rect(110, 350, 60, 40, "#9ac0d0", INK, 3)
    s.rect(330, 350, 60, 40, "#9ac0d0", INK, 3)
    s.rect(230, 150, 16, 190, STEEL[1], INK, 3)
    s.line(238, 180, 200, 340, INK, 3)
    s.line(238, 180, 276, 340, INK, 3)
    s.circle(238, 146, 12, "#5a1a14", INK, 3)
    close(s)
    sprite("p2_f1", s, 40, 40)
    sprite("p2_f1_light", light_glow(110, 110, RED), 223, 131)
    # Frame 2: the control room, its big screen flashing.
    s = panel(500, 600, ["#1c2430", "#2a3440", "#3a4450"])
    s.rect(50, 60, 400, 230, "#0e1620", INK, 6, rx=10)
    for i in range(6):
        s.line(70, 90 + i * 34, 430, 90 + i * 34, "#2e4a3a", 2)
    s.rect(30, 420, 440, 150, STEEL[0], INK, 5, rx=10)
    for i in range(8):
        s.circle(70 + i * 52, 470, 12, [AMBER, "#5be0d0", RED][i % 3], INK, 2)
    person(s, 250, 560, 0.55, UNIFORM)
    close(s)
    sprite("p2_f2", s, 540, 40)
    g = Svg(400, 230)
    g.rect(0, 0, 400, 230, g.linear([(0, "#7cf0a0", 0.8), (1, "#2a8a5a", 0.4)]), rx=10)
    g.poly([(200, 30), (240, 110), (160, 110)], RED, INK, 4)
    g.rect(194, 60, 12, 30, CREAM)
    sprite("p2_f2_screen", g, 590, 100)
    # Frame 3: the silo's doors slide apart.
    s = panel(1000, 440, ["#4a4a40", "#5a5040", "#3a3428"])
    s.rect(300, 60, 400, 340, "#141414", INK, 6)
    s.rect(330, 90, 340, 290, "#1e1e1e")
    s.ellipse(500, 240, 60, 150, "#2a2a2a", INK, 3)
    close(s)
    sprite("p2_f3", s, 40, 660)
    d = Svg(220, 360)
    d.rect(4, 4, 212, 352, s.linear([(0, "#8a8a70"), (1, "#5a5a48")]), INK, 5)
    for i in range(6):
        d.poly([(10, 20 + i * 60), (40, 20 + i * 60), (10, 50 + i * 60)], AMBER, None)
    sprite("p2_f3_door", d, 120, 700)
    # Frame 4: the rocket climbs into the sky.
    s = panel(1000, 760, DUSK)
    stars(s, random.Random(9), 40, 1000, 300)
    ground(s, 640, 1000, 760, "#4a4034", "#3a3028")
    s.rect(420, 600, 160, 60, STEEL[0], INK, 4)
    close(s)
    sprite("p2_f4", s, 40, 1120)
    sprite("p2_f4_rocket", rocket(110, 320), 485, 1160)
    s = Svg(640, 100)
    caption_plate(s, 4, 4, 630, 88)
    sprite("p2_f4_caption", s, 80, 1760)


# --- page 3: the command room ------------------------------------------------------------------

def room_panel(w, h, seed, alarm=False):
    s = panel(w, h, ["#1c2430", "#28323e", "#36404c"])
    rnd = random.Random(seed)
    s.rect(30, 40, w - 60, 150, "#0e1620", INK, 5, rx=8)
    for i in range(4):
        s.line(46, 70 + i * 30, w - 46, 70 + i * 30, "#2e4a3a", 2)
    for i in range(int((w - 60) / 60)):
        s.circle(60 + i * 60, 380, 10, rnd.choice([AMBER, "#5be0d0"]), INK, 2)
    s.rect(20, 350, w - 40, 60, STEEL[0], INK, 4, rx=8)
    if alarm:
        s.rect(w / 2 - 70, 44, 140, 40, "#3a1410", INK, 3, rx=6)
    return s


def officer(w=200, h=240, tone=UNIFORM, cap=True):
    s = Svg(w, h)
    x, k = w / 2, h / 300
    s.rect(x - 60 * k, h - 100 * k, 120 * k, 100 * k, tone, INK, 4, rx=24 * k)
    s.circle(x, h - 150 * k, 52 * k, SKIN, INK, 4)
    s.circle(x + 22 * k, h - 158 * k, 6 * k, INK)
    s.path("M %g %g L %g %g" % (x + 6 * k, h - 126 * k, x + 34 * k, h - 130 * k), None, INK, 4)
    if cap:
        s.rect(x - 56 * k, h - 212 * k, 112 * k, 36 * k, tone, INK, 4, rx=10 * k)
        s.rect(x - 10 * k, h - 186 * k, 86 * k, 14 * k, INK, rx=6 * k)
        s.circle(x, h - 196 * k, 8 * k, AMBER)
    return s


def page3():
    cols, rows = (40, 560), (40, 500, 960, 1420)
    w, h = 480, 440
    frames = []
    for r in rows:
        for c in cols:
            frames.append((c, r))
    # 1: the general turns; the room's lamp blinks.
    s = room_panel(w, h, 1)
    close(s)
    sprite("p3_f1", s, *frames[0])
    sprite("p3_f1_light", light_glow(160, 120, RED), frames[0][0] + 160, frames[0][1] + 20)
    sprite("p3_f1_guy", officer(220, 270), frames[0][0] + 130, frames[0][1] + 150, (0.5, 1.0))
    # 2: the radar screen pulses.
    s = panel(w, h, ["#0e1620", "#14202c", "#1c2a38"])
    s.circle(240, 220, 170, "#0a2a1a", INK, 6)
    for r in (50, 100, 150):
        s.circle(240, 220, r, None, "#3aa06a", 3)
    s.line(240, 220, 360, 110, "#7cf0a0", 5)
    close(s)
    sprite("p3_f2", s, *frames[1])
    sprite("p3_f2_light", light_glow(120, 120, "#7cf0a0"), frames[1][0] + 300, frames[1][1] + 80)
    # 3: an agent in a dark suit walks in with the case.
    s = room_panel(w, h, 3)
    s.rect(40, 200, 110, 200, "#3a2a1a", INK, 4)
    close(s)
    sprite("p3_f3", s, *frames[2])
    a = Svg(200, 260)
    person(a, 100, 256, 0.85, SUIT, "#1a1a1a")
    a.rect(130, 150, 60, 44, "#2a2a2a", INK, 3, rx=6)
    sprite("p3_f3_agent", a, frames[2][0] + 240, frames[2][1] + 170)
    # 4: a hand opens the case.
    s = panel(w, h, ["#2a2a2a", "#3a3a3a", "#2a2a2a"])
    s.rect(60, 160, 360, 220, "#1e1e1e", INK, 6, rx=10)
    s.rect(90, 190, 300, 160, "#7a1a14", INK, 4, rx=8)
    s.rect(200, 240, 80, 60, AMBER, INK, 3, rx=6)
    close(s)
    sprite("p3_f4", s, *frames[3])
    sprite("p3_f4_hand", hand(260, 110, sleeve=SUIT), frames[3][0] + 120, frames[3][1] + 50)
    # 5: the general turns back to the crew; the warning lamp blinks.
    s = room_panel(w, h, 5, alarm=True)
    close(s)
    sprite("p3_f5", s, *frames[4])
    sprite("p3_f5_light", light_glow(200, 120, RED), frames[4][0] + 140, frames[4][1] + 10)
    sprite("p3_f5_guy", officer(220, 270), frames[4][0] + 130, frames[4][1] + 150, (0.5, 1.0))
    # 6: the launch board lights up.
    s = panel(w, h, ["#1c1c24", "#24242c", "#1c1c24"])
    for i in range(3):
        for j in range(4):
            s.rect(50 + j * 100, 70 + i * 110, 80, 80, "#2a2a34", INK, 4, rx=10)
    close(s)
    sprite("p3_f6", s, *frames[5])
    sprite("p3_f6_light", light_glow(420, 380, AMBER), frames[5][0] + 30, frames[5][1] + 30)
    # 7: a second agent brings the key.
    s = room_panel(w, h, 7)
    close(s)
    sprite("p3_f7", s, *frames[6])
    a = Svg(200, 260)
    person(a, 100, 256, 0.85, SUIT, "#6a4424")
    a.rect(150, 120, 30, 12, AMBER, INK, 2)
    sprite("p3_f7_agent", a, frames[6][0] + 240, frames[6][1] + 170)
    # 8: a finger on the red button.
    s = panel(w, h, ["#2a1e1a", "#3a2a22", "#2a1e1a"])
    s.rect(90, 220, 300, 160, STEEL[0], INK, 5, rx=14)
    s.ellipse(240, 250, 90, 40, "#5a1010", INK, 4)
    s.ellipse(240, 236, 80, 34, RED, INK, 4)
    s.ellipse(220, 226, 30, 10, "#ffffff", op=0.4)
    close(s)
    sprite("p3_f8", s, *frames[7])
    h8 = Svg(120, 180)
    h8.rect(30, 0, 60, 90, UNIFORM, INK, 4, rx=14)
    h8.ellipse(60, 110, 36, 36, SKIN, INK, 4)
    h8.rect(50, 118, 22, 58, SKIN, INK, 3, rx=10)
    sprite("p3_f8_hand", h8, frames[7][0] + 180, frames[7][1] + 90)


# --- page 4: the blasts ------------------------------------------------------------------------

def page4():
    for i, (y, sky, seed) in enumerate(((40, DUSK, 11), (660, ["#3a2a2a", "#7a4a30", "#c07850"], 12),
                                        (1280, ["#2a1a1a", "#6a2a1a", "#e8574a"], 13))):
        s = panel(1000, 600, sky)
        skyline(s, random.Random(seed), 560, 1000, "#2a2028", lit=(i == 0), height=(90, 230))
        ground(s, 556, 1000, 600, "#3a3030", "#2a2222")
        close(s)
        sprite("p4_f%d" % (i + 1), s, 40, y)
        size = (360, 420, 480)[i]
        cx = (300, 700, 540)[i]
        sprite("p4_f%d_explosion" % (i + 1), explosion(size, seed, dark=(i == 2)), 40 + cx - size / 2,
               y + 570 - size, (0.5, 0.75))
    r = rocket(80, 230)
    sprite("p4_f3_rocket", r, 500, 1420)


# --- page 5: the run to the shelter ------------------------------------------------------------

def hatch_scene(w, h):
    s = panel(w, h, ["#3a3a44", "#6a5a5a", "#a07a5a"])
    ground(s, h - 140, w, h, "#5a4a3a", "#4a3a2c")
    s.ellipse(w * 0.7, h - 130, 110, 26, "#1a1410", INK, 5)
    return s


def page5():
    # 1: he runs across the yard to the hatch.
    s = hatch_scene(1000, 520)
    s.rect(60, 160, 220, 230, "#6a5040", INK, 4)
    s.poly([(40, 170), (170, 80), (300, 170)], "#8a3a2a", INK, 4)
    close(s)
    sprite("p5_f1", s, 40, 40)
    sprite("p5_f1_bunkard", survivor(200, 280), 560, 138)
    # 2: inside, a bare bulb flickers on.
    s = panel(480, 500, WARM)
    s.rect(30, 300, 420, 170, "#4f341f", INK, 4)
    for i in range(4):
        s.rect(40 + i * 100, 320, 80, 40, "#8a7a68", INK, 3)
    s.line(240, 12, 240, 110, INK, 4)
    s.circle(240, 130, 24, "#5a4a30", INK, 4)
    close(s)
    sprite("p5_f2", s, 40, 580)
    sprite("p5_f2_light", light_glow(340, 300, AMBER), 110, 560)
    # 3: he climbs down the ladder, wondering.
    s = panel(480, 500, WARM)
    s.rect(160, 10, 18, 480, "#8a7a68", INK, 3)
    s.rect(300, 10, 18, 480, "#8a7a68", INK, 3)
    for i in range(8):
        s.rect(170, 30 + i * 60, 140, 12, "#8a7a68", INK, 3)
    close(s)
    sprite("p5_f3", s, 560, 580)
    sprite("p5_f3_question", question(110), 870, 610)
    sprite("p5_f3_bunkard", survivor(180, 250), 650, 800)
    # 4: the hatch lid slides shut; its lock light turns on.
    s = panel(1000, 340, ["#2a2420", "#3a302a", "#2a2420"])
    s.rect(200, 120, 600, 120, "#141010", INK, 5, rx=20)
    close(s)
    sprite("p5_f4", s, 40, 1100)
    lid = Svg(600, 140)
    lid.rect(4, 4, 592, 132, lid.linear([(0, STEEL[2]), (1, STEEL[0])]), INK, 6, rx=24)
    lid.circle(300, 70, 46, None, INK, 8)
    lid.line(254, 70, 346, 70, INK, 8)
    lid.line(300, 24, 300, 116, INK, 8)
    sprite("p5_f4_lid", lid, 240, 1200)
    sprite("p5_f4_light", light_glow(120, 120, "#7cf0a0"), 880, 1130)
    # 5: outside, more rockets; smoke rolls; a big question hangs over him.
    s = panel(1000, 420, ["#1c1c24", "#3a2a2a", "#7a4a30"])
    ground(s, 330, 1000, 420, "#3a3030", "#2a2222")
    close(s)
    sprite("p5_f5", s, 40, 1460)
    sprite("p5_f5_rocket", rocket(70, 200), 860, 1480)
    sprite("p5_f5_smoke", smoke(360, 220, 21), 120, 1620)
    sprite("p5_f5_question", question(140), 560, 1520)


# --- page 6: the rockets leave the planet ---------------------------------------------------------

def page6():
    s = panel(1000, 720, WARM)
    s.rect(200, 120, 600, 480, "#5a4a40", INK, 5, rx=14)
    s.circle(500, 360, 150, STEEL[1], INK, 8)
    s.circle(500, 360, 110, None, INK, 6)
    for a in range(0, 360, 45):
        s.line(500, 360, 500 + 150 * math.cos(math.radians(a)), 360 + 150 * math.sin(math.radians(a)), INK, 6)
    s.circle(500, 360, 26, STEEL[2], INK, 5)
    close(s)
    sprite("p6_f1", s, 40, 40)
    sprite("p6_f1_hand", hand(360, 130, pointing=False, sleeve=COAT, left=True), 560, 330)
    s = panel(1000, 1100, ["#06080e", "#0e1420", "#16212e"])
    stars(s, random.Random(31), 120, 1000, 1100)
    close(s)
    sprite("p6_f2", s, 40, 780)
    sprite("p6_f2_planet", planet(640), 220, 1180, (0.5, 0.5))
    sprite("p6_f2_rocket", rocket(90, 260), 720, 820)
    sprite("p6_f2_rocket_light", light_glow(200, 200, AMBER), 665, 990)


# --- page 7: years later -----------------------------------------------------------------------

def ruins(s, rnd, base, w, tone, windows=True, height=(120, 320)):
    x = 30
    while x < w - 40:
        bw, bh = rnd.uniform(70, 120), rnd.uniform(*height)
        top = base - bh
        s.poly([(x, base), (x, top + 20), (x + bw * 0.35, top), (x + bw * 0.55, top + 34), (x + bw * 0.8, top + 8),
                (x + bw, top + 40), (x + bw, base)], tone, INK, 4)
        if windows:
            for wy in range(int(top + 50), int(base - 30), 46):
                for wx in (x + bw * 0.2, x + bw * 0.6):
                    if rnd.random() < 0.75:
                        s.rect(wx, wy, bw * 0.18, 24, "#2a2a30", rx=2)
        x += bw + rnd.uniform(4, 24)


def page7():
    s = panel(1000, 860, ["#5a6a78", "#8a98a0", "#b0a890"])
    rnd = random.Random(41)
    ruins(s, rnd, 640, 1000, "#5a5a60")
    ground(s, 630, 1000, 860, "#8a7a5a", "#6a5a44")
    for i in range(6):
        x = 80 + i * 160 + rnd.uniform(-20, 20)
        s.poly([(x, 720), (x + 40, 676), (x + 64, 690), (x + 90, 724)], "#5a4a3a", INK, 3)
    s.line(860, 640, 860, 520, "#3a2a1e", 8)  # a dead tree
    s.line(860, 560, 820, 520, "#3a2a1e", 5)
    s.line(860, 580, 900, 540, "#3a2a1e", 5)
    caption_plate(s, 40, 40, 560, 90)
    close(s)
    sprite("p7_f1", s, 40, 40)
    s = panel(1000, 940, ["#3a3a44", "#6a5a5a", "#a07a5a"])
    ruins(s, random.Random(43), 800, 1000, "#4a4450", windows=False, height=(80, 200))
    ground(s, 800, 1000, 940, "#5a4a3a", "#4a3a2c")
    s.ellipse(700, 810, 110, 26, "#1a1410", INK, 5)
    s.rect(590, 790, 60, 24, STEEL[1], INK, 3, rx=6)  # the lid thrown open
    close(s)
    sprite("p7_f2", s, 40, 920)
    sprite("p7_f2_bunkard", survivor(240, 330), 640, 1420)
    sprite("p7_f2_cloud", cloud(640, 340), 80, 980, (0.15, 1.0))


def main():
    for f in os.listdir(OUT) if os.path.isdir(OUT) else []:
        if f.endswith(".svg") or (f.endswith(".json") and f != "layout.json"):
            os.remove(os.path.join(OUT, f))
    for page in (page1, page2, page3, page4, page5, page6, page7):
        page()
    with open(os.path.join(OUT, "layout.json"), "w") as f:
        f.write("{\n" + ",\n".join('  "%s": %s' % (k, json.dumps(v)) for k, v in sorted(LAYOUT.items())) + "\n}\n")


if __name__ == "__main__":
    main()
