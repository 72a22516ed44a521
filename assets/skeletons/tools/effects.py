"""Pictures of the fight effects (hit sparks, slashes, muzzle flashes, the blade's trail, blasts,
fire, the stun and bash icons, the shadow), the weapon views, and the fight-test scene's own art.
Each is an SVG drawn in a view box of `units` and a JSON beside it giving its world size and pivot."""
import json
import math

import art

OUT = art.OUT


def write(root, name, units, body, world_width, pivot=(0.5, 0.5), raster=None):
    """units: (w, h) of the view box; world_width: the picture's width in world units."""
    w, h = units
    raster = raster or max(1, round(400 * world_width / w))
    px_w, px_h = round(w * raster), round(h * raster)
    path = f"{root}/{name}"
    import os
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{px_w}" height="{px_h}" viewBox="0 0 {w} {h}">{body}</svg>\n')
    with open(path + ".json", "w") as f:
        json.dump({"pivot": [round(pivot[0], 4), round(pivot[1], 4)], "pixelsPerUnit": round(px_w / world_width, 3)}, f)
        f.write("\n")


def star(cx, cy, points, outer, inner, turn=0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def hit_frames(root):
    # A bullet's impact: a white-hot spark that bursts into orange shards and fades.
    for i, (outer, inner, alpha) in enumerate(((14, 5, 1.0), (22, 8, 0.95), (28, 12, 0.6))):
        body = (f'<path d="{star(32, 32, 8, outer, inner, 10 * i)}" fill="#ffb030" fill-opacity="{alpha}" stroke="#7a2a0a" stroke-width="1"/>'
                f'<path d="{star(32, 32, 8, outer * 0.6, inner * 0.6, 10 * i + 22)}" fill="#fff4c0" fill-opacity="{alpha}"/>'
                + "".join(f'<circle cx="{32 + (outer + 4) * math.cos(math.radians(a))}" cy="{32 + (outer + 4) * math.sin(math.radians(a))}" '
                          f'r="{2.2 - i * 0.5}" fill="#c83a1a" fill-opacity="{alpha}"/>' for a in range(15 + i * 20, 360, 72)))
        write(root, f"effects/hit_{i}", (64, 64), body, 0.55)
    # A blade's or fist's blow: a bright cut that opens and fades.
    for i, (spread, alpha) in enumerate(((0.5, 1.0), (0.9, 0.9), (1.2, 0.55))):
        body = (f'<path d="M6 {44 - 20 * spread} Q32 {30 - 6 * spread} 58 {20 + 20 * spread} Q34 {36 - 4 * spread} 6 {44 - 20 * spread} Z" '
                f'fill="#ffffff" fill-opacity="{alpha}" stroke="#c8201c" stroke-width="1.4" stroke-opacity="{alpha}"/>'
                f'<path d="M14 {40 - 14 * spread} Q32 {33 - 4 * spread} 50 {24 + 14 * spread}" stroke="#ffe0a0" stroke-width="2" fill="none" opacity="{alpha}"/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="{1.8 - 0.4 * i}" fill="#d8261c" fill-opacity="{alpha}"/>'
                          for x, y in ((40 + 6 * i, 44 + 4 * i), (46 + 4 * i, 48 + 6 * i), (28, 46 + 5 * i))))
        write(root, f"effects/slash_{i}", (64, 64), body, 0.6)


def muzzle_frames(root):
    # Drawn pointing along +x from the muzzle (the pivot at its left middle).
    for i, (length, width, alpha) in enumerate(((26, 9, 1.0), (40, 14, 1.0), (30, 10, 0.55))):
        body = (f'<path d="M0 20 L{length * 0.35} {20 - width} L{length * 0.5} {20 - width * 0.4} L{length} 20 '
                f'L{length * 0.5} {20 + width * 0.4} L{length * 0.35} {20 + width} Z" fill="#ffb030" fill-opacity="{alpha}"/>'
                f'<path d="M0 20 L{length * 0.3} {20 - width * 0.45} L{length * 0.7} 20 L{length * 0.3} {20 + width * 0.45} Z" '
                f'fill="#fff6cc" fill-opacity="{alpha}"/>'
                f'<circle cx="3" cy="20" r="{4 + i}" fill="#fffbe8" fill-opacity="{alpha * 0.9}"/>')
        write(root, f"effects/muzzle_{i}", (44, 40), body, 0.42, pivot=(0, 0.5))


def trail(root):
    # The blade's sweep: a pale crescent, thick in the middle, drawn upright in front of the body.
    body = ('<path d="M14 2 Q58 40 12 98 Q40 46 14 2 Z" fill="#e8f0ff" fill-opacity="0.85"/>'
            '<path d="M14 2 Q52 40 12 98" stroke="#ffffff" stroke-width="2.5" fill="none"/>'
            '<path d="M18 14 Q44 44 18 86" stroke="#a0b8e0" stroke-width="1.5" fill="none" opacity="0.7"/>')
    write(root, "effects/trail", (60, 100), body, 0.5, pivot=(0.3, 0.5))


def blasts(root):
    for i, (r, alpha) in enumerate(((14, 1.0), (24, 1.0), (30, 0.8), (34, 0.4))):
        body = (f'<circle cx="40" cy="40" r="{r + 4}" fill="#5a4a40" fill-opacity="{alpha * 0.6}"/>'
                f'<path d="{star(40, 40, 11, r, r * 0.62, 7 * i)}" fill="#ff8a1c" fill-opacity="{alpha}"/>'
                f'<path d="{star(40, 40, 9, r * 0.66, r * 0.4, 7 * i + 15)}" fill="#ffe27a" fill-opacity="{alpha}"/>'
                f'<circle cx="40" cy="40" r="{r * 0.3}" fill="#fffbe8" fill-opacity="{alpha}"/>')
        write(root, f"effects/blast_{i}", (80, 80), body, 1.0)
    for i in range(4):
        flames = ""
        for j, x in enumerate((20, 32, 44, 56)):
            hgt = 26 + 10 * math.sin(i * 1.7 + j * 2.1) + 6 * (j % 2)
            flames += (f'<path d="M{x - 9} 70 Q{x - 10} {70 - hgt * 0.6} {x} {70 - hgt} Q{x + 10} {70 - hgt * 0.6} {x + 9} 70 Z" fill="#ff7a18"/>'
                       f'<path d="M{x - 5} 70 Q{x - 5} {70 - hgt * 0.4} {x} {70 - hgt * 0.65} Q{x + 5} {70 - hgt * 0.4} {x + 5} 70 Z" fill="#ffe27a"/>')
        body = f'<ellipse cx="38" cy="70" rx="34" ry="6" fill="#3a2a20" fill-opacity="0.6"/>' + flames
        write(root, f"effects/fire_{i}", (76, 76), body, 0.9)


def icons(root):
    # Drawn large: the controller pops them in to a local scale of 0.05.
    stun = ('<circle cx="64" cy="64" r="58" fill="#2a2f3a" fill-opacity="0.85" stroke="#f2c440" stroke-width="6"/>'
            + "".join(f'<path d="{star(64 + 34 * math.cos(math.radians(a)), 64 + 20 * math.sin(math.radians(a)), 5, 16, 7, a)}" '
                      f'fill="#ffd84a" stroke="{OUT}" stroke-width="2.5"/>' for a in (200, 320, 80))
            + '<path d="M34 64 Q64 44 94 64" stroke="#ffffff" stroke-width="4" fill="none" opacity="0.6"/>')
    write(root, "effects/stun", (128, 128), stun, 9.0, raster=2)
    bash = ('<circle cx="64" cy="64" r="58" fill="#b8261e" stroke="#ffe0a0" stroke-width="6"/>'
            f'<path d="{star(64, 64, 12, 54, 40)}" fill="#e83a20"/>'
            '<rect x="55" y="24" width="18" height="52" rx="8" fill="#fff4d8" stroke="#5a1a10" stroke-width="3"/>'
            '<circle cx="64" cy="94" r="10" fill="#fff4d8" stroke="#5a1a10" stroke-width="3"/>')
    write(root, "effects/bash", (128, 128), bash, 9.0, raster=2)
    shadow = ('<defs><radialGradient id="s" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#000" stop-opacity="0.5"/>'
              '<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient></defs>'
              '<ellipse cx="50" cy="12" rx="50" ry="12" fill="url(#s)"/>')
    write(root, "effects/shadow", (100, 24), shadow, 0.8, raster=3)


def views(root):
    """The weapon views: the gun or axe with a gloved fist on the grip; the pivot is the grip."""
    held = art.items()
    for item in ("desert_eagle", "fire_axe"):
        w, h, body, grip, _ = held[item]
        pad = 8
        W, H = w + 2 * pad, h + 2 * pad
        gx, gy = grip[0] + pad, grip[1] + pad
        full = f'<g transform="translate({pad} {pad})">{body}</g>' + art.glove(gx, gy)
        write(root, f"characters/views/{item}", (W, H), full, W * 0.01, pivot=(gx / W, 1 - gy / H), raster=art.RASTER)


def scene_art(root):
    """The fight-test scene: a wasteland at dusk, and its panel, ribbon, well and button faces."""
    W, H = 540, 960
    ground = 463
    sky = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#2e3a4c"/>'
           '<stop offset="0.55" stop-color="#6a7486"/><stop offset="1" stop-color="#b69a7e"/></linearGradient>'
           '<linearGradient id="dirt" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6e5a44"/>'
           '<stop offset="1" stop-color="#3a2e24"/></linearGradient></defs>'
           f'<rect width="{W}" height="{ground}" fill="url(#sky)"/>')
    skyline = ""
    x = -10
    heights = (90, 140, 70, 170, 110, 60, 150, 95, 130, 80)
    for i, hgt in enumerate(heights):
        bw = 50 + (i * 17) % 30
        top = ground - 20 - hgt
        skyline += f'<path d="M{x} {ground - 20} L{x} {top + 8} L{x + bw * 0.4} {top} L{x + bw * 0.7} {top + 14} L{x + bw} {top + 4} L{x + bw} {ground - 20} Z" fill="#56606e"/>'
        for wy in range(int(top) + 18, ground - 36, 22):
            for wx in (x + 10, x + bw - 18):
                if (wx * 3 + wy) % 5 < 2:
                    skyline += f'<rect x="{wx}" y="{wy}" width="7" height="9" fill="#6c7688"/>'
        x += bw + 4
    hills = f'<path d="M0 {ground - 12} Q120 {ground - 40} 260 {ground - 18} Q400 {ground - 2} {W} {ground - 30} L{W} {ground} L0 {ground} Z" fill="#5a5448"/>'
    dirt = (f'<rect y="{ground}" width="{W}" height="{H - ground}" fill="url(#dirt)"/>'
            f'<rect y="{ground}" width="{W}" height="5" fill="#8a745a"/>'
            + "".join(f'<ellipse cx="{(i * 97) % W}" cy="{ground + 18 + (i * 37) % 60}" rx="{6 + i % 5}" ry="3" fill="#4e3e30"/>' for i in range(14))
            + f'<path d="M60 {ground + 40} l30 8 l20 -4 M300 {ground + 70} l40 -6 l18 10" stroke="#2e241c" stroke-width="2" fill="none"/>')
    props = (f'<rect x="446" y="{ground - 64}" width="36" height="64" rx="3" fill="#6a3a22" stroke="{OUT}" stroke-width="2"/>'
             f'<rect x="446" y="{ground - 50}" width="36" height="5" fill="#4a2814"/><rect x="446" y="{ground - 22}" width="36" height="5" fill="#4a2814"/>'
             f'<path d="M452 {ground - 64} Q464 {ground - 96} 476 {ground - 64} Z" fill="#ff8a1c" opacity="0.9"/>'
             f'<path d="M458 {ground - 64} Q464 {ground - 84} 470 {ground - 64} Z" fill="#ffe27a"/>'
             f'<path d="M20 {ground} L24 {ground - 56} M50 {ground} L52 {ground - 50} M18 {ground - 40} L60 {ground - 44} M18 {ground - 22} L60 {ground - 24}" '
             f'stroke="#4a3c30" stroke-width="4"/>')
    write(root, "fighttest/backdrop", (W, H), sky + skyline + hills + dirt + props, 3.4, raster=2)
    panel = ('<defs><linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5a4030"/>'
             '<stop offset="1" stop-color="#3a2a20"/></linearGradient></defs>'
             '<rect x="2" y="6" width="92" height="88" rx="16" fill="#000" fill-opacity="0.35"/>'
             '<rect x="2" y="2" width="92" height="88" rx="16" fill="#241810"/>'
             '<rect x="7" y="7" width="82" height="78" rx="12" fill="url(#p)"/>'
             '<rect x="8" y="8" width="80" height="76" rx="11" fill="none" stroke="#8a6a48" stroke-width="1.5"/>')
    _plain(root, "fighttest/panel", 96, 96, panel, 28)
    ribbon = ('<defs><linearGradient id="r" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8a3a22"/>'
              '<stop offset="1" stop-color="#5a2414"/></linearGradient></defs>'
              '<rect x="0" y="0" width="96" height="90" fill="url(#r)"/><rect x="0" y="86" width="96" height="10" fill="#2a120a"/>'
              '<rect x="0" y="6" width="96" height="3" fill="#c86a3a" opacity="0.6"/>')
    _plain(root, "fighttest/ribbon", 96, 96, ribbon, 20)
    well = ('<rect x="1" y="1" width="62" height="62" rx="12" fill="#1a120c"/>'
            '<rect x="3" y="4" width="58" height="57" rx="10" fill="#2a1e16"/>')
    _plain(root, "fighttest/well", 64, 64, well, 18)
    button = ('<defs><linearGradient id="b" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff"/>'
              '<stop offset="1" stop-color="#c4c4c4"/></linearGradient></defs>'
              '<rect x="1" y="5" width="94" height="42" rx="12" fill="#3a3a3a"/>'
              '<rect x="1" y="1" width="94" height="42" rx="12" fill="url(#b)"/>'
              '<rect x="6" y="4" width="84" height="10" rx="5" fill="#ffffff" fill-opacity="0.35"/>')
    _plain(root, "fighttest/button", 96, 48, button, 16)


def _plain(root, name, w, h, body, border):
    """A nine-slice UI picture at its own size."""
    import os
    path = f"{root}/{name}"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".svg", "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">{body}</svg>\n')
    with open(path + ".json", "w") as f:
        f.write(json.dumps({"border": [border] * 4}) + "\n")


def ladder_art(root):
    """The ladder scene of the animation test: a ladder between two floors."""
    rails = ''.join(f'<rect x="{x}" y="0" width="6" height="400" fill="#7a5230" stroke="{OUT}" stroke-width="1.5"/>' for x in (2, 44))
    rungs = ''.join(f'<rect x="6" y="{y}" width="40" height="5" fill="#946a40" stroke="{OUT}" stroke-width="1"/>' for y in range(12, 400, 28))
    write(root, "animationtest/ladder", (52, 400), rails + rungs, 0.52)
    floor = ('<rect x="0" y="0" width="400" height="24" fill="#6e5a44"/><rect x="0" y="0" width="400" height="5" fill="#9a8060"/>'
             + "".join(f'<rect x="{x}" y="8" width="30" height="3" fill="#4e3e30"/>' for x in range(10, 400, 60)))
    write(root, "animationtest/floor", (400, 24), floor, 4.0, pivot=(0.5, 1))
    # The wall of a shelter room behind them: concrete panels, a pipe and the glow of a lamp.
    W, H = 540, 960
    wall = ('<defs><linearGradient id="w" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5a4a3c"/>'
            '<stop offset="1" stop-color="#3e3228"/></linearGradient>'
            '<radialGradient id="l" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffd890" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#ffd890" stop-opacity="0"/></radialGradient></defs>'
            f'<rect width="{W}" height="{H}" fill="url(#w)"/>'
            + "".join(f'<rect x="{x}" y="{y}" width="132" height="116" fill="none" stroke="#2e241c" stroke-width="2" opacity="0.6"/>'
                      for y in range(4, H, 120) for x in range(((y // 120) % 2) * -66 + 4, W, 136))
            + '<rect x="0" y="200" width="540" height="14" fill="#6a5a48" stroke="#2e241c" stroke-width="2"/>'
            '<circle cx="120" cy="207" r="9" fill="#7a6a56" stroke="#2e241c" stroke-width="2"/>'
            '<circle cx="380" cy="207" r="9" fill="#7a6a56" stroke="#2e241c" stroke-width="2"/>'
            '<ellipse cx="330" cy="120" rx="180" ry="150" fill="url(#l)"/>'
            '<rect x="316" y="96" width="28" height="14" rx="3" fill="#2e241c"/><rect x="320" y="108" width="20" height="8" fill="#ffe8b0"/>')
    write(root, "animationtest/wall", (W, H), wall, 3.6, raster=2)


def all_effects(root):
    hit_frames(root)
    muzzle_frames(root)
    trail(root)
    blasts(root)
    icons(root)
    views(root)
    scene_art(root)
    ladder_art(root)
