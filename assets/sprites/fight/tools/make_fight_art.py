"""Writes the fights' interface pictures (assets/sprites/fight/): the enemy's health bar over its
head, the win panel's experience bar with its two fills, the victory burst behind the panel's
title, the experience star and the arena's backdrop. Python 3, standard library only:

    python3 assets/sprites/fight/tools/make_fight_art.py
"""
import json
import os

OUT_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
INK = "#24140b"


def write(name, w, h, body, meta=None):
    with open(f"{OUT_DIR}/{name}.svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n')
    path = f"{OUT_DIR}/{name}.json"
    if meta:
        with open(path, "w") as f:
            f.write(json.dumps(meta) + "\n")
    elif os.path.exists(path):
        os.remove(path)


def gradient(name, top, bottom):
    return (f'<defs><linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs>')


def bar_frame(name, w, h):
    r = h / 2
    write(name, w, h,
          f'<rect x="1" y="2" width="{w - 2}" height="{h - 2}" rx="{r}" fill="#000000" opacity="0.35"/>'
          f'<rect x="1" y="0.5" width="{w - 2}" height="{h - 3}" rx="{r - 1}" fill="#2b1a10" stroke="{INK}" stroke-width="2"/>'
          f'<rect x="5" y="4.5" width="{w - 10}" height="{h - 11}" rx="{r - 4}" fill="#140c07"/>')


def bar_fill(name, w, h, top, bottom, shine):
    r = h / 2
    write(name, w, h,
          gradient("g", top, bottom) +
          f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r}" fill="url(#g)"/>'
          f'<rect x="{r * 0.6}" y="{h * 0.14}" width="{w - r * 1.2}" height="{h * 0.24}" rx="{h * 0.12}" fill="{shine}" opacity="0.55"/>')


def burst():
    import math
    rays = "".join(
        f'<path d="M128 128 L{128 + 130 * math.cos(math.radians(a - 7)):.1f} {128 + 130 * math.sin(math.radians(a - 7)):.1f} '
        f'L{128 + 130 * math.cos(math.radians(a + 7)):.1f} {128 + 130 * math.sin(math.radians(a + 7)):.1f} Z" fill="#ffd27a"/>'
        for a in range(0, 360, 30))
    write("burst", 256, 256,
          '<defs><radialGradient id="r" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff2c8" stop-opacity="0.95"/>'
          '<stop offset="0.55" stop-color="#ffbe50" stop-opacity="0.35"/><stop offset="1" stop-color="#ffbe50" stop-opacity="0"/></radialGradient></defs>'
          f'<g opacity="0.5">{rays}</g><circle cx="128" cy="128" r="128" fill="url(#r)"/>')


def star():
    import math
    pts = " ".join(f"{64 + (56 if i % 2 == 0 else 24) * math.cos(math.radians(-90 + i * 36)):.1f},"
                   f"{66 + (56 if i % 2 == 0 else 24) * math.sin(math.radians(-90 + i * 36)):.1f}" for i in range(10))
    write("xp_star", 128, 128,
          gradient("s", "#fff0a0", "#f0a020") +
          f'<polygon points="{pts}" fill="url(#s)" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
          '<path d="M44 44 Q56 34 70 36" stroke="#ffffff" stroke-width="6" stroke-linecap="round" fill="none" opacity="0.7"/>'
          '<text x="64" y="84" font-family="DejaVu Sans" font-weight="bold" font-size="34" text-anchor="middle" fill="#6a3a08">XP</text>')


def skull():
    write("skull", 128, 128,
          '<path d="M64 10 C32 10 14 32 16 60 C17 76 26 84 34 88 L34 108 Q64 122 94 108 L94 88 C102 84 111 76 112 60 C114 32 96 10 64 10 Z" '
          f'fill="#efe4cc" stroke="{INK}" stroke-width="7"/>'
          f'<ellipse cx="44" cy="62" rx="14" ry="16" fill="{INK}"/><ellipse cx="84" cy="62" rx="14" ry="16" fill="{INK}"/>'
          f'<path d="M64 76 L56 92 L72 92 Z" fill="{INK}"/>'
          f'<path d="M48 100 L48 112 M64 102 L64 116 M80 100 L80 112" stroke="{INK}" stroke-width="5"/>'
          '<path d="M34 30 Q48 18 64 18" stroke="#ffffff" stroke-width="6" fill="none" stroke-linecap="round" opacity="0.7"/>')


def backdrop():
    """The arena: a wasteland road at dusk, cold blue-grey, with ruins on the horizon."""
    w, h = 1080, 1920
    ruins = ""
    for x, bw, bh, c in ((-20, 160, 420, "#3a4656"), (120, 110, 300, "#33404f"), (300, 190, 520, "#3d4959"),
                         (560, 120, 360, "#34404e"), (700, 210, 600, "#3a4656"), (940, 160, 340, "#323e4c")):
        top = 1160 - bh
        ruins += f'<path d="M{x} 1160 L{x} {top + 30} L{x + bw * 0.3} {top} L{x + bw * 0.55} {top + 50} L{x + bw} {top + 20} L{x + bw} 1160 Z" fill="{c}"/>'
        for wy in range(top + 70, 1120, 70):
            for wx in range(int(x + 22), int(x + bw - 30), 46):
                ruins += f'<rect x="{wx}" y="{wy}" width="18" height="30" fill="#232b36"/>'
    write("backdrop", w, h,
          '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2d3a4e"/>'
          '<stop offset="0.45" stop-color="#6a7688"/><stop offset="0.62" stop-color="#c9a27a"/></linearGradient>'
          '<linearGradient id="ground" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5c5a52"/>'
          '<stop offset="1" stop-color="#2e2c28"/></linearGradient></defs>'
          f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
          '<circle cx="760" cy="930" r="90" fill="#f2d6a0" opacity="0.55"/>'
          + ruins +
          f'<rect y="1160" width="{w}" height="{h - 1160}" fill="url(#ground)"/>'
          '<path d="M0 1300 L1080 1280 L1080 1340 L0 1370 Z" fill="#4a4842"/>'
          + "".join(f'<rect x="{x}" y="1318" width="70" height="8" fill="#8a8470" opacity="0.6"/>' for x in range(20, 1080, 140))
          + '<path d="M60 1250 q30 -40 60 0 z M900 1240 q40 -60 80 0 z" fill="#3e3c36"/>'
          '<path d="M0 1160 L1080 1160" stroke="#2a2a26" stroke-width="6"/>',
          # The ground line sits at y 1160 of 1920; a world unit is 320 pixels (six units a screen).
          meta={"pivot": [0.5, 1 - 1160 / 1920], "pixelsPerUnit": 320})


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    bar_frame("hp_frame", 150, 26)
    bar_fill("hp_fill", 136, 14, "#ff6a56", "#b8261e", "#ffd0c0")
    bar_frame("xp_frame", 720, 56)
    bar_fill("xp_fill", 700, 36, "#ffd27a", "#e08a1e", "#fff4d0")
    bar_fill("xp_gain", 700, 36, "#c8f4a0", "#6cbf3c", "#f0ffe0")
    burst()
    star()
    skull()
    backdrop()
    print("ok")


if __name__ == "__main__":
    main()
