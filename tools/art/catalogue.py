"""Pictures for the rows of the data tables: places, items, staff, homes, cars.

The tables name their own image files; every name found in them gets a
picture. A row's identifier picks a dedicated design by keyword, and rows
we have no design for get a themed picture of their kind, so a new row
never lacks art.
"""

import json
import os
import zlib

import icons
import people
import scenery
from svg import (INK, Doc, at, circle, darker, ellipse, group, heart_path, lighter,
                 line, path, poly, rect, star_points)

SPOT_W, SPOT_H = 290, 160
LUX_W, LUX_H = 260, 180
ICON = 60


def _tint(key, colours):
    return colours[zlib.crc32(key.encode()) % len(colours)]


# --- places ------------------------------------------------------------------------

def _spot_frame(doc, top, bottom, night=False):
    clip = doc.clip(rect(3, 3, SPOT_W - 6, SPOT_H - 6, rx=14))
    base = [rect(0, 0, SPOT_W, SPOT_H, fill=doc.lin([top, bottom]))]
    if night:
        base.append(scenery.stars_field(SPOT_W, 80, 24, seed=7))
        base.append(circle(240, 34, 14, fill="#fff3c4", stroke=INK, sw=2))
    return clip, base


def _finish(doc, clip, parts):
    doc.add(group(parts, clip_path=clip))
    doc.add(rect(3, 3, SPOT_W - 6, SPOT_H - 6, rx=14, stroke=INK, sw=3.5))
    return doc


def _ground(colour="#8fd06a", y=124):
    return rect(0, y, SPOT_W, SPOT_H - y, fill=colour)


def _building(doc, x, y, w, h, wall, roof=None, windows=(2, 2), door=True):
    out = [rect(x, y - h, w, h, rx=3, fill=doc.lin([lighter(wall, 0.3), wall]), stroke=INK, sw=3)]
    if roof:
        out.append(poly([(x - 8, y - h + 2), (x + w / 2, y - h - h * 0.35), (x + w + 8, y - h + 2)],
                        fill=roof, stroke=INK, sw=3))
    cols, rows = windows
    for c in range(cols):
        for r in range(rows):
            wx = x + w * (c + 0.5) / cols - 7
            wy = y - h + 10 + r * 24
            if wy + 14 < y - (20 if door else 4):
                out.append(rect(wx, wy, 14, 14, rx=2, fill="#bfe8ff", stroke=INK, sw=2))
    if door:
        out.append(rect(x + w / 2 - 9, y - 22, 18, 22, rx=3, fill="#c98a4a", stroke=INK, sw=2.5))
    return out


def spot_park(doc):
    clip, parts = _spot_frame(doc, "#8fd3ff", "#e6f7ff")
    parts += [scenery.cloud(60, 40, 0.5), scenery.cloud(220, 30, 0.4), _ground("#9be38a", 100),
              scenery.round_tree(doc, 40, 112, 1.0), scenery.round_tree(doc, 250, 110, 1.1, "#4fb85a"),
              ellipse(150, 126, 56, 14, fill="#8fd3ff", stroke=INK, sw=2.5),
              rect(140, 96, 20, 26, rx=4, fill="#d8dfeb", stroke=INK, sw=2.5),
              path("M150,96 C140,80 136,74 130,84 M150,96 C160,80 164,74 170,84", stroke="#8fd3ff", sw=4),
              rect(86, 112, 40, 6, rx=2, fill="#c98a4a", stroke=INK, sw=2),
              scenery.flowers(10, 280, 146, 10, seed=101)]
    return _finish(doc, clip, parts)


def spot_school(doc):
    clip, parts = _spot_frame(doc, "#9fd8ff", "#eef9ff")
    parts += [_ground("#9be38a", 128)]
    parts += _building(doc, 70, 130, 150, 80, "#ffe2b0", roof="#ff7a6b", windows=(4, 2))
    parts += [circle(145, 66, 12, fill="#ffffff", stroke=INK, sw=2.5), path("M145,60 L145,66 L150,68", stroke=INK, sw=2),
              line(238, 130, 238, 60, stroke=INK, sw=3), path("M240,60 L266,66 L240,74 Z", fill="#ffd23f", stroke=INK, sw=2),
              scenery.round_tree(doc, 36, 128, 0.8)]
    return _finish(doc, clip, parts)


def spot_cafe(doc):
    clip, parts = _spot_frame(doc, "#ffd9b0", "#fff3e0")
    parts += [_ground("#e8c89a", 130)]
    parts += _building(doc, 50, 132, 190, 96, "#fff3d6", windows=(0, 0), door=False)
    for i in range(8):
        parts.append(rect(46 + i * 25, 40, 25, 18, fill="#ff7a6b" if i % 2 else "#ffffff", stroke=INK, sw=2))
    parts += [rect(66, 70, 64, 44, rx=4, fill="#bfe8ff", stroke=INK, sw=2.5),
              rect(160, 86, 30, 46, rx=3, fill="#c98a4a", stroke=INK, sw=2.5),
              group([rect(0, 0, 26, 24, rx=5, fill="#ffffff", stroke=INK, sw=2.5),
                     path("M26,6 C36,6 36,18 26,18", stroke=INK, sw=2.5),
                     path("M8,-4 C4,-10 12,-12 8,-18 M16,-4 C12,-10 20,-12 16,-18", stroke="#b88a52", sw=2)],
                    transform="translate(200 80)")]
    return _finish(doc, clip, parts)


def spot_night(doc):
    clip, parts = _spot_frame(doc, "#2a2250", "#5a3f86", night=True)
    parts += [rect(0, 128, SPOT_W, 40, fill="#3a3050")]
    parts += _building(doc, 40, 132, 120, 90, "#6a5a9a", windows=(3, 2))
    parts += _building(doc, 170, 132, 90, 70, "#8a5a9a", windows=(2, 1))
    parts += [rect(56, 20, 90, 26, rx=8, fill="#1e1630", stroke="#ff6fd0", sw=3),
              path(heart_path(78, 33, 7), fill="#ff6fd0"),
              group([path("M0,0 L24,0 L12,14 Z", fill="#7fd3ff", stroke="#ffffff", sw=2),
                     line(12, 14, 12, 24, stroke="#ffffff", sw=2), line(6, 24, 18, 24, stroke="#ffffff", sw=2)],
                    transform="translate(110 22)"),
              scenery.sparkles([(200, 30, 6), (30, 60, 5)])]
    return _finish(doc, clip, parts)


def spot_church(doc):
    clip, parts = _spot_frame(doc, "#b8e4ff", "#fffbef")
    parts += [_ground("#a6e38a", 128)]
    parts += [rect(100, 60, 90, 70, fill="#ffffff", stroke=INK, sw=3),
              poly([(92, 62), (145, 26), (198, 62)], fill="#8fb8ff", stroke=INK, sw=3),
              rect(134, 8, 22, 40, fill="#ffffff", stroke=INK, sw=3),
              line(145, 0, 145, 16, stroke=INK, sw=3), line(139, 6, 151, 6, stroke=INK, sw=3),
              circle(145, 82, 12, fill="#ffd1dc", stroke=INK, sw=2.5), path(heart_path(145, 83, 6), fill="#ff6f91"),
              rect(134, 104, 22, 26, rx=10, fill="#c98a4a", stroke=INK, sw=2.5),
              scenery.round_tree(doc, 50, 126, 0.9), scenery.round_tree(doc, 244, 126, 0.8),
              scenery.hearts([(230, 30, 8), (60, 40, 7)], colour="#ff8fb1")]
    return _finish(doc, clip, parts)


def spot_temple(doc):
    clip, parts = _spot_frame(doc, "#ffe0c2", "#fff6e8")
    parts += [_ground("#d9c8a0", 128)]
    parts += [rect(90, 78, 110, 52, fill="#ff8a65", stroke=INK, sw=3),
              path("M70,82 C100,70 190,70 220,82 L200,60 L90,60 Z", fill="#4a6a8a", stroke=INK, sw=3),
              path("M96,56 C120,46 170,46 194,56 L180,36 L110,36 Z", fill="#4a6a8a", stroke=INK, sw=3),
              rect(132, 96, 26, 34, fill="#c98a4a", stroke=INK, sw=2.5),
              scenery.pine(doc, 40, 128, 0.9), scenery.pine(doc, 250, 128, 1.0)]
    return _finish(doc, clip, parts)


def spot_office(doc):
    clip, parts = _spot_frame(doc, "#a8d8ff", "#eef6ff")
    parts += [rect(0, 130, SPOT_W, 40, fill="#c8d0de")]
    parts += _building(doc, 40, 132, 70, 110, "#9fb4d6", windows=(2, 4))
    parts += _building(doc, 120, 132, 80, 124, "#7fa0c8", windows=(2, 4))
    parts += _building(doc, 210, 132, 60, 84, "#b8c8e0", windows=(2, 3))
    return _finish(doc, clip, parts)


def spot_hospital(doc):
    clip, parts = _spot_frame(doc, "#bfe8ff", "#f4fbff")
    parts += [_ground("#a6e38a", 130)]
    parts += _building(doc, 60, 132, 170, 92, "#ffffff", windows=(4, 2))
    parts += [rect(128, 26, 34, 34, rx=6, fill="#ffffff", stroke=INK, sw=2.5),
              path("M145,32 L145,54 M134,43 L156,43", stroke="#ff5252", sw=7)]
    return _finish(doc, clip, parts)


def spot_library(doc):
    clip, parts = _spot_frame(doc, "#d6ecff", "#fffaf0")
    parts += [_ground("#c8e3a0", 130)]
    parts += _building(doc, 60, 132, 170, 84, "#e8d3b5", roof="#8a5a34", windows=(0, 0), door=True)
    for x in range(78, 220, 30):
        parts.append(rect(x, 64, 12, 68, fill="#ffffff", stroke=INK, sw=2))
    parts.append(group([icons.book(doc)], transform=at(125, 6, 0.4)))
    return _finish(doc, clip, parts)


def spot_beach(doc):
    clip, parts = _spot_frame(doc, "#7fd0ff", "#dff6ff")
    parts += [rect(0, 70, SPOT_W, 50, fill=doc.lin(["#3aa8e8", "#7fd3ff"])),
              path("M0,80 C30,74 60,86 90,80 C120,74 150,86 180,80 C210,74 240,86 290,78", stroke="#ffffff", sw=3),
              path("M0,110 C80,96 200,100 290,112 L290,170 L0,170 Z", fill="#ffe6a8", stroke=INK, sw=2.5),
              scenery.sun_glow(doc, 60, 34, 16),
              line(200, 150, 210, 80, stroke=INK, sw=3),
              path("M160,90 C180,60 240,60 260,90 Z", fill="#ff6f91", stroke=INK, sw=2.5),
              ellipse(110, 140, 30, 8, fill="#ff9f43", stroke=INK, sw=2)]
    return _finish(doc, clip, parts)


def spot_shop(doc):
    clip, parts = _spot_frame(doc, "#ffe0ea", "#fff8f0")
    parts += [rect(0, 130, SPOT_W, 40, fill="#e8d0b8")]
    for i, colour in enumerate(("#ff8fb1", "#7fd3ff", "#ffd45c")):
        x = 20 + i * 88
        parts += _building(doc, x, 132, 78, 88, "#ffffff", windows=(0, 0), door=False)
        for k in range(4):
            parts.append(rect(x + k * 19.5, 50, 19.5, 14, fill=colour if k % 2 == 0 else "#ffffff",
                              stroke=INK, sw=1.8))
        parts.append(rect(x + 10, 72, 58, 40, rx=3, fill="#bfe8ff", stroke=INK, sw=2))
    parts.append(group([icons.shop_bag(doc)], transform=at(240, 90, 0.3)))
    return _finish(doc, clip, parts)


def spot_palace(doc):
    clip, parts = _spot_frame(doc, "#3a2f7a", "#8a6fc8", night=True)
    parts += [rect(0, 130, SPOT_W, 40, fill="#4a3f6e")]
    parts += [rect(70, 60, 150, 72, fill="#fff3d6", stroke=INK, sw=3)]
    for x in (60, 200):
        parts += [rect(x, 40, 30, 92, fill="#ffe9c4", stroke=INK, sw=3),
                  poly([(x - 4, 42), (x + 15, 16), (x + 34, 42)], fill="#ff6f91", stroke=INK, sw=3)]
    for x in range(90, 210, 28):
        parts.append(rect(x, 78, 14, 22, rx=6, fill="#ffe27a", stroke=INK, sw=2))
    parts += [rect(133, 104, 24, 28, rx=10, fill="#c98a4a", stroke=INK, sw=2.5),
              scenery.sparkles([(40, 90, 7), (250, 96, 8), (150, 30, 9)])]
    return _finish(doc, clip, parts)


def spot_casino(doc):
    clip, parts = _spot_frame(doc, "#1f3a2a", "#2f6a48", night=True)
    parts += [rect(20, 70, 250, 80, rx=40, fill="#3fa86a", stroke=INK, sw=3)]
    for i, (sym, colour) in enumerate((("♠", "#2a2a2a"), ("♥", "#e0476f"), ("♦", "#e0476f"), ("♣", "#2a2a2a"))):
        x = 60 + i * 56
        parts.append(rect(x - 18, 82, 36, 50, rx=5, fill="#ffffff", stroke=INK, sw=2.5))
        parts.append(f'<text x="{x}" y="116" font-family="DejaVu Sans" font-size="28" text-anchor="middle" '
                     f'fill="{colour}">{sym}</text>')
    parts.append(group([icons.coin(doc)], transform=at(120, 14, 0.5)))
    return _finish(doc, clip, parts)


def spot_sports(doc):
    clip, parts = _spot_frame(doc, "#8fd3ff", "#eaf7ff")
    parts += [path("M10,130 C10,60 280,60 280,130 Z", fill="#d8dfeb", stroke=INK, sw=3),
              path("M34,130 C34,84 256,84 256,130 Z", fill="#6fd06a", stroke=INK, sw=3),
              ellipse(145, 116, 40, 10, stroke="#ffffff", sw=3),
              line(145, 98, 145, 130, stroke="#ffffff", sw=3),
              rect(0, 130, SPOT_W, 40, fill="#c8d0de"),
              circle(200, 112, 8, fill="#ffffff", stroke=INK, sw=2)]
    for x in range(30, 270, 24):
        parts.append(circle(x, 70 + abs(145 - x) * 0.12, 5, fill=_tint(str(x), ["#ff8fb1", "#ffd45c", "#7fb8ff"])))
    return _finish(doc, clip, parts)


def spot_farm(doc):
    clip, parts = _spot_frame(doc, "#9fd8ff", "#fff6e0")
    parts += [scenery.hill(doc, SPOT_W, 100, 10, "#b5e58a", waves=1.2, h=SPOT_H)]
    parts += [rect(150, 56, 90, 66, fill="#e0574f", stroke=INK, sw=3),
              poly([(142, 58), (195, 26), (248, 58)], fill="#8a3a34", stroke=INK, sw=3),
              rect(182, 84, 26, 38, fill="#fff3d6", stroke=INK, sw=2.5),
              path("M182,84 L208,122 M208,84 L182,122", stroke=INK, sw=2)]
    for y in (128, 140, 152):
        parts.append(path(f"M0,{y} L130,{y - 6}", stroke="#7aa83f", sw=4))
    parts.append(scenery.sun_glow(doc, 50, 34, 14))
    return _finish(doc, clip, parts)


def spot_stage(doc):
    clip, parts = _spot_frame(doc, "#2a1f4a", "#5a3f7e", night=True)
    parts += [rect(30, 100, 230, 30, fill="#b87a44", stroke=INK, sw=3),
              scenery.curtain(doc, 0, 0, 50, 130, -1), scenery.curtain(doc, 240, 0, 50, 130, 1),
              poly([(130, 0), (160, 0), (200, 100), (90, 100)], fill="#fff3a0", opacity=0.35)]
    fig = people.figure_group(doc, people.WOMEN[2])
    parts.append(group([fig], transform="translate(124 46) scale(0.32)"))
    parts.append(scenery.crowd_row(doc, SPOT_W, 146, 22, 105, ["#ff8fb1", "#7fb8ff", "#ffd45c"], arms_up=True))
    return _finish(doc, clip, parts)


def spot_hall(doc):
    clip, parts = _spot_frame(doc, "#c8ecff", "#fff8ec")
    parts += [_ground("#b5e58a", 130)]
    parts += _building(doc, 50, 132, 190, 80, "#fff0d6", roof="#6fb8a0", windows=(4, 2))
    parts += [rect(120, 38, 50, 16, rx=6, fill="#ffffff", stroke=INK, sw=2),
              path(heart_path(145, 46, 5), fill="#ff6f91"),
              scenery.flowers(10, 280, 148, 8, seed=111)]
    return _finish(doc, clip, parts)


def spot_teahouse(doc):
    clip, parts = _spot_frame(doc, "#ffe6c8", "#fffaf0")
    parts += [_ground("#c8e3a0", 130)]
    parts += [rect(70, 76, 150, 56, fill="#fff3d6", stroke=INK, sw=3),
              path("M50,80 C90,66 200,66 240,80 L220,56 L70,56 Z", fill="#7a5a4a", stroke=INK, sw=3),
              rect(90, 88, 30, 28, fill="#fff8e6", stroke=INK, sw=2.5), path("M105,88 L105,116 M90,102 L120,102", stroke=INK, sw=2),
              rect(170, 88, 30, 28, fill="#fff8e6", stroke=INK, sw=2.5), path("M185,88 L185,116 M170,102 L200,102", stroke=INK, sw=2),
              rect(130, 96, 30, 36, fill="#c98a4a", stroke=INK, sw=2.5),
              circle(145, 40, 14, fill="#ff6f6f", stroke=INK, sw=2.5), line(145, 26, 145, 20, stroke=INK, sw=2),
              scenery.pine(doc, 30, 128, 0.8), scenery.round_tree(doc, 258, 128, 0.7, "#8fd06a")]
    return _finish(doc, clip, parts)


def spot_tv_station(doc):
    clip, parts = _spot_frame(doc, "#9fd8ff", "#eef9ff")
    parts += [rect(0, 130, SPOT_W, 40, fill="#c8d0de")]
    parts += _building(doc, 60, 132, 170, 74, "#e8f0ff", windows=(4, 2))
    parts += [path("M150,58 L136,8 L164,8 Z", stroke=INK, sw=3), line(150, 8, 150, 58, stroke=INK, sw=3),
              circle(150, 8, 5, fill="#ff5252", stroke=INK, sw=2),
              path("M170,14 C178,20 178,30 170,36 M180,8 C192,18 192,32 180,42", stroke="#ff6f91", sw=3),
              path("M130,14 C122,20 122,30 130,36 M120,8 C108,18 108,32 120,42", stroke="#ff6f91", sw=3),
              rect(104, 64, 92, 18, rx=6, fill="#ff6f91", stroke=INK, sw=2.5),
              circle(150, 73, 5, fill="#ffffff")]
    return _finish(doc, clip, parts)


def spot_army(doc):
    clip, parts = _spot_frame(doc, "#a8d8ff", "#f0f8e8")
    parts += [_ground("#a8c87a", 124)]
    for x in (40, 160):
        parts += [path(f"M{x},130 L{x},92 C{x},70 {x + 90},70 {x + 90},92 L{x + 90},130 Z", fill="#7a9a5a",
                       stroke=INK, sw=3),
                  rect(x + 35, 104, 20, 26, rx=3, fill="#4a5a3a", stroke=INK, sw=2.5)]
    parts += [line(146, 130, 146, 30, stroke=INK, sw=3), path("M148,30 L178,38 L148,48 Z", fill="#ff6f6f", stroke=INK, sw=2.5),
              poly(star_points(160, 39, 5, 2), fill="#fff3a0")]
    return _finish(doc, clip, parts)


def spot_street(doc, key):
    """A town street in a colour picked from the place's name."""
    sky_top, wall = _tint(key, [("#9fd8ff", "#ffe2b0"), ("#ffd0b0", "#d6f0ff"), ("#c8b8ff", "#fff0d6"),
                                ("#a8f0d0", "#ffe0ea")])
    clip, parts = _spot_frame(doc, sky_top, "#fffaf0")
    parts += [rect(0, 130, SPOT_W, 40, fill="#d8c8b0")]
    x = 10
    for i in range(4):
        w = 60 + (zlib.crc32(f"{key}{i}".encode()) % 20)
        h = 50 + (zlib.crc32(f"{key}h{i}".encode()) % 40)
        parts += _building(doc, x, 132, w, h, _tint(f"{key}{i}", [wall, "#ffffff", "#e8f6ff", "#fff3c4"]),
                           roof=_tint(f"{key}r{i}", ["#ff7a6b", "#7fb8ff", "#b596ff", "#6fcf9a"]), windows=(2, 1))
        x += w + 8
    parts.append(scenery.cloud(80, 26, 0.4))
    return _finish(doc, clip, parts)


SPOT_DESIGNS = [
    (("park", "garden", "plaza", "zoo"), spot_park),
    (("school", "univ", "college", "campus", "academy"), spot_school),
    (("cafe", "coffee", "bakery", "restaurant", "diner"), spot_cafe),
    (("bar", "pub", "club", "night", "disco", "lounge", "karaoke"), spot_night),
    (("church", "chapel", "wedding", "cathedral"), spot_church),
    (("temple", "shrine", "monastery"), spot_temple),
    (("office", "company", "bank", "city", "tower"), spot_office),
    (("hospital", "clinic"), spot_hospital),
    (("library", "book", "museum"), spot_library),
    (("beach", "sea", "resort", "pool", "island", "spa", "spring"), spot_beach),
    (("mall", "shop", "market", "store", "department"), spot_shop),
    (("palace", "castle", "ball", "gala", "party", "hotel", "royal"), spot_palace),
    (("teahouse", "tea_house", "tearoom"), spot_teahouse),
    (("tv", "broadcast", "studio", "radio"), spot_tv_station),
    (("army", "military", "barrack", "camp", "base"), spot_army),
    (("casino", "race", "gamble"), spot_casino),
    (("gym", "sport", "stadium", "fitness"), spot_sports),
    (("farm", "village", "country", "field"), spot_farm),
    (("concert", "theater", "theatre", "stage", "festival", "idol"), spot_stage),
    (("senior", "silver", "elder", "community", "hall", "center", "centre", "match", "agency", "club_silver"),
     spot_hall),
]


def draw_spot(key):
    doc = Doc(SPOT_W, SPOT_H)
    low = key.lower()
    for words, design in SPOT_DESIGNS:
        if any(w in low for w in words):
            return design(doc)
    return spot_street(doc, low)


# --- items and staff -------------------------------------------------------------

ITEM_DESIGNS = [
    (("sansam", "ginseng", "root"), icons.ginseng, "#dff5d0"),
    (("espresso", "coffee", "tea"), icons.coffee, "#f3e3cf"),
    (("energy", "soda", "can"), icons.can, "#dff4ff"),
    (("elixir", "miracle", "magic"), icons.sparkle_potion, "#ece3ff"),
    (("planner", "diary", "schedule", "calendar"), icons.planner, "#ffe6e0"),
    (("ledger", "account", "budget", "saving"), icons.ledger, "#dff5d0"),
    (("stock", "share", "invest", "fund", "chart"), icons.chart, "#e6f7ea"),
    (("golf", "club_member", "membership"), icons.golf, "#e6f7ea"),
    (("land", "estate", "farm", "deed", "field"), icons.land, "#fff1c9"),
    (("drug", "medic", "potion", "tonic", "drink"), icons.potion, "#ffe0ea"),
    (("vitamin", "pill", "supplement", "tablet"), icons.pill, "#fff1c9"),
    (("book", "study", "manual", "lesson"), icons.book, "#d6ecff"),
    (("watch", "clock", "time"), icons.watch, "#fff1c9"),
    (("gym", "fitness", "dumbbell", "protein", "exercise", "sport"), icons.dumbbell, "#e8e0ff"),
    (("ring", "jewel", "diamond", "necklace"), icons.diamond, "#dff4ff"),
    (("money", "coin", "lottery", "insurance"), icons.coin, "#fff1c9"),
    (("flower", "perfume", "gift", "present", "candy", "chocolate"), icons.gift, "#ffe0ea"),
]


def _badge(doc, colour):
    return [circle(30, 32, 27, fill=darker(colour, 0.25)),
            circle(30, 30, 27, fill=doc.rad(["#ffffff", colour], cx=0.4, cy=0.3), stroke=INK, sw=2.6)]


def draw_item(key):
    doc = Doc(ICON, ICON)
    low = key.lower()
    for words, icon, colour in ITEM_DESIGNS:
        if any(w in low for w in words):
            break
    else:
        icon, colour = icons.gift, _tint(low, ["#ffe0ea", "#dff4ff", "#fff1c9", "#e8e0ff"])
    doc.add(*_badge(doc, colour))
    doc.add(group([icon(doc)], transform=at(8, 8, 0.44)))
    return doc


def draw_staff(key):
    low = key.lower()
    for role in ("maid", "tutor", "lawyer", "slave"):
        if role in low:
            return people.draw_face(people.ROLES[role], ICON)
    doc = Doc(ICON, ICON)
    doc.add(*_badge(doc, "#fff1c9"))
    doc.add(group([icons.bell(doc)], transform=at(8, 8, 0.44)))
    return doc


# --- homes and cars ------------------------------------------------------------------

def _lux_frame(doc, top, bottom):
    clip = doc.clip(rect(3, 3, LUX_W - 6, LUX_H - 6, rx=18))
    return clip, [rect(0, 0, LUX_W, LUX_H, fill=doc.lin([top, bottom]))]


def _lux_finish(doc, clip, parts, level):
    doc.add(group(parts, clip_path=clip))
    doc.add(rect(3, 3, LUX_W - 6, LUX_H - 6, rx=18, stroke=INK, sw=3.5))
    for i in range(level):
        doc.add(poly(star_points(22 + i * 17, 22, 8, 3.5), fill="#ffd23f", stroke=INK, sw=1.6))
    return doc


def draw_home(level):
    doc = Doc(LUX_W, LUX_H)
    night = level >= 6
    clip, parts = _lux_frame(doc, "#2f2a6a" if night else "#8fd3ff", "#8a6fc8" if night else "#f0fbff")
    if night:
        parts.append(scenery.stars_field(LUX_W, 90, 30, seed=level))
    else:
        parts.append(scenery.cloud(200, 40, 0.5))
    parts.append(rect(0, 140, LUX_W, 40, fill="#8fd06a"))
    gx = LUX_W / 2
    if level == 0:
        parts += [poly([(70, 146), (130, 70), (190, 146)], fill="#e8c89a", stroke=INK, sw=3.5),
                  poly([(112, 146), (130, 104), (148, 146)], fill="#8a5a34", stroke=INK, sw=3),
                  line(130, 70, 130, 56, stroke=INK, sw=3), path("M132,56 L150,62 L132,68", fill="#ff6f6f", stroke=INK, sw=2)]
    elif level == 1:
        parts.append(scenery.house(doc, gx, 146, 110, 62, wall="#fff3d6", roof="#c98a4a"))
    elif level == 2:
        parts.append(scenery.house(doc, gx, 146, 140, 72, wall="#ffe9f0", roof="#ff7a6b"))
        parts.append(scenery.round_tree(doc, 36, 146, 0.7))
    elif level == 3:
        parts += _building(doc, gx - 80, 146, 160, 90, "#e8f6ff", roof="#5f9ee6", windows=(4, 2))
        parts.append(scenery.round_tree(doc, 30, 146, 0.8))
    elif level == 4:
        parts += _building(doc, gx - 90, 146, 180, 92, "#fff6e6", roof="#ff7a6b", windows=(5, 2))
        parts += [ellipse(224, 160, 26, 8, fill="#7fd3ff", stroke=INK, sw=2), scenery.round_tree(doc, 26, 146, 0.9)]
    elif level == 5:
        parts += _building(doc, gx - 100, 146, 200, 100, "#ffffff", roof="#4a6a8a", windows=(6, 3))
        for x in (gx - 60, gx + 40):
            parts.append(rect(x, 76, 20, 70, fill="#ffffff", stroke=INK, sw=2.5))
        parts += [scenery.pine(doc, 18, 146, 0.8), scenery.pine(doc, 244, 146, 0.8)]
    else:
        wall = "#fff3d6" if level == 6 else "#fff6c0"
        parts += [rect(gx - 90, 70, 180, 76, fill=wall, stroke=INK, sw=3)]
        for x in (gx - 110, gx + 80):
            parts += [rect(x, 44, 30, 102, fill=wall, stroke=INK, sw=3),
                      poly([(x - 4, 46), (x + 15, 14), (x + 34, 46)], fill="#ff6f91" if level == 7 else "#7f8fd8",
                           stroke=INK, sw=3)]
        for x in range(int(gx - 76), int(gx + 80), 26):
            parts.append(rect(x, 88, 14, 22, rx=6, fill="#ffe27a", stroke=INK, sw=2))
        parts.append(rect(gx - 12, 116, 24, 30, rx=10, fill="#c98a4a", stroke=INK, sw=2.5))
        if level == 7:
            parts += [poly([(gx - 30, 70), (gx, 30), (gx + 30, 70)], fill="#ffd23f", stroke=INK, sw=3),
                      scenery.sparkles([(40, 100, 8), (220, 110, 8), (gx, 20, 10)])]
    return _lux_finish(doc, clip, parts, level)


def _wheel(x, y, r):
    return group([circle(x, y, r, fill="#3d3d4d", stroke=INK, sw=3), circle(x, y, r * 0.45, fill="#d0d6e0")])


def _car_body(doc, colour, x0, x1, roof0, roof1, top, base=140):
    d = (f"M{x0},{base} L{x0},{base - 22} C{x0},{base - 30} {x0 + 6},{base - 34} {x0 + 16},{base - 34} "
         f"L{roof0},{base - 34} L{roof0 + 16},{top} L{roof1 - 12},{top} L{roof1 + 8},{base - 34} "
         f"L{x1 - 14},{base - 34} C{x1 - 4},{base - 32} {x1},{base - 26} {x1},{base - 18} L{x1},{base} Z")
    return [path(d, fill=doc.lin([lighter(colour, 0.35), colour]), stroke=INK, sw=3.5),
            path(f"M{roof0 + 20},{top + 6} L{roof1 - 14},{top + 6} L{roof1 + 2},{base - 36} L{roof0 + 6},{base - 36} Z",
                 fill="#dff4ff", stroke=INK, sw=2.5)]


def draw_car(level):
    doc = Doc(LUX_W, LUX_H)
    clip, parts = _lux_frame(doc, "#bfe8ff", "#fff8ec")
    parts += [rect(0, 150, LUX_W, 30, fill="#b8bccb"), line(0, 164, LUX_W, 164, stroke="#ffffff", sw=3,
                                                             stroke_dasharray="14 10")]
    if level == 0:
        parts += [_wheel(80, 132, 24), _wheel(180, 132, 24),
                  path("M80,132 L120,96 L170,96 L180,132 M120,96 L112,84 M104,84 L122,84 M170,96 L166,80 L182,78",
                       stroke="#ff6f6f", sw=5), circle(130, 132, 6, fill="#ff6f6f", stroke=INK, sw=2)]
    elif level == 1:
        parts += [_wheel(78, 134, 18), _wheel(186, 134, 18),
                  path("M60,130 C70,100 110,104 120,110 L170,110 C180,96 196,96 204,130 Z",
                       fill=doc.lin(["#9fe3b0", "#3fbf74"]), stroke=INK, sw=3.5),
                  path("M170,110 L160,74 M150,72 L172,72", stroke=INK, sw=4)]
    elif level == 7:
        parts += [ellipse(130, 106, 80, 30, fill=doc.lin(["#fff3a0", "#e0a020"]), stroke=INK, sw=3.5),
                  path("M200,100 L246,86 L246,112 Z", fill="#e0a020", stroke=INK, sw=3),
                  ellipse(104, 100, 26, 16, fill="#dff4ff", stroke=INK, sw=2.5),
                  line(50, 72, 210, 72, stroke=INK, sw=5), line(130, 72, 130, 80, stroke=INK, sw=4),
                  path("M90,136 L80,148 M170,136 L180,148 M70,148 L190,148", stroke=INK, sw=4),
                  scenery.sparkles([(40, 40, 9), (220, 40, 8)])]
    else:
        colour = ["", "", "#ffd45c", "#7fb8ff", "#6fcf9a", "#ff5252", "#3a3a4a"][level]
        length = [0, 0, 150, 180, 190, 200, 236][level]
        x0 = (LUX_W - length) / 2
        x1 = x0 + length
        top = [0, 0, 84, 86, 78, 96, 86][level]
        if level == 4:      # a tall, boxy family car with a roof rack
            parts += _car_body(doc, colour, x0, x1, x0 + 14, x1 - 22, top - 8, base=146)
            parts += [rect(x0 + 30, top - 16, length - 70, 6, rx=3, fill="#5a5a6e", stroke=INK, sw=2),
                      line(x0 + 38, top - 10, x0 + 38, top - 6, stroke=INK, sw=2),
                      line(x1 - 48, top - 10, x1 - 48, top - 6, stroke=INK, sw=2)]
        elif level == 5:
            parts += _car_body(doc, colour, x0, x1, x0 + 60, x1 - 70, top)
            parts += [line(x1 - 30, 106, x1 - 28, 96, stroke=INK, sw=3),
                      poly([(x1 - 44, 96), (x1 - 8, 92), (x1 - 6, 86), (x1 - 42, 90)], fill=darker(colour, 0.2),
                           stroke=INK, sw=2.5)]
        else:
            parts += _car_body(doc, colour, x0, x1, x0 + 40, x1 - 46, top)
        wheel_r = 17 if level < 6 else 16
        parts += [_wheel(x0 + 36, 142, wheel_r), _wheel(x1 - 36, 142, wheel_r)]
        if level == 6:
            parts += [line(x0 + 20, 118, x1 - 20, 118, stroke="#c0c0c8", sw=3),
                      circle(x1 - 8, 120, 4, fill="#fff3a0", stroke=INK, sw=1.5)]
    return _lux_finish(doc, clip, parts, level)


# --- the tables ------------------------------------------------------------------

def _load(data_dir, name):
    try:
        with open(os.path.join(data_dir, name), encoding="utf-8") as f:
            rows = json.load(f)
    except (OSError, ValueError):
        return []
    return rows if isinstance(rows, list) else []


def _image_values(row):
    return [v for v in row.values() if isinstance(v, str) and v.endswith(".png")] if isinstance(row, dict) else []


def table_pictures(data_dir):
    """Every image file the tables name, with the drawing that makes it."""
    out = {}
    for i, row in enumerate(_load(data_dir, "luxury.json")):
        level = i % 8
        for image in _image_values(row):
            out[image] = (lambda lv=level: draw_car(lv)) if i < 8 else (lambda lv=level: draw_home(lv))
    for row in _load(data_dir, "spot.json"):
        # places have no identifier of their own: their name key and file name tell what they are
        for image in _image_values(row):
            out[image] = lambda k=f"{row.get('NAME', '')} {image}": draw_spot(k)
    for row in _load(data_dir, "item.json"):
        key = str(row.get("ID") or "")
        for image in _image_values(row):
            out[image] = lambda k=key or image: draw_item(k)
    for row in _load(data_dir, "hire.json"):
        key = str(row.get("ID") or "")
        for image in _image_values(row):
            out[image] = lambda k=key or image: draw_staff(k)
    for row in _load(data_dir, "job.json"):
        key = str(row.get("ID") or "")
        for image in _image_values(row):
            out.setdefault(image, lambda k=key or image: draw_item(k))
    return out
