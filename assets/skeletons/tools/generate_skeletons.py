import json, os, sys, math
sys.path.insert(0, os.path.dirname(__file__))
import art  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPR = ROOT + "/sprites/characters"

def write_svg(path, w, h, body):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(art.svg(w, h, body))

# ---------------------------------------------------------------- keyframe helpers
def mirror(pose):
    out = {}
    for k, v in pose.items():
        if k.endswith("_left"): out[k[:-5] + "_right"] = v
        elif k.endswith("_right"): out[k[:-6] + "_left"] = v
        else: out[k] = v
    return out

def r(v):
    v = round(v, 3)
    return int(v) if v == int(v) else v

def anim(frames, duration=None, slots=None, events=None, stepped=()):
    """frames: list of (time, pose). A pose maps bone -> angle, or "<bone>@" -> (x, y) offset."""
    bones = {}
    keys_rot, keys_tr = set(), set()
    for _, pose in frames:
        for k in pose:
            (keys_tr if k.endswith("@") else keys_rot).add(k)
    for b in sorted(keys_rot):
        bones.setdefault(b, {})["rotate"] = [
            dict(time=r(t), angle=r(p.get(b, 0)), **({"curve": "stepped"} if b in stepped else {})) for t, p in frames]
    for k in sorted(keys_tr):
        b = k[:-1]
        bones.setdefault(b, {})["translate"] = [
            dict(time=r(t), x=r(p.get(k, (0, 0))[0]), y=r(p.get(k, (0, 0))[1])) for t, p in frames]
    a = {}
    if duration is not None: a["duration"] = duration
    a["bones"] = bones
    if slots: a["slots"] = slots
    if events: a["events"] = [dict(time=t, name=n) for t, n in events]
    return a

def merge(*poses):
    out = {}
    for p in poses: out.update(p)
    return out

def shift(frames, dt):
    return [(t + dt, p) for t, p in frames]

# ---------------------------------------------------------------- human rig
HUMAN_BONES = [
    ("root", None, 0, 0), ("hip", "root", 0, 96), ("torso", "hip", 0, 0), ("neck", "torso", 0, 56),
    ("head", "neck", 2, 0),
    ("arm_left", "torso", -2, 50), ("forearm_left", "arm_left", 0, -32), ("hand_left", "forearm_left", 0, -26),
    ("arm_right", "torso", 2, 50), ("forearm_right", "arm_right", 0, -32), ("hand_right", "forearm_right", 0, -26),
    ("gun_point", "hand_right", 0, 0),
    ("leg_left", "hip", -4, 0), ("shin_left", "leg_left", 0, -46), ("foot_left", "shin_left", 0, -42),
    ("leg_right", "hip", 4, 0), ("shin_right", "leg_right", 0, -46), ("foot_right", "shin_right", 0, -42),
]
LENGTH = {"torso": 56, "neck": 6, "head": 30, "arm_left": 32, "arm_right": 32, "forearm_left": 26,
          "forearm_right": 26, "leg_left": 46, "leg_right": 46, "shin_left": 42, "shin_right": 42}
FAR = "c8c8c8ff"

def human_slots():
    return [
        ("arm_left", "arm_left", "upper_arm", FAR), ("forearm_left", "forearm_left", "forearm", FAR),
        ("weapon_left", "hand_left", None, None),
        ("leg_left", "leg_left", "thigh", FAR), ("shin_left", "shin_left", "shin", FAR), ("foot_left", "foot_left", "foot", FAR),
        ("torso", "torso", "torso", None),
        ("leg_right", "leg_right", "thigh", None), ("shin_right", "shin_right", "shin", None),
        ("foot_right", "foot_right", "foot", None),
        ("head", "head", "head", None), ("head_attachment", "head", None, None),
        ("arm_right", "arm_right", "upper_arm", None), ("forearm_right", "forearm_right", "forearm", None),
        ("food_right_hand", "hand_right", None, None), ("drink_right_hand", "hand_right", None, None),
        ("weapon_right", "hand_right", None, None),
    ]

GUARD = {"arm_right": 55, "forearm_right": 95, "arm_left": 45, "forearm_left": 105, "leg_left": -12,
         "leg_right": 14, "shin_right": -10, "shin_left": -4, "torso": -5, "hip@": (0, -4)}
MHOLD = merge(GUARD, {"arm_right": 40, "forearm_right": 100, "arm_left": 35, "forearm_left": 70})
RHOLD = merge(GUARD, {"arm_right": 88, "forearm_right": 2, "arm_left": 20, "forearm_left": 40, "torso": -2})
SHOLD = merge(GUARD, {"arm_right": 75, "forearm_right": 15, "arm_left": 80, "forearm_left": 5, "torso": -4})
LYING = {"torso": 90, "head": 5, "hip@": (0, -80), "leg_left": 90, "leg_right": 88, "arm_left": 8, "arm_right": 4,
         "forearm_right": 10}
SITTING = {"hip@": (0, -44), "leg_left": 85, "leg_right": 85, "shin_left": -85, "shin_right": -85, "torso": -3}
KNEEL = {"hip@": (0, -40), "leg_right": 85, "shin_right": -85, "leg_left": -20, "shin_left": -70, "foot_left": 60,
         "torso": -10, "arm_right": 35, "forearm_right": 60, "arm_left": 10}
CLIMB = {"arm_right": 165, "forearm_right": -20, "arm_left": 140, "forearm_left": -40, "leg_right": 50,
         "shin_right": -60, "leg_left": 10, "shin_left": -20}

def hit(base):
    return anim([(0, base), (0.1, merge(base, {"torso": 14, "head": 18, "hip@": (-8, -4), "arm_right": 30,
                                                  "arm_left": 20})), (0.5, base)])

def human_animations():
    A = {}
    w0 = {"leg_left": 28, "shin_left": -8, "foot_left": -8, "leg_right": -22, "shin_right": -22, "foot_right": 12,
          "arm_left": -22, "forearm_left": 12, "arm_right": 22, "forearm_right": 22, "torso": -4, "hip@": (0, 0)}
    w1 = {"leg_left": 4, "shin_left": -6, "leg_right": -2, "shin_right": -58, "foot_right": 20, "arm_left": -4,
          "arm_right": 4, "forearm_right": 14, "forearm_left": 14, "torso": -5, "hip@": (0, -3)}
    A["walking/walk"] = anim([(0, w0), (0.2, w1), (0.4, mirror(w0)), (0.6, mirror(w1)), (0.8, w0)])
    i0 = {"torso": 0, "head": 0, "arm_left": 3, "arm_right": -3, "hip@": (0, 0)}
    i1 = {"torso": 1.5, "head": -2, "arm_left": 5, "arm_right": -1, "hip@": (0, -1.5)}
    A["idle/idle"] = anim([(0, i0), (1, i1), (2, i0)])
    A["idle/idle -kneeling"] = anim([(0, KNEEL), (0.8, merge(KNEEL, {"torso": -13, "forearm_right": 66})), (1.6, KNEEL)])
    down = {"neck": -6, "head": -14, "torso": -3}
    A["idle/idle - looking at down"] = anim([(0, down), (1, merge(down, {"head": -17, "hip@": (0, -1.5)})), (2, down)])
    up = {"neck": 6, "head": 16, "torso": 2}
    A["idle/idle - looking at up"] = anim([(0, up), (1, merge(up, {"head": 19, "hip@": (0, -1.5)})), (2, up)])
    # ladder
    A["climbing a ladder/climbing a ladder - up"] = anim([(0, CLIMB), (0.4, mirror(CLIMB)), (0.8, CLIMB)])
    A["climbing a ladder/climbing a ladder - down"] = anim([(0, mirror(CLIMB)), (0.4, CLIMB), (0.8, mirror(CLIMB))])
    crouch = {"hip@": (0, -12), "leg_left": 30, "leg_right": 30, "shin_left": -50, "shin_right": -50, "torso": -10}
    A["climbing a ladder/climbing a ladder - jump up"] = anim(
        [(0, {}), (0.15, crouch), (0.35, {"arm_left": 160, "arm_right": 160, "hip@": (0, 6)}), (0.5, CLIMB)])
    A["climbing a ladder/climbing a ladder - jump down"] = anim([(0, CLIMB), (0.2, {"hip@": (0, 4)}), (0.35, crouch), (0.5, {})])
    A["climbing a ladder/climbing a ladder - start"] = anim(
        [(0, {}), (0.3, {"torso": -15, "arm_right": 90, "arm_left": 80}), (0.8, CLIMB)])
    A["climbing a ladder/climbing a ladder - end"] = anim(
        [(0, CLIMB), (0.4, {"torso": -20, "arm_right": 70, "arm_left": 60, "leg_right": 40, "shin_right": -40}), (0.8, {})])
    # sleep
    yawn = {"arm_left": 160, "arm_right": 150, "forearm_left": -30, "forearm_right": -30, "head": 15, "torso": 3}
    A["sleep/go to sleep"] = anim([(0, {}), (0.5, yawn), (1.2, {"hip@": (0, -20), "torso": -15}),
                                   (1.8, merge(SITTING, {"torso": 40})), (2.4, LYING)])
    A["sleep/sleep idle"] = anim([(0, LYING), (1.5, merge(LYING, {"torso": 92, "head": 8})), (3, LYING)])
    A["sleep/sleep end"] = anim([(0, LYING), (0.8, merge(SITTING, {"torso": 30})),
                                 (1.4, {"hip@": (0, -20), "torso": -15}), (2, {})])
    # win and death
    win = {"arm_right": 160, "forearm_right": 10, "arm_left": -20, "forearm_left": 60, "hip@": (0, 0), "torso": 0}
    A["win pose"] = anim([(0, win), (0.6, merge(win, {"hip@": (0, 4), "torso": 4, "arm_right": 166})), (1.2, win)])
    win2 = {"arm_right": 165, "forearm_right": 10, "arm_left": 155, "forearm_left": 15, "hip@": (0, 0), "head": 8}
    A["win pose - no weapon"] = anim([(0, win2), (0.6, merge(win2, {"hip@": (0, 5), "arm_left": 165})), (1.2, win2)])
    dead = {"hip@": (-20, -80), "torso": 92, "head": 10, "leg_left": 92, "leg_right": 86, "arm_left": 70,
            "arm_right": 40, "forearm_right": 30}
    A["death"] = anim([(0, {}), (0.25, {"torso": 15, "head": 20, "arm_left": 30, "arm_right": -30}),
                       (0.7, {"hip@": (-10, -40), "torso": 40, "leg_right": 40, "shin_right": -80, "leg_left": 20,
                              "shin_left": -60}), (1.1, dead), (1.4, dead)])
    # item use
    heal = {"arm_right": 50, "forearm_right": 100, "head": -10}
    A["healing/healing - standing2"] = anim([(0, {}), (0.3, heal), (0.8, merge(heal, {"forearm_right": 92})),
                                             (1.2, merge(heal, {"torso": -5})), (1.6, {})])
    eat = {"arm_right": 60, "forearm_right": 120, "head": 5}
    A["eating/eating - standing"] = anim(
        [(0, {}), (0.4, eat), (0.8, merge(eat, {"forearm_right": 110, "head": -2})), (1.2, eat), (1.8, {})],
        slots={"food_right_hand": {"attachment": [{"time": 0, "name": "food"}, {"time": 1.8, "name": ""}]}})
    drink = {"arm_right": 70, "forearm_right": 125, "head": 18}
    A["drinking/drinking - standing"] = anim(
        [(0, {}), (0.4, drink), (1.4, merge(drink, {"head": 20})), (1.8, {})],
        slots={"drink_right_hand": {"attachment": [{"time": 0, "name": "drink"}, {"time": 1.8, "name": ""}]}})
    # rooms
    A["rooms/work - standing"] = anim([(0, {"arm_right": 60, "forearm_right": 60, "torso": -8}),
                                       (0.5, {"arm_right": 90, "forearm_right": 10, "torso": -10}),
                                       (1.2, {"arm_right": 60, "forearm_right": 60, "torso": -8})])
    A["rooms/work - kneeling"] = anim([(0, KNEEL), (0.6, merge(KNEEL, {"arm_right": 70, "forearm_right": 20})), (1.2, KNEEL)])
    A["rooms/sit"] = anim([(0, SITTING), (1, merge(SITTING, {"torso": -5, "head": -3})), (2, SITTING)])
    squat = {"hip@": (0, -30), "leg_left": 60, "leg_right": 60, "shin_left": -110, "shin_right": -110, "torso": -20,
             "arm_left": 90, "arm_right": 90}
    A["rooms/exercise"] = anim([(0, {}), (0.5, squat), (1, {})])
    # fights
    A["fight/hands/hold"] = anim([(0, GUARD), (0.5, merge(GUARD, {"hip@": (0, -6), "torso": -6})), (1, GUARD)])
    A["fight/hands/attack"] = anim(
        [(0, GUARD), (0.12, merge(GUARD, {"arm_right": 40, "forearm_right": 120, "torso": 2})),
         (0.25, merge(GUARD, {"arm_right": 88, "forearm_right": 0, "torso": -14, "hip@": (6, -4)})), (0.6, GUARD)],
        events=[(0.25, "hit")])
    A["fight/hands/attack2"] = anim(
        [(0, GUARD), (0.2, merge(GUARD, {"arm_left": 20, "forearm_left": 130, "hip@": (0, -8)})),
         (0.32, merge(GUARD, {"arm_left": 120, "forearm_left": 40, "torso": 6})), (0.7, GUARD)],
        events=[(0.32, "hit")])
    A["fight/hands/hit"] = hit(GUARD)
    A["fight/machete/hold"] = anim([(0, MHOLD), (0.5, merge(MHOLD, {"hip@": (0, -6)})), (1, MHOLD)])
    A["fight/machete/attack"] = anim(
        [(0, MHOLD), (0.25, merge(MHOLD, {"arm_right": 160, "forearm_right": 40, "torso": 6})),
         (0.4, merge(MHOLD, {"arm_right": 70, "forearm_right": 0, "torso": -16, "hip@": (8, -6)})), (0.7, MHOLD)],
        events=[(0.4, "hit")])
    A["fight/machete/attack2"] = anim(
        [(0, MHOLD), (0.2, merge(MHOLD, {"arm_right": 120, "forearm_right": 100, "torso": 10})),
         (0.38, merge(MHOLD, {"arm_right": 90, "forearm_right": 10, "torso": -12})), (0.75, MHOLD)],
        events=[(0.38, "hit")])
    A["fight/machete/hit"] = hit(MHOLD)
    A["fight/revolver/hold"] = anim([(0, RHOLD), (0.5, merge(RHOLD, {"hip@": (0, -5)})), (1, RHOLD)])
    A["fight/revolver/attack"] = anim(
        [(0, RHOLD), (0.08, merge(RHOLD, {"arm_right": 96, "forearm_right": 18, "torso": 4})), (0.5, RHOLD)],
        events=[(0.08, "hit")])
    A["fight/revolver/hit"] = hit(RHOLD)
    A["fight/shotgun/hold"] = anim([(0, SHOLD), (0.5, merge(SHOLD, {"hip@": (0, -5)})), (1, SHOLD)])
    A["fight/shotgun/attack"] = anim(
        [(0, SHOLD), (0.1, merge(SHOLD, {"arm_right": 90, "forearm_right": 25, "arm_left": 95, "torso": 10,
                                        "hip@": (-5, -4)})),
         (0.4, SHOLD), (0.55, merge(SHOLD, {"arm_left": 60})), (0.8, SHOLD)], events=[(0.1, "hit")])
    A["fight/shotgun/hit"] = hit(SHOLD)
    A["fight/ak47/hold"] = anim([(0, SHOLD), (0.5, merge(SHOLD, {"hip@": (0, -5)})), (1, SHOLD)])
    kick = merge(SHOLD, {"arm_right": 82, "forearm_right": 22, "arm_left": 86, "torso": 3})
    A["fight/ak47/attack"] = anim([(0, SHOLD)] + [(0.05 + 0.2 * i, kick) for i in range(5)] +
                                  [(0.15 + 0.2 * i, SHOLD) for i in range(5)][:0] +
                                  [], events=[(0.05, "hit")])
    frames = [(0, SHOLD)]
    for i in range(5):
        frames += [(r(0.05 + 0.2 * i), kick), (r(0.15 + 0.2 * i), SHOLD)]
    frames.append((1.0, SHOLD))
    A["fight/ak47/attack"] = anim(frames, events=[(0.05, "hit")])
    A["fight/ak47/hit"] = hit(SHOLD)
    A["fight/bash"] = anim(
        [(0, GUARD), (0.2, merge(GUARD, {"torso": 8, "hip@": (-6, -4)})),
         (0.35, merge(GUARD, {"torso": -24, "hip@": (18, -4), "arm_right": 80, "forearm_right": 20, "arm_left": 70})),
         (0.8, GUARD)], events=[(0.35, "hit")])
    throw_back = merge(GUARD, {"arm_right": -130, "forearm_right": 20, "torso": 10})
    throw_fwd = merge(GUARD, {"arm_right": 120, "forearm_right": 0, "torso": -15, "hip@": (6, -4)})
    A["fight/grenade"] = anim([(0, GUARD), (0.35, throw_back), (0.55, throw_fwd), (1.2, GUARD)],
                              slots={"weapon_right": {"attachment": [{"time": 0, "name": "grenade"},
                                                                      {"time": 0.55, "name": ""}]}},
                              events=[(0.55, "throw")])
    A["fight/molotov"] = anim([(0, GUARD), (0.4, throw_back), (0.6, throw_fwd), (1.3, GUARD)],
                              slots={"weapon_right": {"attachment": [{"time": 0, "name": "molotov"},
                                                                      {"time": 0.6, "name": ""}]}},
                              events=[(0.6, "throw")])
    med = {"hip@": (0, -10), "leg_left": 20, "leg_right": 20, "shin_left": -35, "shin_right": -35, "torso": -12,
           "arm_left": 55, "forearm_left": 80, "arm_right": 45, "forearm_right": 100, "head": -12}
    A["fight/medkit"] = anim([(0, GUARD), (0.3, med), (1.2, merge(med, {"arm_right": 50})), (1.5, GUARD)],
                             slots={"weapon_left": {"attachment": [{"time": 0, "name": "medkit"},
                                                                    {"time": 1.5, "name": ""}]}})
    return A

def human_skeleton(name, palette, face_left, armour):
    parts = art.human_parts(art.PALETTES[palette])
    sprite_dir = f"{SPR}/{name}"
    for part, (w, h, body) in parts.items():
        write_svg(f"{sprite_dir}/{part}.svg", w, h, body)
    offsets = {"upper_arm": (0, -16), "forearm": (0, -15), "thigh": (0, -21), "shin": (0, -20), "foot": (6, -3),
               "torso": (0, 28), "head": (2, 18)}
    bones = []
    for b, parent, x, y in HUMAN_BONES:
        d = {"name": b}
        if parent: d["parent"] = parent
        if x: d["x"] = x
        if y: d["y"] = y
        if b in LENGTH: d["length"] = LENGTH[b]
        if b == "root" and face_left: d["scaleX"] = -1
        bones.append(d)
    slots = []
    for s, bone, att, color in human_slots():
        d = {"name": s, "bone": bone}
        if att: d["attachment"] = att
        if color: d["color"] = color
        slots.append(d)
    def region(sprite, w, h, x=0, y=0, rot=0):
        d = {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}
        if rot: d["rotation"] = rot
        return d
    skin = {}
    for s, bone, att, _ in human_slots():
        if att:
            w, h, _b = parts[att]
            ox, oy = offsets[att]
            skin.setdefault(s, {})[att] = region(f"characters/{name}/{att}", w, h, ox, oy)
    items = art.item_parts()
    weapons = {"machete": (0, -22, -90), "revolver": (4, -10, -90), "shotgun": (4, -26, -90), "ak47": (6, -26, -90),
               "grenade": (0, -4, 0), "molotov": (0, -6, 0)}
    for wname, (x, y, rot) in weapons.items():
        w, h, _b = items[wname]
        skin.setdefault("weapon_right", {})[wname] = region(f"characters/items/{wname}", w, h, x, y, rot)
    for wname in ("machete", "revolver"):
        w, h, _b = items[wname]
        x, y, rot = weapons[wname]
        skin.setdefault("weapon_left", {})[wname] = region(f"characters/items/{wname}", w, h, x, y, rot)
    w, h, _b = items["medkit"]
    skin["weapon_left"]["medkit"] = region("characters/items/medkit", w, h, 0, -4)
    w, h, _b = items["food"]
    skin["food_right_hand"] = {"food": region("characters/items/food", w, h, 4, -2)}
    w, h, _b = items["drink"]
    skin["drink_right_hand"] = {"drink": region("characters/items/drink", w, h, 2, -6)}
    skins = {"default": skin}
    if armour:
        ap = art.armor_parts()
        for aname, (w, h, body) in ap.items():
            write_svg(f"{sprite_dir}/{aname}.svg", w, h, body)
        lt, ht = ap["armor/light/torso"], ap["armor/heavy/torso"]
        lh, hh = ap["armor/light/helmet"], ap["armor/heavy/helmet"]
        skin["torso"]["armor/light/torso"] = region(f"characters/{name}/armor/light/torso", lt[0], lt[1], 0, 28)
        skin["torso"]["armor/heavy/torso"] = region(f"characters/{name}/armor/heavy/torso", ht[0], ht[1], 0, 29)
        skin["head_attachment"] = {
            "armor/light/helmet": region(f"characters/{name}/armor/light/helmet", lh[0], lh[1], 2, 31),
            "armor/heavy/helmet": region(f"characters/{name}/armor/heavy/helmet", hh[0], hh[1], 2, 30)}
        skins["armor_light"] = {"torso": {"torso": skin["torso"]["armor/light/torso"]}}
        skins["armor_heavy"] = {"torso": {"torso": skin["torso"]["armor/heavy/torso"]}}
    return {"name": name, "scale": 0.01, "defaultMix": 0.1, "bones": bones, "slots": slots, "skins": skins,
            "events": {"hit": {}, "throw": {}}, "animations": human_animations()}

# ---------------------------------------------------------------- dog rig
def dog_skeleton():
    name = "mutant_dog"
    parts = art.dog_parts()
    for part, (w, h, body) in parts.items():
        write_svg(f"{SPR}/{name}/{part}.svg", w, h, body)
    bones = [{"name": "root", "scaleX": -1}, {"name": "body", "parent": "root", "y": 46},
             {"name": "head", "parent": "body", "x": 36, "y": 6, "length": 30},
             {"name": "jaw", "parent": "head", "x": 10, "y": -9}, {"name": "tail", "parent": "body", "x": -38, "y": 6},
             {"name": "leg_front", "parent": "body", "x": 26, "y": -6, "length": 36},
             {"name": "leg_front_far", "parent": "body", "x": 20, "y": -6, "length": 36},
             {"name": "leg_back", "parent": "body", "x": -26, "y": -6, "length": 36},
             {"name": "leg_back_far", "parent": "body", "x": -32, "y": -6, "length": 36}]
    slots = [("leg_front_far", "leg_front_far", "leg_far"), ("leg_back_far", "leg_back_far", "leg_far"),
             ("tail", "tail", "tail"), ("body", "body", "body"), ("leg_back", "leg_back", "leg"),
             ("leg_front", "leg_front", "leg"), ("jaw", "jaw", "jaw"), ("head", "head", "head")]
    offs = {"leg": (0, -17), "leg_far": (0, -17), "tail": (-15, 0), "body": (0, 0), "jaw": (10, 0), "head": (16, 2)}
    skin = {}
    for s, _b, att in slots:
        w, h, _ = parts[att]
        skin[s] = {att: {"sprite": f"characters/{name}/{att}", "x": offs[att][0], "y": offs[att][1], "width": w, "height": h}}
    A = {}
    w0 = {"leg_front": 25, "leg_front_far": -25, "leg_back": -25, "leg_back_far": 25, "tail": 10, "head": 3, "body@": (0, 0)}
    w1 = {"leg_front": -25, "leg_front_far": 25, "leg_back": 25, "leg_back_far": -25, "tail": -10, "head": -3, "body@": (0, 0)}
    A["walking/walk"] = anim([(0, w0), (0.15, {"body@": (0, 3)}), (0.3, w1), (0.45, {"body@": (0, 3)}), (0.6, w0)])
    A["idle/idle"] = anim([(0, {"tail": 8, "head": 0}), (0.8, {"tail": -8, "head": -3, "body@": (0, -1)}),
                           (1.6, {"tail": 8, "head": 0})])
    growl = {"head": -10, "jaw": -10, "body@": (-4, -4), "leg_front": 12, "leg_back": -12, "tail": -15}
    A["dog/idle"] = anim([(0, growl), (0.5, merge(growl, {"jaw": -4})), (1, growl)])
    bite = [(0, growl), (0.2, merge(growl, {"body@": (-10, -6), "head": 5})),
            (0.35, merge(growl, {"body@": (24, 4), "head": -15, "jaw": -35, "leg_front": 40, "leg_back": -30})),
            (0.45, merge(growl, {"body@": (22, 2), "jaw": 0, "leg_front": 35, "leg_back": -25})), (0.7, growl)]
    A["dog/bite"] = anim(bite, events=[(0.45, "hit")])
    yelp = [(0, growl), (0.1, merge(growl, {"body@": (-12, 0), "head": 20, "tail": 30, "jaw": -20})), (0.5, growl)]
    A["dog/hit"] = anim(yelp)
    dead = {"body@": (0, -28), "leg_front": 70, "leg_front_far": 60, "leg_back": 70, "leg_back_far": 60, "head": -20,
            "jaw": -15, "tail": -40}
    death = anim([(0, {}), (0.3, {"body@": (-8, 4), "head": 25}), (0.9, dead), (1.2, dead)],
                 slots={"body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1.2, "color": "9a9a9aff"}]}})
    A["death"] = death
    A["dog/death"] = death
    A["fight/hands/hold"] = A["dog/idle"]
    A["fight/hands/attack"] = anim(bite, events=[(0.45, "hit")])
    A["fight/hands/hit"] = anim(yelp)
    A["fight/bash"] = anim([(0, growl), (0.3, merge(growl, {"body@": (-16, -8)})),
                            (0.5, merge(growl, {"body@": (34, 8), "jaw": -35, "leg_front": 50, "leg_back": -40})),
                            (0.9, growl)], events=[(0.5, "hit")])
    return {"name": name, "scale": 0.01, "defaultMix": 0.1, "bones": bones,
            "slots": [{"name": s, "bone": b, "attachment": a} for s, b, a in slots],
            "skins": {"default": skin}, "events": {"hit": {}}, "animations": A}

# ---------------------------------------------------------------- output
def dump(obj, path):
    """Compact but readable: one bone, slot, attachment or key per line."""
    def enc(v, depth):
        if isinstance(v, dict):
            if all(not isinstance(x, (dict, list)) for x in v.values()):
                return json.dumps(v, ensure_ascii=False)
            pad = "  " * (depth + 1)
            items = [f'{pad}{json.dumps(k, ensure_ascii=False)}: {enc(x, depth + 1)}' for k, x in v.items()]
            return "{\n" + ",\n".join(items) + "\n" + "  " * depth + "}"
        if isinstance(v, list):
            if all(not isinstance(x, (dict, list)) for x in v):
                return json.dumps(v)
            if all(isinstance(x, dict) and all(not isinstance(y, (dict, list)) for y in x.values()) for x in v) and len(v) <= 12 and depth >= 4:
                return "[" + ", ".join(json.dumps(x, ensure_ascii=False) for x in v) + "]"
            pad = "  " * (depth + 1)
            return "[\n" + ",\n".join(pad + enc(x, depth + 1) for x in v) + "\n" + "  " * depth + "]"
        return json.dumps(v)
    with open(path, "w") as f:
        f.write(enc(obj, 0) + "\n")

os.makedirs(ROOT + "/skeletons", exist_ok=True)
for iname, (w, h, body) in art.item_parts().items():
    write_svg(f"{SPR}/items/{iname}.svg", w, h, body)
dump(human_skeleton("survivor", "survivor", False, True), ROOT + "/skeletons/survivor.json")
dump(human_skeleton("raider", "raider", True, False), ROOT + "/skeletons/raider.json")
dump(human_skeleton("brute", "brute", True, False), ROOT + "/skeletons/brute.json")
dump(dog_skeleton(), ROOT + "/skeletons/mutant_dog.json")
print("ok")
