"""The human rig (survivor, raider, brute): bones, slots, attachments, and every animation the
game names. Poses are written as specs: the hip's offset, the torso, neck and head turns, the
feet as ground targets (ankle x, y and the foot's world angle) solved by IK so planted feet stay
put, the arms as turns (FK) or hand targets (IK), and for two-handed guns the left hand finds
the gun's fore-grip by itself."""
import math

import art
from rig import Rig, Timelines, sample, ease, lerp

ANKLE = 8  # ankle height over the ground with the foot flat

# Held items in the hand: (rotation of the picture on the hand bone). Guns point out of the fist
# along the forearm; blades and hafts cross the fist.
GUNS = ("revolver", "desert_eagle", "shotgun", "ak47")
MELEE = ("knife", "baseball_bat", "machete", "fire_axe", "pickaxe")
FIST = (1, -4.5)  # the fist's centre on the hand bone
MELEE_TURN = 8


def _rot(v, deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return (c * v[0] - s * v[1], s * v[0] + c * v[1])


def grip_placement(item, turn):
    """Where a held picture's centre goes on the hand bone so its grip sits in the fist."""
    w, h, _, grip, _ = art.items()[item]
    g = (grip[0] - w / 2, -(grip[1] - h / 2))
    rg = _rot(g, turn)
    return (FIST[0] - rg[0], FIST[1] - rg[1])


def on_gun_point(item, point):
    """A point of a gun picture in the gun point's frame (the grip at the origin, the barrel along x)."""
    _, _, _, grip, _ = art.items()[item]
    return (point[0] - grip[0], -(point[1] - grip[1]))


def bones():
    B = [
        ("root", None, 0, 0, 0), ("hip", "root", 0, 96, 0), ("torso", "hip", 0, 2, 0),
        ("neck", "torso", 1, 54, 0), ("head", "neck", 1, 4, 0),
        ("arm_left", "torso", -1, 49, 0), ("forearm_left", "arm_left", 0, -30, 0), ("hand_left", "forearm_left", 0, -26, 0),
        ("arm_right", "torso", 1, 49, 0), ("forearm_right", "arm_right", 0, -30, 0),
        ("hand_right", "forearm_right", 0, -26, 0), ("gun_point", "hand_right", FIST[0], FIST[1], -90),
        ("leg_left", "hip", -3, 0, 0), ("shin_left", "leg_left", 0, -46, 0), ("foot_left", "shin_left", 0, -42, 0),
        ("leg_right", "hip", 3, 0, 0), ("shin_right", "leg_right", 0, -46, 0), ("foot_right", "shin_right", 0, -42, 0),
        ("hit_point", "torso", 8, 30, 0), ("overhead", "root", -30, 196, 0), ("trail", "root", 34, 118, 0),
    ]
    for gun, bone in (("revolver", "muzzle_revolver"), ("shotgun", "muzzle_shotgun"), ("ak47", "muzzle_ak47")):
        m = on_gun_point(gun, art.items()[gun][4]["muzzle"])
        B.append((bone, "gun_point", m[0], m[1], 0))
    return [dict(name=n, parent=p, x=x, y=y, rotation=rot) for n, p, x, y, rot in B]


RIG = Rig(bones())
LENGTH = {"torso": 54, "neck": 4, "head": 30, "arm_left": 30, "arm_right": 30, "forearm_left": 26,
          "forearm_right": 26, "leg_left": 46, "leg_right": 46, "shin_left": 42, "shin_right": 42}
FAR = "bdb6b0ff"

# (slot, bone, setup attachment, colour), back to front.
SLOTS = [
    ("arm_left", "arm_left", "upper_arm", FAR), ("forearm_left", "forearm_left", "forearm", FAR),
    ("hand_left", "hand_left", "hand", FAR),
    ("leg_left", "leg_left", "thigh", FAR), ("shin_left", "shin_left", "shin", FAR), ("foot_left", "foot_left", "foot", FAR),
    ("torso", "torso", "torso", None),
    ("leg_right", "leg_right", "thigh", None), ("shin_right", "shin_right", "shin", None),
    ("foot_right", "foot_right", "foot", None),
    ("head", "head", "head", None), ("head_attachment", "head", None, None),
    ("arm_right", "arm_right", "upper_arm", None), ("forearm_right", "forearm_right", "forearm", None),
    ("weapon_right", "hand_right", None, None),
    ("food_right_hand", "hand_right", None, None), ("drink_right_hand", "hand_right", None, None),
    ("hand_right", "hand_right", "hand", None),
    # Held out in front of the fingers, so a grenade or a med-kit reads.
    ("item_right", "hand_right", None, None),
]
# Thrown and used items sit a little forward of the fist's centre.
ITEM_NUDGE = {"grenade": (3, -5), "flashbang": (3, -5), "medkit": (2, -6)}

PART_CENTRE = {"torso": (1, 27), "head": (5, 17), "upper_arm": (0, -14), "forearm": (0, -11), "hand": (1, -4.5),
               "thigh": (0, -21), "shin": (0, -19), "foot": (7, -2)}
ARMOUR_CENTRE = {"torso": (1, 27.5), "upper_arm": (0, -14), "armor/scrap/helmet": (5, 31),
                 "armor/riot/helmet": (6, 27.5), "armor/military/helmet": (5, 29.5),
                 "images/main_character/skins/004/head_attachment": (4.5, 31.5)}


# ---------------------------------------------------------------- solving a spec into a pose

def foregrip(pose, gun):
    _, _, _, _, pts = art.items()[gun]
    return RIG.point(pose, "gun_point", on_gun_point(gun, pts["foregrip"]))


def solve(spec):
    pose = {"hip@": spec.get("hip@", (0, -2))}
    for k in ("hip", "torso", "neck", "head"):
        if k in spec: pose[k] = spec[k]
    for side in ("left", "right"):
        foot = spec.get("lf" if side == "left" else "rf")
        if foot is not None:
            pose = RIG.ik(pose, f"leg_{side}", f"shin_{side}", f"foot_{side}", foot[:2], +1)
            pose = RIG.aim(pose, f"foot_{side}", foot[2])
        else:
            for b in (f"leg_{side}", f"shin_{side}", f"foot_{side}"):
                if b in spec: pose[b] = spec[b]
    if "rh" in spec:
        pose = RIG.ik(pose, "arm_right", "forearm_right", "hand_right", spec["rh"], -1)
    else:
        for b in ("arm_right", "forearm_right"):
            if b in spec: pose[b] = spec[b]
    if "aim" in spec:
        pose = RIG.aim(pose, "hand_right", spec["aim"] + 90)
    elif "hand_right" in spec:
        pose["hand_right"] = spec["hand_right"]
    if "grip" in spec:
        pose = RIG.ik(pose, "arm_left", "forearm_left", "hand_left", foregrip(pose, spec["grip"]), -1)
        pose = RIG.aim(pose, "hand_left", spec.get("aim", 0) + 90)
    elif "lh" in spec:
        pose = RIG.ik(pose, "arm_left", "forearm_left", "hand_left", spec["lh"], -1)
    else:
        for b in ("arm_left", "forearm_left"):
            if b in spec: pose[b] = spec[b]
    if "hand_left" in spec and "grip" not in spec: pose["hand_left"] = spec["hand_left"]
    return pose


def unwrap(frames):
    """Keeps every bone's angle continuous from sample to sample (no jumps of 360)."""
    last = {}
    for _, pose in frames:
        for k, v in list(pose.items()):
            if k.endswith("@"): continue
            if k in last:
                while v - last[k] > 180: v -= 360
                while v - last[k] < -180: v += 360
            else:
                while v > 180: v -= 360
                while v <= -180: v += 360
            pose[k] = v
            last[k] = v
    return frames


def animate(keys, fps=30, slots=None, events=None, duration=None):
    """keys: [(time, spec[, ease into it])]; the spec is solved at every sample."""
    keys = [(k[0], k[1], k[2] if len(k) > 2 else "inout") for k in keys]
    tl = Timelines()
    for t, pose in unwrap([(t, solve(s)) for t, s in sample(keys, fps)]):
        tl.add(t, pose)
    return tl.to_json(duration=duration, slots=slots, events=events)


def with_(base, **changes):
    out = dict(base)
    for k, v in changes.items():
        out[k.replace("_at", "@")] = v
    return out


def item_track(slot, name, start, end):
    return {slot: {"attachment": [{"time": 0, "name": ""}, {"time": start, "name": name}, {"time": end, "name": ""}]}}


# ---------------------------------------------------------------- stances

STAND = {"hip@": (0, -1.2), "lf": (-5, ANKLE, 0), "rf": (6, ANKLE, 0), "arm_right": 3, "forearm_right": 10,
         "arm_left": -4, "forearm_left": 12, "torso": 0, "head": 0}
FIGHT_FEET = {"lf": (16, ANKLE, 0), "rf": (-14, ANKLE, 0), "hip@": (0, -9), "torso": -6, "head": 4}

GUARD_HANDS = with_(FIGHT_FEET, rh=(22, 146), lh=(36, 152), hand_right=30, hand_left=40)
GUARD_MELEE = with_(FIGHT_FEET, arm_right=22, forearm_right=78, hand_right=-38, arm_left=8, forearm_left=104, hand_left=30)
GUARD_REVOLVER = with_(FIGHT_FEET, rh=(36, 122), aim=-22, arm_left=12, forearm_left=46, torso=-3)
GUARD_SHOTGUN = with_(FIGHT_FEET, rh=(16, 130), aim=4, grip="shotgun", torso=-4)
GUARD_AK = with_(FIGHT_FEET, rh=(18, 130), aim=2, grip="ak47", torso=-4)


def breathe(base, amount=1.0, length=1.0):
    """A guard held with the knees bobbing a little."""
    dx, dy = base.get("hip@", (0, 0))
    low = with_(base, hip_at=(dx, dy - 2.2 * amount), torso=base.get("torso", 0) - 1.2 * amount)
    return animate([(0, base), (length / 2, low), (length, base)])


def flinch(base):
    """Taking a hit: knocked back from the hips, head snapping, then back into guard."""
    dx, dy = base.get("hip@", (0, 0))
    hurt = with_(base, hip_at=(dx - 7, dy - 3), torso=base.get("torso", 0) + 17, head=base.get("head", 0) + 16,
                 neck=8)
    return animate([(0, base), (0.08, hurt, "snap"), (0.22, with_(hurt, torso=hurt["torso"] - 4)), (0.5, base)])


# ---------------------------------------------------------------- walking with planted feet

WALK_LOOP = 0.8
STRIDE = 72  # skeleton units the body travels per loop: walk at STRIDE / WALK_LOOP units a second
HEEL = (-6, -ANKLE)
BALL = (15, -ANKLE)


def walk_foot(p):
    """The ankle (x, y) and the foot's angle at phase p of its own step (0: the heel strikes)."""
    stance_end, front, back = 0.62, 24.0, 24.0 - 0.62 * STRIDE
    def ground_x(q):  # where the flat foot's ankle would be, planted and moving back with the ground
        return lerp(front, back, q / stance_end)
    def about(point, pivot_world, angle):  # the ankle when the foot turns about one of its points
        v = _rot(point, angle)
        return (pivot_world[0] - v[0], pivot_world[1] - v[1])
    strike = 14
    if p < 0.1:
        a = strike * (1 - ease("out", p / 0.1))
        x, y = about(HEEL, (ground_x(p) + HEEL[0], 0), a)
        return (x, y, a)
    if p < 0.45:
        return (ground_x(p), ANKLE, 0)
    if p < stance_end:
        a = -34 * ease("in", (p - 0.45) / (stance_end - 0.45))
        x, y = about(BALL, (ground_x(p) + BALL[0], 0), a)
        return (x, y, a)
    u = (p - stance_end) / (1 - stance_end)
    x0, y0, a0 = walk_foot(stance_end - 1e-6)
    x1, y1, a1 = walk_foot(0)
    x = lerp(x0, x1, ease("inout", u))
    y = lerp(y0, y1, u) + 9 * math.sin(math.pi * min(1, u * 1.15)) ** 0.9
    a = lerp(a0, a1, ease("out", u)) if u > 0.5 else lerp(a0, -6, ease("out", u * 2))
    return (x, y, a)


def walk():
    tl = Timelines()
    frames = []
    n = 24
    for i in range(n + 1):
        p = i / n
        pl, pr = p, (p + 0.5) % 1
        bob = -6 + 2.2 * math.cos(4 * math.pi * (p - 0.3))
        swing = math.cos(2 * math.pi * pr)
        spec = {"hip@": (0, bob), "torso": -5 + 1.2 * math.cos(4 * math.pi * (p - 0.05)), "head": 3,
                "neck": -1.2 * math.cos(4 * math.pi * (p - 0.05)),
                "lf": walk_foot(pl), "rf": walk_foot(pr),
                "arm_right": -24 * swing, "forearm_right": 16 + 14 * max(0, -swing), "hand_right": 6,
                "arm_left": 24 * swing, "forearm_left": 16 + 14 * max(0, swing), "hand_left": 6}
        frames.append((round(p * WALK_LOOP, 4), solve(spec)))
    for t, pose in unwrap(frames): tl.add(t, pose)
    return tl.to_json()


# ---------------------------------------------------------------- ladder

RUNG = 28  # how far a hand travels per reach; the body climbs as much
LADDER_X = 22


def climb_spec(phase):
    """phase 0..1 over one loop: the right hand and left foot reach during the first half, the left
    hand and right foot during the second; the holding limbs slide down as the body rises."""
    def height(q, lo, reach_first):
        q = q % 1
        up = q < 0.5
        if not reach_first: up = not up
        u = (q % 0.5) / 0.5
        return lo + RUNG * (u if up else 1 - u)
    rh = (LADDER_X - 3 * math.sin(math.pi * ((phase % 0.5) / 0.5)) * (phase < 0.5), height(phase, 164, True))
    lh = (LADDER_X + 2 - 3 * math.sin(math.pi * ((phase % 0.5) / 0.5)) * (phase >= 0.5), height(phase, 164, False))
    lf = (16, height(phase, 20, True), 0)
    rf = (16, height(phase, 20, False), 0)
    return {"hip@": (-4, 0), "torso": -8, "head": 14, "neck": 4, "rh": rh, "lh": lh, "lf": lf, "rf": rf,
            "hand_right": 150, "hand_left": 150}


def climb(reverse=False):
    tl = Timelines()
    n = 24
    frames = []
    for i in range(n + 1):
        p = i / n
        frames.append((round(p * 0.8, 4), solve(climb_spec(1 - p if reverse else p))))
    for t, pose in unwrap(frames): tl.add(t, pose)
    return tl.to_json()


# How far the climbing-off and climbing-on animations move the character (the right hand stays
# on the top rung while the body goes over it): the ladder tool's `startAnimationOffset`.
CLIMB_OFF_RISE = 164 + RUNG - 106


def ladder_animations():
    A = {}
    A["climbing a ladder/climbing a ladder - up"] = climb()
    A["climbing a ladder/climbing a ladder - down"] = climb(reverse=True)
    crouch = with_(STAND, hip_at=(2, -16), torso=-12, arm_right=40, arm_left=30)
    grab = climb_spec(0)
    A["climbing a ladder/climbing a ladder - jump up"] = animate(
        [(0, STAND), (0.18, crouch), (0.34, with_(grab, hip_at=(-4, 6), lf=(16, 26, 0), rf=(14, 34, 0)), "snap"),
         (0.5, grab)])
    A["climbing a ladder/climbing a ladder - jump down"] = animate(
        [(0, grab), (0.16, with_(grab, hip_at=(-2, -10))),
         (0.36, with_(crouch, hip_at=(2, -18)), "in"), (0.5, STAND)])
    # Getting off at the top: the right hand stays on the top rung (164 + RUNG) while the body rises
    # past it; it ends at the hip, so the body has risen CLIMB_OFF_RISE.
    over = {"hip@": (4, -4), "torso": -24, "head": 6, "rh": (18, 128), "lh": (28, 136), "lf": (12, ANKLE + 20, 0),
            "rf": (-8, 46, -20), "hand_right": 100, "hand_left": 100}
    top = with_(grab, rh=(LADDER_X, 164 + RUNG))
    A["climbing a ladder/climbing a ladder - end"] = animate(
        [(0, top), (0.35, over), (0.6, with_(STAND, rh=(14, 106), lh=(20, 112), hand_right=60, hand_left=60)),
         (0.8, with_(STAND, rh=(10, 106), lh=(12, 110), hand_right=40, hand_left=40))])
    # Getting on at the top, the reverse: the hand grabs the top rung at the hip and the body sinks.
    A["climbing a ladder/climbing a ladder - start"] = animate(
        [(0, with_(STAND, rh=(10, 106), lh=(12, 110), hand_right=40, hand_left=40)),
         (0.1, with_(STAND, rh=(14, 106), lh=(20, 112), hand_right=60, hand_left=60)), (0.45, over), (0.8, top)])
    return A


# ---------------------------------------------------------------- everything else

def human_animations():
    A = {}
    A["walking/walk"] = walk()
    i1 = with_(STAND, hip_at=(0, -3.6), torso=1.5, head=-1.5, arm_right=5, arm_left=-2, forearm_right=13)
    A["idle/idle"] = animate([(0, STAND), (1.1, i1), (2.2, STAND)])
    kneel = {"hip@": (-2, -46), "torso": -10, "head": 2, "rf": (24, ANKLE, 0), "lf": (-34, 12, -62),
             "arm_right": 30, "forearm_right": 70, "hand_right": 10, "arm_left": 12, "forearm_left": 40}
    A["idle/idle -kneeling"] = animate([(0, kneel), (0.9, with_(kneel, torso=-13, forearm_right=64, hip_at=(-2, -47.5))),
                                        (1.8, kneel)])
    down = with_(STAND, neck=-8, head=-18, torso=-4)
    A["idle/idle - looking at down"] = animate([(0, down), (1.1, with_(down, head=-22, hip_at=(0, -3.5))), (2.2, down)])
    up = with_(STAND, neck=8, head=20, torso=3)
    A["idle/idle - looking at up"] = animate([(0, up), (1.1, with_(up, head=24, hip_at=(0, -3.5))), (2.2, up)])
    A.update(ladder_animations())

    # Sleep: a yawn and a stretch, then down to the floor; lying; and up again.
    yawn = with_(STAND, arm_left=165, arm_right=160, forearm_left=-20, forearm_right=-20, head=16, torso=4)
    sit = {"hip@": (-6, -76), "torso": 28, "head": -8, "leg_left": 84, "shin_left": -20, "foot_left": 30,
           "leg_right": 80, "shin_right": -30, "foot_right": 40, "arm_right": -30, "forearm_right": 20,
           "arm_left": -36, "forearm_left": 20}
    lying = {"hip@": (-4, -82), "torso": 90, "head": -4, "neck": -4, "leg_left": 92, "shin_left": -2, "foot_left": 90,
             "leg_right": 88, "shin_right": -4, "foot_right": 92, "arm_right": -4, "forearm_right": -14,
             "arm_left": -2, "forearm_left": -8}
    A["sleep/go to sleep"] = animate([(0, STAND), (0.5, yawn), (1.0, with_(STAND, hip_at=(0, -30), torso=-14)),
                                      (1.7, sit), (2.4, lying)])
    A["sleep/sleep idle"] = animate([(0, lying), (1.5, with_(lying, torso=91.5, head=-1, arm_right=-2)), (3, lying)])
    A["sleep/sleep end"] = animate([(0, lying), (0.8, sit), (1.4, with_(STAND, hip_at=(0, -30), torso=-14)),
                                    (2.0, STAND)])

    # Win poses and death.
    win = with_(STAND, arm_right=168, forearm_right=8, hand_right=-10, arm_left=-24, forearm_left=70, head=8, torso=2)
    A["win pose"] = animate([(0, win), (0.6, with_(win, hip_at=(0, 1.5), arm_right=174, torso=4)), (1.2, win)])
    cheer = with_(STAND, arm_right=150, forearm_right=20, arm_left=-170, forearm_left=-20, head=10)
    A["win pose - no weapon"] = animate(
        [(0, cheer), (0.3, with_(cheer, hip_at=(0, -8))), (0.6, with_(cheer, hip_at=(0, 4), arm_left=-160, arm_right=160,
                                                                        lf=(-5, ANKLE + 6, -10), rf=(6, ANKLE + 6, -10))),
         (0.9, with_(cheer, hip_at=(0, -8))), (1.2, cheer)])
    dead = {"hip@": (-26, -82), "torso": 94, "head": 8, "neck": 6, "leg_left": 80, "shin_left": 14, "foot_left": 70,
            "leg_right": 70, "shin_right": 24, "foot_right": 80, "arm_right": -6, "forearm_right": -10,
            "arm_left": 150, "forearm_left": -20}
    A["death"] = animate(
        [(0, STAND),
         (0.2, with_(STAND, hip_at=(-6, -4), torso=16, head=22, arm_right=-30, arm_left=40, forearm_left=40), "snap"),
         (0.6, {"hip@": (-16, -42), "torso": 40, "head": 10, "lf": (0, ANKLE, 0), "rf": (10, ANKLE, 0),
                "arm_right": 50, "forearm_right": 40, "arm_left": 80, "forearm_left": 30}, "in"),
         (0.95, dead, "in"), (1.1, with_(dead, hip_at=(-26, -79), head=4)), (1.4, dead)])

    # Using items: eating, drinking and healing, standing.
    eat = with_(STAND, rh=(16, 166), hand_right=160, head=4)
    A["eating/eating - standing"] = animate(
        [(0, with_(STAND, rh=(12, 90), hand_right=40)), (0.4, eat), (0.8, with_(eat, rh=(15, 162), head=-2)), (1.2, eat),
         (1.8, with_(STAND, rh=(12, 90), hand_right=40))], slots=item_track("food_right_hand", "food", 0, 1.8))
    drink = with_(STAND, rh=(18, 170), hand_right=196, head=16, torso=3)
    A["drinking/drinking - standing"] = animate(
        [(0, with_(STAND, rh=(12, 90), hand_right=40)), (0.4, drink), (1.4, with_(drink, head=19)),
         (1.8, with_(STAND, rh=(12, 90), hand_right=40))], slots=item_track("drink_right_hand", "drink", 0, 1.8))
    heal = with_(STAND, rh=(18, 130), lh=(14, 122), head=-14, neck=-4, hand_right=70, hand_left=80)
    A["healing/healing - standing2"] = animate(
        [(0, with_(STAND, rh=(12, 90), lh=(-4, 92))), (0.35, heal), (0.7, with_(heal, lh=(10, 134))), (1.05, heal),
         (1.6, with_(STAND, rh=(12, 90), lh=(-4, 92)))])

    # The rooms' work spots.
    bench = with_(STAND, hip_at=(0, -4), torso=-12, head=-12)
    A["rooms/work - standing"] = animate(
        [(0, with_(bench, rh=(26, 134), lh=(30, 110), hand_right=120, hand_left=90)),
         (0.35, with_(bench, rh=(24, 112), lh=(30, 110), hand_right=60, hand_left=90), "in"),
         (0.6, with_(bench, rh=(26, 134), lh=(31, 111), hand_right=120, hand_left=90)),
         (0.95, with_(bench, rh=(24, 112), lh=(30, 110), hand_right=60, hand_left=90), "in"),
         (1.2, with_(bench, rh=(26, 134), lh=(30, 110), hand_right=120, hand_left=90))])
    kneel_work = with_(kneel, torso=-26, head=-14)
    A["rooms/work - kneeling"] = animate(
        [(0, with_(kneel_work, rh=(40, 50), lh=(34, 46), hand_right=90, hand_left=90)),
         (0.6, with_(kneel_work, rh=(46, 40), lh=(36, 52), hand_right=60, hand_left=110)),
         (1.2, with_(kneel_work, rh=(40, 50), lh=(34, 46), hand_right=90, hand_left=90))])
    chair = {"hip@": (-8, -44), "torso": -4, "head": -6, "lf": (24, ANKLE, 0), "rf": (30, ANKLE, 0),
             "rh": (20, 62), "lh": (24, 64), "hand_right": 80, "hand_left": 80}
    A["rooms/sit"] = animate([(0, chair), (1, with_(chair, torso=-7, head=-12, rh=(24, 66))), (2, chair)])
    squat = {"hip@": (-12, -40), "torso": -24, "head": 12, "lf": (-5, ANKLE, 0), "rf": (6, ANKLE, 0),
             "arm_right": 92, "forearm_right": 0, "arm_left": 90, "forearm_left": 0}
    A["rooms/exercise"] = animate([(0, with_(STAND, arm_right=92, forearm_right=0, arm_left=90, forearm_left=0)),
                                   (0.5, squat), (1, with_(STAND, arm_right=92, forearm_right=0, arm_left=90, forearm_left=0))])

    A.update(fight_animations())
    return A


def fight_animations():
    A = {}
    F = FIGHT_FEET
    # Bare hands: a jab with the near fist, a cross with the far one.
    A["fight/hands/hold"] = breathe(GUARD_HANDS)
    A["fight/hands/attack"] = animate(
        [(0, GUARD_HANDS), (0.12, with_(GUARD_HANDS, rh=(10, 150), hip_at=(-3, -9))),
         (0.25, with_(GUARD_HANDS, rh=(82, 148), hand_right=90, torso=-16, hip_at=(10, -11), head=-2), "in"),
         (0.36, with_(GUARD_HANDS, rh=(74, 148), hand_right=88, torso=-15, hip_at=(9, -11))), (0.6, GUARD_HANDS)],
        events=[(0.25, "hit")])
    A["fight/hands/attack2"] = animate(
        [(0, GUARD_HANDS), (0.18, with_(GUARD_HANDS, lh=(14, 144), torso=-2, hip_at=(-4, -10))),
         (0.32, with_(GUARD_HANDS, lh=(84, 152), hand_left=90, torso=-20, hip_at=(11, -12), rh=(16, 146)), "in"),
         (0.44, with_(GUARD_HANDS, lh=(76, 152), hand_left=88, torso=-18, hip_at=(10, -12))), (0.7, GUARD_HANDS)],
        events=[(0.32, "hit")])
    A["fight/hands/hit"] = flinch(GUARD_HANDS)

    # Melee (knife, bat, machete, axe, pickaxe): an overhead chop and a level swing.
    raised = with_(GUARD_MELEE, arm_right=150, forearm_right=70, hand_right=-10, torso=4, hip_at=(-5, -8))
    chop = with_(GUARD_MELEE, arm_right=62, forearm_right=-4, hand_right=-30, torso=-18, hip_at=(8, -12), head=-2)
    A["fight/machete/hold"] = breathe(GUARD_MELEE)
    A["fight/machete/attack"] = animate(
        [(0, GUARD_MELEE), (0.26, raised), (0.4, chop, "in"),
         (0.5, with_(chop, arm_right=36, forearm_right=-8, hand_right=-40, torso=-20)), (0.7, GUARD_MELEE)],
        events=[(0.4, "hit")])
    back = with_(GUARD_MELEE, arm_right=-40, forearm_right=60, hand_right=40, torso=6, hip_at=(-6, -9))
    swing = with_(GUARD_MELEE, arm_right=92, forearm_right=8, hand_right=-50, torso=-14, hip_at=(8, -10))
    A["fight/machete/attack2"] = animate(
        [(0, GUARD_MELEE), (0.22, back), (0.38, swing, "in"),
         (0.5, with_(swing, arm_right=110, forearm_right=30, hand_right=-70)), (0.75, GUARD_MELEE)],
        events=[(0.38, "hit")])
    A["fight/machete/hit"] = flinch(GUARD_MELEE)

    # Pistols: up on target, the shot, the kick.
    aimed = with_(GUARD_REVOLVER, rh=(44, 144), aim=0, torso=-4)
    A["fight/revolver/hold"] = breathe(GUARD_REVOLVER)
    A["fight/revolver/attack"] = animate(
        [(0, GUARD_REVOLVER), (0.08, aimed, "snap"),
         (0.15, with_(aimed, rh=(38, 150), aim=28, torso=2, hip_at=(-3, -9)), "snap"), (0.3, aimed),
         (0.5, GUARD_REVOLVER)], events=[(0.08, "hit")])
    A["fight/revolver/hit"] = flinch(GUARD_REVOLVER)

    # Shotgun: the blast kicks the shoulder back, then the pump.
    kicked = with_(GUARD_SHOTGUN, rh=(4, 138), aim=26, torso=10, hip_at=(-8, -9), head=10)
    A["fight/shotgun/hold"] = breathe(GUARD_SHOTGUN)
    A["fight/shotgun/attack"] = animate(
        [(0, GUARD_SHOTGUN), (0.1, with_(GUARD_SHOTGUN, aim=0)), (0.18, kicked, "snap"), (0.38, GUARD_SHOTGUN),
         (0.5, with_(GUARD_SHOTGUN, rh=(12, 129))), (0.6, GUARD_SHOTGUN), (0.8, GUARD_SHOTGUN)],
        events=[(0.1, "hit")])
    A["fight/shotgun/hit"] = flinch(GUARD_SHOTGUN)

    # Assault rifle: a short burst, each round nudging the muzzle up.
    kick = with_(GUARD_AK, rh=(14, 132), aim=8, torso=-1, hip_at=(-2, -9))
    A["fight/ak47/hold"] = breathe(GUARD_AK)
    keys = [(0, GUARD_AK), (0.05, with_(GUARD_AK, aim=0))]
    for i in range(4):
        keys += [(0.1 + 0.14 * i, kick, "snap"), (0.17 + 0.14 * i, with_(GUARD_AK, aim=1))]
    keys.append((0.9, GUARD_AK))
    A["fight/ak47/attack"] = animate(keys, events=[(0.05, "hit")])
    A["fight/ak47/hit"] = flinch(GUARD_AK)

    # The bash: a front kick with the near leg, the arms kept up.
    arms = {k: GUARD_MELEE[k] for k in ("arm_right", "forearm_right", "hand_right", "arm_left", "forearm_left")}
    chamber = dict(F, **arms, **{"hip@": (-4, -8), "torso": 8, "rf": (16, 52, 40)})
    kick_out = dict(F, **arms, **{"hip@": (-8, -7), "torso": 18, "head": -6, "rf": (54, 74, 10)})
    A["fight/bash"] = animate([(0, dict(F, **arms)), (0.2, chamber), (0.35, kick_out, "in"), (0.48, chamber),
                               (0.8, dict(F, **arms))], events=[(0.35, "hit")])

    # Throws: the near arm winds back over the shoulder and lets go.
    def throw(item, release):
        wind = dict(F, **{"hip@": (-6, -8), "torso": 12, "arm_right": -140, "forearm_right": 50, "hand_right": 20,
                          "arm_left": 80, "forearm_left": 10})
        # Over the top, not under: the arm keeps turning the same way from the wind-up.
        let_go = dict(F, **{"hip@": (8, -11), "torso": -20, "arm_right": -230, "forearm_right": 6, "hand_right": -20,
                            "arm_left": -10, "forearm_left": 40})
        start = dict(F, **{"arm_right": 10, "forearm_right": 60, "arm_left": 30, "forearm_left": 60})
        return animate([(0, start), (release - 0.2, wind), (release, let_go, "in"),
                        (release + 0.2, with_(let_go, arm_right=-260, forearm_right=10)),
                        (release + 0.65, with_(start, arm_right=-350))],
                       slots=item_track("item_right", item, 0, release), events=[(release, "throw")])
    A["fight/grenade"] = throw("grenade", 0.55)
    A["fight/molotov"] = throw("molotov", 0.6)
    # Med-kit: down on one knee, the kit out, a bandage pressed on twice.
    kit = {"hip@": (-2, -40), "torso": -14, "head": -16, "rf": (24, ANKLE, 0), "lf": (-30, 12, -58),
           "rh": (30, 96), "lh": (20, 118), "hand_right": 90, "hand_left": 120}
    A["fight/medkit"] = animate(
        [(0, dict(F, **arms)), (0.3, kit), (0.6, with_(kit, lh=(10, 128))), (0.85, kit), (1.1, with_(kit, lh=(10, 128))),
         (1.5, dict(F, **arms))], slots=item_track("item_right", "medkit", 0.2, 1.4))
    return A


# ---------------------------------------------------------------- the skeleton file

def skeleton(name, palette, face_left, armour, scale=1.0, write_svg=None, looks=None):
    parts = art.human_parts(art.PALETTES[palette])
    for part, (w, h, body) in parts.items():
        write_svg(f"characters/{name}/{part}", w, h, body)
    out_bones = []
    for b in RIG.bones:
        d = {"name": b["name"]}
        if b["parent"]: d["parent"] = b["parent"]
        for k in ("x", "y", "rotation"):
            if b[k]: d[k] = round(b[k], 2)
        if b["name"] in LENGTH: d["length"] = LENGTH[b["name"]]
        if b["name"] == "root" and (face_left or scale != 1):
            d["scaleX"] = -scale if face_left else scale
            if scale != 1: d["scaleY"] = scale
        out_bones.append(d)
    slots = []
    for s, bone, att, colour in SLOTS:
        d = {"name": s, "bone": bone}
        if att: d["attachment"] = att
        if colour: d["color"] = colour
        slots.append(d)

    def region(sprite, w, h, centre, rot=0):
        d = {"sprite": sprite, "x": round(centre[0], 2), "y": round(centre[1], 2), "width": w, "height": h}
        if rot: d["rotation"] = rot
        return d
    skin = {}
    for s, bone, att, _ in SLOTS:
        if att:
            w, h, _b = parts[att]
            skin.setdefault(s, {})[att] = region(f"characters/{name}/{att}", w, h, PART_CENTRE[att])
    held = art.items()
    for item in GUNS + MELEE:
        w, h = held[item][0], held[item][1]
        turn = -90 if item in GUNS else MELEE_TURN
        skin.setdefault("weapon_right", {})[f"characters/items/{item}"] = region(
            f"characters/items/{item}", w, h, grip_placement(item, turn), turn)
    for item in ("grenade", "molotov", "flashbang", "medkit"):
        w, h = held[item][0], held[item][1]
        gx, gy = grip_placement(item, 0)
        nx, ny = ITEM_NUDGE.get(item, (0, 0))
        skin.setdefault("item_right", {})[item] = region(f"characters/items/{item}", w, h, (gx + nx, gy + ny))
    w, h = held["food"][0], held["food"][1]
    skin["food_right_hand"] = {"food": region("characters/items/food", w, h, grip_placement("food", 0))}
    w, h = held["drink"][0], held["drink"][1]
    skin["drink_right_hand"] = {"drink": region("characters/items/drink", w, h, grip_placement("drink", 0))}
    if armour:
        for aname, (w, h, body) in art.armour_parts().items():
            sprite = f"characters/{name}/{aname}"
            write_svg(sprite, w, h, body)
            if aname.endswith("/torso"):
                skin["torso"][aname] = region(sprite, w, h, ARMOUR_CENTRE["torso"])
            elif aname.endswith("/upper_arm"):
                for s in ("arm_left", "arm_right"):
                    skin[s][aname] = region(sprite, w, h, ARMOUR_CENTRE["upper_arm"])
            else:
                skin.setdefault("head_attachment", {})[aname] = region(sprite, w, h, ARMOUR_CENTRE[aname])
    skins = {"default": skin}
    for look, changes in (looks or {}).items():
        skins[look] = look_skin(name, look, dict(art.PALETTES[palette], **changes), region, write_svg) if changes else {}
    return {"name": name, "scale": 0.01, "defaultMix": 0.1, "bones": out_bones, "slots": slots,
            "skins": skins, "events": {"hit": {}, "throw": {}}, "animations": human_animations()}


def look_skin(name, look, palette, region, write_svg):
    """A skin that dresses every body part of the rig in the look's own pictures."""
    parts = art.human_parts(palette)
    skin = {}
    for s, _bone, att, _ in SLOTS:
        if not att:
            continue
        w, h, body = parts[att]
        sprite = f"characters/{name}/looks/{look}/{att}"
        write_svg(sprite, w, h, body)
        skin.setdefault(s, {})[att] = region(sprite, w, h, PART_CENTRE[att])
    return skin
