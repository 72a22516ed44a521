"""The sixteen room kinds: each room's interior seen from the front (852 x 420 pixels, 14.2 x 7
units: the concrete shell, its wall and floor, lamps and the furniture that tells the kind apart)
and its square shop icon, drawn from the same furniture.
"""
import math
import os
import random

from svg import INK, Svg, save

W, H = 852, 420
FLOOR = 378  # the floor line inside the shell
PPU = 60


# --- the shell -----------------------------------------------------------------------------------

def shell(s, wall, wall2, floor, pattern, seed):
    rnd = random.Random(seed)
    s.rect(0, 0, W, H, "#4a4038")
    s.rect(18, 24, W - 36, FLOOR - 24, s.linear([(0, wall), (1, wall2)]))
    if pattern == "bricks":
        for row, y in enumerate(range(30, FLOOR, 26)):
            s.line(18, y, W - 18, y, "#000000", 2, op=0.16)
            off = 0 if row % 2 else 30
            for x in range(18 + off, W - 18, 60):
                s.line(x, y, x, y + 26, "#000000", 2, op=0.14)
    elif pattern == "panels":
        for x in range(18, W - 18, 102):
            s.rect(x + 4, 34, 94, FLOOR - 70, "none", "#000000", 3, rx=4, op=0.16)
            s.circle(x + 12, 42, 3, "#000000", op=0.2)
            s.circle(x + 90, 42, 3, "#000000", op=0.2)
    elif pattern == "tiles":
        for y in range(30, FLOOR, 34):
            s.line(18, y, W - 18, y, "#ffffff", 2, op=0.18)
        for x in range(18, W - 18, 34):
            s.line(x, 24, x, FLOOR, "#ffffff", 2, op=0.18)
    elif pattern == "planks":
        for x in range(18, W - 18, 48):
            s.line(x, 24, x, FLOOR, "#000000", 3, op=0.18)
            s.circle(x + 24, 60 + rnd.uniform(0, 200), 3, "#000000", op=0.15)
    elif pattern == "stripes":
        for y in range(60, FLOOR, 90):
            s.rect(18, y, W - 36, 12, "#000000", op=0.1)
    # A dado rail and skirting give the wall depth.
    s.rect(18, FLOOR - 110, W - 36, 110, "#000000", op=0.1)
    s.rect(18, FLOOR - 114, W - 36, 6, "#ffffff", op=0.08)
    s.rect(18, FLOOR - 10, W - 36, 10, "#000000", op=0.25)
    # Floor and the concrete slab under it.
    s.rect(18, FLOOR, W - 36, 22, floor, INK, 2)
    for x in range(18, W - 18, 56):
        s.line(x, FLOOR, x, FLOOR + 22, "#000000", 2, op=0.25)
    s.rect(0, FLOOR + 22, W, H - FLOOR - 22, s.linear([(0, "#6a625a"), (1, "#4a4440")]))
    s.rect(0, 0, W, 24, s.linear([(0, "#4a4440"), (1, "#6a625a")]))
    # Pipes along the ceiling.
    s.rect(18, 26, W - 36, 10, "#7a6a5a", INK, 2, rx=4)
    for x in range(80, W - 40, 170):
        s.rect(x, 22, 14, 18, "#5a4a3a", INK, 2, rx=3)
    # The doorway to the elevator on the left.
    s.rect(0, 150, 24, FLOOR - 150, "#1a1410", INK, 3)
    # The concrete frame and its edges.
    s.rect(1.5, 1.5, W - 3, H - 3, "none", "#2a241e", 3)
    s.rect(16, 22, W - 32, FLOOR - 20, "none", "#2a241e", 4)


def lamp(s, x, color="#ffe2a0", width=90):
    s.rect(x - 3, 36, 6, 20, INK)
    s.poly([(x - width / 2, 70), (x - width / 4, 54), (x + width / 4, 54), (x + width / 2, 70)], "#4a4a4a", INK, 3)
    s.ellipse(x, 72, width / 2 - 6, 6, color)
    s.poly([(x - width / 2 + 8, 74), (x + width / 2 - 8, 74), (x + width * 1.4, FLOOR), (x - width * 1.4, FLOOR)],
           s.linear([(0, color, 0.3), (1, color, 0)]))
    s.ellipse(x, 160, 240, 180, s.radial([(0, color, 0.45), (1, color, 0)]))


def vignette(s):
    s.rect(18, 24, W - 36, FLOOR - 24, s.radial([(0.6, "#000000", 0), (1, "#000000", 0.3)], 0.5, 0.45, 0.75))


def shelf(s, x, y, w, color="#7a5634"):
    s.rect(x, y, w, 10, color, INK, 3, rx=2)
    s.rect(x + 8, y + 10, 8, 14, "#4a3422", INK, 2)
    s.rect(x + w - 16, y + 10, 8, 14, "#4a3422", INK, 2)


def crate(s, x, y, w, h, color="#a07040"):
    s.box(x, y, w, h, color, "#7a5230", "#e0b070", rx=3)
    s.line(x + 4, y + 4, x + w - 4, y + h - 4, "#5a3a20", 3)
    s.line(x + 4, y + h - 4, x + w - 4, y + 4, "#5a3a20", 3)


def barrel(s, x, y, w, h, color="#8a3a2a"):
    s.rect(x, y, w, h, color, INK, 3, rx=w * 0.22)
    s.rect(x + w * 0.15, y + 4, w * 0.18, h - 8, "#ffffff", op=0.18, rx=4)
    for f in (0.22, 0.78):
        s.rect(x, y + h * f - 4, w, 8, "#3a2a22", op=0.8)


def bottle(s, x, y, color, h=40):
    s.rect(x - 9, y - h * 0.65, 18, h * 0.65, color, INK, 2, rx=4)
    s.rect(x - 4, y - h, 8, h * 0.38, color, INK, 2, rx=2)
    s.rect(x - 5, y - h * 0.55, 4, h * 0.4, "#ffffff", op=0.35)


def plant(s, x, y, scale=1.0, leaf="#5aa23a"):
    s.poly([(x - 22 * scale, y - 34 * scale), (x + 22 * scale, y - 34 * scale), (x + 16 * scale, y), (x - 16 * scale, y)],
           "#b0603a", INK, 3)
    for a in (-60, -25, 5, 35, 65):
        r = math.radians(a - 90)
        tx, ty = x + math.cos(r) * 58 * scale, y - 34 * scale + math.sin(r) * 58 * scale
        s.path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (x, y - 34 * scale, x + (tx - x) * 0.2 - 14 * scale,
                                                          (ty + y) / 2 - 20 * scale, tx, ty, x + (tx - x) * 0.8 + 14 * scale,
                                                          (ty + y) / 2, x, y - 34 * scale), leaf, INK, 2)


def screen(s, x, y, w, h, glow="#6ad0a0"):
    s.rect(x, y, w, h, "#2a2e34", INK, 3, rx=4)
    s.rect(x + 6, y + 6, w - 12, h - 12, glow, op=0.85)
    for i in range(3):
        s.line(x + 12, y + 16 + i * (h - 28) / 3, x + w - 14 - i * 10, y + 16 + i * (h - 28) / 3, "#1a2a22", 3, op=0.6)


def poster(s, x, y, w, h, color):
    s.rect(x, y, w, h, "#e8dcc0", INK, 3)
    s.rect(x + 8, y + 8, w - 16, h * 0.55, color)
    s.rect(x + 8, y + h * 0.7, w - 16, 6, INK, op=0.6)
    s.rect(x + 8, y + h * 0.8, (w - 16) * 0.6, 6, INK, op=0.6)


# --- the rooms' furniture ----------------------------------------------------------------------------

def garden(s):
    for i, x in enumerate((80, 330, 580)):
        s.rect(x, FLOOR - 70, 210, 70, "#6a4a2a", INK, 3)
        s.rect(x + 6, FLOOR - 74, 198, 14, "#3a2614", INK, 2)
        for k in range(4):
            px = x + 28 + k * 50
            leaf = ["#5aa23a", "#7ac048", "#4a8a2a"][(i + k) % 3]
            for a in (-40, 0, 40):
                r = math.radians(a - 90)
                s.path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (px, FLOOR - 72, px - 16, FLOOR - 110, px + math.cos(r) * 44,
                                                                  FLOOR - 74 + math.sin(r) * 60, px + 16, FLOOR - 100, px,
                                                                  FLOOR - 72), leaf, INK, 2)
            if (i + k) % 2 == 0:
                s.circle(px + 8, FLOOR - 110, 9, "#e0483a" if i != 1 else "#f0a030", INK, 2)
        s.rect(x + 10, 78, 190, 12, "#8a4ad8", INK, 2, rx=5)
        s.poly([(x + 14, 90), (x + 196, 90), (x + 230, FLOOR - 80), (x - 20, FLOOR - 80)],
               s.linear([(0, "#d070ff", 0.35), (1, "#d070ff", 0)]))
    s.rect(760, FLOOR - 40, 50, 40, "#4a7ab0", INK, 3, rx=8)
    s.line(806, FLOOR - 30, 826, FLOOR - 50, "#4a7ab0", 6)


def kitchen(s):
    s.rect(40, FLOOR - 110, 330, 110, "#8a6a4a", INK, 3)
    s.rect(40, FLOOR - 118, 330, 12, "#d8d0c0", INK, 3)
    for x in (60, 170, 280):
        s.rect(x, FLOOR - 92, 80, 80, "#7a5a3a", INK, 2)
        s.circle(x + 70, FLOOR - 52, 4, "#d8c890")
    s.box(420, FLOOR - 150, 170, 150, "#9aa0a8", "#7a8088", "#e8eef4")
    s.rect(436, FLOOR - 104, 138, 80, "#2a2a30", INK, 3)
    s.rect(444, FLOOR - 96, 122, 20, "#f08a30", op=0.4)
    for x in (450, 500, 550):
        s.circle(x, FLOOR - 138, 8, "#3a3a40", INK, 2)
    s.rect(440, FLOOR - 196, 76, 46, "#5a5a62", INK, 3, rx=6)
    s.rect(432, FLOOR - 200, 92, 10, "#7a7a82", INK, 3, rx=4)
    for k in range(3):
        s.path("M %g %g q -12 -20 0 -40 q 12 -20 0 -40" % (460 + k * 18, FLOOR - 206), None, "#ffffff", 5, op=0.35)
    shelf(s, 620, FLOOR - 230, 190)
    shelf(s, 620, FLOOR - 150, 190)
    for i, x in enumerate(range(640, 800, 34)):
        s.rect(x, FLOOR - 262, 26, 32, ["#d8a040", "#c84a3a", "#6aa04a"][i % 3], INK, 2, rx=4)
        s.rect(x + 2, FLOOR - 268, 22, 8, "#8a6a4a", INK, 2)
    for x in (640, 700, 760):
        s.ellipse(x + 14, FLOOR - 160, 22, 10, "#9a9aa0", INK, 2)
    for x in (100, 160, 220):
        s.line(x, 70, x, 110, INK, 2)
        s.circle(x, 126, 18, "#5a5a60", INK, 3)
        s.line(x, 144, x, 170, "#5a5a60", 5)


def gym(s):
    s.rect(60, FLOOR - 30, 200, 30, "#3a3a40", INK, 3, rx=6)
    s.rect(70, FLOOR - 120, 14, 90, "#9aa0a8", INK, 2)
    s.rect(236, FLOOR - 120, 14, 90, "#9aa0a8", INK, 2)
    s.rect(40, FLOOR - 132, 240, 10, "#c8ccd0", INK, 3, rx=4)
    for x in (48, 252):
        s.rect(x - 6, FLOOR - 158, 24, 62, "#2a2a2e", INK, 3, rx=4)
    s.line(460, 40, 460, 110, INK, 4)
    s.rect(420, 110, 80, 170, "#b83a2a", INK, 4, rx=34)
    s.rect(428, 130, 16, 120, "#ffffff", op=0.2, rx=8)
    s.rect(420, 150, 80, 12, "#6a2018")
    s.rect(560, FLOOR - 40, 230, 28, "#2a2a30", INK, 3, rx=10)
    s.poly([(740, FLOOR - 40), (780, FLOOR - 170), (800, FLOOR - 166), (770, FLOOR - 40)], "#4a4a52", INK, 3)
    s.rect(740, FLOOR - 190, 70, 24, "#3a3a42", INK, 3, rx=6)
    s.rect(750, FLOOR - 184, 30, 10, "#6ad0ff", op=0.8)
    for x in (300, 350):
        s.rect(x, FLOOR - 26, 40, 10, "#9aa0a8", INK, 2)
        s.rect(x - 6, FLOOR - 36, 12, 30, "#2a2a2e", INK, 2, rx=3)
        s.rect(x + 34, FLOOR - 36, 12, 30, "#2a2a2e", INK, 2, rx=3)
    s.rect(580, 80, 150, 160, "#b8d0dc", INK, 4)
    s.poly([(590, 90), (640, 90), (600, 180)], "#ffffff", op=0.4)


def gunsmith(s):
    s.rect(40, FLOOR - 110, 360, 22, "#7a5634", INK, 3)
    for x in (60, 360):
        s.rect(x, FLOOR - 88, 20, 88, "#5a3a24", INK, 3)
    s.rect(200, FLOOR - 150, 60, 40, "#5a5a62", INK, 3)
    s.rect(186, FLOOR - 162, 88, 14, "#7a7a82", INK, 3)
    s.path("M 90 %d l 90 0 l 14 -10 l 60 0 l 0 10 l 40 0 l 0 12 l -160 0 l -20 20 l -24 0 z" % (FLOOR - 112), "#3a3a40",
           INK, 3)
    s.rect(440, 60, 360, 250, "#6a4a2e", INK, 4)
    for y in (70, 140, 210):
        s.rect(450, y + 50, 340, 10, "#4a3220", INK, 2)
    for i, y in enumerate((82, 152, 222)):
        x = 470 + (i % 2) * 30
        s.path("M %g %g l 220 0 l 20 -8 l 40 0 l 0 14 l -70 0 l -10 18 l -22 0 l 4 -18 l -182 0 z" % (x, y), "#2e2e34",
               INK, 3)
        s.rect(x + 60, y + 2, 60, 10, "#7a4a2a", INK, 2)
    crate(s, 470, FLOOR - 70, 110, 70, "#6a7a4a")
    s.rect(600, FLOOR - 50, 90, 50, "#4a5a3a", INK, 3)
    s.rect(612, FLOOR - 42, 66, 12, "#d8a838")
    s.circle(760, 130, 44, "#e8dcc0", INK, 3)
    s.circle(760, 130, 28, "#c84a3a")
    s.circle(760, 130, 12, "#e8dcc0")


def bedroom(s):
    s.rect(80, FLOOR - 150, 24, 150, "#6a4a2e", INK, 3)
    s.rect(80, FLOOR - 150, 24, 150, "#6a4a2e", INK, 3)
    s.rect(380, FLOOR - 100, 20, 100, "#6a4a2e", INK, 3)
    s.rect(96, FLOOR - 92, 294, 56, "#e8e0d0", INK, 3, rx=8)
    s.rect(96, FLOOR - 92, 190, 60, "#4a6ab0", INK, 3, rx=8)
    s.rect(104, FLOOR - 86, 170, 10, "#7a9ad8", rx=4)
    s.ellipse(340, FLOOR - 92, 42, 18, "#f4f0e6", INK, 3)
    s.rect(90, FLOOR - 40, 306, 16, "#5a3a22", INK, 3)
    s.rect(430, FLOOR - 90, 80, 90, "#8a6a4a", INK, 3)
    s.rect(440, FLOOR - 72, 60, 22, "#6a4a2e", INK, 2)
    s.circle(470, FLOOR - 62, 3, "#d8c890")
    s.rect(458, FLOOR - 120, 24, 30, "#c8a050", INK, 2)
    s.poly([(446, FLOOR - 120), (494, FLOOR - 120), (484, FLOOR - 150), (456, FLOOR - 150)], "#f0d890", INK, 2)
    s.circle(470, FLOOR - 132, 70, s.radial([(0, "#ffe8a0", 0.45), (1, "#ffe8a0", 0)]))
    s.box(600, FLOOR - 250, 190, 250, "#7a5634", "#5a3e24", "#b08050")
    s.line(695, FLOOR - 246, 695, FLOOR - 4, INK, 3)
    s.circle(684, FLOOR - 130, 5, "#d8c890", INK, 2)
    s.circle(706, FLOOR - 130, 5, "#d8c890", INK, 2)
    s.ellipse(250, FLOOR + 2, 150, 10, "#8a3a3a", op=0.8)
    poster(s, 200, 110, 100, 120, "#4a8ab0")
    s.circle(250, 150, 20, "#f0d060")


def pharmacy(s):
    for x in (40, 210):
        s.box(x, FLOOR - 250, 150, 250, "#e8eef0", "#c8d0d4", "#ffffff")
        s.rect(x + 10, FLOOR - 240, 130, 120, "#a8d0dc", INK, 2)
        for row in range(2):
            for k in range(4):
                bottle(s, x + 28 + k * 30, FLOOR - 192 + row * 60, ["#c84a3a", "#4a8ac8", "#6aa04a", "#d8a040"][(k + row) % 4],
                       34)
        s.rect(x + 10, FLOOR - 110, 130, 100, "#d8e0e4", INK, 2)
        s.circle(x + 75, FLOOR - 60, 5, "#8a9aa0")
    s.rect(420, FLOOR - 90, 230, 20, "#e8eef0", INK, 3)
    for x in (430, 628):
        s.rect(x, FLOOR - 70, 12, 70, "#9aa0a8", INK, 2)
    s.rect(430, FLOOR - 110, 210, 20, "#f4f4f0", INK, 3, rx=8)
    s.rect(700, FLOOR - 210, 8, 210, "#9aa0a8", INK, 2)
    s.rect(680, FLOOR - 10, 50, 10, "#9aa0a8", INK, 2)
    s.rect(678, FLOOR - 220, 52, 8, "#9aa0a8", INK, 2)
    s.rect(690, FLOOR - 212, 30, 50, "#d8f0f8", INK, 2, rx=8)
    s.rect(430, 80, 130, 130, "#ffffff", INK, 4, rx=10)
    s.rect(478, 96, 34, 98, "#d83a3a")
    s.rect(446, 128, 98, 34, "#d83a3a")
    s.rect(760, FLOOR - 56, 60, 56, "#c84a3a", INK, 3, rx=6)
    s.rect(784, FLOOR - 48, 12, 40, "#ffffff")
    s.rect(770, FLOOR - 34, 40, 12, "#ffffff")


def fridge(s):
    for x in (40, 230):
        s.box(x, FLOOR - 280, 180, 280, "#d8e4ec", "#b0c4d0", "#ffffff")
        s.rect(x + 150, FLOOR - 200, 12, 80, "#7a8a94", INK, 2, rx=4)
        s.rect(x + 10, FLOOR - 270, 130, 40, "#ffffff", op=0.5)
        for k in range(5):
            s.poly([(x + 20 + k * 26, FLOOR - 280), (x + 30 + k * 26, FLOOR - 280), (x + 25 + k * 26, FLOOR - 262)],
                   "#ffffff", op=0.9)
    shelf(s, 460, FLOOR - 230, 340, "#8a9aa8")
    shelf(s, 460, FLOOR - 130, 340, "#8a9aa8")
    for i, x in enumerate(range(476, 790, 62)):
        crate(s, x, FLOOR - 196, 52, 36, ["#6a8aa8", "#a07040"][i % 2])
    for x in (480, 560, 640, 720):
        s.line(x, 40, x, 90, "#9aa0a8", 3)
        s.path("M %d 90 q -14 30 0 70 q 14 30 0 50 q -20 -10 -22 -60 z" % x, "#c05a4a", INK, 3)
    for x in (500, 640):
        s.rect(x, FLOOR - 76, 100, 76, "#5a7a94", INK, 3)
        s.rect(x + 6, FLOOR - 70, 88, 20, "#ffffff", op=0.3)
    s.rect(18, 24, W - 36, FLOOR - 24, "#9ad8ff", op=0.12)


def storage(s):
    for x in (40, 300):
        for y in (FLOOR - 300, FLOOR - 200, FLOOR - 100):
            shelf(s, x, y + 80, 230, "#8a8a90")
        s.rect(x + 2, FLOOR - 300, 10, 300, "#6a6a70", INK, 2)
        s.rect(x + 218, FLOOR - 300, 10, 300, "#6a6a70", INK, 2)
        for row, y in enumerate((FLOOR - 280, FLOOR - 180, FLOOR - 80)):
            k = 0
            for bx in range(x + 18, x + 200, 64):
                tone = ["#c09060", "#a07848", "#8a6a4a", "#b08858"][(row + k) % 4]
                s.box(bx, y + 18, 56, 42, tone, "#7a5a3a", "#e0c090", rx=2)
                s.rect(bx + 22, y + 18, 12, 42, "#d8c8a0", op=0.6)
                k += 1
    crate(s, 580, FLOOR - 110, 110, 110)
    crate(s, 700, FLOOR - 80, 100, 80, "#8a6a3a")
    crate(s, 610, FLOOR - 190, 80, 80, "#b08050")
    barrel(s, 760, FLOOR - 170, 56, 90, "#4a6a8a")


def distillery(s):
    s.ellipse(200, FLOOR - 110, 110, 100, s.radial([(0, "#f0a060"), (1, "#a0501e")], 0.35, 0.3), INK, 4)
    s.rect(120, FLOOR - 30, 160, 30, "#6a4a2e", INK, 3)
    s.poly([(170, FLOOR - 200), (230, FLOOR - 200), (220, FLOOR - 250), (180, FLOOR - 250)], "#c86a2e", INK, 3)
    s.path("M 220 %d C 330 %d 340 %d 380 %d" % (FLOOR - 240, FLOOR - 300, FLOOR - 200, FLOOR - 160), None, "#c86a2e", 10)
    s.path("M 220 %d C 330 %d 340 %d 380 %d" % (FLOOR - 240, FLOOR - 300, FLOOR - 200, FLOOR - 160), None, "#f0a060", 4)
    s.rect(360, FLOOR - 170, 80, 120, "#9a5a2a", INK, 3, rx=10)
    for y in range(FLOOR - 160, FLOOR - 60, 18):
        s.ellipse(400, y, 40, 6, "none", "#e08a40", 3)
    s.rect(394, FLOOR - 50, 12, 30, "#6a4a2e", INK, 2)
    bottle(s, 400, FLOOR, "#d8a848", 36)
    for x, y in ((500, FLOOR - 90), (600, FLOOR - 90), (550, FLOOR - 180)):
        s.ellipse(x + 45, y + 45, 45, 45, "#8a5a30", INK, 3)
        s.ellipse(x + 45, y + 45, 30, 30, "#6a4220", INK, 2)
        s.rect(x + 40, y + 40, 10, 10, "#3a2414")
    shelf(s, 690, FLOOR - 200, 130)
    for i, x in enumerate(range(704, 810, 24)):
        bottle(s, x, FLOOR - 200, ["#d8a848", "#8ac04a", "#c84a3a"][i % 3], 40)
    s.circle(200, FLOOR - 110, 60, s.radial([(0, "#ffb060", 0.3), (1, "#ffb060", 0)]))


def repair(s):
    s.rect(40, 70, 300, 180, "#9a7a52", INK, 4)
    for yy in range(86, 240, 22):
        for xx in range(56, 330, 22):
            s.circle(xx, yy, 2, "#5a4a34")
    s.path("M 80 90 l 14 0 l 0 100 l 10 10 l -34 0 l 10 -10 z", "#9aa0a8", INK, 2)
    s.path("M 140 90 l 30 0 l 0 20 l -8 0 l 0 90 l -14 0 l 0 -90 l -8 0 z", "#c8ccd0", INK, 2)
    s.rect(200, 100, 16, 100, "#c84a3a", INK, 2, rx=4)
    s.rect(196, 90, 24, 20, "#9aa0a8", INK, 2)
    s.circle(280, 140, 36, "none", "#9aa0a8", 10)
    s.rect(40, FLOOR - 110, 320, 22, "#6a5a4a", INK, 3)
    for x in (56, 330):
        s.rect(x, FLOOR - 88, 18, 88, "#4a3a2e", INK, 3)
    s.rect(120, FLOOR - 160, 100, 50, "#2a2a30", INK, 3, rx=4)
    s.rect(130, FLOOR - 172, 18, 14, "#c84a3a", INK, 2)
    s.rect(190, FLOOR - 172, 18, 14, "#2a2a30", INK, 2)
    s.rect(130, FLOOR - 150, 80, 10, "#d8a838")
    s.poly([(430, FLOOR - 70), (560, FLOOR - 70), (590, FLOOR - 110), (400, FLOOR - 110)], "#3a3a40", INK, 4)
    s.rect(470, FLOOR - 70, 50, 70, "#3a3a40", INK, 4)
    s.rect(440, FLOOR - 20, 110, 20, "#2a2a30", INK, 3)
    for k in range(8):
        a = math.radians(-150 + k * 14)
        s.line(610, FLOOR - 150, 610 + math.cos(a) * 50, FLOOR - 150 + math.sin(a) * 50, "#ffd060", 3)
    s.rect(600, FLOOR - 150, 60, 16, "#6a6a70", INK, 3, rx=4)
    s.rect(650, FLOOR - 110, 60, 110, "#c84a3a", INK, 3, rx=20)
    s.rect(668, FLOOR - 124, 24, 16, "#6a6a70", INK, 2)
    s.rect(740, FLOOR - 60, 80, 60, "#c84a3a", INK, 3, rx=4)
    s.rect(740, FLOOR - 70, 80, 14, "#9a3a2a", INK, 3, rx=4)
    s.rect(772, FLOOR - 82, 16, 12, "none", INK, 4)


def radio(s):
    s.rect(40, FLOOR - 100, 440, 20, "#7a5634", INK, 3)
    for x in (56, 450):
        s.rect(x, FLOOR - 80, 18, 80, "#5a3a24", INK, 3)
    s.rect(70, FLOOR - 200, 200, 100, "#4a4e44", INK, 4, rx=6)
    for i, x in enumerate((100, 150, 200)):
        s.circle(x, FLOOR - 170, 16, "#2a2a2e", INK, 3)
        s.line(x, FLOOR - 170, x + 8, FLOOR - 182 + i * 4, "#d8a838", 3)
    s.rect(86, FLOOR - 138, 168, 20, "#d8c870", INK, 2)
    s.line(150, FLOOR - 136, 150, FLOOR - 120, "#c84a3a", 3)
    s.rect(290, FLOOR - 180, 150, 80, "#2a2e34", INK, 3, rx=4)
    s.rect(300, FLOOR - 172, 130, 62, "#4ad070", op=0.8)
    s.polyline([(304, FLOOR - 140), (330, FLOOR - 160), (350, FLOOR - 125), (380, FLOOR - 155), (426, FLOOR - 140)],
               "#d8ffe0", 3)
    s.path("M 300 %d q 0 -40 36 -40 q 36 0 36 40" % (FLOOR - 100), None, INK, 6)
    s.rect(290, FLOOR - 112, 18, 22, "#3a3a40", INK, 2, rx=4)
    s.rect(364, FLOOR - 112, 18, 22, "#3a3a40", INK, 2, rx=4)
    s.rect(520, 60, 250, 170, "#d8c8a0", INK, 4)
    s.path("M 540 120 q 40 -30 80 0 t 80 10 t 50 -20", None, "#6a8a5a", 4)
    s.path("M 540 180 q 60 20 110 -10 t 100 0", None, "#4a7aa8", 4)
    for x, y in ((600, 110), (690, 160), (560, 190)):
        s.circle(x, y, 7, "#c84a3a", INK, 2)
    s.line(520, 60, 770, 230, "#8a7a5a", 1, op=0.4)
    s.rect(560, FLOOR - 130, 70, 130, "#3a3a40", INK, 3, rx=6)
    s.circle(595, FLOOR - 90, 24, "#1a1a1e", INK, 3)
    s.circle(595, FLOOR - 34, 18, "#1a1a1e", INK, 3)
    s.line(700, FLOOR, 760, 40, "#6a6a70", 6)
    s.line(760, 40, 800, FLOOR, "#6a6a70", 6)
    for y in range(80, FLOOR, 60):
        s.line(700 + (y - 40) * 0.0, y, 790, y + 30, "#6a6a70", 3)
    s.circle(760, 46, 10, "#ff5040", INK, 2)


def power(s):
    s.rect(60, FLOOR - 170, 380, 170, "#5a6a4a", INK, 4, rx=8)
    s.rect(60, FLOOR - 170, 380, 30, "#6a7a5a", INK, 3, rx=8)
    for x in range(90, 420, 36):
        s.rect(x, FLOOR - 130, 20, 90, "#3a4632", INK, 2, rx=4)
    s.circle(380, FLOOR - 210, 50, "#4a5a3a", INK, 4)
    s.circle(380, FLOOR - 210, 30, "#2a3222", INK, 3)
    for a in range(0, 360, 60):
        r = math.radians(a)
        s.line(380, FLOOR - 210, 380 + math.cos(r) * 28, FLOOR - 210 + math.sin(r) * 28, "#9aa88a", 4)
    s.rect(120, FLOOR - 250, 40, 80, "#6a6a70", INK, 3)
    s.rect(112, FLOOR - 262, 56, 16, "#4a4a50", INK, 3)
    for k in range(3):
        s.circle(140 + k * 10, FLOOR - 290 - k * 26, 14 + k * 6, "#8a8a8a", op=0.35)
    for x in (490, 560):
        s.rect(x, FLOOR - 140, 56, 140, "#b83a2a", INK, 3, rx=24)
        s.rect(x + 10, FLOOR - 120, 10, 100, "#ffffff", op=0.2, rx=4)
        s.rect(x + 18, FLOOR - 154, 20, 16, "#5a5a60", INK, 2)
    s.rect(650, 70, 160, 220, "#7a8088", INK, 4, rx=4)
    s.rect(664, 86, 132, 90, "#3a3e44", INK, 2)
    for i in range(4):
        s.circle(684 + i * 30, 106, 8, ["#4ad070", "#4ad070", "#f0c040", "#e84a3a"][i], INK, 2)
    s.poly([(730, 190), (706, 240), (728, 240), (716, 280), (756, 222), (734, 222), (748, 190)], "#f0c040", INK, 3)
    s.path("M 440 %d C 520 %d 600 %d 650 200" % (FLOOR - 90, FLOOR - 40, 200), None, INK, 8)
    s.path("M 440 %d C 520 %d 600 %d 650 200" % (FLOOR - 90, FLOOR - 40, 200), None, "#3a3a3a", 4)
    for x in range(30, W - 40, 50):
        s.poly([(x, FLOOR - 8), (x + 25, FLOOR - 8), (x + 10, FLOOR), (x - 15, FLOOR)], "#f0c040", op=0.9)


def tailor(s):
    s.rect(40, FLOOR - 100, 300, 20, "#8a6a4a", INK, 3)
    for x in (56, 312):
        s.rect(x, FLOOR - 80, 18, 80, "#6a4a2e", INK, 3)
    s.path("M 120 %d l 0 -70 q 0 -14 14 -14 l 110 0 q 14 0 14 14 l 0 30 l -30 0 l 0 -20 l -80 0 l 0 60 z" % (FLOOR - 100),
           "#2a2a30", INK, 3)
    s.rect(230, FLOOR - 116, 10, 16, "#9aa0a8", INK, 2)
    s.circle(150, FLOOR - 160, 12, "#d8a838", INK, 2)
    s.rect(130, FLOOR - 130, 100, 6, "#d8a838")
    s.rect(452, FLOOR - 40, 8, 40, "#4a3a2e", INK, 2)
    s.ellipse(456, FLOOR, 40, 6, "#4a3a2e")
    s.path("M 420 %d q -6 -60 14 -110 l 44 0 q 20 50 14 110 z" % (FLOOR - 40), "#c8a882", INK, 3)
    s.circle(456, FLOOR - 170, 20, "#c8a882", INK, 3)
    s.path("M 424 %d q 32 20 64 0 l -6 60 q -26 10 -52 0 z" % (FLOOR - 140), "#c84a6a", INK, 2)
    s.line(540, 70, 800, 70, "#9aa0a8", 6)
    for i, x in enumerate(range(560, 790, 52)):
        s.line(x + 20, 70, x + 20, 86, INK, 2)
        s.path("M %d 86 l 40 0 l 10 110 l -60 0 z" % x, ["#4a6ab0", "#6aa04a", "#d8a040", "#8a4a8a", "#c84a3a"][i % 5], INK, 3)
    for i, y in enumerate((FLOOR - 40, FLOOR - 80, FLOOR - 120)):
        s.rect(560, y, 220, 38, ["#d84a4a", "#4a8ab0", "#e8c050"][i], INK, 3, rx=18)
        s.ellipse(780, y + 19, 14, 19, "#ffffff", INK, 2, op=0.8)


def workshop(s):
    s.rect(40, 70, 330, 190, "#9a7a52", INK, 4)
    for yy in range(88, 250, 24):
        for xx in range(58, 360, 24):
            s.circle(xx, yy, 2, "#5a4a34")
    s.path("M 70 100 l 60 0 l 0 20 l -22 0 l 0 90 l -16 0 l 0 -90 l -22 0 z", "#6a6a70", INK, 2)
    s.rect(92, 186, 16, 40, "#7a4a2a", INK, 2)
    s.path("M 170 100 l 100 0 l -20 40 l -80 0 z", "#c8ccd0", INK, 2)
    for k in range(6):
        s.poly([(178 + k * 14, 140), (185 + k * 14, 150), (192 + k * 14, 140)], "#c8ccd0", INK, 1)
    s.rect(250, 150, 14, 60, "#c84a3a", INK, 2, rx=3)
    s.rect(300, 110, 12, 90, "#d8a838", INK, 2)
    s.rect(40, FLOOR - 110, 420, 24, "#a07a4a", INK, 3)
    for x in (60, 420):
        s.rect(x, FLOOR - 86, 20, 86, "#6a4a2e", INK, 3)
    s.rect(130, FLOOR - 150, 70, 40, "#5a5a62", INK, 3)
    s.rect(116, FLOOR - 160, 98, 12, "#7a7a82", INK, 2)
    s.rect(260, FLOOR - 128, 170, 18, "#d8b07a", INK, 2)
    s.poly([(300, FLOOR - 128), (330, FLOOR - 170), (380, FLOOR - 170), (350, FLOOR - 128)], "#9aa0a8", INK, 2)
    for i, y in enumerate(range(FLOOR - 30, FLOOR - 140, -28)):
        s.rect(520 + i * 6, y, 200, 24, ["#c89a60", "#b08050", "#d8b07a", "#a07040"][i % 4], INK, 3)
    s.box(740, FLOOR - 60, 80, 60, "#c84a3a", "#9a3a2a", "#f08a6a")
    s.rect(768, FLOOR - 72, 24, 14, "none", INK, 4)


def armory(s):
    for x in (40, 170, 300):
        s.box(x, FLOOR - 270, 120, 270, "#5a6a5a", "#4a5a4a", "#8a9a8a")
        for y in (FLOOR - 250, FLOOR - 230):
            s.rect(x + 20, y, 80, 6, "#2a322a", rx=3)
        s.rect(x + 96, FLOOR - 150, 10, 40, "#c8ccd0", INK, 2, rx=3)
        s.circle(x + 30, FLOOR - 80, 10, "#d8a838", INK, 2)
    s.rect(460, 70, 340, 200, "#4a4a4e", INK, 4)
    for i, y in enumerate((96, 150, 204)):
        s.path("M %d %d l 240 0 l 16 -10 l 36 0 l 0 16 l -60 0 l -14 18 l -24 0 l 6 -18 l -200 0 z" % (480, y), "#1e1e22",
               INK, 3)
        s.rect(560, y + 2, 70, 10, "#6a4a2a", INK, 2)
    for x in (470, 600, 720):
        crate(s, x, FLOOR - 80, 110, 80, "#5a6a3a")
        s.rect(x + 30, FLOOR - 50, 50, 20, "#d8d0a0", op=0.8)


def lounge(s):
    s.rect(60, FLOOR - 110, 300, 80, "#8a3a4a", INK, 4, rx=20)
    s.rect(60, FLOOR - 70, 300, 50, "#a04a5a", INK, 3, rx=14)
    for x in (60, 330):
        s.rect(x, FLOOR - 100, 30, 90, "#7a2a3a", INK, 3, rx=12)
    for x in (80, 180, 280):
        s.rect(x + 4, FLOOR - 66, 88, 12, "#c06a7a", rx=6, op=0.7)
    s.rect(76, FLOOR - 22, 14, 22, INK)
    s.rect(332, FLOOR - 22, 14, 22, INK)
    s.rect(420, FLOOR - 80, 180, 80, "#6a4a2e", INK, 3)
    s.rect(440, FLOOR - 220, 140, 100, "#1e2228", INK, 5, rx=6)
    s.rect(450, FLOOR - 210, 120, 80, s.linear([(0, "#4ab0e0"), (1, "#2a6a9a")]))
    s.poly([(455, FLOOR - 140), (500, FLOOR - 180), (530, FLOOR - 150), (565, FLOOR - 175), (565, FLOOR - 135), (455, FLOOR - 135)],
           "#6ac070", op=0.8)
    s.rect(500, FLOOR - 120, 20, 40, "#2a2a30", INK, 2)
    s.box(640, FLOOR - 280, 170, 280, "#7a5634", "#5a3e24", "#a07a50")
    for row, y in enumerate((FLOOR - 270, FLOOR - 200, FLOOR - 130, FLOOR - 60)):
        s.rect(646, y + 56, 158, 8, "#4a3020")
        for k in range(9):
            s.rect(652 + k * 16, y + 8 + (k * 7 % 12), 13, 48 - (k * 7 % 12),
                   ["#c84a3a", "#4a7ab0", "#d8a040", "#6aa04a", "#8a4a8a"][(k + row) % 5], INK, 1)
    s.ellipse(260, FLOOR + 2, 200, 10, "#5a7a4a", op=0.8)
    poster(s, 180, 90, 110, 130, "#d8a040")
    s.circle(235, 140, 22, "#c84a3a")


ROOMS = {
    # template name: (draw, wall top, wall bottom, floor, wall pattern, lamp colour, icon crop, icon colour, data id)
    "garden": (garden, "#5a7a4a", "#3e5a34", "#5a4a30", "tiles", "#e8b0ff", (60, 60, 270, 318), "#4a8a3a", "garden"),
    "kitchen": (kitchen, "#c8b89a", "#9a8a6a", "#8a6a4a", "tiles", "#ffe2a0", (400, 130, 220, 248), "#c8a060", "kitchen"),
    "gym": (gym, "#6a7a8a", "#4a5a6a", "#3a3a40", "panels", "#e8f0ff", (380, 40, 160, 248), "#5a7aa0", "gym"),
    "gunsmith": (gunsmith, "#7a6a58", "#5a4a3a", "#4a3e34", "bricks", "#ffe2a0", (440, 60, 360, 200), "#7a6a4a", "gunsmith"),
    "bedroom": (bedroom, "#8a7aa0", "#6a5a80", "#7a5634", "stripes", "#ffe8b8", (70, 190, 340, 190), "#7a6aa0", "bedroom"),
    "pharmacy": (pharmacy, "#dce8e4", "#b4c8c4", "#9aa8a8", "tiles", "#f0fcff", (420, 70, 150, 150), "#d86060", "pharmacy"),
    "fridge": (fridge, "#a8c4d4", "#7a9ab0", "#6a8090", "tiles", "#d8f4ff", (30, 90, 200, 290), "#6aa0c8", "cold_room"),
    "storage": (storage, "#8a7a64", "#6a5a46", "#5a4a3a", "bricks", "#ffe2a0", (560, 170, 260, 210), "#a07a4a", "storage_room"),
    "distillery": (distillery, "#7a5a44", "#5a3e2e", "#4a3426", "bricks", "#ffd090", (80, 110, 380, 270), "#c07a3a",
                   "distillery"),
    "repair_workshop": (repair, "#6a6a62", "#4a4a44", "#3e3a36", "panels", "#fff0c8", (390, 200, 290, 180), "#c8683a",
                        "repair_shop"),
    "radio_station": (radio, "#5a6a5e", "#3e4e44", "#4a3e34", "panels", "#d0ffe0", (60, 160, 400, 160), "#5a8a6a",
                      "radio_station"),
    "power_generator": (power, "#5a5a50", "#3a3a34", "#3a3a34", "panels", "#fff4b0", (630, 60, 200, 240), "#d8a838",
                        "power_generator"),
    "clothing_workshop": (tailor, "#a08a78", "#7a6454", "#6a5040", "stripes", "#ffe8c8", (400, 180, 120, 200), "#b06080",
                          "tailor"),
    "workshop": (workshop, "#7a6a54", "#5a4a3a", "#5a4432", "planks", "#ffe2a0", (30, 60, 350, 220), "#9a7a4a", "workshop"),
    "weapon_storage": (armory, "#5a6050", "#3e443a", "#3a3a34", "panels", "#e8ffe0", (460, 60, 340, 230), "#6a7a5a",
                       "armory"),
    "lounge": (lounge, "#8a6a5a", "#6a4a3e", "#6a4a34", "stripes", "#ffd8b0", (40, 120, 340, 260), "#a05a6a", "lounge"),
}


def interior(name):
    draw, wall, wall2, floor, pattern, light = ROOMS[name][:6]
    s = Svg(W, H)
    shell(s, wall, wall2, floor, pattern, sum(map(ord, name)))
    for x in (470, 720):
        lamp(s, x, light)
    draw(s)
    vignette(s)
    return s


def icon(name):
    draw, wall, wall2, floor, pattern, light, crop, color = ROOMS[name][:8]
    size = 256
    s = Svg(size, size)
    s.rect(6, 10, size - 12, size - 12, "#1a0f08", rx=40, op=0.6)
    s.rect(4, 4, size - 8, size - 12, color, INK, 6, rx=38)
    s.rect(14, 14, size - 28, size - 34, s.linear([(0, wall), (1, wall2)]), rx=30)
    s.rect(20, 18, size - 40, 30, "#ffffff", rx=15, op=0.18)
    x, y, w, h = crop
    scale = min((size - 60) / w, (size - 70) / h)
    tx = size / 2 - (x + w / 2) * scale
    ty = (size - 8) / 2 - (y + h / 2) * scale
    s.group("translate(%g %g) scale(%g)" % (tx, ty, scale))
    s.only = crop
    draw(s)
    s.only = None
    s.end()
    # The badge's rim over whatever reaches past the picture.
    rim = ("M 4 42 Q 4 4 42 4 L %d 4 Q %d 4 %d 42 L %d %d Q %d %d %d %d L 42 %d Q 4 %d 4 %d Z "
           "M 14 44 Q 14 14 44 14 L %d 14 Q %d 14 %d 44 L %d %d Q %d %d %d %d L 44 %d Q 14 %d 14 %d Z"
           % (size - 42, size - 4, size - 4, size - 4, size - 50, size - 4, size - 8, size - 42, size - 8, size - 8,
              size - 8, size - 50, size - 44, size - 14, size - 14, size - 14, size - 64, size - 14, size - 20,
              size - 44, size - 20, size - 20, size - 20, size - 64))
    s.body.append('<path d="%s" fill="%s" fill-rule="evenodd" stroke="%s" stroke-width="5"/>' % (rim, color, INK))
    s.rect(24, 20, size - 48, 22, "#ffffff", rx=11, op=0.16)
    return s


def main(root):
    for name, entry in ROOMS.items():
        save(interior(name), os.path.join(root, "rooms", "interior", name),
             {"pivot": [0.5, 0.5], "pixelsPerUnit": PPU, "width": W, "height": H})
        save(icon(name), os.path.join(root, "rooms", entry[8]), {"width": 256, "height": 256})
