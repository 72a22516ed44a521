"""Posing skeletons: forward kinematics over a bone list, two-bone IK for legs and arms, and the
keyframe writer that turns sampled poses into the JSON timelines of assets/skeletons.

A pose maps a bone name to its rotation added to the setup rotation (degrees, counter-clockwise)
and "<bone>@" to an (x, y) offset added to its setup position. Limbs hang down in the setup pose:
a bone whose child sits at (0, -L) points along (sin a, -cos a) for a world angle a, so 0 points
down and +90 points forward (the art faces right)."""
import math


def r(v):
    v = round(v, 2)
    return int(v) if v == int(v) else v


def lerp(a, b, t):
    return a + (b - a) * t


def ease(kind, t):
    if kind == "linear": return t
    if kind == "in": return t * t
    if kind == "out": return 1 - (1 - t) * (1 - t)
    if kind == "snap": return 1 - (1 - t) ** 3
    return t * t * (3 - 2 * t)  # in-out


class Rig:
    def __init__(self, bones):
        """bones: list of dicts with name, parent, x, y, rotation (setup), in parent-first order."""
        self.bones = bones
        self.by_name = {b["name"]: b for b in bones}

    def world(self, pose):
        """World placement (x, y, angle) of every bone for a pose."""
        out = {}
        for b in self.bones:
            n = b["name"]
            dx, dy = pose.get(n + "@", (0, 0))
            lx, ly = b.get("x", 0) + dx, b.get("y", 0) + dy
            lr = b.get("rotation", 0) + pose.get(n, 0)
            p = b.get("parent")
            if p is None:
                out[n] = (lx, ly, lr)
                continue
            px, py, pr = out[p]
            c, s = math.cos(math.radians(pr)), math.sin(math.radians(pr))
            out[n] = (px + c * lx - s * ly, py + s * lx + c * ly, pr + lr)
        return out

    def point(self, pose, bone, local=(0, 0)):
        """A point given in a bone's frame, in skeleton space."""
        x, y, a = self.world(pose)[bone]
        c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
        return (x + c * local[0] - s * local[1], y + s * local[0] + c * local[1])

    def length(self, child):
        b = self.by_name[child]
        return math.hypot(b.get("x", 0), b.get("y", 0))

    def ik(self, pose, upper, lower, end, target, bend):
        """Turns `upper` and `lower` so that the origin of `end` reaches `target` (or points at it
        when out of reach). bend +1 puts the middle joint forward (knees), -1 back (elbows)."""
        w = self.world(pose)
        sx, sy, _ = w[upper]
        parent_angle = w[self.by_name[upper]["parent"]][2]
        l1, l2 = self.length(lower), self.length(end)
        dx, dy = target[0] - sx, target[1] - sy
        d = min(max(math.hypot(dx, dy), 1e-3), l1 + l2 - 1e-3)
        phi = math.degrees(math.atan2(dx, -dy))
        cos_a = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
        alpha = math.degrees(math.acos(max(-1.0, min(1.0, cos_a))))
        a1 = phi + bend * alpha
        kx, ky = sx + l1 * math.sin(math.radians(a1)), sy - l1 * math.cos(math.radians(a1))
        a2 = math.degrees(math.atan2(target[0] - kx, -(target[1] - ky)))
        out = dict(pose)
        out[upper] = a1 - parent_angle - self.by_name[upper].get("rotation", 0)
        out[lower] = a2 - a1 - self.by_name[lower].get("rotation", 0)
        return out

    def aim(self, pose, bone, world_angle):
        """Turns a bone to a world angle, whatever its parents do."""
        parent_angle = self.world(pose)[self.by_name[bone]["parent"]][2]
        out = dict(pose)
        out[bone] = world_angle - parent_angle - self.by_name[bone].get("rotation", 0)
        return out


def blend(a, b, t):
    """Blends two specs: numbers, tuples and nested dicts; keys missing on one side count as that
    side's value of the other (so a spec only lists what it changes)."""
    if isinstance(a, dict) or isinstance(b, dict):
        a, b = a or {}, b or {}
        return {k: blend(a.get(k, b.get(k)), b.get(k, a.get(k)), t) for k in set(a) | set(b)}
    if isinstance(a, (tuple, list)):
        return tuple(blend(x, y, t) for x, y in zip(a, b))
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        return lerp(a, b, t)
    return b if t >= 0.5 else a


def sample(keys, fps=30, loop=False):
    """keys: [(time, spec, ease-into-this-key)]; yields (time, spec) at `fps` plus every key."""
    times = set(round(k[0], 4) for k in keys)
    end = keys[-1][0]
    n = max(1, int(round(end * fps)))
    times |= set(round(end * i / n, 4) for i in range(n + 1))
    out = []
    for t in sorted(times):
        for i in range(len(keys) - 1):
            t0, s0, _ = keys[i]
            t1, s1, e1 = keys[i + 1]
            if t0 <= t <= t1:
                u = 0 if t1 == t0 else (t - t0) / (t1 - t0)
                out.append((t, blend(s0, s1, ease(e1, u))))
                break
    return out


class Timelines:
    """Collects sampled poses and writes the fewest keys that keep every value within a small
    tolerance of the samples."""

    def __init__(self):
        self.frames = []

    def add(self, t, pose):
        self.frames.append((t, pose))

    @staticmethod
    def _reduce(keys, tol):
        # keys: [(t, values...)]; drop keys that linear interpolation of their kept neighbours meets.
        # Every sample between two kept keys must lie near the straight line between them.
        if len(keys) <= 2: return keys

        def spans(a, b):
            k0, k1 = keys[a], keys[b]
            for m in range(a + 1, b):
                u = (keys[m][0] - k0[0]) / (k1[0] - k0[0])
                if any(abs(lerp(k0[j], k1[j], u) - keys[m][j]) > tol for j in range(1, len(k0))):
                    return False
            return True
        kept, start = [keys[0]], 0
        for end in range(2, len(keys)):
            if not spans(start, end):
                start = end - 1
                kept.append(keys[start])
        kept.append(keys[-1])
        return kept

    def to_json(self, duration=None, slots=None, events=None, stepped=()):
        names = set()
        for _, p in self.frames: names |= set(p)
        bones = {}
        for n in sorted(k for k in names if not k.endswith("@")):
            keys = [(t, p.get(n, 0)) for t, p in self.frames]
            if all(abs(k[1]) < 0.05 for k in keys): continue
            keys = self._reduce(keys, 0.25)
            bones.setdefault(n, {})["rotate"] = [
                dict(time=r(t), angle=r(a), **({"curve": "stepped"} if n in stepped else {})) for t, a in keys]
        for n in sorted(k for k in names if k.endswith("@")):
            keys = [(t,) + tuple(p.get(n, (0, 0))) for t, p in self.frames]
            if all(abs(k[1]) < 0.05 and abs(k[2]) < 0.05 for k in keys): continue
            keys = self._reduce(keys, 0.2)
            bones.setdefault(n[:-1], {})["translate"] = [dict(time=r(t), x=r(x), y=r(y)) for t, x, y in keys]
        a = {}
        if duration is not None: a["duration"] = duration
        a["bones"] = bones
        if slots: a["slots"] = slots
        if events: a["events"] = [dict(time=t, name=n) for t, n in events]
        return a
