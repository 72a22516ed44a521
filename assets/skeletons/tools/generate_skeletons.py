"""Writes the shipped skeletons (assets/skeletons/*.json), their body-part and item pictures
(assets/sprites/characters/), the fight effects (assets/sprites/effects/) and the art of the
fight and animation test scenes. Python 3, standard library only:

    python3 assets/skeletons/tools/generate_skeletons.py
"""
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import art  # noqa: E402
import dog  # noqa: E402
import effects  # noqa: E402
import human  # noqa: E402
import looks  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES = ROOT + "/sprites"


def write_svg(name, w, h, body):
    path = f"{SPRITES}/{name}.svg"
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(art.svg(w, h, body))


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
            if all(isinstance(x, dict) and all(not isinstance(y, (dict, list)) for y in x.values()) for x in v) \
                    and len(v) <= 8 and depth >= 4:
                return "[" + ", ".join(json.dumps(x, ensure_ascii=False) for x in v) + "]"
            pad = "  " * (depth + 1)
            return "[\n" + ",\n".join(pad + enc(x, depth + 1) for x in v) + "\n" + "  " * depth + "]"
        return json.dumps(v)
    with open(path, "w") as f:
        f.write(enc(obj, 0) + "\n")


def main():
    # Everything below these folders is written here, so stale pictures never linger (effects/
    # also holds other tools' pictures, so it is only written over).
    for folder in ("characters", "fighttest", "animationtest"):
        shutil.rmtree(f"{SPRITES}/{folder}", ignore_errors=True)
    for item, (w, h, body, _grip, _points) in art.items().items():
        write_svg(f"characters/items/{item}", w, h, body)
    os.makedirs(ROOT + "/skeletons", exist_ok=True)
    dump(human.skeleton("survivor", "survivor", False, True, write_svg=write_svg), ROOT + "/skeletons/survivor.json")
    dump(human.skeleton("raider", "raider", True, False, write_svg=write_svg,
                                looks=looks.HUMAN_LOOKS["raider"]), ROOT + "/skeletons/raider.json")
    dump(human.skeleton("brute", "brute", True, False, scale=1.1, write_svg=write_svg,
                                looks=looks.HUMAN_LOOKS["brute"]), ROOT + "/skeletons/brute.json")
    dump(dog.skeleton(write_svg, looks.DOG_LOOKS), ROOT + "/skeletons/mutant_dog.json")
    effects.all_effects(SPRITES)
    print("ok")


if __name__ == "__main__":
    main()
