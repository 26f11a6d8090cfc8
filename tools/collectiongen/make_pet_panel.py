#!/usr/bin/env python3
"""Writes assets/prefabs/ui/PetPanel.json: the pet panel (PetCtrl), its carousel of pet figures
(PetPicker, one PetElement per figure with its own unlock type and price), the arrows, the
action button and the back button. Edit here and run again."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
INK = "#1B2A4A"

# The figures, in carousel order: pet, unlock type, coin price or number of ads.
FIGURES = [
    ("Chicken", "Free", 0),
    ("Axolotl", "Coin", 300),
    ("Pig", "Ads", 2),
    ("Camel", "Coin", 600),
    ("Bee", "Ads", 3),
    ("Salmon", "Coin", 900),
    ("Fox", "Spin", 0),
    ("Parrot", "Coin", 1500),
    ("Squid", "Ads", 4),
    ("Tiger", "Coin", 2500),
]
SKIN = {"Salmon": "Fish"}


def rect(amin, amax, pivot, pos, size):
    return {"type": "UIRect", "anchorMin": amin, "anchorMax": amax, "pivot": pivot,
            "anchoredPosition": pos, "sizeDelta": size}


def text(value, size, color="#FFFFFF", outline=True):
    t = {"type": "UIText", "text": value, "fontSize": size, "color": color, "bold": True,
         "alignment": "MiddleCenter", "raycastTarget": False, "wrap": False, "autoSize": True,
         "fontSizeMin": 14}
    if outline:
        t.update({"outlineWidth": 3, "outlineColor": INK + "CC"})
    return t


def label(name, value, size, color="#FFFFFF", outline=True, r=None):
    return {"name": name, "components": [r or rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [-12, -12]),
                                         text(value, size, color, outline)]}


def button(name, r, color, children, binding, sprite=None):
    img = {"type": "UIImage", "color": color, "shape": "RoundedRectangle", "cornerRadius": 24,
           "raycastTarget": True, "outlineWidth": 5, "outlineColor": INK}
    if sprite:
        img = {"type": "UIImage", "color": "#FFFFFF", "raycastTarget": True, "sprite": sprite,
               "preserveAspect": False}
    b = {"type": "UIButton"}
    if binding:
        b["onClick"] = [binding]
    return {"name": name, "components": [r, img, b], "children": children}


def icon(name, sprite, r):
    return {"name": name, "components": [r, {"type": "UIImage", "color": "#FFFFFF", "raycastTarget": False,
                                             "sprite": sprite}]}


def figure(i, pet, unlock, price):
    skin = SKIN.get(pet, pet)
    return {"name": "Pet%d" % i, "components": [
        rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 0], [380, 380]),
        {"type": "SkeletonGraphic", "skeletonDataAsset": "pet", "initialSkin": skin.lower(),
         "animationName": skin + "/Idle", "loop": True, "scale": 420},
        {"type": "PetElement", "Pet": pet, "Unlock": unlock, "NumberUnlock": price}]}


def panel():
    figures = [figure(i, *f) for i, f in enumerate(FIGURES)]
    stage = {"name": "Stage", "components": [
        rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 40], [1500, 560]),
        {"type": "UIImage", "color": "#FFFFFF00", "shape": "Rectangle", "raycastTarget": True},
        {"type": "PetPicker", "_figures": "Figures", "_pets": "..", "_txtName": "../Name",
         "_spacing": 460, "_sideScale": 0.5, "_swipe": 60}],
        "children": [
            {"name": "Floor", "components": [
                rect([0.5, 0], [0.5, 0], [0.5, 0.5], [0, 70], [560, 70]),
                {"type": "UIImage", "color": "#1B2A4A33", "shape": "Ellipse", "raycastTarget": False}]},
            {"name": "Figures", "components": [rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 60], [10, 10])],
             "children": figures}]}
    arrows = [
        button("BtnPrev", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [-760, 60], [130, 130]), "#FFB020",
               [icon("Icon", "arrow_left", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [70, 70]))],
               {"target": "../Stage", "method": "PetPicker.OnPrev"}),
        button("BtnNext", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [760, 60], [130, 130]), "#FFB020",
               [icon("Icon", "arrow_right", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [70, 70]))],
               {"target": "../Stage", "method": "PetPicker.OnNext"}),
    ]
    select = button("BtnSelect", rect([0.5, 0], [0.5, 0], [0.5, 0], [0, 60], [420, 130]), "#FFFFFF",
                    [label("Text", "SELECT", 60, r=rect([0, 0], [1, 1], [0.5, 0.5], [-20, 0], [-110, -14])),
                     icon("Ad", "ad", rect([1, 0.5], [1, 0.5], [1, 0.5], [-26, 0], [70, 70]))],
                    None, sprite="pet_btn_select")
    back = button("BtnBack", rect([0, 1], [0, 1], [0, 1], [30, -14], [110, 96]), "#E8505B",
                  [icon("Icon", "arrow_left", rect([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 0], [60, 60]))],
                  {"target": "..", "method": "PetCtrl.OnBackToMenu"})
    title = label("Title", "PETS", 96, "#FFE14D", r=rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -10], [600, 110]))
    name = label("Name", "", 64, INK, outline=False, r=rect([0.5, 1], [0.5, 1], [0.5, 1], [0, -150], [700, 90]))
    return {"name": "PetPanel", "active": False, "components": [
        rect([0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]),
        {"type": "UIImage", "color": "#7ED6A5", "shape": "Rectangle", "raycastTarget": True},
        {"type": "PetCtrl", "_btnSelect": "BtnSelect", "_txtSelect": "BtnSelect/Text",
         "_sprSelected": "pet_btn_selected", "_sprCanSelect": "pet_btn_select",
         "_sprOpenCoin": "pet_btn_coin", "_sprOpenAds": "pet_btn_ads", "_icAds": "BtnSelect/Ad"}],
        "children": [title, name, stage] + arrows + [select, back]}


def main():
    out = os.path.join(ROOT, "assets", "prefabs", "ui", "PetPanel.json")
    with open(out, "w") as f:
        f.write(json.dumps(panel(), indent=1) + "\n")


if __name__ == "__main__":
    main()
