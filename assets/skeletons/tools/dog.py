"""The mutant dog: a four-legged rig whose paws are IK targets, so it trots with planted paws,
crouches to growl and lunges to bite. It answers to the human fight names too, since the fights
ask a bare-handed enemy for them before its overrides take over."""
import math

import art
from rig import Rig, Timelines, sample, ease, lerp
from human import unwrap

PAW = 5          # paw joint height over the ground
TROT_LOOP = 0.6
TROT_STRIDE = 60  # units per loop

LEGS = {  # leg: (x, y on the body, joint bend: front joints point forward, hind hocks back)
    "fl": (24, -6, +1), "ff": (19, -6, +1), "bl": (-26, -4, -1), "bf": (-31, -4, -1)}


def bones():
    B = [("root", None, 0, 0, 0), ("body", "root", 0, 44, 0),
         ("neck", "body", 30, 4, 135), ("head", "neck", 0, -20, -135), ("jaw", "head", 8, -6, 0),
         ("tail1", "body", -36, 8, -125), ("tail2", "tail1", 0, -11, 20),
         ("hit_point", "body", 10, 6, 0), ("overhead", "root", 0, 96, 0)]
    for leg, (x, y, _) in LEGS.items():
        B += [(f"{leg}_upper", "body", x, y, 0), (f"{leg}_lower", f"{leg}_upper", 0, -19, 0),
              (f"{leg}_paw", f"{leg}_lower", 0, -17, 0)]
    return [dict(name=n, parent=p, x=x, y=y, rotation=rot) for n, p, x, y, rot in B]


RIG = Rig(bones())
# Far legs and the far side of the body sit behind; back to front.
SLOTS = [("bf_upper", "leg_upper", True), ("bf_lower", "leg_lower", True), ("bf_paw", "paw", True),
         ("ff_upper", "leg_upper", True), ("ff_lower", "leg_lower", True), ("ff_paw", "paw", True),
         ("tail1", "tail", False), ("tail2", "tail", False), ("neck", "neck", False), ("body", "body", False),
         ("bl_upper", "leg_upper", False), ("bl_lower", "leg_lower", False), ("bl_paw", "paw", False),
         ("fl_upper", "leg_upper", False), ("fl_lower", "leg_lower", False), ("fl_paw", "paw", False),
         ("jaw", "jaw", False), ("head", "head", False)]
CENTRE = {"leg_upper": (0, -8), "leg_lower": (0, -7), "paw": (5, -0.5), "tail": (0, -10), "neck": (0, -9),
          "body": (0, 2), "jaw": (9, 0), "head": (14, 1)}


def solve(spec):
    pose = {"body@": spec.get("body@", (0, 0))}
    for k in ("body", "neck", "head", "jaw", "tail1", "tail2"):
        if k in spec: pose[k] = spec[k]
    for leg, (_, _, bend) in LEGS.items():
        x, y, a = spec[leg]
        pose = RIG.ik(pose, f"{leg}_upper", f"{leg}_lower", f"{leg}_paw", (x, y), bend)
        pose = RIG.aim(pose, f"{leg}_paw", a)
    return pose


def animate(keys, fps=30, slots=None, events=None):
    keys = [(k[0], k[1], k[2] if len(k) > 2 else "inout") for k in keys]
    tl = Timelines()
    for t, pose in unwrap([(t, solve(s)) for t, s in sample(keys, fps)]):
        tl.add(t, pose)
    return tl.to_json(slots=slots, events=events)


def stand(dx=0, dy=0, spread=0):
    return {leg: (x + dx + (spread if x > 0 else -spread), PAW + dy, 0) for leg, (x, _, _) in LEGS.items()}


def paw(leg, p):
    """A paw's (x, y, angle) at phase p of its own step."""
    x0 = LEGS[leg][0]
    stance, front, back = 0.55, x0 + 16, x0 + 16 - 0.55 * TROT_STRIDE
    if p < stance:
        return (lerp(front, back, p / stance), PAW, 0)
    u = (p - stance) / (1 - stance)
    fold = -55 if leg in ("fl", "ff") else 25
    return (lerp(back, front, ease("inout", u)), PAW + 9 * math.sin(math.pi * u), fold * math.sin(math.pi * u))


def trot():
    frames = []
    n = 18
    phase = {"fl": 0.0, "bf": 0.0, "ff": 0.5, "bl": 0.5}
    for i in range(n + 1):
        p = i / n
        spec = {"body@": (0, -1.5 + 1.5 * math.cos(4 * math.pi * p)), "body": 1.2 * math.sin(2 * math.pi * p),
                "neck": -2 * math.cos(4 * math.pi * p), "head": 2 * math.cos(4 * math.pi * p),
                "tail1": 12 * math.sin(2 * math.pi * p), "tail2": 10 * math.sin(2 * math.pi * p - 1)}
        for leg, off in phase.items(): spec[leg] = paw(leg, (p + off) % 1)
        frames.append((round(p * TROT_LOOP, 4), solve(spec)))
    tl = Timelines()
    for t, pose in unwrap(frames): tl.add(t, pose)
    return tl.to_json()


def animations():
    A = {}
    A["walking/walk"] = trot()
    calm = dict(stand(), **{"tail1": 10, "head": 0})
    A["idle/idle"] = animate([(0, calm), (0.8, dict(calm, **{"tail1": -10, "tail2": -12, "head": -3, "body@": (0, -1)})),
                              (1.6, calm)])
    growl = dict(stand(spread=4), **{"body@": (-4, -7), "body": -5, "neck": -22, "head": 12, "jaw": -10,
                                    "tail1": -30, "tail2": -10})
    A["dog/idle"] = animate([(0, growl), (0.5, dict(growl, **{"jaw": -4, "body@": (-4, -8)})), (1, growl)])
    coil = dict(growl, **{"body@": (-12, -10), "body": -8, "neck": -30, "jaw": -6})
    lunge = dict(growl, **{"body@": (22, 2), "body": 4, "neck": -16, "head": 6, "jaw": -38})
    lunge.update({leg: (growl[leg][0] + 4, growl[leg][1], growl[leg][2]) for leg in ("bl", "bf")})
    lunge.update({"fl": (46, PAW + 6, -20), "ff": (40, PAW + 4, -20)})
    snap = dict(lunge, **{"jaw": 0, "head": -10})
    bite_keys = [(0, growl), (0.22, coil), (0.4, lunge, "in"), (0.45, snap, "snap"), (0.7, growl)]
    A["dog/bite"] = animate(bite_keys, events=[(0.45, "hit")])
    yelp = dict(growl, **{"body@": (-14, -2), "body": 10, "neck": 10, "head": 24, "jaw": -22, "tail1": -60})
    A["dog/hit"] = animate([(0, growl), (0.1, yelp, "snap"), (0.5, growl)])
    dead = dict(stand(), **{"body@": (-4, -30), "body": 4, "neck": -40, "head": -20, "jaw": -14, "tail1": -70, "tail2": -20})
    dead.update({"fl": (44, 0, 0), "ff": (36, 2, 0), "bl": (-6, 0, 0), "bf": (-14, 2, 0)})
    death = animate([(0, growl), (0.3, dict(yelp, **{"body@": (-10, 2)})), (0.85, dead, "in"), (1.2, dead)],
                    slots={"body": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1.2, "color": "a4a49aff"}]}})
    A["death"] = death
    A["dog/death"] = death
    A["fight/hands/hold"] = A["dog/idle"]
    A["fight/hands/attack"] = A["dog/bite"]
    A["fight/hands/hit"] = A["dog/hit"]
    slam = dict(lunge, **{"jaw": -20, "body@": (28, 4), "body": 12})
    A["fight/bash"] = animate([(0, growl), (0.2, dict(coil, **{"body@": (-16, -12)})), (0.35, slam, "in"),
                               (0.5, dict(slam, **{"body@": (20, 0)})), (0.8, growl)], events=[(0.35, "hit")])
    return A


def skeleton(write_svg, looks=None):
    name = "mutant_dog"
    parts = art.dog_parts()
    for part, (w, h, body) in parts.items():
        write_svg(f"characters/{name}/{part}", w, h, body)
    out_bones = []
    for b in RIG.bones:
        d = {"name": b["name"]}
        if b["parent"]: d["parent"] = b["parent"]
        for k in ("x", "y", "rotation"):
            if b[k]: d[k] = b[k]
        if b["name"] == "root":  # faces left, and a size bigger than a dog should be
            d["scaleX"], d["scaleY"] = -1.3, 1.3
        out_bones.append(d)
    slots, skin = [], {}
    for s, att, far in SLOTS:
        d = {"name": s, "bone": s, "attachment": att}
        if far: d["color"] = "a8aa9cff"
        slots.append(d)
        w, h, _ = parts[att]
        c = CENTRE[att]
        grow = 1.18 if att in ("head", "jaw") else 1.0  # a big, mean head
        skin[s] = {att: {"sprite": f"characters/{name}/{att}", "x": c[0] * grow, "y": c[1] * grow,
                         "width": round(w * grow, 2), "height": round(h * grow, 2)}}
    skins = {"default": skin}
    for look, colours in (looks or {}).items():
        skins[look] = {}
        if not colours:
            continue
        look_parts = art.dog_parts(**colours)
        for s, att, _far in SLOTS:
            w, h, body = look_parts[att]
            sprite = f"characters/{name}/looks/{look}/{att}"
            write_svg(sprite, w, h, body)
            region = dict(skin[s][att], sprite=sprite)
            skins[look].setdefault(s, {})[att] = region
    return {"name": name, "scale": 0.01, "defaultMix": 0.1, "bones": out_bones, "slots": slots,
            "skins": skins, "events": {"hit": {}}, "animations": animations()}
