"""The family room, the holy aura and the pictures of the year's events."""

import math

from dataclasses import replace

import icons
import people
import scenery
from svg import (INK, Doc, at, circle, darker, ellipse, group, heart_path, line, path,
                 poly, rect, star_points)


def room():
    """The living room behind the family; the middle is kept calm for the figures."""
    w, h = 640, 440
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, rx=18, fill=doc.lin(["#ffe9c9", "#ffdcae"])))
    for x in range(0, w, 40):
        doc.add(rect(x + 14, 0, 12, 300, fill="#ffffff", opacity=0.22))
    doc.add(rect(0, 292, w, 14, fill="#e0a86a", stroke=INK, sw=3))
    doc.add(rect(0, 304, w, h - 304, fill=doc.lin(["#d99a5c", "#b87a42"])))
    for y in (330, 362, 396, 430):
        doc.add(line(0, y, w, y, stroke="#a86b3a", sw=2, opacity=0.6))
    for x in (60, 180, 300, 420, 540):
        doc.add(line(x, 306, x - 20, h, stroke="#a86b3a", sw=2, opacity=0.4))
    # window with curtains on the left
    doc.add(rect(34, 46, 128, 150, rx=10, fill=doc.lin(["#8fd3ff", "#d9f2ff"]), stroke=INK, sw=4))
    doc.add(scenery.cloud(86, 100, 0.5))
    doc.add(line(98, 46, 98, 196, stroke=INK, sw=4), line(34, 120, 162, 120, stroke=INK, sw=4))
    doc.add(path("M26,38 C40,90 30,160 44,206 L18,206 L18,38 Z", fill="#ff8fa3", stroke=INK, sw=3))
    doc.add(path("M170,38 C156,90 166,160 152,206 L178,206 L178,38 Z", fill="#ff8fa3", stroke=INK, sw=3))
    doc.add(rect(14, 30, 170, 12, rx=6, fill="#c98a4a", stroke=INK, sw=3))
    # picture frames on the right
    doc.add(rect(470, 56, 120, 90, rx=6, fill="#fff6e6", stroke=INK, sw=4))
    doc.add(rect(480, 66, 100, 70, fill=doc.lin(["#9be38a", "#5cc35a"])))
    doc.add(scenery.sun_glow(doc, 556, 86, 10))
    doc.add(path("M480,136 L510,100 L534,124 L552,108 L580,136 Z", fill="#4fa86a", stroke=INK, sw=2))
    doc.add(rect(492, 168, 76, 60, rx=6, fill="#fff6e6", stroke=INK, sw=4))
    doc.add(path(heart_path(530, 198, 14), fill="#ff6f91", stroke=INK, sw=2.5))
    # a lamp, a plant and a sofa along the walls
    doc.add(path("M596,290 L606,214 L622,214 L632,290 Z", fill="#ffe9a8", stroke=INK, sw=3, opacity=0.9))
    doc.add(line(614, 290, 614, 330, stroke=INK, sw=4))
    doc.add(rect(28, 250, 30, 46, rx=6, fill="#e07a5a", stroke=INK, sw=3))
    for dx, dy in ((-18, -30), (0, -44), (18, -30), (-8, -18), (10, -18)):
        doc.add(ellipse(43 + dx, 250 + dy, 12, 18, fill="#5cc35a", stroke=INK, sw=2.5,
                        transform=f"rotate({dx * 2} {43 + dx} {250 + dy})"))
    doc.add(rect(88, 300, 92, 60, rx=18, fill="#7fb8ff", stroke=INK, sw=3.5))
    doc.add(rect(80, 318, 24, 52, rx=10, fill="#5f9ee6", stroke=INK, sw=3))
    doc.add(rect(164, 318, 24, 52, rx=10, fill="#5f9ee6", stroke=INK, sw=3))
    doc.add(rect(100, 330, 68, 26, rx=8, fill="#9fcbff", stroke=INK, sw=3))
    doc.add(ellipse(470, 390, 110, 26, fill="#ff9f8f", stroke=INK, sw=3, opacity=0.9))
    doc.add(ellipse(470, 390, 80, 17, stroke="#ffffff", sw=3, opacity=0.6))
    doc.add(rect(1.5, 1.5, w - 3, h - 3, rx=18, stroke=INK, sw=3))
    return doc


def holy_aura():
    """A glow centred on the head of a holy man; it fades out before the status bar."""
    s = 96
    doc = Doc(s, s)
    c = s / 2
    doc.add(circle(c, c, 47, fill=doc.rad([(0, "#fffbe0", 0.95), (0.6, "#ffe27a", 0.55),
                                           (1, "#ffd23f", 0)])))
    doc.add(scenery.rays(doc, c, c, 46, 16, "#fff3a0", 0.5))
    doc.add(ellipse(c, 12, 24, 6, stroke="#ffffff", sw=6, opacity=0.8))
    doc.add(ellipse(c, 12, 24, 6, stroke="#f0b429", sw=3))
    doc.add(scenery.sparkles([(12, 30, 5), (84, 34, 6), (14, 76, 4), (82, 74, 5)]))
    return doc


def _framed(doc, w, h, top, bottom, parts):
    """An event card: a shadow, the sky, the picture clipped to the card, then the outline."""
    card = rect(4, 4, w - 8, h - 14, rx=34)
    doc.add(rect(4, 10, w - 8, h - 14, rx=34, fill=darker(bottom, 0.35)))
    doc.add(rect(4, 4, w - 8, h - 14, rx=34, fill=doc.lin([top, bottom])))
    doc.add(group(parts, clip_path=doc.clip(card)))
    doc.add(rect(4, 4, w - 8, h - 14, rx=34, stroke=INK, sw=4))
    return doc


def event_change():
    """The year turns: a calendar page flies away, a bright new sun."""
    w, h = 480, 360
    doc = Doc(w, h)
    parts = []
    parts.append(scenery.rays(doc, 240, 150, 300, 16, "#ffffff", 0.4))
    parts.append(scenery.sun_glow(doc, 240, 150, 46))
    parts.append(scenery.hill(doc, w, 270, 16, "#8fe38a", waves=1.4, h=344))
    parts.append(group([icons.calendar(doc)], transform=at(60, 170, 1.2, rot=-10)))
    parts.append(group([rect(0, 0, 80, 70, rx=8, fill="#ffffff", stroke=INK, sw=3.5),
                   rect(0, 0, 80, 18, rx=8, fill="#ff6f6f", stroke=INK, sw=3.5)],
                  transform=at(330, 60, 1.0, rot=22)))
    parts.append(path("M300,150 C330,130 350,110 372,96", stroke="#ffffff", sw=4, stroke_dasharray="2 10"))
    parts.append(scenery.confetti(w, 240, 26, seed=11, top=20))
    return _framed(doc, w, h, "#bfe8ff", "#fff1d0", parts)


def event_die():
    """A quiet tombstone under a tree, with flowers: sad but gentle."""
    w, h = 480, 360
    doc = Doc(w, h)
    parts = []
    parts.extend([scenery.cloud(110, 70, 0.8, 0.8), scenery.cloud(380, 96, 0.6, 0.8)])
    parts.append(scenery.hill(doc, w, 270, 12, "#9fcf9a", waves=1.2, h=344))
    parts.append(scenery.round_tree(doc, 390, 250, 1.5, "#7fb87a"))
    parts.append(path("M170,276 L170,150 C170,96 290,96 290,150 L290,276 Z",
                 fill=doc.lin(["#e6e8f0", "#b8bccb"]), stroke=INK, sw=4))
    parts.append(path("M230,130 L230,200 M206,154 L254,154", stroke="#8a8fa3", sw=9))
    parts.append(ellipse(230, 278, 90, 12, fill="#7fae7a", stroke=INK, sw=3))
    parts.append(scenery.flowers(160, 300, 272, 9, seed=13, colours=("#ffffff", "#ffd1dc", "#fff3a0")))
    return _framed(doc, w, h, "#c9d6ea", "#eef1f7", parts)


def die_overlay():
    """Laid over a person card: a black ribbon and white flowers; the card shows through."""
    w, h = 300, 420
    doc = Doc(w, h)
    doc.add(rect(3, 3, w - 6, h - 9, rx=22, fill="#30303a", fill_opacity=0.15, stroke="#30303a", sw=7))
    doc.add(path("M200,3 L297,100 L297,56 L244,3 Z", fill="#2c2c34", stroke=INK, sw=2.5))
    doc.add(path("M3,360 L62,411 L18,411 L3,396 Z", fill="#2c2c34", stroke=INK, sw=2.5))
    for cx, cy in ((260, 40), (36, 382)):
        for i in range(8):
            a = math.radians(i * 45)
            doc.add(ellipse(cx + 10 * math.cos(a), cy + 10 * math.sin(a), 9, 5, fill="#ffffff",
                            stroke="#8a8fa3", sw=1.5, transform=f"rotate({i * 45} {cx + 10 * math.cos(a):.1f} "
                                                                f"{cy + 10 * math.sin(a):.1f})"))
        doc.add(circle(cx, cy, 6, fill="#fff3a0", stroke="#8a8fa3", sw=1.5))
    return doc


def event_election():
    w, h = 480, 360
    doc = Doc(w, h)
    parts = []
    for i, colour in enumerate(("#ff6f6f", "#ffffff", "#7fb8ff") * 3):
        x = 30 + i * 50
        parts.append(poly([(x, 24), (x + 40, 24), (x + 20, 52)], fill=colour, stroke=INK, sw=2))
    parts.append(path("M20,24 C160,40 320,40 460,24", stroke=INK, sw=2.5))
    parts.append(rect(150, 150, 180, 130, rx=10, fill=doc.lin(["#ffffff", "#dfe8f5"]), stroke=INK, sw=4))
    parts.append(rect(190, 150, 100, 12, rx=4, fill="#3a86d6", stroke=INK, sw=3))
    parts.append(poly(star_points(240, 220, 34, 14), fill="#ffd23f", stroke=INK, sw=3.5))
    parts.append(group([path("M0,0 L60,-8 L66,40 L6,48 Z", fill="#ffffff", stroke=INK, sw=3.5),
                   path("M18,18 L28,30 L48,8", stroke="#33b35a", sw=6)],
                  transform="translate(208 86) rotate(-8)"))
    # the candidate at his podium
    parts.append(group([people.figure_group(doc, replace(people.MEN[0], extras=["cheer", "joy"]))],
                       transform="translate(368 120) scale(0.9)"))
    parts.append(path("M360,220 L440,220 L430,300 L370,300 Z", fill="#3a86d6", stroke=INK, sw=3.5))
    parts.append(poly(star_points(400, 258, 14, 6), fill="#fff3a0", stroke=INK, sw=2.5))
    parts.append(path("M388,220 L380,196", stroke=INK, sw=3))
    parts.append(circle(379, 192, 6, fill="#5a5a6e", stroke=INK, sw=2.5))
    parts.append(scenery.crowd_row(doc, w, 330, 30, 17, ["#ff8fb1", "#5aa9e6", "#ffc94d", "#57bf7a"], arms_up=True))
    return _framed(doc, w, h, "#8fd3ff", "#fff1d0", parts)


def event_president():
    w, h = 480, 360
    doc = Doc(w, h)
    parts = []
    parts.append(scenery.rays(doc, 240, 160, 320, 20, "#ffffff", 0.5))
    # a presidential palace with a flag, and a medal with a crown in front
    parts.append(rect(110, 120, 260, 130, fill=doc.lin(["#ffffff", "#e6ecf5"]), stroke=INK, sw=4))
    parts.append(poly([(96, 124), (240, 56), (384, 124)], fill="#f4f6fb", stroke=INK, sw=4))
    for x in range(130, 370, 40):
        parts.append(rect(x, 136, 16, 106, rx=3, fill="#ffffff", stroke=INK, sw=2.5))
    parts.append(line(240, 56, 240, 20, stroke=INK, sw=4))
    parts.append(path("M242,20 L282,28 L242,38 Z", fill="#ff6f6f", stroke=INK, sw=3))
    parts.append(rect(96, 246, 288, 20, rx=4, fill="#d8dfeb", stroke=INK, sw=3.5))
    parts.append(path("M206,240 L196,316 L222,300 L240,322 L258,300 L284,316 L274,240 Z",
                 fill="#ff6f91", stroke=INK, sw=3.5))
    parts.append(circle(240, 232, 46, fill=doc.rad(["#fff3a0", "#f0b429"], cx=0.4, cy=0.35), stroke=INK, sw=4))
    parts.append(group([icons.crown(doc)], transform=at(210, 204, 0.6)))
    parts.append(scenery.confetti(w, 340, 34, seed=21, top=10))
    return _framed(doc, w, h, "#ffe9a8", "#fff8e6", parts)


def art_piece():
    """A framed painting for the luxury screen."""
    w, h = 240, 180
    doc = Doc(w, h)
    doc.add(rect(4, 8, w - 8, h - 12, rx=10, fill="#8a5a1a"))
    doc.add(rect(4, 4, w - 8, h - 12, rx=10, fill=doc.lin(["#ffe08a", "#d9982a"]), stroke=INK, sw=4))
    doc.add(rect(24, 22, w - 48, h - 50, rx=4, fill=doc.lin(["#8fd3ff", "#ffe7c2"]), stroke=INK, sw=3))
    doc.add(scenery.sun_glow(doc, 170, 58, 14))
    doc.add(path("M24,132 C60,96 90,90 120,112 C150,86 180,92 216,120 L216,152 L24,152 Z",
                 fill="#6fd06a", stroke=INK, sw=3))
    doc.add(path("M24,152 L24,140 C80,120 150,126 216,146 L216,152 Z", fill="#4fb85a"))
    doc.add(scenery.flowers(40, 200, 140, 6, seed=31))
    for x, y in ((14, 14), (w - 14, 14), (14, h - 22), (w - 14, h - 22)):
        doc.add(circle(x, y, 5, fill="#fff3a0", stroke=INK, sw=2))
    doc.add(scenery.sparkles([(w - 30, 34, 9)]))
    return doc
