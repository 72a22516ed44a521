"""The enemies' own looks: each enemy wears a skin of its skeleton (raider, brute or mutant dog)
with its own colours and headgear, so no two enemies of a location look alike. A look lists what
differs from its skeleton's palette; the base look of each skeleton is its default skin as it is."""
from art import OUT, shade


# ---------------------------------------------------------------- headgear, drawn in the head's box

def bandana(colour):
    def draw(w, h):
        return (f'<path d="M{w * 0.12} {h * 0.36} Q{w * 0.14} {h * 0.06} {w * 0.5} {h * 0.05} Q{w * 0.86} {h * 0.07} '
                f'{w * 0.88} {h * 0.34} Q{w * 0.5} {h * 0.26} {w * 0.12} {h * 0.36} Z" fill="{colour}" stroke="{OUT}" stroke-width="1"/>'
                f'<path d="M{w * 0.14} {h * 0.32} l{-w * 0.14} {h * 0.1} l{w * 0.06} {h * 0.08} Z" fill="{shade(colour, 0.8)}" stroke="{OUT}" stroke-width="0.8"/>'
                + "".join(f'<circle cx="{w * (0.32 + i * 0.16)}" cy="{h * 0.16}" r="1" fill="{shade(colour, 1.5)}"/>' for i in range(3)))
    return draw


def cap(colour):
    def draw(w, h):
        return (f'<path d="M{w * 0.12} {h * 0.34} Q{w * 0.12} {h * 0.04} {w * 0.5} {h * 0.04} Q{w * 0.84} {h * 0.05} '
                f'{w * 0.86} {h * 0.3} Z" fill="{colour}" stroke="{OUT}" stroke-width="1"/>'
                f'<path d="M{w * 0.6} {h * 0.3} L{w * 1.0} {h * 0.33} L{w * 0.98} {h * 0.38} L{w * 0.58} {h * 0.36} Z" '
                f'fill="{shade(colour, 0.7)}" stroke="{OUT}" stroke-width="1"/>'
                f'<path d="M{w * 0.3} {h * 0.12} Q{w * 0.42} {h * 0.09} {w * 0.5} {h * 0.12}" stroke="{shade(colour, 1.4)}" stroke-width="1.2" fill="none"/>')
    return draw


def goggles(strap, lens):
    def draw(w, h):
        return (f'<path d="M{w * 0.1} {h * 0.36} L{w * 0.9} {h * 0.32}" stroke="{strap}" stroke-width="3.4"/>'
                f'<ellipse cx="{w * 0.72}" cy="{h * 0.36}" rx="{w * 0.13}" ry="{h * 0.08}" fill="{lens}" stroke="{OUT}" stroke-width="1.1"/>'
                f'<ellipse cx="{w * 0.69}" cy="{h * 0.34}" rx="{w * 0.04}" ry="{h * 0.025}" fill="#ffffff" opacity="0.7"/>'
                f'<path d="M{w * 0.2} {h * 0.2} Q{w * 0.4} {h * 0.02} {w * 0.66} {h * 0.1}" stroke="#5a4030" stroke-width="3" fill="none"/>')
    return draw


def miner_helmet(w, h):
    return (f'<path d="M{w * 0.08} {h * 0.36} Q{w * 0.1} {h * 0.0} {w * 0.5} {h * 0.0} Q{w * 0.9} {h * 0.02} {w * 0.9} {h * 0.34} Z" '
            f'fill="#d9a521" stroke="{OUT}" stroke-width="1.1"/>'
            f'<path d="M{w * 0.02} {h * 0.36} L{w * 0.98} {h * 0.33}" stroke="{OUT}" stroke-width="2.6"/>'
            f'<rect x="{w * 0.62}" y="{h * 0.1}" width="{w * 0.2}" height="{h * 0.14}" rx="2" fill="#3a3a3a" stroke="{OUT}" stroke-width="0.9"/>'
            f'<circle cx="{w * 0.76}" cy="{h * 0.17}" r="{w * 0.055}" fill="#fff4b0"/>'
            f'<path d="M{w * 0.3} {h * 0.08} Q{w * 0.44} {h * 0.04} {w * 0.54} {h * 0.07}" stroke="#f4d070" stroke-width="1.2" fill="none"/>')


def hard_hat(w, h):
    return (f'<path d="M{w * 0.1} {h * 0.34} Q{w * 0.12} {h * 0.02} {w * 0.5} {h * 0.01} Q{w * 0.88} {h * 0.03} {w * 0.88} {h * 0.32} Z" '
            f'fill="#e8711f" stroke="{OUT}" stroke-width="1.1"/>'
            f'<path d="M{w * 0.46} {h * 0.02} L{w * 0.46} {h * 0.3}" stroke="{shade("#e8711f", 0.7)}" stroke-width="2.2"/>'
            f'<path d="M{w * 0.0} {h * 0.35} L{w * 1.0} {h * 0.32} L{w * 0.98} {h * 0.38} L{w * 0.02} {h * 0.41} Z" fill="#c85a12" stroke="{OUT}" stroke-width="1"/>')


def beret(colour):
    def draw(w, h):
        return (f'<path d="M{w * 0.1} {h * 0.3} Q{w * 0.06} {h * 0.02} {w * 0.46} {h * 0.02} Q{w * 0.92} {h * 0.04} {w * 0.84} {h * 0.24} '
                f'Q{w * 0.5} {h * 0.3} {w * 0.1} {h * 0.3} Z" fill="{colour}" stroke="{OUT}" stroke-width="1"/>'
                f'<circle cx="{w * 0.66}" cy="{h * 0.17}" r="{w * 0.05}" fill="#d8b448" stroke="{OUT}" stroke-width="0.7"/>')
    return draw


def hood(colour):
    def draw(w, h):
        return (f'<path d="M{w * 0.04} {h * 0.9} Q{w * 0.0} {h * 0.0} {w * 0.54} {h * 0.0} Q{w * 0.94} {h * 0.02} {w * 0.9} {h * 0.36} '
                f'L{w * 0.72} {h * 0.26} Q{w * 0.46} {h * 0.24} {w * 0.34} {h * 0.5} L{w * 0.3} {h * 0.9} Z" '
                f'fill="{colour}" stroke="{OUT}" stroke-width="1.1"/>'
                f'<path d="M{w * 0.5} {h * 0.56} L{w * 0.97} {h * 0.54} L{w * 0.9} {h * 0.82} Q{w * 0.7} {h * 0.92} {w * 0.46} {h * 0.84} Z" '
                f'fill="{shade(colour, 0.7)}" stroke="{OUT}" stroke-width="1"/>')
    return draw


def spikes(colour):
    def draw(w, h):
        return (f'<path d="M{w * 0.12} {h * 0.34} Q{w * 0.12} {h * 0.06} {w * 0.5} {h * 0.06} Q{w * 0.86} {h * 0.07} {w * 0.86} {h * 0.3} Z" '
                f'fill="{colour}" stroke="{OUT}" stroke-width="1"/>'
                + "".join(f'<path d="M{w * (0.2 + i * 0.15)} {h * 0.1} l{w * 0.05} {-h * 0.1} l{w * 0.05} {h * 0.1} Z" '
                          f'fill="#c9ccd0" stroke="{OUT}" stroke-width="0.7"/>' for i in range(5))
                + f'<path d="M{w * 0.56} {h * 0.56} L{w * 0.96} {h * 0.52} L{w * 0.92} {h * 0.62} L{w * 0.56} {h * 0.64} Z" fill="#b8261e"/>')
    return draw


def crown(w, h):
    return (f'<path d="M{w * 0.14} {h * 0.3} L{w * 0.18} {h * 0.04} L{w * 0.32} {h * 0.16} L{w * 0.44} {h * 0.0} '
            f'L{w * 0.56} {h * 0.16} L{w * 0.7} {h * 0.02} L{w * 0.84} {h * 0.28} Z" fill="#a88f4a" stroke="{OUT}" stroke-width="1"/>'
            f'<circle cx="{w * 0.44}" cy="{h * 0.2}" r="1.6" fill="#5be0d0" stroke="{OUT}" stroke-width="0.5"/>'
            f'<path d="M{w * 0.2} {h * 0.26} L{w * 0.8} {h * 0.24}" stroke="#6a5a30" stroke-width="1.2"/>'
            f'<path d="M{w * 0.44} {h * 0.74} Q{w * 0.66} {h * 1.0} {w * 0.88} {h * 0.62} L{w * 0.84} {h * 0.56} '
            f'Q{w * 0.66} {h * 0.7} {w * 0.46} {h * 0.62} Z" fill="#3a2a20" opacity="0.85"/>')


def gas_mask(w, h):
    return (f'<path d="M{w * 0.5} {h * 0.36} L{w * 0.96} {h * 0.36} L{w * 0.98} {h * 0.74} Q{w * 0.76} {h * 0.9} {w * 0.48} {h * 0.8} Z" '
            f'fill="#454c52" stroke="{OUT}" stroke-width="1"/>'
            f'<circle cx="{w * 0.72}" cy="{h * 0.45}" r="{w * 0.09}" fill="#c8e6a0" stroke="{OUT}" stroke-width="1"/>'
            f'<circle cx="{w * 0.88}" cy="{h * 0.72}" r="{w * 0.1}" fill="#6a7278" stroke="{OUT}" stroke-width="1"/>'
            f'<path d="M{w * 0.14} {h * 0.3} Q{w * 0.3} {h * 0.04} {w * 0.6} {h * 0.08}" stroke="#2e3236" stroke-width="3" fill="none"/>')


# ---------------------------------------------------------------- torso extras

def pouch_belt(colour):
    def draw(w, h):
        return (f'<path d="M{w * 0.2} 6 L{w * 0.76} 40" stroke="{colour}" stroke-width="3"/>'
                f'<rect x="{w * 0.46}" y="24" width="7" height="6" rx="1" fill="{shade(colour, 0.8)}" stroke="{OUT}" stroke-width="0.8"/>')
    return draw


def patches(w, h):
    return (f'<rect x="{w * 0.2}" y="12" width="8" height="7" fill="#7a6a3a" stroke="{OUT}" stroke-width="0.8" transform="rotate(-8 {w * 0.24} 15)"/>'
            f'<rect x="{w * 0.56}" y="30" width="9" height="6" fill="#5a6a7a" stroke="{OUT}" stroke-width="0.8"/>'
            f'<path d="M{w * 0.58} 31 l7 4 M{w * 0.6} 35 l6 -3" stroke="{OUT}" stroke-width="0.5"/>')


def medals(w, h):
    return (f'<path d="M{w * 0.56} 8 L{w * 0.56} 40" stroke="{OUT}" stroke-width="0.8"/>'
            f'<rect x="{w * 0.62}" y="12" width="8" height="3" fill="#b8261e"/><rect x="{w * 0.62}" y="15" width="8" height="3" fill="#2e6ab8"/>'
            f'<circle cx="{w * 0.66}" cy="22" r="2" fill="#d8b448" stroke="{OUT}" stroke-width="0.6"/>')


def plates(w, h):
    return (f'<path d="M{w * 0.14} 6 L{w * 0.82} 6 L{w * 0.8} 30 L{w * 0.16} 30 Z" fill="#6a6e72" stroke="{OUT}" stroke-width="1"/>'
            + "".join(f'<circle cx="{w * x}" cy="{y}" r="1.2" fill="#c9ccd0"/>' for x, y in ((0.22, 10), (0.74, 10), (0.22, 26), (0.74, 26)))
            + f'<path d="M{w * 0.2} 18 L{w * 0.76} 18" stroke="#4a4e52" stroke-width="1.4"/>')


def hi_vis(w, h):
    return (f'<path d="M{w * 0.12} 4 L{w * 0.42} 4 L{w * 0.36} {h - 16} L{w * 0.1} {h - 16} Z" fill="#d9e23a" stroke="{OUT}" stroke-width="0.9"/>'
            f'<path d="M{w * 0.1} 30 L{w * 0.86} 30" stroke="#e8e8e0" stroke-width="3"/>')


def skulls(w, h):
    return (f'<path d="M{w * 0.14} 4 L{w * 0.86} 4 L{w * 0.84} 16 L{w * 0.16} 16 Z" fill="#2a2426" stroke="{OUT}" stroke-width="1"/>'
            + "".join(f'<path d="M{w * (0.18 + i * 0.17)} 5 l2.5 -5 l2.5 5 z" fill="#c9ccd0" stroke="{OUT}" stroke-width="0.6"/>' for i in range(4))
            + f'<circle cx="{w * 0.5}" cy="28" r="4" fill="#e8e0d0" stroke="{OUT}" stroke-width="0.8"/>'
            f'<circle cx="{w * 0.46}" cy="27.5" r="1" fill="{OUT}"/><circle cx="{w * 0.54}" cy="27.5" r="1" fill="{OUT}"/>')


# ---------------------------------------------------------------- the looks

HUMAN_LOOKS = {
    "raider": {
        "tutorial_raider": None,
        "looter": dict(shirt="#5d6b5a", sleeve="#4f5c4c", pants="#3e3a34", hair=bandana("#2f5f8a"),
                       torso_extra=pouch_belt("#6a4a2a"), glove="#4a3a2a"),
        "poacher": dict(skin="#d8a47e", shirt="#6b6a3a", sleeve="#5e5d33", pants="#4d4a2e", boots="#3a2a1a",
                        hair=cap("#7a5a30"), torso_extra=pouch_belt("#3e2e1e"), glove="#5a4a30"),
        "scavenger": dict(shirt="#8a5a34", sleeve="#7a4a28", pants="#505a64", hair=goggles("#4a3626", "#7ab8d8"),
                          torso_extra=patches),
        "mad_miner": dict(skin="#c49070", shirt="#3e5a7a", sleeve="#34506e", pants="#3e5a7a", boots="#2a1f15",
                          hair=miner_helmet, torso_extra=pouch_belt("#8a6a2a"), glove="#6a5a40"),
        "deserter": dict(skin="#c89a78", shirt="#6e6a4a", sleeve="#64603f", pants="#5a5840", boots="#2b2620",
                         belt="#3a3424", hair=beret("#4a5a2a"), torso_extra=medals, glove="#3a3424"),
        "wasteland_stalker": dict(skin="#a88c7a", shirt="#3c4650", sleeve="#343d46", pants="#2e343a", boots="#1e2226",
                                  hair=gas_mask, torso_extra=patches, glove="#26292c"),
    },
    "brute": {
        "brute": None,
        "heavy_brute": dict(shirt="#4a4e52", sleeve="#a87858", pants="#343230", torso_extra=plates, hair=gas_mask),
        "gang_leader": dict(skin="#9a6a4c", shirt="#8a2a22", sleeve="#7a241e", pants="#2e2a2a", boots="#1e1a18",
                            hair=bandana("#1e1a18"), torso_extra=medals),
        "junk_king": dict(shirt="#7a6a4a", sleeve="#b07a58", pants="#5a4a3a", hair=crown, torso_extra=patches),
        "mine_overseer": dict(skin="#c08a68", shirt="#4a5a6a", sleeve="#44525f", pants="#3a4652", hair=hard_hat,
                              torso_extra=hi_vis),
        "commander": dict(skin="#b88a68", shirt="#556040", sleeve="#4c5639", pants="#4a5236", boots="#1e1e16",
                          belt="#2a2a1a", hair=beret("#7a1c1c"), torso_extra=medals),
        "wasteland_warlord": dict(skin="#8c6a54", shirt="#2a2628", sleeve="#242022", pants="#2a2628", boots="#141214",
                                  belt="#7a1c1c", hair=spikes("#2a2426"), torso_extra=skulls),
    },
}

# The dog's fur, darker fur, belly and eye.
DOG_LOOKS = {
    "mutant_wolf": None,
    "stray_dog": dict(fur="#8a6a48", dark="#5e4630", belly="#b09474", eye="#2a1d14"),
    "cave_hound": dict(fur="#9a9a92", dark="#6a6a64", belly="#c2c0b4", eye="#e0d040"),
    "alpha_wolf": dict(fur="#3e3c3a", dark="#262422", belly="#5e5a54", eye="#ff3020"),
}
