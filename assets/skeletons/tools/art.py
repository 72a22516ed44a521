"""SVG pictures of the characters: body parts per palette, armour, held items and weapon views.

Every picture is drawn in skeleton units (its viewBox) and rasterised at RASTER times that size,
so it stays sharp when a camera shows a character large. Each part returns (width, height, body)."""

RASTER = 2
OUT = "#2a1d14"  # outline
SW = 1.4         # outline width


def svg(w, h, body, raster=RASTER):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * raster}" height="{h * raster}" '
            f'viewBox="0 0 {w} {h}">{body}</svg>\n')


def shade(hex_colour, f):
    """A colour darkened (f < 1) or lightened (f > 1)."""
    h = hex_colour.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    if f < 1:
        rgb = [int(c * f) for c in rgb]
    else:
        rgb = [int(c + (255 - c) * (f - 1)) for c in rgb]
    return "#" + "".join(f"{max(0, min(255, c)):02x}" for c in rgb)


def limb(w, h, fill, top=None, bottom=None, inset=0.7):
    """A tapered limb with round joint ends: `top` and `bottom` are the widths at the ends. A
    darker band down the back and a highlight down the front give it volume."""
    top = w if top is None else top
    bottom = w * 0.8 if bottom is None else bottom
    cx = w / 2
    rt, rb = top / 2 - inset, bottom / 2 - inset
    y0, y1 = rt + inset, h - rb - inset
    path = (f"M{cx - rt} {y0} A{rt} {rt} 0 0 1 {cx + rt} {y0} L{cx + rb} {y1} "
            f"A{rb} {rb} 0 0 1 {cx - rb} {y1} Z")
    back = (f"M{cx - rt} {y0} L{cx - rb} {y1} A{rb} {rb} 0 0 0 {cx - rb * 0.2} {y1 + rb * 0.95} "
            f"L{cx - rt * 0.25} {y0 - rt * 0.2} A{rt} {rt} 0 0 0 {cx - rt} {y0} Z")
    return (f'<path d="{path}" fill="{fill}"/>'
            f'<path d="{back}" fill="{shade(fill, 0.78)}"/>'
            f'<path d="M{cx + rt * 0.45} {y0} L{cx + rb * 0.45} {y1}" stroke="{shade(fill, 1.25)}" '
            f'stroke-width="{min(top, bottom) * 0.16}" stroke-linecap="round" opacity="0.8"/>'
            f'<path d="{path}" fill="none" stroke="{OUT}" stroke-width="{SW}"/>')


# ---------------------------------------------------------------- people

def human_parts(p):
    """Body parts for a palette p (skin, shirt, sleeve, pants, boots, belt, hair, ...)."""
    W = p.get("widen", 1.0)
    parts = {}
    tw, th = round(36 * W), 62
    sh = p["shirt"]
    # Torso: the back is straight, the chest rounds forward; the bottom is already the pants.
    body = (f'M{tw * 0.18} 3 Q{tw * 0.5} 0 {tw * 0.8} 3 Q{tw - 1} 8 {tw - 1.5} 22 Q{tw - 2} 38 {tw * 0.86} 50 '
            f'L{tw * 0.86} {th - 1} L{tw * 0.12} {th - 1} L{tw * 0.1} 50 Q1 36 1.5 16 Q2 6 {tw * 0.18} 3 Z')
    parts["torso"] = (tw, th,
        f'<path d="{body}" fill="{sh}"/>'
        f'<path d="M{tw * 0.18} 3 Q2 6 1.5 16 Q1 36 {tw * 0.1} 50 L{tw * 0.1} {th - 1} L{tw * 0.3} {th - 1} '
        f'L{tw * 0.3} 50 Q{tw * 0.22} 30 {tw * 0.3} 6 Z" fill="{shade(sh, 0.76)}"/>'
        f'<path d="M{tw * 0.55} 2.5 L{tw * 0.68} 11 L{tw * 0.8} 3" fill="{shade(sh, 0.6)}" stroke="{OUT}" stroke-width="1"/>'
        f'<rect x="{tw * 0.1}" y="{th - 12}" width="{tw * 0.76}" height="{th - (th - 12) - 1}" fill="{p["pants"]}"/>'
        f'<rect x="{tw * 0.1}" y="{th - 15}" width="{tw * 0.76}" height="5" fill="{p["belt"]}"/>'
        f'<rect x="{tw * 0.62}" y="{th - 15.5}" width="5" height="6" rx="1" fill="#b89a52" stroke="{OUT}" stroke-width="0.8"/>'
        + p.get("torso_extra", lambda w, h: "")(tw, th) +
        f'<path d="{body}" fill="none" stroke="{OUT}" stroke-width="{SW}"/>')
    hs = p.get("headscale", 1.0)
    hw, hh = round(32 * hs), round(38 * hs)
    sk = p["skin"]
    skull = (f'M{hw * 0.12} {hh * 0.5} Q{hw * 0.1} {hh * 0.08} {hw * 0.5} {hh * 0.06} Q{hw * 0.88} {hh * 0.08} '
             f'{hw * 0.86} {hh * 0.4} L{hw * 0.97} {hh * 0.52} L{hw * 0.88} {hh * 0.56} Q{hw * 0.9} {hh * 0.74} '
             f'{hw * 0.74} {hh * 0.84} Q{hw * 0.56} {hh * 0.9} {hw * 0.4} {hh * 0.82} L{hw * 0.36} {hh - 1} '
             f'L{hw * 0.16} {hh - 1} L{hw * 0.2} {hh * 0.72} Q{hw * 0.12} {hh * 0.62} {hw * 0.12} {hh * 0.5} Z')
    parts["head"] = (hw, hh,
        f'<path d="{skull}" fill="{sk}"/>'
        f'<path d="M{hw * 0.16} {hh - 1} L{hw * 0.2} {hh * 0.72} Q{hw * 0.12} {hh * 0.62} {hw * 0.12} {hh * 0.5} '
        f'L{hw * 0.3} {hh * 0.6} L{hw * 0.36} {hh - 1} Z" fill="{shade(sk, 0.8)}"/>'
        f'<ellipse cx="{hw * 0.34}" cy="{hh * 0.5}" rx="{hw * 0.07}" ry="{hh * 0.09}" fill="{shade(sk, 0.85)}" stroke="{OUT}" stroke-width="0.9"/>'
        f'<circle cx="{hw * 0.7}" cy="{hh * 0.42}" r="{hw * 0.055}" fill="{OUT}"/>'
        f'<circle cx="{hw * 0.715}" cy="{hh * 0.41}" r="{hw * 0.018}" fill="#ffffff"/>'
        f'<path d="M{hw * 0.6} {hh * 0.33} L{hw * 0.8} {hh * 0.31}" stroke="{OUT}" stroke-width="1.5" stroke-linecap="round"/>'
        f'<path d="M{hw * 0.66} {hh * 0.7} Q{hw * 0.74} {hh * 0.73} {hw * 0.8} {hh * 0.68}" stroke="{OUT}" stroke-width="1.1" fill="none"/>'
        + p["hair"](hw, hh) +
        f'<path d="{skull}" fill="none" stroke="{OUT}" stroke-width="{SW}"/>')
    aw = round(14 * W)
    parts["upper_arm"] = (aw, 36, limb(aw, 36, p["sleeve"], aw, aw * 0.85))
    fa = p.get("forearm", sk)
    fw = round(12 * min(W, 1.25))
    parts["forearm"] = (fw, 32, limb(fw, 32, fa, fw, fw * 0.8) + p.get("forearm_extra", lambda w, h: "")(fw, 32))
    parts["hand"] = (14, 15,
        f'<path d="M3 2 Q7 0 11 2 Q13.5 4 13 8 Q12.5 13 8 14 Q3 14 1.5 10 Q0.5 5 3 2 Z" fill="{p.get("glove", sk)}" '
        f'stroke="{OUT}" stroke-width="{SW}"/>'
        f'<path d="M10 4 Q12.5 6 11 9" stroke="{OUT}" stroke-width="0.9" fill="none"/>'
        f'<path d="M5 9 L9 9 M5 11.5 L9 11.5" stroke="{shade(p.get("glove", sk), 0.7)}" stroke-width="0.9"/>')
    lw = round(18 * W)
    pa = p["pants"]
    parts["thigh"] = (lw, 52, limb(lw, 52, pa, lw, lw * 0.8) + p.get("thigh_extra", lambda w, h: "")(lw, 52))
    parts["shin"] = (15, 48,
        limb(15, 48, pa, 14.5, 12) +
        f'<path d="M1.6 33 L13.4 33 L13 46 Q7.5 47.6 2 46 Z" fill="{p["boots"]}" stroke="{OUT}" stroke-width="1.1"/>'
        f'<path d="M3 37 L12 37 M3 41 L12 41" stroke="{shade(p["boots"], 1.4)}" stroke-width="0.8"/>')
    bo = p["boots"]
    parts["foot"] = (28, 13,
        f'<path d="M1 3 L12 2 Q20 3 25 6 Q27.5 8 27 11 L1 11 Z" fill="{bo}" stroke="{OUT}" stroke-width="{SW}"/>'
        f'<rect x="0.8" y="10" width="26.6" height="2.4" rx="1" fill="{shade(bo, 0.55)}" stroke="{OUT}" stroke-width="0.9"/>'
        f'<path d="M14 4 Q19 4.5 23 7" stroke="{shade(bo, 1.35)}" stroke-width="1" fill="none"/>')
    return parts


def hair_survivor(w, h):
    return (f'<path d="M{w * 0.1} {h * 0.5} Q{w * 0.02} {h * 0.1} {w * 0.46} {h * 0.05} Q{w * 0.86} {h * 0.02} '
            f'{w * 0.88} {h * 0.3} L{w * 0.7} {h * 0.24} L{w * 0.58} {h * 0.3} L{w * 0.44} {h * 0.24} '
            f'L{w * 0.32} {h * 0.4} L{w * 0.24} {h * 0.58} Z" fill="#4a3020" stroke="{OUT}" stroke-width="1.1"/>'
            f'<path d="M{w * 0.62} {h * 0.76} Q{w * 0.7} {h * 0.9} {w * 0.5} {h * 0.86}" stroke="#6a4a32" '
            f'stroke-width="2.4" fill="none" opacity="0.55"/>')


def hair_raider(w, h):
    return (f'<path d="M{w * 0.3} {h * 0.1} L{w * 0.34} {-h * 0.02} L{w * 0.44} {h * 0.06} L{w * 0.52} {-h * 0.04} '
            f'L{w * 0.6} {h * 0.06} L{w * 0.68} {h * 0.0} L{w * 0.72} {h * 0.12} Z" fill="#b8261e" stroke="{OUT}" stroke-width="1"/>'
            f'<path d="M{w * 0.5} {h * 0.6} L{w * 0.97} {h * 0.54} L{w * 0.9} {h * 0.8} Q{w * 0.7} {h * 0.92} {w * 0.44} {h * 0.82} Z" '
            f'fill="#3c3f44" stroke="{OUT}" stroke-width="1"/>'
            f'<path d="M{w * 0.56} {h * 0.66} L{w * 0.9} {h * 0.62} M{w * 0.56} {h * 0.74} L{w * 0.86} {h * 0.7}" stroke="#5a5e66" stroke-width="0.8"/>'
            f'<path d="M{w * 0.56} {h * 0.2} L{w * 0.86} {h * 0.44}" stroke="#e8d8b0" stroke-width="1.2" opacity="0.7"/>')


def hair_brute(w, h):
    return (f'<path d="M{w * 0.26} {h * 0.16} L{w * 0.44} {h * 0.28} M{w * 0.32} {h * 0.26} L{w * 0.38} {h * 0.14}" '
            f'stroke="#7a1c1c" stroke-width="1.4"/>'
            f'<path d="M{w * 0.44} {h * 0.74} Q{w * 0.66} {h * 1.0} {w * 0.88} {h * 0.62} L{w * 0.84} {h * 0.56} '
            f'Q{w * 0.66} {h * 0.7} {w * 0.46} {h * 0.62} Z" fill="#3a2a20" opacity="0.85"/>'
            f'<circle cx="{w * 0.3}" cy="{h * 0.55}" r="1.6" fill="#c9b26a" stroke="{OUT}" stroke-width="0.6"/>')


def vest_raider(w, h):
    return (f'<path d="M{w * 0.12} 6 L{w * 0.5} 5 L{w * 0.42} {h - 16} L{w * 0.1} {h - 16} Z" fill="#4a3322" stroke="{OUT}" stroke-width="1"/>'
            f'<path d="M{w * 0.22} 8 L{w * 0.7} 36" stroke="#c9a227" stroke-width="2.6"/>'
            + "".join(f'<path d="M{w * 0.14 + i * 5} 5 l2 -4 l2 4 z" fill="#c0c4c8" stroke="{OUT}" stroke-width="0.6"/>' for i in range(3)))


def tank_brute(w, h):
    return (f'<path d="M{w * 0.3} 4 Q{w * 0.45} 14 {w * 0.62} 3" stroke="{OUT}" stroke-width="1" fill="none"/>'
            f'<path d="M{w * 0.2} 18 Q{w * 0.5} 26 {w * 0.8} 16" stroke="#6e6e6e" stroke-width="1" fill="none"/>'
            f'<path d="M{w * 0.64} 26 l4 8 l-6 6" stroke="#7a2a20" stroke-width="1.3" fill="none"/>')


def bracer(w, h):
    return f'<rect x="1.3" y="{h * 0.45}" width="{w - 2.6}" height="{h * 0.32}" rx="2" fill="#5a3a22" stroke="{OUT}" stroke-width="0.9"/>'


def knee_patch(w, h):
    return f'<rect x="{w * 0.25}" y="{h * 0.62}" width="{w * 0.55}" height="{h * 0.2}" rx="2" fill="#56657a" stroke="{OUT}" stroke-width="0.8"/>'


def strap(w, h):
    return (f'<path d="M{w * 0.72} 3 L{w * 0.2} 44" stroke="#5a4026" stroke-width="3.2"/>'
            f'<path d="M{w * 0.72} 3 L{w * 0.2} 44" stroke="#7a5a36" stroke-width="1.2"/>')


PALETTES = {
    "survivor": dict(skin="#e2b08a", shirt="#6b7a3a", sleeve="#5f6d33", pants="#3e4d60", boots="#3b2b1f",
                     belt="#2e2418", hair=hair_survivor, torso_extra=strap, thigh_extra=knee_patch),
    "raider": dict(skin="#cf9670", shirt="#7a4a2a", sleeve="#6b3f24", pants="#4b4b4d", boots="#232323",
                   belt="#1a1a1a", hair=hair_raider, torso_extra=vest_raider, forearm_extra=bracer, glove="#3a2a20"),
    "brute": dict(skin="#b07a58", shirt="#8d8b86", sleeve="#b07a58", pants="#4a3a2a", boots="#2a1f15",
                  belt="#6a1a1a", hair=hair_brute, widen=1.35, headscale=1.12, torso_extra=tank_brute),
}


def armour_parts():
    """The survivor's outfits: torso pieces, sleeves and helmets, named as the outfits use them."""
    def jacket(w, h, fill, extra=""):
        body = (f'M{w * 0.16} 2.5 Q{w * 0.5} -0.5 {w * 0.82} 2.5 Q{w - 0.5} 8 {w - 1} 22 Q{w - 1.5} 40 {w * 0.9} {h - 10} '
                f'L{w * 0.08} {h - 10} Q0.5 36 1 16 Q1.5 5 {w * 0.16} 2.5 Z')
        return (f'<path d="{body}" fill="{fill}"/>'
                f'<path d="M{w * 0.16} 2.5 Q1.5 5 1 16 Q0.5 36 {w * 0.08} {h - 10} L{w * 0.3} {h - 10} Q{w * 0.22} 30 {w * 0.3} 5 Z" '
                f'fill="{shade(fill, 0.75)}"/>' + extra +
                f'<path d="{body}" fill="none" stroke="{OUT}" stroke-width="{SW}"/>')
    leather = "#6b3f22"
    parts = {
        "armor/leather/torso": (38, 62, jacket(38, 62, leather,
            f'<path d="M{38 * 0.7} 3 L{38 * 0.74} 50" stroke="#b89a52" stroke-width="1.2" stroke-dasharray="1.5 1"/>'
            f'<path d="M{38 * 0.52} 2 L{38 * 0.64} 14 L{38 * 0.86} 4" fill="#4e2c16" stroke="{OUT}" stroke-width="1"/>'
            f'<rect x="{38 * 0.5}" y="30" width="9" height="7" rx="1.5" fill="#5a3419" stroke="{OUT}" stroke-width="0.8"/>')),
        "armor/leather/upper_arm": (15, 37, limb(15, 37, leather, 15, 13) +
            f'<rect x="1.5" y="28" width="12" height="4" fill="#4e2c16"/>'),
        "armor/scrap/torso": (40, 62, jacket(40, 62, "#6e6a58",
            f'<path d="M6 8 L34 6 L35 24 L7 26 Z" fill="#8c8a80" stroke="{OUT}" stroke-width="1"/>'
            f'<path d="M7 28 L33 27 L32 44 L8 45 Z" fill="#9a7048" stroke="{OUT}" stroke-width="1"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="1" fill="#3a3a3a"/>' for x, y in ((9, 10), (31, 9), (10, 23), (32, 22), (11, 30), (30, 30), (11, 42), (29, 42))) +
            f'<path d="M14 12 L22 18 M24 33 L20 40" stroke="#5a4a30" stroke-width="0.8"/>')),
        "armor/scrap/helmet": (34, 17, f'<path d="M2 16 Q2 2 17 2 Q32 2 32 16 Z" fill="#8c8a80" stroke="{OUT}" stroke-width="{SW}"/>'
            f'<rect x="15" y="12" width="19" height="4" rx="1.5" fill="#6e6a58" stroke="{OUT}" stroke-width="0.9"/>'
            f'<path d="M8 6 Q13 3 18 4" stroke="#b8b6ac" stroke-width="1.4" fill="none"/>'
            f'<circle cx="10" cy="12" r="1" fill="#3a3a3a"/><circle cx="24" cy="9" r="1" fill="#3a3a3a"/>'),
        "armor/riot/torso": (40, 63, jacket(40, 63, "#23272d",
            f'<rect x="5" y="7" width="30" height="16" rx="4" fill="#343a42" stroke="{OUT}" stroke-width="1"/>'
            f'<rect x="5" y="26" width="30" height="16" rx="4" fill="#343a42" stroke="{OUT}" stroke-width="1"/>'
            f'<rect x="6" y="44" width="28" height="4" fill="#c9a227"/>')),
        "armor/riot/upper_arm": (17, 36, limb(17, 36, "#343a42", 17, 12) +
            f'<path d="M2 9 L15 9" stroke="{OUT}" stroke-width="0.9"/>'),
        "armor/riot/helmet": (38, 26, f'<path d="M2 22 Q1 2 19 2 Q37 2 36 22 Z" fill="#23272d" stroke="{OUT}" stroke-width="{SW}"/>'
            f'<path d="M19 8 L37 10 L36 24 L21 23 Z" fill="#7fa6c2" fill-opacity="0.55" stroke="{OUT}" stroke-width="1"/>'
            f'<path d="M24 11 L33 12" stroke="#ffffff" stroke-width="1.2" opacity="0.7"/>'),
        "armor/military/torso": (40, 63, jacket(40, 63, "#55613a",
            f'<path d="M6 6 Q20 2 34 6 L34 44 L6 44 Z" fill="#67733f" stroke="{OUT}" stroke-width="1"/>'
            + "".join(f'<ellipse cx="{x}" cy="{y}" rx="4" ry="2.6" fill="#3f4a28"/>' for x, y in ((12, 12), (26, 18), (16, 30), (29, 36))) +
            "".join(f'<rect x="{x}" y="34" width="7" height="9" rx="1.2" fill="#4a5530" stroke="{OUT}" stroke-width="0.8"/>' for x in (10, 19, 28)))),
        "armor/military/helmet": (38, 24, f'<path d="M2 21 Q2 2 19 2 Q36 2 36 21 Z" fill="#55613a" stroke="{OUT}" stroke-width="{SW}"/>'
            f'<ellipse cx="12" cy="9" rx="4" ry="2.4" fill="#3f4a28"/><ellipse cx="25" cy="13" rx="4" ry="2.4" fill="#3f4a28"/>'
            f'<rect x="16" y="14" width="18" height="5" rx="2" fill="#2a2a2a" stroke="{OUT}" stroke-width="0.8"/>'
            f'<rect x="26" y="14.8" width="6" height="3.4" rx="1" fill="#c08a3a"/>'),
        # A knit cap, the skin the attachment test tool puts on first.
        "images/main_character/skins/004/head_attachment": (34, 16,
            f'<path d="M2 15 Q2 1 17 1 Q32 1 32 15 Z" fill="#a8322a" stroke="{OUT}" stroke-width="{SW}"/>'
            f'<rect x="1" y="11" width="32" height="5" rx="2" fill="#7e2520" stroke="{OUT}" stroke-width="1"/>'
            f'<circle cx="17" cy="1.5" r="2.5" fill="#e8d8b0" stroke="{OUT}" stroke-width="0.8"/>'),
    }
    return parts


# ---------------------------------------------------------------- items and weapons

# Held items: (width, height, body, grip point, extra points), picture coordinates (y down).
def items():
    steel, dark, wood = "#c7ccd2", "#3d4247", "#7a5230"
    I = {}
    I["knife"] = (34, 10, f'<rect x="1" y="2.5" width="12" height="5.5" rx="2" fill="#2e2a26" stroke="{OUT}" stroke-width="1"/>'
                          f'<rect x="12" y="1.5" width="2" height="7.5" fill="#8a8f96" stroke="{OUT}" stroke-width="0.6"/>'
                          f'<path d="M14 2.5 L30 2.5 Q33.5 4 31 7.5 L14 7.5 Z" fill="{steel}" stroke="{OUT}" stroke-width="1"/>'
                          f'<path d="M15 4 L29 4" stroke="#ffffff" stroke-width="0.8" opacity="0.7"/>', (6, 5), {})
    I["baseball_bat"] = (64, 12, f'<path d="M1 4.5 L22 4 Q40 2 60 1.5 Q63.5 6 60 10.5 Q40 10 22 8 L1 7.5 Z" fill="#c49a5c" stroke="{OUT}" stroke-width="1"/>'
                                  f'<rect x="1" y="3.8" width="13" height="4.4" rx="1.5" fill="#2e2a26"/>'
                                  f'<path d="M26 5 Q42 3.5 58 3.5" stroke="#e4c48a" stroke-width="1" fill="none"/>'
                                  f'<path d="M40 3 l2 3 M48 2.6 l1 4 M54 3 l-1 5" stroke="#6a4a2a" stroke-width="0.6"/>', (7, 6), {})
    I["machete"] = (60, 14, f'<rect x="1" y="4" width="14" height="6.5" rx="2" fill="#3a2a1f" stroke="{OUT}" stroke-width="1"/>'
                            f'<path d="M15 3 L50 2 Q59 3 58 7 Q54 12 46 12 L15 11 Z" fill="{steel}" stroke="{OUT}" stroke-width="1"/>'
                            f'<path d="M16 4.5 L50 3.8" stroke="#ffffff" stroke-width="0.9" opacity="0.7"/>'
                            f'<circle cx="5" cy="7.2" r="0.9" fill="#b8b8b8"/><circle cx="10" cy="7.2" r="0.9" fill="#b8b8b8"/>', (7, 7.5), {})
    I["fire_axe"] = (60, 26, f'<rect x="1" y="13" width="52" height="5" rx="2" fill="{wood}" stroke="{OUT}" stroke-width="1"/>'
                             f'<path d="M44 6 L52 8 L52 23 L44 21 Z" fill="#4a4f55" stroke="{OUT}" stroke-width="1"/>'
                             f'<path d="M52 5 Q60 8 59 15.5 Q60 23 52 25 Z" fill="#b8261e" stroke="{OUT}" stroke-width="1"/>'
                             f'<path d="M56.5 8 Q59 15 56.5 22" stroke="{steel}" stroke-width="1.6" fill="none"/>'
                             f'<path d="M44 6 L40 2 L46 4 Z" fill="#4a4f55" stroke="{OUT}" stroke-width="0.8"/>', (7, 15.5), {})
    I["pickaxe"] = (58, 34, f'<rect x="1" y="15" width="50" height="5" rx="2" fill="{wood}" stroke="{OUT}" stroke-width="1"/>'
                            f'<path d="M48 17 Q44 6 36 1 Q50 4 54 14 Q58 24 54 33 Q52 24 48 19 Z" fill="#7d848c" stroke="{OUT}" stroke-width="1"/>'
                            f'<rect x="45" y="13" width="8" height="9" rx="1.5" fill="#4a4f55" stroke="{OUT}" stroke-width="1"/>', (7, 17.5), {})
    I["revolver"] = (34, 22, f'<rect x="11" y="2.5" width="22" height="5" rx="1" fill="#6a7078" stroke="{OUT}" stroke-width="1"/>'
                             f'<rect x="10" y="6" width="11" height="8" rx="3" fill="#7d848c" stroke="{OUT}" stroke-width="1"/>'
                             f'<path d="M12 8 L19 8 M12 11 L19 11" stroke="#4a4f55" stroke-width="0.8"/>'
                             f'<path d="M2 21 L7 9 L13 9 L12 13 L10 21 Z" fill="#6a4428" stroke="{OUT}" stroke-width="1"/>'
                             f'<path d="M12 13 Q15 17 17 13" stroke="{OUT}" stroke-width="1" fill="none"/>', (7, 14), {"muzzle": (33.5, 5)})
    I["desert_eagle"] = (36, 22, f'<path d="M9 2 L35 2 L35 8.5 L9 9 Z" fill="#a7adb4" stroke="{OUT}" stroke-width="1"/>'
                                 f'<path d="M10 3.5 L34 3.5" stroke="#e4e8ec" stroke-width="0.8"/>'
                                 + "".join(f'<path d="M{x} 3 L{x} 8" stroke="#6a7078" stroke-width="0.6"/>' for x in (12, 14, 16)) +
                                 f'<rect x="9" y="8.5" width="18" height="4" fill="#6a7078" stroke="{OUT}" stroke-width="0.9"/>'
                                 f'<path d="M3 21 L8 9 L15 9 L13 21 Z" fill="#2e2e30" stroke="{OUT}" stroke-width="1"/>'
                                 f'<path d="M14 12.5 Q17 17 19 12.5" stroke="{OUT}" stroke-width="1" fill="none"/>', (7.5, 14), {"muzzle": (35.5, 5)})
    I["shotgun"] = (84, 16, f'<path d="M1 7 L23 4.5 L25 12 L4 15 Z" fill="{wood}" stroke="{OUT}" stroke-width="1"/>'
                            f'<rect x="22" y="3.5" width="61" height="4" fill="#4a4f55" stroke="{OUT}" stroke-width="1"/>'
                            f'<rect x="24" y="7.5" width="46" height="3" fill="#3a3e43" stroke="{OUT}" stroke-width="0.8"/>'
                            f'<rect x="46" y="7" width="16" height="6" rx="2" fill="#8a5a32" stroke="{OUT}" stroke-width="1"/>'
                            + "".join(f'<path d="M{x} 7.5 L{x} 12.5" stroke="#5a3a22" stroke-width="0.7"/>' for x in (49, 52, 55, 58)) +
                            f'<path d="M27 11 Q29 15 31 11" stroke="{OUT}" stroke-width="1" fill="none"/>', (26, 10.5), {"muzzle": (83.5, 5.5), "foregrip": (54, 10)})
    I["ak47"] = (86, 26, f'<path d="M1 9 L22 6 L23 13 L5 19 Z" fill="#8a5a2e" stroke="{OUT}" stroke-width="1"/>'
                         f'<rect x="22" y="5" width="38" height="7" fill="#3d4146" stroke="{OUT}" stroke-width="1"/>'
                         f'<rect x="58" y="6" width="27" height="3" fill="#3d4146" stroke="{OUT}" stroke-width="0.9"/>'
                         f'<rect x="56" y="4.5" width="16" height="7" rx="1.5" fill="#8a5a2e" stroke="{OUT}" stroke-width="1"/>'
                         f'<path d="M40 12 L49 12 Q52 19 50 25 L43 25 Q45 18 40 12 Z" fill="#2e3236" stroke="{OUT}" stroke-width="1"/>'
                         f'<path d="M26 12 L33 12 L31 20 L25 20 Z" fill="#8a5a2e" stroke="{OUT}" stroke-width="1"/>'
                         f'<rect x="80" y="2.5" width="2" height="4" fill="#3d4146"/>', (29, 15), {"muzzle": (85.5, 7.5), "foregrip": (64, 8.5)})
    I["grenade"] = (14, 18, f'<ellipse cx="7" cy="11" rx="6" ry="6.5" fill="#55613a" stroke="{OUT}" stroke-width="1"/>'
                            + "".join(f'<path d="M{x} 5.5 L{x} 16.5" stroke="#3f4a28" stroke-width="0.7"/>' for x in (4.5, 7, 9.5)) +
                            f'<rect x="4.5" y="1" width="5" height="4" fill="#9a9a9a" stroke="{OUT}" stroke-width="0.9"/>'
                            f'<path d="M9.5 2 Q13 1 12.5 5" stroke="#c8c8c8" stroke-width="1" fill="none"/>', (7, 11), {})
    I["molotov"] = (12, 30, f'<path d="M2.5 29 L2.5 13 Q2.5 9.5 5 8.5 L5 4 L7 4 L7 8.5 Q9.5 9.5 9.5 13 L9.5 29 Z" fill="#5e8a3a" '
                            f'fill-opacity="0.9" stroke="{OUT}" stroke-width="1"/>'
                            f'<rect x="2.5" y="19" width="7" height="6" fill="#d9c48a" opacity="0.8"/>'
                            f'<path d="M6 4 Q1 -1 6 -1 Q11 -1 6 4 Z" fill="#f5a623"/><path d="M6 3.5 Q3.5 0.5 6 0.5 Q8.5 0.5 6 3.5 Z" fill="#fff2a8"/>'
                            f'<path d="M5 4 L4.5 7 L7.5 7 L7 4" fill="#e8e0d0" stroke="{OUT}" stroke-width="0.6"/>', (6, 6), {})
    I["flashbang"] = (12, 22, f'<rect x="1.5" y="5" width="9" height="16" rx="2" fill="#3d4a5a" stroke="{OUT}" stroke-width="1"/>'
                              + "".join(f'<rect x="1.5" y="{y}" width="9" height="1.6" fill="#c9a227"/>' for y in (9, 13, 17)) +
                              f'<rect x="3.5" y="1" width="5" height="4" fill="#9a9a9a" stroke="{OUT}" stroke-width="0.9"/>', (6, 12), {})
    I["medkit"] = (26, 20, f'<rect x="1" y="4" width="24" height="15" rx="3" fill="#f0ece4" stroke="{OUT}" stroke-width="1.1"/>'
                           f'<rect x="9" y="1" width="8" height="4" rx="1" fill="none" stroke="{OUT}" stroke-width="1.2"/>'
                           f'<path d="M13 7 L13 16 M8.5 11.5 L17.5 11.5" stroke="#c8201c" stroke-width="3.2"/>'
                           f'<path d="M1 8 L25 8" stroke="#c9c3b8" stroke-width="0.8"/>', (13, 3), {})
    I["food"] = (18, 16, f'<rect x="2" y="2" width="14" height="13" rx="2" fill="#c43c2c" stroke="{OUT}" stroke-width="1"/>'
                         f'<rect x="2" y="6" width="14" height="5" fill="#e8d9a0"/>', (9, 8), {})
    I["drink"] = (12, 28, f'<path d="M3 27 L3 11 Q3 8 5 7 L5 2 L7 2 L7 7 Q9 8 9 11 L9 27 Z" fill="#3a7ac8" fill-opacity="0.85" stroke="{OUT}" stroke-width="1"/>'
                          f'<rect x="3" y="15" width="6" height="6" fill="#e8f0f8" opacity="0.8"/>', (6, 20), {})
    # Bare hands, for the weapon pickers: a clenched fist.
    I["fist"] = (26, 24, f'<path d="M4 6 Q6 2 11 3 Q15 1 19 3.5 Q24 4 24 10 Q25 17 20 21 Q13 24 7 21 Q2 17 2.5 11 Z" fill="#e2b08a" stroke="{OUT}" stroke-width="1.3"/>'
                         f'<path d="M9 5 L10 11 M14 4 L14.5 11 M19 5 L18.5 11" stroke="{OUT}" stroke-width="1"/>'
                         f'<path d="M4 13 Q10 12 14 16" stroke="{OUT}" stroke-width="1.1" fill="none"/>', (13, 12), {})
    return I


def glove(x, y):
    """A gloved fist over a grip at (x, y), for the weapon views that are drawn over the hand."""
    return (f'<path d="M{x - 6} {y - 5} Q{x - 1} {y - 7.5} {x + 4} {y - 5} Q{x + 6.5} {y - 2} {x + 6} {y + 2} '
            f'Q{x + 5} {y + 7} {x} {y + 7} Q{x - 5} {y + 7} {x - 6.5} {y + 3} Q{x - 7.5} {y - 1.5} {x - 6} {y - 5} Z" '
            f'fill="#3a2a20" stroke="{OUT}" stroke-width="1.2"/>'
            f'<path d="M{x - 4} {y + 1} L{x + 3} {y + 1} M{x - 4} {y + 4} L{x + 3} {y + 4}" stroke="#5a4434" stroke-width="0.9"/>')


# ---------------------------------------------------------------- the mutant dog

def dog_parts(fur="#6f7a5a", dark="#4e5740", belly="#8a8f6a", eye="#e0301c"):
    return {
        "body": (80, 34, f'<path d="M6 14 Q8 3 28 3 Q52 1 70 6 Q79 10 78 19 Q76 30 60 31 Q40 33 20 30 Q4 28 6 14 Z" fill="{fur}"/>'
                         f'<path d="M20 30 Q40 33 60 31 Q70 30 74 25 Q56 27 38 26 Q22 25 10 22 Q12 28 20 30 Z" fill="{belly}"/>'
                         f'<path d="M18 6 q5 5 10 0 q5 5 10 0 q5 5 10 0 q5 5 10 0" stroke="{dark}" stroke-width="2" fill="none"/>'
                         f'<ellipse cx="30" cy="18" rx="6" ry="4" fill="#a0524a"/><ellipse cx="50" cy="20" rx="4" ry="2.5" fill="#a0524a"/>'
                         f'<path d="M6 14 Q8 3 28 3 Q52 1 70 6 Q79 10 78 19 Q76 30 60 31 Q40 33 20 30 Q4 28 6 14 Z" fill="none" stroke="{OUT}" stroke-width="{SW}"/>'),
        "neck": (22, 24, limb(22, 24, fur, 20, 16)),
        "head": (40, 28, f'<path d="M2 11 Q4 2 17 3 L33 8 Q39 11 37 16 L21 25 Q4 24 2 11 Z" fill="{fur}" stroke="{OUT}" stroke-width="{SW}"/>'
                         f'<path d="M7 4 L11 -4 L16 4 Z" fill="{dark}" stroke="{OUT}" stroke-width="1"/>'
                         f'<circle cx="22" cy="10" r="2.6" fill="{eye}"/><circle cx="22.6" cy="9.4" r="0.8" fill="#ffe0a0"/>'
                         f'<ellipse cx="36" cy="11" rx="2" ry="1.6" fill="{OUT}"/>'
                         f'<path d="M18 19 l2 4 l2 -3 l2 4 l2 -4" stroke="#f4f0e0" stroke-width="1.2" fill="none"/>'),
        "jaw": (26, 10, f'<path d="M1 2 L24 2 Q25 8 18 9 L3 8 Z" fill="{dark}" stroke="{OUT}" stroke-width="1.1"/>'
                        f'<path d="M6 2 l2 3 l2 -3 M13 2 l2 3 l2 -3 M19 2 l1.5 2.5 l1.5 -2.5" fill="#f4f0e0"/>'),
        "leg_upper": (13, 26, limb(13, 26, fur, 13, 9.5)),
        "leg_lower": (10, 24, limb(10, 24, fur, 9.5, 7.5)),
        "paw": (16, 9, f'<path d="M1 3 Q2 0 7 0.5 Q14 1 15.5 6 L15.5 8.5 L1 8.5 Z" fill="{dark}" stroke="{OUT}" stroke-width="1.1"/>'
                       f'<path d="M10 5 L10 8.5 M13 5.5 L13 8.5" stroke="{OUT}" stroke-width="0.8"/>'),
        "tail": (8, 24, limb(8, 24, dark, 7.5, 4.5)),
    }
