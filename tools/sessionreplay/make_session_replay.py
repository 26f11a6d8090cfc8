#!/usr/bin/env python3
"""Writes tests/replays/first_five_levels.replay from the five level replays.

Usage: tools/sessionreplay/make_session_replay.py PATH/TO/stickrun

The session replay plays levels 1 to 5 in one run from a fresh install: each level's own replay
(tests/replays/level_N.replay), shifted to the frame that level's hero appears, its held keys
released at the replay's end, then a press of the end panel's NEXT button. Run it again after
changing a level replay. It runs the game headless many times (a few seconds in a Release build).

Two timings matter. Physics steps every 0.02 s and frames last 1/60 s, so the steps fall on the
same frames only every 6 frames: each level must start on the same phase of that cycle as in its
own replay, and the click waits up to 5 frames for it. And the NEXT press waits a second after
the panel shows (its buttons come in with the panel's animation).
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
REPLAYS = os.path.join(ROOT, "tests", "replays")
NEXT = "/GameController/Canvas/EndGame/Panel/BtnNextLevel"
LEVELS = 5
HERO_APPEARS = 7  # the frame a level's hero appears in its own replay (boot loads the level at 0.1 s)


def events(level):
    out, end = [], None
    with open(os.path.join(REPLAYS, "level_%d.replay" % level)) as f:
        for line in f:
            text = line.strip()
            if text.startswith("#"):
                continue
            text = text.split(" #")[0].strip()
            if not text:
                continue
            if text.startswith("end"):
                end = int(text.split()[1])
                continue
            frame, rest = text.split(None, 1)
            out.append((int(frame), rest))
    return out, end


def run(binary, text):
    with tempfile.TemporaryDirectory() as d:
        replay = os.path.join(d, "session.replay")
        with open(replay, "w") as f:
            f.write(text)
        trace = os.path.join(d, "trace.jsonl")
        subprocess.run([binary, "--headless", "--assets", os.path.join(ROOT, "assets"), "--data-dir", os.path.join(d, "data"),
                        "--level", "0", "--replay", replay, "--trace", trace, "--trace-every", "1",
                        "--trace-sections", "frame,scene,hero,active"], check=True, capture_output=True)
        with open(trace) as f:
            return [json.loads(line) for line in f]


def session(binary, levels, lines):
    """Appends to `lines` levels 1 to `levels`, each left by NEXT; returns the frame offset at
    which the next level's own replay starts (its hero appears HERO_APPEARS frames later)."""
    offset = 0
    for level in range(levels):
        evs, end = events(level)
        lines.append("# level %d (scene \"%d\"), %d frames later than its own replay" % (level + 1, level, offset))
        lines += ["%d %s" % (frame + offset, rest) for frame, rest in evs]
        held = sorted({rest.split()[1] for _, rest in evs if rest.split()[0].lower() == "hold"})
        lines += ["%d release %s" % (offset + end, key) for key in held]
        trace = run(binary, "\n".join(lines) + "\nend %d\n" % (offset + end + 400))
        shown = [t["frame"] for t in trace
                 if t["frame"] > offset + 60 and t["scene"] == str(level) and "/GameController/Canvas/EndGame" in t["active"]]
        if not shown:
            sys.exit("level %d: the end panel never shows; does its replay still reach the door?" % (level + 1))
        for wait in range(6):
            # After the release, so that the next level's first hold comes after it.
            click = max(shown[0] + 60, offset + end + 8) + wait
            trace = run(binary, "\n".join(lines + ["%d click %s" % (click, NEXT)]) + "\nend %d\n" % (click + 40))
            appear = [t["frame"] for t in trace if t["frame"] > click and t["hero"] is not None and t["scene"] == str(level + 1)]
            if not appear:
                sys.exit("level %d: NEXT at frame %d loads no next level" % (level + 1, click))
            if (appear[0] - HERO_APPEARS) % 6 == 0:
                break
        lines.append("%d click %s" % (click, NEXT))
        offset = appear[0] - HERO_APPEARS
    return offset


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    binary = sys.argv[1]
    lines = ["# The first five levels in one session from a fresh install: each level's own replay,",
             "# shifted to the frame its hero appears, the held keys released at its end, then the end",
             "# panel's NEXT button. Made by tools/sessionreplay/make_session_replay.py; run it again",
             "# after changing a level replay."]
    offset = session(binary, LEVELS, lines)
    text = "\n".join(lines) + "\nend %d\n" % (offset + HERO_APPEARS + 40)
    with open(os.path.join(REPLAYS, "first_five_levels.replay"), "w") as f:
        f.write(text)
    last = run(binary, text)[-1]
    print("written; the run ends in scene %s at frame %d" % (last["scene"], last["frame"]))


if __name__ == "__main__":
    main()
