#!/usr/bin/env python3
"""Builds the home screen's skeletons from the generated hero and pet skeletons.

band.json: the hero's stick figure with an instrument slot and the four musicians' skins
("pianist", "drummer", "guitarist1", "guitarist2") and their animations, timed to the band's
tempo (96 bpm: a bar is 2.5 s, a beat 0.625 s). chicken.json: the pet chicken alone, with the
animations "Idle" and "Run".

Run from the repository root:  python3 tools/homegen/make_home_skeletons.py
"""
import copy
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SKEL = os.path.join(ROOT, "assets", "skeletons")
BEAT = 0.625
BAR = 4 * BEAT
EASE = [0.3333, 0.0, 0.6667, 1.0]


def load(name):
    with open(os.path.join(SKEL, name)) as f:
        return json.load(f)


def rot(keys):
    """keys: [(time, angle)] -> a rotate timeline with smooth steps."""
    out = []
    for i, (t, a) in enumerate(keys):
        k = {"time": round(t, 4), "angle": round(a, 3)}
        if i < len(keys) - 1:
            k["curve"] = EASE
        out.append(k)
    return {"rotate": out}


def move(keys):
    out = []
    for i, (t, x, y) in enumerate(keys):
        k = {"time": round(t, 4), "x": x, "y": y}
        if i < len(keys) - 1:
            k["curve"] = EASE
        out.append(k)
    return {"translate": out}


def merge(*parts):
    bones = {}
    for bone, tl in parts:
        bones.setdefault(bone, {}).update(tl)
    return bones


def pulse(length, period, low, high, phase=0.0):
    """A value swinging between low and high once per period, over length seconds."""
    keys = []
    t = 0.0
    while t < length - 1e-6:
        keys.append((t, low))
        keys.append((t + period * 0.5, high))
        t += period
    keys.append((length, low))
    if phase:
        keys = [(min(length, k[0]), k[1]) for k in keys]
    return keys


def nod(length, period=BEAT, depth=6.0):
    return ("head", rot(pulse(length, period, 0.0, -depth)))


def piano_idle(variant):
    # Both forearms press keys, on beats (variant 1), eighths (2) or a rolling pattern (3..5).
    n = {1: 1, 2: 2, 3: 2, 4: 3, 5: 4}[variant]
    period = BEAT / (1 if n == 1 else 2)
    length = BAR
    left = pulse(length, period, 40.0, 60.0)
    right = pulse(length, period, 40.0, 62.0 - variant)
    right = [(min(length, t + period / 4 if 0 < t < length else t), a) for t, a in right]
    return {"duration": length, "bones": merge(
        ("upperArmB", rot([(0, 150.0), (length, 150.0)])),
        ("upperArmF", rot([(0, 145.0), (length, 145.0)])),
        ("forearmB", rot(left)),
        ("forearmF", rot(right)),
        ("torso", rot(pulse(length, BAR / n, 0.0, -4.0))),
        nod(length, BEAT, 4.0 + variant),
    )}


def drum_idle(variant):
    length = BAR
    per = BEAT / (1 if variant == 1 else 2)
    return {"duration": length, "bones": merge(
        ("upperArmB", rot(pulse(length, per * 2, 150.0, 120.0))),
        ("upperArmF", rot([(t + per, a) if t + per <= length else (t, a) for t, a in pulse(length, per * 2, 150.0, 120.0)])),
        ("forearmB", rot(pulse(length, per, 30.0, 70.0))),
        ("forearmF", rot(pulse(length, per, 70.0, 30.0))),
        nod(length, BEAT, 5.0 + variant),
        ("torso", rot(pulse(length, BEAT * 2, 0.0, -3.0 - variant))),
    )}


def guitar_idle(variant, lead):
    length = BAR
    strum = BEAT / (2 if variant % 2 else 4 if lead else 2)
    return {"duration": length, "bones": merge(
        ("upperArmF", rot([(0, 200.0), (length, 200.0)])),
        ("forearmF", rot(pulse(length, strum, 80.0, 50.0))),
        ("upperArmB", rot([(0, 130.0), (length, 130.0)])),
        ("forearmB", rot(pulse(length, BAR / (1 + variant % 3), 95.0, 105.0))),
        ("torso", rot(pulse(length, BEAT * 2, -2.0, -8.0 if lead else -5.0))),
        nod(length, BEAT, 6.0 + variant % 4),
        ("hip", move([(0, 0, 0), (BEAT, 0, -0.02), (2 * BEAT, 0, 0), (3 * BEAT, 0, -0.02), (length, 0, 0)])),
    )}


def cheer(length=2 * BEAT, jump=0.18):
    """The unlock: a jump with both arms up, then back to the playing pose."""
    return {"duration": length, "bones": merge(
        ("hip", move([(0, 0, 0), (0.25, 0, jump), (0.5, 0, 0), (length, 0, 0)])),
        ("upperArmB", rot([(0, 180.0), (0.25, 20.0), (0.75, 40.0), (length, 150.0)])),
        ("upperArmF", rot([(0, 180.0), (0.25, -20.0), (0.75, -40.0), (length, 145.0)])),
        ("forearmB", rot([(0, 0.0), (0.25, -20.0), (length, 40.0)])),
        ("forearmF", rot([(0, 0.0), (0.25, 20.0), (length, 40.0)])),
        ("head", rot([(0, 0.0), (0.25, 10.0), (length, 0.0)])),
    )}


def band():
    hero = load("hero.json")
    used = set()
    for s in hero["slots"]:
        if s.get("attachment"):
            used.add(s["attachment"])
    skel = {
        "skeleton": {"name": "band", "format": 1, "generator": "tools/homegen"},
        "bones": copy.deepcopy(hero["bones"]),
        "slots": copy.deepcopy(hero["slots"]),
        "attachments": {k: v for k, v in hero["attachments"].items() if k in used},
        "skins": {},
        "animations": {},
    }
    skel["slots"].insert(0, {"name": "seat", "bone": "root", "attachment": "seat"})
    skel["slots"].append({"name": "instrument", "bone": "root", "attachment": "instrument"})
    skel["slots"].append({"name": "guitar", "bone": "torso", "attachment": "guitar"})
    ol = "#1B1D2A"
    skel["attachments"].update({
        "stool": {"shapes": [
            {"type": "rect", "center": [-0.05, 0.42], "size": [0.42, 0.08], "fill": "#8B5A2B", "outline": ol},
            {"type": "line", "points": [[-0.2, 0.38], [-0.2, 0.0]], "width": 0.05, "color": "#5C3B1E"},
            {"type": "line", "points": [[0.1, 0.38], [0.1, 0.0]], "width": 0.05, "color": "#5C3B1E"}]},
        "piano": {"shapes": [
            {"type": "rect", "center": [0.62, 0.55], "size": [0.7, 1.1], "fill": "#2B2D42", "outline": ol},
            {"type": "rect", "center": [0.45, 0.98], "size": [0.5, 0.07], "fill": "#FFFFFF", "outline": ol, "outlineWidth": 0.01},
            {"type": "rect", "center": [0.35, 1.0], "size": [0.05, 0.04], "fill": "#111111"},
            {"type": "rect", "center": [0.47, 1.0], "size": [0.05, 0.04], "fill": "#111111"},
            {"type": "rect", "center": [0.59, 1.0], "size": [0.05, 0.04], "fill": "#111111"},
            {"type": "rect", "center": [0.65, 0.3], "size": [0.5, 0.05], "fill": "#E63946"}]},
        "drums": {"shapes": [
            {"type": "circle", "center": [0.45, 0.32], "radius": 0.3, "fill": "#E63946", "outline": ol},
            {"type": "circle", "center": [0.45, 0.32], "radius": 0.18, "fill": "#F1FAEE", "outline": ol, "outlineWidth": 0.01},
            {"type": "rect", "center": [0.72, 0.86], "size": [0.34, 0.1], "fill": "#FFB703", "outline": ol},
            {"type": "rect", "center": [0.2, 0.9], "size": [0.3, 0.12], "fill": "#F1FAEE", "outline": ol},
            {"type": "line", "points": [[0.95, 1.2], [0.95, 0.0]], "width": 0.03, "color": "#888888"},
            {"type": "rect", "center": [0.95, 1.22], "size": [0.4, 0.04], "fill": "#FFB703", "outline": ol, "outlineWidth": 0.01}]},
        "guitar_body_red": {"shapes": [
            {"type": "circle", "center": [0.0, -0.12], "radius": 0.16, "fill": "#D62828", "outline": ol},
            {"type": "circle", "center": [0.16, -0.1], "radius": 0.12, "fill": "#D62828", "outline": ol},
            {"type": "line", "points": [[0.1, -0.1], [0.05, 0.55]], "width": 0.05, "color": "#5C3B1E"},
            {"type": "circle", "center": [0.06, -0.11], "radius": 0.04, "fill": "#1B1D2A"}]},
        "guitar_body_blue": {"shapes": [
            {"type": "polygon", "points": [[-0.14, -0.3], [0.26, -0.22], [0.2, 0.05], [-0.1, 0.0]], "fill": "#3A86FF", "outline": ol},
            {"type": "line", "points": [[0.05, -0.12], [0.02, 0.6]], "width": 0.05, "color": "#222222"},
            {"type": "rect", "center": [0.05, -0.14], "size": [0.12, 0.04], "fill": "#FFFFFF"}]},
        "seat": {"shapes": [{"type": "rect", "center": [0.0, 0.01], "size": [1.5, 0.02], "fill": "#00000033"}]},
    })
    # Which shapes each skin wears, and its colours (a shirt per musician).
    looks = {
        "pianist": ("piano", None, "stool", "#E63946"),
        "drummer": ("drums", None, "stool", "#FFB703"),
        "guitarist1": (None, "guitar_body_red", None, "#00B4D8"),
        "guitarist2": (None, "guitar_body_blue", None, "#2DC653"),
    }
    skel["skins"]["default"] = {"attachments": {}}
    for name, (inst, guitar, seat, shirt) in looks.items():
        atts = {}
        atts["instrument"] = {"instrument": inst}
        atts["guitar"] = {"guitar": guitar}
        atts["seat"] = {"seat": seat}
        for slot in ("weapon", "back", "suit", "emblem", "hairBack", "helmet", "mask", "hair", "hat", "gloveB", "gloveF"):
            atts[slot] = {slot: None}
        dark = "#" + "".join("%02X" % int(int(shirt[i:i + 2], 16) * 0.8) for i in (1, 3, 5))
        skel["skins"][name] = {"attachments": atts, "colors": {
            "torso": shirt, "upperArmF": shirt, "forearmF": shirt, "upperArmB": dark, "forearmB": dark,
            "thighF": "#2B3558", "thighB": "#222A47", "shinF": "#2B3558", "shinB": "#222A47"}}
    # Seated players bend their legs onto the stool.
    seated = merge(("thighB", rot([(0, 0.0), (1, 0.0)])))
    anims = skel["animations"]
    for v in (1, 2, 3, 4, 5):
        anims["Piano/Piano_idle%d" % v] = piano_idle(v)
        anims["Drum/Drum_idle%d" % v] = drum_idle(v)
    for i, n in enumerate((1, 2, 3)):
        anims["Piano/Piano_unlock%d" % n] = cheer(2 * BEAT, 0.12 + 0.04 * i)
        anims["Drum/Drum_unlock%d" % n] = cheer(2 * BEAT, 0.12 + 0.04 * i)
    for v in range(1, 6):
        anims["Guitar_player1/Guitar_idle%d" % v] = guitar_idle(v, False)
    for v in range(6, 11):
        anims["Guitar_player2/Guitar_idle%d" % v] = guitar_idle(v, True)
    anims["Guitar_player1/Guitar_unlock1"] = cheer(2 * BEAT, 0.22)
    anims["Guitar_player2/Guitar_unlock2"] = cheer(2 * BEAT, 0.22)
    # The locked musicians stand still in their setup pose; "Locked" says so explicitly.
    anims["Locked"] = {"duration": BAR, "bones": merge(nod(BAR, BAR, 1.0))}
    del seated
    return skel


def chicken():
    pet = load("pet.json")
    bones = [b for b in pet["bones"] if b["name"] == "root" or b["name"].startswith("chicken")]
    slots = [s for s in pet["slots"] if s["name"].startswith("chicken")]
    atts = {k: v for k, v in pet["attachments"].items() if k.startswith("chicken/")}
    anims = {"Idle": pet["animations"]["Chicken/Idle"], "Run": pet["animations"]["Chicken/Action"]}
    return {
        "skeleton": {"name": "chicken", "format": 1, "generator": "tools/homegen"},
        "bones": bones, "slots": slots, "attachments": atts,
        "skins": {"default": pet["skins"]["chicken"]},
        "animations": anims,
    }


def write(name, data):
    with open(os.path.join(SKEL, name), "w") as f:
        json.dump(data, f, separators=(",", ":"))
        f.write("\n")


if __name__ == "__main__":
    write("band.json", band())
    write("chicken.json", chicken())
