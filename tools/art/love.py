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
GROUND_Y = 640            # where the couple's feet are
MAN_X, WOMAN_X = 210, 440
FIGURE_SCALE = 1.9


def propose_back():
    w, h = 620, 310
    doc = Doc(w, h)
    doc.add(rect(3, 3, w - 6, h - 6, rx=26, fill="#fff5f8", fill_opacity=0.88, stroke="#ff8fb1", sw=4))
    for i, (x, y) in enumerate(((40, 40), (580, 48), (36, 270), (588, 262), (310, 22))):
        doc.add(path(heart_path(x, y, 10 + (i % 2) * 4), fill="#ffc2d4", stroke="#ff8fb1", sw=2))
    return doc


def scene():
    doc = Doc(SCENE_W, SCENE_H)
    doc.add(rect(0, 0, SCENE_W, SCENE_H, fill=doc.lin(["#ffb8a8", "#ffd9b0", "#fff1d0"])))
    doc.add(scenery.sun_glow(doc, 320, 330, 70, "#ffe08a"))
    doc.add(scenery.cloud(110, 140, 0.9, 0.85), scenery.cloud(520, 200, 0.7, 0.85))
    doc.add(scenery.hill(doc, SCENE_W, 420, 26, "#b5e58a", phase=0.4, waves=2.2, h=SCENE_H))
    for x, s in ((60, 1.3), (590, 1.4), (150, 0.9), (500, 1.0)):
        doc.add(scenery.round_tree(doc, x, 440, s, "#6fcf6a"))
    # a flowered arch behind the couple
    doc.add(path("M180,600 L180,330 C180,180 460,180 460,330 L460,600", stroke=INK, sw=22))
    doc.add(path("M180,600 L180,330 C180,180 460,180 460,330 L460,600", stroke="#ffffff", sw=14))
    for i in range(15):
        t = i / 14
        ang = math.pi * (1 - t)
        x = 320 + 140 * math.cos(ang)
        y = 330 - 120 * math.sin(ang)
        doc.add(path(heart_path(x, y, 11), fill="#ff8fb1" if i % 2 else "#ff6f91", stroke=INK, sw=2))
    doc.add(rect(0, 560, SCENE_W, 200, fill=doc.lin(["#9fdf7a", "#6fc65a"])))
    doc.add(path("M0,560 C160,548 480,548 640,560", stroke=INK, sw=3))
    doc.add(ellipse(320, 650, 250, 42, fill="#f3d9a4", stroke=INK, sw=3))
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
    cloud = group([scenery.cloud(MAN_X, 250, 0.8, 1.0)], opacity=0.9)
    rain = [path(f"M{x},{y} l-4,14", stroke="#7fb8ff", sw=3) for x, y in
            ((180, 280), (205, 296), (230, 282), (252, 300), (195, 318), (240, 322))]
    grey = group([ellipse(MAN_X, 250, 64, 22, fill="#9aa6b8", opacity=0.85), cloud])
    return _layer(p, MAN_X, [grey] + rain)


def woman():
    p = replace(people.WOMEN[0], extras=["shy"])
    return _layer(p, WOMAN_X, [path("M470,272 C470,262 486,262 486,272 C486,280 478,280 478,288",
                                    stroke=INK, sw=4), circle(478, 298, 2.8, fill=INK)])


def woman_accepts():
    p = replace(people.WOMEN[0], extras=["cheer", "joy"])
    return _layer(p, WOMAN_X, [scenery.hearts([(380, 270, 16), (500, 250, 20), (520, 330, 12),
                                               (360, 340, 11)])])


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
