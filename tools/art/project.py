"""Family projects: row icons, the concert stage and crowds, the battlefield,
the clash, and the two ending pictures."""

from dataclasses import replace

import icons
import people
import scenery
from svg import (INK, Doc, at, circle, darker, ellipse, group, heart_path, line, path,
                 poly, rect, star_points)

PROJECT_ICONS = {
    "idol": ("#ffd6ec", icons.microphone),
    "holy": ("#fff3c4", icons.halo),
    "war": ("#d6e6ff", icons.swords),
    "sansam": ("#dff5d0", icons.ginseng),
    "rocket": ("#dde4ff", icons.rocket),
    "election": ("#ffe2d6", icons.ballot),
}


def project_icon(name):
    s = 88
    colour, draw = PROJECT_ICONS[name]
    doc = Doc(s, s)
    doc.add(circle(44, 46, 40, fill=darker(colour, 0.25)))
    doc.add(circle(44, 43, 40, fill=doc.rad(["#ffffff", colour], cx=0.4, cy=0.3), stroke=INK, sw=3))
    doc.add(group([draw(doc)], transform=at(8, 6, 0.72)))
    return doc


def stage():
    w, h = 640, 960
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, fill=doc.lin(["#2a1f4a", "#4a2f6e", "#6a3f7e"])))
    # three spotlights meeting on the singer's place
    for x, colour in ((120, "#ff8fd0"), (320, "#fff3a0"), (520, "#8fd3ff")):
        foot = 320 + (x - 320) * 0.25
        doc.add(poly([(x - 14, 0), (x + 14, 0), (foot + 110, 660), (foot - 110, 660)],
                     fill=doc.lin([(0, colour, 0.5), (1, colour, 0.08)])))
    doc.add(ellipse(320, 650, 150, 26, fill="#fff3a0", opacity=0.35))
    doc.add(scenery.stars_field(w, 420, 60, seed=51))
    for x in range(40, w, 70):
        doc.add(circle(x, 40, 10, fill="#fff3a0", stroke=INK, sw=2.5))
    doc.add(rect(0, 18, w, 12, fill="#c9a06a", stroke=INK, sw=3))
    doc.add(scenery.curtain(doc, 0, 30, 110, 680, -1))
    doc.add(scenery.curtain(doc, w - 110, 30, 110, 680, 1))
    doc.add(path("M0,30 C160,90 480,90 640,30 L640,60 C480,130 160,130 0,60 Z", fill="#d9334a", stroke=INK, sw=3.5))
    doc.add(rect(0, 620, w, 110, fill=doc.lin(["#b87a44", "#8a5a2a"])))
    doc.add(rect(0, 620, w, 12, fill="#e0a86a", stroke=INK, sw=3))
    doc.add(rect(0, 730, w, 230, fill="#1e1630"))
    doc.add(line(0, 730, w, 730, stroke=INK, sw=4))
    doc.add(scenery.sparkles([(200, 200, 12), (460, 160, 14), (330, 300, 10)]))
    return doc


CROWD_COLOURS = ["#ff8fb1", "#5aa9e6", "#ffc94d", "#57bf7a", "#b596ff", "#f07a5a"]


def crowd():
    w, h = 640, 260
    doc = Doc(w, h)
    doc.add(scenery.crowd_row(doc, w, 80, 46, 61, CROWD_COLOURS))
    doc.add(scenery.crowd_row(doc, w, 150, 54, 62, CROWD_COLOURS))
    doc.add(rect(0, 210, w, 50, fill="#1e1630"))
    return doc


def crowd_cheering():
    w, h = 640, 300
    doc = Doc(w, h)
    doc.add(scenery.crowd_row(doc, w, 120, 46, 63, CROWD_COLOURS, arms_up=True, lights=True))
    doc.add(scenery.crowd_row(doc, w, 190, 54, 64, CROWD_COLOURS, arms_up=True, lights=True))
    doc.add(rect(0, 250, w, 50, fill="#1e1630"))
    doc.add(scenery.hearts([(80, 30, 14), (250, 18, 12), (420, 36, 16), (580, 22, 12)]))
    return doc


def song():
    s = 80
    doc = Doc(s, s)
    doc.add(circle(40, 40, 38, fill=doc.rad([(0, "#fff3a0", 0.7), (1, "#fff3a0", 0)])))
    doc.add(path("M30,58 L30,20 L62,12 L62,50", stroke=INK, sw=7))
    doc.add(path("M30,58 L30,20 L62,12 L62,50", stroke="#ff6f91", sw=3.5))
    doc.add(ellipse(24, 58, 10, 8, fill="#ff6f91", stroke=INK, sw=3, transform="rotate(-20 24 58)"))
    doc.add(ellipse(56, 50, 10, 8, fill="#ff6f91", stroke=INK, sw=3, transform="rotate(-20 56 50)"))
    doc.add(scenery.sparkles([(66, 14, 7), (14, 24, 5)]))
    return doc


def battlefield():
    w, h = 640, 960
    doc = Doc(w, h)
    doc.add(scenery.sky(doc, w, h, "#7fc4ff", "#ffe8c2"))
    doc.add(scenery.cloud(110, 110, 1.0), scenery.cloud(470, 160, 0.8))
    doc.add(scenery.hill(doc, w, 250, 30, "#a6d98a", phase=1.2, waves=1.6, h=h))
    # a castle on the far hill
    cx = 470
    doc.add(rect(cx - 60, 150, 120, 80, fill="#d8dfeb", stroke=INK, sw=3))
    for x in (cx - 70, cx + 40):
        doc.add(rect(x, 120, 30, 110, fill="#c8d0de", stroke=INK, sw=3))
        doc.add(poly([(x - 4, 122), (x + 15, 92), (x + 34, 122)], fill="#ff6f6f", stroke=INK, sw=3))
    doc.add(rect(cx - 14, 196, 28, 34, rx=12, fill="#8a5a34", stroke=INK, sw=3))
    doc.add(path(f"M{cx + 55},92 L{cx + 55},70 L{cx + 80},78 L{cx + 55},86", fill="#ffd23f", stroke=INK, sw=2.5))
    doc.add(scenery.hill(doc, w, 330, 16, "#8fd06a", phase=0.2, waves=1.2, h=h))
    doc.add(path("M0,420 C200,400 440,440 640,410 L640,960 L0,960 Z", fill=doc.lin(["#8fd06a", "#6fb84a"]),
                 stroke=INK, sw=3))
    # the trampled ground between the two lines
    doc.add(ellipse(320, 500, 300, 70, fill="#d9c28a", stroke=INK, sw=3, opacity=0.9))
    for x, y, r in ((150, 480, 10), (470, 520, 12), (300, 540, 8), (380, 470, 7)):
        doc.add(ellipse(x, y, r * 1.6, r, fill="#b8a070", stroke=INK, sw=2))
    for x, y in ((50, 300), (596, 322), (30, 640), (612, 680)):
        doc.add(scenery.pine(doc, x, y, 1.0))
    # banners of the two sides
    for x, y, colour in ((110, 300, "#5aa9e6"), (530, 300, "#5aa9e6"), (110, 720, "#ff6f6f"), (530, 720, "#ff6f6f")):
        doc.add(line(x, y, x, y - 110, stroke=INK, sw=5))
        doc.add(path(f"M{x + 2},{y - 108} L{x + 52},{y - 96} L{x + 2},{y - 70} Z", fill=colour, stroke=INK, sw=3))
        doc.add(poly(star_points(x + 20, y - 92, 7, 3), fill="#fff3a0", stroke=INK, sw=1.5))
    for x, y in ((80, 820), (220, 880), (420, 850), (560, 900), (300, 760), (500, 620), (140, 600)):
        doc.add(path(f"M{x - 8},{y} L{x - 3},{y - 14} L{x},{y} L{x + 4},{y - 16} L{x + 9},{y}", stroke="#4f9a3a", sw=3))
    doc.add(scenery.flowers(0, 640, 920, 18, seed=71))
    return doc


def crash():
    s = 200
    doc = Doc(s, s)
    doc.add(poly(star_points(100, 100, 96, 52, n=12, rot=-90), fill=doc.rad(["#fff3a0", "#ffb020"]),
                 stroke=INK, sw=5))
    doc.add(poly(star_points(100, 100, 56, 30, n=10, rot=-72), fill="#ff7043", stroke=INK, sw=4))
    doc.add(circle(100, 100, 20, fill="#ffffff", opacity=0.9))
    return doc


def space_ending():
    w, h = 600, 480
    doc = Doc(w, h)
    doc.add(rect(4, 4, w - 8, h - 8, rx=36, fill=doc.rad(["#3a2f7a", "#140f33"], cy=0.4, r=0.8),
                 stroke=INK, sw=4))
    doc.add(group([scenery.stars_field(w - 40, h - 40, 110, seed=81)], transform="translate(20 20)"))
    # the planet we left, and the moon we reached
    doc.add(circle(470, 120, 70, fill=doc.rad(["#8fd3ff", "#2f7fd6"], cx=0.35, cy=0.3), stroke=INK, sw=4))
    doc.add(path("M420,90 C440,70 470,80 480,100 C470,120 440,118 430,136 C418,124 410,104 420,90 Z",
                 fill="#6fd06a", stroke=INK, sw=2.5))
    doc.add(path("M490,150 C510,140 528,150 526,166 C510,176 494,170 490,150 Z", fill="#6fd06a", stroke=INK, sw=2.5))
    doc.add(path("M4,380 C120,320 480,320 596,380 L596,444 C596,462 578,476 560,476 L40,476 "
                 "C22,476 4,462 4,444 Z", fill=doc.lin(["#e8e8f0", "#b8bccb"]), stroke=INK, sw=4))
    for x, y, r in ((120, 410, 22), (420, 400, 16), (300, 440, 26), (520, 440, 12)):
        doc.add(ellipse(x, y, r, r * 0.45, fill="#a8acbb", stroke=INK, sw=2))
    doc.add(line(200, 370, 200, 250, stroke=INK, sw=5))
    doc.add(path("M203,252 L280,262 L203,300 Z", fill="#ff6f91", stroke=INK, sw=3.5))
    doc.add(path(heart_path(230, 272, 11), fill="#ffffff", stroke=INK, sw=2))
    doc.add(group([icons.rocket(doc)], transform=at(320, 170, 1.6, rot=30)))
    doc.add(path("M300,330 C280,350 250,360 220,360", stroke="#ffffff", sw=4, stroke_dasharray="3 10"))
    fig = people.figure_group(doc, people.MEN[0])
    doc.add(group([fig], transform="translate(100 270) scale(0.7)"))
    doc.add(circle(135, 305, 30, fill="#bfefff", fill_opacity=0.35, stroke="#ffffff", sw=3))
    doc.add(scenery.sparkles([(90, 80, 10), (250, 60, 8), (560, 260, 9)]))
    return doc


def election_ending():
    w, h = 600, 480
    doc = Doc(w, h)
    card = rect(4, 4, w - 8, h - 8, rx=36)
    parts = [rect(0, 0, w, h, fill=doc.lin(["#8fd3ff", "#fff1d0"])),
             scenery.rays(doc, 300, 200, 460, 22, "#ffffff", 0.4),
             rect(0, 330, w, 150, fill=doc.lin(["#f3e6c8", "#e3cfa0"])),
             rect(110, 318, 380, 16, rx=4, fill="#d8dfeb", stroke=INK, sw=3),
             rect(130, 150, 340, 170, fill=doc.lin(["#ffffff", "#e6ecf5"]), stroke=INK, sw=4),
             poly([(110, 156), (300, 70), (490, 156)], fill="#f4f6fb", stroke=INK, sw=4),
             circle(300, 120, 20, fill="#ffd23f", stroke=INK, sw=3)]
    for x in range(152, 460, 44):
        parts.append(rect(x, 170, 18, 140, rx=3, fill="#ffffff", stroke=INK, sw=2.5))
    parts.append(group([people.figure_group(doc, replace(people.MEN[0], extras=["cheer", "joy"]))],
                       transform="translate(262 120) scale(0.76)"))
    parts.append(rect(230, 236, 140, 22, rx=4, fill="#ff6f6f", stroke=INK, sw=3))
    for x in (150, 450):
        parts.append(line(x, 150, x, 60, stroke=INK, sw=4))
        parts.append(path(f"M{x + 2},62 L{x + 52},72 L{x + 2},90 Z", fill="#7fb8ff", stroke=INK, sw=3))
    parts.append(scenery.crowd_row(doc, w, 410, 40, 91, CROWD_COLOURS, arms_up=True))
    parts.append(scenery.confetti(w, 300, 50, seed=93, top=10))
    doc.add(group(parts, clip_path=doc.clip(card)))
    doc.add(rect(4, 4, w - 8, h - 8, rx=36, stroke=INK, sw=4))
    return doc


def launch_sky():
    """The night over the launch site: the rocket climbs through it from below."""
    w, h = 640, 960
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, fill=doc.lin(["#0b0a26", "#22205a", "#4a3f8a"])))
    doc.add(scenery.stars_field(w, 700, 120, seed=97))
    doc.add(circle(500, 150, 54, fill=doc.rad(["#fffbe0", "#ffe9a0"], cx=0.4, cy=0.35), stroke=INK, sw=4))
    for x, y, r in ((480, 135, 9), (515, 170, 7), (495, 182, 5)):
        doc.add(circle(x, y, r, fill="#f0d890", stroke=INK, sw=2))
    doc.add(path("M0,820 C160,790 480,800 640,780 L640,960 L0,960 Z", fill=doc.lin(["#3b4a6e", "#1e2740"]),
                 stroke=INK, sw=4))
    # the gantry the rocket leaves behind, left of its path
    for x in (200, 240):
        doc.add(line(x, 600, x, 860, stroke="#c8d0de", sw=8))
        doc.add(line(x, 600, x, 860, stroke=INK, sw=2))
    for y in range(620, 860, 40):
        doc.add(line(200, y, 240, y + 40, stroke="#c8d0de", sw=4))
    doc.add(rect(190, 590, 60, 14, rx=3, fill="#ff6f6f", stroke=INK, sw=3))
    doc.add(scenery.sparkles([(110, 120, 10), (300, 80, 8), (590, 330, 9)]))
    return doc
