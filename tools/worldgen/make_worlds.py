#!/usr/bin/env python3
"""Writes the worlds' sprites (assets/sprites/worlds.json: block_grass_W, block_dirt_W
recoloured from the meadow's blocks of world.json, and each world's own scenery: tree_W, bush_W,
cloud_W, sun_W where the world has one) and the world prefabs (assets/prefabs/worlds/W.json,
each a WorldTheme). With --place it also puts each level's world prefab in its scene, by the
runs below (that rewrites every level scene: only after changing the runs).
Run from the repository root."""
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


INK = "#2B2A33"


def poly(points, fill, outline=INK, width=4):
    shape = {"type": "polygon", "points": points, "fill": fill}
    shape.update({"outline": outline, "outlineWidth": width} if outline else {"outline": "none"})
    return shape


def circle(center, radius, fill, outline=None, width=3):
    shape = {"type": "circle", "center": center, "radius": radius, "fill": fill}
    shape.update({"outline": outline, "outlineWidth": width} if outline else {"outline": "none"})
    return shape


def rect(center, size, fill, radius=0, outline=INK, width=4):
    shape = {"type": "rect", "center": center, "size": size, "fill": fill, "radius": radius}
    shape.update({"outline": outline, "outlineWidth": width} if outline else {"outline": "none"})
    return shape


def line(points, color, width):
    return {"type": "line", "points": points, "color": color, "width": width, "cap": "round", "outline": "none"}


TREE = {"size": [1.6, 2.4], "box": [100, 150], "pivot": [0.5, 0]}
BUSH = {"size": [1.2, 0.6], "box": [100, 50], "pivot": [0.5, 0]}
CLOUD = {"size": [2, 1.1], "box": [100, 60]}
SUN = {"size": [1.6, 1.6], "box": [100, 100]}

# Each world's own scenery, drawn for it (the backdrop tint is not applied over them).
SCENERY = {
    "desert": {
        # A branching cactus with a flower.
        "tree": dict(TREE, shapes=[
            rect([34, 62], [30, 14], "#5FA85A", 7), rect([22, 82], [16, 46], "#5FA85A", 8),
            rect([66, 80], [26, 14], "#5FA85A", 7), rect([78, 98], [16, 42], "#5FA85A", 8),
            rect([50, 60], [28, 120], "#5FA85A", 14),
            line([[44, 12], [44, 110]], "#4A8A46", 3), line([[56, 12], [56, 110]], "#4A8A46", 3),
            line([[22, 66], [22, 98]], "#4A8A46", 2.5), line([[78, 84], [78, 112]], "#4A8A46", 2.5),
            circle([50, 122], 7, "#FF7AA8", INK, 2.5), circle([50, 122], 3, "#FFE066")]),
        # A dry shrub on a low sand drift.
        "bush": dict(BUSH, shapes=[
            {"type": "ellipse", "center": [50, 8], "radii": [46, 9], "fill": "#E3BF7A", "outline": "none"},
            line([[50, 6], [26, 36]], "#8C5B36", 3.5), line([[50, 6], [48, 44]], "#8C5B36", 3.5),
            line([[50, 6], [74, 34]], "#8C5B36", 3.5), line([[36, 22], [24, 24]], "#8C5B36", 2.5),
            line([[62, 20], [76, 20]], "#8C5B36", 2.5),
            circle([26, 36], 7, "#A7A35A"), circle([48, 44], 7, "#A7A35A"), circle([74, 34], 7, "#A7A35A"),
            circle([24, 24], 5, "#8F8C47"), circle([76, 20], 5, "#8F8C47")]),
    },
    "snow": {
        # A snowy fir.
        "tree": dict(TREE, shapes=[
            rect([50, 12], [14, 26], "#8C5B36", 2),
            poly([[6, 24], [94, 24], [50, 82]], "#2F7D5B"), poly([[14, 58], [86, 58], [50, 110]], "#2F7D5B"),
            poly([[24, 90], [76, 90], [50, 142]], "#2F7D5B"),
            poly([[32, 71], [68, 71], [50, 82]], "#F4F8FC", None), poly([[36, 98], [64, 98], [50, 110]], "#F4F8FC", None),
            poly([[38, 120], [62, 120], [50, 142]], "#F4F8FC", None),
            {"type": "ellipse", "center": [50, 24], "radii": [40, 4], "fill": "#F4F8FC", "outline": "none"},
            {"type": "ellipse", "center": [50, 58], "radii": [32, 3.5], "fill": "#F4F8FC", "outline": "none"},
            {"type": "ellipse", "center": [50, 90], "radii": [23, 3], "fill": "#F4F8FC", "outline": "none"}]),
        # A snow drift with twigs and berries.
        "bush": dict(BUSH, shapes=[
            line([[30, 10], [20, 42]], "#6A4227", 3), line([[62, 10], [76, 44]], "#6A4227", 3),
            line([[70, 28], [82, 30]], "#6A4227", 2.5),
            {"type": "ellipse", "center": [50, 13], "radii": [46, 15], "fill": "#FFFFFF", "outline": "#B9D3E6",
             "outlineWidth": 3},
            {"type": "ellipse", "center": [40, 18], "radii": [20, 6], "fill": "#E6F0FA", "outline": "none"},
            circle([20, 42], 4, "#E84A4A"), circle([76, 44], 4, "#E84A4A"), circle([82, 30], 3.5, "#E84A4A")]),
        # A pale winter sun.
        "sun": dict(SUN, shapes=[
            {"type": "star", "center": [50, 50], "radius": 47, "inner": 36, "tips": 16, "fill": "#FFFFFF88",
             "outline": "none"},
            circle([50, 50], 32, "#FFF6D5", "#F2D38B", 4),
            {"type": "arc", "center": [50, 50], "radius": 23, "from": 110, "to": 160, "color": "white", "width": 5,
             "cap": "round"}]),
    },
    "cave": {
        # A stalagmite with glowing crystals at its foot.
        "tree": dict(TREE, shapes=[
            poly([[12, 0], [88, 0], [64, 64], [55, 132], [46, 134], [36, 70]], "#5A4763"),
            poly([[30, 2], [44, 2], [48, 104], [40, 72]], "#7A6585", None),
            poly([[66, 0], [86, 0], [80, 38]], "#7FE0FF", INK, 2.5),
            poly([[56, 0], [68, 0], [62, 24]], "#B58CFF", INK, 2.5),
            poly([[14, 0], [28, 0], [18, 28]], "#7FE0FF", INK, 2.5),
            line([[76, 8], [78, 26]], "#E8FBFF", 2)]),
        # Glowing mushrooms.
        "bush": dict(BUSH, shapes=[
            circle([34, 22], 22, "#FFB34733"), circle([70, 20], 18, "#7FE0FF33"),
            rect([34, 9], [8, 18], "#E8D8C8", 3, INK, 2.5), rect([70, 7], [7, 14], "#E8D8C8", 3, INK, 2.5),
            {"type": "ellipse", "center": [34, 20], "radii": [18, 9], "fill": "#FFB347", "outline": INK,
             "outlineWidth": 3},
            {"type": "ellipse", "center": [70, 16], "radii": [14, 7], "fill": "#7FE0FF", "outline": INK,
             "outlineWidth": 3},
            circle([28, 22], 2.5, "#FFF1A6"), circle([40, 21], 2, "#FFF1A6"), circle([72, 18], 2, "#E8FBFF")]),
        # Stalactites hanging from the cave's roof, where the sky has clouds.
        "cloud": dict(CLOUD, shapes=[
            poly([[0, 60], [100, 60], [100, 46], [90, 12], [82, 44], [68, 0], [58, 42], [46, 18], [36, 46], [24, 6],
                  [14, 44], [0, 36]], "#3F3147", INK, 3),
            poly([[20, 56], [26, 14], [30, 56]], "#5A4763", None), poly([[64, 56], [68, 6], [72, 56]], "#5A4763", None),
            circle([68, 3], 3, "#FF8A3D")]),
        # A lava glow far off, where the sky has its sun.
        "sun": dict(SUN, shapes=[
            circle([50, 50], 48, "#FF7A2E33"), circle([50, 50], 36, "#FF7A2E55"), circle([50, 50], 24, "#FFC24A88"),
            circle([50, 50], 12, "#FFE08AAA")]),
    },
}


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
        for kind, sprite in SCENERY.get(name.lower(), {}).items():
            out["sprites"][kind + "_" + name.lower()] = sprite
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
    import sys
    sprites()
    prefabs()
    if "--place" in sys.argv[1:]:
        scenes()
