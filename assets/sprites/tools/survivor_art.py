#!/usr/bin/env python3
"""Writes the item icons, the survivor screens' interface icons and the eating and drinking
frames as SVG (Python 3, standard library only):

    python3 assets/sprites/tools/survivor_art.py

Every picture is a flat drawing with a dark outline, two or three tones and a highlight, on the
128-unit square of the item icons (interface icons on their own small squares). The weapon icons
reuse the held-weapon drawings of assets/sprites/characters/items, turned and scaled to fill the
square, so an item looks the same in the inventory and in the survivor's hand. Edit this script
and run it again rather than editing the outputs; the hand-drawn icons beside them (apple, bread,
knife, ...) are not written here.
"""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INK = "#2a180d"
HI = 'fill="#ffffff" fill-opacity="0.45"'


def svg(body, size=128):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{body}\n</svg>\n')


def g(body, width=5):
    return f'<g stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round">{body}</g>'


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        out.write(text)


# --- items ------------------------------------------------------------------------------------

def held(name, angle, scale, dx=0, dy=0):
    """A held-weapon drawing turned and scaled into the icon square."""
    with open(os.path.join(ROOT, "characters", "items", name + ".svg")) as f:
        text = f.read()
    w, h = (float(v) for v in re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text).groups())
    inner = text[text.index(">") + 1:text.rindex("</svg>")]
    return (f'<g transform="translate({64 + dx} {64 + dy}) rotate({angle}) scale({scale}) '
            f'translate({-w / 2} {-h / 2})">{inner}</g>')


def seed_packet(colour, picture):
    return svg(g(f'<path d="M26 18 L102 18 L106 112 L22 112 Z" fill="#e9dcc0"/>'
                 f'<path d="M26 18 L102 18 L100 34 L28 34 Z" fill="{colour}"/>') +
               picture +
               f'<path d="M34 96 L94 96" stroke="{INK}" stroke-width="4" stroke-opacity="0.35"/>'
               f'<path d="M32 26 L60 26" stroke="#ffffff" stroke-width="4" stroke-opacity="0.5" stroke-linecap="round"/>')


def backpack(body, flap, pocket, straps=""):
    return svg(g(f'<path d="M40 30 Q40 14 64 14 Q88 14 88 30" fill="none" stroke-width="7"/>'
                 f'<rect x="24" y="28" width="80" height="88" rx="18" fill="{body}"/>'
                 f'<path d="M24 52 Q64 70 104 52 L104 44 Q104 28 88 28 L40 28 Q24 28 24 44 Z" fill="{flap}"/>'
                 f'<rect x="40" y="74" width="48" height="30" rx="8" fill="{pocket}"/>' + straps) +
               f'<path d="M32 40 Q40 32 52 32" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>')


ITEMS = {
    # --- food and drink ---
    "potato": svg(g('<path d="M30 54 Q28 30 58 28 Q96 26 104 58 Q110 92 74 100 Q34 106 30 54 Z" fill="#c7994f"/>') +
                  '<g fill="#8a6431"><circle cx="52" cy="50" r="4"/><circle cx="80" cy="46" r="3.5"/>'
                  '<circle cx="70" cy="78" r="4"/><circle cx="90" cy="70" r="3"/></g>'
                  f'<ellipse cx="50" cy="40" rx="12" ry="6" {HI}/>'),
    "tomato": svg(g('<circle cx="64" cy="70" r="42" fill="#d63a2a"/>'
                    '<path d="M64 32 L54 22 L60 36 L44 32 L58 40 L50 48 L64 42 L78 48 L70 40 L84 32 L68 36 L74 22 Z" fill="#5aa33a" stroke-width="4"/>') +
                  '<path d="M88 60 Q98 80 84 100" fill="none" stroke="#a8251a" stroke-width="6" stroke-linecap="round"/>'
                  f'<ellipse cx="44" cy="58" rx="9" ry="14" {HI} transform="rotate(25 44 58)"/>'),
    "apple_pie": svg(g('<path d="M14 82 L64 30 L114 82 Z" fill="#f0c062"/>'
                       '<path d="M14 82 L114 82 L110 100 L18 100 Z" fill="#c9852e"/>'
                       '<path d="M30 70 Q64 60 98 70" fill="none" stroke="#a5581c" stroke-width="4"/>') +
                     '<g fill="#9a2c1c"><circle cx="52" cy="64" r="5"/><circle cx="72" cy="60" r="5"/><circle cx="64" cy="46" r="4"/></g>'
                     '<path d="M40 54 L56 40" stroke="#ffffff" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>'),
    "baked_potatoes": svg(g('<ellipse cx="64" cy="92" rx="56" ry="18" fill="#d8d2c4"/>'
                            '<ellipse cx="44" cy="76" rx="24" ry="18" fill="#b9813e"/>'
                            '<ellipse cx="82" cy="72" rx="26" ry="20" fill="#c7994f"/>') +
                          '<path d="M70 64 L94 80 M92 62 L72 82" stroke="#f7e7a8" stroke-width="6" stroke-linecap="round"/>'
                          '<path d="M40 30 Q34 20 42 12 M62 30 Q56 20 64 12" fill="none" stroke="#e8e2d6" stroke-width="4" stroke-linecap="round" stroke-opacity="0.8"/>'),
    "roasted_meat": svg(g('<path d="M58 22 Q96 16 104 50 Q110 82 76 90 L56 70 Q40 56 58 22 Z" fill="#a0532a"/>'
                          '<path d="M60 74 L36 98" stroke-width="16"/>'
                          '<path d="M60 74 L36 98" stroke="#efe6d2" stroke-width="8"/>'
                          '<circle cx="30" cy="98" r="9" fill="#efe6d2"/><circle cx="38" cy="106" r="9" fill="#efe6d2"/>') +
                        '<path d="M70 34 Q90 32 94 50" fill="none" stroke="#d28a4e" stroke-width="6" stroke-linecap="round"/>'),
    "jerky": svg(g('<path d="M24 40 Q44 28 66 38 Q80 44 100 34 L104 52 Q84 62 66 54 Q46 46 28 58 Z" fill="#8a3d22"/>'
                   '<path d="M22 70 Q44 58 66 68 Q82 74 104 64 L106 82 Q86 92 66 84 Q46 76 26 88 Z" fill="#a04a28"/>') +
                 '<path d="M34 44 Q48 38 60 42 M34 74 Q48 68 60 72" fill="none" stroke="#d07a4c" stroke-width="4" stroke-linecap="round"/>'),
    "vegetable_stew": svg(g('<path d="M14 58 L114 58 Q112 104 64 108 Q16 104 14 58 Z" fill="#6b4a30"/>'
                            '<ellipse cx="64" cy="58" rx="50" ry="12" fill="#d9822f"/>') +
                          '<g fill="#5aa33a"><circle cx="44" cy="56" r="5"/><circle cx="80" cy="60" r="4"/></g>'
                          '<g fill="#e8c55a"><rect x="56" y="52" width="9" height="8" rx="2"/><rect x="90" y="53" width="8" height="7" rx="2"/></g>'
                          '<path d="M48 40 Q42 30 50 22 M72 40 Q66 30 74 22" fill="none" stroke="#e8e2d6" stroke-width="4" stroke-linecap="round" stroke-opacity="0.8"/>'
                          '<path d="M26 74 Q30 92 46 98" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="5" stroke-linecap="round"/>'),
    "sugar": svg(g('<path d="M32 30 L96 30 L104 112 L24 112 Z" fill="#efe8d8"/>'
                   '<path d="M32 30 Q40 16 48 30 Q56 16 64 30 Q72 16 80 30 Q88 16 96 30" fill="#efe8d8"/>'
                   '<rect x="40" y="58" width="48" height="30" rx="5" fill="#4b7fb8"/>') +
                 '<path d="M50 73 L78 73" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'
                 '<path d="M36 40 L32 100" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'),
    "coffee": svg(g('<path d="M26 44 L90 44 L84 104 Q82 112 72 112 L44 112 Q34 112 32 104 Z" fill="#e8e2d6"/>'
                    '<path d="M88 56 Q110 56 106 76 Q102 92 84 90" fill="none" stroke-width="8"/>'
                    '<ellipse cx="58" cy="46" rx="30" ry="7" fill="#5a3418"/>') +
                  '<path d="M48 34 Q42 24 50 14 M66 34 Q60 24 68 14" fill="none" stroke="#b7a58f" stroke-width="4" stroke-linecap="round"/>'
                  '<path d="M36 56 L40 100" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'),
    "herbal_tea": svg(g('<ellipse cx="64" cy="104" rx="48" ry="10" fill="#d8d2c4"/>'
                        '<path d="M26 54 L94 54 Q92 98 60 100 Q28 98 26 54 Z" fill="#f2ede2"/>'
                        '<path d="M92 62 Q110 64 104 80 Q98 92 86 88" fill="none" stroke-width="7"/>'
                        '<ellipse cx="60" cy="56" rx="34" ry="7" fill="#a88d3a"/>') +
                      g('<path d="M60 40 Q66 22 86 20 Q84 40 60 40 Z" fill="#6cb23a"/>', 4)),
    "fruit_juice": svg(g('<path d="M34 36 L94 36 L94 112 L34 112 Z" fill="#f0a23a"/>'
                         '<path d="M34 36 L48 18 L80 18 L94 36 Z" fill="#f7c463"/>'
                         '<rect x="60" y="8" width="8" height="14" fill="#e8e2d6"/>') +
                       g('<circle cx="64" cy="74" r="18" fill="#e84a2e"/>', 4) +
                       '<path d="M40 46 L40 104" stroke="#ffffff" stroke-width="5" stroke-opacity="0.45" stroke-linecap="round"/>'),
    "energy_drink": svg(g('<rect x="38" y="18" width="52" height="96" rx="10" fill="#2e8b7a"/>'
                          '<rect x="40" y="14" width="48" height="10" rx="4" fill="#b8c2c8"/>'
                          '<path d="M68 36 L50 72 L64 72 L58 98 L80 58 L66 58 L72 36 Z" fill="#f6d23c"/>') +
                        '<path d="M46 30 L46 104" stroke="#ffffff" stroke-width="5" stroke-opacity="0.45" stroke-linecap="round"/>'),
    "energy_drink_mix": svg(g('<path d="M30 26 L98 26 L90 112 L38 112 Z" fill="#c9ced3"/>'
                              '<rect x="26" y="16" width="76" height="16" rx="5" fill="#2e8b7a"/>'
                              '<path d="M68 48 L50 80 L64 80 L58 102 L80 66 L66 66 L72 48 Z" fill="#f6d23c"/>') +
                            '<path d="M40 40 L44 104" stroke="#ffffff" stroke-width="5" stroke-opacity="0.5" stroke-linecap="round"/>'),
    "moonshine": svg(g('<path d="M36 50 Q30 38 44 34 L84 34 Q98 38 92 50 Q106 62 104 88 Q102 112 64 112 Q26 112 24 88 Q22 62 36 50 Z" fill="#b9a98a"/>'
                       '<rect x="52" y="16" width="24" height="20" rx="4" fill="#7a5a3a"/>'
                       '<path d="M92 52 Q114 56 110 76 Q106 88 100 86" fill="none" stroke-width="7"/>') +
                     '<path d="M46 66 L62 86 M62 66 L46 86 M68 66 L84 86 M84 66 L68 86" stroke="#2a180d" stroke-width="5" stroke-linecap="round"/>'
                     '<path d="M36 62 Q32 80 40 96" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>'),
    "herbs": svg(g('<path d="M64 112 L64 52" stroke-width="6"/>'
                   '<path d="M64 60 Q30 56 26 26 Q56 28 64 60 Z" fill="#5aa33a"/>'
                   '<path d="M64 72 Q98 68 104 38 Q72 40 64 72 Z" fill="#6cb23a"/>'
                   '<path d="M64 52 Q50 30 64 12 Q78 30 64 52 Z" fill="#4e9030"/>'
                   '<path d="M52 100 Q64 92 76 100 L74 112 L54 112 Z" fill="#a0532a"/>') +
                 '<path d="M38 32 Q48 40 56 52" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>'),
    # --- medicine ---
    "first_aid_kit": svg(g('<path d="M44 30 Q44 18 56 18 L72 18 Q84 18 84 30" fill="none" stroke-width="8"/>'
                           '<rect x="14" y="30" width="100" height="80" rx="14" fill="#d23a2e"/>'
                           '<path d="M56 46 L72 46 L72 62 L88 62 L88 78 L72 78 L72 94 L56 94 L56 78 L40 78 L40 62 L56 62 Z" fill="#f2ede2"/>') +
                         '<path d="M24 42 L24 70" stroke="#ffffff" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>'),
    "painkillers": svg(g('<rect x="34" y="36" width="60" height="76" rx="10" fill="#f0a23a"/>'
                         '<rect x="30" y="18" width="68" height="22" rx="6" fill="#f2ede2"/>'
                         '<rect x="42" y="58" width="44" height="32" rx="4" fill="#f2ede2"/>') +
                       g('<rect x="52" y="66" width="24" height="14" rx="7" fill="#d23a2e"/>', 3) +
                       '<path d="M42 44 L42 104" stroke="#ffffff" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>'),
    "herbal_remedy": svg(g('<path d="M50 40 L50 26 L78 26 L78 40 Q104 52 100 84 Q96 112 64 112 Q32 112 28 84 Q24 52 50 40 Z" fill="#7aa36a"/>'
                           '<rect x="46" y="12" width="36" height="16" rx="4" fill="#8a5a2e"/>'
                           '<path d="M64 96 Q48 80 56 60 Q76 72 64 96 Z" fill="#3d7a25"/>') +
                         '<path d="M38 62 Q34 80 42 96" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>'),
    # --- materials ---
    "cloth": svg(g('<path d="M18 48 L110 48 L110 72 L18 72 Z" fill="#6e8fb3"/>'
                   '<path d="M14 72 L114 72 L114 96 L14 96 Z" fill="#8fb0d0"/>'
                   '<path d="M22 30 L106 30 L110 48 L18 48 Z" fill="#b2c9de"/>') +
                 '<path d="M30 84 L98 84 M30 60 L98 60" stroke="#2a180d" stroke-opacity="0.3" stroke-width="3" stroke-dasharray="6 6"/>'),
    "torn_clothes": svg(g('<path d="M34 20 L50 16 Q64 28 78 16 L94 20 L116 44 L100 58 L94 50 L96 112 L80 104 L70 112 L58 102 L44 112 L32 104 L34 50 L28 58 L12 44 Z" fill="#8a7a5a"/>') +
                        '<g fill="#4b3b22"><circle cx="56" cy="60" r="6"/><path d="M72 78 L82 74 L80 86 Z"/></g>'
                        '<path d="M42 36 L44 96" stroke="#ffffff" stroke-opacity="0.35" stroke-width="5" stroke-linecap="round"/>'),
    "leather": svg(g('<path d="M30 22 Q44 30 64 22 Q84 30 98 22 Q110 44 102 64 Q112 86 98 106 Q84 98 64 106 Q44 98 30 106 Q16 86 26 64 Q18 44 30 22 Z" fill="#9a5a2e"/>') +
                   '<path d="M36 36 Q64 46 92 36 M36 92 Q64 82 92 92" fill="none" stroke="#c7844e" stroke-width="4" stroke-dasharray="5 5"/>'),
    "rope": svg(g('<ellipse cx="64" cy="70" rx="46" ry="36" fill="#c9a460"/>'
                  '<ellipse cx="64" cy="70" rx="30" ry="22" fill="#a88240"/>'
                  '<ellipse cx="64" cy="70" rx="14" ry="9" fill="#5a3f1e"/>'
                  '<path d="M100 86 Q112 100 104 116" fill="none" stroke-width="10"/>'
                  '<path d="M100 86 Q112 100 104 116" fill="none" stroke="#c9a460" stroke-width="5"/>') +
                '<path d="M28 58 Q36 40 58 36" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>'),
    "duct_tape": svg(g('<circle cx="60" cy="62" r="44" fill="#9aa3ab"/><circle cx="60" cy="62" r="20" fill="#e9dcc0"/>'
                       '<path d="M94 90 L116 106 L106 116 L84 100 Z" fill="#9aa3ab"/>') +
                     '<path d="M30 44 Q42 26 62 24" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>'),
    "spring": svg(g('<path d="M40 24 L88 24" stroke-width="8"/><path d="M40 104 L88 104" stroke-width="8"/>') +
                  '<path d="M88 24 L40 40 L88 56 L40 72 L88 88 L40 104" fill="none" stroke="#2a180d" stroke-width="12" stroke-linejoin="round"/>'
                  '<path d="M88 24 L40 40 L88 56 L40 72 L88 88 L40 104" fill="none" stroke="#b8c2c8" stroke-width="6" stroke-linejoin="round"/>'),
    "metal_parts": svg(g('<path d="M58 14 L70 14 L72 26 L82 30 L92 22 L100 30 L92 40 L96 50 L108 52 L108 64 L96 66 L92 76 L100 86 L92 94 L82 86 L72 90 L70 102 L58 102 L56 90 L46 86 L36 94 L28 86 L36 76 L32 66 L20 64 L20 52 L32 50 L36 40 L28 30 L36 22 L46 30 L56 26 Z" fill="#8d979f"/>'
                         '<circle cx="64" cy="58" r="14" fill="#4b545b"/>'
                         '<rect x="74" y="86" width="40" height="16" rx="4" fill="#b8c2c8" transform="rotate(-30 94 94)"/>') +
                       '<path d="M40 36 Q50 24 64 24" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>'),
    "plastic": svg(g('<path d="M50 28 L50 16 L78 16 L78 28 Q96 36 94 58 L98 72 L90 84 L94 108 Q64 118 34 108 L38 84 L30 70 L34 58 Q32 36 50 28 Z" fill="#8ec9d8"/>'
                     '<rect x="48" y="8" width="32" height="12" rx="3" fill="#3f7fb0"/>') +
                   '<path d="M44 44 L40 96" stroke="#ffffff" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>'
                   '<path d="M58 64 L76 60 M56 82 L74 84" stroke="#2a180d" stroke-opacity="0.3" stroke-width="3"/>'),
    "glass_bottle": svg(g('<path d="M54 40 L54 14 L74 14 L74 40 Q96 50 96 74 L96 104 Q96 114 86 114 L42 114 Q32 114 32 104 L32 74 Q32 50 54 40 Z" fill="#7fb08a" fill-opacity="0.9"/>') +
                        '<path d="M42 70 L42 104" stroke="#ffffff" stroke-opacity="0.6" stroke-width="6" stroke-linecap="round"/>'
                        '<path d="M60 20 L60 36" stroke="#ffffff" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>'),
    "chemicals": svg(g('<path d="M50 16 L78 16 L78 24 L72 24 L72 52 L104 100 Q110 112 96 112 L32 112 Q18 112 24 100 L56 52 L56 24 L50 24 Z" fill="#e8e2d6"/>'
                       '<path d="M42 78 L86 78 L104 104 Q106 110 98 110 L30 110 Q22 110 24 104 Z" fill="#8ed14a"/>') +
                     '<g fill="#f2ede2"><circle cx="58" cy="94" r="5"/><circle cx="74" cy="88" r="3.5"/></g>'
                     '<path d="M62 30 L62 50" stroke="#ffffff" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>'),
    "gunpowder": svg(g('<path d="M36 40 Q30 28 40 24 L88 24 Q98 28 92 40 Q108 56 104 84 Q100 112 64 112 Q28 112 24 84 Q20 56 36 40 Z" fill="#4b4f55"/>'
                       '<path d="M36 40 Q64 50 92 40" fill="none" stroke-width="6"/>'
                       '<path d="M92 30 Q104 18 112 24" fill="none" stroke-width="5"/>') +
                     '<path d="M54 70 L74 70 M64 60 L64 90" stroke="#d23a2e" stroke-width="7" stroke-linecap="round" transform="rotate(45 64 75)"/>'
                     '<circle cx="112" cy="22" r="5" fill="#f6d23c"/>'),
    "empty_shells": svg(''.join(
        g(f'<rect x="{x}" y="{y}" width="22" height="46" rx="4" fill="#d9a53a" transform="rotate({a} {x + 11} {y + 23})"/>'
          f'<rect x="{x}" y="{y + 38}" width="22" height="10" fill="#b8c2c8" transform="rotate({a} {x + 11} {y + 23})"/>', 4)
        for x, y, a in ((24, 52, -20), (54, 36, 5), (84, 54, 25)))),
    "broken_furniture": svg(g('<path d="M26 26 L50 26 L50 76 L96 76 L98 86 L30 86 Z" fill="#9a6a3a"/>'
                              '<path d="M30 86 L30 112 M50 86 L48 112" stroke-width="8"/>'
                              '<path d="M80 96 L102 118" stroke-width="9"/>'
                              '<path d="M70 40 L98 58 L92 66 L64 48 Z" fill="#8a5a2e"/>') +
                            '<path d="M32 34 L32 70" stroke="#c9915a" stroke-width="4" stroke-linecap="round"/>'),
    "broken_radio": svg(g('<rect x="14" y="40" width="100" height="70" rx="10" fill="#7a5a3a"/>'
                          '<path d="M30 40 L90 12" stroke-width="5"/>'
                          '<circle cx="44" cy="76" r="18" fill="#3d4146"/>'
                          '<rect x="70" y="56" width="34" height="14" rx="3" fill="#e9dcc0"/>'
                          '<circle cx="78" cy="90" r="6" fill="#b8c2c8"/><circle cx="96" cy="90" r="6" fill="#b8c2c8"/>') +
                        '<path d="M66 40 L74 56 L64 66" fill="none" stroke="#2a180d" stroke-width="4"/>'
                        '<g fill="#5a5f65"><circle cx="38" cy="70" r="3"/><circle cx="50" cy="70" r="3"/><circle cx="44" cy="82" r="3"/></g>'),
    "old_toaster": svg(g('<path d="M20 50 Q20 34 36 34 L92 34 Q108 34 108 50 L108 100 L20 100 Z" fill="#b8c2c8"/>'
                         '<rect x="34" y="28" width="24" height="10" rx="3" fill="#4b4f55"/>'
                         '<rect x="70" y="28" width="24" height="10" rx="3" fill="#4b4f55"/>'
                         '<rect x="108" y="56" width="10" height="22" rx="3" fill="#4b4f55"/>'
                         '<rect x="24" y="100" width="14" height="10" fill="#4b4f55"/><rect x="90" y="100" width="14" height="10" fill="#4b4f55"/>') +
                       '<path d="M30 50 L30 90" stroke="#ffffff" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>'
                       '<path d="M60 60 Q70 70 62 82" fill="none" stroke="#8a6431" stroke-width="4"/>'),
    "car_battery": svg(g('<rect x="14" y="38" width="100" height="72" rx="8" fill="#3d4146"/>'
                         '<rect x="14" y="38" width="100" height="18" rx="6" fill="#5a5f65"/>'
                         '<rect x="26" y="26" width="16" height="14" fill="#d23a2e"/><rect x="86" y="26" width="16" height="14" fill="#b8c2c8"/>') +
                       '<path d="M28 80 L40 80 M34 74 L34 86 M88 80 L100 80" stroke="#f6d23c" stroke-width="5" stroke-linecap="round"/>'),
    "electronics": svg(g('<rect x="16" y="24" width="96" height="80" rx="6" fill="#3d8a4a"/>'
                         '<rect x="44" y="46" width="36" height="32" rx="3" fill="#2e3236"/>') +
                       '<g stroke="#f0c062" stroke-width="4" fill="none"><path d="M24 40 L44 52 M24 88 L44 72 M80 52 L104 36 M80 72 L104 92 M62 28 L62 46 M62 78 L62 100"/></g>'
                       '<g fill="#f0c062"><circle cx="24" cy="40" r="4"/><circle cx="24" cy="88" r="4"/><circle cx="104" cy="36" r="4"/><circle cx="104" cy="92" r="4"/></g>'),
    "fuel": svg(g('<path d="M28 30 L82 30 L100 48 L100 112 L28 112 Z" fill="#c23a28"/>'
                  '<path d="M84 16 L104 16 L104 36 L94 36" fill="none" stroke-width="7"/>'
                  '<path d="M40 30 L40 18 L70 18 L70 30" fill="none" stroke-width="7"/>'
                  '<path d="M40 50 L88 98 M88 50 L40 98" stroke="#8a2418" stroke-width="6"/>') +
                '<path d="M36 40 L36 104" stroke="#ffffff" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>'),
    # --- seeds ---
    "potato_seeds": seed_packet("#c7994f", g('<ellipse cx="64" cy="66" rx="24" ry="18" fill="#c7994f"/>', 4)),
    "tomato_seeds": seed_packet("#d63a2a", g('<circle cx="64" cy="68" r="20" fill="#d63a2a"/>'
                                             '<path d="M64 48 L56 42 M64 48 L72 42" stroke="#3d7a25" stroke-width="5"/>', 4)),
    "herb_seeds": seed_packet("#5aa33a", g('<path d="M64 86 Q40 70 52 48 Q70 60 64 86 Z" fill="#6cb23a"/>'
                                           '<path d="M66 86 Q88 68 78 46 Q60 60 66 86 Z" fill="#4e9030"/>', 4)),
    "apple_sapling": svg(g('<path d="M38 84 L90 84 L84 114 L44 114 Z" fill="#b35a2e"/>'
                           '<rect x="34" y="78" width="60" height="10" rx="3" fill="#8a4222"/>'
                           '<path d="M64 80 L64 40" stroke-width="6"/>'
                           '<path d="M64 56 Q36 54 32 28 Q58 30 64 56 Z" fill="#6cb23a"/>'
                           '<path d="M64 46 Q92 42 96 18 Q70 20 64 46 Z" fill="#5aa33a"/>') +
                         g('<circle cx="80" cy="62" r="9" fill="#d23a2e"/>', 4)),
    # --- weapons and armour ---
    "ak47": svg(held("ak47", -30, 1.45)),
    "shotgun": svg(held("shotgun", -30, 1.45)),
    "desert_eagle": svg(held("desert_eagle", -15, 2.9)),
    "baseball_bat": svg(held("baseball_bat", -45, 1.95)),
    "fire_axe": svg(held("fire_axe", -45, 1.85)),
    "machete": svg(held("machete", -45, 1.95)),
    "pickaxe": svg(held("pickaxe", -40, 1.85)),
    "fist": svg(held("fist", 0, 4.2)),
    "scrap_vest": svg(g('<path d="M36 16 L52 16 Q64 30 76 16 L92 16 L96 40 L108 48 L104 112 L24 112 L20 48 L32 40 Z" fill="#7a8088"/>'
                        '<rect x="34" y="54" width="26" height="22" fill="#9aa3ab"/><rect x="68" y="64" width="28" height="24" fill="#8a6a4a"/>'
                        '<rect x="36" y="86" width="24" height="18" fill="#6a5a4a"/>') +
                      '<g fill="#2a180d"><circle cx="38" cy="58" r="2.5"/><circle cx="56" cy="72" r="2.5"/><circle cx="72" cy="68" r="2.5"/><circle cx="92" cy="84" r="2.5"/></g>'),
    "military_armor": svg(g('<path d="M36 16 L52 16 Q64 30 76 16 L92 16 L96 40 L108 48 L104 112 L24 112 L20 48 L32 40 Z" fill="#5f6b3a"/>'
                            '<rect x="32" y="56" width="20" height="26" rx="3" fill="#4b552c"/><rect x="54" y="56" width="20" height="26" rx="3" fill="#4b552c"/>'
                            '<rect x="76" y="56" width="20" height="26" rx="3" fill="#4b552c"/>'
                            '<path d="M24 94 L104 94" stroke-width="6"/>') +
                          '<path d="M40 26 L36 46" stroke="#ffffff" stroke-opacity="0.4" stroke-width="5" stroke-linecap="round"/>'),
    "riot_gear": svg(g('<path d="M24 64 Q24 20 64 20 Q104 20 104 64 L104 82 L24 82 Z" fill="#2e3236"/>'
                       '<path d="M32 56 Q34 36 64 34 Q94 36 96 56 L96 74 L32 74 Z" fill="#7fb0c8" fill-opacity="0.85"/>'
                       '<rect x="20" y="82" width="88" height="14" rx="5" fill="#4b4f55"/>'
                       '<path d="M40 96 L40 112 L88 112 L88 96" fill="#2e3236"/>') +
                     '<path d="M42 46 Q52 38 66 38" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="5" stroke-linecap="round"/>'),
    # --- backpacks ---
    "small_backpack": backpack("#8a6a3a", "#a0804a", "#6e532c"),
    "hiking_backpack": backpack("#2f6f8a", "#3d86a3", "#245a70",
                                '<rect x="30" y="104" width="68" height="12" rx="5" fill="#c9a460"/>'),
    "military_backpack": backpack("#5f6b3a", "#6e7c44", "#4b552c",
                                  '<path d="M24 66 L104 66" stroke-width="4"/>'),
    # --- fight skills and money ---
    "grenade": svg(held("grenade", -15, 5.2)),
    "molotov": svg(held("molotov", 20, 3.6)),
    "flashbang": svg(held("flashbang", 15, 4.6)),
    "money": svg(g('<rect x="18" y="40" width="92" height="52" rx="6" fill="#5f9a4a" transform="rotate(-12 64 66)"/>'
                   '<rect x="18" y="44" width="92" height="52" rx="6" fill="#7ab85a"/>'
                   '<circle cx="64" cy="70" r="14" fill="#a8d68a"/>') +
                 '<path d="M64 60 L64 80 M58 64 Q64 60 70 64 Q70 70 58 74 Q58 80 70 78" fill="none" stroke="#2a180d" stroke-width="3"/>'
                 '<path d="M28 54 L44 54" stroke="#ffffff" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>'),
}
# The bash skill's charge: a fist striking through an impact burst (the button of the skill shows it).
def _burst(cx, cy, points, outer, inner):
    import math
    pts = []
    for i in range(points * 2):
        a = math.pi / points * i - math.pi / 2
        r = outer if i % 2 == 0 else inner
        pts.append(f"{cx + math.cos(a) * r:.1f},{cy + math.sin(a) * r:.1f}")
    return " ".join(pts)


ITEMS["adrenaline"] = svg(g(
    f'<polygon points="{_burst(64, 60, 11, 60, 42)}" fill="#f0a23a"/>'
    f'<polygon points="{_burst(64, 60, 11, 44, 32)}" fill="#ffd25a" stroke-width="0"/>'
    '<rect x="40" y="92" width="48" height="26" rx="5" fill="#e8e2d6"/>'
    '<path d="M40 101 L88 101 M40 110 L88 110" stroke="#b8ae9c" stroke-width="3"/>'
    '<rect x="30" y="50" width="68" height="48" rx="14" fill="#f0b98a"/>'
    '<rect x="30" y="28" width="18" height="34" rx="9" fill="#f0b98a"/>'
    '<rect x="47" y="26" width="18" height="36" rx="9" fill="#f0b98a"/>'
    '<rect x="64" y="27" width="18" height="35" rx="9" fill="#f0b98a"/>'
    '<rect x="81" y="31" width="17" height="31" rx="8" fill="#f0b98a"/>'
    '<rect x="28" y="62" width="48" height="20" rx="10" fill="#e2a675"/>') +
    '<g fill="#ffffff" fill-opacity="0.55"><ellipse cx="39" cy="35" rx="4" ry="3"/><ellipse cx="56" cy="33" rx="4" ry="3"/>'
    '<ellipse cx="73" cy="34" rx="4" ry="3"/><ellipse cx="89" cy="38" rx="3.5" ry="3"/></g>'
    '<path d="M104 16 L114 6 M112 28 L124 24 M94 10 L96 2" stroke="#2a180d" stroke-width="5" stroke-linecap="round"/>')


# --- the survivor screens' interface icons -----------------------------------------------------------

UI = {
    "avatar_frame": svg(
        '<circle cx="64" cy="66" r="62" fill="#000000" fill-opacity="0.35"/>'
        '<circle cx="64" cy="62" r="62" fill="#24140b"/><circle cx="64" cy="62" r="57" fill="#b7791f"/>'
        '<circle cx="64" cy="62" r="50" fill="#3a2414"/>'
        '<path d="M20 40 Q40 10 64 10" fill="none" stroke="#ffe08a" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>'),
    "avatar_survivor": svg(
        '<circle cx="64" cy="64" r="60" fill="#5a6f7a"/>'
        '<path d="M10 82 L118 74 Q110 108 80 120 Q64 124 48 120 Q18 108 10 82 Z" fill="#47585f"/>' +
        g('<path d="M30 106 Q34 92 50 90 L78 90 Q94 92 98 106 Q86 120 64 123 Q42 120 30 106 Z" fill="#5f6b3a"/>'
          '<path d="M52 78 L76 78 L76 92 Q64 100 52 92 Z" fill="#e2a675"/>'
          '<path d="M40 50 Q40 22 64 22 Q88 22 88 50 Q88 80 64 84 Q40 80 40 50 Z" fill="#f0b98a"/>'
          '<path d="M38 50 Q34 18 62 16 Q94 16 90 46 Q84 32 62 32 Q46 32 38 50 Z" fill="#5a3418"/>') +
        '<g fill="#2a180d"><ellipse cx="54" cy="54" rx="4" ry="5"/><ellipse cx="74" cy="54" rx="4" ry="5"/></g>'
        '<path d="M56 70 Q64 74 72 70" fill="none" stroke="#2a180d" stroke-width="4" stroke-linecap="round"/>'
        '<path d="M46 62 L52 64" stroke="#c98c62" stroke-width="3"/>'),
    "level_badge": svg(g('<path d="M64 6 L78 22 L100 18 L102 40 L120 52 L108 70 L116 92 L94 98 L86 118 L64 110 L42 118 L34 98 L12 92 L20 70 L8 52 L26 40 L28 18 L50 22 Z" fill="#2e8b7a"/>') +
                         '<circle cx="64" cy="64" r="38" fill="#3fb09b"/>'
                         '<path d="M36 46 Q48 30 66 28" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="6" stroke-linecap="round"/>'),
    "icon_health": svg(g('<path d="M64 112 Q14 78 14 44 Q14 18 40 18 Q56 18 64 34 Q72 18 88 18 Q114 18 114 44 Q114 78 64 112 Z" fill="#e0483a"/>') +
                       f'<ellipse cx="40" cy="40" rx="12" ry="9" {HI}/>'),
    "icon_food": svg(g('<path d="M62 18 Q104 14 108 52 Q110 84 74 90 L58 70 Q42 54 62 18 Z" fill="#c0672c"/>'
                       '<path d="M62 74 L34 102" stroke-width="16"/><path d="M62 74 L34 102" stroke="#efe6d2" stroke-width="8"/>'
                       '<circle cx="26" cy="100" r="10" fill="#efe6d2"/><circle cx="36" cy="110" r="10" fill="#efe6d2"/>') +
                     '<path d="M72 30 Q94 28 96 50" fill="none" stroke="#f0a86a" stroke-width="7" stroke-linecap="round"/>'),
    "icon_energy": svg(g('<path d="M74 8 L28 72 L58 72 L46 120 L100 48 L70 48 L84 8 Z" fill="#f6c83c"/>') +
                       '<path d="M70 20 L44 60" stroke="#ffffff" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>'),
    "icon_preparedness": svg(g('<path d="M64 10 L108 26 L106 62 Q102 98 64 118 Q26 98 22 62 L20 26 Z" fill="#4b86c0"/>'
                               '<path d="M42 62 L58 78 L88 44" fill="none" stroke="#f2ede2" stroke-width="10"/>') +
                             '<path d="M32 34 L62 22" stroke="#ffffff" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>'),
    "icon_settings": svg(g('<path d="M56 10 L72 10 L76 26 L88 32 L102 22 L114 34 L104 48 L110 60 L126 64 L126 78 L110 82 L104 94 L114 108 L102 118 L88 108 L76 114 L72 128 L56 128 L52 114 L40 108 L26 118 L14 106 L24 94 L18 82 L2 78 L2 64 L18 60 L24 48 L14 34 L26 22 L40 32 L52 26 Z" fill="#e8e2d6" transform="translate(0 -5) scale(1 1)"/>'
                           '<circle cx="64" cy="64" r="20" fill="#8a5a2e"/>')),
    "icon_map": svg(g('<path d="M14 28 L46 16 L82 28 L114 16 L114 100 L82 112 L46 100 L14 112 Z" fill="#e9dcc0"/>'
                      '<path d="M46 16 L46 100 M82 28 L82 112" fill="none"/>') +
                    '<path d="M24 82 Q40 60 60 70 Q80 80 94 52" fill="none" stroke="#d23a2e" stroke-width="5" stroke-dasharray="8 6" stroke-linecap="round"/>'
                    + g('<path d="M94 30 Q106 30 106 42 Q106 54 94 64 Q82 54 82 42 Q82 30 94 30 Z" fill="#d23a2e"/>', 4)),
    "icon_storage": svg(g('<path d="M16 46 L64 26 L112 46 L112 108 L16 108 Z" fill="#a0662e"/>'
                          '<path d="M16 46 L112 46 L112 62 L16 62 Z" fill="#c07e3c"/>'
                          '<rect x="50" y="62" width="28" height="20" rx="3" fill="#e8c55a"/>') +
                        '<path d="M30 72 L30 100 M98 72 L98 100" stroke="#7a4a1e" stroke-width="5"/>'
                        '<path d="M26 52 L60 52" stroke="#ffffff" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>'),
    "icon_shop": svg(g('<path d="M8 22 L26 22 L40 86 L104 86" fill="none" stroke-width="8"/>'
                       '<path d="M30 36 L118 36 L106 74 L38 74 Z" fill="#f0a23a"/>'
                       '<circle cx="48" cy="104" r="10" fill="#4b4f55"/><circle cx="94" cy="104" r="10" fill="#4b4f55"/>') +
                     '<path d="M52 44 L54 66 M74 44 L74 66 M96 44 L92 66" stroke="#c9791e" stroke-width="4"/>'),
    "icon_quests": svg(g('<path d="M30 16 L98 16 L98 100 Q98 116 82 116 L30 116 Z" fill="#e9dcc0"/>'
                         '<path d="M22 100 Q22 116 38 116 L82 116 Q66 116 66 100 Z" fill="#d2c29c"/>') +
                       '<path d="M42 40 L86 40 M42 58 L86 58 M42 76 L72 76" stroke="#8a6a3a" stroke-width="5" stroke-linecap="round"/>'
                       + g('<path d="M86 66 L100 82 L120 52" fill="none" stroke="#3d9a3a" stroke-width="10"/>', 0)),
    "icon_package": svg(g('<rect x="18" y="50" width="92" height="62" rx="6" fill="#d23a2e"/>'
                          '<rect x="12" y="36" width="104" height="22" rx="5" fill="#e8483a"/>'
                          '<rect x="56" y="36" width="16" height="76" fill="#f6c83c"/>'
                          '<path d="M64 36 Q40 6 30 26 Q26 36 64 36 Q102 36 98 26 Q88 6 64 36 Z" fill="#f6c83c"/>')),
    "icon_damage": svg(held("machete", -45, 1.8)),
    "icon_armor": svg(g('<path d="M64 10 L108 26 L106 62 Q102 98 64 118 Q26 98 22 62 L20 26 Z" fill="#8d979f"/>'
                        '<path d="M64 22 L96 34 L94 62 Q90 90 64 106 Z" fill="#6a737b"/>') +
                      '<path d="M32 34 L62 22" stroke="#ffffff" stroke-opacity="0.55" stroke-width="5" stroke-linecap="round"/>'),
    "icon_room": svg(g('<path d="M10 30 L118 30 L118 112 L10 112 Z" fill="#6b4a2e"/>'
                       '<path d="M18 38 L110 38 L110 104 L18 104 Z" fill="#c9a574"/>'
                       '<rect x="30" y="58" width="30" height="46" rx="3" fill="#8a5a2e"/>'
                       '<rect x="72" y="56" width="28" height="22" rx="2" fill="#9fd0e0"/>'
                       '<path d="M64 38 L64 46" fill="none" stroke-width="3"/>'
                       '<circle cx="64" cy="50" r="6" fill="#ffd35a"/>', 4) +
                     '<circle cx="54" cy="82" r="3" fill="#f6c83c"/>'
                     '<path d="M18 104 L110 104" stroke="#4a3220" stroke-width="6"/>'
                     '<path d="M76 60 L88 60" stroke="#ffffff" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>'),
    "skull": svg(g('<path d="M24 58 Q24 16 64 16 Q104 16 104 58 Q104 78 90 86 L90 106 L38 106 L38 86 Q24 78 24 58 Z" fill="#e8e2d6"/>'
                   '<path d="M52 106 L52 92 M64 106 L64 92 M76 106 L76 92" stroke-width="4"/>') +
                 '<g fill="#2a180d"><path d="M38 56 Q40 44 54 46 Q60 60 46 68 Q36 66 38 56 Z"/>'
                 '<path d="M90 56 Q88 44 74 46 Q68 60 82 68 Q92 66 90 56 Z"/><path d="M64 70 L58 82 L70 82 Z"/></g>'
                 '<path d="M36 32 Q48 22 62 22" fill="none" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>'),
    "ad_video": svg(g('<rect x="10" y="26" width="108" height="76" rx="14" fill="#f2ede2"/>'
                      '<path d="M52 44 L86 64 L52 84 Z" fill="#d23a2e"/>')),
    "dot_on": svg('<circle cx="16" cy="16" r="14" fill="#24140b"/><circle cx="16" cy="16" r="11" fill="#ffbe50"/>'
                  '<circle cx="13" cy="12" r="4" fill="#ffffff" fill-opacity="0.55"/>', 32),
    "dot_off": svg('<circle cx="16" cy="16" r="12" fill="#24140b" fill-opacity="0.8"/>'
                   '<circle cx="16" cy="16" r="8" fill="#8a6a4a"/>', 32),
}


def stat_icon(name, shape_on, shape_off):
    UI[f"stat_{name}_on"] = svg(shape_on, 64)
    UI[f"stat_{name}_off"] = svg(shape_off, 64)


def stat_shapes(path_body, colour):
    on = g(path_body.format(fill=colour), 4)
    off = g(path_body.format(fill="#5a4a3c"), 4).replace(INK, "#1c120a")
    return on, off


stat_icon("food", *stat_shapes('<path d="M32 8 Q54 6 56 26 Q57 42 38 45 L30 36 Q22 28 32 8 Z" fill="{fill}"/>'
                               '<path d="M30 38 L14 54" stroke-width="9"/><circle cx="11" cy="52" r="6" fill="#efe6d2"/>', "#c0672c"))
stat_icon("shield", *stat_shapes('<path d="M32 5 L56 14 L55 32 Q52 50 32 60 Q12 50 9 32 L8 14 Z" fill="{fill}"/>', "#8d979f"))
stat_icon("ammo", *stat_shapes('<rect x="22" y="18" width="20" height="40" rx="4" fill="{fill}"/>'
                               '<path d="M22 22 Q22 4 32 4 Q42 4 42 22 Z" fill="#b87333"/>', "#d9a53a"))
stat_icon("health", *stat_shapes('<path d="M32 58 Q6 40 6 22 Q6 8 20 8 Q28 8 32 17 Q36 8 44 8 Q58 8 58 22 Q58 40 32 58 Z" fill="{fill}"/>', "#e0483a"))


# --- eating and drinking frames (the food in the hand, bite by bite; the drink, sip by sip) ----------

def food_frame(bites):
    """A sandwich, with `bites` bites taken out of its right side (a scalloped edge)."""
    import math
    right = 118 - 26 * bites

    def edge(y):
        if bites == 0:
            return 118.0
        return right - 9 * abs(math.sin(math.pi * (y - 30) / 34))

    def layer(y1, y2, fill, dome=False):
        points = []
        steps = 14
        if dome:
            for i in range(steps + 1):
                x = 10 + (right - 10) * i / steps
                x = min(x, edge(30))
                t = max(-1.0, min(1.0, (x - 64) / 54))
                points.append((x, y2 - (y2 - y1) * math.sqrt(1 - t * t)))
        else:
            points.append((10, y1))
        top = points[-1][1]
        for i in range(steps + 1):
            y = top + (y2 - top) * i / steps
            points.append((edge(y), y))
        points.append((10, y2))
        d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"
        return f'<path d="{d}" fill="{fill}"/>'

    body = g(layer(30, 62, "#e8b860", dome=True) + layer(62, 72, "#6cb23a") + layer(72, 80, "#c0672c") +
             layer(80, 96, "#d9a555"))
    if bites < 3:
        body += '<path d="M26 46 Q40 36 56 35" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>'
        body += '<g fill="#f7e7b0"><ellipse cx="40" cy="44" rx="3" ry="2"/><ellipse cx="58" cy="40" rx="3" ry="2"/></g>'
    return svg(body)


def drink_frame(level):
    """A bottle of water, `level` of it still left (1 full)."""
    top = 44 + (1 - level) * 64
    return svg(g('<path d="M52 30 L52 14 L76 14 L76 30 Q96 38 96 58 L96 108 Q96 118 86 118 L42 118 Q32 118 32 108 L32 58 Q32 38 52 30 Z" fill="#cfe6ef"/>')
               + (f'<path d="M35 {top:.0f} L93 {top:.0f} L93 108 Q93 115 86 115 L42 115 Q35 115 35 108 Z" fill="#4fa8d8"/>' if level > 0 else '')
               + g('<rect x="48" y="6" width="32" height="12" rx="3" fill="#3f7fb0"/>', 4)
               + '<path d="M42 54 L42 104" stroke="#ffffff" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>')


EFFECTS = {f"eat_{i}": food_frame(i) for i in range(4)}
EFFECTS.update({f"drink_{i}": drink_frame(1 - i / 3) for i in range(4)})


def main():
    for name, text in ITEMS.items():
        write(os.path.join("items", name + ".svg"), text)
    for name, text in UI.items():
        write(os.path.join("ui", name + ".svg"), text)
    for name, text in EFFECTS.items():
        write(os.path.join("effects", name + ".svg"), text)
    print(f"{len(ITEMS)} item icons, {len(UI)} interface icons, {len(EFFECTS)} effect frames")


if __name__ == "__main__":
    main()
