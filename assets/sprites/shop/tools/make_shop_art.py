#!/usr/bin/env python3
"""Writes the shop's pictures under assets/sprites/shop: the gems packs and money offers, the
tiles' frames, the section plates and group icons, the daily offer, the package windows' art and
rows, and the radio station's lines and icons.

Run it from anywhere: python3 assets/sprites/shop/tools/make_shop_art.py
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "shelter", "tools"))
from svg import INK, Svg, save  # noqa: E402

OUT = os.path.join(HERE, "..")

TEAL = ("#7ff0e0", "#2cc6b5", "#138a7d", "#0a4a43")
GOLD = ("#ffe9a0", "#f7c948", "#d39b22", "#7a5410")
GREEN = ("#c8f0a0", "#7fbf52", "#4e8a30", "#2b4d1a")
LEATHER = ("#c98c55", "#9b6336", "#6e4122", "#3b2312")


# --- pieces ------------------------------------------------------------------------------------
def gem(s, cx, cy, r, tones=TEAL):
    """A cut gem seen from the front: crown facets over a pointed pavilion."""
    light, mid, dark, edge = tones
    top = cy - r * 0.55
    girdle = cy - r * 0.1
    s.poly([(cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r, girdle), (cx, cy + r), (cx - r, girdle)], mid, INK, max(2, r * 0.09))
    s.poly([(cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r * 0.3, girdle), (cx - r * 0.3, girdle)], light)
    s.poly([(cx - r, girdle), (cx - r * 0.3, girdle), (cx, cy + r)], mid)
    s.poly([(cx + r, girdle), (cx + r * 0.3, girdle), (cx, cy + r)], dark)
    s.poly([(cx - r * 0.3, girdle), (cx + r * 0.3, girdle), (cx, cy + r)], tones[1])
    s.poly([(cx - r * 0.4, top + r * 0.06), (cx - r * 0.1, top + r * 0.06), (cx - r * 0.28, girdle - r * 0.08)], "#ffffff", op=0.7)


def coin(s, cx, cy, r, tilt=1.0):
    light, mid, dark, edge = GOLD
    s.ellipse(cx, cy + r * 0.12 * tilt, r, r * tilt, dark, INK, max(2, r * 0.1))
    s.ellipse(cx, cy, r, r * tilt, mid, INK, max(2, r * 0.1))
    s.ellipse(cx, cy, r * 0.72, r * 0.72 * tilt, light, dark, max(1.5, r * 0.06))
    s.rect(cx - r * 0.12, cy - r * 0.38 * tilt, r * 0.24, r * 0.76 * tilt, mid, dark, max(1, r * 0.05), rx=r * 0.06)


def banknote_stack(s, x, y, w, h, n):
    for i in range(n):
        yy = y - i * h * 0.32
        s.rect(x, yy, w, h, GREEN[2] if i % 2 else GREEN[1], INK, 3, rx=5)
        s.rect(x + w * 0.1, yy + h * 0.18, w * 0.8, h * 0.64, "none", GREEN[3], 2, rx=4)
        s.circle(x + w / 2, yy + h / 2, h * 0.22, GREEN[0], GREEN[3], 2)
    top = y - (n - 1) * h * 0.32
    s.rect(x + w * 0.42, top - 2, w * 0.16, h + 4, GOLD[1], INK, 2.5, rx=3)


def sparkle(s, cx, cy, r, color="#ffffff"):
    s.poly([(cx, cy - r), (cx + r * 0.25, cy - r * 0.25), (cx + r, cy), (cx + r * 0.25, cy + r * 0.25), (cx, cy + r),
            (cx - r * 0.25, cy + r * 0.25), (cx - r, cy), (cx - r * 0.25, cy - r * 0.25)], color, op=0.9)


def shadow(s, cx, cy, rx, ry):
    s.ellipse(cx, cy, rx, ry, "#000000", op=0.28)


def icon(name, draw, size=128, display=None):
    s = Svg(size, size)
    draw(s)
    d = display or size
    save(s, os.path.join(OUT, name), {"width": d, "height": d})


def panel(name, w, h, border, draw):
    s = Svg(w, h)
    draw(s)
    save(s, os.path.join(OUT, name), {"border": border})


# --- gems packs --------------------------------------------------------------------------------
def gems_handful(s):
    shadow(s, 128, 214, 80, 14)
    gem(s, 92, 150, 42)
    gem(s, 160, 158, 36)
    gem(s, 128, 112, 50)
    sparkle(s, 182, 78, 14)


def gems_sack(s):
    shadow(s, 128, 222, 88, 14)
    s.path("M70 210 Q44 150 82 112 L174 112 Q212 150 186 210 Z", LEATHER[1], INK, 5)
    s.path("M82 200 Q66 156 92 124 L118 124 Q96 160 104 204 Z", LEATHER[0], op=0.5)
    s.rect(84, 96, 88, 22, LEATHER[2], INK, 4, rx=8)
    gem(s, 104, 84, 28)
    gem(s, 148, 80, 32)
    gem(s, 126, 62, 26)
    sparkle(s, 190, 60, 13)


def gems_pouch(s):
    shadow(s, 128, 222, 84, 14)
    s.path("M66 214 Q40 160 76 120 Q128 96 180 120 Q216 160 190 214 Z", "#5b4a8a", INK, 5)
    s.path("M80 204 Q62 162 88 132 Q104 124 116 124 Q94 160 104 206 Z", "#7d6bb0", op=0.8)
    s.path("M92 112 Q128 126 164 112 L156 94 Q128 104 100 94 Z", "#3f3266", INK, 4)
    gem(s, 112, 82, 30)
    gem(s, 150, 76, 28)
    gem(s, 130, 56, 22)
    sparkle(s, 196, 66, 14)


def chest_body(s, wood, band):
    s.rect(40, 118, 176, 96, wood[1], INK, 5, rx=10)
    s.rect(42, 168, 172, 44, wood[2], rx=8)
    s.rect(40, 118, 176, 14, wood[0], op=0.5, rx=6)
    s.rect(58, 118, 22, 96, band[1], INK, 3)
    s.rect(176, 118, 22, 96, band[1], INK, 3)
    s.rect(112, 136, 32, 38, band[0], INK, 3, rx=6)
    s.circle(128, 152, 6, INK)


def gems_crate(s):
    shadow(s, 128, 220, 96, 14)
    s.rect(40, 110, 176, 104, "#a0703f", INK, 5, rx=6)
    for x in (40, 98, 156):
        s.rect(x, 110, 60, 104, "none", "#6e4a28", 3)
    s.line(44, 114, 212, 210, "#6e4a28", 5)
    gem(s, 88, 94, 30)
    gem(s, 132, 84, 36)
    gem(s, 176, 96, 28)
    sparkle(s, 58, 64, 12)


def gems_chest(s):
    shadow(s, 128, 222, 100, 15)
    # The open lid behind the gems.
    s.path("M40 118 L52 60 Q128 30 204 60 L216 118 Z", LEATHER[2], INK, 5)
    s.path("M56 108 L64 70 Q128 46 192 70 L200 108 Z", "#2a160b")
    gem(s, 92, 108, 30)
    gem(s, 164, 108, 30)
    gem(s, 128, 96, 38)
    chest_body(s, LEATHER, GOLD)
    sparkle(s, 206, 48, 16)
    sparkle(s, 46, 70, 10)


def gems_vault(s):
    shadow(s, 128, 224, 104, 15)
    s.rect(30, 56, 196, 160, "#5d6670", INK, 6, rx=14)
    s.rect(42, 68, 172, 136, "#3b424a", INK, 3, rx=10)
    s.circle(84, 136, 40, "#8a949f", INK, 5)
    s.circle(84, 136, 26, "#5d6670", INK, 3)
    for a in range(0, 360, 60):
        r = math.radians(a)
        s.line(84, 136, 84 + 34 * math.cos(r), 136 + 34 * math.sin(r), INK, 4)
    gem(s, 166, 120, 30)
    gem(s, 150, 170, 24)
    gem(s, 190, 168, 22)
    s.rect(30, 56, 196, 12, "#ffffff", op=0.18, rx=6)
    sparkle(s, 214, 44, 16)


# --- money offers --------------------------------------------------------------------------------
def money_stack(s):
    shadow(s, 128, 220, 84, 14)
    for i in range(5):
        coin(s, 128, 196 - i * 20, 56, 0.42)
    sparkle(s, 190, 100, 12)


def money_roll(s):
    shadow(s, 128, 220, 90, 14)
    banknote_stack(s, 52, 164, 152, 52, 3)
    coin(s, 186, 190, 26, 0.5)


def money_bundle(s):
    shadow(s, 128, 222, 96, 15)
    banknote_stack(s, 40, 176, 176, 56, 5)
    coin(s, 64, 196, 26, 0.5)
    coin(s, 196, 198, 24, 0.5)
    sparkle(s, 204, 70, 13)


def money_briefcase(s):
    shadow(s, 128, 224, 104, 15)
    s.rect(96, 74, 64, 30, "none", INK, 8, rx=10)
    s.rect(34, 96, 188, 120, LEATHER[2], INK, 5, rx=12)
    s.rect(34, 96, 188, 18, LEATHER[1], rx=8)
    banknote_stack(s, 62, 88, 132, 40, 2)
    s.rect(118, 140, 20, 24, GOLD[1], INK, 3, rx=4)
    sparkle(s, 206, 64, 14)


def money_case(s):
    shadow(s, 128, 226, 106, 16)
    s.path("M30 120 L40 62 Q128 36 216 62 L226 120 Z", "#4b4f55", INK, 5)
    banknote_stack(s, 50, 118, 156, 44, 3)
    s.rect(30, 120, 196, 96, "#6a7078", INK, 5, rx=10)
    s.rect(30, 120, 196, 14, "#9aa2ab", op=0.6, rx=6)
    s.rect(112, 150, 32, 28, GOLD[1], INK, 3, rx=5)
    coin(s, 70, 204, 22, 0.5)
    coin(s, 186, 204, 22, 0.5)
    sparkle(s, 210, 44, 16)


# --- frames --------------------------------------------------------------------------------------
def tile(top, bottom, rim, edge):
    def draw(s):
        g = s.linear([(0, top), (1, bottom)])
        s.rect(2, 2, 92, 124, edge, rx=22)
        s.rect(6, 6, 84, 116, g, rx=18)
        s.rect(7.5, 7.5, 81, 113, "none", rim, 3, rx=17)
        s.rect(12, 10, 72, 12, "#ffffff", op=0.12, rx=6)
    return draw


def ribbon(s):
    s.path("M2 8 L126 8 L118 30 L126 52 L2 52 L10 30 Z", "#c2402f", INK, 3)
    s.rect(12, 12, 104, 10, "#ffffff", op=0.2, rx=4)


def section_plate(s):
    g = s.linear([(0, "#6b4427"), (1, "#4a2d19")])
    s.rect(2, 2, 124, 60, INK, rx=30)
    s.rect(5, 5, 118, 54, g, rx=27)
    s.rect(14, 9, 100, 10, "#ffffff", op=0.12, rx=5)


def special_banner(s):
    g = s.linear([(0, "#8a3a2a"), (0.5, "#6b2a1e"), (1, "#4a1c14")])
    s.rect(2, 2, 188, 124, INK, rx=26)
    s.rect(6, 6, 180, 116, g, rx=22)
    s.rect(7.5, 7.5, 177, 113, "none", "#ffbe50", 3, rx=21)
    for i in range(6):
        s.line(40 + i * 24, 6, 16 + i * 24, 122, "#ffffff", 6, op=0.05)


def pack_row(s):
    g = s.linear([(0, "#3a2516"), (1, "#2a190e")])
    s.rect(2, 2, 92, 60, "#7d5636", rx=16)
    s.rect(5, 5, 86, 54, g, rx=13)


def radio_line(accent):
    def draw(s):
        g = s.linear([(0, "#3d2818"), (1, "#2a1a0f")])
        s.rect(2, 2, 124, 92, INK, rx=18)
        s.rect(5, 5, 118, 86, g, rx=15)
        s.rect(5, 5, 8, 86, accent, rx=4)
    return draw


# --- icons ---------------------------------------------------------------------------------------
def burst(s):
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 9)
        s.poly([(128, 128), (128 + 124 * math.cos(a), 128 + 124 * math.sin(a)), (128 + 124 * math.cos(b), 128 + 124 * math.sin(b))],
               "#fff2b0", op=0.55)
    s.circle(128, 128, 52, "#fff7d0", op=0.6)
    sparkle(s, 128, 128, 40)
    sparkle(s, 60, 70, 16)
    sparkle(s, 200, 190, 14)


def icon_cooking(s):
    s.ellipse(64, 104, 46, 8, "#000000", op=0.25)
    s.rect(22, 60, 84, 40, "#8a949f", INK, 4, rx=10)
    s.rect(24, 60, 80, 10, "#c5ccd3", rx=5)
    s.rect(8, 64, 16, 8, "#5d6670", INK, 3, rx=3)
    s.rect(104, 64, 16, 8, "#5d6670", INK, 3, rx=3)
    for x in (46, 64, 82):
        s.path("M%d 48 Q%d 36 %d 26" % (x, x - 8, x), "none", "#e8e0d0", 4)


def icon_drinks(s):
    s.ellipse(64, 114, 30, 6, "#000000", op=0.25)
    s.rect(48, 16, 32, 16, "#3b7fbf", INK, 4, rx=4)
    s.path("M44 34 L84 34 L90 108 Q64 116 38 108 Z", "#8fd0f0", INK, 4)
    s.path("M42 62 L86 62 L90 108 Q64 116 38 108 Z", "#3b9fdf")
    s.rect(50, 42, 8, 52, "#ffffff", op=0.5, rx=4)


def icon_seeds(s):
    s.ellipse(64, 112, 42, 7, "#000000", op=0.25)
    s.path("M30 108 Q64 88 98 108 Z", "#6e4122", INK, 4)
    s.path("M64 100 L64 50", "none", "#4e8a30", 6)
    s.path("M64 70 Q30 64 28 36 Q58 38 64 70 Z", GREEN[1], INK, 4)
    s.path("M64 58 Q96 54 100 24 Q70 26 64 58 Z", GREEN[0], INK, 4)


def icon_resources(s):
    s.ellipse(64, 112, 48, 7, "#000000", op=0.25)
    s.rect(14, 78, 70, 24, "#a0703f", INK, 4, rx=10)
    s.circle(24, 90, 10, "#c98c55", INK, 3)
    s.rect(40, 56, 70, 24, "#b07b46", INK, 4, rx=10)
    s.circle(50, 68, 10, "#d9a36a", INK, 3)
    s.poly([(76, 104), (110, 84), (122, 104)], "#8a949f", INK, 4)


def icon_radio(s):
    s.ellipse(64, 114, 44, 7, "#000000", op=0.25)
    s.line(80, 44, 100, 10, INK, 6)
    s.circle(100, 10, 6, "#e8574a", INK, 3)
    s.rect(14, 44, 100, 66, "#5a6a5e", INK, 5, rx=12)
    s.circle(44, 78, 20, "#2b332d", INK, 4)
    for r in (6, 12):
        s.circle(44, 78, r, "none", "#8aa090", 2)
    s.rect(72, 58, 32, 16, "#d0ffe0", INK, 3, rx=4)
    s.circle(80, 94, 7, GOLD[1], INK, 3)
    s.circle(98, 94, 7, GOLD[1], INK, 3)


def radio_quick(s):
    s.path("M10 10 L118 10 L118 92 L74 92 L52 118 L54 92 L10 92 Z", "#fff7e0", INK, 5)
    coin(s, 46, 50, 22, 0.9)
    s.path("M78 36 L104 36 L96 28 M104 64 L78 64 L86 72", "none", "#4e8a30", 6)


def daily_gems(s):
    shadow(s, 128, 220, 80, 14)
    s.rect(48, 150, 160, 60, "#5b4a8a", INK, 5, rx=14)
    s.path("M100 150 L128 124 L156 150", "none", INK, 5)
    gem(s, 128, 104, 56)
    s.circle(200, 70, 36, "#e8574a", INK, 5)
    s.poly([(190, 54), (190, 86), (216, 70)], "#ffffff")
    sparkle(s, 60, 60, 14)


def daily_gems_used(s):
    shadow(s, 128, 220, 80, 14)
    gem(s, 128, 120, 60, ("#b0b8bf", "#8a949f", "#5d6670", "#3b424a"))
    s.circle(128, 120, 90, "none", "#5d6670", 6, op=0.6)


def pack_beginner(s):
    shadow(s, 150, 232, 110, 16)
    s.rect(60, 110, 180, 116, "#c2402f", INK, 6, rx=12)
    s.rect(50, 86, 200, 36, "#e0584a", INK, 6, rx=10)
    s.rect(136, 86, 28, 140, GOLD[1], INK, 4)
    s.path("M150 86 Q110 40 96 70 Q104 94 150 86 Z", GOLD[1], INK, 5)
    s.path("M150 86 Q190 40 204 70 Q196 94 150 86 Z", GOLD[1], INK, 5)
    s.rect(64, 112, 172, 12, "#ffffff", op=0.2, rx=6)
    sparkle(s, 250, 60, 16)
    sparkle(s, 44, 74, 11)


def pack_recovery(s):
    shadow(s, 150, 232, 110, 16)
    s.rect(64, 96, 172, 130, "#e8e2d6", INK, 6, rx=16)
    s.rect(118, 74, 64, 30, "none", INK, 8, rx=10)
    s.rect(64, 96, 172, 18, "#ffffff", op=0.4, rx=10)
    s.rect(130, 124, 40, 80, "#e8574a", INK, 4, rx=4)
    s.rect(110, 144, 80, 40, "#e8574a", INK, 4, rx=4)
    s.rect(132, 146, 36, 36, "#e8574a")
    sparkle(s, 250, 70, 15)


def badge(s):
    s.circle(32, 34, 29, INK)
    s.circle(32, 32, 27, "#e8574a")
    s.ellipse(32, 20, 16, 7, "#ffffff", op=0.25)
    s.rect(28, 14, 8, 24, "#ffffff", rx=4)
    s.circle(32, 46, 5, "#ffffff")


def main():
    for name, draw in [("gems_handful", gems_handful), ("gems_sack", gems_sack), ("gems_pouch", gems_pouch),
                       ("gems_crate", gems_crate), ("gems_chest", gems_chest), ("gems_vault", gems_vault),
                       ("money_stack", money_stack), ("money_roll", money_roll), ("money_bundle", money_bundle),
                       ("money_briefcase", money_briefcase), ("money_case", money_case)]:
        icon(name, draw, 256, 210)
    icon("burst", burst, 256, 300)
    icon("badge", badge, 64, 76)
    icon("daily_gems", daily_gems, 256, 150)
    icon("daily_gems_used", daily_gems_used, 256, 130)
    icon("pack_beginner", pack_beginner, 300, 300)
    icon("pack_recovery", pack_recovery, 300, 300)
    for name, draw in [("icon_cooking", icon_cooking), ("icon_drinks", icon_drinks), ("icon_seeds", icon_seeds),
                       ("icon_resources", icon_resources), ("icon_radio", icon_radio)]:
        icon(name, draw, 128, 128)
    # Drawn over a room in the shelter, where it must read at a glance.
    icon("radio_quick", radio_quick, 128, 210)

    panel("tile_gems", 96, 128, [30, 30, 30, 30], tile("#28566a", "#153240", "#5be0d0", "#0b1d25"))
    panel("tile_gems_best", 96, 128, [30, 30, 30, 30], tile("#2f7a80", "#184650", "#ffd870", "#0b1d25"))
    panel("tile_money", 96, 128, [30, 30, 30, 30], tile("#6b4427", "#452a17", "#c89a68", "#24140b"))
    panel("tile_money_best", 96, 128, [30, 30, 30, 30], tile("#7a5030", "#4f311c", "#ffd870", "#24140b"))
    panel("tile_item", 96, 128, [30, 30, 30, 30], tile("#5a3a24", "#3c2616", "#a8774c", "#24140b"))
    panel("tile_daily", 96, 128, [30, 30, 30, 30], tile("#4a3a72", "#2c2248", "#b9a6ff", "#140f24"))
    panel("tile_reward_money", 96, 128, [30, 30, 30, 30], tile("#6e5a1e", "#463810", "#ffd870", "#1f1806"))
    panel("tile_reward_gems", 96, 128, [30, 30, 30, 30], tile("#1e6a60", "#0f3f39", "#7ff0e0", "#061a17"))
    panel("tile_reward_item", 96, 128, [30, 30, 30, 30], tile("#5a2e72", "#361a46", "#d8a6ff", "#170b1f"))
    panel("best_ribbon", 128, 60, [30, 0, 30, 0], ribbon)
    panel("section_plate", 128, 64, [32, 20, 32, 20], section_plate)
    panel("special_banner", 192, 128, [40, 40, 40, 40], special_banner)
    panel("pack_row", 96, 64, [20, 20, 20, 20], pack_row)
    panel("radio_line_buy", 128, 96, [24, 24, 24, 24], radio_line("#ffbe50"))
    panel("radio_line_sell", 128, 96, [24, 24, 24, 24], radio_line("#7cbf4c"))


if __name__ == "__main__":
    main()
