"""The court: case icons, the comparison backdrop, the courtroom and the gavel."""

from dataclasses import replace

import icons
import people
import scenery
from svg import INK, Doc, at, circle, darker, ellipse, group, line, path, poly, rect

CASE_ICONS = {
    "divorce": ("#ffd6e0", icons.broken_heart),
    "disown": ("#ffe6c4", icons.door_out),
    "fire": ("#e8e0ff", icons.pink_slip),
    "succeed": ("#fff1b8", icons.crown),
}


def case_icon(name):
    s = 110
    colour, draw = CASE_ICONS[name]
    doc = Doc(s, s)
    doc.add(circle(55, 58, 50, fill=darker(colour, 0.25)))
    doc.add(circle(55, 54, 50, fill=doc.rad(["#ffffff", colour], cx=0.4, cy=0.3), stroke=INK, sw=3.5))
    doc.add(group([draw(doc)], transform=at(17, 16, 0.76)))
    return doc


def trial_back():
    w, h = 620, 310
    doc = Doc(w, h)
    doc.add(rect(3, 3, w - 6, h - 6, rx=22, fill="#f7ecd6", stroke="#b8844a", sw=4))
    doc.add(line(310, 20, 310, 196, stroke="#d8b27a", sw=2.5, stroke_dasharray="8 6"))
    # scales of justice, faint, in the lower left corner
    doc.add(group([line(0, -30, 0, 30, stroke="#d8b27a", sw=4), line(-34, -20, 34, -20, stroke="#d8b27a", sw=4),
                   path("M-44,0 L-34,-20 L-24,0 Z", stroke="#d8b27a", sw=3),
                   path("M24,0 L34,-20 L44,0 Z", stroke="#d8b27a", sw=3)],
                  transform="translate(80 258)", opacity=0.7))
    return doc


def courtroom(defendant_male=False):
    """The head on the left; on the right the defendant, a man or a woman."""
    w, h = 640, 960
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, fill=doc.lin(["#c98a52", "#a86b3a"])))
    for x in range(0, w, 80):
        doc.add(rect(x + 8, 60, 64, 400, rx=6, fill="#b87a44", stroke="#8a5a2a", sw=3))
    doc.add(circle(320, 150, 64, fill=doc.rad(["#fff3a0", "#f0b429"]), stroke=INK, sw=4))
    doc.add(group([line(0, -34, 0, 34, sw=5), line(-36, -24, 36, -24, sw=5),
                   path("M-48,6 L-36,-24 L-24,6 Z", fill="#ffffff", stroke=INK, sw=3),
                   path("M24,6 L36,-24 L48,6 Z", fill="#ffffff", stroke=INK, sw=3),
                   rect(-14, 32, 28, 8, rx=3, fill=INK)], transform="translate(320 150)"))
    # the judge behind the bench
    judge = replace(people.ROLES["grandfa"], top="#2e2a3a", extras=[], glasses=True)
    g = people.figure_group(doc, judge)
    doc.add(group([g], transform="translate(225 240) scale(1.9)"))
    doc.add(rect(80, 440, 480, 130, rx=10, fill=doc.lin(["#8a5a2a", "#6b4220"]), stroke=INK, sw=5))
    doc.add(rect(80, 440, 480, 26, rx=8, fill="#a86b3a", stroke=INK, sw=4))
    doc.add(circle(320, 510, 30, fill="#f0b429", stroke=INK, sw=4))
    doc.add(rect(0, 570, w, h - 570, fill=doc.lin(["#d9b27a", "#b88a52"])))
    for y in range(600, h, 48):
        doc.add(line(0, y, w, y, stroke="#a87a42", sw=2, opacity=0.6))
    # the two sides at their desks
    defendant = people.MEN[1] if defendant_male else people.WOMEN[1]
    for x, p in ((170, people.MEN[0]), (470, defendant)):
        fig = people.figure_group(doc, p)
        doc.add(group([fig], transform=f"translate({x - 95} 610) scale(1.9)"))
        doc.add(rect(x - 120, 800, 240, 130, rx=10, fill="#8a5a2a", stroke=INK, sw=4))
        doc.add(rect(x - 120, 800, 240, 20, rx=8, fill="#a86b3a", stroke=INK, sw=3))
        doc.add(rect(x - 60, 846, 120, 50, rx=6, fill="#6b4220", stroke=INK, sw=2.5))
    doc.add(ellipse(320, 930, 300, 30, fill="#000000", opacity=0.08))
    return doc


def gavel_strike():
    w, h = 640, 960
    doc = Doc(w, h)
    doc.add(group([rect(-22, -60, 44, 120, rx=10, fill=doc.lin(["#d89a5a", "#9a5e2c"], 0, 0, 1, 0),
                        stroke=INK, sw=5),
                   rect(-10, 56, 20, 110, rx=8, fill="#c4884c", stroke=INK, sw=4),
                   rect(-24, -14, 48, 10, fill="#f0b429", stroke=INK, sw=3),
                   rect(-24, 6, 48, 10, fill="#f0b429", stroke=INK, sw=3)],
                  transform="translate(470 380) rotate(-70)"))
    for dx, dy in ((-80, -30), (-60, -70), (0, -90), (70, -70), (-96, 10)):
        doc.add(line(400 + dx * 0.4, 440 + dy * 0.4, 400 + dx, 440 + dy, stroke="#ffd23f", sw=8))
    doc.add(poly([(400, 410), (414, 430), (440, 428), (420, 446), (428, 470), (404, 456), (380, 470),
                  (386, 446), (366, 428), (392, 430)], fill="#fff3a0", stroke=INK, sw=3))
    doc.add(scenery.sparkles([(300, 380, 14), (520, 330, 12)]))
    return doc
