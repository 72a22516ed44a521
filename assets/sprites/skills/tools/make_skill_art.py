"""Writes the fight skills' pictures (assets/sprites/skills/): the skill buttons' round face, their
cooldown and busy covers and ammunition tag, the used-up cover of a consumables cell, and the
thrown items' effects:
sparks, flames, smoke, spilt fuel, the explosion's flash, the molotov's ground fire and the
flashbang's white flash. Python 3, standard library only:

    python3 assets/sprites/skills/tools/make_skill_art.py
"""
import math
import os

OUT_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
INK = "#24140b"


def write(name, w, h, body):
    with open(f"{OUT_DIR}/{name}.svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n')


def radial(name, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<defs><radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">{s}</radialGradient></defs>'


def linear(name, top, bottom):
    return (f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>')


def star(cx, cy, points, outer, inner, turn=0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points - 90)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def button_face():
    # A raised slate medallion with an amber rim: the skill's icon sits in its middle.
    write("button_face", 200, 200,
          linear("face", "#55606e", "#2c333d") +
          '<circle cx="100" cy="106" r="94" fill="#000000" opacity="0.35"/>'
          f'<circle cx="100" cy="100" r="92" fill="#b8741f" stroke="{INK}" stroke-width="6"/>'
          '<circle cx="100" cy="100" r="78" fill="url(#face)" stroke="#1b140f" stroke-width="4"/>'
          '<ellipse cx="100" cy="52" rx="50" ry="16" fill="#ffffff" opacity="0.13"/>')


def cover(name, colour, opacity):
    write(name, 200, 200, f'<circle cx="100" cy="100" r="78" fill="{colour}" opacity="{opacity}"/>')


def ammo_tag():
    write("ammo_tag", 96, 56,
          '<rect x="2" y="6" width="92" height="48" rx="24" fill="#000000" opacity="0.35"/>'
          f'<rect x="2" y="2" width="92" height="48" rx="24" fill="#3a2417" stroke="{INK}" stroke-width="4"/>'
          '<rect x="12" y="8" width="72" height="12" rx="6" fill="#ffffff" opacity="0.12"/>')


def slot_disabled():
    # A used-up consumables cell: a dark rounded veil with a struck-through ring.
    write("slot_disabled", 150, 150,
          '<rect x="6" y="6" width="138" height="138" rx="22" fill="#0b0d12" opacity="0.62"/>'
          '<circle cx="75" cy="75" r="40" fill="none" stroke="#24140b" stroke-width="16" opacity="0.7"/>'
          '<circle cx="75" cy="75" r="40" fill="none" stroke="#e8574a" stroke-width="9" opacity="0.85"/>'
          '<path d="M47 103 L103 47" stroke="#24140b" stroke-width="16" stroke-linecap="round" opacity="0.7"/>'
          '<path d="M47 103 L103 47" stroke="#e8574a" stroke-width="9" stroke-linecap="round" opacity="0.85"/>')


def spark():
    write("spark", 64, 64,
          radial("g", [(0, "#fff6c8", 1), (0.5, "#ffc040", 0.9), (1, "#ff7a10", 0)]) +
          f'<polygon points="{star(32, 32, 4, 30, 7, 45)}" fill="url(#g)"/><circle cx="32" cy="32" r="9" fill="#fffbe6"/>')


def flame():
    write("flame", 64, 96,
          linear("g", "#fff2a0", "#ff6a10") +
          '<path d="M32 4 Q46 30 54 52 Q62 86 32 92 Q2 86 10 52 Q18 30 32 4 Z" fill="#e8400c" opacity="0.85"/>'
          '<path d="M32 26 Q42 44 46 60 Q50 84 32 86 Q14 84 18 60 Q22 44 32 26 Z" fill="url(#g)"/>')


def smoke():
    write("smoke", 96, 96,
          radial("g", [(0, "#5b5a58", 0.85), (0.6, "#45433f", 0.55), (1, "#3a3835", 0)]) +
          '<circle cx="48" cy="48" r="46" fill="url(#g)"/>')


def fuel():
    write("fuel", 48, 48,
          radial("g", [(0, "#ffb347", 1), (0.55, "#c2561a", 0.9), (1, "#6b2a0a", 0)]) +
          '<circle cx="24" cy="24" r="22" fill="url(#g)"/>')


def blast():
    # The moment of the burst: a hot core, a jagged ring of fire and a dark rim.
    write("blast", 256, 256,
          radial("g", [(0, "#fffbe0", 1), (0.35, "#ffd54a", 1), (0.7, "#ff7a1a", 0.9), (1, "#b8300a", 0)]) +
          f'<polygon points="{star(128, 128, 12, 124, 78)}" fill="#c2410c" opacity="0.8"/>'
          f'<polygon points="{star(128, 128, 12, 104, 66, 15)}" fill="url(#g)"/>'
          '<circle cx="128" cy="128" r="40" fill="#fffbe6"/>')


def ground_fire():
    # The pool of burning fuel under the flames.
    # Square, as particles are drawn square; the pool lies across its middle.
    write("ground_fire", 256, 256,
          radial("g", [(0, "#ffe27a", 1), (0.45, "#ff8a1e", 0.9), (1, "#a8280a", 0)]) +
          '<ellipse cx="128" cy="128" rx="124" ry="34" fill="url(#g)"/>'
          '<ellipse cx="128" cy="130" rx="70" ry="12" fill="#fff3b0" opacity="0.6"/>')


def flash():
    # The flashbang: a blinding white-blue glow with rays.
    rays = "".join(
        f'<path d="M128 128 L{128 + 126 * math.cos(math.radians(a - 4)):.1f} {128 + 126 * math.sin(math.radians(a - 4)):.1f} '
        f'L{128 + 126 * math.cos(math.radians(a + 4)):.1f} {128 + 126 * math.sin(math.radians(a + 4)):.1f} Z" fill="#e8f6ff" opacity="0.55"/>'
        for a in range(0, 360, 30))
    write("flash", 256, 256,
          radial("g", [(0, "#ffffff", 1), (0.3, "#f2fbff", 0.95), (0.65, "#a8dcff", 0.5), (1, "#6ab8ff", 0)]) +
          rays + '<circle cx="128" cy="128" r="120" fill="url(#g)"/>')


def main():
    button_face()
    cover("cooldown", "#0b0d12", 0.72)
    cover("busy", "#0d0a08", 0.62)
    ammo_tag()
    slot_disabled()
    spark()
    flame()
    smoke()
    fuel()
    blast()
    ground_fire()
    flash()


if __name__ == "__main__":
    main()
