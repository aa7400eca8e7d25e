"""The proposal: backdrop panel, the park at sunset, the couple and the grass.

All scene layers are the same size and are stacked on the same centre, so
each layer draws its figure where it stands in the park.
"""

import math
from dataclasses import replace

import people
import scenery
from svg import INK, Doc, circle, ellipse, group, heart_path, path, rect

SCENE_W, SCENE_H = 640, 760
GROUND_Y = 470            # the couple's feet: their faces stay clear of the centred stamps
MAN_X, WOMAN_X = 210, 440
FIGURE_SCALE = 1.9


def propose_back():
    w, h = 620, 310
    doc = Doc(w, h)
    doc.add(rect(3, 3, w - 6, h - 6, rx=26, fill="#fff5f8", stroke="#ff8fb1", sw=4))
    # Hearts only in the corners: the condition lines start near the top middle.
    for i, (x, y) in enumerate(((40, 40), (580, 48), (36, 270), (588, 262))):
        doc.add(path(heart_path(x, y, 10 + (i % 2) * 4), fill="#ffc2d4", stroke="#ff8fb1", sw=2))
    return doc


def scene():
    doc = Doc(SCENE_W, SCENE_H)
    doc.add(rect(0, 0, SCENE_W, SCENE_H, fill=doc.lin(["#ffb8a8", "#ffd9b0", "#fff1d0"])))
    doc.add(scenery.sun_glow(doc, 320, 200, 60, "#ffe08a"))
    doc.add(scenery.cloud(110, 80, 0.8, 0.85), scenery.cloud(520, 120, 0.6, 0.85))
    doc.add(scenery.hill(doc, SCENE_W, 300, 22, "#b5e58a", phase=0.4, waves=2.2, h=SCENE_H))
    for x, s in ((50, 1.3), (600, 1.4), (140, 0.9), (510, 1.0)):
        doc.add(scenery.round_tree(doc, x, 320, s, "#6fcf6a"))
    # a flowered arch behind the couple
    doc.add(path("M170,430 L170,180 C170,40 470,40 470,180 L470,430", stroke=INK, sw=22))
    doc.add(path("M170,430 L170,180 C170,40 470,40 470,180 L470,430", stroke="#ffffff", sw=14))
    for i in range(15):
        ang = math.pi * (1 - i / 14)
        x = 320 + 150 * math.cos(ang)
        y = 180 - 120 * math.sin(ang)
        doc.add(path(heart_path(x, y, 11), fill="#ff8fb1" if i % 2 else "#ff6f91", stroke=INK, sw=2))
    doc.add(rect(0, 400, SCENE_W, 360, fill=doc.lin(["#9fdf7a", "#6fc65a"])))
    doc.add(path("M0,400 C160,388 480,388 640,400", stroke=INK, sw=3))
    doc.add(ellipse(320, 482, 250, 40, fill="#f3d9a4", stroke=INK, sw=3))
    for i, (x, y) in enumerate(((300, 540), (340, 590), (296, 642), (344, 696))):
        doc.add(ellipse(x, y, 30 + i * 4, 11 + i, fill="#f3d9a4", stroke=INK, sw=2.5))
    doc.add(scenery.flowers(20, 200, 560, 10, seed=45), scenery.flowers(440, 620, 580, 10, seed=47))
    return doc


def _figure_at(doc, person, x):
    g = people.figure_group(doc, person)
    s = FIGURE_SCALE
    return group([g], transform=f"translate({x - 50 * s:.1f} {GROUND_Y - 172 * s:.1f}) scale({s})")


def _layer(person, x, extra=None):
    doc = Doc(SCENE_W, SCENE_H)
    doc.add(_figure_at(doc, person, x))
    if extra:
        doc.add(*extra)
    return doc


def man():
    p = replace(people.MEN[0], extras=["offer"])
    return _layer(p, MAN_X)


def man_refused():
    p = replace(people.MEN[0], top="#8a9ab8", bottom="#4a5068", extras=["sad", "droop"])
    top = GROUND_Y - 172 * FIGURE_SCALE      # the top of the figure's box
    cloud = group([scenery.cloud(MAN_X, top - 20, 0.8, 1.0)], opacity=0.9)
    rain = [path(f"M{MAN_X + dx},{top + dy} l-4,14", stroke="#7fb8ff", sw=3) for dx, dy in
            ((-30, 10), (-5, 26), (20, 12), (42, 30), (-15, 48), (30, 52))]
    grey = group([ellipse(MAN_X, top - 20, 64, 22, fill="#9aa6b8", opacity=0.85), cloud])
    return _layer(p, MAN_X, [grey] + rain)


def woman():
    p = replace(people.WOMEN[0], extras=["shy"])
    top = GROUND_Y - 172 * FIGURE_SCALE
    return _layer(p, WOMAN_X, [path(f"M{WOMAN_X + 50},{top + 2} C{WOMAN_X + 50},{top - 8} {WOMAN_X + 66},{top - 8} "
                                    f"{WOMAN_X + 66},{top + 2} C{WOMAN_X + 66},{top + 10} {WOMAN_X + 58},{top + 10} "
                                    f"{WOMAN_X + 58},{top + 18}", stroke=INK, sw=4),
                               circle(WOMAN_X + 58, top + 28, 2.8, fill=INK)])


def woman_accepts():
    p = replace(people.WOMEN[0], extras=["cheer", "joy"])
    top = GROUND_Y - 172 * FIGURE_SCALE
    return _layer(p, WOMAN_X, [scenery.hearts([(WOMAN_X - 60, top + 20, 16), (WOMAN_X + 60, top, 20),
                                               (WOMAN_X + 80, top + 80, 12), (WOMAN_X - 80, top + 90, 11)])])


def ground():
    doc = Doc(SCENE_W, SCENE_H)
    doc.add(path("M0,760 L0,640 C40,626 70,650 110,636 C150,624 180,648 220,644 C300,660 340,640 420,650 "
                 "C480,656 520,630 560,640 C600,648 620,630 640,636 L640,760 Z",
                 fill=doc.lin(["#7fd36a", "#4fae4a"]), stroke=INK, sw=3))
    for x, y, r in ((30, 660, 40), (610, 650, 46), (90, 690, 28), (560, 700, 30)):
        doc.add(circle(x, y, r, fill="#5cc35a", stroke=INK, sw=3))
    doc.add(scenery.flowers(10, 630, 700, 24, seed=41))
    doc.add(scenery.flowers(10, 630, 740, 16, seed=43))
    return doc
