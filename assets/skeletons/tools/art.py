# SVG body parts. Each part: (name, width, height, svg-body in a viewBox 0 0 w h).
OUT = "#2b2118"  # outline

def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w*2}" height="{h*2}" viewBox="0 0 {w} {h}">'
            f'{body}</svg>\n')

def limb(w, h, fill, r=None, sw=1.5):
    r = w / 2 if r is None else r
    return f'<rect x="{sw/2}" y="{sw/2}" width="{w-sw}" height="{h-sw}" rx="{r}" fill="{fill}" stroke="{OUT}" stroke-width="{sw}"/>'

def human_parts(p):
    """p: palette dict with skin, shirt, pants, boots, hair, extra."""
    parts = {}
    W = p.get("widen", 1.0)
    tw, th = int(36 * W), 62
    parts["torso"] = (tw, th, limb(tw, th, p["shirt"], r=10) +
        f'<rect x="3" y="{th-14}" width="{tw-6}" height="6" fill="{p["belt"]}"/>' +
        p.get("torso_extra", ""))
    hw, hh = int(34 * p.get("headscale", 1.0)), int(38 * p.get("headscale", 1.0))
    parts["head"] = (hw, hh,
        f'<ellipse cx="{hw/2}" cy="{hh/2+1}" rx="{hw/2-1}" ry="{hh/2-2}" fill="{p["skin"]}" stroke="{OUT}" stroke-width="1.5"/>' +
        f'<circle cx="{hw*0.72}" cy="{hh*0.45}" r="2.2" fill="{OUT}"/>' +
        f'<path d="M{hw*0.62} {hh*0.72} q{hw*0.12} 3 {hw*0.22} -1" stroke="{OUT}" stroke-width="1.3" fill="none"/>' +
        p["hair"](hw, hh))
    aw = int(14 * W)
    parts["upper_arm"] = (aw, 36, limb(aw, 36, p["sleeve"]))
    parts["forearm"] = (12, 34, limb(12, 26, p["skin"]) + f'<circle cx="6" cy="28" r="5.5" fill="{p["skin"]}" stroke="{OUT}" stroke-width="1.5"/>')
    lw = int(17 * W)
    parts["thigh"] = (lw, 46, limb(lw, 46, p["pants"], r=6))
    parts["shin"] = (15, 44, limb(15, 44, p["pants"], r=6))
    parts["foot"] = (26, 11, f'<path d="M1 10 L1 3 Q1 1 4 1 L15 1 Q25 3 25 8 L25 10 Z" fill="{p["boots"]}" stroke="{OUT}" stroke-width="1.5"/>')
    return parts

def hair_survivor(w, h):
    return (f'<path d="M2 {h*0.45} Q1 2 {w*0.5} 2 Q{w-2} 2 {w-3} {h*0.35} L{w*0.55} {h*0.3} L{w*0.3} {h*0.42} Z" '
            f'fill="#4a3020" stroke="{OUT}" stroke-width="1.2"/>')

def hair_raider(w, h):
    return (f'<path d="M2 {h*0.42} Q1 2 {w*0.5} 2 Q{w-2} 2 {w-2} {h*0.36} L2 {h*0.42} Z" fill="#a8221c" stroke="{OUT}" stroke-width="1.2"/>'
            f'<path d="M2 {h*0.42} l-1 10 l5 -6 z" fill="#a8221c"/>'
            f'<rect x="{w*0.5}" y="{h*0.58}" width="{w*0.48}" height="{h*0.3}" rx="3" fill="#3c3c3c" opacity="0.85"/>')

def hair_brute(w, h):
    return (f'<path d="M{w*0.25} {h*0.2} l8 6 M{w*0.3} {h*0.28} l4 -6" stroke="#7a1c1c" stroke-width="1.5"/>'
            f'<path d="M{w*0.55} {h*0.36} l{w*0.3} 0" stroke="{OUT}" stroke-width="2.5"/>')

PALETTES = {
    "survivor": dict(skin="#e3b48a", shirt="#6b7a3a", sleeve="#5d6b31", pants="#3b4a5a", boots="#3a2a1f",
                     belt="#2e2418", hair=hair_survivor),
    "raider": dict(skin="#d49a72", shirt="#7a4a2a", sleeve="#6a3e22", pants="#4d4d4d", boots="#222222",
                   belt="#1a1a1a", hair=hair_raider,
                   torso_extra=f'<path d="M6 6 L30 40" stroke="#c9a227" stroke-width="3"/>'),
    "brute": dict(skin="#b07a58", shirt="#8a8a8a", sleeve="#b07a58", pants="#4a3a2a", boots="#2a1f15",
                  belt="#6a1a1a", hair=hair_brute, widen=1.5, headscale=1.15),
}

def armor_parts():
    return {
        "armor/light/torso": (38, 62, limb(38, 62, "#5c5a44", r=10) +
            f'<rect x="5" y="8" width="28" height="34" rx="4" fill="#77734f" stroke="{OUT}" stroke-width="1.2"/>'
            f'<path d="M8 4 L8 44 M30 4 L30 44" stroke="#3d3b2c" stroke-width="3"/>'),
        "armor/heavy/torso": (40, 64, limb(40, 64, "#4a5560", r=8) +
            f'<rect x="4" y="6" width="32" height="18" rx="3" fill="#6f7d8a" stroke="{OUT}" stroke-width="1.2"/>'
            f'<rect x="4" y="27" width="32" height="18" rx="3" fill="#6f7d8a" stroke="{OUT}" stroke-width="1.2"/>'),
        "armor/light/helmet": (36, 18, f'<path d="M2 17 Q2 2 18 2 Q34 2 34 17 Z" fill="#6b6a48" stroke="{OUT}" stroke-width="1.5"/>'
            f'<rect x="18" y="13" width="17" height="4" fill="#4f4e35"/>'),
        "armor/heavy/helmet": (38, 24, f'<path d="M2 22 Q2 2 19 2 Q36 2 36 22 Z" fill="#55616d" stroke="{OUT}" stroke-width="1.5"/>'
            f'<rect x="20" y="12" width="16" height="5" fill="#222a33"/>'),
    }

def item_parts():
    return {
        "machete": (62, 14, f'<rect x="1" y="4" width="16" height="7" rx="2" fill="#3a2a1f" stroke="{OUT}"/>'
                            f'<path d="M17 3 L56 3 Q61 6 56 11 L17 11 Z" fill="#c9ced4" stroke="{OUT}"/>'),
        "revolver": (38, 22, f'<rect x="10" y="3" width="27" height="7" rx="1" fill="#5a5f66" stroke="{OUT}"/>'
                             f'<rect x="10" y="8" width="12" height="8" rx="3" fill="#6d737b" stroke="{OUT}"/>'
                             f'<path d="M2 21 L8 9 L14 9 L12 21 Z" fill="#6a4428" stroke="{OUT}"/>'),
        "shotgun": (84, 18, f'<rect x="22" y="4" width="61" height="5" fill="#4a4f55" stroke="{OUT}"/>'
                            f'<rect x="30" y="9" width="30" height="5" fill="#7a5230" stroke="{OUT}"/>'
                            f'<path d="M1 8 L24 4 L24 12 L4 17 Z" fill="#7a5230" stroke="{OUT}"/>'),
        "ak47": (86, 26, f'<rect x="22" y="5" width="63" height="6" fill="#3d4146" stroke="{OUT}"/>'
                         f'<path d="M40 11 L50 11 L54 25 L46 25 Z" fill="#3d4146" stroke="{OUT}"/>'
                         f'<rect x="56" y="4" width="16" height="7" fill="#8a5a2e" stroke="{OUT}"/>'
                         f'<path d="M1 9 L24 5 L24 13 L5 19 Z" fill="#8a5a2e" stroke="{OUT}"/>'),
        "grenade": (16, 20, f'<ellipse cx="8" cy="12" rx="7" ry="7.5" fill="#4f5a32" stroke="{OUT}"/>'
                            f'<rect x="5" y="1" width="6" height="5" fill="#8a8a8a" stroke="{OUT}"/>'),
        "molotov": (14, 32, f'<path d="M3 31 L3 14 Q3 10 6 9 L6 4 L8 4 L8 9 Q11 10 11 14 L11 31 Z" fill="#5e8a3a" fill-opacity="0.85" stroke="{OUT}"/>'
                            f'<path d="M7 4 Q3 0 7 0 Q11 0 7 4" fill="#f08a1c"/>'),
        "medkit": (26, 20, f'<rect x="1" y="3" width="24" height="16" rx="3" fill="#f2f2f2" stroke="{OUT}"/>'
                           f'<path d="M13 6 L13 16 M8 11 L18 11" stroke="#c8201c" stroke-width="3"/>'),
        "food": (18, 16, f'<rect x="2" y="2" width="14" height="13" rx="2" fill="#c43c2c" stroke="{OUT}"/>'
                         f'<rect x="2" y="6" width="14" height="5" fill="#e8d9a0"/>'),
        "drink": (12, 28, f'<path d="M3 27 L3 11 Q3 8 5 7 L5 2 L7 2 L7 7 Q9 8 9 11 L9 27 Z" fill="#3a7ac8" fill-opacity="0.85" stroke="{OUT}"/>'),
    }

def dog_parts():
    fur, dark, out = "#6f7a5a", "#4e5740", OUT
    return {
        "body": (84, 36, f'<ellipse cx="42" cy="18" rx="40" ry="16" fill="{fur}" stroke="{out}" stroke-width="1.5"/>'
                         f'<path d="M20 8 q6 6 12 0 q6 6 12 0 q6 6 12 0" stroke="{dark}" stroke-width="2" fill="none"/>'
                         f'<ellipse cx="30" cy="22" rx="6" ry="4" fill="#a0524a"/>'),
        "head": (40, 30, f'<path d="M2 12 Q4 2 18 3 L34 9 Q39 13 36 19 L20 27 Q4 26 2 12 Z" fill="{fur}" stroke="{out}" stroke-width="1.5"/>'
                         f'<path d="M8 4 L12 -4 L16 4" fill="{dark}" stroke="{out}"/>'
                         f'<circle cx="22" cy="11" r="2.5" fill="#e0301c"/>'),
        "jaw": (26, 10, f'<path d="M1 2 L24 2 Q25 8 18 9 L3 8 Z" fill="{dark}" stroke="{out}" stroke-width="1.2"/>'
                        f'<path d="M6 2 l2 3 l2 -3 M13 2 l2 3 l2 -3" fill="#f4f0e0"/>'),
        "leg": (12, 38, limb(12, 38, fur, r=5) + f'<ellipse cx="6" cy="34" rx="6" ry="3.5" fill="{dark}"/>'),
        "leg_far": (12, 38, limb(12, 38, dark, r=5)),
        "tail": (32, 10, f'<path d="M31 5 Q16 -2 1 3 Q16 6 31 8 Z" fill="{dark}" stroke="{out}" stroke-width="1.2"/>'),
    }
