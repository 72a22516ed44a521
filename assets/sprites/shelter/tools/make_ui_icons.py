"""Small interface icons of the shelter's panels (64 x 64, drawn like the frame kit's)."""
import os

from svg import INK, Svg, save


def plus():
    s = Svg(64, 64)
    s.rect(24, 6, 16, 52, "#ffffff", INK, 4, rx=6)
    s.rect(6, 24, 52, 16, "#ffffff", INK, 4, rx=6)
    s.rect(26, 26, 12, 12, "#ffffff")
    return s


def ad_play():
    s = Svg(64, 64)
    s.rect(4, 10, 56, 44, "#2a3a4a", INK, 4, rx=10)
    s.poly([(26, 20), (44, 32), (26, 44)], "#ffffff", INK, 3)
    return s


def upgrade_arrow():
    s = Svg(64, 64)
    s.poly([(32, 4), (58, 32), (42, 32), (42, 58), (22, 58), (22, 32), (6, 32)], "#7ce06a", INK, 4)
    s.poly([(32, 10), (50, 30), (32, 30)], "#ffffff", op=0.45)
    return s


def trash():
    s = Svg(64, 64)
    s.rect(10, 12, 44, 10, "#e8eef0", INK, 4, rx=3)
    s.rect(24, 4, 16, 10, "#e8eef0", INK, 4, rx=3)
    s.poly([(14, 22), (50, 22), (46, 60), (18, 60)], "#e8eef0", INK, 4)
    for x in (25, 32, 39):
        s.line(x, 28, x, 54, INK, 3)
    return s


def hammer():
    s = Svg(64, 64)
    s.rect(28, 22, 10, 40, "#c08850", INK, 4, rx=4)
    s.poly([(8, 10), (50, 4), (58, 12), (56, 26), (10, 24)], "#9aa0a8", INK, 4)
    s.rect(12, 10, 36, 6, "#ffffff", op=0.4, rx=3)
    return s


def pickaxe():
    s = Svg(64, 64)
    s.line(16, 58, 44, 14, INK, 12)
    s.line(16, 58, 44, 14, "#c08850", 6)
    s.path("M 6 20 Q 30 -2 60 20 Q 32 12 6 20 Z", "#9aa0a8", INK, 4)
    return s


def clock():
    s = Svg(64, 64)
    s.circle(32, 32, 27, "#f4ecd8", INK, 5)
    s.line(32, 32, 32, 14, INK, 5)
    s.line(32, 32, 45, 38, INK, 5)
    s.circle(32, 32, 4, "#c84a3a")
    return s


def level_star():
    s = Svg(64, 64)
    import math
    pts = []
    for i in range(10):
        r = 30 if i % 2 == 0 else 14
        a = math.radians(-90 + i * 36)
        pts.append((32 + math.cos(a) * r, 34 + math.sin(a) * r))
    s.poly(pts, "#ffc640", INK, 4)
    return s


def bubble():
    """The collect bubble over a room: a round badge with a tail pointing down at the room."""
    s = Svg(64, 72)
    s.poly([(24, 52), (40, 52), (32, 68)], "#f4ecd8", INK, 3)
    s.circle(32, 30, 27, s.linear([(0, "#fffaf0"), (1, "#e2d4b8")]), INK, 4)
    s.poly([(26, 54), (38, 54), (32, 62)], "#e2d4b8")
    s.ellipse(24, 18, 12, 6, "#ffffff", op=0.6)
    return s


def more_badge():
    s = Svg(64, 64)
    s.circle(32, 32, 27, "#4a5058", INK, 4)
    s.circle(32, 32, 21, "#5e6670")
    return s


def main(root):
    for name, draw in [("plus", plus), ("ad_play", ad_play), ("upgrade_arrow", upgrade_arrow), ("trash", trash),
                       ("hammer", hammer), ("pickaxe", pickaxe), ("clock", clock), ("level_star", level_star), ("bubble", bubble),
                       ("more_badge", more_badge)]:
        svg = draw()
        save(svg, os.path.join(root, "shelter", "ui", name), {"width": svg.width * 2, "height": svg.height * 2})
