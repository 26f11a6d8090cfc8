#!/usr/bin/env python3
"""Writes each world's variation of the in-game tune (assets/sounds/music_game_W.json) from the
meadow's assets/sounds/music_game.json: the same song in another mode, key, tempo and sound.

- desert: harmonic minor (the third and sixth lowered, the raised seventh kept), down a tone,
  116 bpm, a plucked lead like a lute, a shaker for the hats, a longer echo;
- snow: the major tune up a tone at 112 bpm, a bell lead, soft chords, a gentle kick;
- cave: natural minor (third, sixth and seventh lowered), down a fourth, 124 bpm, a dark filtered
  lead, a heavier bass and a deep echo.

Run from the repository root after changing music_game.json; the sound generator renders the
recipes at build time.
"""
import copy
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOUNDS = ROOT / "assets" / "sounds"

NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
NOTE = re.compile(r"(?<![A-Za-z@#])([A-G])(#|b)?(-?\d)(?![\w#])")

# Pitch classes of G major lowered by a semitone for each mode.
MODES = {
    "major": set(),
    "harmonic minor": {NAMES.index("B"), NAMES.index("E")},
    "natural minor": {NAMES.index("B"), NAMES.index("E"), NAMES.index("F#")},
}


def shift(match, lowered, semitones):
    letter, accidental, octave = match.group(1), match.group(2) or "", int(match.group(3))
    pc = NAMES.index(letter) + (1 if accidental == "#" else -1 if accidental == "b" else 0)
    number = octave * 12 + pc
    if pc % 12 in lowered:
        number -= 1
    number += semitones
    return NAMES[number % 12] + str(number // 12)


def retune(value, lowered, semitones):
    if isinstance(value, str):
        return NOTE.sub(lambda m: shift(m, lowered, semitones), value)
    if isinstance(value, list):
        return [retune(v, lowered, semitones) for v in value]
    if isinstance(value, dict):
        return {k: retune(v, lowered, semitones) for k, v in value.items()}
    return value


def variation(base, mode, semitones, tempo, description, seed, sound):
    tune = copy.deepcopy(base)
    lowered = MODES[mode]
    for key in ("chords", "patterns", "sections"):
        tune[key] = retune(tune[key], lowered, semitones)
    tune["tempo"] = tempo
    tune["seed"] = seed
    tune["description"] = description
    # The echo keeps time with the tune: a dotted eighth.
    tune["echo"]["time"] = round(60.0 / tempo * 0.75, 3)
    sound(tune["instruments"], tune["echo"])
    return tune


def desert(instruments, echo):
    instruments["lead"]["description"] = "A plucked lead like a lute: a bright saw, quickly fading, with a slow vibrato."
    instruments["lead"]["gate"] = 0.6
    instruments["lead"]["layers"] = [
        {"wave": "saw", "vibrato": {"rate": 4.5, "depth": 0.2, "delay": 0.12},
         "filter": {"type": "resonant", "cutoff": 4200, "to": 1200, "time": 0.2, "q": 1.6},
         "env": {"attack": 0.002, "decay": 0.22, "sustain": 0.15, "release": 0.1}},
        {"wave": "triangle", "volume": 0.5, "env": {"attack": 0.002, "decay": 0.3, "sustain": 0.2, "release": 0.1}},
    ]
    hat = instruments["hat"]
    hat["description"] = "A shaker: band-passed noise with a soft attack."
    hat["layers"] = [{"wave": "noise", "filter": {"type": "bandpass", "cutoff": 6000, "q": 1.2},
                      "env": {"attack": 0.006, "decay": 0.045, "sustain": 0.0, "release": 0.02}}]
    echo["feedback"] = 0.34
    echo["mix"] = 0.3


def snow(instruments, echo):
    instruments["lead"]["description"] = "A bell lead: a sine with a bright FM strike, ringing out."
    instruments["lead"]["volume"] = 0.26
    instruments["lead"]["layers"] = [
        {"wave": "sine", "fm": {"ratio": 3.5, "index": 1.6, "decay": 0.12},
         "env": {"attack": 0.002, "decay": 0.5, "sustain": 0.25, "release": 0.25}},
        {"wave": "sine", "volume": 0.35, "transpose": 12,
         "env": {"attack": 0.002, "decay": 0.25, "sustain": 0.0, "release": 0.1}},
    ]
    instruments["pluck"]["volume"] = 0.22
    instruments["kick"]["volume"] = 0.4
    instruments["snare"]["volume"] = 0.4
    instruments["arp"]["volume"] = 0.22
    echo["feedback"] = 0.38
    echo["mix"] = 0.32
    echo["damp"] = 4200


def cave(instruments, echo):
    instruments["lead"]["description"] = "A dark lead: a square under a low filter, doubled an octave down."
    instruments["lead"]["layers"] = [
        {"wave": "square", "duty": 0.35, "vibrato": {"rate": 5.0, "depth": 0.12, "delay": 0.2},
         "filter": {"type": "lowpass", "cutoff": 1600},
         "env": {"attack": 0.01, "decay": 0.15, "sustain": 0.6, "release": 0.12}},
        {"wave": "saw", "volume": 0.35, "transpose": -12, "filter": {"type": "lowpass", "cutoff": 900},
         "env": {"attack": 0.01, "decay": 0.15, "sustain": 0.5, "release": 0.12}},
    ]
    instruments["bass"]["volume"] = 0.4
    instruments["hat"]["volume"] = 0.35
    echo["feedback"] = 0.42
    echo["mix"] = 0.34
    echo["damp"] = 1800


WORLDS = {
    "desert": ("harmonic minor", -2, 116, 41, desert,
               "The desert's in-game tune: the meadow's song in F harmonic minor at 116 bpm, with a plucked lute-like "
               "lead, a shaker and a long echo."),
    "snow": ("major", 2, 112, 43, snow,
             "The snow's in-game tune: the meadow's song in A major at 112 bpm, led by bells over soft chords."),
    "cave": ("natural minor", -5, 124, 47, cave,
             "The cave's in-game tune: the meadow's song in D minor at 124 bpm, a dark filtered lead, a heavier "
             "bass and a deep echo."),
}


def main():
    base = json.loads((SOUNDS / "music_game.json").read_text())
    for world, (mode, semitones, tempo, seed, sound, description) in WORLDS.items():
        tune = variation(base, mode, semitones, tempo, description, seed, sound)
        (SOUNDS / f"music_game_{world}.json").write_text(json.dumps(tune, indent=1) + "\n")


if __name__ == "__main__":
    main()
