#!/usr/bin/env python3
"""Writes the worlds' ground sprites (assets/sprites/worlds.json: block_grass_W, block_dirt_W,
recoloured from the meadow's blocks of world.json), the world prefabs
(assets/prefabs/worlds/W.json, each a WorldTheme) and places each level's world prefab in its
scene. Run from the repository root after changing a world or the levels' worlds."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"

# The colours each world gives the meadow's grass and dirt, its sky and its backdrop tint.
WORLDS = {
    "Meadow": None,
    "Desert": {
        "grass": "#F2D38B", "grassDark": "#C9A45A", "grassLight": "#FFF0C2",
        "dirt": "#D9A35F", "dirtDark": "#B07A3C", "dirtLight": "#EFC286",
        "sky": "#F7D9A6", "backdrop": "#FFD79A",
    },
    "Snow": {
        "grass": "#F4F8FC", "grassDark": "#B9D3E6", "grassLight": "#FFFFFF",
        "dirt": "#8A9BB0", "dirtDark": "#66778E", "dirtLight": "#B3C3D6",
        "sky": "#CFE6F5", "backdrop": "#E6F0FF",
    },
    "Cave": {
        "grass": "#FF7A2E", "grassDark": "#C8401E", "grassLight": "#FFC24A",
        "dirt": "#4A3B4F", "dirtDark": "#32263A", "dirtLight": "#6A5570",
        "sky": "#2A1C2E", "backdrop": "#7A4A5A",
    },
}
# Scenes by world: the teaching levels and the first practice run in the meadow.
RUNS = [("Meadow", range(0, 12)), ("Desert", range(12, 24)), ("Snow", range(24, 36)), ("Cave", range(36, 47))]
RECOLOURED = ["grass", "grassDark", "grassLight", "dirt", "dirtDark", "dirtLight"]


def sprites():
    world = json.loads((ASSETS / "sprites" / "world.json").read_text())
    out = {"comment": "The worlds' ground blocks, recoloured from world.json by tools/worldgen/make_worlds.py.",
           "palette": world["palette"], "defaults": world.get("defaults", {}), "sprites": {}}
    for name, colours in WORLDS.items():
        if not colours:
            continue
        for block in ("block_grass", "block_dirt"):
            sprite = json.loads(json.dumps(world["sprites"][block]))
            for shape in sprite["shapes"]:
                for key in ("fill", "color"):
                    if shape.get(key) in RECOLOURED:
                        shape[key] = colours[shape[key]]
            out["sprites"][block + "_" + name.lower()] = sprite
    (ASSETS / "sprites" / "worlds.json").write_text(json.dumps(out, indent=1) + "\n")


def prefabs():
    folder = ASSETS / "prefabs" / "worlds"
    folder.mkdir(exist_ok=True)
    for name, colours in WORLDS.items():
        theme = {"type": "WorldTheme", "world": name.lower()}
        if colours:
            theme.update({"groundSuffix": "_" + name.lower(), "backdropTint": colours["backdrop"], "sky": colours["sky"]})
        prefab = {"name": "World", "comment": "The " + name.lower() + " world's look (see WorldTheme); place once per level.",
                  "components": [theme]}
        (folder / (name + ".json")).write_text(json.dumps(prefab, indent=1) + "\n")


def scenes():
    for name, run in RUNS:
        for n in run:
            path = ASSETS / "scenes" / ("%d.json" % n)
            doc = json.loads(path.read_text())
            objects = [o for o in doc["objects"] if not str(o.get("prefab", "")).startswith("worlds/")]
            objects.append({"prefab": "worlds/" + name})
            doc["objects"] = objects
            path.write_text(json.dumps(doc, indent=1))


if __name__ == "__main__":
    sprites()
    prefabs()
    scenes()
