#!/usr/bin/env python3
"""Writes the band's sound recipes: one clip per musician's part and section of the menu tune.

The menu tune (assets/sounds/music_menu.json) is 96 bpm in C major, four sections of four bars
(A, A2, B, B2, 10 s each). Each band part follows the same chords bar by bar, so any set of
parts started on a section boundary of the tune sounds together in time and in key:

  band_piano    comping chords (electric piano, off the beat)
  band_drums    kick, snare, closed hat
  band_drums_full   the same with open hats, ghost notes and a fill into the next section
  band_guitar_rhythm  root-fifth strums on the off-beats (a plucked saw)
  band_guitar_lead    chord-tone riffs an octave under the tune's melody

Run from the repository root:  python3 tools/homegen/make_band_sounds.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "sounds")

# The tune's chords, one per bar (two halves where the tune changes mid-bar).
CHART = {
    "A": ["C", "Am", "F", "G"],
    "A2": ["C", "Am", ("F", "G"), "C"],
    "B": ["F", "G", "Em", "Am"],
    "B2": ["F", "G", "Dm7", "G7"],
}
CHORDS = {
    "C": "C4+E4+G4", "Am": "C4+E4+A4", "F": "C4+F4+A4", "G": "B3+D4+G4",
    "Em": "B3+E4+G4", "Dm7": "C4+D4+F4+A4", "G7": "B3+D4+F4+G4",
}
ROOTS = {"C": ("C3", "G3"), "Am": ("A2", "E3"), "F": ("F2", "C3"), "G": ("G2", "D3"), "Em": ("E2", "B2"),
         "Dm7": ("D3", "A3"), "G7": ("G2", "D3")}
# Chord tones for the lead, low to high.
TONES = {"C": ["C4", "E4", "G4", "C5"], "Am": ["A3", "C4", "E4", "A4"], "F": ["A3", "C4", "F4", "A4"],
         "G": ["B3", "D4", "G4", "B4"], "Em": ["B3", "E4", "G4", "B4"], "Dm7": ["A3", "D4", "F4", "C5"],
         "G7": ["B3", "D4", "F4", "G4"]}


def halves(bar):
    return bar if isinstance(bar, tuple) else (bar, bar)


def base(description, instruments, tracks, peak=0.55):
    return {
        "description": description,
        "type": "music", "channels": 2, "tempo": 96, "beatsPerBar": 4, "peak": peak, "seed": 23, "loop": False,
        "echo": {"time": 0.469, "feedback": 0.2, "mix": 0.18, "damp": 2500},
        "instruments": instruments, "chords": CHORDS,
        "sections": {"S": dict({"bars": 4}, **tracks)}, "order": ["S"],
    }


def piano(section):
    bars = []
    for bar in CHART[section]:
        a, b = halves(bar)
        bars.append(". %s . %s . %s %s ." % (a, a, b, b))
    inst = {"ep": {"volume": 0.5, "pan": -0.3, "send": 0.3, "grid": 0.5, "gate": 0.6, "layers": [
        {"wave": "sine", "transpose": -12, "fm": {"ratio": 1.0, "index": 1.2, "decay": 0.2},
         "env": {"attack": 0.004, "decay": 0.5, "sustain": 0.3, "release": 0.2}},
        {"wave": "triangle", "volume": 0.25, "env": {"attack": 0.004, "decay": 0.3, "sustain": 0.2, "release": 0.15}}]}}
    return base("The pianist: off-beat chords under the tune, section " + section + ".", inst, {"ep": " | ".join(bars)})


DRUMS = {
    "kick": {"volume": 0.7, "grid": 0.25, "layers": [
        {"wave": "sine", "freq": 120, "sweep": {"to": 45, "time": 0.08},
         "env": {"attack": 0.001, "decay": 0.2, "sustain": 0.0, "release": 0.05}}]},
    "snare": {"volume": 0.45, "pan": 0.1, "send": 0.2, "grid": 0.25, "layers": [
        {"wave": "noise", "filter": {"type": "bandpass", "cutoff": 2200, "q": 0.8},
         "env": {"attack": 0.001, "decay": 0.14, "sustain": 0.0, "release": 0.05}},
        {"wave": "triangle", "freq": 190, "volume": 0.5,
         "env": {"attack": 0.001, "decay": 0.07, "sustain": 0.0, "release": 0.03}}]},
    "hat": {"volume": 0.28, "pan": 0.35, "grid": 0.25, "layers": [
        {"wave": "noise", "filter": {"type": "highpass", "cutoff": 7500},
         "env": {"attack": 0.001, "decay": 0.03, "sustain": 0.0, "release": 0.02}}]},
    "open": {"volume": 0.22, "pan": 0.35, "grid": 0.25, "layers": [
        {"wave": "noise", "filter": {"type": "highpass", "cutoff": 6500},
         "env": {"attack": 0.002, "decay": 0.25, "sustain": 0.0, "release": 0.1}}]},
    "tom": {"volume": 0.5, "pan": -0.2, "grid": 0.25, "layers": [
        {"wave": "sine", "freq": 160, "sweep": {"to": 90, "time": 0.15},
         "env": {"attack": 0.001, "decay": 0.2, "sustain": 0.0, "release": 0.05}}]},
}


def drums(section, full):
    kick = "X . . . . . . . x . . . . . . ."
    snare = ". . . . X . . . . . . . X . . ."
    hat = "x . x . x . x . x . x . x . x ."
    tracks = {"kick": kick, "snare": snare, "hat": hat}
    inst = {k: DRUMS[k] for k in ("kick", "snare", "hat")}
    if full:
        inst["open"] = DRUMS["open"]
        inst["tom"] = DRUMS["tom"]
        tracks["kick"] = "X . . . . . x . x . . x . . . ."
        tracks["snare"] = [". . . . X . . o . . . . X . . .", ". . . . X . . o . . . . X . . .",
                           ". . . . X . . o . . . . X . . .", ". . . . X . . o . . . . X . o o"]
        tracks["hat"] = "x o x o x o x o x o x o x o x o"
        tracks["open"] = ". . . . . . . . . . . . . . x ."
        tracks["tom"] = [".*16", ".*16", ".*16", ". . . . . . . . x . x . x x . ."]
    what = "the drummer's full kit with fills" if full else "the drummer: kick, snare and hat"
    return base("Drums, " + what + ", section " + section + ".", inst, tracks, peak=0.5)


def guitar_rhythm(section):
    bars = []
    for bar in CHART[section]:
        a, b = halves(bar)
        ra, fa = ROOTS[a]
        rb, fb = ROOTS[b]
        bars.append(". %s+%s . %s+%s . %s+%s . %s+%s" % (ra, fa, ra, fa, rb, fb, rb, fb))
    inst = {"gtr": {"volume": 0.4, "pan": 0.4, "send": 0.25, "grid": 0.5, "gate": 0.45, "layers": [
        {"wave": "saw", "transpose": 12, "filter": {"type": "lowpass", "cutoff": 2400, "to": 900, "time": 0.2},
         "drive": 0.4, "env": {"attack": 0.003, "decay": 0.25, "sustain": 0.25, "release": 0.1}},
        {"wave": "square", "transpose": 12, "detune": 8, "duty": 0.3, "volume": 0.3,
         "filter": {"type": "lowpass", "cutoff": 1800},
         "env": {"attack": 0.003, "decay": 0.2, "sustain": 0.2, "release": 0.1}}]}}
    return base("The first guitarist: root and fifth on the off-beats, section " + section + ".", inst,
                {"gtr": " | ".join(bars)}, peak=0.45)


def guitar_lead(section):
    bars = []
    for i, bar in enumerate(CHART[section]):
        a, b = halves(bar)
        ta, tb = TONES[a], TONES[b]
        if i % 2 == 0:
            bars.append("%s . %s %s . %s . ." % (ta[0], ta[1], ta[2], tb[3]))
        else:
            bars.append(". . %s . %s _ %s ." % (ta[3], tb[2], tb[1]))
    inst = {"lead": {"volume": 0.35, "pan": -0.45, "send": 0.4, "grid": 0.5, "gate": 0.8, "layers": [
        {"wave": "triangle", "vibrato": {"rate": 5.5, "depth": 0.15, "delay": 0.15}, "drive": 0.25,
         "env": {"attack": 0.006, "decay": 0.3, "sustain": 0.5, "release": 0.2}},
        {"wave": "saw", "volume": 0.2, "filter": {"type": "lowpass", "cutoff": 2000},
         "env": {"attack": 0.006, "decay": 0.3, "sustain": 0.4, "release": 0.2}}]}}
    return base("The second guitarist: chord-tone riffs, section " + section + ".", inst, {"lead": " | ".join(bars)},
                peak=0.38)


def main():
    for section in CHART:
        for name, data in (("band_piano", piano(section)), ("band_drums", drums(section, False)),
                           ("band_drums_full", drums(section, True)), ("band_guitar_rhythm", guitar_rhythm(section)),
                           ("band_guitar_lead", guitar_lead(section))):
            with open(os.path.join(OUT, "%s_%s.json" % (name, section)), "w") as f:
                json.dump(data, f, indent=1)
                f.write("\n")


if __name__ == "__main__":
    main()
