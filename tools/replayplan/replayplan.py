#!/usr/bin/env python3
"""Writes a level replay from a plan, and a plan from a replay.

A replay times every event by frame, so a change of physics or of a level's layout shifts the
hero and the old frames miss. A plan times each event by what the hero does instead: reaching
a position, entering a state, or a number of frames after the event before it. Turning the plan
back into frames after such a change rebuilds the replay.

Usage:
  tools/replayplan/replayplan.py plan STICKRUN LEVEL REPLAY > PLAN     # a plan from a replay
  tools/replayplan/replayplan.py replay STICKRUN LEVEL PLAN > REPLAY   # a replay from a plan
  tools/replayplan/replayplan.py check STICKRUN LEVEL PLAN REPLAY      # the plan rebuilds it

STICKRUN is the game program (a Release build is quickest). LEVEL is the scene index the run
starts on, from a fresh data folder, as the level replay tests play it.

Plan lines (comments with #, as in replays), each an event of the replay format after a
condition; the search for a condition starts at the frame of the event before it:
  frame F  EVENT          on frame F
  wait N   EVENT          N frames after the event before it
  x>= X    EVENT          on the first frame the hero's x is at least X (x<=, y>=, y<= alike)
  state S  EVENT          on the first frame the hero is in state S (e.g. Monkey, Climb)
  end N                   the run lasts N frames after the last event
Conditions read the hero as it stands when the frame begins.
"""
import json
import math
import os
import re
import subprocess
import sys
import tempfile

HORIZON = 3000  # frames searched for one condition before giving up


def run(stickrun, level, lines, end, workdir):
    """Plays `lines` (frame-timed events) for `end` frames; returns the hero per frame."""
    replay = os.path.join(workdir, "try.replay")
    trace = os.path.join(workdir, "trace.jsonl")
    data = os.path.join(workdir, "data")
    subprocess.run(["rm", "-rf", data], check=True)
    with open(replay, "w") as f:
        for frame, event in lines:
            f.write(f"{frame} {event}\n")
        f.write(f"end {end}\n")
    subprocess.run([stickrun, "--headless", "--data-dir", data, "--level", str(level), "--replay", replay,
                    "--trace", trace, "--trace-every", "1", "--trace-sections", "frame,hero"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    heroes = {}
    with open(trace) as f:
        for line in f:
            d = json.loads(line)
            heroes[d["frame"]] = d.get("hero")
    return heroes


def parse_replay(path):
    events, end = [], None
    with open(path) as f:
        for raw in f:
            line = re.sub(r"(^|\s)#.*", "", raw).strip()
            if not line:
                continue
            parts = line.split(None, 1)
            if parts[0] == "end":
                end = int(parts[1])
                continue
            if parts[0] == "screen":
                continue
            frame = parts[0]
            base = events[-1][0] if events else 0
            frame = base + int(frame[1:]) if frame.startswith("+") else int(frame)
            events.append((frame, parts[1]))
    events.sort(key=lambda e: e[0])
    return events, end


def to_plan(stickrun, level, replay):
    events, end = parse_replay(replay)
    with tempfile.TemporaryDirectory() as work:
        heroes = run(stickrun, level, events, end, work)
    out = [f"# plan of {os.path.basename(replay)}, level index {level}"]
    previous = 0
    for frame, event in events:
        now, before = heroes.get(frame), heroes.get(frame - 1)
        if now and before:
            x, bx = now["position"][0], before["position"][0]
            if x > bx + 1e-4:
                out.append(f"x>= {math.floor(x * 1e5) / 1e5:.5f}  {event}")
            elif x < bx - 1e-4:
                out.append(f"x<= {math.ceil(x * 1e5) / 1e5:.5f}  {event}")
            else:
                out.append(f"wait {frame - previous}  {event}")
        else:
            out.append(f"wait {frame - previous}  {event}")
        previous = frame
    out.append(f"end {end - previous}")
    return "\n".join(out) + "\n"


def matches(cond, arg, hero):
    if hero is None:
        return False
    x, y = hero["position"]
    if cond == "x>=":
        return x >= float(arg)
    if cond == "x<=":
        return x <= float(arg)
    if cond == "y>=":
        return y >= float(arg)
    if cond == "y<=":
        return y <= float(arg)
    if cond == "state":
        return hero.get("state") == arg
    raise ValueError(f"unknown condition {cond}")


def to_replay(stickrun, level, plan):
    steps, end_after = [], 60
    with open(plan) as f:
        for number, raw in enumerate(f, 1):
            line = re.sub(r"(^|\s)#.*", "", raw).strip()
            if not line:
                continue
            parts = line.split(None, 2)
            if parts[0] == "end":
                end_after = int(parts[1])
            elif len(parts) == 3:
                steps.append((parts[0], parts[1], parts[2], number))
            else:
                raise SystemExit(f"{plan}:{number}: expected a condition, its value and an event")
    events = []
    with tempfile.TemporaryDirectory() as work:
        heroes, played_to = {}, -1
        for cond, arg, event, number in steps:
            start = events[-1][0] if events else 0
            if cond == "frame":
                events.append((int(arg), event))
                continue
            if cond == "wait":
                events.append((start + int(arg), event))
                continue
            frame = None
            for f in range(start, start + HORIZON):
                if f > played_to:
                    # Play what is fixed so far, far enough ahead to look for the condition.
                    heroes = run(stickrun, level, events, f + 600, work)
                    played_to = f + 599
                if matches(cond, arg, heroes.get(f)):
                    frame = f
                    break
            if frame is None:
                raise SystemExit(f"{plan}:{number}: '{cond} {arg}' never happens after frame {start}")
            events.append((frame, event))
            played_to = frame  # later frames change with this event
    out = [f"# built by tools/replayplan/replayplan.py from {os.path.basename(plan)}"]
    out += [f"{frame} {event}" for frame, event in events]
    out.append(f"end {(events[-1][0] if events else 0) + end_after}")
    return "\n".join(out) + "\n"


def check(stickrun, level, plan, replay):
    """True when the plan rebuilds the replay's events and length exactly."""
    with tempfile.TemporaryDirectory() as work:
        built = os.path.join(work, "built.replay")
        with open(built, "w") as f:
            f.write(to_replay(stickrun, level, plan))
        return parse_replay(built) == parse_replay(replay)


def main():
    if len(sys.argv) == 6 and sys.argv[1] == "check":
        same = check(sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5])
        print(f"{sys.argv[4]}: {'rebuilds' if same else 'does not rebuild'} {sys.argv[5]}")
        return 0 if same else 1
    if len(sys.argv) != 5 or sys.argv[1] not in ("plan", "replay"):
        sys.stderr.write(__doc__)
        return 2
    mode, stickrun, level, path = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
    sys.stdout.write(to_plan(stickrun, level, path) if mode == "plan" else to_replay(stickrun, level, path))
    return 0


if __name__ == "__main__":
    sys.exit(main())
