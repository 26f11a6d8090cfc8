#!/usr/bin/env python3
"""Writes the reward panels, the home stage and their animators as scene data.

  assets/prefabs/ui/RoulettePanel.json, DailyBonusPanel.json, BestPrizePanel.json, BandMenu.json
  assets/prefabs/home/HomeStage.json   (the world of the home screen: camera, stage, band, chicken)
  assets/animators/roulette.json, daily.json, confetti.json, gift_box.json, collider_button.json,
  musician_stage.json, home_menu.json

Run from the repository root:  python3 tools/homegen/make_home_prefabs.py
The files are data like any other: edit this script and run it again rather than the output.
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
INK = "#1B2A4A"
SHADOW = {"outlineWidth": 4, "outlineColor": "#1B2A4ACC", "shadowOffset": [0, -4], "shadowColor": "#00000055"}


def rect(amin, amax=None, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    amax = amax or amin
    return {"type": "UIRect", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    return rect((0, 0), (1, 1), size=(0, 0))


def node(name, comps, children=None, active=True, **kw):
    n = {"name": name}
    if not active:
        n["active"] = False
    n.update(kw)
    n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(color, shape="RoundedRectangle", radius=36, raycast=False, outline=6, **kw):
    d = {"type": "UIImage", "color": color, "shape": shape, "cornerRadius": radius, "raycastTarget": raycast}
    if outline:
        d["outlineWidth"] = outline
        d["outlineColor"] = INK
    d.update(kw)
    return d


def text(t, size=48, color="#FFFFFF", align="MiddleCenter", shadow=True, **kw):
    d = {"type": "UIText", "text": t, "fontSize": size, "color": color, "bold": True, "alignment": align,
         "raycastTarget": False, "wrap": False}
    if shadow:
        d.update(SHADOW)
    d.update(kw)
    return d


def label(name, t, pos, size, font=48, color="#FFFFFF", amin=(0.5, 0.5), **kw):
    return node(name, [rect(amin, pos=pos, size=size), text(t, font, color, **kw)])


def button(name, t, pos, size, color, font=48, amin=(0.5, 0.5), on_click=None, children=None, radius=36):
    b = {"type": "UIButton"}
    if on_click:
        b["onClick"] = on_click
    kids = [node("Text", [full(), text(t, font)])]
    if children:
        kids = children + kids
    return node(name, [rect(amin, pos=pos, size=size), image(color, radius=radius, raycast=True), b], kids)


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def dim():
    return node("Dim", [full(), image("#0B1020B0", shape="Rectangle", radius=0, raycast=True, outline=0)])


def confetti(name="Confetti"):
    colors = ["#FFE14D", "#FF5D8F", "#4DD6FF", "#7ED957", "#FF9F1C", "#B388FF"]
    kids = []
    for i in range(18):
        kids.append(node("Bit%d" % i, [rect((0.5, 0.5), size=(26, 16)),
                                        image(colors[i % len(colors)], shape="Rectangle", radius=0, outline=0)]))
    return node(name, [rect((0.5, 0.5), size=(10, 10)), {"type": "Animator", "controller": "confetti"}],
                kids, active=False)


# ---------------------------------------------------------------- roulette

# Sectors by the wheel's resting angle a (counter-clockwise degrees): the sector under the
# pointer at the top sits at a degrees clockwise from the top of the unturned wheel.
SECTORS = [  # (centre angle, label, colour)
    (0, "100", "#FFB703"), (45, "PET", "#8ECAE6"), (90, "300", "#FB8500"), (135, "HERO", "#E76F51"),
    (180, "250", "#FFB703"), (225, "PET", "#8ECAE6"), (270, "200", "#FB8500"), (315, "HERO", "#E76F51"),
]


def roulette_panel():
    r = 330
    wheel_kids = []
    for i, (c, lab, col) in enumerate(SECTORS):
        # A slice sweeps clockwise from the top; turned so that it is centred c degrees clockwise.
        wheel_kids.append(node("Slice%d" % i, [rect((0.5, 0.5), size=(2 * r, 2 * r)),
                                                image(col, shape="Ellipse", radius=0, outline=0, fillMethod="Radial360",
                                                      fillAmount=0.125, fillOrigin=2, fillClockwise=True)],
                               rotation=-(c - 22.5)))
    for i in range(8):
        a = 22.5 + 45 * i
        wheel_kids.append(node("Spoke%d" % i, [rect((0.5, 0.5), pos=(r / 2 * math.sin(math.radians(a)), r / 2 * math.cos(math.radians(a))),
                                                     size=(8, r)), image("#FFFFFF", shape="Rectangle", radius=0, outline=0)],
                               rotation=-a))
    for i, (c, lab, col) in enumerate(SECTORS):
        rad = 0.68 * r
        x = rad * math.sin(math.radians(c))
        y = rad * math.cos(math.radians(c))
        t = ("<sprite=3>" + lab) if lab.isdigit() else lab
        wheel_kids.append(node("Label%d" % i, [rect((0.5, 0.5), pos=(round(x, 1), round(y, 1)), size=(220, 80)),
                                               text(t, 46 if lab.isdigit() else 44)], rotation=-c))
    wheel = node("Wheel", [rect((0.5, 0.5), size=(2 * r, 2 * r)),
                           image("#FFFFFF", shape="Ellipse", radius=0, outline=10),
                           {"type": "Rigidbody2D", "gravityScale": 0, "mass": 1, "inertia": 1, "angularDrag": 1.5}],
                 wheel_kids)
    frame = node("WheelFrame", [rect((0.5, 0.5), pos=(-260, -30), size=(2 * r + 40, 2 * r + 40)),
                                image("#1B2A4A", shape="Ellipse", radius=0, outline=0)],
                 [wheel,
                  node("Hub", [rect((0.5, 0.5), size=(110, 110)), image("#FFE14D", shape="Ellipse", radius=0, outline=8)],
                       [node("Star", [full(), text("<sprite=7>", 56)])]),
                  node("Pointer", [rect((0.5, 1), pos=(0, -10), size=(120, 110)), text("\u25BC", 110, "#FF3B30", shadow=True)])])
    spin = button("BtnSpin", "FREE SPIN", (330, -120), (440, 170), "#34C759", font=54,
                  children=[node("IcAds", [rect((0, 0.5), pos=(50, 0), size=(70, 70)), text("<sprite=5>", 60)], active=False)])
    coin_panel = node("PnRewardCoin", [full(), image("#0B1020C0", shape="Rectangle", radius=0, raycast=True, outline=0)], [
        node("Box", [rect((0.5, 0.5), size=(760, 560)), image("#FFF4D6", radius=50)], [
            label("Title", "YOU WON", (0, 190), (600, 100), 70, "#FF9F1C"),
            label("Icon", "<sprite=3>", (-120, 50), (140, 140), 110),
            label("TxtCoinReward", "100", (60, 50), (300, 140), 110, "#FFB703"),
            button("BtnX3", "x3", (-150, -160), (300, 140), "#FF5D8F", font=60,
                   on_click=[call("../../..", "RouletteCtrl.OnWatchAdsX3Coin")],
                   children=[node("Ad", [rect((0, 0.5), pos=(55, 0), size=(70, 70)), text("<sprite=5>", 56)])]),
            button("BtnClaim", "CLAIM", (170, -160), (300, 140), "#34C759", font=54,
                   on_click=[call("../../..", "RouletteCtrl.OnCloseReward")]),
        ])], active=False)
    special = node("PnRewardSpecial", [full(), image("#0B1020C0", shape="Rectangle", radius=0, raycast=True, outline=0)], [
        node("Box", [rect((0.5, 0.5), size=(760, 640)), image("#FFF4D6", radius=50)]),
        node("SkelHero", [rect((0.5, 0.5), pos=(0, -80), size=(300, 360)),
                          {"type": "SkeletonGraphic", "skeletonDataAsset": "hero", "initialSkin": "Skins/Skin4",
                           "animationName": "Idle1", "loop": True, "scale": 150}], active=False),
        node("SkelPet", [rect((0.5, 0.5), pos=(0, -40), size=(300, 300)),
                         {"type": "SkeletonGraphic", "skeletonDataAsset": "pet", "initialSkin": "bee",
                          "animationName": "Bee/Action", "loop": True, "scale": 420}], active=False),
        node("TxtRewardSpecial", [rect((0.5, 0.5), pos=(0, 220), size=(700, 100)),
                                  text("You've got a new skin !", 56, "#FF9F1C")]),
        button("BtnClaim", "CLAIM", (0, -250), (320, 130), "#34C759", font=54,
               on_click=[call("../..", "RouletteCtrl.OnCloseReward")]),
    ], active=False)
    panel = node("Panel", [rect((0.5, 0.5), size=(1400, 920)), image("#2E4C8F", radius=60, outline=8)], [
        node("Header", [rect((0.5, 1), pos=(0, -10), size=(700, 130)), image("#FFB703", radius=50)],
             [node("Title", [full(), text("LUCKY SPIN", 72)])]),
        frame,
        label("TxtInfo", "Spin the wheel:\ncoins, heroes and pets!", (330, 170), (560, 160), 44, wrap=True),
        node("TxtNextTime", [rect((0.5, 0.5), pos=(330, 40), size=(560, 80)), text("", 48, "#FFE14D")]),
        spin,
        button("BtnExit", "\u2715", (-20, -20), (120, 120), "#FF3B30", font=70, amin=(1, 1), radius=60),
    ])
    root = node("RoulettePanel", [full(), {"type": "CanvasGroup"}, {"type": "Animator", "controller": "roulette"},
                                  {"type": "RouletteCtrl",
                                   "_spinContainer": "Panel/WheelFrame/Wheel", "_rigidSpin": "Panel/WheelFrame/Wheel",
                                   "_txtNextTime": "Panel/TxtNextTime", "_txtSpin": "Panel/BtnSpin/Text",
                                   "_btnSpin": "Panel/BtnSpin", "_btnExit": "Panel/BtnExit", "_icAds": "Panel/BtnSpin/IcAds",
                                   "_pnRewardCoin": "PnRewardCoin", "_txtCoinReward": "PnRewardCoin/Box/TxtCoinReward",
                                   "_fxConfety": "Confetti", "_skelHero": "PnRewardSpecial/SkelHero",
                                   "_skelPet": "PnRewardSpecial/SkelPet",
                                   "_txtRewardSpecial": "PnRewardSpecial/TxtRewardSpecial",
                                   "_checkNotice": "/GameController/Canvas/Menu"}],
                [dim(), panel, coin_panel, special, confetti()], active=False)
    return root


# ---------------------------------------------------------------- daily bonus

DAILY = [  # (label, _day, coins, icon)
    ("DAY 1", 0, 100, "coin"), ("DAY 2", 0, 150, "coin"), ("DAY 3", 1, 300, "hero"),
    ("DAY 4", 0, 200, "coin"), ("DAY 5", 0, 250, "coin"), ("DAY 6", 2, 300, "pet"), ("DAY 7", 0, 500, "chest"),
]


def daily_item(i, lab, day, coins, icon):
    w, h = 220, 330
    x = (i - 3) * 240
    if icon == "hero":
        # Drawn up from its feet at the element's pivot: feet on the amount's top, head under the day.
        pic = node("Pic", [rect((0.5, 0.5), pos=(0, -24), size=(150, 120)),
                           {"type": "SkeletonGraphic", "skeletonDataAsset": "hero", "initialSkin": "Skins/Skin4",
                            "animationName": "Idle1", "loop": True, "scale": 72}])
        amount = "HERO"
    elif icon == "pet":
        pic = node("Pic", [rect((0.5, 0.5), pos=(0, -14), size=(150, 110)),
                           {"type": "SkeletonGraphic", "skeletonDataAsset": "pet", "initialSkin": "tiger",
                            "animationName": "Tiger/Idle", "loop": True, "scale": 230}])
        amount = "PET"
    else:
        pic = label("Pic", "<sprite=3>" if icon == "coin" else "<sprite=3><sprite=3>", (0, 40), (200, 120), 90)
        amount = str(coins)
    return node("Item%d" % (i + 1), [rect((0.5, 0.5), pos=(x, 10), size=(w, h)), image("#FFF4D6", radius=30),
                                      {"type": "DailyItem", "_objForcus": "Focus", "_objClear": "Clear", "_day": day,
                                       "_coinReward": coins, "_btnReward": "BtnReward"}], [
        node("Focus", [rect((0.5, 0.5), size=(w + 24, h + 24)), image("#00000000", radius=40, outline=10,
                                                                      outlineColor="#FFE14D")],
             [label("Next", "TOMORROW", (0, h / 2 + 24), (240, 50), 34, "#FFE14D")], active=False),
        label("Day", lab, (0, h / 2 - 34), (200, 60), 40, "#2E4C8F", shadow=False),
        pic,
        label("Amount", amount, (0, -58), (200, 60), 44, "#FF9F1C"),
        button("BtnReward", "CLAIM", (0, -h / 2 + 42), (180, 74), "#34C759", font=36),
        node("Clear", [rect((0.5, 0.5), size=(w, h)), image("#1B2A4A99", radius=30, outline=0)],
             [label("Check", "<sprite=11>", (0, 0), (160, 160), 140)], active=False),
    ])


def daily_panel():
    items = [daily_item(i, *d) for i, d in enumerate(DAILY)]
    panel = node("Panel", [rect((0.5, 0.5), size=(1780, 760)), image("#2E4C8F", radius=60, outline=8)], [
        node("Header", [rect((0.5, 1), pos=(0, -10), size=(700, 130)), image("#FFB703", radius=50)],
             [node("Title", [full(), text("DAILY BONUS", 72)])]),
        node("Items", [rect((0.5, 0.5), pos=(0, -40), size=(1700, 400))], items),
        label("Hint", "Come back every day: one gift a day.", (0, -320), (1200, 70), 40),
        button("BtnClose", "\u2715", (-20, -20), (120, 120), "#FF3B30", font=70, amin=(1, 1), radius=60,
               on_click=[call("../..", "DailybonusCtrl.OnClickHide")]),
    ])
    return node("DailyBonusPanel", [full(), {"type": "CanvasGroup"}, {"type": "Animator", "controller": "daily"},
                                    {"type": "DailybonusCtrl",
                                     "_listDaily": ["Panel/Items/Item%d" % (i + 1) for i in range(len(DAILY))],
                                     "_notice": "/GameController/Canvas/Menu/BtnDaily/Badge"}],
                [dim(), panel], active=False)


# ---------------------------------------------------------------- best prize

def prize_item(i):
    x = (i - 1) * 420
    gift = node("Gift", [rect((0.5, 0.5), pos=(0, 40), size=(230, 200)), {"type": "Animator", "controller": "gift_box"}], [
        node("Box", [rect((0.5, 0), pos=(0, 0), size=(210, 150), pivot=(0.5, 0)), image("#FF5D8F", radius=16)]),
        node("Lid", [rect((0.5, 0), pos=(0, 140), size=(240, 56), pivot=(0.5, 0)), image("#FF8FB1", radius=14)]),
        node("RibbonV", [rect((0.5, 0), pos=(0, 0), size=(40, 196), pivot=(0.5, 0)), image("#FFE14D", shape="Rectangle", radius=0, outline=0)]),
        node("Bow", [rect((0.5, 0), pos=(0, 190), size=(110, 50), pivot=(0.5, 0)), image("#FFE14D", shape="Ellipse", radius=0, outline=4)]),
    ])
    return node("Prize%d" % (i + 1), [rect((0.5, 0.5), pos=(x, -10), size=(380, 480)), image("#FFF4D6", radius=40),
                                       {"type": "PrizeItem", "_animGift": "Gift", "_txtCoinReward": "Coins/TxtCoinReward",
                                        "_skelSkin": "SkelSkin", "_btnClaim": "BtnClaim", "_fxConfety": "Confetti"}], [
        gift,
        node("Coins", [rect((0.5, 0.5), pos=(0, 40), size=(320, 200))], [
            label("Icon", "<sprite=3>", (0, 50), (140, 120), 100),
            label("TxtCoinReward", "0", (0, -50), (300, 100), 80, "#FFB703")], active=False),
        node("SkelSkin", [rect((0.5, 0.5), pos=(0, -40), size=(200, 260)),
                          {"type": "SkeletonGraphic", "skeletonDataAsset": "hero", "initialSkin": "Skins/Skin5",
                           "animationName": "Win1", "loop": True, "scale": 110}], active=False),
        node("BtnClaim", [rect((0.5, 0.5), pos=(0, -170), size=(280, 100)), image("#34C759", radius=36, raycast=True),
                          {"type": "UIButton"}], [
            node("IcAds", [rect((0, 0.5), pos=(45, 0), size=(60, 60)), text("<sprite=5>", 50)], active=False),
            node("Label", [full()], [node("Text", [full(), text("Claim", 48)])]),
            node("AdTag", [rect((1, 1), pos=(-10, 6), size=(90, 44)), image("#FF3B30", radius=20, outline=3)],
                 [node("Text", [full(), text("AD", 30)])], active=False),
        ]),
        confetti(),
    ])


def best_prize_panel():
    panel = node("Panel", [rect((0.5, 0.5), size=(1400, 800)), image("#2E4C8F", radius=60, outline=8)], [
        node("Header", [rect((0.5, 1), pos=(0, -10), size=(700, 130)), image("#FFB703", radius=50)],
             [node("Title", [full(), text("BEST PRIZE", 72)])]),
        node("Row", [rect((0.5, 0.5), pos=(0, -30), size=(1300, 520))], [prize_item(i) for i in range(3)]),
        label("Hint", "The first box is free!", (0, -340), (1000, 70), 40),
        button("BtnClose", "\u2715", (-20, -20), (120, 120), "#FF3B30", font=70, amin=(1, 1), radius=60,
               on_click=[call("../..", "BestPrizeCtrl.OnClickClose")]),
    ])
    return node("BestPrizePanel", [full(), {"type": "CanvasGroup"}, {"type": "Animator", "controller": "panel_show_hide"},
                                   {"type": "BestPrizeCtrl",
                                    "_lisPrize": ["Panel/Row/Prize%d" % (i + 1) for i in range(3)]}],
                [dim(), panel], active=False)


# ---------------------------------------------------------------- the band's menu controls

def band_menu():
    """The band screen's UI on the home menu: the band button, the close button, the loading bar."""
    return node("Band", [full(), {"type": "UpgradeCtrl", "_animMenu": "/GameController/Canvas/Menu",
                                  "_btnUpgrade": "BtnBand", "_btnClose": "BtnBandClose",
                                  "_slideLoading": "Loading/Bar",
                                  "_listUpgrade": ["/GameController/HomeStage/Band/Pianist",
                                                   "/GameController/HomeStage/Band/Drummer",
                                                   "/GameController/HomeStage/Band/Guitarist1",
                                                   "/GameController/HomeStage/Band/Guitarist2"]}], [
        button("BtnBand", "\u266B BAND", (-170, -150), (250, 140), "#B388FF", font=46, amin=(1, 0.5)),
        button("BtnBandClose", "\u2715 DONE", (-170, -150), (250, 140), "#FF3B30", font=46, amin=(1, 0.5)),
        node("Loading", [rect((0.5, 1), pos=(0, -330), size=(700, 90))], [
            label("Text", "Tuning up...", (0, 30), (600, 60), 40),
            node("Bar", [rect((0.5, 0.5), pos=(0, -24), size=(600, 36)), image(INK, radius=18, raycast=False, outline=0),
                         {"type": "Slider", "value": 0, "fillRect": "Fill", "interactable": False}],
                 [node("Fill", [full(), image("#B388FF", radius=18, outline=0)])])]),
    ])


# ---------------------------------------------------------------- the home stage (world)

HOME_Y = -1000.0  # far below every level, so nothing of a level meets it
HOME_LAYER = 20
# The home camera: the chicken's walk (x 2.5 to 8, its offer bubble 1.15 to either side) falls
# right of the pick-skin arrows (which end 130 canvas units left of the screen's centre) and left
# of the right-hand buttons at 16:9, the narrowest aspect; the band stands over the same stretch.
CAM_X, CAM_SIZE = 2.7, 5.6
BAND_X = (2.3, 4.35, 6.4, 8.45)
BAND_MID = 0.5 * (BAND_X[0] + BAND_X[3])


def shape(kind, fill, size=None, radius=None, points=None, outline=None, ow=0.05, layer="Background", order=0, **kw):
    d = {"type": "ShapeRenderer", "shape": kind, "fillColor": fill, "sortingLayer": layer, "orderInLayer": order}
    if size:
        d["size"] = list(size)
    if radius:
        d["radius"] = radius
    if points:
        d["points"] = points
    if outline:
        d["outlineColor"] = outline
        d["outlineWidth"] = ow
    d.update(kw)
    return d


def world(name, pos, comps, children=None, active=True, **kw):
    n = {"name": name, "layer": HOME_LAYER, "position": list(pos)}
    if not active:
        n["active"] = False
    n.update(kw)
    n["components"] = comps
    if children:
        n["children"] = children
    return n


def price_button(cam):
    """A musician's world-space price button: collider, animator and a small world canvas."""
    return world("BtnUpgrade", (0, 2.55), [
        {"type": "BoxCollider2D", "size": [2.0, 0.65], "isTrigger": True},
        {"type": "Animator", "controller": "collider_button"},
        {"type": "ColliderButton", "_icAds": "Tag/Canvas/IcAds", "_txtPrice": "Tag/Canvas/TxtPrice", "_uiCam": cam},
    ], [world("Tag", (0, 0), [], [
        {"name": "Canvas", "layer": HOME_LAYER, "scale": 0.01, "components": [
            {"type": "Canvas", "renderMode": "WorldSpace"}, rect((0.5, 0.5), size=(200, 65)),
            image("#FFE14D", radius=30, outline=5)], "children": [
            # The icon on the left, the price or "WATCH AD" in the room right of it.
            node("IcAds", [rect((0, 0.5), pos=(28, 0), size=(36, 36)), text("<sprite=5>", 28, shadow=False)], active=False),
            node("TxtPrice", [rect((0, 0.5), pos=(50, 0), size=(140, 56), pivot=(0, 0.5)),
                              text("WATCH AD", 23, INK, shadow=False, autoSize=True, fontSizeMin=14)]),
        ]}])], active=False)


def musician(name, cls, x, skin, cam):
    y = HOME_Y + 3.6
    return world(name, (x, y), comps=[{"type": cls, "_skeleton": "Stage/Figure", "_animUpgrade": "Stage",
                                  "_btnUpgrade": "BtnUpgrade", "_unlocks": UNLOCKS[cls]}], children=[
        world("Stage", (0, 0), [{"type": "Animator", "controller": "musician_stage"}], [
            world("Spot", (0, 0.02), [shape("Ellipse", "#FFFFFF22", size=(1.7, 0.36), layer="Background", order=5)]),
            world("Figure", (0, 0), [{"type": "SkeletonAnimation", "skeletonDataAsset": "band", "initialSkin": skin,
                                      "sortingLayer": "Default"}]),
            world("Lock", (0, 1.0), [shape("Circle", "#1B2A4ACC", radius=0.32, outline="#FFFFFF", ow=0.05, layer="Effects")], [
                world("Key", (0, -0.03), [shape("Rectangle", "#FFE14D", size=(0.26, 0.2), layer="Effects", order=1)]),
                world("Shackle", (0, 0.12), [shape("Circle", "#00000000", radius=0.09, outline="#FFE14D", ow=0.05,
                                                   layer="Effects", order=1)]),
            ]),
        ]),
        price_button(cam),
    ])


UNLOCKS = {
    "RedUpgrade": [{"Type": "Coin", "Price": 100}, {"Type": "Ads"}, {"Type": "Coin", "Price": 300},
                   {"Type": "Ads"}, {"Type": "Coin", "Price": 600}],
    "YellowUpgrade": [{"Type": "Coin", "Price": 150}, {"Type": "Ads"}, {"Type": "Coin", "Price": 400},
                      {"Type": "Ads"}, {"Type": "Coin", "Price": 800}],
    "CyanUpgrade": [{"Type": "Ads"}],
    "GreenUpgrade": [{"Type": "Ads"}],
}


def home_stage():
    cam = "/GameController/HomeStage/HomeCamera"
    y0 = HOME_Y
    hills = [
        world("HillBack", (-2, y0 + 1.2), [shape("Ellipse", "#9BE27A", size=(16, 5.5), layer="Background", order=1)]),
        world("HillBack2", (13, y0 + 1.0), [shape("Ellipse", "#8AD86B", size=(18, 6), layer="Background", order=1)]),
        world("Ground", (5.25, y0 + 0.2), [shape("Rectangle", "#7ED957", size=(60, 4.4), outline="#3C8D2F", ow=0.08,
                                                 layer="Background", order=2)]),
        world("Path", (5.25, y0 + 2.0), [shape("Rectangle", "#C9E79A", size=(60, 0.5), layer="Background", order=3)]),
        world("StageBoard", (BAND_MID, y0 + 3.35), [shape("RoundedRectangle", "#8B5A2B", size=(8.6, 0.5), radius=0.2,
                                                           outline="#5C3B1E", ow=0.06, layer="Background", order=4)]),
        world("Curtain", (BAND_MID, y0 + 5.1), [shape("RoundedRectangle", "#5A189A40", size=(8.6, 3.3), radius=0.4,
                                                      layer="Background", order=1)]),
        world("Sun", (13.5, y0 + 8.0), [shape("Circle", "#FFE66D", radius=0.9, layer="Background", order=0)]),
        world("Cloud1", (-1.5, y0 + 7.6), [shape("Ellipse", "#FFFFFFDD", size=(3.2, 1.1), layer="Background", order=0)]),
        world("Cloud2", (9.0, y0 + 8.4), [shape("Ellipse", "#FFFFFFCC", size=(2.6, 0.9), layer="Background", order=0)]),
    ]
    band = world("Band", (0, 0), [], [
        musician("Pianist", "RedUpgrade", BAND_X[0], "pianist", cam),
        musician("Drummer", "YellowUpgrade", BAND_X[1], "drummer", cam),
        musician("Guitarist1", "CyanUpgrade", BAND_X[2], "guitarist1", cam),
        musician("Guitarist2", "GreenUpgrade", BAND_X[3], "guitarist2", cam),
    ])
    chicken = world("Chicken", (5.0, y0 + 2.05), [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
        {"type": "BoxCollider2D", "size": [1.2, 1.5], "offset": [0, 0.75], "isTrigger": True},
        {"type": "ChickenJockyCtrl", "_skeleton": "Skeleton", "_contentAds": "Offer", "_txtPrice": "Offer/Canvas/TxtPrice",
         "_icWatchAds": "Offer/Canvas/IcAds"},
        {"type": "ChickenClick", "UiCam": cam, "EvtClick": [call("", "ChickenJockyCtrl.OnClickJockey")]},
    ], [
        world("Skeleton", (0, 0), [{"type": "SkeletonAnimation", "skeletonDataAsset": "chicken", "initialSkin": "default",
                                    "animationName": "Run", "loop": True, "sortingLayer": "Foreground"}], scale=3.0),
        world("Offer", (0, 1.75), [], [{"name": "Canvas", "layer": HOME_LAYER, "scale": 0.01, "components": [
            {"type": "Canvas", "renderMode": "WorldSpace"}, rect((0.5, 0.5), size=(230, 70)),
            image("#FFFFFF", radius=35, outline=5)], "children": [
            node("IcAds", [rect((0, 0.5), pos=(34, 0), size=(46, 46)), text("<sprite=5>", 34, shadow=False)]),
            node("TxtPrice", [rect((0.5, 0.5), pos=(24, 0), size=(170, 60)), text("200<sprite=3>", 32, INK, shadow=False)]),
        ]}]),
    ])
    camera = world("HomeCamera", (CAM_X, y0 + 4.0, -10), [
        {"type": "Camera", "orthographicSize": CAM_SIZE, "backgroundColor": "#5BC0F8", "depth": 10,
         "cullingMask": -1, "clearBackground": True}])
    return world("HomeStage", (0, 0), [], [camera] + hills + [band, chicken], active=False)


# ---------------------------------------------------------------- animators

def pop(name_in="pop_in", name_out="pop_out"):
    return {
        name_in: {"curves": [{"path": "", "property": "scale", "keys": [[0, [0.8, 0.8], "OutBack"], [0.3, [1, 1]]]},
                             {"path": "", "property": "alpha", "keys": [[0, 0, "OutQuad"], [0.2, 1]]}]},
        name_out: {"curves": [{"path": "", "property": "scale", "keys": [[0, [1, 1], "InBack"], [0.25, [0.8, 0.8]]]},
                              {"path": "", "property": "alpha", "keys": [[0, 1, "InQuad"], [0.25, 0]]}]},
    }


def animators():
    out = {}
    clips = pop()
    out["roulette"] = {"updateMode": "unscaled", "default": "roulet-show",
                       "states": [{"name": "roulet-show", "clip": "pop_in"}], "clips": {"pop_in": clips["pop_in"]}}
    clips = pop()
    clips["pop_out"]["events"] = [{"time": 0.25, "method": "OnDisableMe"}]
    out["daily"] = {"updateMode": "unscaled", "default": "daily-show",
                    "states": [{"name": "daily-show", "clip": "pop_in"}, {"name": "daily-hide", "clip": "pop_out"}],
                    "clips": clips}
    curves = []
    for i in range(18):
        a = math.radians(i * 20 + 7)
        d = 260 + (i * 53) % 180
        curves.append({"path": "Bit%d" % i, "property": "position",
                       "keys": [[0, [0, 0], "OutQuad"], [0.9, [round(d * math.cos(a), 1), round(d * math.sin(a) - 120, 1)]]]})
        curves.append({"path": "Bit%d" % i, "property": "rotation", "keys": [[0, 0], [0.9, 360 + i * 40]]})
        curves.append({"path": "Bit%d" % i, "property": "UIImage.color.a", "keys": [[0, 1], [0.6, 1], [1.0, 0]]})
    out["confetti"] = {"updateMode": "unscaled", "states": [{"name": "burst", "clip": "burst"}],
                       "clips": {"burst": {"curves": curves}}}
    out["gift_box"] = {"parameters": {"motion": "trigger", "open": "trigger"}, "default": "idle",
                       "states": [{"name": "idle"},
                                  {"name": "motion", "clip": {"curves": [{"path": "", "property": "rotation",
                                                                          "keys": [[0, 0], [0.1, 8], [0.2, -8], [0.3, 6], [0.4, -4], [0.5, 0]]}]}},
                                  {"name": "open", "clip": {"curves": [
                                      {"path": "", "property": "scale", "keys": [[0, [1, 1]], [0.3, [1.15, 0.85], "OutBack"], [0.6, [1.25, 1.25]]]},
                                      {"path": "Lid", "property": "position", "keys": [[0, [0, 0]], [0.5, [60, 160], "OutQuad"]]},
                                      {"path": "Lid", "property": "rotation", "keys": [[0, 0], [0.5, -35]]}]}}],
                       "transitions": [{"from": "any", "to": "open", "when": "open"},
                                       {"from": "idle", "to": "motion", "when": "motion"},
                                       {"from": "motion", "to": "idle", "exitTime": 1}]}
    out["collider_button"] = {"parameters": {"click": "trigger"}, "default": "show",
                              "states": [{"name": "show", "clip": {"curves": [{"path": "", "property": "scale", "keys": [[0, [0.2, 0.2], "OutBack"], [0.3, [1, 1]]]}]}},
                                         {"name": "hide", "clip": {"curves": [{"path": "", "property": "scale", "keys": [[0, [1, 1], "InBack"], [0.5, [0.01, 0.01]]]}]}},
                                         {"name": "click", "clip": {"curves": [{"path": "", "property": "scale", "keys": [[0, [1, 1]], [0.08, [0.85, 0.85]], [0.2, [1, 1]]]}]}},
                                         {"name": "shown"}],
                              "transitions": [{"from": "any", "to": "click", "when": "click", "toSelf": True},
                                              {"from": "click", "to": "shown", "exitTime": 1},
                                              {"from": "show", "to": "shown", "exitTime": 1}]}
    def look(locked, tint, extra=()):
        return {"curves": [{"path": "Lock", "property": "active", "keys": [[0, locked]]},
                           {"path": "Figure", "property": "SkeletonAnimation.color", "keys": [[0, tint]]}] + list(extra)}
    grow = lambda path: {"path": path, "property": "scale", "keys": [[0, [1.4, 1.4], "OutBack"], [0.4, [1, 1]]]}
    # While the price hints show ("hint" true) each look pulses its spot light, and a locked
    # musician's padlock wobbles, so the offer reads as alive.
    def hinting(locked, tint):
        pulse = [{"path": "Spot", "property": "scale", "keys": [[0, [1, 1], "InOutSine"], [0.45, [1.35, 1.5], "InOutSine"], [0.9, [1, 1]]]},
                 {"path": "Spot", "property": "ShapeRenderer.fillColor", "keys": [[0, "#FFFFFF22"], [0.45, "#FFE14D88"], [0.9, "#FFFFFF22"]]}]
        if locked:
            pulse.append({"path": "Lock", "property": "rotation", "keys": [[0, 0], [0.1, 14], [0.2, -12], [0.3, 8], [0.4, -4], [0.5, 0], [0.9, 0]]})
        clip = look(locked, tint, pulse)
        clip["loop"] = True
        return clip
    looks = [("idle", True, "#3A3F52FF"), ("idle-1", True, "#6A6F82FF"), ("idle-2", False, "#FFFFFFFF")]
    transitions = []
    for name, _, _ in looks:
        transitions.append({"from": name, "to": name + "-hint", "when": ["hint"]})
        transitions.append({"from": name + "-hint", "to": name, "when": ["!hint"]})
    # A step's opening plays to its end, then settles in the look of the step it opened.
    for opening, settle in (("open-1", "idle-1"), ("open-2", "idle-2"), ("hint-4", "idle-2"), ("hint-5", "idle-2")):
        transitions.append({"from": opening, "to": settle + "-hint", "when": ["hint"], "exitTime": 1})
        transitions.append({"from": opening, "to": settle, "when": ["!hint"], "exitTime": 1})
    out["musician_stage"] = {
        "parameters": {"hint": "bool"}, "default": "idle",
        "states": [
            {"name": "idle", "clip": look(True, "#3A3F52FF")},
            {"name": "idle-1", "clip": look(True, "#6A6F82FF")},
            {"name": "idle-2", "clip": look(False, "#FFFFFFFF")},
            {"name": "open-1", "clip": look(True, "#6A6F82FF", [grow("Lock")])},
            {"name": "open-2", "clip": look(True, "#A0A4B4FF", [grow("Lock")])},
            {"name": "hint-4", "clip": look(False, "#FFFFFFFF", [grow("Spot")])},
            {"name": "hint-5", "clip": look(False, "#FFFFFFFF", [grow("Spot")])},
        ] + [{"name": name + "-hint", "clip": hinting(locked, tint)} for name, locked, tint in looks],
        "transitions": transitions,
    }
    out["home_menu"] = {"updateMode": "unscaled", "default": "show", "states": [
        {"name": "show", "clip": {"curves": [{"path": "", "property": "alpha", "keys": [[0, 0], [0.25, 1]]},
                                             {"path": "", "property": "CanvasGroup.blocksRaycasts", "keys": [[0, True]]}]}},
        {"name": "hide", "clip": {"curves": [{"path": "", "property": "alpha", "keys": [[0, 1], [0.25, 0]]},
                                             {"path": "", "property": "CanvasGroup.blocksRaycasts", "keys": [[0, False]]}]}}]}
    return out


def write(rel, data):
    path = os.path.join(ROOT, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write("prefabs/ui/RoulettePanel.json", roulette_panel())
    write("prefabs/ui/DailyBonusPanel.json", daily_panel())
    write("prefabs/ui/BestPrizePanel.json", best_prize_panel())
    write("prefabs/ui/BandMenu.json", band_menu())
    write("prefabs/home/HomeStage.json", home_stage())
    for name, data in animators().items():
        write("animators/%s.json" % name, data)
