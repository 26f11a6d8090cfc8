#!/usr/bin/env python3
"""Writes tests/replays/home_rewards.replay.

Usage: tools/homegen/make_home_replay.py PATH/TO/stickrun

From a fresh install the replay plays the first six levels in one session (their own replays,
as tools/sessionreplay does): the sixth end of level is the fifth counted one and opens the gift
boxes, whose first box is claimed for free before the end panel's HOME. On the home screen it
then uses each reward once: the chicken's offer (tapped where the chicken stands), a free
roulette spin (its prize claimed on whichever panel shows it), the first daily item and the
pianist's first step (its world-space price button). HomeReplayTest plays it headless with
--ads auto (every ad earned) and --clock 2026-03-01T10:00:00, as this script does. Run it again
after changing a level replay, the home stage or the reward panels.
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "sessionreplay"))
import make_session_replay as session  # noqa: E402

OUT = os.path.join(ROOT, "tests", "replays", "home_rewards.replay")
CLOCK = "2026-03-01T10:00:00"
SCREEN = (1280, 720)
C = "/GameController/Canvas/"
GIFT = C + "BestPrizePanel"
SPIN = C + "RoulettePanel"


def run(binary, lines, end):
    with tempfile.TemporaryDirectory() as d:
        replay = os.path.join(d, "home.replay")
        with open(replay, "w") as f:
            f.write("\n".join(lines) + "\nend %d\n" % end)
        trace = os.path.join(d, "trace.jsonl")
        subprocess.run([binary, "--headless", "--ads", "auto", "--clock", CLOCK, "--assets", os.path.join(ROOT, "assets"),
                        "--data-dir", os.path.join(d, "data"), "--replay", replay, "--trace", trace, "--trace-every", "1",
                        "--trace-sections", "frame,scene,active,chicken"], check=True, capture_output=True)
        with open(trace) as f:
            return [json.loads(line) for line in f]


def first(trace, after, test, what):
    for t in trace:
        if t["frame"] > after and test(t):
            return t
    sys.exit("no frame after %d where %s" % (after, what))


def home_view():
    """The home camera and the pianist's price button, from the home stage prefab."""
    with open(os.path.join(ROOT, "assets", "prefabs", "home", "HomeStage.json")) as f:
        stage = json.load(f)
    kids = {c["name"]: c for c in stage["children"]}
    cam = kids["HomeCamera"]
    size = next(c for c in cam["components"] if c["type"] == "Camera")["orthographicSize"]
    band = {c["name"]: c for c in kids["Band"]["children"]}
    pianist = band["Pianist"]
    button = next(c for c in pianist["children"] if c["name"] == "BtnUpgrade")
    scale = pianist.get("scale", 1)
    at = (pianist["position"][0] + button["position"][0] * scale, pianist["position"][1] + button["position"][1] * scale)
    return cam["position"], size, at


def to_screen(view, world):
    cam, size, _ = view
    ppu = SCREEN[1] / (2.0 * size)
    return (round(SCREEN[0] / 2 + (world[0] - cam[0]) * ppu), round(SCREEN[1] / 2 - (world[1] - cam[1]) * ppu))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    binary = sys.argv[1]
    view = home_view()
    lines = ["# From a fresh install: the first six levels in one session (the sixth end of level opens",
             "# the gift boxes: the first, free box is claimed), then on the home screen each reward once:",
             "# the chicken's offer, a free roulette spin, the first daily item and the pianist's first step.",
             "# Played headless with --ads auto (every ad earned) and --clock %s." % CLOCK,
             "# Made by tools/homegen/make_home_replay.py; run it again after changing a level replay.",
             "screen %d %d" % SCREEN]
    offset = session.session(binary, 5, lines)
    evs, end = session.events(5)
    lines.append("# level 6 (scene \"5\"), %d frames later than its own replay" % offset)
    lines += ["%d %s" % (frame + offset, rest) for frame, rest in evs]
    held = sorted({rest.split()[1] for _, rest in evs if rest.split()[0].lower() == "hold"})
    lines += ["%d release %s" % (offset + end, key) for key in held]
    trace = run(binary, lines, offset + end + 400)
    shown = first(trace, offset + 60, lambda t: t["scene"] == "5" and GIFT in t["active"], "the gift boxes show")["frame"]

    lines.append("# The gift boxes: the first is free.")
    claim = max(shown + 60, offset + end + 8)
    lines.append("%d click %s/Panel/Row/Prize1/BtnClaim" % (claim, GIFT))
    lines.append("%d click %s/Panel/BtnClose" % (claim + 100, GIFT))
    lines.append("%d click %sEndGame/Panel/BtnHome" % (claim + 140, C))
    trace = run(binary, lines, claim + 600)
    # The home is ready once the loading curtain (which takes every touch) has gone.
    menu = first(trace, claim + 140, lambda t: C + "Menu" in t["active"] and t["chicken"] and C + "Loading" not in t["active"],
                 "the home shows")["frame"]

    tap_at = menu + 30
    chicken = first(trace, tap_at - 1, lambda t: True, "the chicken stands")["chicken"]["position"]
    x, y = to_screen(view, (chicken[0], chicken[1] + 0.75))  # the middle of its collider
    lines.append("# The chicken, where it walks %d frames after the home is ready." % (tap_at - menu))
    lines.append("%d tap %d %d" % (tap_at, x, y))

    spin = tap_at + 30
    lines.append("# A free spin; the wheel rests within a few seconds.")
    lines.append("%d click %sMenu/BtnSpin" % (spin, C))
    lines.append("%d click %s/Panel/BtnSpin" % (spin + 20, SPIN))
    trace = run(binary, lines, spin + 1200)
    won = first(trace, spin + 40, lambda t: any(a in t["active"] for a in (SPIN + "/PnRewardCoin", SPIN + "/PnRewardSpecial")),
                "the wheel pays")
    panel = SPIN + "/PnRewardCoin/Box" if SPIN + "/PnRewardCoin" in won["active"] else SPIN + "/PnRewardSpecial"
    rest = won["frame"] + 60
    lines.append("%d click %s/BtnClaim" % (rest, panel))
    lines.append("%d click %s/Panel/BtnExit" % (rest + 20, SPIN))

    daily = rest + 40
    lines.append("# The first day of the daily bonus.")
    lines.append("%d click %sMenu/BtnDaily" % (daily, C))
    lines.append("%d click %sDailyBonusPanel/Panel/Items/Item1/BtnReward" % (daily + 30, C))
    lines.append("%d click %sDailyBonusPanel/Panel/BtnClose" % (daily + 60, C))

    band = daily + 100
    bx, by = to_screen(view, view[2])
    lines.append("# The band: its price hints, then the pianist's first step (its world-space price button).")
    lines.append("%d click %sBand/BtnBand" % (band, C))
    lines.append("%d tap %d %d" % (band + 40, bx, by))
    lines.append("%d click %sBand/BtnBandClose" % (band + 100, C))
    end_at = band + 200
    with open(OUT, "w") as f:
        f.write("\n".join(lines) + "\nend %d\n" % end_at)
    print("written; %d frames" % end_at)


if __name__ == "__main__":
    main()
